// Voice processing: the members kept in the line's DSP profile (gains, echo
// cancel, comfort noise, jitter buffer target) with where their value is placed
// and what a refused value leaves sent, the byte fields' low-order byte and
// their sign on read, the single-message gain writer, the jitter buffer items
// of the SIP line record, the H.248 echo canceller state, and the answers the
// library gives itself (echo cancel tail, announcement type).
#include <cstdint>

#include "media_fixture.hpp"

namespace {

using namespace mediatest;
using tr104::H248LineEnableRecord;
using LineFn = int (*)(unsigned, std::int32_t*, unsigned*) noexcept;

// The word members called through the same signature as the gains.
template <auto F>
int asWord(unsigned flag, std::int32_t* v, unsigned* loc) noexcept {
    // Being a template argument, the function needs no captured state, so each instantiation is a
    // plain function that fits LineFn. Reading an int through a pointer to its unsigned
    // counterpart is allowed by the language, and the bits pass unchanged.
    return F(flag, reinterpret_cast<unsigned*>(v), loc);
}

// Tells when a member checks and places its value on a line without a profile. Value first: a bad
// value stops the call before anything is created, and the create already carries value and mask
// bit. Create first: the create goes out with the name alone, and a bad value is noticed after it.
enum class Place { ValueFirstWithMask, CreateFirst };
// The sentinel lies outside the 32-bit range of the values, so no real lower limit can be mistaken
// for it.
constexpr std::int64_t kNoRange = INT64_MIN;

// A row describes one member under one stack and drives the parameterized tests below. The offset,
// width and mask say where a write must land in the profile record; the place and the refused
// result say how a bad value ends. In rows without a range the upper limit and the refused result
// are 0 and go unused.
struct Member {
    const char* fn;  // the implementation
    LineFn call;
    unsigned protocol;
    std::size_t offset;  // in the stack's profile record
    std::size_t width;   // 1 or 4
    bool isSigned;       // a byte read back with its sign
    // Goes into the field mask at the head of the comparison, which is 32 bits wide for SIP and 16
    // for H.248, so an H.248 bit must stay below 0x10000.
    std::uint32_t mask;
    Place place;
    std::int64_t lo, hi;  // kNoRange: any value
    // The code for a value out of range differs by member: the SIP receive gain answers -2, the
    // other gains -1.
    int refusedResult;
    const char* arg;
    const char* getFail;  // after a failed profile get, for line 1 (none: no line)
    const char* trace;    // after a get of 5 on line 1 (none: no line)
};

const Member kMembers[] = {
    {"Tr104LineTransmitGainSip", Tr104LineTransmitGain, kSip, 43, 1, true, 0x40, Place::ValueFirstWithMask, -32, 32,
     -1, "pLineTransmitGain", "get line[1] transmit gain error\n", "get line[1] transmit gain [5]\n"},
    {"Tr104LineReceiveGainSip", Tr104LineReceiveGain, kSip, 42, 1, true, 0x20, Place::CreateFirst, -31, 31, -2,
     "pLineReceiveGain", "get line[1] receive gain error\n", "get line[1] receive gain [5]\n"},
    {"Tr104LineEchoCancelFlagSip", asWord<Tr104LineEchoCancelFlag>, kSip, 41, 1, false, 0x10, Place::CreateFirst,
     kNoRange, 0, 0, "pLineEchoCancel", "get line[1] echo cancel error\n", "get line[1] echo cancel [5]\n"},
    {"Tr104LineComfortNoiseFlagSip", asWord<Tr104LineComfortNoiseFlag>, kSip, 39, 1, false, 0x4, Place::CreateFirst,
     kNoRange, 0, 0, "pLineComfortNoise", nullptr, nullptr},
    {"Tr104LineJitterBufferTargetSip", asWord<Tr104LineJitterBufferTarget>, kSip, 44, 1, false, 0x80,
     Place::CreateFirst, kNoRange, 0, 0, "pLineJitterBufferTarget", "get line[1] jitter buffer error\n",
     "get line[1] jitter buffer [5]\n"},

    {"Tr104LineTransmitGainH248", Tr104LineTransmitGain, kH248, 55, 1, true, 0x20, Place::CreateFirst, -23, 7, -1,
     "pLineTransmitGain", "get line[1] inputgain[0] error.\n", nullptr},
    {"Tr104LineReceiveGainH248", Tr104LineReceiveGain, kH248, 54, 1, true, 0x10, Place::CreateFirst, -31, 31, -1,
     "pLineReceiveGain", "get line[1] outputgain[0] error.\n", nullptr},
    {"Tr104LineEchoCancelFlagH248", asWord<Tr104LineEchoCancelFlag>, kH248, 40, 4, false, 0x8, Place::CreateFirst,
     kNoRange, 0, 0, "pLineEchoCancel", "get line[1] echoctrl[0] error.\n", nullptr},
    {"Tr104LineComfortNoiseFlagH248", asWord<Tr104LineComfortNoiseFlag>, kH248, 36, 4, false, 0x2,
     Place::CreateFirst, kNoRange, 0, 0, nullptr, nullptr, nullptr},
    {"Tr104LineJitterBufferTargetH248", asWord<Tr104LineJitterBufferTarget>, kH248, 56, 1, true, 0x40,
     Place::CreateFirst, kNoRange, 0, 0, "pLineJitterBufferTarget", "get line[1] codec[] JitterBuffer flag error\n",
     nullptr},
};

// The helpers from here on turn a row's protocol into the record size and the command numbers of
// its stack, so that one test body serves both.
bool isSip(const Member& m) { return m.protocol == kSip; }
std::size_t profileSize(const Member& m) { return isSip(m) ? sizeof(SipDspProfile) : sizeof(H248DspProfile); }
unsigned statusCmd(const Member& m) { return isSip(m) ? kPortStatusSip : kPortStatusH248; }
unsigned createCmd(const Member& m) { return isSip(m) ? kCreateSip : kCreateH248; }
unsigned setCmd(const Member& m) { return isSip(m) ? kSetSip : kSetH248; }
unsigned getCmd(const Member& m) { return isSip(m) ? kGetProfileSip : kGetProfileH248; }

// The profile record named name, with the mask bit and the field as a write of v puts them.
Bytes profileOf(const Member& m, const std::string& name, bool withMask, std::int32_t v) {
    // The record starts as zeros, so a field the library fills in without being asked shows up as
    // a difference in the comparison.
    Bytes b(profileSize(m));
    if (isSip(m)) {
        b.at<std::uint32_t>(offsetof(SipDspProfile, nFieldMask), withMask ? m.mask : 0);
        // The name goes through a zeroed record and the common put helper, then just its bytes are
        // copied. This keeps the layout of the name field in one place, and leaves the mask
        // already written untouched.
        auto p = zeroed<SipDspProfile>();
        put(p.aProfileName, name);
        std::memcpy(b.b.data() + offsetof(SipDspProfile, aProfileName), p.aProfileName, sizeof p.aProfileName);
    } else {
        // The H.248 mask is a 16-bit field; writing 32 bits here would spill into the bytes that
        // follow it.
        b.at<std::uint16_t>(offsetof(H248DspProfile, usFieldMask), static_cast<std::uint16_t>(withMask ? m.mask : 0));
        auto p = zeroed<H248DspProfile>();
        put(p.aProfileName, name);
        std::memcpy(b.b.data() + offsetof(H248DspProfile, aProfileName), p.aProfileName, sizeof p.aProfileName);
    }
    // The low-order byte of the value, whatever the host's byte order.
    if (m.width == 1)
        b.at<std::uint8_t>(m.offset, static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) & 0xFF));
    else
        b.at<std::uint32_t>(m.offset, static_cast<std::uint32_t>(v));
    // With the one-byte width 0x12345605 is stored as 0x05 and -5 as 0xFB; with the four-byte
    // width the value is kept whole.
    return b;
}

