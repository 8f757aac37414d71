// Picture1, the drawing canvas: the page on which the graph is drawn and edited. It keeps its drawing
// as a persistent image and repaints from it; without the persistent image it draws afresh on every
// paint.
#pragma once
#include <QImage>
#include <QWidget>

#include <functional>

namespace zg {

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Draws the graph into an image of the canvas's size in the screen's pixels (its device pixel ratio
    // says how many to a point); inPaint when a paint of the canvas asks for it
    // (the drawing must then leave other widgets alone).
    using Renderer = std::function<void(QImage&, bool inPaint)>;
    void setRenderer(Renderer r) { render_ = std::move(r); }
    // Draws the graph now: into the persistent image when it is kept, else on the next paint.
    void redraw();
    void setKeepsImage(bool keep);
    bool keepsImage() const { return keepsImage_; }
    // The persistent image (null when it is not kept).
    const QImage& image() const { return image_; }
    // A drawing of the graph at the canvas's size, made now.
    QImage snapshot();

signals:
    void mousePressed(QMouseEvent* e);
    void mouseMoved(QMouseEvent* e);
    void mouseReleased(QMouseEvent* e);
    void doubleClicked(QMouseEvent* e);
    void keyPressed(QKeyEvent* e);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { emit mousePressed(e); }
    void mouseMoveEvent(QMouseEvent* e) override { emit mouseMoved(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { emit mouseReleased(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { emit doubleClicked(e); }
    void keyPressEvent(QKeyEvent* e) override { emit keyPressed(e); }

private:
    QImage fresh(bool inPaint) const;
    QSize pixelSize() const;

    Renderer render_;
    QImage image_;
    bool keepsImage_ = true;
};

// The canvas background, 0x00E0E0E0.
QColor canvasGrey();

} // namespace zg
