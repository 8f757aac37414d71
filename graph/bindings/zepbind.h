// The program's bindings of the library's exports, made by name when each entry is first called.
// The library is looked for beside the program first, then through the system's library search.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace zb {

// Called when the library or an entry cannot be found, with the file and the entry named. The default
// shows the message through the message box and ends the program; tests replace it.
using BindFailure = std::function<void(const std::string& file, const std::string& entry)>;
void setBindFailureHandler(BindFailure f);
// The message of the default: the entry of the file cannot be found and the program ends (UTF-8).
std::string bindFailureText(const std::string& file, const std::string& entry);
// The address of an entry by its name, matched without regard to case; nullptr after a failure.
void* entry(const char* name);
// The file the library was loaded from, empty until it is.
std::string libraryPath();

int16_t drawCinit(int16_t hWnd0, int16_t ahDC0, int16_t nmax10, int16_t nmax20, int16_t nmax30,
                  int16_t PrtFlag0, int16_t errormesflag0);
void drawCcalc(float* xsrc, float* xdest, int16_t n, float xmul, float xadd);
int16_t drawCline(float* xdata, float* ydata, int16_t ndata, int32_t color0, int16_t linewidth0, float xmul0,
                  float xadd0, float ymul0, float yadd0, int16_t SkipLate0, int16_t kind, float leng1,
                  float leng2);
int16_t drawCcurve(float* x, float* y, int16_t n, int32_t color0, int16_t linewidth0, int16_t difflag1,
                   int16_t difflag2, float dif1, float dif2, float xmul0, float xadd0, float ymul0,
                   float yadd0, float prec, int16_t algo, int16_t kind, float leng1, float leng2);
void drawCend();
int16_t printstrCinit(int16_t ahDC0, int16_t prtflag0, int16_t textsizerev0);
int16_t printstrCend();
int16_t printstrC(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                  int16_t afontsize, int16_t angle);
int16_t printstrCD(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                   int16_t afontsize, int16_t angle);
int32_t gettextsizeC(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                     int16_t angle, int32_t* resultheight);
int32_t gettextsizeCD(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                      int16_t angle, int32_t* resultheight);
int16_t setprtflagC(int16_t prtflag0, int16_t textsizerev0);
int16_t float2str(float xx, int16_t neffect, char* str);
double float2double(float xx, int16_t neffect);
void getdigitn(double xx, int16_t* ndigint, int16_t* ndigdec);
int16_t digitconv(double x, int16_t ndigdec, char* wbuf);
void TextVarParam(int16_t topskip0, int16_t nreadlines0, int16_t skiplines0, int16_t varXmax0,
                  int16_t varNmax0, int32_t varFmax0, int16_t tabspace0);
int16_t TextVar(char* text, float* varX, int16_t* varN, uint16_t* varFlag, int16_t* posX, int16_t* linecount,
                int32_t* posF, int16_t* physlines, int16_t* maxcolumn, int16_t* readchar);
void VarStoreParam(int16_t xregionflag0, float xregion10, float xregion20, int16_t gyouretsu0);
int16_t VarStore(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnX,
                 int16_t columnY, float* Xdata, float* Ydata, int16_t nXYdata);
void VarStoreYonlyParam(float XSetInitial0, float XSetStep0);
int16_t VarStoreYonly(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnY,
                      float* Xdata, float* Ydata, int16_t nXYdata);
void copydataC(void* src, void* dest, int16_t n);
void copydataHC(void* src, int32_t isrc, void* dest, int32_t idest, int16_t n);

} // namespace zb
