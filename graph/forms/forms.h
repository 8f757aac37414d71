// The forms bind their own menu commands to the main window; this is the one place that calls them,
// once the window is made (the program's start, and the tests and benchmarks that make a window).
#pragma once

namespace zg {

class GraphWindow;

void bindFormCommands(GraphWindow& w);

} // namespace zg
