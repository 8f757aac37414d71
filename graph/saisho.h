// SAISHO (Form0): the start-up window, shown while the main window loads.
#pragma once
#include <QWidget>

namespace zg {

class SaishoWindow : public QWidget {
    Q_OBJECT
public:
    explicit SaishoWindow(QWidget* parent = nullptr);
};

} // namespace zg
