// The record-field kind over a fake voice process: the request each conversion
// sends, the value each reads, the masks and lines a request carries, refusals
// that send nothing, and debug lines with their values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/sim_fixture.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/simple.hpp"

namespace {

using namespace tr104::kinds;
using tr104::kinds::Field;
using tr104::kinds::LowByte;
using tr104::kinds::Preset;
using tr104::kinds::Number;
using tr104::kinds::LowOrderByte;
using tr104::kinds::SignedNumber;
using tr104::kinds::Scaled;
using tr104::kinds::LowBits;
using tr104::kinds::InvertedFlag;
using tr104::kinds::Text;
using tr104::kinds::Mapped;
using tr104::kinds::ByteValue;
using tr104::kinds::With;
using tr104::kinds::kLineOneOrTwo;
using tr104::kinds::kNoLine;
using tr104::kinds::kRefused;

using tr104test::zero;

// A record of the shapes the kinds meet: a line word, a u16 mask, narrow and wide fields, a text.
struct Sample {
    // Holds the line from nLocate[2] for a kind that carries one. Kinds declared with kNoLine run
    // below with a null locator and leave this word zero.
    std::uint32_t nPort;
    std::uint16_t usMask;
    std::uint8_t ucByte;
    std::int8_t cSigned;
    std::uint32_t nWord;
    std::uint16_t usPort;
    std::uint8_t aPad[2];
    char aName[8];
};
// The members add up to 4+2+1+1+4+2+2+8 = 24 bytes, so there is no hidden padding whose content
// could upset a byte comparison.
static_assert(sizeof(Sample) == 24);

// The descriptors below share these two commands, so one rule on kGetCmd answers a get of
// whichever field a test runs.
constexpr u32 kGetCmd = 0x40f1;
constexpr u32 kSetCmd = 0x40f2;

// The one descriptor here with a line, a preset mask and debug texts. A set stores 0x4 in usMask
// beside the byte, so the record tells which field it carries.
constexpr Field<&Sample::ucByte, LowByte, Preset<&Sample::usMask>> kByte{
    "pByte", kLineOneOrTwo, {kGetCmd, kSetCmd}, {},
    {.entry = {"nFlag[%d], *pByte[%d], nLocate[2]=%d\n", With::FlagValueLine},
     .getFail = {"get byte error.\n"},
     .sendFail = {"SET_BYTE_ID msg snd failed.\n"},
     .trace = {"get byte[%d] line[%d]\n", With::ValueLine}},
    {.value = 0x4}};
// The bounds are signed although callers pass a u32: -12 arrives as 0xFFFFFFF4 and is accepted, 13
// is refused.
constexpr Field<&Sample::cSigned, Number> kSigned{"pSigned", kNoLine, {kGetCmd, kSetCmd}, Number{-12, 12}, {}};
constexpr Field<&Sample::nWord, LowOrderByte> kLowOrder{"pLow", kNoLine, {kGetCmd, kSetCmd}, {}, {}};
// The caller's word is judged as signed: 0xFFFFFFFF is -1 and passes, while 0xFFFFFFFE is -2 and
// is refused.
constexpr Field<&Sample::nWord, SignedNumber> kSignedWord{"pWord", kNoLine, {kGetCmd, kSetCmd}, SignedNumber{-1, 100}, {}};
// The range 1 to 60 is in the caller's unit, checked before a set multiplies by 1000. A get
// divides and is not held to the range.
constexpr Field<&Sample::nWord, Scaled<1000>> kSeconds{"pSeconds", kNoLine, {kGetCmd, kSetCmd}, {1, 60}, {}};
constexpr Field<&Sample::usPort, LowBits> kPort{"pPort", kNoLine, {kGetCmd, kSetCmd}, {}, {}};
constexpr Field<&Sample::nWord, InvertedFlag> kInverted{"pFill", kNoLine, {kGetCmd, kSetCmd}, {}, {}};
constexpr Field<&Sample::aName, Text> kName{
    "pName", kNoLine, {kGetCmd, kSetCmd}, {}, {.trace = {"get name[%s]\n", With::Value}}};
// A word without an entry makes a get fail with -1, and a text without an entry makes a set give
// -2. A new mode needs its pair in both tables to work in both directions.
constexpr Field<&Sample::nWord, Mapped<char>> kMode{
    "pMode", kNoLine, {kGetCmd, kSetCmd},
    {{{0, "FSK"}, {3, "DTMF"}}, {"Unknown", false}, {{0, "FSK"}, {3, "DTMF"}}, kRefused}, {}};
// Unlike LowByte, this conversion takes a pointer to a single byte from the caller, so a test must
// pass an unsigned char and not a u32.
constexpr Field<&Sample::ucByte, ByteValue> kCallerByte{"pByte", kNoLine, {kGetCmd, kSetCmd}, {1, 9}, {}};

class FieldKind : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient();
    }
    void answer(const Sample& rec) { sim.setRule(kGetCmd, tr104sim::Rule::replyWith(rec)); }
    // A set returns before the simulator has taken the message, hence the wait. Exactly one set is
    // expected since the last clearRequests. With none, a zeroed record is returned, because
    // back() on an empty vector is undefined.
    Sample sent() {
        EXPECT_TRUE(sim.waitForRequests(1, std::chrono::seconds(2)));
        const auto sets = sim.requestsFor(kSetCmd);
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? zero<Sample>() : sets.back().record<Sample>();
    }
    unsigned lines_[4] = {1, 1, 2, 0};
};

