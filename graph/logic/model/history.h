// The undo history of the graph document, kept in memory up to a number of steps and of bytes. A
// document is about half a megabyte, most of it the point store and the control points, and a step
// changes little of it: the state next to the present one is kept whole, every other state as the
// bytes in which it differs from its neighbour nearer the present. The file name, path, caption and
// template are not part of a step: stepping back never changes which file the graph belongs to.
#pragma once
#include "model/document.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace zl {

// True when the two documents hold the same graph: every field the graph file and the drawing use,
// compared bytewise (a NaN equals itself), and the figure bytes in use. The bookkeeping (file name,
// path, caption, template, modified flag) is left out.
bool sameContent(const Document& a, const Document& b);
// Makes to hold the graph of from, keeping to's bookkeeping.
void copyContent(Document& to, const Document& from);
// The memory a snapshot of doc takes.
std::size_t snapshotBytes(const Document& doc);

// The parts of the document sameContent compares, as (offset, size) from the document's start, for the
// test that makes sure no field is forgotten. Strings and the figure store are not among them.
struct FieldSpan {
    std::size_t offset, size;
};
std::deque<FieldSpan> plainContentSpans(const Document& doc);
// Offsets of the first field and of the figure store: the plain fields lie between them.
std::size_t contentBegin(const Document& doc);
std::size_t contentEnd(const Document& doc);

class History {
public:
    struct Limits {
        std::size_t steps = 1000;
        std::size_t bytes = std::size_t(64) << 20;
    };
    History() : History(Limits{}) {}
    explicit History(Limits limits) : limits_(limits) {}
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Forgets every step; the document as it is now is the saved state (New, Open).
    void reset();
    // One step: before is the document as it was before the change. Forgets what could be redone. The
    // oldest steps go when the limits are passed (the newest is always kept).
    void record(const Document& before);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Steps back (or forward again): doc takes that state's graph and keeps its bookkeeping; it is
    // marked modified unless that state is the one last saved. False when there is no such step.
    bool undo(Document& doc);
    bool redo(Document& doc);
    // The document as it is now is what its file holds.
    void markSaved() { savedId_ = currentId_; }
    // No state of the history is what the file holds (a graph restored from a recovery copy).
    void markNoneSaved() { savedId_ = ~std::uint64_t(0); }
    bool atSavedState() const { return savedId_ == currentId_; }

    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }
    std::size_t bytes() const { return bytes_; }
    // The last record dropped the oldest step to stay within the limits.
    bool droppedOldest() const { return dropped_; }
    const Limits& limits() const { return limits_; }

private:
    struct Delta;
    struct DeltaDeleter {
        void operator()(Delta* d) const;
    };
    // The state next to the present one of its side is whole; the others are deltas from their
    // neighbour nearer the present.
    struct Entry {
        std::unique_ptr<Document> state;
        std::unique_ptr<Delta, DeltaDeleter> delta;
        std::uint64_t id;
        std::size_t bytes;
    };
    Entry snapshot(const Document& doc, std::uint64_t id) const;
    // Pushes the whole state onto the side; the entry that was next to the present becomes its delta.
    void push(std::deque<Entry>& side, Entry whole);
    bool step(std::deque<Entry>& from, std::deque<Entry>& to, Document& doc);
    void trim();

    Limits limits_;
    std::deque<Entry> undo_, redo_;
    std::uint64_t currentId_ = 0, nextId_ = 1, savedId_ = 0;
    std::size_t bytes_ = 0;
    bool dropped_ = false;
};

} // namespace zl
