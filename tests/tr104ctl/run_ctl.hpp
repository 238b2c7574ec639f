// tr104ctl's commands run in the test process: the arguments as a command line,
// the exit code and what the tool wrote to its two streams.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/tr104ctl/ctl.hpp"

namespace tr104ctltest {

struct Result {
    int rc;
    std::string out;
    std::string err;
};

// What was written to a temporary file; closes it.
inline std::string drain(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Runs the tool's commands with the given arguments (the program name is added). The results go to
// out when one is given (and Result::out stays empty), otherwise to a temporary file read back.
inline Result ctl(std::vector<std::string> args, std::FILE* out = nullptr) {
    args.insert(args.begin(), "tr104ctl");
    std::vector<char*> argv;
    for (std::string& w : args) argv.push_back(w.data());
    argv.push_back(nullptr);
    const bool own = out == nullptr;
    if (own) out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int rc = tr104ctl::run(static_cast<int>(args.size()), argv.data(), out, err);
    std::string text = own ? drain(out) : std::string();
    return {rc, std::move(text), drain(err)};
}

}  // namespace tr104ctltest
