// Profile settings: the client-local values and their limits, the server
// type's protocol message, the profile's sessions summed over both lines, the
// SIP digit map chunks and letter replacement, the match-mode, RTP port, DSCP
// and WAN name records of both stacks, and round trips through the store.
#include "tr104/profile_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "line_services/service_fixture.hpp"
#include "support/capture.hpp"
#include "support/ipc_env.hpp"
#include "tr104/params/line_services/records.hpp"
#include "tr104/params/profile_settings/records.hpp"

namespace {

using tr104::H248MatchModeRecord;
using tr104::H248RtpPortRecord;
using tr104::SipDigitMapRecord;
using tr104::SipDscpRecord;
using tr104::SipLineServiceRecord;
using tr104::SipWanNameRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

using WordFn = int (*)(unsigned int, unsigned int*);
using TextFn = int (*)(unsigned int, char*);

class ProfileSettings : public tr104test::ServiceFixture {
protected:
    // The text that a request carries at the start of its payload.
    static std::string payloadText(const tr104sim::Request& req) {
        return std::string(reinterpret_cast<const char*>(req.payload.data()),
                           strnlen(reinterpret_cast<const char*>(req.payload.data()), req.payload.size()));
    }
};

// ------------------------------------------------------- client-local values

TEST_F(ProfileSettings, LocalValuesStartFromTheirBuiltInValuesForAnyProtocol) {
    for (unsigned protocol : {kSip, kH248, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        char text[64] = {};
        EXPECT_EQ(Tr104ProfileEnable(0, text), 0);
        EXPECT_STREQ(text, "Enabled");
        EXPECT_EQ(Tr104ProfileName(0, text), 0);
        EXPECT_STREQ(text, "VoiceProfile1");
        unsigned word = 7;
        EXPECT_EQ(Tr104ProfileReset(0, &word), 0);
        EXPECT_EQ(word, 0u);
        EXPECT_EQ(Tr104ServerType(0, &word), 0);
        EXPECT_EQ(word, 1u);
    }
    setProtocol(kH248);
    char map[200] = "unchanged";
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map), 0);
    EXPECT_STREQ(map, "unchanged");  // an empty map leaves the caller's buffer
    unsigned enable = 7;
    EXPECT_EQ(Tr104ProfileDigitMapEnable(0, &enable), 0);
    EXPECT_EQ(enable, 0u);
    expectNothingSent();
}

TEST_F(ProfileSettings, LocalTextsTakeOnlyWhatFits) {
    struct Row {
        const char* name;
        TextFn fn;
        std::string text;
        int rc;
    };
    const Row rows[] = {
        {"enable Quiescent", Tr104ProfileEnable, "Quiescent", 0},
        {"enable lower case", Tr104ProfileEnable, "enabled", -2},
        {"enable empty", Tr104ProfileEnable, "", -2},
        {"name of 63", Tr104ProfileName, std::string(63, 'n'), 0},
        {"name of 64", Tr104ProfileName, std::string(64, 'N'), -2},
        {"name empty", Tr104ProfileName, "", 0},
        {"H.248 map of 191", Tr104ProfileDigitMapStringH248, std::string(191, 'x'), 0},
        {"H.248 map of 192", Tr104ProfileDigitMapStringH248, std::string(192, 'X'), -2},
        {"H.248 map of 400", Tr104ProfileDigitMapStringH248, std::string(400, 'X'), -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<char> before(512, 0);
        ASSERT_EQ(r.fn(0, before.data()), 0);
        std::vector<char> value(r.text.begin(), r.text.end());
        value.push_back('\0');
        EXPECT_EQ(r.fn(1, value.data()), r.rc);
        std::vector<char> after(512, 0);
        ASSERT_EQ(r.fn(0, after.data()), 0);
        EXPECT_STREQ(after.data(), r.rc == 0 ? r.text.c_str() : before.data());
    }
    expectNothingSent();
}

TEST_F(ProfileSettings, LocalWordsAndTheirChecks) {
    gTr104CfgDebug = 1;
    unsigned value = 0xFFFFFFFF;
    EXPECT_EQ(Tr104ProfileReset(1, &value), 0);  // any value
    value = 0;
    EXPECT_EQ(Tr104ProfileReset(0, &value), 0);
    EXPECT_EQ(value, 0xFFFFFFFFu);

    value = 2;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104ProfileDigitMapEnableH248(1, &value), -2);
    EXPECT_NE(cap.stop().find("] set param error \n"), std::string::npos);
    value = 1;
    EXPECT_EQ(Tr104ProfileDigitMapEnableH248(1, &value), 0);
    value = 0;
    EXPECT_EQ(Tr104ProfileDigitMapEnableH248(0, &value), 0);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(gDigitMapEnableFlag, 1u);

    for (TextFn fn : {Tr104ProfileEnable, Tr104ProfileName, Tr104ProfileDigitMapStringH248}) {
        char text[8] = "x";
        EXPECT_EQ(fn(2, text), -2);
        EXPECT_EQ(fn(0, nullptr), -2);
    }
    for (WordFn fn : {Tr104ProfileReset, Tr104ServerType, Tr104ProfileDigitMapEnableH248}) {
        EXPECT_EQ(fn(2, &value), -2);
        EXPECT_EQ(fn(0, nullptr), -2);
    }
    expectNothingSent();
}

