// The DSP profile procedures: the messages a write sends on a port with and
// without a profile, in order and with their records; where the value is placed
// (value first, create first, single message); both ports in one call; the
// profile name taken from the port status; and the failures that end a call.
#include "profile_fixture.hpp"
#include "tr104/params/profile/dsp_profile.hpp"

namespace {

using namespace profiletest;
using tr104::profile::H248ProfileStack;
using tr104::profile::Order;
using tr104::profile::ProfileWrite;
using tr104::profile::setDspProfileField;
using tr104::profile::SipProfileStack;

// Scripts the simulated voice process with a port status reply, calls a codec function or
// setDspProfileField, and compares the recorded requests byte for byte with records built by the
// fixture. The profile index in the status decides how a write goes on: zero leads to messages
// that create, set and bind a profile, nonzero to one set. Tests on codec functions pin each
// function's mask bit and order, while tests with their own ProfileWrite and place lambda pin the
// shared procedure. Rules stay in force until replaced and recorded requests pile up, so a test
// clears the requests before a further call it checks.
class DspProfile : public ProfileTest {};

TEST_F(DspProfile, SipPortWithoutProfileGetsCreateSetBindInThatOrder) {
    // Index 0 in this reply is what makes the call treat port 1 as having no profile.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    unsigned on = 1;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppressionSip(1, &on, at(1)), 0);

    const auto reqs = requests(4);
    // ASSERT rather than EXPECT, because the checks below index reqs up to 3 and would read past
    // the end of a shorter list.
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kCreateSip, kSetSip, kBindSip}));
    EXPECT_TRUE(sameBytes(reqs[0].record<SipLineRecord>(), sipStatus(1)));
    // Create first: the create carries the name only.
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), sipProfile("port1")));
    // Silence suppression is mask bit 0x2 in the SIP record. The status gave no name, so the call
    // builds "port1" from the port number.
    auto set = sipProfile("port1", 0x2);
    set.ucSilenceSuppression = 1;
    EXPECT_TRUE(sameBytes(reqs[2].record<SipDspProfile>(), set));
    // The bind repeats the whole set record, mask and value included, and adds the port number,
    // which the create and the set leave at zero.
    auto bind = set;
    bind.nPort = 1;
    EXPECT_TRUE(sameBytes(reqs[3].record<SipDspProfile>(), bind));
}

TEST_F(DspProfile, SipPortWithProfileGetsOneSetWithOneMaskBit) {
    // The name differs from the built name "port2", so a set that ignored the status and made up
    // its own name would fail the comparison.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 4, "lineTwo")));
    unsigned on = 1;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppressionSip(1, &on, at(2)), 0);

    const auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kSetSip}));
    auto set = sipProfile("lineTwo", 0x2);
    set.ucSilenceSuppression = 1;
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), set));
}

TEST_F(DspProfile, ValueFirstCreateCarriesTheValueButNotItsMaskBit) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    unsigned g729 = 18;
    // This setter places its value before the create: 18 becomes the text "g729" in aCodecStr, and
    // the create already holds it.
    ASSERT_EQ(Tr104LineCodecSeletctionSip(1, &g729, at(1)), 0);
    const auto reqs = requests(4);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kCreateSip, kSetSip, kBindSip}));
    auto create = sipProfile("port1");
    put(create.aCodecStr, "g729");
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), create));
    auto set = create;
    // The mask is the only difference between the two messages: 0 in the create, 0x1 in the set.
    set.nFieldMask = 0x1;
    EXPECT_TRUE(sameBytes(reqs[2].record<SipDspProfile>(), set));
}

