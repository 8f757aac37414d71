// The data reading as it stood before its lines were handed to the parser in place, kept word for word
// as the reference that the differential reading test holds the present reading against. (Only the
// namespace differs, and the two entry points at its end stand for readDataText and readDataStream.)
#include "reading_reference.h"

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

// clang-format off
namespace reading_reference {
using namespace zl;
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
    int error() const { return errno_; }

private:
    bool refill(); // appends more text to buf_; false at the end or on an error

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
};

bool LineReader::refill() {
    if (ended_) return false;
    buf_.erase(0, pos_);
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

// Where the first line end (CR or LF) at or after from lies, or npos. (The library's find_first_of
// looks each character up in the set with a call of its own.)
size_t lineEnd(const std::string& text, size_t from) {
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = from;
    // Eight characters at a time up to the word that holds one: a byte of x ^ pattern is zero where x
    // holds the pattern's character, and (v - ones) & ~v & highs is nonzero exactly when v has a zero.
    constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        std::memcpy(&x, p + i, 8);
        const uint64_t lf = x ^ (ones * '\n'), cr = x ^ (ones * '\r');
        if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs) break;
    }
    for (; i < n; ++i)
        if (p[i] == '\n' || p[i] == '\r') return i;
    return std::string::npos;
}

LineReader::Status LineReader::next(std::string& line) {
    for (;;) {
        size_t k = lineEnd(buf_, pos_);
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
            line.assign(buf_, pos_, k - pos_);
            pos_ = after;
            if (line.size() > kMaxLineBytes) {
                line.resize(kMaxLineBytes);
                return Status::TooLong;
            }
            return Status::Line;
        }
        if (skipping_) {
            pos_ = buf_.size();
        } else if (buf_.size() - pos_ > kMaxLineBytes) {
            skipping_ = true;
            line.assign(buf_, pos_, kMaxLineBytes);
            pos_ = buf_.size();
            return Status::TooLong;
        }
        if (!refill()) {
            if (!skipping_ && pos_ < buf_.size()) {
                line.assign(buf_, pos_, std::string::npos);
                pos_ = buf_.size();
                return Status::Line;
            }
            skipping_ = false;
            return errno_ ? Status::Error : Status::End;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Messages.

void tell(UiPort& ui, const std::string& text) { ui.messageBox(text, kCaption, MB_OK | MB_ICONEXCLAMATION); }

void tellFileError(UiPort& ui, int err) { showFileError(ui, fileErrorFromErrno(err), FileAccess::Read); }

// A curve count as the messages write it: with a leading blank.
std::string countText(int n) { return " " + std::to_string(n); }

// ---------------------------------------------------------------------------------------------------
// The reading.

class Reading {
public:
    Reading(Document& doc, ReadingState& state, UiPort& ui);
    ~Reading() { endWait(); }

    // One line of the text, without its end; false when a message stopped the reading.
    bool line(std::string& text);
    // A line too long for the parser: the message, and the reading stops.
    void tooLong();
    // Counts a line of length bytes against the text's bounds; past them the message, and false.
    bool withinBounds(size_t bytes);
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

bool Reading::line(std::string& text) {
    text.push_back('\n');
    // The parser counts physical lines in 16 bits; past the header lines any count of at least
    // topskip serves, so a long file cannot wrap it round into the header again.
    int16_t physlines = int16_t(std::min<int32_t>(physical_, 32767));
    int16_t maxcolumn = 0, readchar = 0;
    int16_t r = zb::TextVar(text.data(), varX_.data(), varN_.data(), varFlag_.data(), &posX_, &linecount_,
                            &posF_, &physlines, &maxcolumn, &readchar);
    text.pop_back();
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

bool Reading::withinBounds(size_t bytes) {
    ++textLines_;
    textBytes_ += int64_t(bytes) + 1;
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
    std::string text;
    for (;;) {
        LineReader::Status st = lines.next(text);
        if (st == LineReader::Status::End) break;
        if (st == LineReader::Status::Error) {
            reading.fileError(lines.error());
            break;
        }
        if (st == LineReader::Status::TooLong) {
            reading.tooLong();
            break;
        }
        if (!reading.withinBounds(text.size()) || !reading.line(text)) break;
    }
    return reading.finish();
}

} // namespace

ReadResult readDataStream(Document& doc, ReadingState& state, std::FILE* f, std::string_view head,
                          UiPort& ui) {
    LineReader lines(f, head);
    return readLines(doc, state, lines, ui);
}

ReadResult readDataText(Document& doc, ReadingState& state, std::string_view text, UiPort& ui) {
    LineReader lines(text);
    return readLines(doc, state, lines, ui);
}

} // namespace reading_reference
// clang-format on
