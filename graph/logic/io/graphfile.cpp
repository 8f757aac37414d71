/*
 * Writes a document as the lines of a graph file and reads such lines back. Both directions share
 * the CP932 texts and field accessors of Texts, so a field of a numbered object is described once.
 * Writer::run appends the sections to one string in a fixed order, which writeGraphFile stores if
 * no figure failed. Reader pulls lines from a LineSource and dispatches on the section headers;
 * its section methods work on the current line and leave the next header there. Faults inside a
 * section set damaged_ and reading goes on, so the caller gets the content together with the
 * verdict.
 */
#include "io/graphfile.h"

#include "cp932.h"
#include "fit/least_squares.h"
#include "model/file_io.h"
#include "model/graph_keys.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <variant>
#include <vector>

namespace zl {

namespace {

const char* const kHeader1 = "ZEP GRAPH DATA";
const char* const kHeader2 = "ZEP GRAPH VER 2.00";
const char* const kVersionPrefix = "ZEP GRAPH VER";

// ---------------------------------------------------------------------------------------------------
// The line texts: those of the setting sections (graph_keys.h) and of the numbered objects come from
// the document's table (document_fields.h), those of the data here. Written in UTF-8 as they read;
// converted to CP932 once, on first use.

// A field of a numbered object.
using ItemRef = std::variant<float*, int16_t*, int32_t*, std::string*>;

// Entry j - 1 labels style value j of a curve, the second index of Gridata.
const char* const kStyleNames[kStyleValues] = {"線のつなぎ方  ", "線の太さ      ", "線の種類      ",
                                               "マークの種類  ", "マークの大きさ", "線／マークの色"};

// The key of a line: its text up to the first blank.
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find(' ')); }

// The sections of numbered objects, as the document's table names them.
enum class ObjectKind { Labels, Lines, Marks, Figures, Boxes };

// Every text of the file in CP932, built once.
struct Texts {
    // A field's line: name with its parenthesis, and the text after the index; the fields of a
    // section in file order, the last one ending an object.
    struct Item {
        // A line is name, index, closing, value. The name ends with the parenthesis because the
        // reader compares it with the line's text up to the first blank.
        std::string name, closing;
        // A plain function pointer: the lambdas below capture nothing and get the vertex number
        // passed in, which fields without vertices ignore.
        ItemRef (*ref)(Document&, int object, int vertex);
        int vertex = 0;
        ItemRef at(Document& doc, int object) const { return ref(doc, object, vertex); }
    };
    struct Objects {
        std::string countPrefix, countKey;
        std::vector<Item> items;
    };
    // The setting sections' keys by the key of their lines.
    std::unordered_map<std::string, const GraphKey*> graphKeys, youshiKeys;
    Objects labels, lines, marks, boxes, figures;
    std::string styleNames[kStyleValues];
    std::string nseries, dataKosu, ndata, ndataClose, initxy, initxyClose, gridata, gridataClose;
    std::string metaPicCount, nErrorBar, errorBarFlag, errorBarFlagClose;

    static std::string cp(const char* utf8) { return zp::utf8ToCp932(utf8); }

    Objects& of(ObjectKind kind) {
        switch (kind) {
        case ObjectKind::Labels: return labels;
        case ObjectKind::Lines: return lines;
        case ObjectKind::Marks: return marks;
        case ObjectKind::Figures: return figures;
        case ObjectKind::Boxes: break;
        }
        return boxes;
    }