class ProfileMembers : public MediaTest, public ::testing::WithParamInterface<Member> {
protected:
    // The base set-up comes first, and the protocol of the row is chosen on top of the state it
    // leaves.
    void SetUp() override {
        MediaTest::SetUp();
        setProtocol(GetParam().protocol);
    }
    // Makes the port status report a bound profile with id 3 and this name. The library asks for
    // this status before it writes or reads a member, so the rule decides which path the call
    // takes.
    void withProfile(unsigned line, const std::string& name) {
        if (isSip(GetParam()))
            sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(line, 3, name)));
        else
            sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(line, 3, name)));
    }
    // A status without id and name stands for a line that has no profile yet, which sends a set
    // down the create path.
    void withoutProfile(unsigned line) {
        if (isSip(GetParam()))
            sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(line)));
        else
            sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(line)));
    }
    // A value the member accepts whose high bytes are not those of its low-order byte.
    static std::int32_t value(const Member& m) { return m.lo == kNoRange ? 0x12345605 : -5; }
};

// With a profile bound there is nothing to create or bind: the status supplies the name, and one
// set follows it.
TEST_P(ProfileMembers, SetOnALineWithAProfileSendsOneSetWithItsMaskBitAndLowOrderByte) {
    const Member& m = GetParam();
    withProfile(2, "mine");
    // Rows without a range get 0x12345605, so a byte field must end up as 0x05. The ranged ones
    // get -5, which lies inside each of the gain ranges.
    std::int32_t v = value(m);
    ASSERT_EQ(m.call(1, &v, at(2)), 0);
    const auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{statusCmd(m), setCmd(m)}));
    EXPECT_TRUE(sameRecord(Bytes::of(reqs[1], profileSize(m)), profileOf(m, "mine", true, v)));
}

