// The gateway's own settings: the private channel's record with the
// address's bytes as they lie, the LED state, the switches, the POS and IPT
// number lists and their bounds, and the voice operation, whose restart goes
// through the restart seam (never the gateway's own).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/ipc_env.hpp"
#include "support/records.hpp"
#include "support/send_failure.hpp"
#include "support/sim_fixture.hpp"
#include "network/network_fixture.hpp"
#include "tr104/params/device/records.hpp"

namespace {

using namespace std::chrono_literals;
using nettest::hasLine;
using tr104::NumberListRecord;
using tr104sim::Rule;
using tr104test::sameRecord;
using tr104test::zero;

// Drives the gateway setting calls against a simulated voice process and checks both ends: the
// return code and output the caller gets, and the command and payload the simulator received. A
// test that needs an answer gives the simulator a rule or a store before it calls, then takes the
// arrived requests from sent(n) to compare. Loops clear the recorded requests at the top of a
// round, so that index 0 is that round's first request. The restart tests look at the fake restart
// command's count or the return code instead.
constexpr unsigned kSetPrivateIp = 4;
constexpr unsigned kGetLed = 20;

using WordFn = int (*)(unsigned int, unsigned int*);
using ListFn = int (*)(unsigned int, char*, char*, unsigned int*);

// One row per number list. Both functions share a signature and differ in their command numbers
// and check, so one test body covers both. The first argument of call picks the command: 0 sends
// get, 1 add and 2 del.
struct List {
    const char* fn;
    ListFn call;
    unsigned add;
    unsigned del;
    unsigned get;
    int (*check)(const char*);
};
const List kLists[] = {
    {"Tr104PosParamConfig", Tr104PosParamConfig, 52, 53, 54, checkPosNumValid},
    {"Tr104IptParamConfig", Tr104IptParamConfig, 55, 56, 57, checkIptNumValid},
};

// ucEntry is the write index while filling and the count afterwards: two pairs land in slots 0 and
// 1 and leave it at 2. Nothing bounds it here, so callers must pass no more pairs than aNumber has
// slots.
NumberListRecord listOf(std::initializer_list<std::pair<const char*, char>> entries) {
    NumberListRecord r = zero<NumberListRecord>();
    for (const auto& [number, type] : entries) {
        std::strncpy(r.aNumber[r.ucEntry], number, sizeof r.aNumber[0]);
        r.aType[r.ucEntry] = type;
        ++r.ucEntry;
    }
    return r;
}

// The voice WAN tests' fixture: the library started under SIP, debug lines off, requests waited for.
class Device : public nettest::NetworkFixture {};

// inet_pton stores the address in network order, so its bytes in memory read 192, 168, 1, 1 on any
// host. The two numbers go in front as one byte each: 0x101 becomes 1 and 0x2fe becomes 0xfe.
TEST_F(Device, PrivateAddressGoesAsItsBytesWithTheLowBytesOfTheNumbers) {
    in_addr a{};
    ASSERT_EQ(inet_pton(AF_INET, "192.168.1.1", &a), 1);
    ASSERT_EQ(VoipPrivateIpCfg(1, 2, a.s_addr), 0);
    ASSERT_EQ(VoipPrivateIpCfg(0x101, 0x2fe, a.s_addr), 0);
    const auto reqs = sent(2);
    const unsigned char expected[2][6] = {{1, 2, 192, 168, 1, 1}, {1, 0xfe, 192, 168, 1, 1}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reqs[i].cmd, kSetPrivateIp);
        EXPECT_EQ(std::memcmp(reqs[i].payload.data(), expected[i], 6), 0);
        // The rest of the payload must be zero, so leftover bytes in the record would show here.
        for (std::size_t at = 6; at < reqs[i].payload.size(); ++at) ASSERT_EQ(reqs[i].payload[at], 0) << at;
    }
    // Comes after the two good calls, because from here on this command is made to fail.
    tr104test::SendFailure refused(kSetPrivateIp);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(VoipPrivateIpCfg(1, 2, a.s_addr), -1);
    EXPECT_NE(cap.stop().find("\r\nmsgSndAndRcv SET_PRI_IP_CFG_ID return failed.\r"), std::string::npos);
}

