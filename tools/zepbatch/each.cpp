#include "each.h"

#include "batch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <new>
#include <string_view>

#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zbatch {
namespace {

bool isFile(const Input& in) { return !in.edit && !in.figure; }

// The cores this process may run on.
int coreCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// One job in a process of its own: the same command line, told to do only that input.
int runAlone(const std::vector<std::string>& args, size_t file) {
    std::vector<std::string> words = args;
    words.push_back("--each-only");
    words.push_back(std::to_string(file));
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return kExitStopped;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return kExitStopped;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitStopped;
}

int runJob(const EachJobs& jobs, size_t file, zl::UiPort& ui, const std::vector<std::string>& args) {
    int status = runBatch(jobs.job(file), ui);
    // The graph holds a figure, whose faces need the system's whole font configuration, while this
    // process draws with the short one: drawn here it would not be the graph a single run draws.
    if (status == kExitNeedsAllFonts) status = runAlone(args, file);
    std::fflush(stdout);
    return status;
}

// What the workers share: the next input to take, and the one each of them is drawing.
struct Board {
    std::atomic<unsigned> next{0}, failed{0};
    std::atomic<int> drawing[1024];
};

// The workers are processes: the drawing keeps its state (the handle table, the fonts, the library's
// tables) per process, as the program does. Each is forked from this one with the application made and
// takes the next input until none is left. Returns how many inputs were not written.
size_t runWorkers(const EachJobs& jobs, size_t workers, zl::UiPort& ui,
                  const std::vector<std::string>& args) {
    workers = std::min<size_t>(workers, 1024);
    void* shared = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("zepbatch: error: no memory for the workers");
        return jobs.size();
    }
    Board* board = new (shared) Board;
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<pid_t> pids;
    for (size_t w = 0; w < workers; ++w) {
        board->drawing[w] = -1;
        const pid_t pid = fork();
        if (pid == 0) {
            for (unsigned k; (k = board->next.fetch_add(1)) < jobs.size();) {
                board->drawing[w] = int(k);
                if (runJob(jobs, k, ui, args) != kExitOk) board->failed.fetch_add(1);
                board->drawing[w] = -1;
            }
            std::fflush(stdout);
            std::fflush(stderr);
            _exit(kExitOk);
        }
        if (pid < 0) break; // the workers made so far take every input
        pids.push_back(pid);
    }
    size_t failed = 0;
    if (pids.empty()) {
        std::perror("zepbatch: error: no worker could be started");
        failed = jobs.size();
    }
    for (size_t w = 0; w < pids.size(); ++w) {
        int status = 0;
        while (waitpid(pids[w], &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == kExitOk) continue;
        // A worker that crashed takes the input it was drawing with it; the others went on.
        const int k = board->drawing[w];
        if (k >= 0) ++failed;
        std::fprintf(stderr, "zepbatch: error: %s: the worker drawing it ended %s %d\n",
                     k >= 0 ? jobs.file(size_t(k)).path.c_str() : "(between inputs)",
                     WIFSIGNALED(status) ? "by signal" : "with status",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
    failed += board->failed.load();
    board->~Board();
    munmap(shared, sizeof(Board));
    return failed;
}

} // namespace

EachJobs::EachJobs(const Options& opts) : shared_(opts) {
    shared_.each = false;
    shared_.eachOnly = -1;
    shared_.inputs.clear();
    for (const Input& in : opts.inputs) {
        if (isFile(in))
            files_.push_back(&in);
        else
            shared_.inputs.push_back(in);
    }
}

std::string outputForInput(const std::string& pattern, const std::string& path) {
    std::string_view name = path;
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'n' || pattern[i + 1] == '%')) {
            if (pattern[++i] == 'n')
                out += name;
            else
                out += '%';
            continue;
        }
        out += pattern[i];
    }
    return out;
}

Options EachJobs::job(size_t k) const {
    Options job = shared_;
    job.inputs.insert(job.inputs.begin(), *files_.at(k));
    for (std::string& out : job.outputs) out = outputForInput(out, files_[k]->path);
    return job;
}

int runEach(const Options& opts, zl::UiPort& ui, const std::vector<std::string>& args) {
    const EachJobs jobs(opts);
    if (opts.eachOnly >= 0) {
        if (size_t(opts.eachOnly) >= jobs.size()) return kExitUsage;
        int status = runBatch(jobs.job(size_t(opts.eachOnly)), ui);
        return status == kExitNeedsAllFonts ? kExitStopped : status;
    }
    // Two inputs of one name would write the same files, the later over the earlier.
    std::map<std::string, std::string> writer;
    for (size_t k = 0; k < jobs.size(); ++k) {
        const Input* in = &jobs.file(k);
        if (in->path == "-") {
            std::fputs("zepbatch: --each reads files; standard input (-) cannot be one of them\n", stderr);
            return kExitUsage;
        }
        for (const std::string& pattern : opts.outputs) {
            const std::string out = outputForInput(pattern, in->path);
            auto [at, fresh] = writer.emplace(out, in->path);
            if (!fresh) {
                std::fprintf(stderr, "zepbatch: %s and %s would both be written to %s\n", at->second.c_str(),
                             in->path.c_str(), out.c_str());
                return kExitUsage;
            }
        }
    }

    const size_t workers = std::min<size_t>(jobs.size(), size_t(opts.jobs > 0 ? opts.jobs : coreCount()));
    size_t failed = 0;
    if (workers <= 1) {
        for (size_t k = 0; k < jobs.size(); ++k)
            if (runJob(jobs, k, ui, args) != kExitOk) ++failed;
    } else {
        failed = runWorkers(jobs, workers, ui, args);
    }
    if (failed) {
        std::fprintf(stderr, "zepbatch: error: %zu of %zu inputs were not written\n", failed, jobs.size());
        return kExitStopped;
    }
    return kExitOk;
}

} // namespace zbatch
