// The object commands of the text and drawing menus, delete and duplicate, and undo and redo, bound on
// the main window.
#pragma once

namespace zg {

class GraphWindow;

void bindObjmenuCommands(GraphWindow& w);

} // namespace zg
