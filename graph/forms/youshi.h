// YOUSHI (Form3), "用紙設定": paper size and orientation, the margins and the axis lengths of the
// orientation chosen.
#pragma once
#include "formbase.h"
#include "settings/paper_settings.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace zg {

class GraphWindow;
class NumEntry;

class YoushiForm : public FormBase {
    Q_OBJECT
public:
    // doc gives the values of the other orientation when the orientation is changed.
    YoushiForm(const zl::PaperSettings& s, const zl::Document& doc, QWidget* parent = nullptr);
    zl::PaperSettings settings() const;

private:
    NumEntry* addRow(QGroupBox* frame, int row, const QString& caption, const char* name);
    void fill(const zl::PaperSettings& s);
    void paperChosen(int index);
    void orientationChosen(int16_t orientation);

    const zl::Document& doc_;
    QComboBox* ptype_;
    QRadioButton* yokooki_;
    QRadioButton* tateoki_;
    NumEntry* lyohaku_;
    NumEntry* uyohaku_;
    NumEntry* xjiku_;
    NumEntry* yjiku_;
    bool filling_ = false;
};

// Shows the form on the window's document; on OK the paper is stored and the new page drawn. True on
// OK.
bool runYoushiForm(GraphWindow& w);

// Binds Yousi.
void bindYoushiCommands(GraphWindow& w);

} // namespace zg