TEST_F(Device, LedStateIsMappedFromTheReply) {
    // Replies 1, 2 and 0 map to states 0, 2 and 1. Any other word tried gives -1, the largest one
    // included.
    const struct {
        unsigned reply;
        int state;
    } cases[] = {{1, 0}, {2, 2}, {0, 1}, {3, -1}, {0xFFFFFFFFu, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        sim.clearRequests();
        sim.setRule(kGetLed, Rule::replyWith(c.reply));
        EXPECT_EQ(get_act_led(), c.state);
        const auto reqs = sent(1);
        EXPECT_EQ(reqs[0].cmd, kGetLed);
        EXPECT_EQ(reqs[0].record<std::uint32_t>(), 1u);  // the request word is 1
    }
    // A failed exchange gives the same -1 as an unknown reply, so a caller can't tell the two
    // apart.
    sim.setRule(kGetLed, Rule::failureMarker());
    EXPECT_EQ(get_act_led(), -1);
}

TEST_F(Device, SwitchesAndLedStandardAreReadAndSetAtTheirWidths) {
    const struct {
        WordFn fn;
        unsigned get;
        unsigned set;
    } words[] = {{Tr104PrivateProtocolEnable, 6, 5}, {Tr104PrivateIgnoreClearCfgEnable, 8, 7}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.get);
        sim.clearRequests();
        // The reply 7 must come out as 7: a get does not reduce the switch to 0 or 1.
        sim.setRule(w.get, Rule::replyWith(std::uint32_t{7}));
        unsigned v = 0;
        ASSERT_EQ(w.fn(0, &v), 0);
        EXPECT_EQ(v, 7u);
        v = 0x12345;  // no range check
        ASSERT_EQ(w.fn(1, &v), 0);
        const auto reqs = sent(2);
        EXPECT_EQ(reqs[1].cmd, w.set);
        EXPECT_EQ(reqs[1].record<std::uint32_t>(), 0x12345u);
        EXPECT_EQ(w.fn(2, &v), -2);
        EXPECT_EQ(w.fn(0, nullptr), -2);
    }
    sim.clearRequests();
    // Unlike the switches, this setting is a single byte in both directions, so the rule replies
    // with a uint8_t and the set is checked byte by byte: 250 in the first, 0 in the next.
    sim.setRule(22, Rule::replyWith(std::uint8_t{3}));
    unsigned char led = 0;
    ASSERT_EQ(Tr104LedStandard(0, &led), 0);
    EXPECT_EQ(led, 3);
    led = 250;
    ASSERT_EQ(Tr104LedStandard(1, &led), 0);
    const auto reqs = sent(2);
    EXPECT_EQ(reqs[1].cmd, 21u);
    EXPECT_EQ(reqs[1].payload[0], 250);
    EXPECT_EQ(reqs[1].payload[1], 0);
}

TEST_F(Device, NumberChecks) {
    // 1 means valid, 0 a character outside the set and -2 too long. Twenty characters still pass
    // and twenty-one do not. A to D are allowed in either case but E is not, and an empty number
    // passes while a null one gives 0.
    const struct {
        const char* number;
        int result;
    } cases[] = {
        {"0123456789*#ABCDabcd", 1}, {"", 1}, {"12E", 0}, {"12 3", 0}, {"+123", 0},
        {"123456789012345678901", -2}, {"12345678901234567890", 1},
    };
    for (const List& l : kLists) {
        for (const auto& c : cases) EXPECT_EQ(l.check(c.number), c.result) << l.fn << " " << c.number;
        EXPECT_EQ(l.check(nullptr), 0);
    }
    char type = 'P';
    EXPECT_EQ(checkPOSorIPTTypeValid(&type), 1);
    EXPECT_EQ(checkPOSorIPTTypeValid(nullptr), 0);
}

TEST_F(Device, AddAndDeleteSendTheNumberWithItsLengthAndType) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.fn);
        sim.clearRequests();
        char number[21] = "*88#123";
        char type = 'T';
        ASSERT_EQ(l.call(1, number, &type, nullptr), 0);
        ASSERT_EQ(l.call(2, number, &type, nullptr), 0);
        // A null number on a delete asks for the whole list to be deleted. The record then carries
        // only ulDeleteAll = 1: the type 'T' passed here must not appear in it.
        ASSERT_EQ(l.call(2, nullptr, &type, nullptr), 0);
        const auto reqs = sent(3);
        NumberListRecord one = zero<NumberListRecord>();
        // "*88#123" has seven characters. ucEntry stays 0 in add and delete requests.
        one.ucLength = 7;
        std::strcpy(one.aNumber[0], "*88#123");
        one.aType[0] = 'T';
        EXPECT_EQ(reqs[0].cmd, l.add);
        EXPECT_TRUE(sameRecord(reqs[0].record<NumberListRecord>(), one));
        EXPECT_EQ(reqs[1].cmd, l.del);
        EXPECT_TRUE(sameRecord(reqs[1].record<NumberListRecord>(), one));
        NumberListRecord all = zero<NumberListRecord>();
        all.ulDeleteAll = 1;
        EXPECT_EQ(reqs[2].cmd, l.del);
        EXPECT_TRUE(sameRecord(reqs[2].record<NumberListRecord>(), all));
    }
}

