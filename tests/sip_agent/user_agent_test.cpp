// The SIP user agent: the field each set carries in its record and each get
// reads from the reply, the ranges with their signed comparisons, the
// keep-alive commands without a record, the capability texts, the values this
// client process keeps (under a lock), dispatch, failed exchanges and round
// trips through the store.
#include "tr104/sip_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "sip_agent/agent_fixture.hpp"
#include "support/capture.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/profile_settings/records.hpp"
#include "tr104/params/sip_agent/records.hpp"

namespace {

using tr104::SipDscpRecord;
using tr104::SipKeepAliveRecord;
using tr104::SipRegistrationRecord;
using tr104::SipTimerRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

using WordFn = int (*)(unsigned int, unsigned int*);
using TextFn = int (*)(unsigned int, char*);

using tr104test::bytesOf;
using tr104test::filled;
using tr104test::head;

bool allZero(const tr104sim::Request& req) { return tr104test::zeroFrom(req, 0); }

SipRegistrationRecord registration(std::uint32_t SipRegistrationRecord::*field, std::uint32_t v) {
    auto r = zero<SipRegistrationRecord>();
    r.*field = v;
    return r;
}
SipRegistrationRecord registrationPort(std::uint16_t port) {
    auto r = zero<SipRegistrationRecord>();
    r.usUserAgentPort = port;
    return r;
}
SipTimerRecord timers(std::uint32_t SipTimerRecord::*field, std::uint32_t v) {
    auto r = zero<SipTimerRecord>();
    r.*field = v;
    return r;
}
SipKeepAliveRecord keepAlive(std::uint32_t SipKeepAliveRecord::*field, std::uint32_t v) {
    auto r = zero<SipKeepAliveRecord>();
    r.*field = v;
    return r;
}

// The transport and the session update timer as every client process starts with them.
void restoreLocalValues() {
    char udp[] = "UDP";
    unsigned timer = 30;
    ASSERT_EQ(Tr104SipTransportProtocolsSip(1, udp), 0);
    ASSERT_EQ(Tr104SipSessionUpdateTimerSip(1, &timer), 0);
}

class UserAgent : public tr104test::AgentFixture {
protected:
    void TearDown() override {
        restoreLocalValues();
        ServiceFixture::TearDown();
    }
    // A call that must refuse its value: -2, the line (or no line at all), nothing sent.
    void expectRefused(const char* name, int (*call)(), const char* text) {
        SCOPED_TRACE(name);
        const auto p = printed(call);
        EXPECT_EQ(p.rc, -2);
        if (text != nullptr)
            EXPECT_NE(p.out.find(std::string("] ") + text), std::string::npos) << p.out;
        else
            EXPECT_EQ(tr104test::countOf(p.out, "\n[m:"), 0) << p.out;
    }
};

// ------------------------------------------------------------------ sets

TEST_F(UserAgent, SetsCarryOnlyTheirFieldOfTheirRecord) {
    struct Row {
        const char* name;
        WordFn fn;
        unsigned value;
        unsigned cmd;
        std::vector<std::uint8_t> record;
    };
    using R = SipRegistrationRecord;
    using T = SipTimerRecord;
    using K = SipKeepAliveRecord;
    const Row rows[] = {
        {"registration period 65535", Tr104SipRegistrationPeriod, 65535, 0x402a,
         bytesOf(registration(&R::nRegistrationPeriod, 65535))},
        {"re-registration header 0", Tr104SipReRegistrationHeader, 0, 0x402c,
         bytesOf(registration(&R::nReRegistrationHeader, 0))},
        {"re-registration header 0x7fffffff", Tr104SipReRegistrationHeader, 0x7fffffff, 0x402c,
         bytesOf(registration(&R::nReRegistrationHeader, 0x7fffffff))},
        {"retry interval 1", Tr104SipRegisterRetryInterval, 1, 0x402e,
         bytesOf(registration(&R::nRegisterRetryInterval, 1))},
        {"retry interval 0x7fffffff", Tr104SipRegisterRetryInterval, 0x7fffffff, 0x402e,
         bytesOf(registration(&R::nRegisterRetryInterval, 0x7fffffff))},
        // The low 16 bits of the caller's word, on either byte order.
        {"port 5060", Tr104SipUserAgentPort, 5060, 0x403b, bytesOf(registrationPort(5060))},
        {"port 65536", Tr104SipUserAgentPort, 65536, 0x403b, bytesOf(registrationPort(0))},
        {"port 0x12345678", Tr104SipUserAgentPort, 0x12345678, 0x403b, bytesOf(registrationPort(0x5678))},
        {"DSCP 63", Tr104SipDSCPMark, 63, 0x4032, bytesOf(SipDscpRecord{1, 63, 0})},
        {"DSCP 0", Tr104SipDSCPMark, 0, 0x4032, bytesOf(SipDscpRecord{1, 0, 0})},
        {"T1 500", Tr104SipTimerT1, 500, 0x4036, bytesOf(timers(&T::nTimerT1, 500))},
        {"T2 0xffffffff", Tr104SipTimerT2, 0xffffffff, 0x4037, bytesOf(timers(&T::nTimerT2, 0xffffffff))},
        {"T4 5000", Tr104SipTimerT4, 5000, 0x4038, bytesOf(timers(&T::nTimerT4, 5000))},
        {"keep-alive interval 1", Tr104KeepAliveInterval, 1, 0x4047, bytesOf(keepAlive(&K::nKeepAliveInterval, 1))},
        {"keep-alive interval 65535", Tr104KeepAliveInterval, 65535, 0x4047,
         bytesOf(keepAlive(&K::nKeepAliveInterval, 65535))},
        {"keep-alive times 1", Tr104KeepAliveTimes, 1, 0x404b, bytesOf(keepAlive(&K::nKeepAliveTimes, 1))},
        {"keep-alive times 65535", Tr104KeepAliveTimes, 65535, 0x404b,
         bytesOf(keepAlive(&K::nKeepAliveTimes, 65535))},
        // The caller's own word is the record.
        {"codec priority", Tr104SipUseCodecPriorityInSDPResponse, 0xA5A5A5A5, 0x4030,
         bytesOf(std::uint32_t{0xA5A5A5A5})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        unsigned value = r.value;
        ASSERT_EQ(r.fn(1, &value), 0);
        const auto req = onlyRequest(r.cmd);
        ASSERT_EQ(req.payload.size(), static_cast<std::size_t>(TR104_PAYLOAD_SIZE));
        EXPECT_EQ(head(req, r.record.size()), r.record);
        // Nothing after the record.
        EXPECT_TRUE(std::all_of(req.payload.begin() + static_cast<long>(r.record.size()), req.payload.end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(UserAgent, DomainGoesInTheServerRecordsHostField) {
    char domain[80];
    std::string longest(65, 'd');
    std::strcpy(domain, longest.c_str());
    ASSERT_EQ(Tr104SipUserAgentDomain(1, domain), 0);
    auto expected = zero<tr104::SipServerRecord>();
    std::memcpy(expected.aHostAddr, longest.data(), longest.size());
    EXPECT_TRUE(sameRecord(onlyRequest(0x4001).record<tr104::SipServerRecord>(), expected));

    sim.clearRequests();
    std::string tooLong(66, 'd');
    std::strcpy(domain, tooLong.c_str());
    const auto p = printed([&] { return Tr104SipUserAgentDomain(1, domain); });
    EXPECT_EQ(p.rc, -2);
    expectNothingSent();
}

// The keep-alive enable sends one of two commands, without a record.
TEST_F(UserAgent, KeepAliveEnableSendsOneOfTwoCommands) {
    struct Row {
        unsigned value;
        unsigned cmd;
    };
    for (const Row& r : {Row{0, 0x404a}, Row{1, 0x4049}, Row{2, 0x4049}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        unsigned value = r.value;
        ASSERT_EQ(Tr104KeepAliveEnable(1, &value), 0);
        const auto req = onlyRequest(r.cmd);
        EXPECT_TRUE(allZero(req));
    }
}

TEST_F(UserAgent, RefusedValuesSendNothing) {
    struct Row {
        const char* name;
        int (*call)();
        const char* text;  // nullptr: no line at all
    };
    const Row rows[] = {
        {"registration period 65536", [] { unsigned v = 65536; return Tr104SipRegistrationPeriod(1, &v); },
         "param error, pRegistrationPeriod [65536] is error\n"},
        {"re-registration header with its top bit",
         [] { unsigned v = 0x80000000; return Tr104SipReRegistrationHeader(1, &v); },
         "param error, *pReRegistrationHeader[-2147483648]\n"},
        {"re-registration header 0xffffffff",
         [] { unsigned v = 0xffffffff; return Tr104SipReRegistrationHeader(1, &v); },
         "param error, *pReRegistrationHeader[-1]\n"},
        {"retry interval 0", [] { unsigned v = 0; return Tr104SipRegisterRetryInterval(1, &v); },
         "param error, pRegisterRetryInterval[0]\n"},
        {"retry interval with its top bit",
         [] { unsigned v = 0x80000001; return Tr104SipRegisterRetryInterval(1, &v); },
         "param error, pRegisterRetryInterval[-2147483647]\n"},
        {"session update timer -1", [] { unsigned v = 0xffffffff; return Tr104SipSessionUpdateTimer(1, &v); },
         "param error, *pSessionUpdateTimer[-1]\n"},
        {"DSCP 64", [] { unsigned v = 64; return Tr104SipDSCPMark(1, &v); }, "param error, pDSCPMark[64]\n"},
        {"T1 0", [] { unsigned v = 0; return Tr104SipTimerT1(1, &v); }, "param error, pProxyTimerT1[0]\n"},
        {"T2 0", [] { unsigned v = 0; return Tr104SipTimerT2(1, &v); }, nullptr},
        {"T4 0", [] { unsigned v = 0; return Tr104SipTimerT4(1, &v); }, "param error, pProxyTimerT4[0]\n"},
        {"keep-alive enable 3", [] { unsigned v = 3; return Tr104KeepAliveEnable(1, &v); },
         "keep alive enable param error.\n"},
        {"keep-alive interval 0", [] { unsigned v = 0; return Tr104KeepAliveInterval(1, &v); },
         "keep alive interval should more than 1 and less than 65535.\n"},
        {"keep-alive interval 65536", [] { unsigned v = 65536; return Tr104KeepAliveInterval(1, &v); },
         "keep alive interval should more than 1 and less than 65535.\n"},
        {"keep-alive times 0", [] { unsigned v = 0; return Tr104KeepAliveTimes(1, &v); },
         "keep alive time out should more than 1 and less than 65535.\n"},
        {"keep-alive times 65536", [] { unsigned v = 65536; return Tr104KeepAliveTimes(1, &v); },
         "keep alive time out should more than 1 and less than 65535.\n"},
        {"transport in lower case", [] { char v[] = "udp"; return Tr104SipTransportProtocols(1, v); },
         "param error, pSipTransportProtocols[udp]\n"},
        {"transport with a blank", [] { char v[] = "TCP "; return Tr104SipTransportProtocols(1, v); },
         "param error, pSipTransportProtocols[TCP ]\n"},
        // The read-only members.
        {"role string", [] { char v[256] = "x"; return Tr104SipRoleString(1, v); }, nullptr},
        {"extensions", [] { char v[256] = "x"; return Tr104SipExtensions(1, v); }, "param error, nFlag[1]\n"},
        {"URI schemes", [] { char v[256] = "x"; return Tr104SipURISchemes(1, v); }, nullptr},
        {"event subscription", [] { unsigned v = 1; return Tr104SipEventSubscription(1, &v); }, nullptr},
        {"response map", [] { unsigned v = 1; return Tr104SipResponseMap(1, &v); }, "param error, nFlag[1]\n"},
        // Any other nFlag.
        {"registration period nFlag 2", [] { unsigned v = 1; return Tr104SipRegistrationPeriod(2, &v); },
         "param error, nFlag[2]\n"},
        {"keep-alive enable nFlag 2", [] { unsigned v = 1; return Tr104KeepAliveEnable(2, &v); },
         "param error, nFlag[2]\n"},
        {"transport nFlag 2", [] { char v[] = "UDP"; return Tr104SipTransportProtocols(2, v); },
         "param error, nFlag[2]\n"},
    };
    for (const Row& r : rows) expectRefused(r.name, r.call, r.text);
    expectNothingSent();
    char transport[32] = "";
    ASSERT_EQ(Tr104SipTransportProtocols(0, transport), 0);
    EXPECT_STREQ(transport, "UDP");
    unsigned timer = 0;
    ASSERT_EQ(Tr104SipSessionUpdateTimer(0, &timer), 0);
    EXPECT_EQ(timer, 30u);
}

// ------------------------------------------------------------------ gets

TEST_F(UserAgent, GetsReadTheirFieldOfTheReply) {
    auto reg = filled<SipRegistrationRecord>();
    reg.nRegistrationPeriod = 3600;
    reg.nReRegistrationHeader = 20;
    reg.nRegisterRetryInterval = 45;
    reg.usUserAgentPort = 5062;
    auto tim = filled<SipTimerRecord>();
    tim.nTimerT1 = 500;
    tim.nTimerT2 = 4000;
    tim.nTimerT4 = 5000;
    auto keep = filled<SipKeepAliveRecord>();
    keep.nKeepAliveInterval = 30;
    keep.nKeepAliveTimes = 3;
    auto dscp = SipDscpRecord{0x77777777, 26, 46};
    struct Row {
        const char* name;
        WordFn fn;
        unsigned cmd;
        std::vector<std::uint8_t> reply;
        std::size_t requestSize;
        unsigned value;
    };
    const Row rows[] = {
        {"registration period", Tr104SipRegistrationPeriod, 0x402b, bytesOf(reg), sizeof reg, 3600},
        {"re-registration header", Tr104SipReRegistrationHeader, 0x402d, bytesOf(reg), sizeof reg, 20},
        {"retry interval", Tr104SipRegisterRetryInterval, 0x402f, bytesOf(reg), sizeof reg, 45},
        {"port", Tr104SipUserAgentPort, 0x403c, bytesOf(reg), sizeof reg, 5062},
        {"T1", Tr104SipTimerT1, 0x4035, bytesOf(tim), sizeof tim, 500},
        {"T2", Tr104SipTimerT2, 0x4035, bytesOf(tim), sizeof tim, 4000},
        {"T4", Tr104SipTimerT4, 0x4035, bytesOf(tim), sizeof tim, 5000},
        {"keep-alive interval", Tr104KeepAliveInterval, 0x4048, bytesOf(keep), sizeof keep, 30},
        {"keep-alive times", Tr104KeepAliveTimes, 0x4048, bytesOf(keep), sizeof keep, 3},
        {"signalling DSCP mark", Tr104SipDSCPMark, 0x4033, bytesOf(dscp), sizeof dscp, 26},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        sim.setRule(r.cmd, Rule::reply(r.reply.data(), r.reply.size()));
        unsigned value = 0x5555;
        ASSERT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, r.value);
        // The request is the zeroed record.
        EXPECT_TRUE(allZero(onlyRequest(r.cmd)));
        sim.clearRule(r.cmd);
    }
}

// The caller's own word is the request and receives the reply.
TEST_F(UserAgent, WordGetsExchangeTheCallersWord) {
    for (auto [fn, cmd] : {std::pair<WordFn, unsigned>{Tr104SipEventSubscription, 0x407e},
                           std::pair<WordFn, unsigned>{Tr104SipUseCodecPriorityInSDPResponse, 0x4031}}) {
        SCOPED_TRACE(cmd);
        sim.clearRequests();
        const std::uint32_t reply = 0x01020304;
        sim.setRule(cmd, Rule::replyWith(reply));
        unsigned value = 0xCAFEF00D;
        ASSERT_EQ(fn(0, &value), 0);
        EXPECT_EQ(value, 0x01020304u);
        EXPECT_EQ(head(onlyRequest(cmd), 4), bytesOf(std::uint32_t{0xCAFEF00D}));
    }
}

// Only the signed byte at offset 0 counts: the bytes after it are set in every reply.
TEST_F(UserAgent, KeepAliveEnableReadsTheSignedByteAtZero) {
    struct Row {
        std::int8_t stored;
        unsigned value;
    };
    for (const Row& r : {Row{0, 0}, Row{1, 1}, Row{2, 1}, Row{127, 1}, Row{-1, 0}, Row{-128, 0}}) {
        SCOPED_TRACE(static_cast<int>(r.stored));
        sim.clearRequests();
        auto reply = filled<SipKeepAliveRecord>();
        reply.cKeepAliveEnable = r.stored;
        sim.setRule(0x4048, Rule::replyWith(reply));
        unsigned value = 0x5555;
        ASSERT_EQ(Tr104KeepAliveEnable(0, &value), 0);
        EXPECT_EQ(value, r.value);
        EXPECT_TRUE(allZero(onlyRequest(0x4048)));
    }
}

TEST_F(UserAgent, DomainIsTheHostOfTheReply) {
    auto reply = filled<tr104::SipServerRecord>();
    std::memset(reply.aHostAddr, 0, sizeof reply.aHostAddr);
    std::memcpy(reply.aHostAddr, "voip.example", 12);
    sim.setRule(0x4002, Rule::replyWith(reply));
    char domain[66];
    std::memset(domain, 'Q', sizeof domain);
    gTr104CfgDebug = 0;
    ASSERT_EQ(Tr104SipUserAgentDomain(0, domain), 0);
    EXPECT_STREQ(domain, "voip.example");
    EXPECT_TRUE(allZero(onlyRequest(0x4002)));
}

// The texts are read from the reply payload into 256-byte buffers: at most 255 characters and the
// terminator, nothing written after them.
TEST_F(UserAgent, CapabilityTextsFillAtMostTheCallersBuffer) {
    struct Row {
        TextFn fn;
        unsigned cmd;
    };
    for (const Row& r : {Row{Tr104SipRoleString, 0x407a}, Row{Tr104SipExtensions, 0x407b},
                         Row{Tr104SipURISchemes, 0x407d}}) {
        SCOPED_TRACE(r.cmd);
        for (const std::string& text : {std::string("UA"), std::string(255, 'r'), std::string(400, 'r')}) {
            sim.clearRequests();
            sim.setRule(r.cmd, Rule::reply(text.c_str(), text.size() + 1));
            std::vector<char> buffer(300, 'Q');
            ASSERT_EQ(r.fn(0, buffer.data()), 0);
            EXPECT_EQ(std::string(buffer.data()), text.substr(0, 255));
            EXPECT_TRUE(std::all_of(buffer.begin() + 256, buffer.end(), [](char c) { return c == 'Q'; }));
            EXPECT_TRUE(allZero(onlyRequest(r.cmd)));
        }
        sim.clearRule(r.cmd);
    }
}

TEST_F(UserAgent, ResponseMapIsZeroWithoutAsking) {
    unsigned value = 0x5555;
    ASSERT_EQ(Tr104SipResponseMap(0, &value), 0);
    EXPECT_EQ(value, 0u);
    expectNothingSent();
}

// ---------------------------------------------------- values of this process

TEST_F(UserAgent, LocalValuesStartBuiltInAndNeverAsk) {
    char transport[32];
    std::memset(transport, 'Q', sizeof transport);
    ASSERT_EQ(Tr104SipTransportProtocols(0, transport), 0);
    EXPECT_STREQ(transport, "UDP");
    EXPECT_STREQ(gSipTransportProtocols, "UDP");
    unsigned timer = 0;
    ASSERT_EQ(Tr104SipSessionUpdateTimer(0, &timer), 0);
    EXPECT_EQ(timer, 30u);

    for (const char* name : {"TCP", "TLS", "SCTP", "UDP"}) {
        char v[32];
        std::strcpy(v, name);
        ASSERT_EQ(Tr104SipTransportProtocols(1, v), 0);
        std::memset(v, 'Q', sizeof v);
        ASSERT_EQ(Tr104SipTransportProtocols(0, v), 0);
        EXPECT_STREQ(v, name);
    }
    for (unsigned t : {0u, 1800u, 0x7fffffffu}) {
        unsigned v = t;
        ASSERT_EQ(Tr104SipSessionUpdateTimer(1, &v), 0);
        v = 0x5555;
        ASSERT_EQ(Tr104SipSessionUpdateTimer(0, &v), 0);
        EXPECT_EQ(v, t);
    }
    expectNothingSent();
}

// A refused transport keeps the stored one.
TEST_F(UserAgent, RefusedTransportKeepsTheStoredOne) {
    char v[32] = "TLS";
    ASSERT_EQ(Tr104SipTransportProtocols(1, v), 0);
    std::strcpy(v, "QUIC");
    EXPECT_EQ(Tr104SipTransportProtocols(1, v), -2);
    std::memset(v, 'Q', sizeof v);
    ASSERT_EQ(Tr104SipTransportProtocols(0, v), 0);
    EXPECT_STREQ(v, "TLS");
}

// Threads of one client read and write the transport at once: every read is one of the texts.
TEST_F(UserAgent, TransportIsNeverTornBetweenThreads) {
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> writers;
    for (const char* name : {"UDP", "SCTP"})
        writers.emplace_back([&stop, name] {
            char v[32];
            while (!stop) {
                std::strcpy(v, name);
                Tr104SipTransportProtocols(1, v);
            }
        });
    std::thread reader([&] {
        for (int i = 0; i < 20000; ++i) {
            char v[32];
            Tr104SipTransportProtocols(0, v);
            if (std::strcmp(v, "UDP") != 0 && std::strcmp(v, "SCTP") != 0) ++torn;
        }
        stop = true;
    });
    reader.join();
    for (auto& w : writers) w.join();
    EXPECT_EQ(torn, 0);
}

// ----------------------------------------------------------------- traces

TEST_F(UserAgent, GetsTraceTheirValue) {
    auto reg = zero<SipRegistrationRecord>();
    reg.nRegistrationPeriod = 3600;
    sim.setRule(0x402b, Rule::replyWith(reg));
    auto keep = zero<SipKeepAliveRecord>();
    keep.cKeepAliveEnable = 1;
    sim.setRule(0x4048, Rule::replyWith(keep));
    struct Row {
        const char* name;
        int (*call)();
        const char* text;
    };
    const Row rows[] = {
        {"registration period", [] { unsigned v; return Tr104SipRegistrationPeriod(0, &v); },
         "get Registration Period[3600] \n"},
        {"keep-alive enable", [] { unsigned v; return Tr104KeepAliveEnable(0, &v); }, "get keep alive enable[1].\n"},
        {"transport", [] { char v[32]; return Tr104SipTransportProtocols(0, v); }, "get SipTransportProtocols[UDP]\n"},
        {"session update timer", [] { unsigned v; return Tr104SipSessionUpdateTimer(0, &v); },
         "get session update timer[30] \n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto p = printed(r.call);
        EXPECT_EQ(p.rc, 0);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
    }
}

// ------------------------------------------------------------ failed gets

TEST_F(UserAgent, FailedGetsSayWhatFailedAndLeaveTheValue) {
    struct Row {
        const char* name;
        int (*get)(void* value);
        unsigned cmd;
        const char* text;
    };
    const Row rows[] = {
        {"domain", [](void* v) { return Tr104SipUserAgentDomain(0, static_cast<char*>(v)); }, 0x4002,
         "Get UserAgentDomain error \n"},
        {"port", [](void* v) { return Tr104SipUserAgentPort(0, static_cast<unsigned*>(v)); }, 0x403c,
         "get User Agent Port Error.\n"},
        {"role string", [](void* v) { return Tr104SipRoleString(0, static_cast<char*>(v)); }, 0x407a,
         "getRoleString error \n"},
        {"extensions", [](void* v) { return Tr104SipExtensions(0, static_cast<char*>(v)); }, 0x407b,
         "getSipExtensions error \n"},
        {"URI schemes", [](void* v) { return Tr104SipURISchemes(0, static_cast<char*>(v)); }, 0x407d,
         "getSipURISchemes error \n"},
        {"event subscription", [](void* v) { return Tr104SipEventSubscription(0, static_cast<unsigned*>(v)); },
         0x407e, "getSipEventSubscription error \n"},
        {"registration period", [](void* v) { return Tr104SipRegistrationPeriod(0, static_cast<unsigned*>(v)); },
         0x402b, "get param error \n"},
        {"re-registration header", [](void* v) { return Tr104SipReRegistrationHeader(0, static_cast<unsigned*>(v)); },
         0x402d, "get Re Registartion Header error \n"},
        {"retry interval", [](void* v) { return Tr104SipRegisterRetryInterval(0, static_cast<unsigned*>(v)); },
         0x402f, "get Register Retry Interval error \n"},
        {"codec priority",
         [](void* v) { return Tr104SipUseCodecPriorityInSDPResponse(0, static_cast<unsigned*>(v)); }, 0x4031,
         "get Use Codec Priority In SDP Responsel error \n"},
        {"DSCP", [](void* v) { return Tr104SipDSCPMark(0, static_cast<unsigned*>(v)); }, 0x4033,
         "get DSCP Mark error \n"},
        {"T1", [](void* v) { return Tr104SipTimerT1(0, static_cast<unsigned*>(v)); }, 0x4035, "get Timer T1 error \n"},
        {"T2", [](void* v) { return Tr104SipTimerT2(0, static_cast<unsigned*>(v)); }, 0x4035, "get Timer T2 error \n"},
        {"T4", [](void* v) { return Tr104SipTimerT4(0, static_cast<unsigned*>(v)); }, 0x4035, "get Timer T4 error \n"},
        {"keep-alive enable", [](void* v) { return Tr104KeepAliveEnable(0, static_cast<unsigned*>(v)); }, 0x4048,
         "get keep alive enable error.\n"},
        {"keep-alive interval", [](void* v) { return Tr104KeepAliveInterval(0, static_cast<unsigned*>(v)); }, 0x4048,
         "get keep alive interval error.\n"},
        {"keep-alive times", [](void* v) { return Tr104KeepAliveTimes(0, static_cast<unsigned*>(v)); }, 0x4048,
         "get keep alive timeout error.\n"},
    };
    for (const Row& r : rows) expectFailedGet(r.name, r.cmd, r.text, r.get);
}

// -------------------------------------------------------------- arguments

TEST_F(UserAgent, NullValuesAreNamed) {
    struct Row {
        int (*fn)(unsigned flag, void* value);
        const char* arg;
    };
#define AGENT_WORD(f) [](unsigned flag, void* v) { return f(flag, static_cast<unsigned*>(v)); }
#define AGENT_TEXT(f) [](unsigned flag, void* v) { return f(flag, static_cast<char*>(v)); }
    const Row rows[] = {
        {AGENT_TEXT(Tr104SipUserAgentDomain), "pUserAgentDomain"},
        {AGENT_WORD(Tr104SipUserAgentPort), "pUserAgentPort"},
        {AGENT_TEXT(Tr104SipRoleString), "pRoleString"},
        {AGENT_TEXT(Tr104SipExtensions), "pExtensions"},
        {AGENT_TEXT(Tr104SipURISchemes), "pURISchemes"},
        {AGENT_WORD(Tr104SipEventSubscription), "pEventSubscription"},
        {AGENT_WORD(Tr104SipResponseMap), "pResponseMap"},
        {AGENT_TEXT(Tr104SipTransportProtocols), "pSipTransportProtocols"},
        {AGENT_WORD(Tr104SipRegistrationPeriod), "pRegistrationPeriod"},
        {AGENT_WORD(Tr104SipReRegistrationHeader), "pReRegistrationHeader"},
        {AGENT_WORD(Tr104SipRegisterRetryInterval), "pRegisterRetryInterval"},
        {AGENT_WORD(Tr104SipSessionUpdateTimer), "pSessionUpdateTimer"},
        {AGENT_WORD(Tr104SipUseCodecPriorityInSDPResponse), "pUseCodecPriorityInSDP"},
        {AGENT_WORD(Tr104SipDSCPMark), "pDSCPMark"},
        {AGENT_WORD(Tr104SipTimerT1), "pProxyTimerT1"},
        {AGENT_WORD(Tr104SipTimerT2), "pProxyTimerT2"},
        {AGENT_WORD(Tr104SipTimerT4), "pProxyTimerT4"},
        {AGENT_WORD(Tr104KeepAliveEnable), "pKeepAliveEnable"},
        {AGENT_WORD(Tr104KeepAliveInterval), "pAliveInterval"},
        {AGENT_WORD(Tr104KeepAliveTimes), "pAliveTimes"},
    };
#undef AGENT_WORD
#undef AGENT_TEXT
    for (const Row& r : rows)
        for (unsigned flag : {0u, 1u}) {
            SCOPED_TRACE(std::string(r.arg) + " nFlag " + std::to_string(flag));
            const auto p = printed([&] { return r.fn(flag, nullptr); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_NE(p.out.find(std::string("] param error, ") + r.arg + " is null\n"), std::string::npos) << p.out;
        }
    expectNothingSent();
}

// Under H.248 and with no protocol every member gives -1, writes nothing and sends nothing; the
// keep-alive mode touches neither argument under any protocol.
TEST_F(UserAgent, OtherProtocolsGiveMinusOne) {
    const WordFn words[] = {Tr104SipUserAgentPort,        Tr104SipEventSubscription, Tr104SipResponseMap,
                            Tr104SipRegistrationPeriod,   Tr104SipReRegistrationHeader,
                            Tr104SipRegisterRetryInterval, Tr104SipSessionUpdateTimer,
                            Tr104SipUseCodecPriorityInSDPResponse, Tr104SipDSCPMark, Tr104SipTimerT1,
                            Tr104SipTimerT2,               Tr104SipTimerT4,           Tr104KeepAliveEnable,
                            Tr104KeepAliveInterval,        Tr104KeepAliveTimes};
    const TextFn texts[] = {Tr104SipUserAgentDomain, Tr104SipRoleString, Tr104SipExtensions, Tr104SipURISchemes,
                            Tr104SipTransportProtocols};
    for (unsigned protocol : {kH248, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        for (unsigned flag : {0u, 1u}) {
            for (WordFn fn : words) {
                unsigned value = 1;
                EXPECT_EQ(fn(flag, &value), -1);
                EXPECT_EQ(value, 1u);
            }
            for (TextFn fn : texts) {
                char value[256] = "UDP";
                EXPECT_EQ(fn(flag, value), -1);
                EXPECT_STREQ(value, "UDP");
            }
        }
        unsigned word = 0x5555;
        EXPECT_EQ(Tr104KeepAliveMode(0, &word), -1);
        EXPECT_EQ(word, 0x5555u);
    }
    expectNothingSent();
    setProtocol(kSip);
    unsigned word = 0x5555;
    const auto p = printed([&] { return Tr104KeepAliveMode(1, &word) + Tr104KeepAliveMode(7, nullptr); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(word, 0x5555u);
    EXPECT_EQ(p.out, "");
    expectNothingSent();
}

// ----------------------------------------------------------------- store

TEST_F(UserAgent, RoundTripsThroughTheStore) {
    useStore(tr104sim::Protocol::Sip);
    struct Row {
        const char* name;
        WordFn fn;
        unsigned value;
    };
    const Row rows[] = {
        {"registration period", Tr104SipRegistrationPeriod, 1800},
        {"re-registration header", Tr104SipReRegistrationHeader, 15},
        {"retry interval", Tr104SipRegisterRetryInterval, 90},
        {"port", Tr104SipUserAgentPort, 5070},
        {"codec priority", Tr104SipUseCodecPriorityInSDPResponse, 1},
        {"DSCP", Tr104SipDSCPMark, 40},
        {"T1", Tr104SipTimerT1, 600},
        {"T2", Tr104SipTimerT2, 6000},
        {"T4", Tr104SipTimerT4, 7000},
        {"keep-alive interval", Tr104KeepAliveInterval, 45},
        {"keep-alive times", Tr104KeepAliveTimes, 7},
        {"keep-alive off", Tr104KeepAliveEnable, 0},
        {"keep-alive on", Tr104KeepAliveEnable, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        unsigned value = r.value;
        ASSERT_EQ(r.fn(1, &value), 0);
        value = 0x5555;
        ASSERT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, r.value);
    }
    // Each set changed its own field only.
    unsigned period = 0, rtpMark = 0;
    ASSERT_EQ(Tr104SipRegistrationPeriod(0, &period), 0);
    EXPECT_EQ(period, 1800u);
    ASSERT_EQ(Tr104RtpDSCPMark(0, &rtpMark), 0);
    EXPECT_NE(rtpMark, 40u);

    char domain[66] = "sip.operator.example";
    ASSERT_EQ(Tr104SipUserAgentDomain(1, domain), 0);
    std::memset(domain, 'Q', sizeof domain);
    ASSERT_EQ(Tr104SipUserAgentDomain(0, domain), 0);
    EXPECT_STREQ(domain, "sip.operator.example");

    for (TextFn fn : {Tr104SipRoleString, Tr104SipExtensions, Tr104SipURISchemes}) {
        char text[256];
        std::memset(text, 'Q', sizeof text);
        ASSERT_EQ(fn(0, text), 0);
        EXPECT_GT(std::strlen(text), 0u);
        EXPECT_LT(std::strlen(text), 256u);
    }
    unsigned events = 0x5555;
    ASSERT_EQ(Tr104SipEventSubscription(0, &events), 0);
    EXPECT_NE(events, 0x5555u);
}

// ------------------------------------------------------------ unreachable

class UserAgentUnreachable : public UserAgent {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

TEST_F(UserAgentUnreachable, FailedSetsSayWhatWasNotSent) {
    struct Row {
        const char* name;
        int (*set)();
        const char* text;
    };
    const Row rows[] = {
        {"domain", [] { char v[] = "voip.example"; return Tr104SipUserAgentDomain(1, v); },
         "SET_USER_AGENT_DOMAIN_ID msg snd failed.\n"},
        {"port", [] { unsigned v = 5060; return Tr104SipUserAgentPort(1, &v); }, "SET_LOCAL_PORT_ID msg snd failed.\n"},
        {"registration period", [] { unsigned v = 3600; return Tr104SipRegistrationPeriod(1, &v); },
         "SET_REG_INTERVAL_TIME_ID msg snd failed.\n"},
        {"re-registration header", [] { unsigned v = 10; return Tr104SipReRegistrationHeader(1, &v); },
         "SET_RE_REG_HEADER_ID msg snd failed.\n"},
        {"retry interval", [] { unsigned v = 10; return Tr104SipRegisterRetryInterval(1, &v); },
         "SET_REG_RETRY_INTERVAL_ID msg snd failed.\n"},
        {"codec priority", [] { unsigned v = 1; return Tr104SipUseCodecPriorityInSDPResponse(1, &v); },
         "SET_USE_CODEC_PRI_IN_SDP_ID msg snd failed.\n"},
        {"DSCP", [] { unsigned v = 1; return Tr104SipDSCPMark(1, &v); }, "SET_DSCP_MARK_ID msg snd failed.\n"},
        {"T1", [] { unsigned v = 1; return Tr104SipTimerT1(1, &v); }, "SET_TIMER_T1_ID msg snd failed.\n"},
        {"T2", [] { unsigned v = 1; return Tr104SipTimerT2(1, &v); }, "SET_TIMER_T2_ID msg snd failed.\n"},
        {"T4", [] { unsigned v = 1; return Tr104SipTimerT4(1, &v); }, "SET_TIMER_T4_ID msg snd failed.\n"},
        {"keep-alive on", [] { unsigned v = 1; return Tr104KeepAliveEnable(1, &v); },
         "ENABLE_KEEPALIVE_ID or DISABLE_KEEPALIVE_ID msg snd failed.\n"},
        {"keep-alive off", [] { unsigned v = 0; return Tr104KeepAliveEnable(1, &v); },
         "ENABLE_KEEPALIVE_ID or DISABLE_KEEPALIVE_ID msg snd failed.\n"},
        {"keep-alive interval", [] { unsigned v = 1; return Tr104KeepAliveInterval(1, &v); },
         " KeepAliveIOMsg msg snd failed.\n"},
        {"keep-alive times", [] { unsigned v = 1; return Tr104KeepAliveTimes(1, &v); },
         " KeepAliveIOMsg msg snd failed.\n"},
    };
    for (const Row& r : rows) expectFailedSet(r.name, r.text, r.set);
}

}  // namespace
