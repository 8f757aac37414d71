/*
 * Loads graph files through readGraphText and checks both the document and the LoadResult. The
 * texts come from graphFileText, whole or altered, or are put together from single lines by file()
 * and figureHeader(); read() loads them into a new document. Status 1 stands for a wrong first
 * line, which leaves the document alone, while a file with broken content still loads with status
 * 0 and sets damaged. Texts with Japanese characters are written here in UTF-8 and converted,
 * since the file and the document's strings use code page 932.
 */
#include "fit/least_squares.h"
#include "graphfile_test_util.h"
#include "io/graphfile.h"
#include "rich_document.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zl;

namespace {

// Loads into a new document, so a value found afterwards comes from the text or from the defaults.
// The result is handed out only to callers that pass a pointer for it.
std::unique_ptr<Document> read(const std::string& text, LoadResult* result = nullptr) {
    auto d = std::make_unique<Document>();
    LoadResult r = readGraphText(*d, text);
    if (result) *result = r;
    return d;
}

std::string cp(const char* utf8) { return zp::utf8ToCp932(utf8); }

// A minimal graph file from lines written in UTF-8.
std::string file(std::initializer_list<const char*> lines) {
    // Adds the CR LF to each line itself, so the lines passed in must not carry one; blanks at
    // their ends are kept, as in a written file.
    std::string out;
    for (const char* l : lines) out += cp(l) + "\r\n";
    return out;
}

// The start of a figure's entry, up to but without MetaPicStart, so that the caller chooses the
// digits that follow. The index is 1 even when it is used for a later figure, as items are counted
// in the order they come.
std::string figureHeader(int size) {
    return "XMetaPic( 1 )   = 1 \r\nSizeMetaPic( 1 ) = " + std::to_string(size) +
           " \r\nWakuMetaPic( 1 ) = 0 \r\n";
}

} // namespace

TEST(GraphFileRead, RichDocumentSurvivesReadAndWriteUnchanged) {
    auto original = zt::richDocument();
    std::string text = graphFileText(*original);
    LoadResult r;
    auto back = read(text, &r);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.replaced);
    EXPECT_FALSE(r.damaged);
    // Comparing the written text covers all that the file holds in one step; the checks below pin
    // single values, so that an error made alike in reading and writing is noticed too.
    EXPECT_EQ(graphFileText(*back), text);

    // Blanks at both ends of a label belong to it, and the "=" inside label 3 must not be taken
    // for the one that ends the key.
    EXPECT_EQ(zp::cp932ToUtf8(back->LabelName[1]), "  前後に空白  ");
    EXPECT_EQ(zp::cp932ToUtf8(back->LabelName[3]), "Ｙ軸 = 値");
    EXPECT_EQ(back->Nseries, 4);
    EXPECT_EQ(back->DataKosu, 107);
    EXPECT_EQ(back->Xdata[61], original->Xdata[61]);
    EXPECT_EQ(back->Ydata[107], original->Ydata[107]);
    EXPECT_EQ(back->Gridata[4][kColor], 6);
    EXPECT_EQ(back->LSQX[2][2], 5.25f);
    // Slope and intercept are not in the file; the load fits the line again.
    LineFit fit = leastSquaresFit(*back, 2);
    // Without this check a load that fits nothing could pass, with 0 compared to 0.
    EXPECT_NE(fit.slope, 0);
    EXPECT_EQ(back->LSQX[2][3], fit.slope);
    EXPECT_EQ(back->LSQX[2][4], fit.intercept);
    // 16.333334 has more digits than the file keeps.
    EXPECT_EQ(back->YCurveData[7], 16.33333f);
    EXPECT_EQ(back->ErrorData[69][3], 69.5f);
    EXPECT_EQ(back->pLineX[2][6], 62);
    EXPECT_EQ(back->BoxCorner[1], -3);
    EXPECT_EQ(back->MetaPicCount, 2);
    // Figure 2 begins where the 100 bytes of figure 1 end; its own 37 bytes bring the store to
    // 137.
    EXPECT_EQ(back->OffsetMetaPic[2], 100);
    EXPECT_EQ(back->figures.used(), 137);
    const uint8_t* a = original->figures.lock();
    const uint8_t* b = back->figures.lock();
    EXPECT_EQ(std::memcmp(a, b, 137), 0);
    original->figures.unlock();
    back->figures.unlock();
    // The working paper values follow PS and PT: A3 portrait.
    EXPECT_FLOAT_EQ(back->PaperWidth, 297);
    EXPECT_FLOAT_EQ(back->PaperHeight, 420);
    EXPECT_FLOAT_EQ(back->Xlength, 140);
    // Filling the fields from a file is not an edit, so a document just loaded has nothing to
    // save.
    EXPECT_FALSE(back->modified);
}

