// What printing decides before a page is started: whether the printer's sheet holds the graph's page,
// the question asked when it does not, the title the print job carries, and the one message shown
// whenever a print cannot be started or handed over.
#pragma once
#include "model/document.h"
#include "model/ui_text.h"
#include "model/uiport.h"

#include <string>

namespace zl {

// A sheet of paper in millimetres, as it lies (width across, height up the page).
struct SheetMm {
    double width = 0;
    double height = 0;
};

// The graph's own page.
SheetMm graphSheet(const Document& doc);
// Whether the sheet holds the page in both directions (half a millimetre of rounding allowed).
bool sheetHoldsPage(SheetMm sheet, SheetMm page);
// Asks whether to print on a sheet that does not hold the graph's page; true to print all the same.
bool askPrintOnSmallerSheet(SheetMm sheet, SheetMm page, UiPort& ui);

// The title of the print job: the graph's file name without its folder, "無題" when untitled (UTF-8).
std::string printJobTitle(const Document& doc);

inline constexpr const char* kPrintFailedText = QT_TRANSLATE_NOOP(
    "zl::PrintPaper", "印刷を開始できません。\n[プリンタの設定]でプリンタを確認して下さい。");
// Tells the user that the print did not reach the printer.
void tellPrintFailed(UiPort& ui);

} // namespace zl
