// Line test results: the field each result reads, the atoi rule as the 32-bit
// gateway has it (saturating), fractions in the C locale whatever the
// caller's, texts read within their fields, the conclusion and state bytes;
// the thresholds; the flags' comparisons and their edges; the verdicts and
// what a set starts; the fixed answers and the dial tone draw time.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unistd.h>

#include "physical/physical_fixture.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/tr104.h"

namespace {

using tr104::H248PortStatusRecord;
using tr104::InLineTestInfo;
using tr104::OutLineTestInfo;
using tr104::PortTestStateRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::put;
using tr104test::sameRecord;
using tr104test::zero;

using IntFn = int (*)(int, int*, int*) noexcept;
using WordFn = int (*)(int, unsigned int*, int*) noexcept;
using FloatFn = int (*)(int, float*, int*) noexcept;
using TextFn = int (*)(int, char*, int*) noexcept;

// Holds one reply record for each test family, out for the outer line and in for the inner line. A
// test fills fields in them, calls answer() and then reads through number() or word().
class Results : public tr104test::PhysicalFixture {
protected:
    void SetUp() override {
        PhysicalFixture::SetUp();
        // These arrays are globals of the library and outlast a single test, so thresholds left by
        // one test would change the flags of the next. Index 0 belongs to port 1 and index 1 to
        // port 2. With a threshold at 0 the voltage and resistance comparisons are off.
        for (int i = 0; i < 2; ++i) {
            std::strcpy(gTestSelector[i], "Outer_Line_Test");
            gTestProgess[i] = 0;
            gVDCHazardousThreshold[i] = gVACHazardousThreshold[i] = 0;
            gABGResistanceThreshold[i] = gABResistanceThreshold[i] = 0;
            gRingerEquivalenceMin[i] = gRingerEquivalenceMax[i] = 0;
            gDialTonePowerThreshold[i] = gQuietChannelPowerThreshold[i] = 0;
        }
        out = zero<OutLineTestInfo>();
        in = zero<InLineTestInfo>();
    }
    // The replies to the result requests: the records below, with the port of the request.
    void answer() {
        // 0x2018 is answered with the outer line record and 0x2019 with the inner line one. The
        // tests call this again after changing a field and before the next read.
        sim.setRule(0x2018, Rule::replyWith(out));
        sim.setRule(0x2019, Rule::replyWith(in));
    }
    int number(IntFn fn, int n = 1) {
        // A pattern no test expects. A call that returns 0 without writing would give 1515870810
        // and fail the comparison in the test.
        int v = 0x5a5a5a5a;
        // EXPECT and not ASSERT, because Google Test's fatal checks can be used only in functions
        // that return void.
        EXPECT_EQ(fn(0, &v, port(n)), 0);
        return v;
    }
    // The same for unsigned results. States, flags and verdicts are read through it too, so each
    // use makes a new call instead of reusing an earlier result.
    unsigned word(WordFn fn, int n = 1) {
        unsigned v = 0x5a5a5a5a;
        EXPECT_EQ(fn(0, &v, port(n)), 0);
        return v;
    }

    OutLineTestInfo out{};
    InLineTestInfo in{};
};
// Derives from Results to keep its reset of the globals and its helpers, and therefore has to
// choose the unreachable client kind itself.
class ResultsUnreachable : public Results {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

// The request expected for an outer line result: the port and nothing else, so whatever an earlier
// reply held must not be sent back.
OutLineTestInfo outRequest(std::uint8_t port) {
    auto r = zero<OutLineTestInfo>();
    r.ucPort = port;
    return r;
}
// The inner line counterpart, sent under its own command.
InLineTestInfo inRequest(std::uint8_t port) {
    auto r = zero<InLineTestInfo>();
    r.ucPort = port;
    return r;
}

// ------------------------------------------------------------------ results

// Every field holds its own number, so a read of the wrong field shows.
TEST_F(Results, EachResultReadsItsField) {
    // The pointer to member ties each function to the field it should read, so the same table
    // first fills the record and then checks the reads.
    struct Row {
        const char* name;
        IntFn fn;
        char (OutLineTestInfo::*field)[16];
    };
    const Row rows[] = {
        {"AGDC", Tr104PhysicalInterfaceTestAGDCVoltage, &OutLineTestInfo::aGroudDCVoltage},
        {"BGDC", Tr104PhysicalInterfaceTestBGDCVoltage, &OutLineTestInfo::bGroudDCVoltage},
        {"ABDC", Tr104PhysicalInterfaceTestABDCVoltage, &OutLineTestInfo::abDCVoltage},
        {"AGIns", Tr104PhysicalInterfaceTestAGInsulationResistance, &OutLineTestInfo::aGroundInsulationResistance},
        {"BGIns", Tr104PhysicalInterfaceTestBGInsulationResistance, &OutLineTestInfo::bGroundInsulationResistance},
        {"ABIns", Tr104PhysicalInterfaceTestABInsulationResistance, &OutLineTestInfo::abInsulationResistance},
        {"ABPol", Tr104PhysicalInterfaceTestABPolarityReversalResistance, &OutLineTestInfo::abPolarityReversalResistance},
        {"AGCap", Tr104PhysicalInterfaceTestAGCapacitance, &OutLineTestInfo::aGroundCapacitance},
        {"BGCap", Tr104PhysicalInterfaceTestBGCapacitance, &OutLineTestInfo::bGroundCapacitance},
        {"ABCap", Tr104PhysicalInterfaceTestABCapacitance, &OutLineTestInfo::abCapacitance},
        {"AGAC", Tr104PhysicalInterfaceTestAGACVoltage, &OutLineTestInfo::aGroundACVoltage},
        {"BGAC", Tr104PhysicalInterfaceTestBGACVoltage, &OutLineTestInfo::bGroundACVoltage},
        {"ABAC", Tr104PhysicalInterfaceTestABACVoltage, &OutLineTestInfo::abACVoltage},
        {"Loop", Tr104PhysicalInterfaceTestABLoopResistance, &OutLineTestInfo::loopResistance},
        {"Ringer", Tr104PhysicalInterfaceTestRingerEquivalence, &OutLineTestInfo::ringerEquivalentNumber},
    };
    int n = 0;
    // The 15 rows get -1000 down to -1014. Negative numbers also show that the sign is kept.
    for (const Row& r : rows) put(out.*r.field, std::to_string(-1000 - n++));
    answer();
    // Counting starts again so that each read is compared with the number written for the same
    // row.
    n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        EXPECT_EQ(number(r.fn, 2), -1000 - n++);
        // Every result makes its own exchange for the whole record. Port 2 is used because the
        // fixture's nLocate starts with port 1, so a fixed port would show.
        EXPECT_TRUE(sameRecord(onlyRequest(0x2018).record<OutLineTestInfo>(), outRequest(2)));
    }
    struct InRow {
        const char* name;
        IntFn fn;
        char (InLineTestInfo::*field)[16];
    };
    const InRow inRows[] = {
        {"loopCurrent", Tr104PhysicalInterfaceTestLoopCurrent, &InLineTestInfo::loopCurrent},
        {"feederVoltage", Tr104PhysicalInterfaceTestFeederVoltage, &InLineTestInfo::feederVoltage},
        {"frequency", Tr104PhysicalInterfaceTestSignalToneFrequency, &InLineTestInfo::signalToneFrequency},
        {"ringing", Tr104PhysicalInterfaceTestRingingCurrentVoltage, &InLineTestInfo::ringingCurrentVoltage},
    };
    n = 0;
    // 500 to 503 for the four whole-number results. The two fractions below have exact binary
    // forms, so they can be compared with EXPECT_EQ instead of a tolerance.
    for (const InRow& r : inRows) put(in.*r.field, std::to_string(500 + n++));
    put(in.signalToneVolume, "-12.25");
    put(in.aQuietChannelPowerValue, "-70.5");
    answer();
    n = 0;
    for (const InRow& r : inRows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        EXPECT_EQ(number(r.fn, 1), 500 + n++);
        EXPECT_TRUE(sameRecord(onlyRequest(0x2019).record<InLineTestInfo>(), inRequest(1)));
    }
    float v = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceTestSignalToneVolume(0, &v, port(1)), 0);
    EXPECT_EQ(v, -12.25f);
    ASSERT_EQ(Tr104PhysicalInterfaceTestQuietChannelPowerValue(0, &v, port(1)), 0);
    EXPECT_EQ(v, -70.5f);
}

