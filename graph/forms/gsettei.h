// GSETTEI (Form4), "グラフの設定": the styles of all curves in a grid, one list for the selected cell's
// column, a sample of the selected style, and the button for the least-squares line or the editing of
// a smoothing curve.
#pragma once
#include "formbase.h"
#include "settings/curve_styles.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace zg {

class GraphWindow;

// The sample of one curve style: a line in the style's width, kind and colour, with its marks.
class StyleSample : public QWidget {
    Q_OBJECT
public:
    StyleSample(const zl::Document& doc, QWidget* parent = nullptr);
    void setStyle(const zl::StyleRow& style);
    // The sample as it is drawn, at the widget's size.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const zl::Document& doc_;
    zl::StyleRow style_{};
};

class GsetteiForm : public FormBase {
    Q_OBJECT
public:
    // The result with which the form closes to have the least-squares form shown for the selected
    // curve; the caller shows it, then this form again.
    static constexpr int kLeastSquaresRequested = 2;

    // showCurve(i) draws curve i red on the canvas (0 none).
    GsetteiForm(zl::CurveStyles& styles, const zl::Document& doc, zl::UiPort& ui,
                std::function<void(int)> showCurve, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QComboBox* combo() const { return combo_; }
    QPushButton* curveButton() const { return kyokusen_; }
    StyleSample* sample() const { return sample_; }

    // The selected cell: curve 1..n, style column 1..6.
    int selectedCurve() const;
    int selectedColumn() const;
    void selectCell(int curve, int column);
    // After OK: the curve whose editing was asked for, 0 none.
    int curveToEdit() const { return editCurve_; }
    // Shows the working copy again (after the least-squares form changed it).
    void refresh();

protected:
    bool acceptForm() override;
    void cancelForm() override { editCurve_ = 0; }

private:
    void buildGrid();
    void fillCell(int curve, int column);
    void cellSelected();
    void entryChosen(int index);
    void curveButtonClicked();
    void updateCurveButton();

    zl::CurveStyles& styles_;
    const zl::Document& doc_;
    zl::UiPort& ui_;
    std::function<void(int)> showCurve_;
    QTableWidget* grid_ = nullptr;
    QComboBox* combo_ = nullptr;
    StyleSample* sample_ = nullptr;
    QPushButton* kyokusen_ = nullptr;
    bool filling_ = false; // the list is being refilled, not chosen from
    int editCurve_ = 0;
};

// LineData: the form on a working copy of the styles; OK copies it into the document, marks it
// modified and redraws, and enters curve editing when that was asked for.
void runGsettei(GraphWindow& w);
void bindGsetteiCommands(GraphWindow& w);

} // namespace zg
