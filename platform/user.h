// USER: message boxes, routed to a handler the program (or a test) installs.
#pragma once
#include "wintypes.h"

#include <functional>
#include <string>

constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002, MB_YESNOCANCEL = 0x0003,
               MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010, MB_ICONSTOP = 0x0010, MB_ICONQUESTION = 0x0020,
               MB_ICONEXCLAMATION = 0x0030, MB_ICONASTERISK = 0x0040, MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_DEFBUTTON1 = 0x0000, MB_DEFBUTTON2 = 0x0100, MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Texts are code page 932 bytes; caption null means the system's default caption.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
HWND SetCapture(HWND wnd);
void ReleaseCapture();

namespace zp {
struct MessageBoxCall {
    HWND owner;
    std::string text;    // code page 932
    std::string caption; // code page 932; empty when none was given
    bool hasCaption;
    UINT type;
};
using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;
// Installs the handler and returns the one it replaces. Without one, the text goes to standard error
// and the box's default button is the answer.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler h);
int defaultButton(UINT type);
} // namespace zp
