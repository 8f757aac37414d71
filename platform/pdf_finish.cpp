#include "pdf_finish.h"

#include "pdf_text_runs.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zp {
namespace {

using View = std::string_view;

bool isDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '<' || c == '>' || c == '[' ||
           c == ']' || c == '(' || c == ')' || c == '{' || c == '}' || c == '%';
}

size_t skipSpace(View s, size_t at) {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

// The number that begins at `at` (after blanks), with `at` moved past it.
template <class T> std::optional<T> numberAt(View s, size_t& at) {
    at = skipSpace(s, at);
    T v = 0;
    auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), v);
    if (ec != std::errc()) return std::nullopt;
    at = size_t(end - s.data());
    return v;
}
std::optional<long> integerAt(View s, size_t& at) { return numberAt<long>(s, at); }

// Where the value of /key begins in a dictionary's text (the key whole, not the start of a longer one).
std::optional<size_t> valueOf(View dict, View key) {
    for (size_t at = dict.find(key); at != dict.npos; at = dict.find(key, at + 1)) {
        const size_t end = at + key.size();
        if (end < dict.size() && !isDelimiter(dict[end])) continue;
        return skipSpace(dict, end);
    }
    return std::nullopt;
}

// The object number of an "N 0 R" value of /key.
std::optional<long> refOf(View dict, View key) {
    std::optional<size_t> at = valueOf(dict, key);
    if (!at) return std::nullopt;
    size_t p = *at;
    auto n = integerAt(dict, p), g = integerAt(dict, p);
    p = skipSpace(dict, p);
    if (!n || !g || p >= dict.size() || dict[p] != 'R') return std::nullopt;
    return n;
}

// The name value of /key, without its slash.
std::optional<View> nameOf(View dict, View key) {
    std::optional<size_t> at = valueOf(dict, key);
    if (!at || *at >= dict.size() || dict[*at] != '/') return std::nullopt;
    size_t end = *at + 1;
    while (end < dict.size() && !isDelimiter(dict[end])) ++end;
    return dict.substr(*at + 1, end - *at - 1);
}

// The text from an opening bracket at `at` to its matching close, brackets included.
std::optional<View> bracketed(View s, size_t at, char open, char close) {
    if (at >= s.size() || s[at] != open) return std::nullopt;
    int depth = 0;
    for (size_t i = at; i < s.size(); ++i) {
        if (s[i] == open) ++depth;
        if (s[i] == close && --depth == 0) return s.substr(at, i - at + 1);
    }
    return std::nullopt;
}

std::optional<View> dictionaryOf(View dict, View key) {
    std::optional<size_t> at = valueOf(dict, key);
    if (!at || dict.compare(*at, 2, "<<") != 0) return std::nullopt;
    int depth = 0;
    for (size_t i = *at; i + 1 < dict.size(); ++i) {
        if (dict.compare(i, 2, "<<") == 0) {
            ++depth;
            ++i;
        } else if (dict.compare(i, 2, ">>") == 0) {
            ++i;
            if (--depth == 0) return dict.substr(*at, i - *at + 1);
        }
    }
    return std::nullopt;
}

// A CID font's widths (/W, /DW) by glyph code, in thousandths of the text size.
struct Widths {
    std::map<unsigned, double> byCode;
    double standard = 1000;
    std::optional<double> of(unsigned code) const {
        auto it = byCode.find(code);
        return it != byCode.end() ? it->second : standard;
    }
};

