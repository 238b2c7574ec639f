// The codec parameters kept in a line's DSP profile: the codec selection of
// both stacks, the H.248 priority table and the codec it puts into the
// profile, the H.248 packetization period and silence suppression, and the
// SIP silence suppression with its cache.
#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

// Fixture for both stacks. A test picks the stack with setProtocol, and its port status rule
// decides whether the port already has a profile or one must be created first.
class CodecProfile : public ProfileTest {};

// Under H.248 the priority set takes no codec name from the caller: the entry number picks the
// codec, and a priority of 1 makes it the one in the profile. The status rule stays without a
// profile, so both rounds go through the full create, set and bind.
TEST_F(CodecProfile, H248PriorityOneMakesTheEntrysCodecTheProfileCodec) {
    setProtocol(kH248);
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1)));
    struct Case {
        unsigned entry;
        const char* codec;
    };
    for (const Case& c : {Case{5, "g722"}, Case{3, "g723l"}}) {
        SCOPED_TRACE(c.codec);
        sim.clearRequests();
        unsigned one = 1;
        ASSERT_EQ(Tr104LineCodecListPriorityNumber(1, &one, at(1, c.entry)), 0);
        const auto reqs = requests(4);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusH248, kCreateH248, kSetH248, kBindH248}));
        // The create carries the profile name alone, and the codec follows only with the set. The
        // codec selection differs here, as its create already holds the codec's name.
        EXPECT_TRUE(sameBytes(reqs[1].record<H248DspProfile>(), h248Profile("port1")));
        // A priority of 1 fills both name fields under the single mask bit 0x100, whereas the
        // codec selection fills only aCodecName.
        auto set = h248Profile("port1", 0x100);
        put(set.aCodecNameCopy, c.codec);
        put(set.aCodecName, c.codec);
        EXPECT_TRUE(sameBytes(reqs[2].record<H248DspProfile>(), set));
    }
}

// A priority other than 1 is kept in this process's table. The status request is still made, but
// no profile message follows it.
TEST_F(CodecProfile, H248OtherPrioritiesChangeOnlyTheTable) {
    setProtocol(kH248);
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2)));
    unsigned three = 3;
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(1, &three, at(2, 5)), 0);
    EXPECT_EQ(requests(1)[0].cmd, kPortStatusH248);
    EXPECT_EQ(gH248CodecPriorityList[9].nPriority, 3u);
    EXPECT_EQ(gH248CodecPriorityList[4].nPriority, 5u);  // line 1 keeps its own

    sim.clearRequests();
    unsigned value = 0;
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(0, &value, at(2, 5)), 0);
    EXPECT_EQ(value, 3u);
    EXPECT_EQ(requests(1)[0].cmd, kPortStatusH248);  // the status request goes first all the same

    // The range is checked only after the status request, so each refused value still costs one
    // message. On SIP, a priority out of range is refused before anything is sent.
    for (unsigned bad : {0u, 6u}) {
        sim.clearRequests();
        tr104test::StdoutCapture cap;
        const int rc = Tr104LineCodecListPriorityNumber(1, &bad, at(2, 5));
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -1);
        EXPECT_NE(out.find("] priority out of range [1-4].\n"), std::string::npos) << out;
        EXPECT_EQ(requests(1).size(), 1u);
    }
    // Neither refused value replaced the 3 that was set at the start.
    EXPECT_EQ(gH248CodecPriorityList[9].nPriority, 3u);
}

