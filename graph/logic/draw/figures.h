// Figures: metafile pictures pasted into the graph, kept byte for byte in the figure store, placed
// and scaled on the page, removed again, and drawn on every target. On a metafile being recorded the
// records of a figure are rewritten to the figure's place, so that the recorded graph carries the
// picture in its own coordinates.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl {

class RedrawTarget;

extern const char* const kFigureCountMessage; // "50個以上の図は挿入できません"
extern const char* const kNoMetafileMessage; // "クリップボードにメタファイルデータがありません"
extern const char* const kNotMetafileFileMessage; // "指定したファイルはメタファイルではありません"
extern const char* const kFigureMemoryMessage; // "メモリーに入りません"
extern const char* const kFigureLockMessage;   // "lpMetaPicMem = 0"

// The MIME types under which a metafile picture travels on the clipboard, the first the one we offer.
extern const char* const kWmfMimeTypes[3];

// A metafile picture as the clipboard hands it over: the mapping mode, the picture's extents (for the
// anisotropic mode in hundredths of a millimetre) and the metafile itself, header and records.
struct MetafilePicture {
    int16_t mapMode = 0;
    int32_t xExt = 0, yExt = 0;
    std::vector<uint8_t> bytes;
};

// The picture of image/x-wmf bytes. With a placeable header it has the anisotropic mode and extents
// from the header's box and units per inch. Without one the extents come from the metafile's window
// extent, counted in the units of its mapping mode when that is a fixed one and at 1440 to the inch
// otherwise. Nothing when the bytes hold no metafile header or no size can be found.
std::optional<MetafilePicture> pictureFromWmf(const uint8_t* data, size_t size);
// The metafile picture on the clipboard, or nothing.
std::optional<MetafilePicture> clipboardPicture(UiPort& ui);
// A picture that can become a figure: isotropic or anisotropic with positive extents, and bytes that
// begin with a metafile header.
bool usablePicture(const MetafilePicture& picture);

// ZukeiPaste with the given picture: a new figure 70 mm on its larger side with its corner at
// (70, 100), framed 0.4 mm. False after the message when refused; the document is then unchanged.
// On true the document is marked modified and the caller redraws.
bool pasteFigure(Document& doc, const std::optional<MetafilePicture>& picture, UiPort& ui);
// ZukeiPaste with the clipboard's picture.
bool pasteClipboardFigure(Document& doc, UiPort& ui);

// ZukeiPaste with the picture of a WMF file (with or without its placeable header), as zepbatch's
// --figure takes it. A file that cannot be read shows the file error message.
bool pasteFigureFile(Document& doc, const std::string& path, UiPort& ui);

// Removes figure k (1..MetaPicCount) from the store; the later figures and their bytes move down.
// Nothing for any other k.
void deleteFigure(Document& doc, int k);

// The result of rewriting a figure's records.
struct FigureRewrite {
    size_t size = 0;      // bytes of the rewritten metafile, its end record included
    bool damaged = false; // a record reached beyond the data; message tells which
    std::string message;  // UTF-8
};
// Rewrites the metafile of size bytes in place for the device rectangle (left, top, width, height):
// window origin and extent leave the records, coordinates and lengths become device units, palette
// records are dropped. The header's size is set to the result's size.
FigureRewrite rewriteFigureRecords(uint8_t* metafile, size_t size, int left, int top, int width, int height);

// Stage 14 of the redraw: every figure with its frame, on the target's DC.
void drawFigureList(const Document& doc, RedrawTarget& target);

// While one lives, the message about a malformed figure record that a metafile recording meets goes
// to ui; otherwise it is dropped.
class FigureMessageScope {
public:
    explicit FigureMessageScope(UiPort& ui);
    ~FigureMessageScope();
    FigureMessageScope(const FigureMessageScope&) = delete;
    FigureMessageScope& operator=(const FigureMessageScope&) = delete;

private:
    UiPort* previous_;
};

} // namespace zl
