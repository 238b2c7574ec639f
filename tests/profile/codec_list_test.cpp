// A SIP line's codec list: what a get asks when this process has not set the
// item and answers from the cache when it has, what a set sends (and what it
// only caches), the first entry going on into the DSP profile, and the payload
// list.
#include <functional>

#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

// The set and get commands both carry a CodecListUnit, the payload list command a SipLineRecord,
// so a request has to be read back with the record type that belongs to its command.
constexpr unsigned kSetUnit = 0x4023;
constexpr unsigned kGetUnit = 0x4024;
constexpr unsigned kPayloadList = 0x401c;

// Serves as the expected get request as it stands, and as the base for replies and expected sets.
// Starting from a zeroed record matters because whole records are compared: a field that a test
// does not fill in is thereby expected to be 0. In a request the second argument is the entry
// number, while in a reply it is a real priority.
CodecListUnit unit(unsigned line, unsigned priority) {
    auto u = zeroed<CodecListUnit>();
    u.nPort = line;
    u.nPriority = priority;
    return u;
}

class CodecList : public ProfileTest {};

TEST_F(CodecList, CodecTypeAsksUntilSetThenAnswersFromTheCache) {
    // The trace is looked for in the captured output, so debugging goes on before the capture
    // begins, as in each test here that checks printed lines.
    gTr104CfgDebug = 1;
    auto reply = unit(2, 4);
    // Payload type 18 in the reply has to reach the caller as the text G.729.
    reply.nCodec = 18;
    sim.setRule(kGetUnit, Rule::replyWith(reply));
    char codec[16] = {};
    tr104test::StdoutCapture cap;
    const int rc = Tr069LineCodecListCodecType(0, codec, at(2, 4));
    const std::string out = cap.stop();
    ASSERT_EQ(rc, 0);
    EXPECT_NE(out.find("] get line [2] index [4] CodecType [G.729].\n"), std::string::npos) << out;
    EXPECT_STREQ(codec, "G.729");
    auto reqs = requests(1);
    EXPECT_EQ(reqs[0].cmd, kGetUnit);
    EXPECT_TRUE(sameBytes(reqs[0].record<CodecListUnit>(), unit(2, 4)));  // the entry number in the priority word

    // Earlier requests would otherwise be counted too, and requests(1) is meant to find the set
    // alone.
    sim.clearRequests();
    char g711[] = "G.711MuLaw";
    ASSERT_EQ(Tr069LineCodecListCodecType(1, g711, at(2, 4)), 0);
    reqs = requests(1);
    EXPECT_EQ(reqs[0].cmd, kSetUnit);
    auto sent = unit(2, 4);
    // Bit 0x1 marks the codec as set here, and G.711MuLaw travels as payload type 0. The enable
    // goes out as 1 without its own mask bit, because an entry counts as enabled until someone
    // sets it otherwise.
    sent.nSetMask = 0x1;
    sent.nCodec = 0;
    sent.ucEnable = 1;
    EXPECT_TRUE(sameBytes(reqs[0].record<CodecListUnit>(), sent));

    // The rule for the get command would still reply with codec 18. Reading G.711MuLaw therefore
    // shows that the name came from the cache, and the empty request list confirms it.
    sim.clearRequests();
    ASSERT_EQ(Tr069LineCodecListCodecType(0, codec, at(2, 4)), 0);
    EXPECT_STREQ(codec, "G.711MuLaw");
    expectNothingSent();
}

