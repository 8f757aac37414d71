// SAISHO (Form0): the start-up window, shown while the main window loads.
#pragma once
#include <QWidget>

namespace zg {

class SaishoWindow : public QWidget {
    Q_OBJECT
public:
    explicit SaishoWindow(QWidget* parent = nullptr);
    // While the main window loads, a question or message of the load (a graph on the command line that
    // cannot be read) must not lie hidden under the splash, which stays on top: the splash goes as soon
    // as any dialog is shown.
    void stepAsideForDialogs();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace zg
