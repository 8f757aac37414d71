// KIGOU (Form14), "独立マーク": kind, size and colour of the selected free mark, from three lists.
#pragma once
#include "formbase.h"
#include "settings/free_mark_settings.h"

class QListWidget;

namespace zg {

class GraphWindow;

class KigouForm : public FormBase {
    Q_OBJECT
public:
    explicit KigouForm(QWidget* parent = nullptr);
    void fill(const zl::KigouSettings& s);
    zl::KigouSettings settings() const;

private:
    QListWidget* kinds_ = nullptr;  // List1
    QListWidget* sizes_ = nullptr;  // List2
    QListWidget* colors_ = nullptr; // List3
};

// KigouMenu: the form on the selected free mark; on OK its choices go into the mark and the graph is
// redrawn. Nothing opens without a selected mark. True on OK.
bool runKigouForm(GraphWindow& w);

void bindKigouCommands(GraphWindow& w);

} // namespace zg