TEST(GraphFileRead, DefaultDocumentAndOmittedSectionsLoad) {
    auto d = std::make_unique<Document>();
    d->JikuStyle = 9;
    std::string text = graphFileText(*d);
    LoadResult r;
    auto back = read(text, &r);
    EXPECT_EQ(r.status, 0);
    // A section that is left out because the document has nothing for it must not count as damage.
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(back->JikuStyle, 9);
    EXPECT_EQ(graphFileText(*back), text);
}

TEST(GraphFileRead, LineFeedsAloneAreLineEndsToo) {
    auto d = zt::richDocument();
    std::string text = graphFileText(*d);
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    LoadResult r;
    auto back = read(lf, &r);
    EXPECT_FALSE(r.damaged);
    // The line ends of the source are not remembered: the text is written with CR LF again and
    // equals the original.
    EXPECT_EQ(graphFileText(*back), text);
}

TEST(GraphFileRead, ASectionOutOfOrderIsSkipped) {
    auto d = zt::richDocument();
    std::string text = graphFileText(*d);
    // Move "*YOUSHI" and its lines behind "*DATA"'s lines.
    size_t y = text.find("*YOUSHI\r\n"), o = text.find("*OPTION\r\n");
    // Takes the header and all lines up to "*OPTION", which stands right behind this section in a
    // written file.
    std::string youshi = text.substr(y, o - y);
    text.erase(y, o - y);
    // Looked up after the erase, because removing the section moves everything behind it forward.
    size_t l = text.find("*LSQX\r\n");
    text.insert(l, youshi);
    auto back = read(text);
    // These three are the defaults. The reader looks for sections in their fixed order, so the
    // moved one is passed over as a whole and none of its keys is applied.
    EXPECT_EQ(back->PS, 0); // the paper section was not read
    EXPECT_EQ(back->PT, 1);
    EXPECT_EQ(back->Yyohakuyoko, 30);
    EXPECT_EQ(back->DataKosu, 107); // the rest was
    EXPECT_EQ(back->Labelkazu, 3);
    // "*LSQX" follows the moved section and is still found after it.
    EXPECT_EQ(back->LSQX[2][2], 5.25f);
    // Slope and intercept are not in the file; the load fits the line again.
    LineFit fit = leastSquaresFit(*back, 2);
    EXPECT_NE(fit.slope, 0);
    EXPECT_EQ(back->LSQX[2][3], fit.slope);
    EXPECT_EQ(back->LSQX[2][4], fit.intercept);
}

// Files before version 0.91 hold five style values per curve; from 0.91 on there is a sixth, the
// colour. An empty version line counts as old.
TEST(GraphFileRead, VersionDecidesHowManyStyleValuesACurveHas) {
    struct Case {
        const char* version;
        int16_t color;
    };
    const Case cases[] = {
        {"ZEP GRAPH VER 0.90", 0}, {"ZEP GRAPH VER 0.91", 6}, {"ZEP GRAPH VER 2.00", 6}, {"", 0}};
    for (const Case& c : cases) {
        std::string text = file({"ZEP GRAPH DATA", c.version, "*DATA", "Nseries  = 2 ", "DataKosu = 0 "});
        // The value is the line's position, so it shows where the line went. The index ( 9 , 9 )
        // is wrong on purpose: rows are filled in the order of the lines. Twelve lines are two
        // curves of six; with five per curve the last two are left over.
        for (int n = 1; n <= 12; ++n) text += "Gridata( 9 , 9 ) :x = " + std::to_string(n) + " \r\n";
        auto d = read(text);
        SCOPED_TRACE(c.version);
        if (c.color == 0) {
            // Five per curve: curve 2 starts with the sixth line; the colours stay 0.
            EXPECT_EQ(d->Gridata[1][5], 5);
            EXPECT_EQ(d->Gridata[1][6], 0);
            EXPECT_EQ(d->Gridata[2][1], 6);
            EXPECT_EQ(d->Gridata[2][5], 10);
            EXPECT_EQ(d->Gridata[2][6], 0);
        } else {
            EXPECT_EQ(d->Gridata[1][6], 6);
            EXPECT_EQ(d->Gridata[2][1], 7);
            EXPECT_EQ(d->Gridata[2][6], 12);
        }
    }
}

