// tr104ctl's commands: get, set and dump of TR-069 voice parameters through the
// library, as the gateway's command line uses them. The command line is parsed
// first (nothing is started for a usage error); then the library is started as
// the chosen client kind and the command runs.
#pragma once

#include <cstdio>
#include <string>

namespace tr104ctl {

// Exit codes.
enum Exit : int {
    kExitOk = 0,
    kExitUsage = 2,
    kExitUnknownPath = 3,
    kExitBadValue = 4,
    kExitProtocol = 5,
    kExitNoAnswer = 6,
};

enum class Command { Help, Get, Set, Dump };

struct Options {
    Command command = Command::Help;
    unsigned module = 5;     // client kind: starts no inbound thread, so it takes no notification away
    bool verbose = false;    // show the library's own lines (on standard error)
    bool debug = false;      // and its debug lines
    std::string path;        // get and set: the parameter; dump: the prefix (may be empty)
    std::string value;       // set
};

// Parses the arguments after the program name. On a usage error prints the reason and the usage
// line to err and returns kExitUsage; otherwise kExitOk.
int parseArguments(int argc, char** argv, Options& options, std::FILE* err);

// The help text.
void printHelp(std::FILE* out);

// Starts the library as options.module, learns the active protocol and runs the command. Results
// go to out, one line each; messages to err. Returns the exit code.
int execute(const Options& options, std::FILE* out, std::FILE* err);

// parseArguments and execute.
int run(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace tr104ctl
