// SUBSCRI (Form21), "上下つき文字の設定": size, raise and drop of the super- and subscript
// characters of every text of the graph, three values stepped by spin buttons, with a preview drawn
// through the library's text output.
#pragma once
#include "formbase.h"
#include "settings/subscript_settings.h"

#include <array>

class QLabel;

namespace zg {

class GraphWindow;
class SpinButton;
class SubscriptPicture;

class SubscriForm : public FormBase {
    Q_OBJECT
public:
    explicit SubscriForm(QWidget* parent = nullptr);
    void fill(const zl::SubscriptSettings& s);
    zl::SubscriptSettings settings() const { return s_; }

private:
    void step(int row, bool up);
    void showValues();

    zl::SubscriptSettings s_;
    std::array<QLabel*, zl::kSubscriptRows> values_{};    // NumLabel(0) .. NumLabel(2)
    std::array<SpinButton*, zl::kSubscriptRows> spins_{}; // NumSpin(0) .. NumSpin(2)
    SubscriptPicture* picture_ = nullptr;                 // Picture1
};

// SubscriptMenu: the form on the document's options; on OK the three values go into options 15 to 17.
// The graph is redrawn when the form closes. True on OK.
bool runSubscriForm(GraphWindow& w);

void bindSubscriCommands(GraphWindow& w);

} // namespace zg
