// SIP servers: the records that the gets ask for and that the slot handlers
// send (host and port joined, or completed from the current record), the
// checks on hosts, ports and transports, the proxy in use, and the change
// notifications handed to the TR-069 agent.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/send_failure.hpp"
#include "support/sim_fixture.hpp"
#include "tr069_agent.h"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104sim/notifications.hpp"
#include "v2lin.h"

namespace {

using namespace std::chrono_literals;
using tr104::SipServerRecord;
using tr104sim::Rule;
using Clock = std::chrono::steady_clock;

using HostFn = int (*)(unsigned int, char*);
using PortFn = int (*)(unsigned int, unsigned int*);

// One row per server: its host and port functions, the slot where a host or a port waits for the
// other, and the texts expected for each outcome. The tests loop over the rows, so a nullptr
// member is not a gap but marks a server that behaves differently there, and the loops branch on
// it.
struct Server {
    const char* name;
    HostFn host;
    PortFn port;
    // Differs in each row, so a host waiting for one server cannot be completed by the port of
    // another.
    unsigned slot;
    // The rows use 1 for a primary and 2 for a secondary. Both servers of a pair share the same
    // two commands, so in a request this flag is what tells them apart.
    unsigned flag;  // nServerFlag
    unsigned getCmd;
    unsigned setCmd;
    // When false, the registrar case, the word goes out as 0 if host and port both came, and as
    // fetched if the record had to be completed.
    bool computesUse;        // the handler computes nUseIpOrHostname from the host
    const char* tooLong;     // nullptr: a longer host is cut to 65 characters
    const char* badPort;     // for 65536
    const char* hostGetFail;
    const char* portGetFail;
    const char* hostTrace;   // of a get of kTracedHost; nullptr: none
    const char* portTrace;   // of a get of port 5070; nullptr: none
    const char* hostArg;
    const char* portArg;
    const char* handler;
    const char* handlerGetFail;  // the current record cannot be fetched; nullptr: nothing printed
    const char* sendFail;
};

// The hostTrace texts in the rows spell this host out again, as the portTrace texts do with port
// 5070. Change them together, or the get test no longer finds its trace.
constexpr const char* kTracedHost = "sip-host.example";

// The order of the rows matters: the references below pick rows by index.
const Server kServers[] = {
    {"proxy", Tr104SipProxyServerIp, Tr104SipProxyServerPort, 3, 1, 0x4009, 0x4008, true,
     "param error, proxy server addr len too long\n", "param error, pProxyServerPort [65536] is error\n",
     "GetProxyServerIp error \n", "get ProxyServerPort error \n", "get Proxy Server Ip [sip-host.example] \n",
     "get Proxy Server Port [5070] \n", "pProxyServerIp", "pProxyServerPort", "setProxyServer",
     "get ProxyServer config failed.\n", "SET_PROXY_CFG_ID msg snd failed.\n"},
    {"secondary proxy", Tr104SipSecondaryProxyServerIp, Tr104SipSecondaryProxyServerPort, 4, 2, 0x4009, 0x4008, true,
     "param error, snd proxy server addr len too long\n", "param error, pSecondaryProxyServerPort [65536] is error\n",
     "get secondary proxy server error. \n", "get secondary proxy server port error \n",
     "get pSecondaryProxyServerIp[sip-host.example] ok\n", "get usPort[5070]\n", "pSecondaryProxyServerIp",
     "pSecondaryProxyServerPort", "setSecondaryProxyServer", "get secondary proxy server config failed.\n",
     "SET_PROXY_CFG_ID msg snd failed.\n"},
    {"registrar", Tr104SipRegistrarServerIp, Tr104SipRegistrarServerPort, 1, 1, 0x4006, 0x4005, false,
     "param error, reg server addr len too long\n", "param error, pRegServerPort [65536] is error\n",
     "GetRegServerIp error \n", "get pRegServerPort error \n", "Get Reg Server Ip [sip-host.example] \n", nullptr,
     "pRegServerIp", "pRegServerPort", "setRegServer", nullptr, "SET_REGISTRAR_CFG_ID msg snd failed.\n"},
    {"secondary registrar", Tr104SipSecondaryRegServerIp, Tr104SipSecondaryRegServerPort, 2, 2, 0x4006, 0x4005, false,
     "param error, snd reg server addr len too long\n", "param error,pSecondaryRegServerPort [65536]error\n",
     "GetSecondaryRegServerIp error \n", "get pSecondaryRegServerPort error \n", nullptr, nullptr,
     "pSecondaryRegServerIp", "pSecondaryRegServerPort", "setSecondaryRegServer", nullptr,
     "SET_REGISTRAR_CFG_ID msg snd failed.\n"},
    {"outbound proxy", Tr104SipOutboundProxyIp, Tr104SipOutboundProxyPort, 8, 1, 0x4004, 0x4003, true,
     "param error, OutboundProxy Ip addr len too long\n", "param error, pOutBoundProxyServerPort [65536] is error\n",
     "Get pOutboundProxyIp error \n", "get OutBoundProxyServerPort error \n", nullptr, nullptr, "pOutboundProxyIp",
     "pOutBoundProxyPort", "setOutBoundProxyServer", "get OutboundProxyServer config failed.\n",
     "SET_OUT_BOUND_CFG_ID msg snd failed.\n"},
    {"secondary outbound proxy", Tr104SipSecondaryOutboundProxyIp, Tr104SipSecondaryOutboundProxyPort, 9, 2, 0x4004,
     0x4003, true, nullptr, "param error, pSecOutBoundProxyServerPort [65536] is error\n",
     "GetSecOutboundProxyIp error \n", "get SecOutBoundProxyServerPort error \n", nullptr, nullptr,
     "pSecOutboundProxyIp", "pSecOutBoundProxyPort", "setSecondaryOutBoundProxyServer",
     "get OutboundProxyServer config failed.\n", "SET_OUT_BOUND_CFG_ID msg snd failed.\n"},
};

// These bind by position, so a row inserted or moved in the table makes them name another server
// without any compile error.
const Server& kProxyRow = kServers[0];
const Server& kRegistrarRow = kServers[2];
const Server& kOutboundRow = kServers[4];
const Server& kSecondaryOutboundRow = kServers[5];

// Builds both the replies given to the simulator and the records expected from the library.
// Arguments left out stay zero, so serverRecord(1) is exactly what a get for a primary server
// should send.
SipServerRecord serverRecord(unsigned flag, const std::string& host = "", unsigned port = 0, unsigned use = 0) {
    SipServerRecord r;
    // Clears padding and the fields not set here as well, because records are later compared byte
    // by byte.
    std::memset(&r, 0, sizeof r);
    r.nServerFlag = flag;
    r.nUseIpOrHostname = use;
    // A host as long as the field is copied without a terminator, which some tests want. A longer
    // one is cut to the field instead of running into the next member.
    std::memcpy(r.aHostAddr, host.data(), std::min(host.size(), sizeof r.aHostAddr));
    r.usPort = static_cast<std::uint16_t>(port);
    return r;
}

using tr104test::sameBytes;

// Shows four fields only. If two records differ just in aActiveHostAddr or aReserved, the
// comparison fails although both descriptions read the same.
std::string describe(const SipServerRecord& r) {
    return "flag " + std::to_string(r.nServerFlag) + " use " + std::to_string(r.nUseIpOrHostname) + " host [" +
           std::string(r.aHostAddr, strnlen(r.aHostAddr, sizeof r.aHostAddr)) + "] port " + std::to_string(r.usPort);
}

// The debug lines in out: one for each line printed.
int debugLines(const std::string& out) { return tr104test::countOf(out, "\n[m:"); }

// Starts each test with empty slots, a long deferral and known transports. The library keeps this
// state for the whole process, so without the reset a test would depend on the ones run before it.
class Servers : public tr104test::StartedFixture {
protected:
    void SetUp() override {
        StartedFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the library is used.
        if (HasFatalFailure()) return;
        // What an earlier test of this process may have left.
        setDebug(0);
        // In milliseconds. Five seconds is long enough that a slot's timer does not normally run
        // out by itself during a test; tests that need the expiry force it or lower this value.
        gTr104CfgParamTimeout = 5000;
        // Drops a host or port still waiting in a slot. Left there, it would pair with the first
        // set of the next test and send a record nobody expects.
        for (const Server& s : kServers) resetTr104CfgParamInfo(s.slot);
        // The transport tests begin by reading UDP, and a transport set by an earlier test would
        // still be there. The text is a local array because the functions take a plain char
        // pointer.
        for (auto fn : kTransports) {
            char udp[] = "UDP";
            ASSERT_EQ(fn(1, udp), 0);
        }
    }
    // The library starts once per process, as the kind of the first test: every test of this
    // program asks for kind 1, whose inbound thread the notifications need.
    unsigned clientKind() const override { return 1; }
    // The inbound thread reads the switch while it handles a notification.
    static void setDebug(unsigned on) { __atomic_store_n(&gTr104CfgDebug, on, __ATOMIC_RELAXED); }

