#include "settings_options.h"

#include "batch.h"
#include "cp932.h"
#include "draw/objects.h"
#include "edit/object_editing.h"
#include "fit/least_squares.h"
#include "model/console_uiport.h"
#include "model/number_entry_rule.h"
#include "options.h"
#include "settings/curve_styles.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace zbatch {
namespace {

// Scripts may read scripts, but not without end (a script that reads itself).
constexpr int kMaxScriptDepth = 8;
// What all scripts of a run hold together at most: a script that never ends (a FIFO fed for ever) or
// one that names itself many times over stops there.
constexpr size_t kMaxScriptBytes = size_t(4) << 20;
// The bounds of the least-squares dialog's range entries.
constexpr double kRangeLimit = 110000;
// Text sizes as the label size entry takes them (mm).
constexpr double kMinLabelSize = 1, kMaxLabelSize = 50;
// A new label as the window makes one: 10 mm, Mincho, upright.
constexpr float kDefaultLabelSize = 10;

struct Face {
    const char* name; // UTF-8, as the face list shows it
    const char* alias;
};
const Face kFaces[] = {
    {"ＭＳ 明朝", "mincho"}, {"ＭＳ ゴシック", "gothic"}, {"Times New Roman", "times"}, {"Arial", "arial"}};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool number(const std::string& text, double limit, double& out) { return parseNumberText(text, limit, out); }

bool whole(const std::string& text, long lo, long hi, int& out) {
    long v = 0;
    if (!parseWholeText(text, lo, hi, v)) return false;
    out = int(v);
    return true;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = s.find(sep, from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// A UTF-8 text in code page 932; false when some character has no CP932 form.
bool toCp932(const std::string& utf8, std::string& out) {
    out = zp::utf8ToCp932(utf8);
    return zp::cp932ToUtf8(out) == utf8;
}

// The words of a script line: blanks separate them, "..." (with \" and \\) and '...' hold blanks, and a
// word that starts with # begins a comment.
bool words(const std::string& line, std::vector<std::string>& out) {
    size_t i = 0, n = line.size();
    for (;;) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= n || line[i] == '#') return true;
        std::string w;
        while (i < n && line[i] != ' ' && line[i] != '\t') {
            char q = line[i];
            if (q != '"' && q != '\'') {
                w += line[i++];
                continue;
            }
            ++i;
            for (;;) {
                if (i >= n) return false;
                char c = line[i++];
                if (c == q) break;
                if (q == '"' && c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                w += c;
            }
        }
        out.push_back(w);
    }
}

enum class ScriptRead { Ok, Failed, TooLarge };

// The bytes of a script, but no more than room of them.
ScriptRead readScript(const std::string& path, size_t room, std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return ScriptRead::Failed;
    char buf[65536];
    size_t n;
    while (text.size() <= room && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (text.size() > room) return ScriptRead::TooLarge;
    return failed ? ScriptRead::Failed : ScriptRead::Ok;
}

bool expand(const std::vector<std::string>& args, const std::vector<std::string>& where, int depth,
            size_t& room, ExpandedArgs& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // What follows are inputs only, also when one of them is named --script.
            out.args.insert(out.args.end(), args.begin() + long(i), args.end());
            out.where.insert(out.where.end(), where.begin() + long(i), where.end());
            return true;
        }
        std::string path;
        if (a == "--script") {
            if (i + 1 >= args.size()) {
                error = where[i] + "--script needs a value";
                return false;
            }
            path = args[++i];
        } else if (a.starts_with("--script=")) {
            path = a.substr(9);
        } else {
            out.args.push_back(a);
            out.where.push_back(where[i]);
            continue;
        }
        if (depth >= kMaxScriptDepth) {
            error = where[i] + "--script " + path + ": scripts read each other too deep";
            return false;
        }
        std::string text;
        ScriptRead got = readScript(path, room, text);
        if (got == ScriptRead::TooLarge) {
            error = where[i] + "--script " + path + ": the scripts hold more than " +
                    std::to_string(kMaxScriptBytes) + " bytes in all";
            return false;
        }
        if (got == ScriptRead::Failed) {
            error = where[i] + "cannot read the script '" + path + "'";
            return false;
        }
        room -= text.size();
        std::vector<std::string> lineArgs, lineWhere;
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
            std::string at = path + ":" + std::to_string(number) + ": ";
            std::vector<std::string> w;
            if (!words(line, w)) {
                error = at + "a quotation mark is not closed";
                return false;
            }
            lineArgs.insert(lineArgs.end(), w.begin(), w.end());
            lineWhere.insert(lineWhere.end(), w.size(), at);
        }
        if (!expand(lineArgs, lineWhere, depth + 1, room, out, error)) return false;
    }
    return true;
}

