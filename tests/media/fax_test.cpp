// Fax, voice-band data, T.38 and telephone events: each masked record item
// (what a set sends, the low-order byte a get hands on, the ranges, the texts),
// the fax pass-through names, the event detect mode stored minus one, the T.38
// enable of one line or both, the SIP T.38 details in the line's DSP profile
// (value first), and the telephone events under any protocol.
#include <cstdint>

#include "media_fixture.hpp"

namespace {

using namespace mediatest;

// Every item called through one signature: byte items take the low-order byte of v and give it back.
using ItemFn = int (*)(unsigned, unsigned*) noexcept;
// F is a template argument, so each instantiation is a plain function with the ItemFn signature
// and can sit in the table beside the items that already take a word.
template <auto F>
int asByte(unsigned flag, unsigned* v) noexcept {
    // Null is handed on rather than dereferenced, so the item's own null check answers with its
    // result and text.
    if (v == nullptr) return F(flag, nullptr);
    // The narrowing drops everything above the low byte: 255 stays 255, but 256 would arrive as 0.
    // Refused values of byte items must therefore stay below 256 to reach the range check as
    // written.
    auto b = static_cast<unsigned char>(*v);
    // The byte goes back into *v whatever the result is. A failed get that leaves b alone thus
    // leaves a small value unchanged, and the failure check with 7 in TextsOfEachOutcome depends
    // on that.
    const int rc = F(flag, &b);
    *v = b;
    return rc;
}

constexpr unsigned kSipFaxSet = 0x403f, kSipFaxGet = 0x4040, kSipVbdSet = 0x4045, kSipVbdGet = 0x4046;
// Under H.248 one pair of commands carries the fax and the voice-band items together, so there the
// mask bit and the offset alone tell the items apart. SIP has a pair for each group.
constexpr unsigned kH248FaxSet = 0x3025, kH248FaxGet = 0x3026;
// The payload types and the negotiation state have separate set commands but are read back through
// the same get.
constexpr unsigned kTelPayloadSet = 0x2f, kTelNegoSet = 0x31, kTelGet = 0x32;
constexpr unsigned kAny = 0;  // a protocol-independent item

// One row describes an item completely: how to call it, the record it sends, the values it takes
// and the texts it prints. The rows are filled by position, so a new field must be added at the
// same place in each of them.
struct Item {
    const char* fn;
    ItemFn call;
    unsigned protocol;
    unsigned getCmd, setCmd;
    // Both count bytes: size is the whole record, offset is where the 32-bit value word starts.
    // The mask lies at offset 0.
    std::size_t size, offset;
    // Width of the mask in bytes. The SIP rows use 4; the H.248 and telephone event rows use 2.
    std::size_t maskWidth;  // 4 or 2
    std::uint32_t mask;
    bool byte;          // a u8 value: a get hands on the low-order byte of the word
    // Only the event detect mode has a bias, -1: the caller's 3 is stored as 2, and 1 as 0.
    int bias;           // stored = value + bias
    // The first entry of each list has extra duties: good[0] is the value for the get, trace and
    // refused send checks, and bad[0] is the one put into badValue. Neither list may be empty.
    std::vector<unsigned> good, bad;
    const char* arg;
    const char* badValue;  // %d: the first refused value
    // A null here skips only the text check; the result -1 is still expected.
    const char* getFail;   // none: no line
    const char* trace;     // %d: the first good value (none: no line)
    const char* sendFail;
};

const char* const kFaxSend = "SET_FAX_MODE_ID msg snd failed.\n";
const char* const kCtrlBad = "set FaxCtrlMode param *pFaxCtrlMode=%d(0~2)error \n";
const char* const kVbdBad = "set VbdEnable param *pVbdEnable=%d(0~1)error \n";

// The fn text is both the function name expected in the output and the name of the generated test.
// It must therefore be unique in the table and made of characters GoogleTest accepts in a name.
const Item kItems[] = {
    {"Tr104FaxCtrlModeSip", asByte<Tr104FaxCtrlMode>, kSip, kSipFaxGet, kSipFaxSet, 36, 32, 4, 0x80, true, 0,
     {0, 2}, {3, 255}, "pFaxCtrlMode", kCtrlBad, "get FaxCtrlMode error \n", nullptr, kFaxSend},
    {"Tr104FaxCtrlModeH248", asByte<Tr104FaxCtrlMode>, kH248, kH248FaxGet, kH248FaxSet, 48, 44, 2, 0x400, true, 0,
     {0, 2}, {3}, "pFaxCtrlMode", kCtrlBad, nullptr, nullptr, kFaxSend},
    {"Tr104VbdEnableSip", Tr104VbdEnable, kSip, kSipVbdGet, kSipVbdSet, 20, 4, 4, 0x1, false, 0, {1, 0}, {2},
     "pVbdEnable", kVbdBad, "get vbd enable error \n", "get vbd enable [%d] \n", "config vbd enable msg snd failed.\n"},
    {"Tr104VbdEnableH248", Tr104VbdEnable, kH248, kH248FaxGet, kH248FaxSet, 48, 16, 2, 0x8, false, 0, {1, 0}, {2},
     "pVbdEnable", kVbdBad, "get vbd enable error \n", "get vbd enable [%d] \n", "config vbd enable msg snd failed.\n"},
    {"Tr104VbdTxIntervalSip", asByte<Tr104VbdTxInterval>, kSip, kSipVbdGet, kSipVbdSet, 20, 16, 4, 0x8, true, 0,
     {10, 60}, {9, 61}, "pVbdTxInterval", "*pVbdTxInterval [%d]  error \n", "get vbd send packet interval error \n",
     "get vbd send packet interval [%d] \n", "config vbd send packet interval msg snd failed.\n"},
    {"Tr104VbdTxIntervalH248", asByte<Tr104VbdTxInterval>, kH248, kH248FaxGet, kH248FaxSet, 48, 24, 2, 0x10, true, 0,
     {10, 60}, {9, 61}, "pVbdTxInterval", "*pVbdTxInterval [%d]  error \n", "get vbd send packet interval error \n",
     "get vbd send packet interval [%d] \n", "config vbd send packet interval msg snd failed.\n"},
    {"Tr104VbdRxIntervalSip", asByte<Tr104VbdRxInterval>, kSip, kSipVbdGet, kSipVbdSet, 20, 12, 4, 0x4, true, 0,
     {10, 60}, {9, 61}, "pVbdRxInterval", "*pVbdRxInterval [%d]  error \n", "get vbd recv packet interval error \n",
     "get vbd recv packet interval [%d] \n", "config vbd recv packet interval msg snd failed.\n"},
    {"Tr104VbdRxIntervalH248", asByte<Tr104VbdRxInterval>, kH248, kH248FaxGet, kH248FaxSet, 48, 20, 2, 0x20, true, 0,
     {10, 60}, {9, 61}, "pVbdRxInterval", "*pVbdRxInterval [%d]  error \n", "get vbd recv packet interval error \n",
     "get vbd recv packet interval [%d] \n", "config vbd recv packet interval msg snd failed.\n"},
    {"Tr104VbdCodecSip", asByte<Tr104VbdCodec>, kSip, kSipVbdGet, kSipVbdSet, 20, 8, 4, 0x2, true, 0,
     {18, 255, 0, 4, 8}, {9, 1}, "pVbdCodec", "pVbdCodec error  [%d] \n", "get vbd codec error \n",
     "get vbd codec  [%d] \n", "config vbd codec msg snd failed.\n"},
    {"Tr104VbdCodecH248", asByte<Tr104VbdCodec>, kH248, kH248FaxGet, kH248FaxSet, 48, 28, 2, 0x40, true, 0,
     {18, 255, 0, 4, 8}, {9, 1}, "pVbdCodec", "pVbdCodec error [%d] \n", "get vbd codec error \n",
     "get vbd codec  [%d] \n", "config vbd codec msg snd failed.\n"},
    {"Tr104FaxT38EventDetectModeH248", asByte<Tr104FaxT38EventDetectMode>, kH248, kH248FaxGet, kH248FaxSet, 48, 12, 2,
     0x4, true, -1, {3, 1}, {0, 4}, "pDetectMode", "set EventDetectMode param *pDetectMode=%d(1~3)error \n", nullptr,
     nullptr, kFaxSend},
    {"Tr104TelEvent2833NegoState", Tr104TelEvent2833NegoState, kAny, kTelGet, kTelNegoSet, 20, 12, 2, 0x4, false, 0,
     {1, 0}, {2}, "pNegoState", "set 2833NegoState param *pNegoState=%d(0~1)error \n", "get 2833 nego state error \n",
     "get 2833 nego state [%d] \n", "config 2833 nego state msg snd failed.\n"},
    {"Tr104TelEvent2833PayloadType", Tr104TelEvent2833PayloadType, kAny, kTelGet, kTelPayloadSet, 20, 4, 2, 0x1, false,
     0, {128, 0}, {129}, "p2833PayloadType", "set 2833PayloadType param *p2833PayloadType=%d(0~128)error \n",
     "get 2833 payload error \n", "get 2833 payload [%d] \n", "config 2833 payload msg snd failed.\n"},
    {"Tr104TelEvent2198PayloadType", Tr104TelEvent2198PayloadType, kAny, kTelGet, kTelPayloadSet, 20, 8, 2, 0x2, false,
     0, {128, 0}, {129}, "p2198PayloadType", "set p2198PayloadType param *p2198PayloadType=%d(0~128)error \n",
     "get 2198 payload error \n", "get 2198 payload [%d] \n", "config 2198 payload msg snd failed.\n"},
};

// f comes from the table, so the compiler can't check it: it must hold exactly one integer
// conversion. Text beyond 159 characters would be cut off, and the comparison would then fail.
std::string format(const char* f, unsigned v) {
    char text[160];
    std::snprintf(text, sizeof text, f, v);
    return text;
}

// Builds the record expected from a set: the item's mask at offset 0, in its own width, and the
// value word at its offset. TextsOfEachOutcome also uses it as a reply to a get.
Bytes sentFor(const Item& it, unsigned v) {
    Bytes b(it.size);
    if (it.maskWidth == 4)
        b.at<std::uint32_t>(0, it.mask);
    else
        b.at<std::uint16_t>(0, static_cast<std::uint16_t>(it.mask));
    // The sum is made in signed arithmetic so that a negative bias works: 3 with bias -1 gives 2.
    // A byte value such as 255 is stored as 0x000000FF, without sign extension.
    b.at<std::uint32_t>(it.offset, static_cast<std::uint32_t>(static_cast<int>(v) + it.bias));
    return b;
}

// Runs each test body once per table row, with the row's protocol selected before the body starts.
class Items : public MediaTest, public ::testing::WithParamInterface<Item> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The telephone events answer under any protocol, none included.
        setProtocol(GetParam().protocol);
    }
};

