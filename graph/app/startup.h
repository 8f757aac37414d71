// How the program starts: the splash window, then the main window with the command line; or, with
// --render, the graph drawn into a PNG file without any window on the screen.
#pragma once
#include "model/language.h"

#include <QString>

#include <optional>

#include <string>
#include <vector>

namespace zg {

struct ProgramArgs {
    QString renderPath;                   // --render FILE.png; empty for the windows
    int thumbnailSize = 0;                // --thumbnail SIZE IN OUT: the longest side in pixels; 0 for none
    std::string thumbnailIn;              //   the graph file
    QString thumbnailOut;                 //   the PNG file written
    std::vector<std::string> words;       // the command line of the main window
    bool help = false;                    // --help: the usage on standard output, no window
    bool version = false;                 // --version
    std::optional<zl::Language> language; // --lang ja|en; nothing leaves it to the settings and locale
    std::string error;                    // a wrong command line: the message, without the program name
};
// Picks the options out of the arguments after the program name. Qt's own options (-platform NAME,
// -style NAME, ...) are left to Qt; any other word that starts with "-" is an unknown option, and
// after "--" every word belongs to the main window's command line.
ProgramArgs parseProgramArgs(int argc, char** argv);

// The text of --help, and the line of --version.
const char* usageText();
std::string versionText();
// The exit status of a wrong command line, and of a start without a display to show the windows on.
constexpr int kExitUsage = 2;

// The windows' start when Qt finds no display: the one line said instead of Qt's abort, naming what
// runs without one.
const char* noDisplayText();
// Until the application object stands, Qt's messages are held and a fatal one (no display, no platform
// plugin to show the windows with) ends the program with noDisplayText and kExitUsage; after it, the
// held messages go where Qt's messages go.
void guardWindowStart();
void windowStartDone();

// Qt's own texts (file and print dialogs, their buttons) in Japanese, when Qt's translations are
// installed; false when they are not.
bool installQtJapanese();

// The program's names once the application object exists: "zepgraph", and the desktop entry's name
// by which Wayland compositors match the windows to the entry (and its icon).
void nameApplication();
inline constexpr const char* kDesktopFileName = "io.github.zepgraph.ZepGraph";
// The language of this run: --lang, else the choice kept from the window, else the locale's; installed
// with its translations (and Qt's own Japanese for Japanese) before the windows or the render start.
// Returns the language spoken: Japanese when the English translations are not found.
zl::Language startLanguage(const ProgramArgs& args);

// The splash, then the main window; returns when the program ends.
int runWindows(const ProgramArgs& args);
// Draws the graph of the command line on a canvas of its own and writes it as PNG; prints
// "rendered FILE". Messages go to standard error.
int runRender(const ProgramArgs& args);
// The largest thumbnail side --thumbnail draws (the freedesktop sizes end at 1024).
constexpr int kThumbnailMaxSize = 1024;
// Draws the page of the graph file into a PNG file of the thumbnail size; status 1 when the graph
// cannot be read or the picture not written (the message on standard error).
int runThumbnail(const ProgramArgs& args);

} // namespace zg