// Where a change came from, for a message on standard error.
void report(const SettingEdit& e, const std::string& text) {
    zl::putConsole(stderr, "zepbatch: " + e.where + e.option + ": " + text + "\n");
}

bool curveExists(const zl::Document& doc, const SettingEdit& e) {
    if (e.curve <= doc.Nseries) return true;
    report(e, "the graph has " + std::to_string(doc.Nseries) + " curve" + (doc.Nseries == 1 ? "" : "s") +
                  ", no curve " + std::to_string(e.curve));
    return false;
}

int applyStyle(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui) {
    if (!curveExists(doc, e)) return kExitUsage;
    zl::CurveStyles s = zl::loadCurveStyles(doc);
    for (int column = 1; column <= zl::kStyleColumns; ++column)
        zl::chooseCurveStyle(s, doc, e.curve, column, e.style[size_t(column)]);
    if (!zl::checkCurveStyles(s, doc, ui)) return kExitStopped;
    zl::applyCurveStyles(s, doc);
    return kExitOk;
}

int applyLsq(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui) {
    if (!curveExists(doc, e)) return kExitUsage;
    zl::CurveStyles s = zl::loadCurveStyles(doc);
    zl::chooseCurveStyle(s, doc, e.curve, zl::kConnection, zl::kLeastSquaresConnection);
    zl::LeastSquaresSettings ls = zl::loadLeastSquares(s, e.curve);
    ls.start = zl::entryText(e.low);
    ls.end = zl::entryText(e.high);
    ls.throughOrigin = e.throughOrigin;
    if (!zl::checkLeastSquares(ls, s, doc, ui)) return kExitStopped;
    zl::applyLeastSquares(ls, s, doc);
    if (!zl::checkCurveStyles(s, doc, ui)) return kExitStopped;
    zl::applyCurveStyles(s, doc);
    return kExitOk;
}

// How far a label's text runs along its direction: a double-byte character is as wide as the text is
// high, a single-byte one half that; the character after ^ or _ is written at the subscript size.
double textLength(const zl::Document& doc, const SettingEdit& e) {
    const double small = doc.Opval[zl::kOpvalScriptSize] / 100.0;
    double length = 0, scale = 1;
    for (size_t i = 0; i < e.text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(e.text[i]);
        if (c == '^' || c == '_') {
            scale = small;
            continue;
        }
        bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        length += (lead ? 1.0 : 0.5) * e.size * scale;
        if (lead) ++i;
        scale = 1;
    }
    return length;
}

int applyLabel(zl::Document& doc, const SettingEdit& e) {
    if (!zl::roomFor(doc, zl::ObjectSelection::Label)) {
        report(e, "the graph holds " + std::to_string(zl::kMaxObjects) + " labels already");
        return kExitStopped;
    }
    double x = e.x, y = e.y;
    int16_t angle = e.angle;
    const double length = textLength(doc, e);
    // The axis labels stand as those of the examples: centred on the axis, beyond its tick numbers.
    if (e.kind == SettingEdit::XLabel) {
        x = doc.Xyohaku + doc.Xlength / 2 - length / 2;
        y = doc.Yyohaku - (doc.Opval[zl::kOpvalNumberGapX] + doc.Opval[zl::kOpvalNumberSize] + 6);
        angle = 0;
    } else if (e.kind == SettingEdit::YLabel) {
        x = doc.Xyohaku -
            (doc.Opval[zl::kOpvalNumberGapY] + 1.5 * doc.Opval[zl::kOpvalNumberSize] + 6 + e.size);
        y = doc.Yyohaku + doc.Ylength / 2 - length / 2;
        angle = 1;
    }
    if (e.kind != SettingEdit::Label) {
        x = std::clamp<double>(x, 0, doc.PaperWidth);
        y = std::clamp<double>(y, 0, doc.PaperHeight);
    } else if (!zl::insidePage(doc, {x, y})) {
        report(e, "the place lies outside the paper (" + std::to_string(int(doc.PaperWidth)) + " x " +
                      std::to_string(int(doc.PaperHeight)) + " mm)");
        return kExitUsage;
    }
    const int i = doc.Labelkazu + 1;
    doc.LabelName[size_t(i)] = e.text;
    doc.pMojiX[size_t(i)] = float(x);
    doc.pMojiY[size_t(i)] = float(y);
    doc.pLabelsize[size_t(i)] = e.size;
    doc.Angle[size_t(i)] = angle;
    doc.BoldFlag[size_t(i)] = 0;
    doc.afontName[size_t(i)] = e.face;
    doc.Labelkazu = int16_t(i);
    zl::markModified(doc);
    return kExitOk;
}

} // namespace