std::optional<Widths> widthsOf(View font) {
    Widths w;
    if (std::optional<size_t> at = valueOf(font, "/DW")) {
        size_t p = *at;
        auto v = numberAt<double>(font, p);
        if (!v) return std::nullopt;
        w.standard = *v;
    }
    std::optional<size_t> at = valueOf(font, "/W");
    if (!at) return w;
    std::optional<View> array = bracketed(font, *at, '[', ']');
    if (!array) return std::nullopt;
    const View a = array->substr(1, array->size() - 2);
    for (size_t p = skipSpace(a, 0); p < a.size(); p = skipSpace(a, p)) {
        auto first = integerAt(a, p);
        if (!first || *first < 0) return std::nullopt;
        p = skipSpace(a, p);
        if (p < a.size() && a[p] == '[') { // c [w1 w2 ...]
            std::optional<View> list = bracketed(a, p, '[', ']');
            if (!list) return std::nullopt;
            const View l = list->substr(1, list->size() - 2);
            unsigned code = unsigned(*first);
            for (size_t q = skipSpace(l, 0); q < l.size(); q = skipSpace(l, q)) {
                auto v = numberAt<double>(l, q);
                if (!v) return std::nullopt;
                w.byCode[code++] = *v;
            }
            p += list->size();
        } else { // c_first c_last w
            auto last = integerAt(a, p);
            auto v = numberAt<double>(a, p);
            if (!last || !v || *last < *first || *last - *first > 0xffff) return std::nullopt;
            for (long c = *first; c <= *last; ++c) w.byCode[unsigned(c)] = *v;
        }
    }
    return w;
}

// expected, when known, is the inflated size: the text is made that size at once instead of growing.
std::optional<std::string> inflate(View data, size_t expected = 0) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::string out;
    out.reserve(expected);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    int rc = Z_OK;
    char chunk[1 << 16];
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = ::inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// libdeflate's level 5: on a page of 16000 points a third of zlib's default level's time, and smaller.
constexpr int kDeflateLevel = 5;

// One compressor for all the streams of a document (its state is some 650 KB), made at the first one
// and freed as soon as the last one is done.
class Compressor {
public:
    // The compressed data in a buffer of the size that libdeflate's bound gives.
    struct Data {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        View view() const { return View(bytes.get(), size); }
    };

    std::optional<Data> deflate(View data) {
        if (!state_) state_.reset(libdeflate_alloc_compressor(kDeflateLevel));
        if (!state_) return std::nullopt;
        const size_t bound = libdeflate_zlib_compress_bound(state_.get(), data.size());
        // Left uninitialised: only the pages that the compressed data reaches are ever touched.
        Data out{std::unique_ptr<char[]>(new char[bound])};
        out.size = libdeflate_zlib_compress(state_.get(), data.data(), data.size(), out.bytes.get(), bound);
        if (out.size == 0) return std::nullopt;
        return out;
    }
    void release() { state_.reset(); }

private:
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> state_{
        nullptr, libdeflate_free_compressor};
};

// The memory that the heap holds free goes back to the system, so that what is made next does not
// come on top of it (glibc keeps freed memory otherwise, the more so after the writer's large buffers).
void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The size of the data that zlib data holds when it holds stored blocks only, as zlib writes it at
// level 0: its header, blocks whose first byte says "stored" and whose lengths agree, the last one
// marked, and the checksum. Nothing for any other data.
std::optional<size_t> storedSize(View data) {
    if (data.size() < 2) return std::nullopt;
    const unsigned cmf = static_cast<unsigned char>(data[0]), flg = static_cast<unsigned char>(data[1]);
    if ((cmf & 15) != 8 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20)) return std::nullopt;
    size_t size = 0;
    for (size_t at = 2; at + 5 <= data.size();) {
        const unsigned head = static_cast<unsigned char>(data[at]);
        if ((head >> 1 & 3) != 0) return std::nullopt;
        auto byte = [&](size_t i) { return unsigned(static_cast<unsigned char>(data[at + i])); };
        const unsigned length = byte(1) | byte(2) << 8, check = byte(3) | byte(4) << 8;
        if ((length ^ check) != 0xffff) return std::nullopt;
        at += 5 + length;
        size += length;
        if (head & 1) return at + 4 == data.size() ? std::optional(size) : std::nullopt;
    }
    return std::nullopt;
}

// A text string as UTF-16 with its byte order mark, in hex.
std::string textString(const QString& s) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (QChar c : s)
        for (int shift = 12; shift >= 0; shift -= 4) out += digits[(c.unicode() >> shift) & 15];
    return out + ">";
}

