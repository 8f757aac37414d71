// The graphs shipped in examples/ read without complaint and draw a page with curves on it.
#include "fake_uiport.h"
#include "io/filecmds.h"
#include "io/render.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

using namespace zl;

namespace {

TEST(Examples, EveryGraphReadsAndDraws) {
    QDir dir(QString(ZEP_FIXTURES) + "/../../examples");
    QStringList graphs = dir.entryList({"*.zep"}, QDir::Files);
    ASSERT_TRUE(graphs.contains("sample.zep")); // the graph `make run` opens
    for (const QString& name : graphs) {
        auto doc = zt::newDocument();
        zt::FakeUiPort ui;
        LoadResult r = loadGraphFile(*doc, dir.filePath(name).toStdString(), LoadMode::Document, ui);
        EXPECT_EQ(r.status, 0) << name.toStdString();
        EXPECT_FALSE(r.damaged) << name.toStdString();
        EXPECT_TRUE(ui.messages.empty()) << name.toStdString();
        EXPECT_GT(doc->Nseries, 0) << name.toStdString();
        // Ink of a curve colour (anything but black, grey and white) inside the plot area.
        QImage img = renderPageImage(*doc, 30);
        const PageGeometry g = pageGeometry(*doc);
        const double px = 30 / 25.4;
        bool coloured = false;
        for (int y = int((g.paperHeight - g.top()) * px);
             y < int((g.paperHeight - g.bottom) * px) && !coloured; ++y)
            for (int x = int(g.left * px); x < int(g.right() * px); ++x) {
                QColor c = img.pixelColor(x, y);
                if (c.saturation() > 100) {
                    coloured = true;
                    break;
                }
            }
        EXPECT_TRUE(coloured) << name.toStdString();
    }
}

} // namespace
