// GDI: pens, brushes, fonts, device contexts with their mapping and state, and the drawing calls.
// A DC draws through its Device (raster, printer, PDF, SVG, metafile recorder, test recorder).
#pragma once
#include "wintypes.h"

// Pen styles
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
              PS_INSIDEFRAME = 6;
// Brush styles
constexpr int BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2;
// Stock objects
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5, HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
              OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13,
              DEVICE_DEFAULT_FONT = 14, SYSTEM_FIXED_FONT = 16;
// Mapping modes
constexpr int MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5, MM_TWIPS = 6,
              MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
// Polygon fill modes
constexpr int ALTERNATE = 1, WINDING = 2;
// Background modes
constexpr int TRANSPARENT = 1, OPAQUE = 2;
// Binary raster operations
constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5,
              R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
              R2_MERGENOTPEN = 12, R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;
// Stretch modes
constexpr int BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3;
// Text alignment
constexpr int TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0,
              TA_BOTTOM = 8, TA_BASELINE = 24;
// ExtTextOut options
constexpr int ETO_OPAQUE = 2, ETO_CLIPPED = 4;
// Font weights and character sets
constexpr int FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700;
constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128, OEM_CHARSET = 255;
// GetDeviceCaps indexes
constexpr int DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10,
              BITSPIXEL = 12, PLANES = 14, NUMBRUSHES = 16, NUMPENS = 18, NUMFONTS = 22, NUMCOLORS = 24,
              ASPECTX = 40, ASPECTY = 42, ASPECTXY = 44, LOGPIXELSX = 88, LOGPIXELSY = 90, RASTERCAPS = 38,
              SIZEPALETTE = 104;
// TECHNOLOGY values
constexpr int DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5;
// Ternary raster operations of the block transfers
constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                NOTSRCCOPY = 0x00330008, PATCOPY = 0x00F00021, PATINVERT = 0x005A0049, DSTINVERT = 0x00550009,
                BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;
// Region results
constexpr int ERROR_REGION = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;

// Object attributes as they were created; objects never change after creation.
struct LOGPEN {
    int16_t style;
    int16_t width;
    COLORREF color;
};
struct LOGBRUSH {
    int16_t style;
    COLORREF color;
    int16_t hatch;
};
constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    int16_t height, width, escapement, orientation, weight;
    uint8_t italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily;
    char faceName[LF_FACESIZE]; // code page 932, zero-terminated
};

// Object creation and selection
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, uint8_t italic,
                 uint8_t underline, uint8_t strikeOut, uint8_t charSet, uint8_t outPrecision,
                 uint8_t clipPrecision, uint8_t quality, uint8_t pitchAndFamily, const char* faceName);
HFONT CreateFontIndirect(const LOGFONT* lf);
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj); // the object displaced, 0 on failure
BOOL DeleteObject(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, void* out);

// Device contexts
HDC CreateCompatibleDC(HDC hdc); // a memory DC on the raster device of 1 x 1 pixel
BOOL DeleteDC(HDC hdc);
int SaveDC(HDC hdc);                // the new level, 0 on failure
BOOL RestoreDC(HDC hdc, int saved); // negative: relative to the current level
int GetDeviceCaps(HDC hdc, int index);

// Mapping
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD SetWindowExt(HDC hdc, int x, int y);
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD SetViewportExt(HDC hdc, int x, int y);
DWORD GetWindowOrg(HDC hdc);
DWORD GetWindowExt(HDC hdc);
DWORD GetViewportOrg(HDC hdc);
DWORD GetViewportExt(HDC hdc);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
DWORD ScaleWindowExt(HDC hdc, int xnum, int xdenom, int ynum, int ydenom);
DWORD ScaleViewportExt(HDC hdc, int xnum, int xdenom, int ynum, int ydenom);
BOOL LPtoDP(HDC hdc, POINT* pts, int n);
BOOL DPtoLP(HDC hdc, POINT* pts, int n);

// Attributes
COLORREF SetTextColor(HDC hdc, COLORREF c);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF c);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT flags);
UINT GetTextAlign(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
DWORD SetMapperFlags(HDC hdc, DWORD flags);
DWORD GetAspectRatioFilter(HDC hdc);
COLORREF GetNearestColor(HDC hdc, COLORREF c);
int SetTextCharacterExtra(HDC hdc, int extra);
int SetTextJustification(HDC hdc, int extra, int count);

// Clipping
int IntersectClipRect(HDC hdc, int l, int t, int r, int b);
int ExcludeClipRect(HDC hdc, int l, int t, int r, int b);
int OffsetClipRgn(HDC hdc, int dx, int dy);

// Drawing
DWORD MoveTo(HDC hdc, int x, int y); // the previous position, packed
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* pts, int n);
BOOL Polygon(HDC hdc, const POINT* pts, int n);
BOOL PolyPolygon(HDC hdc, const POINT* pts, const int16_t* counts, int npolys);
BOOL Rectangle(HDC hdc, int l, int t, int r, int b);
BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int cornerW, int cornerH);
BOOL Ellipse(HDC hdc, int l, int t, int r, int b);
BOOL Arc(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
BOOL Chord(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
BOOL Pie(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c);
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
// A packed device-independent bitmap (header, colour table and rows in one block of size bytes, as
// metafiles carry it) stretched from its source rectangle in bitmap pixels over the destination
// rectangle in logical units. Nothing beyond the size bytes is read.
BOOL StretchDIBPacked(HDC hdc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                      const uint8_t* dib, DWORD size, DWORD rop);

// Text (bytes in code page 932)
BOOL TextOut(HDC hdc, int x, int y, const char* s, int len);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, const char* s, int len,
                const int16_t* dx);
DWORD GetTextExtent(HDC hdc, const char* s, int len); // height in the high word, width in the low