TEST_P(Items, EachAcceptedValueSendsItsRecordWithOneMaskBit) {
    const Item& it = GetParam();
    for (unsigned v : it.good) {
        SCOPED_TRACE(v);
        // Requests from the previous value are dropped, so that only() looks at this round's
        // request alone.
        sim.clearRequests();
        // The call takes a non-const pointer and asByte writes through it, so it works on a copy
        // and v stays good for the comparison.
        unsigned value = v;
        ASSERT_EQ(it.call(1, &value), 0);
        EXPECT_TRUE(sameRecord(Bytes::of(only(it.setCmd), it.size), sentFor(it, v)));
    }
}

TEST_P(Items, RefusedValuesSendNothing) {
    const Item& it = GetParam();
    for (unsigned v : it.bad) {
        unsigned value = v;
        EXPECT_EQ(it.call(1, &value), -2) << v;
    }
    // Checked once after the loop, this covers all the refused values: the range check has to come
    // before any send.
    expectNothingSent();
}

TEST_P(Items, GetReadsItsItemFromTheWholeRecord) {
    const Item& it = GetParam();
    const unsigned v = it.good[0];
    Bytes reply(it.size);
    // The words after the first are filled with a pattern, so an item that reads at the wrong
    // offset gets 0x5A5A5A5A instead of its value. The loop starts at 4 to leave the mask word
    // alone.
    for (std::size_t at = 4; at + 4 <= it.size; at += 4) reply.at<std::uint32_t>(at, 0x5A5A5A5Au);
    // A byte item is the low-order byte of its word, whatever the others hold.
    const auto stored = static_cast<std::uint32_t>(static_cast<int>(v) + it.bias);
    // For a transmit interval of 10 the word is 0x7E7E7E0A and the get must answer 10. For the
    // detect mode 3 the stored byte is 2, the word is 0x7E7E7E02, and the get adds the one back.
    reply.at<std::uint32_t>(it.offset, it.byte ? (0x7E7E7E00u | (stored & 0xFF)) : stored);
    sim.setRule(it.getCmd, replyOf(reply));
    // 0xAB is no row's good[0], so a get that returns 0 without writing the value is noticed.
    unsigned value = 0xAB;
    ASSERT_EQ(it.call(0, &value), 0);
    EXPECT_EQ(value, v);
    // The request of a get has the full record size but carries neither mask nor value.
    EXPECT_TRUE(sameRecord(Bytes::of(only(it.getCmd), it.size), Bytes(it.size)));
}

