// INFO (Form10), "Zep-Graph について": the about box with the program's name, version and credits.
#pragma once
#include "formbase.h"

namespace zg {

class GraphWindow;

class InfoForm : public FormBase {
    Q_OBJECT
public:
    explicit InfoForm(QWidget* parent = nullptr);

protected:
    // Enter and Esc close the box as its button does.
    void keyPressEvent(QKeyEvent* e) override;
};

// Binds Information.
void bindInfoCommands(GraphWindow& w);

} // namespace zg
