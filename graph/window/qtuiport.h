// The UiPort of the windows: Qt message boxes with the icon and buttons the MB_ flags ask for, the
// file dialogs, the status line of the main window, the wait cursor and the clipboard.
#pragma once
#include "model/uiport.h"
#include "user.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace zg {

class QtUiPort : public zl::UiPort {
public:
    explicit QtUiPort(QWidget* owner = nullptr);
    ~QtUiPort() override;

    void setOwner(QWidget* owner) { owner_ = owner; }
    void setStatusLabel(QLabel* label);
    // Sends the library's message boxes (code page 932 texts) through this port too.
    void takeMessageBoxes();

    int messageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::optional<std::string> openFileName(const zl::FileDialogRequest& req) override;
    std::optional<std::string> saveFileName(const zl::FileDialogRequest& req) override;
    void status(const std::string& text) override;
    void waitCursor(bool on) override;
    void setClipboardText(const std::string& utf8) override;
    std::optional<std::string> clipboardText() override;
    void setClipboardPicture(const std::vector<zl::ClipboardForm>& forms) override;
    std::optional<std::vector<uint8_t>> clipboardData(const std::string& mimeType) override;

private:
    std::optional<std::string> fileDialog(const zl::FileDialogRequest& req, bool save);

    QPointer<QWidget> owner_;
    QPointer<QLabel> statusLabel_;
    QString lastDirectory_; // the directory of the last chosen file, for the next dialog
    int waitDepth_ = 0;
    bool ownsMessageBoxes_ = false;
};

// "Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|" as Qt's name filters; patterns of one case also match
// the other, as on the system the files come from.
QStringList qtNameFilters(const std::string& filter);
// The extension of the first pattern of a Qt name filter ("ZEP" for "Graph File (*.ZEP *.zep)"),
// empty for "*.*".
QString defaultSuffix(const QString& nameFilter);

} // namespace zg
