// Helpers of the graph file tests: the file as UTF-8 lines, and lines found by their key.
#pragma once
#include "cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The CP932 lines of a graph file text; every line must end with CR LF.
inline std::vector<std::string> rawLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "line without CR LF at byte " << pos;
        if (end == std::string::npos) break;
        std::string line = text.substr(pos, end - pos);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        lines.push_back(line);
        pos = end + 2;
    }
    return lines;
}

inline std::vector<std::string> utf8Lines(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& l : rawLines(text)) out.push_back(zp::cp932ToUtf8(l));
    return out;
}

// Lines that begin with the given text.
inline std::vector<std::string> linesStarting(const std::vector<std::string>& lines, std::string_view start) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.compare(0, start.size(), start) == 0) out.push_back(l);
    return out;
}

inline std::vector<std::string> sectionHeaders(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (!l.empty() && l[0] == '*') out.push_back(l);
    return out;
}

// Replaces the whole line that begins with start.
inline std::string replaceLine(std::string text, std::string_view start, std::string_view with) {
    size_t at = text.find("\r\n" + std::string(start));
    EXPECT_NE(at, std::string::npos) << start;
    if (at == std::string::npos) return text;
    size_t end = text.find("\r\n", at + 2);
    return text.replace(at + 2, end - at - 2, with);
}

} // namespace zt
