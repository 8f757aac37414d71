/*
 * Makes pictures of the page: the Windows metafile is recorded by running the redraw on a metafile
 * DC, while EMF, PNG and SVG come from the renderers at the same zoom. Zoom here is a factor, as
 * checkZoom returns it, and an empty one ends the menu functions at once. metafileArea fixes
 * window and size first, recordGraph then shifts the drawing into that window, and
 * placeableMetafile puts the file header in front of the bytes. Clipboard and file share this
 * path. A picture is complete in memory before either of them is touched.
 */
#include "io/metaout.h"

#include "draw/figures.h"
#include "draw/redraw.h"
#include "gdi.h"
#include "io/render.h"
#include "kernel.h"
#include "metafile.h"
#include "model/file_io.h"
#include "model/file_names.h"
#include "model/number_text.h"
#include "model/ui_text.h"
#include "placeable.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace zl {

// The macro only marks the text for translation; the constant stays Japanese until uiText looks it
// up under the same context, "zl::Metaout".
const char* const kGraphCopyCaption = QT_TRANSLATE_NOOP("zl::Metaout", "グラフのクリップボードへのコピー");
const char* const kGraphCopyExplanation =
    QT_TRANSLATE_NOOP("zl::Metaout", "グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。");
const char* const kZukeiSaveCaption = QT_TRANSLATE_NOOP("zl::Metaout", "図形としてファイルに保存");
const char* const kZukeiSaveExplanation =
    QT_TRANSLATE_NOOP("zl::Metaout", "図形としてメタファイル形式(WMF)で保存します。");
const char* const kWmfFilter = QT_TRANSLATE_NOOP(
    "zl::Metaout", "Graph File (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|All Files (*.*)|*.*|");
const char* const kOfficeWmfMimeType = "application/x-openoffice-wmf;windows_formatname=\"Image WMF\"";
const char* const kEmfMimeType = "image/x-emf";
const char* const kOfficeEmfMimeType = "application/x-openoffice-emf;windows_formatname=\"Image EMF\"";

namespace {

constexpr int kMinZoomPercent = 10;
constexpr double kLargestSideMm = 300;
// The renderings offered beside the metafile on the clipboard.
constexpr int kClipboardPngDpi = 150;
constexpr int kClipboardSvgDpi = 600;
// metafileArea measures the crop at this resolution too, so that the WMF and the EMF are cut on
// the same pixel grid.
constexpr int kEmfOutputDpi = 600;

// Metafile units of a paper length at zoom z.
int16_t metafileUnits(double mm, double zoom) {
    double v = mm / 25.4 * kMetafileUnitsPerInch * zoom;
    // Window extents are signed 16-bit numbers and must not be zero, so a tiny or huge page is
    // held to 1 .. 32767 instead of wrapping round.
    return int16_t(std::lround(std::clamp(v, 1.0, 32767.0)));
}

std::vector<uint8_t> bytesOf(const QByteArray& a) {
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(a.constData()),
                                reinterpret_cast<const uint8_t*>(a.constData()) + a.size());
}

// The part of the page a metafile at zoom shows, in its units: the sheet, or the area of what is drawn
// (measured at the EMF's resolution) widened to whole units.
struct MetafileArea {
    int16_t left = 0, top = 0, width = 1, height = 1;
    // Paper millimetres before zoom; recordGraph multiplies them by the zoom itself.
    double widthMm = 0, heightMm = 0;
};

MetafileArea metafileArea(const Document& doc, double zoom, const FigureOptions& options) {
    const PageGeometry page = pageGeometry(doc);
    MetafileArea m;
    m.width = metafileUnits(page.paperWidth, zoom);
    m.height = metafileUnits(page.paperHeight, zoom);
    m.widthMm = page.paperWidth;
    m.heightMm = page.paperHeight;
    if (!options.cropMarginMm) return m;
    const PageArea a = outputArea(doc, kEmfOutputDpi, options);
    // Metafile units per device pixel, since the area comes in pixels at a.dpi; at zoom 0.5 a
    // pixel covers half as many units.
    const double k = kMetafileUnitsPerInch * zoom / a.dpi;
    auto units = [](double v) { return int16_t(std::clamp(v, -32767.0, 32767.0)); };
    // Left and top round down, right and bottom up, so that no drawn edge is lost: edges at 10.3
    // and 20.2 become 10 and 21, a width of 11. Left and top turn negative where the margin
    // reaches past the sheet.
    const double l = std::floor(a.left * k), t = std::floor(a.top * k);
    const double r = std::ceil((a.left + a.width) * k), b = std::ceil((a.top + a.height) * k);
    m.left = units(l);
    m.top = units(t);
    m.width = units(std::max(1.0, r - l));
    m.height = units(std::max(1.0, b - t));
    // Counted back from the widened units with the zoom divided out, so that the stated picture
    // size agrees with the window and not with the measured pixels.
    m.widthMm = m.width / (kMetafileUnitsPerInch * zoom) * 25.4;
    m.heightMm = m.height / (kMetafileUnitsPerInch * zoom) * 25.4;
    return m;
}