// Each get turns one field of the same reply into the caller's form: the interval byte 30 becomes
// the text "30", while the priority stays a number. The last part covers the get that fails.
TEST_F(CodecList, ItemsNotSetHereReadTheVoiceProcessReply) {
    auto reply = unit(1, 3);
    reply.nCodec = 8;
    reply.ucPacketInterval = 30;
    sim.setRule(kGetUnit, Rule::replyWith(reply));
    char period[8] = {};
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(0, period, at(1, 3)), 0);
    EXPECT_STREQ(period, "30");
    // Starts at a value the reply does not hold, so the 3 can only have been written by the get.
    unsigned priority = 9;
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(0, &priority, at(1, 3)), 0);
    EXPECT_EQ(priority, 3u);
    // The voice process's priority counts only for an entry that holds a codec.
    reply.nCodec = -1;
    // The reply still holds priority 3. The 0 read below thus comes from the codec of -1 alone.
    sim.setRule(kGetUnit, Rule::replyWith(reply));
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(0, &priority, at(1, 3)), 0);
    EXPECT_EQ(priority, 0u);
    // One period get and two priority gets make three requests: an answer from the voice process
    // is not kept as a set value, so the second priority get asks again.
    EXPECT_EQ(requests(3).size(), 3u);

    // The enable is never asked.
    sim.clearRequests();
    unsigned enable = 7;
    ASSERT_EQ(Tr104LineCodecListEnable(0, &enable, at(1, 3)), 0);
    EXPECT_EQ(enable, 1u);
    expectNothingSent();

    // The buffer still holds "30" from the first get, so it is given a new text first. Finding "k"
    // afterwards shows that the failed get wrote nothing into it.
    sim.setRule(kGetUnit, Rule::failureMarker());
    std::strcpy(period, "k");
    EXPECT_EQ(Tr104LineCodecListPacketizationPeriod(0, period, at(1, 3)), -1);
    EXPECT_STREQ(period, "k");
}

// Enable and priority sets send nothing. The next codec message of the entry carries the enable and
// both set-mask bits, but the entry number in the priority word; the cache keeps the priority set.
TEST_F(CodecList, NextCodecMessageCarriesTheEnableAndTheEntryNumberAsPriority) {
    // Both values differ from what the entry would give by itself, enable 1 and entry number 2, so
    // the message and the later gets show exactly which source each value was taken from.
    unsigned off = 0;
    unsigned three = 3;
    ASSERT_EQ(Tr104LineCodecListEnable(1, &off, at(1, 2)), 0);
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(1, &three, at(1, 2)), 0);
    expectNothingSent();

    char g729[] = "G.729";
    ASSERT_EQ(Tr069LineCodecListCodecType(1, g729, at(1, 2)), 0);
    const auto reqs = requests(1);  // entry 2: no profile message
    auto sent = unit(1, 2);         // the message names its entry in the priority word
    // The mask gathers the bits of all the items set so far and is not cut down to the one being
    // sent: 0x1 for the codec, with 0x2 and 0x8 left by the two earlier sets, gives 0xb.
    sent.nSetMask = 0x1 | 0x2 | 0x8;
    sent.nCodec = 18;
    sent.ucEnable = 0;
    EXPECT_TRUE(sameBytes(reqs[0].record<CodecListUnit>(), sent));

    // The cache still answers the priority that was set, and the enable.
    unsigned value = 99;
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(0, &value, at(1, 2)), 0);
    EXPECT_EQ(value, 3u);
    ASSERT_EQ(Tr104LineCodecListEnable(0, &value, at(1, 2)), 0);
    EXPECT_EQ(value, 0u);
    // The one request is the codec set; the two gets above added none.
    EXPECT_EQ(sim.requestCount(), 1u);
}