// The get goes through two replies: the port status names the profile, and the profile's inner
// codec name is then turned into a payload type number. Both stacks must give the same number for
// the same name, though they keep it in different fields.
TEST_F(CodecProfile, SelectionReadsTheProfileCodecAsPayloadType) {
    struct Case {
        const char* inner;
        int payloadType;  // -1: no such codec, the get fails
    };
    const Case cases[] = {{"pcmu", 0}, {"pcma", 8}, {"g7231", 4}, {"g729", 18}, {"g722", 9}, {"g728", -1}, {"g723l", -1}};
    gTr104CfgDebug = 1;
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        // Rules for both stacks are installed in every round, which lets one loop body serve the
        // two; the protocol decides which of them is asked.
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 1, "p")));
        sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1, 1, "p")));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(protocol) + " " + c.inner);
            auto sip = sipProfile("p");
            put(sip.aCodecStr, c.inner);
            auto h248 = h248Profile("p");
            put(h248.aCodecName, c.inner);
            sim.setRule(kGetProfileSip, Rule::replyWith(sip));
            sim.setRule(kGetProfileH248, Rule::replyWith(h248));
            // No codec in the table has this number, so finding it again after a failed get shows
            // that the value was left alone.
            unsigned value = 1234;
            tr104test::StdoutCapture cap;
            const int rc = Tr104LineCodecSeletction(0, &value, at(1));
            const std::string out = cap.stop();
            if (c.payloadType < 0) {
                EXPECT_EQ(rc, -1);
                EXPECT_EQ(value, 1234u);
                // The stacks word their failure differently: only the H.248 line ends in "error".
                // On success both print the same line.
                const std::string said = protocol == kSip ? "] get line[1] codec[" + std::string(c.inner) + "] .\n"
                                                          : "] get line[1] codec[" + std::string(c.inner) + "] error.\n";
                EXPECT_NE(out.find(said), std::string::npos) << out;
            } else {
                EXPECT_EQ(rc, 0);
                EXPECT_EQ(value, static_cast<unsigned>(c.payloadType));
                EXPECT_NE(out.find("] get line[1] codec[" + std::to_string(c.payloadType) + "] .\n"), std::string::npos);
            }
        }
    }
}

// The refusal names the number only: looking up its name says nothing of its own.
TEST_F(CodecProfile, SelectionRefusesAPayloadTypeWithoutName) {
    gTr104CfgDebug = 1;
    // The number is checked after the status has been asked, so exactly this one request is
    // expected and neither a create nor a set.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    unsigned g728 = 15;
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecSeletction(1, &g728, at(1));
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -2);
    EXPECT_NE(out.find("] param error, pLineCodecSeletction[]=15\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("nCodecType"), std::string::npos) << out;
    EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{kPortStatusSip}));

    sim.clearRequests();
    unsigned value = 8;
    EXPECT_EQ(Tr104LineCodecSeletction(2, &value, at(1)), -2);
    EXPECT_EQ(Tr104LineCodecSeletction(0, &value, at(0)), -2);
    EXPECT_EQ(Tr104LineCodecSeletction(0, nullptr, at(1)), -2);
    expectNothingSent();
}

// Both items are read from the line's one profile, so only the line is given and no entry number.
// The test covers the reading, a profile that cannot be read, and a set.
TEST_F(CodecProfile, H248PeriodAndSilenceReadTheProfile) {
    setProtocol(kH248);
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1, 2, "voice")));
    auto profile = h248Profile("voice");
    put(profile.aCodecName, "pcma");
    profile.cPacketInterval = 30;
    // Any value but 0 means that suppression is on, so the 5 must reach the caller as 1.
    profile.nSilenceSuppression = 5;
    sim.setRule(kGetProfileH248, Rule::replyWith(profile));

    char period[8] = {};
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecListPacketizationPeriod(0, period, at(1));
    const std::string got = cap.stop();
    ASSERT_EQ(rc, 0);
    EXPECT_NE(got.find("] get line[1] codec[pcma] packetization period [30]\n"), std::string::npos) << got;
    EXPECT_STREQ(period, "30");
    unsigned silence = 0;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(0, &silence, at(1)), 0);
    EXPECT_EQ(silence, 1u);

    // The status still answers, and only the profile read fails. The traces therefore show an
    // empty codec name, and the caller keeps the 30 and the 1 of the earlier gets.
    sim.setRule(kGetProfileH248, Rule::failureMarker());
    tr104test::StdoutCapture cap2;
    const int periodRc = Tr104LineCodecListPacketizationPeriod(0, period, at(1));
    const int silenceRc = Tr104LineCodecListSilenceSuppression(0, &silence, at(1));
    const std::string out = cap2.stop();
    EXPECT_EQ(periodRc, -1);
    EXPECT_EQ(silenceRc, -1);
    EXPECT_NE(out.find("] get line[1] codec[] packetization period error\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] get line[1] codec[] SilenceComproress flag error\n"), std::string::npos) << out;
    EXPECT_STREQ(period, "30");
    EXPECT_EQ(silence, 1u);

    // A set of a bound port: the period in its byte with its mask bit.
    sim.clearRequests();
    char twenty[] = "20";
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(1, twenty, at(1)), 0);
    const auto reqs = requests(2);
    // Only the period and its bit 0x200 travel, under the profile name the status gave. The pcma
    // read earlier is not sent back.
    auto set = h248Profile("voice", 0x200);
    set.cPacketInterval = 20;
    EXPECT_TRUE(sameBytes(reqs[1].record<H248DspProfile>(), set));
}