// The page as PNG bytes whose stated resolution gives it the zoomed size of the metafile.
std::optional<QByteArray> clipboardPng(const Document& doc, double zoom, const FigureOptions& options) {
    QImage image = renderPageImage(doc, kClipboardPngDpi, options);
    if (image.isNull()) return std::nullopt;
    // The pixel count does not depend on the zoom, only the stated density does: 150 dpi is 5906
    // dots per metre at zoom 1 and 11811 at zoom 0.5, which halves the stated size.
    int dpm = int(std::lround(kClipboardPngDpi / 0.0254 / zoom));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

} // namespace

double zoomPercentOf(ZoomOption option, double entered) {
    switch (option) {
    case ZoomOption::Percent100: return 100;
    case ZoomOption::Percent50: return 50;
    case ZoomOption::Percent25: return 25;
    case ZoomOption::Other: return entered;
    case ZoomOption::None: break;
    }
    return 50;
}

int maxZoomPercent(const Document& doc) {
    const PageGeometry page = pageGeometry(doc);
    double larger = std::max(page.paperWidth, page.paperHeight);
    // Paper without a size leaves 10 as the one ratio checkZoom accepts.
    if (!(larger > 0)) return kMinZoomPercent;
    // A larger side of 297 mm gives 101, one of 420 mm gives 71. The small addend saves a quotient
    // that rounding left just under a whole number from losing a percent.
    return int(std::floor(kLargestSideMm / larger * 100 + 1e-9));
}

std::string zoomRangeMessage(int pmax) {
    // The lower limit 10 stands in the text itself and has to follow kMinZoomPercent.
    return fillArgs(
        uiText("zl::Metaout", "現在の用紙サイズの場合、\n縮小率は　10 ～%1 ％の範囲にしてください"),
        {generalNumberText(float(pmax))});
}

