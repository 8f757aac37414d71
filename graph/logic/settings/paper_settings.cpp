/*
 * Holds the paper form's entries as text, refills them when the orientation changes and lowers
 * them when the paper gets too small for them. Paper and orientation together give the limits, so
 * both must be set before the entries are fitted. Nothing reaches the document until
 * applyPaperSettings, which writes the chosen orientation's values and leaves those of the other
 * as they were.
 */
#include "settings/paper_settings.h"

#include "model/number_entry_rule.h"
#include "model/number_text.h"

namespace zl {

const char* const kPaperNames[kPaperSizeCount] = {"B5", "A4", "B4", "A3"};

namespace {

constexpr int16_t kDefaultPaper = 1; // A4
constexpr int16_t kPortrait = 1;

// Landscape width and height of each paper size.

// Standard margins (left, bottom) and axis lengths (X, Y), landscape and portrait.
constexpr float kStandardMargins[2][2] = {{40, 30}, {40, 40}};
// First index from orientationIndex (0 landscape, 1 portrait), second 0 for X and 1 for Y.
constexpr float kStandardAxes[2][2] = {{220, 150}, {140, 220}};

int orientationIndex(int16_t ps) { return ps == kPortrait ? 1 : 0; }

void lowerTo(std::string& text, float limit) {
    // The text is rewritten only when it exceeds the limit, so an entry that fits stays exactly as
    // typed.
    if (entryValue(text) > limit) text = entryText(limit);
}

} // namespace

PaperSettings loadPaperSettings(const Document& doc) {
    PaperSettings s;
    s.paper = doc.PT >= 0 && doc.PT < kPaperSizeCount ? doc.PT : kDefaultPaper;
    // Comes after the paper is set, because it fits the entries to that paper before it returns.
    choosePaperOrientation(s, doc, doc.PS == kPortrait ? kPortrait : 0);
    return s;
}

PaperSize paperOf(const PaperSettings& s) { return paperSize(s.paper, s.orientation); }

void choosePaperOrientation(PaperSettings& s, const Document& doc, int16_t orientation) {
    // Replaces all four entries, so edits typed for the previous orientation are lost unless they
    // were applied first.
    s.orientation = orientation == kPortrait ? kPortrait : 0;
    const bool portrait = s.orientation == kPortrait;
    s.left = entryText(portrait ? doc.Xyohakutate : doc.Xyohakuyoko);
    s.bottom = entryText(portrait ? doc.Yyohakutate : doc.Yyohakuyoko);
    s.xAxis = entryText(portrait ? doc.Xlengthtate : doc.Xlengthyoko);
    s.yAxis = entryText(portrait ? doc.Ylengthtate : doc.Ylengthyoko);
    // The values were kept for whatever paper was chosen when they were set; they must fit this one.
    fitPaperEntries(s);
}

void choosePaperSize(PaperSettings& s, int16_t paper) {
    s.paper = paper >= 0 && paper < kPaperSizeCount ? paper : kDefaultPaper;
    // Lowering is one way: an X axis of 220 cut to 210 by a narrower paper stays 210 when a wider
    // one is chosen again.
    fitPaperEntries(s);
}

void fitPaperEntries(PaperSettings& s) {
    const PaperSize p = paperOf(s);
    lowerTo(s.left, p.width);
    lowerTo(s.xAxis, p.width);
    lowerTo(s.bottom, p.height);
    lowerTo(s.yAxis, p.height);
}

void setStandardMargins(PaperSettings& s) {
    const int k = orientationIndex(s.orientation);
    s.left = entryText(kStandardMargins[k][0]);
    s.bottom = entryText(kStandardMargins[k][1]);
}

void setStandardAxisLengths(PaperSettings& s) {
    const int k = orientationIndex(s.orientation);
    s.xAxis = entryText(kStandardAxes[k][0]);
    s.yAxis = entryText(kStandardAxes[k][1]);
}

void applyPaperSettings(const PaperSettings& s, Document& doc) {
    const bool portrait = s.orientation == kPortrait;
    const float left = toFloat32(entryValue(s.left)), bottom = toFloat32(entryValue(s.bottom));
    const float x = toFloat32(entryValue(s.xAxis)), y = toFloat32(entryValue(s.yAxis));
    (portrait ? doc.Xyohakutate : doc.Xyohakuyoko) = left;
    (portrait ? doc.Yyohakutate : doc.Yyohakuyoko) = bottom;
    (portrait ? doc.Xlengthtate : doc.Xlengthyoko) = x;
    (portrait ? doc.Ylengthtate : doc.Ylengthyoko) = y;
    doc.PS = portrait ? kPortrait : 0;
    doc.PT = s.paper >= 0 && s.paper < kPaperSizeCount ? s.paper : kDefaultPaper;
    // applyPaper gets nothing but the document, so the margins, axis lengths, PS and PT have to be
    // stored before it.
    applyPaper(doc);
    markModified(doc);
}

} // namespace zl
