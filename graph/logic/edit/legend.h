// The legend command: for the chosen curves, a legend made of the graph's ordinary objects, a short
// line item in the curve's width, line kind and colour and a free mark of its kind, size and colour
// per curve, with a text label beside each holding the curve's name, placed in a corner inside the
// axes. Once made they are objects like any others: they are moved, edited and deleted one by one, and
// the graph file holds them as it holds every label, line and mark.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

enum class LegendCorner { TopRight, TopLeft, BottomRight, BottomLeft };

// "top-right", "top-left", "bottom-right", "bottom-left" (any case), nothing for anything else.
std::optional<LegendCorner> legendCornerNamed(std::string_view name);
// The corners' names in that order, for messages and lists.
const std::vector<std::string>& legendCornerNames();

struct LegendEntry {
    int curve = 1;         // 1..Nseries
    std::string nameCp932; // the label's text
};

struct LegendRequest {
    std::vector<LegendEntry> entries; // top to bottom
    LegendCorner corner = LegendCorner::TopRight;
    double textSizeMm = 5;
};

// The name a curve gets when none is given: "系列 N" (as CP932).
std::string defaultCurveName(int curve);
// Every curve in order, curve c with names[c - 1] when that is there and not empty (names may be
// fewer than the curves), else with its default name.
LegendRequest legendForAllCurves(const Document& doc, const std::vector<std::string>& namesCp932);

// The labels, line items and marks the request needs, counted against what the document holds.
struct LegendNeeds {
    int labels = 0, lines = 0, marks = 0;
};
LegendNeeds legendNeeds(const Document& doc, const LegendRequest& req);

// The refusals of addLegend, for a dialog that stays open after one: false after the message.
bool checkLegend(const Document& doc, const LegendRequest& req, UiPort& ui);
// Builds the legend. Refused with a message through ui, and the document untouched, when no curve is
// chosen, a curve does not exist, or a kind of object would pass kMaxObjects. True when made; the
// caller marks the document modified, records the step and redraws.
bool addLegend(Document& doc, const LegendRequest& req, UiPort& ui);

// The messages of the refusals.
extern const char* const kLegendNoCurveMessage;
extern const char* const kLegendFullMessage;

} // namespace zl
