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

// One change of --set KEY=VALUE or of an axis option (--xaxis, ...).
struct SettingStep {
    const zl::GraphKey* key = nullptr; // --set; otherwise an axis range
    double value = 0;
    zl::Axis axis = zl::Axis::MX;
    bool bothOfDirection = false; // --xaxis, --yaxis: the secondary axis and the crossing follow
    float low = 0, high = 0;
    int16_t scaleType = 0;
};

struct SettingEdit {
    enum Kind { Set, Style, Lsq, Label, XLabel, YLabel };
    Kind kind = Set;
    std::string where;  // "FILE:LINE: " for an option of a script, else empty
    std::string option; // the option as given, for messages: "--style 2:..."

    // Set: options of the graph's settings that follow one another, taken together as one OK of the
    // forms would take them.
    std::vector<SettingStep> steps;

    int curve = 0;                                     // Style, Lsq
    std::array<int16_t, zl::kStyleValues + 1> style{}; // [1..6]
    float low = 0, high = 0;                           // Lsq
    bool throughOrigin = false;

    std::string text; // labels, UTF-8 as given
    bool placed = false;
    bool atData = false; // x, y are values on the main axes, not millimetres on the paper
    float x = 0, y = 0;
    int anchor = 0; // the point of the text at x, y: row (top, middle, bottom) * 3 + column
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
    std::shared_ptr<SettingEdit> lastSet_; // the settings change that a following --set joins
};

// Applies a change to the graph. 0 when done; otherwise the exit status, after a message (through ui
// for the graph's own refusals, else on standard error).
// scaleState is the data reading's, which the scale check after the axis form sets.
int applySettingEdit(zl::Document& doc, const SettingEdit& edit, zl::UiPort& ui, int16_t& scaleState);

} // namespace zbatch
