// The numeric entry field of the dialogs: selects its whole text on receiving the focus, takes a typed
// key only when the shared key rule lets it in, and pastes character by character through the same
// rule. Caret and editing keys work as in any entry.
#pragma once
#include <QLineEdit>

namespace zg {

class NumEntry : public QLineEdit {
    Q_OBJECT
public:
    NumEntry(double low, double high, QWidget* parent = nullptr);
    void setBounds(double low, double high) {
        low_ = low;
        high_ = high;
    }
    double low() const { return low_; }
    double high() const { return high_; }

    // The numeric prefix of the text (0 when there is none).
    double value() const;
    // Shows a value as the entries show numbers ("0.5", "-12").
    void setValue(float v);

    // Types the characters of s one by one through the key rule, as if pressed.
    void typeFiltered(const QString& s);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    bool typeOne(QChar c);
    void pasteFiltered();

    double low_, high_;
};

} // namespace zg
