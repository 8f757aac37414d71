// The file commands of the main window as logic: the start-up and its command line, the save question,
// New, Open, Save, Save as with its overwrite question, loading a graph file with its messages, the
// template commands, printing and the end of the program. Everything the user sees goes through the
// UiPort; what the window must do in turn (redraw, caption, menus) goes through the host.
#pragma once
#include "io/graphfile.h"
#include "model/document.h"
#include "model/ui_text.h"
#include "model/uiport.h"
#include "wintypes.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zl {

// What the command line names: "/T" or "/t" and a template, and a graph file.
struct CommandLine {
    std::string templateFile;
    std::string graphFile;
};
// Scans the words of the command line from the left: the word "/T" or "/t" takes the next word as the
// template, as does the switch written together with a plain file name ("/Tbase.zep"); any other word
// is the graph file; a later word of a kind replaces an earlier one. A word is taken whole, blanks
// included, as the shell handed it over: on this system a leading "/" starts an absolute path, so
// "/tmp/a.zep" is a graph file and "/x.zep" is not "x.zep".
CommandLine scanCommandLine(const std::vector<std::string>& words);

// The graph file dialogs' filter and extension.
inline constexpr const char* kGraphFileFilter =
    QT_TRANSLATE_NOOP("zl::Filecmds", "Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|");

// Writes the document to path with the wait cursor; on success clears the modified flag and makes path
// the current file, on failure shows the file error message and leaves the document as it was
// (modified). True when saved.
bool saveDocumentTo(Document& doc, const std::string& path, UiPort& ui);
// The question asked before a save replaces the file at pathUtf8 that is there.
std::string overwriteQuestion(const std::string& pathUtf8);
// Save as (FileSave): the save dialog, the overwrite question, the write. False when nothing was saved
// (dialog cancelled, overwrite refused, write failed): the save-not-done state.
bool saveDocumentAs(Document& doc, UiPort& ui);
// Save (FileSaveUwagaki): Save as for an untitled document, else a write to the current file.
bool saveDocument(Document& doc, UiPort& ui);

enum class LoadMode { Template = 0, Document = 1 };

// Reads a graph file into the document. The file replaces the content; in document mode it also becomes
// the current file, in template mode name and caption stay. The paper's working values and the
// least-squares lines are computed anew; the modified flag ends cleared. Messages:
// "指定したファイルは存在しません", "Zep-Graph のデータではありません", and for a damaged file (one that
// lacks anything the writer writes, or breaks the format or the limits) its warning. Only a file read
// whole replaces the document (replaced is then set and the caller redraws); after any message the
// document is as it was. A name that is not a regular file is refused when special files are.
LoadResult loadGraphFile(Document& doc, const std::string& path, LoadMode mode, UiPort& ui);
// The same from a stream that is open already, whose first bytes (head) have been read from it: an
// input that can be read only once (a pipe, standard input) is read once. The stream stays open.
LoadResult loadGraphStream(Document& doc, std::FILE* f, std::string_view head, const std::string& path,
                           LoadMode mode, UiPort& ui);

// The warning shown for a damaged graph file (UTF-8).
extern const char* const kDamagedFileMessage;
// The message of a file that is not there, as opening a graph file shows it (exclamation icon).
void showNoSuchFile(UiPort& ui);

// The save question's answers.
enum class SaveAnswer { Saved = 0, NotSaved = 1, Cancelled = 2 };

// What the file commands ask of the window that holds the document.
class FileCommandHost {
public:
    virtual ~FileCommandHost() = default;
    // Redraws the graph on the screen.
    virtual void redraw() = 0;
    // The document's caption has changed.
    virtual void captionChanged() = 0;
    // The document was reset or read anew: any curve editing and selection are over.
    virtual void documentReplaced() = 0;
    // Runs the redraw on the printer's DC, with the page height (twips) that turns page Y into
    // printer Y, and whether that printer reports turned text extents turned.
    virtual void drawOnPrinter(HDC hdc, double pageHeightTwips, int textSizeReversed) = 0;
    // The document has been read from or written to its graph file (the recent files list).
    virtual void graphFileUsed(const std::string& path) { (void)path; }
};

// The printer as the print command sees it.
class PrinterTarget {
public:
    virtual ~PrinterTarget() = default;
    // The DC of the open page; opens the print document when none is open. 0 when printing cannot start
    // (the printer refuses, or the user cancelled the choice of an output file).
    virtual HDC pageDC() = 0;
    // Height of the printer's page in twips.
    virtual double pageHeightTwips() = 0;
    // Ends the print document, so that the sheet is printed; false when the printer did not take it.
    // With no document open there is nothing to hand over, and that is no failure.
    virtual bool endDocument() = 0;
};

// The print dialog's results.
enum PrintResult : int { kPrintCancel = 0, kPrintPage = 1, kPrintOverlay = 2 };

class FileCommands {
public:
    FileCommands(Document& doc, UiPort& ui, FileCommandHost& host) : doc_(doc), ui_(ui), host_(host) {}

    // Start-up: reset, then the template and the graph of the command line, under the wait cursor.
    void startup(const std::vector<std::string>& words);
    // The save question before the current graph is discarded; true when the command may go on.
    bool askSave();
    SaveAnswer lastAnswer() const { return answer_; }
    // True when the last save was not done (dialog cancelled, overwrite refused, write failed).
    bool saveNotDone() const { return saveNotDone_; }

    void newGraph(); // Newpaper
    void open();     // FileOpen
    // Opens a graph named without the dialog (a recent file, a file dropped on the window), after the
    // save question; true when read.
    bool openNamed(const std::string& path);
    bool save();         // FileSaveUwagaki; true when written
    bool saveAs();       // FileSave; true when written
    void templateLoad(); // TemplateLoad
    void templateClear();
    void templateShow();
    // End and closing the main window: true when the program may end.
    bool queryEnd();
    // Insatsu after its dialog: prints on 1 and 2, keeps the sheet open on 2. A sheet the printer does
    // not take is reported, never passed over in silence.
    void print(PrintResult printResult, PrinterTarget& printer);

    // Reading a graph file: document mode makes it the current file, template mode only takes its
    // content. True when read.
    bool readDocument(const std::string& path);
    bool readTemplate(const std::string& path);

    // The folder of the installed templates, where the template command's dialog starts while no
    // template has been chosen; empty for none.
    void setTemplateFolder(std::string folder) { templateFolder_ = std::move(folder); }

    // How the print command learns whether the printer turns the extents of turned text; tests replace
    // the library's measurement.
    void setTurnedTextTest(std::function<int(HDC)> test) { turnedTextTest_ = std::move(test); }

private:
    bool read(const std::string& path, bool documentMode);
    // The open dialog with that title, shown again until a file reads or the user cancels.
    void openLoop(const char* titleUtf8, bool documentMode);
    void afterReplaced();

    Document& doc_;
    UiPort& ui_;
    FileCommandHost& host_;
    SaveAnswer answer_ = SaveAnswer::NotSaved;
    bool saveNotDone_ = false;
    std::function<int(HDC)> turnedTextTest_;
    std::string templateFolder_;
};

// The text of the save question for a document of that name (CP932), in UTF-8.
std::string saveQuestionText(const std::string& nameCp932);
// The text of the template information box for a template path (empty: none), in UTF-8.
std::string templateShowText(const std::string& templatePath);
// Measures "I" turned by a quarter on the DC: 1 when the extents come back turned (wider than high).
int turnedTextReversed(HDC hdc);

} // namespace zl