// Follows a set of entry 1 from the codec list message into the DSP profile twice: first on a port
// without a profile, then on one that has it. The status reply decides between the long path of
// create, set and bind and the short path of a set alone.
TEST_F(CodecList, FirstEntryGoesOnIntoTheDspProfile) {
    gTr104CfgDebug = 1;
    // This status has profile index 0 and an empty name, as the trace below prints them, so a
    // profile must be created and is named after the port: port2.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2)));
    char pcmu[] = "G.711MuLaw";
    tr104test::StdoutCapture cap;
    const int rc = Tr069LineCodecListCodecType(1, pcmu, at(2, 1));
    const std::string out = cap.stop();
    ASSERT_EQ(rc, 0);
    // The order is part of the contract. The list message goes before any profile work, the status
    // is asked before the choice that depends on it, and the bind comes last, when the profile
    // exists and holds its codec.
    auto reqs = requests(5);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kSetUnit, kPortStatusSip, kCreateSip, kSetSip, kBindSip}));
    // The profile has its own mask bits and its own codec names: G.711MuLaw, sent as number 0 in
    // the list message, becomes the string pcmu here.
    auto set = sipProfile("port2", 0x1);
    put(set.aCodecStr, "pcmu");
    EXPECT_TRUE(sameBytes(reqs[3].record<SipDspProfile>(), set));
    EXPECT_EQ(reqs[4].record<SipDspProfile>().nPort, 2u);
    for (const char* line : {"[setPortProfileCodecSip,", "] GET_PORT_STATUS_ID nPort[2],nProfileIndex=0,aProfileName=.\n",
                             "] CREATE_PROFILE_ID nPort[2],aProfileName=port2.\n",
                             "] SET_PROFILE_CMD_ID nPort[2],aProfileName=port2, aCodecStr=pcmu, ucPakcetInterval=0.\n",
                             "] BIND_PROFILE_ID nPort[2],aProfileName=port2.\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;

    // The packetization period likewise, into ucPakcetInterval.
    sim.clearRequests();
    // The port now reports profile 1 under the name port2, so create and bind drop out and three
    // messages remain of the five.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 1, "port2")));
    char sixty[] = "60";
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(1, sixty, at(2, 1)), 0);
    reqs = requests(3);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kSetUnit, kPortStatusSip, kSetSip}));
    EXPECT_EQ(reqs[0].record<CodecListUnit>().ucPacketInterval, 60u);
    // Only the period's bit 0x100 is expected. The codec set a moment ago is not sent along again,
    // so its string is absent from this record.
    auto period = sipProfile("port2", 0x100);
    period.ucPakcetInterval = 60;
    EXPECT_TRUE(sameBytes(reqs[2].record<SipDspProfile>(), period));
}

// Runs a table of bad arguments and checks three things: the return code, the printed reason, and
// that neither the cache nor the voice process saw the value. A period outside its range gives -1,
// while the other refusals in the table give -2.
TEST_F(CodecList, RefusedValuesChangeNothingAndSendNothing) {
    gTr104CfgDebug = 1;
    // The call is stored and run later, inside the capture. The line begins at the closing
    // bracket, so the text printed before it is not compared.
    struct Case {
        const char* what;
        std::function<int()> call;
        int rc;
        const char* line;
    };
    char g728[] = "G.728";
    // 9 and 61 lie one step outside the range of 10 to 60, and 60 itself is accepted in the test
    // above. The text "ten" is read as 0 and falls to the same range check, not to a check of its
    // own.
    char nine[] = "9";
    char sixtyOne[] = "61";
    char word[] = "ten";
    unsigned two = 2;
    unsigned six = 6;
    // The SIP variants are called directly here, not through the names whose behaviour depends on
    // the protocol.
    const Case cases[] = {
        {"codec", [&] { return Tr104LineCodecListCodecTypeSip(1, g728, at(1, 2)); }, -2,
         "] ConvertCodecTypeStr2Int error, nCodecType=-2.\n"},
        {"enable", [&] { return Tr104LineCodecListEnableSip(1, &two, at(1, 2)); }, -2,
         "] param pLineCodecListEnable error, *pLineCodecListEnable=2.\n"},
        {"priority", [&] { return Tr104LineCodecListPriorityNumberSip(1, &six, at(1, 2)); }, -2,
         "] param pCodecPriority error, nCodecPriority=6.\n"},
        {"period 9", [&] { return Tr104LineCodecListPacketizationPeriodSip(1, nine, at(1, 2)); }, -1,
         "] pkg_interval(9) out of range <10-60>ms.\n"},
        {"period 61", [&] { return Tr104LineCodecListPacketizationPeriodSip(1, sixtyOne, at(1, 2)); }, -1,
         "] pkg_interval(61) out of range <10-60>ms.\n"},
        {"period text", [&] { return Tr104LineCodecListPacketizationPeriodSip(1, word, at(1, 2)); }, -1,
         "] pkg_interval(0) out of range <10-60>ms.\n"},
        {"line", [&] { return Tr104LineCodecListEnableSip(0, &two, at(3, 2)); }, -2, "] param error, nLocate[2]=3\n"},
        {"entry", [&] { return Tr104LineCodecListCodecTypeSip(0, g728, at(1, 6)); }, -2, "] param error, nLocate[3]=6\n"},
        {"null", [&] { return Tr104LineCodecListPriorityNumberSip(0, nullptr, at(1, 1)); }, -2,
         "] param error, pCodecPriority is null\n"},
        {"flag", [&] { return Tr104LineCodecListEnableSip(2, &two, at(1, 1)); }, -2, "] param error, nFlag[2]\n"},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        const int rc = c.call();
        // The capture ends before the checks, so that the test framework's own failure output does
        // not land in the text being examined.
        const std::string out = cap.stop();
        EXPECT_EQ(rc, c.rc) << c.what;
        EXPECT_NE(out.find(c.line), std::string::npos) << c.what << out;
    }
    // A mask bit left behind by a refused set would make later gets answer from the cache with a
    // value nobody accepted, so every unit of both lines is looked at.
    for (const CodecListUnit& u : gCodecListUnit) EXPECT_EQ(u.nSetMask, 0u);
    expectNothingSent();
}

