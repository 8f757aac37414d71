#include "io/reading.h"

#include "cp932.h"
#include "fit/autoscale.h"
#include "model/file_io.h"
#include "model/ui_text.h"
#include "user.h"
#include "zepbind.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace zl {
namespace {

// The value table of one reading: room for 32000 numbers, 16000 lines and 128000 fields.
constexpr int16_t kVarXmax = 32000;
constexpr int16_t kVarNmax = 16000;
constexpr int32_t kVarFmax = 128000;
// The parser takes at most 32767 characters at a time; a line goes to it with its LF.
constexpr size_t kMaxLineBytes = 32766;
constexpr size_t kChunkBytes = 65536;
// A text is read up to these bounds whatever its lines hold: blank lines, comments and lines without
// numbers count towards none of the table's limits, and a stream of them may never end.
constexpr int32_t kMaxTextLines = 4000000;
constexpr int64_t kMaxTextBytes = int64_t(256) << 20;
constexpr int kPreviewChars = 5000;
constexpr size_t kClipboardPreviewBytes = 5000;

// ---------------------------------------------------------------------------------------------------
// Lines of a data text, from a file or from memory.

class LineReader {
public:
    enum class Status { Line, TooLong, End, Error };

    // head: the first bytes of the file, read from it already.
    LineReader(std::FILE* file, std::string_view head) : file_(file), head_(head) {}
    explicit LineReader(std::string_view text) : memory_(text) {}

    // The next line without its end (LF, CR LF or a lone CR). A line too long for the parser comes
    // as TooLong with its first kMaxLineBytes bytes as soon as they are there, so that a text without
    // line ends (a device that never ends) is not read on; a further call goes on behind that line.
    Status next(std::string& line);
    // Lines for the parser, without a copy: from the next line on, the whole lines that follow one
    // another in the buffer, in place. Each ends in LF or CR LF (a lone CR is made an LF, the last line
    // of a text without a line end gets an LF), and a zero byte follows them, standing on the byte
    // behind them until the next call. The first line always comes; a further one only while the run
    // has fewer than `most` lines and its bytes, one more a line, stay within `room`, and while the
    // run fits the parser's portion. TooLong, End and Error come as from next when they come first.
    struct Run {
        char* text = nullptr;
        size_t length = 0; // of the text, line ends included
        int32_t lines = 0;
        int64_t bytes = 0; // of the lines without their ends
    };
    Status nextRun(Run& run, int64_t most, int64_t room);
    int error() const { return errno_; }

private:
    bool refill(); // appends more text to buf_; false at the end or on an error
    // Where the first line end (CR or LF) at or after from lies, or npos. Most texts hold no CR, or
    // one a line: the next CR is sought once and kept until the search has passed it or the buffer
    // changes, and the LF is sought up to it.
    size_t lineEnd(size_t from) {
        if (nextCr_ == std::string::npos || nextCr_ < from) findCr(from);
        const void* lf = std::memchr(buf_.data() + from, '\n', nextCr_ - from);
        if (lf != nullptr) return size_t(static_cast<const char*>(lf) - buf_.data());
        return nextCr_ < buf_.size() ? nextCr_ : std::string::npos;
    }
    void findCr(size_t from);
    // Finds the next line: its bytes [begin, begin + length) of buf_, and the place of its line end
    // (npos for the last line when the text does not end in one).
    Status find(size_t& begin, size_t& length, size_t& endAt);
    // Puts back the byte that the zero behind the last text covered.
    void restore() {
        if (covered_ != std::string::npos) buf_[covered_] = coveredByte_;
        covered_ = std::string::npos;
    }