std::variant<ExpandedArgs, UsageError> expandScripts(const std::vector<std::string>& args) {
    ExpandedArgs out;
    std::string error;
    size_t room = kMaxScriptBytes;
    if (!expand(args, std::vector<std::string>(args.size()), 0, room, out, error)) return UsageError{error};
    return out;
}

bool SettingOptions::takes(const std::string& name) {
    for (const char* n : {"--set", "--style", "--lsq", "--label", "--xlabel", "--ylabel", "--at", "--size",
                          "--face", "--angle"})
        if (name == n) return true;
    return false;
}

bool SettingOptions::parse(const std::string& name, const std::string& v, const std::string& where,
                           std::vector<Input>& inputs, std::string& error) {
    auto fail = [&](const std::string& text) {
        error = where + name + " " + text;
        return false;
    };
    if (name == "--at" || name == "--size" || name == "--face" || name == "--angle") {
        if (labels_.empty()) return fail("belongs to a --label, --xlabel or --ylabel before it");
        SettingEdit& e = *labels_.back();
        if (name == "--size") {
            double size;
            if (!number(v, kMaxLabelSize, size) || size < kMinLabelSize)
                return fail("takes a text size from 1 to 50 mm, not '" + v + "'");
            e.size = float(size);
            return true;
        }
        if (name == "--face") {
            for (const Face& f : kFaces)
                if (v == f.name || lower(v) == f.alias || lower(v) == lower(f.name)) {
                    e.face = zp::utf8ToCp932(f.name);
                    return true;
                }
            return fail("takes ＭＳ 明朝 (mincho), ＭＳ ゴシック (gothic), Times New Roman (times) or Arial "
                        "(arial), not '" +
                        v + "'");
        }
        if (e.kind != SettingEdit::Label)
            return fail("belongs to --label: an axis label is placed on its axis");
        if (name == "--angle") {
            int angle;
            if (!whole(v, 0, 7, angle)) return fail("takes a direction code from 0 to 7, not '" + v + "'");
            e.angle = int16_t(angle);
            return true;
        }
        std::vector<std::string> xy = split(v, ',');
        double x, y;
        if (xy.size() != 2 || !number(xy[0], 10000, x) || !number(xy[1], 10000, y))
            return fail("takes X,Y, millimetres on the paper, not '" + v + "'");
        e.x = float(x);
        e.y = float(y);
        e.placed = true;
        return true;
    }

    auto edit = std::make_shared<SettingEdit>();
    edit->where = where;
    edit->option = name + " " + v;
    if (name == "--set") {
        size_t eq = v.find('=');
        if (eq == std::string::npos) return fail("takes KEY=VALUE, not '" + v + "'");
        std::string keyName = v.substr(0, eq);
        edit->key = zl::findGraphKey(keyName);
        if (!edit->key) return fail(keyName + ": no such key (zepbatch --list-keys lists them)");
        std::string why;
        if (!zl::parseGraphKeyValue(*edit->key, v.substr(eq + 1), edit->value, why))
            return fail(edit->key->name + " " + why);
        edit->kind = SettingEdit::Set;
    } else if (name == "--style" || name == "--lsq") {
        size_t colon = v.find(':');
        int curve = 0;
        if (colon == std::string::npos || !whole(v.substr(0, colon), 1, zl::kMaxCurves, curve))
            return fail("takes the curve number from 1 to 40 and a colon first, not '" + v + "'");
        edit->curve = curve;
        std::string rest = v.substr(colon + 1);
        if (name == "--style") {
            std::vector<std::string> values = split(rest, ',');
            if (values.size() != size_t(zl::kStyleColumns))
                return fail("takes N:CONN,WIDTH,KIND,MARK,SIZE,COLOUR, six numbers after the colon, not '" +
                            v + "'");
            for (int column = 1; column <= zl::kStyleColumns; ++column) {
                int value, count = zl::styleChoiceCount(column);
                if (!whole(values[size_t(column - 1)], 0, count - 1, value))
                    return fail(zl::styleHeading(column) + " takes 0 to " + std::to_string(count - 1) +
                                ", not '" + values[size_t(column - 1)] + "'");
                if (column == zl::kConnection && zl::isSmoothing(int16_t(value)))
                    return fail("cannot choose " + std::to_string(value) +
                                ": a smoothing curve needs its control points edited in the window");
                edit->style[size_t(column)] = int16_t(value);
            }
            edit->kind = SettingEdit::Style;
        } else {
            std::vector<std::string> parts = split(rest, ':');
            double low, high;
            if (parts.size() < 2 || parts.size() > 3 || !number(parts[0], kRangeLimit, low) ||
                !number(parts[1], kRangeLimit, high) || (parts.size() == 3 && parts[2] != "origin"))
                return fail("takes N:LO:HI or N:LO:HI:origin, LO and HI from -110000 to 110000, not '" + v +
                            "'");
            edit->low = float(low);
            edit->high = float(high);
            edit->throughOrigin = parts.size() == 3;
            edit->kind = SettingEdit::Lsq;
        }
    } else {
        if (v.empty()) return fail("needs a text");
        if (!toCp932(v, edit->text)) return fail("'" + v + "': a character of it has no Shift-JIS form");
        edit->kind = name == "--xlabel"   ? SettingEdit::XLabel
                     : name == "--ylabel" ? SettingEdit::YLabel
                                          : SettingEdit::Label;
        edit->size = kDefaultLabelSize;
        edit->face = zp::utf8ToCp932(kFaces[0].name);
        labels_.push_back(edit);
    }
    Input in;
    in.path = name;
    in.edit = edit;
    inputs.push_back(std::move(in));
    return true;
}

