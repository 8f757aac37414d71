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
constexpr double kAnyInt = 32767;

// A key's values: any finite float32, any int16, or a range of its own.
struct Values {
    double low, high;
};
constexpr Values kFloat{-kAnyFloat, kAnyFloat};
constexpr Values kInt{-kAnyInt - 1, kAnyInt};
constexpr Values kCheck{-1, 0}; // a check box: -1 on, 0 off

// The line texts are written here in UTF-8 as they read; they are converted to CP932 once.
struct ScalarText {
    const char* prefix;
    ScalarRef ref;
    Values values;
    const char* meaning;
};

const ScalarText kGraphHead[] = {
    {"XScalemin        :Ｘ軸論理座標最小値                = ", &Document::XScalemin, kFloat,
     "start of the main X axis (bottom), world units"},
    {"YScalemin        :Ｙ軸論理座標最小値                = ", &Document::YScalemin, kFloat,
     "start of the main Y axis (left)"},
    {"XScalemax        :Ｘ軸論理座標最大値                = ", &Document::XScalemax, kFloat,
     "end of the main X axis"},
    {"YScalemax        :Ｙ軸論理座標最大値                = ", &Document::YScalemax, kFloat,
     "end of the main Y axis"},
    {"SXScalemin       :副Ｘ軸論理座標最小値              = ", &Document::SXScalemin, kFloat,
     "start of the secondary X axis (top)"},
    {"SYScalemin       :副Ｙ軸論理座標最小値              = ", &Document::SYScalemin, kFloat,
     "start of the secondary Y axis (right)"},
    {"SXScalemax       :副Ｘ軸論理座標最大値              = ", &Document::SXScalemax, kFloat,
     "end of the secondary X axis"},
    {"SYScalemax       :副Ｙ軸論理座標最大値              = ", &Document::SYScalemax, kFloat,
     "end of the secondary Y axis"},
    {"JikuStyle        :軸の種類(0-10)                    = ",
     &Document::JikuStyle,
     {0, 10},
     "axis arrangement, the pictures of 軸の設定; 3 a frame, 10 no axes"},
    {"JikuCrXM         :軸の交点の座標　　　　　　　　　　= ", &Document::JikuCrXM, kFloat,
     "axis crossing of the axis dialog, X"},
    {"JikuCrYM                                            = ", &Document::JikuCrYM, kFloat,
     "axis crossing of the axis dialog, Y"},
    {"JikuCrXM2                                           = ", &Document::JikuCrXM2, kFloat,
     "second axis crossing of the axis dialog, X"},
    {"JikuCrYM2                                           = ", &Document::JikuCrYM2, kFloat,
     "second axis crossing of the axis dialog, Y"},
    {"JikuCrossX                                          = ", &Document::JikuCrossX, kFloat,
     "X of the point where the drawn axes cross"},
    {"JikuCrossY                                          = ", &Document::JikuCrossY, kFloat,
     "Y of the point where the drawn axes cross"},
    {"KoushiX          :格子のピッチ　　　　　　　　　　　= ", &Document::KoushiX, kFloat,
     "pitch of the X grid lines, world units"},
    {"KoushiY                                             = ", &Document::KoushiY, kFloat,
     "pitch of the Y grid lines"},
    {"KoushiXFlag      :格子を打つ  　　　　　　　　　　　= ", &Document::KoushiXFlag, kCheck,
     "-1 draws the X grid lines"},
    {"KoushiYFlag                                         = ", &Document::KoushiYFlag, kCheck,
     "-1 draws the Y grid lines"},
};

// A tick group: the main X line carries the comment, the other axes' keys are padded to its width,
// except MemType, whose four lines all carry their own comment.
struct TickGroup {
    const char* stem;
    const char* suffix;
    const char* prefixes[4]; // MX, SX, MY, SY; nullptr: the key padded to the MX line's width
    float Document::*AxisFields::*floatField;
    int16_t Document::*AxisFields::*intField;
    Values values;
    const char* meaning;
};

