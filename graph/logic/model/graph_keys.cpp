/*
 * Builds one table of setting keys and looks up, checks, reads and stores values through it.
 * keyRows expands document_fields.h into rows, buildKeys turns these into GraphKeys and appends
 * the partial magnification keys, and graphKeys builds the table on first use and keeps it
 * unchanged, so the pointers that lookups hand out stay valid. parseGraphKeyValue checks the
 * syntax and the key's range, whereas GraphKey::store only clamps to what the field's type can
 * hold.
 */
#include "model/graph_keys.h"

#include "cp932.h"
#include "model/number_text.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <unordered_map>

namespace zl {
namespace {

constexpr double kAnyFloat = FLT_MAX;

// A key's values, as the rows of the document's table give them: any finite float32, a check box's
// two, or a range of their own.
struct Values {
    double low, high;
};
constexpr Values kFloat{-kAnyFloat, kAnyFloat};
constexpr Values kCheck{-1, 0}; // a check box: -1 on, 0 off

constexpr Values range(double low, double high) { return {low, high}; }

// A row of the document's table that is a key: a setting (the line nullptr when padded) or an option.
struct KeyRow {
    KeySection section;
    std::string name;
    ScalarRef ref;
    Values values;
    const char* line;
    std::string meaning;
    int index = 0;
};

// By Axis.
const char* const kAxisNames[4] = {"main X axis", "secondary X axis", "main Y axis", "secondary Y axis"};

// The macros turn the lines of document_fields.h into rows, so the order of that header is the
// order of the table. A setting's name and its member pointer come from the same token and cannot
// drift apart.
std::vector<KeyRow> keyRows() {
    std::vector<KeyRow> rows;
    using D = Document;
#define ZL_SETTING(section, type, name, reset, values, line, meaning)                                        \
    rows.push_back({KeySection::section, #name, &D::name, values, line, meaning});
// Adjacent literals join into the key's name while ## joins the same pieces into the member's
// name. The axis argument must also be an enumerator of Axis, as it picks the axis name.
#define ZL_TICK_KEY(stem, axis, suffix, values, line, meaning)                                               \
    rows.push_back({KeySection::Graph, #stem #axis #suffix, &D::stem##axis##suffix, values, line,            \
                    std::string(meaning) + ", " + kAxisNames[int(Axis::axis)]});
#define ZL_TICKS(type, stem, suffix, mainReset, secondaryReset, values, meaning, lineMX, lineSX, lineMY,     \
                 lineSY)                                                                                     \
    ZL_TICK_KEY(stem, MX, suffix, values, lineMX, meaning)                                                   \
    ZL_TICK_KEY(stem, SX, suffix, values, lineSX, meaning)                                                   \
    ZL_TICK_KEY(stem, MY, suffix, values, lineMY, meaning)                                                   \
    ZL_TICK_KEY(stem, SY, suffix, values, lineSY, meaning)
// An option has no member pointer: its ref stays a null float pointer, and index gives its place
// in Opval.
#define ZL_OPTION(index, constant, reset, values, line, meaning)                                             \
    rows.push_back({KeySection::Option, "Opval(" #index ")", {}, values, line, meaning, index});
#include "model/document_fields.h"
#undef ZL_TICK_KEY
    return rows;
}

// Partial magnification, in file order of the axes (their places in Parte are axisFields'), and per
// value of an axis (ParteValue) its line text and meaning.
struct ParteAxis {
    Axis axis;
    const char* text;
};
// This order becomes the order of the *BUBUNKAKUDAI keys. It differs from that of kAxisNames,
// which is indexed by the value of Axis.
const ParteAxis kParteAxes[] = {
    {Axis::MX, "X軸"}, {Axis::MY, "Y軸"}, {Axis::SX, "X副軸"}, {Axis::SY, "Y副軸"}};
const char* const kParteTexts[4] = {
    "部分拡大倍率 = ", "部分拡大min  = ", "部分拡大max  = ", " scale 倍率   = "};
const char* const kParteMeanings[4] = {"magnification of the stretch", "start of the magnified stretch",
                                       "end of the magnified stretch", "scale factor of the tick spacing"};

std::string cp(const char* utf8) { return zp::utf8ToCp932(utf8); }

// Only ' ' is dropped; a tab stays in the name and makes the lookup fail.
std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

std::vector<GraphKey> buildKeys() {
    std::vector<GraphKey> keys;
    size_t width = 0; // of the line before, up to its "= "
    for (const KeyRow& r : keyRows()) {
        std::string prefix = r.line ? cp(r.line) : r.name;
        // A row without line text lines its "=" up with the last row that had one. With a width of
        // 14 bytes, "Opval(3)" (8 bytes) gets 6 blanks and then "= "; a name that fills the width
        // gets none. The 2 taken off is the closing "= ", so a line text has to end in it.
        if (r.line)
            width = prefix.size() - 2;
        else
            prefix.append(width > prefix.size() ? width - prefix.size() : 0, ' ') += "= ";
        GraphKey k{r.section,         r.name,
                   std::move(prefix), std::holds_alternative<int16_t Document::*>(r.ref),
                   r.values.low,      r.values.high,
                   r.meaning};
        if (r.section == KeySection::Option) {
            k.integer = false;
            k.index = r.index;
        } else {
            k.field = r.ref;
        }
        keys.push_back(std::move(k));
    }
    for (const auto& a : kParteAxes)
        for (int j = kParteFactor; j <= kParteTickFactor; ++j) {
            // j picks the text and the meaning as well as the place counted from parteBase, so
            // both text tables must keep the order of the kParte constants.
            const AxisFields& f = axisFields(a.axis);
            int index = f.parteBase + j;
            // fileIntegerText sets a blank on each side: index 4 gives "Parte( 4 ) " in the line,
            // while the name is "Parte(4)", the form findGraphKey looks up.
            std::string prefix = "Parte(" + fileIntegerText(index) + ") " + cp(a.text) + cp(kParteTexts[j]);
            GraphKey k{KeySection::Bubun,
                       "Parte(" + std::to_string(index) + ")",
                       std::move(prefix),
                       false,
                       -kAnyFloat,
                       kAnyFloat,
                       std::string(kParteMeanings[j]) + ", " + kAxisNames[int(a.axis)]};
            k.index = index;
            k.scaleType = f.LogMemori;
            keys.push_back(std::move(k));
        }
    return keys;
}

// Holds pointers into the vector of graphKeys, which must therefore never grow or change after it
// is built. Were two keys to share a name, emplace would keep the first.
struct Index {
    std::unordered_map<std::string, const GraphKey*> byName;
    Index() {
        for (const GraphKey& k : graphKeys()) byName.emplace(k.name, &k);
    }
};

const Index& index() {
    static const Index i;
    return i;
}

// The length of the number the reader's conversion takes from the start of s (blanks first), 0 when
// none.
size_t numberLength(std::string_view s) {
    // This must accept the same number syntax as numericValue, since parseGraphKeyValue measures
    // with one and converts with the other.
    size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    // Digits on either side of the point will do, so "5." and ".5" count as numbers; a lone sign
    // or point does not.
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // The exponent belongs to the number only when it has a digit: "1E+3" has length 4, but
        // "1E+" has length 1 and leaves "E+" behind.
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        size_t e = j;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j > e) i = j;
    }
    return i;
}

std::string numberText(double v) {
    std::string s = generalNumberText(float(v));
    return s.starts_with(' ') ? s.substr(1) : s;
}

std::string valuesText(const GraphKey& k) {
    if (k.integer) {
        // A check box is recognised by its range alone, so any int key with the range -1..0 is
        // described this way.
        if (k.low == -1 && k.high == 0) return "-1 (on) or 0 (off)";
        return "a whole number from " + numberText(k.low) + " to " + numberText(k.high);
    }
    if (k.low == -kAnyFloat && k.high == kAnyFloat) return "a number";
    return "a number from " + numberText(k.low) + " to " + numberText(k.high);
}

} // namespace

double GraphKey::value(const Document& doc) const {
    // The section has to be settled first: for option and Parte keys field is a null member
    // pointer, and following it would be undefined.
    switch (section) {
    case KeySection::Option: return doc.Opval[size_t(index)];
    case KeySection::Bubun: return doc.Parte[size_t(index)];
    default: break;
    }
    if (auto f = std::get_if<float Document::*>(&field)) return doc.**f;
    return doc.*std::get<int16_t Document::*>(field);
}

// Clamps to the type of the field, not to low and high: 40000 stored in an int16 field becomes
// 32767, and a NaN becomes 0.
void GraphKey::store(Document& doc, double v) const {
    switch (section) {
    case KeySection::Option: doc.Opval[size_t(index)] = toFloat32(v); return;
    case KeySection::Bubun: doc.Parte[size_t(index)] = toFloat32(v); return;
    default: break;
    }
    if (auto f = std::get_if<float Document::*>(&field))
        doc.** f = toFloat32(v);
    else
        doc.*std::get<int16_t Document::*>(field) = toInt16(v);
}

const std::vector<GraphKey>& graphKeys() {
    static const std::vector<GraphKey> keys = buildKeys();
    return keys;
}

const GraphKey* findGraphKey(std::string_view name) {
    auto it = index().byName.find(withoutBlanks(name));
    return it == index().byName.end() ? nullptr : it->second;
}

// Keys of the Graph and Youshi sections all keep index 0, so an index tells keys apart only within
// Option and Bubun.
const GraphKey* indexedGraphKey(KeySection section, int i) {
    for (const GraphKey& k : graphKeys())
        if (k.section == section && k.index == i) return &k;
    return nullptr;
}

const char* sectionHeader(KeySection section) {
    switch (section) {
    case KeySection::Graph: return "*GRAPH";
    case KeySection::Youshi: return "*YOUSHI";
    case KeySection::Option: return "*OPTION";
    case KeySection::Bubun: return "*BUBUNKAKUDAI";
    }
    return "";
}

bool parseGraphKeyValue(const GraphKey& key, std::string_view text, double& value, std::string& error) {
    size_t n = numberLength(text);
    std::string_view rest = n ? text.substr(n) : text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // Blanks and tabs may follow the number, but nothing else; numericValue alone would read
    // "12abc" as 12.
    bool ok = n > 0 && rest.empty();
    double v = ok ? numericValue(text) : 0;
    // Wholeness is judged by value, not spelling: "2E1" is taken as 20, "2.5" is refused.
    if (ok && key.integer && v != std::floor(v)) ok = false;
    // "1E39" is above FLT_MAX and so is refused even by a key that takes any number, where store
    // would have clamped it.
    if (ok && !(v >= key.low && v <= key.high)) ok = false;
    if (!ok) {
        // value is left untouched on this path, so a caller's earlier value survives a failed
        // parse.
        error = "takes " + valuesText(key) + ", not '" + std::string(text) + "'";
        return false;
    }
    value = v;
    return true;
}

std::string graphKeysManual() {
    std::string out = "| Key | Section | Values | Meaning |\n|---|---|---|---|\n";
    for (const GraphKey& k : graphKeys())
        out += "| `" + k.name + "` | " + sectionHeader(k.section) + " | " + valuesText(k) + " | " +
               k.meaning + " |\n";
    return out;
}

} // namespace zl
