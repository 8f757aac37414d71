// Saving onto names that are not plain files: a FIFO or a device gets the bytes written into it and
// stays what it is, a link whose file is missing makes that file, a loop of links is an error, and
// every name the file system takes can be saved under. Nothing here touches a real device node: the
// nodes are made in a temporary directory.
#include "fake_uiport.h"
#include "io/filecmds.h"
#include "io/graphfile.h"
#include "model/file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace zl;

namespace {

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zep_special_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names in the directory, so that a test can tell that no temporary file was left behind.
    size_t entryCount() const {
        return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    std::string dir;
};

TEST_F(SpecialFiles, FifoGetsTheBytesAndStaysAFifo) {
    std::string fifo = path("pipe.zep");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(symlink(fifo.c_str(), path("link.wmf").c_str()), 0);
    for (const std::string& name : {fifo, path("link.wmf")}) {
        std::string got;
        std::thread reader([&] { got = contents(fifo); });
        EXPECT_EQ(writeFileReplacing(name, "ZEP GRAPH DATA\r\n"), 0) << name;
        reader.join();
        EXPECT_EQ(got, "ZEP GRAPH DATA\r\n") << name;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("link.wmf"))));
    EXPECT_EQ(entryCount(), 2u);
}

TEST_F(SpecialFiles, SaveAsOntoAFifoAsksAndWritesIntoIt) {
    std::string fifo = path("pipe.zep");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    auto doc = std::make_unique<Document>();
    resetDocument(*doc);
    zt::FakeUiPort ui;
    ui.saveAnswers.push_back(fifo);
    ui.answers.push_back(IDYES);
    std::string got;
    std::thread reader([&] { got = contents(fifo); });
    EXPECT_TRUE(saveDocumentAs(*doc, ui));
    reader.join();
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_TRUE(ui.texts()[0].ends_with("はすでに存在します。\n上書きしますか？"));
    EXPECT_EQ(got, graphFileText(*doc));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
}

TEST_F(SpecialFiles, DeviceNodesAreWrittenIntoNeverReplaced) {
    // Copies of the null and full devices, made here.
    std::string null = path("null"), full = path("full");
    if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device nodes can be made here";
    int probe = open(null.c_str(), O_WRONLY);
    if (probe < 0) GTEST_SKIP() << "device nodes cannot be opened here (nodev)";
    close(probe);
    ASSERT_EQ(symlink(null.c_str(), path("out.wmf").c_str()), 0);
    EXPECT_EQ(writeFileReplacing(path("out.wmf"), "bytes"), 0);
    EXPECT_EQ(writeFileReplacing(null, "bytes"), 0);
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(null)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("out.wmf"))));
    EXPECT_EQ(writeFileReplacing(full, "bytes"), kErrDiskFull);
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
    EXPECT_EQ(entryCount(), 3u);
}

TEST_F(SpecialFiles, LinksThatLeadNowhere) {
    // A dangling link makes the file it names, through a chain of links, relative ones included.
    ASSERT_EQ(symlink("sub/target.zep", path("a.zep").c_str()), 0);
    fs::create_directory(path("sub"));
    ASSERT_EQ(symlink("../a.zep", path("sub/b.zep").c_str()), 0);
    EXPECT_EQ(writeFileReplacing(path("sub/b.zep"), "new"), 0);
    EXPECT_EQ(contents(path("sub/target.zep")), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("a.zep"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("sub/b.zep"))));

    // A loop is an invalid name, and nothing is made.
    ASSERT_EQ(symlink("loop2", path("loop1").c_str()), 0);
    ASSERT_EQ(symlink("loop1", path("loop2").c_str()), 0);
    size_t before = entryCount();
    EXPECT_EQ(writeFileReplacing(path("loop1"), "x"), kErrPathAccess);
    EXPECT_EQ(fileErrorMessage(kErrPathAccess), "ファイル名が無効です (Err=75)");
    EXPECT_EQ(entryCount(), before);

    // A directory is no file to write.
    EXPECT_EQ(writeFileReplacing(path("sub"), "x"), kErrPathAccess);
    EXPECT_TRUE(fs::is_directory(path("sub")));
}

TEST_F(SpecialFiles, EveryNameTheFileSystemTakesSaves) {
    for (size_t length : {200u, 241u, 242u, 250u, 255u}) {
        std::string name = std::string(length - 4, 'n') + ".zep";
        EXPECT_EQ(writeFileReplacing(path(name), "data"), 0) << length;
        EXPECT_EQ(contents(path(name)), "data") << length;
        // Replacing it goes through a temporary name as well.
        EXPECT_EQ(writeFileReplacing(path(name), "more"), 0) << length;
        EXPECT_EQ(contents(path(name)), "more") << length;
    }
    EXPECT_EQ(writeFileReplacing(path(std::string(256, 'n')), "data"), kErrBadName);
    EXPECT_EQ(entryCount(), 5u);
}

TEST(FileErrorMessage, ARefusedReadSaysTheFileCannotBeRead) {
    EXPECT_EQ(fileErrorMessage(kErrWriteRefused, FileAccess::Read), "ファイルを読み込めません (Err=70)");
    EXPECT_EQ(fileErrorMessage(kErrWriteRefused), "ファイルに書き込みできません (Err=70)");
    // The other classes read the same either way.
    EXPECT_EQ(fileErrorMessage(kErrPathNotFound, FileAccess::Read), "ファイル名が無効です (Err=76)");
}

} // namespace