TEST(GraphFileRead, LabelTextIsEverythingAfterTheBlankBehindTheEqualsSign) {
    struct Case {
        const char* line;
        const char* text;
    };
    // One character behind the first "=" is passed over and the rest is kept as it stands: "=  a b
    // " gives " a b  ", and "= x=y" keeps its second sign. For "=Q" nothing remains, and a line
    // without the sign gives an empty label.
    const Case cases[] = {
        {"LabelName( 1 )   :文字列   =  a b  ", " a b  "},
        {"LabelName( 1 )   :文字列   = x=y", "x=y"},
        {"LabelName( 1 )   :文字列   = ", ""},
        {"LabelName( 1 )   :文字列   =", ""},
        {"LabelName( 1 )   :文字列   =Q", ""},
        {"LabelName( 1 )   no equals sign", ""},
    };
    for (const Case& c : cases) {
        auto d =
            read(file({"ZEP GRAPH DATA", "*MOJIRETSU", "Labelkazu = 1 ", c.line, "afontName( 1 ) = Arial"}));
        EXPECT_EQ(zp::cp932ToUtf8(d->LabelName[1]), c.text) << c.line;
        // The font name is the next line; finding it in place shows that an odd label line still
        // counts as one line and does not shift the fields behind it.
        EXPECT_EQ(d->afontName[1], "Arial");
    }
}

TEST(GraphFileRead, ItemFieldsGoToTheItemBeingReadWhateverTheirIndex) {
    // KigouSize is the last field of an item and closes it. So the two lines with index 7 make
    // item 1, and the two with index 1 make item 2, whose missing colour stays 0.
    auto d = read(file({"ZEP GRAPH DATA", "*KIGOU", "KigouKazu = 2 ", "KigouX( 7 ) = 5 ",
                        "KigouSize( 7 ) = 3 ", "KigouShurui( 1 ) = 9 ", "KigouSize( 1 ) = 2 "}));
    EXPECT_EQ(d->KigouKazu, 2);
    EXPECT_EQ(d->KigouX[1], 5);
    EXPECT_EQ(d->KigouSize[1], 3);
    EXPECT_EQ(d->KigouShurui[2], 9);
    EXPECT_EQ(d->KigouColor[2], 0);
    EXPECT_EQ(d->KigouSize[2], 2);
}

TEST(GraphFileRead, FigureLinesGiveOnlyTheBytesStillMissing) {
    std::string hex70;
    for (int k = 0; k < 35; ++k) hex70 += "A5";
    // Figure 1 has 10 bytes, but its two lines hold 35 each. The first 20 digits fill it, and the
    // remaining digits and the whole second line are dropped.
    std::string text =
        file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount  = 2 "}) + figureHeader(10) + "MetaPicStart\r\n" +
        hex70 + "\r\n" + hex70 + "\r\nMetaPicEnd\r\n" +
        "XMetaPic( 2 ) = 3 \r\nSizeMetaPic( 2 ) = 2 \r\nMetaPicStart\r\n0102\r\nMetaPicEnd\r\n";
    LoadResult r;
    auto d = read(text, &r);
    // Surplus digits are not damage; the figure itself is complete.
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(d->MetaPicCount, 2);
    EXPECT_EQ(d->SizeMetaPic[1], 10);
    EXPECT_EQ(d->OffsetMetaPic[2], 10);
    EXPECT_EQ(d->figures.used(), 12);
    // Figure 2 takes the defaults for what it does not say.
    EXPECT_EQ(d->XMetaPic[2], 3);
    EXPECT_EQ(d->YMetaPic[2], 70);
    EXPECT_EQ(d->XsizeMetaPic[2], 70);
    EXPECT_EQ(d->BaiMetaPic[2], 1);
    EXPECT_FLOAT_EQ(d->WakuMetaPic[2], 0.4f);
    const uint8_t* p = d->figures.lock();
    EXPECT_EQ(p[0], 0xA5);
    EXPECT_EQ(p[9], 0xA5);
    // Figure 2 follows directly at offset 10, so a surplus byte of figure 1 would have ended up
    // here or been overwritten.
    EXPECT_EQ(p[10], 0x01);
    EXPECT_EQ(p[11], 0x02);
    d->figures.unlock();
}

