/*
 * Shows a folder of HTML pages in a text browser with buttons over it; the browser keeps the page
 * history, and its signals switch the Back and Forward buttons.
 */
#include "helpviewer.h"

#include "app_icon.h"
#include "twips.h"
#include "ui_language.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zg {

HelpViewer::HelpViewer(const QString& directory, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowTitle(tr("Zep-Graph ヘルプ"));
    setWindowIcon(applicationIcons());
    // Closing deletes the viewer, so a pointer kept to it must notice that, as the main window's
    // QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    // Must be set before showContents() runs below, which names its page without a folder.
    browser_->setSearchPaths({directory});
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDefaultFont(interfaceFont("ＭＳ ゴシック", 10.5));

    auto* contents = new QPushButton(tr("目次(&C)"), this);
    auto* back = new QPushButton(tr("戻る(&B)"), this);
    auto* forward = new QPushButton(tr("進む(&F)"), this);
    auto* close = new QPushButton(tr("閉じる"), this);
    // Off until the browser reports a page to go to in that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    resize(tw(9000), tw(8400));
    showContents();
}

// Loads the page as a new step in the history, so after a jump here from another page Back returns
// to that page.
void HelpViewer::showContents() { browser_->setSource(QUrl("index.html")); }

} // namespace zg
