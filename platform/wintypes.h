// Basic widths of the 16-bit interface that the library and the program are written against.
#pragma once
#include <cstdint>

using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using BOOL = int16_t;
using UINT = uint16_t;
using HANDLE = int16_t; // one table for every kind of handle; 0 is never valid
using HGLOBAL = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HWND = HANDLE;
using HMETAFILE = HANDLE;
using COLORREF = uint32_t; // 0x00BBGGRR

struct POINT {
    int16_t x;
    int16_t y;
};
static_assert(sizeof(POINT) == 4);

struct RECT {
    int16_t left, top, right, bottom;
};

constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(r & 0xff) | (COLORREF(g & 0xff) << 8) | (COLORREF(b & 0xff) << 16);
}
constexpr int GetRValue(COLORREF c) { return c & 0xff; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xff; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xff; }
constexpr DWORD MAKELONG(int lo, int hi) { return DWORD(uint16_t(lo)) | (DWORD(uint16_t(hi)) << 16); }
constexpr int16_t LOWORD_S(DWORD v) { return int16_t(v & 0xffff); }
constexpr int16_t HIWORD_S(DWORD v) { return int16_t(v >> 16); }
