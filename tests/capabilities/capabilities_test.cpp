// Capabilities under each protocol: the commands asked, the constants answered,
// and the argument checks common to all of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <regex>
#include <string>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using tr104sim::Rule;
using CapFn = int (*)(unsigned int, unsigned int*);

// What a call returned and printed. The capture ends before anything is checked, so that a failure
// message reaches the terminal.
struct Printed {
    int rc;
    std::string out;
};
Printed printed(const std::function<int()>& call) {
    tr104test::StdoutCapture cap;
    // The call has to finish before stop() collects the text, so its result is kept in a local
    // first. Calling both inside the braces would also work only in this order.
    const int rc = call();
    return {rc, cap.stop()};
}

// The output with the statement line of each debug line prefix replaced by '#', so that whole
// lines can be compared: "\n[m:7,p:4][Tr104RTCPFlagSip,#] getRTCPFlag error \n".
std::string withoutLineNumbers(const std::string& out) {
    // The match starts at the newline, so only a prefix at the start of a line is rewritten. Group
    // 1 keeps everything up to the function name: "\n[m:7,p:4][Tr104RTCPFlagSip,88] x" becomes
    // "\n[m:7,p:4][Tr104RTCPFlagSip,#] x". Compiled once, because the table tests call this for
    // each row.
    static const std::regex kPrefix(R"((\n\[m:\d+,p:\d+\]\[[A-Za-z0-9_]+),\d+\] )");
    return std::regex_replace(out, kPrefix, "$1,#] ");
}
// Builds an expected line in the form withoutLineNumbers() leaves behind. The module is fixed at
// 7, so the comparison holds only while the library prints that module. The text must bring its
// own trailing newline.
std::string debugLine(unsigned protocol, const std::string& function, const std::string& text) {
    return "\n[m:7,p:" + std::to_string(protocol) + "][" + function + ",#] " + text;
}

// Both markers share the int columns of Cap with real constants. They are negative so that they
// cannot be mistaken for an expected answer such as 0, 1 or 2.
constexpr int kAsk = -100;  // the row asks the voice process instead of answering a constant
constexpr int kNone = -1;   // the common function refuses this protocol

// One row per common function, with the outcome expected under each protocol value the tests set:
// 4 for SIP, 2 for H.248 and 0 for none.
struct Cap {
    const char* name;
    CapFn fn;
    // Null where the function prints nothing for a null pointer; the text check is then skipped.
    const char* arg;  // value argument in the null-pointer line
    // Also the command expected in the other columns when they hold kAsk, as for 0x5E and 0x5F.
    unsigned sipCmd;  // command asked under SIP (0: none)
    int sip;          // kAsk, a constant, or kNone
    int h248;
    int none;  // with no protocol known
};

