// The reading dialog's values: the reading settings as the dialog's entries and boxes show them, the
// rules for which controls are enabled and how the index entries are labelled, and the multiplier
// dialog's four entries.
#pragma once
#include "io/reading.h"
#include "model/document.h"

#include <array>
#include <string>

namespace zl {

// The dialog's controls. Entries are held as typed (ASCII); the boxes as ticked or clear.
struct ReadingDialogSettings {
    std::string topskip, nreadlines, skiplines; // Text1 .. Text3
    bool xWindowOn = false;                     // Check1
    std::string xWindowLow, xWindowHigh;        // Text4, Text5
    bool tabsAsBlanks = false;                  // Check2
    std::string xIndex;                         // Text6
    bool xErrors = false;                       // checkerrx
    std::string yIndex;                         // Text7
    bool yErrors = false;                       // checkerry
    std::string sectionNumber;                  // Text8
    bool byColumns = true;                      // Option2 (Option1 when false)
    bool yOnly = false;                         // Check4
    std::string xStart, xStep;                  // Text9, Text10
    bool adjustScale = false;                   // Check3
    MulAdd mulAdd;                              // what the multiplier dialog left
};

// The dialog opens: the current settings as their decimal texts, the multiplier and shift reset, and
// "スケールを調整" ticked only before the first reading into a document that has no points yet.
ReadingDialogSettings loadReadingDialog(ReadingState& state, const Document& doc);
// OK: every entry and box into the settings, brought into their ranges; the box sets the scale state
// (1 ticked, 2 clear).
void applyReadingDialog(const ReadingDialogSettings& s, ReadingState& state);

// Which controls take input for the two boxes that govern them.
struct ReadingDialogStates {
    bool xWindowEntries; // Text4, Text5: while the X range is restricted
    bool xIndexEntry;    // Text6: unless X is generated
    bool generatedX;     // Text9, Text10: while X is generated (Y only)
    std::string yNote;   // the note under the Y index (UTF-8)
};
ReadingDialogStates readingDialogStates(bool xWindowOn, bool yOnly);

// The captions of the two index entries: of columns in the column layout, of rows in the row layout.
std::string xIndexCaption(bool byColumns);
std::string yIndexCaption(bool byColumns);

// The multiplier dialog's entries, as typed: X multiplier, X shift, Y multiplier, Y shift.
struct MulAddSettings {
    std::array<std::string, 4> texts;
};
MulAddSettings loadMulAddSettings(const MulAdd& m);
// The numeric value of each text (0 for a text that is no number); a multiplier of 0 becomes 1.
MulAdd applyMulAddSettings(const MulAddSettings& s);

} // namespace zl