bool isSubsetTag(View name) {
    if (name.size() < 8 || name[6] != '+') return false;
    return std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// One object of the document: where it stands, its text between "obj" and "endobj", and what
// replaces that text.
struct PdfObject {
    size_t start = 0, end = 0;
    View body;
    std::optional<std::string> replacement;
};

class Document {
public:
    explicit Document(const QByteArray& pdf) : all_(pdf.constData(), size_t(pdf.size())) {}

    bool read() {
        const size_t startxref = all_.rfind("startxref");
        if (startxref == all_.npos) return false;
        size_t p = startxref + 9;
        auto xref = integerAt(all_, p);
        if (!xref || *xref <= 0 || size_t(*xref) >= startxref || all_.compare(size_t(*xref), 4, "xref") != 0)
            return false;
        xref_ = size_t(*xref);
        p = xref_ + 4;
        auto first = integerAt(all_, p), count = integerAt(all_, p);
        if (!first || !count || *first != 0 || *count <= 0 || *count > 1000000) return false;
        for (long i = 0; i < *count; ++i) {
            auto offset = integerAt(all_, p), gen = integerAt(all_, p);
            p = skipSpace(all_, p);
            if (!offset || !gen || p >= all_.size() || (all_[p] != 'n' && all_[p] != 'f')) return false;
            if (all_[p++] != 'n') continue;
            if (*offset <= 0 || size_t(*offset) >= xref_ || *gen != 0) return false;
            const std::string head = std::to_string(i) + " 0 obj";
            if (all_.compare(size_t(*offset), head.size(), head) != 0) return false;
            objects_[i].start = size_t(*offset);
        }
        const size_t trailer = all_.find("trailer", p);
        if (trailer == all_.npos || trailer > startxref || objects_.empty()) return false;
        trailer_ = all_.substr(trailer, startxref - trailer);
        // Each object runs to the next one (or the table); its body lies between "obj" and "endobj".
        std::vector<PdfObject*> order;
        for (auto& [n, o] : objects_) order.push_back(&o);
        std::sort(order.begin(), order.end(), [](PdfObject* a, PdfObject* b) { return a->start < b->start; });
        for (size_t i = 0; i < order.size(); ++i) {
            order[i]->end = i + 1 < order.size() ? order[i + 1]->start : xref_;
            if (order[i]->end <= order[i]->start) return false;
        }
        for (auto& [n, o] : objects_) {
            const View span = all_.substr(o.start, o.end - o.start);
            const size_t open = span.find("obj") + 3, close = span.rfind("endobj");
            if (close == span.npos || close < open) return false;
            o.body = span.substr(open, close - open);
        }
        return true;
    }

    std::map<long, PdfObject>& objects() { return objects_; }
    std::optional<View> body(long n) const {
        auto it = objects_.find(n);
        if (it == objects_.end()) return std::nullopt;
        return it->second.body;
    }
    void replace(long n, std::string body) { objects_.at(n).replacement = std::move(body); }
    std::optional<long> trailerRef(View key) const { return refOf(trailer_, key); }
    Compressor& compressor() { return compressor_; }

    // The document again: the bytes before the first object, every object where it stood (rewritten
    // ones in their new form), the cross-reference table with the new offsets, the trailer.
    QByteArray write() const {
        std::vector<std::pair<size_t, long>> order;
        for (const auto& [n, o] : objects_) order.emplace_back(o.start, n);
        std::sort(order.begin(), order.end());
        const long count = objects_.rbegin()->first + 1;
        // Made at its size at once (the numbers of the objects and the table's counts taken at their
        // widest), and handed over without a copy.
        size_t size = order.front().first + 20 * size_t(count) + trailer_.size() + 64;
        for (const auto& [n, o] : objects_)
            size += o.replacement ? o.replacement->size() + 32 : o.end - o.start;
        QByteArray out;
        out.reserve(qsizetype(size));
        auto add = [&out](View text) { out.append(text.data(), qsizetype(text.size())); };
        add(all_.substr(0, order.front().first));
        std::map<long, size_t> offsets;
        for (const auto& [start, n] : order) {
            const PdfObject& o = objects_.at(n);
            offsets[n] = size_t(out.size());
            if (!o.replacement) {
                add(all_.substr(o.start, o.end - o.start));
                continue;
            }
            add(std::to_string(n) + " 0 obj");
            add(*o.replacement);
            add("endobj\n");
        }
        const size_t xref = size_t(out.size());
        add("xref\n0 " + std::to_string(count) + "\n");
        char entry[32];
        for (long i = 0; i < count; ++i) {
            auto it = offsets.find(i);
            if (it == offsets.end())
                std::snprintf(entry, sizeof entry, "%010d %05d f \n", 0, i == 0 ? 65535 : 0);
            else
                std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", it->second);
            add(entry);
        }
        add(trailer_);
        add("startxref\n" + std::to_string(xref) + "\n%%EOF\n");
        return out;
    }

private:
    View all_;
    size_t xref_ = 0;
    View trailer_;
    std::map<long, PdfObject> objects_;
    Compressor compressor_;
};

// The dictionary of an object: its whole body, or the part before its stream.
View dictOf(View body) {
    const size_t stream = body.find("stream");
    return stream == body.npos ? body : body.substr(0, stream);
}

std::string replaced(View s, size_t at, size_t length, View with) {
    std::string out(s);
    out.replace(at, length, with);
    return out;
}

void mapBlanksToSpace(Document& doc, long toUnicode);

// Gives every CID font whose descriptor names a tagged subset that name, and the Type 0 font above it
// too; returns the widths of each CID font by the number of its Type 0 font.
std::map<long, Widths> tagFonts(Document& doc) {
    std::map<long, Widths> widths;
    std::map<long, std::string> tagged; // CID font -> its tagged name
    for (auto& [n, o] : doc.objects()) {
        const View dict = dictOf(o.body);
        if (nameOf(dict, "/Subtype") != View("CIDFontType2") &&
            nameOf(dict, "/Subtype") != View("CIDFontType0"))
            continue;
        if (std::optional<Widths> w = widthsOf(dict)) widths[n] = *w;
        std::optional<long> descriptor = refOf(dict, "/FontDescriptor");
        std::optional<View> base = nameOf(dict, "/BaseFont");
        std::optional<View> descriptorBody = descriptor ? doc.body(*descriptor) : std::nullopt;
        std::optional<View> name = descriptorBody ? nameOf(*descriptorBody, "/FontName") : std::nullopt;
        if (!base || !name || !isSubsetTag(*name) || name->substr(7) != *base) continue;
        tagged[n] = std::string(*name);
        const size_t at = *valueOf(o.body, "/BaseFont");
        doc.replace(n, replaced(o.body, at + 1, base->size(), *name));
    }
    std::map<long, Widths> byType0;
    for (auto& [n, o] : doc.objects()) {
        const View dict = dictOf(o.body);
        if (nameOf(dict, "/Subtype") != View("Type0")) continue;
        std::optional<size_t> at = valueOf(dict, "/DescendantFonts");
        if (!at || *at >= dict.size() || dict[*at] != '[') continue;
        size_t p = *at + 1;
        auto cid = integerAt(dict, p);
        if (!cid) continue;
        if (auto w = widths.find(*cid); w != widths.end()) byType0[n] = w->second;
        if (std::optional<long> toUnicode = refOf(dict, "/ToUnicode")) mapBlanksToSpace(doc, *toUnicode);
        auto t = tagged.find(*cid);
        std::optional<View> base = nameOf(dict, "/BaseFont");
        if (t == tagged.end() || !base || View(t->second).substr(7) != *base) continue;
        const size_t baseAt = *valueOf(o.body, "/BaseFont");
        doc.replace(n, replaced(o.body, baseAt + 1, base->size(), t->second));
    }
    return byType0;
}

// The font resources of a page: resource name -> Type 0 font object.
std::map<QByteArray, long> pageFonts(Document& doc, View page) {
    std::map<QByteArray, long> fonts;
    std::optional<View> resources = dictionaryOf(page, "/Resources");
    std::optional<View> indirect;
    if (!resources)
        if (std::optional<long> r = refOf(page, "/Resources")) indirect = doc.body(*r);
    if (!resources && indirect) resources = dictOf(*indirect);
    if (!resources) return fonts;
    std::optional<View> fontDict = dictionaryOf(*resources, "/Font");
    if (!fontDict) return fonts;
    const View f = fontDict->substr(2, fontDict->size() - 4);
    for (size_t at = f.find('/'); at != f.npos; at = f.find('/', at + 1)) {
        size_t end = at + 1;
        while (end < f.size() && !isDelimiter(f[end])) ++end;
        const View name = f.substr(at + 1, end - at - 1);
        if (std::optional<long> ref = refOf(f.substr(at), f.substr(at, end - at)))
            fonts[QByteArray(name.data(), qsizetype(name.size()))] = *ref;
        at = end - 1;
    }
    return fonts;
}

// A stream object's data, decoded, and how to store it again.
struct StreamData {
    std::string content;
    View stored; // the data as it stands in the document
    bool deflated = false;
    size_t dataAt = 0, length = 0; // the stored data within the object's body
    std::optional<long> lengthRef; // the object that holds the length, when it is not in the dictionary
};

// Without decode, the content is left empty.
std::optional<StreamData> readStream(const Document& doc, long n, bool decode = true) {
    std::optional<View> body = doc.body(n);
    if (!body) return std::nullopt;
    const View dict = dictOf(*body);
    if (dict.size() == body->size()) return std::nullopt; // no stream
    StreamData s;
    s.dataAt = dict.size() + 6;
    if (body->compare(s.dataAt, 2, "\r\n") == 0)
        s.dataAt += 2;
    else if (s.dataAt < body->size() && body->at(s.dataAt) == '\n')
        ++s.dataAt;
    else
        return std::nullopt;
    s.lengthRef = refOf(dict, "/Length");
    std::optional<long> length;
    if (s.lengthRef) {
        std::optional<View> l = doc.body(*s.lengthRef);
        size_t p = 0;
        if (l) length = integerAt(*l, p);
    } else if (std::optional<size_t> at = valueOf(dict, "/Length")) {
        size_t p = *at;
        length = integerAt(dict, p);
    }
    if (!length || *length < 0 || s.dataAt + size_t(*length) > body->size()) return std::nullopt;
    s.length = size_t(*length);
    s.stored = body->substr(s.dataAt, s.length);
    std::optional<View> filter = nameOf(dict, "/Filter");
    if ((filter && *filter != "FlateDecode") || (!filter && valueOf(dict, "/Filter"))) return std::nullopt;
    s.deflated = filter.has_value();
    if (!decode) return s;
    std::optional<std::string> content =
        s.deflated ? inflate(s.stored, storedSize(s.stored).value_or(0)) : std::string(s.stored);
    if (!content) return std::nullopt;
    s.content = std::move(*content);
    return s;
}

bool writeStream(Document& doc, long n, const StreamData& s, View data) {
    std::optional<View> body = doc.body(n);
    std::optional<Compressor::Data> compressed;
    if (!body || (s.deflated && !(compressed = doc.compressor().deflate(data)))) return false;
    const View stored = compressed ? compressed->view() : data;
    std::string out;
    out.reserve(body->size() - s.length + stored.size() + 16);
    out = body->substr(0, s.dataAt);
    if (!s.lengthRef) {
        const size_t at = *valueOf(out, "/Length");
        size_t end = at;
        integerAt(out, end);
        out.replace(at, end - at, std::to_string(stored.size()));
    }
    out += stored;
    out += body->substr(s.dataAt + s.length);
    if (s.lengthRef) doc.replace(*s.lengthRef, "\n" + std::to_string(stored.size()) + "\n");
    doc.replace(n, std::move(out));
    return true;
}

// A page's box as QPdfWriter wrote it ("[0 0 W H]"), where it stands in the page's text.
struct PageBox {
    size_t at = 0, length = 0;
    double width = 0, height = 0;
};

std::optional<PageBox> mediaBoxOf(View page) {
    std::optional<size_t> at = valueOf(page, "/MediaBox");
    std::optional<View> box = at ? bracketed(page, *at, '[', ']') : std::nullopt;
    if (!box) return std::nullopt;
    size_t p = 1;
    std::optional<double> v[4];
    for (auto& n : v)
        if (!(n = numberAt<double>(*box, p))) return std::nullopt;
    if (*v[0] != 0 || *v[1] != 0 || skipSpace(*box, p) != box->size() - 1) return std::nullopt;
    return PageBox{*at, box->size(), *v[2], *v[3]};
}

std::string points(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Qt's content stream begins by turning the page upside down at its height ("a 0 0 -a 0 H cm"); the
// page made taller or shorter keeps the drawing at its top by that turn at the new height. Where the
// height stands in the stream (its start and length), or nothing when the stream does not begin so.
std::optional<std::pair<size_t, size_t>> turnAt(View content, double qtHeight) {
    const size_t cm = content.find(" cm\n");
    if (cm == content.npos) return std::nullopt;
    const size_t line = content.rfind('\n', cm) == content.npos ? 0 : content.rfind('\n', cm) + 1;
    size_t p = line;
    std::optional<double> m[6];
    for (auto& v : m)
        if (!(v = numberAt<double>(content, p))) return std::nullopt;
    if (p != cm || *m[1] != 0 || *m[2] != 0 || *m[4] != 0 || *m[5] != qtHeight) return std::nullopt;
    const size_t f = content.rfind(' ', cm - 1) + 1;
    return std::make_pair(f, cm - f);
}

// Joins the text runs of one page's content stream and, when given (Qt's height, the exact one),
// turns the page at its exact height; true when it was turned so.
bool rewritePage(Document& doc, long contents, const std::map<QByteArray, long>& fonts,
                 const std::map<long, Widths>& widths, std::optional<std::pair<double, double>> turn) {
    std::optional<StreamData> s = readStream(doc, contents);
    if (!s) return false;
    auto width = [&](const QByteArray& font, unsigned code) -> std::optional<double> {
        auto f = fonts.find(font);
        if (f == fonts.end()) return std::nullopt;
        auto w = widths.find(f->second);
        if (w == widths.end()) return std::nullopt;
        return w->second.of(code);
    };
    // Read in place, without a copy of the decoded page.
    std::optional<QByteArray> joined =
        joinTextRuns(QByteArray::fromRawData(s->content.data(), qsizetype(s->content.size())), width);
    if (!joined && !turn) return false;
    // The page as read is done with once it is joined (and its memory given back before the
    // compressor's comes); the joined one is turned in place.
    if (joined) {
        std::string().swap(s->content);
        releaseFreeMemory();
    }
    const View page = joined ? View(joined->constData(), size_t(joined->size())) : View(s->content);
    const std::optional<std::pair<size_t, size_t>> at = turn ? turnAt(page, turn->first) : std::nullopt;
    if (!at && !joined) return false;
    if (at) {
        const std::string height = points(turn->second);
        if (joined)
            joined->replace(qsizetype(at->first), qsizetype(at->second), height.data(),
                            qsizetype(height.size()));
        else
            s->content.replace(at->first, at->second, height);
    }
    const View done = joined ? View(joined->constData(), size_t(joined->size())) : View(s->content);
    return writeStream(doc, contents, *s, done) && at.has_value();
}

// A font whose tab, line feed or carriage return draws with the space's glyph gets its glyph mapped
// back to the first of those characters; a reader then sees a control character where the text has a
// blank, and drops it. Those glyphs are mapped to the space.
void mapBlanksToSpace(Document& doc, long toUnicode) {
    std::optional<StreamData> s = readStream(doc, toUnicode);
    if (!s) return;
    std::string cmap = s->content;
    bool changed = false;
    int sources = 0; // source codes that begin each line of the current section
    for (size_t start = 0; start < cmap.size();) {
        size_t end = cmap.find('\n', start);
        if (end == cmap.npos) end = cmap.size();
        const View line = View(cmap).substr(start, end - start);
        if (line.ends_with("beginbfrange"))
            sources = 2;
        else if (line.ends_with("beginbfchar"))
            sources = 1;
        else if (line.starts_with("endbf"))
            sources = 0;
        else if (sources > 0) {
            size_t at = 0;
            for (int k = 0; k < sources && at != line.npos; ++k) at = line.find('>', at + 1);
            for (size_t p = at == line.npos ? line.npos : line.find('<', at); p != line.npos;
                 p = line.find('<', p + 1)) {
                const View code = line.substr(p, 6);
                if (code == "<0009>" || code == "<000A>" || code == "<000D>") {
                    cmap.replace(start + p, 6, "<0020>");
                    changed = true;
                }
            }
        }
        start = end + 1;
    }
    if (changed) writeStream(doc, toUnicode, *s, cmap);
}

// Every stream that Qt left in stored blocks (deflate_entry.h) and the pass has not rewritten, compressed.
void compressStored(Document& doc) {
    for (auto& [n, o] : doc.objects()) {
        if (o.replacement || nameOf(dictOf(o.body), "/Filter") != View("FlateDecode")) continue;
        std::optional<StreamData> s = readStream(doc, n, false);
        std::optional<size_t> size = s && s->deflated ? storedSize(s->stored) : std::nullopt;
        if (!size) continue;
        if (std::optional<std::string> content = inflate(s->stored, *size)) writeStream(doc, n, *s, *content);
    }
}

// The author in the document information, unless it has one.
void addAuthor(Document& doc, const QString& author) {
    std::optional<long> info = doc.trailerRef("/Info");
    std::optional<View> body = info ? doc.body(*info) : std::nullopt;
    if (author.isEmpty() || !body || valueOf(*body, "/Author")) return;
    const size_t close = body->rfind(">>");
    if (close == body->npos || body->find("<<") == body->npos) return;
    std::string out(*body);
    out.insert(close, "/Author " + textString(author) + "\n");
    doc.replace(*info, std::move(out));
}

} // namespace

std::optional<QByteArray> finishQtPdf(const QByteArray& pdf, const QString& author,
                                      std::optional<QSizeF> pagePoints) {
    Document doc(pdf);
    if (!doc.read()) return std::nullopt;
    const std::map<long, Widths> widths = tagFonts(doc);
    std::vector<std::pair<long, View>> pages;
    for (auto& [n, o] : doc.objects())
        if (nameOf(dictOf(o.body), "/Type") == View("Page")) pages.emplace_back(n, dictOf(o.body));
    for (const auto& [n, page] : pages) {
        std::optional<long> contents = refOf(page, "/Contents");
        if (!contents) continue;
        std::optional<PageBox> box = pagePoints ? mediaBoxOf(page) : std::nullopt;
        std::optional<std::pair<double, double>> turn;
        if (box) turn = std::make_pair(box->height, pagePoints->height());
        // The box changes with the turn only, so that the drawing stays where the page's top is.
        if (rewritePage(doc, *contents, pageFonts(doc, page), widths, turn)) {
            const View body = *doc.body(n);
            const size_t at = size_t(page.data() - body.data()) + box->at;
            doc.replace(n, replaced(body, at, box->length,
                                    "[0 0 " + points(pagePoints->width()) + " " +
                                        points(pagePoints->height()) + "]"));
        }
    }
    compressStored(doc);
    doc.compressor().release();
    releaseFreeMemory();
    addAuthor(doc, author);
    return doc.write();
}

} // namespace zp