// The 32-bit gateway's atoi saturates; a 64-bit host's would keep the low 32 bits.
TEST_F(Results, DecimalTextsAreReadAsTheGatewaysAtoi) {
    struct Row {
        const char* text;
        int value;
    };
    // Keeping the low 32 bits would turn 99999999999 into 1215752191 and 2147483648 into INT_MIN,
    // and both must give INT_MAX. Leading white space and one sign are accepted, and reading stops
    // at the first character that is not a digit: "0x10" gives 0, "12 34" gives 12 and "- 5" gives
    // 0.
    const Row rows[] = {
        {"99999999999", INT_MAX},   {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},  {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},   {"-2147483649", INT_MIN},  {"  -12abc", -12},        {"\t\n+7", 7},
        {"", 0},                    {"abc", 0},                {"0x10", 0},              {"- 5", 0},
        {"000000000000042", 42},    {"12 34", 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        put(out.aGroundACVoltage, r.text);
        answer();
        EXPECT_EQ(number(Tr104PhysicalInterfaceTestAGACVoltage), r.value);
    }
    // A field of 16 digits without a terminator is read within the field, not into the next one.
    put(out.aGroundACVoltage, "1234567890123456");
    // Puts a digit into another field, so that reading on past a full field can change the result.
    put(out.bGroundACVoltage, "7");
    answer();
    EXPECT_EQ(number(Tr104PhysicalInterfaceTestAGACVoltage), INT_MAX);
    put(out.aGroundACVoltage, "000000000000001");
    // Fifteen zeros and a 9 fill all 16 bytes. Read within the field this is 9; running on into a
    // neighbour that holds 7 would give 97. The 16 digits used before could not show this, because
    // that number is beyond INT_MAX either way.
    put(out.aGroundACVoltage, std::string(15, '0') + "9");
    answer();
    EXPECT_EQ(number(Tr104PhysicalInterfaceTestAGACVoltage), 9);
}

TEST_F(Results, TextVariantsCopyTheirFieldWithinIt) {
    struct Row {
        const char* name;
        TextFn fn;
        char (OutLineTestInfo::*field)[16];
    };
    const Row rows[] = {
        {"AGDC", Tr104PhysicalInterfaceTestAGDCVoltage2, &OutLineTestInfo::aGroudDCVoltage},
        {"BGDC", Tr104PhysicalInterfaceTestBGDCVoltage2, &OutLineTestInfo::bGroudDCVoltage},
        {"ABDC", Tr104PhysicalInterfaceTestABDCVoltage2, &OutLineTestInfo::abDCVoltage},
        {"AGAC", Tr104PhysicalInterfaceTestAGACVoltage2, &OutLineTestInfo::aGroundACVoltage},
        {"BGAC", Tr104PhysicalInterfaceTestBGACVoltage2, &OutLineTestInfo::bGroundACVoltage},
        {"ABAC", Tr104PhysicalInterfaceTestABACVoltage2, &OutLineTestInfo::abACVoltage},
    };
    int n = 0;
    // The texts run from "-40.5V" to "-45.5V". Sign, fraction and unit must arrive as they are,
    // since these variants copy and do not convert.
    for (const Row& r : rows) put(out.*r.field, "-4" + std::to_string(n++) + ".5V");
    // Replaces the text of the fifth row with 16 characters, which leaves no room for a terminator
    // in the field.
    put(out.bGroundACVoltage, std::string(16, '8'));  // fills its field
    answer();
    n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Four bytes longer than the field and filled with x, so that a write past the 16th byte
        // can be seen.
        char text[20];
        std::memset(text, 'x', sizeof text);
        ASSERT_EQ(r.fn(0, text, port(1)), 0);
        // The full field yields 15 characters: the copy uses 16 bytes at most and the last one is
        // the terminator.
        const std::string expected = r.fn == Tr104PhysicalInterfaceTestBGACVoltage2 ? std::string(15, '8')
                                                                                    : "-4" + std::to_string(n) + ".5V";
        EXPECT_EQ(std::string(text), expected);
        // The first byte behind the 16 that the copy may use.
        EXPECT_EQ(text[16], 'x');
        // Advanced only here, because the expected text above still needs this row's number.
        ++n;
    }
}

