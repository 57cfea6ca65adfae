#pragma once
#include <string>

namespace zandrel {

class Session;

// The joke lock on the Options dialog: fifteen clicks on the empty background
// of the Program Locations page lock it until the user has begged.

inline constexpr int kAbuseClicks = 15;

// The complaint for a background click count of 1 to 15 ("" otherwise).
std::string AbuseMessage(int count);

// A click on the Program Locations page's background: counts it (the count
// lives for the whole run) and complains. Returns true when the lock has just
// been stored and the Options dialog must close without storing anything.
bool ClickLocationsBackground(Session& session);

// True while the lock is on: any stored text but "False".
bool AbuseLocked(Session& session);

// Geometry of the abuse window's face, in layout units of 1/1440 inch
// (15 units per pixel at 96 dots per inch), from the window's inner top left.
struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
};
struct Line {
    int x1, y1, x2, y2;
    bool operator==(const Line&) const = default;
};
struct AbuseFace {
    Box face{1680, 540, 1275, 1035};
    Box leftEye{1920, 840, 315, 195};
    Box rightEye{2400, 840, 315, 195};
    Line leftMouth{2100, 1320, 2220, 1200};
    Line middleMouth{2220, 1200, 2400, 1200};
    Line rightMouth{2400, 1200, 2520, 1320};
    bool operator==(const AbuseFace&) const = default;
};

// The abuse window while it is shown; a new showing starts afresh.
struct AbuseWindowState {
    int BegCount = 11;
    std::string begCaption = "Beg";
    AbuseFace face;
};

enum class BegResult { Continue, Unlocked };

// The Beg button. On Unlocked the lock has been stored as off: the caller
// opens the Options dialog on the caller's tab and then closes the window.
BegResult Beg(Session& session, AbuseWindowState& state);

}  // namespace zandrel
