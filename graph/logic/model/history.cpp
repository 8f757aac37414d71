#include "model/history.h"

#include <cstring>

namespace zl {

namespace {

// Every field of the graph that is plain numbers, in declaration order.
// clang-format off
#define ZL_PLAIN_FIELDS(X)                                                                                   \
    X(XScalemin) X(XScalemax) X(YScalemin) X(YScalemax) X(SXScalemin) X(SXScalemax) X(SYScalemin)            \
    X(SYScalemax) X(JikuStyle) X(JikuCrXM) X(JikuCrYM) X(JikuCrXM2) X(JikuCrYM2) X(JikuCrossX)               \
    X(JikuCrossY) X(KoushiX) X(KoushiY) X(KoushiXFlag) X(KoushiYFlag) X(NMemhMX1) X(NMemhSX1)                \
    X(NMemhMY1) X(NMemhSY1) X(LMemhMX1) X(LMemhSX1) X(LMemhMY1) X(LMemhSY1) X(SMemhMX1) X(SMemhSX1)          \
    X(SMemhMY1) X(SMemhSY1) X(NMemhMX2) X(NMemhSX2) X(NMemhMY2) X(NMemhSY2) X(LMemhMX2) X(LMemhSX2)          \
    X(LMemhMY2) X(LMemhSY2) X(SMemhMX2) X(SMemhSX2) X(SMemhMY2) X(SMemhSY2) X(NMemPMX) X(NMemPSX)            \
    X(NMemPMY) X(NMemPSY) X(LMemPMX) X(LMemPSX) X(LMemPMY) X(LMemPSY) X(SMemPMX) X(SMemPSX) X(SMemPMY)       \
    X(SMemPSY) X(MemTypeMX) X(MemTypeSX) X(MemTypeMY) X(MemTypeSY) X(MinMFlagMX) X(MinMFlagSX)               \
    X(MinMFlagMY) X(MinMFlagSY) X(MaxMFlagMX) X(MaxMFlagSX) X(MaxMFlagMY) X(MaxMFlagSY) X(NMCheckMX)         \
    X(NMCheckSX) X(NMCheckMY) X(NMCheckSY) X(LMCheckMX) X(LMCheckSX) X(LMCheckMY) X(LMCheckSY)               \
    X(SMCheckMX) X(SMCheckSX) X(SMCheckMY) X(SMCheckSY) X(leng1ten) X(leng2ten) X(leng1ha) X(leng2ha)        \
    X(leng1sa) X(leng2sa) X(LogMemoriMX) X(LogMemoriMY) X(LogMemoriSX) X(LogMemoriSY) X(ErrorBarBold)        \
    X(ErrorBarLen) X(Parte) X(PS) X(PT) X(Xyohakutate) X(Yyohakutate) X(Xyohakuyoko) X(Yyohakuyoko)          \
    X(Xlengthtate) X(Ylengthtate) X(Xlengthyoko) X(Ylengthyoko) X(Xyohaku) X(Yyohaku) X(Xlength)             \
    X(Ylength) X(PaperWidth) X(PaperHeight) X(Opval) X(Nseries) X(DataKosu) X(Xdata) X(Ydata) X(Ndata)       \
    X(Initxydata) X(Gridata) X(LSQX) X(ErrorBarFlag) X(XCurveData) X(YCurveData) X(nErrorBar)                \
    X(ErrorData) X(Labelkazu) X(pMojiX) X(pMojiY) X(pLabelsize) X(Angle) X(BoldFlag) X(Honsu) X(pLineX)      \
    X(pLineY) X(ArrowType) X(LineStyle) X(LineColor) X(pArrowheadlen) X(ArrowWidth) X(KigouKazu)             \
    X(KigouX) X(KigouY) X(KigouShurui) X(KigouColor) X(KigouSize) X(BoxKazu) X(BoxX) X(BoxY) X(BoxXsize)     \
    X(BoxYsize) X(BoxWaku) X(BoxCorner) X(BoxShadow) X(BoxShadowW) X(MetaPicCount) X(XMetaPic)               \
    X(YMetaPic) X(XsizeMetaPic) X(YsizeMetaPic) X(SizeMetaPic) X(BaiMetaPic) X(WakuMetaPic)                  \
    X(OffsetMetaPic)
// clang-format on

bool sameFigures(const Document& a, const Document& b) {
    auto& fa = const_cast<FigureStore&>(a.figures);
    auto& fb = const_cast<FigureStore&>(b.figures);
    if (fa.used() != fb.used()) return false;
    if (fa.used() == 0) return true;
    const uint8_t* pa = fa.lock();
    const uint8_t* pb = fb.lock();
    const bool same = pa && pb && std::memcmp(pa, pb, std::size_t(fa.used())) == 0;
    if (pa) fa.unlock();
    if (pb) fb.unlock();
    return same;
}

} // namespace

bool sameContent(const Document& a, const Document& b) {
#define ZL_SAME(f)                                                                                           \
    if (std::memcmp(&a.f, &b.f, sizeof a.f) != 0) return false;
    ZL_PLAIN_FIELDS(ZL_SAME)
#undef ZL_SAME
    return a.LabelName == b.LabelName && a.afontName == b.afontName && sameFigures(a, b);
}

void copyContent(Document& to, const Document& from) {
    if (&to == &from) return;
    std::string fileName = std::move(to.fileName), filePath = std::move(to.filePath);
    std::string caption = std::move(to.caption), templatePath = std::move(to.templatePath);
    const bool modified = to.modified;
    to = from;
    to.fileName = std::move(fileName);
    to.filePath = std::move(filePath);
    to.caption = std::move(caption);
    to.templatePath = std::move(templatePath);
    to.modified = modified;
}

std::size_t snapshotBytes(const Document& doc) {
    std::size_t n = sizeof(Document);
    for (const auto* names : {&doc.LabelName, &doc.afontName})
        for (const std::string& s : *names) n += s.capacity() > 15 ? s.capacity() : 0;
    if (doc.figures.allocated()) n += FigureStore::kCapacity;
    return n;
}

std::deque<FieldSpan> plainContentSpans(const Document& doc) {
    std::deque<FieldSpan> spans;
    const auto* base = reinterpret_cast<const char*>(&doc);
#define ZL_SPAN(f) spans.push_back({std::size_t(reinterpret_cast<const char*>(&doc.f) - base), sizeof doc.f});
    ZL_PLAIN_FIELDS(ZL_SPAN)
#undef ZL_SPAN
    return spans;
}

std::size_t contentBegin(const Document& doc) {
    return std::size_t(reinterpret_cast<const char*>(&doc.XScalemin) - reinterpret_cast<const char*>(&doc));
}
std::size_t contentEnd(const Document& doc) {
    return std::size_t(reinterpret_cast<const char*>(&doc.figures) - reinterpret_cast<const char*>(&doc));
}

void History::reset() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    currentId_ = nextId_++;
    savedId_ = currentId_;
}

History::Entry History::snapshot(const Document& doc, std::uint64_t id) const {
    return {std::make_unique<Document>(doc), id, snapshotBytes(doc)};
}

void History::record(const Document& before) {
    for (const Entry& e : redo_) bytes_ -= e.bytes;
    redo_.clear();
    undo_.push_back(snapshot(before, currentId_));
    bytes_ += undo_.back().bytes;
    currentId_ = nextId_++;
    trim();
}

void History::trim() {
    while (undo_.size() > 1 && (undo_.size() > limits_.steps || bytes_ > limits_.bytes)) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
    }
}

bool History::step(std::deque<Entry>& from, std::deque<Entry>& to, Document& doc) {
    if (from.empty()) return false;
    Entry e = std::move(from.back());
    from.pop_back();
    Entry now = snapshot(doc, currentId_);
    bytes_ += now.bytes;
    bytes_ -= e.bytes;
    to.push_back(std::move(now));
    copyContent(doc, *e.state);
    currentId_ = e.id;
    doc.modified = currentId_ != savedId_;
    return true;
}

bool History::undo(Document& doc) { return step(undo_, redo_, doc); }
bool History::redo(Document& doc) { return step(redo_, undo_, doc); }

} // namespace zl
