// The menu tree of the main window, as a table: depth (1 for the menu bar), name, caption, shortcut.
#pragma once

namespace zg {

struct MenuItemDef {
    int depth;
    const char* name;
    const char* caption;  // "-" for a separator; translated in the context "zg::GraphWindow"
    const char* shortcut; // QKeySequence text, or nullptr
};

// The items in menu order; an item followed by deeper ones opens a submenu.
const MenuItemDef* mainMenuItems(int* count);

} // namespace zg
