// The file commands as logic: the command line, the save question and the commands that ask it, New,
// Open, Save, Save as, the templates and printing with the overlay page.
#include "cp932.h"
#include "filecmds_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using ft::Fixture;

// One row of the scan table: the words handed to the scan and the two names it must find. An empty
// name means that the words gave none of that kind, so a row also checks that nothing was found
// where nothing was named.
struct CommandLineCase {
    std::vector<std::string> words;
    std::string templateFile, graphFile;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, Scans) {
    const CommandLineCase& c = GetParam();
    zl::CommandLine cl = zl::scanCommandLine(c.words);
    EXPECT_EQ(cl.templateFile, c.templateFile);
    EXPECT_EQ(cl.graphFile, c.graphFile);
}

// Two rows pull against each other: "/Tbase.zep" must give the template base.zep, while
// "/tmp/graph.zep" must stay whole as a graph path. A looser match on the start of the word breaks
// the second, a stricter one the first. The last row shows that empty words count for nothing, not
// even as a later name replacing data.zep.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTable,
    ::testing::Values(CommandLineCase{{}, "", ""}, CommandLineCase{{"data.zep"}, "", "data.zep"},
                      CommandLineCase{{"/t", "base.zep", "data.zep"}, "base.zep", "data.zep"},
                      CommandLineCase{{"data.zep", "/T", "base.zep"}, "base.zep", "data.zep"},
                      // A later word of a kind replaces an earlier one.
                      CommandLineCase{{"a.zep", "b.zep"}, "", "b.zep"},
                      CommandLineCase{{"/T", "a.zep", "/t", "b.zep"}, "b.zep", ""},
                      // The switch written together with its file name.
                      CommandLineCase{{"/Tbase.zep", "data.zep"}, "base.zep", "data.zep"},
                      // "/T" as the last word names nothing.
                      CommandLineCase{{"data.zep", "/T"}, "", "data.zep"},
                      // Paths from the root are graph files, also those that begin with /t.
                      CommandLineCase{{"/tmp/graph.zep"}, "", "/tmp/graph.zep"},
                      CommandLineCase{{"/x.zep"}, "", "/x.zep"},
                      // A word with blanks, as the shell hands it over, is one name.
                      CommandLineCase{{"my graph.zep"}, "", "my graph.zep"},
                      CommandLineCase{{"", "data.zep", ""}, "", "data.zep"}));

// Reads a written file back through the real loader into a document and port of its own, so the
// fixture's document and its recorded messages stay as the test left them.
float xmaxOf(const std::string& path) {
    auto doc = std::make_unique<zl::Document>();
    zt::FakeUiPort quiet;
    zl::loadGraphFile(*doc, path, zl::LoadMode::Document, quiet);
    return doc->XScalemax;
}

TEST(FileCommandsStart, TemplateFirstThenTheGraphAndNewStartsFromTheTemplate) {
    // Both word orders must end alike. With the template marked 111 and the graph 222, loading
    // simply in the order of the words would leave 111 in the second round.
    for (bool templateFirst : {true, false}) {
        Fixture f;
        const std::string base = ft::writeGraph(f.dir, "base.zep", 111),
                          data = ft::writeGraph(f.dir, "data.zep", 222);
        std::vector<std::string> words = templateFirst ? std::vector<std::string>{"/t", base, data}
                                                       : std::vector<std::string>{data, "/T", base};
        f.files.startup(words);
        EXPECT_EQ(f.doc->XScalemax, 222);
        EXPECT_EQ(f.doc->filePath, data);
        // The caption is held in code page 932, so it is converted before it is compared with the
        // UTF-8 text of this source.
        EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [" + data + "]");
        EXPECT_FALSE(f.doc->modified);
        // Depth zero with a maximum of at least one means that the wait state was really entered
        // and also left again.
        EXPECT_EQ(f.ui.waitDepth, 0);
        EXPECT_EQ(f.ui.waitMaxDepth >= 1, true);
        // One redraw for the whole start.
        EXPECT_EQ(f.host.redraws, 1);
        // The graph is unmodified after the start, so New asks nothing. Getting 111 back shows
        // that the start kept the template although the graph was loaded over it.
        f.files.newGraph();
        EXPECT_EQ(f.doc->XScalemax, 111);
        EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [無題]");
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(FileCommandsStart, MissingGraphFileStartsUntitled) {
    Fixture f;
    f.files.startup({f.dir.path("none.zep")});
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "指定したファイルは存在しません");
    EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [無題]");
}

TEST(SaveQuestion, TextButtonsAndDefault) {
    Fixture f;
    f.doc->modified = true;
    // Answers are queued before the call, because the question is put and answered inside it.
    f.ui.answers.push_back(IDCANCEL);
    EXPECT_FALSE(f.files.askSave());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text,
              "Zep-Graph [無題] の内容が変更されています\n現在のグラフを保存しますか？");
    // With Yes, No and Cancel shown, the second button is No, so that is the default this test
    // holds fixed.
    EXPECT_EQ(f.ui.messages[0].type, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(f.files.lastAnswer(), zl::SaveAnswer::Cancelled);
}

TEST(SaveQuestion, NotAskedWithoutChanges) {
    Fixture f;
    EXPECT_TRUE(f.files.askSave());
    EXPECT_TRUE(f.ui.messages.empty());
}

// New, Open, the template commands and the end, each with the three answers and a cancelled save
// dialog: the command goes on only on No or a done save.
struct FlowCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int answer;
    bool saveDialogCancelled;
    bool goesOn;
};