// Shows the change of source for one item: before a set the get reads the profile, and after it
// the cached value wins. The port status is asked in both cases.
TEST_F(CodecProfile, SipSilenceSuppressionCachesWhatItSets) {
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 1, "two")));
    auto profile = sipProfile("two");
    profile.ucSilenceSuppression = 3;
    sim.setRule(kGetProfileSip, Rule::replyWith(profile));

    // Not set here: read from the profile, any nonzero byte as 1; an entry outside 1 to 5 counts as 1.
    unsigned value = 0;
    tr104test::StdoutCapture cap;
    const int rc = Tr104LineCodecListSilenceSuppression(0, &value, at(2, 9));
    const std::string out = cap.stop();
    ASSERT_EQ(rc, 0);
    EXPECT_NE(out.find("] param will change to 1, nLocate[3]=9\n"), std::string::npos);
    EXPECT_NE(out.find("] get port[2] LineSilenceSuppression[1]\n"), std::string::npos);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{kPortStatusSip, kGetProfileSip}));

    // A bad value is refused before any message.
    sim.clearRequests();
    unsigned two = 2;
    EXPECT_EQ(Tr104LineCodecListSilenceSuppression(1, &two, at(2, 1)), -2);
    expectNothingSent();

    unsigned off = 0;
    // Switching off is the harder case to see: the value byte is 0 either way, so mask bit 0x2 is
    // the only sign in the message that the field was set.
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(1, &off, at(2, 1)), 0);
    auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kSetSip}));
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), sipProfile("two", 0x2)));
    const CodecListUnit& cached = gCodecListUnit[5];
    EXPECT_EQ(cached.nSetMask, 0x10u);
    EXPECT_EQ(cached.ucSilenceSuppression, 0u);

    // Now the cache answers; only the port status is asked.
    sim.clearRequests();
    // The profile rule still holds 3 and would give 1. A 0 in place of the 7 can therefore only
    // come from the cache.
    value = 7;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(0, &value, at(2, 1)), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{kPortStatusSip}));
}

// The H.248 profile keeps the selected codec's name at offset 70. Value first: the create of a port
// without a profile carries the name but no mask bit, the set adds mask 0x100; the field at offset 58
// (written only by a priority of 1) stays zero in both.
TEST_F(CodecProfile, H248SelectionWritesTheNameAtOffset70Only) {
    setProtocol(kH248);
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2)));
    struct Case {
        unsigned payloadType;
        const char* inner;
    };
    const Case cases[] = {{8, "pcma"}, {0, "pcmu"}, {4, "g7231"}, {9, "g722"}, {18, "g729"}};
    // Reads the name from the raw payload and not through the record type, so a shifted field is
    // noticed even if sender and test share the same shifted declaration. The name must end in a
    // zero byte inside the payload.
    const auto name70 = [](const Request& r) { return std::string(reinterpret_cast<const char*>(&r.payload[70])); };
    // Looks at the ten bytes from 58 to 67, which end before the name at offset 70 begins.
    const auto zeroAt58 = [](const Request& r) {
        return std::all_of(r.payload.begin() + 58, r.payload.begin() + 68, [](std::uint8_t b) { return b == 0; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        sim.clearRequests();
        unsigned value = c.payloadType;
        ASSERT_EQ(Tr104LineCodecSeletction(1, &value, at(2)), 0);
        const auto reqs = requests(4);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusH248, kCreateH248, kSetH248, kBindH248}));
        auto create = h248Profile("port2");
        put(create.aCodecName, c.inner);
        EXPECT_TRUE(tr104test::sameRecord(reqs[1].record<H248DspProfile>(), create));
        auto set = create;
        set.usFieldMask = 0x100;
        EXPECT_TRUE(tr104test::sameRecord(reqs[2].record<H248DspProfile>(), set));
        // Requests 1 and 2 are the create and the set, the two that carry a profile record; the
        // status request and the bind are laid out differently.
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(name70(reqs[i]), c.inner) << i;
            EXPECT_TRUE(zeroAt58(reqs[i])) << i;
        }
        auto bind = zeroed<H248ProfileBind>();
        put(bind.aProfileName[1], "port2");
        EXPECT_TRUE(tr104test::sameRecord(reqs[3].record<H248ProfileBind>(), bind));
    }

    // A port with a profile: one set with the name and the mask bit.
    sim.clearRequests();
    // The status now names a profile, so the set goes to "bound" and no name is built from the
    // port number.
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2, 3, "bound")));
    unsigned g722 = 9;
    ASSERT_EQ(Tr104LineCodecSeletction(1, &g722, at(2)), 0);
    const auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusH248, kSetH248}));
    auto set = h248Profile("bound", 0x100);
    put(set.aCodecName, "g722");
    EXPECT_TRUE(tr104test::sameRecord(reqs[1].record<H248DspProfile>(), set));
}

