// tr104-voiced: the simulated voice process as a foreground daemon. It answers
// the library's requests from an in-memory store until SIGINT or SIGTERM, then
// removes the IPC objects it created itself (and only those). On SIGUSR1 it
// sends the four change notifications (registrar, proxy, directory number,
// credentials) with what its store holds to the inbound queue of module 7.
// --reply-delay-us N makes it answer each request N microseconds after it came,
// like a voice process that is busy with calls. It does not start while another
// tr104-voiced serves the request queue of the same IPC namespace, nor while the
// process that received from that queue last is still running (a voice process
// of another make).
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>

#include "tr104/ipc/wire.hpp"
#include "tr104sim/notifications.hpp"
#include "tr104sim/store.hpp"

namespace {

volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gNotify = 0;

void onSignal(int) { gStop = 1; }
void onNotifySignal(int) { gNotify = 1; }

// The client kind whose inbound queue (key 37) the notifications go to.
constexpr std::uint32_t kNotifiedModule = 7;

#ifndef TR104_VOICED_VERSION
#error "TR104_VOICED_VERSION is set by the build"
#endif

void usageLine(std::FILE* to) {
    std::fprintf(to, "usage: tr104-voiced [--protocol sip|h248] [--reply-delay-us N]\n"
                     "       tr104-voiced --help | --version\n");
}

int usage() {
    usageLine(stderr);
    return 2;
}

int help() {
    usageLine(stdout);
    std::printf("\n"
                "The simulated voice process: answers libtr104's requests on the request queue (key 30)\n"
                "from an in-memory store until SIGINT or SIGTERM. It prints \"tr104-voiced: answering as\n"
                "SIP\" (or H.248) once it answers.\n"
                "\n"
                "  --protocol sip|h248   the signalling protocol it serves (default sip; SIP and H.248\n"
                "                        are taken too)\n"
                "  --reply-delay-us N    answer each request N microseconds after it came (at most 60 s)\n"
                "\n"
                "SIGUSR1 sends the change notifications of the registrar, proxy, directory number and\n"
                "credentials to the inbound queue of module 7 (key 37).\n"
                "Exit status: 0 stopped by a signal, 1 could not start (another voice process serves\n"
                "the request queue, or the queue cannot be opened), 2 usage error.\n");
    return 0;
}

// Held while this process serves: a semaphore of this program's own whose value is the number of
// tr104-voiced serving the namespace's request queue, 0 or 1. It is taken only when it is 0, in one
// step, and given back by the kernel when the process ends however it ends.
constexpr key_t kServingKey = 0x54313034;

class ServingLock {
public:
    bool take() {
        id_ = semget(kServingKey, 1, IPC_CREAT | IPC_EXCL | 0600);
        created_ = id_ >= 0;
        if (!created_) id_ = semget(kServingKey, 1, IPC_CREAT | 0600);
        if (id_ < 0) return false;
        sembuf ops[2] = {{0, 0, IPC_NOWAIT}, {0, 1, SEM_UNDO}};
        return semop(id_, ops, 2) == 0;
    }
    ~ServingLock() {
        if (created_) semctl(id_, 0, IPC_RMID);
    }

private:
    int id_ = -1;
    bool created_ = false;
};

// A voice process that is not a tr104-voiced takes no serving lock, but it shows in the request
// queue: the process that received from it last is still running. Returns that process, or 0.
pid_t requestQueueReader() {
    const int queue = msgget(tr104::wire::kRequestQueueKey, 0);
    if (queue < 0) return 0;
    msqid_ds ds{};
    if (msgctl(queue, IPC_STAT, &ds) != 0) return 0;
    const pid_t reader = ds.msg_lrpid;
    if (reader <= 0 || reader == getpid()) return 0;
    return (kill(reader, 0) == 0 || errno == EPERM) ? reader : 0;
}

}  // namespace

int main(int argc, char** argv) {
    tr104sim::Protocol protocol = tr104sim::Protocol::Sip;
    long replyDelayUs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return help();
        if (arg == "--version") {
            std::printf("tr104-voiced %s\n", TR104_VOICED_VERSION);
            return 0;
        }
        if (arg == "--protocol" && i + 1 < argc) {
            const std::string p = argv[++i];
            if (p == "sip" || p == "SIP") {
                protocol = tr104sim::Protocol::Sip;
            } else if (p == "h248" || p == "H.248" || p == "H248") {
                protocol = tr104sim::Protocol::H248;
            } else {
                std::fprintf(stderr, "tr104-voiced: it serves SIP or H.248, not '%s'\n", p.c_str());
                return usage();
            }
        } else if (arg == "--reply-delay-us" && i + 1 < argc) {
            char* end = nullptr;
            const char* text = argv[++i];
            replyDelayUs = std::strtol(text, &end, 10);
            // At most a minute: a larger delay is a typing error, not a busy voice process.
            if (end == text || *end != '\0' || replyDelayUs < 0 || replyDelayUs > 60'000'000) return usage();
        } else {
            return usage();
        }
    }

    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    struct sigaction notifySa {};
    notifySa.sa_handler = onNotifySignal;
    sigemptyset(&notifySa.sa_mask);
    sigaction(SIGUSR1, &notifySa, nullptr);

    ServingLock serving;
    if (!serving.take()) {
        std::fprintf(stderr, "tr104-voiced: another voice process already serves the request queue; not started\n");
        return 1;
    }
    if (const pid_t reader = requestQueueReader(); reader != 0) {
        std::fprintf(stderr,
                     "tr104-voiced: process %ld, which received from the request queue last, is still running: "
                     "another voice process serves it; not started\n",
                     static_cast<long>(reader));
        return 1;
    }

    tr104sim::Store store(protocol);
    tr104sim::installAll(store);
    // The store answers on the simulator's thread and is read for the notifications on this one.
    std::mutex storeMutex;
    tr104sim::Simulator sim;
    sim.setResponder([&store, &storeMutex](const tr104sim::Request& req, tr104sim::Reply& reply) {
        std::lock_guard<std::mutex> lock(storeMutex);
        return store.handle(req, reply);
    });
    sim.setRecording(false);
    sim.setReplyDelay(std::chrono::microseconds(replyDelayUs));
    if (!sim.start()) {
        std::fprintf(stderr, "tr104-voiced: cannot open the request queue\n");
        return 1;
    }
    std::printf("tr104-voiced: answering as %s\n", protocol == tr104sim::Protocol::Sip ? "SIP" : "H.248");
    std::fflush(stdout);
    while (!gStop) {
        if (gNotify) {
            gNotify = 0;
            tr104sim::Changes changes;
            bool read;
            {
                std::lock_guard<std::mutex> lock(storeMutex);
                read = tr104sim::currentChanges(store, changes);
            }
            if (!read || !tr104sim::notifyAll(sim, kNotifiedModule, changes))
                std::fprintf(stderr, "tr104-voiced: the notifications could not all be sent\n");
        }
        usleep(100000);
    }

    sim.stop();
    for (int id : sim.createdQueues()) msgctl(id, IPC_RMID, nullptr);
    if (sim.createdRequestQueue()) msgctl(sim.requestQueueId(), IPC_RMID, nullptr);
    std::printf("tr104-voiced: stopped\n");
    return 0;
}