TEST_F(DspProfile, H248BindOfPort2FillsOnlyItsSlot) {
    setProtocol(kH248);
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2)));
    unsigned on = 7;  // any nonzero value is stored as 1
    ASSERT_EQ(Tr104LineCodecListSilenceSuppressionH248(1, &on, at(2)), 0);

    const auto reqs = requests(4);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusH248, kCreateH248, kSetH248, kBindH248}));
    EXPECT_TRUE(sameBytes(reqs[0].record<H248PortStatusRecord>(), h248Status(2)));
    EXPECT_TRUE(sameBytes(reqs[1].record<H248DspProfile>(), h248Profile("port2")));
    // The H.248 record numbers its mask bits differently: silence suppression is 0x1 here and 0x2
    // in the SIP record.
    auto set = h248Profile("port2", 0x1);
    set.nSilenceSuppression = 1;
    EXPECT_TRUE(sameBytes(reqs[2].record<H248DspProfile>(), set));
    // The H.248 bind is a record of its own with one name slot per port, indexed by port minus
    // one, so port 2 fills slot 1 and slot 0 stays empty.
    auto bind = zeroed<H248ProfileBind>();
    put(bind.aProfileName[1], "port2");
    EXPECT_TRUE(sameBytes(reqs[3].record<H248ProfileBind>(), bind));
    EXPECT_EQ(reqs[3].payload[sizeof bind], 0u);  // nothing after the 40-byte record
}

// Both ports in one call (port 0): the H.248 bind record is zeroed once per call, so the bind of
// port 2 still carries port 1's name.
TEST_F(DspProfile, AllPortsWriteBothInOrderWithOneBindRecord) {
    setProtocol(kH248);
    // This one reply names port 1 but also answers the query for port 2. The second round must
    // still use port 2 and "port2", so the procedure cannot take its port number from the reply.
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1)));
    static constexpr ProfileWrite<H248ProfileStack> kWrite{0x8, Order::CreateFirst};
    // The lambda only puts the value into the record; the mask comes from kWrite. Returning 0 lets
    // the call go on.
    const auto place = [](H248DspProfile& p, bool) {
        p.nEchoCancel = 1;
        return 0;
    };
    ASSERT_EQ(setDspProfileField<H248ProfileStack>("test", 0, kWrite, place), 0);

    const auto reqs = requests(8);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusH248, kCreateH248, kSetH248, kBindH248, kPortStatusH248,
                                                     kCreateH248, kSetH248, kBindH248}));
    EXPECT_EQ(reqs[0].record<H248PortStatusRecord>().cPort, 1);
    // Each port takes four requests, so port 2 has its status at index 4, its create at 5 and its
    // bind at 7.
    EXPECT_EQ(reqs[4].record<H248PortStatusRecord>().cPort, 2);
    EXPECT_EQ(textOf(reqs[5].record<H248DspProfile>().aProfileName), "port2");
    auto first = zeroed<H248ProfileBind>();
    put(first.aProfileName[0], "port1");
    EXPECT_TRUE(sameBytes(reqs[3].record<H248ProfileBind>(), first));
    auto second = first;
    put(second.aProfileName[1], "port2");
    EXPECT_TRUE(sameBytes(reqs[7].record<H248ProfileBind>(), second));
}

TEST_F(DspProfile, AllPortsSipBindsEachPortAndStopsAtTheFirstFailure) {
    // Index 9 is reported for whichever port is asked, so each port needs only a status query and
    // one set, with no create or bind.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 9, "shared")));
    static constexpr ProfileWrite<SipProfileStack> kWrite{0x10, Order::CreateFirst};
    const auto place = [](SipDspProfile& p, bool) {
        p.ucEchoCancel = 1;
        return 0;
    };
    ASSERT_EQ(setDspProfileField<SipProfileStack>("test", 0, kWrite, place), 0);
    auto reqs = requests(4);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kSetSip, kPortStatusSip, kSetSip}));
    EXPECT_EQ(reqs[0].record<SipLineRecord>().nPort, 1u);
    EXPECT_EQ(reqs[2].record<SipLineRecord>().nPort, 2u);

    // A refused value on port 1 ends the call; port 2 is not attempted.
    sim.clearRequests();
    // The code returned by the lambda comes back unchanged as the result of the whole call, here
    // -2.
    const auto refuse = [](SipDspProfile&, bool) { return -2; };
    EXPECT_EQ(setDspProfileField<SipProfileStack>("test", 0, kWrite, refuse), -2);
    // requests(1) waits a little for latecomers before it counts, so a set for port 1 or a status
    // query for port 2 would fail here.
    reqs = requests(1);
    EXPECT_EQ(reqs[0].cmd, kPortStatusSip);
}