// A text is read and written whole: a reader never sees part of one name and part of another.
TEST_F(ProfileSettings, LocalTextsAreNotTornByConcurrentWriters) {
    const std::string a(63, 'a');
    const std::string b(63, 'b');
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::vector<char> ta(a.begin(), a.end()), tb(b.begin(), b.end());
        ta.push_back('\0');
        tb.push_back('\0');
        while (!stop) {
            Tr104ProfileName(1, ta.data());
            Tr104ProfileName(1, tb.data());
        }
    });
    int torn = 0;
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        Tr104ProfileName(0, text);
        if (text != a && text != b && std::string(text) != "VoiceProfile1") ++torn;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(torn, 0);
}

// ---------------------------------------------------------------- server type

TEST_F(ProfileSettings, ServerTypeTellsTheVoiceProcessItsProtocolWithoutRestarting) {
    const char* restart = std::getenv("TR104_RESTART_COMMAND");
    ASSERT_NE(restart, nullptr);
    ASSERT_EQ(std::string(restart).rfind(tr104test::configDir() + "/", 0), 0u)
        << "the restart command must be the test's fake";
    const int restartsBefore = tr104test::restartCount();
    struct Row {
        unsigned value;
        const char* name;
    };
    for (const Row& r : {Row{2, "H.248"}, Row{0, "SIP"}, Row{1, "SIP"}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        unsigned value = r.value;
        EXPECT_EQ(Tr104ServerType(1, &value), 0);
        const auto req = onlyRequest(1);  // SET_NGN_PROTOCOL
        EXPECT_EQ(payloadText(req), r.name);
        value = 9;
        EXPECT_EQ(Tr104ServerType(0, &value), 0);
        EXPECT_EQ(value, r.value);
    }
    EXPECT_EQ(gTr104CurrProtocolType, kSip);  // the protocol changes only after the voice process restarts

    sim.clearRequests();
    gTr104CfgDebug = 1;
    unsigned value = 3;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104ServerType(1, &value), -2);
    EXPECT_NE(cap.stop().find("] param error, pServerType[3]\n"), std::string::npos);
    value = 0;
    EXPECT_EQ(Tr104ServerType(0, &value), 0);
    EXPECT_EQ(value, 1u);  // unchanged by the refused set
    expectNothingSent();
    EXPECT_EQ(tr104test::restartCount(), restartsBefore);
}

// ---------------------------------------------------- lines and sessions

