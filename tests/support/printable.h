// Bytes as a test failure shows them: printable ASCII as it is, every other byte as \xNN, and a long
// text cut after its first `most` bytes with its length.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace zt {

inline std::string printable(std::string_view bytes, size_t most = 300) {
    std::string s;
    for (unsigned char c : bytes.substr(0, most)) {
        if (c >= 32 && c < 127) {
            s += char(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            s += b;
        }
    }
    return bytes.size() > most ? s + "... (" + std::to_string(bytes.size()) + " bytes)" : s;
}

} // namespace zt