// Reading a row: Tr104MaxSessionsPerLine sends 0x4070 under SIP, answers 1 without a request under
// H.248, and returns -1 with no protocol. The H.248 column describes the common function only;
// Tr104MaxSessionsPerLineH248, called directly, does ask, under 0x306A.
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
        // The debug switch is a global of the library and outlives a test, so a 1 left by an
        // earlier test is cleared here. Tests that read the output turn it on themselves.
        gTr104CfgDebug = 0;
        openClient(1);
    }
    // Calls the capability under a protocol and checks the value and the request it made.
    void check(const Cap& c, unsigned protocol, int expected) {
        SCOPED_TRACE(std::string(c.name) + " protocol " + std::to_string(protocol));
        setProtocol(protocol);
        // Forgets the requests of the previous row, so the counts below belong to this call alone.
        sim.clearRequests();
        const std::uint32_t answer = 0x00ABCDEFu;
        const unsigned cmd = c.sipCmd;
        // The rule is set even when a constant is expected. A function that asked by mistake would
        // then get this answer, and both the value and the request count would show it.
        if (cmd != 0) sim.setRule(cmd, Rule::replyWith(answer));
        // The starting value does two jobs: it shows whether a refused call wrote anything, and in
        // the asking case it is the word that must turn up in the request.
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
            // Stops before reqs[0] is read from an empty list. An ASSERT leaves only this helper,
            // so the caller's loop still goes on to the next row.
            ASSERT_EQ(reqs.size(), 1u);
            EXPECT_EQ(reqs[0].cmd, cmd);
            EXPECT_EQ(reqs[0].record<std::uint32_t>(), 0x5555u);  // the caller's word is the request
        } else {
            EXPECT_EQ(rc, 0);
            // The cast is reached only after both negative markers have been ruled out, so it
            // converts a plain non-negative constant.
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

// Here the rows that depend on the protocol return -1 and send nothing, while the constant ones
// and the two asked under every protocol behave as before.
TEST_F(Capabilities, AnswersWithNoProtocol) {
    for (const Cap& c : kCaps) check(c, 0, c.none);
}

TEST_F(Capabilities, RefuseSetAndNullPointerUnderEveryProtocol) {
    gTr104CfgDebug = 1;
    // The flag is checked before any question of asking: even functions that answer a constant
    // refuse 1 and 2 with -2.
    for (unsigned protocol : {4u, 2u}) {
        setProtocol(protocol);
        for (const Cap& c : kCaps) {
            SCOPED_TRACE(c.name);
            unsigned value = 7;
            for (unsigned flag : {1u, 2u}) {
                const Printed p = printed([&] { return c.fn(flag, &value); });
                EXPECT_EQ(p.rc, -2);
                // The search starts at the bracket that closes the prefix, so the function name is
                // left open. It may be the common function or the implementation it hands over to;
                // kAsked pins the name down.
                EXPECT_NE(p.out.find("] param error, nFlag[" + std::to_string(flag) + "]\n"), std::string::npos);
            }
            const Printed p = printed([&] { return c.fn(0, nullptr); });
            EXPECT_EQ(p.rc, -2);
            if (c.arg != nullptr) {
                EXPECT_NE(p.out.find(std::string("] param error, ") + c.arg + " is null\n"), std::string::npos) << p.out;
            }
            // Checked once after both refused sets, so neither of them may have written to the
            // caller's word.
            EXPECT_EQ(value, 7u);
        }
    }
    // Requests are recorded on the simulator's side of a queue, so a stray one could arrive after
    // the call has returned. The pause gives it time to show up before zero is expected. One pause
    // serves the calls of both protocols.
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Capabilities, DebugLinesNameTheCalledFunction) {
    gTr104CfgDebug = 1;
    sim.setRule(0x4070, Rule::replyWith(std::uint32_t{3}));
    unsigned value = 0;
    const Printed sip = printed([&] { return Tr104MaxSessionsPerLine(0, &value); });
    ASSERT_EQ(sip.rc, 0);
    // Under SIP the line carries the name of the implementation, although the common function was
    // called.
    EXPECT_NE(sip.out.find("\n[m:7,p:4][Tr104MaxSessionsPerLineSip,"), std::string::npos) << sip.out;
    EXPECT_NE(sip.out.find("] get MaxSessionsPerLine[3]\n"), std::string::npos) << sip.out;

    setProtocol(2);
    const Printed h248 = printed([] { return Tr104MaxSessionsPerLine(0, nullptr); });
    EXPECT_EQ(h248.rc, -2);
    // A null pointer under H.248 is refused by the common function itself, so its own name is
    // printed. The comma in the pattern matters: without it the text would also match the names
    // ending in Sip or H248.
    EXPECT_NE(h248.out.find("[Tr104MaxSessionsPerLine,"), std::string::npos) << h248.out;
}

// Covers two ways for an ask to fail, a failure marker in the reply and no reply at all. Both must
// give -1 and leave the caller's 9 in place.
TEST_F(Capabilities, FailedAskLeavesTheValueAndSaysWhat) {
    gTr104CfgDebug = 1;
    sim.setRule(0x4072, Rule::failureMarker());
    unsigned value = 9;
    const Printed marker = printed([&] { return Tr104RTCPFlag(0, &value); });
    EXPECT_EQ(marker.rc, -1);
    EXPECT_NE(marker.out.find("[Tr104RTCPFlagSip,"), std::string::npos) << marker.out;
    EXPECT_EQ(value, 9u);

    sim.setRule(0x5E, Rule::silence());
    const Printed silence = printed([&] { return Tr104ProfileNumber(0, &value); });
    EXPECT_EQ(silence.rc, -1);
    EXPECT_NE(silence.out.find("] get voice profile number error.\n"), std::string::npos) << silence.out;
    EXPECT_EQ(value, 9u);
}

// Calls the implementations directly, without setting a protocol. Each must use its own command
// whatever protocol the fixture starts with, so the H.248 ones ask here although the common
// functions answer constants for H.248.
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
        // The rule answers 6, which differs from the starting 1234, so a value of 6 can only come
        // from the reply.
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
    // Kept out of the table because it fits neither kind of row: it has no command, yet it writes
    // a 1.
    EXPECT_EQ(Tr104DigitMapFlagH248(0, &v), 0);
    EXPECT_EQ(v, 1u);
}

