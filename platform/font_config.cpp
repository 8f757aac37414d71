#include "font_config.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zp {
namespace {

bool isDirectory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The directories of the mapped families as Debian's font packages install them; each family needs one.
struct FamilyDirs {
    std::vector<const char*> dirs;
};
const FamilyDirs kFamilies[] = {
    {{"/usr/share/fonts/opentype/ipafont-mincho", "/usr/share/fonts/truetype/ipafont-mincho"}},
    {{"/usr/share/fonts/opentype/ipafont-gothic", "/usr/share/fonts/truetype/ipafont-gothic"}},
    {{"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"}},
};

constexpr const char* kRulesDir = "/etc/fonts/conf.d";

// The system's rules that decide how a glyph is rasterised, not which font is chosen: hinting,
// antialiasing, sub-pixel order and LCD filter (the 10- and 11- files), and synthetic bold and italic.
// The scaling of bitmap fonts is left out: every rule of it tests for a face without outlines, and the
// mapped faces all have them, so it changes nothing here and reading it cost a sixth of the start.
bool isRenderingRule(const std::string& name) {
    if (name.size() < 6 || name.compare(name.size() - 5, 5, ".conf") != 0) return false;
    if (name == "10-scale-bitmap-fonts.conf") return false;
    return name.starts_with("10-") || name.starts_with("11-") || name == "90-synthetic.conf";
}

std::string configText() {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n";
    for (const FamilyDirs& f : kFamilies) {
        bool found = false;
        for (const char* dir : f.dirs)
            if (isDirectory(dir)) {
                text += std::string("  <dir>") + dir + "</dir>\n";
                found = true;
            }
        if (!found) return {};
    }
    // The caches the full configuration made for the same directories.
    text += "  <cachedir>/var/cache/fontconfig</cachedir>\n"
            "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
    DIR* d = opendir(kRulesDir);
    if (!d) return {};
    std::vector<std::string> rules;
    while (dirent* e = readdir(d))
        if (isRenderingRule(e->d_name)) rules.emplace_back(e->d_name);
    closedir(d);
    // In the order fontconfig reads a directory of rules: by name.
    std::sort(rules.begin(), rules.end());
    for (const std::string& r : rules)
        text += std::string("  <include ignore_missing=\"yes\">") + kRulesDir + "/" + r + "</include>\n";
    text += "</fontconfig>\n";
    return text;
}

bool mappedShortConfig = false;

} // namespace

bool mappedFontsInUse() { return mappedShortConfig; }

bool useMappedFontsOnly() {
    static bool done = false;
    bool& used = mappedShortConfig;
    if (done) return used;
    done = true;
    if (!QGuiApplication::instance() || std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"))
        return false;
    const std::string text = configText();
    if (text.empty()) return false;
    // The configuration is made current before the font database first asks fontconfig for one, so
    // fontconfig's own start (the system's configuration file, then every file of the directory of
    // available rules, read for their descriptions alone) never runs: that start is most of the cost.
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.c_str());
    bool made = FcConfigParseAndLoadFromMemory(config, bytes, FcFalse) && FcConfigBuildFonts(config) &&
                FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    if (!made) return false;
    used = !QFontDatabase::families().isEmpty();
    return used;
}

} // namespace zp