TEST(GraphFileRead, WrongHeaderLeavesTheDocumentAlone) {
    // The first line must match exactly: a blank at its end, small letters, another line in its
    // place or a byte order mark before it are each enough to refuse the file.
    for (const char* text :
         {"", "ZEP GRAPH DATA \r\n", "zep graph data\r\n", "*GRAPH\r\n", "\xEF\xBB\xBFZEP GRAPH DATA\r\n"}) {
        auto d = std::make_unique<Document>();
        // Stands for the content of a graph already open, which a refused file must not clear.
        d->Labelkazu = 1;
        LoadResult r = readGraphText(*d, text);
        EXPECT_EQ(r.status, 1) << text;
        EXPECT_FALSE(r.replaced);
        EXPECT_EQ(d->Labelkazu, 1);
    }
}

TEST(GraphFileRead, ValuesAreConvertedIntoTheirFieldWidths) {
    auto d = read(
        file({"ZEP GRAPH DATA", "*GRAPH", "JikuStyle = 99999 ", "KoushiXFlag = -2.5 ", "XScalemin = 1e60 ",
              "XScalemax = abc ", "YScalemax = ", "UnknownKey = 5 ", "YScalemin no equals"}));
    // Numbers too large for the field stop at its limit: 99999 becomes 32767 in 16 bits and 1e60
    // becomes FLT_MAX. A fraction is cut for a whole number, -2.5 giving -2. Text that is no
    // number, an empty value and a line without "=" give 0.
    EXPECT_EQ(d->JikuStyle, INT16_MAX);
    EXPECT_EQ(d->KoushiXFlag, -2);
    EXPECT_EQ(d->XScalemin, FLT_MAX);
    EXPECT_EQ(d->XScalemax, 0);
    EXPECT_EQ(d->YScalemax, 0);
    EXPECT_EQ(d->YScalemin, 0);
}

