// What the file command tests share: a host that records what the commands ask of the window, a
// printer over a recording DC, and graph files in a directory of their own.
#pragma once
#include "fake_uiport.h"
#include "io/filecmds.h"
#include "io/graphfile.h"
#include "model/document.h"
#include "recording_device.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ft {

struct RecordingHost : zl::FileCommandHost {
    int redraws = 0, captions = 0, replaced = 0;
    struct PrinterDraw {
        HDC hdc;
        double pageHeight;
        int rev;
    };
    std::vector<PrinterDraw> printerDraws;
    std::vector<std::string> used; // graph files read or written, in turn
    void redraw() override { ++redraws; }
    void graphFileUsed(const std::string& path) override { used.push_back(path); }
    void captionChanged() override { ++captions; }
    void documentReplaced() override { ++replaced; }
    void drawOnPrinter(HDC hdc, double pageHeightTwips, int rev) override {
        printerDraws.push_back({hdc, pageHeightTwips, rev});
    }
};

// A printer whose page is a recording DC; counts documents begun and ended.
struct FakePrinter : zl::PrinterTarget {
    zp::RecordingDevice* device = nullptr;
    HDC hdc = 0;
    int begun = 0, ended = 0;
    bool refuse = false;
    bool dropJob = false;       // the printer does not take the finished sheet
    double heightTwips = 11906; // A4 long side
    HDC pageDC() override {
        if (refuse) return 0;
        if (!hdc) {
            hdc = zp::createRecordingDC(&device, 600);
            ++begun;
        }
        return hdc;
    }
    double pageHeightTwips() override { return heightTwips; }
    bool endDocument() override {
        if (!hdc) return true;
        DeleteDC(hdc);
        hdc = 0;
        device = nullptr;
        ++ended;
        return !dropJob;
    }
    ~FakePrinter() override { endDocument(); }
};

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

// Writes a graph file whose main X range ends at xmax (the mark by which tests tell files apart).
std::string writeGraph(const TempDir& dir, const std::string& name, float xmax);
// Writes bytes that are not a graph file.
std::string writeJunk(const TempDir& dir, const std::string& name);

// The document, the scripted port, the host and the commands, as one window would hold them.
struct Fixture {
    std::unique_ptr<zl::Document> doc = std::make_unique<zl::Document>();
    zt::FakeUiPort ui;
    RecordingHost host;
    zl::FileCommands files{*doc, ui, host};
    TempDir dir;
    Fixture() {
        zl::resetDocument(*doc);
        files.setTurnedTextTest([](HDC) { return 0; });
    }
};

} // namespace ft
