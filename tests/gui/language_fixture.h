// The English translation installed for the length of a test, as the program installs it when English
// is chosen (the windows' and the logic's, from the build tree); Japanese again after it.
#pragma once
#include "ui_language.h"

#include <QtGlobal>

namespace gt {

class English {
public:
    English() {
        if (!zg::installLanguage(zl::Language::English)) qFatal("the English translations are not built");
    }
    ~English() { zg::installLanguage(zl::Language::Japanese); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
};

} // namespace gt
