/*
 * Turns the command-line options that change a graph into SettingEdit records and later carries
 * those records out on a document. Script options are first flattened into one argument list, with
 * a parallel list that tells where each word came from. SettingOptions::parse then queues each new
 * change among the inputs, so that it keeps its place between the data files, while the options
 * that refine a label alter the newest queued label through a shared pointer. finish must run
 * after the last option, because a label's place or direction may follow the label.
 * applySettingEdit does the work per document and returns an exit code: checks that need the
 * graph, such as whether a curve exists, wait until then.
 */
#include "settings_options.h"

#include "batch.h"
#include "cp932.h"
#include "draw/objects.h"
#include "draw/text_extents.h"
#include "edit/object_editing.h"
#include "fit/autoscale.h"
#include "fit/least_squares.h"
#include "model/label_text.h"
#include "model/number_entry_rule.h"
#include "model/page_map.h"
#include "options.h"
#include "settings/axis_settings.h"
#include "settings/curve_styles.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace zbatch {
namespace {

// Scripts may read scripts, but not without end (a script that reads itself).
constexpr int kMaxScriptDepth = 8;
// The bounds of the least-squares dialog's range entries.
constexpr double kRangeLimit = 110000;
// Text sizes as the label size entry takes them (mm).
constexpr double kMinLabelSize = 1, kMaxLabelSize = 50;
// A new label as the window makes one: 10 mm, Mincho, upright.
constexpr float kDefaultLabelSize = 10;

// A face is stored under its full name; the alias is just a short form accepted by --face.
struct Face {
    const char* name; // UTF-8, as the face list shows it
    const char* alias;
};
// The six style values as the synopsis of --style names them.
const char* const kStyleNames[] = {"the connection", "the width",     "the line kind",
                                   "the mark",       "the mark size", "the colour"};

// The points of a label's text that --anchor names, by row (top, middle, bottom) and column.
const char* const kAnchors[] = {"top-left", "top",         "top-right", "left",        "centre",
                                "right",    "bottom-left", "bottom",    "bottom-right"};

// The first entry is also the face that a new label gets, so the order matters.
const Face kFaces[] = {
    {"ＭＳ 明朝", "mincho"}, {"ＭＳ ゴシック", "gothic"}, {"Times New Roman", "times"}, {"Arial", "arial"}};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of UTF-8 text can be where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool number(const std::string& text, double limit, double& out) { return parseNumberText(text, limit, out); }

// Leaves out untouched on failure. The narrowing to int loses nothing as long as lo and hi
// themselves fit an int, as they do for the callers here.
bool whole(const std::string& text, long lo, long hi, int& out) {
    long v = 0;
    if (!parseWholeText(text, lo, hi, v)) return false;
    out = int(v);
    return true;
}

// Empty pieces are kept, so callers can rely on the count: "1,,2" gives three parts with an empty
// middle one, and an empty string gives one empty part.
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

// The words of a script line: blanks separate them, "..." (with \" and \\) and '...' hold blanks, and a
// word that starts with # begins a comment.
bool words(const std::string& line, std::vector<std::string>& out) {
    // Returns false when a quotation mark is still open at the end of the line; a quoted word
    // cannot run on to the next line.
    size_t i = 0, n = line.size();
    for (;;) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Tested at the start of a word, so the # in a#b is an ordinary character.
        if (i >= n || line[i] == '#') return true;
        std::string w;
        // Quotes may begin and end inside a word: --label="a b"c becomes the one word --label=a
        // bc. A pair of quotes with nothing between them still yields an empty word, since the
        // push below does not ask for content.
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
                // A backslash escapes just a double quote or another backslash, and this inside
                // double quotes; before any other character it stays in the text.
                if (q == '"' && c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                w += c;
            }
        }
        out.push_back(w);
    }
}

