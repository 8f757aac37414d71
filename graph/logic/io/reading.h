// Data reading: numbers from a data file or from clipboard text become data curves of the document.
//
// The settings are program-wide: the reading dialog shows and edits them, zepbatch fills them from
// its options, and they are kept from one reading to the next within a run. The text goes to the
// library's data reader (TextVarParam, TextVar) in runs of whole lines, in place, which it reads as
// it would read each line alone; every selected column (or row) is then picked out of the value
// table (VarStore, VarStoreYonly) and appended as one curve.
//
// Data files are read as bytes. Lines may end in LF, CR LF or a lone CR; a UTF-8 byte order mark is
// dropped, and text that starts with a UTF-16 byte order mark (the "Unicode text" export of
// spreadsheets) is converted to UTF-8 first, so that its numbers read as in any other file.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zl {

struct ReadSettings {
    int16_t topskip = 0;    // physical lines not parsed at the start
    int16_t nreadlines = 0; // data lines stored at most; 0 or less reads all
    int16_t skiplines = 1;  // one data line of every skiplines is stored
    int16_t xWindowOn = 0;  // -1: only points whose X lies in [xWindowLow, xWindowHigh]
    float xWindowLow = 0, xWindowHigh = 1000;
    int16_t tabsAsBlanks = 0; // -1: a tab is a blank, not a field separator
    int16_t xIndex = 1;       // 1-based column (row) of X
    int16_t yIndex = 0; // 0 every column but X, k column k; -1 in Y-only mode: all numbers as one series
    int16_t sectionNumber = 0;
    int16_t layout = 1; // 1 columns are variables (a line is a point), 0 rows are variables
    int16_t yOnly = 0;  // -1: the text holds Y values only, X is generated
    float xStart = 0, xStep = 1;
    int16_t xErrors = 0, yErrors = 0; // -1: two error columns follow the X column / each Y column
};

// Multiplier and shift of the points being read: X * xMul + xAdd, Y * yMul + yAdd.
struct MulAdd {
    float xMul = 1, xAdd = 0, yMul = 1, yAdd = 0;
};

// Everything the reading keeps for the run.
struct ReadingState {
    ReadSettings settings;
    // 0 until the first reading into a document (reset with the document), then 1; the dialog's
    // "スケールを調整" box sets 1 when ticked and 2 when cleared.
    int16_t scaleState = 0;
    MulAdd mulAdd; // reset every time the dialog opens
};

// The values taken on OK brought into their ranges.
void normaliseSettings(ReadSettings& s);
// A multiplier of 0 becomes 1.
void normaliseMulAdd(MulAdd& m);

// The reading dialog opens: multiplier and shift are reset; true when "スケールを調整" starts ticked
// (no reading into this document yet, and no points in it).
bool openReadingDialog(ReadingState& state, const Document& doc);
// OK with the box ticked or cleared.
void takeAdjustScaleBox(ReadingState& state, bool ticked);
// The document was reset (new, loaded, template cleared).
void documentWasReset(ReadingState& state);

// The curve-maximum check that both reading commands make first; false (after the message) when the
// document already holds the most curves.
bool checkCurveRoom(const Document& doc, UiPort& ui);
// The data file command up to the reading dialog: the curve-maximum check, then the file dialog.
std::optional<std::string> chooseDataFile(const Document& doc, UiPort& ui);

// The preview of the dialog (UTF-8): the start of a file, or nothing after the file error message.
std::optional<std::string> previewFile(const std::string& path, UiPort& ui);
std::string previewClipboard(std::string_view text);

struct ReadResult {
    int curves = 0;       // curves appended (they stay even when a message stopped the reading)
    bool stopped = false; // a message was shown and ended the reading
    // Stopped by "データがありません" on a text whose numbers stand in one column (the X column
    // alone, unless the text holds Y values only).
    bool oneColumnOnly = false;
};
// The reading itself, with the settings as the dialog left them (they are normalised here).
ReadResult readDataFile(Document& doc, ReadingState& state, const std::string& path, UiPort& ui);
// The same from a stream that is open already, whose first bytes (head) have been read from it: an
// input that can be read only once (a pipe, standard input) is read once, under the limits of a file.
ReadResult readDataStream(Document& doc, ReadingState& state, std::FILE* f, std::string_view head,
                          UiPort& ui);
// Text already in memory, read as a file is.
ReadResult readDataText(Document& doc, ReadingState& state, std::string_view text, UiPort& ui);
// Clipboard text: it ends at its first NUL byte.
ReadResult readClipboardText(Document& doc, ReadingState& state, std::string_view text, UiPort& ui);

// After the dialog closed with OK: when curves were added, rescales all axes (scale state not 1) or
// checks them against the data (state 1); the state becomes 1. True when the graph needs a redraw.
bool afterReading(Document& doc, ReadingState& state, int16_t nseriesBefore, UiPort& ui);

} // namespace zl
