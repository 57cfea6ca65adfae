#pragma once

namespace zandrel {

class Session;

// Run options: chkAutoProg clicked into a state, its label, and chkBat
// ("Run via .BAT") and its label. chkBat is a run option, not an edit: it
// leaves ProfileChanged alone.
void ClickAutoProg(Session& session, bool ticked);
void ClickAutoProgLabel(Session& session);
void ClickBat(Session& session, bool ticked);
void ClickBatLabel(Session& session);

// txtProgName, lblProggy, lblBrouse and cmdSelectProg are enabled in the DOS
// layout, and in the 9X layout only while chkAutoProg is ticked.
bool ProgramFieldsEnabled(const Session& session);

}  // namespace zandrel