bool SettingOptions::finish(std::string& error) const {
    for (const auto& e : labels_)
        if (e->kind == SettingEdit::Label && !e->placed) {
            error = e->where + e->option + ": needs --at X,Y";
            return false;
        }
    return true;
}

int applySettingEdit(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui) {
    switch (e.kind) {
    case SettingEdit::Set:
        e.key->store(doc, e.value);
        // The working paper values and the lines fitted on the scales follow the settings.
        zl::applyPaper(doc);
        zl::fitAllLeastSquares(doc);
        zl::markModified(doc);
        return kExitOk;
    case SettingEdit::Style: return applyStyle(doc, e, ui);
    case SettingEdit::Lsq: return applyLsq(doc, e, ui);
    default: return applyLabel(doc, e);
    }
}

const char* settingUsageText() {
    return R"(
Graph settings, applied in order after the inputs before them:
  --set KEY=VALUE    a key of the graph file's *GRAPH, *YOUSHI, *OPTION or *BUBUNKAKUDAI
                     section (XScalemin, LogMemoriMX, PT, Opval(10), ...); --list-keys lists them
  --style N:CONN,WIDTH,KIND,MARK,SIZE,COLOUR
                     the six style values of curve N, as the curve style dialog numbers them
  --lsq N:LO:HI[:origin]
                     curve N as a least-squares line drawn from X = LO to HI (through the origin)
  --label TEXT --at X,Y [--size MM] [--face NAME] [--angle CODE]
                     a text label whose top left lies at X,Y mm on the paper; ^ and _ raise or
                     lower the next character; size 1 to 50 mm (default 10); face mincho,
                     gothic, times or arial (default mincho); direction code 0 to 7
  --xlabel TEXT      a label centred under the X axis ([--size], [--face] as above)
  --ylabel TEXT      a label upright beside the Y axis
  --script FILE      the options of FILE, one or more a line; # begins a comment
  --list-keys        the keys of --set with their values and meanings
)";
}

} // namespace zbatch