    static constexpr HostFn kTransports[] = {Tr104SipProxyServerTransport, Tr104SipSecondaryProxyServerTransport,
                                             Tr104SipRegistrarServerTransport, Tr104SipSecondaryRegServerTransport};

    // A slot counts as empty when no piece is flagged, it is not marked as started and its
    // watchdog is off. Checking the flag alone would miss a timer that is still running and would
    // later fire on a slot without pieces.
    static bool slotEmpty(unsigned slot) {
        return getTr104CfgParamInfoCfgFlag(slot) == 0 && gTr104CfgParamInfo[slot].started == 0 &&
               v2linWdIsArmed(watchdog(slot)) == 0;
    }
    // The requests of one command, after waiting for `total` requests in all.
    std::vector<tr104sim::Request> sent(unsigned cmd, std::size_t total) {
        // Waiting comes first because requests may arrive after the call that caused them.
        // Settling and then comparing the exact count catches a surplus request that a wait for at
        // least this many would let pass.
        EXPECT_TRUE(sim.waitForRequests(total, 2s));
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), total);
        return sim.requestsFor(cmd);
    }
    // The total covers all commands since the last clear: 1 when host and port both came, 2 when
    // the handler first had to fetch the current record. The assertion on the size returns from
    // this helper only, so the calling test carries on after it fails.
    void expectOneRecord(unsigned cmd, std::size_t total, const SipServerRecord& expected) {
        const auto reqs = sent(cmd, total);
        ASSERT_EQ(reqs.size(), 1u);
        const auto got = reqs[0].record<SipServerRecord>();
        EXPECT_TRUE(sameBytes(got, expected)) << describe(got) << " instead of " << describe(expected);
    }
    // Runs a slot's timer now and returns what it printed.
    static std::string expireCaptured(unsigned slot) {
        // The capture is stopped before the check, so that a failure message goes to the real
        // output and not into the returned text.
        tr104test::StdoutCapture cap;
        const int fired = v2linWdFireNow(watchdog(slot));
        std::string out = cap.stop();
        EXPECT_EQ(fired, 0);
        return out;
    }
};

// ------------------------------------------------------------------ gets

