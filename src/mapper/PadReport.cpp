/*
 * Translates pad events to lines of text and back. FormatPadReport and ParsePadReport are two
 * halves of one format, so a change to a word, the order of the fields or the escaping has to be
 * made in both. The parser takes words off the front of the line with NextWord, and the order of
 * those calls is the order of the fields. Free text, a pad's name or a problem, comes last and is
 * taken as it is, blanks included.
 */
#include "mapper/PadReport.h"

#include <charconv>

namespace zandrel {
namespace {

// A place must stay one word and must not vanish, so blanks are escaped and an empty one becomes
// "-". The percent sign is escaped too, or a place that really holds "%20" would come back with a
// blank. A tab comes back as a blank.
std::string EscapePlace(std::string_view place) {
    std::string out;
    for (char c : place) {
        if (c == '%')
            out += "%25";
        else if (c == ' ' || c == '\t')
            out += "%20";
        else
            out += c;
    }
    return out.empty() ? "-" : out;
}

std::string UnescapePlace(std::string_view place) {
    if (place == "-") return {};
    std::string out;
    // One pass from the left keeps the two escapes apart: in "%2520" the first three characters
    // give "%", the index moves past them, and the "20" left over is plain text.
    for (std::size_t i = 0; i < place.size(); ++i) {
        if (place.substr(i, 3) == "%20") {
            out += ' ';
            i += 2;
        } else if (place.substr(i, 3) == "%25") {
            out += '%';
            i += 2;
        } else {
            out += place[i];
        }
    }
    return out;
}

// Splits off the next blank-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    // Just one blank is dropped after the word, so further ones stay at the front of rest, which
    // matters to a caller that takes rest as text.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

std::optional<int> NumberOf(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is no digit, so comparing end rejects "12x"; a
    // number too large for an int is reported as an error.
    if (error != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    return value;
}

// Indexed by RawInput::Kind when writing and turned back into it by position when reading, so the
// order must be that of the enum.
constexpr std::string_view kRawKinds[] = {"button", "hat", "axis"};

}  // namespace

std::string FormatPadReport(const PadReportEvent& e) {
    using Kind = PadReportEvent::Kind;
    switch (e.kind) {
        case Kind::Ready:
            return "ready";
        case Kind::Plug:
            return "plug " + std::to_string(e.device) + " " + (e.guid.empty() ? "-" : e.guid) +
                   (e.known ? " known " : " unknown ") + EscapePlace(e.place) + " " + e.name;
        case Kind::Rest: {
            std::string line = "rest " + std::to_string(e.device);
            for (int value : e.rests) line += " " + std::to_string(value);
            return line;
        }
        case Kind::Unplug:
            return "unplug " + std::to_string(e.device);
        case Kind::Assign:
            return "assign " + std::to_string(e.assigned[0]) + " " + std::to_string(e.assigned[1]) +
                   " " + std::to_string(e.assigned[2]);
        case Kind::Held: {
            // Pads count from 1 in the line and from 0 in the event, so the parser takes the 1 off
            // again.
            std::string line = "held " + std::to_string(e.pad + 1);
            for (const std::string& button : e.buttons) line += " " + button;
            return line;
        }
        case Kind::Raw:
            return "raw " + std::to_string(e.device) + " " +
                   std::string(kRawKinds[static_cast<int>(e.raw.kind)]) + " " +
                   std::to_string(e.raw.index) + " " + std::to_string(e.raw.value);
        case Kind::Problem:
            return "problem " + e.text;
    }
    return {};
}

std::optional<PadReportEvent> ParsePadReport(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    PadReportEvent e;
    using Kind = PadReportEvent::Kind;
    if (word == "ready" && rest.empty()) {
        e.kind = Kind::Ready;
        return e;
    }
    if (word == "problem") {
        e.kind = Kind::Problem;
        e.text = std::string(rest);
        return e;
    }
    if (word == "plug") {
        e.kind = Kind::Plug;
        const auto device = NumberOf(NextWord(rest));
        const std::string_view guid = NextWord(rest);
        const std::string_view known = NextWord(rest);
        const std::string_view place = NextWord(rest);
        // NextWord gives "" once the line runs out, so the empty tests catch a line cut short. The
        // name may be missing.
        if (!device || guid.empty() || (known != "known" && known != "unknown") || place.empty())
            return std::nullopt;
        e.device = *device;
        e.guid = guid == "-" ? "" : std::string(guid);
        e.known = known == "known";
        e.place = UnescapePlace(place);
        e.name = std::string(rest);
        return e;
    }
    if (word == "rest") {
        e.kind = Kind::Rest;
        const auto device = NumberOf(NextWord(rest));
        if (!device) return std::nullopt;
        e.device = *device;
        // An empty list is accepted; one bad number drops the whole line, since leaving it out
        // would shift the axis indexes after it.
        for (std::string_view value = NextWord(rest); !value.empty(); value = NextWord(rest)) {
            const auto number = NumberOf(value);
            if (!number) return std::nullopt;
            e.rests.push_back(*number);
        }
        return e;
    }
    if (word == "unplug") {
        e.kind = Kind::Unplug;
        const auto device = NumberOf(NextWord(rest));
        if (!device || !rest.empty()) return std::nullopt;
        e.device = *device;
        return e;
    }
    if (word == "assign") {
        e.kind = Kind::Assign;
        for (int& device : e.assigned) {
            const auto number = NumberOf(NextWord(rest));
            if (!number) return std::nullopt;
            device = *number;
        }
        if (!rest.empty()) return std::nullopt;
        return e;
    }
    if (word == "held") {
        e.kind = Kind::Held;
        const auto pad = NumberOf(NextWord(rest));
        if (!pad || *pad < 1 || *pad > 3) return std::nullopt;
        e.pad = *pad - 1;
        for (std::string_view button = NextWord(rest); !button.empty(); button = NextWord(rest))
            e.buttons.emplace_back(button);
        return e;
    }
    if (word == "raw") {
        e.kind = Kind::Raw;
        const auto device = NumberOf(NextWord(rest));
        const std::string_view kind = NextWord(rest);
        const auto index = NumberOf(NextWord(rest));
        const auto value = NumberOf(NextWord(rest));
        // The value may be negative, as an axis reads, but an index may not.
        if (!device || !index || !value || !rest.empty() || *index < 0) return std::nullopt;
        bool found = false;
        for (int k = 0; k < 3; ++k)
            if (kind == kRawKinds[k]) {
                e.raw.kind = static_cast<RawInput::Kind>(k);
                found = true;
            }
        if (!found) return std::nullopt;
        e.device = *device;
        e.raw.index = *index;
        e.raw.value = *value;
        return e;
    }
    return std::nullopt;
}

}  // namespace zandrel
