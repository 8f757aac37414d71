/*
 * Opens a print document when a page DC is first asked for and hands out the same DC until the
 * document is ended. The DC draws through a device over the session's painter, so ending deletes
 * the DC first and then ends the painter, which completes the output. For PDF output the file is
 * settled before the painter begins. If the user declines or a step of opening fails, no DC is
 * kept and the caller gets 0.
 */
#include "printing.h"

#include "gdi.h"
#include "user.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace zg {

namespace {
// At least 1, so that an empty paper rectangle does not make a device without width.
int deviceWidth(QPrinter* p) { return std::max(1, int(p->paperRect(QPrinter::DevicePixel).width())); }
int deviceHeight(QPrinter* p) { return std::max(1, int(p->paperRect(QPrinter::DevicePixel).height())); }
} // namespace

PrinterDevice::PrinterDevice(QPainter* painter, QPrinter* printer)
    : PainterDevice(painter, printer->resolution(), printer->resolution(), deviceWidth(printer),
                    deviceHeight(printer), DT_RASPRINTER) {}

PrinterSession::PrinterSession(QWidget* owner, zl::UiPort& ui, const zl::Document& doc)
    : owner_(owner), ui_(ui), doc_(doc), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // The page's corner is the origin: the graph is placed by its margins from the paper's edges.
    printer_->setFullPage(true);
    if (!systemHasPrinter()) printer_->setOutputFormat(QPrinter::PdfFormat);
}

// The DC's device points at painter_ and printer_, so it has to go before the members are
// destroyed.
PrinterSession::~PrinterSession() { endDocument(); }

bool PrinterSession::systemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void PrinterSession::setup() {
    // An open document is finished first, as QPrinter takes most changes of its setup only while
    // nothing is being painted.
    endDocument();
    QPrintDialog dlg(printer_.get(), owner_);
    dlg.setWindowTitle("プリンタの設定");
    if (dlg.exec() == QDialog::Accepted) userSetup_ = true;
}

bool PrinterSession::chooseOutputFile() {
    zl::FileDialogRequest req;
    req.title = "PDF ファイルへの印刷";
    req.filter = "PDF File (*.PDF)|*.PDF|All Files (*.*)|*.*|";
    // The question is asked in the program's own words below, as for a graph file.
    req.overwritePrompt = false;
    if (doc_.filePath.empty())
        req.initialName = "graph.pdf";
    else
        req.initialName = (QFileInfo(QString::fromStdString(doc_.filePath)).absolutePath() + '/' +
                           QFileInfo(QString::fromStdString(doc_.filePath)).completeBaseName() + ".pdf")
                              .toStdString();
    std::optional<std::string> path = ui_.saveFileName(req);
    if (!path || path->empty()) return false;
    if (QFileInfo::exists(QString::fromStdString(*path))) {
        const std::string question = "ファイル " + *path + " はすでに存在します。\n上書きしますか？";
        if (ui_.messageBox(question, "Zep-Graph", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    }
    // Set after the question, so that answering no leaves the printer's earlier file name in
    // place.
    printer_->setOutputFileName(QString::fromStdString(*path));
    return true;
}

bool PrinterSession::begin() {
    // Without a printer every print asks for its PDF file; a file chosen in the setup dialog stays.
    bool fileChosen = userSetup_ && !printer_->outputFileName().isEmpty();
    // An earlier print leaves its file name in the printer, so a name counts as chosen only once
    // the setup dialog has been accepted.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !fileChosen && !chooseOutputFile()) return false;
    // Until the user chooses otherwise the sheet is the graph's paper.
    if (!userSetup_ && doc_.PaperWidth > 0 && doc_.PaperHeight > 0) {
        bool portrait = doc_.PaperHeight > doc_.PaperWidth;
        // The size is given with its short side first and the orientation turns it: paper 297 wide
        // and 210 high becomes a 210 x 297 page in landscape. Square paper takes the landscape
        // branch.
        QSizeF mm(portrait ? doc_.PaperWidth : doc_.PaperHeight,
                  portrait ? doc_.PaperHeight : doc_.PaperWidth);
        printer_->setPageLayout(QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                                            portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                            QMarginsF(0, 0, 0, 0)));
    }
    printer_->setDocName("Zep-Graph");
    if (!painter_.begin(printer_.get())) {
        ui_.messageBox("印刷を開始できません。\n[プリンタの設定]でプリンタを確認して下さい。", "Zep-Graph",
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    hdc_ = zp::createDC(std::make_unique<PrinterDevice>(&painter_, printer_.get()));
    if (!hdc_) {
        // The painter is already active here; left so, its next begin would fail.
        painter_.end();
        return false;
    }
    return true;
}

HDC PrinterSession::pageDC() {
    if (!hdc_ && !begin()) return 0;
    return hdc_;
}

// A height of 297 mm gives about 16838 twips. The graph's paper is set in begin, so ask for the
// page DC first.
double PrinterSession::pageHeightTwips() { return printer_->paperRect(QPrinter::Inch).height() * 1440.0; }

void PrinterSession::endDocument() {
    if (!hdc_) return;
    DeleteDC(hdc_);
    hdc_ = 0;
    painter_.end();
}

} // namespace zg