TEST_F(Servers, GetsAskForTheServerByItsFlagAndReadItsRecord) {
    // The traces and error texts are printed only while this switch is on, and SetUp turns it off
    // again for the next test.
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        sim.clearRequests();
        SipServerRecord reply = serverRecord(s.flag, kTracedHost, 5070, 0);
        // A different text in the neighbouring host field shows up if a get reads the address in
        // use instead of the configured one.
        std::memcpy(reply.aActiveHostAddr, "in-use", 6);
        sim.setRule(s.getCmd, Rule::replyWith(reply));
        char text[80];
        // With the buffer full of x, a host copied without its terminator would be followed by x
        // characters and fail the comparison.
        std::memset(text, 'x', sizeof text);
        unsigned port = 0;
        tr104test::StdoutCapture cap;
        const int hostRc = s.host(0, text);
        // Peeking leaves the capture running, so the length of the output so far marks where the
        // host get ends and the port get begins.
        const std::string hostOut = cap.peek();
        const int portRc = s.port(0, &port);
        const std::string out = cap.stop();
        const std::string portOut = out.substr(hostOut.size());
        ASSERT_EQ(hostRc, 0);
        ASSERT_EQ(portRc, 0);
        EXPECT_STREQ(text, kTracedHost);
        EXPECT_EQ(port, 5070u);
        // Each get prints its trace, or nothing.
        EXPECT_EQ(debugLines(hostOut), s.hostTrace != nullptr ? 1 : 0) << hostOut;
        EXPECT_EQ(debugLines(portOut), s.portTrace != nullptr ? 1 : 0) << portOut;
        if (s.hostTrace != nullptr) {
            EXPECT_NE(hostOut.find(std::string("] ") + s.hostTrace), std::string::npos) << hostOut;
        }
        if (s.portTrace != nullptr) {
            EXPECT_NE(portOut.find(std::string("] ") + s.portTrace), std::string::npos) << portOut;
        }
        const auto reqs = sim.requests();
        ASSERT_EQ(reqs.size(), 2u);
        for (const auto& r : reqs) {
            EXPECT_EQ(r.cmd, s.getCmd);
            // Host, port and the use word must be zero in the question, even though the caller's
            // buffer holds other bytes.
            EXPECT_TRUE(sameBytes(r.record<SipServerRecord>(), serverRecord(s.flag)));  // only the flag
        }
    }
}

TEST_F(Servers, FailedGetLeavesTheValueAndSaysWhat) {
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        // The simulator answers with its failure marker, so the request itself gets through and it
        // is the reply that makes both gets return -1.
        sim.setRule(s.getCmd, Rule::failureMarker());
        char text[8] = "keep";
        unsigned port = 77;
        tr104test::StdoutCapture cap;
        const int hostRc = s.host(0, text);
        const std::string hostOut = cap.peek();
        const int portRc = s.port(0, &port);
        const std::string out = cap.stop();
        const std::string portOut = out.substr(hostOut.size());
        EXPECT_EQ(hostRc, -1);
        EXPECT_EQ(portRc, -1);
        EXPECT_STREQ(text, "keep");
        EXPECT_EQ(port, 77u);
        // The text is searched together with the closing bracket of the debug prefix, so it must
        // stand at the start of the message.
        EXPECT_NE(hostOut.find(std::string("] ") + s.hostGetFail), std::string::npos) << hostOut;
        EXPECT_NE(portOut.find(std::string("] ") + s.portGetFail), std::string::npos) << portOut;
    }
}

// A host of 69 characters from the voice process is handed on cut to 65, terminated.
TEST_F(Servers, HostOfTheVoiceProcessIsHandedOnWithinItsLength) {
    sim.setRule(0x4009, Rule::replyWith(serverRecord(1, std::string(70, 'h'))));
    char text[80];
    // The x filling makes a missing terminator visible: the string would go on with x after the 65
    // h characters.
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(Tr104SipProxyServerIp(0, text), 0);
    EXPECT_EQ(std::string(text), std::string(65, 'h'));
}

// --------------------------------------------------- host and port joined

TEST_F(Servers, HostAndPortWithinTheDeferralGoOutAsOneRecord) {
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        sim.clearRequests();
        char host[] = "10.0.0.1";
        unsigned port = 5061;
        EXPECT_EQ(s.host(1, host), 0);
        // The flag is a set of bits: 1 means the host is stored, 2 the port. With only the host
        // present the handler waits, and the watchdog is armed to end that wait.
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 1);
        EXPECT_EQ(v2linWdIsArmed(watchdog(s.slot)), 1);
        // The port adds the missing bit, so the handler runs inside this call and does not wait
        // for the timer. That is why the return value already tells whether the send worked.
        EXPECT_EQ(s.port(1, &port), 0);  // the handler's result
        // One set, nothing fetched: the registrars send nUseIpOrHostname 0, the others compute it.
        expectOneRecord(s.setCmd, 1, serverRecord(s.flag, "10.0.0.1", 5061, s.computesUse ? 1 : 0));
        EXPECT_TRUE(slotEmpty(s.slot));
    }
}

