/*
 * Counts clicks on the Program Locations background, turns the fifteenth into a stored lock, and
 * undoes it after twelve presses of the Beg button. The click count is kept in session.shared, the
 * lock in the Abuse setting and the progress of the begging in the caller's AbuseWindowState, so a
 * fresh state starts the begging over. Until the last press, Beg moves the face and the caption on
 * by one step.
 */
#include "editorlogic/AbuseLock.h"

#include <array>

#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Indexed by count - 1. A shorter list would still compile and leave null pointers at its end,
// from which AbuseMessage could not build a string.
constexpr std::array<const char*, kAbuseClicks> kAbuseMessages = {
    "Ow!",
    "OwwEE!",
    "Owch!",
    "Owch Owch Owch!",
    "OWW!! Stop that you big Meanie!",
    "Hey That Hurts!! Stop It!!",
    "I don't think you understand how much this hurts!!",
    "I'm going to call the W.A.A.(Window Abuse Administration)!!",
    "WHAAHH!! STOP IT!!",
    "I HATE YOU!",
    "YOUD BETTER CUT IT OUT!!!",
    "I MEAN IT!!",
    "I'M WARNING YOU!!",
    "YOU'RE GUNA BE SORRY!",
    "THATS IT I'M OUTA HERE!!!!!",
};

// Captions of the Beg button by the new BegCount, 10 down to 0.
constexpr std::array<const char*, 11> kBegCaptions = {
    "Okay",                                  // 0
    "Niagra Falls",                          // 1
    "Bawl",                                  // 2
    "Cry",                                   // 3
    "Sniffle",                               // 4
    "Whine",                                 // 5
    "Beg, plea, get on knees, pray, bribe",  // 6
    "Bribe",                                 // 7
    "Pray",                                  // 8
    "Get on your knees",                     // 9
    "Plea",                                  // 10
};

// Each step narrows both eyes; the left one keeps its right edge.
void NarrowEyes(AbuseFace& face) {
    // Moving x by what the width loses holds the right edge at 1920 + 315 = 2235; after eleven
    // steps the eye starts at 2030 and is 205 wide.
    face.leftEye.x += 10;
    face.leftEye.width -= 10;
    face.rightEye.width -= 10;
}

// The mouth turns from a frown towards a smile in three kinds of step.
void ChangeMouth(AbuseFace& face, int count) {
    // y grows downwards: the frown has its outer ends at 1320, below the middle at 1200. After
    // counts 10 to 0 the ends are at 1210 and the middle at 1260, a smile.
    Line& left = face.leftMouth;
    Line& middle = face.middleMouth;
    Line& right = face.rightMouth;
    // Every step raises the outer ends.
    right.y2 -= 10;
    left.y1 -= 10;
    if (count >= 9) {
        right.x1 -= 10;
        left.x2 += 10;
    } else if (count >= 6) {
        // The outer ends alone.
    } else {
        middle.y1 += 10;
        middle.y2 += 10;
        // At counts 1 and 0 the inner ends stay at 1240 while the middle sinks on to 1260.
        if (count >= 2) {
            right.y1 += 10;
            left.y2 += 10;
        }
    }
}

}  // namespace

std::string AbuseMessage(int count) {
    if (count < 1 || count > kAbuseClicks) return "";
    return kAbuseMessages[count - 1];
}

bool ClickLocationsBackground(Session& session) {
    const int count = ++session.shared.AbuseCount;
    session.prompts.Message(AbuseMessage(count));
    if (count < kAbuseClicks) return false;
    session.config().WriteYes(setting::Abuse, true);
    // Starting again at zero makes the next lock, after an unlocking, take the full fifteen
    // clicks.
    session.shared.AbuseCount = 0;
    return true;
}

bool AbuseLocked(Session& session) {
    return session.config().Yes(setting::Abuse);
}

BegResult Beg(Session& session, AbuseWindowState& state) {
    const int count = --state.BegCount;
    // A fresh state reaches -1 on the twelfth press. The test must come before the caption lookup,
    // which has entries for 0 to 10.
    if (count < 0) {
        session.config().WriteYes(setting::Abuse, false);
        return BegResult::Unlocked;
    }
    if (count > 10) return BegResult::Continue;
    NarrowEyes(state.face);
    ChangeMouth(state.face, count);
    if (count == 0) session.prompts.Message("Okay okay already..I'll let you use it..");
    state.begCaption = kBegCaptions[count];
    return BegResult::Continue;
}

}  // namespace zandrel
