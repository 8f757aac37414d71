// The forms that edit one selected object of the canvas (a free mark, a box, a figure) open the same
// way: only on a selection of their kind that names an object of the document, loaded from it, and on
// OK written back into it; the graph is redrawn when the form closes.
#pragma once
#include "graphwin.h"
#include "modal.h"

#include <QDialog>

namespace zg {

// The selected object of the kind when the document holds it, else 0.
inline int selectedObject(GraphWindow& w, zl::ObjectSelection::Kind kind,
                          bool (*exists)(const zl::Document&, int)) {
    const zl::ObjectSelection sel = w.selection();
    return sel.kind == kind && exists(w.document(), sel.index) ? sel.index : 0;
}

// Shows form filled from object i (load(doc, i)); on OK apply(form.settings(), doc, i). True on OK.
template <class Form, class Load, class Apply>
bool runObjectForm(GraphWindow& w, Form& form, int i, Load load, Apply apply) {
    zl::Document& doc = w.document();
    form.fill(load(doc, i));
    const bool ok = runModal(form) == QDialog::Accepted;
    if (ok) apply(form.settings(), doc, i);
    w.redraw();
    return ok;
}

} // namespace zg