TEST_P(ProfileMembers, SetOnALineWithoutAProfileCreatesSetsAndBinds) {
    const Member& m = GetParam();
    withoutProfile(2);
    std::int32_t v = value(m);
    ASSERT_EQ(m.call(1, &v, at(2)), 0);
    // The four requests are port status, create, set and bind, in this order; the profile has to
    // exist before it is filled and bound.
    const auto reqs = requests(4);
    ASSERT_EQ(reqs.size(), 4u);
    EXPECT_EQ(reqs[1].cmd, createCmd(m));
    EXPECT_EQ(reqs[2].cmd, setCmd(m));
    // Value first: the create carries the value and its mask bit; create first: the name only.
    const Bytes create = m.place == Place::ValueFirstWithMask ? profileOf(m, "port2", true, v)
                                                             : profileOf(m, "port2", false, 0);
    EXPECT_TRUE(sameRecord(Bytes::of(reqs[1], profileSize(m)), create));
    // The set repeats the value and its mask bit even where the create has carried them already.
    EXPECT_TRUE(sameRecord(Bytes::of(reqs[2], profileSize(m)), profileOf(m, "port2", true, v)));
    if (isSip(m)) {
        EXPECT_EQ(reqs[3].cmd, kBindSip);
        // The SIP bind names its line in the record, counted from 1.
        EXPECT_EQ(reqs[3].record<SipDspProfile>().nPort, 2u);
    } else {
        EXPECT_EQ(reqs[3].cmd, kBindH248);
        auto bind = zeroed<H248ProfileBind>();
        put(bind.aProfileName[1], "port2");
        EXPECT_TRUE(sameBytes(reqs[3].record<H248ProfileBind>(), bind));
    }
}

TEST_P(ProfileMembers, GetReadsTheFieldOfTheBoundProfileWithItsSignOrWithout) {
    const Member& m = GetParam();
    withProfile(1, "mine");
    // The reply carries no mask bit, so the get has to take the field without looking at the mask.
    Bytes reply = profileOf(m, "mine", false, 0);
    if (m.width == 1)
        reply.at<std::uint8_t>(m.offset, 0xFB);
    else
        reply.at<std::uint32_t>(m.offset, 0x80000001u);
    sim.setRule(getCmd(m), replyOf(reply));
    std::int32_t v = 99;
    ASSERT_EQ(m.call(0, &v, at(1)), 0);
    // 0xFB reads as -5 where the byte is signed and as 251 where it is not. For the four-byte
    // members 0x80000001 would lose its top bit if the get narrowed the word to a byte.
    if (m.width == 4)
        EXPECT_EQ(static_cast<std::uint32_t>(v), 0x80000001u);
    else if (m.isSigned)
        EXPECT_EQ(v, -5);
    else
        EXPECT_EQ(v, 251);
    const auto reqs = requests(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{statusCmd(m), getCmd(m)}));
    // The get asks by profile name alone, with the mask and the field left at zero.
    EXPECT_TRUE(sameRecord(Bytes::of(reqs[1], profileSize(m)), profileOf(m, "mine", false, 0)));
}