// A caller whose locale has a decimal comma gets the same result: fractions are read in the C locale.
TEST_F(Results, FractionsAreReadInTheCLocaleWhateverTheCallersLocale) {
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal.
    char dir[] = "/tmp/tr104-locale-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string source = std::string(dir) + "/comma.src";
    std::FILE* f = std::fopen(source.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Only LC_NUMERIC differs from the POSIX locale, with a comma as decimal point. The other
    // categories are copied, as the test is about numbers alone.
    std::fputs("LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\nLC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
               "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n"
               "LC_MONETARY\ncopy \"POSIX\"\nEND LC_MONETARY\nLC_TIME\ncopy \"POSIX\"\nEND LC_TIME\n"
               "LC_MESSAGES\ncopy \"POSIX\"\nEND LC_MESSAGES\n",
               f);
    std::fclose(f);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    // Compiled locale data depends on byte order, so localedef is told to write the order this
    // test was built for.
    const char* order = "--big-endian";
#else
    const char* order = "--little-endian";
#endif
    const std::string make = "localedef -c " + std::string(order) + " -i " + source + " -f ANSI_X3.4-1968 " + dir +
                             "/comma >/dev/null 2>&1";
    // localedef warns about the categories this source leaves out (and says so in its status); the
    // locale is usable when setlocale takes it.
    (void)std::system(make.c_str());
    // glibc looks for locales in LOCPATH, so it has to point at the new directory before setlocale
    // is asked for "comma".
    setenv("LOCPATH", dir, 1);
    const char* set = std::setlocale(LC_NUMERIC, "comma");
    if (set == nullptr) {
        // GTEST_SKIP returns from the test at once, so the directory has to be removed before it.
        std::system(("rm -rf " + std::string(dir)).c_str());
        GTEST_SKIP() << "no locale with a decimal comma could be made here";
    }
    // The locale is in force: the C library now reads "2,5" as 2.5.
    EXPECT_EQ(std::strtod("2,5", nullptr), 2.5);
    // A conversion in the caller's locale would stop at the point here and give -12 and 3 instead
    // of -12.75 and 35.
    put(in.signalToneVolume, "-12.75");
    put(in.aQuietChannelPowerValue, "3.5e1");
    answer();
    float v = 0;
    EXPECT_EQ(Tr104PhysicalInterfaceTestSignalToneVolume(0, &v, port(1)), 0);
    EXPECT_EQ(v, -12.75f);
    EXPECT_EQ(Tr104PhysicalInterfaceTestQuietChannelPowerValue(0, &v, port(1)), 0);
    EXPECT_EQ(v, 35.0f);
    // The reverse case: in the C locale the comma ends the number, so -12 is correct even though
    // strtod in the caller's locale would read -12.75.
    put(in.signalToneVolume, "-12,75");
    answer();
    EXPECT_EQ(Tr104PhysicalInterfaceTestSignalToneVolume(0, &v, port(1)), 0);
    EXPECT_EQ(v, -12.0f);
    // The locale belongs to the whole process and would reach later tests. The checks since the
    // skip are EXPECT, so a failure among them does not keep control from getting here.
    std::setlocale(LC_NUMERIC, "C");
    std::system(("rm -rf " + std::string(dir)).c_str());
}

TEST_F(Results, FractionsAreReadWithinTheirFields) {
    // The text is a std::string and not a pointer, because one row is built at run time from 63
    // ones and a final 2.
    struct Row {
        std::string text;
        float value;
    };
    // The quiet channel value holds 64 bytes: filled to the last one it is read within them.
    const Row rows[] = {{"1.5", 1.5f}, {"", 0.0f}, {"x", 0.0f}, {" -0.25dB", -0.25f}, {std::string(63, '1') + "2", std::numeric_limits<float>::infinity()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        put(in.aQuietChannelPowerValue, r.text);
        answer();
        // Not an expected result, so the rows that should give 0 have to be written by the call.
        float v = 99;
        ASSERT_EQ(Tr104PhysicalInterfaceTestQuietChannelPowerValue(0, &v, port(2)), 0);
        // The 64 digits stand for about 1.1e63, far beyond the largest float, so the result is
        // infinity. It is tested by itself because EXPECT_FLOAT_EQ also accepts the largest finite
        // float as close to infinity.
        if (std::isinf(r.value))
            EXPECT_TRUE(std::isinf(v));
        else
            EXPECT_FLOAT_EQ(v, r.value);
    }
    // Sixteen digits fill the volume field. Read within it they give about 2.2e15. Taking in the 9
    // from the frequency field as a further digit would make it ten times as large.
    put(in.signalToneVolume, std::string(16, '2'));
    put(in.signalToneFrequency, "9");
    answer();
    float v = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceTestSignalToneVolume(0, &v, port(2)), 0);
    EXPECT_FLOAT_EQ(v, 2.2222222e15f);
}

TEST_F(Results, ConclusionIsTheCodeByteAsACharacter) {
    struct Row {
        std::uint8_t code;
        const char* text;
        unsigned connected;
    };
    // The byte is compared as a character, except that the number 0 means "Normal". So '2', which
    // is 0x32, gives "PhoneDisconnect", while the number 2 gives "Abnormal". 0xb2 is '2' with its
    // top bit set and is "Abnormal" too, so the top bit is not masked off. Characters without a
    // text of their own, here '0' and '9', are also "Abnormal".
    const Row rows[] = {
        {0, "Normal", 1},         {'0', "Abnormal", 1},           {'1', "ABLinePoorInsulation", 1},
        {'2', "PhoneDisconnect", 0}, {'3', "BothLoopLineMixOther", 1}, {'4', "BothLineGrouding", 1},
        {'5', "PowerLineContacted", 1}, {'6', "BothLineLeakageToGround", 1}, {'7', "PhoneOffhook", 1},
        {'8', "ShortCircuit", 1}, {'9', "Abnormal", 1},           {2, "Abnormal", 1},
        {0xb2, "Abnormal", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        out.ucConclusion = r.code;
        answer();
        char text[32] = {};
        ASSERT_EQ(Tr104PhysicalInterfaceTestConclusion(0, text, port(1)), 0);
        EXPECT_STREQ(text, r.text);
        // The connectivity comes from the same byte and is 0 only for "PhoneDisconnect". Every
        // other conclusion, including the unlisted codes, counts as connected.
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestPhoneConnectivity), r.connected);
    }
}