const TickGroup kTickGroups[] = {
    {"NMemh",
     "1",
     {"NMemhMX1         :数字付き目盛りの範囲最小値        = "},
     &AxisFields::NMemh1,
     nullptr,
     kFloat,
     "first numbered tick"},
    {"LMemh",
     "1",
     {"LMemhMX1         :長目盛りの範囲最小値              = "},
     &AxisFields::LMemh1,
     nullptr,
     kFloat,
     "first long tick"},
    {"SMemh",
     "1",
     {"SMemhMX1         :短目盛りの範囲最小値              = "},
     &AxisFields::SMemh1,
     nullptr,
     kFloat,
     "first short tick"},
    {"NMemh",
     "2",
     {"NMemhMX2         :数字付き目盛りの範囲最大値        = "},
     &AxisFields::NMemh2,
     nullptr,
     kFloat,
     "last numbered tick"},
    {"LMemh",
     "2",
     {"LMemhMX2         :長目盛りの範囲最大値              = "},
     &AxisFields::LMemh2,
     nullptr,
     kFloat,
     "last long tick"},
    {"SMemh",
     "2",
     {"SMemhMX2         :短目盛りの範囲最大値              = "},
     &AxisFields::SMemh2,
     nullptr,
     kFloat,
     "last short tick"},
    {"NMemP",
     "",
     {"NMemPMX          :数字付き目盛りのピッチ            = "},
     &AxisFields::NMemP,
     nullptr,
     kFloat,
     "pitch of the numbered ticks"},
    {"LMemP",
     "",
     {"LMemPMX          :長目盛りのピッチ            　　　= "},
     &AxisFields::LMemP,
     nullptr,
     kFloat,
     "pitch of the long ticks"},
    {"SMemP",
     "",
     {"SMemPMX          :短目盛りのピッチ            　　　= "},
     &AxisFields::SMemP,
     nullptr,
     kFloat,
     "pitch of the short ticks"},
    {"MemType",
     "",
     {"MemTypeMX        :目盛りの打ち方 (右-0 左-1)        = ",
      "MemTypeSX                        (上-0 下-1)        = ",
      "MemTypeMY                        (右-0 左-1)        = ",
      "MemTypeSY                        (上-0 下-1)        = "},
     nullptr,
     &AxisFields::MemType,
     {0, 1},
     "side the ticks point to, 0 or 1"},
    {"MinMFlag",
     "",
     {"MinMFlagMX        :軸の最小値に目盛を打つ・打たない　= "},
     nullptr,
     &AxisFields::MinMFlag,
     kCheck,
     "-1 adds a numbered tick at the axis start"},
    {"MaxMFlag",
     "",
     {"MaxMFlagMX        :軸の最大値に目盛を打つ・打たない　= "},
     nullptr,
     &AxisFields::MaxMFlag,
     kCheck,
     "-1 adds a numbered tick at the axis end"},
    {"NMCheck",
     "",
     {"NMCheckMX        :数字付き目盛を打つ・打たない      = "},
     nullptr,
     &AxisFields::NMCheck,
     kCheck,
     "-1 leaves out the numbered ticks"},
    {"LMCheck",
     "",
     {"LMCheckMX        :長目盛を打つ・打たない            = "},
     nullptr,
     &AxisFields::LMCheck,
     kCheck,
     "-1 leaves out the long ticks"},
    {"SMCheck",
     "",
     {"SMCheckMX        :短目盛を打つ・打たない            = "},
     nullptr,
     &AxisFields::SMCheck,
     kCheck,
     "-1 leaves out the short ticks"},
};

const char* const kAxisNames[4] = {"main X axis", "secondary X axis", "main Y axis", "secondary Y axis"};

// Lines after the tick groups; a nullptr prefix pads the key to the width of the line before.
struct PaddedText {
    const char* key;
    const char* prefix;
    ScalarRef ref;
    Values values;
    const char* meaning;
};

const PaddedText kGraphTail[] = {
    {"leng1ten", "leng1ten     : 点線の長さ                           = ", &Document::leng1ten, kFloat,
     "dotted line: first dash (mm)"},
    {"leng2ten", nullptr, &Document::leng2ten, kFloat, "dotted line: following dashes and gaps (mm)"},
    {"leng1ha", "leng1ha      : 破線の長さ                           = ", &Document::leng1ha, kFloat,
     "dashed line: first dash (mm)"},
    {"leng2ha", nullptr, &Document::leng2ha, kFloat, "dashed line: following dashes and gaps (mm)"},
    {"leng1sa", "leng1sa      : 鎖線の長さ                           = ", &Document::leng1sa, kFloat,
     "chain lines: long dash (mm)"},
    {"leng2sa", nullptr, &Document::leng2sa, kFloat, "chain lines: short dashes and gaps (mm)"},
    {"LogMemoriMX",
     "LogMemoriMX  : Ｘ軸が対数-1,逆数-2,通常-0           = ",
     &Document::LogMemoriMX,
     {0, 3},
     "scale of the main X axis: 0 linear, 1 logarithmic, 2 reciprocal, 3 partly magnified"},
    {"LogMemoriMY",
     "LogMemoriMY  : Ｙ軸               ,部分拡大-3       = ",
     &Document::LogMemoriMY,
     {0, 3},
     "scale of the main Y axis, as LogMemoriMX"},
    {"LogMemoriSX",
     "LogMemoriSX  : 上の目盛                             = ",
     &Document::LogMemoriSX,
     {0, 3},
     "scale of the secondary X axis, as LogMemoriMX"},
    {"LogMemoriSY",
     "LogMemoriSY  : 右の目盛                             = ",
     &Document::LogMemoriSY,
     {0, 3},
     "scale of the secondary Y axis, as LogMemoriMX"},
    {"ErrorBarBold", "ErrorBarBold : 誤差棒の太さ     = ", &Document::ErrorBarBold, kFloat,
     "line width of the error bars (mm)"},
    {"ErrorBarLen", "ErrorBarLen :  誤差垂直線の長さ = ", &Document::ErrorBarLen, kFloat,
     "length of the cross line at an error bar's end (mm)"},
};