TEST_P(ProfileMembers, RefusedArgumentsAndTexts) {
    const Member& m = GetParam();
    // The 5 has three uses: a valid value for the sets, a mark that failed gets must leave in
    // place, and the number shown in the traces.
    std::int32_t v = 5;
    auto p = printed([&] { return m.call(0, nullptr, at(1)); });
    EXPECT_EQ(p.rc, -2);
    // One H.248 row names no argument, so for it the result code alone is checked.
    if (m.arg != nullptr) {
        EXPECT_TRUE(says(p.out, m.fn, std::string("param error, ") + m.arg + " is null\n")) << p.out;
    }
    // Lines count from 1 and there are two of them, so 0 and 3 are the nearest invalid numbers.
    for (unsigned line : {0u, 3u}) {
        p = printed([&] { return m.call(1, &v, at(line)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(says(p.out, m.fn, "param error, nLocate[2]=" + std::to_string(line) + "\n")) << p.out;
    }
    p = printed([&] { return m.call(2, &v, at(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, m.fn, "param error, nFlag[2]\n")) << p.out;
    // Arguments are checked before the port status is asked for, which is why the refused calls so
    // far have sent no request at all.
    expectNothingSent();

    // A failed port status, then a failed profile get, leave the value.
    sim.setRule(statusCmd(m), Rule::failureMarker());
    p = printed([&] { return m.call(0, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, m.fn, "get port[1] status error\n")) << p.out;
    // Replaces the failing status, so that the next call gets as far as reading the profile and
    // fails there.
    withProfile(1, "mine");
    sim.setRule(getCmd(m), Rule::failureMarker());
    p = printed([&] { return m.call(0, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(v, 5);
    if (m.getFail != nullptr) {
        EXPECT_TRUE(says(p.out, m.fn, m.getFail)) << p.out;
    }
    if (m.trace != nullptr) {
        sim.setRule(getCmd(m), replyOf(profileOf(m, "mine", false, 5)));
        p = printed([&] { return m.call(0, &v, at(1)); });
        EXPECT_EQ(p.rc, 0);
        EXPECT_TRUE(says(p.out, m.fn, m.trace)) << p.out;
    }
    // The line has a profile by now, so the refused command is the first one after the status and
    // no create comes before it.
    RefusedSends refused(setCmd(m));
    p = printed([&] { return m.call(1, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, m.fn, "SET_PROFILE_CMD_ID msg snd failed.\n")) << p.out;
}

TEST_P(ProfileMembers, TheSimulatedVoiceProcessKeepsTheValueInTheLinesProfile) {
    const Member& m = GetParam();
    useStore(isSip(m) ? tr104sim::Protocol::Sip : tr104sim::Protocol::H248);
    for (unsigned line : {1u, 2u}) {
        std::int32_t v = -3 - static_cast<std::int32_t>(line);
        if (!m.isSigned) v = 6 + static_cast<std::int32_t>(line);
        ASSERT_EQ(m.call(1, &v, at(line)), 0);
        std::int32_t back = 0;
        ASSERT_EQ(m.call(0, &back, at(line)), 0);
        EXPECT_EQ(back, v) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(BothStacks, ProfileMembers, ::testing::ValuesIn(kMembers),
                         [](const auto& test) { return std::string(test.param.fn); });

// The members with a range: both ends, and one beyond each.
class RangedMembers : public ProfileMembers {};

TEST_P(RangedMembers, RangeEndsAndWhatARefusedValueLeavesSent) {
    const Member& m = GetParam();
    withProfile(1, "mine");
    for (std::int64_t end : {m.lo, m.hi}) {
        // Without this the requests of the lower end would be counted with those of the upper end.
        sim.clearRequests();
        std::int32_t v = static_cast<std::int32_t>(end);
        EXPECT_EQ(m.call(1, &v, at(1)), 0) << end;
        // An accepted end takes the ordinary path, a status and one set, with nothing created.
        EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{statusCmd(m), setCmd(m)}));
    }
    // For the SIP transmit gain these are -33 and 33, for the H.248 one -24 and 8.
    for (std::int64_t beyond : {m.lo - 1, m.hi + 1}) {
        SCOPED_TRACE(beyond);
        std::int32_t v = static_cast<std::int32_t>(beyond);
        // With a profile only the port status has gone out.
        withProfile(1, "mine");
        sim.clearRequests();
        EXPECT_EQ(m.call(1, &v, at(1)), m.refusedResult);
        // The status comes first and the range check after it, so a refused value still costs one
        // request.
        EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{statusCmd(m)}));
        // Without one, a create-first member has created the profile, and not bound it.
        withoutProfile(1);
        sim.clearRequests();
        EXPECT_EQ(m.call(1, &v, at(1)), m.refusedResult);
        // For these members a refusal is not free of effect: a create has already been sent when
        // the range check fails, and neither set nor bind follows it.
        if (m.place == Place::CreateFirst)
            EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{statusCmd(m), createCmd(m)}));
        else
            EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{statusCmd(m)}));
    }
}

// Copies the rows that have limits, which are the four gain rows. The sentinel must be filtered
// out here, because the test computes one below the lower limit and that would overflow for
// INT64_MIN.
std::vector<Member> ranged() {
    std::vector<Member> r;
    for (const Member& m : kMembers)
        if (m.lo != kNoRange) r.push_back(m);
    return r;
}
// The derived fixture needs its own instantiation. The tests declared for its base do not run
// again for it, as gtest ties them to the fixture named in TEST_P.
INSTANTIATE_TEST_SUITE_P(Gains, RangedMembers, ::testing::ValuesIn(ranged()),
                         [](const auto& test) { return std::string(test.param.fn); });

// ------------------------------------------------------------ the others

class VoiceProcessing : public MediaTest {};

// The entry line is printed before the work is done and differs in spacing and wording between the
// stacks, so each is compared with its own exact text.
TEST_F(VoiceProcessing, SipEntryLinesShowTheSetValue) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 3, "mine")));
    std::int32_t v = -5;
    auto p = printed([&] { return Tr104LineTransmitGain(1, &v, at(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_TRUE(says(p.out, "Tr104LineTransmitGainSip", " nFlag =[1], *pLineTransmitGain= [-5], nLocate[2]= [2]\n"))
        << p.out;
    // From here on the other stack answers, so its port status needs a rule as well.
    setProtocol(kH248);
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(2, 3, "mine")));
    unsigned jitter = 40;
    p = printed([&] { return Tr104LineJitterBufferTarget(1, &jitter, at(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_TRUE(says(p.out, "Tr104LineJitterBufferTargetH248", "nFlag[1], LineJitterBufferTarget[40],nLocate[2]=[2]\n"))
        << p.out;
}

// This line is printed with debugging off, and the three steps pin down when: an accepted value on
// a line without a profile, and in neither of the other two cases.
TEST_F(VoiceProcessing, H248ReceiveGainOnALineWithoutAProfilePrintsItsConsoleLine) {
    setProtocol(kH248);
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1)));
    auto p = printed(
        [&] {
            std::int32_t v = 3;
            return Tr104LineReceiveGain(1, &v, at(1));
        },
        false);
    EXPECT_EQ(p.rc, 0);
    // Compared as the whole output, so nothing else may be printed while debugging is off.
    EXPECT_EQ(p.out, ">>>>set 3 Tr104LineReceiveGain\r\n");
    // Not on a line with a profile, nor for a refused value.
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1, 2, "mine")));
    p = printed(
        [&] {
            std::int32_t v = 3;
            return Tr104LineReceiveGain(1, &v, at(1));
        },
        false);
    EXPECT_EQ(p.out, "");
    sim.setRule(kPortStatusH248, Rule::replyWith(h248Status(1)));
    p = printed(
        [&] {
            // One above the upper limit of 31. The line has no profile again, so the silence here
            // is due to the value.
            std::int32_t v = 32;
            return Tr104LineReceiveGain(1, &v, at(1));
        },
        false);
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(p.out, "");
}

