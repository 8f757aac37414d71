/*
 * Saves and loads graph files in a real temporary directory, then compares the bytes on disk, the
 * document's state and the dialogs recorded by a fake UI port. The fixture gives each of its tests
 * an empty directory, so a full listing shows whether a save left extra files. A typical test puts
 * a file there, runs a save or load, and checks the file name, modified flag and messages
 * afterwards. The write that runs out of space must also leave the old contents in place. Error
 * codes and their messages are checked separately, without touching the disk.
 */
#include "fake_uiport.h"
#include "io/filecmds.h"
#include "io/graphfile.h"
#include "model/file_io.h"
#include "rich_document.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zl;

namespace {

class GraphFileOnDisk : public testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array, and
        // dir can be copied from it only after the call.
        char tmpl[] = "/tmp/zep_doc_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so the entries go first. unlink does not remove
        // subdirectories, so a test should create plain files or links directly in dir.
        for (const auto& name : entries()) ::unlink((dir + "/" + name).c_str());
        ::rmdir(dir.c_str());
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Names come in readdir order, which is not sorted. The tests that compare the whole list
    // expect a single entry; with more, sort before comparing.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
            ::closedir(d);
        }
        return out;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file, so a check
    // for missing files should use entries() instead.
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Opening truncates an existing file, and the stream's destructor flushes and closes it, so
    // the text can be read by other code once put returns.
    static void put(const std::string& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
};

} // namespace

