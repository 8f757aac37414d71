// The object commands of the text and drawing menus on a document with a line item, a label, a mark
// and a box: each acts on the selected object only, marks the document modified, and does nothing for a
// selection it does not apply to.
#include "cp932.h"
#include "doc_fixture.h"
#include "edit/object_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using Sel = zl::ObjectSelection;

// A document with two of every kind: line 1 from (100, 50) to (140, 80), label 1 at (20, 30), mark 1
// at (60, 60), box 1 at (10, 100); the second of each lies elsewhere.
std::unique_ptr<zl::Document> objects() {
    // Objects are counted from 1, and slot 0 stays unused: the loops run from 1 to the count, and
    // a selection of index 0 names nothing.
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    d.Honsu = 2;
    for (int i = 1; i <= 2; ++i) {
        d.pLineX[i][1] = 100.f * float(i);
        d.pLineY[i][1] = 50;
        d.pLineX[i][2] = 100.f * float(i) + 40;
        d.pLineY[i][2] = 80;
        // Length 7, width 0.6 and type 1 differ from the values the style cases ask for, so a
        // command that left these fields alone would be caught.
        d.pArrowheadlen[i] = 7;
        d.ArrowWidth[i] = 0.6f;
        d.ArrowType[i] = 1;
        // The wing points are derived from the ends and the head length, so this has to come after
        // both are set. Later tests compare stored points 3 and 6 with zl::arrowWings.
        zl::updateArrowhead(d, i);
    }
    d.Labelkazu = 2;
    for (int i = 1; i <= 2; ++i) {
        d.LabelName[i] = "label" + std::to_string(i);
        d.pMojiX[i] = 20.f * float(i);
        d.pMojiY[i] = 30;
        d.pLabelsize[i] = 10;
        // Font names are held in the document as CP932 bytes, while this source is UTF-8, hence
        // the conversion here and the reverse one where faces are compared.
        d.afontName[i] = zp::utf8ToCp932("ＭＳ 明朝");
    }
    d.KigouKazu = 2;
    for (int i = 1; i <= 2; ++i) {
        d.KigouX[i] = 60.f * float(i);
        d.KigouY[i] = 60;
        // The kind equals the index, so mark 2 can still be recognised once a deletion has moved
        // it to slot 1.
        d.KigouShurui[i] = int16_t(i);
        d.KigouSize[i] = 3;
    }
    d.BoxKazu = 2;
    for (int i = 1; i <= 2; ++i) {
        d.BoxX[i] = 10.f * float(i);
        d.BoxY[i] = 100;
        d.BoxXsize[i] = 30;
        d.BoxYsize[i] = 20;
        d.BoxWaku[i] = 0.6f;
        d.BoxShadowW[i] = 3;
    }
    // Cleared last, so that a flag found set later comes from the command under test and not from
    // the set-up.
    d.modified = false;
    return doc;
}

// These are constants, and the tests work on copies, because a command may change the selection it
// is given: Del empties it and Replica moves it to the copy.
const Sel kLine1{Sel::LineItem, 1}, kLabel1{Sel::Label, 1};