TEST_F(ProfileSettings, NumberOfLinesAskedUnderSipAndAnsweredUnderH248) {
    sim.setRule(0x4085, Rule::replyWith(std::uint32_t{2}));
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileNumberOfLines(0, &value), 0);
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(onlyRequest(0x4085).record<std::uint32_t>(), 0u);  // the caller's word is the request
    EXPECT_EQ(Tr104ProfileNumberOfLines(1, &value), -2);

    setProtocol(kH248);
    sim.clearRequests();
    value = 0;
    EXPECT_EQ(Tr104ProfileNumberOfLines(0, &value), 0);
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(Tr104ProfileNumberOfLines(1, &value), -2);
    expectNothingSent();

    sim.setRule(0x306f, Rule::replyWith(std::uint32_t{5}));
    EXPECT_EQ(Tr104ProfileNumberOfLinesH248(0, &value), 0);  // exported, not called by the common function
    EXPECT_EQ(value, 5u);
    onlyRequest(0x306f);
}

TEST_F(ProfileSettings, MaxSessionsSumsBothLinesConferenceFlags) {
    struct Row {
        std::uint8_t line1;
        std::uint8_t line2;
        unsigned sessions;
    };
    for (const Row& r : {Row{1, 1, 4}, Row{0, 7, 3}, Row{0, 0, 2}}) {
        SCOPED_TRACE(r.sessions);
        sim.clearRequests();
        sim.setResponder([r](const tr104sim::Request& req, tr104sim::Reply& reply) {
            auto rec = req.record<SipLineServiceRecord>();
            rec.ucConference = rec.nPort == 1 ? r.line1 : r.line2;
            reply.set(rec);
            return true;
        });
        unsigned value = 0;
        EXPECT_EQ(Tr104ProfileMaxSessions(0, &value), 0);
        EXPECT_EQ(value, r.sessions);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        for (unsigned port = 1; port <= 2; ++port) {
            auto expected = zero<SipLineServiceRecord>();
            expected.nPort = port;
            EXPECT_EQ(reqs[port - 1].cmd, 0x40c3u);
            EXPECT_TRUE(sameRecord(reqs[port - 1].record<SipLineServiceRecord>(), expected));
        }
    }
}

TEST_F(ProfileSettings, MaxSessionsGetCountsAFailedLineAsOneSession) {
    gTr104CfgDebug = 1;
    sim.setResponder([](const tr104sim::Request& req, tr104sim::Reply& reply) {
        auto rec = req.record<SipLineServiceRecord>();
        if (rec.nPort == 2) return false;  // line 2 does not answer
        rec.ucConference = 1;
        reply.set(rec);
        return true;
    });
    unsigned value = 0;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104ProfileMaxSessions(0, &value), 0);
    EXPECT_NE(cap.stop().find("] get line[2] conference sessions failed.\n"), std::string::npos);
    EXPECT_EQ(value, 3u);
}

TEST_F(ProfileSettings, MaxSessionsSetGivesEveryLineTheSameConferenceFlag) {
    for (unsigned sessions : {4u, 2u}) {
        SCOPED_TRACE(sessions);
        sim.clearRequests();
        unsigned value = sessions;
        EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), 0);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        for (unsigned port = 1; port <= 2; ++port) {
            auto expected = zero<SipLineServiceRecord>();
            expected.nPort = port;
            expected.ucConference = sessions == 4 ? 1 : 0;
            EXPECT_EQ(reqs[port - 1].cmd, 0x40c1u);
            EXPECT_TRUE(sameRecord(reqs[port - 1].record<SipLineServiceRecord>(), expected));
        }
    }
    sim.clearRequests();
    for (unsigned value : {3u, 1u, 0u}) EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), -2);
    expectNothingSent();

    setProtocol(kH248);
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileMaxSessions(0, &value), 0);
    EXPECT_EQ(value, 2u);
    value = 4;
    EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), 0);
    EXPECT_EQ(Tr104ProfileMaxSessions(2, &value), -2);
    EXPECT_EQ(Tr104ProfileMaxSessions(0, nullptr), -2);
    expectNothingSent();
}

// ---------------------------------------------------------------- digit map

