// HASEN (Form12), "破線・誤差棒": the dash patterns of the dotted, dashed and chain lines and the look
// of the error bars.
#pragma once
#include "formbase.h"
#include "settings/dash_settings.h"

#include <array>

namespace zg {

class GraphWindow;
class NumEntry;

class HasenForm : public FormBase {
    Q_OBJECT
public:
    explicit HasenForm(QWidget* parent = nullptr);
    void fill(const zl::DashSettings& s);
    zl::DashSettings settings() const;

private:
    std::array<NumEntry*, zl::kDashEntryCount> entries_{};
};

// Shows the form on the document; on OK its values are stored (those out of range replaced by the
// standard values), the document is marked modified and the graph redrawn. True on OK.
bool runHasenForm(GraphWindow& w);

// Binds HasenMenu.
void bindHasenCommands(GraphWindow& w);

} // namespace zg