// The loop current has no state byte of its own: it reads the feeder voltage's.
TEST_F(Results, StateBytesReadOneWhenNormal) {
    // The reading is inverted: a byte of 0 reads as 1, and a nonzero byte reads as 0.
    in.ucSignalToneState = 0;
    in.ucFeederVoltageState = 1;
    answer();
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestSignalToneState), 1u);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestFeederVoltageState), 0u);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestLoopCurrentState), 0u);
    // 0x80 has only the top bit set, so a test for the value 1 or for the lowest bit alone would
    // miss it.
    in.ucSignalToneState = 0x80;
    in.ucFeederVoltageState = 0;
    // A nonzero reserved byte must make no difference: the loop current state still reads 1,
    // following the feeder voltage byte, which is 0 now.
    in.aReserved3[0] = 1;
    answer();
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestSignalToneState), 0u);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestFeederVoltageState), 1u);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestLoopCurrentState), 1u);
}

TEST_F(Results, ResultsAreGetOnlyAndCheckPointerThenPort) {
    // The common argument rules, run over one or more functions of each value type: first the
    // pointer, then the port, and no exchange for a refused call.
    struct Row {
        const char* arg;
        int (*call)(int nFlag, bool value, int* loc);
    };
    // Each lambda hides the value type behind one signature and passes either a local variable or
    // null. The voltage and its text variant report the same argument name, pAGACVoltage.
    const Row rows[] = {
        {"pAGACVoltage", [](int f, bool v, int* l) { int x = 0; return Tr104PhysicalInterfaceTestAGACVoltage(f, v ? &x : nullptr, l); }},
        {"pAGACVoltage", [](int f, bool v, int* l) { char x[16]; return Tr104PhysicalInterfaceTestAGACVoltage2(f, v ? x : nullptr, l); }},
        {"pQuietChannelPowerValue", [](int f, bool v, int* l) { float x; return Tr104PhysicalInterfaceTestQuietChannelPowerValue(f, v ? &x : nullptr, l); }},
        {"pLoopCurrentState", [](int f, bool v, int* l) { unsigned x; return Tr104PhysicalInterfaceTestLoopCurrentState(f, v ? &x : nullptr, l); }},
        {"pTestConclusion", [](int f, bool v, int* l) { char x[32]; return Tr104PhysicalInterfaceTestConclusion(f, v ? x : nullptr, l); }},
        {"pVACFlags", [](int f, bool v, int* l) { unsigned x; return Tr104PhysicalInterfaceTestVACFlags(f, v ? &x : nullptr, l); }},
        {"pDialToneMakeBreak", [](int f, bool v, int* l) { unsigned x = 0; return Tr104PhysicalInterfaceTestDialTone(f, v ? &x : nullptr, l); }},
        {"pDialToneDrawTime", [](int f, bool v, int* l) { float x; return Tr104PhysicalInterfaceTestDialToneDrawTime(f, v ? &x : nullptr, l); }},
        {"pDialToneBreakTime", [](int f, bool v, int* l) { float x; return Tr104PhysicalInterfaceTestDialToneBreakTime(f, v ? &x : nullptr, l); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arg);
        // Pointer and port are both wrong, and the printed line must be the one about the pointer.
        auto p = printed([&] { return r.call(0, false, port(9)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        // With a good pointer the port is judged next, and 3 is the first number past the two
        // ports.
        p = printed([&] { return r.call(0, true, port(3)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=3\n")) << p.out;
        EXPECT_EQ(r.call(0, true, port(0)), -2);
        EXPECT_EQ(r.call(2, true, port(1)), -2);
    }
    int x = 0;
    // For a measured value a set is refused even when pointer and port are good.
    EXPECT_EQ(Tr104PhysicalInterfaceTestAGACVoltage(1, &x, port(1)), -2);
    expectNothingSent();
}

TEST_F(ResultsUnreachable, FailedResultReadsNameTheResult) {
    // The values given to the failed calls are known, so the checks further down can tell that
    // none of them was written.
    int v = 5;
    auto p = printed([&] { return Tr104PhysicalInterfaceTestAGACVoltage(0, &v, port(2)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get line[2] AGACVoltage failed.\n")) << p.out;
    char text[16] = "unread";
    // The text variant reports the name without the 2, the same as the whole-number function.
    p = printed([&] { return Tr104PhysicalInterfaceTestBGACVoltage2(0, text, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "get line[1] BGACVoltage failed.\n")) << p.out;
    float f = 5;
    p = printed([&] { return Tr104PhysicalInterfaceTestQuietChannelPowerValue(0, &f, port(1)); });
    // The asterisk belongs to the expected message: for this result the printed name is written
    // that way.
    EXPECT_TRUE(printedLine(p.out, "get line[1] *pQuietChannelPowerValue failed.\n")) << p.out;
    unsigned u = 5;
    p = printed([&] { return Tr104PhysicalInterfaceTestLoopCurrentState(0, &u, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "get line[1] loopCurrentState failed.\n")) << p.out;
    EXPECT_EQ(v, 5);
    EXPECT_STREQ(text, "unread");
    EXPECT_EQ(f, 5.0f);
    EXPECT_EQ(u, 5u);

    // Verdicts: the first three write 0, the receiver and dial tone verdicts nothing.
    struct Verdict {
        // The value expected in the caller's variable after a failed read that started from 5.
        WordFn fn;
        unsigned after;
    };
    for (const Verdict& r : {Verdict{Tr104PhysicalInterfaceTestHazardousPotential, 0}, Verdict{Tr104PhysicalInterfaceTestResistiveFaults, 0},
                             Verdict{Tr104PhysicalInterfaceTestRinger, 0}, Verdict{Tr104PhysicalInterfaceTestReceiverOffhook, 5},
                             Verdict{Tr104PhysicalInterfaceTestDialTone, 5}}) {
        u = 5;
        EXPECT_EQ(r.fn(0, &u, port(1)), -1);
        EXPECT_EQ(u, r.after);
    }
    // The flag functions leave the variable alone on failure, although the first three verdicts
    // above write 0 in the same situation.
    for (WordFn fn : {Tr104PhysicalInterfaceTestVACFlags, Tr104PhysicalInterfaceTestVDCFlags, Tr104PhysicalInterfaceTestABGResistanceFlags,
                      Tr104PhysicalInterfaceTestABResistanceFlags, Tr104PhysicalInterfaceTestRingerLoadFlags,
                      Tr104PhysicalInterfaceTestDialTonePowerFlags}) {
        u = 5;
        EXPECT_EQ(fn(0, &u, port(1)), -1);
        EXPECT_EQ(u, 5u);
    }
    // The draw time is read from the record of the current protocol, so the failure is checked
    // under H.248 as well.
    setProtocol(kH248);
    f = 5;
    p = printed([&] { return Tr104PhysicalInterfaceTestDialToneDrawTime(0, &f, port(2)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get line[2] dial tone draw time failed.\n")) << p.out;
    EXPECT_EQ(f, 5.0f);
}

// --------------------------------------------------------------- thresholds

TEST_F(Results, ThresholdsArePerPortAndTakeAnyValue) {
    // A negative number is stored and read back like any other: thresholds have no range test.
    int volts = -7;
    ASSERT_EQ(Tr104PhysicalInterfaceTestVDCHazardousThreshold(1, &volts, port(1)), 0);
    // Clears the variable used for the set, so that -7 below has to come from the library.
    volts = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceTestVDCHazardousThreshold(0, &volts, port(1)), 0);
    EXPECT_EQ(volts, -7);
    // Port 2 still holds the 0 from SetUp, so setting port 1 did not reach it.
    ASSERT_EQ(Tr104PhysicalInterfaceTestVDCHazardousThreshold(0, &volts, port(2)), 0);
    EXPECT_EQ(volts, 0);
    auto p = printed([&] { return Tr104PhysicalInterfaceTestVDCHazardousThreshold(0, &volts, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "get nLocate[1]=1, *pVDCHazardousThreshold[-7]\n")) << p.out;

    // The words and floats of every threshold, each in its own store.
    struct WordRow {
        // The store is the library's global array behind the function. Looking into it directly
        // shows that a set goes to the array meant for it, which a read through the same function
        // could not prove.
        WordFn fn;
        unsigned* store;
    };
    const WordRow words[] = {
        {Tr104PhysicalInterfaceTestABGResistanceThreshold, gABGResistanceThreshold},
        {Tr104PhysicalInterfaceTestABResistanceThreshold, gABResistanceThreshold},
        {Tr104PhysicalInterfaceTestRingerEquivalenceMin, gRingerEquivalenceMin},
        {Tr104PhysicalInterfaceTestRingerEquivalenceMax, gRingerEquivalenceMax},
        {Tr104PhysicalInterfaceDialToneFrequency1, gDialToneFrequency1},
        {Tr104PhysicalInterfaceDialToneFrequency2, gDialToneFrequency2},
        {Tr104PhysicalInterfaceDialToneFrequency3, gDialToneFrequency3},
    };
    unsigned n = 0;
    for (const WordRow& r : words) {
        // The seven rows get 0xfffffff0 to 0xfffffff6, all above INT_MAX, so the full unsigned
        // range must be stored unchanged.
        unsigned v = 0xfffffff0u + n++;
        ASSERT_EQ(r.fn(1, &v, port(2)), 0);
        // Port 2 is index 1, and the entry for port 1 must stay 0.
        EXPECT_EQ(r.store[1], v);
        EXPECT_EQ(r.store[0], 0u);
    }
    struct IntRow {
        IntFn fn;
        int* store;
    };
    for (const IntRow& r : {IntRow{Tr104PhysicalInterfaceTestVACHazardousThreshold, gVACHazardousThreshold},
                            IntRow{Tr104PhysicalInterfaceTestVDCForeignThreshold, gVDCForeignThreshold},
                            IntRow{Tr104PhysicalInterfaceTestVACForeignThreshold, gVACForeignThreshold}}) {
        // The lowest possible number is accepted too. Here port 1 is used, so index 0 of each
        // array is checked.
        int v = INT_MIN;
        ASSERT_EQ(r.fn(1, &v, port(1)), 0);
        EXPECT_EQ(r.store[0], INT_MIN);
    }
    struct FloatRow {
        FloatFn fn;
        float* store;
    };
    const FloatRow floats[] = {
        {Tr104PhysicalInterfaceTestDBDT1, gDBDT1}, {Tr104PhysicalInterfaceTestDBDT2, gDBDT2},
        {Tr104PhysicalInterfaceTestDBDT3, gDBDT3}, {Tr104PhysicalInterfaceTestDBDT4, gDBDT4},
        {Tr104PhysicalInterfaceTestDialTonePowerThreshold, gDialTonePowerThreshold},
        {Tr104PhysicalInterfaceTestQuietChannelPowerThreshold, gQuietChannelPowerThreshold},
    };
    // A signalling NaN with a payload keeps its 32 bits.
    const std::uint32_t bits = 0x7fa00001u;
    for (const FloatRow& r : floats) {
        float v;
        // The bits go in and out through memcpy, because a NaN compares unequal to everything,
        // itself included, so comparing the floats would prove nothing.
        std::memcpy(&v, &bits, sizeof v);
        ASSERT_EQ(r.fn(1, &v, port(2)), 0);
        float back = 0;
        ASSERT_EQ(r.fn(0, &back, port(2)), 0);
        std::uint32_t got = 0;
        std::memcpy(&got, &back, sizeof got);
        EXPECT_EQ(got, bits);
    }
    unsigned v = 0;
    EXPECT_EQ(Tr104PhysicalInterfaceTestABResistanceThreshold(2, &v, port(1)), -2);
    EXPECT_EQ(Tr104PhysicalInterfaceTestABResistanceThreshold(0, &v, port(3)), -2);
    p = printed([&] { return Tr104PhysicalInterfaceTestDBDT1(0, nullptr, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "param error, pDBDT1 is null\n")) << p.out;
    // Thresholds live in the library only, so none of the sets and gets above may have caused a
    // request.
    expectNothingSent();
}

// -------------------------------------------------------------------- flags

TEST_F(Results, VoltageFlagsCompareMagnitudesAndTheBWireWithItsSign) {
    struct Row {
        const char* name;
        int threshold;
        const char* a;
        const char* b;
        unsigned flags;
    };
    // The value starts at 63; the A wire above the threshold takes away 32 and the B wire 4, so
    // both give 27. The A wire counts by magnitude: -120 exceeds 50. The B wire keeps its sign:
    // -120 does not, hence 31. A value equal to the threshold is not above it, and threshold 0
    // turns the comparison off. A threshold of -50 acts as 50, so 49 on the B wire passes. The
    // magnitude of INT_MIN is 2147483648, which even a saturated 2147483647 does not exceed.
    const Row rows[] = {
        {"both signed -120", 50, "-120", "-120", 31},
        {"threshold 0", 0, "500", "500", 63},
        {"within", 50, "50", "50", 63},
        {"both above", 50, "51", "51", 27},
        {"b above", 50, "-10", "60", 59},
        {"negative threshold", -50, "-60", "49", 31},
        {"int min threshold", INT_MIN, "99999999999", "99999999999", 63},
        {"int min voltage", 5, "-2147483648", "-2147483648", 31},
    };
    // AC and DC follow the same rules with separate fields and thresholds, so one table serves
    // both.
    for (bool ac : {true, false}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(ac ? "AC " : "DC ") + r.name);
            // Starts each row from an empty record, since the AC and DC rounds fill the same four
            // fields in different roles.
            out = zero<OutLineTestInfo>();
            // The other pair holds values beyond every threshold, so a read of the wrong pair shows.
            put(ac ? out.aGroundACVoltage : out.aGroudDCVoltage, r.a);
            put(ac ? out.bGroundACVoltage : out.bGroudDCVoltage, r.b);
            put(ac ? out.aGroudDCVoltage : out.aGroundACVoltage, "1000000");
            put(ac ? out.bGroudDCVoltage : out.bGroundACVoltage, "1000000");
            answer();
            int t = r.threshold;
            ASSERT_EQ((ac ? Tr104PhysicalInterfaceTestVACHazardousThreshold : Tr104PhysicalInterfaceTestVDCHazardousThreshold)(1, &t, port(1)), 0);
            EXPECT_EQ(word(ac ? Tr104PhysicalInterfaceTestVACFlags : Tr104PhysicalInterfaceTestVDCFlags), r.flags);
            // Turns this threshold off again, so that no row depends on the one before and the
            // read after the loops finds 63.
            t = 0;
            (ac ? Tr104PhysicalInterfaceTestVACHazardousThreshold : Tr104PhysicalInterfaceTestVDCHazardousThreshold)(1, &t, port(1));
        }
    }
    const auto p = printed([&] { unsigned f; return Tr104PhysicalInterfaceTestVACFlags(0, &f, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "get *pVACFlags[63] \n")) << p.out;
}

// Resistances are compared as unsigned numbers, unlike the voltages, so a negative text counts as
// a very large value instead of by its magnitude.
TEST_F(Results, ResistanceAndRingerFlagsCompareUnsigned) {
    struct Row {
        const char* name;
        unsigned threshold;
        const char* a;
        const char* b;
        const char* ab;
        unsigned groundFlags;
        unsigned abFlags;
    };
    // The ground flags use the same bits as the voltage flags: 32 for A, 4 for B. The flags
    // between the wires start at 56 and lose 32, leaving 24. With threshold 100, 100 passes and
    // 101 does not. "-1" becomes 4294967295 and is above any threshold used here, which gives 27
    // and 24.
    const Row rows[] = {
        {"threshold 0", 0, "999", "999", "999", 63, 56},
        {"ab above", 100, "100", "50", "150", 63, 24},
        {"a above", 100, "101", "100", "100", 31, 56},
        {"b above", 100, "0", "200", "0", 59, 56},
        {"negative reads huge", 100, "-1", "-1", "-1", 27, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        put(out.aGroundInsulationResistance, r.a);
        put(out.bGroundInsulationResistance, r.b);
        put(out.abInsulationResistance, r.ab);
        answer();
        // One number is set as the threshold to ground and as the one between the wires, so a row
        // can tell the two apart only by its measured values.
        unsigned t = r.threshold;
        ASSERT_EQ(Tr104PhysicalInterfaceTestABGResistanceThreshold(1, &t, port(2)), 0);
        ASSERT_EQ(Tr104PhysicalInterfaceTestABResistanceThreshold(1, &t, port(2)), 0);
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestABGResistanceFlags, 2), r.groundFlags);
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestABResistanceFlags, 2), r.abFlags);
        // The verdict needs both results complete, 63 and 56. One wire or the pair above its
        // threshold is enough to make it 0.
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestResistiveFaults, 2), r.groundFlags == 63 && r.abFlags == 56 ? 1u : 0u);
    }
    struct Ringer {
        const char* r;
        unsigned min;
        unsigned max;
        unsigned flags;
    };
    // Flags are 7 inside the limits and 3 outside. Both limits belong to the range, so 3 within 3
    // to 3 passes, and a maximum of 0 means no upper limit. "-1" is read as a huge unsigned
    // number: it passes a minimum of 1 without an upper limit but fails a maximum of 5.
    for (const Ringer& g : {Ringer{"3", 1, 0, 7}, Ringer{"3", 1, 2, 3}, Ringer{"3", 3, 3, 7}, Ringer{"0", 1, 0, 3},
                            Ringer{"-1", 1, 0, 7}, Ringer{"-1", 0, 5, 3}, Ringer{"5", 0, 0, 7}}) {
        SCOPED_TRACE(std::string(g.r) + " " + std::to_string(g.min) + "-" + std::to_string(g.max));
        put(out.ringerEquivalentNumber, g.r);
        answer();
        unsigned v = g.min;
        ASSERT_EQ(Tr104PhysicalInterfaceTestRingerEquivalenceMin(1, &v, port(1)), 0);
        v = g.max;
        ASSERT_EQ(Tr104PhysicalInterfaceTestRingerEquivalenceMax(1, &v, port(1)), 0);
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestRingerLoadFlags), g.flags);
        // The ringer verdict follows the flags directly: 1 for 7, otherwise 0.
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestRinger), g.flags == 7 ? 1u : 0u);
    }
}

// The two levels are compared as signed floats. A threshold of 0 is a real limit here, not a
// switch that turns the comparison off as it does for the voltages.
TEST_F(Results, DialTonePowerFlagsInSinglePrecision) {
    struct Row {
        const char* name;
        const char* quiet;
        const char* tone;
        float quietLimit;
        float toneLimit;
        unsigned flags;
    };
    const float nan = std::nanf("");
    // A quiet channel above its limit takes 32 from 63 and a tone above its limit takes 4: -60
    // against -65 gives 31, -5 against -10 gives 59, both give 27. When the quiet value or its
    // limit is not a number the result is 63 as a whole, even though the tone of 100 is above its
    // limit of 0.
    const Row rows[] = {
        {"zero thresholds, values below", "-70.5", "-12", 0, 0, 63},
        {"quiet above", "-60", "-20", -65, -10, 31},
        {"tone above", "-70", "-5", -65, -10, 59},
        {"both above", "1", "1", 0, 0, 27},
        {"equal is not above", "-65", "-10", -65, -10, 63},
        // Above 0.1f in double precision, the same number in single precision.
        {"double precision difference", "0.100000002", "0", 0.1f, 0, 63},
        {"a value not a number", "nan", "100", 0, 0, 63},
        {"a threshold not a number", "100", "100", nan, 0, 63},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        put(in.aQuietChannelPowerValue, r.quiet);
        put(in.signalToneVolume, r.tone);
        answer();
        float v = r.quietLimit;
        ASSERT_EQ(Tr104PhysicalInterfaceTestQuietChannelPowerThreshold(1, &v, port(2)), 0);
        v = r.toneLimit;
        ASSERT_EQ(Tr104PhysicalInterfaceTestDialTonePowerThreshold(1, &v, port(2)), 0);
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestDialTonePowerFlags, 2), r.flags);
        // The receiver verdict is 1 only when neither level is above its limit.
        EXPECT_EQ(word(Tr104PhysicalInterfaceTestReceiverOffhook, 2), r.flags == 63 ? 1u : 0u);
    }
}

// One voltage of each kind is on the A wire, so either threshold can cause the verdict 0 by
// itself.
TEST_F(Results, HazardousPotentialNeedsBothVoltageFlagsClear) {
    put(out.aGroundACVoltage, "500");
    put(out.aGroudDCVoltage, "10");
    answer();
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestHazardousPotential), 1u);  // both thresholds 0
    // 500 volts AC are above 50, while the DC threshold is still 0 and flags nothing.
    int t = 50;
    ASSERT_EQ(Tr104PhysicalInterfaceTestVACHazardousThreshold(1, &t, port(1)), 0);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestHazardousPotential), 0u);
    // The AC threshold goes back to 0 first, so the next 0 can come only from the 10 volts DC
    // being above 5.
    t = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceTestVACHazardousThreshold(1, &t, port(1)), 0);
    t = 5;
    ASSERT_EQ(Tr104PhysicalInterfaceTestVDCHazardousThreshold(1, &t, port(1)), 0);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestHazardousPotential), 0u);
    const auto p = printed([&] { unsigned v; return Tr104PhysicalInterfaceTestHazardousPotential(0, &v, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "nFlag[0], *pHazardousPotential[0], nLocate[1]=1\n")) << p.out;
}