// Appends args to out, putting the words of a script where its --script option stood. where runs
// parallel to args and holds the prefix for messages, so both lists must grow together. On false,
// error is set and out may hold part of the result.
bool expand(const std::vector<std::string>& args, const std::vector<std::string>& where, int depth,
            ExpandedArgs& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // What follows are inputs only, also when one of them is named --script.
            out.args.insert(out.args.end(), args.begin() + long(i), args.end());
            // The "--" itself is copied too, so that the later parser of the flat list still sees
            // it.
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
        // The command line has depth 0 and the words of a script one more than its reader, so
        // eight scripts may be nested and a ninth is refused.
        if (depth >= kMaxScriptDepth) {
            error = where[i] + "--script " + path + ": scripts read each other too deep";
            return false;
        }
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            error = where[i] + "cannot read the script '" + path + "'";
            return false;
        }
        std::vector<std::string> lineArgs, lineWhere;
        std::string line;
        for (int number = 1; std::getline(f, line); ++number) {
            // Lines ended by CR LF keep their CR after getline; left in place it would become part
            // of the last word.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A UTF-8 byte order mark would otherwise stick to the first word and hide the
            // option's dashes.
            if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
            std::string at = path + ":" + std::to_string(number) + ": ";
            std::vector<std::string> w;
            if (!words(line, w)) {
                error = at + "a quotation mark is not closed";
                return false;
            }
            lineArgs.insert(lineArgs.end(), w.begin(), w.end());
            // Each word of the line gets the same prefix, for example "plot.txt:3: " for words on
            // the third line.
            lineWhere.insert(lineWhere.end(), w.size(), at);
        }
        // The loop ends alike at the end of the script and on a read error; bad() tells the second
        // apart, so that a half-read script is not carried out.
        if (f.bad()) {
            error = where[i] + "cannot read the script '" + path + "'";
            return false;
        }
        if (!expand(lineArgs, lineWhere, depth + 1, out, error)) return false;
    }
    return true;
}

// Where a change came from, for a message on standard error.
void report(const SettingEdit& e, const std::string& text) {
    std::fprintf(stderr, "zepbatch: error: %s%s: %s\n", e.where.c_str(), e.option.c_str(), text.c_str());
}

// The parser bounds the number by what any graph can hold; only here is the graph at hand to
// compare it with the curves it really has. Reports the failure itself, so callers just return.
bool curveExists(const zl::Document& doc, const SettingEdit& e) {
    if (e.curve <= doc.Nseries) return true;
    report(e, "the graph has " + std::to_string(doc.Nseries) + " curve" + (doc.Nseries == 1 ? "" : "s") +
                  ", no curve " + std::to_string(e.curve));
    return false;
}

// The six choices are collected in s and reach the document once the check has accepted them
// together. A curve that is absent counts as a usage error, a refused combination as a stop.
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
    // The connection is chosen first, because the least-squares settings are then loaded from
    // these styles and not from the document.
    zl::chooseCurveStyle(s, doc, e.curve, zl::kConnection, zl::kLeastSquaresConnection);
    zl::LeastSquaresSettings ls = zl::loadLeastSquares(s, e.curve);
    // The range is handed on as entry text, the form in which the settings keep it and the check
    // reads it.
    ls.start = zl::entryText(e.low);
    ls.end = zl::entryText(e.high);
    ls.throughOrigin = e.throughOrigin;
    if (!zl::checkLeastSquares(ls, s, doc, ui)) return kExitStopped;
    zl::applyLeastSquares(ls, s, doc);
    if (!zl::checkCurveStyles(s, doc, ui)) return kExitStopped;
    zl::applyCurveStyles(s, doc);
    return kExitOk;
}

// The room between an axis label and the numbers of its axis (mm).
constexpr double kAxisLabelGap = 3;

// How far the ticks and numbers of a main axis reach out of the plot area (mm).
double reachOutside(const zl::Document& doc, zl::Axis axis) {
    // Ticks that do not point outwards add nothing. With outward ticks of 2 mm, a gap of 1 mm and
    // numbers 4 mm deep the reach is 7 mm; with the ticks inside it is 5 mm.
    const bool x = axis == zl::Axis::MX;
    const bool ticksOut = (x ? doc.MemTypeMX : doc.MemTypeMY) != 0;
    return (ticksOut ? doc.Opval[zl::kOpvalNumberedTickLength] : 0) +
           doc.Opval[x ? zl::kOpvalNumberGapX : zl::kOpvalNumberGapY] + zl::tickNumberDepth(doc, axis);
}

