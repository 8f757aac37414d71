// The parts of the main window, placed as designed.
#include "canvas_aids.h"
#include "fitting_label.h"
#include "graph_menus.h"
#include "graphwin.h"
#include "icons.h"
#include "panel3d.h"
#include "twips.h"
#include "ui_language.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <vector>

namespace zg {

// Builds the menu tree from a flat table in which a parent is directly followed by its deeper
// items. Each entry is filed in actions_ by name, and submenus in menus_ as well. Captions are
// translated here, so the language must be installed before this runs.
void GraphWindow::buildMenus() {
    int count = 0;
    const MenuItemDef* items = mainMenuItems(&count);
    // The menu that holds the items of each depth; the menu bar holds depth 1.
    std::vector<QMenu*> open(4, nullptr);
    // For depths 1, 2, 3, 2 the first item becomes a menu in open[1], the second a submenu in
    // open[2], the third goes into open[2] and the fourth back into open[1]. With four slots a
    // parent can be at most at depth 3.
    for (int i = 0; i < count; ++i) {
        const MenuItemDef& d = items[i];
        const QString name = QString::fromUtf8(d.name), caption = tr(d.caption);
        // An item is a menu exactly when the next one lies deeper, so reordering the table can
        // turn a menu into a plain command.
        const bool parent = i + 1 < count && items[i + 1].depth > d.depth;
        QMenu* holder = d.depth > 1 ? open[d.depth - 1] : nullptr;
        QAction* action = nullptr;
        if (parent) {
            QMenu* m = holder ? holder->addMenu(caption) : menuBar()->addMenu(caption);
            m->setObjectName(name);
            menus_[name] = m;
            open[d.depth] = m;
            action = m->menuAction();
            // The menu is prepared anew each time it is about to drop down. The name is captured
            // by value because it ends with this pass of the loop.
            connect(m, &QMenu::aboutToShow, this, [this, name] { prepareMenu(name); });
        } else if (qstrcmp(d.caption, "-") == 0) {
            // The test reads the untranslated caption. A separator needs a menu around it, so it
            // must not stand at depth 1, where holder is null.
            action = holder->addSeparator();
        } else {
            action = holder ? holder->addAction(caption) : menuBar()->addAction(caption);
            if (d.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(d.shortcut)));
            connect(action, &QAction::triggered, this, [this, name] { run(name); });
        }
        // For a submenu this is its menu action, so menu and action share one name.
        action->setObjectName(name);
        actions_[name] = action;
    }
    // Check items: one of each group is checked when its menu drops down.
    for (const char* n :
         {"KSplineMenu",    "KHermiteMenu", "XFixedMenu", "Bai50",    "Bai75",       "Bai100",
          "Bai115",         "Bai150",       "Bai200",     "Bai300",   "BaiSonota",   "Moji_Standard",
          "Moji_Laterally", "Speed(0)",     "Speed(1)",   "Speed(2)", "SmallHandle", "MiddleHandle",
          "BigHandle",      "BlackHandle",  "WhiteHandle"})
        command(n)->setCheckable(true);
    // Indexes 0 to 10 are tried in every group, and a number the group does not have is skipped.
    // The names in the list above are used without such a test and must all exist.
    for (const char* group :
         {"Line_Style(%1)", "Line_Width(%1)", "Line_Arrowheadlen(%1)", "Line_ArrowType(%1)"})
        for (int k = 0; k <= 10; ++k)
            if (QAction* a = command(QString::fromUtf8(group).arg(k))) a->setCheckable(true);
    // Hiding the menu's action takes it off the place that holds it, while the menu itself stays
    // available in menus_.
    menus_["CurveEditMenu"]->menuAction()->setVisible(false);
}