class SaveQuestionFlows : public ::testing::TestWithParam<FlowCase> {};

TEST_P(SaveQuestionFlows, CommandGoesOnOnlyWhenAllowed) {
    const FlowCase& c = GetParam();
    using Command = std::function<void(Fixture&)>;
    // Each command takes the fixture as an argument because the loop below builds a new one for
    // every command. None then sees the files, answers or changes of the one before.
    const std::pair<const char*, Command> commands[] = {
        {"New", [](Fixture& f) { f.files.newGraph(); }},
        {"TemplateClear", [](Fixture& f) { f.files.templateClear(); }},
        {"Open", [](Fixture& f) { f.files.open(); }},
        {"TemplateLoad", [](Fixture& f) { f.files.templateLoad(); }},
        // The end marks a permitted end in the label count, which nothing else here touches.
        {"End",
         [](Fixture& f) {
             if (f.files.queryEnd()) f.doc->Labelkazu = 9;
         }},
    };
    for (const auto& [what, run] : commands) {
        SCOPED_TRACE(what);
        Fixture f;
        const std::string other = ft::writeGraph(f.dir, "other.zep", 555);
        // The mark of the changed graph. New and clearing the template replace it with a fresh
        // graph, Open and loading a template with the 555 of other.zep, so any value but 42 means
        // that the command went on. The end leaves the graph alone and needs the label count
        // instead.
        f.doc->XScalemax = 42;
        f.doc->modified = true;
        f.ui.answers.push_back(c.answer);
        // The untitled graph's save goes through the save dialog.
        const std::string target = f.dir.path("saved.zep");
        // Queued for every case, also where no save dialog may appear. The count of save requests
        // below then shows whether it was used: one for both Yes cases, none for No and Cancel.
        f.ui.saveAnswers.push_back(c.saveDialogCancelled ? std::nullopt : std::optional<std::string>(target));
        f.ui.openAnswers.push_back(other);
        run(f);
        const bool wentOn = std::string(what) == "End" ? f.doc->Labelkazu == 9 : f.doc->XScalemax != 42;
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(f.ui.saveRequests.size(), c.answer == IDYES ? 1u : 0u);
        if (c.answer == IDYES && !c.saveDialogCancelled) {
            // The saved file must hold the old 42. A command that replaced the graph before saving
            // would write its new value here and lose the user's changes.
            EXPECT_EQ(xmaxOf(target), 42);
        }
        // The question comes before the file dialog: a command that was stopped must not have
        // asked for a file to open.
        if (!c.goesOn) {
            EXPECT_TRUE(f.ui.openRequests.empty());
        }
    }
}

