#include "printing.h"

#include "gdi.h"
#include "io/filecmds.h"
#include "io/print_paper.h"
#include "user.h"

#include "modal.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

#include <dlfcn.h>

namespace zg {

namespace {

int deviceWidth(QPrinter* p) { return std::max(1, int(p->paperRect(QPrinter::DevicePixel).width())); }
int deviceHeight(QPrinter* p) { return std::max(1, int(p->paperRect(QPrinter::DevicePixel).height())); }

bool stateFails(QPrinter::PrinterState s) { return s == QPrinter::Error || s == QPrinter::Aborted; }

// The status of the last request the CUPS library made on this thread, when Qt's print support has
// loaded it: Qt hands the finished job over without looking at the answer. -1 when not known.
int lastCupsStatus() {
    void* lib = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return -1;
    using LastError = int (*)();
    auto f = reinterpret_cast<LastError>(dlsym(lib, "cupsLastError"));
    const int status = f ? f() : -1;
    dlclose(lib);
    return status;
}

// IPP status codes from 0x0400 on are errors of the client or the server.
constexpr int kIppFirstError = 0x0400;

class MachinePrintSystem final : public PrintSystem {
public:
    bool hasPrinters() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    bool printerReady(const QPrinter& p) override {
        if (p.outputFormat() == QPrinter::PdfFormat) return true;
        // Asked anew each time: the service may have stopped since the program started.
        const QPrinterInfo info = QPrinterInfo::printerInfo(p.printerName());
        return !info.isNull() && !stateFails(info.state());
    }
    bool jobTaken(const QPrinter& p) override {
        if (stateFails(p.printerState())) return false;
        if (p.outputFormat() == QPrinter::PdfFormat) {
            const QFileInfo f(p.outputFileName());
            return f.exists() && f.size() > 0;
        }
        const int status = lastCupsStatus();
        if (status >= kIppFirstError) return false;
        return printerReady(p);
    }
};

} // namespace

std::unique_ptr<PrintSystem> machinePrintSystem() { return std::make_unique<MachinePrintSystem>(); }

QPageLayout graphPageLayout(const zl::Document& doc) {
    const double w = doc.PaperWidth > 0 ? doc.PaperWidth : 297,
                 h = doc.PaperHeight > 0 ? doc.PaperHeight : 210;
    const bool portrait = h >= w;
    const QSizeF mm(std::min(w, h), std::max(w, h));
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                       portrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

PrinterDevice::PrinterDevice(QPainter* painter, QPrinter* printer)
    : PainterDevice(painter, printer->resolution(), printer->resolution(), deviceWidth(printer),
                    deviceHeight(printer), DT_RASPRINTER) {}

PrinterSession::PrinterSession(QWidget* owner, zl::UiPort& ui, const zl::Document& doc,
                               std::unique_ptr<PrintSystem> system)
    : owner_(owner), ui_(ui), doc_(doc), system_(std::move(system)) {}

QPrinter& PrinterSession::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The page's corner is the origin: the graph is placed by its margins from the paper's edges.
        printer_->setFullPage(true);
        if (!system_->hasPrinters()) printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    return *printer_;
}

PrinterSession::~PrinterSession() { endDocument(); }

bool PrinterSession::followsGraph() const {
    return !userSetup_ || setupPaper_ != QSizeF(doc_.PaperWidth, doc_.PaperHeight);
}

void PrinterSession::setup() {
    finish();
    QPrinter& p = printer();
    if (followsGraph()) p.setPageLayout(graphPageLayout(doc_));
    QPrintDialog dlg(&p, owner_);
    dlg.setWindowTitle(QCoreApplication::translate("zg::PrinterSession", "プリンタの設定"));
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The setup chooses printer and paper and prints nothing: its button confirms.
    if (auto* box = dlg.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("zg::PrinterSession", "OK"));
    if (runModal(dlg) != QDialog::Accepted) return;
    p.setFullPage(true);
    userSetup_ = true;
    setupPaper_ = QSizeF(doc_.PaperWidth, doc_.PaperHeight);
}

void PrinterSession::finish() {
    if (!endDocument()) zl::tellPrintFailed(ui_);
}

bool PrinterSession::chooseOutputFile() {
    zl::FileDialogRequest req;
    req.title = QCoreApplication::translate("zg::PrinterSession", "PDF ファイルへの印刷").toStdString();
    req.filter =
        QCoreApplication::translate("zg::PrinterSession", "PDF File (*.PDF)|*.PDF|All Files (*.*)|*.*|")
            .toStdString();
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
        if (ui_.messageBox(zl::overwriteQuestion(*path), "Zep-Graph", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    printer().setOutputFileName(QString::fromStdString(*path));
    return true;
}

bool PrinterSession::beginDocument() {
    QPrinter& p = printer();
    // A printer that cannot take the job is told now, before anything is drawn for it.
    if (!system_->printerReady(p)) {
        zl::tellPrintFailed(ui_);
        return false;
    }
    // Until the user chooses otherwise the sheet is the graph's paper.
    if (followsGraph()) p.setPageLayout(graphPageLayout(doc_));
    const QSizeF sheet = p.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const zl::SheetMm chosen{sheet.width(), sheet.height()}, page = zl::graphSheet(doc_);
    if (!zl::sheetHoldsPage(chosen, page) && !zl::askPrintOnSmallerSheet(chosen, page, ui_)) return false;
    // Without a printer every print asks for its PDF file; a file chosen in the setup dialog stays.
    const bool fileChosen = userSetup_ && !p.outputFileName().isEmpty();
    if (p.outputFormat() == QPrinter::PdfFormat && !fileChosen && !chooseOutputFile()) return false;
    p.setDocName(QString::fromStdString(zl::printJobTitle(doc_)));
    if (!painter_.begin(&p)) {
        zl::tellPrintFailed(ui_);
        return false;
    }
    hdc_ = zp::createDC(std::make_unique<PrinterDevice>(&painter_, &p));
    if (!hdc_) {
        painter_.end();
        zl::tellPrintFailed(ui_);
        return false;
    }
    return true;
}

HDC PrinterSession::pageDC() {
    if (!hdc_ && !beginDocument()) return 0;
    return hdc_;
}

double PrinterSession::pageHeightTwips() { return printer().paperRect(QPrinter::Inch).height() * 1440.0; }

bool PrinterSession::endDocument() {
    if (!hdc_) return true;
    DeleteDC(hdc_);
    hdc_ = 0;
    const bool ended = painter_.end();
    return ended && system_->jobTaken(*printer_);
}

} // namespace zg
