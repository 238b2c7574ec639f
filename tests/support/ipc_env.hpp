// The test process's private IPC namespace and the seams that keep tests away
// from the gateway's configuration files and its restart command.
#pragma once

#include <string>

namespace tr104test {

// unshare(CLONE_NEWIPC) as root, CLONE_NEWUSER|CLONE_NEWIPC otherwise.
bool enterPrivateIpcNamespace();

// Sets TR104_CONFIG_DIR to a fresh temporary directory and TR104_RESTART_COMMAND
// to a script that only records that it ran. Called once per test process.
void installSafeSeams();

// The directory and the record file of the fake restart command.
const std::string& configDir();
const std::string& restartRecordFile();
// How many times the fake restart command has run in this process.
int restartCount();

}  // namespace tr104test
