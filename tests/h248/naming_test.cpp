// Termination naming: each rule field with its mask bit (the two rules order
// their bits differently) and range, the inverted fill flag, the whole rules,
// the rule by count of names (its end, its two messages, a number of 0), the
// names read back within their fields, the line identifiers and the lines they
// take, and a round trip through the simulated gateway.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "h248/h248_fixture.hpp"
#include "tr104/params/h248/records.hpp"

namespace {

using tr104::EphNameRecord;
using tr104::PhyNameRecord;
using tr104::TermIdRecord;
using tr104sim::Rule;
using tr104test::Call;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::put;
using tr104test::sameRecord;
using tr104test::RefusedSend;
using tr104test::text;
using tr104test::word;
using tr104test::zero;

// Adds a location vector to the common fixture, for the calls that take a line number besides
// their value.
class Naming : public tr104test::H248Fixture {
protected:
    // Writes the line into the third element, the one the library's messages call nLocate[2], and
    // returns the same array each time. A pointer from an earlier at() therefore sees the line of
    // the latest one, so call it afresh inside each library call.
    int* at(int line) {
        loc_[2] = line;
        return loc_;
    }

private:
    // The other three elements stay 1 throughout. Only the third is varied by these tests.
    int loc_[4] = {1, 1, 1, 1};
};

// Starts a physical rule from zero<> with just the mask filled in. The default mask of 0 serves
// for records that stand for a reply.
PhyNameRecord phy(std::uint16_t mask = 0) {
    auto r = zero<PhyNameRecord>();
    r.usMask = mask;
    return r;
}
// The same for the ephemeral rule. With mask 0 it also describes a get's request and the whole
// rule as it is sent.
EphNameRecord eph(std::uint16_t mask = 0) {
    auto r = zero<EphNameRecord>();
    r.usMask = mask;
    return r;
}
// Copies a record's memory as it lies, so that records of different types can share one table
// column and be compared with the start of a payload.
template <class Rec>
std::vector<std::uint8_t> bytesOf(const Rec& r) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
    return std::vector<std::uint8_t>(b, b + sizeof r);
}

// --------------------------------------------------------------- fields

