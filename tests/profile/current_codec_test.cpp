// The current codec of a line: every value read from the one current-codec
// reply, the request that asks for it, the H.248 stubs, and the codec used as
// payload type.
#include <functional>

#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

// Checks the getters for a line's current codec, which ask the simulated peer for one record and
// pick their value out of the reply. The common functions lead to a SIP variant or an H.248 stub
// according to the active protocol, so a test sets the protocol, the reply rule and the debug flag
// before it calls. Results are 0 for success, -1 for a failed request or a protocol that is
// neither of the two, and -2 for refused arguments. Beside the return code, the tests check the
// caller's variable, the debug lines and the messages sent.
constexpr unsigned kCurrentCodec = 0x40db;

// Builds the reply record for a given inner codec name. The numbers all differ, so a getter that
// read the wrong field would return a visibly wrong value; 99 sits in a field that none of them
// may deliver.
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
    // Transmit and receive expect the same numbers because the record holds one bit rate and one
    // silence flag for both directions.
    const Word words[] = {
        {Tr104LineCurrTransmitBitRate, 8000},           {Tr104LineCurrReceiveBitRate, 8000},
        {Tr104LineCurrTransmitSilenceSuppression, 1},   {Tr104LineCurrReceiveSilenceSuppression, 1},
        {Tr104LineCurrTransmitPacketizationPeriod, 30},
    };
    for (const Word& w : words) {
        // Zero is none of the expected values, so a getter that returned 0 without writing would
        // fail here.
        unsigned value = 0;
        ASSERT_EQ(w.fn(0, &value, at(2)), 0);
        EXPECT_EQ(value, w.expected);
    }
    for (TextFn fn : {Tr104LineCurrTransmitCodec, Tr104LineCurrReceiveCodec}) {
        // Eleven bytes fit the longest name, "G.711MuLaw", with its terminator. The x filling
        // shows that the shorter "G.729" is terminated by the call.
        char codec[11] = "xxxxxxxxxx";
        ASSERT_EQ(fn(0, codec, at(2)), 0);
        EXPECT_STREQ(codec, "G.729");
    }
    // The codec used goes from the inner name "g729" over the text "G.729" to payload type 18.
    unsigned used = 77;
    ASSERT_EQ(Tr104LineCodecUsed(0, &used, at(2)), 0);
    EXPECT_EQ(used, 18u);

    // Five word getters, two text getters and the codec used make eight calls and eight requests,
    // so no call reuses the reply of an earlier one.
    const auto reqs = requests(8);
    // The request is the same record type as the reply, with the line number set and everything
    // else zero; comparing the bytes also catches stray values in unused fields.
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
    // An inner name that is not known gives an empty text and payload type 0, with return code 0.
    // That is the same number as for G.711MuLaw, so only the text tells the two apart.
    // "pcmapcmapc" begins with "pcma" but must not be taken for it.
    const Case cases[] = {{"pcmu", "G.711MuLaw", 0}, {"pcma", "G.711ALaw", 8}, {"g7231", "G.723.1", 4},
                          {"g722", "G.722", 9},      {"g729", "G.729", 18},     {"g728", "", 0},
                          {"pcmapcmapc", "", 0}};  // a name that fills its field
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        sim.setRule(kCurrentCodec, Rule::replyWith(current(c.inner)));
        // The old text proves that an unknown codec clears the buffer instead of leaving it as it
        // was.
        char codec[11] = "old";
        ASSERT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(1)), 0);
        EXPECT_STREQ(codec, c.name);
        // The common function and the SIP variant must agree, and 77 is no payload type in the
        // table, so a missing write shows.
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
    // This stub takes a set flag and null pointers without complaint, since it touches neither
    // pointer.
    EXPECT_EQ(Tr104LineCurrReceiveCodecH248(1, nullptr, nullptr), 0);
    EXPECT_EQ(value, 5u);
    EXPECT_STREQ(codec, "keep");
    // Unlike the stubs above, the codec used does write under H.248: it stores 0. The value is
    // therefore put back to 5 before each call, or the second could pass on the result of the
    // first.
    for (WordFn fn : {Tr104LineCodecUsed, Tr104LineCodecUsedH248}) {
        value = 5;
        EXPECT_EQ(fn(0, &value, at(1)), 0);
        EXPECT_EQ(value, 0u);
    }
    expectNothingSent();

    // With a protocol that is neither SIP nor H.248 the common functions fail with -1 instead of
    // falling back to a stub.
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
    // The first two cases make the same call and look for different lines: the transmit bit rate
    // prints its flag and line on entry and still reports the refused flag afterwards.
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
        const int rc = c.call();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, c.rc) << c.what;
        EXPECT_NE(out.find(c.line), std::string::npos) << c.what << out;
    }
    // This has to come before the failure rule below, because the calls that follow pass the
    // argument checks and do send requests.
    expectNothingSent();

    sim.setRule(kCurrentCodec, Rule::failureMarker());
    // One capture spans three failing calls, so the searches below show that their lines were
    // printed, but not in which order.
    tr104test::StdoutCapture cap;
    const int codecRc = Tr104LineCurrTransmitCodec(0, codec, at(2));
    const int periodRc = Tr104LineCurrTransmitPacketizationPeriod(0, &value, at(2));
    const int usedRc = Tr104LineCodecUsed(0, &value, at(2));
    const std::string out = cap.stop();
    EXPECT_EQ(codecRc, -1);
    EXPECT_EQ(periodRc, -1);
    EXPECT_EQ(usedRc, -1);
    // The failure is reported under the name of the SIP variant although the common function was
    // called; the codec used reports under its own name.
    EXPECT_NE(out.find("[Tr104LineCurrTransmitCodecSip,"), std::string::npos);
    EXPECT_NE(out.find("] get line[2] curr transmit codec error\n"), std::string::npos);
    EXPECT_NE(out.find("] get line[2] curr codec transmit packetization period error\n"), std::string::npos);
    EXPECT_NE(out.find("[Tr104LineCodecUsed,"), std::string::npos);
    EXPECT_STREQ(codec, "keep");
    EXPECT_EQ(value, 5u);
}

