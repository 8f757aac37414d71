// METADIA (Form16): the reduction ratio of the graph copied to the clipboard or saved as a figure file.
// The window keeps one form for the run, so that the ratio last accepted is chosen the next time.
#pragma once
#include "formbase.h"
#include "settings/metafile_settings.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace zg {

class GraphWindow;
class NumEntry;

class MetadiaForm : public FormBase {
    Q_OBJECT
public:
    MetadiaForm(const zl::Document& doc, zl::UiPort& ui, QWidget* parent = nullptr);

    // The caption and the explanation of the command that opens it.
    void setOutput(zl::FigureOutput out);
    void fill(const zl::FigureRatioSettings& s);
    zl::FigureRatioSettings settings() const;
    // The zoom factor and the crop OK accepted.
    double zoom() const { return zoom_; }
    const zl::FigureOptions& figureOptions() const { return figureOptions_; }

protected:
    bool acceptForm() override;

private:
    void optionChosen(zl::ZoomOption option);

    const zl::Document& doc_;
    zl::UiPort& ui_;
    QLabel* label1_;
    std::array<QRadioButton*, 4> options_{}; // OP100, OP50, OP25, OPother
    NumEntry* text1_;
    QCheckBox* crop_;
    NumEntry* cropMargin_;
    double zoom_ = 0.5;
    zl::FigureOptions figureOptions_;
};

struct FigureChoice {
    double zoom;
    zl::FigureOptions options;
};

// Shows the window's form for the command; the zoom factor and the crop on OK, nothing on Cancel. The
// choice accepted is kept for the next time; a cancelled one is forgotten.
std::optional<FigureChoice> runMetadiaForm(GraphWindow& w, zl::FigureOutput out);

// Binds GraphCopyMenu and ZukeiSaveMenu.
void bindMetadiaCommands(GraphWindow& w);

} // namespace zg
