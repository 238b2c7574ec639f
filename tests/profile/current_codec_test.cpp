// The current codec of a line: every value read from the one current-codec
// reply, the request that asks for it, the H.248 stubs, and the codec used as
// payload type.
#include <functional>

#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

constexpr unsigned kCurrentCodec = 0x40db;

SipDspProfile current(const std::string& codec) {
    auto r = zeroed<SipDspProfile>();
    put(r.aCodecStr, codec);
    r.ucSilenceSuppression = 1;
    r.ucPakcetInterval = 30;
    r.nBitRate = 8000;
    r.ucJitterBufferTarget = 99;  // not reported by any of them
    return r;
}

using WordFn = int (*)(unsigned int, unsigned int*, unsigned int*);
using TextFn = int (*)(unsigned int, char*, unsigned int*);

class CurrentCodec : public ProfileTest {};

TEST_F(CurrentCodec, EveryValueComesFromTheOneReply) {
    sim.setRule(kCurrentCodec, Rule::replyWith(current("g729")));
    struct Word {
        WordFn fn;
        unsigned expected;
    };
    const Word words[] = {
        {Tr104LineCurrTransmitBitRate, 8000},           {Tr104LineCurrReceiveBitRate, 8000},
        {Tr104LineCurrTransmitSilenceSuppression, 1},   {Tr104LineCurrReceiveSilenceSuppression, 1},
        {Tr104LineCurrTransmitPacketizationPeriod, 30},
    };
    for (const Word& w : words) {
        unsigned value = 0;
        ASSERT_EQ(w.fn(0, &value, at(2)), 0);
        EXPECT_EQ(value, w.expected);
    }
    for (TextFn fn : {Tr104LineCurrTransmitCodec, Tr104LineCurrReceiveCodec}) {
        char codec[11] = "xxxxxxxxxx";
        ASSERT_EQ(fn(0, codec, at(2)), 0);
        EXPECT_STREQ(codec, "G.729");
    }
    unsigned used = 77;
    ASSERT_EQ(Tr104LineCodecUsed(0, &used, at(2)), 0);
    EXPECT_EQ(used, 18u);

    const auto reqs = requests(8);
    auto asked = zeroed<SipDspProfile>();
    asked.nPort = 2;
    for (const Request& r : reqs) {
        EXPECT_EQ(r.cmd, kCurrentCodec);
        EXPECT_TRUE(sameBytes(r.record<SipDspProfile>(), asked));
    }
}

TEST_F(CurrentCodec, CodecUsedAsPayloadType) {
    struct Case {
        const char* inner;
        const char* name;
        unsigned payloadType;
    };
    const Case cases[] = {{"pcmu", "G.711MuLaw", 0}, {"pcma", "G.711ALaw", 8}, {"g7231", "G.723.1", 4},
                          {"g722", "G.722", 9},      {"g729", "G.729", 18},     {"g728", "", 0},
                          {"pcmapcmapc", "", 0}};  // a name that fills its field
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        sim.setRule(kCurrentCodec, Rule::replyWith(current(c.inner)));
        char codec[11] = "old";
        ASSERT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(1)), 0);
        EXPECT_STREQ(codec, c.name);
        for (WordFn fn : {Tr104LineCodecUsed, Tr104LineCodecUsedSip}) {
            unsigned used = 77;
            ASSERT_EQ(fn(0, &used, at(1)), 0);
            EXPECT_EQ(used, c.payloadType);
        }
    }
}

TEST_F(CurrentCodec, H248StubsLeaveTheValueAndCodecUsedIsZero) {
    setProtocol(kH248);
    unsigned value = 5;
    char codec[11] = "keep";
    EXPECT_EQ(Tr104LineCurrTransmitBitRate(0, &value, at(1)), 0);
    EXPECT_EQ(Tr104LineCurrReceiveSilenceSuppression(0, &value, at(1)), 0);
    EXPECT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(1)), 0);
    EXPECT_EQ(Tr104LineCurrReceiveCodecH248(1, nullptr, nullptr), 0);
    EXPECT_EQ(value, 5u);
    EXPECT_STREQ(codec, "keep");
    for (WordFn fn : {Tr104LineCodecUsed, Tr104LineCodecUsedH248}) {
        value = 5;
        EXPECT_EQ(fn(0, &value, at(1)), 0);
        EXPECT_EQ(value, 0u);
    }
    expectNothingSent();

    setProtocol(0);
    EXPECT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(1)), -1);
    EXPECT_EQ(Tr104LineCodecUsed(0, &value, at(1)), -1);
}

TEST_F(CurrentCodec, ChecksFailuresAndTheirLines) {
    gTr104CfgDebug = 1;
    unsigned value = 5;
    char codec[11] = "keep";
    struct Case {
        const char* what;
        std::function<int()> call;
        int rc;
        const char* line;
    };
    const Case cases[] = {
        {"set", [&] { return Tr104LineCurrTransmitBitRate(1, &value, at(1)); }, -2, "] param error, nFlag[1]\n"},
        {"entry line", [&] { return Tr104LineCurrTransmitBitRate(1, &value, at(1)); }, -2, "] nFlag[1], nLocate[2]=1\n"},
        {"null", [&] { return Tr104LineCurrTransmitCodec(0, nullptr, at(1)); }, -2,
         "] param error, pTransmitCodec is null\n"},
        {"line", [&] { return Tr104LineCurrReceiveBitRate(0, &value, at(3)); }, -2, "] param error, nLocate[2]=3\n"},
        {"used set", [&] { return Tr104LineCodecUsed(1, &value, at(1)); }, -2, "] param error, nFlag[1]\n"},
        {"used null", [&] { return Tr104LineCodecUsed(0, nullptr, at(1)); }, -2, "] param error, pLineCodecUsed is null\n"},
        {"null locate", [&] { return Tr104LineCurrTransmitBitRate(0, &value, nullptr); }, -2,
         "] param error, nLocate is null\n"},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(c.call(), c.rc) << c.what;
        EXPECT_NE(cap.stop().find(c.line), std::string::npos) << c.what;
    }
    expectNothingSent();

    sim.setRule(kCurrentCodec, Rule::failureMarker());
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(2)), -1);
    EXPECT_EQ(Tr104LineCurrTransmitPacketizationPeriod(0, &value, at(2)), -1);
    EXPECT_EQ(Tr104LineCodecUsed(0, &value, at(2)), -1);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("[Tr104LineCurrTransmitCodecSip,"), std::string::npos);
    EXPECT_NE(out.find("] get line[2] curr transmit codec error\n"), std::string::npos);
    EXPECT_NE(out.find("] get line[2] curr codec transmit packetization period error\n"), std::string::npos);
    EXPECT_NE(out.find("[Tr104LineCodecUsed,"), std::string::npos);
    EXPECT_STREQ(codec, "keep");
    EXPECT_EQ(value, 5u);
}

}  // namespace