TEST_F(Servers, PortAloneIsCompletedFromTheCurrentRecordWhenTheDeferralRunsOut) {
    // Short enough to let the real timer run out here, where other tests fire it by hand.
    gTr104CfgParamTimeout = 200;
    // The registrar keeps the word it fetched: 0 although its host is a dotted address.
    SipServerRecord current = serverRecord(1, "10.1.1.1", 5060, 0);
    // These two fields are filled so that a handler passing on the whole fetched record would
    // fail. The set must carry zeros in them and take over only the use word and the host.
    std::memcpy(current.aActiveHostAddr, "not sent", 8);
    current.aReserved[0] = 9;
    sim.setRule(0x4006, Rule::replyWith(current));
    unsigned port = 5070;
    // Taken before the set, so the measured time includes the whole deferral and cannot come out
    // shorter than it.
    const auto start = Clock::now();
    ASSERT_EQ(Tr104SipRegistrarServerPort(1, &port), 0);
    ASSERT_TRUE(sim.waitForRequests(2, 3s));
    // Only the lower bound is checked: a busy machine may run the timer late, but it must not run
    // early.
    EXPECT_GE(Clock::now() - start, 200ms);
    const auto reqs = sim.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].cmd, 0x4006u);
    EXPECT_TRUE(sameBytes(reqs[0].record<SipServerRecord>(), serverRecord(1)));
    EXPECT_EQ(reqs[1].cmd, 0x4005u);
    const auto got = reqs[1].record<SipServerRecord>();
    EXPECT_TRUE(sameBytes(got, serverRecord(1, "10.1.1.1", 5070, 0))) << describe(got);
    EXPECT_TRUE(sim.settle());
    EXPECT_TRUE(slotEmpty(1));
}

TEST_F(Servers, NewHostReplacesTheWholeFetchedHost) {
    // The old host is much longer than the new one on purpose. If only the new characters were
    // copied over it, the record would still hold o characters after a.b, and the byte comparison
    // would find them.
    sim.setRule(0x4009, Rule::replyWith(serverRecord(1, std::string(69, 'o'), 5060, 1)));
    char host[] = "a.b";
    ASSERT_EQ(Tr104SipProxyServerIp(1, host), 0);
    // Fires the timer of slot 3, the proxy's, because no port is coming to complete the pair.
    expire(3);
    // Two requests, the fetch and the set. The port stays 5060 as fetched, while the use word
    // drops from 1 to 0 because a.b is not a dotted address.
    expectOneRecord(0x4008, 2, serverRecord(1, "a.b", 5060, 0));
}

TEST_F(Servers, UseIpOrHostnameFollowsTheHostExceptForTheRegistrars) {
    const struct {
        const char* host;
        unsigned use;
    } hosts[] = {{"10.0.0.1", 1}, {"sip.example.com", 0}, {"", 1}};
    for (const Server* s : {&kProxyRow, &kSecondaryOutboundRow, &kRegistrarRow}) {
        for (const auto& h : hosts) {
            SCOPED_TRACE(std::string(s->name) + " [" + h.host + "]");
            sim.clearRequests();
            // The sets take a writable buffer, so the literal is copied. The longest host in the
            // table has 15 characters, and a longer one added there must stay below 32.
            char host[32];
            std::strcpy(host, h.host);
            unsigned port = 5060;
            ASSERT_EQ(s->host(1, host), 0);
            ASSERT_EQ(s->port(1, &port), 0);
            expectOneRecord(s->setCmd, 1, serverRecord(s->flag, h.host, 5060, s->computesUse ? h.use : 0));
        }
    }
}

// When only the port came, the host that decides nUseIpOrHostname is the fetched one; the registrars
// keep the fetched word instead.
TEST_F(Servers, UseIpOrHostnameFollowsTheFetchedHostWhenOnlyThePortCame) {
    // The fetched word is the opposite of the computed one in both rows, so the value sent shows
    // which of the two was used.
    const struct {
        const char* host;
        unsigned fetchedUse;
        unsigned computedUse;
    } hosts[] = {{"10.2.2.2", 0, 1}, {"sip.example.com", 1, 0}};
    for (const Server* s : {&kProxyRow, &kOutboundRow, &kRegistrarRow}) {
        for (const auto& h : hosts) {
            SCOPED_TRACE(std::string(s->name) + " [" + h.host + "]");
            sim.clearRequests();
            sim.setRule(s->getCmd, Rule::replyWith(serverRecord(s->flag, h.host, 5060, h.fetchedUse)));
            unsigned port = 5071;
            ASSERT_EQ(s->port(1, &port), 0);
            expire(s->slot);
            expectOneRecord(s->setCmd, 2, serverRecord(s->flag, h.host, 5071, s->computesUse ? h.computedUse : h.fetchedUse));
            EXPECT_TRUE(slotEmpty(s->slot));
        }
    }
}

// From the timer a handler's failure is only printed, under the handler's name; the registrars print
// nothing of a failed fetch.
TEST_F(Servers, HandlerThatCannotFetchSendsNothingAndEmptiesTheSlot) {
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        sim.clearRequests();
        sim.setRule(s.getCmd, Rule::failureMarker());
        unsigned port = 5060;
        ASSERT_EQ(s.port(1, &port), 0);
        const std::string out = expireCaptured(s.slot);
        // The debug prefix carries the name of the printing function, which tells the handler's
        // own message from those of the functions it calls.
        const std::string handler = std::string("[") + s.handler + ",";
        if (s.handlerGetFail != nullptr) {
            EXPECT_NE(out.find(handler), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("] ") + s.handlerGetFail), std::string::npos) << out;
        } else {
            // A registrar's failed fetch must leave no line under the handler's name; the missing
            // set below is then the only sign of it.
            EXPECT_EQ(out.find(handler), std::string::npos) << out;
        }
        // This line belongs to a set that completes a slot, as the next test shows, and must not
        // appear when the timer ran the handler.
        EXPECT_EQ(out.find("set Param timeout failed.\n"), std::string::npos) << out;
        // The single request counted is the fetch that failed. Without a current record there is
        // no host to go with the port, so no set may follow.
        EXPECT_TRUE(sent(s.setCmd, 1).empty());
        EXPECT_TRUE(slotEmpty(s.slot));
    }
}

