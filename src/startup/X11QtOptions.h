#pragma once
#include <string>
#include <vector>

namespace zandrel {

// Qt's X11 platform takes its own options out of the command line:
// -display, -name and -visual with the value that follows them (kept when
// none follows), -title and -geometry with a value when one follows, and
// -nograb and -dograb; each also with two dashes. Its other platforms leave
// them there. Without them the words are the same as on X11, so that these
// are Qt's options and never profile names, whatever the desktop.
std::vector<std::string> WithoutX11QtOptions(const std::vector<std::string>& words);

}  // namespace zandrel
