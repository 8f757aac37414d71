#include "metafile_charset.h"

#include <iconv.h>

namespace zp {

namespace {
int fontCharsetTexts = 0;

// Code pages whose characters take two bytes after a lead byte.
bool doubleByte(const char* codePage) {
    const std::string cp = codePage;
    return cp == "CP949" || cp == "JOHAB" || cp == "GBK" || cp == "BIG5";
}
} // namespace

const char* codePageOfCharset(int charSet) {
    switch (charSet) {
    case 0: return "CP1252";  // ANSI
    case 129: return "CP949"; // Hangul
    case 130: return "JOHAB";
    case 134: return "GBK";    // simplified Chinese
    case 136: return "BIG5";   // traditional Chinese
    case 161: return "CP1253"; // Greek
    case 162: return "CP1254"; // Turkish
    case 163: return "CP1258"; // Vietnamese
    case 177: return "CP1255"; // Hebrew
    case 178: return "CP1256"; // Arabic
    case 186: return "CP1257"; // Baltic
    case 204: return "CP1251"; // Cyrillic
    case 222: return "CP874";  // Thai
    case 238: return "CP1250"; // Eastern Europe
    default: return nullptr;
    }
}

Cp932Text textToCp932(const char* codePage, const char* s, int len, const int16_t* dx) {
    Cp932Text out;
    if (!s || len <= 0) return out;
    iconv_t cd = iconv_open("CP932", codePage);
    const bool pairs = doubleByte(codePage);
    // Character by character, so that each advance stays with its character.
    for (int i = 0; i < len;) {
        int n = pairs && uint8_t(s[i]) >= 0x81 && uint8_t(s[i]) <= 0xfe && i + 1 < len ? 2 : 1;
        if (uint8_t(s[i]) < 0x80) {
            out.bytes.push_back(s[i]);
        } else if (cd != iconv_t(-1)) {
            char in[2] = {s[i], n == 2 ? s[i + 1] : '\0'};
            char buf[8];
            char* src = in;
            char* dst = buf;
            size_t srcLeft = size_t(n), dstLeft = sizeof buf;
            // The second call writes out what a code page that combines characters holds back.
            bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1) && srcLeft == 0 &&
                      iconv(cd, nullptr, nullptr, &dst, &dstLeft) != size_t(-1) && dst > buf;
            if (ok)
                out.bytes.append(buf, size_t(dst - buf));
            else
                out.bytes.push_back('?');
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            out.bytes.push_back('?');
        }
        if (dx) {
            int advance = 0;
            for (int k = 0; k < n; ++k) advance += dx[i + k];
            out.dx.push_back(int16_t(advance));
            out.dx.resize(out.bytes.size(), 0);
        }
        i += n;
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    return out;
}

FontCharsetTextScope::FontCharsetTextScope() { ++fontCharsetTexts; }
FontCharsetTextScope::~FontCharsetTextScope() { --fontCharsetTexts; }
bool textInFontCharset() { return fontCharsetTexts > 0; }

} // namespace zp
