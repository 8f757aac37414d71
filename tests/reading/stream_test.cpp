// Data read from a stream that can be read only once: the bytes already taken from it (to tell what
// it holds) come first, and a stream without line ends is not read on for ever.
#include "io/reading.h"

#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

using namespace zl;

namespace {

class ReadingStream : public ::testing::Test {
protected:
    void SetUp() override {
        doc = std::make_unique<Document>();
        resetDocument(*doc);
        ASSERT_EQ(pipe(fds), 0);
        // A writer that outlives its reader gets an error, not the signal.
        std::signal(SIGPIPE, SIG_IGN);
    }
    void TearDown() override {
        if (writer.joinable()) writer.join();
    }
    // The read end as a stream; the writer thread gives it bytes from make(block) until told to stop
    // (or until the reader has gone), then closes its end.
    std::FILE* stream(std::string (*make)(long), long blocks) {
        writer = std::thread([this, make, blocks] {
            for (long b = 0; b < blocks || blocks < 0; ++b) {
                std::string bytes = make(b);
                if (write(fds[1], bytes.data(), bytes.size()) < 0) break;
                ++written;
            }
            close(fds[1]);
        });
        return fdopen(fds[0], "rb");
    }

    std::unique_ptr<Document> doc;
    ReadingState state;
    zt::FakeUiPort ui;
    int fds[2] = {-1, -1};
    std::thread writer;
    long written = 0;
};

TEST_F(ReadingStream, BytesAlreadyReadComeFirst) {
    std::FILE* f = stream([](long) { return std::string("0\n3 30\n4 40\n"); }, 1);
    // The head ends inside a line: it goes on in the stream.
    ReadResult r = readDataStream(*doc, state, f, "1 10\n2 2", ui);
    std::fclose(f);
    EXPECT_FALSE(r.stopped);
    EXPECT_TRUE(ui.texts().empty());
    ASSERT_EQ(r.curves, 1);
    ASSERT_EQ(doc->DataKosu, 4);
    EXPECT_EQ(doc->Ydata[2], 20);
    EXPECT_EQ(doc->Xdata[4], 4);
}

TEST_F(ReadingStream, EndlessTextWithoutLineEndsStopsAtTheLineLimit) {
    // As from /dev/zero: zero bytes that never end.
    std::FILE* f = stream([](long) { return std::string(65536, '\0'); }, -1);
    ReadResult r = readDataStream(*doc, state, f, {}, ui);
    std::fclose(f);
    writer.join();
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"1行の文字数が32766を越える行があり、読めません"});
    EXPECT_LT(written, 64); // it stopped long before the writer ran out of anything
}

TEST_F(ReadingStream, EndlessLinesStopAtTheLineCount) {
    // As from `yes`: short lines that never end.
    std::FILE* f = stream(
        [](long) {
            std::string s;
            for (int i = 0; i < 4096; ++i) s += "y\n";
            return s;
        },
        -1);
    ReadResult r = readDataStream(*doc, state, f, {}, ui);
    std::fclose(f);
    writer.join();
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_EQ(ui.texts()[0], "行数が16000以上あり、読めません");
}

} // namespace
