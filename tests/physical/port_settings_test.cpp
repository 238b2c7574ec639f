// Port settings: the dial mode under its three commands, the reverse pole kept
// by the library under H.248 and asked under SIP, the Kc type with its signed
// port test, the caller identity values and port names held in the library,
// and the flash times whose multiple-of-ten test comes before their range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "physical/physical_fixture.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/tr104.h"

namespace {

using tr104::FlashTimeRecord;
using tr104::H248PortStatusRecord;
using tr104::KcTypeRecord;
using tr104::PortDialModeRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

// Gives the tests below their own suite name and adds no state. Google Test builds a new fixture
// object for each test, so the nLocate array inside starts again at 1, 1, 0, 0 whatever port an
// earlier test chose.
class PortSettings : public tr104test::PhysicalFixture {};
// Has the same helpers, but its client kind makes exchanges fail, so calls that pass their
// parameter checks end in -1 instead of a reply.
class PortSettingsUnreachable : public tr104test::PhysicalUnreachable {};

// Serves as reply, as expected set request and, with mode 0, as expected get request, because a
// get sends the port and leaves the mode word zero.
PortDialModeRecord dialMode(std::uint32_t port, std::uint32_t mode) {
    auto r = zero<PortDialModeRecord>();
    r.nPort = port;
    r.nDialMode = mode;
    return r;
}

// Only the port is filled. Used as it is, this is the request a get should send; a test that wants
// a reply or a set request adds the one field it is about.
SipLineRecord sipLine(std::uint32_t port) {
    auto r = zero<SipLineRecord>();
    r.nPort = port;
    return r;
}

// The H.248 record keeps its port in the signed byte cPort, not in an nPort word as the SIP line
// record does, so the two helpers cannot share a body.
H248PortStatusRecord h248Port(std::int8_t port) {
    auto r = zero<H248PortStatusRecord>();
    r.cPort = port;
    return r;
}

// ---------------------------------------------------------------- dial mode

// The common function uses 0x5c / 0x5d under every protocol, also while none is known.
TEST_F(PortSettings, DialModeUsesThePortDialModeCommandsUnderEveryProtocol) {
    // The text is what the caller's buffer should hold afterwards. For a refused code that is the
    // text it held before the call.
    struct Row {
        std::uint32_t mode;
        int rc;
        const char* text;
    };
    // Code 3 has no name: the call returns -1 and must leave the buffer alone.
    const Row rows[] = {{0, 0, "First"}, {1, 0, "DTMF"}, {2, 0, "Pulse"}, {3, -1, "unchanged"}};
    // Protocol 0 stands for none known. The common function has to work there too, so neither its
    // command nor its record may depend on the protocol.
    for (unsigned protocol : {kSip, kH248, 0u}) {
        setProtocol(protocol);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(protocol) + " mode " + std::to_string(r.mode));
            // Drops the requests of earlier rows, since onlyRequest below expects to find this
            // row's request alone.
            sim.clearRequests();
            sim.setRule(0x5d, Rule::replyWith(dialMode(2, r.mode)));
            // Filled beforehand so that a write on the error path would show. The successful rows
            // must replace this text.
            char text[16] = "unchanged";
            const auto p = printed([&] { return Tr104PhysicalInterfaceDialMode(0, text, port(2)); });
            EXPECT_EQ(p.rc, r.rc);
            EXPECT_STREQ(text, r.text);
            // The request carries port 2 and mode 0 in every row, so neither the old buffer text
            // nor the mode from an earlier reply leaks into a get.
            EXPECT_TRUE(sameRecord(onlyRequest(0x5d).record<PortDialModeRecord>(), dialMode(2, 0)));
            if (r.rc == 0)
                EXPECT_TRUE(printedLine(p.out, "get port[2] dial mode[" + std::string(r.text) + "] ok \n")) << p.out;
            else
                EXPECT_TRUE(printedLine(p.out, "get port[2] dial mode error \n")) << p.out;
        }
    }
}

