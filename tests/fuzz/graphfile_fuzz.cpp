// Graph file reader: any bytes read into a document whose counts agree, which writes out and reads
// back as the same text.
#include "fuzz_support.h"
#include "io/graphfile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::ensureApplication();
    // Kept for the whole run and never destroyed: the handle table it uses may be gone at exit.
    static zl::Document* const doc = new zl::Document;
    zl::LoadResult r = zl::readGraphText(*doc, std::string_view(reinterpret_cast<const char*>(data), size));
    if (r.status != 0) return 0;
    std::string text = zl::graphFileText(*doc);
    static zl::Document* const again = new zl::Document;
    zl::LoadResult r2 = zl::readGraphText(*again, text);
    if (r2.status != 0 || zl::graphFileText(*again) != text) std::abort();
    return 0;
}