TEST_P(Items, TextsOfEachOutcome) {
    const Item& it = GetParam();
    auto p = printed([&] { return it.call(0, nullptr); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, it.fn, std::string("param error, ") + it.arg + " is null\n")) << p.out;
    p = printed([&] {
        unsigned v = it.bad[0];
        return it.call(1, &v);
    });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, it.fn, format(it.badValue, it.bad[0]))) << p.out;
    // A flag other than 0 (get) and 1 (set) is refused with the flag in the text. The pointer is
    // valid here, so the null check can't be what answers.
    p = printed([&] {
        unsigned v = 0;
        return it.call(2, &v);
    });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, it.fn, "param error, nFlag[2]\n")) << p.out;

    sim.setRule(it.getCmd, Rule::failureMarker());
    p = printed([&] {
        unsigned v = 7;
        const int rc = it.call(0, &v);
        // The lambda can return only one number, so 99 stands for a value that was changed
        // although the get failed.
        return v == 7 ? rc : 99;
    });
    EXPECT_EQ(p.rc, -1);
    if (it.getFail != nullptr) {
        EXPECT_TRUE(says(p.out, it.fn, it.getFail)) << p.out;
    }
    if (it.trace != nullptr) {
        // This replaces the failure rule for the same command. The reply is the record a set would
        // send, so its value word already includes the bias.
        sim.setRule(it.getCmd, replyOf(sentFor(it, it.good[0])));
        p = printed([&] {
            unsigned v = 0;
            return it.call(0, &v);
        });
        EXPECT_EQ(p.rc, 0);
        EXPECT_TRUE(says(p.out, it.fn, format(it.trace, it.good[0]))) << p.out;
    }
    // From here to the end of the test the set command is refused. One refusal in the count means
    // the item does not try again.
    RefusedSends refused(it.setCmd);
    p = printed([&] {
        unsigned v = it.good[0];
        return it.call(1, &v);
    });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(refused.refused(), 1);
    EXPECT_TRUE(says(p.out, it.fn, it.sendFail)) << p.out;
}