TEST_F(Device, NumbersThatFailTheirCheckAreRefusedBeforeAnythingIsSent) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.fn);
        char tooLong[] = "123456789012345678901";
        char invalid[] = "12E4";
        char type = 'T';
        EXPECT_EQ(l.call(1, tooLong, &type, nullptr), -2);
        EXPECT_EQ(l.call(2, tooLong, &type, nullptr), -2);
        EXPECT_EQ(l.call(1, invalid, &type, nullptr), -2);
        // Null is refused for an add, though the same null on a delete means every number.
        EXPECT_EQ(l.call(1, nullptr, &type, nullptr), -2);
        EXPECT_EQ(l.call(0, nullptr, &type, nullptr), -2);
        char number[21] = "1";
        EXPECT_EQ(l.call(1, number, nullptr, nullptr), -2);
        // Even a delete of every number needs a type pointer, although the type is not sent.
        EXPECT_EQ(l.call(2, nullptr, nullptr, nullptr), -2);
        EXPECT_EQ(l.call(3, number, &type, nullptr), -2);
    }
    // Requests arrive asynchronously, so a stray one gets time to show up. Counting at once could
    // read 0 too early.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Device, GetHandsOnTheEntryWithinItsTwentyOneBytes) {
    for (const List& l : kLists) {
        SCOPED_TRACE(l.fn);
        NumberListRecord reply = listOf({{"111", 'a'}, {"222", 'b'}});
        std::memset(reply.aNumber[1], '9', sizeof reply.aNumber[1]);  // filled, no terminator
        // The same two-entry reply answers every case below, so the choice of entry has to happen
        // on the client's side.
        sim.setRule(l.get, Rule::replyWith(reply));
        const struct {
            unsigned entry;
            std::string number;
            // Entries count from 1. Entry 3 lies past the two in the reply, and 0 and 11 name none
            // either: all three succeed with an empty number and type 0. The unterminated entry 2
            // is cut to 20 characters plus a terminator.
            char type;
        } cases[] = {{1, "111", 'a'}, {2, std::string(20, '9'), 'b'}, {3, "", 0}, {0, "", 0}, {11, "", 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.entry);
            sim.clearRequests();
            // One byte more than the 21 the call may write. The '#' in number[21] must survive,
            // which catches a write past the end.
            char number[22];
            std::memset(number, '#', sizeof number);
            char type = 'x';
            // Only the third element selects the entry.
            unsigned nLocate[4] = {1, 1, c.entry, 0};
            ASSERT_EQ(l.call(0, number, &type, nLocate), 0);
            EXPECT_EQ(std::string(number), c.number);
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(number[21], '#');
            const auto reqs = sent(1);
            EXPECT_EQ(reqs[0].cmd, l.get);
            NumberListRecord asked = zero<NumberListRecord>();
            // The entry goes out as given, 0 and 11 included, without clamping.
            asked.ucEntry = static_cast<std::uint8_t>(c.entry);
            EXPECT_TRUE(sameRecord(reqs[0].record<NumberListRecord>(), asked));
        }
        // A failed get must leave the caller's buffer as it was.
        sim.setRule(l.get, Rule::failureMarker());
        char number[21] = "keep";
        char type = 'k';
        unsigned nLocate[4] = {1, 1, 1, 0};
        EXPECT_EQ(l.call(0, number, &type, nLocate), -1);
        EXPECT_STREQ(number, "keep");
    }
}

TEST_F(Device, DeleteOfEveryNumberPrintsNullForTheNumber) {
    setDebug(1);
    char type = 'T';
    unsigned nLocate[4] = {1, 1, 0, 0};
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104PosParamConfig(2, nullptr, &type, nLocate), 0);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "Tr104PosParamConfig", "nFlag[2], pPosNum[(null)], pPosType[T] nLocate[2]=0\n")) << out;
    sent(1);
}