// ------------------------------------------------------- the gain writer

struct GainCase {
    unsigned direction;
    std::size_t offset;
    std::uint32_t mask;
};
// Direction 0 is the transmit gain. Both 1 and 7 are expected to reach the receive gain, so a
// direction other than 1 is not refused.
const GainCase kGains[] = {{0, offsetof(SipDspProfile, cTransmitGain), 0x40},
                           {1, offsetof(SipDspProfile, cReceiveGain), 0x20},
                           {7, offsetof(SipDspProfile, cReceiveGain), 0x20}};

TEST_F(VoiceProcessing, GainWriterSendsOneSetOnALineWithAProfile) {
    for (const GainCase& g : kGains) {
        SCOPED_TRACE(g.direction);
        sim.clearRequests();
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 3, "mine")));
        // The lower limit itself, which must be accepted for both gains.
        std::int32_t v = -32;
        ASSERT_EQ(Tr104LineGainSip(1, g.direction, &v, at(2)), 0);
        const auto reqs = requests(2);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kSetSip}));
        auto set = sipProfile("mine", g.mask);
        // The gain is one signed byte: -32 is stored as 0xE0, which is 224 when seen as unsigned.
        reinterpret_cast<unsigned char*>(&set)[g.offset] = static_cast<unsigned char>(-32 & 0xFF);
        EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), set));
    }
}

// The ordinary members need a create, a set and a bind here. The gain writer puts name, line, mask
// and value into a single message, so just one request follows the port status.
TEST_F(VoiceProcessing, GainWriterCreatesSetsAndBindsInOneMessageOnALineWithout) {
    for (const GainCase& g : kGains) {
        SCOPED_TRACE(g.direction);
        sim.clearRequests();
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
        std::int32_t v = 32;
        ASSERT_EQ(Tr104LineGainSip(1, g.direction, &v, at(1)), 0);
        const auto reqs = requests(2);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kCreateSetBindSip}));
        auto one = sipProfile("port1", g.mask);
        // The line number is needed because this message also binds; the plain set to an existing
        // profile is expected without it.
        one.nPort = 1;
        reinterpret_cast<unsigned char*>(&one)[g.offset] = 32;
        EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), one));
    }
}

TEST_F(VoiceProcessing, GainWriterRangeGetAndTexts) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 3, "mine")));
    // The writer applies -32 to 32 to the receive gain too, whereas Tr104LineReceiveGain stops at
    // 31 under SIP.
    for (std::int32_t bad : {-33, 33}) {
        sim.clearRequests();
        auto p = printed([&] { return Tr104LineGainSip(1, 1, &bad, at(1)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "transmit gain value is out of range[-32,32].\n")) << p.out;
        // The status has gone out before the range is checked, as with the other members.
        EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{kPortStatusSip}));
    }
    auto reply = sipProfile("mine");
    // The two gains differ in size and sign, so a get that ignored the direction would return the
    // wrong one: direction 0 must give -7 and direction 1 must give 6.
    reply.cTransmitGain = -7;
    reply.cReceiveGain = 6;
    sim.setRule(kGetProfileSip, Rule::replyWith(reply));
    std::int32_t v = 0;
    auto p = printed([&] { return Tr104LineGainSip(0, 0, &v, at(1)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(v, -7);
    EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "get line[1] transmit gain [-7]\n")) << p.out;
    ASSERT_EQ(Tr104LineGainSip(0, 1, &v, at(1)), 0);
    EXPECT_EQ(v, 6);

    sim.setRule(kGetProfileSip, Rule::failureMarker());
    p = printed([&] { return Tr104LineGainSip(0, 1, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    // The 6 comes from the previous successful get; a failed one must not overwrite it.
    EXPECT_EQ(v, 6);
    EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "get line[1] transmit gain error\n")) << p.out;

    p = printed([&] { return Tr104LineGainSip(0, 0, nullptr, at(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "param error, pLineGain is null\n")) << p.out;

    v = 4;
    p = printed([&] { return Tr104LineGainSip(1, 0, &v, at(1)); });
    EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "gain:4 profileid:3.\n")) << p.out;
    // Status 0 means no profile, so the combined message is the one refused; status 3 means a
    // bound profile, so the plain set is. The same failure text is expected on both paths.
    for (unsigned status : {0u, 3u}) {
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, status, status != 0 ? "mine" : "")));
        // Lives for one pass of the loop, so each pass counts its own refusal and the expected
        // number is 1 both times.
        RefusedSends refused(status != 0 ? kSetSip : kCreateSetBindSip);
        p = printed([&] { return Tr104LineGainSip(1, 0, &v, at(1)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(refused.refused(), 1);
        EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "CREATE_SET_BIND_PROFILE_ID msg snd failed.\n")) << p.out;
    }
    sim.setRule(kPortStatusSip, Rule::failureMarker());
    p = printed([&] { return Tr104LineGainSip(1, 0, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, "Tr104LineGainSip", "get port[1] status error\n")) << p.out;
}

