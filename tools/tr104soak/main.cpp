// tr104soak: N client processes of M threads each call the library against the
// simulated voice process for a given time. Every worker owns values that no
// other worker touches, sets them over and over and reads each one back after
// its set:
//   - plain parameters: the readable and writable words and texts of tr104ctl's
//     table that a set changes at once (found by a probe before the run);
//   - server host and port pairs, which the library collects in a deferred slot
//     per server and sends when both pieces are there;
//   - credential pairs (user name and password of a line), collected in the one
//     credentials slot that serves both lines of a process.
// Parameters that are fields of one record of the voice process go to
// different workers: a set of one field changes that field only (a set that
// reads the record and sends it back changed does both under one hold of the
// request lock), so no worker's set undoes another's. Only parameters that are
// one setting (a mode made of two flags, one timer under two names, a map
// whose set also enables it) are owned by one worker together: the probe notes
// the commands each parameter's calls send, and of two parameters that share
// one, puts the second to each of its values, sets the first to each of its
// own, and joins them when the second's value moved.
// A process's slot is shared by its threads, and a lone piece waits 5 s for its
// partner: each slot is given to one worker of a process, and a pair is read
// back only after both of its pieces were set.
//
// Under H.248 (--protocol h248) the voice process is the simulated gateway and
// the rows are those of that protocol; the server and credential pairs are the
// SIP agent's, so only plain values are soaked there.
//
// Prints calls, calls per second, failed calls and wrong read-backs; the exit
// status is 1 on any wrong read-back (or when nothing could be called).
// Usage: tr104soak [--protocol sip|h248] [--processes N] [--threads M] [--seconds S] [--verbose]
#include <fcntl.h>
#include <sys/msg.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <numeric>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/interpose/interpose.hpp"
#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"
#include "tr104sim/simulator.hpp"
#include "tr104sim/store.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using tr104ctl::Kind;
using tr104ctl::Locate;
using tr104ctl::Row;

// One client kind per process, so no two processes share a reply queue.
constexpr int kMaxProcesses = 5;
constexpr std::size_t kTextMax = 64;
// The buffer of a server host text.
constexpr std::size_t kHostSize = 66;

struct Options {
    tr104sim::Protocol protocol = tr104sim::Protocol::Sip;
    int processes = 4;
    int threads = 4;
    double seconds = 10;
    bool verbose = false;
};

// A plain parameter instance and the two values that the probe saw it take; parameters of one group
// are one setting.
struct Plain {
    unsigned group;
    const Row* row;
    Locate locate;
    unsigned word[2];
    char text[2][kTextMax];
};

struct Counts {
    long long calls = 0;
    long long failed = 0;
    long long wrong = 0;
    long long readBacks = 0;
};

// ---------------------------------------------------------------- values

// A row's value: a word, or a text in a buffer of the row's size.
struct Value {
    unsigned word = 0;
    char text[tr104ctl::kMaxTextSize]{};
};

// The protocol of the run, set before the first client starts.
tr104sim::Protocol gProtocol = tr104sim::Protocol::Sip;

bool plainKind(const Row& row) {
    if (row.kind() != Kind::Word && row.kind() != Kind::Text) return false;
    if (!row.readable() || !row.writable() || row.secret()) return false;
    if (row.traits & (tr104ctl::kSlow | tr104ctl::kLocal)) return false;
    // Rows of the other protocol, and under H.248 those whose set has no effect or stays in the
    // calling process.
    const unsigned otherProtocol = gProtocol == tr104sim::Protocol::H248
                                       ? tr104ctl::kSipOnly | tr104ctl::kSetSipOnly | tr104ctl::kLocalUnderH248
                                       : tr104ctl::kH248Only;
    if (row.traits & otherProtocol) return false;
    // The protocol switch restarts the voice service, and the line tests start tests.
    for (std::string_view avoid : {"Protocol", ".Tests."})
        if (row.path.find(avoid) != std::string_view::npos) return false;
    return true;
}

int getValue(const Row& row, const Locate& at, Value& v) {
    std::memset(v.text, 0, sizeof v.text);
    return tr104ctl::call(row, TR104_GET, row.kind() == Kind::Text ? static_cast<void*>(v.text) : &v.word, at);
}

int setWord(const Row& row, const Locate& at, unsigned w) {
    Value v;
    v.word = w;
    return tr104ctl::call(row, TR104_SET, &v.word, at);
}

