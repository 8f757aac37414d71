// Text that is to be kept in code page 932 (labels end in the graph file in it): characters the code
// page lacks but holds a look-alike of are taken as that look-alike; any other is refused.
#pragma once
#include <QString>

namespace zp {

struct Cp932Fit {
    QString text;         // the text with the look-alikes put in
    char32_t refused = 0; // the first character that has no place in the code page; 0 when none
    bool ok() const { return refused == 0; }
};

Cp932Fit fitCp932(const QString& text);
// The code page's look-alike of c, or 0 when c has none (c itself may be in the code page).
char32_t cp932Twin(char32_t c);
// True when c converts to the code page and back unchanged.
bool inCp932(char32_t c);

} // namespace zp
