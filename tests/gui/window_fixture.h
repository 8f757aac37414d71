// A main window on a scripted port, shown on the offscreen platform and started with a command line,
// and graph files in a directory of their own.
#pragma once
#include "draw/objects.h"
#include "fake_uiport.h"
#include "forms.h"
#include "graphwin.h"
#include "io/graphfile.h"
#include "model/document.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace gt {

struct Window {
    zt::FakeUiPort ui;
    std::unique_ptr<zg::GraphWindow> w;
    explicit Window(const std::vector<std::string>& words = {}) {
        w = std::make_unique<zg::GraphWindow>(&ui);
        zg::bindFormCommands(*w);
        w->show();
        w->start(words);
    }
    zl::Document& doc() { return w->document(); }
    // The status texts shown since the last call.
    std::vector<std::string> takeStatus() {
        std::vector<std::string> s;
        s.swap(ui.statusTexts);
        return s;
    }
};

// Graph files in a temporary directory; each carries its own main X maximum, by which tests tell
// which file a document came from.
class Files {
public:
    std::string graph(const std::string& name, float xmax, int curves = 0) {
        auto doc = std::make_unique<zl::Document>();
        for (int c = 0; c < curves; ++c) {
            for (int k = 1; k <= 3; ++k) {
                ++doc->DataKosu;
                doc->Xdata[doc->DataKosu] = float(k);
                doc->Ydata[doc->DataKosu] = float(k * (c + 1));
            }
            zl::appendCurve(*doc, 3);
        }
        doc->XScalemax = xmax;
        const std::string p = path(name);
        zl::writeGraphFile(*doc, p);
        return p;
    }
    // Bytes that are not a graph file.
    std::string junk(const std::string& name) {
        const std::string p = path(name);
        QFile f(QString::fromStdString(p));
        if (f.open(QIODevice::WriteOnly)) f.write("x y\n1 2\n");
        return p;
    }
    std::string path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    QTemporaryDir dir_;
};

// One text label "abc" at (50, 100) mm and one arrow from (50, 50) to (150, 50) mm on the page.
inline void addLabelAndArrow(zl::Document& d) {
    d.Labelkazu = 1;
    d.LabelName[1] = "abc";
    d.afontName[1] = "Arial";
    d.pMojiX[1] = 50;
    d.pMojiY[1] = 100;
    d.pLabelsize[1] = 8;
    d.Honsu = 1;
    d.pLineX[1][1] = 50;
    d.pLineY[1][1] = 50;
    d.pLineX[1][2] = 150;
    d.pLineY[1][2] = 50;
    d.ArrowType[1] = 1;
    d.ArrowWidth[1] = 0.4f;
    d.pArrowheadlen[1] = 5;
    zl::updateArrowhead(d, 1);
}

// Where the example graph lies.
inline std::string exampleGraph() { return std::string(ZEP_EXAMPLES) + "/sample.zep"; }

} // namespace gt
