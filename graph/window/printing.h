// The printer of the program: a QPrinter, the print document that stays open between an overlay print
// and the next one, and a DC over its page. With no printer on the system the output is a PDF file
// chosen in a save dialog.
#pragma once
#include "io/filecmds.h"
#include "model/document.h"
#include "model/uiport.h"
#include "painter_device.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSizeF>

#include <memory>

class QWidget;

namespace zg {

// A DC over the pages of a QPrinter: the paper's top-left corner is the origin.
class PrinterDevice final : public zp::PainterDevice {
public:
    PrinterDevice(QPainter* painter, QPrinter* printer);
};

// What the session asks the print system about the printer a job goes to.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // Whether the system has a printer at all; without one, printing writes a PDF file.
    virtual bool hasPrinters() = 0;
    // Whether the printer can take a job now: the system knows it and it is neither stopped nor in
    // error. A PDF file needs no printer.
    virtual bool printerReady(const QPrinter& printer) = 0;
    // Whether the job just ended reached the printer, or its PDF file was written.
    virtual bool jobTaken(const QPrinter& printer) = 0;
};

// The print system of this machine, asked through Qt's printer information.
std::unique_ptr<PrintSystem> machinePrintSystem();

// The graph's paper as a page: its size and orientation, no margins.
QPageLayout graphPageLayout(const zl::Document& doc);

class PrinterSession : public zl::PrinterTarget {
public:
    PrinterSession(QWidget* owner, zl::UiPort& ui, const zl::Document& doc,
                   std::unique_ptr<PrintSystem> system = machinePrintSystem());
    ~PrinterSession() override;

    // Made at its first use: the print system (its plugin, the printing service) is asked only when the
    // user prints or sets the printer up, never at start.
    QPrinter& printer();
    // The printer setup dialog, starting from the graph's paper; a cancel is ignored. An open overlay
    // page is finished first.
    void setup();
    // Finishes an open overlay page, telling the user when the printer does not take it.
    void finish();
    // True while a print document is open (after an overlay print).
    bool documentOpen() const { return hdc_ != 0; }

    HDC pageDC() override;
    double pageHeightTwips() override;
    bool endDocument() override;

private:
    bool beginDocument();
    bool chooseOutputFile();
    // The user's choice of paper holds until the graph's own paper changes.
    bool followsGraph() const;

    QWidget* owner_;
    zl::UiPort& ui_;
    const zl::Document& doc_;
    std::unique_ptr<PrintSystem> system_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    HDC hdc_ = 0;
    bool userSetup_ = false; // the user chose page and printer in the setup dialog
    QSizeF setupPaper_;      // the graph's paper (mm) when the user chose
};

} // namespace zg
