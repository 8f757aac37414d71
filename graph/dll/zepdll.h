// ZEPDLL: the curve engine, the text engine and the data reader, exported under their upper-case names
// with the mixed-case names as aliases. int is 16 bits, long 32 bits; handles are 16-bit.
#pragma once
#include <cstdint>

// The C linkage keeps each export's name unmangled, which ZEPDLL_ALIAS relies on, since the alias
// attribute names its target by a plain string. Default visibility exports the symbol even in a
// build that hides others. C linkage also means that exports cannot be overloaded.
#define ZEPDLL_API extern "C" __attribute__((visibility("default")))

// Curve engine
ZEPDLL_API int16_t DRAWCINIT(int16_t hWnd0, int16_t ahDC0, int16_t nmax10, int16_t nmax20, int16_t nmax30,
                             int16_t PrtFlag0, int16_t errormesflag0);
// Point counts in this group are int16_t, so one call can be given at most 32767 points.
ZEPDLL_API void DRAWCCALC(float* xsrc, float* xdest, int16_t n, float xmul, float xadd);
ZEPDLL_API int16_t DRAWCLINE(float* xdata, float* ydata, int16_t ndata, int32_t color0, int16_t linewidth0,
                             float xmul0, float xadd0, float ymul0, float yadd0, int16_t SkipLate0,
                             int16_t kind, float leng1, float leng2);
ZEPDLL_API int16_t DRAWCCURVE(float* x, float* y, int16_t n, int32_t color0, int16_t linewidth0,
                              int16_t difflag1, int16_t difflag2, float dif1, float dif2, float xmul0,
                              float xadd0, float ymul0, float yadd0, float prec, int16_t algo, int16_t kind,
                              float leng1, float leng2);
ZEPDLL_API void DRAWCEND(void);

// Text engine
ZEPDLL_API int16_t PRINTSTRCINIT(int16_t ahDC0, int16_t prtflag0, int16_t textsizerev0);
ZEPDLL_API int16_t PRINTSTRCEND(void);
// The string parameters are char*, not const char*, so a C++ caller cannot pass a literal
// directly.
ZEPDLL_API int16_t PRINTSTRC(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                             int16_t afontsize, int16_t angle);
ZEPDLL_API int16_t PRINTSTRCD(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                              int16_t afontsize, int16_t angle);
ZEPDLL_API int32_t GETTEXTSIZEC(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                                int16_t angle, int32_t* resultheight);
ZEPDLL_API int32_t GETTEXTSIZECD(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                                 int16_t angle, int32_t* resultheight);
ZEPDLL_API int16_t SETPRTFLAGC(int16_t prtflag0, int16_t textsizerev0);

// Number services
ZEPDLL_API int16_t STRTOINT(char* stringdata, int16_t exchangeflag);
// The four string conversions share one parameter list and differ in result type, so the caller
// picks the width by the function's name.
ZEPDLL_API int32_t STRTOLNG(char* stringdata, int16_t exchangeflag);
ZEPDLL_API float STRTOSNG(char* stringdata, int16_t exchangeflag);
ZEPDLL_API double STRTODBL(char* stringdata, int16_t exchangeflag);
ZEPDLL_API int16_t GETORDER(double xx);
// No length is passed with str, nor with wbuf of DIGITCONV, so the caller has to supply a buffer
// with room for the text.
ZEPDLL_API int16_t FLOAT2STR(float xx, int16_t neffect, char* str);
ZEPDLL_API double FLOAT2DOUBLE(float xx, int16_t neffect);
ZEPDLL_API void GETDIGITN(double xx, int16_t* ndigint, int16_t* ndigdec);
ZEPDLL_API int16_t DIGITCONV(double x, int16_t ndigdec, char* wbuf);

// Data text parser
ZEPDLL_API void TEXTVARPARAM(int16_t topskip0, int16_t nreadlines0, int16_t skiplines0, int16_t varXmax0,
                             int16_t varNmax0, int32_t varFmax0, int16_t tabspace0);
ZEPDLL_API int16_t TEXTVAR(char* text, float* varX, int16_t* varN, uint16_t* varFlag, int16_t* posX,
                           int16_t* linecount, int32_t* posF, int16_t* physlines, int16_t* maxcolumn,
                           int16_t* readchar);

