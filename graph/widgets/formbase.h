// The base of every form: a fixed-size dialog in the light grey of the windows, laid out in twips,
// with "OK" and "ｷｬﾝｾﾙ". No button is a default button: Enter runs OK only in the forms that say so
// (from their numeric entries); Esc runs Cancel in every form, as desktop users expect of a dialog.
#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zg {

class NumEntry;

class FormBase : public QDialog {
    Q_OBJECT
public:
    // objectName is the window's name ("Form2"), the size in twips.
    FormBase(const char* objectName, const QString& title, int widthTwips, int heightTwips,
             QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Enter in any numeric entry made from now on runs OK.
    void setEnterActsAsOk(bool on) { enterOk_ = on; }

    // Runs OK as its button does: the form closes accepted when accept() agrees.
    void clickOk();
    void clickCancel() { reject(); }
    // Cancel, Esc and the window's close box: cancelForm(), then closed.
    void reject() override;

protected:
    // OK's checks and what it keeps; false leaves the form open (the refusal has been shown).
    virtual bool acceptForm() { return true; }
    // Cancel's own work before the form closes.
    virtual void cancelForm() {}

    // Controls at twips positions inside parent (the form itself when null).
    QPushButton* addButton(const char* name, const QString& caption, QRect twips, QWidget* parent = nullptr);
    // "OK" and "ｷｬﾝｾﾙ" as the two given rectangles, named okName and cancelName.
    void addOkCancel(QRect okTwips, QRect cancelTwips, const char* okName = "OKButton",
                     const char* cancelName = "CancelButton");
    NumEntry* addEntry(const char* name, QRect twips, double low, double high, QWidget* parent = nullptr);
    // A label at a point, sized to its text; with a rectangle, in it.
    QLabel* addLabel(const QString& text, QPoint twips, QWidget* parent = nullptr);
    QLabel* addLabel(const char* name, const QString& text, QRect twips, QWidget* parent = nullptr);
    QGroupBox* addGroup(const QString& caption, QRect twips, QWidget* parent = nullptr);
    QCheckBox* addCheck(const char* name, const QString& caption, QPoint twips, QWidget* parent = nullptr);
    QRadioButton* addOption(const char* name, const QString& caption, QPoint twips,
                            QWidget* parent = nullptr);

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool enterOk_ = false;
};

// A rectangle in twips, as the forms' tables give them.
inline QRect twips(int x, int y, int w, int h) { return QRect(x, y, w, h); }

} // namespace zg
