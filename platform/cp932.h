// Code page 932 (Shift-JIS) text, as the library and the graph file keep it, to and from Unicode.
#pragma once
#include <QString>

#include <string>
#include <string_view>

namespace zp {
// Bytes that do not convert become U+FFFD; conversion never fails as a whole.
QString fromCp932(std::string_view bytes);
std::string toCp932(const QString& text); // characters without a CP932 form become '?'
std::string cp932ToUtf8(std::string_view bytes);
std::string utf8ToCp932(std::string_view utf8);
// True when the byte starts a double-byte character.
constexpr bool isCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }
} // namespace zp