// The set that completes a slot returns the handler's result: a refused send gives -1, and the
// pieces are gone.
TEST_F(Servers, CompletingSetReturnsTheFailedSend) {
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        sim.clearRequests();
        char host[] = "10.0.0.1";
        unsigned port = 5061;
        ASSERT_EQ(s.host(1, host), 0);
        int rc = 0;
        int refused = 0;
        std::string out;
        {
            // Sends of the set command are refused while this object lives. The block ends it
            // before the next server's turn, and both results are read out while it and the
            // capture still exist.
            const tr104test::SendFailure failure(s.setCmd);
            tr104test::StdoutCapture cap;
            rc = s.port(1, &port);
            out = cap.stop();
            refused = failure.refused();
        }
        // Storing the port succeeded, but the caller gets the outcome of the handler that ran
        // within the call.
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(refused, 1);
        EXPECT_NE(out.find(std::string("[") + s.handler + ","), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("] ") + s.sendFail), std::string::npos) << out;
        EXPECT_NE(out.find("] set Param timeout failed.\n"), std::string::npos) << out;
        // The pieces are not kept for another try: after a failed send the caller has to set host
        // and port again.
        EXPECT_TRUE(slotEmpty(s.slot));
        EXPECT_TRUE(sim.settle());
        // Zero shows that the refused set never arrived, and also that nothing was fetched, since
        // host and port were both present.
        EXPECT_EQ(sim.requestCount(), 0u);
    }
}

// From the timer the refused send is printed, and no set is there to return it.
TEST_F(Servers, SendFailureFromTheTimerIsOnlyPrinted) {
    setDebug(1);
    for (const Server* s : {&kProxyRow, &kRegistrarRow, &kOutboundRow}) {
        SCOPED_TRACE(s->name);
        sim.clearRequests();
        // The fetch has to succeed here, or the handler would give up before it reaches the send
        // that is to be refused.
        sim.setRule(s->getCmd, Rule::replyWith(serverRecord(s->flag, "10.1.1.1", 5060)));
        unsigned port = 5062;
        ASSERT_EQ(s->port(1, &port), 0);
        std::string out;
        int refused = 0;
        {
            const tr104test::SendFailure failure(s->setCmd);
            out = expireCaptured(s->slot);
            refused = failure.refused();
        }
        EXPECT_EQ(refused, 1);
        EXPECT_NE(out.find(std::string("] ") + s->sendFail), std::string::npos) << out;
        // The set of the port returned 0 long before the timer ran, so this failure can reach
        // nobody through a return value.
        EXPECT_EQ(out.find("set Param timeout failed.\n"), std::string::npos) << out;
        EXPECT_TRUE(slotEmpty(s->slot));
        EXPECT_TRUE(sent(s->setCmd, 1).empty());  // only the fetch reached the voice process
    }
}

TEST_F(Servers, HandlerRefusesNullArguments) {
    unsigned char buffer[TR104_CFG_PARAM_BUFFER_SIZE] = {};
    IoSemMsgPara ctx;
    // The context is initialised so that the second call of each pair can fail only because of its
    // null buffer.
    tr104MsgInit(&ctx);
    for (auto handler : {setRegServer, setSecondaryRegServer, setProxyServer, setSecondaryProxyServer,
                         setOutBoundProxyServer, setSecondaryOutBoundProxyServer}) {
        EXPECT_EQ(handler(nullptr, buffer), -1);
        EXPECT_EQ(handler(&ctx, nullptr), -1);
    }
    EXPECT_TRUE(sim.settle());
    // Both refusals must come before the handler fetches or sends anything.
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Servers, SecondaryOutboundHandlerTracesWhatItSends) {
    setDebug(1);
    char host[] = "sip.example.com";
    unsigned port = 5062;
    // Stored before the capture starts. The port below completes the pair, so the captured text
    // holds what the handler printed.
    ASSERT_EQ(Tr104SipSecondaryOutboundProxyIp(1, host), 0);
    tr104test::StdoutCapture cap;
    const int rc = Tr104SipSecondaryOutboundProxyPort(1, &port);
    const std::string out = cap.stop();
    ASSERT_EQ(rc, 0);
    EXPECT_NE(out.find("[setSecondaryOutBoundProxyServer,"), std::string::npos) << out;
    EXPECT_NE(out.find("] pSetOutboundProxyCfg->aHostAddr=sip.example.com.port=5062.\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] setOutboundProxyServerParam.aHostAddr=sip.example.com.\n"), std::string::npos) << out;
    // The use word is 0 because sip.example.com is a name and not a dotted address.
    expectOneRecord(0x4003, 1, serverRecord(2, "sip.example.com", 5062, 0));
}

// ------------------------------------------------------ checks of the values

TEST_F(Servers, HostsOfMoreThan65CharactersAreRefusedOrCut) {
    setDebug(1);
    const std::string longest(65, 'a');
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        sim.clearRequests();
        // 66 characters are one over the limit and enough to be refused. The secondary outbound
        // proxy has no such message and gets 70, which it must accept and cut.
        std::string tooLong(s.tooLong == nullptr ? 70 : 66, 'b');
        tr104test::StdoutCapture cap;
        const int rc = s.host(1, tooLong.data());
        const std::string out = cap.stop();
        if (s.tooLong != nullptr) {
            EXPECT_EQ(rc, -2);
            EXPECT_NE(out.find(std::string("] ") + s.tooLong), std::string::npos) << out;
            EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 0);  // nothing stored
            // The longest host that is allowed, which checks the limit from the other side: 65
            // passes where 66 did not.
            std::string fits = longest;
            ASSERT_EQ(s.host(1, fits.data()), 0);
        } else {
            EXPECT_EQ(rc, 0);
        }
        // Completes the pair so that the stored host goes out and can be compared in full.
        unsigned port = 1;
        ASSERT_EQ(s.port(1, &port), 0);
        const std::string expected = s.tooLong == nullptr ? std::string(65, 'b') : longest;
        expectOneRecord(s.setCmd, 1, serverRecord(s.flag, expected, 1, 0));  // a host name, or not computed
    }
}