// A map of n characters goes out as chunks 0 to n / 192 (a multiple of 192 ends with an empty
// chunk); the enable command after the last chunk carries that chunk again.
TEST_F(ProfileSettings, SipDigitMapGoesOutInChunksAndIsEnabled) {
    for (std::size_t length : {std::size_t{0}, std::size_t{191}, std::size_t{192}, std::size_t{400}}) {
        SCOPED_TRACE(length);
        sim.clearRequests();
        std::string map;
        for (std::size_t i = 0; i < length; ++i) map += static_cast<char>('0' + i % 10);
        std::vector<char> value(map.begin(), map.end());
        value.push_back('\0');
        EXPECT_EQ(Tr104ProfileDigitMapString(1, value.data()), 0);
        const std::size_t chunks = length / 192 + 1;
        const auto reqs = sent(chunks + 1);
        ASSERT_EQ(reqs.size(), chunks + 1);
        SipDigitMapRecord expected{};
        for (std::size_t k = 0; k < chunks; ++k) {
            expected = zero<SipDigitMapRecord>();
            expected.ucChunkIndex = static_cast<std::uint8_t>(k);
            const std::string part = map.substr(std::min(map.size(), k * 192), 192);
            std::memcpy(expected.aDigitMap, part.data(), part.size());
            EXPECT_EQ(reqs[k].cmd, 0x405du);
            EXPECT_TRUE(sameRecord(reqs[k].record<SipDigitMapRecord>(), expected)) << "chunk " << k;
        }
        EXPECT_EQ(reqs[chunks].cmd, 0x405fu);
        EXPECT_TRUE(sameRecord(reqs[chunks].record<SipDigitMapRecord>(), expected));
        // Nothing after the last chunk's record.
        for (std::size_t i = sizeof(SipDigitMapRecord); i < reqs[chunks].payload.size(); ++i)
            ASSERT_EQ(reqs[chunks].payload[i], 0) << "byte " << i;
    }
}

TEST_F(ProfileSettings, SipDigitMapReplacesStarAndHashBothWays) {
    char value[32] = "*11#|x.*";
    EXPECT_EQ(Tr104ProfileDigitMapString(1, value), 0);
    EXPECT_STREQ(value, "E11F|x.E");  // the caller's text stays changed
    const auto reqs = sent(2);
    ASSERT_GE(reqs.size(), 1u);
    EXPECT_STREQ(reqs[0].record<SipDigitMapRecord>().aDigitMap, "E11F|x.E");

    char reply[16] = "E12F|EF";
    sim.setRule(0x405e, Rule::reply(reply, sizeof reply));
    std::vector<char> map(2048, 'z');
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map.data()), 0);
    EXPECT_STREQ(map.data(), "*12#|*#");
}

TEST_F(ProfileSettings, SipDigitMapThatFillsTheBufferIsKeptTerminated) {
    const std::vector<char> reply(2048, '5');
    sim.setRule(0x405e, Rule::reply(reply.data(), reply.size()));
    std::vector<char> map(2100, '#');
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map.data()), 0);
    EXPECT_EQ(std::string(map.data()), std::string(2047, '5'));
    EXPECT_EQ(map[2048], '#');  // nothing written past the 2048 bytes
}

TEST_F(ProfileSettings, SipDigitMapEnableSendsOneOfTwoCommands) {
    sim.setRule(0x4084, Rule::replyWith(std::uint32_t{1}));
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileDigitMapEnable(0, &value), 0);
    EXPECT_EQ(value, 1u);
    onlyRequest(0x4084);
    struct Row {
        unsigned value;
        int rc;
        unsigned cmd;  // 0: nothing sent
    };
    for (const Row& r : {Row{1, 0, 0x405f}, Row{0, 0, 0x4060}, Row{2, -1, 0}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        value = r.value;
        EXPECT_EQ(Tr104ProfileDigitMapEnable(1, &value), r.rc);
        if (r.cmd == 0) {
            expectNothingSent();
            continue;
        }
        const auto req = onlyRequest(r.cmd);
        EXPECT_EQ(std::count(req.payload.begin(), req.payload.end(), 0), static_cast<long>(req.payload.size()));
    }
}

