// Line services under SIP and H.248: the byte each service reads and writes
// in the line service record, the caller ID texts, the hotline and error
// texts within their fields, the lines each member takes, the dispatch of the
// common functions, and round trips through the store.
#include "tr104/line_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "line_services/service_fixture.hpp"
#include "support/capture.hpp"
#include "tr104/params/line_services/records.hpp"

namespace {

using tr104::H248CallerIdRecord;
using tr104::SipLineErrorRecord;
using tr104::SipLineServiceRecord;
using tr104::SipMcidRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

using WordFn = int (*)(unsigned int, unsigned int*, unsigned int*);
using TextFn = int (*)(unsigned int, char*, unsigned int*);
using ServiceByte = std::uint8_t SipLineServiceRecord::*;

// A get of a word or text member through one signature, for tables of both.
template <WordFn F>
int word(void* value, unsigned* loc) {
    // The flag is fixed at 0, which makes the call a get. The cast gives the member the pointer
    // type it expects, so the caller must pass storage that is aligned for an unsigned int.
    return F(0, static_cast<unsigned*>(value), loc);
}
template <TextFn F>
int text(void* value, unsigned* loc) {
    // The same for text members. The member gets no length, so the caller's storage has to hold
    // the longest text that the member can write.
    return F(0, static_cast<char*>(value), loc);
}

// Builds the record a request should carry: zero throughout except the line and, when a field is
// given, that one byte. With no field it is the record of a get, which names the line and nothing
// else.
SipLineServiceRecord serviceRecord(unsigned line, ServiceByte field = nullptr, std::uint8_t value = 0) {
    auto r = zero<SipLineServiceRecord>();
    r.nPort = line;
    if (field != nullptr) r.*field = value;
    return r;
}

// The fixture's helpers carry the tests: line(n) gives the location argument whose third word is
// the line, printed() returns the result of a call together with its output, and onlyRequest()
// fetches the single request expected for a command.
class LineServices : public tr104test::ServiceFixture {};

// ------------------------------------------------ the line service record

TEST_F(LineServices, GetsReadTheirByteOfTheLineServiceRecord) {
    // A row stores one byte in the reply and lists the return code and the word that the caller
    // should see.
    struct Row {
        const char* name;
        WordFn fn;
        unsigned cmd;
        ServiceByte field;
        std::uint8_t stored;
        int rc;
        unsigned value;
    };
    // The same byte can mean different things to different members. With ucConference at 5 the
    // three-way flag hands on 5, but the session count turns anything other than 0 into 2. The
    // caller ID flag reduces modes 2 and 3 to 1, and for mode 4 it fails after writing 0.
    const Row rows[] = {
        {"caller id off", Tr104LineCallerIdFlag, 0x40bb, &SipLineServiceRecord::ucCallerIdMode, 0, 0, 0},
        {"caller id FSK", Tr104LineCallerIdFlag, 0x40bb, &SipLineServiceRecord::ucCallerIdMode, 2, 0, 1},
        {"caller id DTMF", Tr104LineCallerIdFlag, 0x40bb, &SipLineServiceRecord::ucCallerIdMode, 3, 0, 1},
        {"caller id unknown mode", Tr104LineCallerIdFlag, 0x40bb, &SipLineServiceRecord::ucCallerIdMode, 4, -1, 0},
        {"call waiting", Tr104LineCallWaitingFlag, 0x40bd, &SipLineServiceRecord::ucCallWaiting, 1, 0, 1},
        {"three-way", Tr104LineCall3wayFlag, 0x40c3, &SipLineServiceRecord::ucConference, 5, 0, 5},
        {"sessions with conference", Tr104LineMaxSessions, 0x40c3, &SipLineServiceRecord::ucConference, 5, 0, 2},
        {"sessions without", Tr104LineMaxSessions, 0x40c3, &SipLineServiceRecord::ucConference, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        // Every other byte of the reply is set, so a read of the wrong byte shows.
        SipLineServiceRecord reply;
        std::memset(&reply, 0x77, sizeof reply);
        reply.nPort = 2;
        // Line and field are written after the fill, because the fill would otherwise overwrite
        // them.
        reply.*r.field = r.stored;
        sim.setRule(r.cmd, Rule::replyWith(reply));
        // None of the rows expects 0x5555, so a member that leaves the word alone cannot pass by
        // luck.
        unsigned value = 0x5555;
        EXPECT_EQ(r.fn(0, &value, line(2)), r.rc);
        EXPECT_EQ(value, r.value);
        // A get sends the line and zeros; the 0x77 bytes belong to the reply and must not be found
        // in the request.
        EXPECT_TRUE(sameRecord(onlyRequest(r.cmd).record<SipLineServiceRecord>(), serviceRecord(2)));
    }
}

// The caller's word goes out as its low-order byte on either byte order: 0x101 sends 0x01.
TEST_F(LineServices, SetsCarryOnlyTheirByteOfTheLineServiceRecord) {
    // A row pairs the word that the caller passes with the one byte that should go out, so the
    // conversion can be read off directly.
    struct Row {
        const char* name;
        WordFn fn;
        unsigned value;
        unsigned cmd;
        ServiceByte field;
        std::uint8_t sent;
    };
    // The flags for call waiting and three-way cut the word down to its low byte, so 0x100
    // switches the service off although the word is not zero. The caller ID flag compares instead:
    // 1 sends mode 1, while 7 sends 0. The session count sends one less than the value given.
    const Row rows[] = {
        {"call waiting 0x101", Tr104LineCallWaitingFlag, 0x101, 0x40bc, &SipLineServiceRecord::ucCallWaiting, 0x01},
        {"call waiting 0x100", Tr104LineCallWaitingFlag, 0x100, 0x40bc, &SipLineServiceRecord::ucCallWaiting, 0x00},
        {"three-way 0x101", Tr104LineCall3wayFlag, 0x101, 0x40c1, &SipLineServiceRecord::ucConference, 0x01},
        {"three-way 0x12345678", Tr104LineCall3wayFlag, 0x12345678, 0x40c1, &SipLineServiceRecord::ucConference, 0x78},
        {"caller id on", Tr104LineCallerIdFlag, 1, 0x40ba, &SipLineServiceRecord::ucCallerIdMode, 1},
        {"caller id 7 is off", Tr104LineCallerIdFlag, 7, 0x40ba, &SipLineServiceRecord::ucCallerIdMode, 0},
        {"one session", Tr104LineMaxSessions, 1, 0x40c1, &SipLineServiceRecord::ucConference, 0},
        {"two sessions", Tr104LineMaxSessions, 2, 0x40c1, &SipLineServiceRecord::ucConference, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        unsigned value = r.value;
        EXPECT_EQ(r.fn(1, &value, line(2)), 0);
        // The comparison covers the whole record, so a set that also writes a neighbouring byte
        // fails here.
        EXPECT_TRUE(sameRecord(onlyRequest(r.cmd).record<SipLineServiceRecord>(), serviceRecord(2, r.field, r.sent)));
    }
}

// The count is compared as a full word. 0x101 is refused and printed as 257, although its low byte
// alone would be a valid 1.
TEST_F(LineServices, MaxSessionsRefusesOtherCounts) {
    for (unsigned value : {0u, 3u, 0x101u}) {
        const auto p = printed([&] { return Tr104LineMaxSessions(1, &value, line(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find("] param error, line[1] max sessions is[" + std::to_string(value) + "] excess to 2\n"),
                  std::string::npos)
            << p.out;
    }
    expectNothingSent();
}

// ----------------------------------------------------------- caller ID mode

TEST_F(LineServices, SipCallerIdModeTexts) {
    // Pairs the stored mode with the text and the return code. An unknown mode needs all three,
    // since it fails and still writes a text.
    struct Row {
        std::uint8_t mode;
        int rc;
        const char* text;
    };
    // Modes 1 and 2 both read as FSK. Mode 9 gives -1 but leaves "FSK" in the buffer, so callers
    // have to look at the return code before they use the text.
    const Row rows[] = {{0, 0, "DISABLED"}, {1, 0, "FSK"}, {2, 0, "FSK"}, {3, 0, "DTMF"}, {9, -1, "FSK"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        sim.clearRequests();
        sim.setRule(0x40bb, Rule::replyWith(serviceRecord(1, &SipLineServiceRecord::ucCallerIdMode, r.mode)));
        // The starting text makes a get that writes nothing fail the comparison.
        char text[16] = "unchanged";
        EXPECT_EQ(Tr104CallerIdMode(0, text, line(1)), r.rc);
        EXPECT_STREQ(text, r.text);
    }
}

TEST_F(LineServices, SipCallerIdModeLineZeroAsksLineOneAndSetsLineZero) {
    sim.setRule(0x40bb, Rule::replyWith(serviceRecord(1, &SipLineServiceRecord::ucCallerIdMode, 3)));
    char text[16] = {};
    EXPECT_EQ(Tr104CallerIdMode(0, text, line(0)), 0);
    EXPECT_STREQ(text, "DTMF");
    EXPECT_TRUE(sameRecord(onlyRequest(0x40bb).record<SipLineServiceRecord>(), serviceRecord(1)));

    struct Row {
        const char* text;
        int rc;
        std::uint8_t mode;
    };
    // The texts a get returns are not all accepted by a set. DISABLED can be read but gives -2
    // when written, so switching caller ID off goes through the flag member. The match is exact,
    // which is why "fsk" and the empty text are refused.
    const Row rows[] = {{"FSK", 0, 1}, {"DTMF", 0, 3}, {"DISABLED", -2, 0}, {"fsk", -2, 0}, {"", -2, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        sim.clearRequests();
        // The member takes a char pointer that is not const, so the text is copied into a writable
        // buffer first.
        char value[16];
        std::strcpy(value, r.text);
        EXPECT_EQ(Tr104CallerIdMode(1, value, line(0)), r.rc);
        if (r.rc == 0)
            EXPECT_TRUE(sameRecord(onlyRequest(0x40ba).record<SipLineServiceRecord>(),
                                   serviceRecord(0, &SipLineServiceRecord::ucCallerIdMode, r.mode)));
        else
            expectNothingSent();
    }
    unsigned* three = line(3);
    EXPECT_EQ(Tr104CallerIdMode(0, text, three), -2);
}

// Under H.248 the mode belongs to the gateway and not to a line. It travels in its own record with
// other commands, and a get asks with a record of zeros.
TEST_F(LineServices, H248CallerIdModeIsTheGatewaysSignallingWord) {
    setProtocol(kH248);
    struct Row {
        std::uint32_t signalling;
        const char* text;
    };
    // The whole word is compared with 8: a byte of it, on either byte order, is not the mode.
    for (const Row& r : {Row{8, "DTMF"}, Row{0, "FSK"}, Row{1, "FSK"}, Row{0x108, "FSK"}, Row{0x08000000, "FSK"},
                         Row{0x0800, "FSK"}}) {
        SCOPED_TRACE(r.signalling);
        sim.clearRequests();
        auto reply = zero<H248CallerIdRecord>();
        reply.nCallerIdSignalling = r.signalling;
        sim.setRule(0x3047, Rule::replyWith(reply));
        char text[16] = {};
        EXPECT_EQ(Tr104CallerIdMode(0, text, line(7)), 0);  // the H.248 setting reads no line
        EXPECT_STREQ(text, r.text);
        EXPECT_TRUE(sameRecord(onlyRequest(0x3047).record<H248CallerIdRecord>(), zero<H248CallerIdRecord>()));
    }
    // The H.248 function is called directly for the set and takes no line. FSK is written as 0,
    // although a get also reads other words, such as 1, as FSK.
    for (const Row& r : {Row{8, "DTMF"}, Row{0, "FSK"}}) {
        SCOPED_TRACE(r.text);
        sim.clearRequests();
        char text[16];
        std::strcpy(text, r.text);
        EXPECT_EQ(Tr104CallerIdModeH248(1, text), 0);
        auto expected = zero<H248CallerIdRecord>();
        // A set carries a mask beside the value, while the record of a get leaves it at 0.
        expected.usMask = 2;
        expected.nCallerIdSignalling = r.signalling;
        EXPECT_TRUE(sameRecord(onlyRequest(0x3046).record<H248CallerIdRecord>(), expected));
    }
    sim.clearRequests();
    // DISABLED is refused here just as under SIP, and a null text is refused for a get as well.
    char bad[16] = "DISABLED";
    EXPECT_EQ(Tr104CallerIdModeH248(1, bad), -2);
    EXPECT_EQ(Tr104CallerIdModeH248(0, nullptr), -2);
    expectNothingSent();
}

// ---------------------------------------------------------- texts and words

TEST_F(LineServices, HotlineNumberFitsItsFieldOrIsRefused) {
    // The longest number that fits is 65 characters, one less than the 66 bytes the terminator
    // needs in all. The next length, 66, has to fail before anything is sent, because a number cut
    // short would dial somewhere else.
    const std::string longest(65, '7');
    char value[80];
    std::strcpy(value, longest.c_str());
    EXPECT_EQ(Tr104LineHotlineNum(1, value, line(2)), 0);
    auto expected = zero<SipLineRecord>();
    expected.nPort = 2;
    // Copies the characters without a terminator; the zeroed record already has one behind them.
    std::memcpy(expected.aTextValue, longest.data(), longest.size());
    EXPECT_TRUE(sameRecord(onlyRequest(0x40c8).record<SipLineRecord>(), expected));

    sim.clearRequests();
    std::strcpy(value, std::string(66, '7').c_str());
    const auto p = printed([&] { return Tr104LineHotlineNum(1, value, line(2)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_NE(p.out.find("] param error, line HotlineNum len too long\n"), std::string::npos) << p.out;
    expectNothingSent();

    // A reply that fills the field is handed on within it.
    auto reply = zero<SipLineRecord>();
    // The reply's number has no terminator of its own. The display name is filled with X, so a
    // read past the end of the number would bring an X into the result.
    std::memset(reply.aTextValue, '5', sizeof reply.aTextValue);
    std::memset(reply.aDisplayName, 'X', sizeof reply.aDisplayName);
    sim.setRule(0x40c9, Rule::replyWith(reply));
    std::memset(value, '#', sizeof value);
    EXPECT_EQ(Tr104LineHotlineNum(0, value, line(1)), 0);
    EXPECT_EQ(std::string(value), std::string(65, '5'));
    // The 65 characters and the terminator take value[0] to value[65], so value[66] is the first
    // byte that must be untouched.
    EXPECT_EQ(value[66], '#');
}

// The four bytes of 0x01020304 differ, so a wrong byte order or a shifted offset changes the
// value. The set hands on 0xFFFFFFFF unchanged, which leaves limits on the delay to the caller.
TEST_F(LineServices, HotlineDelayIsTheWordAt404) {
    auto reply = zero<SipLineRecord>();
    reply.nHotlineDelay = 0x01020304;
    sim.setRule(0x40cb, Rule::replyWith(reply));
    unsigned value = 0;
    EXPECT_EQ(Tr104LineHotlineDelay(0, &value, line(1)), 0);
    EXPECT_EQ(value, 0x01020304u);

    sim.clearRequests();
    value = 0xFFFFFFFF;  // no range check
    EXPECT_EQ(Tr104LineHotlineDelay(1, &value, line(2)), 0);
    auto expected = zero<SipLineRecord>();
    expected.nPort = 2;
    expected.nHotlineDelay = 0xFFFFFFFF;
    EXPECT_TRUE(sameRecord(onlyRequest(0x40ca).record<SipLineRecord>(), expected));
}

// Code and phrase share one record type but are asked for with separate commands, so reading both
// takes two exchanges. Registration and port status each have their own pair.
TEST_F(LineServices, ErrorCodesAndPhrasesOfALine) {
    auto reply = zero<SipLineErrorRecord>();
    reply.nErrorCode = 503;
    std::strcpy(reply.aErrorPhrase, "Service Unavailable");
    // The four commands get the same reply, so a member that sends the wrong one of them is caught
    // by onlyRequest and not by its value.
    for (unsigned cmd : {0x40aeu, 0x40afu, 0x40b5u, 0x40b6u}) sim.setRule(cmd, Rule::replyWith(reply));
    struct Row {
        WordFn code;
        TextFn phrase;
        unsigned codeCmd;
        unsigned phraseCmd;
    };
    for (const Row& r : {Row{Tr104RegisterErrorCode, Tr104RegisterErrorPharse, 0x40ae, 0x40af},
                         Row{Tr104PortStatusErrorCode, Tr104PortStatusErrorPharse, 0x40b5, 0x40b6}}) {
        sim.clearRequests();
        unsigned code = 0;
        EXPECT_EQ(r.code(0, &code, line(2)), 0);
        EXPECT_EQ(code, 503u);
        // The record of the request holds just the line; code and phrase stay zero in both kinds
        // of get.
        auto expected = zero<SipLineErrorRecord>();
        expected.nPort = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(r.codeCmd).record<SipLineErrorRecord>(), expected));
        sim.clearRequests();
        char phrase[64] = {};
        EXPECT_EQ(r.phrase(0, phrase, line(2)), 0);
        EXPECT_STREQ(phrase, "Service Unavailable");
        EXPECT_TRUE(sameRecord(onlyRequest(r.phraseCmd).record<SipLineErrorRecord>(), expected));
        // A set is refused with -2 before the value is used, for the code and for the phrase.
        EXPECT_EQ(r.code(1, &code, line(2)), -2);  // read only
        EXPECT_EQ(r.phrase(1, phrase, line(2)), -2);
    }
}

// A phrase that fills all 64 bytes is handed on as 63 characters and its terminator, never read past.
TEST_F(LineServices, ErrorPhraseFillingItsFieldIsTerminatedWithinTheCallersBuffer) {
    auto reply = zero<SipLineErrorRecord>();
    // Leaves no zero byte in the field, so the length of the text has to come from the field size.
    std::memset(reply.aErrorPhrase, 'p', sizeof reply.aErrorPhrase);
    sim.setRule(0x40af, Rule::replyWith(reply));
    char buffer[80];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(Tr104RegisterErrorPharse(0, buffer, line(1)), 0);
    EXPECT_EQ(std::string(buffer), std::string(63, 'p'));
    // The text and its terminator end at buffer[63], and the byte after them must keep its fill.
    EXPECT_EQ(buffer[64], '#');
}

TEST_F(LineServices, CallerIdFormatIsPassedThroughWithoutTheLine) {
    sim.setRule(0x40a3, Rule::replyWith(std::uint32_t{0xABCD}));
    unsigned value = 0x5555;
    EXPECT_EQ(Tr104SetCalleridFormat(0, &value, line(0)), 0);
    EXPECT_EQ(value, 0xABCDu);
    EXPECT_EQ(onlyRequest(0x40a3).record<std::uint32_t>(), 0u);  // asked with a zero word

    sim.clearRequests();
    value = 77;
    EXPECT_EQ(Tr104SetCalleridFormat(1, &value, line(2)), 0);
    EXPECT_EQ(onlyRequest(0x40a2).record<std::uint32_t>(), 77u);

    sim.clearRequests();
    // The three bad calls run inside one capture, so their codes are kept here and checked once
    // the output is complete.
    int rcs[3] = {};
    const std::string out = printed([&] {
                                rcs[0] = Tr104SetCalleridFormat(0, &value, line(3));
                                rcs[1] = Tr104SetCalleridFormat(0, nullptr, line(1));
                                rcs[2] = Tr104SetCalleridFormat(2, &value, line(1));
                                return 0;
                            }).out;
    for (int rc : rcs) EXPECT_EQ(rc, -2);
    // Unlike the other members, this one prints nothing about a null value, which is why the
    // search expects to find no such text.
    EXPECT_EQ(out.find("is null"), std::string::npos);  // a null value is refused silently
    EXPECT_NE(out.find("[Tr104CallerIdFormatSip,"), std::string::npos);
    EXPECT_NE(out.find("] Tr104CallerIdFormatSip param error, nFlag[2]\n"), std::string::npos);
    expectNothingSent();
}

TEST_F(LineServices, McidServiceCarriesTheLineInItsSecondWord) {
    auto reply = zero<SipMcidRecord>();
    reply.nMcidService = 9;
    sim.setRule(0x40ad, Rule::replyWith(reply));
    for (unsigned n : {0u, 2u}) {
        sim.clearRequests();
        unsigned value = 0;
        EXPECT_EQ(Tr104MCidService(0, &value, line(n)), 0);
        EXPECT_EQ(value, 9u);
        // The expected request keeps the service word at 0, so a member that sent the caller's
        // value along would fail.
        auto expected = zero<SipMcidRecord>();
        expected.nPort = n;
        EXPECT_TRUE(sameRecord(onlyRequest(0x40ad).record<SipMcidRecord>(), expected));
    }
    sim.clearRequests();
    unsigned value = 0;
    EXPECT_EQ(Tr104MCidService(1, &value, line(1)), -2);
    EXPECT_EQ(Tr104MCidService(0, &value, line(3)), -2);
    expectNothingSent();
}

// --------------------------------------------------------- argument checks

TEST_F(LineServices, LineFlagsRefuseBadArgumentsBeforeSending) {
    // The members share one set of checks, so a row needs only the function and the argument name
    // that its null message prints.
    struct Row {
        const char* name;
        WordFn fn;
        const char* arg;
    };
    const Row rows[] = {
        {"caller id flag", Tr104LineCallerIdFlag, "pLineCallerIdFlag"},
        {"call waiting", Tr104LineCallWaitingFlag, "pLineCallWaitingFlag"},
        {"three-way", Tr104LineCall3wayFlag, "pLineCall3wayFlag"},
        {"max sessions", Tr104LineMaxSessions, "pLineMaxSessions"},
        {"hotline delay", Tr104LineHotlineDelay, "pLineHotlineDelay"},
        {"register error code", Tr104RegisterErrorCode, "pRegistResult"},
        {"port status error code", Tr104PortStatusErrorCode, "pRegistResult"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        unsigned value = 1;
        for (unsigned n : {0u, 3u}) {
            const auto p = printed([&] { return r.fn(0, &value, line(n)); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_NE(p.out.find("] param error, nLocate[2]=" + std::to_string(n) + "\n"), std::string::npos) << p.out;
        }
        // The flag takes 0 for a get and 1 for a set, and 2 must be refused even with a good line
        // and value.
        const auto badFlag = printed([&] { return r.fn(2, &value, line(1)); });
        EXPECT_EQ(badFlag.rc, -2);
        EXPECT_NE(badFlag.out.find("] param error, nFlag[2]\n"), std::string::npos) << badFlag.out;
        const auto null = printed([&] { return r.fn(0, nullptr, line(1)); });
        EXPECT_EQ(null.rc, -2);
        EXPECT_NE(null.out.find(std::string("] param error, ") + r.arg + " is null\n"), std::string::npos) << null.out;
        // None of the refusals may write through the value pointer.
        EXPECT_EQ(value, 1u);
    }
    expectNothingSent();
}

// The common function hands over to the SIP one, so the name in the brackets ends in Sip although
// the test calls the common name. That name is what to search for when reading a log.
TEST_F(LineServices, DebugLinesNameTheLineAndTheCalledFunction) {
    sim.setRule(0x40bd, Rule::replyWith(serviceRecord(2, &SipLineServiceRecord::ucCallWaiting, 1)));
    unsigned value = 0;
    auto p = printed([&] { return Tr104LineCallWaitingFlag(0, &value, line(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_NE(p.out.find("[Tr104LineCallWaitingFlagSip,"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("] get line[2] call waiting flag [1].\n"), std::string::npos) << p.out;

    sim.setRule(0x40bb, Rule::replyWith(serviceRecord(1, &SipLineServiceRecord::ucCallerIdMode, 6)));
    // Starts at 42 so that the 0 expected below is known to come from the call. This failure
    // differs from a failed exchange, which leaves the value alone: here a reply did arrive, with
    // a mode that the flag cannot express.
    value = 42;
    p = printed([&] { return Tr104LineCallerIdFlag(0, &value, line(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_NE(p.out.find("] unknown caller id mode.\n"), std::string::npos) << p.out;
    EXPECT_EQ(value, 0u);  // written before the failure
}

// The caller ID flag's entry line names nFlag, the value and the line; a get has no value yet, and
// its line shows 0 whatever the caller's word holds.
TEST_F(LineServices, CallerIdFlagEntryLineShowsTheValueOfASetOnly) {
    // A valid mode lets the get row succeed, so its return code can be checked along with its
    // entry line.
    sim.setRule(0x40bb, Rule::replyWith(serviceRecord(2, &SipLineServiceRecord::ucCallerIdMode, 3)));
    struct Row {
        unsigned flag;
        unsigned value;
        unsigned line;
        const char* text;
    };
    // The first row starts with 0x5555 in the caller's word and must still print 0, because a get
    // has no input value. The last row does the same for a bad flag: the entry line comes before
    // the refusal and shows 0 too.
    const Row rows[] = {
        {0, 0x5555, 2, "nFlag[0], *pLineCallerIdFlag[0], nLocate[2]=2\n"},
        {1, 1, 1, "nFlag[1], *pLineCallerIdFlag[1], nLocate[2]=1\n"},
        {1, 7, 2, "nFlag[1], *pLineCallerIdFlag[7], nLocate[2]=2\n"},
        {2, 0x5555, 1, "nFlag[2], *pLineCallerIdFlag[0], nLocate[2]=1\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        unsigned value = r.value;
        const auto p = printed([&] { return Tr104LineCallerIdFlag(r.flag, &value, line(r.line)); });
        EXPECT_EQ(p.rc, r.flag == 2 ? -2 : 0);
        EXPECT_NE(p.out.find(std::string("[Tr104LineCallerIdFlagSip,")), std::string::npos) << p.out;
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        // Exactly one entry line per call, so the value is not printed a second time after a get
        // has filled it in.
        EXPECT_EQ(tr104test::countOf(p.out, "*pLineCallerIdFlag["), 1) << p.out;
    }
}

// A failed get gives -1, names what failed (the line asked for, where the text has one) and leaves
// every byte of the caller's value as it was.
TEST_F(LineServices, FailedGetsSayWhatFailedAndLeaveTheValue) {
    // Text and word members share the table through the word and text wrappers above, which give
    // them one pointer type. The line is part of the row because some messages name it and not
    // every member accepts 0.
    struct Row {
        const char* name;
        unsigned protocol;
        unsigned cmd;
        unsigned line;
        int (*get)(void* value, unsigned* loc);
        const char* text;
    };
    const Row rows[] = {
        {"caller id flag", kSip, 0x40bb, 2, word<Tr104LineCallerIdFlag>, "get line[2] caller id flag failed.\n"},
        {"caller id mode", kSip, 0x40bb, 2, text<Tr104CallerIdMode>, "get line[2] caller id mode failed.\n"},
        {"caller id mode of line 0", kSip, 0x40bb, 0, text<Tr104CallerIdMode>, "get line[1] caller id mode failed.\n"},
        {"H.248 caller id mode", kH248, 0x3047, 1, text<Tr104CallerIdMode>, "get param failed\n"},
        {"caller id format", kSip, 0x40a3, 2, word<Tr104SetCalleridFormat>, "get line[2] caller id format failed.\n"},
        {"call waiting", kSip, 0x40bd, 2, word<Tr104LineCallWaitingFlag>, "get line[2] call waiting flag failed.\n"},
        {"three-way", kSip, 0x40c3, 1, word<Tr104LineCall3wayFlag>, "get line[1] call 3 way flag failed.\n"},
        {"max sessions", kSip, 0x40c3, 2, word<Tr104LineMaxSessions>, "get line[2] max sessions failed.\n"},
        {"hotline number", kSip, 0x40c9, 2, text<Tr104LineHotlineNum>, "get line[2] HotlineNum failed.\n"},
        {"hotline delay", kSip, 0x40cb, 1, word<Tr104LineHotlineDelay>, "get line[1] HotlineDelay failed.\n"},
        {"mcid", kSip, 0x40ad, 0, word<Tr104MCidService>, "get mcid-service error \n"},
        {"register error code", kSip, 0x40ae, 1, word<Tr104RegisterErrorCode>, "get test result error \n"},
        {"register error phrase", kSip, 0x40af, 2, text<Tr104RegisterErrorPharse>, "get test result error \n"},
        {"port status error code", kSip, 0x40b5, 2, word<Tr104PortStatusErrorCode>, "get test result error \n"},
        {"port status error phrase", kSip, 0x40b6, 1, text<Tr104PortStatusErrorPharse>, "get test result error \n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set for each row, because one row in the middle needs H.248 and the next ones need SIP
        // again.
        setProtocol(r.protocol);
        sim.clearRequests();
        sim.setRule(r.cmd, Rule::failureMarker());
        // Large enough for the hotline text and aligned for the word members, as both kinds write
        // through the same pointer.
        alignas(8) unsigned char value[80];
        std::memset(value, 0x5A, sizeof value);
        const auto p = printed([&] { return r.get(value, line(r.line)); });
        // Several rows use the same command, and the marker should not outlive the row that set
        // it.
        sim.clearRule(r.cmd);
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        // Counting the fill bytes checks all 80 at once, so even a partial write or a lone
        // terminator is found.
        EXPECT_EQ(std::count(value, value + sizeof value, 0x5A), static_cast<long>(sizeof value));
        // Called for its own check that one request with this command went out; the failure must
        // come from the reply and not from a refusal before the send.
        onlyRequest(r.cmd);
    }
}

// ---------------------------------------------------------------- dispatch

TEST_F(LineServices, CommonFunctionsUnderH248AndWithNoProtocol) {
    // Describes what the common function answers when the protocol has no real implementation
    // behind it.
    struct Row {
        const char* name;
        WordFn fn;
        int get;  // under H.248; -100: 0 and the value stays
        int set;
    };
    // A value that no member returns, used to mark gets that report success and still write
    // nothing.
    constexpr int kUntouched = -100;
    // Three behaviours appear under H.248. The caller ID flag reads 1, some members return 0
    // without touching the value, and others return -1. A caller that relies on 0 alone may
    // therefore go on with its own old value.
    const Row rows[] = {
        {"caller id flag", Tr104LineCallerIdFlag, 1, 0},
        {"call waiting", Tr104LineCallWaitingFlag, kUntouched, 0},
        {"three-way", Tr104LineCall3wayFlag, kUntouched, 0},
        {"max sessions", Tr104LineMaxSessions, kUntouched, 0},
        {"caller id format", Tr104SetCalleridFormat, -1, -1},
        {"hotline delay", Tr104LineHotlineDelay, -1, -1},
        {"mcid", Tr104MCidService, -1, -1},
        {"register error code", Tr104RegisterErrorCode, kUntouched, 0},
        {"port status error code", Tr104PortStatusErrorCode, kUntouched, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setProtocol(kH248);
        unsigned value = 0x5555;
        const int rc = r.fn(0, &value, line(1));
        // Untouched and failing gets differ just in the return code; in both the word must still
        // hold 0x5555.
        if (r.get == kUntouched || r.get == -1) {
            EXPECT_EQ(rc, r.get == -1 ? -1 : 0);
            EXPECT_EQ(value, 0x5555u);
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(value, static_cast<unsigned>(r.get));
        }
        EXPECT_EQ(r.fn(1, &value, line(1)), r.set);
        // Protocol 0 selects no implementation, so each of these gets has to fail, including those
        // that succeed under H.248.
        setProtocol(0);
        EXPECT_EQ(r.fn(0, &value, line(1)), -1);
    }
    setProtocol(kH248);
    char text[80] = "unchanged";
    // Text members split in the same way: the hotline number fails, while the two error phrases
    // report 0 and leave the text as it was.
    EXPECT_EQ(Tr104LineHotlineNum(0, text, line(1)), -1);
    EXPECT_EQ(Tr104RegisterErrorPharse(0, text, line(1)), 0);
    EXPECT_EQ(Tr104PortStatusErrorPharse(0, text, line(1)), 0);
    EXPECT_STREQ(text, "unchanged");
    unsigned value = 0x5555;
    EXPECT_EQ(Tr104DialTonePattern(0, &value), -1);
    EXPECT_EQ(Tr104NoDialingBehaviour(0, &value), -1);
    EXPECT_EQ(value, 0x5555u);
    // The H.248 answers above are given locally, without an exchange.
    expectNothingSent();
}

// With no protocol selected, gets and sets both end in -1 and the caller's value survives. The
// text starts as "FSK", which the caller ID mode would accept in a set, so the failure is not
// caused by a bad text.
TEST_F(LineServices, TextAndDeviceMembersFailWithNoProtocol) {
    setProtocol(0);
    for (TextFn fn : {Tr104CallerIdMode, Tr104LineHotlineNum, Tr104RegisterErrorPharse, Tr104PortStatusErrorPharse}) {
        for (unsigned flag : {0u, 1u}) {
            char text[80] = "FSK";
            EXPECT_EQ(fn(flag, text, line(1)), -1);
            EXPECT_STREQ(text, "FSK");
        }
    }
    for (auto fn : {Tr104DialTonePattern, Tr104NoDialingBehaviour}) {
        unsigned value = 0x5555;
        EXPECT_EQ(fn(0, &value), -1);
        EXPECT_EQ(value, 0x5555u);
    }
    unsigned flag = 0x5555;
    // Checked separately because under H.248 this flag is answered by the common function itself;
    // with protocol 0 that answer must not be given.
    EXPECT_EQ(Tr104LineCallerIdFlag(0, &flag, line(1)), -1);
    EXPECT_EQ(flag, 0x5555u);
    expectNothingSent();
}

// Under H.248 the caller ID flag is answered by the common function, which checks its arguments itself.
TEST_F(LineServices, H248CallerIdFlagAnswerChecksItsArguments) {
    setProtocol(kH248);
    // The bracket holds the common name without a suffix, which shows that no protocol function
    // was reached.
    auto p = printed([&] { return Tr104LineCallerIdFlag(0, nullptr, line(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_NE(p.out.find("[Tr104LineCallerIdFlag,"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("] param error, pLineCallerIdFlag is null\n"), std::string::npos) << p.out;
    unsigned value = 0x5555;
    for (unsigned flag : {2u, 0xFFFFFFFFu}) {
        p = printed([&] { return Tr104LineCallerIdFlag(flag, &value, line(1)); });
        EXPECT_EQ(p.rc, -2);
        // The flag is printed as a signed number, so 0xFFFFFFFF appears as -1 in the message.
        EXPECT_NE(p.out.find("] param error, nFlag[" + std::to_string(static_cast<int>(flag)) + "]\n"),
                  std::string::npos)
            << p.out;
        EXPECT_EQ(value, 0x5555u);
    }
    // A set reports success and changes nothing. As the location is not read either, a null
    // pointer is accepted here, which the SIP side does not promise.
    EXPECT_EQ(Tr104LineCallerIdFlag(1, &value, nullptr), 0);  // nLocate is not read
    EXPECT_EQ(value, 0x5555u);
    expectNothingSent();
}

// Every member names its own value argument when it is null, before the line is looked at.
TEST_F(LineServices, NullValuesAreNamed) {
    // The members differ in signature, so each row wraps its call in a lambda without captures,
    // which converts to a plain function pointer.
    struct Row {
        unsigned protocol;
        int (*call)(unsigned* loc);
        const char* arg;
    };
    // The caller ID mode has three rows, because a get, a set and the H.248 path should each
    // report the same argument name.
    const Row rows[] = {
        {kSip, [](unsigned* l) { return Tr104CallerIdMode(0, nullptr, l); }, "pCallerIdMode"},
        {kSip, [](unsigned* l) { return Tr104CallerIdMode(1, nullptr, l); }, "pCallerIdMode"},
        {kH248, [](unsigned* l) { return Tr104CallerIdMode(1, nullptr, l); }, "pCallerIdMode"},
        {kSip, [](unsigned* l) { return Tr104LineHotlineNum(1, nullptr, l); }, "pLineHotlineNum"},
        {kSip, [](unsigned* l) { return Tr104RegisterErrorPharse(0, nullptr, l); }, "pRegFailReason"},
        {kSip, [](unsigned* l) { return Tr104PortStatusErrorPharse(0, nullptr, l); }, "pRegFailReason"},
        {kSip, [](unsigned* l) { return Tr104MCidService(0, nullptr, l); }, "pMCidService"},
        {kSip, [](unsigned*) { return Tr104DialTonePattern(0, nullptr); }, "pDialTonePattern"},
        {kSip, [](unsigned*) { return Tr104NoDialingBehaviour(0, nullptr); }, "pNoDialingBehaviour"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.arg) + " protocol " + std::to_string(r.protocol));
        setProtocol(r.protocol);
        const auto p = printed([&] { return r.call(line(7)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find(std::string("] param error, ") + r.arg + " is null\n"), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find("nLocate"), std::string::npos) << p.out;
    }
    expectNothingSent();
}

// Under SIP both members answer a get with a fixed 0 and send no request, so the 0 says nothing
// about the voice process. Sets and null values are refused with -2.
TEST_F(LineServices, DialTonePatternAndNoDialingBehaviourReadZeroWithoutAsking) {
    for (auto fn : {Tr104DialTonePattern, Tr104NoDialingBehaviour}) {
        unsigned value = 0x5555;
        EXPECT_EQ(fn(0, &value), 0);
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(fn(1, &value), -2);
        EXPECT_EQ(fn(0, nullptr), -2);
    }
    expectNothingSent();
}

// These functions return 0 without looking at their arguments: flag 5 and null pointers pass as
// well. Success from them does not mean that a value was read or stored.
TEST_F(LineServices, H248ImplementationsThatAreStubs) {
    unsigned value = 0x5555;
    EXPECT_EQ(Tr104LineCallWaitingFlagH248(0, &value, line(1)), 0);
    EXPECT_EQ(Tr104LineMaxSessionsH248(5, nullptr, nullptr), 0);
    EXPECT_EQ(value, 0x5555u);
    expectNothingSent();
}

// --------------------------------------------------------------- the store

TEST_F(LineServices, RoundTripsThroughTheSipStore) {
    // The simulator now keeps what is set and answers gets from it, so the members can be checked
    // against each other and not just against fixed replies.
    useStore(tr104sim::Protocol::Sip);
    char mode[16] = "DTMF";
    ASSERT_EQ(Tr104CallerIdMode(1, mode, line(2)), 0);
    unsigned flag = 0;
    ASSERT_EQ(Tr104LineCallerIdFlag(0, &flag, line(2)), 0);
    EXPECT_EQ(flag, 1u);  // DTMF is caller ID on
    // Mode and flag share one byte, and the flag knows only on and off. Writing back a flag of 1
    // that was read from a DTMF line changes the line to FSK, so code that restores settings
    // should write the mode after the flag.
    flag = 1;
    ASSERT_EQ(Tr104LineCallerIdFlag(1, &flag, line(2)), 0);
    ASSERT_EQ(Tr104CallerIdMode(0, mode, line(2)), 0);
    EXPECT_STREQ(mode, "FSK");  // turning it on makes it FSK
    flag = 0;
    ASSERT_EQ(Tr104LineCallerIdFlag(1, &flag, line(2)), 0);
    ASSERT_EQ(Tr104CallerIdMode(0, mode, line(2)), 0);
    EXPECT_STREQ(mode, "DISABLED");

    // Two sessions are stored as a conference byte of 1, which the three-way flag reads back as 1.
    // Setting either member therefore changes the other.
    unsigned sessions = 2;
    ASSERT_EQ(Tr104LineMaxSessions(1, &sessions, line(2)), 0);
    unsigned threeWay = 0;
    ASSERT_EQ(Tr104LineCall3wayFlag(0, &threeWay, line(2)), 0);
    EXPECT_EQ(threeWay, 1u);

    char hotline[66] = "*99#";
    ASSERT_EQ(Tr104LineHotlineNum(1, hotline, line(1)), 0);
    unsigned delay = 8;
    // The delay is set between writing and reading the number. Both use the same record type, so
    // this also shows that the record of the delay, with its empty text, does not wipe the stored
    // number.
    ASSERT_EQ(Tr104LineHotlineDelay(1, &delay, line(1)), 0);
    char readBack[66] = {};
    ASSERT_EQ(Tr104LineHotlineNum(0, readBack, line(1)), 0);
    EXPECT_STREQ(readBack, "*99#");
    // Cleared first, so that the 8 below has to come from the store.
    delay = 0;
    ASSERT_EQ(Tr104LineHotlineDelay(0, &delay, line(1)), 0);
    EXPECT_EQ(delay, 8u);

    // The low byte of 0x100 is 0, so the service ends up off, and the get replaces the caller's
    // 0x100 with 0.
    unsigned waiting = 0x100;
    ASSERT_EQ(Tr104LineCallWaitingFlag(1, &waiting, line(1)), 0);
    ASSERT_EQ(Tr104LineCallWaitingFlag(0, &waiting, line(1)), 0);
    EXPECT_EQ(waiting, 0u);
}

TEST_F(LineServices, RoundTripThroughTheH248Store) {
    // Store and protocol have to be switched together: the first decides what the simulator keeps,
    // the second which functions the library calls.
    useStore(tr104sim::Protocol::H248);
    setProtocol(kH248);
    char mode[16] = {};
    ASSERT_EQ(Tr104CallerIdMode(0, mode, line(1)), 0);
    EXPECT_STREQ(mode, "FSK");
    std::strcpy(mode, "DTMF");
    ASSERT_EQ(Tr104CallerIdMode(1, mode, line(1)), 0);
    // Empties the buffer, so the DTMF compared below cannot be left over from the set.
    std::memset(mode, 0, sizeof mode);
    ASSERT_EQ(Tr104CallerIdMode(0, mode, line(2)), 0);
    EXPECT_STREQ(mode, "DTMF");
}

// ------------------------------------------------------------ unreachable

class LineServicesUnreachable : public LineServices {
protected:
    // Makes the fixture open a client kind whose exchanges fail, so a set passes its argument
    // checks and then fails at sending.
    unsigned clientKind() const override { return kUnreachableKind; }
};

// A set that cannot be sent gives -1 and names what was not sent.
TEST_F(LineServicesUnreachable, FailedSetsSayWhatWasNotSent) {
    // The values live inside the lambdas, and texts are held in char arrays because the members
    // take writable pointers. Each value is one that the member accepts, which keeps the result at
    // -1 and not -2.
    struct Row {
        unsigned protocol;
        int (*set)(unsigned* loc);
        unsigned line;
        const char* text;
    };
    const Row rows[] = {
        {kSip, [](unsigned* l) { unsigned v = 1; return Tr104LineCallerIdFlag(1, &v, l); }, 2,
         "set line[2] caller id flag msg snd failed.\n"},
        {kSip, [](unsigned* l) { char v[] = "FSK"; return Tr104CallerIdMode(1, v, l); }, 0,
         "set line[0] caller id mode msg snd failed.\n"},
        {kH248, [](unsigned* l) { char v[] = "DTMF"; return Tr104CallerIdMode(1, v, l); }, 1,
         "send msg SET_CALLID_PARAM failed\n"},
        {kSip, [](unsigned* l) { unsigned v = 5; return Tr104SetCalleridFormat(1, &v, l); }, 1,
         "set line[1] caller id format msg snd failed.\n"},
        {kSip, [](unsigned* l) { unsigned v = 1; return Tr104LineCallWaitingFlag(1, &v, l); }, 2,
         "set line[2] call waiting flag msg snd failed.\n"},
        {kSip, [](unsigned* l) { unsigned v = 1; return Tr104LineCall3wayFlag(1, &v, l); }, 1,
         "set line[1] call 3 way flag msg snd failed.\n"},
        {kSip, [](unsigned* l) { unsigned v = 2; return Tr104LineMaxSessions(1, &v, l); }, 2,
         "set line[2] call conference flag msg snd failed.\n"},
        {kSip, [](unsigned* l) { char v[] = "1234"; return Tr104LineHotlineNum(1, v, l); }, 1,
         "set line[1] HotlineNum msg snd failed.\n"},
        {kSip, [](unsigned* l) { unsigned v = 3; return Tr104LineHotlineDelay(1, &v, l); }, 2,
         "set line[2] HotlineDelay msg snd failed.\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Chosen before the call, since the H.248 row between the SIP rows prints a message
        // without a line.
        setProtocol(r.protocol);
        const auto p = printed([&] { return r.set(line(r.line)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
    }
    expectNothingSent();
}

}  // namespace