TEST_F(FieldKind, SetSendsTheFieldItsMaskAndTheLineOnly) {
    u32 v = 0x1234;  // the low-order byte goes out, on either byte order
    ASSERT_EQ(run(kByte, "Tr104Byte", kSet, &v, lines_), 0);
    Sample expected = zero<Sample>();
    expected.nPort = 2;
    expected.usMask = 0x4;
    expected.ucByte = 0x34;
    // Comparing the whole record also catches a stray write to a member that this set must leave
    // zero.
    EXPECT_TRUE(tr104test::sameRecord(sent(), expected));
}

TEST_F(FieldKind, ConversionsReadAndWriteTheMemberByItsMeaning) {
    Sample reply = zero<Sample>();
    reply.cSigned = -5;
    reply.nWord = 0x00000101;  // low-order byte 1
    reply.usPort = 5060;
    std::memcpy(reply.aName, "abcdefgh", 8);  // fills the field: read within it, cut to 7
    answer(reply);
    u32 v = 0;
    ASSERT_EQ(run(kSigned, "f", kGet, &v, nullptr), 0);
    EXPECT_EQ(static_cast<std::int32_t>(v), -5);
    ASSERT_EQ(run(kLowOrder, "f", kGet, &v, nullptr), 0);
    EXPECT_EQ(v, 1u);
    ASSERT_EQ(run(kPort, "f", kGet, &v, nullptr), 0);
    EXPECT_EQ(v, 5060u);
    // nWord is still 0x101 here, so a non-zero word other than 1 also reads as 0.
    ASSERT_EQ(run(kInverted, "f", kGet, &v, nullptr), 0);
    EXPECT_EQ(v, 0u);
    reply.nWord = 61999;
    answer(reply);
    // 61999 / 1000 is cut to 61, not rounded to 62, and is returned although a set would refuse
    // anything above 60.
    ASSERT_EQ(run(kSeconds, "f", kGet, &v, nullptr), 0);
    EXPECT_EQ(v, 61u);
    char name[8];
    ASSERT_EQ(run(kName, "f", kGet, name, nullptr), 0);
    EXPECT_STREQ(name, "abcdefg");
    reply.nWord = 3;
    answer(reply);
    char mode[16];
    ASSERT_EQ(run(kMode, "f", kGet, mode, nullptr), 0);
    EXPECT_STREQ(mode, "DTMF");
    reply.nWord = 7;
    answer(reply);
    // 7 has no entry in the map, so the get fails even though the reply itself arrived.
    EXPECT_EQ(run(kMode, "f", kGet, mode, nullptr), -1);
}