// Every debug line of every member, under the name of the function that prints it: after a good
// reply, and after a failed get (the caller's value then stays).
TEST_F(CurrentCodec, EntryTraceAndFailureLines) {
    gTr104CfgDebug = 1;
    using Lines = std::vector<std::pair<std::string, std::string>>;  // function, text: all the call prints
    // Both lists must be complete, as the number of printed lines is compared with their length.
    struct Case {
        const char* what;
        std::function<int()> call;
        Lines good;
        Lines failed;
    };
    char codec[11] = "keep";
    unsigned value = 5;
    // The members do not all trace alike. The receive codec is silent after a good reply, the
    // transmit bit rate adds an entry line in both outcomes, and the codec used prints the line of
    // the transmit codec getter it relies on as well as its own.
    const Case cases[] = {
        {"transmit codec", [&] { return Tr104LineCurrTransmitCodec(0, codec, at(2)); },
         {{"Tr104LineCurrTransmitCodecSip", "get line[2] curr transmit codec [G.729]\n"}},
         {{"Tr104LineCurrTransmitCodecSip", "get line[2] curr transmit codec error\n"}}},
        {"receive codec", [&] { return Tr104LineCurrReceiveCodec(0, codec, at(2)); }, {},
         {{"Tr104LineCurrReceiveCodecSip", "get line[2] curr receive codec error\n"}}},
        {"transmit bit rate", [&] { return Tr104LineCurrTransmitBitRate(0, &value, at(2)); },
         {{"Tr104LineCurrTransmitBitRateSip", "nFlag[0], nLocate[2]=2\n"},
          {"Tr104LineCurrTransmitBitRateSip", "get line[2] curr transmit codec [8000]\n"}},
         {{"Tr104LineCurrTransmitBitRateSip", "nFlag[0], nLocate[2]=2\n"},
          {"Tr104LineCurrTransmitBitRateSip", "get line[2] curr codec transmit bit rate error\n"}}},
        {"receive bit rate", [&] { return Tr104LineCurrReceiveBitRate(0, &value, at(2)); },
         {{"Tr104LineCurrReceiveBitRateSip", "get line[2] curr codec receive bit rate codec [8000]\n"}},
         {{"Tr104LineCurrReceiveBitRateSip", "get line[2] curr codec receive bit rate error\n"}}},
        {"transmit silence", [&] { return Tr104LineCurrTransmitSilenceSuppression(0, &value, at(2)); },
         {{"Tr104LineCurrTransmitSilenceSuppressionSip", "get line[2] curr codec transmit silence suppression [1]\n"}},
         {{"Tr104LineCurrTransmitSilenceSuppressionSip",
           "get line[2] curr codec transmit silence suppression error\n"}}},
        {"receive silence", [&] { return Tr104LineCurrReceiveSilenceSuppression(0, &value, at(2)); },
         {{"Tr104LineCurrReceiveSilenceSuppressionSip", "get line[2] curr codec receive silence suppression [1]\n"}},
         {{"Tr104LineCurrReceiveSilenceSuppressionSip", "get line[2] curr codec receive silence suppression error\n"}}},
        {"transmit period", [&] { return Tr104LineCurrTransmitPacketizationPeriod(0, &value, at(2)); },
         {{"Tr104LineCurrTransmitPacketizationPeriodSip", "get line[2] curr codec transmit packetization period [30]\n"}},
         {{"Tr104LineCurrTransmitPacketizationPeriodSip",
           "get line[2] curr codec transmit packetization period error\n"}}},
        {"codec used", [&] { return Tr104LineCodecUsed(0, &value, at(2)); },
         {{"Tr104LineCurrTransmitCodecSip", "get line[2] curr transmit codec [G.729]\n"},
          {"Tr104LineCodecUsed", "get Line Codec Used [18]\n"}},
         {{"Tr104LineCurrTransmitCodecSip", "get line[2] curr transmit codec error\n"},
          {"Tr104LineCodecUsed", "get line[2] curr transmit codec error\n"}}},
    };
    // Looks up each expected line by function and text, then compares the count so that an extra
    // line fails too. An empty list thus demands silence. The order of the lines is not checked.
    const auto check = [](const std::string& what, const std::string& out, const Lines& lines) {
        for (const auto& [fn, text] : lines) EXPECT_TRUE(says(out, fn, text)) << what << ": " << fn << " " << text << out;
        EXPECT_EQ(debugLines(out), static_cast<int>(lines.size())) << what << out;
    };
    for (const Case& c : cases) {
        // The rule is set again in every round because the second half of the previous one left
        // the failure marker in place.
        sim.setRule(kCurrentCodec, Rule::replyWith(current("g729")));
        tr104test::StdoutCapture cap;
        const int rc = c.call();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, 0) << c.what;
        check(std::string(c.what) + " good", out, c.good);

        sim.setRule(kCurrentCodec, Rule::failureMarker());
        // The good call has overwritten one of the two variables, for example value with 18 for
        // the codec used, so both go back to known contents before the failing call.
        std::strcpy(codec, "keep");
        value = 5;
        tr104test::StdoutCapture cap2;
        const int failedRc = c.call();
        const std::string failedOut = cap2.stop();
        EXPECT_EQ(failedRc, -1) << c.what;
        check(std::string(c.what) + " failed", failedOut, c.failed);
        EXPECT_STREQ(codec, "keep") << c.what;
        EXPECT_EQ(value, 5u) << c.what;
    }
}