const ScalarText kYoushi[] = {
    {"PS               :紙の横置き(0) / 縦(1)             = ",
     &Document::PS,
     {0, 1},
     "orientation: 0 landscape, 1 portrait"},
    {"PT               :紙のサイズ B5(0)/A4(1)/B4(2)/A3(3)= ",
     &Document::PT,
     {0, 3},
     "paper size: 0 B5, 1 A4, 2 B4, 3 A3"},
    {"Xyohakutate      :縦置きの時の下余白                = ", &Document::Xyohakutate, kFloat,
     "portrait: left margin to the Y axis (mm)"},
    {"Yyohakutate      :縦置きの時の左余白                = ", &Document::Yyohakutate, kFloat,
     "portrait: bottom margin to the X axis (mm)"},
    {"Xyohakuyoko      :横置きの時の下余白                = ", &Document::Xyohakuyoko, kFloat,
     "landscape: left margin to the Y axis (mm)"},
    {"Yyohakuyoko      :横置きの時の左余白                = ", &Document::Yyohakuyoko, kFloat,
     "landscape: bottom margin to the X axis (mm)"},
    {"Xlengthtate      :縦置きの時のＸ軸の長さ            = ", &Document::Xlengthtate, kFloat,
     "portrait: length of the X axis (mm)"},
    {"Ylengthtate      :縦置きの時のＹ軸の長さ            = ", &Document::Ylengthtate, kFloat,
     "portrait: length of the Y axis (mm)"},
    {"Xlengthyoko      :横置きの時のＸ軸の長さ            = ", &Document::Xlengthyoko, kFloat,
     "landscape: length of the X axis (mm)"},
    {"Ylengthyoko      :横置きの時のＹ軸の長さ            = ", &Document::Ylengthyoko, kFloat,
     "landscape: length of the Y axis (mm)"},
};

struct OpvalText {
    const char* prefix;
    Values values;
    const char* meaning;
};

const OpvalText kOpval[17] = {
    {"Opval( 1 ):軸の太さ    = ", kFloat, "axis line width (mm)"},
    {"Opval( 2 ):目盛の長さ  = ", kFloat, "length of the numbered ticks (mm)"},
    {"Opval( 3 ):            = ", kFloat, "length of the long ticks (mm)"},
    {"Opval( 4 ):            = ", kFloat, "length of the short ticks (mm)"},
    {"Opval( 5 ):目盛の太さ  = ", kFloat, "line width of the numbered ticks (mm)"},
    {"Opval( 6 ):            = ", kFloat, "line width of the long ticks (mm)"},
    {"Opval( 7 ):            = ", kFloat, "line width of the short ticks (mm)"},
    {"Opval( 8 ):目盛フォント= ",
     {0, 3},
     "face of the tick numbers: 0 ＭＳ 明朝, 1 ＭＳ ゴシック, 2 Times New Roman, 3 Arial"},
    {"Opval( 9 ):Bold/Italic = ", {0, 3}, "style of the tick numbers: 1 bold + 2 italic"},
    {"Opval( 10 ):Font Size  = ", kFloat, "size of the tick numbers (mm)"},
    {"Opval( 11 ):X軸との距離= ", kFloat, "distance of the numbers from the X axis (mm)"},
    {"Opval( 12 ):Y軸との距離= ", kFloat, "distance of the numbers from the Y axis (mm)"},
    {"Opval( 13 ):桁あわせ   = ", {0, 1}, "1 gives the numbers of an axis the same decimals"},
    {"Opval( 14 ):０を１個のみ=", kFloat, "not 0: one 0 only where the axes meet"},
    {"Opval( 15 ):添字のサイズ=", kFloat, "size of sub- and superscripts, percent of the text"},
    {"Opval( 16 ):上つきの位置=", kFloat, "raise of superscripts (percent)"},
    {"Opval( 17 ):下つきの位置=", kFloat, "drop of subscripts (percent)"},
};

// Partial magnification, in file order of the axes.
struct ParteAxis {
    int16_t Document::*logMemori;
    int base;
    const char* text;
    const char* name;
};
const ParteAxis kParteAxes[] = {{&Document::LogMemoriMX, 0, "X軸", "main X axis"},
                                {&Document::LogMemoriMY, 4, "Y軸", "main Y axis"},
                                {&Document::LogMemoriSX, 8, "X副軸", "secondary X axis"},
                                {&Document::LogMemoriSY, 12, "Y副軸", "secondary Y axis"}};
