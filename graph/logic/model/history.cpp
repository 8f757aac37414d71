#include "model/history.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace zl {

namespace {

// Numbers compare bytewise (a NaN equals itself), texts by their characters.
template <typename T> bool sameField(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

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

// ---------------------------------------------------------------------------------------------------
// Deltas between two states.

namespace {

// The fields that are not plain bytes (the texts), each in a slot of its own type; the plain ones take
// no room.
struct Empty {};
struct TextFields {
#define ZL_EACH_FIELD(f)                                                                                     \
    [[no_unique_address]] std::conditional_t<std::is_trivially_copyable_v<decltype(Document::f)>, Empty,     \
                                             decltype(Document::f)>                                          \
        f;
#include "model/document_fields.h"
};

// A text field (one that is not plain bytes) copied into or out of its slot; plain ones are left.
template <typename To, typename From> void copyText(To& to, const From& from) {
    if constexpr (!std::is_trivially_copyable_v<From>) to = from;
}
template <typename T> bool sameText(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return true;
    else
        return a == b;
}

bool sameTexts(const Document& a, const Document& b) {
#define ZL_EACH_FIELD(f)                                                                                     \
    if (!sameText(a.f, b.f)) return false;
#include "model/document_fields.h"
    return true;
}

// Runs of differing bytes closer together than this are stored as one.
constexpr std::size_t kRunGap = 16;

} // namespace

struct History::Delta {
    std::vector<std::uint32_t> offsets, lengths; // runs of the plain fields, from the document's start
    std::string bytes;                           // the runs' bytes, one after the other
    std::unique_ptr<TextFields> texts;           // when a text differs
    std::unique_ptr<FigureStore> figures;        // when the figures differ

    // How state differs from base.
    Delta(const Document& state, const Document& base) {
        const auto* s = reinterpret_cast<const char*>(&state);
        const auto* b = reinterpret_cast<const char*>(&base);
        for (const FieldSpan& span : plainContentSpans(state)) {
            std::size_t i = span.offset;
            const std::size_t end = span.offset + span.size;
            while (i < end) {
                // Whole blocks of equal bytes are passed over first.
                while (i + 64 <= end && std::memcmp(s + i, b + i, 64) == 0) i += 64;
                while (i < end && s[i] == b[i]) ++i;
                if (i >= end) break;
                std::size_t j = i + 1, same = 0;
                for (; j < end && same < kRunGap; ++j) same = s[j] == b[j] ? same + 1 : 0;
                j -= same;
                offsets.push_back(std::uint32_t(i));
                lengths.push_back(std::uint32_t(j - i));
                bytes.append(s + i, j - i);
                i = j;
            }
        }
        if (!sameTexts(state, base)) {
            texts = std::make_unique<TextFields>();
#define ZL_EACH_FIELD(f) copyText(texts->f, state.f);
#include "model/document_fields.h"
        }
        Document& st = const_cast<Document&>(state);
        Document& bs = const_cast<Document&>(base);
        bool sameFig =
            st.figures.used() == bs.figures.used() && st.figures.allocated() == bs.figures.allocated();
        if (sameFig && st.figures.allocated()) {
            const uint8_t* p = st.figures.lock();
            const uint8_t* q = bs.figures.lock();
            sameFig = p && q && std::memcmp(p, q, std::size_t(FigureStore::kCapacity)) == 0;
            if (p) st.figures.unlock();
            if (q) bs.figures.unlock();
        }
        if (!sameFig) figures = std::make_unique<FigureStore>(state.figures);
    }
    // The state: base with the differences applied.
    std::unique_ptr<Document> apply(const Document& base) const {
        auto out = std::make_unique<Document>(base);
        auto* o = reinterpret_cast<char*>(out.get());
        std::size_t at = 0;
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            std::memcpy(o + offsets[k], bytes.data() + at, lengths[k]);
            at += lengths[k];
        }
        if (texts) {
#define ZL_EACH_FIELD(f) copyText(out->f, texts->f);
#include "model/document_fields.h"
        }
        if (figures) out->figures = *figures;
        return out;
    }
    std::size_t size() const {
        std::size_t n = sizeof *this + bytes.capacity() + (offsets.capacity() + lengths.capacity()) * 4;
        if (texts) {
            n += sizeof(TextFields);
            for (const auto* names : {&texts->LabelName, &texts->afontName})
                for (const std::string& t : *names) n += t.capacity() > 15 ? t.capacity() : 0;
        }
        if (figures) n += sizeof(FigureStore) + FigureStore::kCapacity;
        return n;
    }
};

void History::DeltaDeleter::operator()(Delta* d) const { delete d; }

History::~History() = default;

void History::reset() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    dropped_ = false;
    currentId_ = nextId_++;
    savedId_ = currentId_;
}

History::Entry History::snapshot(const Document& doc, std::uint64_t id) const {
    return {std::make_unique<Document>(doc), nullptr, id, snapshotBytes(doc)};
}

void History::push(std::deque<Entry>& side, Entry whole) {
    if (!side.empty()) {
        Entry& near = side.back();
        bytes_ -= near.bytes;
        near.delta.reset(new Delta(*near.state, *whole.state));
        near.state.reset();
        near.bytes = near.delta->size();
        bytes_ += near.bytes;
    }
    bytes_ += whole.bytes;
    side.push_back(std::move(whole));
}

void History::record(const Document& before) {
    for (const Entry& e : redo_) bytes_ -= e.bytes;
    redo_.clear();
    push(undo_, snapshot(before, currentId_));
    currentId_ = nextId_++;
    trim();
}

void History::trim() {
    dropped_ = false;
    while (undo_.size() > 1 && (undo_.size() > limits_.steps || bytes_ > limits_.bytes)) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
        dropped_ = true;
    }
}

bool History::step(std::deque<Entry>& from, std::deque<Entry>& to, Document& doc) {
    if (from.empty()) return false;
    Entry e = std::move(from.back());
    from.pop_back();
    bytes_ -= e.bytes;
    // The next state of that side is now the one next to the present: it is made whole.
    if (!from.empty()) {
        Entry& near = from.back();
        bytes_ -= near.bytes;
        near.state = near.delta->apply(*e.state);
        near.delta.reset();
        near.bytes = snapshotBytes(*near.state);
        bytes_ += near.bytes;
    }
    push(to, snapshot(doc, currentId_));
    copyContent(doc, *e.state);
    currentId_ = e.id;
    doc.modified = currentId_ != savedId_;
    return true;
}

bool History::undo(Document& doc) { return step(undo_, redo_, doc); }
bool History::redo(Document& doc) { return step(redo_, undo_, doc); }

} // namespace zl
