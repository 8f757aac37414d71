// The examples of zepbatch's manual and manual page, run as a reader would run them: in a folder that
// holds the inputs they name (tests/fixtures/docs, two copies of the sample graph and a damaged one),
// each command through the shell with zepbatch on the PATH. What the manual says of a block is checked:
// "<!-- output of: COMMAND -->" (or "stdout of:") before it gives the command whose standard error
// (output) the block shows, byte for byte; "<!-- check: FILE WORD... -->" after it names an output and
// what it holds (format=png|pdf|svg|zep|wmf|emf, a graph key or Nseries, DataKosu, Labelkazu =VALUE),
// or "stdout TEXT" a text its standard output holds. A block of a script starts "# NAME: COMMAND".
// A block without any of these fails, so that a new example cannot go unchecked. The ```sh blocks of
// the "Figures for papers" sections of README.md and of the manual are commands run as written, from a
// folder holding a copy of examples/ with the built programs as build/bin/: each must end with status 0
// and leave every -o file it names, in the format its name says.
#include "io/graphfile.h"
#include "model/graph_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zl;

namespace {

const std::string kSource = std::string(ZEP_FIXTURES) + "/../..";

std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The text of an HTML comment line "<!-- KIND: TEXT -->" of that kind, or nullopt.
std::optional<std::string> comment(const std::string& line, const std::string& kind) {
    const std::string open = "<!-- " + kind + ": ", close = " -->";
    if (!line.starts_with(open) || !line.ends_with(close)) return std::nullopt;
    return line.substr(open.size(), line.size() - open.size() - close.size());
}

struct Block {
    int line = 0;       // of its opening fence, for messages
    std::string before; // the line before the fence
    std::string text;   // its lines, each with its line end
    std::vector<std::string> checks;
};

// The fenced blocks of a Markdown text with the comment before each and the checks after it.
std::vector<Block> blocksOf(const std::string& markdown) {
    std::vector<Block> blocks;
    const std::vector<std::string> lines = linesOf(markdown);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A ```sh block is a command run as written (shBlocksOf); it is passed over here.
        if (lines[i] == "```sh") {
            while (++i < lines.size() && lines[i] != "```") {
            }
            continue;
        }
        if (lines[i] != "```") continue;
        Block b;
        b.line = int(i + 1);
        b.before = i > 0 ? lines[i - 1] : "";
        size_t j = i + 1;
        for (; j < lines.size() && lines[j] != "```"; ++j) b.text += lines[j] + "\n";
        for (size_t k = j + 1; k < lines.size(); ++k) {
            auto check = comment(lines[k], "check");
            if (!check) break;
            b.checks.push_back(*check);
        }
        blocks.push_back(b);
        i = j;
    }
    return blocks;
}

// The ```sh blocks of the sections "## Figures for papers" of a Markdown text, each whole (a line
// ending in a backslash goes on to the next).
std::vector<std::string> shBlocksOf(const std::string& markdown) {
    std::vector<std::string> blocks;
    bool inside = false;
    const std::vector<std::string> lines = linesOf(markdown);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("## ")) inside = lines[i] == "## Figures for papers";
        if (!inside || lines[i] != "```sh") continue;
        std::string text;
        while (++i < lines.size() && lines[i] != "```") text += lines[i] + "\n";
        blocks.push_back(text);
    }
    return blocks;
}

class DocsExamples : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zep_docs_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        for (const auto& e : fs::directory_iterator(std::string(ZEP_FIXTURES) + "/docs"))
            fs::copy_file(e.path(), dir / e.path().filename());
        const std::string sample = kSource + "/examples/sample.zep";
        fs::copy_file(sample, dir / "base.zep");
        fs::copy_file(sample, dir / "graph.zep");
        // A graph file that claims more curves than a graph holds.
        std::string text = readAll(sample);
        size_t line = text.find("\r\nNseries") + 2;
        size_t eq = text.find('=', line), end = text.find("\r\n", line);
        text.replace(eq + 1, end - eq - 1, " 99 ");
        fs::create_directories(dir / "results");
        std::ofstream(dir / "results/run2.zep", std::ios::binary) << text;
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        int status = -1;
        std::string out, err;
    };
    // A command line as the shell runs it in the folder, zepbatch found on the PATH, in the Japanese
    // locale the manual's messages are shown in (a command may choose another itself).
    Run shell(const std::string& command) {
        const std::string script = (dir / "command.sh").string();
        std::ofstream(script) << "cd '" << dir.string() << "' || exit 99\nPATH='" << ZEP_BIN_DIR
                              << "':\"$PATH\"\nunset LANGUAGE LC_ALL LC_MESSAGES\nexport LANG=ja_JP.UTF-8\n"
                              << command << "\n";
        const std::string cmd =
            "sh '" + script + "' >'" + (dir / "stdout").string() + "' 2>'" + (dir / "stderr").string() + "'";
        Run r;
        int ws = std::system(cmd.c_str());
        r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
        r.out = readAll((dir / "stdout").string());
        r.err = readAll((dir / "stderr").string());
        return r;
    }

    // One check of an example's outputs; the stdout of its run for "stdout TEXT".
    void check(const std::string& what, const Run& run) {
        SCOPED_TRACE(what);
        std::vector<std::string> words = wordsOf(what);
        ASSERT_GE(words.size(), 2u);
        if (words[0] == "stdout") {
            const std::string text = what.substr(what.find(' ') + 1);
            EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
            return;
        }
        const std::string file = (dir / words[0]).string();
        ASSERT_TRUE(fs::exists(file)) << run.err;
        const std::string bytes = readAll(file);
        std::unique_ptr<Document> doc;
        for (size_t i = 1; i < words.size(); ++i) {
            const size_t eq = words[i].find('=');
            ASSERT_NE(eq, std::string::npos) << words[i];
            const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
            if (key == "format") {
                EXPECT_TRUE(hasFormat(bytes, value)) << words[0] << " is not " << value;
                continue;
            }
            if (!doc) {
                doc = std::make_unique<Document>();
                resetDocument(*doc);
                ASSERT_EQ(readGraphText(*doc, bytes).status, 0) << words[0];
            }
            double have = 0;
            if (key == "Nseries")
                have = doc->Nseries;
            else if (key == "DataKosu")
                have = doc->DataKosu;
            else if (key == "Labelkazu")
                have = doc->Labelkazu;
            else if (const GraphKey* k = findGraphKey(key))
                have = k->value(*doc);
            else
                FAIL() << "no such key " << key;
            const double want = std::stod(value);
            EXPECT_NEAR(have, want, 1e-6 * std::max(1.0, std::fabs(want))) << key;
        }
    }

    static bool hasFormat(const std::string& bytes, const std::string& format) {
        if (format == "png") return bytes.starts_with("\x89PNG\r\n\x1a\n");
        if (format == "pdf") return bytes.starts_with("%PDF-");
        if (format == "svg") return bytes.find("<svg") != std::string::npos;
        if (format == "zep") return bytes.starts_with("ZEP GRAPH DATA\r\n");
        if (format == "wmf") return bytes.starts_with("\xd7\xcd\xc6\x9a");
        if (format == "emf") return bytes.size() > 44 && bytes.compare(40, 4, " EMF") == 0;
        return false;
    }

    fs::path dir;
};