TEST_F(Naming, FieldSetsCarryTheirMaskBitAndField) {
    // One row is one set call with a single value. The payload it must produce is kept as bytes
    // because the rows mix physical and ephemeral records.
    struct Row {
        const char* name;
        Call set;
        const char* textValue;  // nullptr: wordValue
        unsigned wordValue;
        unsigned cmd;
        std::vector<std::uint8_t> expected;
    };
    // The physical rule's bits are 1 prefix, 2 start, 4 digits and 8 fill. The ephemeral rule's
    // are 1 prefix, 2 digits, 4 fill and 8 start, so a mask copied from one rule to the other
    // would change a different field.
    auto p = phy(1);
    // Fifteen characters is the longest prefix accepted; the next test has sixteen refused.
    put(p.aPrefix, std::string(15, 'p'));
    auto pStart = phy(2);
    // The top of the start's range, as 65536 is refused.
    pStart.nStart = 65535;
    auto pLen = phy(4);
    pLen.nAddLen = 5;
    // Uniform is the inverse of the stored flag: setting 1 must send a flag of 0, which leaves the
    // mask as the only byte that tells this set from an empty record.
    auto pUniform = phy(8);  // Uniform 1: no filling
    auto pFill = phy(8);     // Uniform 0: filled
    pFill.nFillFlag = 1;
    auto e = eph(1);
    put(e.aPrefix, "RTP/");
    auto eLen = eph(2);
    eLen.nAddLen = 1;
    // The same inversion holds here, but under bit 4 and in a field named ucFillFlag.
    auto eUniform = eph(4);
    auto eFill = eph(4);
    eFill.ucFillFlag = 1;
    auto eStart = eph(8);
    eStart.nStart = 1000;
    // The rows keep only the pointer from c_str(), so this string has to be a named object that
    // outlives the table.
    const std::string fifteen(15, 'p');
    const Row rows[] = {
        {"physical prefix of 15", text<Tr104PhysicalTermIDPrefix>, fifteen.c_str(), 0, 0x3037, bytesOf(p)},
        {"termination id is the physical prefix", text<Tr104TermId>, fifteen.c_str(), 0, 0x3037, bytesOf(p)},
        {"physical start", word<Tr104PhysicalTermIDStartVlaue>, nullptr, 65535, 0x3037, bytesOf(pStart)},
        {"physical digits", word<Tr104PhysicalTermIDAddLen>, nullptr, 5, 0x3037, bytesOf(pLen)},
        {"physical uniform", word<Tr104PhysicalTermIDUniform>, nullptr, 1, 0x3037, bytesOf(pUniform)},
        {"physical filled", word<Tr104PhysicalTermIDUniform>, nullptr, 0, 0x3037, bytesOf(pFill)},
        {"ephemeral prefix", text<Tr104EphemeralTermIDPrefix>, "RTP/", 0, 0x3035, bytesOf(e)},
        {"ephemeral digits", word<Tr104EphemeralTermIDAddLen>, nullptr, 1, 0x3035, bytesOf(eLen)},
        {"ephemeral uniform", word<Tr104EphemeralTermIDUniform>, nullptr, 1, 0x3035, bytesOf(eUniform)},
        {"ephemeral filled", word<Tr104EphemeralTermIDUniform>, nullptr, 0, 0x3035, bytesOf(eFill)},
        {"ephemeral start", word<Tr104EphemeralTermIDStartVlaue>, nullptr, 1000, 0x3035, bytesOf(eStart)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // onlyRequest expects a single request, so those of the row before have to go first.
        sim.clearRequests();
        Buffer value(r.textValue, r.wordValue);
        ASSERT_EQ(r.set(1, value.bytes), 0);
        const auto req = onlyRequest(r.cmd);
        // Only the record's own length is compared here, since the payload is longer than the
        // record.
        EXPECT_TRUE(std::equal(r.expected.begin(), r.expected.end(), req.payload.begin()));
        // The payload behind the record must be zero, so that no leftover bytes travel with the
        // message.
        EXPECT_TRUE(std::all_of(req.payload.begin() + static_cast<long>(r.expected.size()), req.payload.end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
}

// Each value lies just outside its range: 16 characters for a prefix, 0 or 6 for the digits, 65536
// for a start and 2 for uniform. The message repeats a refused number in brackets, while a long
// prefix is only called too long.
TEST_F(Naming, FieldSetsRefuseValuesOutOfRange) {
    // Held in a named string because the rows store its pointer.
    const std::string sixteen(16, 'p');
    const Refusal rows[] = {
        {text<Tr104PhysicalTermIDPrefix>, sixteen.c_str(), 0, "param error, pPrefix is too long\n"},
        {text<Tr104EphemeralTermIDPrefix>, sixteen.c_str(), 0, "param error, pPrefix is too long\n"},
        {word<Tr104PhysicalTermIDAddLen>, nullptr, 0, "param error, pAddLen[0]\n"},
        {word<Tr104PhysicalTermIDAddLen>, nullptr, 6, "param error, pAddLen[6]\n"},
        {word<Tr104EphemeralTermIDAddLen>, nullptr, 6, "param error, pAddLen[6]\n"},
        {word<Tr104PhysicalTermIDStartVlaue>, nullptr, 65536, "param error, pStartValue[65536]\n"},
        {word<Tr104EphemeralTermIDStartVlaue>, nullptr, 65536, "param error, pStartValue[65536]\n"},
        {word<Tr104PhysicalTermIDUniform>, nullptr, 2, "param error, pUniform[2]\n"},
        {word<Tr104EphemeralTermIDUniform>, nullptr, 2, "param error, pUniform[2]\n"},
    };
    expectRefused(rows);
}

// Both rules are answered with a fixed record whose fields all differ from one another, so a get
// that reads a neighbouring field returns a wrong value. The two records also show both results of
// the inversion: a flag of 2 reads as uniform 1, a flag of 1 as uniform 0.
TEST_F(Naming, FieldGetsReadTheirFieldAndTheInverseOfTheFillFlag) {
    auto p = phy();
    put(p.aPrefix, "AALN/");
    p.nStart = 7;
    p.nAddLen = 3;
    p.nFillFlag = 2;  // anything but 1 is not filled
    auto e = eph();
    put(e.aPrefix, "RTP/");
    e.nStart = 100;
    e.nAddLen = 4;
    e.ucFillFlag = 1;
    sim.setRule(0x3038, Rule::replyWith(p));
    sim.setRule(0x3036, Rule::replyWith(e));
    // A null expectText marks a row whose answer is a number. The trace text is also what the row
    // is called in a failure.
    struct Row {
        Call get;
        const char* expectText;
        unsigned expectWord;
        const char* trace;
        unsigned cmd;
    };
    const Row rows[] = {
        {text<Tr104PhysicalTermIDPrefix>, "AALN/", 0, "nFlag[0], pPrefix[AALN/]\n", 0x3038},
        {text<Tr104TermId>, "AALN/", 0, "nFlag[0], pPrefix[AALN/]\n", 0x3038},
        {word<Tr104PhysicalTermIDStartVlaue>, nullptr, 7, "nFlag[0], pStartValue[7]\n", 0x3038},
        {word<Tr104PhysicalTermIDAddLen>, nullptr, 3, "nFlag[0], pAddLen[3]\n", 0x3038},
        {word<Tr104PhysicalTermIDUniform>, nullptr, 1, "nFlag[0], pUniform[1]\n", 0x3038},
        {text<Tr104EphemeralTermIDPrefix>, "RTP/", 0, "nFlag[0], pPrefix[RTP/]\n", 0x3036},
        {word<Tr104EphemeralTermIDStartVlaue>, nullptr, 100, "nFlag[0], pStartValue[100]\n", 0x3036},
        {word<Tr104EphemeralTermIDAddLen>, nullptr, 4, "nFlag[0], pAddLen[4]\n", 0x3036},
        {word<Tr104EphemeralTermIDUniform>, nullptr, 0, "nFlag[0], pUniform[0]\n", 0x3036},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.trace);
        sim.clearRequests();
        // A new buffer for each row, so that a value left by the previous get cannot pass for this
        // one's.
        Buffer value;
        const auto out = printed([&] { return r.get(0, value.bytes); });
        ASSERT_EQ(out.rc, 0);
        if (r.expectText != nullptr)
            EXPECT_STREQ(value.text(), r.expectText);
        else
            EXPECT_EQ(*value.word(), r.expectWord);
        EXPECT_TRUE(said(out.out, r.trace)) << out.out;
        const auto req = onlyRequest(r.cmd);
        // A field get asks with an all-zero payload: it names no field and no mask, and picks its
        // field out of the whole rule in the reply.
        EXPECT_TRUE(std::all_of(req.payload.begin(), req.payload.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

// --------------------------------------------------------------- whole rules

TEST_F(Naming, WholePhysicalRuleSendsAllFourBitsAndUncheckedNumbers) {
    char prefix[TR104_TERM_PREFIX_SIZE] = "TGW/";
    // A length of 9 and a start of 70000 are both refused by the single-field sets, yet the whole
    // rule passes them on as they are. Only the prefix, the fill flag, nFlag and null pointers are
    // checked, as the refusals further down show.
    unsigned length = 9, start = 70000, fill = 1;
    ASSERT_EQ(Tr104PhyNameRule(1, prefix, &length, &start, &fill), 0);
    // 15 is 1 + 2 + 4 + 8, all four physical bits at once.
    auto expected = phy(15);
    put(expected.aPrefix, "TGW/");
    expected.nAddLen = 9;
    expected.nStart = 70000;
    // The caller's fill argument of 1 arrives inverted, as uniform does in the single set.
    expected.nFillFlag = 0;
    EXPECT_TRUE(sameRecord(onlyRequest(0x3037).record<PhyNameRecord>(), expected));

    sim.clearRequests();
    // The reply repeats the sent rule with the flag turned to 1, so the read must give fill 0
    // where the set had been given 1.
    auto stored = expected;
    stored.usMask = 0;
    stored.nFillFlag = 1;
    sim.setRule(0x3038, Rule::replyWith(stored));
    char readPrefix[TR104_TERM_PREFIX_SIZE];
    // readFill starts at 9, since the expected result is 0 and a starting 0 would hide a get that
    // never wrote it.
    unsigned readLength = 0, readStart = 0, readFill = 9;
    ASSERT_EQ(Tr104PhyNameRule(0, readPrefix, &readLength, &readStart, &readFill), 0);
    EXPECT_STREQ(readPrefix, "TGW/");
    EXPECT_EQ(readLength, 9u);
    EXPECT_EQ(readStart, 70000u);
    EXPECT_EQ(readFill, 0u);
}

// Unlike the physical rule, which sets all its bits, the whole ephemeral rule goes out with mask
// 0. It carries start, end and step but no number of digits, so nAddLen stays 0 in the message.
TEST_F(Naming, WholeEphemeralRuleKeepsItsMaskZero) {
    char prefix[TR104_TERM_PREFIX_SIZE] = "RTP/";
    // The end of 5 lies before the start of 10 and is still sent: this call does not compare the
    // two.
    unsigned start = 10, end = 5, step = 3, fill = 0;
    ASSERT_EQ(Tr104EphNameRule(1, prefix, &start, &end, &step, &fill), 0);
    auto expected = eph(0);
    put(expected.aPrefix, "RTP/");
    expected.nStart = 10;
    expected.nEnd = 5;
    expected.nStep = 3;
    // A fill argument of 0 becomes a stored flag of 1, and the read below turns it back into 0.
    expected.ucFillFlag = 1;
    EXPECT_TRUE(sameRecord(onlyRequest(0x3035).record<EphNameRecord>(), expected));

    sim.clearRequests();
    sim.setRule(0x3036, Rule::replyWith(expected));
    char readPrefix[TR104_TERM_PREFIX_SIZE];
    // Again a value of 9 that neither the flag nor its inverse can produce.
    unsigned s = 0, e = 0, st = 0, f = 9;
    ASSERT_EQ(Tr104EphNameRule(0, readPrefix, &s, &e, &st, &f), 0);
    EXPECT_STREQ(readPrefix, "RTP/");
    EXPECT_EQ(s, 10u);
    EXPECT_EQ(e, 5u);
    EXPECT_EQ(st, 3u);
    EXPECT_EQ(f, 0u);
}

// The table covers the three whole-rule calls. The by-count rows that test one argument first set
// the number to a usable value, so that the check meant by the row is the one that answers.
TEST_F(Naming, WholeRulesRefuseBadArguments) {
    const std::string sixteen(16, 'p');
    // Has room for sixteen characters and their terminator, one character more than a prefix may
    // have.
    char longPrefix[32];
    std::strcpy(longPrefix, sixteen.c_str());
    char prefix[TR104_TERM_PREFIX_SIZE] = "A";
    // The value 1 is good for every numeric argument, and two is the bad fill flag. Some rows
    // overwrite number, and it keeps that value for the rows after them.
    unsigned a = 1, two = 2, number = 1;
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture and receive the test's variables
        // as arguments instead.
        int (*call)(char* longPrefix, char* prefix, unsigned* a, unsigned* two, unsigned* number);
        const char* line;
    };
    // In the row past the largest number, 17 names from 0xFFFFFFF0 would end at 0xFFFFFFF0 + 17 -
    // 1 = 0x100000000, one more than 32 bits hold. The library must refuse this rather than send
    // an end that has wrapped to 0. The message blames the number, not the start.
    const Row rows[] = {
        {"physical null", [](char*, char* p, unsigned* x, unsigned*, unsigned*) { return Tr104PhyNameRule(1, p, x, nullptr, x); },
         "param error, param is null\n"},
        {"physical prefix", [](char* l, char*, unsigned* x, unsigned*, unsigned*) { return Tr104PhyNameRule(1, l, x, x, x); },
         "param error, pPrefix is too long\n"},
        {"physical fill", [](char*, char* p, unsigned* x, unsigned* t, unsigned*) { return Tr104PhyNameRule(1, p, x, x, t); },
         "param error, pFillFlag[2]\n"},
        {"physical nFlag", [](char*, char* p, unsigned* x, unsigned*, unsigned*) { return Tr104PhyNameRule(2, p, x, x, x); },
         "param error, nFlag[2]\n"},
        {"ephemeral null", [](char*, char* p, unsigned* x, unsigned*, unsigned*) { return Tr104EphNameRule(0, p, x, x, x, nullptr); },
         "param error, param is null\n"},
        {"ephemeral prefix", [](char* l, char*, unsigned* x, unsigned*, unsigned*) { return Tr104EphNameRule(1, l, x, x, x, x); },
         "param error, pFirstPart is too long\n"},
        {"ephemeral fill", [](char*, char* p, unsigned* x, unsigned* t, unsigned*) { return Tr104EphNameRule(1, p, x, x, x, t); },
         "param error, pFillOrNot[2]\n"},
        {"by count null", [](char*, char* p, unsigned* x, unsigned*, unsigned*) { return Tr104EphNameRule2(1, p, x, x, nullptr, x, nullptr); },
         "param error, param is null\n"},
        {"by count of no names", [](char*, char* p, unsigned* x, unsigned*, unsigned* n) { *n = 0; return Tr104EphNameRule2(1, p, x, x, n, x, nullptr); },
         "param error, pNumber[0]\n"},
        {"by count past the largest number", [](char*, char* p, unsigned* x, unsigned*, unsigned* n) { unsigned start = 0xFFFFFFF0u; *n = 17; return Tr104EphNameRule2(1, p, x, &start, n, x, nullptr); },
         "param error, pNumber[17]\n"},
        {"by count of 6 digits", [](char*, char* p, unsigned* x, unsigned*, unsigned* n) { unsigned six = 6; *n = 4; return Tr104EphNameRule2(1, p, &six, x, n, x, nullptr); },
         "param error, pAddLen[6]\n"},
        {"by count prefix", [](char* l, char*, unsigned* x, unsigned*, unsigned* n) { *n = 4; return Tr104EphNameRule2(1, l, x, x, n, x, nullptr); },
         "param error, pFirstPart is too long\n"},
        {"by count nFlag", [](char*, char* p, unsigned* x, unsigned*, unsigned* n) { return Tr104EphNameRule2(3, p, x, x, n, x, nullptr); },
         "param error, nFlag[3]\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto p = printed([&] { return r.call(longPrefix, prefix, &a, &two, &number); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(said(p.out, r.line)) << p.out;
    }
    // Checked once after all rows: a refusal has to come before any message leaves.
    expectNothingSent();
}

// ------------------------------------------------------------- by count

TEST_F(Naming, RuleByCountSendsTheRuleThenTheDigits) {
    char prefix[TR104_TERM_PREFIX_SIZE] = "RTP/";
    // The last number is start + number - 1, here 100 + 20 - 1 = 119. Leaving out the - 1 would
    // name one termination too many.
    unsigned length = 3, start = 100, number = 20, fill = 1;
    ASSERT_EQ(Tr104EphNameRule2(1, prefix, &length, &start, &number, &fill, nullptr), 0);
    // The order matters to the test: the rule with mask 0 first, then the digits on their own.
    const auto reqs = sent(2);
    // Stops here if a message is lacking, because the lines below index the vector.
    ASSERT_EQ(reqs.size(), 2u);
    // The first message has nAddLen 0 even though the caller asked for 3 digits. Those come with
    // the second message, whose mask of 2 names nothing but the digits.
    auto rule = eph(0);
    put(rule.aPrefix, "RTP/");
    rule.nStart = 100;
    rule.nEnd = 119;
    // The caller gives no step; the rule by count sends 1, so that the numbers run without gaps.
    rule.nStep = 1;
    rule.ucFillFlag = 0;
    auto digits = eph(2);
    digits.nAddLen = 3;
    EXPECT_EQ(reqs[0].cmd, 0x3035u);
    EXPECT_TRUE(sameRecord(reqs[0].record<EphNameRecord>(), rule));
    EXPECT_EQ(reqs[1].cmd, 0x3035u);
    EXPECT_TRUE(sameRecord(reqs[1].record<EphNameRecord>(), digits));
}

TEST_F(Naming, RuleByCountReadsTheNumberFromStartAndEnd) {
    struct Row {
        unsigned start;
        unsigned end;
        unsigned number;
    };
    // The number is end + 1 - start in 32-bit unsigned arithmetic, whatever the voice process holds.
    const Row rows[] = {{100, 119, 20}, {0, 0, 1}, {0, 0xFFFFFFFE, 0xFFFFFFFF}, {5, 3, 0xFFFFFFFF}};
    // The last two rows show the wrap. 0xFFFFFFFE + 1 - 0 gives 0xFFFFFFFF, and an end before its
    // start, 3 + 1 - 5, gives -1, which is the same 0xFFFFFFFF. The read reports it as a number
    // and does not fail.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        auto stored = eph();
        put(stored.aPrefix, "RTP/");
        stored.nStart = r.start;
        stored.nEnd = r.end;
        stored.nStep = 1;
        stored.nAddLen = 4;
        stored.ucFillFlag = 0;
        sim.setRule(0x3036, Rule::replyWith(stored));
        char prefix[TR104_TERM_PREFIX_SIZE];
        unsigned length = 0, start = 0, number = 0, fill = 9;
        ASSERT_EQ(Tr104EphNameRule2(0, prefix, &length, &start, &number, &fill, nullptr), 0);
        EXPECT_STREQ(prefix, "RTP/");
        EXPECT_EQ(length, 4u);
        EXPECT_EQ(start, r.start);
        EXPECT_EQ(number, r.number);
        // The stored fill flag of 0 is inverted here too.
        EXPECT_EQ(fill, 1u);
        unsigned only = 0;
        // The number alone must agree with the whole read, as both come from the start and end of
        // the same reply.
        ASSERT_EQ(Tr104EphemeralTermIDNumber(0, &only, nullptr), 0);
        EXPECT_EQ(only, r.number);
    }
    // The number can only be read on its own: a set is refused, and so is a null pointer for the
    // result. To change it, the whole rule by count is needed.
    unsigned only = 7;
    EXPECT_EQ(Tr104EphemeralTermIDNumber(1, &only, nullptr), -2);
    EXPECT_EQ(Tr104EphemeralTermIDNumber(0, nullptr, nullptr), -2);
}

// A failed read leaves every value of the caller as it was.
TEST_F(Naming, RuleByCountWithAFailedReadWritesNothing) {
    // The marker makes the get return -1, the code for a failed exchange, where -2 stands for a
    // refused argument.
    sim.setRule(0x3036, Rule::failureMarker());
    char prefix[TR104_TERM_PREFIX_SIZE] = "keep";
    unsigned length = 7, start = 7, number = 7, fill = 7;
    EXPECT_EQ(Tr104EphNameRule2(0, prefix, &length, &start, &number, &fill, nullptr), -1);
    EXPECT_STREQ(prefix, "keep");
    // Four untouched sevens add up to 28.
    EXPECT_EQ(length + start + number + fill, 28u);
}

// ------------------------------------------------------------- names

TEST_F(Naming, EphemeralNamesStayWithinTheirFields) {
    // Both name fields are filled to their last byte with no terminator, so the library has to end
    // the text itself. The different letters would show a read that runs from one field into the
    // other.
    auto stored = eph();
    std::memset(stored.aEphName, 'e', sizeof stored.aEphName);
    std::memset(stored.aFirstName, 'f', sizeof stored.aFirstName);
    sim.setRule(0x3036, Rule::replyWith(stored));
    for (int line : {0, 1, 2}) {
        SCOPED_TRACE(line);
        sim.clearRequests();
        Buffer name;
        ASSERT_EQ(Tr104EphemeralTermIDName(0, name.text(), at(line)), 0);
        // The text is 31 characters long because the last byte of the caller's buffer goes to the
        // terminator. The next check proves that nothing is written beyond the documented size.
        EXPECT_EQ(std::string(name.text()), std::string(31, 'e'));
        EXPECT_TRUE(name.untouchedFrom(TR104_EPH_NAME_SIZE));
        auto asked = eph();
        asked.usLine = static_cast<std::uint16_t>(line);
        EXPECT_TRUE(sameRecord(onlyRequest(0x3036).record<EphNameRecord>(), asked));
    }
    sim.clearRequests();
    Buffer first;
    // The first name takes no location, so its request is the empty record.
    ASSERT_EQ(Tr104EphemeralTermIDFirstName(0, first.text()), 0);
    EXPECT_EQ(std::string(first.text()), std::string(34, 'f'));
    EXPECT_TRUE(first.untouchedFrom(TR104_EPH_FIRST_NAME_SIZE));
    EXPECT_TRUE(sameRecord(onlyRequest(0x3036).record<EphNameRecord>(), eph()));
}

// Both bounds of the line are tried, 3 and -1, along with a missing location and a set of either
// name. Each gives -2 without a message.
TEST_F(Naming, NamesAreReadOnlyAndTakeLinesZeroToTwo) {
    Buffer name;
    sim.clearRequests();
    const auto three = printed([&] { return Tr104EphemeralTermIDName(0, name.text(), at(3)); });
    EXPECT_EQ(three.rc, -2);
    EXPECT_TRUE(said(three.out, "param error, nLocate[2]=3\n")) << three.out;
    EXPECT_EQ(Tr104EphemeralTermIDName(0, name.text(), at(-1)), -2);
    EXPECT_EQ(Tr104EphemeralTermIDName(0, name.text(), nullptr), -2);
    EXPECT_EQ(Tr104EphemeralTermIDName(1, name.text(), at(1)), -2);
    EXPECT_EQ(Tr104EphemeralTermIDFirstName(1, name.text()), -2);
    // The line is good in this call, so the null buffer is the only reason left to refuse it.
    const auto null = printed([&] { return Tr104EphemeralTermIDName(0, nullptr, at(1)); });
    EXPECT_EQ(null.rc, -2);
    EXPECT_TRUE(said(null.out, "param error, pEphName is null\n")) << null.out;
    expectNothingSent();
}

// One record holds the identifiers of both lines, and line n uses slot n - 1. The reply is the
// same for both lines, so only the library's choice of slot can make the results differ.
TEST_F(Naming, LineIdentifiersLieInTheirLinesSlot) {
    auto stored = zero<TermIdRecord>();
    put(stored.aTermId[0], "A100");
    // The second slot is full and unterminated, and the reserved bytes hold another letter, so a
    // read that leaves its slot would bring an 'r' or too many characters.
    std::memset(stored.aTermId[1], 'b', sizeof stored.aTermId[1]);
    std::memset(stored.aReserved, 'r', sizeof stored.aReserved);
    sim.setRule(0x300c, Rule::replyWith(stored));
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        sim.clearRequests();
        Buffer id;
        ASSERT_EQ(Tr104PhysicalTermId(0, id.text(), at(line)), 0);
        EXPECT_EQ(std::string(id.text()), line == 1 ? std::string("A100") : std::string(32, 'b'));
        EXPECT_TRUE(id.untouchedFrom(TR104_TERM_ID_SIZE));
        auto asked = zero<TermIdRecord>();
        // The request names the line counted from 1, not the slot's index.
        asked.nLine = static_cast<unsigned>(line);
        EXPECT_TRUE(sameRecord(onlyRequest(0x300c).record<TermIdRecord>(), asked));

        sim.clearRequests();
        // The longest identifier is 32 characters, one more being refused below. The letter
        // differs between the lines so that their messages cannot be confused.
        const std::string longest(32, line == 1 ? 'x' : 'y');
        std::strcpy(id.text(), longest.c_str());
        ASSERT_EQ(Tr104PhysicalTermId(1, id.text(), at(line)), 0);
        auto expected = zero<TermIdRecord>();
        expected.nLine = static_cast<unsigned>(line);
        // Only the slot of the line is filled. The other slot must be zero in the message, so the
        // text of one line never travels with a set for the other.
        put(expected.aTermId[line - 1], longest);
        EXPECT_TRUE(sameRecord(onlyRequest(0x300a).record<TermIdRecord>(), expected));
    }
    // Removes the requests of the loop above, since the last line of this test expects that
    // nothing was sent.
    sim.clearRequests();
    // Zero is refused here although the ephemeral names accept it: slot 0 - 1 does not exist. The
    // value -1 must also be caught while it is still signed.
    for (int line : {0, 3, 4, -1}) {
        SCOPED_TRACE(line);
        Buffer id;
        const auto p = printed([&] { return Tr104PhysicalTermId(0, id.text(), at(line)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(said(p.out, "param error, nLocate[2]=" + std::to_string(line) + "\n")) << p.out;
        EXPECT_EQ(Tr104PhysicalTermId(1, id.text(), at(line)), -2);
    }
    const std::string tooLong(33, 'z');
    Buffer id;
    std::strcpy(id.text(), tooLong.c_str());
    const auto p = printed([&] { return Tr104PhysicalTermId(1, id.text(), at(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(said(p.out, "param error, pTermId is too long\n")) << p.out;
    EXPECT_EQ(Tr104PhysicalTermId(0, nullptr, at(1)), -2);
    expectNothingSent();
}

// ------------------------------------------------------------- dispatch and failures

TEST_F(Naming, EveryMemberFailsUnderSip) {
    setProtocol(kSip);
    // Shared by the gets on purpose: one check after the calls shows that none of them wrote a
    // value before failing.
    Buffer v;
    unsigned w = 1;
    char prefix[TR104_TERM_PREFIX_SIZE] = "A";
    const int rcs[] = {
        Tr104PhysicalTermIDPrefix(0, v.text()),
        Tr104PhysicalTermIDAddLen(0, v.word()),
        Tr104PhysicalTermIDStartVlaue(1, &w),
        Tr104PhysicalTermIDUniform(0, v.word()),
        Tr104PhyNameRule(0, v.text(), &w, &w, &w),
        Tr104TermId(0, v.text()),
        Tr104PhysicalTermId(0, v.text(), at(1)),
        Tr104EphemeralTermIDPrefix(1, prefix),
        Tr104EphemeralTermIDAddLen(0, v.word()),
        Tr104EphemeralTermIDStartVlaue(0, v.word()),
        Tr104EphemeralTermIDUniform(0, v.word()),
        Tr104EphNameRule(0, v.text(), &w, &w, &w, &w),
        Tr104EphNameRule2(1, prefix, &w, &w, &w, &w, nullptr),
        Tr104EphemeralTermIDNumber(0, v.word(), nullptr),
        Tr104EphemeralTermIDName(0, v.text(), at(1)),
        Tr104EphemeralTermIDFirstName(0, v.text()),
    };
    for (int rc : rcs) EXPECT_EQ(rc, -1);
    EXPECT_TRUE(v.untouchedFrom(0));
    expectNothingSent();
}

// The message uses the name of the library's own parameter. Tr104TermId reports pPrefix because it
// works on the physical prefix, and the first name reports pEphName.
TEST_F(Naming, NullValuesAreNamed) {
    const struct {
        Call call;
        const char* arg;
    } rows[] = {
        {text<Tr104PhysicalTermIDPrefix>, "pPrefix"},      {word<Tr104PhysicalTermIDAddLen>, "pAddLen"},
        {word<Tr104PhysicalTermIDStartVlaue>, "pStartValue"}, {word<Tr104PhysicalTermIDUniform>, "pUniform"},
        {text<Tr104EphemeralTermIDPrefix>, "pPrefix"},     {word<Tr104EphemeralTermIDAddLen>, "pAddLen"},
        {word<Tr104EphemeralTermIDStartVlaue>, "pStartValue"}, {word<Tr104EphemeralTermIDUniform>, "pUniform"},
        {text<Tr104EphemeralTermIDFirstName>, "pEphName"}, {text<Tr104TermId>, "pPrefix"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.arg);
        const auto p = printed([&] { return r.call(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(said(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        Buffer v;
        // With a valid buffer the call must still refuse an nFlag other than 0 and 1.
        EXPECT_EQ(r.call(2, v.bytes), -2);
    }
    expectNothingSent();
}

TEST_F(Naming, FailedSendsAndGetsSayWhat) {
    const struct {
        unsigned cmd;
        int (*set)();
        const char* line;
    } sets[] = {
        {0x3037, [] { unsigned v = 2; return Tr104PhysicalTermIDAddLen(1, &v); }, "send msg SET_PHY_NAME failed\n"},
        {0x3037, [] { char p[] = "A"; unsigned v = 1; return Tr104PhyNameRule(1, p, &v, &v, &v); },
         "send msg SET_PHY_NAME failed\n"},
        {0x3035, [] { unsigned v = 2; return Tr104EphemeralTermIDStartVlaue(1, &v); }, "send msg SET_EPH_NAME failed\n"},
        {0x3035, [] { char p[] = "A"; unsigned v = 1; return Tr104EphNameRule2(1, p, &v, &v, &v, &v, nullptr); },
         "send msg SET_EPH_NAME failed\n"},
        {0x300a, [] { char id[] = "A0"; int loc[4] = {1, 1, 2, 0}; return Tr104PhysicalTermId(1, id, loc); },
         "send msg SET_SINGLE_USERNAME failed\n"},
    };
    for (const auto& r : sets) {
        SCOPED_TRACE(r.line);
        // Lives for one row only. Its constructor fills a single global that its destructor
        // empties, so two of them must not overlap, and refused() has to be read before the row
        // ends.
        RefusedSend failing(r.cmd);
        const auto p = printed(r.set);
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(said(p.out, r.line)) << p.out;
        EXPECT_EQ(failing.refused(), 1);  // the rule by count stops at its first message
    }
    const struct {
        unsigned cmd;
        Call get;
    } gets[] = {
        {0x3038, word<Tr104PhysicalTermIDUniform>},
        {0x3036, text<Tr104EphemeralTermIDFirstName>},
    };
    // One get from each rule, one numeric and one text, must report the failure and leave the
    // buffer as it was.
    for (const auto& g : gets) {
        sim.setRule(g.cmd, Rule::failureMarker());
        Buffer v;
        const auto p = printed([&] { return g.get(0, v.bytes); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(said(p.out, "get param failed\n")) << p.out;
        EXPECT_TRUE(v.untouchedFrom(0));
    }
    // The line identifiers have their own command and record, so their failed get is checked
    // separately.
    sim.setRule(0x300c, Rule::failureMarker());
    Buffer id;
    EXPECT_EQ(Tr104PhysicalTermId(0, id.text(), at(2)), -1);
    EXPECT_TRUE(id.untouchedFrom(0));
}

// ------------------------------------------------------------- round trip

TEST_F(Naming, RoundTripThroughTheStore) {
    // From here a simulated gateway holds the values, so a set has to change what a later get
    // returns.
    useStore(tr104sim::Protocol::H248);
    char prefix[TR104_TERM_PREFIX_SIZE] = "RTP/";
    unsigned length = 3, start = 100, number = 20, fill = 0;  // filled to 3 digits
    ASSERT_EQ(Tr104EphNameRule2(1, prefix, &length, &start, &number, &fill, nullptr), 0);
    unsigned readNumber = 0;
    ASSERT_EQ(Tr104EphemeralTermIDNumber(0, &readNumber, nullptr), 0);
    EXPECT_EQ(readNumber, 20u);
    char name[TR104_EPH_NAME_SIZE], first[TR104_EPH_FIRST_NAME_SIZE];
    ASSERT_EQ(Tr104EphemeralTermIDName(0, name, at(2)), 0);
    ASSERT_EQ(Tr104EphemeralTermIDFirstName(0, first), 0);
    EXPECT_STREQ(name, "RTP/101");
    EXPECT_STREQ(first, "RTP/100");
    unsigned uniform = 1;
    // Without this, the start of 7 set next would be filled to the three digits of the rule, and
    // the first name would not be the plain RTP/7.
    ASSERT_EQ(Tr104EphemeralTermIDUniform(1, &uniform), 0);  // not filled any more
    unsigned startValue = 7;
    // A single set changes the start alone. The number read afterwards is 119 + 1 - 7 = 113,
    // because it is worked out from the stored end and is not stored itself.
    ASSERT_EQ(Tr104EphemeralTermIDStartVlaue(1, &startValue), 0);
    ASSERT_EQ(Tr104EphemeralTermIDFirstName(0, first), 0);
    EXPECT_STREQ(first, "RTP/7");
    ASSERT_EQ(Tr104EphemeralTermIDNumber(0, &readNumber, nullptr), 0);
    EXPECT_EQ(readNumber, 113u);  // the end stays 119

    // Set through one call and read through the other, this shows that both use the same prefix of
    // the physical rule.
    char termPrefix[TR104_TERM_PREFIX_SIZE] = "TP";
    ASSERT_EQ(Tr104TermId(1, termPrefix), 0);
    char readPrefix[TR104_TERM_PREFIX_SIZE];
    ASSERT_EQ(Tr104PhysicalTermIDPrefix(0, readPrefix), 0);
    EXPECT_STREQ(readPrefix, "TP");
    char id[TR104_TERM_ID_SIZE] = "TP/line-2";
    ASSERT_EQ(Tr104PhysicalTermId(1, id, at(2)), 0);
    char one[TR104_TERM_ID_SIZE], two[TR104_TERM_ID_SIZE];
    ASSERT_EQ(Tr104PhysicalTermId(0, one, at(1)), 0);
    ASSERT_EQ(Tr104PhysicalTermId(0, two, at(2)), 0);
    EXPECT_STREQ(one, "A0");
    EXPECT_STREQ(two, "TP/line-2");
}

}  // namespace