TEST_P(Items, TheSimulatedVoiceProcessKeepsTheValue) {
    const Item& it = GetParam();
    // Items without a protocol use the SIP store, as only H.248 rows select the other one.
    useStore(it.protocol == kH248 ? tr104sim::Protocol::H248 : tr104sim::Protocol::Sip);
    // The values go through the same stored item one after the other, so each read also proves
    // that the later set replaced the earlier value: 18, 255, 0, 4, 8 for the codec.
    for (unsigned v : it.good) {
        unsigned value = v;
        ASSERT_EQ(it.call(1, &value), 0);
        unsigned back = 0xAB;
        ASSERT_EQ(it.call(0, &back), 0);
        EXPECT_EQ(back, v);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, Items, ::testing::ValuesIn(kItems),
                         [](const auto& test) { return std::string(test.param.fn); });

// ------------------------------------------------------------ the others

class Fax : public MediaTest {};

// The pass-through item is a second way to the fax control mode. The test holds both to the same
// record and then reads the name back from it.
TEST_F(Fax, PassThroughNamesTheFaxControlMode) {
    struct Case {
        const char* name;
        std::uint32_t mode;
    };
    for (const Case& c : {Case{"Force", 0}, Case{"Disable", 1}, Case{"Auto", 2}}) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        // "Disable" and its terminator fill the eight bytes exactly; a longer name would need a
        // larger buffer here.
        char text[8];
        std::strcpy(text, c.name);
        ASSERT_EQ(Tr104ProfileFaxPassThrough(1, text), 0);
        const Bytes expected = Bytes(36).at<std::uint32_t>(0, 0x80).at<std::uint32_t>(32, c.mode);
        EXPECT_TRUE(sameRecord(Bytes::of(only(kSipFaxSet), 36), expected));
        // The fax control mode sends the same record.
        sim.clearRequests();
        unsigned char mode = static_cast<unsigned char>(c.mode);
        ASSERT_EQ(Tr104FaxCtrlMode(1, &mode), 0);
        EXPECT_TRUE(sameRecord(Bytes::of(only(kSipFaxSet), 36), expected));
        sim.setRule(kSipFaxGet, replyOf(expected));
        // The buffer is filled without a terminator, so the get must write the whole name and its
        // end itself.
        std::memset(text, '#', sizeof text);
        ASSERT_EQ(Tr104ProfileFaxPassThrough(0, text), 0);
        EXPECT_STREQ(text, c.name);
    }
    // A mode without a name reads as the empty text.
    sim.setRule(kSipFaxGet, replyOf(Bytes(36).at<std::uint32_t>(32, 7)));
    // Mode 7 is no error: the call returns 0 and replaces the old text with an empty one.
    char text[8] = "keep";
    EXPECT_EQ(Tr104ProfileFaxPassThrough(0, text), 0);
    EXPECT_STREQ(text, "");
    sim.clearRequests();
    // Names must match in full and in case: "auto" differs from "Auto" only in case, and "Forced"
    // only begins with a known name.
    for (const char* bad : {"auto", "", "Forced"}) {
        char t[8];
        std::strcpy(t, bad);
        auto p = printed([&] { return Tr104ProfileFaxPassThrough(1, t); });
        EXPECT_EQ(p.rc, -2) << bad;
        EXPECT_TRUE(says(p.out, "Tr104ProfileFaxPassThroughSip",
                         std::string("set FaxPassThrough param *pFaxPassThrough(") + bad + ") error \n"))
            << p.out;
    }
    expectNothingSent();
    // Under H.248 both directions return 0 without a request, and the get leaves the caller's
    // buffer as it was.
    setProtocol(kH248);
    std::strcpy(text, "Auto");
    EXPECT_EQ(Tr104ProfileFaxPassThrough(1, text), 0);
    EXPECT_EQ(Tr104ProfileFaxPassThrough(0, text), 0);
    EXPECT_STREQ(text, "Auto");
    expectNothingSent();
}

