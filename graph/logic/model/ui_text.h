// The texts the logic shows a person (messages, captions, prompts, status texts, list entries of the
// forms) pass through uiText, which gives them as the installed translation has them and byte for
// byte as they stand when there is none. The Japanese text is the source text. lupdate finds the
// calls when told that the function stands for translate():
//     lupdate -tr-function-alias translate+=uiText graph -ts zepgraph_en.ts
// Tables and constants that hold such texts mark them with QT_TRANSLATE_NOOP(context, text) and hand
// them to uiText under the same context where they are shown. The context of a logic source is
// "zl::" and the name of its module (file) in CamelCase: "zl::AxisSettings" for axis_settings.cpp.
#pragma once
#include <QtCore/qglobal.h> // QT_TRANSLATE_NOOP

#include <initializer_list>
#include <string>

namespace zl {

// The UTF-8 text of sourceUtf8 in the installed translation, or sourceUtf8 itself.
std::string uiText(const char* context, const char* sourceUtf8);

// The text with %1 .. %9 replaced by the arguments, in one pass, so that a "%1" inside an argument
// (a file name, say) stays as it is. A message built from parts is translated whole, as one sentence
// with its places marked, and filled in afterwards; a translation may put the places in any order.
std::string fillArgs(const std::string& text, std::initializer_list<std::string> args);

} // namespace zl