    std::FILE* file_ = nullptr;
    std::string head_;
    std::string_view memory_;
    bool started_ = false;
    bool ended_ = false;
    int errno_ = 0;
    std::unique_ptr<QStringDecoder> utf16_;
    std::string raw_;
    std::string buf_;
    size_t pos_ = 0;
    bool skipping_ = false; // inside a line that is too long, which was given already
    size_t covered_ = std::string::npos;
    size_t nextCr_ = std::string::npos; // the first CR at or after the last search's start (size: none)
    char coveredByte_ = 0;
};

bool LineReader::refill() {
    if (ended_) return false;
    buf_.erase(0, pos_);
    nextCr_ = std::string::npos;
    pos_ = 0;
    std::string_view chunk;
    if (file_ && !head_.empty()) {
        raw_.swap(head_);
        head_.clear();
        chunk = raw_;
    } else if (file_) {
        raw_.resize(kChunkBytes);
        size_t got = std::fread(raw_.data(), 1, raw_.size(), file_);
        raw_.resize(got);
        if (got < kChunkBytes) {
            ended_ = true;
            if (std::ferror(file_)) errno_ = errno ? errno : EIO;
        }
        chunk = raw_;
    } else {
        chunk = memory_.substr(0, kChunkBytes);
        memory_.remove_prefix(chunk.size());
        if (memory_.empty()) ended_ = true;
    }
    if (!started_) {
        started_ = true;
        if (chunk.substr(0, 3) == "\xEF\xBB\xBF") {
            chunk.remove_prefix(3);
        } else if (chunk.substr(0, 2) == "\xFF\xFE" || chunk.substr(0, 2) == "\xFE\xFF") {
            bool le = chunk[0] == '\xFF';
            chunk.remove_prefix(2);
            utf16_ =
                std::make_unique<QStringDecoder>(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        }
    }
    if (utf16_) {
        QString s = (*utf16_)(QByteArrayView(chunk.data(), qsizetype(chunk.size())));
        buf_ += s.toUtf8().toStdString();
    } else {
        buf_.append(chunk);
    }
    return !chunk.empty() || !ended_;
}

void LineReader::findCr(size_t from) { nextCr_ = std::min(buf_.find('\r', from), buf_.size()); }

LineReader::Status LineReader::find(size_t& begin, size_t& length, size_t& endAt) {
    for (;;) {
        size_t k = lineEnd(pos_);
        if (k != std::string::npos) {
            // A CR at the end of what is there may be the first half of CR LF.
            if (buf_[k] == '\r' && k + 1 == buf_.size() && !ended_) {
                refill();
                continue;
            }
            size_t after = k + 1;
            if (buf_[k] == '\r' && after < buf_.size() && buf_[after] == '\n') ++after;
            if (skipping_) {
                skipping_ = false;
                pos_ = after;
                continue;
            }
            begin = pos_;
            length = k - pos_;
            endAt = k;
            pos_ = after;
            if (length > kMaxLineBytes) {
                length = kMaxLineBytes;
                return Status::TooLong;
            }
            return Status::Line;
        }
        if (skipping_) {
            pos_ = buf_.size();
        } else if (buf_.size() - pos_ > kMaxLineBytes) {
            skipping_ = true;
            begin = pos_;
            length = kMaxLineBytes;
            pos_ = buf_.size();
            return Status::TooLong;
        }
        if (!refill()) {
            if (!skipping_ && pos_ < buf_.size()) {
                begin = pos_;
                length = buf_.size() - pos_;
                endAt = std::string::npos;
                pos_ = buf_.size();
                return Status::Line;
            }
            skipping_ = false;
            return errno_ ? Status::Error : Status::End;
        }
    }
}

LineReader::Status LineReader::next(std::string& line) {
    restore();
    size_t begin = 0, length = 0, end = 0;
    const Status st = find(begin, length, end);
    if (st == Status::Line || st == Status::TooLong) line.assign(buf_, begin, length);
    return st;
}

LineReader::Status LineReader::nextRun(Run& run, int64_t most, int64_t room) {
    // Within this the parser takes a run whole.
    constexpr size_t kRunBytes = 32000;
    restore();
    size_t begin = 0, length = 0, end = 0;
    const Status st = find(begin, length, end);
    run.text = buf_.data() + begin;
    run.length = length;
    if (st != Status::Line) return st;
    run.lines = 1;
    run.bytes = int64_t(length);
    if (end == std::string::npos) {
        // The last line, without an end: the text is over, its LF goes behind it, and the string's
        // own zero behind that.
        buf_.push_back('\n');
        nextCr_ = std::string::npos;
        pos_ = buf_.size();
        run.text = buf_.data() + begin;
        run.length = pos_ - begin;
        return st;
    }
    // A lone CR ends a line as an LF does.
    if (buf_[end] == '\r' && pos_ == end + 1) buf_[end] = '\n';
    // The further lines as find takes them, as long as they are all in the buffer: a line that is not,
    // or that does not fit, comes first in the next run.
    while (run.lines < most) {
        const size_t k = lineEnd(pos_);
        if (k == std::string::npos) break;
        size_t after = k + 1;
        if (buf_[k] == '\r') {
            if (after == buf_.size()) {
                if (!ended_) break; // perhaps the first half of CR LF
            } else if (buf_[after] == '\n') {
                ++after;
            }
        }
        const size_t n = k - pos_;
        if (n > kMaxLineBytes || after - begin > kRunBytes || run.bytes + run.lines + int64_t(n) + 1 > room)
            break;
        if (buf_[k] == '\r' && after == k + 1) buf_[k] = '\n';
        ++run.lines;
        run.bytes += int64_t(n);
        pos_ = after;
    }
    // At the end of the buffer the string's own zero follows.
    if (pos_ < buf_.size()) {
        covered_ = pos_;
        coveredByte_ = buf_[pos_];
        buf_[pos_] = '\0';
    }
    run.length = pos_ - begin;
    return st;
}

// ---------------------------------------------------------------------------------------------------
// Messages.

void tell(UiPort& ui, const std::string& text) { ui.messageBox(text, kCaption, MB_OK | MB_ICONEXCLAMATION); }

void tellFileError(UiPort& ui, int err) { showFileError(ui, fileErrorFromErrno(err), FileAccess::Read); }

// A curve count as the messages write it: with a leading blank.
std::string countText(int n) { return " " + std::to_string(n); }

bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80             ? 1
                     : (c & 0xe0) == 0xc0 ? 2
                     : (c & 0xf0) == 0xe0 ? 3
                     : (c & 0xf8) == 0xf0 ? 4
                                          : 0;
        if (len == 0 || (len == 2 && c < 0xc2) || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
        i += len;
    }
    return true;
}

// A line of the preview in UTF-8: as it is when it is UTF-8 already, else taken as code page 932.
std::string displayLine(const std::string& bytes) {
    return isValidUtf8(bytes) ? bytes : zp::cp932ToUtf8(bytes);
}

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------------
// The reading.

class Reading {
public:
    Reading(Document& doc, ReadingState& state, UiPort& ui);
    ~Reading() { endWait(); }