TEST_F(Fax, EventDetectModeIsH248s) {
    // 2 lies within the accepted range 1 to 3, so the range check is not the reason why nothing is
    // sent.
    unsigned char mode = 2;
    EXPECT_EQ(Tr104FaxT38EventDetectMode(1, &mode), 0);
    EXPECT_EQ(Tr104FaxT38EventDetectMode(0, &mode), 0);
    EXPECT_EQ(mode, 2u);
    expectNothingSent();
}

TEST_F(Fax, TelephoneEventsAnswerWithoutAProtocol) {
    setProtocol(0);
    unsigned v = 101;
    ASSERT_EQ(Tr104TelEvent2833PayloadType(1, &v), 0);
    EXPECT_EQ(only(kTelPayloadSet).cmd, kTelPayloadSet);
}

// ------------------------------------------------------------ T.38 enable

TEST_F(Fax, SipT38EnableOfLineZeroSetsBothLines) {
    unsigned v = 5;  // any nonzero value enables
    ASSERT_EQ(Tr104FaxT38Enable(1, &v, at(0)), 0);
    const auto reqs = requests(2);
    for (unsigned i = 0; i < 2; ++i) {
        ASSERT_EQ(reqs[i].cmd, 0x4041u);
        auto expected = zeroed<SipLineRecord>();
        expected.nPort = i + 1;
        expected.cT38Enable = 1;
        EXPECT_TRUE(sameBytes(reqs[i].record<SipLineRecord>(), expected)) << i;
    }
    sim.clearRequests();
    v = 0;
    ASSERT_EQ(Tr104FaxT38Enable(1, &v, at(2)), 0);
    auto expected = zeroed<SipLineRecord>();
    expected.nPort = 2;
    EXPECT_TRUE(sameBytes(only(0x4041).record<SipLineRecord>(), expected));
}

TEST_F(Fax, SipT38EnableGetAsksLineOneForLineZeroAndReadsASignedByte) {
    auto reply = zeroed<SipLineRecord>();
    // Only a stored value above zero reads as enabled: 7 gives 1, while -128 gives 0. Taken as
    // unsigned, that last byte would be 128 and would wrongly read as 1.
    for (auto [stored, answer] : {std::pair{1, 1u}, {7, 1u}, {0, 0u}, {-128, 0u}}) {
        reply.cT38Enable = static_cast<std::int8_t>(stored);
        sim.setRule(0x4042, Rule::replyWith(reply));
        sim.clearRequests();
        // 9 is neither of the two possible answers, so an unwritten result shows up.
        unsigned v = 9;
        ASSERT_EQ(Tr104FaxT38Enable(0, &v, at(0)), 0);
        EXPECT_EQ(v, answer) << stored;
        EXPECT_EQ(only(0x4042).record<SipLineRecord>().nPort, 1u);
    }
}

