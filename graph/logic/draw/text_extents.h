// What the page's texts occupy, measured as a page output writes them but without drawing the page:
// the labels' extents and the widest tick number of an axis. For placing texts by what they will
// occupy (zepbatch's labels at a point of the text other than its corner, and clear of the numbers).
#pragma once
#include "draw/objects.h"
#include "model/document.h"

#include <vector>

namespace zl {

// One entry per label (index 0 unused), as drawLabels gives them.
std::vector<LabelExtent> measuredLabels(const Document& doc);

// How far the numbers of an axis reach across it (mm): the widest one's width on a Y axis, the
// tallest one's height on an X axis; 0 when it writes none.
double tickNumberDepth(const Document& doc, Axis axis);

} // namespace zl
