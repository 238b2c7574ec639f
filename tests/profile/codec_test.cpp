// The codec vocabulary and its conversions, the capability codec table and
// the fixed values of the codec list entries, and the starting codec caches.
#include <climits>
#include <functional>

#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

// Checks the codec conversions between text names, payload type numbers and inner names, the codec
// getters that answer by position, and the codec lists as they stand at start. Most tests walk a
// table of inputs and expected results. The getter tests pass a location array and also check what
// was sent to the simulated peer. Tests that look for debug lines set gTr104CfgDebug first and
// capture standard output around the calls.
class CodecNames : public CodecState {};

TEST_F(CodecNames, TextToPayloadType) {
    struct Case {
        const char* text;
        int payloadType;
    };
    // An empty text is a value of its own and gives -1, while null and unknown names give -2. The
    // whole name must match: "G.729a" is refused although it begins with "G.729", and so is the
    // inner name "pcma".
    const Case cases[] = {
        {"G.711ALaw", 8}, {"G.711MuLaw", 0}, {"G.723.1", 4}, {"G.729", 18}, {"G.722", 9},
        {"g.729", 18},  // case is ignored
        {"g.711alaw", 8}, {"", -1}, {"G.728", -2}, {"G.729a", -2}, {"pcma", -2}, {nullptr, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertCodecTypeStr2Int(c.text), c.payloadType) << (c.text ? c.text : "null");
}

TEST_F(CodecNames, PayloadTypeToText) {
    struct Case {
        int payloadType;
        const char* text;
    };
    // Unknown numbers give an empty string, not null, which EXPECT_STREQ would tell apart. With
    // the table above, -1 and "" convert into each other both ways.
    const Case cases[] = {{8, "G.711ALaw"}, {0, "G.711MuLaw"}, {4, "G.723.1"}, {18, "G.729"}, {9, "G.722"},
                          {-1, ""},         {15, ""},           {INT_MAX, ""}};
    for (const Case& c : cases) EXPECT_STREQ(ConvertCodecTypeInt2Str(c.payloadType), c.text) << c.payloadType;
}

TEST_F(CodecNames, InnerNameToText) {
    struct Case {
        const char* inner;
        const char* text;
    };
    // Inner names are matched with case, unlike the text names, so "PCMA" gives an empty string.
    // "g723low", which the capability table uses for G.723.1, is not an inner name here; that one
    // is "g7231".
    const Case cases[] = {{"pcma", "G.711ALaw"}, {"pcmu", "G.711MuLaw"}, {"g7231", "G.723.1"}, {"g729", "G.729"},
                          {"g722", "G.722"},     {"PCMA", ""},           {"g723low", ""},      {"g728", ""},
                          {"", ""},              {nullptr, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(ConvertCodecTypeInnerStr2Tr069Str(c.inner), c.text) << (c.inner ? c.inner : "null");
}

TEST_F(CodecNames, BitRateByPayloadType) {
    // A payload type without an entry, such as -1, gets 64000, the same rate as G.711 and G.722.
    const std::pair<int, int> cases[] = {{4, 5300}, {18, 8000}, {8, 64000}, {0, 64000}, {9, 64000}, {-1, 64000}};
    for (const auto& [payloadType, rate] : cases) EXPECT_EQ(tr104GetBitRateByCodecEnum(payloadType), rate);
}

TEST_F(CodecNames, UnknownNamesAreSaidUnderTheConversionsName) {
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    ConvertCodecTypeStr2Int("G.728");
    ConvertCodecTypeInt2Str(3);
    ConvertCodecTypeInnerStr2Tr069Str("g728");
    ConvertCodecTypeInnerStr2Tr069Str(nullptr);
    // The capture ends before the assertions, so that their own failure messages do not land in
    // the text being searched.
    const std::string out = cap.stop();
    EXPECT_NE(out.find("[ConvertCodecTypeStr2Int,"), std::string::npos);
    EXPECT_NE(out.find("] param error, *pCodecType=G.728.\n"), std::string::npos);
    EXPECT_NE(out.find("] param error, nCodecType=3.\n"), std::string::npos);
    EXPECT_NE(out.find("] param error, InnerCodecStr=g728.\n"), std::string::npos);
    EXPECT_NE(out.find("] param error, InnerCodecStr is NULL.\n"), std::string::npos);
}

class CodecCache : public CodecState {};

// What the process started with (copied before the first test), and what the start-up call puts back.
TEST_F(CodecCache, StartsAndRestartsWithEveryEntryEmptyAndEnabled) {
    const auto check = [](const CodecListUnit* units, const char* when) {
        for (unsigned line = 1; line <= 2; ++line)
            for (unsigned entry = 1; entry <= 5; ++entry) {
                const CodecListUnit& u = units[5 * (line - 1) + (entry - 1)];
                CodecListUnit expected = zeroed<CodecListUnit>();
                expected.nPort = line;
                expected.nCodec = -1;
                expected.ucEnable = 1;
                EXPECT_TRUE(sameBytes(u, expected)) << when << " " << line << "/" << entry;
            }
    };
    check(kStartingCodecList.data(), "at start");
    // Each field gets a value that differs from its start value, so one that the start-up call
    // skipped would show. Port 3 matches neither line.
    for (CodecListUnit& u : gCodecListUnit) {
        u.nSetMask = 0x1f;
        u.nCodec = 18;
        u.nPriority = 4;
        u.ucPacketInterval = 20;
        u.ucEnable = 0;
        u.nPort = 3;
    }
    CodecListUnitConfigInit();
    check(gCodecListUnit, "after the start-up call");

    // These are the capability names in entry order, repeated for the second five: index 7 expects
    // "g723low" with priority 3.
    const char* names[] = {"pcma", "pcmu", "g723low", "g729", "g722"};
    for (unsigned i = 0; i < 10; ++i) {
        H248CodecPriority expected{};
        std::strcpy(expected.aCodecName, names[i % 5]);
        expected.nPriority = i % 5 + 1;
        EXPECT_TRUE(sameBytes(kStartingPriorities[i], expected)) << i;
    }
}

// ------------------------------------------------------ capability codecs

class CodecTables : public ProfileTest {};

TEST_F(CodecTables, EntryNamesAndBitRatesByPosition) {
    const char* names[] = {"G.711ALaw", "G.711MuLaw", "G.723.1", "G.729", "G.722"};
    const unsigned rates[] = {64000, 64000, 5300, 8000, 64000};
    // Protocol 0 is neither SIP nor H.248; the answers must not depend on the protocol.
    for (unsigned protocol : {kSip, kH248, 0u}) {
        setProtocol(protocol);
        for (unsigned e = 1; e <= 5; ++e) {
            SCOPED_TRACE(std::to_string(protocol) + "/" + std::to_string(e));
            char name[16] = "x";
            // The capability entry is read from index 1, while the line list takes its line from
            // index 2 and its entry from index 3.
            unsigned loc[4] = {1, e, 1, 1};
            ASSERT_EQ(Tr104CodecType(0, name, loc), 0);
            EXPECT_STREQ(name, names[e - 1]);
            unsigned rate = 0;
            ASSERT_EQ(Tr104CodecBitRate(0, &rate, loc), 0);
            EXPECT_EQ(rate, rates[e - 1]);
            // The list entry's own position counts, whatever the list holds.
            unsigned listLoc[4] = {1, 1, 2, e};
            ASSERT_EQ(Tr104LineCodecListType(0, name, listLoc), 0);
            EXPECT_STREQ(name, names[e - 1]);
            ASSERT_EQ(Tr104LineCodecListBitRate(0, &rate, listLoc), 0);
            EXPECT_EQ(rate, rates[e - 1]);
        }
    }
    unsigned silence = 0;
    EXPECT_EQ(Tr104CodecSilenceSuppression(0, &silence, nullptr), 0);
    EXPECT_EQ(silence, 1u);
    expectNothingSent();
}

TEST_F(CodecTables, ArgumentChecksAndTheirLines) {
    gTr104CfgDebug = 1;
    char name[16] = "keep";
    unsigned rate = 5;
    struct Case {
        const char* what;
        std::function<int()> call;
        const char* line;
    };
    // The bad entry stands at both index 1 and index 3, so one array serves the capability and the
    // list functions. In entry6 the line is out of range too, and the list bit rate call then
    // reports the line.
    unsigned entry0[4] = {1, 0, 1, 0};
    unsigned entry6[4] = {1, 6, 3, 6};
    unsigned good[4] = {1, 1, 1, 1};
    const Case cases[] = {
        {"type null", [&] { return Tr104CodecType(0, nullptr, good); }, "] param error, pCodecType is null\n"},
        {"type set", [&] { return Tr104CodecType(1, name, good); }, "] param error, nFlag[1]\n"},
        {"type entry", [&] { return Tr104CodecType(0, name, entry0); }, "] param error, nLocate[1][0]\n"},
        {"rate null", [&] { return Tr104CodecBitRate(0, nullptr, good); }, "] param error, pLineBitRate is null\n"},
        {"rate entry", [&] { return Tr104CodecBitRate(0, &rate, entry6); }, "] param error, nLocate[1]=6\n"},
        {"rate set", [&] { return Tr104CodecBitRate(1, &rate, good); }, "] param error, nFlag[1]\n"},
        {"list type entry", [&] { return Tr104LineCodecListType(0, name, entry0); }, "] param error, nLocate[3][0]\n"},
        {"list rate line", [&] { return Tr104LineCodecListBitRate(0, &rate, entry6); }, "] param error, nLocate[2]=3\n"},
        {"list rate entry", [&] { return Tr104LineCodecListBitRate(0, &rate, entry0); }, "] param error, nLocate[3]=0\n"},
        {"silence set", [&] { return Tr104CodecSilenceSuppression(1, &rate, nullptr); }, "] param error, nFlag[1]\n"},
        {"period set", [&] { return Tr104CodecPacketizationPeriod(1, name, good); }, "] param error, nFlag[1]\n"},
        {"period entry", [&] { return Tr104CodecPacketizationPeriod(0, name, entry6); }, "] param error, nLocate[1][6]\n"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps a line printed by one call from satisfying the next.
        tr104test::StdoutCapture cap;
        const int rc = c.call();
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -2) << c.what;
        EXPECT_NE(out.find(c.line), std::string::npos) << c.what << out;
    }
    // None of the refused calls may have written to the caller's variables.
    EXPECT_STREQ(name, "keep");
    EXPECT_EQ(rate, 5u);
    expectNothingSent();
}

TEST_F(CodecTables, PacketizationPeriodAsksWithTheCapabilityName) {
    char answer[256];
    std::memset(answer, 'x', sizeof answer);  // a reply text that fills all 256 bytes
    sim.setRule(0x53, Rule::replyWith(answer));
    // The caller's buffer needs 256 bytes: a full reply of 256 characters arrives as 255 and a
    // terminator, so its last character is dropped.
    char periods[256];
    // Entry 3 is G.723.1, and the request must carry its capability name "g723low".
    unsigned loc[4] = {1, 3, 1, 1};
    ASSERT_EQ(Tr104CodecPacketizationPeriod(0, periods, loc), 0);
    const auto reqs = requests(1);
    EXPECT_EQ(reqs[0].cmd, 0x53u);
    EXPECT_STREQ(reinterpret_cast<const char*>(reqs[0].payload.data()), "g723low");
    EXPECT_EQ(std::string(periods), std::string(255, 'x'));  // handed on terminated

    sim.clearRequests();
    sim.setRule(0x53, Rule::failureMarker());
    // A failed request gives -1 and must leave the caller's earlier text alone.
    std::strcpy(periods, "kept");
    EXPECT_EQ(Tr104CodecPacketizationPeriod(0, periods, loc), -1);
    EXPECT_STREQ(periods, "kept");
}

TEST_F(CodecTables, ExportedStubsAnswerWithoutEffect) {
    // The stubs accept a null location and return 0 without writing, so the return code alone does
    // not tell a caller that a value was delivered.
    unsigned value = 42;
    EXPECT_EQ(Tr104CodecSilenceSuppressionH248(0, &value, nullptr), 0);
    EXPECT_EQ(Tr104LineCodecListBitRateH248(0, &value, nullptr), 0);
    EXPECT_EQ(value, 42u);
    expectNothingSent();
}

}  // namespace