// The entry and trace lines of the codec selection on both stacks, under the variant's name, and
// nothing else: a refused number prints its refusal only.
TEST_F(CodecProfile, SelectionEntryAndTraceLines) {
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 1, "p")));
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2, 1, "p")));
    auto sip = sipProfile("p");
    put(sip.aCodecStr, "pcma");
    sim.setRule(kGetProfileSip, Rule::replyWith(sip));
    auto h248 = h248Profile("p");
    put(h248.aCodecName, "g722");
    sim.setRule(kGetProfileH248, Rule::replyWith(h248));
    // The starting value matters for gets too, because the entry line prints what the caller's
    // variable holds before the get overwrites it.
    struct Case {
        unsigned protocol;
        unsigned nFlag;
        unsigned value;
        unsigned line;
        int rc;
        std::vector<std::string> lines;  // all the debug lines the call prints
    };
    const Case cases[] = {
        {kSip, 0, 0, 1, 0, {"nFlag[0], *pLineCodecSeletction[0],nLocate[2]=[1]\n", "get line[1] codec[8] .\n"}},
        {kSip, 1, 18, 1, 0, {"nFlag[1], *pLineCodecSeletction[18],nLocate[2]=[1]\n"}},
        {kSip, 1, 15, 1, -2,
         {"nFlag[1], *pLineCodecSeletction[15],nLocate[2]=[1]\n", "param error, pLineCodecSeletction[]=15\n"}},
        {kH248, 0, 0, 2, 0, {"nFlag[0], *pLineCodecSeletction[0],nLocate[2]=[2]\n", "get line[2] codec[9] .\n"}},
        {kH248, 1, 4, 2, 0, {"nFlag[1], *pLineCodecSeletction[4],nLocate[2]=[2]\n"}},
        {kH248, 1, 2, 2, -2,
         {"nFlag[1], *pLineCodecSeletction[2],nLocate[2]=[2]\n", "param error, pLineCodecSeletction[]=2\n"}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.protocol) + " nFlag " + std::to_string(c.nFlag) + " value " +
                                 std::to_string(c.value);
        const char* fn = c.protocol == kSip ? "Tr104LineCodecSeletctionSip" : "Tr104LineCodecSeletctionH248";
        setProtocol(c.protocol);
        // A get writes through the pointer, so each call works on a copy and the table stays as it
        // is.
        unsigned value = c.value;
        tr104test::StdoutCapture cap;
        const int rc = Tr104LineCodecSeletction(c.nFlag, &value, at(c.line));
        const std::string out = cap.stop();
        EXPECT_EQ(rc, c.rc) << what;
        for (const std::string& line : c.lines) EXPECT_TRUE(says(out, fn, line)) << what << ": " << line << out;
        // The exact count is what proves that a refused number prints its entry line and its
        // refusal, two lines, and nothing about the name lookup.
        EXPECT_EQ(debugLines(out), static_cast<int>(c.lines.size())) << what << out;
    }
}

}  // namespace
