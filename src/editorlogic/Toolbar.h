#pragma once
#include <span>
#include <string>

#include "editorlogic/Command.h"

namespace zandrel {

// One of the toolbar's 16 positions, numbered from 1; separators have no
// command. `icon` is the freedesktop icon name, `text` the caption shown
// when no icon is available.
struct ToolbarPosition {
    int number;
    bool separator;
    Command command;
    const char* tooltip;
    const char* icon;
    const char* text;
};

std::span<const ToolbarPosition> ToolbarPositions();

// Where a position lies along the toolbar, in pixels.
struct Extent {
    int left = 0;
    int width = 0;
};

// The status text for the pointer at x over the toolbar: the tooltip of the
// first command position whose extent holds x (edges included), tested in
// position order; the general hint over a separator or past the last button.
// `extents` holds one extent per position, position 1 first.
std::string ToolbarHoverText(std::span<const Extent> extents, int x);

}  // namespace zandrel
