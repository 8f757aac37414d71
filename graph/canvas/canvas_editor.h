// The mouse and the keys on the canvas: each tool's press, the drags of the pointer tool with their
// outlines over the kept image, the handles of the selection, the pointer shapes and the status line.
// What a gesture does to the graph is decided in the logic (edit/object_editing.h); this maps pixels to the
// paper and shows the aids.
#pragma once
#include "curve_editor.h"
#include "edit/object_editing.h"
#include "editor_host.h"

#include <QColor>
#include <QObject>
#include <QPoint>

#include <array>

class QKeyEvent;
class QMouseEvent;

namespace zg {

class FrameAid;
class HandleAid;
class LineAid;

class CanvasEditor : public QObject {
    Q_OBJECT
public:
    explicit CanvasEditor(EditorHost& w);

    // After every redraw and change of selection: the handles over the selected object and the
    // creating tools that still have room.
    void refresh();
    // Between canvas pixels and the paper at the window's current view.
    zl::CanvasMap map() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Drag { None, Move, LineEnd, Resize, NewLine, NewBox };

    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);
    void doubleClick(QMouseEvent* e);
    void key(QKeyEvent* e);
    void pointerPress(zl::PagePoint p);
    void finishDrag(zl::PagePoint p, bool inside, zl::KeyState keys);

    zl::EditEnv env() const;
    zl::PagePoint pagePoint(QPointF pixel) const;
    QPoint pixel(zl::PagePoint p) const;
    QRect pixelRect(const zl::PageRect& r) const;
    void showFrame(const zl::PageRect& r);
    void showLine(int k, zl::PagePoint a, zl::PagePoint b, QColor c);
    void hideAids();
    void updateCursor(QPointF pos);
    void selectNew(zl::ObjectSelection s);

    EditorHost& w_;
    CurveEditCanvas curve_; // takes the mouse while a curve is edited
    std::array<HandleAid*, 2> aHandle_{};
    std::array<HandleAid*, 4> mHandle_{};
    std::array<LineAid*, 3> lines_{};
    FrameAid* frame_ = nullptr;

    Drag drag_ = Drag::None;
    zl::ObjectSelection dragged_;
    zl::PagePoint start_;      // the object's reference point, the end or the corner where the drag began
    zl::PagePoint grabOffset_; // pointer minus reference point at the press
    zl::PageRect startRect_;   // the rectangle being resized, as it was
    int part_ = 0;             // the dragged end or corner
    QPoint pressPixel_;
    bool moved_ = false; // the pointer left the pressed pixel
    int lastLabel_ = 0;  // the label the last press selected
    bool ignoreDoubleClick_ = false;
    bool entryClosedByPress_ = false; // the press that takes the focus from Text2 only finishes it
};

} // namespace zg