// ----------------------------------------------------------------- verdicts

TEST_F(Results, WritingAVerdictStartsItsTest) {
    // The selector is the text left in the global, and the type is the byte sent with it: 0x81 for
    // the outer line test, 0x83 for the inner one.
    struct Row {
        WordFn fn;
        const char* selector;
        std::uint8_t type;
    };
    const Row rows[] = {
        {Tr104PhysicalInterfaceTestHazardousPotential, "Outer_Line_Test", 0x81},
        {Tr104PhysicalInterfaceTestResistiveFaults, "Outer_Line_Test", 0x81},
        {Tr104PhysicalInterfaceTestRinger, "Outer_Line_Test", 0x81},
        {Tr104PhysicalInterfaceTestReceiverOffhook, "Inner_Line_Test", 0x83},
        {Tr104PhysicalInterfaceTestDialTone, "Inner_Line_Test", 0x83},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.selector);
        sim.clearRequests();
        // Neither of the two expected texts, so the set has to replace it in every row, including
        // rows that follow one with the same selector.
        std::strcpy(gTestSelector[1], "X_ORVA_SimulateTest");
        unsigned v = 0;  // the value is not read
        ASSERT_EQ(r.fn(1, &v, port(2)), 0);
        EXPECT_STREQ(gTestSelector[1], r.selector);
        auto sent = zero<PortTestStateRecord>();
        sent.ucPort = 2;
        sent.ucTestType = r.type;
        // The same state is sent for all verdicts. Only the port and the test type vary in the
        // request.
        sent.ucState = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(0x2015).record<PortTestStateRecord>(), sent));
        // Comes after the request was checked. A flag of 2 is refused with -2, also for these
        // functions that accept both get and set.
        EXPECT_EQ(r.fn(2, &v, port(2)), -2);
    }
}