TEST_F(ProfileSettings, MatchModeRecordsOfBothStacks) {
    struct Get {
        unsigned protocol;
        std::uint32_t mode;
        const char* text;
    };
    for (const Get& g : {Get{kSip, 0, "Max"}, Get{kSip, 1, "Min"}, Get{kSip, 9, "Min"}, Get{kH248, 0, "Max"},
                         Get{kH248, 0x100, "Min"}}) {
        SCOPED_TRACE(std::to_string(g.protocol) + " " + g.text);
        setProtocol(g.protocol);
        sim.clearRequests();
        char text[8] = {};
        if (g.protocol == kSip) {
            auto reply = zero<SipDigitMapRecord>();
            reply.ucMatchMode = static_cast<std::uint8_t>(g.mode);
            sim.setRule(0x4062, Rule::replyWith(reply));
            EXPECT_EQ(Tr104ProfileDigitMapMatchMode(0, text), 0);
            EXPECT_TRUE(sameRecord(onlyRequest(0x4062).record<SipDigitMapRecord>(), zero<SipDigitMapRecord>()));
        } else {
            auto reply = zero<H248MatchModeRecord>();
            reply.nMatchMode = g.mode;
            sim.setRule(0x3041, Rule::replyWith(reply));
            EXPECT_EQ(Tr104ProfileDigitMapMatchMode(0, text), 0);
            EXPECT_TRUE(sameRecord(onlyRequest(0x3041).record<H248MatchModeRecord>(), zero<H248MatchModeRecord>()));
        }
        EXPECT_STREQ(text, g.text);
    }
    for (const char* mode : {"Max", "Min"}) {
        SCOPED_TRACE(mode);
        const bool min = std::string(mode) == "Min";
        char text[8];
        std::strcpy(text, mode);
        setProtocol(kSip);
        sim.clearRequests();
        EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, text), 0);
        auto sip = zero<SipDigitMapRecord>();
        sip.ucMatchMode = min ? 1 : 0;
        EXPECT_TRUE(sameRecord(onlyRequest(0x4061).record<SipDigitMapRecord>(), sip));
        setProtocol(kH248);
        sim.clearRequests();
        EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, text), 0);
        auto h248 = zero<H248MatchModeRecord>();
        h248.nSetMarker = 1;
        h248.nMatchMode = min ? 1 : 0;
        EXPECT_TRUE(sameRecord(onlyRequest(0x3040).record<H248MatchModeRecord>(), h248));
    }
    sim.clearRequests();
    char bad[8] = "max";
    EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, bad), -2);
    setProtocol(kSip);
    EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, bad), -2);
    expectNothingSent();
}

// ------------------------------------------------------ WAN name, ports, DSCP

TEST_F(ProfileSettings, WanNameOfBothStacks) {
    SipWanNameRecord reply;
    std::memset(reply.aWanName, 'w', sizeof reply.aWanName);  // fills the field, no terminator
    sim.setRule(0x4086, Rule::replyWith(reply));
    char name[16];
    std::memset(name, '#', sizeof name);
    EXPECT_EQ(Tr104ProfileWanName(0, name), 0);
    EXPECT_EQ(std::string(name), std::string(9, 'w'));
    EXPECT_EQ(name[10], '#');
    EXPECT_TRUE(sameRecord(onlyRequest(0x4086).record<SipWanNameRecord>(), zero<SipWanNameRecord>()));
    EXPECT_EQ(Tr104ProfileWanName(1, name), -2);

    setProtocol(kH248);
    sim.clearRequests();
    EXPECT_EQ(Tr104ProfileWanName(0, name), 0);
    EXPECT_STREQ(name, "br0");
    EXPECT_EQ(Tr104ProfileWanName(1, name), -2);
    EXPECT_EQ(Tr104ProfileWanName(0, nullptr), -2);
    expectNothingSent();
}