TEST_F(Fax, SipT38EnableRefusalsAndTexts) {
    unsigned v = 1;
    auto p = printed([&] { return Tr104FaxT38Enable(1, &v, at(3)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableSip", "param error, nLocate[2]=3\n")) << p.out;
    p = printed([&] { return Tr104FaxT38Enable(1, nullptr, at(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableSip", "param error, pFaxT38Enable is null\n")) << p.out;
    EXPECT_EQ(Tr104FaxT38Enable(2, &v, at(1)), -2);
    // Line, pointer and flag are all checked before the first send, so the three refusals together
    // leave no request.
    expectNothingSent();

    p = printed([&] { return Tr104FaxT38Enable(1, &v, at(2)); });
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableSip", " nFlag =[1], *pFaxT38Enable= [1], nLocate[2]= [2]\n")) << p.out;
    sim.setRule(0x4042, Rule::failureMarker());
    p = printed([&] { return Tr104FaxT38Enable(0, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableSip", "get FaxT38Enable error \n")) << p.out;
    {
        RefusedSends refused(0x4041);
        sim.clearRequests();
        p = printed([&] { return Tr104FaxT38Enable(1, &v, at(0)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(refused.refused(), 1);  // line 2 is not attempted
        EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableSip", "SET_FAX_MODE_ID msg snd failed.\n")) << p.out;
    }
}

// H.248 writes a profile called "port1" or "port2" straight away, whereas the SIP details further
// down ask for the port status first.
TEST_F(Fax, H248T38EnableSetsTheProfileNamedAfterThePortDirectly) {
    setProtocol(kH248);
    unsigned v = 3;
    ASSERT_EQ(Tr104FaxT38Enable(1, &v, at(0)), 0);
    const auto reqs = requests(2);
    for (unsigned i = 0; i < 2; ++i) {
        ASSERT_EQ(reqs[i].cmd, kSetH248);  // no port status, create or bind
        auto expected = h248Profile("port" + std::to_string(i + 1), 0x400);
        expected.nPort = i + 1;
        // The 3 passed in is sent as 1. On the way back, the 2 stored below is likewise read as 1.
        expected.ucT38Enable = 1;
        EXPECT_TRUE(sameBytes(reqs[i].record<H248DspProfile>(), expected)) << i;
    }
    // A get sends the port word only and reads byte 68.
    auto reply = h248Profile("");
    reply.ucT38Enable = 2;
    sim.setRule(kGetProfileH248, Rule::replyWith(reply));
    sim.clearRequests();
    v = 0;
    ASSERT_EQ(Tr104FaxT38Enable(0, &v, at(2)), 0);
    EXPECT_EQ(v, 1u);
    // The expected request has an empty name and no mask: the port number alone selects the
    // profile to read.
    auto request = h248Profile("");
    request.nPort = 2;
    EXPECT_TRUE(sameBytes(only(kGetProfileH248).record<H248DspProfile>(), request));

    RefusedSends refused(kSetH248);
    // v still holds the 1 written by the get above, and the trace line checked below prints it.
    // Changing that get changes the expected text here.
    auto p = printed([&] { return Tr104FaxT38Enable(1, &v, at(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableH248", "set FaxT38Enable msg snd failed.\n")) << p.out;
    // The trace and the failure text are both looked for in the output of the same call, so the
    // trace is printed even when the send fails.
    EXPECT_TRUE(says(p.out, "Tr104FaxT38EnableH248", "nFlag[1], *pFaxT38Enable[1], nLocate[2][1]\n")) << p.out;
}

TEST_F(Fax, T38EnableRoundTripThroughTheSimulatedVoiceProcess) {
    for (auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        useStore(protocol);
        // The cast needs the simulator's Protocol values to equal the numbers setProtocol takes.
        setProtocol(static_cast<unsigned>(protocol));
        for (unsigned line : {1u, 2u}) {
            unsigned v = line == 1 ? 1 : 0;
            ASSERT_EQ(Tr104FaxT38Enable(1, &v, at(line)), 0);
        }
        unsigned back = 9;
        ASSERT_EQ(Tr104FaxT38Enable(0, &back, at(1)), 0);
        EXPECT_EQ(back, 1u);
        ASSERT_EQ(Tr104FaxT38Enable(0, &back, at(2)), 0);
        EXPECT_EQ(back, 0u);
    }
}

// ------------------------------------------------------ SIP T.38 details

using LineWordFn = int (*)(unsigned, unsigned*, unsigned*) noexcept;

// One row per T.38 detail. Unlike Item, these calls take a line, store a code that may differ from
// the caller's value, and live as a 32-bit word in the SIP DSP profile.
struct Detail {
    const char* fn;
    LineWordFn call;
    std::size_t offset;
    std::uint32_t mask;
    std::vector<std::pair<unsigned, std::uint32_t>> writes;  // value, code stored
    // Kept apart from writes because reading accepts more: a stored bit rate code of 0 reads as
    // 14400, although 14400 is written as 6.
    std::vector<std::pair<std::uint32_t, unsigned>> reads;   // code stored, value got
    std::vector<unsigned> refused;
    // The bit rate answers a refused value with -1, the other details with -2.
    int refusedResult;
    std::uint32_t unreadable;  // a stored code without a caller form (0xFFFFFFFF: none)
    const char* badValue;
    // Text for an unreadable code; it may be null only where unreadable is 0xFFFFFFFF, since the
    // check is then skipped.
    const char* unknown;
    const char* getFail;
};


// Bit rates are coded in steps of 2400, so 9600 is code 4 and 14400 is code 6. The port item
// checks 0 to 1 on a set only: a stored 9 is handed on by the get. The two low speed redundancy
// failure texts differ by one space before the line end, so they must not be merged.
const Detail kDetails[] = {
    {"Tr104FaxT38BitRateSip", Tr104FaxT38BitRate, offsetof(SipDspProfile, nT38BitRate), 0x1000,
     {{2400, 1}, {4800, 2}, {7200, 3}, {9600, 4}, {12000, 5}, {14400, 6}},
     {{0, 14400}, {6, 14400}, {1, 2400}},
     {14401, 0, 2399},
     -1,
     7,
     "fax Rate param error \n",
     "No Match Fax T38 Bit Rate \n",
     "get Fax T38 Bit Rate error \n"},
    {"Tr104FaxT38HighSpeedRedundancySip", Tr104FaxT38HighSpeedRedundancy,
     offsetof(SipDspProfile, nT38HighSpeedRedundancy), 0x8000, {{0, 0}, {3, 3}}, {{2, 2}}, {4}, -2, 4,
     "param error, pHighSpeedRedundancy[4]\n", "get Fax T38 High Speed Redundancy error \n",
     "get Fax T38 High Speed Redundancy error \n"},
    {"Tr104FaxT38LowSpeedRedundancySip", Tr104FaxT38LowSpeedRedundancy,
     offsetof(SipDspProfile, nT38LowSpeedRedundancy), 0x10000, {{0, 0}, {7, 7}}, {{5, 5}}, {8}, -2, 8,
     "param error, pLowSpeedRedundancy[8]\n", "get Fax T38 Low Speed Redundancy error\n",
     "get Fax T38 Low Speed Redundancy error \n"},
    {"Tr104FaxT38PortAdd2Sip", Tr104FaxT38PortAdd2, offsetof(SipDspProfile, nT38PortAdd2), 0x2000,
     {{0, 0}, {1, 1}}, {{1, 1}, {9, 9}}, {2}, -2, 0xFFFFFFFFu, "set pPortAdd2 param *pPortAdd2=2(0~1)error \n",
     nullptr, "get Fax Port Add 2 error \n"},
};

class T38Details : public MediaTest, public ::testing::WithParamInterface<Detail> {};

// Takes the profile by value, so the caller's copy is untouched. The memcpy writes the word at a
// byte offset without aliasing trouble; offset must leave four bytes inside the struct.
SipDspProfile withField(SipDspProfile p, std::size_t offset, std::uint32_t v) {
    std::memcpy(reinterpret_cast<unsigned char*>(&p) + offset, &v, sizeof v);
    return p;
}

TEST_P(T38Details, ValueFirstWritesOfEachValue) {
    const Detail& d = GetParam();
    for (auto [value, code] : d.writes) {
        SCOPED_TRACE(value);
        // With a profile: one set. Without: the create carries the value, not its mask bit.
        sim.clearRequests();
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 3, "mine")));
        unsigned v = value;
        ASSERT_EQ(d.call(1, &v, at(1)), 0);
        auto reqs = requests(2);
        // The status names a bound profile, "mine", so the value goes into that profile with its
        // mask bit and nothing is created.
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kSetSip}));
        EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), withField(sipProfile("mine", d.mask), d.offset, code)));
        sim.clearRequests();
        sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2)));
        ASSERT_EQ(d.call(1, &v, at(2)), 0);
        reqs = requests(4);
        // Without a profile the order is fixed: the profile is created, then set, then bound to
        // the line. Its name comes from the line number, here "port2".
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kPortStatusSip, kCreateSip, kSetSip, kBindSip}));
        EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(), withField(sipProfile("port2"), d.offset, code)));
    }
}

