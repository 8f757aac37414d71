// Every example graph file and the file of a document that fills every section, cut short: each cut
// either reads back to exactly the whole file's graph or is refused as damaged. Cuts are tried at
// every byte offset of the smaller files; of the large files, at every line end (the line end kept,
// and between its CR and LF) and at every byte offset of a line in every 64 and of the lines around
// each section header. The only cuts that read as a complete, smaller graph are those just
// before a section that only some graphs have (*METAPIC, *BOX, *ErrorBar): the format holds nothing
// that says that more was to follow, and they are left out.
#include "io/graphfile.h"
#include "model/history.h"
#include "rich_document.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace zl;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The sanitizer build reads about thirty times slower: there the cuts are sampled more thinly (every
// byte of files up to 12 KB, of a line in every 512 and of the lines around the headers, and the line
// ends of every 8th line); the normal build tries them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kEveryByteUpTo = 12 * 1024, kWholeLineEvery = 512, kLineEndEvery = 8;
#else
constexpr size_t kEveryByteUpTo = 64 * 1024, kWholeLineEvery = 64, kLineEndEvery = 1;
#endif

// The offsets at which to cut the text.
std::vector<size_t> cutOffsets(const std::string& text) {
    std::vector<size_t> cuts;
    if (text.size() <= kEveryByteUpTo) {
        for (size_t at = 0; at < text.size(); ++at) cuts.push_back(at);
        return cuts;
    }
    size_t line = 0;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const bool nearHeader = text[start] == '*' || (end < text.size() && text[end] == '*');
        if (line % kWholeLineEvery == 0 || nearHeader) {
            for (size_t at = start; at < end; ++at) cuts.push_back(at);
        } else if (line % kLineEndEvery == 0) {
            cuts.push_back(start);   // just behind the line end before
            cuts.push_back(end - 1); // between CR and LF, or before a lone LF
        }
        start = end;
    }
    return cuts;
}

bool beforeOptionalTrailingSection(const std::string& text, size_t at) {
    if (at > 0 && text[at - 1] != '\n') return false;
    for (const char* header : {"*METAPIC\r\n", "*BOX\r\n", "*ErrorBar\r\n"})
        if (text.compare(at, std::strlen(header), header) == 0) return true;
    return false;
}

// Reads every cut, in several processes (the reading fits the least-squares lines through the
// library, whose state is one for the whole program); returns the offsets whose cut read as a whole
// graph other than the original.
std::vector<size_t> wrongCuts(const std::string& text) {
    auto whole = std::make_unique<Document>();
    const LoadResult all = readGraphText(*whole, text);
    EXPECT_EQ(all.status, 0);
    EXPECT_FALSE(all.damaged);
    const std::vector<size_t> cuts = cutOffsets(text);
    const size_t workers = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::pair<pid_t, int>> children;
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) return {0};
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            auto doc = std::make_unique<Document>();
            for (size_t i = w; i < cuts.size(); i += workers) {
                const size_t at = cuts[i];
                if (beforeOptionalTrailingSection(text, at)) continue;
                LoadResult r = readGraphText(*doc, std::string_view(text).substr(0, at));
                if (r.status == 0 && !r.damaged && !sameContent(*doc, *whole))
                    if (::write(fds[1], &at, sizeof at) != sizeof at) break;
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    std::vector<size_t> wrong;
    for (auto [pid, fd] : children) {
        size_t at;
        while (::read(fd, &at, sizeof at) == sizeof at) wrong.push_back(at);
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a reading process failed";
    }
    return wrong;
}

std::string describe(const std::string& text, const std::vector<size_t>& wrong) {
    std::string s;
    for (size_t k = 0; k < wrong.size() && k < 5; ++k) {
        const size_t at = wrong[k], from = text.rfind('\n', at ? at - 1 : 0);
        s += "\n  cut at " + std::to_string(at) + " in line \"" +
             text.substr(from == std::string::npos ? 0 : from + 1,
                         at - (from == std::string::npos ? 0 : from + 1)) +
             "|\"";
    }
    return s;
}

TEST(GraphFileEveryCut, ExampleFilesReadWholeOrNotAtAll) {
    const std::string dir = std::string(ZEP_FIXTURES) + "/../../examples/";
    for (const char* name : {"arrhenius.zep", "powerlaw.zep", "sample.zep", "spectrum.zep"}) {
        const std::string text = readFile(dir + name);
        ASSERT_GT(text.size(), 1000u) << name;
        const std::vector<size_t> wrong = wrongCuts(text);
        EXPECT_TRUE(wrong.empty()) << name << ": " << wrong.size() << " cuts read as another graph"
                                   << describe(text, wrong);
    }
}

TEST(GraphFileEveryCut, WrittenFileOfAFullDocumentReadsWholeOrNotAtAll) {
    const std::string text = graphFileText(*zt::richDocument());
    for (const char* header : {"*BUBUNKAKUDAI", "*LSQX", "*CurveData", "*METAPIC", "*BOX", "*ErrorBar"})
        ASSERT_NE(text.find(std::string("\r\n") + header + "\r\n"), std::string::npos) << header;
    const std::vector<size_t> wrong = wrongCuts(text);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " cuts read as another graph" << describe(text, wrong);
}

// The cuts named in the report of the fault: the data counted but not there, a file of the first
// line only, and counts cut before their "=".
TEST(GraphFileEveryCut, CutsThatReadAsCompleteBefore) {
    const std::string text = graphFileText(*zt::richDocument());
    auto doc = std::make_unique<Document>();
    const std::vector<std::string> cuts = {
        text.substr(0, text.find("Gridata(")), // behind the curves' rows, before their styles
        "ZEP GRAPH DATA\r\n",
        text.substr(0, text.find("*YOUSHI")),
        text.substr(0, text.find("= ", text.find("Nseries"))),
        text.substr(0, text.find("= ", text.find("Labelkazu"))),
        text.substr(0, text.rfind("Ydata(") + 8),
    };
    for (const std::string& cut : cuts)
        EXPECT_TRUE(readGraphText(*doc, cut).damaged) << cut.substr(cut.size() - 20);
}

} // namespace
