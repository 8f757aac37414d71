/*
 * Cuts a path at its last dot, unless a '/' follows, and lowers ASCII letters only, whatever the
 * locale.
 */
#include "model/file_names.h"

namespace zl {

std::string lowerExtension(std::string_view path) {
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
    std::string ext(path.substr(dot));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return ext;
}

} // namespace zl
