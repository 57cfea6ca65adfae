#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zandrel {

// What programs of one user say to each other over a local socket: a
// request, then its answer, each one line "word" or "word argument" ending
// in "\n". The word is lower-case letters; the argument (a path, a token) is
// any text without NUL, CR or LF.
struct LocalMessage {
    std::string word;
    std::string argument;  // "" when the line has only the word
    bool operator==(const LocalMessage&) const = default;
};

// The answer to a request that is malformed or not one the program knows.
inline constexpr std::string_view kRefusedAnswer = "refused";

// The longest line, "\n" included: room for a path of the longest a Linux
// path may be, and the word before it.
inline constexpr std::size_t kMaxLocalLine = 4200;

// Where the first `program` of a user on a display listens for later starts
// and for what else is asked of it: in the user's runtime folder when there
// is one ("" for none; one that is not an absolute path does not count),
// else in the user's private folder of the temporary folder
// (PrivateLocalFolder), so that no other user can take its name. The name
// holds the program, the user id and the display (its screen number left
// out: all screens of a display share one program).
std::string LocalAddress(const std::string& program, const std::string& runtimeFolder,
                         const std::string& tempFolder, unsigned userId,
                         const std::string& display);

// The folder of a user's local sockets when there is no runtime folder: one
// of the user's own in the temporary folder, which the first listener makes
// (mode 0700) and every listener checks.
std::string PrivateLocalFolder(const std::string& tempFolder, unsigned userId);

// The line of a message, "\n" included.
std::string LineOf(const LocalMessage& message);

// What the bytes received so far hold. A line not yet ended is Partial as long
// as it can still become a message; a line too long, with a NUL or a CR, or
// without a word of lower-case letters is Malformed, and so is anything after
// the one line a connection carries.
enum class LineState { Partial, Whole, Malformed };
struct ReceivedLine {
    LineState state = LineState::Partial;
    LocalMessage message;  // set when Whole
};
ReceivedLine ReadLocalLine(std::string_view received);

}  // namespace zandrel