int setText(const Row& row, const Locate& at, const char* t) {
    Value v;
    std::snprintf(v.text, row.size, "%s", t);
    return tr104ctl::call(row, TR104_SET, v.text, at);
}

// Whether a set of `to` reads back as `to`, for a word or a text row.
bool takes(const Row& row, const Locate& at, unsigned word, const char* text) {
    Value back;
    if (row.kind() == Kind::Word)
        return setWord(row, at, word) == 0 && getValue(row, at, back) == 0 && back.word == word;
    return setText(row, at, text) == 0 && getValue(row, at, back) == 0 && std::strcmp(back.text, text) == 0;
}

// Whether a value read is the parameter's value number `which`.
bool holds(const Row& row, const Value& v, const Plain& p, int which) {
    return row.kind() == Kind::Word ? v.word == p.word[which] : std::strcmp(v.text, p.text[which]) == 0;
}

// The commands of the requests the probe's calls send (the probe is one thread).
bool gNoting = false;
std::vector<unsigned> gCommands;

// The plain parameters whose sets read back at once: each takes another value and its own again.
std::vector<Plain> probe() {
    std::vector<Plain> found;
    std::vector<unsigned> parent;  // union-find over the parameters found
    std::map<unsigned, std::vector<unsigned>> users;  // the parameters that used each command
    const auto root = [&](unsigned i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    const auto join = [&](unsigned a, unsigned b) { parent[root(b)] = root(a); };
    static const char* const kTexts[] = {"soak", "10.1.2.3", "12", "a"};
    for (const auto& family : tr104ctl::families()) {
        for (const Row& row : family) {
            if (!plainKind(row)) continue;
            for (const Locate& at : tr104ctl::instancesOf(row)) {
                Value now;
                if (getValue(row, at, now) != 0) continue;
                if (row.kind() == Kind::Text && std::strlen(now.text) >= kTextMax) continue;
                Plain p{0, &row, at, {now.word, now.word}, {}};
                gCommands.clear();
                gNoting = true;
                std::memcpy(p.text[0], now.text, std::strlen(now.text) + 1);
                bool ok = false;
                if (row.kind() == Kind::Word) {
                    p.word[1] = now.word == 0 ? 1 : now.word - 1;
                    ok = takes(row, at, p.word[1], nullptr) && takes(row, at, p.word[0], nullptr);
                } else {
                    for (const char* t : kTexts) {
                        if (std::strcmp(t, now.text) == 0 || std::strlen(t) >= row.size) continue;
                        std::memcpy(p.text[1], t, std::strlen(t) + 1);  // each shorter than kTextMax
                        if (takes(row, at, 0, p.text[1])) {
                            ok = takes(row, at, 0, p.text[0]);
                            break;
                        }
                    }
                }
                gNoting = false;
                if (!ok) continue;
                p.group = static_cast<unsigned>(found.size());
                parent.push_back(p.group);
                for (unsigned cmd : gCommands) users[cmd].push_back(p.group);
                found.push_back(p);
            }
        }
    }
    // Two parameters that share a command are one setting when a set of one moves the other: b is put
    // to each of its values and a set to each of its own, and b read back after each.
    std::set<std::pair<unsigned, unsigned>> pairs;
    for (const auto& [cmd, list] : users)
        for (unsigned a : list)
            for (unsigned b : list)
                if (a != b) pairs.emplace(a, b);
    for (const auto& [a, b] : pairs) {
        if (root(a) == root(b)) continue;
        const Plain& pa = found[a];
        const Plain& pb = found[b];
        bool moved = false;
        for (int vb = 0; vb < 2 && !moved; ++vb) {
            if (!takes(*pb.row, pb.locate, pb.word[vb], pb.text[vb])) continue;
            for (int va = 0; va < 2 && !moved; ++va) {
                (void)takes(*pa.row, pa.locate, pa.word[va], pa.text[va]);
                Value back;
                moved = getValue(*pb.row, pb.locate, back) != 0 || !holds(*pb.row, back, pb, vb);
            }
        }
        if (moved) join(a, b);
        (void)takes(*pa.row, pa.locate, pa.word[0], pa.text[0]);
        (void)takes(*pb.row, pb.locate, pb.word[0], pb.text[0]);
    }
    for (Plain& p : found) p.group = root(p.group);
    return found;
}

// ------------------------------------------------------------ the pairs

using HostFn = int (*)(unsigned int, char*) noexcept;
using PortFn = int (*)(unsigned int, unsigned int*) noexcept;
struct ServerPair {
    const char* name;
    HostFn host;
    PortFn port;
};
// One deferred slot each.
constexpr ServerPair kServers[] = {
    {"registrar", Tr104SipRegistrarServerIp, Tr104SipRegistrarServerPort},
    {"secondary registrar", Tr104SipSecondaryRegServerIp, Tr104SipSecondaryRegServerPort},
    {"proxy", Tr104SipProxyServerIp, Tr104SipProxyServerPort},
    {"secondary proxy", Tr104SipSecondaryProxyServerIp, Tr104SipSecondaryProxyServerPort},
    {"outbound proxy", Tr104SipOutboundProxyIp, Tr104SipOutboundProxyPort},
    {"secondary outbound proxy", Tr104SipSecondaryOutboundProxyIp, Tr104SipSecondaryOutboundProxyPort},
};

// ------------------------------------------------------------ a worker

class Worker {
public:
    Worker(int process, int thread, bool verbose) : process_(process), thread_(thread), verbose_(verbose) {}

    std::vector<const Plain*> plains;
    std::vector<const ServerPair*> servers;
    std::vector<unsigned> credentialLines;

    void run(Clock::time_point end) {
        while (Clock::now() < end) {
            ++round_;
            for (const Plain* p : plains) plain(*p);
            for (const ServerPair* s : servers) server(*s);
            for (unsigned line : credentialLines) credentials(line);
            if (plains.empty() && servers.empty() && credentialLines.empty()) break;
        }
    }
    const Counts& counts() const { return counts_; }

private:
    bool call(int rc, const std::string& what) {
        ++counts_.calls;
        if (rc == 0) return true;
        ++counts_.failed;
        if (verbose_)
            std::fprintf(stderr, "process %d thread %d: %s failed (%d)\n", process_, thread_, what.c_str(), rc);
        return false;
    }
    void check(bool same, const std::string& what, const std::string& want, const std::string& got) {
        ++counts_.readBacks;
        if (same) return;
        ++counts_.wrong;
        if (verbose_ || counts_.wrong <= 3)
            std::fprintf(stderr, "process %d thread %d: %s read back as \"%s\", set \"%s\"\n", process_, thread_,
                         what.c_str(), got.c_str(), want.c_str());
    }

    void plain(const Plain& p) {
        const int which = static_cast<int>(round_ & 1);
        const Row& row = *p.row;
        const std::string path = tr104ctl::pathOf(row, p.locate);
        Value back;
        if (row.kind() == Kind::Word) {
            if (!call(setWord(row, p.locate, p.word[which]), "set " + path)) return;
            if (call(getValue(row, p.locate, back), "get " + path))
                check(back.word == p.word[which], path, std::to_string(p.word[which]), std::to_string(back.word));
        } else {
            if (!call(setText(row, p.locate, p.text[which]), "set " + path)) return;
            if (call(getValue(row, p.locate, back), "get " + path))
                check(std::strcmp(back.text, p.text[which]) == 0, path, p.text[which], back.text);
        }
    }

    void server(const ServerPair& s) {
        char host[kHostSize]{};
        std::snprintf(host, sizeof host, "10.%d.%d.%u", process_ + 1, thread_ + 1, static_cast<unsigned>(round_ % 250));
        unsigned port = 1024 + static_cast<unsigned>(round_ % 60000);
        // Both pieces, then both back: the slot sends the record once it has the second.
        if (!call(s.host(TR104_SET, host), std::string("set host of ") + s.name) ||
            !call(s.port(TR104_SET, &port), std::string("set port of ") + s.name))
            return;
        char hostBack[kHostSize]{};
        unsigned portBack = 0;
        if (call(s.host(TR104_GET, hostBack), std::string("get host of ") + s.name))
            check(std::strcmp(host, hostBack) == 0, std::string(s.name) + " host", host, hostBack);
        if (call(s.port(TR104_GET, &portBack), std::string("get port of ") + s.name))
            check(port == portBack, std::string(s.name) + " port", std::to_string(port), std::to_string(portBack));
    }

    void credentials(unsigned line) {
        unsigned locate[TR104_LOCATE_COUNT] = {1, 1, line, 0};
        char user[66]{}, password[66]{};
        std::snprintf(user, sizeof user, "soak%d-%d-%llu", process_, thread_, round_);
        std::snprintf(password, sizeof password, "pw%llu-%d", round_ * 7919, thread_);
        if (!call(Tr104LineAuthUserName(TR104_SET, user, locate), "set user name") ||
            !call(Tr104LineAuthPassword(TR104_SET, password, locate), "set password"))
            return;
        char back[66]{};
        const std::string which = "line " + std::to_string(line) + " ";
        if (call(Tr104LineAuthUserName(TR104_GET, back, locate), "get user name"))
            check(std::strcmp(user, back) == 0, which + "user name", user, back);
        std::memset(back, 0, sizeof back);
        // The password is compared, never shown.
        if (call(Tr104LineAuthPassword(TR104_GET, back, locate), "get password"))
            check(std::strcmp(password, back) == 0, which + "password", "(hidden)", "(another)");
    }

    int process_;
    int thread_;
    bool verbose_;
    unsigned long long round_ = 0;
    Counts counts_;
};

// -------------------------------------------------------------- processes

// Puts standard output away unless asked for: the library's failure lines would drown the summary.
void quiet(bool verbose) {
    if (verbose) return;
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

bool startClient(unsigned kind) {
    const unsigned protocol = gProtocol == tr104sim::Protocol::H248 ? TR104_PROTOCOL_H248 : TR104_PROTOCOL_SIP;
    __atomic_store_n(&gTr104CurrProtocolType, protocol, __ATOMIC_RELAXED);
    return Tr104VoiceCfgInit(kind) == 0;
}

// The voice process: a child that answers from the simulated store until it is stopped.
pid_t startVoiceProcess() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        quiet(false);
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        sigprocmask(SIG_BLOCK, &stop, nullptr);
        tr104sim::Simulator sim;
        tr104sim::Store store(gProtocol);
        tr104sim::installAll(store);
        sim.setResponder(store.responder());
        sim.setRecording(false);
        const char ok = sim.start() ? 1 : 0;
        (void)!write(ready[1], &ok, 1);
        int signal = 0;
        sigwait(&stop, &signal);
        sim.stop();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    const bool started = pid > 0 && read(ready[0], &ok, 1) == 1 && ok == 1;
    close(ready[0]);
    return started ? pid : -1;
}

// Runs the probe in a client process of its own (its pending pieces end with it).
std::vector<Plain> probeInChild(bool verbose) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        quiet(verbose);
        if (startClient(5))
            for (const Plain& p : probe()) (void)!write(out[1], &p, sizeof p);
        _exit(0);
    }
    close(out[1]);
    std::vector<Plain> found;
    Plain p;
    while (read(out[0], &p, sizeof p) == static_cast<ssize_t>(sizeof p)) found.push_back(p);
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return found;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tr104soak [--protocol sip|h248] [--processes N (1-%d)] [--threads M] [--seconds S] "
                 "[--verbose]\n",
                 kMaxProcesses);
    return 2;
}

}  // namespace