TEST_P(T38Details, RefusedValuesEndTheCallAfterThePortStatus) {
    const Detail& d = GetParam();
    // This status names no profile, so the single request expected below also shows that a refused
    // value doesn't leave a newly created profile behind.
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1)));
    for (unsigned bad : d.refused) {
        sim.clearRequests();
        auto p = printed([&] {
            unsigned v = bad;
            return d.call(1, &v, at(1));
        });
        EXPECT_EQ(p.rc, d.refusedResult) << bad;
        EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{kPortStatusSip}));
        // The expected texts have their number written in, such as [4], so they fit the first
        // refused value only.
        if (bad == d.refused[0]) {
            EXPECT_TRUE(says(p.out, d.fn, d.badValue)) << p.out;
        }
    }
}

TEST_P(T38Details, GetReadsTheStoredCodeOfTheBoundProfile) {
    const Detail& d = GetParam();
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(2, 3, "mine")));
    for (auto [code, value] : d.reads) {
        sim.setRule(kGetProfileSip, Rule::replyWith(withField(sipProfile("mine"), d.offset, code)));
        // None of the expected values in reads is 0, so a get that leaves v alone can't pass.
        unsigned v = 0;
        ASSERT_EQ(d.call(0, &v, at(2)), 0);
        EXPECT_EQ(v, value) << code;
    }
    if (d.unreadable != 0xFFFFFFFFu) {
        sim.setRule(kGetProfileSip, Rule::replyWith(withField(sipProfile("mine"), d.offset, d.unreadable)));
        auto p = printed([&] {
            unsigned v = 77;
            const int rc = d.call(0, &v, at(2));
            // 99 marks a changed value, as no item returns it by itself here.
            return v == 77 ? rc : 99;  // the value stays
        });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(says(p.out, d.fn, d.unknown)) << p.out;
    }
    sim.setRule(kGetProfileSip, Rule::failureMarker());
    auto p = printed([&] {
        unsigned v = 77;
        return d.call(0, &v, at(2));
    });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, d.fn, d.getFail)) << p.out;
}

