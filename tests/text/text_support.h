// What the text engine's tests share: a DC over a recording device, the Japanese face names in code
// page 932, and a fixture that leaves the engine closed before and after each test.
#pragma once
#include "device.h"
#include "gdi.h"
#include "recording_device.h"
#include "shared_state.h"
#include "text_internal.h"
#include "zepdll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace texttest {

inline const char* const Mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";                 // ＭＳ 明朝
inline const char* const Gothic = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e"; // ＭＳ ゴシック

// The exports take char*; the engine never writes through them.
inline char* cs(const char* s) { return const_cast<char*>(s); }

struct RecordingDc {
    zp::RecordingDevice* dev = nullptr; // set while h is made, so declared first
    HDC h;
    explicit RecordingDc(int dpi = 96) : h(zp::createRecordingDC(&dev, dpi)) {}
    ~RecordingDc() { DeleteDC(h); }
    RecordingDc(const RecordingDc&) = delete;
    RecordingDc& operator=(const RecordingDc&) = delete;
    std::vector<zp::RecordedCall> named(const char* name) const { return dev->named(name); }
    HFONT font() const { return zp::dcObject(h)->state.font; }
    LOGFONT fontAttr() const { return zp::dcObject(h)->state.fontAttr; }
};

inline std::string faceOf(const LOGFONT& lf) { return std::string(lf.faceName); }

class TextEngine : public ::testing::Test {
protected:
    void SetUp() override { printstrCend(); }
    void TearDown() override { printstrCend(); }
};

} // namespace texttest
