// The real tr104ctl against the real tr104-voiced, both started from this test
// process and so inside its private IPC namespace.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRoot = "InternetGatewayDevice.Services.VoiceService.1.";

// A command line given as words separated by '|' (the emulator first when cross-built), plus args.
std::vector<std::string> commandLine(const char* configured, std::initializer_list<std::string> args) {
    std::vector<std::string> argv;
    std::istringstream in(configured);
    for (std::string part; std::getline(in, part, '|');)
        if (!part.empty()) argv.push_back(part);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// A program started with its standard output (and, if asked, its standard error) on pipes.
class Child {
public:
    Child(std::vector<std::string> args, bool captureErr) {
        int out[2], err[2] = {-1, -1};
        if (pipe(out) != 0 || (captureErr && pipe(err) != 0)) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            if (captureErr) dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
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
    // One line of its standard output.
    std::string line() {
        std::string text;
        for (char c; read(out_, &c, 1) == 1 && c != '\n';) text += c;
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

struct Outcome {
    int rc;
    std::string out;
    std::string err;
};

// Runs tr104ctl to its end.
Outcome tr104ctl(std::initializer_list<std::string> args) {
    Child child(commandLine(TR104CTL_COMMAND, args), true);
    Outcome outcome{-1, "", ""};
    child.collect(outcome.out, outcome.err);
    outcome.rc = child.finish();
    return outcome;
}

// tr104-voiced, ready once it has printed its first line.
class VoiceDaemon {
public:
    explicit VoiceDaemon(const char* protocol)
        : child_(commandLine(TR104_VOICED_COMMAND, {"--protocol", protocol}), false),
          ready_(child_.line().find("answering as") != std::string::npos) {}
    bool ready() const { return ready_; }
    int stop() { return child_.finish(SIGTERM); }

private:
    Child child_;
    bool ready_;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// A dump succeeds, shows the line, and its standard output holds only PATH = VALUE lines: the
// library's own lines are not there.
std::string dumpShows(const std::string& expected) {
    const Outcome dump = tr104ctl({"dump"});
    EXPECT_EQ(dump.rc, 0) << dump.err;
    EXPECT_FALSE(dump.out.empty());
    for (const std::string& line : lines(dump.out)) {
        EXPECT_EQ(line.rfind(kRoot, 0), 0u) << line;
        EXPECT_NE(line.find(" = "), std::string::npos) << line;
    }
    EXPECT_NE(dump.out.find(expected + "\n"), std::string::npos) << expected;
    return dump.out;
}

TEST(CtlEndToEnd, DumpSetAndGetUnderSipThenDumpUnderH248) {
    const std::string name = kRoot + "VoiceProfile.1.Line.1.CallingFeatures.CallerIDName";
    {
        VoiceDaemon daemon("sip");
        ASSERT_TRUE(daemon.ready());
        dumpShows(kRoot + "VoiceProfile.1.Line.2.CallState = Idle");

        Outcome set = tr104ctl({"--module", "1", "set", name, "Hall"});
        EXPECT_EQ(set.rc, 0) << set.err;
        EXPECT_TRUE(set.out.empty());
        Outcome get = tr104ctl({"get", name});
        EXPECT_EQ(get.rc, 0) << get.err;
        EXPECT_EQ(get.out, "Hall\n");
        EXPECT_EQ(tr104ctl({"get", kRoot + "VoiceProfile.1.Line.9.Enable"}).rc, 3);
        EXPECT_EQ(daemon.stop(), 0);
    }
    // Nobody answers now.
    EXPECT_EQ(tr104ctl({"get", kRoot + "Capabilities.RTCP"}).rc, 6);
    {
        VoiceDaemon daemon("h248");
        ASSERT_TRUE(daemon.ready());
        EXPECT_EQ(dumpShows(kRoot + "VoiceProfile.1.SignalingProtocol = H.248").find("CallerIDName"), std::string::npos);
        EXPECT_EQ(tr104ctl({"get", name}).rc, 5);
        EXPECT_EQ(daemon.stop(), 0);
    }
}

TEST(CtlEndToEnd, UsageErrorsNeedNoVoiceProcess) {
    const Outcome run = tr104ctl({"frobnicate"});
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("usage: tr104ctl"), std::string::npos);
    const Outcome help = tr104ctl({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos);
}

}  // namespace