TEST_F(VoiceProcessing, GainWriterRoundTripThroughTheSimulatedVoiceProcess) {
    useStore(tr104sim::Protocol::Sip);
    std::int32_t v = -9;
    ASSERT_EQ(Tr104LineGainSip(1, 1, &v, at(2)), 0);  // creates and binds port2
    std::int32_t back = 0;
    // Read through the ordinary member function, which shows that both ways of access work on the
    // same field of the same profile.
    ASSERT_EQ(Tr104LineReceiveGain(0, &back, at(2)), 0);
    EXPECT_EQ(back, -9);
    v = 12;
    ASSERT_EQ(Tr104LineGainSip(1, 0, &v, at(2)), 0);  // the bound profile now
    ASSERT_EQ(Tr104LineGainSip(0, 0, &back, at(2)), 0);
    EXPECT_EQ(back, 12);
}

// ------------------------------------------------- the SIP line record items

TEST_F(VoiceProcessing, JitterBufferItemsSendTheWholeLineRecordWithTheirField) {
    char mode[16] = "adaptive-mode";  // 13 characters: the first 9 are sent
    ASSERT_EQ(Tr104LineJitterBufferMode(1, mode, at(2)), 0);
    auto expected = zeroed<SipLineRecord>();
    expected.nPort = 2;
    // The rest of the zeroed record stays as it is, so the other fields must be sent as zero and
    // not as their current values.
    std::memcpy(expected.aJitterBufferMode, "adaptive-", 9);
    EXPECT_TRUE(sameBytes(only(0x4021).record<SipLineRecord>(), expected));

    sim.clearRequests();
    unsigned v = 120;
    ASSERT_EQ(Tr104LineMaxJitterBufferValue(1, &v, at(1)), 0);
    expected = zeroed<SipLineRecord>();
    expected.nPort = 1;
    expected.nMaxJitterBuffer = 120;
    EXPECT_TRUE(sameBytes(only(0x401f).record<SipLineRecord>(), expected));

    sim.clearRequests();
    v = 20;
    ASSERT_EQ(Tr104LineMinJitterBufferValue(1, &v, at(1)), 0);
    expected.nMaxJitterBuffer = 0;
    expected.nMinJitterBuffer = 20;
    EXPECT_TRUE(sameBytes(only(0x401d).record<SipLineRecord>(), expected));
}

