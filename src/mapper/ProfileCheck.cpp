#include <algorithm>

#include "keys/DefinitionGrammar.h"
#include "mapper/Engine.h"
#include "mapper/PadDefinitions.h"
#include "profile/PadTable.h"

namespace zandrel {

std::string CheckProfile(const Profile& profile, std::array<bool, 3> enabled) {
    for (Pad pad : kPads) {
        if (!enabled[PadIndex(pad)]) continue;
        if (std::string fault = PadFault(profile, pad); !fault.empty()) return fault;
        // The shift dialogs keep the list to the pad's buttons; a file edited
        // by hand may not.
        const auto valid = RowOf(pad).shiftKeys;
        for (const std::string& item : CountedShiftItems(profile, pad)) {
            if (std::find(valid.begin(), valid.end(), item) == valid.end())
                return InvalidShiftKeyMessage(item, " on pad " + std::to_string(PadNumber(pad)));
        }
    }
    return "";
}

}  // namespace zandrel
