// BOX (Form19), "枠（長方形･楕円）": size, frame line width, shape and shadow of the selected box.
#pragma once
#include "formbase.h"
#include "settings/box_settings.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace zg {

class GraphWindow;
class NumEntry;

class BoxForm : public FormBase {
    Q_OBJECT
public:
    BoxForm(zl::UiPort& ui, QWidget* parent = nullptr);
    void fill(const zl::BoxSettings& s);
    zl::BoxSettings settings() const;

protected:
    bool acceptForm() override;

private:
    void updateEnabled();

    zl::UiPort& ui_;
    NumEntry* width_ = nullptr;                              // Text1
    NumEntry* height_ = nullptr;                             // Text2
    NumEntry* lineWidth_ = nullptr;                          // Text3
    NumEntry* radius_ = nullptr;                             // Text4
    NumEntry* grey_ = nullptr;                               // Text5
    NumEntry* shadowW_ = nullptr;                            // Text6
    std::array<QRadioButton*, zl::kBoxShapeCount> shapes_{}; // Option1 .. Option5
    QCheckBox* shadow_ = nullptr;                            // Check3
};

// BoxMenu: the form on the selected box; on OK (after its checks) the values go into the box. Nothing
// opens without a selected box. The graph is redrawn when the form closes. True on OK.
bool runBoxForm(GraphWindow& w);

void bindBoxCommands(GraphWindow& w);

} // namespace zg
