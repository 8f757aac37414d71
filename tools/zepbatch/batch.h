// One run of zepbatch: the template, the inputs in order into one document, then the outputs.
#pragma once
#include "model/uiport.h"
#include "options.h"

namespace zbatch {

constexpr int kExitOk = 0;
constexpr int kExitStopped = 1; // a message stopped the work, or nothing was written
constexpr int kExitUsage = 2;
// Not an exit status: the graph holds a figure, whose faces need the system's whole font
// configuration, and this process already draws with the short one (--each runs it afresh).
constexpr int kExitNeedsAllFonts = 3;

int runBatch(const Options& opts, zl::UiPort& ui);

} // namespace zbatch