    Texts() {
        // The maps are keyed by the text before the first blank. If two prefixes of a section
        // shared it, emplace would keep the first.
        for (const GraphKey& k : zl::graphKeys()) {
            if (k.section == KeySection::Graph) graphKeys.emplace(keyOf(k.prefix), &k);
            if (k.section == KeySection::Youshi) youshiKeys.emplace(keyOf(k.prefix), &k);
        }
// The three macros below give document_fields.h its meaning here: including it runs one statement
// per table entry, so the order of the table becomes the order of the fields in the file.
#define ZL_COUNT(objects, name, line)                                                                        \
    of(ObjectKind::objects).countPrefix = cp(line);                                                          \
    of(ObjectKind::objects).countKey = #name;
#define ZL_ITEM(objects, type, name, closing)                                                                \
    of(ObjectKind::objects)                                                                                  \
        .items.push_back(                                                                                    \
            {#name "(", cp(closing), [](Document& d, int i, int) -> ItemRef { return &d.name[i]; }});
// Adds X and then Y for vertex 1, X and Y for vertex 2, and so on. The first vertex has closing
// texts of its own, the others share one.
#define ZL_VERTICES(objects, nameX, nameY, closingX1, closingY1, closing)                                    \
    for (int v = 1; v <= kLineVertices; ++v) {                                                               \
        of(ObjectKind::objects)                                                                              \
            .items.push_back({#nameX + std::to_string(v) + "(", cp(v == 1 ? closingX1 : closing),            \
                              [](Document& d, int i, int vertex) -> ItemRef { return &d.nameX[i][vertex]; }, \
                              v});                                                                           \
        of(ObjectKind::objects)                                                                              \
            .items.push_back({#nameY + std::to_string(v) + "(", cp(v == 1 ? closingY1 : closing),            \
                              [](Document& d, int i, int vertex) -> ItemRef { return &d.nameY[i][vertex]; }, \
                              v});                                                                           \
    }
#include "model/document_fields.h"
        for (int j = 0; j < kStyleValues; ++j) styleNames[j] = cp(kStyleNames[j]);
        nseries = cp("Nseries          :線の本数                          = ");
        dataKosu = cp("DataKosu         :点の総数                          = ");
        ndata = "Ndata(";
        ndataClose = cp(")       :一本の線の中にある点の数          = ");
        initxy = "Initxydata(";
        initxyClose = cp(")  :データの終わり                    = ");
        gridata = "Gridata(";
        gridataClose = cp(") :線に関する情報 - ");
        // Has to stand after the include above, which fills in the figures' count prefix.
        metaPicCount = figures.countPrefix;
        nErrorBar = cp("nErrorBar  誤差データの総数    = ");
        errorBarFlag = "ErrorBarFlag(";
        errorBarFlagClose = cp(") 0-なし,1-X,2-Y,3-XY = ");
    }
};

// Built on the first call and shared afterwards by writers and readers.
const Texts& texts() {
    static const Texts t;
    return t;
}

// ---------------------------------------------------------------------------------------------------
// Writing.

class Writer {
public:
    // The writer only reads the document; it goes through the same accessors as the reader.
    explicit Writer(const Document& doc) : doc_(const_cast<Document&>(doc)) {}
    std::string run(int* error);

private:
    Document& doc_;
    std::string out_;

    void line(std::string_view text) {
        out_ += text;
        end();
    }
    void end() { out_ += "\r\n"; }
    void num(float v) { appendFileNumber(out_, v); }
    void integer(int32_t v) { appendFileInteger(out_, v); }
    void setting(const GraphKey& k) {
        out_ += k.prefix;
        if (k.integer)
            integer(int16_t(k.value(doc_)));
        else
            num(float(k.value(doc_)));
        end();
    }
    // The lines of a setting section; the partial magnification of an axis only when it has that scale.
    void settings(KeySection section) {
        for (const GraphKey& k : graphKeys())
            if (k.section == section && (!k.scaleType || doc_.*k.scaleType == 3)) setting(k);
    }
    void value(const ItemRef& ref) {
        if (auto f = std::get_if<float*>(&ref))
            num(**f);
        else if (auto i = std::get_if<int16_t*>(&ref))
            integer(**i);
        else if (auto l = std::get_if<int32_t*>(&ref))
            integer(**l);
        else
            out_ += *std::get<std::string*>(ref);
    }
    void indexed(std::string_view name, int i, std::string_view closing) {
        out_ += name;
        integer(i);
        out_ += closing;
    }
    void indexed2(std::string_view name, int i, int j, std::string_view closing) {
        out_ += name;
        integer(i);
        out_ += ',';
        integer(j);
        out_ += closing;
    }
    void item(const Texts::Item& f, int i) {
        indexed(f.name, i, f.closing);
        value(f.at(doc_, i));
        out_ += "\r\n";
    }
    int objects(const char* header, const Texts::Objects& o, int16_t count) {
        // The clamped number is also the one written, so the count line agrees with the objects
        // behind it. With no objects the header and a count of 0 still appear, which the reader
        // expects of a section it enters.
        int n = std::clamp<int>(count, 0, kMaxObjects);
        line(header);
        out_ += o.countPrefix;
        integer(n);
        end();
        for (int i = 1; i <= n; ++i)
            for (const auto& f : o.items) item(f, i);
        return n;
    }
    void graph();
    void options();
    void data();
    void fits();
    bool figures();
    void errorBars();
};

void Writer::graph() {
    line("*GRAPH");
    settings(KeySection::Graph);
    line("*YOUSHI");
    settings(KeySection::Youshi);
}

void Writer::options() {
    line("*OPTION");
    settings(KeySection::Option);
    bool partial = false;
    // One axis with scale type 3 is enough to open the partial magnification section; settings()
    // then picks the keys of the axes that have it.
    for (const GraphKey& k : graphKeys()) partial |= k.scaleType && doc_.*k.scaleType == 3;
    if (!partial) return;
    line("*BUBUNKAKUDAI");
    settings(KeySection::Bubun);
}

void Writer::data() {
    const Texts& t = texts();
    int curves = std::clamp<int>(doc_.Nseries, 0, kMaxCurves);
    int points = std::clamp<int>(doc_.DataKosu, 0, kMaxPoints);
    line("*DATA");
    out_ += t.nseries;
    integer(curves);
    end();
    out_ += t.dataKosu;
    integer(points);
    end();
    for (int i = 1; i <= curves; ++i) {
        indexed(t.ndata, i, t.ndataClose);
        integer(doc_.Ndata[i]);
        end();
        // Has to follow the Ndata line: the reader takes Initxydata as the end of a curve's pair
        // and moves on to the next curve.
        indexed(t.initxy, i, t.initxyClose);
        integer(doc_.Initxydata[i]);
        end();
    }
    // The reader assigns these values by their position, not by the indices in the text, so the
    // order by curve and then by style value must not change.
    for (int i = 1; i <= curves; ++i)
        for (int j = 1; j <= kStyleValues; ++j) {
            indexed2(t.gridata, i, j, t.gridataClose);
            out_ += t.styleNames[j - 1] + "   = ";
            integer(doc_.Gridata[i][j]);
            end();
        }
    for (int k = 1; k <= points; ++k) {
        indexed("Xdata(", k, ") = ");
        num(doc_.Xdata[k]);
        end();
        indexed("Ydata(", k, ") = ");
        num(doc_.Ydata[k]);
        end();
    }
}

void Writer::fits() {
    int curves = std::clamp<int>(doc_.Nseries, 0, kMaxCurves);
    // The section is left out altogether unless some curve has a connection value from 4 to 6.
    bool any = false;
    for (int i = 1; i <= curves; ++i)
        any |= doc_.Gridata[i][kConnection] >= 4 && doc_.Gridata[i][kConnection] <= 6;
    if (any) {
        line("*LSQX");
        for (int i = 1; i <= curves; ++i) {
            int16_t c = doc_.Gridata[i][kConnection];
            // A line keeps its switch and range (slope and intercept are fitted anew), a smoothing curve
            // the number of its control points.
            int last = c == 4 ? kLsqxTo : isSmoothing(c) ? kLsqxControlPoints : -1;
            // With last at -1 the loop does not run, so a curve with another kind of connection
            // adds no lines.
            for (int j = 0; j <= last; ++j) {
                indexed2("LSQX(", i, j, ") = ");
                num(doc_.LSQX[i][j]);
                end();
            }
        }
    }
    // Control points are numbered from 0, unlike the data points, which start at 1.
    int n = std::min(controlPointTotal(doc_), kMaxControlPoints);
    if (n <= 0) return;
    line("*CurveData");
    for (int k = 0; k < n; ++k) {
        indexed("XCurveData(", k, ") =");
        num(doc_.XCurveData[k]);
        end();
        indexed("YCurveData(", k, ") =");
        num(doc_.YCurveData[k]);
        end();
    }
}

// Writes the figures with their contents as lines of hex text. False means that a figure's export
// could not start; the text gathered so far is then incomplete and run() drops it.
bool Writer::figures() {
    const Texts& t = texts();
    int n = std::clamp<int>(doc_.MetaPicCount, 0, kMaxObjects);
    if (n == 0) return true;
    line("*METAPIC");
    out_ += t.metaPicCount;
    integer(n);
    end();
    for (int i = 1; i <= n; ++i) {
        for (const auto& f : t.figures.items) item(f, i);
        line("MetaPicStart");
        FigureExport exporter;
        if (!exporter.start(doc_.figures, doc_.OffsetMetaPic[i], doc_.SizeMetaPic[i])) return false;
        // An empty string from the exporter marks the end of the figure.
        for (std::string hex = exporter.next(); !hex.empty(); hex = exporter.next()) line(hex);
        exporter.finish();
        line("MetaPicEnd");
    }
    return true;
}

void Writer::errorBars() {
    const Texts& t = texts();
    if (doc_.nErrorBar <= 0) return;
    int curves = std::clamp<int>(doc_.Nseries, 0, kMaxCurves);
    line("*ErrorBar");
    out_ += t.nErrorBar;
    integer(doc_.nErrorBar);
    end();
    for (int i = 1; i <= curves; ++i) {
        if (doc_.ErrorBarFlag[i] <= 0) continue;
        indexed(t.errorBarFlag, i, t.errorBarFlagClose);
        integer(doc_.ErrorBarFlag[i]);
        end();
    }
    // k numbers the error rows across all curves, and curves without error bars take none. If
    // curve 1 has three points and flag 0 and curve 2 has two points and flag 1, rows 0 and 1
    // belong to curve 2.
    int k = 0;
    for (int i = 1; i <= curves; ++i) {
        int16_t flag = doc_.ErrorBarFlag[i];
        if (flag == 0) continue;
        for (int p = 0; p < doc_.Ndata[i] && k < kMaxErrorPoints; ++p, ++k) {
            // Flag 1 writes the X pair, flag 2 the Y pair and flag 3 all four values, from
            // kErrorX1 to kErrorY2.
            int from = flag == 2 ? kErrorY1 : kErrorX1;
            int to = flag == 1 ? kErrorX2 : kErrorY2;
            for (int j = from; j <= to; ++j) {
                indexed2("ErrorData(", k, j, ") = ");
                num(doc_.ErrorData[k][j]);
                end();
            }
        }
    }
}

// The order of the calls is the file format: Reader::run tests for the headers in the same order.
// The finished text is moved out of the writer, so one Writer serves for one run.
std::string Writer::run(int* error) {
    const Texts& t = texts();
    // An estimate that spares repeated growth, not a limit: 1000 points reserve 48000 + 65536 =
    // 113536 bytes.
    out_.reserve(size_t(std::clamp<int>(doc_.DataKosu, 0, kMaxPoints)) * 48 + 65536);
    line(kHeader1);
    line(kHeader2);
    graph();
    options();
    objects("*MOJIRETSU", t.labels, doc_.Labelkazu);
    objects("*LINEARROW", t.lines, doc_.Honsu);
    objects("*KIGOU", t.marks, doc_.KigouKazu);
    data();
    fits();
    // An empty text and an error code come back instead of a file that stops in the middle of a
    // figure.
    if (!figures()) {
        if (error) *error = kErrOutOfMemory;
        return {};
    }
    // Boxes and error bars get a section only when there are some, while labels, lines and marks
    // always have theirs.
    if (doc_.BoxKazu > 0) objects("*BOX", t.boxes, doc_.BoxKazu);
    errorBars();
    if (error) *error = 0;
    return std::move(out_);
}

// ---------------------------------------------------------------------------------------------------
// Reading.

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end; false at the end of the text or on a read error.
    virtual bool next(std::string& line) = 0;
    int error() const { return error_; }

protected:
    // Stays 0 when the lines simply end, which is how a caller tells the end of the text from a
    // failed read.
    int error_ = 0;
    // Lines longer than this are cut: no graph file line comes near it.
    static constexpr size_t kMaxLine = 1 << 20;
    // Removes one carriage return, so lines ending in CR LF and in LF alone read the same.
    static void endLine(std::string& line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
};

class MemoryLines : public LineSource {
public:
    // Keeps a view, not a copy: the text must stay alive while lines are taken from it.
    explicit MemoryLines(std::string_view text) : text_(text) {}
    bool next(std::string& line) override {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        // A last line without a line end still counts. "a" LF "b" gives "a", then "b", then false,
        // and a line feed at the very end adds no empty line.
        if (end == std::string_view::npos) end = text_.size();
        line.assign(text_.substr(pos_, std::min(end - pos_, kMaxLine)));
        pos_ = end + 1;
        endLine(line);
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

class FileLines : public LineSource {
public:
    // head: the first bytes of the stream, read from it already.
    FileLines(std::FILE* f, std::string_view head)
        : f_(f), buf_(std::max<size_t>(size_t(1) << 16, head.size())), len_(head.size()) {
        // The bytes read earlier act as the first filling of the buffer, so they come out as lines
        // before the stream is asked for more. The buffer is made larger than 65536 bytes if head
        // needs it.
        std::copy(head.begin(), head.end(), buf_.begin());
    }
    bool next(std::string& line) override {
        line.clear();
        bool any = false;
        for (;;) {
            if (at_ == len_) {
                // When the stream ends behind a piece of a line, that piece is returned as the
                // last line; the next call finds nothing and returns false.
                if (!fill()) return any;
            }
            any = true;
            const char* start = buf_.data() + at_;
            const char* nl = static_cast<const char*>(std::memchr(start, '\n', len_ - at_));
            size_t n = nl ? size_t(nl - start) : len_ - at_;
            // Bytes beyond the limit are dropped but still passed over up to the line feed, so the
            // next call begins at a real line start.
            if (line.size() < kMaxLine) line.append(start, std::min(n, kMaxLine - line.size()));
            at_ += n;
            if (nl) {
                ++at_;
                endLine(line);
                return true;
            }
        }
    }

private:
    // Borrowed: the stream is not closed here.
    std::FILE* f_;
    std::vector<char> buf_;
    size_t at_ = 0, len_ = 0;
    bool fill() {
        at_ = 0;
        len_ = f_ ? std::fread(buf_.data(), 1, buf_.size(), f_) : 0;
        // Reading nothing means either the end or a failure, and ferror tells them apart. EIO
        // stands in when errno was left at 0, so that a failure does not pass as no error.
        if (len_ == 0 && f_ && std::ferror(f_)) error_ = fileErrorFromErrno(errno ? errno : EIO);
        return len_ > 0;
    }
};

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The numeric value of a line: everything after its first "=".
double lineValue(std::string_view line) {
    // A line without "=" counts as 0; callers for whom that matters look for the sign themselves,
    // as setScalar does.
    size_t eq = line.find('=');
    return eq == std::string_view::npos ? 0.0 : numericValue(line.substr(eq + 1));
}

// The string value of a line: everything after its first "=" but the blank that follows it.
std::string lineText(std::string_view line) {
    size_t eq = line.find('=');
    // A line that ends right at its "=" has an empty text. Exactly one character is skipped after
    // the sign, so further blanks belong to the value.
    if (eq == std::string_view::npos || eq + 2 > line.size()) return {};
    return std::string(line.substr(eq + 2));
}

// The index of an indexed line, between "(" and the next "," or ")"; second: between "," and ")".
double lineIndex(std::string_view line, bool second = false) {
    // For "Gridata( 2, 5)" the first index is 2 and the second is 5. A missing bracket or comma
    // gives -1, which checkedIndex refuses for the ranges used here.
    size_t open = line.find('(');
    if (open == std::string_view::npos) return -1;
    size_t from = open + 1;
    if (second) {
        size_t comma = line.find(',', from);
        if (comma == std::string_view::npos) return -1;
        from = comma + 1;
    }
    size_t end = line.find_first_of(second ? ")" : ",)", from);
    if (end == std::string_view::npos) return -1;
    return numericValue(line.substr(from, end - from));
}

// An index that addresses an array of size n: -1 when it does not.
int checkedIndex(double v, int lo, int hi) {
    // The range test is negated so that a value that is not a number fails it too. With a range of
    // 1 to 10, 3 gives 3, while 2.5 and 11 give -1.
    if (!(v >= lo && v <= hi) || v != std::floor(v)) return -1;
    return int(v);
}

class Reader {
public:
    Reader(Document& doc, LineSource& src) : doc_(doc), src_(src) {}
    LoadResult run();
    int readError() const { return src_.error(); }

private:
    Document& doc_;
    LineSource& src_;
    // The current line. Keys are views into this string, so a key taken before advance() must not
    // be used after it.
    std::string cur_;
    bool have_ = false;
    bool damaged_ = false;
    // Set by the version line, which has to come before *DATA; without one the file is read in the
    // older layout.
    bool newVersion_ = false;

    // After a failed advance have_ is false and cur_ no longer counts, which is why atSection()
    // and isHeader() test have_ first.
    bool advance() { return have_ = src_.next(cur_); }
    bool atSection() const { return have_ && !cur_.empty() && cur_[0] == '*'; }
    bool isHeader(std::string_view name) const { return have_ && trimRight(cur_) == name; }
    // Reads the lines of the section up to the next header (left current) or the end of the text.
    template <typename F> void eachLine(F f) {
        while (advance() && !atSection()) f();
    }

    void scalars(const std::unordered_map<std::string, const GraphKey*>& keys);
    void indexed(KeySection section, int low, int high);
    void objects(const Texts::Objects& o, int16_t Document::*count);
    void data();
    bool curveRows(int fileCurves);
    bool styles(int fileCurves);
    bool points(int filePoints);
    void fits();
    void curveData();
    void figures();
    void errorBars();

    void setScalar(const GraphKey& k) {
        // lineValue would quietly give 0 here, so a line cut off before its "=" is caught first
        // and the setting keeps its value.
        if (cur_.find('=') == std::string::npos) {
            damaged_ = true;
            return;
        }
        k.store(doc_, lineValue(cur_));
    }
    void setItem(const ItemRef& ref) {
        if (auto s = std::get_if<std::string*>(&ref)) {
            **s = lineText(cur_);
            return;
        }
        double v = lineValue(cur_);
        if (auto f = std::get_if<float*>(&ref))
            **f = toFloat32(v);
        else if (auto i = std::get_if<int16_t*>(&ref))
            **i = toInt16(v);
        else
            *std::get<int32_t*>(ref) = toInt32(v);
    }
    // A count read from the file, kept within 0..limit.
    int16_t count(double v, int limit) {
        // Both marks the damage and returns a count that fits the arrays: with a limit of 10, 12
        // becomes 10 and -1 becomes 0.
        int16_t n = toInt16(v);
        if (n < 0 || n > limit) {
            damaged_ = true;
            n = int16_t(std::clamp<int>(n, 0, limit));
        }
        return n;
    }
    // Reads the fields of item i (its values go to slot) until its last field; false when the section
    // or the text ended first. The current line is the item's first line.
    bool item(const Texts::Objects& o, int slot, bool first);
};

// A section of fixed lines that the end of the text cut short: the writer always puts further
// sections behind it, so its lines all come before any end of the file.
void Reader::scalars(const std::unordered_map<std::string, const GraphKey*>& keys) {
    // Holds addresses of the map's own keys, so a line that appears twice is counted once.
    std::vector<const std::string*> seen;
    eachLine([&] {
        auto it = keys.find(std::string(keyOf(cur_)));
        if (it == keys.end()) return;
        setScalar(*it->second);
        if (std::find(seen.begin(), seen.end(), &it->first) == seen.end()) seen.push_back(&it->first);
    });
    // Missing keys matter here only if the text ended inside the section. When another header
    // follows, an absent key is accepted and its setting stays as resetDocument left it.
    if (!have_ && seen.size() < keys.size()) damaged_ = true;
}

// Opval and Parte lines: the index is the number that starts after the first blank. The options are
// fixed lines too: a file cut short before all of them is damaged.
void Reader::indexed(KeySection section, int low, int high) {
    const char* key = section == KeySection::Option ? "Opval(" : "Parte(";
    std::vector<bool> seen(size_t(high - low + 1), false);
    eachLine([&] {
        if (keyOf(cur_) != key) return;
        size_t blank = cur_.find(' ');
        // The number after the blank is the index, and the value behind "=" goes to the key with
        // that index. An index outside low to high marks damage and stores nothing.
        int k = checkedIndex(numericValue(std::string_view(cur_).substr(blank + 1)), low, high);
        if (k < 0) {
            damaged_ = true;
        } else {
            indexedGraphKey(section, k)->store(doc_, lineValue(cur_));
            seen[size_t(k - low)] = true;
        }
    });
    // The partial magnification section is exempt because the writer leaves out the keys of axes
    // without that scale.
    if (section == KeySection::Option && !have_ &&
        std::count(seen.begin(), seen.end(), true) < high - low + 1)
        damaged_ = true;
}

bool Reader::item(const Texts::Objects& o, int slot, bool first) {
    // The last field in the table ends the object. The index in the line is not looked at: objects
    // are numbered by the order in which they come.
    const std::string& last = o.items.back().name;
    for (bool take = first; take || advance(); take = false) {
        if (atSection()) return false;
        std::string_view key = keyOf(cur_);
        for (const auto& f : o.items)
            if (key == f.name) {
                // Slot 0 means that the object has no place in the arrays; its lines are consumed
                // without being stored.
                if (slot > 0) setItem(f.at(doc_, slot));
                break;
            }
        if (key == last) return true;
    }
    return false;
}

void Reader::objects(const Texts::Objects& o, int16_t Document::*countField) {
    if (!advance() || atSection()) return;
    int want = 0;
    if (keyOf(cur_) == o.countKey)
        want = std::max<int>(0, toInt16(lineValue(cur_)));
    else
        damaged_ = true;
    // An excessive count is clamped and marked as damage here, but the loop below still runs to
    // the file's own number so that the surplus objects are read past.
    doc_.*countField = count(want, kMaxObjects);
    for (int i = 1; i <= want; ++i) {
        // An object that breaks off is not counted: if the text stops within the third of five,
        // the count becomes 2.
        if (!item(o, i <= kMaxObjects ? i : 0, false)) {
            damaged_ = true;
            doc_.*countField = int16_t(std::min(i - 1, kMaxObjects));
            return;
        }
    }
    // Passes over whatever is left of the section, so that run() finds the next header as the
    // current line.
    eachLine([] {});
}

bool Reader::curveRows(int fileCurves) {
    const Texts& t = texts();
    for (int i = 1; i <= fileCurves; ++i) {
        // The line that brought data() here is already the first line of curve 1, so the first
        // pass does not advance. Curves above kMaxCurves are read but not stored.
        for (bool take = i == 1;; take = false) {
            if (!take && !advance()) return false;
            if (atSection()) return false;
            std::string_view key = keyOf(cur_);
            if (i <= kMaxCurves) {
                if (key == t.ndata)
                    doc_.Ndata[i] = toInt16(lineValue(cur_));
                else if (key == t.initxy)
                    doc_.Initxydata[i] = toInt16(lineValue(cur_));
            }
            if (key == t.initxy) break;
        }
    }
    return true;
}

bool Reader::styles(int fileCurves) {
    const Texts& t = texts();
    // Files of the older layout have one style value fewer per curve; the last one then keeps what
    // resetDocument gave it.
    int per = newVersion_ ? kStyleValues : kStyleValues - 1;
    long total = long(fileCurves) * per;
    for (long n = 0; n < total; ++n) {
        if (n > 0 && !advance()) return false;
        if (atSection() || keyOf(cur_) != t.gridata) return false;
        // The position alone decides the place: with six values per curve, n = 7 is curve 2, value
        // 2.
        int i = int(n / per) + 1, j = int(n % per) + 1;
        if (i <= kMaxCurves) doc_.Gridata[i][j] = toInt16(lineValue(cur_));
    }
    return true;
}

bool Reader::points(int filePoints) {
    for (int k = 1; k <= filePoints; ++k) {
        // Two lines make a point, and the key decides which of them is X. Points beyond kMaxPoints
        // are read past without being stored.
        for (int half = 0; half < 2; ++half) {
            if (!(k == 1 && half == 0) && !advance()) return false;
            if (atSection()) return false;
            std::string_view key = keyOf(cur_);
            if (k > kMaxPoints) continue;
            if (key == "Xdata(")
                doc_.Xdata[k] = toFloat32(lineValue(cur_));
            else if (key == "Ydata(")
                doc_.Ydata[k] = toFloat32(lineValue(cur_));
        }
    }
    return true;
}

void Reader::data() {
    const Texts& t = texts();
    // The numbers as the file states them, next to the clamped ones in the document. They steer
    // the loops below, so the lines of surplus curves and points are consumed too.
    int fileCurves = 0, filePoints = 0;
    // A block is read once; a later line with the same key matches no branch and is skipped.
    bool curvesDone = false, stylesDone = false, pointsDone = false;
    // A line that ended the style values is looked at again as a line of its own.
    bool again = false;
    for (;;) {
        if (!again && !advance()) return;
        again = false;
        // Also catches a block that ran into a header or the end of the text: with again set no
        // new line was fetched, and the header must stay current for run().
        if (!have_ || atSection()) return;
        std::string_view key = keyOf(cur_);
        if (key == "Nseries") {
            fileCurves = std::max<int>(0, toInt16(lineValue(cur_)));
            doc_.Nseries = count(fileCurves, kMaxCurves);
        } else if (key == "DataKosu") {
            filePoints = std::max<int>(0, toInt16(lineValue(cur_)));
            doc_.DataKosu = count(filePoints, kMaxPoints);
        } else if (key == t.ndata && !curvesDone) {
            curvesDone = true;
            if (!curveRows(fileCurves)) damaged_ = again = true;
        } else if (key == t.gridata && !stylesDone) {
            stylesDone = true;
            if (!styles(fileCurves)) damaged_ = again = true;
        } else if (key == "Xdata(" && !pointsDone) {
            pointsDone = true;
            if (!points(filePoints)) damaged_ = again = true;
        }
    }
}

void Reader::fits() {
    // The file holds lines just for the curves that need them, so the remaining entries have to
    // start from 0.
    for (auto& row : doc_.LSQX) row.fill(0.0f);
    eachLine([&] {
        if (keyOf(cur_) != "LSQX(") return;
        int i = checkedIndex(lineIndex(cur_), 1, kMaxCurves);
        int j = checkedIndex(lineIndex(cur_, true), 0, 4);
        if (i < 0 || j < 0)
            damaged_ = true;
        else
            doc_.LSQX[i][j] = toFloat32(lineValue(cur_));
    });
}

void Reader::curveData() {
    eachLine([&] {
        std::string_view key = keyOf(cur_);
        bool x = key == "XCurveData(";
        if (!x && key != "YCurveData(") return;
        // Unlike the style values, control points are placed by the index in the line, so their
        // order does not matter.
        int k = checkedIndex(lineIndex(cur_), 0, kMaxControlPoints - 1);
        if (k < 0)
            damaged_ = true;
        else
            (x ? doc_.XCurveData : doc_.YCurveData)[k] = toFloat32(lineValue(cur_));
    });
}

void Reader::figures() {
    const Texts& t = texts();
    int want = 0;
    // Up to the first figure line, whose key ends with its parenthesis.
    for (;;) {
        // A header or the end of the text before the first field line means that there are no
        // figures to read.
        if (!advance() || atSection()) return;
        std::string_view key = keyOf(cur_);
        if (!key.empty() && key.back() == '(') break;
        if (startsWith(cur_, "MetaPicCount ")) want = std::max<int>(0, toInt16(lineValue(cur_)));
    }
    if (want > kMaxObjects) damaged_ = true;
    // Without an allocated store no figure can be kept; the blocks are still read past and the
    // file counts as damaged.
    bool haveStore = doc_.figures.allocated();
    int stored = 0;
    int32_t offset = 0;
    for (int f = 1; f <= want; ++f) {
        // The place follows from the figures kept so far, not from the number in the file. If the
        // second of three is rejected, the third goes to slot 2 and the final count is 2, which
        // leaves no gap.
        int slot = stored + 1 <= kMaxObjects ? stored + 1 : 0;
        // Every field is preset because lines may be missing and because the slot may still hold
        // values of a figure that was rejected.
        if (slot) {
            doc_.XMetaPic[slot] = 0;
            doc_.YMetaPic[slot] = 70;
            doc_.XsizeMetaPic[slot] = 70;
            doc_.YsizeMetaPic[slot] = 70;
            doc_.SizeMetaPic[slot] = 0;
            doc_.BaiMetaPic[slot] = 1;
            doc_.WakuMetaPic[slot] = 0.4f;
        }
        // The figure's fields, up to its hex block.
        for (bool take = f == 1; take || advance(); take = false) {
            if (atSection()) break;
            if (trimRight(cur_) == "MetaPicStart") break;
            std::string_view key = keyOf(cur_);
            if (slot)
                for (const auto& it : t.figures.items)
                    if (key == it.name) setItem(it.at(doc_, slot));
        }
        if (!have_ || atSection()) {
            damaged_ = true;
            break;
        }
        // The size has to be known before the block starts, since the importer is told how many
        // bytes to expect; without a size line it is 0.
        int32_t size = slot ? doc_.SizeMetaPic[slot] : 0;
        bool keep = slot && haveStore && FigureStore::fits(offset, size);
        if (slot && !keep) damaged_ = true;
        FigureImport importer;
        if (keep && !importer.start(doc_.figures, offset, size)) {
            keep = false;
            damaged_ = true;
        }
        bool ended = false;
        // Runs to the end mark for a rejected figure as well, so that its hex lines are not taken
        // for fields of the next one.
        while (advance() && !atSection()) {
            if (trimRight(cur_) == "MetaPicEnd") {
                ended = true;
                break;
            }
            if (keep) importer.line(cur_);
        }
        if (keep) {
            while (importer.missing() > 0) importer.line({}); // what did not arrive becomes 0
            importer.finish();
            if (importer.damaged() || importer.missing() > 0) damaged_ = true;
            // The figures lie back to back in the store: sizes of 100 and 40 give offsets 0 and
            // 100 and a used length of 140.
            doc_.OffsetMetaPic[slot] = offset;
            offset += size;
            ++stored;
        }
        // The block ended at a header or with the text, so no further figure can follow. A figure
        // that was being kept stays, with its missing part zero.
        if (!ended) {
            damaged_ = true;
            break;
        }
    }
    doc_.MetaPicCount = int16_t(stored);
    doc_.figures.setUsed(offset);
    // Skips the rest of the section unless the next header is current already.
    if (have_ && !atSection()) eachLine([] {});
}

void Reader::errorBars() {
    const Texts& t = texts();
    bool counted = false;
    long values = 0;
    eachLine([&] {
        std::string_view key = keyOf(cur_);
        if (key == "nErrorBar") {
            doc_.nErrorBar = count(lineValue(cur_), kMaxErrorPoints);
            counted = true;
        } else if (key == t.errorBarFlag) {
            int i = checkedIndex(lineIndex(cur_), 1, kMaxCurves);
            if (i < 0)
                damaged_ = true;
            else
                doc_.ErrorBarFlag[i] = toInt16(lineValue(cur_));
        } else if (key == "ErrorData(") {
            int k = checkedIndex(lineIndex(cur_), 0, kMaxErrorPoints - 1);
            int j = checkedIndex(lineIndex(cur_, true), 0, 3);
            if (k < 0 || j < 0) {
                damaged_ = true;
            } else {
                doc_.ErrorData[k][j] = toFloat32(lineValue(cur_));
                ++values;
            }
        }
    });
    // The writer gives two or four values for every point of every curve with error bars.
    long points = 0, wanted = 0;
    // Adds up what the curves call for, using Nseries and Ndata from *DATA, which comes earlier in
    // the file. Three points with flag 1 and two with flag 3 want 3 * 2 + 2 * 4 = 14 values. The
    // points of all curves together are capped at kMaxErrorPoints, as in the writer.
    for (int i = 1; i <= std::clamp<int>(doc_.Nseries, 0, kMaxCurves); ++i) {
        int16_t flag = doc_.ErrorBarFlag[i];
        if (flag <= 0) continue;
        long n = std::clamp<long>(doc_.Ndata[i], 0, kMaxErrorPoints - points);
        points += n;
        wanted += n * (flag == 1 || flag == 2 ? 2 : 4);
    }
    if (!counted || values < wanted) damaged_ = true;
}

LoadResult Reader::run() {
    LoadResult r;
    // The first line must match exactly, trailing blanks included. The test comes before the
    // reset, so text that is not a graph file leaves the document untouched.
    if (!advance() || cur_ != kHeader1) {
        r.status = 1;
        return r;
    }
    // The content is replaced; who the document is stays with the caller.
    std::string fileName = doc_.fileName, filePath = doc_.filePath, caption = doc_.caption;
    std::string templatePath = doc_.templatePath;
    resetDocument(doc_);
    doc_.fileName = fileName;
    doc_.filePath = filePath;
    doc_.caption = caption;
    doc_.templatePath = templatePath;
    r.replaced = true;
    const Texts& t = texts();
    while (advance()) {
        if (startsWith(cur_, kVersionPrefix)) {
            // The prefix is 13 characters long; " 2.00" behind it becomes 200. Rounding to
            // hundredths keeps a small binary error from shifting the comparison.
            double version = std::floor(numericValue(std::string_view(cur_).substr(13)) * 100 + 0.5);
            newVersion_ = version > 90;
        }
        // The tests follow the order in which the writer puts the sections. A section method
        // returns with the next header current, and a later test in this same pass picks it up;
        // the next advance() would drop it.
        if (isHeader("*GRAPH")) scalars(t.graphKeys);
        if (isHeader("*YOUSHI")) scalars(t.youshiKeys);
        if (isHeader("*OPTION")) indexed(KeySection::Option, 1, kOpvalCount);
        if (isHeader("*BUBUNKAKUDAI")) indexed(KeySection::Bubun, 0, 15);
        if (isHeader("*MOJIRETSU")) objects(t.labels, &Document::Labelkazu);
        if (isHeader("*LINEARROW")) objects(t.lines, &Document::Honsu);
        if (isHeader("*KIGOU")) objects(t.marks, &Document::KigouKazu);
        if (isHeader("*DATA")) data();
        if (isHeader("*LSQX")) fits();
        if (isHeader("*CurveData")) curveData();
        if (isHeader("*METAPIC")) figures();
        if (isHeader("*BOX")) objects(t.boxes, &Document::BoxKazu);
        if (isHeader("*ErrorBar")) errorBars();
    }
    // The repair comes first so that the paper and the fit below work on corrected values, and a
    // repair that had to change something counts as damage.
    damaged_ |= repairDocument(doc_);
    applyPaper(doc_);
    // Slope and intercept are not in the file: the lines are fitted anew.
    leastSquaresAfterLoad(doc_);
    doc_.modified = false;
    r.damaged = damaged_;
    return r;
}

} // namespace

// The error is not passed on: if a figure cannot be exported, the result is an empty string.
std::string graphFileText(const Document& doc) { return Writer(doc).run(nullptr); }

// The whole text exists before path is touched, so a failing figure export leaves a file already
// there as it is.
int writeGraphFile(const Document& doc, const std::string& path) {
    int error = 0;
    std::string text = Writer(doc).run(&error);
    if (error) return error;
    return writeFileReplacing(path, text);
}

LoadResult readGraphText(Document& doc, std::string_view bytes) {
    MemoryLines lines(bytes);
    return Reader(doc, lines).run();
}

// A failed read looks like an early end of the text to the reader, so the result can carry content
// although readError is set; the caller has to look at both. The stream stays open.
LoadResult readGraphStream(Document& doc, std::FILE* f, std::string_view head, int& readError) {
    FileLines lines(f, head);
    Reader reader(doc, lines);
    LoadResult r = reader.run();
    readError = reader.readError();
    return r;
}

} // namespace zl
