#pragma once
#include <optional>
#include <span>
#include <string>

#include "profile/CommandTable.h"

namespace zandrel {

// One of the toolbar's positions, numbered from 1. A command's position
// takes its tooltip, icon and text from the command's row (ToolbarText);
// a separator has no command.
struct ToolbarPosition {
    int number;
    std::optional<Command> command;
    const char* tooltip;
    const char* icon;
    const char* text;
    bool separator() const { return !command; }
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