    // Lines of the text, each ending in LF or CR LF, followed by a zero byte; false when a message
    // stopped the reading.
    bool lines(char* text, size_t length);
    // One call of the parser on text, which stands at `from` in the lines; from advances by what it read.
    bool portion(char* text, size_t& from);
    // A line too long for the parser: the message, and the reading stops.
    void tooLong();
    // Counts lines of `bytes` bytes in all (without their ends) against the text's bounds; past them
    // the message, and false.
    bool withinBounds(int32_t lines, int64_t bytes);
    // What the text's bounds leave: lines, and their bytes with one more a line.
    int64_t linesLeft() const { return kMaxTextLines - textLines_; }
    int64_t bytesLeft() const { return kMaxTextBytes - textBytes_; }
    void fileError(int err) {
        endWait();
        tellFileError(ui_, err);
        result_.stopped = true;
    }
    // The curves from the value table.
    ReadResult finish();
    bool stopped() const { return result_.stopped; }

private:
    int16_t storeSeries(int j, int16_t& errorFlag);
    int16_t storeWithErrors(int j, int16_t& errorFlag);
    int16_t varStore(int columnX, int columnY, float* x, float* y, int room);
    bool accept(int16_t n, int16_t errorFlag);
    // The wait cursor goes before any message is shown.
    void stop(const std::string& text) {
        endWait();
        tell(ui_, text);
        result_.stopped = true;
    }
    void endWait() {
        if (waiting_) ui_.waitCursor(false);
        waiting_ = false;
    }