TEST_F(Results, DialToneReadsTheLinesCallState) {
    struct Row {
        const char* call;
        unsigned value;
    };
    // Only the exact text "Dialing" gives 31. Another case or a trailing blank counts as not
    // dialing and gives 63, just as "Idle" does.
    for (const Row& r : {Row{"Dialing", 31}, Row{"Idle", 63}, Row{"dialing", 63}, Row{"Dialing ", 63}}) {
        SCOPED_TRACE(r.call);
        sim.clearRequests();
        auto line = zero<SipLineRecord>();
        line.nPort = 2;
        put(line.aCallStatus, r.call);
        sim.setRule(0x40d4, Rule::replyWith(line));
        // Has just two entries, unlike the fixture's array of four: the port in nLocate[1] is the
        // last entry a caller has to supply.
        int two[2] = {1, 2};
        unsigned v = 0;
        ASSERT_EQ(Tr104PhysicalInterfaceTestDialTone(0, &v, two), 0);
        EXPECT_EQ(v, r.value);
        auto asked = zero<SipLineRecord>();
        asked.nPort = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(0x40d4).record<SipLineRecord>(), asked));
        // The call must leave the caller's location as it was.
        EXPECT_EQ(two[1], 2);
    }
    // Under H.248 the call state is accepted without effect: no "Dialing", so 63.
    setProtocol(kH248);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestDialTone), 63u);
    // Without a protocol there is no call state to ask for, so the result is -1 and the value
    // stays 5.
    setProtocol(0);
    unsigned v = 5;
    EXPECT_EQ(Tr104PhysicalInterfaceTestDialTone(0, &v, port(1)), -1);
    EXPECT_EQ(v, 5u);
}

