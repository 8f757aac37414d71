// Files dropped on the main window: what each one is, told by its first bytes and then by its name.
#pragma once
#include <string>

namespace zl {

enum class DroppedKind {
    Graph,    // opened as the graph, as Open does
    Metafile, // pasted as a figure
    Data,     // read through the reading dialog, as the data file command does
};

// A file that starts as a graph file or a Windows metafile (placeable or not) is one; otherwise the
// extension decides (.zep a graph, .wmf a metafile, so that a damaged one is reported as what it was
// meant to be); everything else is data text.
DroppedKind droppedKind(const std::string& path);

} // namespace zl