// The list is packed before it goes out. From 0, 8, 0, unused, 18, 8 the second 0 and the second 8
// are dropped, the unused slot is closed up, and 0, 8, 18 remain with 0xFFFFFFFF filling the other
// three places.
TEST_F(CodecList, PayloadListSendsEachTypeOnceInItsOrder) {
    unsigned list[6] = {0, 8, 0, 0xFFFFFFFFu, 18, 8};
    ASSERT_EQ(Tr104LineCodecList(1, list, at(2)), 0);
    const auto reqs = requests(1);
    EXPECT_EQ(reqs[0].cmd, kPayloadList);
    auto expected = sipStatus(2);
    const unsigned sent[6] = {0, 8, 18, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    std::memcpy(expected.aCodecPayload, sent, sizeof sent);
    EXPECT_TRUE(sameBytes(reqs[0].record<SipLineRecord>(), expected));

    sim.clearRequests();
    gTr104CfgDebug = 1;
    // With all six places unused there is nothing left after packing, and the set is refused with
    // -2 instead of sending an empty list.
    unsigned none[6] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecList(1, none, at(1));
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -2);
    EXPECT_NE(out.find("] param error, no code\r\n"), std::string::npos) << out;
    EXPECT_EQ(Tr104LineCodecList(0, list, at(1)), 0);  // a get answers 0 and asks nothing
    EXPECT_EQ(Tr104LineCodecList(2, list, at(1)), -2);
    // Under H.248 even a usable list gives -1, where a bad flag or an empty list gives -2. The
    // check after it covers all the calls since the requests were cleared.
    setProtocol(kH248);
    EXPECT_EQ(Tr104LineCodecList(1, list, at(1)), -1);
    expectNothingSent();
}

// The codec's name is looked up only after the status request and the create. An entry without a
// codec therefore still leaves a created profile behind, and the work stops before the set and the
// bind.
TEST_F(CodecList, CachedCodecWithoutNameIsRefusedAfterTheCreate) {
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    tr104test::StdoutCapture cap;
    const int rc = setPortProfileCodecSip(1, 3);  // the entry holds no codec (-1)
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -2);
    EXPECT_NE(out.find("] param error, nType=-1\n"), std::string::npos) << out;
    EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{kPortStatusSip, kCreateSip}));

    sim.clearRequests();
    EXPECT_EQ(setPortProfilePISip(3, 1), -2);
    EXPECT_EQ(setPortProfilePISip(1, 0), -2);
    expectNothingSent();
}

