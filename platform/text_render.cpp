#include "text_render.h"

#include "cp932.h"
#include "qtapp.h"

#include <QFontMetricsF>

#include <cmath>

namespace zp {

QString familyForFace(const QString& face) {
    if (face == QString::fromUtf8("ＭＳ 明朝") || face == QString::fromUtf8("ＭＳ Ｐ明朝")) return "IPAMincho";
    if (face == QString::fromUtf8("ＭＳ ゴシック") || face == QString::fromUtf8("ＭＳ Ｐゴシック"))
        return "IPAGothic";
    if (face.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
    if (face.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
    if (face.compare("System", Qt::CaseInsensitive) == 0 || face.compare("FixedSys", Qt::CaseInsensitive) == 0)
        return "IPAGothic";
    if (face.isEmpty()) return "IPAGothic";
    return face;
}

QFont fontForState(const DcState& st, const QTransform& toDevice) {
    ensureGuiApp();
    const LOGFONT& lf = st.fontAttr;
    QString face = fromCp932(std::string_view(lf.faceName, strnlen(lf.faceName, LF_FACESIZE)));
    if (face.startsWith('@')) face.remove(0, 1);
    QFont font(familyForFace(face));
    double scale = std::fabs(toDevice.m22());
    double h = std::fabs(lf.height * scale);
    if (h < 1) h = lf.height == 0 ? 16 : 1;
    // A positive height is the cell (ascent plus descent), a negative one the character height.
    font.setPixelSize(std::max(1, int(std::lround(h))));
    if (lf.height > 0) {
        QFontMetricsF fm(font);
        if (fm.height() > 0) font.setPixelSize(std::max(1, int(std::lround(h * h / fm.height()))));
    }
    font.setWeight(lf.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void paintText(QPainter& p, const DcState& st, const QTransform& toDevice, int, int x, int y, UINT options,
               const RECT* rc, const char* s, int len, const int16_t*) {
    QFont font = fontForState(st, toDevice);
    QString text = fromCp932(std::string_view(s ? s : "", s ? size_t(len) : 0));
    QFontMetricsF fm(font);
    QPointF origin = toDevice.map(QPointF(x, y)) - QPointF(0.5, 0.5);
    double width = fm.horizontalAdvance(text);
    double ox = 0, oy = fm.ascent();
    UINT h = st.textAlign & TA_CENTER, v = st.textAlign & TA_BASELINE;
    if (h == TA_CENTER) ox = -width / 2;
    else if (h == TA_RIGHT) ox = -width;
    if (v == TA_BASELINE) oy = 0;
    else if (v == TA_BOTTOM) oy = -fm.descent();
    p.save();
    p.setClipping(st.clipped);
    if (st.clipped) p.setClipRegion(st.clip);
    if (rc && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
        QRectF box = QRectF(toDevice.map(QPointF(rc->left, rc->top)), toDevice.map(QPointF(rc->right, rc->bottom)))
                         .normalized()
                         .translated(-0.5, -0.5);
        if (options & ETO_OPAQUE) p.fillRect(box, QColor(GetRValue(st.bkColor), GetGValue(st.bkColor), GetBValue(st.bkColor)));
        if (options & ETO_CLIPPED) p.setClipRect(box, Qt::IntersectClip);
    }
    p.translate(origin);
    // Escapement is in tenths of a degree, counter-clockwise on the page.
    p.rotate(-st.fontAttr.escapement / 10.0);
    if (st.bkMode == OPAQUE)
        p.fillRect(QRectF(ox, oy - fm.ascent(), width, fm.height()),
                   QColor(GetRValue(st.bkColor), GetGValue(st.bkColor), GetBValue(st.bkColor)));
    p.setFont(font);
    p.setPen(QColor(GetRValue(st.textColor), GetGValue(st.textColor), GetBValue(st.textColor)));
    p.drawText(QPointF(ox, oy), text);
    p.restore();
}

DWORD measureText(const DcState& st, const QTransform& toDevice, int, const char* s, int len) {
    QFont font = fontForState(st, toDevice);
    QString text = fromCp932(std::string_view(s ? s : "", s ? size_t(len) : 0));
    QFontMetricsF fm(font);
    double sx = std::fabs(toDevice.m11()), sy = std::fabs(toDevice.m22());
    int w = int(std::lround(fm.horizontalAdvance(text) / (sx > 0 ? sx : 1)));
    int h = int(std::lround(fm.height() / (sy > 0 ? sy : 1)));
    return MAKELONG(w, h);
}

} // namespace zp