std::optional<double> checkZoom(const Document& doc, double percent, UiPort& ui) {
    int pmax = maxZoomPercent(doc);
    // Both ends are allowed. The negated form also refuses a NaN, for which each comparison is
    // false.
    if (!(percent >= kMinZoomPercent && percent <= pmax)) {
        ui.messageBox(zoomRangeMessage(pmax), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return percent / 100;
}

std::optional<GraphMetafile> recordGraph(const Document& doc, double zoom, UiPort& ui,
                                         const FigureOptions& options) {
    const PageGeometry page = pageGeometry(doc);
    const MetafileArea area = metafileArea(doc, zoom, options);
    GraphMetafile out;
    out.width = area.width;
    out.height = area.height;
    // Hundredths of a millimetre after zoom: 210 mm at zoom 0.5 gives 10500.
    out.xExt = int32_t(std::lround(area.widthMm * 100 * zoom));
    out.yExt = int32_t(std::lround(area.heightMm * 100 * zoom));

    HDC hdc = CreateMetaFile(nullptr);
    if (!hdc) return std::nullopt;
    SetWindowOrg(hdc, 0, 0);
    SetWindowExt(hdc, out.width, out.height);
    SaveDC(hdc);
    // These settings are recorded as well, so that playback does not depend on what the player's
    // DC held before.
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetBkColor(hdc, RGB(255, 255, 255));
    SetTextColor(hdc, RGB(0, 0, 0));
    SetStretchBltMode(hdc, COLORONCOLOR);
    SetROP2(hdc, R2_COPYPEN);
    SetPolyFillMode(hdc, ALTERNATE);
    SetBkMode(hdc, TRANSPARENT);
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    SaveDC(hdc);
    {
        FigureMessageScope messages(ui);
        DeviceTransform moved = metafileTransform(page.paperHeight, zoom);
        // Moves the area's corner to the window origin; for the whole sheet both shifts are 0. The
        // subtraction runs in double, so only its result is rounded to float.
        moved.xadd = float(double(moved.xadd) - area.left);
        moved.yadd = float(double(moved.yadd) - area.top);
        RedrawTarget target(kTargetMetafile, hdc, 0, moved);
        redrawPage(doc, target);
    }
    // One RestoreDC for each SaveDC above, -1 taking the newest state, so that the recorded saves
    // and restores balance and the player gets its DC state back.
    RestoreDC(hdc, -1);
    RestoreDC(hdc, -1);
    HMETAFILE mf = CloseMetaFile(hdc);
    if (!mf) return std::nullopt;
    HGLOBAL bits = GetMetaFileBits(mf);
    if (!bits) {
        DeleteMetaFile(mf);
        return std::nullopt;
    }
    auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
    if (p) {
        out.bytes.assign(p, p + GlobalSize(bits));
        GlobalUnlock(bits);
    }
    // Freed whether or not the lock succeeded. The bytes were copied before this, and p serves
    // from here on only as a flag for that success.
    GlobalFree(bits);
    if (!p) return std::nullopt;
    return out;
}

std::vector<uint8_t> placeableMetafile(const GraphMetafile& graph) {
    // The box is in units that already hold the zoom; with the units per inch in the header a
    // reader finds the picture width as width / kMetafileUnitsPerInch inches.
    RECT box{0, 0, graph.width, graph.height};
    auto header = zp::makePlaceableHeader(box, uint16_t(kMetafileUnitsPerInch));
    std::vector<uint8_t> out(header.size() + graph.bytes.size());
    std::memcpy(out.data(), header.data(), header.size());
    if (!graph.bytes.empty()) std::memcpy(out.data() + header.size(), graph.bytes.data(), graph.bytes.size());
    return out;
}

bool graphCopyMenu(const Document& doc, std::optional<double> zoom, UiPort& ui,
                   const FigureOptions& options) {
    if (!zoom) return false;
    WaitCursor wait(ui);
    // The one rendering the copy cannot do without: if it fails, the clipboard is not set. An EMF,
    // PNG or SVG that fails is just left out of the forms.
    std::optional<GraphMetafile> graph = recordGraph(doc, *zoom, ui, options);
    if (!graph) {
        ui.messageBox(uiText("zl::Render", kRenderMemoryMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::vector<ClipboardForm> forms;
    std::vector<uint8_t> wmf = placeableMetafile(*graph);
    forms.push_back({kWmfMimeTypes[0], wmf});
    // The move has to come after the copy pushed above, or the first form would receive an empty
    // vector.
    forms.push_back({kOfficeWmfMimeType, std::move(wmf)});
    if (std::optional<QByteArray> emf = scaledEmfPage(doc, kEmfOutputDpi, *zoom, options)) {
        forms.push_back({kEmfMimeType, bytesOf(*emf)});
        forms.push_back({kOfficeEmfMimeType, bytesOf(*emf)});
    }
    if (std::optional<QByteArray> png = clipboardPng(doc, *zoom, options))
        forms.push_back({"image/png", bytesOf(*png)});
    if (std::optional<QByteArray> svg = scaledSvgPage(doc, kClipboardSvgDpi, *zoom, options))
        forms.push_back({"image/svg+xml", bytesOf(*svg)});
    ui.setClipboardPicture(forms);
    return true;
}

std::string proposedWmfName(const Document& doc) {
    if (isUntitled(doc) || doc.filePath.empty()) return "*.WMF";
    std::string name = doc.filePath;
    if (lowerExtension(name) == ".zep") {
        // The case of the last letter decides: "plot.zep" gives "plot.wmf", "plot.ZEP" gives
        // "plot.WMF". The cast is needed because islower is undefined for negative char values,
        // which bytes of Japanese names can be.
        bool lower = std::islower((unsigned char)name.back());
        name.replace(name.size() - 4, 4, lower ? ".wmf" : ".WMF");
    } else {
        // Never the graph file's own name: a save would put the picture in its place.
        name += ".WMF";
    }
    return name;
}

bool zukeiSaveMenu(const Document& doc, std::optional<double> zoom, UiPort& ui,
                   const FigureOptions& options) {
    if (!zoom) return false;
    FileDialogRequest req;
    req.title = uiText("zl::Metaout", kZukeiSaveCaption);
    req.filter = uiText("zl::Metaout", kWmfFilter);
    req.filterIndex = 1;
    req.initialName = proposedWmfName(doc);
    req.overwritePrompt = true;
    std::optional<std::string> chosen = ui.saveFileName(req);
    if (!chosen || chosen->empty()) return false;
    std::string path = *chosen;
    // The default extension, as the dialog gives it to a name typed without one.
    size_t slash = path.rfind('/');
    // The search starts behind the last slash, so that a dot in a folder name does not count:
    // "/a.b/plot" becomes "/a.b/plot.WMF".
    if (path.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) path += ".WMF";
    // The name's extension alone picks the format; any other ending, such as ".txt", gets the
    // placeable metafile.
    if (lowerExtension(path) == ".emf") return writeEmfFile(doc, path, *zoom, ui, options);
    return writeWmfFile(doc, path, *zoom, ui, options);
}

bool writeWmfFile(const Document& doc, const std::string& path, double zoom, UiPort& ui,
                  const FigureOptions& options) {
    WaitCursor wait(ui);
    std::optional<GraphMetafile> graph = recordGraph(doc, zoom, ui, options);
    if (!graph) {
        ui.messageBox(uiText("zl::Render", kRenderMemoryMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::vector<uint8_t> bytes = placeableMetafile(*graph);
    // Only a view: bytes has to live until the write is over.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (int err = writeFileReplacing(path, text, figureDurability())) {
        showFileError(ui, err);
        return false;
    }
    return true;
}

bool writeEmfFile(const Document& doc, const std::string& path, double zoom, UiPort& ui,
                  const FigureOptions& options) {
    WaitCursor wait(ui);
    // Needs no recordGraph, as the renderer makes the EMF directly from the document. Nothing has
    // been written yet if it fails.
    std::optional<QByteArray> emf = scaledEmfPage(doc, kEmfOutputDpi, zoom, options);
    if (!emf) {
        ui.messageBox(uiText("zl::Render", kRenderMemoryMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (int err = writeFileReplacing(path, std::string_view(emf->constData(), size_t(emf->size())),
                                     figureDurability())) {
        showFileError(ui, err);
        return false;
    }
    return true;
}

} // namespace zl
