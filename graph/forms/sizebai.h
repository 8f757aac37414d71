// SIZEBAI (Form6), "設定": the value entry dialog of the "その他(&O)..." items, one number with its
// prompt and unit for the text size, the view scale, the line width or the arrowhead length.
#pragma once
#include "formbase.h"
#include "settings/size_value_settings.h"

#include <optional>

class QLabel;

namespace zg {

class GraphWindow;
class NumEntry;

class SizebaiForm : public FormBase {
    Q_OBJECT
public:
    SizebaiForm(const zl::ValueEntry& e, zl::UiPort& ui, QWidget* parent = nullptr);
    zl::ValueEntry entry() const;
    // The value OK accepted.
    double value() const { return value_; }

protected:
    bool acceptForm() override;

private:
    zl::ValueEntryMode mode_;
    zl::UiPort& ui_;
    NumEntry* text1_;
    double value_ = 0;
};

// The dialog in a mode on the window's selection or view scale; on OK the value is stored (the view
// scale set) and the graph redrawn. Nothing happens when the mode has nothing to edit. True on OK.
bool runSizebaiForm(GraphWindow& w, zl::ValueEntryMode mode);

// Binds BaiSonota, Moji_Size(10), Line_Width(10) and Line_Arrowheadlen(10).
void bindSizebaiCommands(GraphWindow& w);

} // namespace zg
