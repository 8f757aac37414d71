// A document that fills every section of the graph file, for the writer and reader tests.
#pragma once
#include "cp932.h"
#include "model/document.h"

#include <memory>

namespace zt {

// Fills the document section by section and hands ownership to the caller. Most object arrays are
// used from index 1, with the count set beside them, and many values depend on the index so that a
// swapped or shifted entry shows in a comparison.
inline std::unique_ptr<zl::Document> richDocument() {
    using namespace zl;
    auto d = std::make_unique<Document>();
    Document& doc = *d;
    doc.XScalemin = -2.5f;
    doc.XScalemax = 1.25e5f;
    doc.YScalemin = 0.001f;
    doc.YScalemax = 1e8f;
    doc.SXScalemin = -7;
    doc.SYScalemax = 3.3333333f;
    doc.JikuStyle = 7;
    doc.JikuCrossX = -1.5f;
    doc.KoushiXFlag = -1;
    doc.NMemhSY1 = 12.5f;
    doc.LMemPMY = 0.25f;
    doc.MemTypeSX = 0;
    doc.MinMFlagMY = -1;
    doc.SMCheckSY = 0;
    doc.leng2ha = 1.75f;
    doc.LogMemoriMX = 3;
    doc.LogMemoriMY = 1;
    doc.LogMemoriSY = 3;
    for (int k = 0; k < 16; ++k) doc.Parte[k] = float(k) * 1.5f - 3;
    doc.ErrorBarLen = 2.25f;
    doc.PS = 1;
    doc.PT = 3;
    doc.Yyohakuyoko = 33.5f;
    applyPaper(doc);
    doc.Opval[kOpvalNumberStyle] = 3;
    doc.Opval[kOpvalSingleZero] = 1;
    doc.Opval[kOpvalNumberSize] = 12.5f;

    doc.Labelkazu = 3;
    // The texts cover blanks at both ends, the characters ^ and _, and double-byte text. This
    // array starts at 0 while the document's labels start at 1, and the document holds CP932,
    // hence the conversion.
    const char* labels[] = {"  前後に空白  ", "A^2X_1", "Ｙ軸 = 値"};
    for (int i = 1; i <= 3; ++i) {
        doc.LabelName[i] = zp::utf8ToCp932(labels[i - 1]);
        doc.pMojiX[i] = 10.5f * i;
        doc.pMojiY[i] = -3.0f * i;
        doc.pLabelsize[i] = 4.5f;
        doc.Angle[i] = int16_t(i + 3);
        doc.BoldFlag[i] = int16_t(i);
        doc.afontName[i] = zp::utf8ToCp932(i == 1 ? "ＭＳ 明朝" : "Times New Roman");
    }

    doc.Honsu = 2;
    for (int i = 1; i <= 2; ++i) {
        for (int v = 1; v <= kLineVertices; ++v) {
            doc.pLineX[i][v] = float(v * 10 + i);
            doc.pLineY[i][v] = -float(v * 5 + i) / 4;
        }
        doc.ArrowType[i] = int16_t(i + 1);
        doc.LineStyle[i] = 4;
        doc.LineColor[i] = int16_t(i * 3);
        doc.pArrowheadlen[i] = 30;
        doc.ArrowWidth[i] = 0.1f;
    }

    doc.KigouKazu = 2;
    for (int i = 1; i <= 2; ++i) {
        doc.KigouX[i] = 100.25f;
        doc.KigouY[i] = 50.0f + i;
        doc.KigouShurui[i] = int16_t(12 + i - 1);
        doc.KigouColor[i] = 6;
        doc.KigouSize[i] = 7;
    }

    doc.BoxKazu = 2;
    for (int i = 1; i <= 2; ++i) {
        doc.BoxX[i] = 5.5f;
        doc.BoxY[i] = 200;
        doc.BoxXsize[i] = 300;
        doc.BoxYsize[i] = 1;
        doc.BoxWaku[i] = 0.1f;
        // One negative and one positive corner, so that the sign has to survive.
        doc.BoxCorner[i] = i == 1 ? -3.0f : 12.0f;
        doc.BoxShadow[i] = 100;
        doc.BoxShadowW[i] = 0.5f;
    }

    // Four curves: plain with X errors, least squares, two smoothing curves (one with both errors).
    const int counts[] = {60, 25, 12, 10};
    for (int c = 0; c < 4; ++c) {
        for (int k = 1; k <= counts[c]; ++k) {
            // Curves lie end to end in Xdata and Ydata. DataKosu is the last index in use, so with
            // 60 points stored the next curve starts at 61. It may grow only after this loop,
            // which uses the old value as its base.
            doc.Xdata[doc.DataKosu + k] = float(k) * 0.37f - 4;
            doc.Ydata[doc.DataKosu + k] = float(c + 1) * 1000.0f / float(k) - 17.5f;
        }
        doc.DataKosu = int16_t(doc.DataKosu + counts[c]);
        appendCurve(doc, int16_t(counts[c]));
    }
    // The first index here and in LSQX is the curve number, so both entries must name the same
    // curve. Curve 1 keeps the connection appendCurve left it.
    doc.Gridata[2][kConnection] = 4;
    doc.LSQX[2][0] = 1;
    doc.LSQX[2][1] = -4;
    doc.LSQX[2][2] = 5.25f;
    doc.Gridata[3][kConnection] = 5;
    doc.LSQX[3][0] = 5;
    doc.Gridata[4][kConnection] = 6;
    doc.LSQX[4][0] = 3;
    for (int k = 0; k < 8; ++k) {
        doc.XCurveData[k] = float(k) - 0.5f;
        doc.YCurveData[k] = float(k * k) / 3;
    }
    for (int i = 1; i <= 4; ++i) {
        doc.Gridata[i][kColor] = int16_t(i + 2);
        doc.Gridata[i][kLineKind] = int16_t(i);
    }
    doc.ErrorBarFlag[1] = 1;
    doc.ErrorBarFlag[4] = 3;
    // Only curves with a flag take rows: 60 points of curve 1 plus 10 of curve 4. ErrorData counts
    // from 0, so they occupy rows 0 to 59 and 60 to 69. Changing those counts means changing this
    // total and both loops.
    doc.nErrorBar = 70;
    for (int k = 0; k < 60; ++k) {
        doc.ErrorData[k][0] = 0.5f + k;
        doc.ErrorData[k][1] = 0.25f;
    }
    // Both errors fill four columns; row 60 holds 60.125, 60.25, 60.375 and 60.5, which a float
    // stores exactly.
    for (int k = 60; k < 70; ++k)
        for (int j = 0; j < 4; ++j) doc.ErrorData[k][j] = float(j + 1) / 8 + k;

    // Two figures of 100 and 37 bytes.
    doc.MetaPicCount = 2;
    const int sizes[] = {100, 37};
    uint8_t* bytes = doc.figures.lock();
    // Figures are packed without gaps: the first starts at 0, the second at 100, and the final
    // offset 137 is the used size.
    int32_t offset = 0;
    for (int i = 1; i <= 2; ++i) {
        doc.XMetaPic[i] = 70;
        doc.YMetaPic[i] = 100.5f;
        doc.XsizeMetaPic[i] = 120;
        doc.YsizeMetaPic[i] = 60;
        doc.SizeMetaPic[i] = sizes[i - 1];
        doc.BaiMetaPic[i] = 70.0f / 120.0f;
        doc.WakuMetaPic[i] = i == 1 ? 0.4f : 0.0f;
        doc.OffsetMetaPic[i] = offset;
        // The cast wraps modulo 256, so k = 20 in figure 1 gives 261 - 256 = 5. Bytes at the same
        // k differ between the figures.
        for (int k = 0; k < sizes[i - 1]; ++k) bytes[offset + k] = uint8_t(k * 13 + i);
        offset += sizes[i - 1];
    }
    // The pointer from lock is used only up to here; the used size is set afterwards.
    doc.figures.unlock();
    doc.figures.setUsed(offset);
    return d;
}

} // namespace zt
