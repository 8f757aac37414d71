// YOMIKOMI (Form18), "データの読み込み": the preview of the text to be read and the reading settings;
// and the two commands that read data into the graph, DataFile (a data file) and ClipFile (the
// clipboard's text).
#pragma once
#include "formbase.h"
#include "settings/reading_settings.h"

#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace zg {

class GraphWindow;
class NumEntry;

class YomikomiForm : public FormBase {
    Q_OBJECT
public:
    explicit YomikomiForm(QWidget* parent = nullptr);
    // The first line names the source: a file (its path, UTF-8), or the clipboard when path is empty.
    void setSource(const QString& path);
    // The preview of the text, shown as it stands (its CR LF line ends as line breaks).
    void setPreview(const QString& text);
    void fill(const zl::ReadingDialogSettings& s);
    zl::ReadingDialogSettings settings() const;

private:
    void updateStates();
    void relabel();
    void openMulAdd();

    QLabel* source_ = nullptr;            // Label1
    std::array<NumEntry*, 10> entries_{}; // Text1 .. Text10
    QCheckBox *xWindow_, *tabs_, *errX_, *errY_, *yOnly_, *adjust_;
    QRadioButton *byRows_, *byColumns_; // Option1, Option2
    QLabel *xCaption_, *yCaption_, *yNote_;
    QPlainTextEdit* preview_ = nullptr; // TextText
    zl::MulAdd mulAdd_;
};

// Shows the form for a file (path) or the clipboard (empty path) with its preview, on the window's
// reading state; on OK the state holds the new settings (normalised) and the result is true.
bool runYomikomiForm(GraphWindow& w, const QString& path, const QString& preview);

// Binds DataFile and ClipFile.
void bindYomikomiCommands(GraphWindow& w);

} // namespace zg