TEST_F(Capabilities, DigitMapFlagEntryLineAndRegions) {
    gTr104CfgDebug = 1;
    setProtocol(0);
    unsigned value = 42;
    const Printed p = printed([&] { return Tr104DigitMapFlag(0, &value); });
    EXPECT_EQ(p.rc, 0);
    // The entry line is printed before the answer is stored, so it shows the caller's old 42 and
    // not the 1 that is returned.
    EXPECT_NE(p.out.find("] nFlag[0], *pDigitMapFlag[42]\n"), std::string::npos) << p.out;
    EXPECT_EQ(value, 1u);

    char regions[4] = {'x', 'y', 'z', 'w'};
    EXPECT_EQ(Tr104CapabilityRegions(0, regions), 0);
    EXPECT_EQ(regions[0], '\0');
    // Only the first byte is written, which is enough to make an empty string. The rest of the
    // caller's buffer must stay as it was.
    EXPECT_EQ(regions[1], 'y');
    EXPECT_EQ(Tr104CapabilityRegions(1, regions), -2);
    EXPECT_EQ(Tr104CapabilityRegions(0, nullptr), -2);
}

// Every member that asks the voice process: the function called, the protocol it is called under,
// the implementation its debug lines name, its command and its texts.
struct Asked {
    CapFn fn;
    // Set before the calls, and also expected as the p: number in the printed prefix.
    unsigned protocol;
    // Differs from the called function where a common one hands over: Tr104RTCPFlag under SIP
    // prints Tr104RTCPFlagSip.
    const char* impl;
    const char* arg;
    unsigned cmd;
    // Compared to the last character, including the space some of these texts have before the
    // newline.
    const char* failText;
    const char* okName;  // the success line is "get <okName>[%d]\n"
};