// ------------------------------------------------------------ fixed answers

TEST_F(Results, FixedAnswers) {
    // Both functions answer 1 without asking the gateway, and a set is accepted without effect.
    // Flag and port are still checked, so a fixed answer does not mean that any argument passes.
    for (WordFn fn : {Tr104PhysicalInterfaceTestForeignEMF, Tr104PhysicalInterfaceTestDcSignature}) {
        EXPECT_EQ(word(fn, 2), 1u);
        unsigned v = 0;
        EXPECT_EQ(fn(1, &v, port(2)), 0);
        EXPECT_EQ(fn(2, &v, port(2)), -2);
        EXPECT_EQ(fn(0, &v, port(3)), -2);
    }
    // The set prints the port but no value.
    auto p = printed([&] { unsigned v = 0; return Tr104PhysicalInterfaceTestForeignEMF(1, &v, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "set line[1] ForeignEMF \n")) << p.out;
    p = printed([&] { unsigned v = 0; return Tr104PhysicalInterfaceTestDcSignature(0, &v, port(2)); });
    EXPECT_TRUE(printedLine(p.out, "get line[2] *pDcSignature[1]\n")) << p.out;
    float f = 5;
    // The break time is fixed at 0 and, unlike the two answers above, refuses a set with -2.
    EXPECT_EQ(Tr104PhysicalInterfaceTestDialToneBreakTime(0, &f, port(1)), 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(Tr104PhysicalInterfaceTestDialToneBreakTime(1, &f, port(1)), -2);
    expectNothingSent();
}

// ------------------------------------------------------- dial tone draw time

TEST_F(Results, DrawTimeIsWholeSecondsOfTheProtocolsRecord) {
    struct Row {
        std::uint32_t ms;
        float seconds;
    };
    // The milliseconds are divided as whole numbers, so 1999 gives 1 and 999 gives 0. The largest
    // word must be taken as unsigned, 4294967295 to 4294967; read as signed it would be -1. The
    // result is below 2 to the 24th, so a float holds it exactly.
    for (const Row& r : {Row{1999, 1.0f}, Row{999, 0.0f}, Row{2000, 2.0f}, Row{4294967295u, 4294967.0f}}) {
        SCOPED_TRACE(r.ms);
        sim.clearRequests();
        setProtocol(kSip);
        auto sip = zero<SipLineRecord>();
        sip.nPort = 2;
        sip.nDialToneDrawTime = r.ms;
        // Both protocols ask with the same command, 0x59, but each sends and expects its own
        // record. Only the protocol tells the library how to read the reply.
        sim.setRule(0x59, Rule::replyWith(sip));
        // 0 is a valid result in this table, so the start value has to be something else.
        float v = -1;
        ASSERT_EQ(Tr104PhysicalInterfaceTestDialToneDrawTime(0, &v, port(2)), 0);
        EXPECT_EQ(v, r.seconds);
        auto asked = zero<SipLineRecord>();
        asked.nPort = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(0x59).record<SipLineRecord>(), asked));

        sim.clearRequests();
        setProtocol(kH248);
        auto h248 = zero<H248PortStatusRecord>();
        h248.cPort = 1;
        // The time is placed by its byte position in the H.248 record, and memcpy writes it there
        // without needing an aligned pointer of that type.
        std::memcpy(reinterpret_cast<unsigned char*>(&h248) + 164, &r.ms, sizeof r.ms);
        sim.setRule(0x59, Rule::replyWith(h248));
        v = -1;
        ASSERT_EQ(Tr104PhysicalInterfaceTestDialToneDrawTime(0, &v, port(1)), 0);
        EXPECT_EQ(v, r.seconds);
        auto askedH248 = zero<H248PortStatusRecord>();
        askedH248.cPort = 1;
        EXPECT_TRUE(sameRecord(onlyRequest(0x59).record<H248PortStatusRecord>(), askedH248));
    }
    // Keeps its -1 through both calls below, the refused set and the read without a protocol.
    float v = -1;
    EXPECT_EQ(Tr104PhysicalInterfaceTestDialToneDrawTimeSip(1, &v, port(1)), -2);
    setProtocol(0);
    EXPECT_EQ(Tr104PhysicalInterfaceTestDialToneDrawTime(0, &v, port(1)), -1);
    EXPECT_EQ(v, -1.0f);
}