TEST(ObjectCommands, LineCommandsSetTheSelectedLine) {
    const struct {
        const char* command;
        std::function<bool(const zl::Document&)> holds;
    } cases[] = {
        {"Line_Style(0)", [](auto& d) { return d.LineStyle[1] == 0; }},
        {"Line_Style(4)", [](auto& d) { return d.LineStyle[1] == 4; }},
        {"Line_Width(0)", [](auto& d) { return std::fabs(d.ArrowWidth[1] - 0.2f) < 1e-6; }},
        {"Line_Width(9)", [](auto& d) { return std::fabs(d.ArrowWidth[1] - 2.0f) < 1e-6; }},
        {"line_color(0)", [](auto& d) { return d.LineColor[1] == 0; }},
        {"line_color(7)", [](auto& d) { return d.LineColor[1] == 7; }},
        {"Line_ArrowType(0)", [](auto& d) { return d.ArrowType[1] == 0; }},
        {"Line_ArrowType(3)", [](auto& d) { return d.ArrowType[1] == 3; }},
        {"Line_Arrowheadlen(0)", [](auto& d) { return d.pArrowheadlen[1] == 3; }},
        {"Line_Arrowheadlen(9)", [](auto& d) { return d.pArrowheadlen[1] == 21; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto doc = objects();
        const auto other = std::make_unique<zl::Document>(*doc);
        Sel sel = kLine1;
        EXPECT_TRUE(zl::runObjectCommand(*doc, sel, c.command));
        EXPECT_TRUE(c.holds(*doc));
        EXPECT_TRUE(doc->modified);
        // The other line keeps its style.
        EXPECT_EQ(doc->LineStyle[2], other->LineStyle[2]);
        EXPECT_EQ(doc->ArrowWidth[2], other->ArrowWidth[2]);
        EXPECT_EQ(doc->pArrowheadlen[2], other->pArrowheadlen[2]);
    }
}

TEST(ObjectCommands, ArrowheadLengthMovesTheWings) {
    auto doc = objects();
    Sel sel = kLine1;
    // The fixture's length is 7. The test therefore passes only if the command recomputes the wing
    // points as well as storing the new length.
    ASSERT_TRUE(zl::runObjectCommand(*doc, sel, "Line_Arrowheadlen(9)"));
    // The wing end lies 21 mm from the head.
    const double d3 =
        std::hypot(doc->pLineX[1][3] - doc->pLineX[1][2], doc->pLineY[1][3] - doc->pLineY[1][2]);
    EXPECT_NEAR(d3, 21, 1e-3);
}

// Ends (x1, y1, x2, y2) after each command, from (100, 50)-(140, 80) with midpoint (120, 65).
TEST(ObjectCommands, TurnsAndReversalsMoveTheEnds) {
    // A turn rotates each end's offset from the midpoint. The start lies at (-20, -15) from it; a
    // left turn maps (dx, dy) to (-dy, dx), giving (15, -20) and so (135, 45). A right turn gives
    // (-15, 20), or (105, 85). LRreverse mirrors X about 120 and UDreverse mirrors Y about 65;
    // start and end keep their roles, so the head stays on point 2.
    const struct {
        const char* command;
        float x1, y1, x2, y2;
    } cases[] = {
        {"Line_Leftturn", 135, 45, 105, 85},
        {"Line_Rightturn", 105, 85, 135, 45},
        {"LRreverse", 140, 50, 100, 80},
        {"UDreverse", 100, 80, 140, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto doc = objects();
        Sel sel = kLine1;
        ASSERT_TRUE(zl::runObjectCommand(*doc, sel, c.command));
        EXPECT_FLOAT_EQ(doc->pLineX[1][1], c.x1);
        EXPECT_FLOAT_EQ(doc->pLineY[1][1], c.y1);
        EXPECT_FLOAT_EQ(doc->pLineX[1][2], c.x2);
        EXPECT_FLOAT_EQ(doc->pLineY[1][2], c.y2);
        // The head follows the end.
        const zl::ArrowWings w = zl::arrowWings(c.x1, c.y1, c.x2, c.y2, 7);
        EXPECT_NEAR(doc->pLineX[1][3], w.x3, 1e-4);
        EXPECT_NEAR(doc->pLineY[1][6], w.y6, 1e-4);
        EXPECT_TRUE(doc->modified);
    }
    // Four quarter turns give the line back.
    auto doc = objects();
    Sel sel = kLine1;
    // Calls the turn directly instead of through a command name. The start and end may pick up
    // rounding on the way round, hence the tolerance below.
    for (int k = 0; k < 4; ++k) zl::turnLine(*doc, sel, true);
    EXPECT_NEAR(doc->pLineX[1][1], 100, 1e-4);
    EXPECT_NEAR(doc->pLineY[1][2], 80, 1e-4);
}

TEST(ObjectCommands, LabelStyles) {
    // The flag holds two independent bits, 1 for bold and 2 for italic. Moji_Bold flips the first
    // and keeps the second, so 2 becomes 3 and 3 becomes 2; Moji_Italic does the reverse.
    // Moji_Standard clears both.
    const struct {
        int before;
        const char* command;
        int after;
    } cases[] = {
        {3, "Moji_Standard", 0}, {0, "Moji_Bold", 1},   {1, "Moji_Bold", 0},
        {2, "Moji_Bold", 3},     {3, "Moji_Bold", 2},   {0, "Moji_Italic", 2},
        {2, "Moji_Italic", 0},   {1, "Moji_Italic", 3}, {3, "Moji_Italic", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.before));
        auto doc = objects();
        doc->BoldFlag[1] = int16_t(c.before);
        Sel sel = kLabel1;
        ASSERT_TRUE(zl::runObjectCommand(*doc, sel, c.command));
        EXPECT_EQ(doc->BoldFlag[1], c.after);
        EXPECT_EQ(doc->BoldFlag[2], 0);
    }
}

TEST(ObjectCommands, AngleCodes) {
    // Per code 0..7: left turn, right turn, vertical, lateral.
    const int left[] = {1, 2, 3, 0, 5, 6, 7, 4};
    // Codes 0 to 3 and 4 to 7 form two rings of four. A left turn steps up and a right turn steps
    // down inside the ring, so right takes 0 to 3 and 4 to 7; neither crosses into the other ring.
    const int right[] = {3, 0, 1, 2, 7, 4, 5, 6};
    // Going vertical moves a code from the lower ring to the upper one, one step on: 0 becomes 5
    // and 3 wraps to 4. Codes already in the upper ring stay.
    const int vertical[] = {5, 6, 7, 4, 4, 5, 6, 7};
    // The inverse of the vertical table: 5 goes back to 0 and 4 to 3, while codes 0 to 3 stay.
    // Vertical followed by lateral therefore restores a lateral label's code.
    const int lateral[] = {0, 1, 2, 3, 3, 0, 1, 2};
    const struct {
        const char* command;
        const int* expected;
    } cases[] = {{"Moji_Leftturn", left},
                 {"Moji_Rightturn", right},
                 {"Moji_Vertically", vertical},
                 {"Moji_Laterally", lateral}};
    for (const auto& c : cases)
        for (int a = 0; a < 8; ++a) {
            SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(a));
            auto doc = objects();
            doc->Angle[1] = int16_t(a);
            Sel sel = kLabel1;
            ASSERT_TRUE(zl::runObjectCommand(*doc, sel, c.command));
            EXPECT_EQ(doc->Angle[1], c.expected[a]);
        }
}

TEST(ObjectCommands, LabelFacesAndSizes) {
    // The position in this list is the argument of Moji_Font, so the order matters.
    const char* faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman", "Arial"};
    for (int k = 0; k < 4; ++k) {
        auto doc = objects();
        Sel sel = kLabel1;
        ASSERT_TRUE(zl::runObjectCommand(*doc, sel, "Moji_Font(" + std::to_string(k) + ")"));
        EXPECT_EQ(zp::cp932ToUtf8(doc->afontName[1]), faces[k]);
    }
    for (int k = 0; k < 10; ++k) {
        auto doc = objects();
        Sel sel = kLabel1;
        ASSERT_TRUE(zl::runObjectCommand(*doc, sel, "Moji_Size(" + std::to_string(k) + ")"));
        // The sizes go from 4 at entry 0 to 22 at entry 9. Entry 3 gives the 10 the label already
        // has, and the command still reports that it acted.
        EXPECT_EQ(doc->pLabelsize[1], 4 + 2 * k);
        EXPECT_EQ(doc->pLabelsize[2], 10);
    }
}

// A command for the other kind, a selection past the objects, nothing selected, and the items that
// open a dialog leave the document as it was.
TEST(ObjectCommands, DoNothingWhereTheyDoNotApply) {
    // The rows cover a selection of the wrong kind, a figure when there is none, index 3 of two
    // lines, index 0, no selection, arguments one past the last entry (10 for widths, sizes and
    // head lengths, 5 for styles, 4 for fonts) and an unknown name. Each must return false.
    const struct {
        Sel sel;
        const char* command;
    } cases[] = {
        {kLabel1, "Line_Style(2)"},
        {kLine1, "Moji_Bold"},
        {{Sel::Mark, 1}, "Line_Leftturn"},
        {{Sel::Figure, 1}, "LRreverse"},
        {{Sel::LineItem, 3}, "UDreverse"},
        {{Sel::Label, 0}, "Moji_Size(2)"},
        {{}, "Del"},
        {{}, "Replica"},
        {kLine1, "Line_Width(10)"},
        {kLabel1, "Moji_Size(10)"},
        {kLine1, "Line_Arrowheadlen(10)"},
        {kLine1, "Line_Style(5)"},
        {kLabel1, "Moji_Font(4)"},
        {kLine1, "Nonsense"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto doc = objects();
        const auto before = std::make_unique<zl::Document>(*doc);
        Sel sel = c.sel;
        EXPECT_FALSE(zl::runObjectCommand(*doc, sel, c.command));
        EXPECT_FALSE(doc->modified);
        // Whole arrays are compared, so a write to a slot other than the selected one is noticed
        // too.
        EXPECT_EQ(doc->LineStyle, before->LineStyle);
        EXPECT_EQ(doc->pLineX, before->pLineX);
        EXPECT_EQ(doc->BoldFlag, before->BoldFlag);
        EXPECT_EQ(doc->pLabelsize, before->pLabelsize);
        // Four kinds with two objects each: nothing was added or removed.
        EXPECT_EQ(doc->Honsu + doc->Labelkazu + doc->KigouKazu + doc->BoxKazu, 8);
    }
}

TEST(ObjectCommands, DeleteMovesTheLaterObjectsUp) {
    const Sel kinds[] = {{Sel::Label, 1}, {Sel::LineItem, 1}, {Sel::Mark, 1}, {Sel::Box, 1}};
    for (Sel s : kinds) {
        SCOPED_TRACE(int(s.kind));
        auto doc = objects();
        const auto before = std::make_unique<zl::Document>(*doc);
        // Del empties the selection it receives. The separate copy keeps the kind in s, which the
        // count and the switch below still need.
        Sel sel = s;
        ASSERT_TRUE(zl::runObjectCommand(*doc, sel, "Del"));
        // The selection must not stay at index 1, because that slot now holds the object that used
        // to be second.
        EXPECT_EQ(sel.kind, Sel::None);
        EXPECT_TRUE(doc->modified);
        EXPECT_EQ(zl::objectCount(*doc, s.kind), 1);
        switch (s.kind) {
        case Sel::Label:
            EXPECT_EQ(doc->LabelName[1], "label2");
            EXPECT_EQ(doc->pMojiX[1], before->pMojiX[2]);
            // After the move the vacated last slot is emptied, so the old name does not linger
            // beyond the count.
            EXPECT_EQ(doc->LabelName[2], "");
            break;
        case Sel::LineItem: EXPECT_EQ(doc->pLineX[1], before->pLineX[2]); break;
        case Sel::Mark: EXPECT_EQ(doc->KigouShurui[1], 2); break;
        case Sel::Box: EXPECT_EQ(doc->BoxX[1], before->BoxX[2]); break;
        default: break;
        }
        // The other kinds keep both.
        EXPECT_EQ(doc->Honsu + doc->Labelkazu + doc->KigouKazu + doc->BoxKazu, 7);
    }
}

TEST(ObjectCommands, ReplicaCopiesEveryPropertyShifted) {
    auto doc = objects();
    // Style and angle are given unusual values so that a copy built from defaults instead of from
    // label 1 would show.
    doc->BoldFlag[1] = 3;
    doc->Angle[1] = 5;
    Sel sel = kLabel1;
    ASSERT_TRUE(zl::runObjectCommand(*doc, sel, "Replica"));
    EXPECT_EQ(sel.kind, Sel::Label);
    // The copy goes into the slot after the last one, and the selection follows it there, so that
    // a further command would act on the copy.
    EXPECT_EQ(sel.index, 3);
    EXPECT_EQ(doc->Labelkazu, 3);
    EXPECT_EQ(doc->LabelName[3], "label1");
    EXPECT_EQ(doc->BoldFlag[3], 3);
    EXPECT_EQ(doc->Angle[3], 5);
    EXPECT_EQ(doc->afontName[3], doc->afontName[1]);
    // A copy is shifted by 15 to the right and 15 down, Y growing upwards: (20, 30) becomes (35,
    // 15).
    EXPECT_FLOAT_EQ(doc->pMojiX[3], 35);
    EXPECT_FLOAT_EQ(doc->pMojiY[3], 15);
    EXPECT_TRUE(doc->modified);

    sel = {Sel::LineItem, 2};
    ASSERT_TRUE(zl::replicateSelected(*doc, sel));
    EXPECT_EQ(sel.index, 3);
    EXPECT_FLOAT_EQ(doc->pLineX[3][1], 215);
    EXPECT_FLOAT_EQ(doc->pLineY[3][2], 65);
    EXPECT_EQ(doc->ArrowType[3], 1);
    EXPECT_NEAR(doc->pLineX[3][3], zl::arrowWings(215, 35, 255, 65, 7).x3, 1e-4);

    sel = {Sel::Box, 1};
    ASSERT_TRUE(zl::replicateSelected(*doc, sel));
    EXPECT_FLOAT_EQ(doc->BoxX[3], 25);
    EXPECT_FLOAT_EQ(doc->BoxY[3], 85);
    EXPECT_EQ(doc->BoxXsize[3], 30);

    sel = {Sel::Mark, 2};
    ASSERT_TRUE(zl::replicateSelected(*doc, sel));
    EXPECT_FLOAT_EQ(doc->KigouX[3], 135);
    EXPECT_EQ(doc->KigouShurui[3], 2);
}

// On A4 landscape (297 x 210): a reference point at or past the right edge goes to X 0, one at or
// below the bottom edge to Y 210; a line goes back only when both ends are past the edge.
TEST(ObjectCommands, ReplicaComesBackOntoThePaper) {
    // X and Y are treated separately, after the shift. 282 + 15 = 297 lies on the edge and goes to
    // 0, while 281.9 gives 296.9 and stays. Likewise 15 - 15 = 0 goes to 210, but 15.1 leaves 0.1.
    // The last mark crosses both edges and lands at (0, 210).
    const struct {
        float x, y;         // the mark
        float copyX, copyY; // its copy
    } marks[] = {
        {282, 100, 0, 85},       {281.9f, 100, 296.9f, 85}, {100, 15, 115, 210},
        {100, 15.1f, 115, 0.1f}, {290, 5, 0, 210},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.x);
        auto doc = objects();
        doc->KigouX[1] = m.x;
        doc->KigouY[1] = m.y;
        Sel sel{Sel::Mark, 1};
        ASSERT_TRUE(zl::replicateSelected(*doc, sel));
        EXPECT_NEAR(doc->KigouX[3], m.copyX, 1e-3);
        EXPECT_NEAR(doc->KigouY[3], m.copyY, 1e-3);
    }
    // The line moves as a whole, so its length and slope are kept. The first shifts to X 300 and
    // 305 and goes back by 300; the second has X 265 still on the paper, so its other end may stay
    // at 305; the third shifts to Y -5 and -10 and is raised by 215 to 210 and 205.
    const struct {
        float x1, y1, x2, y2;
        float cx1, cy1, cx2, cy2;
    } lines[] = {
        {285, 100, 290, 120, 0, 85, 5, 105},     // both past the right edge: the left end at X 0
        {250, 100, 290, 120, 265, 85, 305, 105}, // one end still on the paper
        {50, 10, 80, 5, 65, 210, 95, 205},       // both below: the upper end at the top
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.x1);
        auto doc = objects();
        doc->pLineX[1][1] = l.x1;
        doc->pLineY[1][1] = l.y1;
        doc->pLineX[1][2] = l.x2;
        doc->pLineY[1][2] = l.y2;
        Sel sel = kLine1;
        ASSERT_TRUE(zl::replicateSelected(*doc, sel));
        EXPECT_NEAR(doc->pLineX[3][1], l.cx1, 1e-3);
        EXPECT_NEAR(doc->pLineY[3][1], l.cy1, 1e-3);
        EXPECT_NEAR(doc->pLineX[3][2], l.cx2, 1e-3);
        EXPECT_NEAR(doc->pLineY[3][2], l.cy2, 1e-3);
    }
}

