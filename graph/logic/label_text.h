// The text of a label as the person types it: the in-place entry of a new label and the toolbar's
// entry that changes the selected label both end here.
#pragma once
#include "document.h"

#include <string>

namespace zl {

// Makes label i (1..Labelkazu) hold text (code page 932) and marks the document modified. False, and
// nothing changed, for an i outside the labels.
bool setLabelText(Document& doc, int i, const std::string& textCp932);

} // namespace zl
