// Private IPC namespace per test process, and the safe configuration seams.
#include "support/ipc_env.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <sched.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tr104test {
namespace {

std::string gDir;
std::string gRecord;

bool writeFile(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// Runs at exit of the test process (in the process that made the directory only).
pid_t gOwner = 0;
void removeConfigDir() {
    if (getpid() == gOwner && !gDir.empty()) nftw(gDir.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

bool enterPrivateIpcNamespace() {
    if (geteuid() == 0) return unshare(CLONE_NEWIPC) == 0;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWIPC) != 0) return false;
    // Map ourselves to root of the new user namespace; failures leave us as the overflow user, which works too.
    writeFile("/proc/self/setgroups", "deny");
    writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    return true;
}

void installSafeSeams() {
    char templ[] = "/tmp/tr104-test-XXXXXX";
    const char* dir = mkdtemp(templ);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    gDir = dir;
    gOwner = getpid();
    std::atexit(removeConfigDir);
    gRecord = gDir + "/restart.log";
    const std::string script = gDir + "/fake-restart";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\necho restart >> '" << gRecord << "'\n";
    }
    chmod(script.c_str(), 0700);
    setenv("TR104_CONFIG_DIR", gDir.c_str(), 1);
    setenv("TR104_RESTART_COMMAND", script.c_str(), 1);
    setenv("TR104_RESTART_DELAY_MS", "10", 1);
    setenv("TR104_REBOOT_WAIT_MS", "10", 1);
}

const std::string& configDir() { return gDir; }
const std::string& restartRecordFile() { return gRecord; }

int restartCount() {
    std::ifstream in(gRecord);
    int n = 0;
    std::string line;
    while (std::getline(in, line))
        if (line == "restart") ++n;
    return n;
}

}  // namespace tr104test
