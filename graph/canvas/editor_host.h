// What the canvas's editors ask of the window they work in: the document and its view, the selection
// and the tool, the in-place text entry, the state of curve editing, and the window's commands, status
// line and palette. The main window provides it; the editors know the window only through it.
#pragma once
#include "draw/objects.h"
#include "fit/ctrlpoints.h"
#include "model/document.h"
#include "model/uiport.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QScrollBar;

namespace zg {

class Canvas;

enum class Tool { Pointer, Loupe, Line, Arrow, Kigou, Label, Box };

class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual zl::Document& document() = 0;
    virtual zl::UiPort& ui() = 0;

    // The drawing canvas (Picture1) and the view over it: the scroll bars and the view scale.
    virtual Canvas* canvas() const = 0;
    virtual QScrollBar* hScroll() const = 0;
    virtual QScrollBar* vScroll() const = 0;
    virtual double viewScale() const = 0;
    // A new view scale with the scroll bars at the given values (the zoom tool). Redraws once.
    virtual void setViewScaleAt(double scale, int hScroll, int vScroll) = 0;
    // Redraws the graph on the canvas.
    virtual void redraw() = 0;

    virtual zl::ObjectSelection selection() const = 0;
    // Selects an object (or nothing) and enables the commands that apply to it.
    virtual void setSelection(zl::ObjectSelection s) = 0;
    virtual Tool tool() const = 0;
    virtual void setTool(Tool t) = 0;
    // Enables or disables a button of the tool palette by its name ("LineButton").
    virtual void setToolButtonEnabled(const char* name, bool on) = 0;

    // The snap grid: whether objects snap to it and its spacing (mm).
    virtual bool gridSnap() const = 0;
    virtual double gridPitch() const = 0;
    // The side of the selection handles, in twips.
    virtual int handleSize() const = 0;
    // What each label's text occupied when the canvas was last drawn (index by label).
    virtual const std::vector<zl::LabelExtent>& labelExtents() const = 0;
    // The status line, kept between redraws.
    virtual void showStatus(const QString& text) = 0;

    // A menu command by its name; runs it as its menu item would; installs what it does.
    virtual QAction* command(const QString& name) const = 0;
    virtual void run(const QString& name) = 0;
    virtual void setCommand(const QString& name, std::function<void()> f) = 0;

    // The in-place entry Text2 at a canvas point (pixels), for the label being typed; finishing it
    // makes the typed text the label's string.
    virtual void openTextEntry(int label, QPoint at) = 0;
    virtual void finishTextEntry() = 0;
    virtual bool textEntryOpen() const = 0;

    // Curve editing mode: whether it lasts, the curve with its control points, and its end.
    virtual bool curveEditing() const = 0;
    virtual zl::CurveEditor& curveEditor() = 0;
    virtual void endCurveEdit() = 0;
    // The add-point box (AddPoint) shown while a curve is edited.
    virtual QCheckBox* addPointBox() = 0;
};

} // namespace zg