// A set of any current-codec parameter, through the common function or the SIP variant, and of the
// codec used under either protocol: -2, the value as it was, no message.
TEST_F(CurrentCodec, SetsAreRefusedWithoutAMessage) {
    gTr104CfgDebug = 1;
    // Pairs a common function with its SIP variant; sipName is the name both must print when they
    // refuse a set under SIP.
    struct Word {
        const char* sipName;
        WordFn common;
        WordFn sip;
    };
    const Word words[] = {
        {"Tr104LineCurrTransmitBitRateSip", Tr104LineCurrTransmitBitRate, Tr104LineCurrTransmitBitRateSip},
        {"Tr104LineCurrReceiveBitRateSip", Tr104LineCurrReceiveBitRate, Tr104LineCurrReceiveBitRateSip},
        {"Tr104LineCurrTransmitSilenceSuppressionSip", Tr104LineCurrTransmitSilenceSuppression,
         Tr104LineCurrTransmitSilenceSuppressionSip},
        {"Tr104LineCurrReceiveSilenceSuppressionSip", Tr104LineCurrReceiveSilenceSuppression,
         Tr104LineCurrReceiveSilenceSuppressionSip},
        {"Tr104LineCurrTransmitPacketizationPeriodSip", Tr104LineCurrTransmitPacketizationPeriod,
         Tr104LineCurrTransmitPacketizationPeriodSip},
    };
    struct Text {
        const char* sipName;
        TextFn common;
        TextFn sip;
    };
    const Text texts[] = {
        {"Tr104LineCurrTransmitCodecSip", Tr104LineCurrTransmitCodec, Tr104LineCurrTransmitCodecSip},
        {"Tr104LineCurrReceiveCodecSip", Tr104LineCurrReceiveCodec, Tr104LineCurrReceiveCodecSip},
    };
    struct Refusal {
        std::string what;
        std::function<int()> call;
        std::string fn;  // the function that says so
    };
    // All the refusals share these two variables, which are not reset between calls, so the checks
    // at the end cover the whole run.
    unsigned value = 5;
    char codec[11] = "keep";
    std::vector<Refusal> refusals;
    for (const Word& w : words) {
        // The call is stored and run later, so w is captured by reference into the words array,
        // which lives until the test ends.
        refusals.push_back({std::string(w.sipName) + " common", [&value, &w, this] { return w.common(1, &value, at(1)); },
                            w.sipName});
        refusals.push_back({w.sipName, [&value, &w, this] { return w.sip(1, &value, at(1)); }, w.sipName});
    }
    for (const Text& t : texts) {
        refusals.push_back({std::string(t.sipName) + " common", [&codec, &t, this] { return t.common(1, codec, at(1)); },
                            t.sipName});
        refusals.push_back({t.sipName, [&codec, &t, this] { return t.sip(1, codec, at(1)); }, t.sipName});
    }
    // This list is a temporary that ends with the loop, so fn is captured by value here; a
    // reference would dangle by the time the call is made.
    for (const auto& [name, fn] : {std::pair<const char*, WordFn>{"Tr104LineCodecUsed", Tr104LineCodecUsed},
                                   {"Tr104LineCodecUsedSip", Tr104LineCodecUsedSip},
                                   {"Tr104LineCodecUsedH248", Tr104LineCodecUsedH248}})
        refusals.push_back({name, [&value, fn, this] { return fn(1, &value, at(1)); }, name});

    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        // SIP runs all 17 refusals: seven parameters in two forms and three codec used functions.
        // H.248 leaves out the seven common ones and runs 10. Tr104LineCodecUsed stays in, since
        // its label does not end in " common".
        for (const Refusal& r : refusals) {
            // Under H.248 the common current-codec functions reach the stubs; only the SIP variants and
            // the codec used still check the flag.
            if (protocol == kH248 && r.what.ends_with(" common")) continue;
            const std::string what = r.what + (protocol == kSip ? " (SIP)" : " (H.248)");
            tr104test::StdoutCapture cap;
            const int rc = r.call();
            const std::string out = cap.stop();
            EXPECT_EQ(rc, -2) << what;
            // For a common function r.fn is the SIP variant's name, so this also shows that the
            // call was passed on to the variant.
            EXPECT_TRUE(says(out, r.fn, "param error, nFlag[1]\n")) << what << out;
        }
    }
    EXPECT_EQ(value, 5u);
    EXPECT_STREQ(codec, "keep");
    expectNothingSent();
}