// The row yesCancelled is the subtle one: Yes followed by a cancelled dialog has saved nothing, so
// it must stop the command just as Cancel does.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestionFlows,
                         ::testing::Values(FlowCase{"yes", IDYES, false, true},
                                           FlowCase{"yesCancelled", IDYES, true, false},
                                           FlowCase{"no", IDNO, false, true},
                                           FlowCase{"cancel", IDCANCEL, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileCommandsOpen, NotAGraphFileShowsTheMessageAndTheDialogAgain) {
    Fixture f;
    const std::string junk = ft::writeJunk(f.dir, "data.txt"), good = ft::writeGraph(f.dir, "good.zep", 333);
    // Taken in turn: the junk file brings the message and a second dialog, which then gets the
    // good file. The single message and the 333 below show that the second round succeeded.
    f.ui.openAnswers = {junk, good};
    f.files.open();
    ASSERT_EQ(f.ui.openRequests.size(), 2u);
    EXPECT_EQ(f.ui.openRequests[0].title, "ファイルを開く");
    EXPECT_EQ(f.ui.openRequests[0].filter, "Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|");
    EXPECT_EQ(f.ui.openRequests[0].filterIndex, 1);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "Zep-Graph のデータではありません");
    EXPECT_EQ(f.doc->XScalemax, 333);
    EXPECT_EQ(f.doc->filePath, good);
}

TEST(FileCommandsOpen, CancelledDialogLeavesTheGraph) {
    Fixture f;
    f.doc->XScalemax = 42;
    // No answer is queued, which the scripted dialog treats as cancelled.
    f.files.open();
    EXPECT_EQ(f.doc->XScalemax, 42);
    EXPECT_EQ(f.host.replaced, 0);
}

TEST(FileCommandsSave, SaveOfAnUntitledGraphAsksForAName) {
    Fixture f;
    f.doc->modified = true;
    const std::string p = f.dir.path("new.zep");
    f.ui.saveAnswers.push_back(p);
    EXPECT_TRUE(f.files.save());
    ASSERT_EQ(f.ui.saveRequests.size(), 1u);
    EXPECT_EQ(f.doc->filePath, p);
    EXPECT_FALSE(f.doc->modified);
    EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [" + p + "]");
    // Now it has a name: Save writes without a dialog; Save as asks again.
    f.doc->XScalemax = 64;
    EXPECT_TRUE(f.files.save());
    EXPECT_EQ(f.ui.saveRequests.size(), 1u);
    // Reading 64 back proves that the second save wrote the file; the unchanged request count
    // alone would also fit a save that did nothing.
    EXPECT_EQ(xmaxOf(p), 64);
    f.ui.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(f.files.saveAs());
    EXPECT_TRUE(f.files.saveNotDone());
    EXPECT_EQ(f.ui.saveRequests.size(), 2u);
}

// The template dialog starts in the installed templates' folder until a template has been chosen;
// the open dialog never does.
TEST(FileCommandsTemplates, DialogOffersTheInstalledTemplates) {
    Fixture f;
    f.files.setTemplateFolder("/usr/share/zepgraph/templates");
    const std::string tmpl = ft::writeGraph(f.dir, "mine.zep", 7);
    // One answer for each of the three dialogs: the first chooses a template, the other two are
    // cancelled. The second load therefore already has a chosen template and no longer starts in
    // the installed folder.
    f.ui.openAnswers = {tmpl, std::nullopt, std::nullopt};
    f.files.templateLoad();
    f.files.templateLoad();
    f.files.open();
    ASSERT_EQ(f.ui.openRequests.size(), 3u);
    // The folder is passed with a slash added at its end, so it stands as a folder with no file
    // name after it.
    EXPECT_EQ(f.ui.openRequests[0].initialName, "/usr/share/zepgraph/templates/");
    EXPECT_EQ(f.ui.openRequests[1].initialName, "");
    EXPECT_EQ(f.ui.openRequests[2].initialName, "");
}