TEST_F(ProfileSettings, H248PortSetsCarryTheirOwnPortAndZero) {
    setProtocol(kH248);
    struct Row {
        WordFn fn;
        unsigned value;
        H248RtpPortRecord sent;
    };
    for (const Row& r : {Row{Tr104RtpMinLocalPort, 5000, {5000, 0, 0}}, Row{Tr104RtpMaxLocalPort, 65535, {0, 65535, 0}},
                         Row{Tr104RtpMinLocalPort, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        unsigned value = r.value;
        EXPECT_EQ(r.fn(1, &value), 0);
        EXPECT_TRUE(sameRecord(onlyRequest(0x3039).record<H248RtpPortRecord>(), r.sent));
    }
    sim.clearRequests();
    sim.setRule(0x303a, Rule::replyWith(H248RtpPortRecord{1111, 2222, 3333}));
    unsigned min = 0, max = 0;
    EXPECT_EQ(Tr104RtpMinLocalPort(0, &min), 0);
    EXPECT_EQ(Tr104RtpMaxLocalPort(0, &max), 0);
    EXPECT_EQ(min, 1111u);
    EXPECT_EQ(max, 2222u);
    for (const auto& req : sent(2)) {
        EXPECT_EQ(req.cmd, 0x303au);
        EXPECT_TRUE(sameRecord(req.record<H248RtpPortRecord>(), zero<H248RtpPortRecord>()));
    }
}

TEST_F(ProfileSettings, PortsOutsideTheRangeAreRefusedOnBothStacks) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        unsigned value = 65536;
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104RtpMinLocalPort(1, &value), -2);
        EXPECT_EQ(Tr104RtpMaxLocalPort(1, &value), -2);
        const std::string out = cap.stop();
        EXPECT_NE(out.find("] param error, pMinLocalPort [65536] is error\n"), std::string::npos) << out;
        EXPECT_NE(out.find("] param error, pMaxLocalPort [65536] is error\n"), std::string::npos) << out;
    }
    expectNothingSent();
}

TEST_F(ProfileSettings, SipPortsAreOneWordEach) {
    struct Row {
        WordFn fn;
        unsigned getCmd;
        unsigned setCmd;
    };
    for (const Row& r : {Row{Tr104RtpMinLocalPort, 0x4080, 0x407f}, Row{Tr104RtpMaxLocalPort, 0x4082, 0x4081}}) {
        sim.clearRequests();
        sim.setRule(r.getCmd, Rule::replyWith(std::uint32_t{12345}));
        unsigned value = 0;
        EXPECT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, 12345u);
        onlyRequest(r.getCmd);
        sim.clearRequests();
        value = 5000;
        EXPECT_EQ(r.fn(1, &value), 0);
        EXPECT_EQ(onlyRequest(r.setCmd).record<std::uint32_t>(), 5000u);
    }
}

TEST_F(ProfileSettings, RtpDscpMarkNamesTheRtpMark) {
    sim.setRule(0x4033, Rule::replyWith(SipDscpRecord{0, 26, 46}));
    unsigned value = 0;
    EXPECT_EQ(Tr104RtpDSCPMark(0, &value), 0);
    EXPECT_EQ(value, 46u);
    EXPECT_TRUE(sameRecord(onlyRequest(0x4033).record<SipDscpRecord>(), zero<SipDscpRecord>()));

    sim.clearRequests();
    value = 63;
    EXPECT_EQ(Tr104RtpDSCPMark(1, &value), 0);
    EXPECT_TRUE(sameRecord(onlyRequest(0x4032).record<SipDscpRecord>(), SipDscpRecord{2, 0, 63}));

    sim.clearRequests();
    gTr104CfgDebug = 1;
    value = 64;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104RtpDSCPMark(1, &value), -2);
    EXPECT_NE(cap.stop().find("] param error, *pDSCPMark[64]\n"), std::string::npos);
    expectNothingSent();

    setProtocol(kH248);
    value = 64;
    EXPECT_EQ(Tr104RtpDSCPMark(1, &value), 0);
    EXPECT_EQ(Tr104RtpDSCPMark(0, &value), 0);
    EXPECT_EQ(value, 64u);
    expectNothingSent();
}

