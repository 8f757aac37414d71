// The in-place entries of the labels' texts: Text2 over the canvas, where a new label's text is typed,
// and Text1 with its caption Label1 in the toolbar, where the selected label's string is changed. Both
// take only what code page 932 can hold and tell the user about a character they refuse. The entries
// know the main window only through EntryHost, what they ask of it.
#pragma once
#include "draw/objects.h"
#include "model/document.h"
#include "model/uiport.h"

#include <QPoint>
#include <QString>

#include <functional>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;

namespace zg {

// What the entries ask of the main window: its document and port, both kept for the whole run, and
// the few calls back into it.
struct EntryHost {
    zl::Document& doc;
    zl::UiPort& port;
    std::function<zl::ObjectSelection()> selectedObject;
    // How many canvas pixels a millimetre of the page takes at the present view.
    std::function<double()> pixelsPerMm;
    // Shows a text in the status line, kept between redraws.
    std::function<void(const QString&)> statusLine;
    // Redraws the graph on the canvas.
    std::function<void()> drawAgain;
    // Ends the current undo step: what changed since the last one becomes a step.
    std::function<void()> closeStep;
    // While the toolbar's entry is open, the toolbar buttons and the 文字 and 編集 menus are off.
    std::function<void(bool locked)> lockCommands;
};

class LabelEntries {
public:
    // The entries as the window built them. Text2 is a child of the canvas, which gets the keys back
    // when it finishes; AutoSizeText measures Text2's text as it is typed and is cleared with it.
    struct Widgets {
        QLabel* changeLabel;    // Label1
        QLineEdit* changeEntry; // Text1
        QLineEdit* typing;      // Text2
        QLabel* autoSize;       // AutoSizeText
    };
    LabelEntries(EntryHost host, const Widgets& widgets);

    // Text2 at a canvas point (pixels), for the text of label (1..Labelkazu); an open one is finished
    // first.
    void openTyping(int label, QPoint at);
    // Finishes an open Text2: the typed text becomes the label's string, one undo step.
    void finishTyping();
    bool typingOpen() const;

    // Text1 with the string of the selected label; ending it with apply sets the string.
    void beginChange();
    void endChange(bool apply);
    bool changing() const { return changing_; }

    // A refused character's message is up; the entry stays open under it.
    bool refusing() const { return refusing_; }

    // The keys of the entries: Return and Escape end them, and losing the focus finishes Text2 and
    // cancels Text1. True when the event is used up.
    bool filterEntryEvent(QObject* watched, QEvent* e);

private:
    void refuseCharacter(QLineEdit* entry, char32_t c);
    void keepCp932(QLineEdit* entry);

    EntryHost host_;
    Widgets w_;
    int typedLabel_ = 0; // the label Text2 types into
    bool changing_ = false;
    bool refusing_ = false;
};

} // namespace zg