// Tr104DigitMapFlagSip is listed but Tr104DigitMapFlag is not, because the common function answers
// 1 without asking. The two functions asked under every protocol appear once for each of 4, 2 and
// 0, since the protocol changes their prefix.
const Asked kAsked[] = {
    // The SIP implementations, called directly.
    {Tr104MaxSessionsPerLineSip, 4, "Tr104MaxSessionsPerLineSip", "pMaxSessionsPerLine", 0x4070,
     "getMaxSessionsPerLine error \n", "MaxSessionsPerLine"},
    {Tr104MaxSessionsAllLinesSip, 4, "Tr104MaxSessionsAllLinesSip", "pMaxSessionsAllLines", 0x4071,
     "getMaxSessionsAllLines error \n", "MaxSessionsAllLines"},
    {Tr104RTCPFlagSip, 4, "Tr104RTCPFlagSip", "pRTCPFlag", 0x4072, "getRTCPFlag error \n", "RTCPFlag"},
    {Tr104RTPRedundancyFlagSip, 4, "Tr104RTPRedundancyFlagSip", "pRTPRedundancyFlag", 0x4073,
     "getRTPRedundancyFlag error \n", "RTPRedundancyFlag"},
    {Tr104VlanTagCoupledFlagSip, 4, "Tr104VlanTagCoupledFlagSip", "pVlanTagCoupledFlag", 0x4074,
     "getVlanTagCoupledFlag error \n", "VlanTagCoupledFlag"},
    {Tr104FaxT38FlagSip, 4, "Tr104FaxT38FlagSip", "pFaxT38Flag", 0x4075, "getFaxT38Flag error \n", "FaxT38Flag"},
    {Tr104FaxPassThroughFlagSip, 4, "Tr104FaxPassThroughFlagSip", "pFaxPassThroughFlag", 0x4076,
     "getFaxPassThroughFlag error \n", "FaxPassThroughFlag"},
    {Tr104ModemPassThroughFlagSip, 4, "Tr104ModemPassThroughFlagSip", "pModemPassThroughFlag", 0x4077,
     "getModemPassThroughFlag error \n", "ModemPassThroughFlag"},
    {Tr104DigitMapFlagSip, 4, "Tr104DigitMapFlagSip", "pDigitMapFlag", 0x4078, "getDigitMapFlag error \n",
     "DigitMapFlag"},
    {Tr104NumberingPlanFlagSip, 4, "Tr104NumberingPlanFlagSip", "pNumberingPlanFlag", 0x4079,
     "getNumberingPlanFlag error \n", "NumberingPlanFlag"},
    // The common functions under SIP hand their arguments to the SIP implementation.
    {Tr104MaxSessionsPerLine, 4, "Tr104MaxSessionsPerLineSip", "pMaxSessionsPerLine", 0x4070,
     "getMaxSessionsPerLine error \n", "MaxSessionsPerLine"},
    {Tr104MaxSessionsAllLines, 4, "Tr104MaxSessionsAllLinesSip", "pMaxSessionsAllLines", 0x4071,
     "getMaxSessionsAllLines error \n", "MaxSessionsAllLines"},
    {Tr104RTCPFlag, 4, "Tr104RTCPFlagSip", "pRTCPFlag", 0x4072, "getRTCPFlag error \n", "RTCPFlag"},
    {Tr104RTPRedundancyFlag, 4, "Tr104RTPRedundancyFlagSip", "pRTPRedundancyFlag", 0x4073,
     "getRTPRedundancyFlag error \n", "RTPRedundancyFlag"},
    {Tr104VlanTagCoupledFlag, 4, "Tr104VlanTagCoupledFlagSip", "pVlanTagCoupledFlag", 0x4074,
     "getVlanTagCoupledFlag error \n", "VlanTagCoupledFlag"},
    {Tr104FaxT38Flag, 4, "Tr104FaxT38FlagSip", "pFaxT38Flag", 0x4075, "getFaxT38Flag error \n", "FaxT38Flag"},
    {Tr104FaxPassThroughFlag, 4, "Tr104FaxPassThroughFlagSip", "pFaxPassThroughFlag", 0x4076,
     "getFaxPassThroughFlag error \n", "FaxPassThroughFlag"},
    {Tr104ModemPassThroughFlag, 4, "Tr104ModemPassThroughFlagSip", "pModemPassThroughFlag", 0x4077,
     "getModemPassThroughFlag error \n", "ModemPassThroughFlag"},
    {Tr104NumberingPlanFlag, 4, "Tr104NumberingPlanFlagSip", "pNumberingPlanFlag", 0x4079,
     "getNumberingPlanFlag error \n", "NumberingPlanFlag"},
    // The H.248 implementations ask under their own commands with the SIP texts.
    {Tr104MaxSessionsPerLineH248, 2, "Tr104MaxSessionsPerLineH248", "pMaxSessionsPerLine", 0x306A,
     "getMaxSessionsPerLine error \n", "MaxSessionsPerLine"},
    {Tr104MaxSessionsAllLinesH248, 2, "Tr104MaxSessionsAllLinesH248", "pMaxSessionsAllLines", 0x306B,
     "getMaxSessionsAllLines error \n", "MaxSessionsAllLines"},
    {Tr104RTCPFlagH248, 2, "Tr104RTCPFlagH248", "pRTCPFlag", 0x306C, "getRTCPFlag error \n", "RTCPFlag"},
    {Tr104RTPRedundancyFlagH248, 2, "Tr104RTPRedundancyFlagH248", "pRTPRedundancyFlag", 0x306D,
     "getRTPRedundancyFlag error \n", "RTPRedundancyFlag"},
    {Tr104VlanTagCoupledFlagH248, 2, "Tr104VlanTagCoupledFlagH248", "pVlanTagCoupledFlag", 0x306E,
     "getVlanTagCoupledFlag error \n", "VlanTagCoupledFlag"},
    // Asked under every protocol.
    {Tr104ProfileNumber, 4, "Tr104ProfileNumber", "pProfileNumber", 0x5E, "get voice profile number error.\n",
     "ProfileNumber"},
    {Tr104ProfileNumber, 2, "Tr104ProfileNumber", "pProfileNumber", 0x5E, "get voice profile number error.\n",
     "ProfileNumber"},
    {Tr104ProfileNumber, 0, "Tr104ProfileNumber", "pProfileNumber", 0x5E, "get voice profile number error.\n",
     "ProfileNumber"},
    {Tr104MaxCountPerProfile, 4, "Tr104MaxCountPerProfile", "pMaxCountPerProfile", 0x5F,
     "getMaxCountPerProfile error\n", "MaxCountPerProfile"},
    {Tr104MaxCountPerProfile, 2, "Tr104MaxCountPerProfile", "pMaxCountPerProfile", 0x5F,
     "getMaxCountPerProfile error\n", "MaxCountPerProfile"},
    {Tr104MaxCountPerProfile, 0, "Tr104MaxCountPerProfile", "pMaxCountPerProfile", 0x5F,
     "getMaxCountPerProfile error\n", "MaxCountPerProfile"},
};

