// The graph as a Windows metafile: the zoom rule of the reduction dialog, the recording of the whole
// page on a metafile DC (target code 2), the placeable metafile file (*.WMF), and the copy of the graph
// to the clipboard as a metafile picture with PNG and SVG renderings beside it.
#pragma once
#include "io/page_area.h"
#include "model/document.h"
#include "model/uiport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl {

// Captions and explanations of the reduction dialog for its two callers.
extern const char* const kGraphCopyCaption; // "グラフのクリップボードへのコピー"
extern const char* const kGraphCopyExplanation; // "グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。"
extern const char* const kZukeiSaveCaption; // "図形としてファイルに保存"
extern const char* const kZukeiSaveExplanation; // "図形としてメタファイル形式(WMF)で保存します。"
// The save dialog of ZukeiSaveMenu: WMF, and EMF beside it for programs that read no code page 932
// metafile.
extern const char* const kWmfFilter; // "Graph File (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|..."
// The flavour under which LibreOffice takes a Windows metafile from the clipboard as a vector picture.
extern const char* const kOfficeWmfMimeType;
// The clipboard type of the Enhanced Metafile, and the flavour LibreOffice takes it under.
extern const char* const kEmfMimeType; // "image/x-emf"
extern const char* const kOfficeEmfMimeType;

// The reduction dialog's choice.
enum class ZoomOption { Percent100, Percent50, Percent25, Other, None };
// The ratio in percent a choice stands for: 100, 50, 25, the entered value for Other, 50 for None.
double zoomPercentOf(ZoomOption option, double entered);
// The largest ratio for the document's paper, so that its larger side stays within 300 mm.
int maxZoomPercent(const Document& doc);
// "現在の用紙サイズの場合、" / "縮小率は　10 ～ pmax ％の範囲にしてください".
std::string zoomRangeMessage(int pmax);
// The zoom factor (percent / 100), or nothing after the range message when the ratio lies outside
// 10 .. maxZoomPercent (the dialog then stays open).
std::optional<double> checkZoom(const Document& doc, double percent, UiPort& ui);

// A recorded graph: the metafile and its picture size.
struct GraphMetafile {
    std::vector<uint8_t> bytes;    // header and records
    int16_t mapMode = 8;           // anisotropic
    int32_t xExt = 0, yExt = 0;    // hundredths of a millimetre
    int16_t width = 0, height = 0; // window extent: metafile units of the page
};
// Records the page at zoom z on a memory metafile. A malformed figure record is told through ui.
// Nothing when the memory is refused. With a crop margin in options the metafile's window and picture
// size are the area of what is drawn (page_area.h) instead of the sheet.
std::optional<GraphMetafile> recordGraph(const Document& doc, double zoom, UiPort& ui,
                                         const FigureOptions& options = {});
// The recorded graph behind its 22-byte placeable header, as a WMF file holds it.
std::vector<uint8_t> placeableMetafile(const GraphMetafile& graph);

// GraphCopyMenu after the reduction dialog: zoom is nothing when it was cancelled. Puts the graph on
// the clipboard as image/x-wmf (the placeable metafile, also under LibreOffice's flavour), image/x-emf
// (with Unicode text, also under LibreOffice's flavour), image/png and image/svg+xml. True when copied; the
// caller redraws the screen. Every rendering follows the crop of options.
bool graphCopyMenu(const Document& doc, std::optional<double> zoom, UiPort& ui,
                   const FigureOptions& options = {});

// The name the save dialog proposes: the graph file's name with a final ".ZEP" (any case) as ".WMF",
// or "*.WMF" when untitled.
std::string proposedWmfName(const Document& doc);
// ZukeiSaveMenu after the reduction dialog (zoom nothing: cancelled): the save dialog, then the file:
// an Enhanced Metafile for a name ending in ".EMF" (any case), else the placeable metafile.
bool zukeiSaveMenu(const Document& doc, std::optional<double> zoom, UiPort& ui,
                   const FigureOptions& options = {});
// Writes the placeable metafile of the page at zoom to path. The file is written beside the target
// and renamed over it only when complete; a failure shows the file error message and leaves what was
// there. True when written.
bool writeWmfFile(const Document& doc, const std::string& path, double zoom, UiPort& ui,
                  const FigureOptions& options = {});
// The page at zoom as an Enhanced Metafile in path, written as writeWmfFile writes.
bool writeEmfFile(const Document& doc, const std::string& path, double zoom, UiPort& ui,
                  const FigureOptions& options = {});

} // namespace zl
