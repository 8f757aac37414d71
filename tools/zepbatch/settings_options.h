// The options of zepbatch that change the graph itself: --set KEY=VALUE for any key of the graph
// file's setting sections, --style and --lsq for a curve, --label (with --at, --size, --face, --angle),
// --xlabel and --ylabel for texts, and --script FILE, which reads the same options from a file. Each
// change is an input of its own, applied in order after the inputs before it.
#pragma once
#include "model/document.h"
#include "model/graph_keys.h"
#include "model/uiport.h"
#include "options.h"

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zbatch {

struct SettingEdit {
    enum Kind { Set, Style, Lsq, Label, XLabel, YLabel };
    Kind kind = Set;
    std::string where;  // "FILE:LINE: " for an option of a script, else empty
    std::string option; // the option as given, for messages: "--style 2:..."

    const zl::GraphKey* key = nullptr; // Set
    double value = 0;

    int curve = 0;                                     // Style, Lsq
    std::array<int16_t, zl::kStyleValues + 1> style{}; // [1..6]
    float low = 0, high = 0;                           // Lsq
    bool throughOrigin = false;

    std::string text; // labels, CP932
    bool placed = false;
    float x = 0, y = 0;
    float size = 10;
    std::string face; // CP932
    int16_t angle = 0;
};

// The command line with every --script FILE replaced by the options of the file, and beside each
// argument where it came from ("FILE:LINE: ", or empty for the command line itself).
struct ExpandedArgs {
    std::vector<std::string> args, where;
};
std::variant<ExpandedArgs, UsageError> expandScripts(const std::vector<std::string>& args);

class SettingOptions {
public:
    // Parses one option (where it came from kept for the messages of its change); a new change is
    // added to inputs. False with error set, without the place, when it is wrong.
    bool parse(const std::string& name, const std::string& value, const std::string& where,
               std::vector<Input>& inputs, std::string& error);
    // After the last option: false with error set when a label was left without its place.
    bool finish(std::string& error) const;

private:
    std::vector<std::shared_ptr<SettingEdit>> labels_;
};

// Applies a change to the graph. 0 when done; otherwise the exit status, after a message (through ui
// for the graph's own refusals, else on standard error).
int applySettingEdit(zl::Document& doc, const SettingEdit& edit, zl::UiPort& ui);

} // namespace zbatch
