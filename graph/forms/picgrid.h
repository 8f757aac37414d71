// PICGRID (Form13), "グリッドの設定": the snap grid of the canvas, its spacing, whether objects are
// placed on it and whether it is shown.
#pragma once
#include "formbase.h"
#include "model/uiport.h"
#include "settings/window_settings.h"

class QCheckBox;

namespace zg {

class GraphWindow;
class NumEntry;

class PicgridForm : public FormBase {
    Q_OBJECT
public:
    PicgridForm(zl::UiPort& ui, QWidget* parent = nullptr);
    void fill(const zl::GridSettings& s);
    zl::GridSettings settings() const;

protected:
    bool acceptForm() override;
    void showEvent(QShowEvent* e) override;

private:
    zl::UiPort& ui_;
    QCheckBox* snap_;  // Check1
    QCheckBox* shown_; // Check2
    NumEntry* pitch_;  // Text1
};

// Shows the form on the window's grid; on OK the grid takes the new settings and the graph is
// redrawn. True on OK.
bool runPicgridForm(GraphWindow& w);

// Binds GridMenu.
void bindPicgridCommands(GraphWindow& w);

} // namespace zg