// Under H.248 the two members report success but touch nothing: the text survives a get, and 5,
// which is no valid enable for SIP, passes a set unnoticed. With protocol 0, neither stack applies
// and the same get returns -1.
TEST_F(CodecList, H248AcceptsCodecTypeAndEnableWithoutEffect) {
    setProtocol(kH248);
    char codec[16] = "keep";
    unsigned enable = 5;
    EXPECT_EQ(Tr069LineCodecListCodecType(0, codec, at(1, 1)), 0);
    EXPECT_EQ(Tr104LineCodecListEnable(1, &enable, at(1, 1)), 0);
    EXPECT_STREQ(codec, "keep");
    EXPECT_EQ(enable, 5u);
    setProtocol(0);
    EXPECT_EQ(Tr069LineCodecListCodecType(0, codec, at(1, 1)), -1);
    expectNothingSent();
}

// The profile message of a set of entry 1 carries this set's value, even when the same entry changes
// in the cache (as a set on another thread would change it) between the codec list message and the
// profile write: the port status request is answered only after the change.
TEST_F(CodecList, ProfileMessageCarriesThisSetsValueNotALaterOne) {
    struct Case {
        const char* what;
        std::function<int()> call;
        // Stands in for the other thread: it changes the cached entry while the set under test is
        // still waiting for the port status.
        void (*later)(CodecListUnit&);
        SipDspProfile expected;
    };
    char pcmu[] = "G.711MuLaw";
    char twenty[] = "20";
    // The expected records hold the values passed to the sets, 0 as pcmu and 20. If the profile
    // write read the cache again, it would send codec 8 or period 50, and the comparison would
    // fail.
    auto codec = sipProfile("port1", 0x1);
    put(codec.aCodecStr, "pcmu");
    auto period = sipProfile("port1", 0x100);
    period.ucPakcetInterval = 20;
    const Case cases[] = {
        {"codec", [&] { return Tr069LineCodecListCodecType(1, pcmu, at(1, 1)); },
         [](CodecListUnit& u) { u.nCodec = 8; }, codec},
        {"period", [&] { return Tr104LineCodecListPacketizationPeriod(1, twenty, at(1, 1)); },
         [](CodecListUnit& u) { u.ucPacketInterval = 50; }, period},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves its mask bit and the later codec in entry 1, so the cache is put
        // back before the next case starts.
        resetCodecState();
        sim.clearRequests();
        // The caller waits for this reply, so nothing else touches the cache meanwhile.
        sim.setResponder([&c](const Request& r, tr104sim::Reply& reply) {
            if (r.cmd != kPortStatusSip) return false;
            c.later(gCodecListUnit[0]);
            reply.set(sipStatus(1, 1, "port1"));
            return true;
        });
        ASSERT_EQ(c.call(), 0);
        const auto reqs = requests(3);
        // Takes out the responder, which holds a reference to this round's case.
        sim.setResponder({});
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kSetUnit, kPortStatusSip, kSetSip}));
        EXPECT_TRUE(tr104test::sameRecord(reqs[2].record<SipDspProfile>(), c.expected));
    }
}

// A get of an item not set here that the voice process does not answer: -1 and the value as it was.
TEST_F(CodecList, FailedAskLeavesTheValue) {
    gTr104CfgDebug = 1;
    sim.setRule(kGetUnit, Rule::failureMarker());
    // The starting values are ones that no get would produce from a reply, so any write by a
    // failed get shows.
    char codec[16] = "keep";
    char period[8] = "keep";
    unsigned priority = 7;
    struct Case {
        // The error is printed under the name of the SIP variant, although the calls go through
        // the common names.
        const char* fn;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"Tr104LineCodecListCodecTypeSip", [&] { return Tr069LineCodecListCodecType(0, codec, at(2, 5)); }},
        {"Tr104LineCodecListPriorityNumberSip", [&] { return Tr104LineCodecListPriorityNumber(0, &priority, at(2, 5)); }},
        {"Tr104LineCodecListPacketizationPeriodSip",
         [&] { return Tr104LineCodecListPacketizationPeriod(0, period, at(2, 5)); }},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        const int rc = c.call();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -1) << c.fn;
        EXPECT_TRUE(says(out, c.fn, "GET_PORT_CODEC_LIST_UNIT_ID error.\n")) << c.fn << out;
    }
    EXPECT_STREQ(codec, "keep");
    EXPECT_STREQ(period, "keep");
    EXPECT_EQ(priority, 7u);
    // Three requests for three gets show that each one really asked and failed on the answer, and
    // was not turned away earlier because of its arguments.
    EXPECT_EQ(commands(requests(3)), (std::vector<unsigned>{kGetUnit, kGetUnit, kGetUnit}));
}