TEST_F(DspProfile, SingleMessageOnAPortWithoutProfile) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2)));
    static constexpr ProfileWrite<SipProfileStack> kWrite{0x40, Order::SingleMessage};
    const auto place = [](SipDspProfile& p, bool created) {
        // False in both calls below: the single message has no separate create before the value is
        // placed, and in the second call the profile exists already.
        EXPECT_FALSE(created);
        p.cTransmitGain = -5;
        return 0;
    };
    ASSERT_EQ(setDspProfileField<SipProfileStack>("test", 2, kWrite, place), 0);
    auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kCreateSetBindSip}));
    // One record has to serve for create, set and bind, so name, mask, port and value travel
    // together.
    auto all = sipProfile("port2", 0x40);
    all.nPort = 2;
    all.cTransmitGain = -5;
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), all));

    // With a profile bound, the usual single set.
    sim.clearRequests();
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 1, "port2")));
    ASSERT_EQ(setDspProfileField<SipProfileStack>("test", 2, kWrite, place), 0);
    reqs = requests(2);
    EXPECT_EQ(reqs[1].cmd, kSetSip);
    // The plain set finds its profile by name and carries no port. The bound name equals the built
    // one, so the rest of the expected record can be reused.
    all.nPort = 0;
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), all));
}

TEST_F(DspProfile, ValueFirstWithItsMaskBitInTheCreate) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    // The third member puts the mask bit into the create as well. Create and set are then
    // identical, both with mask 0x40 and gain 3, whereas the codec setter's create has mask 0.
    static constexpr ProfileWrite<SipProfileStack> kWrite{0x40, Order::ValueFirst, true};
    const auto place = [](SipDspProfile& p, bool) {
        p.cTransmitGain = 3;
        return 0;
    };
    ASSERT_EQ(setDspProfileField<SipProfileStack>("test", 1, kWrite, place), 0);
    const auto reqs = requests(4);
    auto create = sipProfile("port1", 0x40);
    create.cTransmitGain = 3;
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), create));
    EXPECT_TRUE(sameBytes(reqs[2].record<SipDspProfile>(), create));
}

TEST_F(DspProfile, FailedPortStatusEndsTheCallBeforeAnyProfileMessage) {
    // The fixture switches debug output off before each test, so it must be switched on here for
    // the lines searched below to appear.
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusSip, Rule::failureMarker());
    unsigned g711 = 8;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104LineCodecSeletctionSip(1, &g711, at(2)), -1);
    // The search text stops at the comma because a source line number follows it, which changes
    // whenever the source is edited.
    EXPECT_NE(cap.stop().find("[Tr104LineCodecSeletctionSip,"), std::string::npos);
    EXPECT_EQ(requests(1)[0].cmd, kPortStatusSip);

    setProtocol(kH248);
    sim.clearRequests();
    sim.setRule(kPortStatusH248, Rule::failureMarker());
    tr104test::StdoutCapture cap2;
    EXPECT_EQ(Tr104LineCodecSeletctionH248(1, &g711, at(1)), -1);
    EXPECT_NE(cap2.stop().find("] get port[1] status error\n"), std::string::npos);
    EXPECT_EQ(requests(1)[0].cmd, kPortStatusH248);
}

TEST_F(DspProfile, CreateFirstRefusalLeavesTheProfileCreatedAndUnbound) {
    setProtocol(kH248);
    gTr104CfgDebug = 1;
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1)));
    // The period is passed as text, and 5 lies below the accepted range of 10 to 60.
    char period[8] = "5";
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104LineCodecListPacketizationPeriodH248(1, period, at(1)), -1);
    EXPECT_NE(cap.stop().find("] pkg_interval out of range <10-60>ms.\n"), std::string::npos);
    // With create first, the value is checked only after the create has gone out. The refusal
    // therefore stops the set and the bind but does not take the create back.
    EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{kPortStatusH248, kCreateH248}));

    // On a port with a profile the value is refused before any profile message.
    sim.clearRequests();
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1, 2, "port1")));
    EXPECT_EQ(Tr104LineCodecListPacketizationPeriodH248(1, period, at(1)), -1);
    EXPECT_EQ(requests(1)[0].cmd, kPortStatusH248);
}

