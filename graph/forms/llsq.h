// LLSQ (Form15), "最小二乗直線": the range, the through-origin switch and the result of the
// least-squares line of one curve, on the curve dialog's working copy.
#pragma once
#include "formbase.h"
#include "settings/curve_styles.h"

class QCheckBox;
class QLabel;

namespace zg {

class NumEntry;

class LlsqForm : public FormBase {
    Q_OBJECT
public:
    // The form loads the curve's row of the working copy; OK leaves the checked and fitted row in it,
    // Cancel the row as it was.
    LlsqForm(zl::CurveStyles& styles, int curve, const zl::Document& doc, zl::UiPort& ui,
             QWidget* parent = nullptr);

    NumEntry* startEntry() const { return text1_; }
    NumEntry* endEntry() const { return text2_; }
    QCheckBox* originBox() const { return check1_; }
    QLabel* resultLabel() const { return kekka_; }

protected:
    bool acceptForm() override;
    void cancelForm() override;

private:
    void collect();
    void originToggled();
    void showResult();

    zl::CurveStyles& styles_;
    const zl::Document& doc_;
    zl::UiPort& ui_;
    zl::LeastSquaresSettings settings_;
    NumEntry* text1_;
    NumEntry* text2_;
    QCheckBox* check1_;
    QLabel* kekka_;
};

// Shows the form modally; true when it closed with OK.
bool runLlsqForm(QWidget* parent, zl::CurveStyles& styles, int curve, const zl::Document& doc,
                 zl::UiPort& ui);

} // namespace zg