TEST_F(VoiceProcessing, JitterBufferItemsReadTheirFieldAndTexts) {
    auto reply = zeroed<SipLineRecord>();
    reply.nMinJitterBuffer = 11;
    reply.nMaxJitterBuffer = 222;
    std::memset(reply.aJitterBufferMode, 'f', sizeof reply.aJitterBufferMode);  // no terminator
    sim.setRule(0x4022, Rule::replyWith(reply));
    sim.setRule(0x4020, Rule::replyWith(reply));
    sim.setRule(0x401e, Rule::replyWith(reply));
    char mode[16];
    // Filling the buffer with a mark shows how far the get writes into it.
    std::memset(mode, '#', sizeof mode);
    auto p = printed([&] { return Tr104LineJitterBufferMode(0, mode, at(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_STREQ(mode, "fffffffff");
    // Nine characters and the terminator take up indexes 0 to 9; index 10 must still hold the
    // mark.
    EXPECT_EQ(mode[10], '#');
    EXPECT_TRUE(says(p.out, "Tr104LineJitterBufferModeSip", "get line [2], jitter mode[fffffffff]\n")) << p.out;
    // Has to be checked before the next get, since the helper expects a single request to have
    // arrived.
    EXPECT_EQ(only(0x4022).record<SipLineRecord>().nPort, 2u);
    unsigned v = 0;
    p = printed([&] { return Tr104LineMaxJitterBufferValue(0, &v, at(1)); });
    EXPECT_EQ(v, 222u);
    EXPECT_TRUE(says(p.out, "Tr104LineMaxJitterBufferValueSip", "get line [1], max jitter buffer value[222]\n"))
        << p.out;
    p = printed([&] { return Tr104LineMinJitterBufferValue(0, &v, at(1)); });
    EXPECT_EQ(v, 11u);
    EXPECT_TRUE(says(p.out, "Tr104LineMinJitterBufferValueSip", "get line [1], min jitter buffer value[11]\n"))
        << p.out;

    // The items take different value types, so each row wraps its call in a lambda without
    // captures, which converts to one common function pointer.
    struct Fail {
        const char* fn;
        unsigned get, set;
        int (*call)(unsigned flag, unsigned* loc);
        const char* getFail;
        const char* sendFail;  // none: no line
        const char* arg;
    };
    // Flag 9 is a signal to the lambda to pass a null pointer. It also reaches the library as an
    // invalid flag, so the expected null text shows that the pointer is checked before the flag.
    const Fail fails[] = {
        {"Tr104LineJitterBufferModeSip", 0x4022, 0x4021,
         [](unsigned f, unsigned* loc) {
             char t[16] = "fixed";
             return Tr104LineJitterBufferMode(f, f == 9 ? nullptr : t, loc);
         },
         "get Line jitter mode error.\n", nullptr, "pLineJitMode"},
        {"Tr104LineMaxJitterBufferValueSip", 0x4020, 0x401f,
         [](unsigned f, unsigned* loc) {
             unsigned x = 5;
             return Tr104LineMaxJitterBufferValue(f, f == 9 ? nullptr : &x, loc);
         },
         "get Line max jitter buffer value error.\n", "SET_MAX_JIT_VALUE_ID msg snd failed.\n", "pLineMaxJitValue"},
        {"Tr104LineMinJitterBufferValueSip", 0x401e, 0x401d,
         [](unsigned f, unsigned* loc) {
             unsigned x = 5;
             return Tr104LineMinJitterBufferValue(f, f == 9 ? nullptr : &x, loc);
         },
         "get Line min jitter buffer value error.\n", "SET_MIN_JIT_VALUE_ID msg snd failed.\n", "pLineMinJitValue"},
    };
    for (const Fail& f : fails) {
        SCOPED_TRACE(f.fn);
        sim.setRule(f.get, Rule::failureMarker());
        p = printed([&] { return f.call(0, at(1)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(says(p.out, f.fn, f.getFail)) << p.out;
        // Stays in force until the end of this pass; the calls after the refused set are turned
        // down for their arguments and never get to a send.
        RefusedSends refused(f.set);
        p = printed([&] { return f.call(1, at(1)); });
        EXPECT_EQ(p.rc, -1);
        if (f.sendFail != nullptr) {
            EXPECT_TRUE(says(p.out, f.fn, f.sendFail)) << p.out;
        }
        p = printed([&] { return f.call(9, at(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(says(p.out, f.fn, std::string("param error, ") + f.arg + " is null\n")) << p.out;
        // A good flag with a line beyond the second, then a good line with an invalid flag: both
        // must give -2.
        EXPECT_EQ(f.call(1, at(3)), -2);
        EXPECT_EQ(f.call(2, at(1)), -2);
    }
}

TEST_F(VoiceProcessing, SipOnlyItemsUnderH248AreAcceptedUntouchedAndEchoCancelInUseIsH248s) {
    setProtocol(kH248);
    char mode[8] = "keep";
    unsigned v = 77;
    // Under H.248 these SIP items report success without doing anything, so a caller cannot tell
    // from the 0 that its variable was filled in.
    EXPECT_EQ(Tr104LineJitterBufferMode(0, mode, at(1)), 0);
    EXPECT_EQ(Tr104LineJitterBufferMode(1, mode, at(1)), 0);
    EXPECT_EQ(Tr104LineMaxJitterBufferValue(0, &v, at(1)), 0);
    EXPECT_EQ(Tr104LineMinJitterBufferValue(0, &v, at(1)), 0);
    EXPECT_STREQ(mode, "keep");
    EXPECT_EQ(v, 77u);
    expectNothingSent();

    auto reply = zeroed<H248LineEnableRecord>();
    reply.nEchoCancelInUse = 1;
    sim.setRule(0x3066, Rule::replyWith(reply));
    auto p = printed([&] { return Tr104LineEchoCancelInUse(0, &v, at(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_EQ(v, 1u);
    EXPECT_TRUE(says(p.out, "Tr104LineEchoCancelInUseH248", "get Line [2] ecinuse [1].\n")) << p.out;
    auto request = zeroed<H248LineEnableRecord>();
    // The request names the line, counted from 1, and leaves the state field at zero.
    request.nLine = 2;
    EXPECT_TRUE(sameBytes(only(0x3066).record<H248LineEnableRecord>(), request));
    sim.clearRequests();
    // The state can be read but not set, so flag 1 is refused as an argument and no request is
    // made.
    EXPECT_EQ(Tr104LineEchoCancelInUse(1, &v, at(2)), -2);
    EXPECT_EQ(Tr104LineEchoCancelInUse(0, &v, at(3)), -2);
    expectNothingSent();
    sim.setRule(0x3066, Rule::failureMarker());
    p = printed([&] { return Tr104LineEchoCancelInUse(0, &v, at(2)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, "Tr104LineEchoCancelInUseH248", "get Line ecinuse error.\n")) << p.out;

    setProtocol(kSip);
    // Drops the request of the failed get above, so that the last check sees what the SIP call
    // sends.
    sim.clearRequests();
    // The reverse of the jitter buffer items: under the other stack this one fails with -1 instead
    // of reporting success.
    EXPECT_EQ(Tr104LineEchoCancelInUse(0, &v, at(2)), -1);
    expectNothingSent();
}

// The library answers this itself without looking at the protocol: even 0, which the timers refuse
// with -1, gives 7. Writing is refused, and no message is sent in any of the cases.
TEST_F(VoiceProcessing, EchoCancelTailIsSevenUnderAnyProtocol) {
    for (unsigned protocol : {kSip, kH248, 0u}) {
        setProtocol(protocol);
        unsigned v = 0;
        EXPECT_EQ(Tr104LineEchoCancelTail(0, &v, at(1)), 0);
        EXPECT_EQ(v, 7u);
        EXPECT_EQ(Tr104LineEchoCancelTail(1, &v, at(1)), -2);
        auto p = printed([&] { return Tr104LineEchoCancelTail(0, nullptr, at(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(says(p.out, "Tr104LineEchoCancelTail", "param error, pLineEchoCancelTail is null\n")) << p.out;
    }
    expectNothingSent();
}

// The value lives in the library and not in the voice process, one word for each protocol. The
// first two gets come before the set, so they see the starting values 4 and 255.
TEST_F(VoiceProcessing, AnnouncementTypeIsOneWordPerProtocolInThisProcess) {
    unsigned v = 0;
    ASSERT_EQ(Tr104LineAnnounceType(0, &v), 0);
    EXPECT_EQ(v, 4u);
    setProtocol(kH248);
    ASSERT_EQ(Tr104LineAnnounceType(0, &v), 0);
    EXPECT_EQ(v, 255u);
    v = 12345;
    ASSERT_EQ(Tr104LineAnnounceType(1, &v), 0);
    setProtocol(kSip);
    ASSERT_EQ(Tr104LineAnnounceType(0, &v), 0);
    // The word of H.248 was just set to 12345; that SIP still reads 4 proves that the two are
    // separate.
    EXPECT_EQ(v, 4u);
    setProtocol(kH248);
    ASSERT_EQ(Tr104LineAnnounceType(0, &v), 0);
    // Switching the protocol away and back does not reset the word that was set.
    EXPECT_EQ(v, 12345u);
    auto p = printed([&] { return Tr104LineAnnounceType(0, nullptr); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, "Tr104LineAnnounceTypeH248", "param error, pLineAnnounceType is null\n")) << p.out;
    EXPECT_EQ(Tr104LineAnnounceType(2, &v), -2);
    // Without a valid protocol there is no word to choose, so the call fails with -1, unlike the
    // echo cancel tail.
    setProtocol(0);
    EXPECT_EQ(Tr104LineAnnounceType(0, &v), -1);
    expectNothingSent();
}

TEST_F(VoiceProcessing, LineRecordItemsRoundTripThroughTheSimulatedVoiceProcess) {
    useStore(tr104sim::Protocol::Sip);
    char mode[16] = "fixed";
    ASSERT_EQ(Tr104LineJitterBufferMode(1, mode, at(2)), 0);
    unsigned v = 90;
    ASSERT_EQ(Tr104LineMaxJitterBufferValue(1, &v, at(2)), 0);
    // The same variable carries both limits, so each later get has to replace what the one before
    // it left.
    v = 15;
    ASSERT_EQ(Tr104LineMinJitterBufferValue(1, &v, at(2)), 0);
    // Cleared first, so that the comparison cannot succeed on characters left over from the buffer
    // that was sent.
    char back[16] = {};
    ASSERT_EQ(Tr104LineJitterBufferMode(0, back, at(2)), 0);
    EXPECT_STREQ(back, "fixed");
    ASSERT_EQ(Tr104LineMaxJitterBufferValue(0, &v, at(2)), 0);
    EXPECT_EQ(v, 90u);
    ASSERT_EQ(Tr104LineMinJitterBufferValue(0, &v, at(2)), 0);
    EXPECT_EQ(v, 15u);
    // Line 1 keeps its own.
    ASSERT_EQ(Tr104LineMaxJitterBufferValue(0, &v, at(1)), 0);
    EXPECT_NE(v, 90u);
}

}  // namespace