TEST(ObjectCommands, ReplicaStopsAtTheLimitAndSkipsFigures) {
    auto doc = objects();
    // Only the count is raised; the slots up to it are not filled in. That is enough, because the
    // limit is judged by the count.
    doc->KigouKazu = zl::kMaxObjects;
    Sel sel{Sel::Mark, 1};
    EXPECT_FALSE(zl::replicateSelected(*doc, sel));
    EXPECT_EQ(doc->KigouKazu, zl::kMaxObjects);
    // A refused copy leaves the selection on the original, which the next call relies on.
    EXPECT_EQ(sel.index, 1);
    EXPECT_FALSE(doc->modified);

    // One below the limit there is room for a last copy, so the limit itself is a permitted count.
    doc->KigouKazu = zl::kMaxObjects - 1;
    EXPECT_TRUE(zl::replicateSelected(*doc, sel));
    EXPECT_EQ(doc->KigouKazu, zl::kMaxObjects);

    // A figure is counted this time, so the refusal is due to its kind and not to an index past
    // the end.
    doc->MetaPicCount = 1;
    sel = {Sel::Figure, 1};
    EXPECT_FALSE(zl::replicateSelected(*doc, sel));
    EXPECT_EQ(doc->MetaPicCount, 1);
}

TEST(ObjectCommands, EveryNameIsKnown) {
    // A line and a label are both there, so every command but Replica and Del (which change the
    // selection) acts on one of them.
    for (const std::string& name : zl::objectCommandNames()) {
        SCOPED_TRACE(name);
        auto doc = objects();
        Sel line = kLine1, label = kLabel1;
        // The label is tried only if the line's call returned false, so a name that works on
        // either kind runs once.
        const bool acted = zl::runObjectCommand(*doc, line, name) || zl::runObjectCommand(*doc, label, name);
        EXPECT_TRUE(acted);
    }
}

} // namespace
