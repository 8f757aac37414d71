// A drawing pass on a recording DC, with message boxes captured, for the curve engine's tests.
#pragma once
#include "curve_internal.h"
#include "gdi.h"
#include "kernel.h"
#include "msgcapture.h"
#include "recording_device.h"
#include "zepdll.h"

#include <gtest/gtest.h>

#include <vector>

constexpr int16_t OwnerWindow = 77;

class CurvePass : public ::testing::Test {
protected:
    void SetUp() override { dc = zp::createRecordingDC(&dev); }
    void TearDown() override {
        drawCend();
        zepdll::prtflag = 0;
        zp::kernelSetAllocationLimit(-1);
        zp::kernelSetLockFailure(false);
        DeleteDC(dc);
    }

    int16_t open(int16_t n1 = 1000, int16_t n2 = 100, int16_t n3 = 1000, int16_t mes = 1) {
        return drawCinit(OwnerWindow, dc, n1, n2, n3, 0, mes);
    }

    // The points of every Polyline call, as x0, y0, x1, y1, ...
    std::vector<std::vector<int>> polylines() const {
        std::vector<std::vector<int>> out;
        for (const auto& c : dev->named("Polyline")) out.push_back(c.args);
        return out;
    }
    // The calls that select, delete or draw, by name, in order.
    std::vector<std::string> penCalls() const {
        std::vector<std::string> out;
        for (const auto& c : dev->calls)
            if (c.name == "SelectObject" || c.name == "DeleteObject" || c.name == "Polyline")
                out.push_back(c.name);
        return out;
    }
    void clearCalls() { dev->calls.clear(); }

    MessageCapture msgs;
    zp::RecordingDevice* dev = nullptr;
    HDC dc = 0;
};

// Device points along X only, as a Polyline records them: x0, 0, x1, 0, ...
inline std::vector<int> alongX(std::initializer_list<int> xs) {
    std::vector<int> out;
    for (int x : xs) {
        out.push_back(x);
        out.push_back(0);
    }
    return out;
}
