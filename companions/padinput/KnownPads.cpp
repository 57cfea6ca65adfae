#include "KnownPads.h"

#include <unistd.h>

#include <array>

#include "mapper/CompanionSetup.h"
#include "mapper/PadMappingsFile.h"

namespace zandrel::companion {
namespace {

// Each line names the raw buttons and axes by position: "a" is the south
// button (the SNES pad's B), "b" the east (A), "x" the west (Y), "y" the
// north (X).
constexpr std::array<std::string_view, 2> kOwn = {
    // "SFC Controller" 081f:e401, a common SNES replica: raw X=0 A=1 B=2 Y=3
    // L=4 R=5 Select=8 Start=9, the d-pad on two axes.
    "030000001f08000001e4000010010000,SFC Controller,a:b2,b:b1,x:b3,y:b0,"
    "leftshoulder:b4,rightshoulder:b5,back:b8,start:b9,"
    "dpup:-a1,dpdown:+a1,dpleft:-a0,dpright:+a0,platform:Linux,",
    // The DragonRise SNES replica 0079:0011 reporting version 0x0100, laid
    // out as the 0x0110 one; the database's entry maps only four buttons.
    "03000000790000001100000000010000,USB Gamepad,a:b2,b:b1,x:b3,y:b0,"
    "leftshoulder:b4,rightshoulder:b5,back:b8,start:b9,"
    "dpup:-a1,dpdown:+a1,dpleft:-a0,dpright:+a0,platform:Linux,",
};

}  // namespace

std::span<const std::string_view> OwnPadMappings() {
    return kOwn;
}

std::string UnknownPadAdvice(std::string_view guid) {
    return "No mapping knows this pad, so its buttons are read in the usual order of SNES "
           "replicas and some may play the wrong button. To have them read right, teach it in "
           "Zandrel: Settings, Pad Setup, then press each button it asks for (or add a "
           "mapping line for it, its GUID is " +
           std::string(guid) + ", to " + CompanionSetupFolder() + "/" +
           std::string(kPadMappingsFileName) + "; man sneskey tells how).";
}

std::string InstalledPadDatabase() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string folder(path, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/') + 1);
    return folder + "gamecontrollerdb.txt";
}

}  // namespace zandrel::companion
