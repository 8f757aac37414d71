/*
 * Moves the three list choices of one free mark between the document and the form. Both directions
 * go through the same clamping, so neither the form nor the document receives a value outside the
 * lists.
 */
#include "settings/free_mark_settings.h"

#include <algorithm>

namespace zl {

namespace {

KigouSettings inLists(KigouSettings s) {
    // Kinds count from 1 and the other two from 0, hence the different limits: kind 0 becomes 1,
    // size 9 becomes 7.
    s.kind = std::clamp(s.kind, 1, kMarkKindCount);
    s.size = std::clamp(s.size, 0, kMarkSizeCount - 1);
    s.color = std::clamp(s.color, 0, kMarkColorCount - 1);
    return s;
}

} // namespace

bool isFreeMark(const Document& doc, int i) {
    return i >= 1 && i <= std::min<int>(doc.KigouKazu, kMaxObjects);
}

KigouSettings loadKigouSettings(const Document& doc, int i) {
    if (!isFreeMark(doc, i)) return {};
    return inLists({doc.KigouShurui[i], doc.KigouSize[i], doc.KigouColor[i]});
}

bool applyKigouSettings(const KigouSettings& s, Document& doc, int i) {
    if (!isFreeMark(doc, i)) return false;
    const KigouSettings v = inLists(s);
    doc.KigouShurui[i] = int16_t(v.kind);
    doc.KigouSize[i] = int16_t(v.size);
    doc.KigouColor[i] = int16_t(v.color);
    markModified(doc);
    return true;
}

} // namespace zl