// The entry line of every member, get and set, and the trace of every get, under the SIP variant's name.
TEST_F(CodecList, EntryAndTraceLines) {
    gTr104CfgDebug = 1;
    auto reply = unit(1, 3);
    reply.nCodec = 4;
    reply.nPriority = 3;
    reply.ucPacketInterval = 20;
    sim.setRule(kGetUnit, Rule::replyWith(reply));
    char text[16] = {};
    unsigned word = 0;
    char g729[] = "G.729";
    char thirty[] = "30";
    unsigned zero = 0;
    unsigned four = 4;
    // The entry line prints only the first four places, with an unused one shown as -1; the 4 and
    // 9 at the end are there to be left out.
    unsigned list[6] = {0, 8, 18, 0xFFFFFFFFu, 4, 9};
    struct Case {
        const char* what;
        std::function<int()> call;
        const char* fn;
        std::vector<std::string> lines;  // all the debug lines the call prints
    };
    // Gets on entry 3 (asked, except the enable), sets on entry 4 (not entry 1: no profile write).
    const Case cases[] = {
        {"codec get", [&] { return Tr069LineCodecListCodecType(0, text, at(1, 3)); }, "Tr104LineCodecListCodecTypeSip",
         {"nFlag[0], *pCodecType=,nLocate[2]=[1],nLocate[3]=[3].\n", "get line [1] index [3] CodecType [G.723.1].\n"}},
        {"codec set", [&] { return Tr069LineCodecListCodecType(1, g729, at(1, 4)); }, "Tr104LineCodecListCodecTypeSip",
         {"nFlag[1], *pCodecType=G.729,nLocate[2]=[1],nLocate[3]=[4].\n"}},
        {"enable get", [&] { return Tr104LineCodecListEnable(0, &word, at(1, 3)); }, "Tr104LineCodecListEnableSip",
         {"nFlag[0], *pLineCodecListEnable=0,nLocate[2]=[1],nLocate[3]=[3].\n",
          "get line [1] index [3] CodecListEnable [1].\n"}},
        {"enable set", [&] { return Tr104LineCodecListEnable(1, &zero, at(1, 4)); }, "Tr104LineCodecListEnableSip",
         {"nFlag[1], *pLineCodecListEnable=0,nLocate[2]=[1],nLocate[3]=[4].\n"}},
        {"priority get", [&] {
             word = 0;  // the enable get before answered 1
             return Tr104LineCodecListPriorityNumber(0, &word, at(1, 3));
         },
         "Tr104LineCodecListPriorityNumberSip",
         {"nFlag[0], *pCodecPriority=0,nLocate[2]=[1],nLocate[3]=[3].\n", "get line [1] index [3] CodecPriority [3].\n"}},
        {"priority set", [&] { return Tr104LineCodecListPriorityNumber(1, &four, at(1, 4)); },
         "Tr104LineCodecListPriorityNumberSip", {"nFlag[1], *pCodecPriority=4,nLocate[2]=[1],nLocate[3]=[4].\n"}},
        {"period get", [&] { return Tr104LineCodecListPacketizationPeriod(0, text, at(1, 3)); },
         "Tr104LineCodecListPacketizationPeriodSip",
         {"nFlag[0], *pLinePacketizationPeriod[],nLocate[2]=[1],nLocate[3]=[3]\n",
          "get line [1] index [3] LinePacketizationPeriod [20].\n"}},
        {"period set", [&] { return Tr104LineCodecListPacketizationPeriod(1, thirty, at(1, 4)); },
         "Tr104LineCodecListPacketizationPeriodSip",
         {"nFlag[1], *pLinePacketizationPeriod[30],nLocate[2]=[1],nLocate[3]=[4]\n"}},
        {"payload list set", [&] { return Tr104LineCodecList(1, list, at(2)); }, "Tr104LineCodecListSip",
         {"nFlag[1], *pLineCodecList[0, 8, 18, -1],nLocate[2]=[2]\n"}},
        {"payload list get", [&] { return Tr104LineCodecList(0, list, at(2)); }, "Tr104LineCodecListSip",
         {"nFlag[0], *pLineCodecList[0, 8, 18, -1],nLocate[2]=[2]\n"}},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        const int rc = c.call();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, 0) << c.what;
        for (const std::string& line : c.lines) EXPECT_TRUE(says(out, c.fn, line)) << c.what << ": " << line << out;
        // Finding the expected lines is not enough: the count also catches an additional line that
        // a call should not print.
        EXPECT_EQ(debugLines(out), static_cast<int>(c.lines.size())) << c.what << out;
    }
}