TEST_F(FieldKind, SetsConvertIntoTheMember) {
    struct Case {
        const char* what;
        // Each descriptor has its own type, so a lambda without captures hides it behind a plain
        // function pointer and the rows fit one table.
        int (*set)(u32);
        u32 value;
        u32 (*field)(const Sample&);
        u32 expected;
    };
    const Case cases[] = {
        {"signed byte", [](u32 v) { return run(kSigned, "f", kSet, &v, nullptr); }, static_cast<u32>(-12),
         [](const Sample& s) { return static_cast<u32>(static_cast<std::int32_t>(s.cSigned)); }, static_cast<u32>(-12)},
        {"low-order byte", [](u32 v) { return run(kLowOrder, "f", kSet, &v, nullptr); }, 0x1FF,
         [](const Sample& s) { return s.nWord; }, 0xFF},
        {"seconds", [](u32 v) { return run(kSeconds, "f", kSet, &v, nullptr); }, 60,
         [](const Sample& s) { return s.nWord; }, 60000},
        {"low 16 bits", [](u32 v) { return run(kPort, "f", kSet, &v, nullptr); }, 0x12345678,
         [](const Sample& s) { return static_cast<u32>(s.usPort); }, 0x5678},
        {"inverted", [](u32 v) { return run(kInverted, "f", kSet, &v, nullptr); }, 1,
         [](const Sample& s) { return s.nWord; }, 0},
        {"signed word", [](u32 v) { return run(kSignedWord, "f", kSet, &v, nullptr); }, 0xFFFFFFFF,
         [](const Sample& s) { return s.nWord; }, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // sent() insists on a single set, so the request of the previous row has to go first.
        sim.clearRequests();
        ASSERT_EQ(c.set(c.value), 0);
        EXPECT_EQ(c.field(sent()), c.expected);
    }
    unsigned char b = 9;
    ASSERT_EQ(run(kCallerByte, "f", kSet, &b, nullptr), 0);
}

TEST_F(FieldKind, RefusedValuesSendNothing) {
    struct Case {
        const char* what;
        int result;
    };
    u32 big = 13, negative = static_cast<u32>(-2), two = 2, zeroSeconds = 0;
    unsigned char ten = 10;
    const Case cases[] = {
        {"signed byte above its range", run(kSigned, "f", kSet, &big, nullptr)},
        {"signed word below its range", run(kSignedWord, "f", kSet, &negative, nullptr)},
        {"inverted flag of 2", run(kInverted, "f", kSet, &two, nullptr)},
        {"seconds below the range", run(kSeconds, "f", kSet, &zeroSeconds, nullptr)},
        {"caller's byte above its range", run(kCallerByte, "f", kSet, &ten, nullptr)},
        {"text that fills the field", run(kName, "f", kSet, const_cast<char*>("12345678"), nullptr)},
        {"unmapped text", run(kMode, "f", kSet, const_cast<char*>("MF"), nullptr)},
        {"line 3", run(kByte, "f", kSet, &two, std::array<unsigned, 4>{1, 1, 3, 0}.data())},
        {"nFlag 2", run(kSigned, "f", 2, &two, nullptr)},
        {"null value", run(kSigned, "f", kSet, static_cast<u32*>(nullptr), nullptr)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, -2) << c.what;
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(FieldKind, DebugLinesPrintTheirValues) {
    Sample reply = zero<Sample>();
    reply.ucByte = 7;
    answer(reply);
    // v starts at 0 and the reply holds 7, which tells the two lines apart: the entry line prints
    // the caller's value before the exchange, the trace line the value read.
    gTr104CfgDebug = 1;
    u32 v = 0;
    tr104test::StdoutCapture out;
    ASSERT_EQ(run(kByte, "Tr104Byte", kGet, &v, lines_), 0);
    const std::string text = out.stop();
    gTr104CfgDebug = 0;
    EXPECT_NE(text.find("nFlag[0], *pByte[0], nLocate[2]=2"), std::string::npos) << text;
    EXPECT_NE(text.find("get byte[7] line[2]"), std::string::npos) << text;
}

}  // namespace
