// Capabilities under each protocol: the commands asked, the constants answered,
// and the argument checks common to all of them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;
using CapFn = int (*)(unsigned int, unsigned int*);

constexpr int kAsk = -100;  // the row asks the voice process instead of answering a constant
constexpr int kNone = -1;   // the common function refuses this protocol

struct Cap {
    const char* name;
    CapFn fn;
    const char* arg;  // value argument in the null-pointer line
    unsigned sipCmd;  // command asked under SIP (0: none)
    int sip;          // kAsk, a constant, or kNone
    int h248;
    int none;  // with no protocol known
};

const Cap kCaps[] = {
    {"Tr104ProfileNumber", Tr104ProfileNumber, "pProfileNumber", 0x5E, kAsk, kAsk, kAsk},
    {"Tr104MaxCountPerProfile", Tr104MaxCountPerProfile, "pMaxCountPerProfile", 0x5F, kAsk, kAsk, kAsk},
    {"Tr104MaxLineCount", Tr104MaxLineCount, nullptr, 0, 2, 2, 2},
    {"Tr104MaxSessionsPerLine", Tr104MaxSessionsPerLine, "pMaxSessionsPerLine", 0x4070, kAsk, 1, kNone},
    {"Tr104MaxSessionsAllLines", Tr104MaxSessionsAllLines, "pMaxSessionsAllLines", 0x4071, kAsk, 2, kNone},
    {"Tr104RTCPFlag", Tr104RTCPFlag, "pRTCPFlag", 0x4072, kAsk, 1, kNone},
    {"Tr104SRTPFlag", Tr104SRTPFlag, "pSRTPFlag", 0, 0, 0, 0},
    {"Tr104RTPRedundancyFlag", Tr104RTPRedundancyFlag, "pRTPRedundancyFlag", 0x4073, kAsk, 1, kNone},
    {"Tr104DSCPCoupledFlag", Tr104DSCPCoupledFlag, "pDSCPCoupledFlag", 0, 0, 0, 0},
    {"Tr104VlanTagCoupledFlag", Tr104VlanTagCoupledFlag, "pVlanTagCoupledFlag", 0x4074, kAsk, 1, kNone},
    {"Tr104PSTNSoftSwitchOverFlag", Tr104PSTNSoftSwitchOverFlag, "pPSTNSoftSwitchOverFlag", 0, 0, 0, 0},
    {"Tr104FaxT38Flag", Tr104FaxT38Flag, "pFaxT38Flag", 0x4075, kAsk, 1, kNone},
    {"Tr104FaxPassThroughFlag", Tr104FaxPassThroughFlag, "pFaxPassThroughFlag", 0x4076, kAsk, 1, kNone},
    {"Tr104ModemPassThroughFlag", Tr104ModemPassThroughFlag, "pModemPassThroughFlag", 0x4077, kAsk, 1, kNone},
    {"Tr104ToneGenerationFlag", Tr104ToneGenerationFlag, "pToneGenerationFlag", 0, 0, 0, 0},
    {"Tr104RingGenerationFlag", Tr104RingGenerationFlag, "pRingGenerationFlag", 0, 0, 0, 0},
    {"Tr104DigitMapFlag", Tr104DigitMapFlag, "pDigitMapFlag", 0, 1, 1, 1},
    {"Tr104NumberingPlanFlag", Tr104NumberingPlanFlag, "pNumberingPlanFlag", 0x4079, kAsk, 0, kNone},
    {"Tr104ButtonMapFlag", Tr104ButtonMapFlag, "pButtonMapFlag", 0, 0, 0, 0},
    {"Tr104VoicePortTestsFlag", Tr104VoicePortTestsFlag, "pVoicePortTestsFlag", 0, 1, 1, 1},
};

class Capabilities : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient(1);
    }
    // Calls the capability under a protocol and checks the value and the request it made.
    void check(const Cap& c, unsigned protocol, int expected) {
        SCOPED_TRACE(std::string(c.name) + " protocol " + std::to_string(protocol));
        setProtocol(protocol);
        sim.clearRequests();
        const std::uint32_t answer = 0x00ABCDEFu;
        const unsigned cmd = c.sipCmd;
        if (cmd != 0) sim.setRule(cmd, Rule::replyWith(answer));
        unsigned value = 0x5555;
        const int rc = c.fn(0, &value);
        if (expected == kNone) {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(value, 0x5555u);
            EXPECT_EQ(sim.requestCount(), 0u);
        } else if (expected == kAsk) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(value, answer);
            const auto reqs = sim.requests();
            ASSERT_EQ(reqs.size(), 1u);
            EXPECT_EQ(reqs[0].cmd, cmd);
            EXPECT_EQ(reqs[0].record<std::uint32_t>(), 0x5555u);  // the caller's word is the request
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(value, static_cast<unsigned>(expected));
            EXPECT_EQ(sim.requestCount(), 0u);
        }
    }
};

TEST_F(Capabilities, AnswersUnderSip) {
    for (const Cap& c : kCaps) check(c, 4, c.sip);
}

TEST_F(Capabilities, AnswersUnderH248) {
    for (const Cap& c : kCaps) check(c, 2, c.h248);
}