// The program's msgsnd comes before the C library's for libtr104 too (tools/interpose): it notes the
// commands of the probe's requests and sends as the C library does.
extern "C" __attribute__((visibility("default"))) int msgsnd(int msqid, const void* msgp, size_t msgsz, int msgflg) {
    if (gNoting)
        if (const auto cmd = tr104interpose::requestCommand(msqid, msgp, msgsz)) gCommands.push_back(*cmd);
    return tr104interpose::nextMsgsnd(msqid, msgp, msgsz, msgflg);
}

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--protocol" && more) {
            const std::string_view name = argv[++i];
            if (name == "sip") o.protocol = tr104sim::Protocol::Sip;
            else if (name == "h248") o.protocol = tr104sim::Protocol::H248;
            else return usage();
        } else if (a == "--processes" && more) o.processes = std::atoi(argv[++i]);
        else if (a == "--threads" && more) o.threads = std::atoi(argv[++i]);
        else if (a == "--seconds" && more) o.seconds = std::atof(argv[++i]);
        else if (a == "--verbose") o.verbose = true;
        else return usage();
    }
    if (o.processes < 1 || o.processes > kMaxProcesses || o.threads < 1 || o.threads > 64 || o.seconds <= 0)
        return usage();
    gProtocol = o.protocol;
    // The server and credential pairs are the SIP agent's.
    const bool sip = o.protocol == tr104sim::Protocol::Sip;
    const std::size_t serverPairs = sip ? std::size(kServers) : 0;
    const unsigned credentialPairs = sip ? TR104_LINE_COUNT : 0;

    // A private IPC namespace (the fixed keys are the gateway's), a scratch configuration directory
    // and a restart command that does nothing.
    if (unshare(geteuid() == 0 ? CLONE_NEWIPC : (CLONE_NEWUSER | CLONE_NEWIPC)) != 0) {
        std::perror("unshare");
        return 1;
    }
    char dir[] = "/tmp/tr104soak-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("TR104_CONFIG_DIR", dir, 1);
    setenv("TR104_RESTART_COMMAND", "true", 1);
    setenv("TR104_RESTART_DELAY_MS", "0", 1);

    const pid_t voice = startVoiceProcess();
    if (voice < 0) {
        std::fprintf(stderr, "cannot start the simulated voice process\n");
        return 1;
    }
    const std::vector<Plain> plains = probeInChild(o.verbose);
    if (plains.empty()) {
        std::fprintf(stderr, "the probe found no plain parameter\n");
        kill(voice, SIGTERM);
        waitpid(voice, nullptr, 0);
        return 1;
    }
    if (o.verbose)
        for (const Plain& v : plains)
            std::fprintf(stderr, "soaked: %s (setting %u)\n", tr104ctl::pathOf(*v.row, v.locate).c_str(), v.group);
    const int workers = o.processes * o.threads;
    std::vector<unsigned> groups;
    for (const Plain& v : plains) groups.push_back(v.group);
    std::sort(groups.begin(), groups.end());
    const auto records = std::unique(groups.begin(), groups.end()) - groups.begin();
    std::printf("%s, %d processes x %d threads for %.1f s: %zu plain values of %td settings, %zu server pairs, "
                "%u credential pairs\n",
                sip ? "SIP" : "H.248", o.processes, o.threads, o.seconds, plains.size(), records, serverPairs,
                credentialPairs);
    std::fflush(stdout);

    int results[2];
    if (pipe(results) != 0) return 1;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
    std::vector<pid_t> clients;
    for (int p = 0; p < o.processes; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(results[0]);
            quiet(o.verbose);
            Counts total;
            if (!startClient(static_cast<unsigned>(p + 1))) {
                total.failed = 1;
            } else {
                std::vector<Worker> ws;
                ws.reserve(static_cast<std::size_t>(o.threads));
                for (int t = 0; t < o.threads; ++t) ws.emplace_back(p, t, o.verbose);
                // Every value has one owner among all the workers; a slot has one worker in a process.
                for (const Plain& v : plains) {
                    const int owner = static_cast<int>(v.group % static_cast<unsigned>(workers));
                    if (owner / o.threads == p) ws[owner % o.threads].plains.push_back(&v);
                }
                for (std::size_t s = 0; s < serverPairs; ++s)
                    if (static_cast<int>((s + 1) % workers) / o.threads == p)
                        ws[(s + 1) % workers % o.threads].servers.push_back(&kServers[s]);
                for (unsigned line = 1; line <= credentialPairs; ++line)
                    if (static_cast<int>((line - 1) % o.processes) == p)
                        ws[o.threads - 1].credentialLines.push_back(line);
                std::vector<std::thread> threads;
                for (Worker& w : ws) threads.emplace_back([&w, end] { w.run(end); });
                for (auto& t : threads) t.join();
                for (const Worker& w : ws) {
                    total.calls += w.counts().calls;
                    total.failed += w.counts().failed;
                    total.wrong += w.counts().wrong;
                    total.readBacks += w.counts().readBacks;
                }
            }
            (void)!write(results[1], &total, sizeof total);
            _exit(0);
        }
        if (pid > 0) clients.push_back(pid);
    }
    close(results[1]);
    Counts total, one;
    int reported = 0;
    while (read(results[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one)) {
        total.calls += one.calls;
        total.failed += one.failed;
        total.wrong += one.wrong;
        total.readBacks += one.readBacks;
        ++reported;
    }
    for (pid_t c : clients) waitpid(c, nullptr, 0);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    kill(voice, SIGTERM);
    waitpid(voice, nullptr, 0);
    rmdir(dir);

    std::printf("calls %lld, calls per second %.0f, failed calls %lld, read-backs %lld, wrong read-backs %lld\n",
                total.calls, static_cast<double>(total.calls) / elapsed, total.failed, total.readBacks, total.wrong);
    if (reported != o.processes) std::printf("%d of %d client processes did not report\n", o.processes - reported,
                                             o.processes);
    return (total.wrong != 0 || total.readBacks == 0 || reported != o.processes) ? 1 : 0;
}