// Needs client_ as the parent of the buttons. The position in the arrays is at once picture index,
// button id and the value passed to toolClicked(), so a new tool needs an entry in each.
void GraphWindow::buildPalette() {
    static const char* names[kToolCount] = {"PointerButton", "LoupeButton", "LineButton", "ArrowButton",
                                            "KigouButton",   "LabelButton", "BoxButton"};
    // QT_TR_NOOP only marks the texts for translation; the lookup is the tr() call in the loop,
    // because a static table is filled just once.
    static const char* tips[kToolCount] = {QT_TR_NOOP("選択"), QT_TR_NOOP("拡大"),   QT_TR_NOOP("線"),
                                           QT_TR_NOOP("矢印"), QT_TR_NOOP("マーク"), QT_TR_NOOP("文字"),
                                           QT_TR_NOOP("枠")};
    toolGroup_ = new QButtonGroup(this);
    toolGroup_->setExclusive(true);
    for (int i = 0; i < kToolCount; ++i) {
        auto* b = new QToolButton(client_);
        b->setObjectName(names[i]);
        b->setCheckable(true);
        b->setIcon(toolPicture(i));
        b->setIconSize(QSize(kToolPictureW, kToolPictureH));
        b->setToolTip(tr(tips[i]));
        // Buttons stand edge to edge, 360 twips apart: number 2 runs from 1200 to 1560, which is
        // pixel 80 to 104 at 96 dpi.
        b->setGeometry(twRect(0, 480 + 360 * i, 504, 360));
        // A click on a tool leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        toolGroup_->addButton(b, i);
        toolButtons_[i] = b;
    }
    // setChecked() does not emit idClicked, so toolClicked() does not run for this first choice.
    toolButtons_[0]->setChecked(true);
    connect(toolGroup_, &QButtonGroup::idClicked, this, [this](int id) { toolClicked(id); });
}

void GraphWindow::buildToolbar() {
    whiteRule_ = new QWidget(client_);
    whiteRule_->setObjectName("Line4");
    // A plain QWidget paints no background of its own; without this the white palette would not
    // show.
    whiteRule_->setAutoFillBackground(true);
    QPalette white = whiteRule_->palette();
    white.setColor(QPalette::Window, Qt::white);
    whiteRule_->setPalette(white);

    toolStrip_ = new Panel3D(client_, Panel3D::Bevel::None);
    toolStrip_->setObjectName("Picture2");

    struct ButtonDef {
        int x;
        bool twoState;
        const char* tip;
    };
    // Entries are in the order of the picture indexes, not of the screen. By x the buttons run 0,
    // 1, 2, 3, 6, 11, 4, 5, 7, 8, 9, 10 from left to right.
    static const ButtonDef defs[kToolbarButtonCount] = {{120, false, QT_TR_NOOP("新規作成")},
                                                        {408, false, QT_TR_NOOP("ファイルを開く")},
                                                        {696, false, QT_TR_NOOP("名前を付けて保存")},
                                                        {996, false, QT_TR_NOOP("印刷")},
                                                        {2040, true, QT_TR_NOOP("太字")},
                                                        {2352, true, QT_TR_NOOP("斜体")},
                                                        {1356, false, QT_TR_NOOP("データファイルを開く")},
                                                        {2700, false, QT_TR_NOOP("左 90度回転")},
                                                        {3036, false, QT_TR_NOOP("右 90度回転")},
                                                        {3348, false, QT_TR_NOOP("左右反転")},
                                                        {3672, false, QT_TR_NOOP("上下反転")},
                                                        {1680, false, QT_TR_NOOP("データの貼り付け")}};
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        auto* b = new QToolButton(toolStrip_);
        b->setObjectName(QString("ToolButton(%1)").arg(i));
        b->setIcon(toolbarPicture(i));
        b->setIconSize(QSize(kToolbarPictureW, kToolbarPictureH));
        b->setCheckable(defs[i].twoState);
        b->setToolTip(tr(defs[i].tip));
        b->setGeometry(twRect(defs[i].x, i < 4 ? 72 : 96, 288, 264));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { toolbarClicked(i); });
        toolbarButtons_[i] = b;
    }

    changeLabel_ = new QLabel(tr("文字列の変更："), toolStrip_);
    changeLabel_->setObjectName("Label1");
    changeLabel_->setFont(interfaceFont("ＭＳ 明朝", 9));
    // The font must be set before this, and the height must be final before the next line centres
    // the label in 420 twips. At 96 dpi that is 28 pixels, so a label 12 high sits at 8.
    changeLabel_->adjustSize();
    changeLabel_->move(tw(4044), (tw(420) - changeLabel_->height()) / 2);
    changeLabel_->hide();

    changeEntry_ = new QLineEdit(toolStrip_);
    changeEntry_->setObjectName("Text1");
    // faceFont keeps the Japanese face in every language, unlike the label beside it.
    changeEntry_->setFont(faceFont("ＭＳ 明朝", 9));
    // This reaches from 5772 to 7908 twips and so overlaps the AutoRedraw button, which starts at
    // 6792. The entry starts hidden.
    changeEntry_->setGeometry(twRect(5772, 24, 2136, 408));
    changeEntry_->setMaxLength(100);
    // The window's eventFilter() sees the entry's events before the entry does.
    changeEntry_->installEventFilter(this);
    changeEntry_->hide();

    autoRedraw_ = new QPushButton("AutoRedraw", toolStrip_);
    autoRedraw_->setObjectName("autoredrawbutton");
    autoRedraw_->setFont(faceFont("ＭＳ ゴシック", 9));
    autoRedraw_->setGeometry(twRect(6792, 48, 1140, 324));
    autoRedraw_->setFocusPolicy(Qt::NoFocus);
    connect(autoRedraw_, &QPushButton::clicked, this, &GraphWindow::autoRedrawClicked);

    // Made after toolStrip_ under the same parent, which stacks it above the strip.
    addPoint_ = new QCheckBox(tr("点の追加"), client_);
    addPoint_->setObjectName("AddPoint");
    addPoint_->setGeometry(twRect(720, 0, 1332, 492));
    // It lies over the toolbar buttons and hides them while shown.
    addPoint_->setAutoFillBackground(true);
    QPalette grey = addPoint_->palette();
    grey.setColor(QPalette::Window, windowGrey());
    addPoint_->setPalette(grey);
    addPoint_->hide();
}