// The name travels from 24 bytes (SIP status) into 22 (SIP profile), and from 40 (H.248 status) into 20
// (H.248 profile): a name that does not fit would be cut into another profile's name, so the call fails.
TEST_F(DspProfile, BoundNameThatDoesNotFitTheProfileFails) {
    struct Case {
        unsigned protocol;
        std::size_t length;
        bool fits;
    };
    // The limits count the closing zero: 21 characters and a zero fill the 22 bytes of the SIP
    // profile, 19 and a zero the 20 bytes of the H.248 one. Lengths 24 and 40 fill the status
    // field itself and leave no room for a zero there.
    const Case cases[] = {{kSip, 21, true},  {kSip, 22, false},  {kSip, 24, false},
                          {kH248, 19, true}, {kH248, 20, false}, {kH248, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.protocol) + " name of " + std::to_string(c.length));
        setProtocol(c.protocol);
        sim.clearRequests();
        const std::string name(c.length, 'n');
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 3, name)));
        sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1, 3, name)));
        unsigned on = 1;
        const int rc = c.protocol == kSip ? Tr104LineCodecListSilenceSuppressionSip(1, &on, at(1))
                                          : Tr104LineCodecListSilenceSuppressionH248(1, &on, at(1));
        EXPECT_EQ(rc, c.fits ? 0 : -1);
        const auto reqs = requests(c.fits ? 2 : 1);
        // requests() reports a wrong count but still returns the list, so the size is checked
        // again before index 1 is read.
        if (c.fits && reqs.size() == 2) {
            const std::string sent = c.protocol == kSip ? textOf(reqs[1].record<SipDspProfile>().aProfileName)
                                                        : textOf(reqs[1].record<H248DspProfile>().aProfileName);
            EXPECT_EQ(sent, name);
        }
    }
}

TEST_F(DspProfile, ReadAsksForTheProfileNamedInThePortStatus) {
    auto reply = sipProfile("voiceA");
    put(reply.aCodecStr, "pcmu");
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 2, "voiceA")));
    sim.setRule(kGetProfileSip, Rule::replyWith(reply));
    // A start value of 77 shows that the 0 for "pcmu" was written by the call and was not there
    // before.
    unsigned codec = 77;
    ASSERT_EQ(Tr104LineCodecSeletctionSip(0, &codec, at(1)), 0);
    EXPECT_EQ(codec, 0u);
    auto reqs = requests(2);
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), sipProfile("voiceA")));

    // Without a bound profile the get goes out all the same, with no name.
    sim.clearRequests();
    // The rule for the profile get is still in force, so the get with an empty name is answered
    // and the call succeeds.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    ASSERT_EQ(Tr104LineCodecSeletctionSip(0, &codec, at(1)), 0);
    reqs = requests(2);
    EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), sipProfile("")));

    setProtocol(kH248);
    sim.clearRequests();
    auto h248 = h248Profile("h248-profile");
    put(h248.aCodecName, "g722");
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2, 5, "h248-profile")));
    sim.setRule(kGetProfileH248, Rule::replyWith(h248));
    ASSERT_EQ(Tr104LineCodecSeletctionH248(0, &codec, at(2)), 0);
    EXPECT_EQ(codec, 9u);
    reqs = requests(2);
    EXPECT_TRUE(sameBytes(reqs[0].record<H248PortStatusRecord>(), h248Status(2)));
    EXPECT_TRUE(sameBytes(reqs[1].record<H248DspProfile>(), h248Profile("h248-profile")));
}

}  // namespace