// Where a label is put: its place on the paper, or the paper position of its point of the data.
bool labelPlace(const zl::Document& doc, const SettingEdit& e, double& x, double& y) {
    x = e.x;
    y = e.y;
    if (e.atData) {
        const zl::PageGeometry page = zl::pageGeometry(doc);
        x = zl::axisMap(doc, zl::Axis::MX, page).toMm(e.x);
        y = zl::axisMap(doc, zl::Axis::MY, page).toMm(e.y);
        // Must come before the paper test and its message, which work with finite millimetres.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            report(e, "the point has no place on the main axes");
            return false;
        }
    }
    if (zl::insidePage(doc, {x, y})) return true;
    report(e, "the place lies outside the paper (" + std::to_string(int(doc.PaperWidth)) + " x " +
                  std::to_string(int(doc.PaperHeight)) + " mm)");
    return false;
}

// Adds one label after the existing ones. Room, place and text are checked before the first field
// is written. A label placed by its top left corner is then finished; the others need their
// measured size to be moved into position.
int applyLabel(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui) {
    if (!zl::roomFor(doc, zl::ObjectSelection::Label)) {
        report(e, "the graph holds " + std::to_string(zl::kMaxObjects) + " labels already");
        return kExitStopped;
    }
    double x = 0, y = 0;
    if (e.kind == SettingEdit::Label && !labelPlace(doc, e, x, y)) return kExitUsage;
    std::optional<std::string> text = zl::takeLabelText(e.text, ui);
    if (!text) return kExitStopped;
    // Labels are numbered from 1, so the new one takes the slot just past the present count.
    const int i = doc.Labelkazu + 1;
    const int16_t angle = e.kind == SettingEdit::XLabel ? 0 : e.kind == SettingEdit::YLabel ? 1 : e.angle;
    doc.LabelName[size_t(i)] = *text;
    doc.pMojiX[size_t(i)] = float(x);
    doc.pMojiY[size_t(i)] = float(y);
    doc.pLabelsize[size_t(i)] = e.size;
    doc.Angle[size_t(i)] = angle;
    doc.BoldFlag[size_t(i)] = 0;
    doc.afontName[size_t(i)] = e.face;
    // The count has to be raised before the measuring below, which looks up the new label by this
    // index among the labels of the document.
    doc.Labelkazu = int16_t(i);
    if (e.kind != SettingEdit::Label || e.anchor != 0) {
        // What the text occupies: along its direction w, across it h, from its top left corner.
        const zl::LabelExtent ext = zl::measuredLabels(doc)[size_t(i)];
        if (e.kind == SettingEdit::XLabel) {
            // Centred under the axis, beyond its tallest number.
            x = doc.Xyohaku + doc.Xlength / 2 - ext.width / 2;
            // Heights on the paper grow upwards, so going below the axis means subtracting. With a
            // bottom margin of 30 mm, a reach of 7 and the gap of 3, the top of the text lies at
            // 20 mm.
            y = doc.Yyohaku - reachOutside(doc, zl::Axis::MX) - kAxisLabelGap;
        } else if (e.kind == SettingEdit::YLabel) {
            // Upright, its top to the left, beyond the widest number.
            x = doc.Xyohaku - reachOutside(doc, zl::Axis::MY) - kAxisLabelGap - ext.height;
            // The text runs upwards, so its width is what gets centred on the height of the plot
            // area.
            y = doc.Yyohaku + doc.Ylength / 2 - ext.width / 2;
        } else {
            // The anchor's offset in the text (along, down), turned with the text by quarter turns.
            const double along = (e.anchor % 3) * ext.width / 2, down = (e.anchor / 3) * ext.height / 2;
            // (ax, ay) points along the text and (dx, dy) down across it; each pass turns both a
            // quarter turn counterclockwise. For direction 1 they become (0, 1) and (1, 0), so a
            // centred text of 40 by 10 mm moves its corner 5 mm left and 20 mm down.
            double ax = 1, ay = 0, dx = 0, dy = -1;
            for (int q = 0; q < (angle & 3); ++q) {
                ax = -std::exchange(ay, ax);
                dx = -std::exchange(dy, dx);
            }
            x -= along * ax + down * dx;
            y -= along * ay + down * dy;
        }
        // The anchor point was tested against the paper, but the corner worked out from it may lie
        // beyond the edge, as may that of a long axis label; it is pulled back to the edge.
        doc.pMojiX[size_t(i)] = float(std::clamp<double>(x, 0, doc.PaperWidth));
        doc.pMojiY[size_t(i)] = float(std::clamp<double>(y, 0, doc.PaperHeight));
    }
    zl::markModified(doc);
    return kExitOk;
}