TEST_F(Device, NumberListsRoundTripThroughTheStore) {
    // From here replies come from a store that remembers sets, not from fixed rules.
    useStore(tr104sim::Protocol::Sip);
    char a[21] = "100", b[21] = "200";
    char ta = 'x', tb = 'y';
    ASSERT_EQ(Tr104IptParamConfig(1, a, &ta, nullptr), 0);
    ASSERT_EQ(Tr104IptParamConfig(1, b, &tb, nullptr), 0);
    ASSERT_EQ(Tr104IptParamConfig(2, a, &ta, nullptr), 0);
    char number[21];
    char type = 0;
    unsigned nLocate[4] = {1, 1, 1, 0};
    ASSERT_EQ(Tr104IptParamConfig(0, number, &type, nLocate), 0);
    // Deleting "100" moves "200" up from entry 2 to entry 1, so the list keeps no gap.
    EXPECT_STREQ(number, "200");
    EXPECT_EQ(type, 'y');
    nLocate[2] = 2;
    ASSERT_EQ(Tr104IptParamConfig(0, number, &type, nLocate), 0);
    EXPECT_STREQ(number, "");
    // The POS list is its own.
    nLocate[2] = 1;
    ASSERT_EQ(Tr104PosParamConfig(0, number, &type, nLocate), 0);
    EXPECT_STREQ(number, "");
    unsigned on = 1;
    ASSERT_EQ(Tr104PrivateProtocolEnable(1, &on), 0);
    unsigned got = 0;
    ASSERT_EQ(Tr104PrivateProtocolEnable(0, &got), 0);
    EXPECT_EQ(got, 1u);
    // State 0 corresponds to a reply word of 1 in the mapping tested above.
    EXPECT_EQ(get_act_led(), 0);
}

// ------------------------------------------------------- voice operation

TEST_F(Device, OperationIsWriteOnlyAndKnowsThreeValues) {
    unsigned op = 0;
    EXPECT_EQ(Tr104VoiceOperation(0, &op), -2);
    EXPECT_EQ(Tr104VoiceOperation(2, &op), -2);
    EXPECT_EQ(Tr104VoiceOperation(1, nullptr), -2);
    // The values 0, 1 and 2 are known, so 3 is the first one past them.
    op = 3;
    EXPECT_EQ(Tr104VoiceOperation(1, &op), -2);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    EXPECT_EQ(tr104test::restartCount(), 0);
}

TEST_F(Device, RegisterAndUnregisterGoThroughTheControllerRegistration) {
    const struct {
        unsigned protocol;
        unsigned op;
        unsigned cmd;
    } cases[] = {{4, 0, 0x4027}, {4, 1, 0x4028}, {2, 0, 0x3005}, {2, 1, 0x3006}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.protocol) + "/" + std::to_string(c.op));
        // The current protocol decides which command is sent, so it must be set before the call.
        setProtocol(c.protocol);
        sim.clearRequests();
        unsigned op = c.op;
        ASSERT_EQ(Tr104VoiceOperation(1, &op), 0);
        const auto reqs = sent(1);
        EXPECT_EQ(reqs[0].cmd, c.cmd);
    }
    // With protocol 0 there is no registration to go through, and the call fails with -1 instead
    // of -2.
    setProtocol(0);
    unsigned op = 0;
    EXPECT_EQ(Tr104VoiceOperation(1, &op), -1);
}

TEST_F(Device, RestartRunsTheRestartCommandAfterItsLine) {
    const std::string dir = tr104test::configDir();
    // These two assertions stop the test before the call unless the restart command is the fake
    // one in a temporary directory. Without them a wrong environment could restart the machine
    // running the tests. rfind with position 0 matches only a prefix.
    ASSERT_EQ(dir.rfind("/tmp/", 0), 0u) << dir;
    ASSERT_EQ(std::string(std::getenv("TR104_RESTART_COMMAND")), dir + "/fake-restart");
    const int before = tr104test::restartCount();
    unsigned op = 2;
    tr104test::StdoutCapture cap;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Tr104VoiceOperation(1, &op), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(cap.stop(), "[Tr104VoiceOperation] system reboot...\n");
    EXPECT_EQ(tr104test::restartCount(), before + 1);
    EXPECT_LT(took, 900ms);  // the pause is the seam's, not a second
}

TEST_F(Device, RestartThatFailsIsReported) {
    // The fake restart command fails when it cannot write its record.
    const std::string record = tr104test::restartRecordFile();
    std::remove(record.c_str());
    // A directory under the record's name makes the write fail even for root, which file
    // permissions would not. The old record has to go first, since mkdir fails on an existing
    // path.
    ASSERT_EQ(mkdir(record.c_str(), 0700), 0);
    unsigned op = 2;
    tr104test::StdoutCapture cap;
    // The result is kept and checked last, so that the capture ends and the directory is gone
    // before a failure is reported.
    const int rc = Tr104VoiceOperation(1, &op);
    cap.stop();
    rmdir(record.c_str());
    EXPECT_EQ(rc, -1);
}

}  // namespace