void GraphWindow::buildCanvas() {
    frame_ = new Panel3D(client_, Panel3D::Bevel::Inset, 2);
    frame_->setObjectName("Gaku");
    canvas_ = new Canvas(frame_);
    // The canvas calls back into the window for its picture, passing on the image to fill and the
    // inPaint flag.
    canvas_->setRenderer([this](QImage& img, bool inPaint) { drawGraph(img, inPaint); });

    for (int i = 0; i < 2; ++i) {
        aHandle_[i] = new HandleAid(canvas_);
        aHandle_[i]->setObjectName(QString("aHandle(%1)").arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        mHandle_[i] = new HandleAid(canvas_);
        mHandle_[i]->setObjectName(QString("mHandle(%1)").arg(i));
        // Mouse events pass through these four to the canvas below; the two aHandle aids do not
        // get this setting.
        mHandle_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    applyHandleLook();
    for (int i = 0; i < 3; ++i) {
        rubberLines_[i] = new LineAid(canvas_, Qt::black);
        // These names count from 1, giving Line1 to Line3, while the handles count from 0.
        rubberLines_[i]->setObjectName(QString("Line%1").arg(i + 1));
    }
    rubberFrame_ = new FrameAid(canvas_);
    rubberFrame_->setObjectName("Shape1");

    textEntry_ = new QLineEdit(canvas_);
    textEntry_->setObjectName("Text2");
    textEntry_->setFont(faceFont("ＭＳ 明朝", 9));
    textEntry_->setMaxLength(100);
    textEntry_->setFrame(false);
    textEntry_->installEventFilter(this);
    textEntry_->hide();

    autoSizeText_ = new QLabel(canvas_);
    autoSizeText_->setObjectName("AutoSizeText");
    autoSizeText_->setFont(faceFont("ＭＳ 明朝", 12));
    autoSizeText_->hide();
    connect(textEntry_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The measuring label takes the text, and the entry widens with it.
        autoSizeText_->setFont(textEntry_->font());
        // The two spaces leave some room after the last character.
        autoSizeText_->setText(t + "  ");
        autoSizeText_->adjustSize();
        // The width never falls below 600 twips, 40 pixels at 96 dpi: a label 25 wide gives 40,
        // one 90 wide gives 90. The height is kept.
        textEntry_->resize(std::max(tw(600), autoSizeText_->width()), textEntry_->height());
    });

    hScroll_ = new QScrollBar(Qt::Horizontal, client_);
    hScroll_->setObjectName("HScroll1");
    vScroll_ = new QScrollBar(Qt::Vertical, client_);
    vScroll_->setObjectName("VScroll1");
    for (QScrollBar* s : {hScroll_, vScroll_}) {
        // Zero is the middle, with 100 either way: ten single steps or two page steps to an end.
        s->setRange(-100, 100);
        s->setSingleStep(10);
        s->setPageStep(50);
        s->setValue(0);
        // Connected last, so that the set-up above cannot call scrolled().
        connect(s, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    }
}

// The hint is the window's own text, hence interfaceFont. The font is set before adjustSize(),
// which measures with it.
void GraphWindow::buildStatus() {
    statusBar_ = new Panel3D(client_, Panel3D::Bevel::Inset, 1);
    statusBar_->setObjectName("StatusBar");
    statusLabel_ = new FittingLabel(tr("F1 を押すとヘルプが表示されます"), statusBar_);
    statusLabel_->setObjectName("StatusLabel");
    statusLabel_->setFont(interfaceFont("ＭＳ 明朝", 9));
    statusLabel_->move(tw(96), tw(72));
    statusLabel_->adjustSize();
}

} // namespace zg
