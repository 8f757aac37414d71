#include "settings/dash_settings.h"

#include "model/number_entry_rule.h"
#include "model/number_text.h"

namespace zl {

namespace {

// Per entry: the field, its standard value and the range that is kept.
struct DashRule {
    float Document::*field;
    float standard;
    double low, high;
    bool zeroKept; // 0 is kept as well (no end lines on the error bars)
};

constexpr DashRule kRules[kDashEntryCount] = {
    {&Document::leng1ten, 2, 0.5, 100, false},      {&Document::leng2ten, 2.5f, 0.5, 100, false},
    {&Document::leng1ha, 7, 0.5, 100, false},       {&Document::leng2ha, 2.5f, 0.5, 100, false},
    {&Document::leng1sa, 7, 0.5, 100, false},       {&Document::leng2sa, 2.5f, 0.5, 100, false},
    {&Document::ErrorBarBold, 0.7f, 0.1, 4, false}, {&Document::ErrorBarLen, 5, 0.1, 30, true},
};

} // namespace

DashSettings loadDashSettings(const Document& doc) {
    DashSettings s;
    for (int k = 0; k < kDashEntryCount; ++k) s.texts[k] = entryText(doc.*kRules[k].field);
    return s;
}

DashSettings standardDashSettings() {
    DashSettings s;
    for (int g = 0; g < kDashGroupCount; ++g) setStandardDashGroup(s, DashGroup(g));
    return s;
}

void setStandardDashGroup(DashSettings& s, DashGroup g) {
    const int first = 2 * int(g);
    for (int k = first; k < first + 2; ++k) s.texts[k] = entryText(kRules[k].standard);
}

void applyDashSettings(const DashSettings& s, Document& doc) {
    for (int k = 0; k < kDashEntryCount; ++k) {
        const DashRule& r = kRules[k];
        const double v = entryValue(s.texts[k]);
        const bool kept = (v >= r.low && v <= r.high) || (r.zeroKept && v == 0);
        // A typed "-0" is stored as a plain 0.
        doc.*r.field = !kept ? r.standard : v == 0 ? 0.0f : toFloat32(v);
    }
}

} // namespace zl