TEST_F(Capabilities, AnswersWithNoProtocol) {
    for (const Cap& c : kCaps) check(c, 0, c.none);
}

TEST_F(Capabilities, RefuseSetAndNullPointerUnderEveryProtocol) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {4u, 2u}) {
        setProtocol(protocol);
        for (const Cap& c : kCaps) {
            SCOPED_TRACE(c.name);
            unsigned value = 7;
            for (unsigned flag : {1u, 2u}) {
                tr104test::StdoutCapture cap;
                EXPECT_EQ(c.fn(flag, &value), -2);
                EXPECT_NE(cap.stop().find("] param error, nFlag[" + std::to_string(flag) + "]\n"), std::string::npos);
            }
            tr104test::StdoutCapture cap;
            EXPECT_EQ(c.fn(0, nullptr), -2);
            const std::string out = cap.stop();
            if (c.arg != nullptr) {
                EXPECT_NE(out.find(std::string("] param error, ") + c.arg + " is null\n"), std::string::npos) << out;
            }
            EXPECT_EQ(value, 7u);
        }
    }
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Capabilities, DebugLinesNameTheCalledFunction) {
    gTr104CfgDebug = 1;
    sim.setRule(0x4070, Rule::replyWith(std::uint32_t{3}));
    unsigned value = 0;
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104MaxSessionsPerLine(0, &value), 0);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("\n[m:7,p:4][Tr104MaxSessionsPerLineSip,"), std::string::npos) << out;
    EXPECT_NE(out.find("] get MaxSessionsPerLine[3]\n"), std::string::npos) << out;

    setProtocol(2);
    tr104test::StdoutCapture cap2;
    EXPECT_EQ(Tr104MaxSessionsPerLine(0, nullptr), -2);
    EXPECT_NE(cap2.stop().find("[Tr104MaxSessionsPerLine,"), std::string::npos);
}

TEST_F(Capabilities, FailedAskLeavesTheValueAndSaysWhat) {
    gTr104CfgDebug = 1;
    sim.setRule(0x4072, Rule::failureMarker());
    unsigned value = 9;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104RTCPFlag(0, &value), -1);
    EXPECT_NE(cap.stop().find("[Tr104RTCPFlagSip,"), std::string::npos);
    EXPECT_EQ(value, 9u);

    sim.setRule(0x5E, Rule::silence());
    tr104test::StdoutCapture cap2;
    EXPECT_EQ(Tr104ProfileNumber(0, &value), -1);
    EXPECT_NE(cap2.stop().find("] get voice profile number error.\n"), std::string::npos);
    EXPECT_EQ(value, 9u);
}

TEST_F(Capabilities, ProtocolImplementationsExportedBesideTheCommonOnes) {
    struct Impl {
        CapFn fn;
        unsigned cmd;  // 0: stub, answers 0 and writes nothing
    };
    const Impl impls[] = {
        {Tr104MaxSessionsPerLineH248, 0x306A}, {Tr104MaxSessionsAllLinesH248, 0x306B},
        {Tr104RTCPFlagH248, 0x306C},           {Tr104RTPRedundancyFlagH248, 0x306D},
        {Tr104VlanTagCoupledFlagH248, 0x306E}, {Tr104DigitMapFlagSip, 0x4078},
        {Tr104FaxT38FlagH248, 0},              {Tr104FaxPassThroughFlagH248, 0},
        {Tr104ModemPassThroughFlagH248, 0},    {Tr104NumberingPlanFlagH248, 0},
    };
    for (const Impl& i : impls) {
        sim.clearRequests();
        if (i.cmd != 0) sim.setRule(i.cmd, Rule::replyWith(std::uint32_t{6}));
        unsigned value = 1234;
        EXPECT_EQ(i.fn(0, &value), 0);
        if (i.cmd != 0) {
            EXPECT_EQ(value, 6u);
            ASSERT_EQ(sim.requestCount(), 1u);
            EXPECT_EQ(sim.requests()[0].cmd, i.cmd);
        } else {
            EXPECT_EQ(value, 1234u);
            EXPECT_EQ(i.fn(5, nullptr), 0);  // a stub looks at nothing
        }
    }
    unsigned v = 0;
    EXPECT_EQ(Tr104DigitMapFlagH248(0, &v), 0);
    EXPECT_EQ(v, 1u);
}

TEST_F(Capabilities, DigitMapFlagEntryLineAndRegions) {
    gTr104CfgDebug = 1;
    setProtocol(0);
    unsigned value = 42;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104DigitMapFlag(0, &value), 0);
    EXPECT_NE(cap.stop().find("] nFlag[0], *pDigitMapFlag[42]\n"), std::string::npos);
    EXPECT_EQ(value, 1u);

    char regions[4] = {'x', 'y', 'z', 'w'};
    EXPECT_EQ(Tr104CapabilityRegions(0, regions), 0);
    EXPECT_EQ(regions[0], '\0');
    EXPECT_EQ(regions[1], 'y');
    EXPECT_EQ(Tr104CapabilityRegions(1, regions), -2);
    EXPECT_EQ(Tr104CapabilityRegions(0, nullptr), -2);
}

}  // namespace