// The axis options and the axes they set.
struct AxisOption {
    const char* name;
    zl::Axis axis;
    // Whether the secondary axis of the same direction is set along with this one.
    bool both;
};
constexpr AxisOption kAxisOptions[] = {{"--xaxis", zl::Axis::MX, true},
                                       {"--yaxis", zl::Axis::MY, true},
                                       {"--x2axis", zl::Axis::SX, false},
                                       {"--y2axis", zl::Axis::SY, false}};

// Serves both as the test for an axis option and as the lookup; nullptr for any other name.
const AxisOption* axisOptionOf(const std::string& name) {
    for (const AxisOption& a : kAxisOptions)
        if (name == a.name) return &a;
    return nullptr;
}

// Whether a key is one of the axis forms' fields, and which of their checks it calls for.
bool isAxisKey(const zl::GraphKey& key, zl::EditedAxes& what) {
    // Marks are added to what and not cleared, so one record can gather the checks for several
    // keys. Keys of the Graph section can count as axis fields without asking for a particular
    // check.
    switch (key.section) {
    case zl::KeySection::Option:
        if (key.index > 14) return false; // the super- and subscript values
        what.details = true;
        return true;
    case zl::KeySection::Bubun: what.parte[size_t(key.index)] = true; return true;
    case zl::KeySection::Graph:
        // The dash lengths and the error bars have forms of their own, without checks.
        return !key.name.starts_with("leng") && !key.name.starts_with("ErrorBar");
    default: return false;
    }
}

// Settings and axis ranges, taken as the forms take them: the axis fields through the axis forms'
// checks (and their message, exit 1, on a refusal), the others as they are.
int applySettings(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui, int16_t& scaleState) {
    // The steps work on a copy, so a refusal by the axis checks does not leave doc with some of
    // the settings stored. It also gives those checks the old and the new state to compare.
    auto edited = std::make_unique<zl::Document>(doc);
    zl::EditedAxes what;
    bool axes = false;
    for (const SettingStep& step : e.steps) {
        if (step.key) {
            step.key->store(*edited, step.value);
            // isAxisKey stands on the left on purpose: after the first axis key, "axes ||
            // isAxisKey(...)" would skip the call and leave the checks of later keys unmarked.
            axes = isAxisKey(*step.key, what) || axes;
            continue;
        }
        axes = true;
        // As reading data: the secondary axis of the direction gets the same numbers, its ticks hidden.
        zl::scaleAxisToRange(*edited, step.axis, step.low, step.high, step.scaleType, true);
        if (step.bothOfDirection) {
            const bool x = step.axis == zl::Axis::MX;
            zl::scaleAxisToRange(*edited, x ? zl::Axis::SX : zl::Axis::SY, step.low, step.high,
                                 step.scaleType, false);
            // Runs after both axes of the direction have their new range.
            zl::autoscaleCrossing(*edited, x);
        }
    }
    // Without an axis field among the steps there is nothing for the axis forms to check, and the
    // copy is taken over whole.
    if (!axes)
        doc = *edited;
    else if (!zl::takeEditedAxes(doc, *edited, what, ui, scaleState))
        return kExitStopped;
    // The working paper values and the lines fitted on the scales follow the settings.
    zl::applyPaper(doc);
    // Comes after the new settings and paper values are in doc, since the lines are fitted on the
    // resulting scales.
    zl::fitAllLeastSquares(doc);
    zl::markModified(doc);
    return kExitOk;
}

} // namespace

// Words typed on the command line get empty prefixes, so messages about them name no place, while
// those about script words begin with script and line.
std::variant<ExpandedArgs, UsageError> expandScripts(const std::vector<std::string>& args) {
    ExpandedArgs out;
    std::string error;
    if (!expand(args, std::vector<std::string>(args.size()), 0, out, error)) return UsageError{error};
    return out;
}

