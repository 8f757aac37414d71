/*
 * Gives each library export an ordinary C++ function that finds its target by name at run time. A
 * wrapper's first call goes through entry, which loads the library if that has not been done yet
 * and looks up the export. The address then stays in the wrapper's own static. A missing library
 * or export ends in fail, which either calls the installed handler or shows a message and ends the
 * program. The handler, the loaded path and the library handle are shared by all wrappers, so a
 * handler must be set before the first wrapper call it is meant to catch.
 */
#include "zepbind.h"

#include "cp932.h"
#include "user.h"

#include <QCoreApplication>
#include <QString>

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>

namespace zb {
namespace {

const char* const LibraryFile = "libzepdll.so";

// A function-local static is built at its first use, so the handler can be set or read even while
// other files' statics are still being initialised. Empty means the default in fail applies.
BindFailure& failureHandler() {
    static BindFailure f;
    return f;
}

std::string& loadedPath() {
    static std::string p;
    return p;
}

// The directory of the running executable without a trailing slash, whatever the current directory
// is: "/opt/app/zep" has its last slash at index 8 and gives "/opt/app". Empty when the link
// cannot be read.
std::string programDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    // readlink writes no terminating zero, so the length has to come from its result.
    std::string path(buf, size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Returns only when a handler is installed and itself returns; callers must therefore still cope
// with a null result.
void fail(const std::string& file, const std::string& name) {
    if (failureHandler()) {
        failureHandler()(file, name);
        return;
    }
    // The message is built in UTF-8, while the message box is given CP932 bytes.
    std::string cp = zp::utf8ToCp932(bindFailureText(file, name));
    MessageBox(0, cp.c_str(), "Zep-Graph", MB_OK | MB_ICONSTOP);
    // Ends at once with status 1, running no static destructors or atexit handlers.
    std::_Exit(1);
}

// The search runs once and its result is kept, a failure included: after a null handle, later
// entries fail without searching again. The handle is not closed here, so the addresses the
// wrappers keep stay valid.
void* library() {
    static void* handle = [] {
        // Beside the program first, then where an installed program keeps its libraries. The second
        // is named in full: a name alone would be searched by the RUNPATH of whoever calls dlopen,
        // which is not always the program (a sanitizer's runtime stands in between).
        for (const char* dir : {"/", "/../" ZEP_PRIVATE_LIBDIR "/"}) {
            // Each dir starts with the slash that programDir leaves off.
            std::string path = programDir() + dir + LibraryFile;
            // RTLD_NOW makes a library with unresolved functions fail here, not in the middle of a
            // later call. A file that is present but does not load is passed over for the next
            // place.
            if (void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                loadedPath() = path;
                return h;
            }
        }
        // Without a slash in the name, dlopen uses the system's search; libraryPath then gives
        // just this bare name, not a full path.
        void* h = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (h) loadedPath() = LibraryFile;
        return h;
    }();
    return handle;
}

} // namespace

// The two-string arg fills %1 and %2 in one pass, so a percent sign in the file name is not taken
// for a placeholder. Without a translation the Japanese source text is returned.
std::string bindFailureText(const std::string& file, const std::string& entry) {
    // Translated as the logic's texts are (zeplogic_en.ts); the bindings stand below the logic.
    return QCoreApplication::translate("zb::Bindings",
                                       "ライブラリ %1 の %2 が見つかりません。\nプログラムを終了します。")
        .arg(QString::fromStdString(file), QString::fromStdString(entry))
        .toStdString();
}

// An empty function brings back the default.
void setBindFailureHandler(BindFailure f) { failureHandler() = std::move(f); }
std::string libraryPath() { return loadedPath(); }

void* entry(const char* name) {
    void* lib = library();
    if (!lib) {
        fail(LibraryFile, name);
        return nullptr;
    }
    // The library exports upper-case names; an entry bound in any case finds its export.
    std::string upper(name);
    // "drawCinit" is looked up as "DRAWCINIT". The cast matters because toupper is undefined for
    // negative char values.
    for (char& c : upper) c = char(std::toupper((unsigned char)c));
    void* p = dlsym(lib, upper.c_str());
    // The failure names the entry as the caller spelled it, not in upper case.
    if (!p) fail(LibraryFile, name);
    return p;
}

// Each wrapper looks its entry up once, at its first call, and keeps the address.
#define ZB_CALL(Ret, name, params, args)                                                                     \
    Ret name params {                                                                                        \
        using Fn = Ret(*) params;                                                                            \
        static Fn fn = reinterpret_cast<Fn>(entry(#name));                                                   \
        if (!fn) return Ret();                                                                               \
        return fn args;                                                                                      \
    }

// The parameter list must match the export exactly, since the cast from a plain address leaves the
// compiler nothing to check. A null address is kept as well: the wrapper then returns zero, or
// nothing for void, without reporting again. If the handler throws, the static stays uninitialised
// and the next call looks the entry up anew.
ZB_CALL(int16_t, drawCinit,
        (int16_t hWnd0, int16_t ahDC0, int16_t nmax10, int16_t nmax20, int16_t nmax30, int16_t PrtFlag0,
         int16_t errormesflag0),
        (hWnd0, ahDC0, nmax10, nmax20, nmax30, PrtFlag0, errormesflag0))
ZB_CALL(void, drawCcalc, (float* xsrc, float* xdest, int16_t n, float xmul, float xadd),
        (xsrc, xdest, n, xmul, xadd))
ZB_CALL(int16_t, drawCline,
        (float* xdata, float* ydata, int16_t ndata, int32_t color0, int16_t linewidth0, float xmul0,
         float xadd0, float ymul0, float yadd0, int16_t SkipLate0, int16_t kind, float leng1, float leng2),
        (xdata, ydata, ndata, color0, linewidth0, xmul0, xadd0, ymul0, yadd0, SkipLate0, kind, leng1, leng2))
ZB_CALL(int16_t, drawCcurve,
        (float* x, float* y, int16_t n, int32_t color0, int16_t linewidth0, int16_t difflag1,
         int16_t difflag2, float dif1, float dif2, float xmul0, float xadd0, float ymul0, float yadd0,
         float prec, int16_t algo, int16_t kind, float leng1, float leng2),
        (x, y, n, color0, linewidth0, difflag1, difflag2, dif1, dif2, xmul0, xadd0, ymul0, yadd0, prec, algo,
         kind, leng1, leng2))
ZB_CALL(void, drawCend, (), ())
ZB_CALL(int16_t, printstrCinit, (int16_t ahDC0, int16_t prtflag0, int16_t textsizerev0),
        (ahDC0, prtflag0, textsizerev0))
ZB_CALL(int16_t, printstrCend, (), ())
ZB_CALL(int16_t, printstrC,
        (int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold, int16_t afontsize,
         int16_t angle),
        (ahDC, t, x, y, afontname, afontbold, afontsize, angle))
ZB_CALL(int16_t, printstrCD,
        (int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold, int16_t afontsize,
         int16_t angle),
        (ahDC, t, x, y, afontname, afontbold, afontsize, angle))
ZB_CALL(int32_t, gettextsizeC,
        (int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle,
         int32_t* resultheight),
        (ahDC, t, afontname, afontbold, afontsize, angle, resultheight))
ZB_CALL(int32_t, gettextsizeCD,
        (int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle,
         int32_t* resultheight),
        (ahDC, t, afontname, afontbold, afontsize, angle, resultheight))
ZB_CALL(int16_t, setprtflagC, (int16_t prtflag0, int16_t textsizerev0), (prtflag0, textsizerev0))
ZB_CALL(int16_t, float2str, (float xx, int16_t neffect, char* str), (xx, neffect, str))
ZB_CALL(double, float2double, (float xx, int16_t neffect), (xx, neffect))
ZB_CALL(void, getdigitn, (double xx, int16_t* ndigint, int16_t* ndigdec), (xx, ndigint, ndigdec))
ZB_CALL(int16_t, digitconv, (double x, int16_t ndigdec, char* wbuf), (x, ndigdec, wbuf))
ZB_CALL(void, TextVarParam,
        (int16_t topskip0, int16_t nreadlines0, int16_t skiplines0, int16_t varXmax0, int16_t varNmax0,
         int32_t varFmax0, int16_t tabspace0),
        (topskip0, nreadlines0, skiplines0, varXmax0, varNmax0, varFmax0, tabspace0))
ZB_CALL(int16_t, TextVar,
        (char* text, float* varX, int16_t* varN, uint16_t* varFlag, int16_t* posX, int16_t* linecount,
         int32_t* posF, int16_t* physlines, int16_t* maxcolumn, int16_t* readchar),
        (text, varX, varN, varFlag, posX, linecount, posF, physlines, maxcolumn, readchar))
ZB_CALL(void, VarStoreParam, (int16_t xregionflag0, float xregion10, float xregion20, int16_t gyouretsu0),
        (xregionflag0, xregion10, xregion20, gyouretsu0))
ZB_CALL(int16_t, VarStore,
        (float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnX, int16_t columnY,
         float* Xdata, float* Ydata, int16_t nXYdata),
        (varX, varFlag, varN, nmax, columnX, columnY, Xdata, Ydata, nXYdata))
ZB_CALL(void, VarStoreYonlyParam, (float XSetInitial0, float XSetStep0), (XSetInitial0, XSetStep0))
ZB_CALL(int16_t, VarStoreYonly,
        (float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnY, float* Xdata,
         float* Ydata, int16_t nXYdata),
        (varX, varFlag, varN, nmax, columnY, Xdata, Ydata, nXYdata))
ZB_CALL(void, copydataC, (void* src, void* dest, int16_t n), (src, dest, n))
ZB_CALL(void, copydataHC, (void* src, int32_t isrc, void* dest, int32_t idest, int16_t n),
        (src, isrc, dest, idest, n))

} // namespace zb