TEST_F(ProfileSettings, ProtocolSpecificSettingsFailWithNoProtocol) {
    setProtocol(0);
    unsigned value = 0x5555;
    char text[16] = "unchanged";
    for (WordFn fn : {Tr104ProfileNumberOfLines, Tr104ProfileMaxSessions, Tr104ProfileDigitMapEnable,
                      Tr104RtpMinLocalPort, Tr104RtpMaxLocalPort, Tr104RtpDSCPMark})
        EXPECT_EQ(fn(0, &value), -1);
    for (TextFn fn : {Tr104ProfileDigitMapString, Tr104ProfileDigitMapMatchMode, Tr104ProfileWanName})
        EXPECT_EQ(fn(0, text), -1);
    EXPECT_EQ(value, 0x5555u);
    EXPECT_STREQ(text, "unchanged");
    expectNothingSent();
}

// --------------------------------------------------------------- the store

TEST_F(ProfileSettings, RoundTripsThroughBothStores) {
    for (const auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        SCOPED_TRACE(static_cast<unsigned>(protocol));
        useStore(protocol);
        setProtocol(static_cast<unsigned>(protocol));
        char mode[8] = "Min";
        ASSERT_EQ(Tr104ProfileDigitMapMatchMode(1, mode), 0);
        std::strcpy(mode, "?");
        ASSERT_EQ(Tr104ProfileDigitMapMatchMode(0, mode), 0);
        EXPECT_STREQ(mode, "Min");

        unsigned min = 5000, max = 6000;
        ASSERT_EQ(Tr104RtpMinLocalPort(1, &min), 0);
        ASSERT_EQ(Tr104RtpMaxLocalPort(1, &max), 0);
        min = max = 0;
        ASSERT_EQ(Tr104RtpMinLocalPort(0, &min), 0);
        ASSERT_EQ(Tr104RtpMaxLocalPort(0, &max), 0);
        EXPECT_EQ(min, 5000u);
        EXPECT_EQ(max, 6000u);
    }
}

TEST_F(ProfileSettings, SipRoundTripsThroughTheStore) {
    useStore(tr104sim::Protocol::Sip);
    std::string longMap;
    for (int i = 0; i < 40; ++i) longMap += "*1x#|";  // 200 characters: two chunks
    std::vector<char> map(longMap.begin(), longMap.end());
    map.push_back('\0');
    ASSERT_EQ(Tr104ProfileDigitMapString(1, map.data()), 0);
    std::vector<char> readBack(2048, 0);
    ASSERT_EQ(Tr104ProfileDigitMapString(0, readBack.data()), 0);
    EXPECT_EQ(std::string(readBack.data()), longMap);

    unsigned enable = 0;
    ASSERT_EQ(Tr104ProfileDigitMapEnable(1, &enable), 0);
    ASSERT_EQ(Tr104ProfileDigitMapEnable(0, &enable), 0);
    EXPECT_EQ(enable, 0u);

    unsigned dscp = 34;
    ASSERT_EQ(Tr104RtpDSCPMark(1, &dscp), 0);
    dscp = 0;
    ASSERT_EQ(Tr104RtpDSCPMark(0, &dscp), 0);
    EXPECT_EQ(dscp, 34u);

    unsigned sessions = 4;
    ASSERT_EQ(Tr104ProfileMaxSessions(1, &sessions), 0);
    unsigned lineSessions = 0;
    ASSERT_EQ(Tr104LineMaxSessions(0, &lineSessions, line(2)), 0);
    EXPECT_EQ(lineSessions, 2u);
    sessions = 0;
    ASSERT_EQ(Tr104ProfileMaxSessions(0, &sessions), 0);
    EXPECT_EQ(sessions, 4u);
}

}  // namespace
