/*
 * Compares the printer's sheet with the graph's page and words what the user and the print queue
 * see; the caller decides whether to print.
 */
#include "io/print_paper.h"

#include "cp932.h"
#include "model/ui_text.h"

#include <cmath>
#include <filesystem>

namespace zl {

namespace {

constexpr double kRoundingMm = 0.5;

// Millimetres as whole numbers: the paper sizes of the dialogs and of printers are whole millimetres.
std::string mm(double v) { return std::to_string(long(std::lround(v))); }

} // namespace

SheetMm graphSheet(const Document& doc) { return {doc.PaperWidth, doc.PaperHeight}; }

bool sheetHoldsPage(SheetMm sheet, SheetMm page) {
    // The sheet is not turned: 297 × 210 does not hold 210 × 297. A sheet 209.6 mm wide still
    // holds a 210 mm page, one of 209.4 mm does not.
    return sheet.width + kRoundingMm >= page.width && sheet.height + kRoundingMm >= page.height;
}

bool askPrintOnSmallerSheet(SheetMm sheet, SheetMm page, UiPort& ui) {
    const std::string text = fillArgs(
        uiText("zl::PrintPaper", "プリンタの用紙 (%1 × %2 mm) にはグラフの用紙 (%3 × %4 mm) が収まりません。"
                                 "\nグラフの一部が印刷されません。このまま印刷しますか？\n"
                                 "([プリンタの設定]で用紙の方向とサイズを変えられます。)"),
        {mm(sheet.width), mm(sheet.height), mm(page.width), mm(page.height)});
    // The second button, No, is the default, so pressing Enter at once does not print.
    return ui.messageBox(text, kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

std::string printJobTitle(const Document& doc) {
    if (!doc.filePath.empty()) {
        const std::string name = std::filesystem::path(doc.filePath).filename().string();
        // A path ending in a slash has no file name and falls through to doc.fileName, which is
        // converted from code page 932.
        if (!name.empty()) return name;
    }
    return doc.fileName.empty() ? uiText("zl::PrintPaper", "無題") : zp::cp932ToUtf8(doc.fileName);
}

void tellPrintFailed(UiPort& ui) {
    ui.messageBox(uiText("zl::PrintPaper", kPrintFailedText), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace zl