TEST_F(GraphFileOnDisk, SaveWritesTheFileAndMakesItTheCurrentOne) {
    auto d = zt::richDocument();
    d->modified = true;
    zt::FakeUiPort ui;
    ASSERT_TRUE(saveDocumentTo(*d, path("a.ZEP"), ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(contents(path("a.ZEP")), graphFileText(*d));
    EXPECT_FALSE(d->modified);
    EXPECT_EQ(d->filePath, path("a.ZEP"));
    EXPECT_EQ(zp::cp932ToUtf8(d->caption), "Zep-Graph [" + path("a.ZEP") + "]");
    // A maximum depth of 1 with a final depth of 0 means the wait state was entered without
    // nesting and was left again.
    EXPECT_EQ(ui.waitMaxDepth, 1);
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_EQ(entries(), std::vector<std::string>{"a.ZEP"}); // no temporary file left behind
}

TEST_F(GraphFileOnDisk, SaveKeepsTheModeOfTheFileItReplaces) {
    put(path("m.ZEP"), "old");
    ::chmod(path("m.ZEP").c_str(), 0640);
    auto d = std::make_unique<Document>();
    EXPECT_EQ(writeGraphFile(*d, path("m.ZEP")), 0);
    struct stat st;
    ASSERT_EQ(::stat(path("m.ZEP").c_str(), &st), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits for the
    // comparison with 0640.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(GraphFileOnDisk, SaveThroughASymbolicLinkReplacesTheFileItNames) {
    put(path("real.ZEP"), "old");
    ASSERT_EQ(::symlink(path("real.ZEP").c_str(), path("link.ZEP").c_str()), 0);
    auto d = std::make_unique<Document>();
    EXPECT_EQ(writeGraphFile(*d, path("link.ZEP")), 0);
    struct stat st;
    // lstat describes the link itself, where stat would follow it to real.ZEP. A save that renamed
    // a new file over link.ZEP would turn it into a regular file and fail the next check.
    ASSERT_EQ(::lstat(path("link.ZEP").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(path("real.ZEP")), graphFileText(*d));
}

TEST_F(GraphFileOnDisk, FailedSaveReportsTheFileErrorAndKeepsEverything) {
    put(path("keep.ZEP"), "previous contents");
    auto d = zt::richDocument();
    // Giving the document a name first lets saveDocument write without a dialog, so the one
    // message expected below is the error.
    setCurrentFile(*d, path("keep.ZEP"));
    d->modified = true;
    // A file size limit makes the write fail as a full disk does.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ ends the process by default. With the signal ignored, a write past the limit returns
    // an error that the save code can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again. The rich document's text has to be longer than these 1000 bytes for the write
    // to fail.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    zt::FakeUiPort ui;
    bool saved = saveDocument(*d, ui);
    // The limit and the handler are restored before any result is checked: a failing ASSERT
    // returns at once and would leave later tests in this process under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ディスク容量が不足です (Err=61)");
    EXPECT_EQ(ui.messages[0].type & 0xf0, MB_ICONEXCLAMATION);
    EXPECT_EQ(contents(path("keep.ZEP")), "previous contents");
    // The listing shows that a partly written temporary file does not stay behind after the
    // failure.
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.ZEP"});
    EXPECT_TRUE(d->modified);
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(GraphFileOnDisk, SaveIntoAMissingDirectoryIsAnInvalidName) {
    auto d = std::make_unique<Document>();
    d->modified = true;
    zt::FakeUiPort ui;
    // The parent directory does not exist, which gives ENOENT. That errno maps to code 76, whose
    // message is the invalid name one.
    EXPECT_FALSE(saveDocumentTo(*d, path("no/such/dir.ZEP"), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ファイル名が無効です (Err=76)");
    EXPECT_TRUE(d->modified);
    EXPECT_TRUE(isUntitled(*d));
}

// Errors pass through two steps: fileErrorFromErrno turns an errno into a code, and
// fileErrorMessage turns the code into text. Several codes share a text, but the number in
// brackets still tells them apart.
TEST(FileErrorMessage, Classes) {
    struct Case {
        int err;
        const char* text;
    };
    const Case cases[] = {
        {61, "ディスク容量が不足です (Err=61)"},       {64, "ファイル名が無効です (Err=64)"},
        {52, "ファイル名が無効です (Err=52)"},         {75, "ファイル名が無効です (Err=75)"},
        {76, "ファイル名が無効です (Err=76)"},         {70, "ファイルに書き込みできません (Err=70)"},
        {71, "ディスクが準備されていません (Err=71)"}, {68, "ディスクが準備されていません (Err=68)"},
        {57, "エラーが発生しました (Err=57)"},         {1005, "エラーが発生しました (Err=1005)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileErrorMessage(c.err), c.text);
    EXPECT_EQ(fileErrorFromErrno(ENOSPC), 61);
    EXPECT_EQ(fileErrorFromErrno(EACCES), 70);
    EXPECT_EQ(fileErrorFromErrno(EROFS), 70);
    EXPECT_EQ(fileErrorFromErrno(ENOENT), 76);
    EXPECT_EQ(fileErrorFromErrno(ENAMETOOLONG), 64);
    EXPECT_EQ(fileErrorFromErrno(ENXIO), 71);
    // An errno without a code of its own becomes 1000 plus its value, so on Linux EBADF, which is
    // 9, gives 1009. Such codes get the general message, as 1005 does above.
    EXPECT_EQ(fileErrorFromErrno(EBADF), 1000 + EBADF);
}

TEST_F(GraphFileOnDisk, SaveAsAsksTheNameAndBeforeOverwriting) {
    put(path("there.ZEP"), "old");
    struct Case {
        std::optional<std::string> chosen;
        // Zero means that no overwrite question is expected: nothing is queued as an answer and no
        // message may appear.
        int answer;
        bool saved;
        std::string file;
    };
    const Case cases[] = {
        {std::nullopt, 0, false, ""},
        {path("there.ZEP"), IDNO, false, "there.ZEP"},
        {path("there.ZEP"), IDYES, true, "there.ZEP"},
        {path("new"), 0, true, "new.ZEP"}, // the default extension
    };
    for (const Case& c : cases) {
        // The file is written again for each case, because the IDYES case replaces its contents
        // and the next one expects "old".
        put(path("there.ZEP"), "old");
        auto d = std::make_unique<Document>();
        d->modified = true;
        zt::FakeUiPort ui;
        ui.saveAnswers.push_back(c.chosen);
        if (c.answer) ui.answers.push_back(c.answer);
        bool saved = saveDocumentAs(*d, ui);
        SCOPED_TRACE(c.chosen.value_or("(cancel)"));
        EXPECT_EQ(saved, c.saved);
        ASSERT_EQ(ui.saveRequests.size(), 1u);
        EXPECT_EQ(ui.saveRequests[0].title, "名前をつけてファイルを保存");
        EXPECT_EQ(ui.saveRequests[0].filter, "Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|");
        EXPECT_EQ(ui.saveRequests[0].filterIndex, 1);
        EXPECT_EQ(ui.saveRequests[0].initialName, "*.ZEP");
        if (c.answer) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text,
                      "ファイル " + path("there.ZEP") + " はすでに存在します。\n上書きしますか？");
            EXPECT_EQ(ui.messages[0].type & 0x0f, MB_YESNO);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        EXPECT_EQ(d->modified, !c.saved);
        if (c.saved) {
            EXPECT_EQ(d->filePath, path(c.file));
        }
        // The old text must survive unless this case saved over there.ZEP. For "new" the save
        // succeeds but goes to new.ZEP, so the right side is true and "old" must still be there.
        EXPECT_EQ(contents(path("there.ZEP")) == "old", !(c.saved && c.file == "there.ZEP"));
        ::unlink(path("new.ZEP").c_str());
    }
}

TEST_F(GraphFileOnDisk, SaveGoesToTheCurrentFileWithoutAsking) {
    auto d = std::make_unique<Document>();
    setCurrentFile(*d, path("cur.ZEP"));
    put(path("cur.ZEP"), "old");
    zt::FakeUiPort ui;
    EXPECT_TRUE(saveDocument(*d, ui));
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(contents(path("cur.ZEP")), graphFileText(*d));

    // A named document proposes its own name in Save as.
    zt::FakeUiPort ui2;
    saveDocumentAs(*d, ui2);
    ASSERT_EQ(ui2.saveRequests.size(), 1u);
    EXPECT_EQ(ui2.saveRequests[0].initialName, path("cur.ZEP"));

    // An untitled one shows the dialog.
    auto u = std::make_unique<Document>();
    zt::FakeUiPort ui3;
    // No answer is queued in ui3, so the dialog yields no name and the save must return false.
    EXPECT_FALSE(saveDocument(*u, ui3));
    EXPECT_EQ(ui3.saveRequests.size(), 1u);
}

TEST_F(GraphFileOnDisk, LoadInDocumentAndTemplateMode) {
    auto rich = zt::richDocument();
    ASSERT_EQ(writeGraphFile(*rich, path("r.ZEP")), 0);
    for (LoadMode mode : {LoadMode::Document, LoadMode::Template}) {
        auto d = std::make_unique<Document>();
        setCurrentFile(*d, path("named.ZEP"));
        d->modified = true;
        // This value is set beforehand so that the check after loading can tell that neither mode
        // changes the template path.
        d->templatePath = "/t.ZEP";
        zt::FakeUiPort ui;
        LoadResult r = loadGraphFile(*d, path("r.ZEP"), mode, ui);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.replaced);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(d->Nseries, 4);
        EXPECT_FALSE(d->modified);
        EXPECT_EQ(d->templatePath, "/t.ZEP");
        // Document mode takes the name of the loaded file, while Template mode takes only its
        // contents and keeps the name the document had.
        std::string expected = mode == LoadMode::Document ? path("r.ZEP") : path("named.ZEP");
        EXPECT_EQ(d->filePath, expected);
        EXPECT_EQ(zp::cp932ToUtf8(d->caption), "Zep-Graph [" + expected + "]");
        EXPECT_EQ(ui.waitDepth, 0);
    }
}

TEST_F(GraphFileOnDisk, LoadMessages) {
    put(path("text.TXT"), "1 2 3\r\n");
    // The header is valid but the count of 900 is out of range, so the file is recognized as a
    // graph file and then reported as damaged.
    put(path("broken.ZEP"), "ZEP GRAPH DATA\r\n*DATA\r\nNseries = 900 \r\n");
    struct Case {
        std::string file;
        int status; // -1: any non-zero other than 1
        const char* message;
        bool replaced;
    };
    const Case cases[] = {
        {path("missing.ZEP"), -1, "指定したファイルは存在しません", false},
        {dir, -1, "指定したファイルは存在しません", false}, // a directory opens but does not read
        {path("text.TXT"), 1, "Zep-Graph のデータではありません", false},
        {path("broken.ZEP"), 0, kDamagedFileMessage, true},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<Document>();
        // This marks the old contents: a refused file must leave the 2, while a replaced document
        // has 0, since broken.ZEP holds no labels.
        d->Labelkazu = 2;
        zt::FakeUiPort ui;
        LoadResult r = loadGraphFile(*d, c.file, LoadMode::Document, ui);
        SCOPED_TRACE(c.file);
        if (c.status < 0) {
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.status, 1);
        } else {
            EXPECT_EQ(r.status, c.status);
        }
        EXPECT_EQ(r.replaced, c.replaced);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].type & 0xf0, MB_ICONEXCLAMATION);
        EXPECT_EQ(d->Labelkazu, c.replaced ? 0 : 2);
        // A damaged file is read only in part: the document does not take its name.
        EXPECT_EQ(isUntitled(*d), !c.replaced || c.message == std::string(kDamagedFileMessage));
    }
}

TEST_F(GraphFileOnDisk, DamagedFileIsNotSavedOverByAPlainSave) {
    const std::string broken = "ZEP GRAPH DATA\r\n*DATA\r\nNseries = 900 \r\n";
    put(path("broken.ZEP"), broken);
    for (LoadMode mode : {LoadMode::Document, LoadMode::Template}) {
        SCOPED_TRACE(int(mode));
        auto d = std::make_unique<Document>();
        setCurrentFile(*d, path("named.ZEP"));
        zt::FakeUiPort ui;
        LoadResult r = loadGraphFile(*d, path("broken.ZEP"), mode, ui);
        EXPECT_TRUE(r.damaged);
        // Comparing the whole list also proves that the damage is reported once and nothing else
        // is shown.
        EXPECT_EQ(ui.texts(), std::vector<std::string>{kDamagedFileMessage});
        EXPECT_FALSE(d->modified);
        if (mode == LoadMode::Template) {
            EXPECT_EQ(d->filePath, path("named.ZEP"));
            continue;
        }
        EXPECT_TRUE(isUntitled(*d));
        // Save asks for a name; cancelled, the damaged file is as it was.
        EXPECT_FALSE(saveDocument(*d, ui));
        // ui is the port used for the load, so a count of 1 also shows that loading opened no save
        // dialog.
        EXPECT_EQ(ui.saveRequests.size(), 1u);
        EXPECT_EQ(contents(path("broken.ZEP")), broken);
    }
}
