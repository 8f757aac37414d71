// zepbatch --each: many graphs in one run, each input read alone and written to the outputs its name
// gives, on a pool of worker processes.
#pragma once
#include "model/uiport.h"
#include "options.h"

#include <string>
#include <vector>

namespace zbatch {

// The jobs of --each. The job of one input: the template, that input, then every input of the command
// line that is no file (settings, labels, figures) in its order, written to the -o patterns with %n its
// name. The shared part is copied once, not with every input of the command line for every job.
class EachJobs {
public:
    explicit EachJobs(const Options& opts);
    size_t size() const { return files_.size(); }
    // The file inputs, in their order (they live in the options given).
    const Input& file(size_t k) const { return *files_[k]; }
    Options job(size_t k) const;

private:
    Options shared_;                  // the command line without its file inputs
    std::vector<const Input*> files_; // the file inputs of the command line
};
// An output pattern with %n replaced by the name of path without its folder and extension, %% by %.
std::string outputForInput(const std::string& pattern, const std::string& path);

// Runs every job; the failures are reported and the others go on. Returns kExitOk when every input was
// written, kExitStopped when any was not, kExitUsage when two inputs would write the same file.
// args: the command line as given (without the program), for a job that must run in a process of its
// own.
int runEach(const Options& opts, zl::UiPort& ui, const std::vector<std::string>& args);

} // namespace zbatch