const char* const kParteTexts[4] = {
    "部分拡大倍率 = ", "部分拡大min  = ", "部分拡大max  = ", " scale 倍率   = "};
const char* const kParteMeanings[4] = {"magnification of the stretch", "start of the magnified stretch",
                                       "end of the magnified stretch", "scale factor of the tick spacing"};

std::string cp(const char* utf8) { return zp::utf8ToCp932(utf8); }

// The key of a line: its text up to the first blank.
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find(' ')); }

std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

GraphKey scalar(KeySection section, std::string prefix, ScalarRef ref, Values v, const char* meaning) {
    GraphKey k{section,
               std::string(keyOf(prefix)),
               std::move(prefix),
               std::holds_alternative<int16_t Document::*>(ref),
               v.low,
               v.high,
               meaning};
    k.field = ref;
    return k;
}

std::vector<GraphKey> buildKeys() {
    std::vector<GraphKey> keys;
    for (const auto& s : kGraphHead)
        keys.push_back(scalar(KeySection::Graph, cp(s.prefix), s.ref, s.values, s.meaning));
    for (const auto& g : kTickGroups) {
        std::string first = cp(g.prefixes[0]);
        size_t width = first.size() - 2; // up to the "= "
        for (Axis a : {Axis::MX, Axis::SX, Axis::MY, Axis::SY}) {
            const AxisFields& f = axisFields(a);
            std::string key = std::string(g.stem) + f.name + g.suffix;
            std::string prefix = g.prefixes[int(a)] ? cp(g.prefixes[int(a)]) : key;
            if (!g.prefixes[int(a)]) prefix.append(width > key.size() ? width - key.size() : 0, ' ') += "= ";
            ScalarRef ref = g.floatField ? ScalarRef(f.*g.floatField) : ScalarRef(f.*g.intField);
            std::string meaning = std::string(g.meaning) + ", " + kAxisNames[int(a)];
            keys.push_back(scalar(KeySection::Graph, prefix, ref, g.values, ""));
            keys.back().meaning = meaning;
        }
    }
    size_t width = 0;
    for (const auto& s : kGraphTail) {
        std::string prefix = s.prefix ? cp(s.prefix) : std::string(s.key);
        if (s.prefix)
            width = prefix.size() - 2;
        else
            prefix.append(width - prefix.size(), ' ') += "= ";
        keys.push_back(scalar(KeySection::Graph, prefix, s.ref, s.values, s.meaning));
    }
    for (const auto& s : kYoushi)
        keys.push_back(scalar(KeySection::Youshi, cp(s.prefix), s.ref, s.values, s.meaning));
    for (int i = 1; i <= 17; ++i) {
        const OpvalText& o = kOpval[i - 1];
        GraphKey k{KeySection::Option, "Opval(" + std::to_string(i) + ")",
                   cp(o.prefix),       false,
                   o.values.low,       o.values.high,
                   o.meaning};
        k.index = i;
        keys.push_back(std::move(k));
    }
    for (const auto& a : kParteAxes)
        for (int j = 0; j < 4; ++j) {
            int index = a.base + j;
            std::string prefix = "Parte(" + fileIntegerText(index) + ") " + cp(a.text) + cp(kParteTexts[j]);
            GraphKey k{KeySection::Bubun,
                       "Parte(" + std::to_string(index) + ")",
                       std::move(prefix),
                       false,
                       -kAnyFloat,
                       kAnyFloat,
                       std::string(kParteMeanings[j]) + ", " + a.name};
            k.index = index;
            k.scaleType = a.logMemori;
            keys.push_back(std::move(k));
        }
    return keys;
}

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
    size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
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
        if (k.low == -1 && k.high == 0) return "-1 (on) or 0 (off)";
        return "a whole number from " + numberText(k.low) + " to " + numberText(k.high);
    }
    if (k.low == -kAnyFloat && k.high == kAnyFloat) return "a number";
    return "a number from " + numberText(k.low) + " to " + numberText(k.high);
}

} // namespace

double GraphKey::value(const Document& doc) const {
    switch (section) {
    case KeySection::Option: return doc.Opval[size_t(index)];
    case KeySection::Bubun: return doc.Parte[size_t(index)];
    default: break;
    }
    if (auto f = std::get_if<float Document::*>(&field)) return doc.**f;
    return doc.*std::get<int16_t Document::*>(field);
}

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
    bool ok = n > 0 && rest.empty();
    double v = ok ? numericValue(text) : 0;
    if (ok && key.integer && v != std::floor(v)) ok = false;
    if (ok && !(v >= key.low && v <= key.high)) ok = false;
    if (!ok) {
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
