// The forms bind their own menu commands to the main window; this is the one place that calls them.
#pragma once

namespace zg {

class GraphWindow;

void bindFormCommands(GraphWindow& w);

} // namespace zg
