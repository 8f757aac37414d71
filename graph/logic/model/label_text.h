// The text of a label as the person types it: the in-place entry of a new label and the toolbar's
// entry that changes the selected label both end here.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>

namespace zl {

// Makes label i (1..Labelkazu) hold text (code page 932) and marks the document modified. False, and
// nothing changed, for an i outside the labels.
bool setLabelText(Document& doc, int i, const std::string& textCp932);

// What a text entry whose text ends in the graph file says when a character typed or pasted into it
// has no place in code page 932 (UTF-8, naming the character and its code point).
std::string refusedCharacterMessage(char32_t c);

// A label text given whole (UTF-8) as the label entries take it: every character the code page only
// holds a look-alike of taken as that, in code page 932. A text with any other character is refused
// with the entries' message (exclamation icon) and gives nothing.
std::optional<std::string> takeLabelText(const std::string& utf8, UiPort& ui);

} // namespace zl
