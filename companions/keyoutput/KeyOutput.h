#pragma once
#include <memory>
#include <string>

#include "mapper/CompanionSetup.h"
#include "mapper/KeySink.h"

namespace zandrel::companion {

// The udev rule that lets the logged-in user create virtual devices.
inline constexpr const char* kUinputRule =
    R"(KERNEL=="uinput", SUBSYSTEM=="misc", TAG+="uaccess", OPTIONS+="static_node=uinput")";

// Opens the key output `kind` asks for: Automatic takes a uinput virtual
// keyboard when /dev/uinput opens, else XTest on $DISPLAY. On failure returns
// nullptr with `error` saying why and what to do. `note` is "" with uinput;
// with XTest it says how to enable uinput.
std::unique_ptr<KeySink> OpenKeyOutput(KeyOutputKind kind, std::string& note, std::string& error);

// The two outputs; each returns nullptr with `reason` (a clause) on failure.
std::unique_ptr<KeySink> OpenUinputKeyboard(std::string& reason);
std::unique_ptr<KeySink> OpenXTestKeys(std::string& reason);

}  // namespace zandrel::companion
