// HANREI, "凡例の作成": the legend command's dialog. It lists the curves, each with a box that takes it
// into the legend and its name (the data file's header gives it when this run read the file), the
// corner inside the axes and the size of the texts; OK builds the legend of ordinary objects.
#pragma once
#include "edit/legend.h"
#include "formbase.h"

#include <string>
#include <vector>

class QComboBox;
class QTableWidget;

namespace zg {

class GraphWindow;
class NumEntry;

class HanreiForm : public FormBase {
    Q_OBJECT
public:
    // names: CP932, curve c at c - 1 (may be fewer than the curves; empty: the default name).
    HanreiForm(const zl::Document& doc, const std::vector<std::string>& names, zl::UiPort& ui,
               QWidget* parent = nullptr);
    zl::LegendRequest request() const;

protected:
    bool acceptForm() override;

private:
    const zl::Document& doc_;
    zl::UiPort& ui_;
    QTableWidget* curves_;
    QComboBox* corner_;
    NumEntry* size_;
};

// The names the header lines of the data files read in this run give the window's curves, as far as
// each curve is still the one that was read (the same number of points and first point).
std::vector<std::string> headerNamesOf(GraphWindow& w);
// Keeps the names a reading gave the curves before + 1 .. Nseries.
void noteHeaderNames(GraphWindow& w, int before, const std::vector<std::string>& names);

// LegendMenu: the form; on OK the legend is made, one step of the history.
bool runHanreiForm(GraphWindow& w);

void bindHanreiCommands(GraphWindow& w);

} // namespace zg
