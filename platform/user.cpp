/*
 * Answers message boxes through one replaceable handler, or prints the text and picks the default
 * button when none is set; the capture window is just a remembered handle.
 */
#include "user.h"

#include "cp932.h"

#include <cstdio>

namespace zp {
namespace {
MessageBoxHandler& handler() {
    // Built on first use, so even another file's static initialiser can install a handler.
    static MessageBoxHandler h;
    return h;
}
HWND captured = 0;
} // namespace

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler h) {
    MessageBoxHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

int defaultButton(UINT type) {
    int def = (type & 0x0f00) >> 8;
    // Rows with fewer than three buttons repeat the last: type 0x0204 gives set 4, def 2, so IDNO.
    static const int buttons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                      {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                      {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    int set = type & 0x0f;
    if (set > 5) set = 0;
    // A def of 3 or more falls back to the first button.
    return buttons[set][def > 2 ? 0 : def];
}

} // namespace zp

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    // hasCaption keeps a null caption distinct from an empty one.
    zp::MessageBoxCall call{owner, text ? text : "", caption ? caption : "", caption != nullptr, type};
    if (zp::handler()) return zp::handler()(call);
    std::fprintf(stderr, "%s\n", zp::cp932ToUtf8(call.text).c_str());
    return zp::defaultButton(type);
}

HWND SetCapture(HWND wnd) {
    HWND old = zp::captured;
    zp::captured = wnd;
    return old;
}

void ReleaseCapture() { zp::captured = 0; }