    Document& doc_;
    UiPort& ui_;
    ReadSettings s_;
    MulAdd mul_;
    ReadResult result_;
    bool waiting_ = false;

    std::vector<float> varX_;
    std::vector<int16_t> varN_;
    std::vector<uint16_t> varFlag_;
    int16_t posX_ = 0, linecount_ = 0;
    int32_t posF_ = 0;
    int32_t physical_ = 0; // physical lines consumed, counted here where 16 bits do not run out
    int32_t textLines_ = 0;
    int64_t textBytes_ = 0;
    int16_t maxColumn_ = 0;

    std::vector<float> x_, y_, scratch_;
    std::array<std::vector<float>, 4> err_;
};

Reading::Reading(Document& doc, ReadingState& state, UiPort& ui)
    : doc_(doc), ui_(ui), varX_(kVarXmax), varN_(kVarNmax), varFlag_(size_t(kVarFmax / 16)), x_(kMaxPoints),
      y_(kMaxPoints), scratch_(kMaxPoints) {
    normaliseSettings(state.settings);
    s_ = state.settings;
    mul_ = state.mulAdd;
    normaliseMulAdd(mul_);
    for (auto& e : err_) e.assign(kMaxErrorPoints, 0.0f);
    ui_.waitCursor(true);
    waiting_ = true;
    zb::TextVarParam(s_.topskip, s_.nreadlines, s_.skiplines, kVarXmax, kVarNmax, kVarFmax, s_.tabsAsBlanks);
}

bool Reading::lines(char* text, size_t length) {
    for (size_t from = 0; from < length;) {
        if (!portion(text + from, from)) return false;
        if (from < length) {
            // Stopped at a marker line or at a zero byte: the rest of that line is not read, as when
            // each line went to the parser alone.
            const void* lf = std::memchr(text + from, '\n', length - from);
            from = lf != nullptr ? size_t(static_cast<const char*>(lf) - text) + 1 : length;
        }
    }
    return true;
}

bool Reading::portion(char* text, size_t& from) {
    // The parser counts physical lines in 16 bits; past the header lines any count of at least
    // topskip serves, so a long file cannot wrap it round into the header again.
    int16_t physlines = int16_t(std::min<int32_t>(physical_, 32767));
    int16_t maxcolumn = 0, readchar = 0;
    int16_t r = zb::TextVar(text, varX_.data(), varN_.data(), varFlag_.data(), &posX_, &linecount_, &posF_,
                            &physlines, &maxcolumn, &readchar);
    from += size_t(readchar);
    if (r < 0) {
        switch (r) {
        case -1: stop(uiText("zl::Reading", "数値の数が32000以上あり、読めません")); break;
        case -2: stop(uiText("zl::Reading", "行数が16000以上あり、読めません")); break;
        case -3: stop(uiText("zl::Reading", "項目の数が128000以上あり、読めません")); break;
        default: stop(uiText("zl::Reading", "オーバーしました")); break;
        }
        return false;
    }
    physical_ += r;
    // Each call reports the widest line of its own call only; the reading needs the widest of all.
    maxColumn_ = std::max(maxColumn_, maxcolumn);
    return true;
}

void Reading::tooLong() {
    stop(fillArgs(uiText("zl::Reading", "1行の文字数が%1を越える行があり、読めません"),
                  {std::to_string(kMaxLineBytes)}));
}

bool Reading::withinBounds(int32_t lines, int64_t bytes) {
    textLines_ += lines;
    textBytes_ += bytes + lines;
    if (textLines_ > kMaxTextLines) {
        stop(fillArgs(uiText("zl::Reading", "テキストの行数が%1を越えるため、読み込みを中止します"),
                      {std::to_string(kMaxTextLines)}));
        return false;
    }
    if (textBytes_ > kMaxTextBytes) {
        stop(fillArgs(uiText("zl::Reading", "テキストの大きさが%1バイトを越えるため、読み込みを中止します"),
                      {std::to_string(kMaxTextBytes)}));
        return false;
    }
    return true;
}

int16_t Reading::varStore(int columnX, int columnY, float* x, float* y, int room) {
    auto column = [](int c) { return int16_t(std::clamp(c, 0, 32767)); };
    return zb::VarStore(varX_.data(), varFlag_.data(), varN_.data(), linecount_, column(columnX),
                        column(columnY), x, y, int16_t(room));
}

int16_t Reading::storeWithErrors(int j, int16_t& errorFlag) {
    int room = std::clamp(kMaxPoints - doc_.DataKosu, 0, kMaxErrorPoints);
    int xc = s_.xIndex - 1;
    std::vector<int16_t> counts;
    if (s_.xErrors) {
        counts.push_back(varStore(xc, xc + 1, scratch_.data(), err_[kErrorX1].data(), room));
        counts.push_back(varStore(xc, xc + 2, scratch_.data(), err_[kErrorX2].data(), room));
    }
    if (s_.yErrors) {
        counts.push_back(varStore(xc, j + 1, scratch_.data(), err_[kErrorY1].data(), room));
        counts.push_back(varStore(xc, j + 2, scratch_.data(), err_[kErrorY2].data(), room));
    }
    int16_t n = varStore(xc, j, x_.data(), y_.data(), room);
    counts.push_back(n);
    errorFlag = int16_t((s_.xErrors ? 1 : 0) | (s_.yErrors ? 2 : 0));
    // A store that overflows its room is over the error limit, unless the point store left less
    // room than that: then it is the point limit that was reached.
    bool pointsTighter = kMaxPoints - doc_.DataKosu < kMaxErrorPoints;
    for (int16_t c : counts)
        if (c < 0) return pointsTighter ? -1 : -3;
    for (int16_t c : counts)
        if (c != n) return -2;
    if (doc_.nErrorBar + n > kMaxErrorPoints) return -3;
    return n;
}

int16_t Reading::storeSeries(int j, int16_t& errorFlag) {
    errorFlag = 0;
    int room = std::clamp(kMaxPoints - doc_.DataKosu, 0, kMaxPoints);
    if (s_.yOnly)
        return zb::VarStoreYonly(varX_.data(), varFlag_.data(), varN_.data(), linecount_,
                                 int16_t(std::clamp(j, -1, 32767)), x_.data(), y_.data(), int16_t(room));
    if (!s_.xErrors && !s_.yErrors) return varStore(s_.xIndex - 1, j, x_.data(), y_.data(), room);
    return storeWithErrors(j, errorFlag);
}

// Takes the n points just stored into the document as a new curve; false when the reading stops.
bool Reading::accept(int16_t n, int16_t errorFlag) {
    if (n == 0) return true;
    if (n < 0) {
        if (n == -2)
            stop(uiText("zl::Reading", "誤差データの数に誤りがあります\n読み込みを中止します"));
        else if (n == -3)
            stop(uiText("zl::Reading", "誤差データの合計数が200を越えます\n読み込みを中止します"));
        else
            stop(uiText("zl::Reading", "データ点の数が16000を越えます\n読み込みを中止します"));
        return false;
    }
    if (doc_.Nseries >= kMaxCurves) {
        stop(fillArgs(uiText("zl::Reading", "データ系列の数が%1以上になりました\n読み込みを中止します"),
                      {countText(kMaxCurves)}));
        return false;
    }
    bool mulX = mul_.xMul != 1 || mul_.xAdd != 0;
    bool mulY = mul_.yMul != 1 || mul_.yAdd != 0;
    int first = doc_.DataKosu + 1;
    for (int k = 0; k < n; ++k) {
        float x = x_[k], y = y_[k];
        if (mulX) {
            x = x * mul_.xMul;
            x = x + mul_.xAdd;
        }
        if (mulY) {
            y = y * mul_.yMul;
            y = y + mul_.yAdd;
        }
        doc_.Xdata[first + k] = x;
        doc_.Ydata[first + k] = y;
    }
    doc_.DataKosu = int16_t(doc_.DataKosu + n);
    appendCurve(doc_, n);
    if (errorFlag) {
        // The error values are distances from the point on the data's own scale: they take the
        // multiplier, but not the shift.
        for (int k = 0; k < n; ++k) {
            auto& row = doc_.ErrorData[doc_.nErrorBar + k];
            for (int c = 0; c < 4; ++c) {
                const bool x = c <= kErrorX2;
                bool used = x ? (errorFlag & 1) : (errorFlag & 2);
                float mul = x ? mul_.xMul : mul_.yMul;
                row[c] = used ? err_[c][k] * mul : 0.0f;
            }
        }
        doc_.nErrorBar = int16_t(doc_.nErrorBar + n);
        doc_.ErrorBarFlag[doc_.Nseries] = errorFlag;
    }
    ++result_.curves;
    markModified(doc_);
    return true;
}

ReadResult Reading::finish() {
    if (result_.stopped) return result_;
    int first, last;
    if (s_.yIndex == 0) {
        first = 0;
        last = (s_.layout == 0 ? linecount_ : maxColumn_) - 1;
    } else if (s_.yIndex == -1 && s_.yOnly) {
        first = last = -1;
    } else {
        first = last = s_.yIndex - 1;
    }
    zb::VarStoreParam(s_.xWindowOn, s_.xWindowLow, s_.xWindowHigh, s_.layout);
    zb::VarStoreYonlyParam(s_.xStart, s_.xStep);

    int xc = s_.xIndex - 1;
    bool withErrors = !s_.yOnly && (s_.xErrors || s_.yErrors);
    for (int j = first; j <= last; ++j) {
        if (s_.yIndex == 0 && !s_.yOnly) {
            if (j == xc) continue;
            if (s_.xErrors && (j == xc + 1 || j == xc + 2)) continue;
        }
        int16_t errorFlag = 0;
        int16_t n = storeSeries(j, errorFlag);
        if (!accept(n, errorFlag)) return result_;
        if (withErrors && s_.yErrors) j += 2;
    }
    if (result_.curves == 0) {
        stop(uiText("zl::Reading", "データがありません"));
        result_.oneColumnOnly = s_.layout != 0 && !s_.yOnly && maxColumn_ == 1;
    }
    return result_;
}

// Feeds every line of the reader to the reading.
ReadResult readLines(Document& doc, ReadingState& state, LineReader& lines, UiPort& ui) {
    Reading reading(doc, state, ui);
    LineReader::Run run;
    for (;;) {
        LineReader::Status st = lines.nextRun(run, reading.linesLeft(), reading.bytesLeft());
        if (st == LineReader::Status::End) break;
        if (st == LineReader::Status::Error) {
            reading.fileError(lines.error());
            break;
        }
        if (st == LineReader::Status::TooLong) {
            reading.tooLong();
            break;
        }
        if (!reading.withinBounds(run.lines, run.bytes) || !reading.lines(run.text, run.length)) break;
    }
    return reading.finish();
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

void normaliseSettings(ReadSettings& s) {
    if (s.topskip < 0) s.topskip = 0;
    if (s.nreadlines <= 0) s.nreadlines = 32767;
    if (s.skiplines <= 0) s.skiplines = 1;
    if (s.yOnly) {
        if (s.yIndex < -1) s.yIndex = -1;
    } else if (s.yIndex < 0) {
        s.yIndex = 0;
    }
    if (s.sectionNumber < 0) s.sectionNumber = 1;
    // Column 0 does not exist: the library would read in front of the first field.
    if (s.xIndex < 1) s.xIndex = 1;
}

void normaliseMulAdd(MulAdd& m) {
    if (m.xMul == 0) m.xMul = 1;
    if (m.yMul == 0) m.yMul = 1;
}

bool openReadingDialog(ReadingState& state, const Document& doc) {
    state.mulAdd = MulAdd{};
    return state.scaleState == 0 && doc.DataKosu <= 0;
}

void takeAdjustScaleBox(ReadingState& state, bool ticked) { state.scaleState = ticked ? 1 : 2; }

void documentWasReset(ReadingState& state) { state.scaleState = 0; }

bool checkCurveRoom(const Document& doc, UiPort& ui) {
    if (doc.Nseries < kMaxCurves) return true;
    std::string max = countText(kMaxCurves);
    tell(ui, fillArgs(uiText("zl::Reading",
                             "グラフの総本数が%1本を越えてしまいます\n%1本以上のグラフは表示できません\n"
                             "読み込みを中止します"),
                      {max}));
    return false;
}

std::optional<std::string> chooseDataFile(const Document& doc, UiPort& ui) {
    if (!checkCurveRoom(doc, ui)) return std::nullopt;
    FileDialogRequest req;
    req.title = uiText("zl::Reading", "データを開く");
    // The reading takes any text: CSV exports and .dat files are offered beside the text files.
    req.filter =
        uiText("zl::Reading", "Data Files (*.TXT;*.CSV;*.DAT)|*.TXT;*.CSV;*.DAT|Text File (*.TXT)|*.TXT|"
                              "CSV File (*.CSV)|*.CSV|Data File (*.DAT)|*.DAT|All Files (*.*)|*.*|");
    req.filterIndex = 1;
    return ui.openFileName(req);
}

std::optional<std::string> previewFile(const std::string& path, UiPort& ui) {
    int openError = 0;
    FilePtr f(openForReading(path, openError));
    if (!f) {
        showFileError(ui, openError, FileAccess::Read);
        return std::nullopt;
    }
    LineReader lines(f.get(), {});
    std::string out, text;
    size_t chars = 0;
    for (;;) {
        LineReader::Status st = lines.next(text);
        if (st == LineReader::Status::End) break;
        if (st == LineReader::Status::Error) {
            tellFileError(ui, lines.error());
            return std::nullopt;
        }
        std::string shown = displayLine(text) + "\r\n";
        out += shown;
        chars += utf8Length(shown);
        if (chars > size_t(kPreviewChars)) {
            out += uiText("zl::Reading", "....（以下省略）....");
            break;
        }
    }
    return out;
}

std::string previewClipboard(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= kClipboardPreviewBytes) return std::string(text);
    std::string_view head = text.substr(0, kClipboardPreviewBytes);
    size_t lf = head.rfind('\n');
    if (lf != std::string_view::npos) {
        head = head.substr(0, lf + 1);
    } else {
        // One line longer than the preview: cut it where a character ends.
        size_t end = head.size();
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        head = head.substr(0, end);
    }
    return std::string(head) + uiText("zl::Reading", "････（以下省略）････") + "\r\n";
}

ReadResult readDataFile(Document& doc, ReadingState& state, const std::string& path, UiPort& ui) {
    int openError = 0;
    FilePtr f(openForReading(path, openError));
    if (!f) {
        normaliseSettings(state.settings);
        showFileError(ui, openError, FileAccess::Read);
        return ReadResult{0, true};
    }
    return readDataStream(doc, state, f.get(), {}, ui);
}

ReadResult readDataStream(Document& doc, ReadingState& state, std::FILE* f, std::string_view head,
                          UiPort& ui) {
    LineReader lines(f, head);
    return readLines(doc, state, lines, ui);
}

ReadResult readDataText(Document& doc, ReadingState& state, std::string_view text, UiPort& ui) {
    LineReader lines(text);
    return readLines(doc, state, lines, ui);
}

ReadResult readClipboardText(Document& doc, ReadingState& state, std::string_view text, UiPort& ui) {
    return readDataText(doc, state, text.substr(0, text.find('\0')), ui);
}

bool afterReading(Document& doc, ReadingState& state, int16_t nseriesBefore, UiPort& ui) {
    if (doc.Nseries == nseriesBefore) return false;
    if (state.scaleState != 1)
        autoscaleDocument(doc, state.scaleState);
    else
        scaleCheck(doc, ui, state.scaleState);
    state.scaleState = 1;
    return true;
}

} // namespace zl
