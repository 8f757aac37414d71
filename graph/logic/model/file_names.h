// File names: the extension that says what a file is.
#pragma once
#include <string>
#include <string_view>

namespace zl {

// The extension of the last part of path, its dot included, in lower case: "out/Graph.PNG" gives
// ".png"; empty when the last part has no dot ("dir.png/file").
std::string lowerExtension(std::string_view path);

} // namespace zl
