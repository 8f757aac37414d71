#include "label_text.h"

namespace zl {

bool setLabelText(Document& doc, int i, const std::string& textCp932) {
    if (i < 1 || i > doc.Labelkazu) return false;
    doc.LabelName[i] = textCp932;
    markModified(doc);
    return true;
}

} // namespace zl
