/*
 * Compares and copies documents field by field, and steps through their past states with an undo
 * and a redo stack. Each function that walks the fields defines ZL_EACH_FIELD and includes
 * document_fields.h, so all of them see the same list; the figure store is handled apart. Every
 * state has an id, and comparing the current id with the saved one decides whether the document
 * counts as modified.
 */
#include "model/history.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace zl {

namespace {

// Numbers compare bytewise (a NaN equals itself), texts by their characters.
template <typename T> bool sameField(const T& a, const T& b) {
    // Bytewise comparison also means that 0.0 and -0.0 count as different.
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

// The const_cast is there for lock and unlock. A store that cannot be locked counts as different,
// and only a store that was locked is unlocked.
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
#define ZL_EACH_FIELD(f)                                                                                     \
    if (!sameField(a.f, b.f)) return false;
#include "model/document_fields.h"
    return sameFigures(a, b);
}

void copyContent(Document& to, const Document& from) {
    if (&to == &from) return;
#define ZL_EACH_FIELD(f) to.f = from.f;
#include "model/document_fields.h"
    to.figures = from.figures;
}

std::size_t snapshotBytes(const Document& doc) {
    std::size_t n = sizeof(Document);
    // A string of capacity up to 15 is taken to live inside the string object, which
    // sizeof(Document) already covers.
    for (const auto* names : {&doc.LabelName, &doc.afontName})
        for (const std::string& s : *names) n += s.capacity() > 15 ? s.capacity() : 0;
    if (doc.figures.allocated()) n += FigureStore::kCapacity;
    return n;
}

std::deque<FieldSpan> plainContentSpans(const Document& doc) {
    std::deque<FieldSpan> spans;
    const auto* base = reinterpret_cast<const char*>(&doc);
#define ZL_EACH_FIELD(f)                                                                                     \
    if constexpr (std::is_trivially_copyable_v<decltype(doc.f)>)                                             \
        spans.push_back({std::size_t(reinterpret_cast<const char*>(&doc.f) - base), sizeof doc.f});
#include "model/document_fields.h"
    return spans;
}

std::size_t contentBegin(const Document& doc) {
    std::size_t first = sizeof doc;
    const auto* base = reinterpret_cast<const char*>(&doc);
#define ZL_EACH_FIELD(f) first = std::min(first, std::size_t(reinterpret_cast<const char*>(&doc.f) - base));
#include "model/document_fields.h"
    return first;
}
std::size_t contentEnd(const Document& doc) {
    return std::size_t(reinterpret_cast<const char*>(&doc.figures) - reinterpret_cast<const char*>(&doc));
}

void History::reset() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    // Ids are not reused, so an id saved earlier cannot match a later state by chance.
    currentId_ = nextId_++;
    savedId_ = currentId_;
}

History::Entry History::snapshot(const Document& doc, std::uint64_t id) const {
    return {std::make_unique<Document>(doc), id, snapshotBytes(doc)};
}

void History::record(const Document& before) {
    // A new change cuts off the redo branch. If state 5 was saved, undo led back to 4 and a change
    // is recorded, the new state is 6; state 5 is gone, and no undo or redo clears the modified
    // flag until the next save.
    for (const Entry& e : redo_) bytes_ -= e.bytes;
    redo_.clear();
    undo_.push_back(snapshot(before, currentId_));
    bytes_ += undo_.back().bytes;
    currentId_ = nextId_++;
    trim();
}

void History::trim() {
    // The newest step stays even when it alone exceeds the byte limit.
    while (undo_.size() > 1 && (undo_.size() > limits_.steps || bytes_ > limits_.bytes)) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
    }
}

bool History::step(std::deque<Entry>& from, std::deque<Entry>& to, Document& doc) {
    if (from.empty()) return false;
    Entry e = std::move(from.back());
    from.pop_back();
    // The present state must be captured before copyContent overwrites doc, or the opposite step
    // would have nothing to return to.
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
