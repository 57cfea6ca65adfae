#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// The setup files of Zandrel's own Linux companions (SNESKey and SNESKey9X)
// live in one folder of the user's configuration. Zandrel's Options create a
// missing file there with its default text; the companions read them.

// $XDG_CONFIG_HOME/Zandrel/companions (~/.config/Zandrel/companions when
// XDG_CONFIG_HOME is unset or not absolute), without a trailing "/".
std::string CompanionSetupFolder();

// Which physical pad plays which profile pad; shared by both companions.
inline constexpr std::string_view kCircuitsFileName = "circuits.ini";
// The options of each companion.
inline constexpr std::string_view kSnesKeySetupFileName = "sneskey.ini";
inline constexpr std::string_view kSnesKey9xSetupFileName = "sneskey.ski";

// The commented text a missing setup file starts with; reading it gives the
// defaults. "" for a name that is none of the three above.
std::string_view DefaultSetupText(std::string_view fileName);

// One rule per profile pad, indexed by PadIndex (SNES Pad 1, SNES Pad 2,
// SideWinder): "" (the next pad not yet taken), "port:<place>" or
// "name:<text>".
struct CircuitsSetup {
    std::array<std::string, 3> pads;
};

// How a companion sends its keys: Automatic takes a uinput virtual keyboard
// when /dev/uinput opens, else XTest on the X display.
enum class KeyOutputKind { Automatic, Uinput, XTest };

struct CompanionOptions {
    KeyOutputKind output = KeyOutputKind::Automatic;
};

// Parse the text of a setup file. A line that cannot be used adds a sentence
// to `problems` (file name and line number) and keeps that value's default;
// unknown sections and keys are ignored, so newer files still read.
CircuitsSetup ParseCircuits(std::string_view text, std::vector<std::string>& problems);
CompanionOptions ParseCompanionOptions(std::string_view fileName, std::string_view text,
                                       std::vector<std::string>& problems);

// Read a setup file from `folder`. A missing file gives the defaults without
// a problem; one that cannot be read gives the defaults and a problem.
CircuitsSetup ReadCircuits(const std::string& folder, std::vector<std::string>& problems);
CompanionOptions ReadCompanionOptions(const std::string& folder, std::string_view fileName,
                                      std::vector<std::string>& problems);

// The text of `fileName` in `folder`: true with "" for a missing file, false
// with a problem for one that cannot be read.
bool ReadSetupText(const std::string& folder, std::string_view fileName, std::string& text,
                   std::vector<std::string>& problems);

// Stores `rule` for the pad (PadIndex) in circuits.ini in `folder`: its
// line takes the new rule, other lines and comments stay; a missing file
// starts from its default text. Another pad whose rule is the same "port:"
// rule gives it up (one place plays one pad). The file is replaced whole.
// "" on success, else why not.
std::string StoreCircuitsRule(const std::string& folder, int padIndex, std::string_view rule);

// Creates `folder` and the setup file with its default text when the file is
// missing; an existing file is left as it is. Returns the file's path, or ""
// with `error` set to why it could not be created.
std::string EnsureSetupFile(const std::string& folder, std::string_view fileName,
                            std::string& error);

}  // namespace zandrel
