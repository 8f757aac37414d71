// Inputs that never end stop at their bound whatever their lines hold: zepbatch reads a FIFO (made in
// a temporary directory) that a writer fills with one line for ever, and stops with the bound's
// message; and every message on standard error is UTF-8, whatever bytes the input held.
#include "model/console_uiport.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kBin = std::string(ZEP_BIN_DIR) + "/zepbatch";

// Writes first, then line over and over into the FIFO until its reader has gone.
class EndlessWriter {
public:
    EndlessWriter(const std::string& fifo, std::string first, std::string line) {
        std::signal(SIGPIPE, SIG_IGN);
        thread_ = std::thread([this, fifo, first = std::move(first), line = std::move(line)] {
            int fd = -1;
            // Without waiting for a reader that may never come: the test ends it.
            while (!stop_ && (fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0) ::usleep(1000);
            if (fd < 0) return;
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            std::string block = first;
            while (block.size() < 65536) block += line;
            bool once = true;
            while (!stop_) {
                const std::string& b = once ? block : block.substr(first.size());
                once = false;
                if (::write(fd, b.data(), b.size()) < 0 && errno != EINTR) break;
                bytes_ += b.size();
            }
            ::close(fd);
        });
    }
    ~EndlessWriter() {
        stop_ = true;
        thread_.join();
    }
    size_t bytes() const { return bytes_; }

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> bytes_{0};
};

struct Case {
    const char* what;
    const char* kind; // "input" or "script"
    std::string first;
    std::string line;
    const char* message; // part of standard error
};

TEST(StreamBounds, EndlessInputsStopAtTheirBound) {
    const Case cases[] = {
        {"blank lines", "input", "", "\n", "テキストの行数が4000000を越えるため"},
        {"comments", "input", "", "#c\n", "テキストの行数が4000000を越えるため"},
        {"percent comments", "input", "", "% note\r\n", "テキストの行数が4000000を越えるため"},
        {"long comments", "input", "", "#" + std::string(30000, 'x') + "\n", "バイトを越えるため"},
        {"numbers", "input", "", "1\n", "行数が16000以上あり"},
        {"repeated graph headers", "input", "", "ZEP GRAPH DATA\r\n", "グラフファイルが壊れているか"},
        {"section headers", "input", "ZEP GRAPH DATA\r\n", "*GRAPH\r\n", "グラフファイルが壊れているか"},
        {"a line without end", "input", "ZEP GRAPH DATA\r\n", "xxxxxxxx", "グラフファイルが壊れているか"},
        {"script comments", "script", "", "# nothing\n", "the scripts hold more than 4194304 bytes"},
        {"script blanks", "script", "", "\n", "the scripts hold more than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char tmpl[] = "/tmp/zep_bounds_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        const std::string dir = tmpl, fifo = dir + "/endless";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        zt::ProgramRun run;
        {
            EndlessWriter writer(fifo, c.first, c.line);
            std::vector<std::string> args =
                std::string(c.kind) == "script"
                    ? std::vector<std::string>{"--script", fifo, "-o", dir + "/o.zep"}
                    : std::vector<std::string>{fifo, "-o", dir + "/o.zep"};
            run = zt::runProgram(kBin, args, zt::kJapaneseLocale);
        }
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir + "/o.zep"));
        std::filesystem::remove_all(dir);
    }
}

TEST(ConsoleText, ValidUtf8StaysAndEveryOtherByteIsShownEscaped) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"グラフ abc\n\t", "グラフ abc\n\t"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xff\xfe name", "\\xff\\xfe name"},
        {"\x82\xa0", "\\x82\\xa0"},                              // Shift-JIS, not UTF-8
        {"\xe3\x81", "\\xe3\\x81"},                              // a character cut short
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"}, // overlong, surrogate
        {"\x1b[31m\r", "\\x1b[31m\\x0d"},                        // control characters
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(zl::printableUtf8(c.in), c.out) << c.out;
}

// A NUL and bytes that are not UTF-8 in a script word: the whole message arrives, in UTF-8.
TEST(ConsoleText, ZepbatchMessagesAreWholeAndUtf8) {
    char tmpl[] = "/tmp/zep_console_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string script = dir + "/s.txt", data = dir + "/\xff\xfe.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite("--label \"a\0b\xff\" --at 10,10\n", 1, 27, f);
        std::fclose(f);
        f = std::fopen(data.c_str(), "wb");
        std::fputs("# nothing\n", f);
        std::fclose(f);
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--script", script, "-o", dir + "/o.zep"},
          std::vector<std::string>{data, "-o", dir + "/o.zep"}}) {
        zt::ProgramRun run = zt::runProgram(kBin, args, zt::kJapaneseLocale);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(zl::printableUtf8(run.err), run.err) << run.err;
        EXPECT_EQ(run.err.find('\0'), std::string::npos);
        EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    }
    zt::ProgramRun run =
        zt::runProgram(kBin, {"--script", script, "-o", dir + "/o.zep"}, zt::kJapaneseLocale);
    EXPECT_NE(run.err.find("a\\x00b\\xff"), std::string::npos) << run.err;
    // The reason after the word: the character the graph file cannot hold.
    EXPECT_NE(run.err.find("はグラフファイルに保存できないため"), std::string::npos) << run.err;
    run = zt::runProgram(kBin, {data, "-o", dir + "/o.zep"}, zt::kJapaneseLocale);
    EXPECT_NE(run.err.find("\\xff\\xfe.txt: データがありません"), std::string::npos) << run.err;
    std::filesystem::remove_all(dir);
}

} // namespace
