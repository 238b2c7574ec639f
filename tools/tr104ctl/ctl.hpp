// tr104ctl's commands: get, set, dump and list of TR-069 voice parameters
// through the library, as the gateway's command line and its web back end use
// them. The command line is parsed first (nothing is started for a usage
// error); then the library is started as the chosen client kind and the
// command runs.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tr104ctl {

// Exit codes.
enum Exit : int {
    kExitOk = 0,
    kExitOutput = 1,        // the results could not be written
    kExitUsage = 2,
    kExitUnknownPath = 3,
    kExitBadValue = 4,      // refused: by the tool's check of its type, by the library or by the voice process
    kExitProtocol = 5,      // the active signalling protocol does not have it
    kExitNoAnswer = 6,      // the voice process did not answer (or the request could not be sent)
    kExitNotAllowed = 7,    // not allowed: read-only, write-only, kept by the process, or the IPC objects refuse this user
};

enum class Command { Help, Version, Get, Set, Dump, List };

struct Options {
    Command command = Command::Help;
    unsigned module = 5;     // client kind: starts no inbound thread, so it takes no notification away
    bool verbose = false;    // show the library's own lines (on standard error)
    bool debug = false;      // and its debug lines
    bool json = false;       // get, dump and list: one JSON object per parameter
    // get: the paths; set: PATH VALUE pairs; dump and list: the prefix, if any.
    std::vector<std::string> operands;
};

// Parses the arguments after the program name. Options may stand anywhere, as --opt N or
// --opt=N; "--" ends them. On a usage error prints the reason and the usage line to err and
// returns kExitUsage; otherwise kExitOk.
int parseArguments(int argc, char** argv, Options& options, std::FILE* err);

// The help text.
void printHelp(std::FILE* out);

// Runs the command: the library is started as options.module and asked for the active protocol
// unless the command needs no voice process. Results go to out, messages to err. Returns the exit
// code; kExitOutput when out could not be written.
int execute(const Options& options, std::FILE* out, std::FILE* err);

// parseArguments and execute.
int run(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace tr104ctl