// Takes each row through refusal, failure and success with one variable. It must still hold 0x1234
// when the successful ask begins, because the last check expects that word in the request.
TEST_F(Capabilities, AskingMembersPrintTheirTextsAndCheckTheirArguments) {
    gTr104CfgDebug = 1;
    for (const Asked& a : kAsked) {
        SCOPED_TRACE(std::string(a.impl) + " called under protocol " + std::to_string(a.protocol));
        setProtocol(a.protocol);

        // A null pointer and a set are refused before anything is sent.
        sim.clearRequests();
        const Printed null = printed([&] { return a.fn(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        // Full equality, so a refusal prints this single line and nothing else. The later steps
        // compare only the end of the output, which leaves room for other debug lines printed
        // while a message is exchanged.
        EXPECT_EQ(withoutLineNumbers(null.out),
                  debugLine(a.protocol, a.impl, std::string("param error, ") + a.arg + " is null\n"));
        unsigned value = 0x1234;
        for (unsigned flag : {1u, 2u}) {
            const Printed set = printed([&] { return a.fn(flag, &value); });
            EXPECT_EQ(set.rc, -2);
            EXPECT_EQ(withoutLineNumbers(set.out),
                      debugLine(a.protocol, a.impl, "param error, nFlag[" + std::to_string(flag) + "]\n"));
        }
        EXPECT_EQ(value, 0x1234u);
        EXPECT_EQ(sim.requestCount(), 0u);

        // A failure marker: -1, the value kept, the member's failure line last.
        sim.setRule(a.cmd, Rule::failureMarker());
        const Printed failed = printed([&] { return a.fn(0, &value); });
        EXPECT_EQ(failed.rc, -1);
        EXPECT_EQ(value, 0x1234u);
        EXPECT_THAT(withoutLineNumbers(failed.out), EndsWith(debugLine(a.protocol, a.impl, a.failText)));
        // EndsWith alone would accept the text printed twice, so the count makes sure it appears
        // once.
        EXPECT_EQ(tr104test::countOf(failed.out, a.failText), 1) << failed.out;

        // A reply: the caller's word was the request, the reply's word is the value and is printed.
        sim.clearRequests();
        sim.setRule(a.cmd, Rule::replyWith(std::uint32_t{0x00ABCDEF}));
        const Printed ok = printed([&] { return a.fn(0, &value); });
        EXPECT_EQ(ok.rc, 0);
        EXPECT_EQ(value, 0x00ABCDEFu);
        // 11259375 is 0x00ABCDEF in decimal, the word the rule above replies with.
        EXPECT_THAT(withoutLineNumbers(ok.out),
                    EndsWith(debugLine(a.protocol, a.impl, std::string("get ") + a.okName + "[11259375]\n")));
        EXPECT_THAT(ok.out, Not(HasSubstr(a.failText)));
        const auto reqs = sim.requests();
        // The failed ask was recorded as well. Exactly one request is left only because the list
        // was cleared before this step.
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].cmd, a.cmd);
        EXPECT_EQ(reqs[0].record<std::uint32_t>(), 0x1234u);
    }
}

TEST_F(Capabilities, SipAskWithoutAReplyKeepsTheValue) {
    gTr104CfgDebug = 1;
    sim.setRule(0x4075, Rule::silence());
    unsigned value = 31;
    const Printed p = printed([&] { return Tr104FaxT38Flag(0, &value); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(value, 31u);
    EXPECT_THAT(withoutLineNumbers(p.out), EndsWith(debugLine(4, "Tr104FaxT38FlagSip", "getFaxT38Flag error \n")));
    // The request did go out and was recorded, though nothing answered it. A count of one also
    // shows that the silence does not make the library ask again.
    ASSERT_EQ(sim.requestCount(), 1u);
    EXPECT_EQ(sim.requests()[0].cmd, 0x4075u);
}

// Unlike the H.248 stubs that accept anything, this one checks its arguments. It cannot be a row
// of kAsked because it has no command to ask.
TEST_F(Capabilities, DigitMapFlagH248ChecksPointerAndFlag) {
    gTr104CfgDebug = 1;
    setProtocol(2);
    const Printed null = printed([] { return Tr104DigitMapFlagH248(0, nullptr); });
    EXPECT_EQ(null.rc, -2);
    EXPECT_EQ(withoutLineNumbers(null.out), debugLine(2, "Tr104DigitMapFlagH248", "param error, pDigitMapFlag is null\n"));
    for (unsigned flag : {1u, 2u}) {
        unsigned value = 5;
        const Printed set = printed([&] { return Tr104DigitMapFlagH248(flag, &value); });
        EXPECT_EQ(set.rc, -2);
        EXPECT_EQ(value, 5u);
        EXPECT_EQ(withoutLineNumbers(set.out),
                  debugLine(2, "Tr104DigitMapFlagH248", "param error, nFlag[" + std::to_string(flag) + "]\n"));
    }
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Capabilities, DigitMapFlagPrintsItsEntryLineBeforeRefusingASet) {
    gTr104CfgDebug = 1;
    // Protocol 0 is included because the common function does its own checks here, so the same
    // name and texts are expected under each protocol.
    for (unsigned protocol : {4u, 2u, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        unsigned value = 7;
        const Printed set = printed([&] { return Tr104DigitMapFlag(1, &value); });
        EXPECT_EQ(set.rc, -2);
        EXPECT_EQ(value, 7u);
        // Two whole lines in this order: the entry line with the caller's 7, then the refusal. A
        // set is therefore logged before it is turned down.
        EXPECT_EQ(withoutLineNumbers(set.out), debugLine(protocol, "Tr104DigitMapFlag", "nFlag[1], *pDigitMapFlag[7]\n") +
                                                   debugLine(protocol, "Tr104DigitMapFlag", "param error, nFlag[1]\n"));
        // The pointer is tested before the entry line.
        const Printed null = printed([] { return Tr104DigitMapFlag(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        // The entry line prints the word behind the pointer, so it can only come after the null
        // test. Moving it earlier would dereference null, and the refusal must be the only line
        // here.
        EXPECT_EQ(withoutLineNumbers(null.out), debugLine(protocol, "Tr104DigitMapFlag", "param error, pDigitMapFlag is null\n"));
    }
}

TEST_F(Capabilities, MaxLineCountRefusesANullPointerSilently) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {4u, 2u, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        const Printed null = printed([] { return Tr104MaxLineCount(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        // Debug output is on, so an empty capture means that not even a prefix was printed. This
        // is why the row in kCaps has no argument name.
        EXPECT_EQ(null.out, "");
    }
}

}  // namespace