// Damaged files: what fits is read, the rest is left out, and the result says so.
TEST(GraphFileRead, DamagedFilesLoadWhatFits) {
    auto rich = graphFileText(*zt::richDocument());
    // 64 digits are 32 bytes of 0x77, one full line of a figure.
    std::string hexLine(64, '7');
    struct Case {
        const char* name;
        std::string text;
        // A plain function pointer: the check lambdas convert to it because they capture nothing,
        // so a check cannot use rich or hexLine. The lambdas that build a text are called on the
        // spot and may capture.
        void (*check)(const Document&);
    };
    std::vector<Case> cases = {
        {"too many curves",
         file({"ZEP GRAPH DATA", "ZEP GRAPH VER 2.00", "*DATA", "Nseries = 99 ", "DataKosu = 2 ",
               "Ndata( 1 ) = 2 ", "Initxydata( 1 ) = 2 ", "Xdata( 1 ) = 1 ", "Ydata( 1 ) = 2 ",
               "Xdata( 2 ) = 3 ", "Ydata( 2 ) = 4 "}),
         [](const Document& d) {
             EXPECT_EQ(d.Nseries, kMaxCurves);
             EXPECT_EQ(d.Ndata[1], 2);
             EXPECT_EQ(d.DataKosu, 2);
             // The curves without an Ndata line have no points, so the running total stays at 2 up
             // to the last curve.
             EXPECT_EQ(d.Initxydata[kMaxCurves], 2);
         }},
        {"too many points",
         file({"ZEP GRAPH DATA", "*DATA", "Nseries = 1 ", "DataKosu = 20000 ", "Ndata( 1 ) = 20000 ",
               "Initxydata( 1 ) = 20000 ", "Xdata( 1 ) = 1 ", "Ydata( 1 ) = 2 "}),
         [](const Document& d) {
             EXPECT_LE(d.DataKosu, kMaxPoints);
             // The count of the curve must shrink together with the total, or its points would
             // reach past the arrays.
             EXPECT_EQ(d.Ndata[1], d.DataKosu);
             EXPECT_EQ(d.Xdata[1], 1);
         }},
        {"counts disagree",
         file({"ZEP GRAPH DATA", "*DATA", "Nseries = 2 ", "DataKosu = 3 ", "Ndata( 1 ) = 2 ",
               "Initxydata( 1 ) = 9 ", "Ndata( 2 ) = 5 ", "Initxydata( 2 ) = 7 "}),
         [](const Document& d) {
             // Ndata wins over the total in the file: curve 1 ends at 2, not 9. Curve 2 asks for 5
             // points, but DataKosu leaves 3 - 2 = 1, so it ends at 3.
             EXPECT_EQ(d.Initxydata[1], 2);
             EXPECT_EQ(d.Ndata[2], 1);
             EXPECT_EQ(d.Initxydata[2], 3);
         }},
        {"too many labels",
         [] {
             // Twenty labels more than the 50 looked at below; their lines must be read past, not
             // stored, for the section behind them to be found.
             std::string t = file({"ZEP GRAPH DATA", "*MOJIRETSU", "Labelkazu = 70 "});
             for (int i = 1; i <= 70; ++i)
                 t += "LabelName( " + std::to_string(i) + " ) = L" + std::to_string(i) + "\r\nafontName( " +
                      std::to_string(i) + " ) = Arial\r\n";
             return t + "*LINEARROW\r\nHonsu = 1 \r\nArrowWidth( 1 ) = 2 \r\n";
         }(),
         [](const Document& d) {
             EXPECT_EQ(d.Labelkazu, kMaxObjects);
             EXPECT_EQ(d.LabelName[50], "L50");
             EXPECT_EQ(d.Honsu, 1); // the next section is still read
             EXPECT_EQ(d.ArrowWidth[1], 2);
         }},
        {"section ends inside an item",
         file({"ZEP GRAPH DATA", "*BOX", "BoxKazu = 3 ", "BoxX( 1 ) = 4 ", "BoxShadowW( 1 ) = 1 ",
               "BoxX( 2 ) = 5 ", "*ErrorBar", "nErrorBar = 0 "}),
         [](const Document& d) {
             // BoxShadowW closes a box. Box 2 has its BoxX, but the next header comes before it is
             // closed, so it is dropped and 1 of the 3 announced remains.
             EXPECT_EQ(d.BoxKazu, 1);
             EXPECT_EQ(d.BoxX[1], 4);
         }},
        {"indexes out of range",
         file({"ZEP GRAPH DATA",
               "*OPTION",
               "Opval( 40 ):x = 1 ",
               "Opval( 0 ):x = 1 ",
               "Opval( 2 ):x = 9 ",
               "*BUBUNKAKUDAI",
               "Parte( 16 ) = 1 ",
               "Parte( -1 ) = 1 ",
               "*LSQX",
               "LSQX( 99 , 0 ) = 1 ",
               "LSQX( 1 , 7 ) = 1 ",
               "LSQX( 1.5 , 1 ) = 1 ",
               "LSQX( 1 , 1 ) = 8 ",
               "*CurveData",
               "XCurveData( 999999 ) = 1 ",
               "YCurveData( -1 ) = 1 ",
               "XCurveData( 2 ) = 6 ",
               "*ErrorBar",
               "nErrorBar = 500 ",
               "ErrorBarFlag( 0 ) = 1 ",
               "ErrorBarFlag( 41 ) = 1 ",
               "ErrorData( 200 , 0 ) = 1 ",
               "ErrorData( 0 , 4 ) = 1 ",
               "ErrorData( 1 , 3 ) = 2 "}),
         [](const Document& d) {
             // The valid line stands behind those with a bad index, so it also shows that one bad
             // index does not end the reading of its section.
             EXPECT_EQ(d.Opval[kOpvalNumberedTickLength], 9);
             EXPECT_EQ(d.XCurveData[2], 6);
             EXPECT_EQ(d.ErrorData[1][3], 2);
             // The 500 in the file is replaced by the number that follows from the curves and
             // their flags.
             EXPECT_EQ(d.nErrorBar, 0); // no curve has error bars
         }},
        {"figure larger than the store",
         file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 2 "}) + figureHeader(70000) +
             "MetaPicStart\r\n" + hexLine + "\r\nMetaPicEnd\r\n" + figureHeader(4) +
             "MetaPicStart\r\n0A0B0C0D\r\nMetaPicEnd\r\n",
         [](const Document& d) {
             // 70000 bytes pass the store's 65536, so that figure is left out with its digits, and
             // the next one takes its place as number 1 at the start of the store.
             EXPECT_EQ(d.MetaPicCount, 1);
             EXPECT_EQ(d.SizeMetaPic[1], 4);
             EXPECT_EQ(d.figures.used(), 4);
         }},
        {"figures that together pass the store",
         [&] {
             std::string t = file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 3 "});
             for (int i = 0; i < 3; ++i)
                 t += figureHeader(30000) + "MetaPicStart\r\n" + hexLine + "\r\nMetaPicEnd\r\n";
             return t;
         }(),
         [](const Document& d) {
             // Two figures take 60000 bytes; a third would end at 90000, past 65536. The size in
             // the header counts, not the 32 bytes actually given.
             EXPECT_EQ(d.MetaPicCount, 2);
             EXPECT_EQ(d.figures.used(), 60000);
         }},
        {"negative figure size",
         file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 1 "}) + figureHeader(-20) +
             "MetaPicStart\r\nFFFF\r\nMetaPicEnd\r\n",
         [](const Document& d) { EXPECT_EQ(d.MetaPicCount, 0); }},
        {"truncated hex block",
         file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 1 "}) + figureHeader(100) + "MetaPicStart\r\n" +
             hexLine + "\r\n",
         [](const Document& d) {
             // Kept with what arrived; the bytes that did not are 0.
             EXPECT_EQ(d.MetaPicCount, 1);
             // The check gets a const document, while lock() changes the lock state, hence the
             // cast. The one line given fills bytes 0 to 31.
             const uint8_t* p = const_cast<Document&>(d).figures.lock();
             EXPECT_EQ(p[31], 0x77);
             EXPECT_EQ(p[32], 0);
             const_cast<Document&>(d).figures.unlock();
         }},
        {"short hex block",
         file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 1 "}) + figureHeader(100) + "MetaPicStart\r\n" +
             hexLine + "\r\nMetaPicEnd\r\n*BOX\r\nBoxKazu = 1 \r\nBoxShadowW( 1 ) = 3 \r\n",
         [](const Document& d) {
             EXPECT_EQ(d.MetaPicCount, 1);
             const uint8_t* p = const_cast<Document&>(d).figures.lock();
             EXPECT_EQ(p[31], 0x77);
             EXPECT_EQ(p[32], 0);
             EXPECT_EQ(p[99], 0);
             const_cast<Document&>(d).figures.unlock();
             // MetaPicEnd ends the figure although 68 of its 100 bytes are missing, so the section
             // behind it is read as usual.
             EXPECT_EQ(d.BoxShadowW[1], 3);
         }},
        {"more figures announced than given",
         file({"ZEP GRAPH DATA", "*METAPIC", "MetaPicCount = 60 "}) + figureHeader(2) +
             "MetaPicStart\r\n0102\r\nMetaPicEnd\r\n",
         [](const Document& d) { EXPECT_EQ(d.MetaPicCount, 1); }},
        {"file cut inside the points", rich.substr(0, rich.find("Xdata( 50 )")),
         [](const Document& d) {
             // The labels stand before the points in the file, so a cut among the points leaves
             // them whole.
             EXPECT_LE(d.DataKosu, 107);
             EXPECT_EQ(d.Labelkazu, 3);
         }},
        {"file cut inside a figure", rich.substr(0, rich.find("MetaPicEnd") - 20),
         [](const Document& d) {
             // The cut falls into the digits of figure 1, which is kept with what arrived; figure
             // 2 and the boxes come later in the file and are gone.
             EXPECT_EQ(d.MetaPicCount, 1);
             EXPECT_EQ(d.BoxKazu, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadResult r;
        auto d = read(c.text, &r);
        // Damage is not a refusal: the document is replaced by what could be read, and the flag
        // alone tells that something is missing.
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.damaged);
        c.check(*d);
    }
}
