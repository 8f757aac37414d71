// SENKESU (Form5), "線の指定": picks one curve for the data editor, curve editing, copying its points
// to the clipboard or erasing it. The spin button steps the number round the curves and each step
// draws the chosen curve red on the canvas.
#pragma once
#include "formbase.h"
#include "settings/curve_choice.h"

#include <functional>
#include <optional>

class QLabel;

namespace zg {

class GraphWindow;
class SpinButton;

class SenkesuForm : public FormBase {
    Q_OBJECT
public:
    // highlight is called with the curve number after every step.
    SenkesuForm(const zl::Document& doc, const zl::CurveChoice& choice, std::function<void(int)> highlight,
                QWidget* parent = nullptr);

    zl::CurveChoice choice() const { return choice_; }
    SpinButton* spin() const { return spin_; }
    QLabel* promptLabel() const { return label1_; }
    QLabel* numberLabel() const { return label2_; }
    QLabel* countLabel() const { return label3_; }

    // The spin button's arrows: down to the next curve, up to the previous one.
    void stepDown();
    void stepUp();

private:
    void showCurve(int curve);

    const zl::Document& doc_;
    zl::CurveChoice choice_;
    std::function<void(int)> highlight_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    SpinButton* spin_;
};

// Shows the chooser for the window's document in the given mode; the choice on OK, nothing on
// Cancel. The chosen curve is drawn red while the form is open and in its normal colour afterwards.
std::optional<zl::CurveChoice> runSenkesuForm(GraphWindow& w, zl::ChooserMode mode);

// What opens the data editor on the chosen curve (viewOnly: its OK is disabled): the data editor's
// command (bindClpdataCommands) hands its own to the chooser.
using DataEditorOpener = std::function<void(GraphWindow& w, int curve, bool viewOnly)>;

// The chooser for a command: nothing without curves; on OK the mode's action, the window's share of
// it (curve editing, the data editor through openEditor) and the redraw.
void chooseCurveAndAct(GraphWindow& w, zl::ChooserMode mode, const DataEditorOpener& openEditor = {});

// ECurveEditMenu, OneCopyMenu and Ichibu; DataHensyu is the data editor's (bindClpdataCommands).
void bindSenkesuCommands(GraphWindow& w);

} // namespace zg