TEST_F(DocsExamples, EveryBlockOfTheManualRunsAsItSays) {
    const std::vector<Block> blocks = blocksOf(readAll(kSource + "/docs/zepbatch.md"));
    ASSERT_GT(blocks.size(), 10u);
    for (const Block& b : blocks) {
        SCOPED_TRACE("docs/zepbatch.md:" + std::to_string(b.line) + ": " + b.text);
        if (b.before == "<!-- synopsis -->") {
            const Run help = shell("zepbatch --help");
            EXPECT_TRUE(help.out.starts_with("Usage: " + b.text)) << help.out;
            continue;
        }
        if (auto command = comment(b.before, "output of")) {
            EXPECT_EQ(shell(*command).err, b.text);
            continue;
        }
        if (auto command = comment(b.before, "stdout of")) {
            EXPECT_EQ(shell(*command).out, b.text);
            continue;
        }
        ASSERT_FALSE(b.checks.empty()) << "an example without a check of what it gives";
        std::string command = b.text;
        if (b.text.starts_with("# ")) {
            // A script: written under its name, run by the command of its first line.
            const std::string first = b.text.substr(2, b.text.find('\n') - 2);
            const size_t colon = first.find(": ");
            ASSERT_NE(colon, std::string::npos);
            std::ofstream(dir / first.substr(0, colon)) << b.text;
            command = first.substr(colon + 2);
        }
        const Run run = shell(command);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const std::string& c : b.checks) check(c, run);
    }
}

TEST_F(DocsExamples, TheFiguresForPapersExamplesRunAsWritten) {
    fs::copy(kSource + "/examples", dir / "examples", fs::copy_options::recursive);
    fs::create_directories(dir / "build");
    fs::create_directory_symlink(ZEP_BIN_DIR, dir / "build/bin");
    int ran = 0;
    for (const char* doc : {"README.md", "docs/zepbatch.md"}) {
        for (const std::string& command : shBlocksOf(readAll(kSource + "/" + doc))) {
            SCOPED_TRACE(std::string(doc) + ": " + command);
            ++ran;
            const Run run = shell(command);
            EXPECT_EQ(run.status, 0) << run.err;
            const std::vector<std::string> words = wordsOf(command);
            for (size_t i = 0; i + 1 < words.size(); ++i) {
                if (words[i] != "-o") continue;
                const std::string& out = words[i + 1];
                const std::string format = out.substr(out.rfind('.') + 1);
                EXPECT_TRUE(hasFormat(readAll((dir / out).string()), format)) << out << " " << run.err;
            }
        }
    }
    EXPECT_GE(ran, 6) << "the Figures for papers sections have lost their examples";
}

// The examples of the manual page: each line runs, and every file it writes has its format.
TEST_F(DocsExamples, TheManualPageExamplesRun) {
    std::string roff = readAll(std::string(ZEP_BIN_DIR) + "/../man/zepbatch.1"), text;
    for (size_t i = 0; i < roff.size(); ++i) {
        if (roff.compare(i, 2, "\\-") == 0) ++i;
        text += roff[i];
    }
    const size_t from = text.find(".SH EXAMPLES\n.nf\n"), to = text.find(".fi\n", from);
    ASSERT_NE(from, std::string::npos);
    const std::vector<std::string> lines = linesOf(text.substr(from + 17, to - from - 17));
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const Run run = shell(line);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> words = wordsOf(line);
        int outputs = 0;
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if ((words[i] != "-o" && words[i] != ">") || words[i + 1] == "-") continue;
            const std::string& out = words[i + 1];
            const std::string format = out.substr(out.rfind('.') + 1);
            EXPECT_TRUE(hasFormat(readAll((dir / out).string()), format)) << out;
            ++outputs;
        }
        EXPECT_GT(outputs, 0) << "an example that writes nothing to check";
    }
}

} // namespace
