// The printer of the program: a QPrinter, the print document that stays open between an overlay print
// and the next one, and a DC over its page. With no printer on the system the output is a PDF file
// chosen in a save dialog.
#pragma once
#include "document.h"
#include "filecmds.h"
#include "painter_device.h"
#include "uiport.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

class QWidget;

namespace zg {

// A DC over the pages of a QPrinter: the paper's top-left corner is the origin.
class PrinterDevice final : public zp::PainterDevice {
public:
    PrinterDevice(QPainter* painter, QPrinter* printer);
};

class PrinterSession : public zl::PrinterTarget {
public:
    PrinterSession(QWidget* owner, zl::UiPort& ui, const zl::Document& doc);
    ~PrinterSession() override;

    QPrinter& printer() { return *printer_; }
    // The printer setup dialog; a cancel is ignored. An open overlay page is finished first.
    void setup();
    // True while a print document is open (after an overlay print).
    bool documentOpen() const { return hdc_ != 0; }
    // Whether the system has a printer; without one, printing writes a PDF file.
    static bool systemHasPrinter();

    HDC pageDC() override;
    double pageHeightTwips() override;
    void endDocument() override;

private:
    bool begin();
    bool chooseOutputFile();

    QWidget* owner_;
    zl::UiPort& ui_;
    const zl::Document& doc_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    HDC hdc_ = 0;
    bool userSetup_ = false; // the user chose page and printer in the setup dialog
};

} // namespace zg
