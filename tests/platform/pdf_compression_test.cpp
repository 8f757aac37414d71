// The compression of the PDF streams: the platform library's deflateInit_ is zlib's own everywhere but
// inside a PDF DC, where Qt's streams are left stored, and the finishing pass then compresses every stream
// of the document once.
#include "deflate_entry.h"
#include "gdi.h"
#include "pdf_device.h"
#include "pdf_texts.h"

#include <QBuffer>
#include <QRegularExpression>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// zlib's entry points as zlib itself defines them, and deflateInit_ as every call in the process binds it.
struct Zlib {
    void* lib = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD);
    template <class F> F* entry(void* from, const char* name) {
        return reinterpret_cast<F*>(dlsym(from, name));
    }
    decltype(::deflateInit_)* ownInit = entry<decltype(::deflateInit_)>(lib, "deflateInit_");
    decltype(::deflateInit_)* boundInit = entry<decltype(::deflateInit_)>(RTLD_DEFAULT, "deflateInit_");
    decltype(::deflate)* deflate = entry<decltype(::deflate)>(lib, "deflate");
    decltype(::deflateEnd)* deflateEnd = entry<decltype(::deflateEnd)>(lib, "deflateEnd");
    decltype(::deflateBound)* deflateBound = entry<decltype(::deflateBound)>(lib, "deflateBound");
    decltype(::inflateInit_)* inflateStart = entry<decltype(::inflateInit_)>(lib, "inflateInit_");
    decltype(::inflate)* inflate = entry<decltype(::inflate)>(lib, "inflate");
    decltype(::inflateEnd)* inflateEnd = entry<decltype(::inflateEnd)>(lib, "inflateEnd");
    ~Zlib() {
        if (lib) dlclose(lib);
    }
    bool loaded() const {
        return ownInit && boundInit && deflate && deflateEnd && deflateBound && inflateStart && inflate &&
               inflateEnd;
    }

    std::string compress(decltype(::deflateInit_)* init, int level, const std::string& in) const {
        z_stream z{};
        if (init(&z, level, ZLIB_VERSION, int(sizeof z)) != Z_OK) return "init failed";
        std::string out(deflateBound(&z, uLong(in.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return rc == Z_STREAM_END ? out : "deflate failed";
    }
    std::string uncompress(const std::string& in, size_t size) const {
        z_stream z{};
        if (inflateStart(&z, ZLIB_VERSION, int(sizeof z)) != Z_OK) return "init failed";
        std::string out(size + 1, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = inflate(&z, Z_FINISH);
        out.resize(z.total_out);
        inflateEnd(&z);
        return rc == Z_STREAM_END ? out : "inflate failed";
    }
};

// Text that compresses as a page does: lines of numbers and operators.
std::string pageLikeText() {
    std::string s;
    uint32_t seed = 7;
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1103515245u + 12345u;
        s +=
            std::to_string(seed % 5000) + "." + std::to_string(seed >> 28) + " " + std::to_string(i) + " l\n";
    }
    return s;
}

// Whether zlib data begins with a stored block, as zlib writes every block at level 0.
bool beginsStored(const std::string& data) { return data.size() > 2 && (data[2] >> 1 & 3) == 0; }

TEST(DeflateEntry, IsZlibsOwnOutsideAPdf) {
    Zlib z;
    ASSERT_TRUE(z.loaded()) << dlerror();
    // The programs' calls, Qt's among them, reach this library's entry point, not zlib's.
    Dl_info bound{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(z.boundInit), &bound), 0);
    EXPECT_NE(std::strstr(bound.dli_fname, "libzepplatform"), nullptr) << bound.dli_fname;
    EXPECT_NE(z.boundInit, z.ownInit);
    const std::string text = pageLikeText();
    for (int level : {Z_DEFAULT_COMPRESSION, 0, 1, 4, 5, 6, 9}) {
        const std::string ours = z.compress(z.boundInit, level, text);
        EXPECT_EQ(ours, z.compress(z.ownInit, level, text)) << level;
        EXPECT_EQ(z.uncompress(ours, text.size()), text) << level;
        EXPECT_EQ(beginsStored(ours), level == 0) << level;
    }
}

TEST(DeflateEntry, StoresOnlyWhileAPdfIsWrittenOnItsThread) {
    Zlib z;
    ASSERT_TRUE(z.loaded());
    const std::string text = pageLikeText(), stored = z.compress(z.ownInit, 0, text),
                      compressed = z.compress(z.ownInit, 6, text);
    {
        zp::StoredDeflate scope;
        EXPECT_EQ(z.compress(z.boundInit, 6, text), stored);
        EXPECT_EQ(z.compress(z.boundInit, Z_DEFAULT_COMPRESSION, text), stored);
        std::string elsewhere;
        std::thread([&] { elsewhere = z.compress(z.boundInit, 6, text); }).join();
        EXPECT_EQ(elsewhere, compressed);
        { zp::StoredDeflate inner; }
        EXPECT_EQ(z.compress(z.boundInit, 6, text), stored);
        scope.end();
        scope.end();
        EXPECT_EQ(z.compress(z.boundInit, 6, text), compressed);
    }
    EXPECT_EQ(z.compress(z.boundInit, 6, text), compressed);
    EXPECT_FALSE(zp::deflateStored());
}

struct PdfStream {
    std::string object, dictionary, data;
};

// The /FlateDecode streams of a PDF, with their lengths direct or in an object of their own.
std::vector<PdfStream> flateStreams(const QByteArray& pdf) {
    std::vector<PdfStream> streams;
    const QString text = QString::fromLatin1(pdf);
    QRegularExpression head("\\n(\\d+) 0 obj\\s*(<<.*?>>)\\s*stream\\r?\\n",
                            QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& m : head.globalMatch(text)) {
        const QString dict = m.captured(2);
        if (!dict.contains("/FlateDecode")) continue;
        qsizetype length = -1;
        if (QRegularExpressionMatch r = QRegularExpression("/Length (\\d+) 0 R").match(dict); r.hasMatch()) {
            QRegularExpression object("\\n" + r.captured(1) + " 0 obj\\s*(\\d+)");
            length = object.match(text).captured(1).toLongLong();
        } else {
            length = QRegularExpression("/Length (\\d+)").match(dict).captured(1).toLongLong();
        }
        const qsizetype start = m.capturedEnd();
        if (length <= 0 || start + length > pdf.size()) {
            ADD_FAILURE() << "no length for object " << m.captured(1).toStdString();
            continue;
        }
        streams.push_back(
            {m.captured(1).toStdString(), dict.toStdString(), pdf.mid(start, length).toStdString()});
    }
    return streams;
}

// A page of texts in two faces and a long curve: the page's stream, which Qt's PDF engine compresses itself,
// and two embedded fonts, which it compresses through qCompress. (Pictures go as JPEG.)
QByteArray pdfWithEveryKindOfStream() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = zp::createPdfDC(&buffer, 210, 297, 600, "Streams");
    EXPECT_NE(hdc, 0);
    textsInTwoFaces(hdc, 300, 300, 600, "Grain size d (mm)");
    std::vector<POINT> curve;
    uint32_t seed = 1;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        curve.push_back({int16_t(300 + i), int16_t(2000 + int(seed >> 20) % 1500)});
    }
    Polyline(hdc, curve.data(), int(curve.size()));
    EXPECT_TRUE(zp::closePdfDC(hdc));
    return bytes;
}

// A document whose streams were left stored is many times its size; one compressed twice, or at a low
// level, is some percent larger. Every stream is held to zlib's default level.
TEST(PdfCompression, EveryStreamIsCompressedOnce) {
    Zlib z;
    ASSERT_TRUE(z.loaded());
    const QByteArray pdf = pdfWithEveryKindOfStream();
    const std::vector<PdfStream> streams = flateStreams(pdf);
    int fonts = 0;
    for (const PdfStream& s : streams) {
        fonts += s.dictionary.find("/Length1") != s.dictionary.npos;
        EXPECT_FALSE(beginsStored(s.data)) << s.object << s.dictionary;
        const std::string content = z.uncompress(s.data, 16 << 20);
        ASSERT_NE(content, "inflate failed") << s.object << s.dictionary;
        const size_t zlibDefault = z.compress(z.ownInit, Z_DEFAULT_COMPRESSION, content).size();
        EXPECT_LE(s.data.size(), zlibDefault * 103 / 100 + 8)
            << s.object << s.dictionary << " holds " << content.size() << " bytes";
    }
    EXPECT_EQ(streams.size(), 3u);
    EXPECT_EQ(fonts, 2);
}

} // namespace
