// Programs of the project (tr104-voiced, tr104ctl) started from a test: they
// inherit the test process's private IPC namespace.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/secrets.hpp"

namespace tr104test {

// A command line given as words separated by '|' (the emulator first when cross-built), plus args.
inline std::vector<std::string> commandLine(const char* configured, std::initializer_list<std::string> args) {
    std::vector<std::string> argv;
    std::istringstream in(configured);
    for (std::string part; std::getline(in, part, '|');)
        if (!part.empty()) argv.push_back(part);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// A program started with its standard output (and, if asked, its standard error) on pipes;
// beforeExec, when given, runs in the child just before the program starts.
class Child {
public:
    Child(std::vector<std::string> args, bool captureErr, void (*beforeExec)() = nullptr) {
        int out[2], err[2] = {-1, -1};
        if (pipe(out) != 0 || (captureErr && pipe(err) != 0)) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            if (captureErr) dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            if (beforeExec != nullptr) beforeExec();
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        if (captureErr) close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Child() {
        if (pid_ > 0) finish(SIGKILL);
        for (int fd : {out_, err_})
            if (fd >= 0) close(fd);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // One line of its standard output.
    std::string line() {
        std::string text;
        for (char c; read(out_, &c, 1) == 1 && c != '\n';) text += c;
        scanForSecret(text, "a started program's output");
        return text;
    }
    // Everything it writes until it ends: both pipes are read as data comes, so neither fills.
    void collect(std::string& out, std::string& err) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        std::string* into[2] = {&out, &err};
        while ((fds[0].fd >= 0 || fds[1].fd >= 0) && poll(fds, 2, 10000) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    into[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                }
            }
        }
        out_ = err_ = -1;
        scanForSecret(out, "a started program's output");
        scanForSecret(err, "a started program's error output");
    }
    // Sends the signal (none: waits for the end) and returns the exit status.
    int finish(int signal = 0) {
        if (signal != 0) kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

// tr104-voiced, ready once it has printed its first line.
class VoiceDaemon {
public:
    VoiceDaemon(const char* command, const char* protocol, const std::string& replyDelayUs = "0")
        : child_(commandLine(command, {"--protocol", protocol, "--reply-delay-us", replyDelayUs}), false),
          ready_(child_.line().find("answering as") != std::string::npos) {}
    bool ready() const { return ready_; }
    // Stops it with the signal and returns its exit status.
    int stop(int signal = SIGTERM) { return child_.finish(signal); }

private:
    Child child_;
    bool ready_;
};

}  // namespace tr104test