// ------------------------------------------------------ through the store

TEST_F(Results, StoreGivesResultsOfAFinishedTest) {
    useStore(tr104sim::Protocol::Sip);
    // Before any test the results are empty texts: they read 0.
    EXPECT_EQ(number(Tr104PhysicalInterfaceTestABCapacitance), 0);
    unsigned v = 0;
    // Writing any outer line verdict starts the outer line test, so the ringer verdict also
    // provides the voltages and resistances read below.
    ASSERT_EQ(Tr104PhysicalInterfaceTestRinger(1, &v, port(1)), 0);
    char state[32] = {};
    // The state is asked three times with no waiting in between, and by then the store must report
    // the test as finished.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Tr104PhysicalInterfaceTestState(0, state, port(1)), 0);
    EXPECT_STREQ(state, "Complete");
    EXPECT_EQ(number(Tr104PhysicalInterfaceTestABDCVoltage), 48);
    EXPECT_EQ(number(Tr104PhysicalInterfaceTestRingerEquivalence), 1);
    EXPECT_GT(number(Tr104PhysicalInterfaceTestABInsulationResistance), 1000);
    char text[32] = {};
    ASSERT_EQ(Tr104PhysicalInterfaceTestConclusion(0, text, port(1)), 0);
    EXPECT_STREQ(text, "Normal");
    // The maximum is still 0 from SetUp and so sets no upper limit. With a minimum of 1, the
    // ringer number 1 lies just inside.
    unsigned min = 1;
    ASSERT_EQ(Tr104PhysicalInterfaceTestRingerEquivalenceMin(1, &min, port(1)), 0);
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestRinger), 1u);
    // Both voltage thresholds are still 0, so the 48 volts read above are not judged hazardous.
    EXPECT_EQ(word(Tr104PhysicalInterfaceTestHazardousPotential), 1u);
    float draw = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceTestDialToneDrawTime(0, &draw, port(2)), 0);
    EXPECT_EQ(draw, 1.0f);
}

}  // namespace
