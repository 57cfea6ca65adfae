// A profile and a stream of pad events from fuzzed bytes: whatever the pads
// do, a key never goes down twice or up without going down, every key is up
// again after ReleaseAll, and the engine's destruction sends nothing more.
#include <linux/input-event-codes.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mapper/Engine.h"

namespace zandrel {
namespace {

// Stands in for the real key output and traps as soon as the engine breaks the down/up alternation
// of a key. held_ counts the keys that are down now.
class CheckingSink : public KeySink {
  public:
    void Key(std::uint16_t code, bool down) override {
        // The range test comes first, so down_ is never indexed past its end. A key already in the
        // requested state traps, which covers both a second press and a release without a press.
        if (code >= down_.size() || down_[code] == down) __builtin_trap();
        down_[code] = down;
        held_ += down ? 1 : -1;
    }
    void Flush() override {}
    int held() const { return held_; }

  private:
    std::array<bool, KEY_CNT> down_{};
    int held_ = 0;
};

// Definitions made of pieces that share keys, shift them and repeat them.
constexpr const char* kPieces[] = {
    "a",          "lshift", "!",     "repeat a", "repeat(0)!",
    "repeat(7)b", "none",   "lctrl", "b",        "repeat(99999)lshift",
    ":",          "num+"};

// Hands out the input one byte at a time. Past the end Next() gives 0, so a short input still
// builds a complete profile, while the event loop in Run stops on empty().
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    unsigned Next() { return pos_ < size_ ? data_[pos_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Writes one group of one to three pieces for the unshifted state and one for each shift, split by
// semicolons. With shifts 1, the bytes 1, 0, 8, 0, 6 give "a,b;none".
std::string Definition(Bytes& bytes, int shifts) {
    std::string text;
    for (int part = 0; part <= shifts; ++part) {
        if (part > 0) text += ";";
        const unsigned keys = 1 + bytes.Next() % 3;
        for (unsigned k = 0; k < keys; ++k) {
            if (k > 0) text += ",";
            text += kPieces[bytes.Next() % std::size(kPieces)];
        }
    }
    return text;
}

void Run(Bytes& bytes) {
    // On the heap: clang 14 crashes on a local Profile.
    const auto owned = std::make_unique<Profile>();
    Profile& profile = *owned;
    // The index is the number of shift names in the entry, so the count and the list given to the
    // profile agree.
    static constexpr const char* kShiftLists[] = {"", "L", "L;Up", "Start;A;Right"};
    for (Pad pad : kPads) {
        const unsigned shifts = bytes.Next() % 4;
        profile.SetNumShifts(pad, static_cast<std::int16_t>(shifts));
        profile.SetShifts(pad, kShiftLists[shifts]);
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            profile.SetButtonAt(pad, static_cast<int>(i), Definition(bytes, shifts));
        for (int d = 0; d < 4; ++d)
            profile.SetDiagonal(pad, static_cast<Diagonal>(d),
                                bytes.Next() % 3 == 0 ? "none" : Definition(bytes, shifts));
    }

    // Declared outside the inner block so that it outlives the engine and can still be checked
    // after the engine's destructor has run.
    CheckingSink sink;
    {
        Engine engine(profile, {true, true, bytes.Next() % 2 == 0}, sink);
        Engine::TimePoint now{};
        while (!bytes.empty()) {
            const unsigned op = bytes.Next();
            const auto pad = static_cast<Pad>(op % 3);
            const int button = static_cast<int>(bytes.Next() % 15);
            // Time never runs backwards; each event moves it on by 0 to 1020 ms.
            now += std::chrono::milliseconds(bytes.Next() * 4);
            // Presses and releases get three of the eight cases each. An op of 22 means pad 1 and
            // case 7, and being even it calls ReleaseAll; 23 means pad 2 and calls PadGone.
            switch ((op / 3) % 8) {
                case 0:
                case 1:
                case 2:
                    engine.ButtonDown(pad, button, now);
                    break;
                case 3:
                case 4:
                case 5:
                    engine.ButtonUp(pad, button, now);
                    break;
                case 6:
                    if (const auto due = engine.NextDeadline()) {
                        // An even op ticks exactly at the deadline, an odd one at the current
                        // time, which may be before or after it.
                        engine.Tick(op % 2 ? now : *due);
                    }
                    break;
                default:
                    op % 2 ? engine.PadGone(pad, now) : engine.ReleaseAll();
                    break;
            }
        }
        engine.ReleaseAll();
        // After ReleaseAll no repeat may still be waiting either, so a remaining deadline traps
        // too.
        if (sink.held() != 0 || engine.NextDeadline()) __builtin_trap();
    }
    if (sink.held() != 0) __builtin_trap();
}

}  // namespace
}  // namespace zandrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandrel::Bytes bytes(data, size);
    zandrel::Run(bytes);
    return 0;
}
