#include "cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace zp {
namespace {

// Reads the length from the lead byte's top bits: 0xE3 >> 4 is 14, so 3. A stray byte counts as 1,
// so skipping always advances.
size_t utf8Len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    if ((c >> 3) == 30) return 4;
    return 1;
}

// One converter for each direction in each thread, opened at its first use: opening one costs more
// than converting a short text, and reading a graph file converts its 150 keys.
struct Converter {
    iconv_t cd = iconv_t(-1);
    ~Converter() {
        if (cd != iconv_t(-1)) iconv_close(cd);
    }
};

iconv_t converter(const char* to, const char* from) {
    thread_local Converter fromUtf8, toUtf8;
    Converter& c = from[0] == 'U' ? fromUtf8 : toUtf8;
    if (c.cd == iconv_t(-1)) c.cd = iconv_open(to, from);
    return c.cd;
}

// Converts with iconv, replacing what does not convert, one character at a time.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement) {
    const bool fromUtf8 = from[0] == 'U';
    iconv_t cd = converter(to, from);
    if (cd == iconv_t(-1)) return std::string(in);
    // From the initial state, whatever the last text left.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
        char* dst = out.data() + used;
        size_t dstLeft = out.size() - used;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (r != size_t(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: skip the bad unit and put the replacement in its place
        size_t step = fromUtf8
                          ? utf8Len((unsigned char)*src)
                          : (srcLeft >= 2 && isCp932Lead((unsigned char)*src) && errno == EILSEQ ? 2 : 1);
        step = std::min(step, srcLeft);
        src += step;
        srcLeft -= step;
        if (out.size() - used < replacement.size() + 8) out.resize(out.size() * 2 + replacement.size());
        out.replace(used, replacement.size(), replacement);
        used += replacement.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

} // namespace

std::string cp932ToUtf8(std::string_view bytes) {
    // Plain ASCII needs no conversion, and is by far the most common case.
    bool ascii = true;
    for (unsigned char c : bytes)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return std::string(bytes);
    return convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD");
}

std::string utf8ToCp932(std::string_view utf8) {
    bool ascii = true;
    for (unsigned char c : utf8)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return std::string(utf8);
    return convert("CP932", "UTF-8", utf8, "?");
}

QString fromCp932(std::string_view bytes) { return QString::fromStdString(cp932ToUtf8(bytes)); }

std::string toCp932(const QString& text) { return utf8ToCp932(text.toStdString()); }

} // namespace zp
