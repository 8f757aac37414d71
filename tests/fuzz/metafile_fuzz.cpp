// The metafile player: any bytes played onto a recording DC, and the picture the clipboard's
// metafile form would make of them.
#include "draw/figures.h"
#include "fuzz_support.h"
#include "gdi.h"
#include "metafile.h"
#include "recording_device.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::ensureApplication();
    zp::RecordingDevice* device = nullptr;
    HDC dc = zp::createRecordingDC(&device);
    zp::playMetaFileBytes(dc, data, size);
    DeleteDC(dc);
    (void)zl::pictureFromWmf(data, size);
    return 0;
}
