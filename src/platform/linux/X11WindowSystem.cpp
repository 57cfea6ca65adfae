#include "platform/linux/X11WindowSystem.h"

// The X11 window layer is being built; until then it finds no windows.
namespace zandrel {

struct X11WindowSystem::Impl {};

X11WindowSystem::X11WindowSystem() : impl_(new Impl) {}
X11WindowSystem::~X11WindowSystem() {
    delete impl_;
}
std::vector<WindowId> X11WindowSystem::TopLevelWindows() {
    return {};
}
std::string X11WindowSystem::Title(WindowId) {
    return "";
}
WindowId X11WindowSystem::FindByTitle(const std::string&) {
    return 0;
}
bool X11WindowSystem::ReadPlacement(WindowId) {
    return false;
}
bool X11WindowSystem::WriteHiddenPlacement(WindowId) {
    return false;
}
void X11WindowSystem::PostClose(WindowId) {}
void X11WindowSystem::SendKeys(const std::string&) {}

}  // namespace zandrel
