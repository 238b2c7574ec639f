// tr104ctl: get, set and dump the gateway's TR-069 voice parameters from the
// command line. The tool's results are the only lines on its standard output;
// the library's own lines go to standard error with --verbose and are dropped
// otherwise.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "tools/tr104ctl/ctl.hpp"

int main(int argc, char** argv) {
    tr104ctl::Options options;
    if (const int rc = tr104ctl::parseArguments(argc, argv, options, stderr); rc != tr104ctl::kExitOk) return rc;

    std::FILE* out = stdout;
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int results = dup(STDOUT_FILENO);
    if (results >= 0) out = fdopen(results, "w");
    if (out == nullptr) out = stdout;
    if (out != stdout) {
        const int library = (options.verbose || options.debug) ? dup(STDERR_FILENO) : open("/dev/null", O_WRONLY);
        if (library >= 0) {
            dup2(library, STDOUT_FILENO);
            close(library);
        }
    }

    const int rc = tr104ctl::execute(options, out, stderr);
    std::fflush(out);
    std::fflush(stdout);
    // The library's threads (timer task, inbound thread) never end; leave without running
    // destructors under them.
    _exit(rc);
}