TEST(FileCommandsTemplates, LoadKeepsTheNameAndShowNamesTheFile) {
    Fixture f;
    const std::string named = ft::writeGraph(f.dir, "named.zep", 10),
                      tmpl = ft::writeGraph(f.dir, "tmpl.zep", 99);
    ASSERT_TRUE(f.files.readDocument(named));
    f.doc->modified = true;
    // The graph was marked as changed, so loading a template puts the save question first; No lets
    // it go on without writing named.zep.
    f.ui.answers.push_back(IDNO);
    f.ui.openAnswers.push_back(tmpl);
    f.files.templateLoad();
    EXPECT_EQ(f.ui.openRequests.at(0).title, "テンプレートの読み込み");
    EXPECT_EQ(f.doc->XScalemax, 99);
    EXPECT_EQ(f.doc->filePath, named);
    EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [" + named + "]");
    EXPECT_FALSE(f.doc->modified);
    EXPECT_EQ(f.doc->templatePath, tmpl);

    f.files.templateShow();
    EXPECT_EQ(f.ui.messages.back().text,
              "現在のテンプレート(型紙)は次のファイルです。\n" + tmpl +
                  "\nテンプレートファイルを設定すると，新規作成するたびに\nそのファイルを"
                  "読み込むので，類似の図を多く作るとき便利です。");
    EXPECT_EQ(f.ui.messages.back().type, unsigned(MB_OK | MB_ICONINFORMATION));

    // The template load cleared the modified flag, so no answer is needed here. Without a template
    // the new graph has the built-in range end of 1000, and the name kept until now is dropped.
    f.files.templateClear();
    EXPECT_TRUE(f.doc->templatePath.empty());
    EXPECT_EQ(f.doc->XScalemax, 1000);
    EXPECT_EQ(zp::cp932ToUtf8(f.doc->caption), "Zep-Graph [無題]");
    f.files.templateShow();
    // A search limited to position 0 finds the text only at the very start, so this compares the
    // opening sentence and leaves the rest of the message open.
    EXPECT_EQ(f.ui.messages.back().text.rfind("現在，テンプレート(型紙)は設定されていません。\n", 0), 0u);
}

TEST(FileCommandsPrint, OverlayKeepsTheSheetOpenForTheNextGraph) {
    Fixture f;
    ft::FakePrinter printer;
    f.files.print(zl::kPrintOverlay, printer);
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 0);
    ASSERT_EQ(f.host.printerDraws.size(), 1u);
    // Kept as a value to compare only: the second print ends the document, which deletes this DC.
    // The device is likewise looked at before that print, since ending the document clears the
    // pointer.
    const HDC first = f.host.printerDraws[0].hdc;
    // The page opens with a white point at the corner.
    ASSERT_NE(printer.device, nullptr);
    EXPECT_FALSE(printer.device->named("SetPixel").empty());
    f.files.print(zl::kPrintPage, printer);
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    ASSERT_EQ(f.host.printerDraws.size(), 2u);
    EXPECT_EQ(f.host.printerDraws[1].hdc, first);
    // The page height is the mean of the paper's and the printer page's.
    EXPECT_NEAR(f.host.printerDraws[1].pageHeight, (f.doc->PaperHeight * 1440 / 25.4 + 11906) / 2, 0.5);
    // Each print redraws the screen afterwards.
    EXPECT_EQ(f.host.redraws, 2);
    EXPECT_EQ(f.ui.waitDepth, 0);
}

TEST(FileCommandsPrint, CancelAndRefusedPrinterDoNothing) {
    Fixture f;
    ft::FakePrinter printer;
    f.files.print(zl::kPrintCancel, printer);
    EXPECT_EQ(printer.begun, 0);
    // The same printer serves again, as the cancelled print began no document. Refusing makes its
    // page DC null, and the command must then neither draw nor redraw the screen.
    printer.refuse = true;
    f.files.print(zl::kPrintPage, printer);
    EXPECT_TRUE(f.host.printerDraws.empty());
    EXPECT_EQ(f.host.redraws, 0);
}

TEST(FileCommandsPrint, SheetThePrinterDropsIsTold) {
    Fixture f;
    ft::FakePrinter printer;
    // The fake still draws and ends its document normally, and only the result of ending it
    // reports the loss. So the overlay print, which leaves the sheet open, has nothing to tell
    // yet.
    printer.dropJob = true;
    f.files.print(zl::kPrintOverlay, printer);
    EXPECT_TRUE(f.ui.messages.empty());
    f.files.print(zl::kPrintPage, printer);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "印刷を開始できません。\n[プリンタの設定]でプリンタを確認して下さい。");
    EXPECT_EQ(f.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // The screen is redrawn after the failed print too, giving one redraw for each of the two
    // calls.
    EXPECT_EQ(f.host.redraws, 2);
}

} // namespace