// Series extraction and block copies
ZEPDLL_API void VARSTOREPARAM(int16_t xregionflag0, float xregion10, float xregion20, int16_t gyouretsu0);
// VARSTOREPARAM's settings hold for later calls until they are set again, so set them before this
// call when they matter. The result is the number of points written, or -1 when a further point
// would not fit in nXYdata.
ZEPDLL_API int16_t VARSTORE(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnX,
                            int16_t columnY, float* Xdata, float* Ydata, int16_t nXYdata);
// Each VARSTOREYONLY call begins again at XSetInitial0; it does not go on from where the last call
// stopped.
ZEPDLL_API void VARSTOREYONLYPARAM(float XSetInitial0, float XSetStep0);
// A columnY of -1 takes the numbers of the whole table, and anything lower gives 0 points.
// Otherwise columnY is a field position or a line number, depending on the last gyouretsu0 passed
// to VARSTOREPARAM.
ZEPDLL_API int16_t VARSTOREYONLY(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnY,
                                 float* Xdata, float* Ydata, int16_t nXYdata);
// Here n counts bytes, not elements; being 16 bits wide it limits one call to 32767.
ZEPDLL_API void COPYDATAC(void* src, void* dest, int16_t n);
// Both offsets are in bytes and 32 bits wide, so a larger block can be copied in pieces, such as
// 30000 bytes at offset 0 and the next at offset 30000.
ZEPDLL_API void COPYDATAHC(void* src, int32_t isrc, void* dest, int32_t idest, int16_t n);

// The library's exit procedure does nothing of its own.
ZEPDLL_API int16_t WEP(int16_t exitType);

// Declares a mixed-case alias of an export: the same function under another name. Each export's
// source file declares its aliases right after its definition.
#define ZEPDLL_ALIAS(upper, mixed)                                                                           \
    extern "C" __attribute__((visibility("default"), alias(#upper))) decltype(upper) mixed;

// The mixed-case declarations, for callers inside the project that link the library directly.
extern "C" {
// A decltype of a function gives its type, so each line declares a function with its export's
// exact signature and follows any change to it. The symbol itself comes from the matching
// ZEPDLL_ALIAS, which must stand in the source file that defines the export; without it, a call
// through the mixed-case name fails to link.
decltype(DRAWCINIT) drawCinit;
decltype(DRAWCCALC) drawCcalc;
decltype(DRAWCLINE) drawCline;
decltype(DRAWCCURVE) drawCcurve;
decltype(DRAWCEND) drawCend;
decltype(PRINTSTRCINIT) printstrCinit;
decltype(PRINTSTRCEND) printstrCend;
decltype(PRINTSTRC) printstrC;
decltype(PRINTSTRCD) printstrCD;
decltype(GETTEXTSIZEC) gettextsizeC;
decltype(GETTEXTSIZECD) gettextsizeCD;
decltype(SETPRTFLAGC) setprtflagC;
decltype(STRTOINT) StrToInt;
decltype(STRTOLNG) StrToLng;
decltype(STRTOSNG) StrToSng;
decltype(STRTODBL) StrToDbl;
decltype(GETORDER) getorder;
decltype(FLOAT2STR) float2str;
decltype(FLOAT2DOUBLE) float2double;
decltype(GETDIGITN) getdigitn;
decltype(DIGITCONV) digitconv;
decltype(TEXTVARPARAM) TextVarParam;
decltype(TEXTVAR) TextVar;
decltype(VARSTOREPARAM) VarStoreParam;
decltype(VARSTORE) VarStore;
decltype(VARSTOREYONLYPARAM) VarStoreYonlyParam;
decltype(VARSTOREYONLY) VarStoreYonly;
decltype(COPYDATAC) CopyDataC;
// A second spelling of the same function, differing from the line above only in the case of its
// letters; COPYDATAHC has such a pair too.
decltype(COPYDATAC) copydataC;
decltype(COPYDATAHC) CopyDataHC;
decltype(COPYDATAHC) copydataHC;
}