// Each of the seven H.248 variants, called directly or through the common function under H.248,
// answers 0 for a get or a set, leaves the value, prints nothing and sends nothing; so does a direct
// call of a variant while SIP is active.
TEST_F(CurrentCodec, H248StubsOfAllSevenAnswerZeroAndLeaveTheValue) {
    gTr104CfgDebug = 1;
    const std::pair<WordFn, WordFn> words[] = {
        {Tr104LineCurrTransmitBitRate, Tr104LineCurrTransmitBitRateH248},
        {Tr104LineCurrReceiveBitRate, Tr104LineCurrReceiveBitRateH248},
        {Tr104LineCurrTransmitSilenceSuppression, Tr104LineCurrTransmitSilenceSuppressionH248},
        {Tr104LineCurrReceiveSilenceSuppression, Tr104LineCurrReceiveSilenceSuppressionH248},
        {Tr104LineCurrTransmitPacketizationPeriod, Tr104LineCurrTransmitPacketizationPeriodH248},
    };
    const std::pair<TextFn, TextFn> texts[] = {
        {Tr104LineCurrTransmitCodec, Tr104LineCurrTransmitCodecH248},
        {Tr104LineCurrReceiveCodec, Tr104LineCurrReceiveCodecH248},
    };
    // Outcomes are stored and judged after the capture has stopped, so that a failure message
    // cannot be counted as output of the functions.
    struct Result {
        std::string what;
        int rc;
        bool kept;
    };
    std::vector<Result> results;
    // One capture can cover every call because none of them may print anything.
    tr104test::StdoutCapture cap;
    for (unsigned protocol : {kH248, kSip}) {
        setProtocol(protocol);
        for (unsigned nFlag : {0u, 1u}) {
            const std::string tail = " protocol " + std::to_string(protocol) + " nFlag " + std::to_string(nFlag);
            for (std::size_t i = 0; i < std::size(words); ++i) {
                for (const bool common : {true, false}) {
                    // Under SIP the common function leads to the SIP variant and not to the stub,
                    // so only the direct call belongs here.
                    if (common && protocol != kH248) continue;
                    // The variable is new for each call, so a write is pinned to the call that
                    // made it.
                    unsigned value = 5;
                    const int rc = (common ? words[i].first : words[i].second)(nFlag, &value, at(1));
                    results.push_back({"word " + std::to_string(i) + (common ? " common" : "") + tail, rc, value == 5});
                }
            }
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                for (const bool common : {true, false}) {
                    if (common && protocol != kH248) continue;
                    char codec[11] = "keep";
                    const int rc = (common ? texts[i].first : texts[i].second)(nFlag, codec, at(1));
                    const bool kept = std::strcmp(codec, "keep") == 0;
                    results.push_back({"text " + std::to_string(i) + (common ? " common" : "") + tail, rc, kept});
                }
            }
        }
    }
    const std::string out = cap.stop();
    // H.248 gives 2 flags * 7 functions * 2 ways = 28 results and SIP gives 2 * 7 = 14, so 42 in
    // all. The count guards against a loop that skips cases and passes with too few.
    EXPECT_EQ(results.size(), 2u * (7 * 2) + 2u * 7);
    for (const Result& r : results) {
        EXPECT_EQ(r.rc, 0) << r.what;
        EXPECT_TRUE(r.kept) << r.what;
    }
    // The debug flag is on, so having no lines means that the stubs do not trace at all.
    EXPECT_EQ(debugLines(out), 0) << out;
    expectNothingSent();
}

}  // namespace
