/*
 * Finds names for the curves of a numeric text file in the last non-blank line above its first
 * data row. The path version reads the start of the file and hands those bytes to the text
 * version, which finds the two lines, splits each by its own separator and picks the heading of
 * each curve column. An empty result means that no names were found.
 */
#include "io/header_names.h"

#include "cp932.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace zl {

namespace {

constexpr int kLinesLooked = 200;
constexpr size_t kBytesLooked = 16384;

// Drops \r too, since lines are cut at \n alone and CR LF text would leave it at the end.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only the start is tested: "-.5" and "3 runs" pass, "." and "+x" do not.
bool startsWithNumber(std::string_view line) {
    line = trimmed(line);
    if (line.empty()) return false;
    size_t k = (line[0] == '+' || line[0] == '-') ? 1 : 0;
    if (k < line.size() && line[k] == '.') ++k;
    return k < line.size() && std::isdigit((unsigned char)line[k]);
}

// The fields of a line cut at sep, or at runs of blanks when sep is ' '.
std::vector<std::string_view> fields(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    size_t at = 0;
    // <= lets a trailing separator yield a last empty field: "a,,b," gives four, so positions
    // still match column numbers.
    while (at <= line.size()) {
        size_t end = line.find(sep, at);
        if (end == std::string_view::npos) end = line.size();
        std::string_view f = trimmed(line.substr(at, end - at));
        if (sep != ' ' || !f.empty()) out.push_back(f);
        at = end + 1;
    }
    return out;
}

// Tab wins over comma and comma over semicolon, wherever they stand in the line; 0 means none was
// found.
char separatorOf(std::string_view line) {
    for (char sep : {'\t', ',', ';'})
        if (line.find(sep) != std::string_view::npos) return sep;
    return 0;
}

// A head in UTF-8 becomes code page 932; one that is not UTF-8 is taken to be code page 932 already.
std::string asCp932(std::string_view head) {
    std::string converted = zp::utf8ToCp932(head);
    return zp::cp932ToUtf8(converted) == head ? converted : std::string(head);
}

} // namespace

std::vector<std::string> headerCurveNames(std::string_view text, const ReadSettings& settings) {
    if (settings.layout == 0) return {};
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string_view header, data;
    size_t at = 0;
    for (int n = 0; n < kLinesLooked && at < text.size(); ++n) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Within topskip even a line of numbers can become the header; a blank line leaves the
        // earlier candidate standing.
        if (n < settings.topskip || !startsWithNumber(line)) {
            if (!trimmed(line).empty()) header = line;
            continue;
        }
        data = line;
        break;
    }
    header = trimmed(header);
    while (!header.empty() &&
           (header.front() == '#' || header.front() == '%' || header.front() == ';' || header.front() == '!'))
        header = trimmed(header.substr(1));
    if (header.empty() || data.empty()) return {};

    const char found = separatorOf(data);
    std::vector<std::string_view> values = fields(data, settings.tabsAsBlanks || !found ? ' ' : found);
    const char headSep = separatorOf(header);
    // A header without a separator stays whole, so its spaces do not split it.
    std::vector<std::string_view> heads = headSep ? fields(header, headSep) : std::vector{header};

    // The columns that become curves, as the reading picks them.
    std::vector<int> columns;
    // Columns count from 1, so x = 0 matches none.
    const int x = settings.yOnly ? 0 : settings.xIndex;
    if (settings.yIndex > 0) {
        columns.push_back(settings.yIndex);
    } else if (settings.yIndex == 0) {
        const int n = int(values.size());
        for (int k = 1; k <= n; ++k) {
            if (k == x) {
                if (settings.xErrors) k += 2;
                continue;
            }
            columns.push_back(k);
            // Steps over the two columns after a curve: with 7 values, x = 1 and only yErrors set,
            // the curves are 2 and 5.
            if (settings.yErrors) k += 2;
        }
    }
    if (columns.empty()) return {};
    std::vector<std::string> names;
    // One heading cannot be shared out among several curves, so they get no names.
    if (heads.size() == 1) {
        if (columns.size() == 1) names.push_back(asCp932(heads[0]));
        return names;
    }
    // A column beyond the last heading gets "", which keeps names in step with columns.
    for (int k : columns) names.push_back(size_t(k) <= heads.size() ? asCp932(heads[size_t(k) - 1]) : "");
    return names;
}

std::vector<std::string> headerCurveNamesOfFile(const std::string& path, const ReadSettings& settings) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream f(path, std::ios::binary);
    std::string text(kBytesLooked, '\0');
    f.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer is cut to what was read; one that fails to open leaves empty
    // text and so no names.
    text.resize(size_t(std::max<std::streamsize>(f.gcount(), 0)));
    return headerCurveNames(text, settings);
}

} // namespace zl
