// KANKYOU (Form24), "動作環境": the largest number of points the drawing hands to one polyline call,
// with a button that explains when to lower it.
#pragma once
#include "formbase.h"
#include "model/uiport.h"
#include "settings/window_settings.h"

class QLineEdit;

namespace zg {

class GraphWindow;

class KankyouForm : public FormBase {
    Q_OBJECT
public:
    KankyouForm(zl::UiPort& ui, QWidget* parent = nullptr);
    void fill(const zl::PolylineSettings& s);
    zl::PolylineSettings settings() const;

protected:
    bool acceptForm() override;
    void showEvent(QShowEvent* e) override;

private:
    zl::UiPort& ui_;
    QLineEdit* limit_; // Text1: takes any text, OK judges it
};

// Shows the form on the window's limit; on OK the window takes the new limit and the graph is
// redrawn. True on OK.
bool runKankyouForm(GraphWindow& w);

// Binds DousaMenu.
void bindKankyouCommands(GraphWindow& w);

} // namespace zg
