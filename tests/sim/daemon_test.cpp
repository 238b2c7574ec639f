// The simulated voice process as a daemon: it answers the library, stops on
// SIGINT and SIGTERM, and removes only the IPC objects it created.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tr104/tr104.h"

namespace {

using namespace std::chrono_literals;

// The daemon's command line: the emulator first when the tests run under one.
std::vector<std::string> daemonCommand(const char* protocol) {
    std::vector<std::string> argv;
    std::string all = TR104_VOICED_COMMAND;
    for (size_t pos = 0; pos <= all.size();) {
        const size_t bar = all.find('|', pos);
        const std::string part = all.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        if (!part.empty()) argv.push_back(part);
        if (bar == std::string::npos) break;
        pos = bar + 1;
    }
    argv.push_back("--protocol");
    argv.push_back(protocol);
    return argv;
}

class Daemon {
public:
    explicit Daemon(const char* protocol) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::vector<std::string> args = daemonCommand(protocol);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        // Ready once it has printed its first line.
        std::string line;
        char c;
        while (read(out_, &c, 1) == 1 && c != '\n') line += c;
        ready_ = line.find("answering as") != std::string::npos;
    }
    ~Daemon() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool ready() const { return ready_; }
    // Sends the signal and returns the exit status.
    int stop(int signal) {
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool ready_ = false;
};

TEST(VoiceDaemon, AnswersAndRemovesOnlyWhatItCreated) {
    // The client's own queues exist before the daemon starts; the request queue does not.
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    ASSERT_EQ(msgctl(gTr104SndMsgQueueId, IPC_RMID, nullptr), 0);
    gTr104SndMsgQueueId = -1;
    Daemon daemon("h248");
    ASSERT_TRUE(daemon.ready());
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);  // opens the daemon's request queue
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    EXPECT_EQ(gTr104CurrProtocolType, 2u);
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileNumber(0, &value), 0);
    EXPECT_EQ(daemon.stop(SIGTERM), 0);
    EXPECT_LT(msgget(30, 0), 0);   // its own request queue is gone
    EXPECT_GE(msgget(36, 0), 0);   // the client's reply queue stays
    EXPECT_GE(msgget(37, 0), 0);
}

TEST(VoiceDaemon, StopsOnInterruptAndKeepsAQueueItFound) {
    const int queue = msgget(30, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    Daemon daemon("sip");
    ASSERT_TRUE(daemon.ready());
    EXPECT_EQ(daemon.stop(SIGINT), 0);
    EXPECT_EQ(msgget(30, 0), queue);
}

}  // namespace
