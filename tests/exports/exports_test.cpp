// The library as another program sees it: every export by its upper-case name and its mixed-case
// alias, and the program's own bindings by name.
#include "zepbind.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the built shared library from outside, first through its symbol table and then by calls.
// The table pairs an upper-case name with its aliases, and dlsym must give one address for the
// whole row. Tests with a Library object open the library themselves, so a pointer from dlsym may
// be used only while that object lives. The binding tests go through zb instead, whose failure
// handler outlasts a single test unless it is taken out again.
struct Export {
    const char* upper;
    std::vector<const char*> aliases;
};

const std::vector<Export> exportsTable = {
    {"DRAWCINIT", {"drawCinit"}},
    {"DRAWCCALC", {"drawCcalc"}},
    {"DRAWCLINE", {"drawCline"}},
    {"DRAWCCURVE", {"drawCcurve"}},
    {"DRAWCEND", {"drawCend"}},
    {"PRINTSTRCINIT", {"printstrCinit"}},
    {"PRINTSTRCEND", {"printstrCend"}},
    {"PRINTSTRC", {"printstrC"}},
    {"PRINTSTRCD", {"printstrCD"}},
    {"GETTEXTSIZEC", {"gettextsizeC"}},
    {"GETTEXTSIZECD", {"gettextsizeCD"}},
    {"SETPRTFLAGC", {"setprtflagC"}},
    {"STRTOINT", {"StrToInt"}},
    {"STRTOLNG", {"StrToLng"}},
    {"STRTOSNG", {"StrToSng"}},
    {"STRTODBL", {"StrToDbl"}},
    {"GETORDER", {"getorder"}},
    {"FLOAT2STR", {"float2str"}},
    {"FLOAT2DOUBLE", {"float2double"}},
    {"GETDIGITN", {"getdigitn"}},
    {"DIGITCONV", {"digitconv"}},
    {"TEXTVARPARAM", {"TextVarParam"}},
    {"TEXTVAR", {"TextVar"}},
    {"VARSTOREPARAM", {"VarStoreParam"}},
    {"VARSTORE", {"VarStore"}},
    {"VARSTOREYONLYPARAM", {"VarStoreYonlyParam"}},
    {"VARSTOREYONLY", {"VarStoreYonly"}},
    {"COPYDATAC", {"CopyDataC", "copydataC"}},
    {"COPYDATAHC", {"CopyDataHC", "copydataHC"}},
};

struct Library {
    // RTLD_NOW resolves the library's function references at once, so one that cannot be resolved
    // makes the load fail here and not at a later call. A failed load leaves h null, which the
    // destructor must not pass to dlclose.
    void* h = dlopen(ZEP_BIN_DIR "/libzepdll.so", RTLD_NOW | RTLD_LOCAL);
    ~Library() {
        if (h) dlclose(h);
    }
};

TEST(Exports, EveryEntryUnderItsNameAndItsAliases) {
    Library lib;
    ASSERT_NE(lib.h, nullptr) << dlerror();
    // The loop below only sees the rows that are there; the count catches one that was dropped.
    EXPECT_EQ(exportsTable.size(), 29u);
    for (const Export& e : exportsTable) {
        void* p = dlsym(lib.h, e.upper);
        EXPECT_NE(p, nullptr) << e.upper;
        // Two missing names would both be null and compare equal, so this check relies on the one
        // for p above.
        for (const char* alias : e.aliases) EXPECT_EQ(dlsym(lib.h, alias), p) << alias;
    }
    EXPECT_NE(dlsym(lib.h, "WEP"), nullptr);
}

TEST(Exports, InternalRoutinesStayHidden) {
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    for (const char* name : {"splc", "akmin", "linestep", "TextVarSub", "select_sub"})
        EXPECT_EQ(dlsym(lib.h, name), nullptr) << name;
}

TEST(Exports, CalledByNameWithTheirWidths) {
    Library lib;
    ASSERT_NE(lib.h, nullptr);
    // dlsym gives an untyped pointer, so the compiler cannot check this signature; the argument
    // and return widths must match the library's.
    auto getorder = reinterpret_cast<int16_t (*)(double)>(dlsym(lib.h, "GETORDER"));
    ASSERT_NE(getorder, nullptr);
    EXPECT_EQ(getorder(0.0), -999);
    EXPECT_EQ(getorder(123.0), 3);
    auto f2d = reinterpret_cast<double (*)(float, int16_t)>(dlsym(lib.h, "FLOAT2DOUBLE"));
    ASSERT_NE(f2d, nullptr);
    // Merely widening 0.1f would give about 0.1000000015, so equality with the double shows that
    // the excess digits are dropped.
    EXPECT_EQ(f2d(0.1f, 3), 0.1);
}

TEST(Bindings, EntriesBindWithoutRegardToCase) {
    std::vector<std::string> failures;
    zb::setBindFailureHandler(
        [&](const std::string& file, const std::string& entry) { failures.push_back(file + ":" + entry); });
    for (const char* name :
         {"copydataC", "copydataHC", "drawCinit", "float2double", "TextVar", "VarStoreYonly"})
        EXPECT_NE(zb::entry(name), nullptr) << name;
    // The list must be empty here, so that the single failure counted below can only come from the
    // unknown name.
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(zb::entry("NoSuchEntry"), nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "libzepdll.so:NoSuchEntry");
    EXPECT_NE(zb::libraryPath().find("libzepdll.so"), std::string::npos);
    // The handler holds a reference to the local vector and must go before that does.
    zb::setBindFailureHandler(nullptr);
}

TEST(Bindings, CallsReachTheLibrary) {
    char buf[64] = {};
    // The result is the length of the text without its terminator: 12.345 to three digits is
    // "12.3", four characters.
    EXPECT_EQ(zb::float2str(12.345f, 3, buf), 4);
    EXPECT_STREQ(buf, "12.3");
    EXPECT_EQ(zb::float2double(0.1f, 3), 0.1);
}

} // namespace
