// A short font configuration for a process that draws only in the program's own faces.
//
// Fontconfig's start reads every configuration file of the system and the caches of every font
// directory, which costs a command-line run more than its whole redraw. The four faces the program maps
// its face names to live in a few known directories; a configuration that names just those and keeps
// the system's rendering rules (hinting, antialiasing, the LCD filter, synthetic bold and italic) draws
// the same pixels. A face outside the mapping (a figure's metafile may name any) needs the system's
// substitution, so the caller keeps the full configuration then.
#pragma once

namespace zp {

// Fills the font database from the short configuration when the directories of the mapped families
// are all there, a QGuiApplication exists and the environment names no configuration of its own
// (FONTCONFIG_FILE, FONTCONFIG_PATH). Returns whether it did. It takes effect only when called before
// anything in the process has filled the font database (the first text measured or drawn does).
bool useMappedFontsOnly();
// Whether the short configuration is the one in use (a call above made it so).
bool mappedFontsInUse();

} // namespace zp
