/*
 * Writes the Motif hints property on a window over Qt's own X11 connection, and does nothing on
 * other platforms.
 */
#include "fixed_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace zg {

namespace {

// The Motif window manager hints: which fields count, the functions and the decorations.
constexpr unsigned kHintsFunctions = 1, kHintsDecorations = 2;
constexpr unsigned kFuncMove = 4, kFuncClose = 32;
constexpr unsigned kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

} // namespace

void markFixedSize(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // internalWinId is 0 until the native window exists and, unlike winId, does not create it.
    if (!x11 || !x11->connection() || !window->internalWinId()) return;
    xcb_connection_t* c = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    if (!atom) return;
    // The first field, 1 | 2 = 3, says that the next two count: functions 4 | 32 = 36 and
    // decorations 2 | 8 | 16 = 26. The last two stay 0 and are not flagged.
    const uint32_t data[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | kFuncClose,
                              kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), atom->atom,
                        atom->atom, 32, 5, data);
    // xcb allocates the reply with malloc and leaves freeing it to the caller.
    std::free(atom);
    xcb_flush(c);
}

} // namespace zg
