// The 3-D panel of the windows: a raised or sunken bevelled area, with an optional caption centred in it.
#pragma once
#include <QWidget>

namespace zg {

class Panel3D : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, Inset, None };
    explicit Panel3D(QWidget* parent = nullptr, Bevel outer = Bevel::Raised, int bevelWidth = 1);
    void setBevel(Bevel outer, int width) {
        outer_ = outer;
        width_ = width;
        update();
    }
    void setCaption(const QString& text) {
        caption_ = text;
        update();
    }
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Bevel outer_;
    int width_;
    QString caption_;
};

// The light grey of all windows, 0x00C0C0C0.
QColor windowGrey();

} // namespace zg
