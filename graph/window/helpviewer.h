// The help viewer: the program's own help pages in a window owned by the main window.
#pragma once
#include <QWidget>

class QTextBrowser;

namespace zg {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows the contents page of the pages in directory.
    HelpViewer(const QString& directory, QWidget* owner);
    void showContents();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace zg