TEST_P(T38Details, LinesAndTheH248Stub) {
    const Detail& d = GetParam();
    unsigned v = d.writes[0].first;
    EXPECT_EQ(d.call(1, &v, at(0)), -2);
    EXPECT_EQ(d.call(1, &v, at(3)), -2);
    EXPECT_EQ(d.call(1, nullptr, at(1)), -2);
    setProtocol(kH248);
    v = 12345;
    EXPECT_EQ(d.call(1, &v, at(1)), 0);
    EXPECT_EQ(d.call(0, &v, at(0)), 0);
    EXPECT_EQ(v, 12345u);
    // This also covers the three SIP refusals above: a bad line or a null pointer ends the call
    // before the port status is asked, unlike a bad value.
    expectNothingSent();
}

TEST_P(T38Details, TheSimulatedVoiceProcessKeepsTheValue) {
    const Detail& d = GetParam();
    useStore(tr104sim::Protocol::Sip);
    for (auto [value, code] : d.writes) {
        unsigned v = value;
        ASSERT_EQ(d.call(1, &v, at(1)), 0);
        unsigned back = 0;
        ASSERT_EQ(d.call(0, &back, at(1)), 0);
        EXPECT_EQ(back, value);
    }
}

INSTANTIATE_TEST_SUITE_P(Sip, T38Details, ::testing::ValuesIn(kDetails),
                         [](const auto& test) { return std::string(test.param.fn); });

TEST_F(Fax, TcfMethodByName) {
    sim.setRule(kPortStatusSip, Rule::replyWith(sipStatus(1, 3, "mine")));
    // Only the codes 2 and 3 have names here. "Network" with its terminator just fits the eight
    // bytes of text.
    for (auto [name, code] : {std::pair{"Local", 2u}, {"Network", 3u}}) {
        sim.clearRequests();
        char text[8];
        std::strcpy(text, name);
        ASSERT_EQ(Tr104FaxT38TCFMethod(1, text, at(1)), 0);
        const auto reqs = requests(2);
        // reqs[0] is the port status query; the set that follows it carries mask 0x4000 and the
        // code.
        EXPECT_TRUE(sameBytes(reqs[1].record<SipDspProfile>(),
                              withField(sipProfile("mine", 0x4000), offsetof(SipDspProfile, nT38TcfMethod), code)));
        sim.setRule(kGetProfileSip,
                    Rule::replyWith(withField(sipProfile("mine"), offsetof(SipDspProfile, nT38TcfMethod), code)));
        std::memset(text, '#', sizeof text);
        auto p = printed([&] { return Tr104FaxT38TCFMethod(0, text, at(1)); });
        EXPECT_EQ(p.rc, 0);
        EXPECT_STREQ(text, name);
        EXPECT_TRUE(says(p.out, "Tr104FaxT38TCFMethodSip", std::string("get TCFMethod[") + name + "]\n")) << p.out;
    }
    sim.clearRequests();
    char bad[8] = "local";
    auto p = printed([&] { return Tr104FaxT38TCFMethod(1, bad, at(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, "Tr104FaxT38TCFMethodSip", "param error.\n")) << p.out;
    // The name is checked after the port status, so one request is seen although the call is
    // refused.
    EXPECT_EQ(commands(requests(1)), (std::vector<unsigned>{kPortStatusSip}));
    sim.setRule(kGetProfileSip,
                Rule::replyWith(withField(sipProfile("mine"), offsetof(SipDspProfile, nT38TcfMethod), 1)));
    char text[8] = "keep";
    // A stored code without a name is an error here and the text stays, whereas the fax
    // pass-through returns 0 with an empty text.
    EXPECT_EQ(Tr104FaxT38TCFMethod(0, text, at(1)), -1);
    EXPECT_STREQ(text, "keep");
}

}  // namespace