// Nothing sent on this fixture reaches the simulator, so a get can succeed here only if the cache
// holds the answer.
class CodecListWithoutReplyQueue : public WithoutReplyQueue {};

// A codec or packetization set of entry 1 that cannot be sent: -1 and no profile write, but the
// cache keeps the new value, and a get answers it without asking. An item not set still asks, and
// fails.
TEST_F(CodecListWithoutReplyQueue, FailedSendKeepsTheNewValueInTheCache) {
    gTr104CfgDebug = 1;
    char pcmu[] = "G.711MuLaw";
    char forty[] = "40";
    // Each set is paired with the get of the same item. The get takes its buffer as an argument
    // because every round reads into a fresh one.
    struct Case {
        const char* fn;
        std::function<int()> set;
        std::function<int(char*)> get;
        const char* answer;
    };
    const Case cases[] = {
        {"Tr104LineCodecListCodecTypeSip", [&] { return Tr069LineCodecListCodecType(1, pcmu, at(2, 1)); },
         [&](char* out) { return Tr069LineCodecListCodecType(0, out, at(2, 1)); }, "G.711MuLaw"},
        {"Tr104LineCodecListPacketizationPeriodSip",
         [&] { return Tr104LineCodecListPacketizationPeriod(1, forty, at(2, 1)); },
         [&](char* out) { return Tr104LineCodecListPacketizationPeriod(0, out, at(2, 1)); }, "40"},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        const int rc = c.set();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -1) << c.fn;
        EXPECT_TRUE(says(out, c.fn, "SET_PORT_CODEC_LIST_UNIT_ID msg snd failed.\n")) << c.fn << out;
        // No trace of a profile function may appear at all: the failed list message ends the set
        // before the profile work starts, although entry 1 would normally go on into it.
        EXPECT_EQ(out.find("[setPortProfile"), std::string::npos) << c.fn << out;
        char text[16] = {};
        EXPECT_EQ(c.get(text), 0) << c.fn;
        EXPECT_STREQ(text, c.answer);
    }
    auto cached = unit(2, 1);
    cached.nSetMask = 0x1 | 0x4;
    cached.nCodec = 0;
    cached.ucPacketInterval = 40;
    cached.ucEnable = 1;
    EXPECT_TRUE(tr104test::sameRecord(gCodecListUnit[5], cached));

    // The priority has no bit in that mask, so this get has to ask although the same entry is
    // partly cached, and it fails without touching the caller's 7.
    unsigned priority = 7;
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecListPriorityNumber(0, &priority, at(2, 1));
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_TRUE(says(out, "Tr104LineCodecListPriorityNumberSip", "GET_PORT_CODEC_LIST_UNIT_ID error.\n")) << out;
    EXPECT_EQ(priority, 7u);
    EXPECT_EQ(sim.requestCount(), 0u);
}

// A list that is valid but cannot be sent returns -1, which keeps it apart from the -2 of a list
// with nothing in it.
TEST_F(CodecListWithoutReplyQueue, PayloadListThatCannotBeSentFails) {
    gTr104CfgDebug = 1;
    unsigned list[6] = {18, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecList(1, list, at(2));
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_TRUE(says(out, "Tr104LineCodecListSip", "set line[2] payLoad list msg snd failed.\n")) << out;
    EXPECT_EQ(sim.requestCount(), 0u);
}

}  // namespace
