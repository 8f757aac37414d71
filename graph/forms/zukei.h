// ZUKEI (Form17), "図形の設定": magnification and frame of the selected pasted figure. The
// magnification, width and height entries are coupled: a value taken in one sets the other two.
#pragma once
#include "formbase.h"
#include "settings/figure_size.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zg {

class GraphWindow;
class SpinButton;

class ZukeiForm : public FormBase {
    Q_OBJECT
public:
    ZukeiForm(zl::UiPort& ui, QWidget* parent = nullptr);
    void fill(const zl::ZukeiSettings& s);
    zl::ZukeiSettings settings() const;

protected:
    bool acceptForm() override;

private:
    // Takes the value of size entry k through the coupling and shows the three again.
    void take(zl::FigureEntry entry, double value);
    void showSize();
    void frameTicked(bool on);

    zl::UiPort& ui_;
    zl::ZukeiSettings s_;
    std::array<QLineEdit*, 3> sizes_{};  // Text1 .. Text3: magnification, width, height
    std::array<SpinButton*, 3> spins_{}; // Spin1 .. Spin3
    QCheckBox* framed_ = nullptr;        // Check1
    QLineEdit* frameWidth_ = nullptr;    // Text4
    QLabel* genkei_ = nullptr;           // Genkei
};

// ZukeiMetaMenu: the form on the selected figure; on OK (after its check) the magnification and frame
// width go into the figure. Nothing opens without a selected figure. The graph is redrawn when the
// form closes. True on OK.
bool runZukeiForm(GraphWindow& w);

void bindZukeiCommands(GraphWindow& w);

} // namespace zg
