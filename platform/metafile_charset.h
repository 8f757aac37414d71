// Texts of metafiles from other programs: their bytes are in the character set of the font they are
// written with, while every text on our DCs is code page 932.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zp {

// The code page of a font's character set, or nullptr when its texts are code page 932 already (the
// Japanese, default and OEM sets of a Japanese system) or name no code page (symbol fonts).
const char* codePageOfCharset(int charSet);

struct Cp932Text {
    std::string bytes;
    std::vector<int16_t> dx; // empty when the text came without advances
};
// The text as code page 932; with advances, each character's advance goes on its first byte.
// Characters that code page 932 lacks become "?".
Cp932Text textToCp932(const char* codePage, const char* s, int len, const int16_t* dx);

// While one lives, a text recorded on a metafile DC is in the character set of its font already and
// goes out as it is.
class FontCharsetTextScope {
public:
    FontCharsetTextScope();
    ~FontCharsetTextScope();
    FontCharsetTextScope(const FontCharsetTextScope&) = delete;
    FontCharsetTextScope& operator=(const FontCharsetTextScope&) = delete;
};
bool textInFontCharset();

} // namespace zp
