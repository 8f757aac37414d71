// Runs a built program as a user would: its arguments, standard input, and the environment with some
// variables changed; collects its exit status, standard output and standard error.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zt {

struct ProgramRun {
    int status = -1; // the exit status; 128 + the signal that ended it, as a shell tells it
    std::string out, err;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The locales a test runs a program under, whatever its own: Japanese, in which the texts are written,
// and English, which the translations give. LANGUAGE and LC_ALL would override LANG, so they go.
inline const std::vector<std::string> kJapaneseLocale = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                         "LANG=ja_JP.UTF-8"};
inline const std::vector<std::string> kEnglishLocale = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                        "LANG=en_US.UTF-8"};

// env: NAME=VALUE sets a variable, NAME alone removes it. The program runs in dir (when given), as the
// user asUser when not 0.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& env = {}, const std::string& input = "",
                             const std::string& dir = "", uid_t asUser = 0) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/zep_run_XXXXXX";
    if (!mkdtemp(tmpl)) return {};
    const fs::path io = tmpl;
    const std::string in = io / "stdin", out = io / "stdout", err = io / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    pid_t pid = fork();
    if (pid == 0) {
        int fi = open(in.c_str(), O_RDONLY), fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
            fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fi, 0);
        dup2(fo, 1);
        dup2(fe, 2);
        for (const std::string& e : env) {
            size_t eq = e.find('=');
            if (eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
        }
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
        if (asUser && (setgid(asUser) != 0 || setuid(asUser) != 0)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramRun r;
    int ws = 0;
    if (pid > 0 && waitpid(pid, &ws, 0) == pid)
        r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    r.out = readWholeFile(out);
    r.err = readWholeFile(err);
    std::error_code ec;
    fs::remove_all(io, ec);
    return r;
}

} // namespace zt
