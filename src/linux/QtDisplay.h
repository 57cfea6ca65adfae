#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zandrel {

// Qt may show Zandrel's windows on another X display than DISPLAY names (its
// -display option). DISPLAY is then set to that display, so that the window
// control, the hand-over and the programs Zandrel starts all work where its
// windows are. Nothing changes on other platforms. Call it once the
// application object exists.
void ShareQtDisplay();

// While one lives, a program that finds no display to open its windows on
// (Qt's platform cannot start) ends with one line on standard error that
// names the variables it looked at, and status 1, instead of Qt's abort.
// Made just before the application object; Qt's other messages of that
// time are held back and let through when it ends.
class ExitWithoutDisplay {
  public:
    explicit ExitWithoutDisplay(const char* program);
    ~ExitWithoutDisplay();
    ExitWithoutDisplay(const ExitWithoutDisplay&) = delete;
    ExitWithoutDisplay& operator=(const ExitWithoutDisplay&) = delete;

  private:
    QtMessageHandler previous_;
};

// The line it prints (without its line end), from the variables' values;
// nullptr for a variable that is not set.
QString NoDisplayLine(const char* program, const char* display, const char* waylandDisplay,
                      const char* platform);

}  // namespace zandrel