TEST_F(Servers, PortsUpTo65535AreAccepted) {
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        // The first value that does not fit the 16-bit port field; stored unchecked it would
        // become 0.
        unsigned port = 65536;
        tr104test::StdoutCapture cap;
        const int rc = s.port(1, &port);
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -2);
        EXPECT_NE(out.find(std::string("] ") + s.badPort), std::string::npos) << out;
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 0);
        port = 65535;
        EXPECT_EQ(s.port(1, &port), 0);
        // Only the port's bit is set, which also shows that the refused 65536 left nothing behind.
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 2);
        std::uint16_t stored;
        // The slot's buffer is laid out as a SipServerRecord. Copying the two bytes out avoids
        // reading them through a pointer of another type into a byte buffer.
        std::memcpy(&stored, getTr104CfgParamInfoParamBuffer(s.slot) + offsetof(SipServerRecord, usPort), sizeof stored);
        EXPECT_EQ(stored, 65535u);
        // Drops the waiting port, so that its timer does not later fetch and send a record for it.
        resetTr104CfgParamInfo(s.slot);
    }
}

TEST_F(Servers, NullValueAndBadFlagAreRefusedBeforeAnythingIsSent) {
    setDebug(1);
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        char host[] = "10.0.0.1";
        unsigned port = 5060;
        tr104test::StdoutCapture cap;
        // The null is tried once with a get and once with a set, since both directions have to
        // check the pointer. Flag 2 is neither and is refused even with a good value.
        const int results[] = {s.host(0, nullptr), s.port(1, nullptr), s.host(2, host), s.port(2, &port)};
        const std::string out = cap.stop();
        for (int rc : results) EXPECT_EQ(rc, -2);
        EXPECT_NE(out.find(std::string("] param error, ") + s.hostArg + " is null\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("] param error, ") + s.portArg + " is null\n"), std::string::npos) << out;
        // One line from the host function and one from the port function.
        EXPECT_EQ(tr104test::countOf(out, "] param error, nFlag[2]\n"), 2) << out;
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 0);
    }
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Servers, TransportsAreKeptHereAndCheckedWithCase) {
    setDebug(1);
    const struct {
        int (*fn)(unsigned int, char*);
        const char* arg;
    } transports[] = {
        {Tr104SipProxyServerTransport, "pProxyServerTransport"},
        {Tr104SipSecondaryProxyServerTransport, "pProxyServerTransport"},
        {Tr104SipRegistrarServerTransport, "pRegistrarServerTransport"},
        {Tr104SipSecondaryRegServerTransport, "pRegServerTransport"},
    };
    // Each round reads the start value, sets a good one, then tries three bad calls. The failed
    // set of tcp changes the stored text, so the order of these steps matters for the last check.
    for (const auto& t : transports) {
        SCOPED_TRACE(t.arg);
        // The question mark shows whether the get wrote anything at all.
        char value[16] = "?";
        ASSERT_EQ(t.fn(0, value), 0);
        EXPECT_STREQ(value, "UDP");
        char sctp[] = "SCTP";
        ASSERT_EQ(t.fn(1, sctp), 0);
        ASSERT_EQ(t.fn(0, value), 0);
        EXPECT_STREQ(value, "SCTP");
        char lower[] = "tcp";
        tr104test::StdoutCapture cap;
        // In order: a transport in lower case, a null pointer and a flag that is neither get nor
        // set. The last one passes the current SCTP, so only its flag can be at fault.
        const int results[] = {t.fn(1, lower), t.fn(0, nullptr), t.fn(2, value)};
        const std::string out = cap.stop();
        for (int rc : results) EXPECT_EQ(rc, -2);
        EXPECT_NE(out.find(std::string("] param error, ") + t.arg + "[tcp]\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("] param error, ") + t.arg + " is null\n"), std::string::npos) << out;
        ASSERT_EQ(t.fn(0, value), 0);
        EXPECT_STREQ(value, "");  // cleared before the check
    }
    // Each server has its own transport.
    char tls[] = "TLS";
    // By now the loop has left all four transports empty, so a TLS that turned up at the proxy
    // could only come from shared storage.
    ASSERT_EQ(Tr104SipRegistrarServerTransport(1, tls), 0);
    char value[16];
    ASSERT_EQ(Tr104SipProxyServerTransport(0, value), 0);
    EXPECT_STREQ(value, "");
    ASSERT_EQ(Tr104SipRegistrarServerTransport(0, value), 0);
    EXPECT_STREQ(value, "TLS");
    EXPECT_TRUE(sim.settle());
    // Transports are not sent to the voice process, neither when set nor when read.
    EXPECT_EQ(sim.requestCount(), 0u);
}

// A get running beside a set sees the old or the new transport, never a cleared or half-written one.
TEST_F(Servers, TransportGetBesideASetSeesAWholeText) {
    // Atomic because the setter thread writes it while this thread polls it.
    std::atomic<bool> done{false};
    std::thread setter([&] {
        char tcp[] = "TCP";
        char sctp[] = "SCTP";
        // Alternating texts of different length make a half-written value recognisable, as it
        // would match none of the whole ones.
        for (int i = 0; i < 2000; ++i) (void)Tr104SipProxyServerTransport(1, i % 2 == 0 ? tcp : sctp);
        done = true;
    });
    int odd = 0;
    std::string seen;
    while (!done) {
        char value[16] = "?";
        // UDP is allowed because SetUp stored it and a get may run before the first set.
        if (Tr104SipProxyServerTransport(0, value) != 0 ||
            (std::strcmp(value, "UDP") != 0 && std::strcmp(value, "TCP") != 0 && std::strcmp(value, "SCTP") != 0)) {
            // Counted and not asserted on the spot: a fatal assertion would leave the test with
            // the thread still joinable, and destroying it then ends the program.
            ++odd;
            seen = value;
        }
    }
    setter.join();
    EXPECT_EQ(odd, 0) << "last seen [" << seen << "]";
}

TEST_F(Servers, ProxyInUseIsAskedWithFlagZero) {
    setDebug(1);
    // The configured host and the one in use differ, so the answer shows which field was read.
    SipServerRecord reply = serverRecord(1, "configured.example");
    std::memcpy(reply.aActiveHostAddr, "10.9.9.9", 8);
    sim.setRule(0x4009, Rule::replyWith(reply));
    char text[80] = {};
    tr104test::StdoutCapture cap;
    const int rc = Tr104ActiveSipProxyServer(0, text);
    const std::string out = cap.stop();
    ASSERT_EQ(rc, 0);
    EXPECT_STREQ(text, "10.9.9.9");
    // The function named in the prefix is not the one called here, so a search for the public name
    // followed by a comma would fail.
    EXPECT_NE(out.find("[Tr104ActiveSipProxyServerSip,"), std::string::npos) << out;
    EXPECT_NE(out.find("] get current Proxy Server Ip [10.9.9.9] \n"), std::string::npos) << out;
    const auto reqs = sim.requests();
    ASSERT_EQ(reqs.size(), 1u);
    // Flag 0 goes out although the reply carries flag 1: the question is for the proxy in use, not
    // for the primary or the secondary.
    EXPECT_TRUE(sameBytes(reqs[0].record<SipServerRecord>(), serverRecord(0)));
    // Anything but a get is accepted without effect.
    std::strcpy(text, "keep");
    // Unlike the host and port functions, which refuse flag 2 with -2, this one returns 0 for
    // other flags and leaves the text alone.
    EXPECT_EQ(Tr104ActiveSipProxyServer(1, text), 0);
    EXPECT_EQ(Tr104ActiveSipProxyServer(7, text), 0);
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(Tr104ActiveSipProxyServer(0, nullptr), -2);
    EXPECT_TRUE(sim.settle());
    // Still the one request of the first get, so none of the later calls asked the voice process.
    EXPECT_EQ(sim.requestCount(), 1u);
}

TEST_F(Servers, ProxyInUseThatCannotBeReadLeavesTheValue) {
    setDebug(1);
    sim.setRule(0x4009, Rule::failureMarker());
    char text[16] = "keep";
    tr104test::StdoutCapture cap;
    const int rc = Tr104ActiveSipProxyServer(0, text);
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_STREQ(text, "keep");
    EXPECT_NE(out.find("] GetProxyServerIp error \n"), std::string::npos) << out;
    // The success trace must be missing, as there is no address it could show.
    EXPECT_EQ(out.find("get current Proxy Server Ip"), std::string::npos) << out;
}

// The host of the proxy in use comes from a field of 156 bytes and is handed on with at most 65
// characters.
TEST_F(Servers, ProxyInUseIsHandedOnWithinItsLength) {
    SipServerRecord reply = serverRecord(1);
    // Filled to its last byte, so there is no terminator to stop a copy that trusts the field to
    // hold one.
    std::memset(reply.aActiveHostAddr, 'q', sizeof reply.aActiveHostAddr);
    sim.setRule(0x4009, Rule::replyWith(reply));
    // Larger than the whole source field, so a copy that ignored the limit of 65 would still fit
    // and show up as a failed comparison, not as a broken stack.
    char text[200];
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(Tr104ActiveSipProxyServer(0, text), 0);
    EXPECT_EQ(std::string(text), std::string(65, 'q'));
}

TEST_F(Servers, RoundTripThroughTheStore) {
    // From here on the simulator answers from a store that sets change, so a value can be written
    // and read back.
    useStore(tr104sim::Protocol::Sip);
    char text[80];
    unsigned port = 0;
    ASSERT_EQ(Tr104SipProxyServerIp(0, text), 0);
    EXPECT_STREQ(text, "10.0.0.10");
    ASSERT_EQ(Tr104ActiveSipProxyServer(0, text), 0);
    EXPECT_STREQ(text, "10.0.0.10");
    char host[] = "proxy.voip.example";
    unsigned newPort = 5080;
    ASSERT_EQ(Tr104SipSecondaryProxyServerIp(1, host), 0);
    ASSERT_EQ(Tr104SipSecondaryProxyServerPort(1, &newPort), 0);
    // Three requests: the two gets above and one set, because host and port of the secondary went
    // out together. The set has to arrive before the values are read back.
    ASSERT_TRUE(sim.waitForRequests(3, 2s));
    ASSERT_EQ(Tr104SipSecondaryProxyServerIp(0, text), 0);
    ASSERT_EQ(Tr104SipSecondaryProxyServerPort(0, &port), 0);
    EXPECT_STREQ(text, "proxy.voip.example");
    EXPECT_EQ(port, 5080u);
    ASSERT_EQ(Tr104SipProxyServerIp(0, text), 0);
    EXPECT_STREQ(text, "10.0.0.10");  // the primary is untouched
    // The outbound proxy's port alone keeps the host the store has.
    unsigned outboundPort = 5090;
    ASSERT_EQ(Tr104SipOutboundProxyPort(1, &outboundPort), 0);
    // Slot 8 is the outbound proxy's. Its handler fetches the record from the store, replaces the
    // port and sends the result, which is why the host below is still the stored one.
    expire(8);
    ASSERT_EQ(Tr104SipOutboundProxyIp(0, text), 0);
    ASSERT_EQ(Tr104SipOutboundProxyPort(0, &port), 0);
    EXPECT_STREQ(text, "outbound.voip.example");
    EXPECT_EQ(port, 5090u);
}

// ------------------------------------------------------------ protocols

TEST_F(Servers, EveryFunctionNeedsSip) {
    // Neither value selects SIP. The functions then return -1, the code for a failure, and not the
    // -2 of a bad argument.
    for (unsigned protocol : {2u, 0u}) {
        setProtocol(protocol);
        for (const Server& s : kServers) {
            char host[16] = "keep";
            unsigned port = 7;
            EXPECT_EQ(s.host(0, host), -1);
            EXPECT_EQ(s.host(1, host), -1);
            EXPECT_EQ(s.port(0, &port), -1);
            EXPECT_EQ(s.port(1, &port), -1);
            EXPECT_STREQ(host, "keep");
            EXPECT_EQ(port, 7u);
            // A refused set must not leave a piece behind, which could otherwise go out once the
            // protocol is SIP again.
            EXPECT_EQ(getTr104CfgParamInfoCfgFlag(s.slot), 0);
        }
        char text[16] = "keep";
        for (auto fn : {Tr104SipProxyServerTransport, Tr104SipSecondaryProxyServerTransport,
                        Tr104SipRegistrarServerTransport, Tr104SipSecondaryRegServerTransport, Tr104ActiveSipProxyServer}) {
            EXPECT_EQ(fn(0, text), -1);
            EXPECT_STREQ(text, "keep");
        }
        // The two handlers are called directly with a zeroed message. They return nothing, so the
        // count of agent calls is the only thing to check.
        VoiceModuleMsg msg{};
        Tr104ProxyParamsChangeNotify(&msg);
        Tr104RegParamsChangeNotify(&msg);
        EXPECT_EQ(tr069StubCallCount(), 0);
    }
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
}

// --------------------------------------------------------- notifications

TEST_F(Servers, ChangeNotificationsReachTheAgentWithTheirNames) {
    const char* const kPrefix = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.SIP.";
    // Each case gives the server kind, the flag and the values in the record, then the parameter
    // names and the port text the agent should receive. Port 0 is reported as text too and is not
    // left out.
    const struct {
        bool proxy;
        unsigned flag;
        const char* host;
        unsigned port;
        const char* hostName;
        const char* portName;
        const char* portText;
    } cases[] = {
        {true, 2, "standby.example", 5060, "X_NQ-TEL_Standby-ProxyServer", "X_NQ-TEL_Standby-ProxyServerPort", "5060"},
        {true, 1, "10.0.0.5", 65535, "ProxyServer", "ProxyServerPort", "65535"},
        {false, 1, "reg.example", 5070, "RegistrarServer", "RegistrarServerPort", "5070"},
        {false, 2, "10.0.0.6", 0, "X_NQ-TEL_Standby-RegistrarServer", "X_NQ-TEL_Standby-RegistrarServerPort", "0"},
        // Any flag but 1 names the standby.
        {true, 0, "zero.example", 5061, "X_NQ-TEL_Standby-ProxyServer", "X_NQ-TEL_Standby-ProxyServerPort", "5061"},
        {true, 3, "three.example", 5062, "X_NQ-TEL_Standby-ProxyServer", "X_NQ-TEL_Standby-ProxyServerPort", "5062"},
        {false, 0, "zero.reg", 5063, "X_NQ-TEL_Standby-RegistrarServer", "X_NQ-TEL_Standby-RegistrarServerPort", "5063"},
        {false, 3, "three.reg", 5064, "X_NQ-TEL_Standby-RegistrarServer", "X_NQ-TEL_Standby-RegistrarServerPort",
         "5064"},
    };
    // The agent stub keeps counting from case to case, so the newest call has index calls - 1: the
    // third case waits for three calls and reads index 2.
    int calls = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hostName) + " flag " + std::to_string(c.flag));
        const SipServerRecord rec = serverRecord(c.flag, c.host, c.port, 1);
        ASSERT_TRUE(c.proxy ? tr104sim::notifyProxyChanged(sim, gCurrentModule, rec)
                            : tr104sim::notifyRegistrarChanged(sim, gCurrentModule, rec));
        // The notification is handled on the inbound thread, so the call has to be waited for
        // before the stub is read.
        ASSERT_TRUE(agentCalled(++calls));
        const int index = calls - 1;
        int source = 0, count = 0;
        ASSERT_EQ(tr069StubCall(index, &source, &count), 0);
        EXPECT_EQ(source, 28);
        // Host and port arrive in one call, host first; the use word of 1 in the record is not
        // reported.
        ASSERT_EQ(count, 2);
        EXPECT_EQ(std::string(tr069StubName(index, 0)), kPrefix + std::string(c.hostName));
        EXPECT_EQ(std::string(tr069StubName(index, 1)), kPrefix + std::string(c.portName));
        EXPECT_STREQ(tr069StubValue(index, 0), c.host);
        EXPECT_STREQ(tr069StubValue(index, 1), c.portText);
    }
}

TEST_F(Servers, NotifiedHostIsReadWithinItsField) {
    // A host that fills its field to the last byte: reported cut to 65 characters, nothing past it.
    SipServerRecord rec = serverRecord(1, std::string(70, 'n'), 5060);
    ASSERT_TRUE(tr104sim::notifyProxyChanged(sim, gCurrentModule, rec));
    ASSERT_TRUE(agentCalled(1));
    // Without the bound on the field, the characters would run on into whatever follows the host
    // in the record.
    EXPECT_EQ(std::string(tr069StubValue(0, 0)), std::string(65, 'n'));
    EXPECT_STREQ(tr069StubValue(0, 1), "5060");
}

}  // namespace