// On a set the name is turned into its code before anything is sent, and a name that does not
// match ends the call there with -2.
TEST_F(PortSettings, DialModeSetSendsTheCodeOfAnExactName) {
    struct Row {
        const char* text;
        int rc;
        std::uint32_t mode;
    };
    // The match is exact: lower case, a trailing blank and an empty text are all refused. The mode
    // of a refused row is only a filler and is not compared.
    const Row rows[] = {{"First", 0, 0}, {"DTMF", 0, 1}, {"Pulse", 0, 2}, {"dtmf", -2, 0}, {"DTMF ", -2, 0}, {"", -2, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        sim.clearRequests();
        // The call takes a writable char pointer, so the constant name is copied into a local
        // buffer first.
        char text[16];
        std::strcpy(text, r.text);
        const auto p = printed([&] { return Tr104PhysicalInterfaceDialMode(1, text, port(1)); });
        EXPECT_EQ(p.rc, r.rc);
        if (r.rc == 0) {
            // The code is the same one a get translates back: "Pulse" on port 1 has to go out as
            // port 1, mode 2.
            EXPECT_TRUE(sameRecord(onlyRequest(0x5c).record<PortDialModeRecord>(), dialMode(1, r.mode)));
        } else {
            // The refused name is printed between the brackets as given, so the empty text shows
            // as a pair of brackets with nothing in it.
            EXPECT_TRUE(printedLine(p.out, "set port[1] dial mode[" + std::string(r.text) + "] error\n")) << p.out;
            expectNothingSent();
        }
    }
}

// The protocols' own entry points: the SIP line record's byte at 393, the H.248 port record's at 138.
TEST_F(PortSettings, DialModeEntryPointsWorkOnTheProtocolRecords) {
    // The reply differs from the expected request only in cDialMode. Code 2 must come back as
    // "Pulse", while the request is compared with a line record that holds nothing but port 2.
    auto sipReply = sipLine(2);
    sipReply.cDialMode = 2;
    sim.setRule(0x40e1, Rule::replyWith(sipReply));
    char text[16] = {};
    EXPECT_EQ(Tr104PhysicalInterfaceDialModeSip(0, text, port(2)), 0);
    EXPECT_STREQ(text, "Pulse");
    EXPECT_TRUE(sameRecord(onlyRequest(0x40e1).record<SipLineRecord>(), sipLine(2)));

    sim.clearRequests();
    std::strcpy(text, "DTMF");
    EXPECT_EQ(Tr104PhysicalInterfaceDialModeSip(1, text, port(1)), 0);
    // A set sends a line record with the port and the dial mode filled and the rest zero, so
    // "DTMF" on port 1 is sipLine(1) with cDialMode 1.
    auto sipSent = sipLine(1);
    sipSent.cDialMode = 1;
    EXPECT_TRUE(sameRecord(onlyRequest(0x40e0).record<SipLineRecord>(), sipSent));

    sim.clearRequests();
    // Kept in a variable because the last step sends it again with another code. The protocol is
    // not switched here: the H.248 entry point is called directly and uses the H.248 record
    // although the client was opened under SIP.
    auto h248Reply = h248Port(1);
    h248Reply.cDialMode = 1;
    sim.setRule(0x3071, Rule::replyWith(h248Reply));
    EXPECT_EQ(Tr104PhysicalInterfaceDialModeH248(0, text, port(1)), 0);
    EXPECT_STREQ(text, "DTMF");
    EXPECT_TRUE(sameRecord(onlyRequest(0x3071).record<H248PortStatusRecord>(), h248Port(1)));

    sim.clearRequests();
    std::strcpy(text, "Pulse");
    EXPECT_EQ(Tr104PhysicalInterfaceDialModeH248(1, text, port(2)), 0);
    // The set goes out as 0x3070, next to the get's 0x3071, and again carries only port and mode.
    auto h248Sent = h248Port(2);
    h248Sent.cDialMode = 2;
    EXPECT_TRUE(sameRecord(onlyRequest(0x3070).record<H248PortStatusRecord>(), h248Sent));

    sim.clearRequests();
    // Code 5 has no name. As in the common function the result is -1, and the text put into the
    // buffer before the call must survive.
    h248Reply.cDialMode = 5;
    sim.setRule(0x3071, Rule::replyWith(h248Reply));
    std::strcpy(text, "unchanged");
    EXPECT_EQ(Tr104PhysicalInterfaceDialModeH248(0, text, port(1)), -1);
    EXPECT_STREQ(text, "unchanged");
}

// ------------------------------------------------------------- reverse pole

TEST_F(PortSettings, H248ReversePoleIsKeptPerPortInTheLibrary) {
    // Under H.248 the common function has to take the branch that works on the library's own
    // value. The check at the end of the test relies on this, since no call here may cause a
    // request.
    setProtocol(kH248);
    // Neither 0 nor 1, so the first read can only pass by writing the value.
    unsigned value = 7;
    // Both ports are expected to read 1 before this test has set anything.
    for (int n : {1, 2}) {
        EXPECT_EQ(Tr104PhysicalInterfaceReversePole(0, &value, port(n)), 0);
        EXPECT_EQ(value, 1u);
    }
    value = 0;
    EXPECT_EQ(Tr104PhysicalInterfaceReversePole(1, &value, port(1)), 0);
    // Only 0 and 1 can be stored. The refused 2 must not replace the 0 stored just before, which
    // the next read of port 1 confirms.
    value = 2;
    const auto p = printed([&] { return Tr104PhysicalInterfaceReversePole(1, &value, port(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "ReversePole param error \n")) << p.out;
    EXPECT_EQ(Tr104PhysicalInterfaceReversePole(0, &value, port(1)), 0);
    EXPECT_EQ(value, 0u);
    // Port 2 still reads 1 after port 1 was set to 0, so the ports have separate values. Reading
    // through the H.248 entry point also shows that it and the common function share one store.
    EXPECT_EQ(Tr104PhysicalInterfaceReversePoleH248(0, &value, port(2)), 0);
    EXPECT_EQ(value, 1u);
    expectNothingSent();
}

// Under SIP the byte in the line record and the caller's value use different codes, so reading and
// writing are checked with separate tables.
TEST_F(PortSettings, SipReversePoleReadsOneAndTwoAsOnAndSetsTwo) {
    struct Read {
        signed char stored;
        unsigned value;
    };
    // The test is not simply for nonzero: 1 and 2 read as 1, while 3 and -1 read as 0. The byte is
    // signed, hence the negative row.
    for (const Read& r : {Read{0, 0}, Read{1, 1}, Read{2, 1}, Read{3, 0}, Read{-1, 0}}) {
        SCOPED_TRACE(static_cast<int>(r.stored));
        sim.clearRequests();
        auto reply = sipLine(2);
        reply.cPolarityReversal = r.stored;
        sim.setRule(0x40d8, Rule::replyWith(reply));
        // Outside the possible results, so a read that returns 0 without writing shows.
        unsigned value = 9;
        EXPECT_EQ(Tr104PhysicalInterfaceReversePole(0, &value, port(2)), 0);
        EXPECT_EQ(value, r.value);
        EXPECT_TRUE(sameRecord(onlyRequest(0x40d8).record<SipLineRecord>(), sipLine(2)));
    }
    struct Write {
        unsigned value;
        int rc;
        signed char sent;
    };
    // Here value is the caller's code and sent the record's byte. The caller's 1 goes out as 2 and
    // 0 stays 0, but 2 from the caller is refused, even though 2 is a code the record itself may
    // hold.
    for (const Write& w : {Write{1, 0, 2}, Write{0, 0, 0}, Write{2, -2, 0}}) {
        SCOPED_TRACE(w.value);
        sim.clearRequests();
        unsigned value = w.value;
        const auto p = printed([&] { return Tr104PhysicalInterfaceReversePoleSip(1, &value, port(1)); });
        EXPECT_EQ(p.rc, w.rc);
        if (w.rc == 0) {
            auto sent = sipLine(1);
            sent.cPolarityReversal = w.sent;
            EXPECT_TRUE(sameRecord(onlyRequest(0x40d7).record<SipLineRecord>(), sent));
        } else {
            // The expected text starts with a blank. As printedLine puts "] " in front of it, the
            // debug line must have two blanks after the bracket.
            EXPECT_TRUE(printedLine(p.out, " reversepole param error.\n")) << p.out;
            expectNothingSent();
        }
    }
}

// With no protocol known there is no way to choose between the kept value and an exchange, so the
// call returns -1 and leaves the caller's value at 5.
TEST_F(PortSettings, ReversePoleNeedsAProtocolAndChecksPointerThenPort) {
    unsigned value = 5;
    setProtocol(0);
    EXPECT_EQ(Tr104PhysicalInterfaceReversePole(0, &value, port(1)), -1);
    EXPECT_EQ(value, 5u);
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        // Both arguments are wrong here, null pointer and port 9. The line that is printed names
        // the pointer, which shows it is tested first.
        auto p = printed([&] { return Tr104PhysicalInterfaceReversePole(0, nullptr, port(9)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, pReversePoleEnable is null\n")) << p.out;
        // The numbers just below and just above the valid ports 1 and 2, and a negative one.
        for (int n : {0, 3, -1}) {
            p = printed([&] { return Tr104PhysicalInterfaceReversePole(0, &value, port(n)); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=" + std::to_string(n) + "\n")) << p.out;
        }
        // A flag of 2 is neither get (0) nor set (1) and is refused even with a good pointer and
        // port.
        EXPECT_EQ(Tr104PhysicalInterfaceReversePole(2, &value, port(1)), -2);
    }
    expectNothingSent();
}

// ----------------------------------------------------------------- Kc type

TEST_F(PortSettings, KcTypeTextsAndSignedPortTest) {
    struct Read {
        std::uint32_t code;
        const char* text;
    };
    // Codes 2 and 7 both read as "disable", so unlike the dial mode an unlisted code is a valid
    // answer and not an error.
    for (const Read& r : {Read{0, "16Kc"}, Read{1, "12Kc"}, Read{2, "disable"}, Read{7, "disable"}}) {
        SCOPED_TRACE(r.code);
        sim.clearRequests();
        auto reply = zero<KcTypeRecord>();
        reply.nPort = 2;
        reply.nKcType = r.code;
        sim.setRule(0x201b, Rule::replyWith(reply));
        char text[16] = {};
        EXPECT_EQ(Tr104PhysicalInterfaceKcType(0, text, port(2)), 0);
        EXPECT_STREQ(text, r.text);
        // The get request holds port 2 and a zero type. The type from the reply must not be in it.
        auto request = zero<KcTypeRecord>();
        request.nPort = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(0x201b).record<KcTypeRecord>(), request));
    }
    // Every port number below 3, compared as a signed number, is sent as it is.
    for (int n : {0, -5, 2}) {
        SCOPED_TRACE(n);
        sim.clearRequests();
        char text[16] = "12Kc";
        EXPECT_EQ(Tr104PhysicalInterfaceKcType(1, text, port(n)), 0);
        auto sent = zero<KcTypeRecord>();
        sent.nPort = n;
        // "12Kc" goes out as code 1, the code that reads as "12Kc" above. The numbers 0 and -5
        // must arrive in nPort unchanged instead of being refused as they are by the reverse pole.
        sent.nKcType = 1;
        EXPECT_TRUE(sameRecord(onlyRequest(0x201a).record<KcTypeRecord>(), sent));
    }
    // Removes the last accepted set, so that the final check covers only the calls from here on.
    sim.clearRequests();
    char text[16] = "disable";
    // 3 is the first port number refused. The name "disable" is valid, so the port alone causes
    // the error.
    auto p = printed([&] { return Tr104PhysicalInterfaceKcType(1, text, port(3)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, port is invaild\n")) << p.out;
    std::strcpy(text, "12kc");
    p = printed([&] { return Tr104PhysicalInterfaceKcType(1, text, port(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, " Kc Type param error.\n")) << p.out;
    p = printed([&] { return Tr104PhysicalInterfaceKcType(0, nullptr, port(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pKcType is null\n")) << p.out;
    std::strcpy(text, "unchanged");
    // The H.248 entry point accepts both directions without effect. It returns 0 even for a null
    // text and port 7, so it checks neither, and the get leaves the caller's text alone.
    EXPECT_EQ(Tr104PhysicalInterfaceKcTypeH248(0, text, port(1)), 0);
    EXPECT_EQ(Tr104PhysicalInterfaceKcTypeH248(1, nullptr, port(7)), 0);
    EXPECT_STREQ(text, "unchanged");
    expectNothingSent();
}

// ------------------------------------------- values held in the library

TEST_F(PortSettings, CallerIdentityTimingAndPolarityAreHeldInTheLibrary) {
    // None of the three calls in this test takes nLocate: each value exists once for the library,
    // not once per port.
    char when[36] = {};
    EXPECT_EQ(Tr104PhysicalInterfaceClipWhen(0, when), 0);
    EXPECT_STREQ(when, "AfterRing");
    // The name must match in case as well, so this one is refused with -2 and the correct spelling
    // below is accepted.
    std::strcpy(when, "beforering");
    auto p = printed([&] { return Tr104PhysicalInterfaceClipWhen(1, when); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, " ClipWhen param error.\n")) << p.out;
    std::strcpy(when, "BeforeRing");
    EXPECT_EQ(Tr104PhysicalInterfaceClipWhen(1, when), 0);
    // Empties the buffer that was just used for the set. Without this the next read would pass
    // even if it wrote nothing.
    std::memset(when, 0, sizeof when);
    EXPECT_EQ(Tr104PhysicalInterfaceClipWhen(0, when), 0);
    EXPECT_STREQ(when, "BeforeRing");

    unsigned value = 9;
    EXPECT_EQ(Tr104PhysicalInterfaceClipReversePole(0, &value), 0);
    EXPECT_EQ(value, 0u);
    value = 2;
    p = printed([&] { return Tr104PhysicalInterfaceClipReversePole(1, &value); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, " ClipReversePole param error.\n")) << p.out;
    value = 1;
    EXPECT_EQ(Tr104PhysicalInterfaceClipReversePole(1, &value), 0);
    // Replaces the 1 that was just set, so that the 1 expected below has to come from the library.
    value = 9;
    EXPECT_EQ(Tr104PhysicalInterfaceClipReversePole(0, &value), 0);
    EXPECT_EQ(value, 1u);

    value = 9;
    EXPECT_EQ(Tr104PhysicalInterfaceMWIRingFlag(0, &value), 0);
    EXPECT_EQ(value, 0u);
    // The value is 0 here, the same as the flag already reads. The write is refused all the same,
    // so the refusal depends on the direction and not on the value.
    p = printed([&] { return Tr104PhysicalInterfaceMWIRingFlag(1, &value); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "not support write MWIRingFlag\n")) << p.out;

    // The plus sign turns each lambda into a plain function pointer. The lambdas have different
    // types otherwise and could not stand in one list.
    for (auto call : {+[] { return Tr104PhysicalInterfaceClipWhen(0, nullptr); },
                      +[] { return Tr104PhysicalInterfaceClipReversePole(0, nullptr); },
                      +[] { return Tr104PhysicalInterfaceMWIRingFlag(0, nullptr); }})
        EXPECT_EQ(call(), -2);
    EXPECT_EQ(Tr104PhysicalInterfaceClipWhen(2, when), -2);
    expectNothingSent();
}

TEST_F(PortSettings, PortNamesAndNumbersAreReadOnly) {
    // "PORT2" needs six bytes with its terminator.
    char name[8] = {};
    unsigned id = 0;
    EXPECT_EQ(Tr104PhysicalInterfacePort(0, name, port(2)), 0);
    EXPECT_STREQ(name, "PORT2");
    EXPECT_EQ(Tr104PhysicalInterfacePort(0, name, port(1)), 0);
    EXPECT_STREQ(name, "PORT1");
    // The identifier is the port number itself.
    EXPECT_EQ(Tr104PhysicalInterfaceID(0, &id, port(2)), 0);
    EXPECT_EQ(id, 2u);
    // Pointer and port are valid, so the set flag is what gets refused, and the printed line
    // repeats it.
    auto p = printed([&] { return Tr104PhysicalInterfacePort(1, name, port(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nFlag[1]\n")) << p.out;
    EXPECT_EQ(Tr104PhysicalInterfaceID(1, &id, port(1)), -2);
    EXPECT_EQ(Tr104PhysicalInterfacePort(0, name, port(3)), -2);
    p = printed([&] { return Tr104PhysicalInterfaceID(0, &id, port(0)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=0\n")) << p.out;
    p = printed([&] { return Tr104PhysicalInterfacePort(0, nullptr, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "param error, pPhyInterfacePort is null\n")) << p.out;
    p = printed([&] { return Tr104PhysicalInterfaceID(0, nullptr, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "param error, pPhyInterfaceID is null\n")) << p.out;
    // The refused calls in between used the same two variables. They must still hold the results
    // of the last good reads, "PORT1" and 2.
    EXPECT_STREQ(name, "PORT1");
    EXPECT_EQ(id, 2u);
}

// -------------------------------------------------------------- flash times

TEST_F(PortSettings, FlashTimesTestTheMultipleOfTenBeforeTheRange) {
    using Fn = int (*)(int, unsigned int*) noexcept;
    // Both flash functions have the same signature without nLocate, so one table can drive them.
    // The mask is meaningful only for rows that are accepted.
    struct Row {
        const char* name;
        Fn fn;
        unsigned value;
        int rc;
        const char* message;  // for a refused value
        std::uint32_t mask;
    };
    // 195 breaks both rules and gets the multiple-of-ten message, which fixes the order of the
    // tests. 190 and 2510 are multiples and fail only the range, and 200 and 2500 are accepted
    // edges. For the down time 0 counts as a multiple of ten and falls to the range test, so 10 is
    // the smallest accepted value although the message says 1.
    const Row rows[] = {
        {"up 205", Tr104PhysicalInterfaceFlashUpTime, 205, -2, "flash up time must be in multiples of 10\r\n", 0},
        {"up 195", Tr104PhysicalInterfaceFlashUpTime, 195, -2, "flash up time must be in multiples of 10\r\n", 0},
        {"up 190", Tr104PhysicalInterfaceFlashUpTime, 190, -2, "flash up time out of range <200-2500ms>.\r\n", 0},
        {"up 2510", Tr104PhysicalInterfaceFlashUpTime, 2510, -2, "flash up time out of range <200-2500ms>.\r\n", 0},
        {"up 200", Tr104PhysicalInterfaceFlashUpTime, 200, 0, nullptr, 2},
        {"up 2500", Tr104PhysicalInterfaceFlashUpTime, 2500, 0, nullptr, 2},
        {"down 5", Tr104PhysicalInterfaceFlashDownTime, 5, -2, "flash down time must be in multiples of 10\r\n", 0},
        {"down 0", Tr104PhysicalInterfaceFlashDownTime, 0, -2, "flash down time out of range <1-2500ms>.\r\n", 0},
        {"down 2510", Tr104PhysicalInterfaceFlashDownTime, 2510, -2, "flash down time out of range <1-2500ms>.\r\n", 0},
        {"down 10", Tr104PhysicalInterfaceFlashDownTime, 10, 0, nullptr, 1},
        {"down 2500", Tr104PhysicalInterfaceFlashDownTime, 2500, 0, nullptr, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        unsigned value = r.value;
        const auto p = printed([&] { return r.fn(1, &value); });
        EXPECT_EQ(p.rc, r.rc);
        if (r.rc == 0) {
            // Both times travel in one record, and the mask says which one is meant: 2 for up, 1
            // for down. The other word has to stay zero in the request.
            auto sent = zero<FlashTimeRecord>();
            sent.nMask = r.mask;
            (r.mask == 2 ? sent.nFlashUpTime : sent.nFlashDownTime) = r.value;
            EXPECT_TRUE(sameRecord(onlyRequest(0x2001).record<FlashTimeRecord>(), sent));
        } else {
            EXPECT_TRUE(printedLine(p.out, r.message)) << p.out;
            // A value that breaks both rules, such as 195, would print a second line if the range
            // were still tested after the first refusal.
            EXPECT_EQ(tr104test::countOf(p.out, "\n["), 1) << p.out;  // one test, one line
            expectNothingSent();
        }
    }
}

// Two different numbers in the reply make an exchange of the two words visible.
TEST_F(PortSettings, FlashTimesReadTheirWordOfTheSharedRecord) {
    auto reply = zero<FlashTimeRecord>();
    reply.nFlashDownTime = 300;
    reply.nFlashUpTime = 700;
    sim.setRule(0x2002, Rule::replyWith(reply));
    unsigned up = 0, down = 0;
    EXPECT_EQ(Tr104PhysicalInterfaceFlashUpTime(0, &up), 0);
    EXPECT_EQ(Tr104PhysicalInterfaceFlashDownTime(0, &down), 0);
    EXPECT_EQ(up, 700u);
    EXPECT_EQ(down, 300u);
    // Each get makes its own exchange. The two requests are identical zero records with the same
    // command, so the choice between up and down is made only when the reply is read.
    const auto reqs = sent(2);
    ASSERT_EQ(reqs.size(), 2u);
    for (const auto& req : reqs) {
        EXPECT_EQ(req.cmd, 0x2002u);
        EXPECT_TRUE(sameRecord(req.record<FlashTimeRecord>(), zero<FlashTimeRecord>()));
    }
    auto p = printed([&] { return Tr104PhysicalInterfaceFlashUpTime(0, nullptr); });
    EXPECT_TRUE(printedLine(p.out, "param error, pFlashUpTime is null\n")) << p.out;
    p = printed([&] { return Tr104PhysicalInterfaceFlashDownTime(3, &down); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nFlag[3]\n")) << p.out;
}

// ---------------------------------------------------------------- failures

TEST_F(PortSettingsUnreachable, FailedExchangesSayWhatFailed) {
    using TextFn = int (*)(int, char*, int*) noexcept;
    using WordFn = int (*)(int, unsigned int*) noexcept;
    // A known protocol is needed for the reverse pole calls below. With none they would return -1
    // as well, but without reaching the exchange whose message is checked.
    setProtocol(kSip);
    // The value is both the input and the text expected afterwards. Set rows need a valid name,
    // because a bad one would end in -2 before the exchange.
    struct TextRow {
        TextFn fn;
        int nFlag;
        const char* value;
        const char* message;
    };
    // The protocol entry points print the same messages as the common function, so the message
    // does not tell which of them was called.
    const TextRow texts[] = {
        {Tr104PhysicalInterfaceDialMode, 0, "", "get port[1] dial mode error \n"},
        {Tr104PhysicalInterfaceDialMode, 1, "DTMF", "SET_PORT_DIAL_MODE_ID msg snd failed.\n"},
        {Tr104PhysicalInterfaceDialModeSip, 1, "DTMF", "SET_PORT_DIAL_MODE_ID msg snd failed.\n"},
        {Tr104PhysicalInterfaceDialModeH248, 0, "", "get port[1] dial mode error \n"},
        {Tr104PhysicalInterfaceKcType, 0, "", "get Physical Interface Kc Type error.\n"},
        {Tr104PhysicalInterfaceKcType, 1, "16Kc", "SET_KC_TYPE_ID msg snd failed.\n"},
    };
    for (const TextRow& r : texts) {
        SCOPED_TRACE(r.message);
        char text[16];
        std::strcpy(text, r.value);
        const auto p = printed([&] { return r.fn(r.nFlag, text, port(1)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(printedLine(p.out, r.message)) << p.out;
        EXPECT_STREQ(text, r.value);
    }
    // 1 is a valid value for the set further down, so that call gets past its value check and
    // fails only in the exchange.
    unsigned value = 1;
    auto p = printed([&] { return Tr104PhysicalInterfaceReversePole(0, &value, port(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get ReversePole error \n")) << p.out;
    p = printed([&] { return Tr104PhysicalInterfaceReversePole(1, &value, port(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "SET_REVERSE_POLE_ID msg snd failed.\n")) << p.out;

    struct WordRow {
        WordFn fn;
        int nFlag;
        const char* message;
    };
    const WordRow words[] = {
        {Tr104PhysicalInterfaceFlashUpTime, 0, "get flash up time error \n"},
        {Tr104PhysicalInterfaceFlashDownTime, 0, "get flash down time error \n"},
        {Tr104PhysicalInterfaceFlashUpTime, 1, "SET_CODEC_TIME_ID msg snd failed.\n"},
        {Tr104PhysicalInterfaceFlashDownTime, 1, "SET_CODEC_TIME_ID msg snd failed.\n"},
    };
    for (const WordRow& r : words) {
        SCOPED_TRACE(r.message);
        // 500 is a multiple of ten and within both ranges, so the sets fail in the exchange and
        // not in the checks. After a failed get the same number shows that the caller's value was
        // not touched.
        value = 500;
        p = printed([&] { return r.fn(r.nFlag, &value); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(printedLine(p.out, r.message)) << p.out;
        EXPECT_EQ(value, 500u);
    }
}

// ------------------------------------------------------ through the store

TEST_F(PortSettings, StoreKeepsWhatWasSet) {
    // Runs the same steps under both protocols. The dial mode, Kc type and flash times do not
    // depend on the protocol, while the reverse pole is kept in the record under SIP and in the
    // library under H.248.
    for (auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        SCOPED_TRACE(static_cast<unsigned>(protocol));
        useStore(protocol);
        setProtocol(static_cast<unsigned>(protocol));
        char text[16] = "Pulse";
        ASSERT_EQ(Tr104PhysicalInterfaceDialMode(1, text, port(2)), 0);
        // Empties the buffer so that "Pulse" below must come from the get and not from the text
        // used for the set.
        std::strcpy(text, "");
        ASSERT_EQ(Tr104PhysicalInterfaceDialMode(0, text, port(2)), 0);
        EXPECT_STREQ(text, "Pulse");
        // Port 1 still reads its own "DTMF" after port 2 was set, so the dial mode is kept per
        // port.
        ASSERT_EQ(Tr104PhysicalInterfaceDialMode(0, text, port(1)), 0);
        EXPECT_STREQ(text, "DTMF");

        std::strcpy(text, "12Kc");
        ASSERT_EQ(Tr104PhysicalInterfaceKcType(1, text, port(1)), 0);
        std::strcpy(text, "");
        ASSERT_EQ(Tr104PhysicalInterfaceKcType(0, text, port(1)), 0);
        EXPECT_STREQ(text, "12Kc");

        unsigned up = 900, down = 0;
        ASSERT_EQ(Tr104PhysicalInterfaceFlashUpTime(1, &up), 0);
        up = 0;
        ASSERT_EQ(Tr104PhysicalInterfaceFlashUpTime(0, &up), 0);
        // The set above sent a zero down word with the mask for up only. The down time read here
        // must not have become 0 through it.
        ASSERT_EQ(Tr104PhysicalInterfaceFlashDownTime(0, &down), 0);
        EXPECT_EQ(up, 900u);
        EXPECT_NE(down, 0u);  // the store's own down time is kept

        unsigned pole = 0;
        ASSERT_EQ(Tr104PhysicalInterfaceReversePole(1, &pole, port(1)), 0);
        // Not a possible result, so the 0 expected below must have been written by the get.
        pole = 7;
        ASSERT_EQ(Tr104PhysicalInterfaceReversePole(0, &pole, port(1)), 0);
        EXPECT_EQ(pole, 0u);
    }
}

}  // namespace
