// The curve engine's own routines and its statics: one drawing pass for the whole library (device
// context, limits, the point buffer and the work area), the point buffer's bookkeeping, the dash
// tracer's state and the state of the curve evaluation.
#pragma once
#include "shared_state.h"
#include "wintypes.h"

namespace zepdll {

// The drawing pass (drawCinit .. drawCend).
extern int16_t ahWnd;        // owner of the message boxes
extern int16_t nmax1;        // point buffer capacity; also the most samples of one curve
extern int16_t nmax2;        // a fitted curve may have nmax2 + 1 points; 0: no work area
extern int16_t nmax3;        // most points per Polyline call
extern int16_t PrtFlag;      // recorded only
extern int16_t errormesflag; // nonzero: failures are shown in message boxes
extern HGLOBAL hGMem;        // the point buffer's block; 0 while no pass is open
extern POINT* linedata;      // nmax1 + 1 points
extern HGLOBAL hcworkMem;    // the work area's block, 0 when the pass has none
extern float* cwork;         // 5 * (nmax2 + 1) floats

// The attributes of the current drawing call.
extern int32_t color;
extern int16_t linewidth;
extern float xmul, xadd, ymul, yadd;
extern int16_t SkipLate;
extern HPEN hPen;
extern HGDIOBJ hOldPen;
// Takes a drawing call's colour, line width and transform into the statics above.
void setCallAttributes(int32_t color0, int16_t linewidth0, float xmul0, float xadd0, float ymul0,
                       float yadd0);

// The point buffer.
extern int16_t npoint;
extern int16_t drawflag;
extern int16_t xxold, yyold;

// The dash tracer.
extern int16_t bwflag;      // 1 in a dash, 0 in a gap
extern int16_t statuscount; // index of the current element of the pattern
extern float xold, yold;    // where the tracer stands, in world units
extern float rold;          // length already covered inside the current element

// The fitted curve in the work area.
extern int16_t nwork;
extern int16_t isave;

// The largest work area whose size, 20 bytes a point, still fits 16 bits.
constexpr int16_t WorkAreaMaxN2 = 3275;

void errormessage(const char* s);
void errormessage_n(const char* s, int16_t n);

// World to device: trunc(v * mul + add) formed in extended precision, keeping the low 16 bits.
int16_t todevice(float v, float mul, float add);

// The pen of a drawing call: created and selected, then selected out again and deleted.
void penselect();
void penrestore();

void linestart();
void linestep(float x1, float y1);
void lineend();
int16_t cPolyline(HDC dc, const POINT* pts, int16_t n);
void drawlines(float x, float y, int16_t kind, int16_t iflag, float leng1, float leng2);

// Cubic spline with one-based indices: C(i, j) lies at c[(i - 1) + (j - 1) * nc].
int16_t splc(const float* x, int16_t val_n, const float* y, const float* df, const int16_t* iopt, float* c,
             int16_t val_nc, int16_t* ier);
// Akima's interpolation: interval i is y[i] + c[i] t + d[i] t^2 + e[i] t^3.
int16_t akmin(const float* x, const float* y, int16_t n, float* c, float* d, float* e, int16_t* icon);

int16_t curvecal(const float* x, const float* y, int16_t n, int16_t difflag1, int16_t difflag2, float dif1,
                 float dif2, int16_t algo);
int16_t curveval(float x, float* y, int16_t iter);

} // namespace zepdll