// Takes one option with its value. Options that refine a label change an edit already queued and
// add no input; the rest build a new edit and queue it, unless it joins the settings just before
// it. On false, error holds the option's name and the reason, without where.
bool SettingOptions::parse(const std::string& name, const std::string& v, const std::string& where,
                           std::vector<Input>& inputs, std::string& error) {
    auto fail = [&](const std::string& text) {
        error = name + " " + text;
        return false;
    };
    if (name == "--at" || name == "--at-data" || name == "--anchor" || name == "--size" || name == "--face" ||
        name == "--angle") {
        // Axis labels are in this list too, so --size and --face work on them; the placing options
        // are turned away further down. Other inputs may stand between a label and its
        // refinements, as the newest label is the one meant.
        if (labels_.empty()) return fail("belongs to a --label, --xlabel or --ylabel before it");
        SettingEdit& e = *labels_.back();
        if (name == "--size") {
            // The limit given to number bounds the size of the value in both directions, so the
            // lower bound needs its own test: 0.5 and -3 are numbers within 50 but are refused
            // here.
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
        if (name == "--anchor") {
            // The index encodes row * 3 + column, which applyLabel takes apart again: "bottom" is
            // 7, so column 1 and row 2, half the width along and the full height down.
            for (int k = 0; k < int(std::size(kAnchors)); ++k)
                if (v == kAnchors[k] || (k == 4 && v == "center")) {
                    e.anchor = k;
                    return true;
                }
            return fail("takes top-left, top, top-right, left, centre, right, bottom-left, bottom or "
                        "bottom-right, not '" +
                        v + "'");
        }
        std::vector<std::string> xy = split(v, ',');
        double x, y;
        const bool data = name == "--at-data";
        // The bound for millimetres is a rough one; whether the place lies on the paper is decided
        // by labelPlace, when the document is known.
        const double limit = data ? kRangeLimit : 10000;
        if (xy.size() != 2 || !number(xy[0], limit, x) || !number(xy[1], limit, y))
            return fail(data ? "takes X,Y, values on the main axes, not '" + v + "'"
                             : "takes X,Y, millimetres on the paper, not '" + v + "'");
        e.x = float(x);
        e.y = float(y);
        e.atData = data;
        // Records that a place was given, since 0,0 is a valid place and cannot stand for a
        // missing one.
        e.placed = true;
        return true;
    }

    auto edit = std::make_shared<SettingEdit>();
    edit->where = where;
    // Kept as typed, for the messages of report and finish.
    edit->option = name + " " + v;
    if (name == "--set" || axisOptionOf(name)) {
        SettingStep step;
        if (const AxisOption* axisOption = axisOptionOf(name)) {
            std::vector<std::string> parts = split(v, ':');
            double low, high;
            if (parts.size() < 2 || parts.size() > 3 || !number(parts[0], kRangeLimit, low) ||
                !number(parts[1], kRangeLimit, high) ||
                (parts.size() == 3 && parts[2] != "log" && parts[2] != "recip"))
                return fail("takes LO:HI, LO:HI:log or LO:HI:recip, LO and HI from -110000 to 110000, not '" +
                            v + "'");
            step.axis = axisOption->axis;
            step.bothOfDirection = axisOption->both;
            step.low = float(low);
            step.high = float(high);
            // 0 is linear, 1 logarithmic, 2 reciprocal: "1:1000:log" gives the range 1 to 1000
            // with type 1, and "0:100" is type 0.
            step.scaleType = parts.size() < 3 ? 0 : parts[2] == "log" ? 1 : 2;
            // Neither scale can take a bound at or below zero, so "0:100:log" stops here while the
            // same range on a linear axis passes.
            if (step.scaleType != 0 && (low <= 0 || high <= 0))
                return fail("takes LO and HI above 0 on a logarithmic or reciprocal axis, not '" + v + "'");
        } else {
            // The first equals sign divides key from value, so the value may contain others.
            size_t eq = v.find('=');
            if (eq == std::string::npos) return fail("takes KEY=VALUE, not '" + v + "'");
            std::string keyName = v.substr(0, eq);
            step.key = zl::findGraphKey(keyName);
            if (!step.key) return fail(keyName + ": no such key (zepbatch --list-keys lists them)");
            std::string why;
            if (!zl::parseGraphKeyValue(*step.key, v.substr(eq + 1), step.value, why))
                return fail(step.key->name + " " + why);
        }
        // Settings that follow one another are one change: the forms would take them at one OK.
        if (lastSet_ && !inputs.empty() && inputs.back().edit.get() == lastSet_.get()) {
            // Joining needs the previous input to be this very edit. --set twice in a row makes
            // one edit with two steps, checked together; a data file or a label between them
            // starts a second edit. The joined edit keeps the where of its first option.
            lastSet_->steps.push_back(step);
            lastSet_->option += " " + name + " " + v;
            return true;
        }
        edit->kind = SettingEdit::Set;
        edit->steps.push_back(step);
        lastSet_ = edit;
    } else if (name == "--style" || name == "--lsq") {
        size_t colon = v.find(':');
        int curve = 0;
        // Curve numbers start at 1. In "2:1,0,0,3,2,4" the 2 is the curve and the rest after the
        // first colon is read by the branch for the option.
        if (colon == std::string::npos || !whole(v.substr(0, colon), 1, zl::kMaxCurves, curve))
            return fail("takes the curve number from 1 to 40 and a colon first, not '" + v + "'");
        edit->curve = curve;
        std::string rest = v.substr(colon + 1);
        if (name == "--style") {
            std::vector<std::string> values = split(rest, ',');
            if (values.size() != size_t(zl::kStyleColumns))
                return fail("takes N:CONN,WIDTH,KIND,MARK,SIZE,COLOUR, six numbers after the colon, not '" +
                            v + "'");
            // Columns count from 1 as in the style functions, while the split values count from 0,
            // hence the column - 1.
            for (int column = 1; column <= zl::kStyleColumns; ++column) {
                int value, count = zl::styleChoiceCount(column);
                if (!whole(values[size_t(column - 1)], 0, count - 1, value))
                    return fail(std::string(kStyleNames[column - 1]) + " takes 0 to " +
                                std::to_string(count - 1) + ", not '" + values[size_t(column - 1)] + "'");
                // Refused while parsing, before a document is touched.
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
            // The third part can only be "origin" at this point, so its presence is enough.
            edit->throughOrigin = parts.size() == 3;
            edit->kind = SettingEdit::Lsq;
        }
    } else {
        if (v.empty()) return fail("needs a text");
        edit->text = v;
        // Any name not handled above ends here and becomes a free label, so the caller must pass
        // on just the options that belong to this class.
        edit->kind = name == "--xlabel"   ? SettingEdit::XLabel
                     : name == "--ylabel" ? SettingEdit::YLabel
                                          : SettingEdit::Label;
        edit->size = kDefaultLabelSize;
        edit->face = zp::utf8ToCp932(kFaces[0].name);
        // The same object is held here and in the queued input, whose pointer is const; this one
        // lets later options still change it.
        labels_.push_back(edit);
    }
    Input in;
    // No path to read: the option's name merely fills the field, and the edit pointer marks the
    // input as a change of the graph.
    in.path = name;
    in.edit = edit;
    inputs.push_back(std::move(in));
    return true;
}

// These rules span several options that may come in any order, so they cannot be judged in parse:
// --anchor may precede the --angle that rules it out. Axis labels need no place, because
// applyLabel works theirs out. Stops at the first label that breaks a rule.
bool SettingOptions::finish(std::string& error) const {
    for (const auto& e : labels_)
        if (e->kind == SettingEdit::Label && !e->placed) {
            error = e->where + e->option + ": needs --at X,Y or --at-data X,Y";
            return false;
        } else if (e->anchor != 0 && e->angle >= 4) {
            error = e->where + e->option + ": --anchor belongs to a text of direction 0 to 3";
            return false;
        }
    return true;
}

// The default branch takes the three label kinds, which applyLabel tells apart itself. scaleState
// is passed on for axis settings alone.
int applySettingEdit(zl::Document& doc, const SettingEdit& e, zl::UiPort& ui, int16_t& scaleState) {
    switch (e.kind) {
    case SettingEdit::Set: return applySettings(doc, e, ui, scaleState);
    case SettingEdit::Style: return applyStyle(doc, e, ui);
    case SettingEdit::Lsq: return applyLsq(doc, e, ui);
    default: return applyLabel(doc, e, ui);
    }
}

} // namespace zbatch
