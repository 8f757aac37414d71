// The language the windows speak. Installing it installs the windows' translation and the logic's
// together (for Japanese, none: every text stays as it is written); the forms read it back to lay
// themselves out for the longer English texts.
#pragma once
#include "model/language.h"

#include <QFont>

namespace zg {

// Installs the translations of the language; false when English is asked for and a file of it is not
// found (the texts it holds stay Japanese).
bool installLanguage(zl::Language lang);
// The language of the translations installed last (Japanese before any, and when English was asked
// for but not found).
zl::Language uiLanguage();

// A length or position in twips as the language's layout has it: the design's for Japanese, the
// English layout's where the longer English texts need more room.
inline int byLanguage(int japanese, int english) {
    return uiLanguage() == zl::Language::English ? english : japanese;
}

// The font of a text of the windows' own (a caption, a note, the status line) in the face the design
// names: in English, a Japanese face gives way to its Western counterpart ("ＭＳ 明朝" to
// "Times New Roman", "ＭＳ ゴシック" to "Arial"), whose letters read as English text should; Japanese
// characters still come from the Japanese face. Never for the graph's own texts, whose faces are data.
QFont interfaceFont(const char* faceUtf8, double points);

} // namespace zg
