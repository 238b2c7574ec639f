// The operator's extension settings of the SIP user agent: the mask bit and
// field each set carries in the advance, fax and PBX records, the low-order
// bytes the one-byte values read, the texts copied within their fields, the
// words passed through, the line of the PBX functions, dispatch, failed
// exchanges and round trips through the store.
#include "tr104/sip_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "sip_agent/agent_fixture.hpp"
#include "support/capture.hpp"
#include "tr104/params/sip_agent/records.hpp"

namespace {

using tr104::SipAdvanceConfigRecord;
using tr104::SipFaxConfigRecord;
using tr104::SipPbxRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::zero;

using WordFn = int (*)(unsigned int, unsigned int*);
using ByteFn = int (*)(unsigned int, unsigned char*);
using TextFn = int (*)(unsigned int, char*);

using tr104test::bytesOf;
using tr104test::filled;
using tr104test::head;
using tr104test::zeroFrom;

// Builds the start of an expected request: a zeroed record with nothing but its mask set. The
// caller then fills the one field under test, so a byte comparison also shows a stray field. Left
// as it is, advance(1) is the record expected when the value is 0.
SipAdvanceConfigRecord advance(std::uint32_t mask) {
    auto r = zero<SipAdvanceConfigRecord>();
    r.nConfigMask = mask;
    return r;
}
// Same idea for the fax record, whose mask member is nMask rather than nConfigMask.
SipFaxConfigRecord fax(std::uint32_t mask) {
    auto r = zero<SipFaxConfigRecord>();
    r.nMask = mask;
    return r;
}
SipPbxRecord pbx(std::uint32_t mask, std::uint32_t line) {
    auto r = zero<SipPbxRecord>();
    r.nConfigMask = mask;
    r.nLine = line;
    return r;
}

// Adds a table-driven check of sets to the agent fixture. A row is compared in two parts, the
// record's own bytes and the zeros behind them, so the whole payload is accounted for.
class Extensions : public tr104test::AgentFixture {
protected:
    // A set of one value through one signature: a word, a byte or a line word.
    struct Set {
        const char* name;
        // A plain function pointer, so one table can hold setters of words, bytes and the PBX
        // flag. The loc argument matters to the PBX flag alone; the word and byte adapters ignore
        // it.
        int (*call)(unsigned value, unsigned* loc);
        unsigned value;
        unsigned cmd;
        // The bytes expected at the start of the payload; what follows them has to be zero.
        std::vector<std::uint8_t> record;
    };
    void expectSent(const Set& s) {
        SCOPED_TRACE(s.name);
        // Requests of earlier rows are dropped first, because onlyRequest expects exactly one
        // since the last clearing.
        sim.clearRequests();
        ASSERT_EQ(s.call(s.value, line(2)), 0);
        const auto req = onlyRequest(s.cmd);
        EXPECT_EQ(head(req, s.record.size()), s.record);
        EXPECT_TRUE(zeroFrom(req, s.record.size()));
    }
};

// The library function is a template argument, not a captured variable, so that each instance is
// an ordinary function that fits Set::call.
template <WordFn F>
int setWord(unsigned v, unsigned*) {
    return F(1, &v);
}
template <ByteFn F>
int setByte(unsigned v, unsigned*) {
    // Only the first byte belongs to the value. A function that read a whole word here would see
    // 0x5A in the other three bytes, and the value would no longer be 0 or 1. The cast keeps the
    // low-order byte, so table values have to stay within 0 to 255.
    unsigned char b[4] = {static_cast<unsigned char>(v), 0x5A, 0x5A, 0x5A};
    return F(1, b);
}
// The one adapter that passes the line on, as the PBX functions take it as a third argument.
int setPbxFlag(unsigned v, unsigned* loc) { return Tr104PbxDailingFlag(1, &v, loc); }

// ---------------------------------------------------------- masked records

TEST_F(Extensions, SetsCarryTheirMaskBitAndTheirFieldOnly) {
    // Each record has its own numbering of mask bits: 1, 2 and 4 in the advance record, 1, 2, 8,
    // 16 and 32 in the fax record. Bit 1 is therefore the JING mode in one and the fax process
    // mode in the other, and the command decides which is meant.
    auto jing = advance(1);
    jing.usJingCharMode = 1;
    auto cid = advance(2);
    cid.nCidHeadField = 1;  // widened into the 32-bit field
    auto codec = advance(4);
    codec.ucCodecPtPriority = 1;
    auto process = fax(1);
    process.nFaxProcessMode = 1;
    auto t38 = fax(2);
    t38.nT38SdpType = 1;
    auto modem = fax(8);
    modem.nFaxModemSwitch = 1;
    auto echo = fax(16);
    echo.nEchoCancelSwitch = 1;
    auto silence = fax(32);
    silence.nSilenceSuppSwitch = 1;
    auto pbxFlag = pbx(1, 2);
    pbxFlag.nPbxDailingFlag = 1;
    // The rows with value 0 expect a record that is zero but for its mask. The bit has to be sent
    // for a 0 too, since it alone tells "switch this off" from "leave this as it is".
    const Set rows[] = {
        {"JING 1", setWord<Tr104JINGCharMode>, 1, 0x406c, bytesOf(jing)},
        {"JING 0", setWord<Tr104JINGCharMode>, 0, 0x406c, bytesOf(advance(1))},
        {"caller ID header 1", setByte<Tr104CIDHeadField>, 1, 0x406c, bytesOf(cid)},
        {"caller ID header 0", setByte<Tr104CIDHeadField>, 0, 0x406c, bytesOf(advance(2))},
        {"codec priority 1", setByte<Tr104CodecAndPtPriority>, 1, 0x406c, bytesOf(codec)},
        {"fax process mode 1", setByte<Tr104FaxProcessMode>, 1, 0x403f, bytesOf(process)},
        {"T.38 SDP type 1", setByte<Tr104T38SDPType>, 1, 0x403f, bytesOf(t38)},
        {"T.38 SDP type 0", setByte<Tr104T38SDPType>, 0, 0x403f, bytesOf(fax(2))},
        {"fax/modem 1", setWord<Tr104FaxModemAttrFlag>, 1, 0x403f, bytesOf(modem)},
        {"echo cancel 1", setWord<Tr104EchoCancelAttrFlag>, 1, 0x403f, bytesOf(echo)},
        {"silence suppression 1", setWord<Tr104SilenceSuppAttrFlag>, 1, 0x403f, bytesOf(silence)},
        {"silence suppression 0", setWord<Tr104SilenceSuppAttrFlag>, 0, 0x403f, bytesOf(fax(32))},
        {"PBX flag 1 on line 2", setPbxFlag, 1, 0x4063, bytesOf(pbxFlag)},
    };
    for (const Set& s : rows) expectSent(s);
}

// A flag accepts 0 and 1. Anything else gives -2 and a line that names the argument and the value,
// and the request is never built into a message.
TEST_F(Extensions, FlagsRefuseTwoAndSendNothing) {
    struct Row {
        const char* name;
        int (*call)(unsigned value, unsigned* loc);
        unsigned value;
        const char* text;  // nullptr: no line
    };
    // The larger values guard against narrowing before the test: 0x10000 cut to 16 bits would be 0
    // and pass. The word functions print the value as signed, so 0xffffffff appears as -1, while a
    // byte of 255 appears as 255.
    const Row rows[] = {
        {"JING 2", setWord<Tr104JINGCharMode>, 2, "param error, pJINGCharMode [2] is error\n"},
        {"JING 0x10000", setWord<Tr104JINGCharMode>, 0x10000, "param error, pJINGCharMode [65536] is error\n"},
        {"caller ID header 2", setByte<Tr104CIDHeadField>, 2, "param error, pCIDHeadField [2] is error\n"},
        {"codec priority 255", setByte<Tr104CodecAndPtPriority>, 255,
         "param error, pCodecAndPtPriority [255] is error\n"},
        {"fax process mode 2", setByte<Tr104FaxProcessMode>, 2, "param error, pFaxProcessMode [2] is error\n"},
        {"T.38 SDP type 2", setByte<Tr104T38SDPType>, 2, "param error, pT38SDPType [2] is error\n"},
        {"fax/modem 2", setWord<Tr104FaxModemAttrFlag>, 2, "param error, pFaxModemAttrFlag [2] is error\n"},
        {"echo cancel 2", setWord<Tr104EchoCancelAttrFlag>, 2, "param error, pEchoCancelAttrFlag [2] is error\n"},
        {"silence suppression 0xffffffff", setWord<Tr104SilenceSuppAttrFlag>, 0xffffffff,
         "param error, pSilenceSuppAttrFlag [-1] is error\n"},
        {"PBX flag 2", setPbxFlag, 2, "param error, pPbxDailingFlag [2] is error\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto p = printed([&] { return r.call(r.value, line(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
    }
    // Requests are not cleared between the rows, so this one check covers the whole table.
    expectNothingSent();
}

// --------------------------------------------------------------- the gets

// The caller ID header field, the T.38 SDP type and the fax process mode are the low-order byte of
// their 32-bit field on any host: 0x00000101 reads 1 and 0x00000100 reads 0 (a read of the byte at
// the field's lowest address reads them the other way round on the big-endian target). The get
// writes one byte only.
TEST_F(Extensions, OneByteValuesReadTheLowOrderByteOfTheirField) {
    struct Row {
        const char* name;
        ByteFn fn;
        unsigned cmd;
        std::uint32_t field;
        unsigned char value;
    };
    // 0x101 on a big-endian host is stored as 00 00 01 01, so the byte at the lowest address would
    // give 0 instead of 1; 0x01000000 would give 1 instead of 0. The 0x100 rows show a get that
    // merely tests the word for being non-zero, which would give 1.
    const Row rows[] = {
        {"caller ID header 0x101", Tr104CIDHeadField, 0x406d, 0x00000101, 1},
        {"caller ID header 0x100", Tr104CIDHeadField, 0x406d, 0x00000100, 0},
        {"caller ID header 0x01000000", Tr104CIDHeadField, 0x406d, 0x01000000, 0},
        {"T.38 SDP type 0x101", Tr104T38SDPType, 0x4040, 0x00000101, 1},
        {"T.38 SDP type 0x100", Tr104T38SDPType, 0x4040, 0x00000100, 0},
        {"fax process mode 0x101", Tr104FaxProcessMode, 0x4040, 0x00000101, 1},
        {"fax process mode 0x100", Tr104FaxProcessMode, 0x4040, 0x00000100, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        // The command decides which record the reply has to be: 0x406d answers with the advance
        // record, 0x4040 with the fax record.
        if (r.cmd == 0x406d) {
            // The bytes around the field under test are 0x77, so a get that reads a neighbouring
            // field delivers 0x77 and not a plausible 0 or 1.
            auto reply = filled<SipAdvanceConfigRecord>();
            reply.nCidHeadField = r.field;
            sim.setRule(r.cmd, Rule::replyWith(reply));
        } else {
            auto reply = filled<SipFaxConfigRecord>();
            // Both functions read the same record, so the row's function selects the field. The
            // other field keeps 0x77 in every byte.
            if (r.fn == Tr104T38SDPType)
                reply.nT38SdpType = r.field;
            else
                reply.nFaxProcessMode = r.field;
            sim.setRule(r.cmd, Rule::replyWith(reply));
        }
        // The bytes after the first are guards: a get that stored a whole word would overwrite
        // them.
        unsigned char value[4] = {0x5A, 0x5A, 0x5A, 0x5A};
        ASSERT_EQ(r.fn(0, value), 0);
        EXPECT_EQ(value[0], r.value);
        EXPECT_EQ(value[1], 0x5A);
        EXPECT_EQ(value[2], 0x5A);
        EXPECT_EQ(value[3], 0x5A);
        // A get asks with the zeroed record.
        EXPECT_TRUE(zeroFrom(onlyRequest(r.cmd), 0));
        sim.clearRule(r.cmd);
    }
}

TEST_F(Extensions, FieldGetsReadTheirOwnField) {
    // Both replies are set up once and serve all the gets below. The fields that are not assigned
    // keep 0x77 bytes, so a read at a wrong offset does not give 0 or 1.
    auto adv = filled<SipAdvanceConfigRecord>();
    adv.usJingCharMode = 1;
    adv.ucCodecPtPriority = 1;
    auto fx = filled<SipFaxConfigRecord>();
    fx.nFaxModemSwitch = 1;
    // The one 0 between two switches that are 1, so taking a neighbour's value for the echo cancel
    // switch shows.
    fx.nEchoCancelSwitch = 0;
    fx.nSilenceSuppSwitch = 1;
    sim.setRule(0x406d, Rule::replyWith(adv));
    sim.setRule(0x4040, Rule::replyWith(fx));
    struct Row {
        const char* name;
        WordFn fn;
        unsigned value;
    };
    for (const Row& r : {Row{"JING", Tr104JINGCharMode, 1}, Row{"fax/modem", Tr104FaxModemAttrFlag, 1},
                         Row{"echo cancel", Tr104EchoCancelAttrFlag, 0},
                         Row{"silence suppression", Tr104SilenceSuppAttrFlag, 1}}) {
        SCOPED_TRACE(r.name);
        // Neither 0 nor 1, so a get that returns 0 without writing its result is noticed.
        unsigned value = 0x5555;
        ASSERT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, r.value);
    }
    // The codec priority flag is a byte of its own at offset 12.
    unsigned char priority[2] = {0x5A, 0x5A};
    // This function takes a byte and not a word, which is why it is not in the table above; the
    // second byte shows a write that is too wide.
    ASSERT_EQ(Tr104CodecAndPtPriority(0, priority), 0);
    EXPECT_EQ(priority[0], 1);
    EXPECT_EQ(priority[1], 0x5A);
}

// --------------------------------------------------------- the prompt tone

TEST_F(Extensions, PromptToneExchangesTheCallersByte) {
    // The second byte is not part of the value. It would appear in the payload at offset 1 if the
    // set copied more than one byte.
    unsigned char tone[2] = {7, 0x5A};
    ASSERT_EQ(Tr104PromptToneOfNoReg(1, tone), 0);
    auto req = onlyRequest(0x40a4);
    EXPECT_EQ(req.payload[0], 7);
    EXPECT_TRUE(zeroFrom(req, 1));

    sim.clearRequests();
    // The reply is longer than the value, and its surplus bytes must not reach the caller.
    const unsigned char reply[4] = {3, 0x77, 0x77, 0x77};
    sim.setRule(0x40a5, Rule::reply(reply, sizeof reply));
    // The get sends the caller's byte as its request, so 9 goes out before 3 comes back in the
    // same place. A caller therefore has to initialise the byte for a get as well.
    tone[0] = 9;
    ASSERT_EQ(Tr104PromptToneOfNoReg(0, tone), 0);
    EXPECT_EQ(tone[0], 3);
    EXPECT_EQ(tone[1], 0x5A);
    req = onlyRequest(0x40a5);
    EXPECT_EQ(req.payload[0], 9);
    EXPECT_TRUE(zeroFrom(req, 1));
}

// ------------------------------------------------------------------ words

// The flash-only switches, the maximum wait delay and the server type pass the caller's word: it is
// the request of a get and receives the reply, and a set sends it unchanged.
TEST_F(Extensions, WordsArePassedThrough) {
    struct Row {
        const char* name;
        WordFn fn;
        unsigned getCmd;
        unsigned setCmd;
    };
    // For the first three functions the get's command is one above the set's; for the server type
    // it is one below. The pair cannot be derived from one of its numbers by a common rule.
    const Row rows[] = {
        {"call waiting", Tr104CallWaitingOnlyFlash, 0x4095, 0x4094},
        {"conference", Tr104CallConferenceOnlyFlash, 0x4097, 0x4096},
        {"max wait delay", Tr104MaxWaitDelay, 0x4099, 0x4098},
        {"server type", Tr104VoiceSeverType, 0x40b7, 0x40b8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        // These words have no range check: a value with all bits set is sent, where the on/off
        // flags of the other records would refuse it with -2.
        unsigned value = 0xFFFFFFFF;
        ASSERT_EQ(r.fn(1, &value), 0);
        auto req = onlyRequest(r.setCmd);
        EXPECT_EQ(head(req, 4), bytesOf(std::uint32_t{0xFFFFFFFF}));
        EXPECT_TRUE(zeroFrom(req, 4));

        sim.clearRequests();
        // Four different bytes, so a swapped, shifted or partly copied word cannot compare equal.
        sim.setRule(r.getCmd, Rule::replyWith(std::uint32_t{0x01020304}));
        // A get sends what the variable held before the call, so the request has to show this
        // value although the variable then receives the reply.
        value = 0xCAFEF00D;
        ASSERT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, 0x01020304u);
        EXPECT_EQ(head(onlyRequest(r.getCmd), 4), bytesOf(std::uint32_t{0xCAFEF00D}));
        sim.clearRule(r.getCmd);
    }
}

// ---------------------------------------------------------- transfer codes

// A set copies at most 19 characters of the caller's terminated text into a zeroed 20-byte record,
// never the bytes after the text; a get delivers at most 19 characters and the terminator.
TEST_F(Extensions, TransferCodesStayWithinTwentyBytes) {
    struct Row {
        TextFn fn;
        unsigned getCmd;
        unsigned setCmd;
    };
    for (const Row& r : {Row{Tr104AttentedTransferCode, 0x409b, 0x409a},
                         Row{Tr104UnattentedTransferCode, 0x409d, 0x409c}}) {
        SCOPED_TRACE(r.setCmd);
        struct Case {
            std::string text;
            std::string sent;
        };
        // A short text, one that fills the 19 characters exactly, and one of 30 that is cut to 19.
        // In each case the last of the record's 20 bytes stays zero.
        for (const Case& c : {Case{"*98", "*98"}, Case{std::string(19, '7'), std::string(19, '7')},
                              Case{std::string(30, '7'), std::string(19, '7')}}) {
            sim.clearRequests();
            // The filler stands behind the terminator. For "*98" the buffer reads *98, a zero,
            // then G to the end but one, and a set that copied 20 bytes blindly would send 16 of
            // those G.
            std::vector<char> buffer(40, 'G');
            std::memcpy(buffer.data(), c.text.c_str(), std::min(c.text.size() + 1, buffer.size()));
            buffer.back() = '\0';
            ASSERT_EQ(r.fn(1, buffer.data()), 0);
            const auto req = onlyRequest(r.setCmd);
            // The zeroed tail belongs to the expectation: "*98" is followed by 17 zero bytes.
            std::vector<std::uint8_t> expected(20, 0);
            std::memcpy(expected.data(), c.sent.data(), c.sent.size());
            EXPECT_EQ(head(req, 20), expected);
            EXPECT_TRUE(zeroFrom(req, 20));
        }
        // The second reply is 40 characters long, twice the size of the field, so the get has to
        // cut it by its own limit and cannot rely on a terminator within 20 bytes.
        for (const std::string& reply : {std::string("#90"), std::string(40, '8')}) {
            sim.clearRequests();
            sim.setRule(r.getCmd, Rule::reply(reply.c_str(), reply.size() + 1));
            std::vector<char> buffer(30, 'Q');
            ASSERT_EQ(r.fn(0, buffer.data()), 0);
            // For the long reply this is 19 characters with the terminator at index 19, which uses
            // up the 20 bytes a caller has to provide.
            EXPECT_EQ(std::string(buffer.data()), reply.substr(0, 19));
            // Only the bytes from index 20 on are required to stay. What a short reply leaves
            // between its terminator and there is not laid down.
            EXPECT_TRUE(std::all_of(buffer.begin() + 20, buffer.end(), [](char ch) { return ch == 'Q'; }));
            // Unlike the prompt tone's get, this one does not send the caller's buffer: the Q
            // bytes must not appear in the request.
            EXPECT_TRUE(zeroFrom(onlyRequest(r.getCmd), 0));
            sim.clearRule(r.getCmd);
        }
    }
}

// ------------------------------------------------------------ PBX dialling

TEST_F(Extensions, PbxNumberStaysWithinItsNineBytes) {
    struct Case {
        std::string text;
        std::string sent;
    };
    // The field has nine bytes, the last kept for the terminator, so eight digits fit and the
    // ninth of "123456789" is dropped without an error.
    for (const Case& c : {Case{"9", "9"}, Case{"12345678", "12345678"}, Case{"123456789", "12345678"}}) {
        SCOPED_TRACE(c.text);
        sim.clearRequests();
        char buffer[24];
        // Filler behind the text, so copying nine bytes regardless of the terminator would put G
        // into the record after "9".
        std::memset(buffer, 'G', sizeof buffer);
        std::memcpy(buffer, c.text.c_str(), c.text.size() + 1);
        ASSERT_EQ(Tr104PbxDailingNum(1, buffer, line(1)), 0);
        // Mask bit 2 names the number, where the dialling flag has bit 1 in the same record. The
        // flag's field is expected to be zero.
        auto expected = pbx(2, 1);
        std::memcpy(expected.aPbxDailingNum, c.sent.data(), c.sent.size());
        const auto req = onlyRequest(0x4063);
        EXPECT_EQ(head(req, sizeof expected), bytesOf(expected));
        EXPECT_TRUE(zeroFrom(req, sizeof expected));
    }
    // A reply whose nine bytes are all digits is handed on terminated within those nine bytes.
    for (const std::string& stored : {std::string("0"), std::string("12345678"), std::string("123456789")}) {
        SCOPED_TRACE(stored);
        sim.clearRequests();
        auto reply = filled<SipPbxRecord>();
        // The field has to be cleared after filled(), as 0x77 is the letter w and a stored "0"
        // would otherwise read as "0wwwwwwww". With nine digits the copy below leaves no
        // terminator, which is the case of interest.
        std::memset(reply.aPbxDailingNum, 0, sizeof reply.aPbxDailingNum);
        std::memcpy(reply.aPbxDailingNum, stored.data(), stored.size());
        sim.setRule(0x4064, Rule::replyWith(reply));
        char buffer[16];
        std::memset(buffer, 'Q', sizeof buffer);
        ASSERT_EQ(Tr104PbxDailingNum(0, buffer, line(2)), 0);
        // Nine stored digits come back as the first eight, because the ninth byte is needed for
        // the terminator.
        EXPECT_EQ(std::string(buffer), stored.substr(0, 8));
        // Starts at index 9, the first byte beyond what a caller has to provide for the number.
        EXPECT_TRUE(std::all_of(buffer + 9, buffer + sizeof buffer, [](char ch) { return ch == 'Q'; }));
        EXPECT_EQ(head(onlyRequest(0x4064), sizeof(SipPbxRecord)), bytesOf(pbx(0, 2)));
        sim.clearRule(0x4064);
    }
}

TEST_F(Extensions, PbxFlagReadsItsLinesRecord) {
    // The line in this reply is filler too, and the get still succeeds: it is the request that
    // selects the line, and the line in the answer is not compared with it.
    auto reply = filled<SipPbxRecord>();
    reply.nPbxDailingFlag = 1;
    sim.setRule(0x4064, Rule::replyWith(reply));
    unsigned flag = 0x5555;
    ASSERT_EQ(Tr104PbxDailingFlag(0, &flag, line(2)), 0);
    EXPECT_EQ(flag, 1u);
    EXPECT_EQ(head(onlyRequest(0x4064), sizeof(SipPbxRecord)), bytesOf(pbx(0, 2)));
}

// The line is tested first, before the value pointer, and nothing is sent.
TEST_F(Extensions, PbxFunctionsTestTheLineFirst) {
    for (unsigned n : {0u, 3u}) {
        for (unsigned flag : {0u, 1u}) {
            SCOPED_TRACE(std::to_string(n) + " nFlag " + std::to_string(flag));
            unsigned word = 1;
            char text[9] = "1";
            const auto w = printed([&] { return Tr104PbxDailingFlag(flag, &word, line(n)); });
            const auto t = printed([&] { return Tr104PbxDailingNum(flag, text, line(n)); });
            // With both the line and the pointer wrong, the line has to be the one that is
            // reported.
            const auto nw = printed([&] { return Tr104PbxDailingFlag(flag, nullptr, line(n)); });
            const auto nt = printed([&] { return Tr104PbxDailingNum(flag, nullptr, line(n)); });
            const std::string expected = "] param error, nLocate[2]=" + std::to_string(n) + "\n";
            for (const auto& p : {w, t, nw, nt}) {
                EXPECT_EQ(p.rc, -2);
                EXPECT_NE(p.out.find(expected), std::string::npos) << p.out;
                // The line's message alone is not enough: a second message about the pointer would
                // mean that checking went on after the refusal.
                EXPECT_EQ(p.out.find("is null"), std::string::npos) << p.out;
            }
        }
    }
    expectNothingSent();
}

// -------------------------------------------------------------- arguments

TEST_F(Extensions, NullValuesAreNamed) {
    struct Row {
        int (*fn)(unsigned flag, unsigned* loc);
        const char* arg;  // nullptr: refused without a line
    };
// Gives functions with word, byte and text pointers one common signature, which works because
// nullptr converts to any of these types. The lambda captures nothing, so it converts to the
// function pointer in Row.
#define AGENT_WORD(f) [](unsigned flag, unsigned*) { return f(flag, nullptr); }
    const Row rows[] = {
        {AGENT_WORD(Tr104JINGCharMode), "pJINGCharMode"},
        {AGENT_WORD(Tr104CIDHeadField), "pCIDHeadField"},
        {AGENT_WORD(Tr104CodecAndPtPriority), "pCodecAndPtPriority"},
        {AGENT_WORD(Tr104PromptToneOfNoReg), "pPromptToneOfNoReg"},
        {AGENT_WORD(Tr104AttentedTransferCode), "pAttentedTransferCode"},
        {AGENT_WORD(Tr104UnattentedTransferCode), "pUnattentedTransferCode"},
        {AGENT_WORD(Tr104FaxProcessMode), "pFaxProcessMode"},
        {AGENT_WORD(Tr104T38SDPType), nullptr},
        {AGENT_WORD(Tr104FaxModemAttrFlag), "pFaxModemAttrFlag"},
        {AGENT_WORD(Tr104EchoCancelAttrFlag), "pEchoCancelAttrFlag"},
        {AGENT_WORD(Tr104SilenceSuppAttrFlag), "pSilenceSuppAttrFlag"},
        {[](unsigned flag, unsigned* loc) { return Tr104PbxDailingFlag(flag, nullptr, loc); }, "pPbxDailingFlag"},
        {[](unsigned flag, unsigned* loc) { return Tr104PbxDailingNum(flag, nullptr, loc); }, "pPbxDailingNum"},
        {AGENT_WORD(Tr104CallWaitingOnlyFlash), "pCallWaitingOnlyFlashFlag"},
        {AGENT_WORD(Tr104CallConferenceOnlyFlash), "pCallConferenceOnlyFlashFlag"},
        {AGENT_WORD(Tr104MaxWaitDelay), "pMaxWaitDelay"},
        {AGENT_WORD(Tr104VoiceSeverType), "pVoiceSeverType"},
    };
#undef AGENT_WORD
    for (const Row& r : rows)
        for (unsigned flag : {0u, 1u}) {
            // A std::string must not be built from a null pointer, so the row without an argument
            // name gets its label here.
            SCOPED_TRACE(std::string(r.arg != nullptr ? r.arg : "pT38SDPType") + " nFlag " + std::to_string(flag));
            // The line has to be valid, or the PBX functions would report the line before they
            // look at the pointer.
            const auto p = printed([&] { return r.fn(flag, line(1)); });
            EXPECT_EQ(p.rc, -2);
            if (r.arg != nullptr)
                EXPECT_NE(p.out.find(std::string("] param error, ") + r.arg + " is null\n"), std::string::npos)
                    << p.out;
            else
                EXPECT_EQ(p.out, "");
        }
    expectNothingSent();
}

TEST_F(Extensions, OtherFlagsAreRefused) {
    unsigned word = 1;
    unsigned char byte = 1;
    char text[20] = "1";
    // The nine calls run under one capture, and the number of -2 results is passed out as its
    // return code. The pointers are valid, so nothing but the flag can be the reason for a
    // refusal.
    const auto p = printed([&] {
        int bad = 0;
        bad += Tr104JINGCharMode(2, &word) == -2;
        bad += Tr104CIDHeadField(2, &byte) == -2;
        bad += Tr104PromptToneOfNoReg(2, &byte) == -2;
        bad += Tr104AttentedTransferCode(2, text) == -2;
        bad += Tr104T38SDPType(2, &byte) == -2;
        bad += Tr104FaxModemAttrFlag(2, &word) == -2;
        bad += Tr104PbxDailingNum(2, text, line(1)) == -2;
        bad += Tr104CallWaitingOnlyFlash(2, &word) == -2;
        bad += Tr104VoiceSeverType(2, &word) == -2;
        return bad;
    });
    EXPECT_EQ(p.rc, 9);
    // Nine lines for nine calls, the T.38 SDP type included: it reports a wrong flag although it
    // is silent about a null pointer.
    EXPECT_EQ(tr104test::countOf(p.out, "] param error, nFlag[2]\n"), 9) << p.out;
    expectNothingSent();
}

// Under H.248 every member gives -1 except the maximum wait delay, which is accepted without effect;
// with no protocol all give -1. Nothing is written or sent.
TEST_F(Extensions, OtherProtocols) {
    // Tr104MaxWaitDelay has the same signature but is left out, because its result depends on the
    // protocol; it is checked by itself in the loop.
    const WordFn words[] = {Tr104JINGCharMode,         Tr104FaxModemAttrFlag,     Tr104EchoCancelAttrFlag,
                            Tr104SilenceSuppAttrFlag,  Tr104CallWaitingOnlyFlash, Tr104CallConferenceOnlyFlash,
                            Tr104VoiceSeverType};
    const ByteFn bytes[] = {Tr104CIDHeadField, Tr104CodecAndPtPriority, Tr104PromptToneOfNoReg, Tr104FaxProcessMode,
                            Tr104T38SDPType};
    const TextFn texts[] = {Tr104AttentedTransferCode, Tr104UnattentedTransferCode};
    for (unsigned protocol : {kH248, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        for (unsigned flag : {0u, 1u}) {
            // The values are ones that SIP would accept, so the -1 comes from the protocol and not
            // from a check of the arguments, which would give -2.
            unsigned word = 1;
            unsigned char byte = 1;
            char text[20] = "1";
            for (WordFn fn : words) EXPECT_EQ(fn(flag, &word), -1);
            for (ByteFn fn : bytes) EXPECT_EQ(fn(flag, &byte), -1);
            for (TextFn fn : texts) EXPECT_EQ(fn(flag, text), -1);
            EXPECT_EQ(Tr104PbxDailingFlag(flag, &word, line(1)), -1);
            EXPECT_EQ(Tr104PbxDailingNum(flag, text, line(1)), -1);
            EXPECT_EQ(Tr104MaxWaitDelay(flag, &word), protocol == kH248 ? 0 : -1);
            // Checked after all the calls with this flag, so a single function that wrote its
            // result would be noticed here, though not named.
            EXPECT_EQ(word, 1u);
            EXPECT_EQ(byte, 1);
            EXPECT_STREQ(text, "1");
        }
    }
    setProtocol(kH248);
    // Under H.248 the function returns before it looks at the pointer, so even null gives 0 and
    // not -2.
    EXPECT_EQ(Tr104MaxWaitDelay(0, nullptr), 0);
    expectNothingSent();
}

// ------------------------------------------------------------ failed gets

TEST_F(Extensions, FailedGetsSayWhatFailedAndLeaveTheValue) {
    struct Row {
        const char* name;
        int (*get)(void* value, unsigned* loc);
        unsigned cmd;
        const char* text;
    };
// Fixes the flag at 0 and casts the shared buffer to the type each function takes, so that one
// signature serves the whole table.
#define AGENT_GET(f, T) [](void* v, unsigned*) { return f(0, static_cast<T*>(v)); }
    // The texts are compared as printed, including the blank before the newline, and some name the
    // argument with its leading p where others do not. The T.38 SDP type does print a line here,
    // unlike for a null pointer.
    const Row rows[] = {
        {"JING", AGENT_GET(Tr104JINGCharMode, unsigned), 0x406d, "get JINGCharMode error \n"},
        {"caller ID header", AGENT_GET(Tr104CIDHeadField, unsigned char), 0x406d, "get CIDHeadField error \n"},
        {"codec priority", AGENT_GET(Tr104CodecAndPtPriority, unsigned char), 0x406d,
         "get CodecAndPtPriority error \n"},
        {"prompt tone", AGENT_GET(Tr104PromptToneOfNoReg, unsigned char), 0x40a5, "get PromptToneOfNoReg error \n"},
        {"attended transfer", AGENT_GET(Tr104AttentedTransferCode, char), 0x409b,
         "get AttentedTransferCode error \n"},
        {"unattended transfer", AGENT_GET(Tr104UnattentedTransferCode, char), 0x409d,
         "get UnattentedTransferCode error \n"},
        {"fax process mode", AGENT_GET(Tr104FaxProcessMode, unsigned char), 0x4040, "get FaxProcessMode error \n"},
        {"T.38 SDP type", AGENT_GET(Tr104T38SDPType, unsigned char), 0x4040, "get T38SDPType error \n"},
        {"fax/modem", AGENT_GET(Tr104FaxModemAttrFlag, unsigned), 0x4040, "get FaxModemAttrFlag error \n"},
        {"echo cancel", AGENT_GET(Tr104EchoCancelAttrFlag, unsigned), 0x4040, "get EchoCancelAttrFlag error \n"},
        {"silence suppression", AGENT_GET(Tr104SilenceSuppAttrFlag, unsigned), 0x4040,
         "get SilenceSuppAttrFlag error \n"},
        {"PBX flag", [](void* v, unsigned* loc) { return Tr104PbxDailingFlag(0, static_cast<unsigned*>(v), loc); },
         0x4064, "get PbxDailingFlag error \n"},
        {"PBX number", [](void* v, unsigned* loc) { return Tr104PbxDailingNum(0, static_cast<char*>(v), loc); },
         0x4064, "get pPbxDailingNum error \n"},
        {"call waiting", AGENT_GET(Tr104CallWaitingOnlyFlash, unsigned), 0x4095,
         "get pCallWaitingOnlyFlashFlag error \n"},
        {"conference", AGENT_GET(Tr104CallConferenceOnlyFlash, unsigned), 0x4097,
         "get pCallConferenceOnlyFlashFlag error \n"},
        {"max wait delay", AGENT_GET(Tr104MaxWaitDelay, unsigned), 0x4099, "get MaxWaitDelay error \n"},
        {"server type", AGENT_GET(Tr104VoiceSeverType, unsigned), 0x40b7, "get pVoiceSeverType error \n"},
    };
#undef AGENT_GET
    // Several rows share a command, as the fields of one record do. That works because
    // expectFailedGet sets and clears the failure rule for each row.
    for (const Row& r : rows)
        expectFailedGet(r.name, r.cmd, r.text, [&](void* value) { return r.get(value, line(1)); });
}

// ----------------------------------------------------------------- store

TEST_F(Extensions, RoundTripsThroughTheStore) {
    // From here on the simulated process keeps what a set sends and answers the gets from it, so
    // the two commands of a function are tested against each other.
    useStore(tr104sim::Protocol::Sip);
    struct Row {
        const char* name;
        WordFn fn;
        unsigned value;
    };
    for (const Row& r : {Row{"JING", Tr104JINGCharMode, 1}, Row{"fax/modem", Tr104FaxModemAttrFlag, 0},
                         Row{"echo cancel", Tr104EchoCancelAttrFlag, 0},
                         Row{"silence suppression", Tr104SilenceSuppAttrFlag, 0},
                         Row{"call waiting", Tr104CallWaitingOnlyFlash, 1},
                         Row{"conference", Tr104CallConferenceOnlyFlash, 1}, Row{"max wait delay", Tr104MaxWaitDelay, 12},
                         Row{"server type", Tr104VoiceSeverType, 3}}) {
        SCOPED_TRACE(r.name);
        unsigned value = r.value;
        ASSERT_EQ(r.fn(1, &value), 0);
        // Overwrites the value that was just set; otherwise a get that wrote nothing would pass.
        value = 0x5555;
        ASSERT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, r.value);
    }
    for (ByteFn fn : {Tr104CIDHeadField, Tr104CodecAndPtPriority, Tr104FaxProcessMode, Tr104T38SDPType}) {
        // Both values are stored in turn, so a set that has no effect fails for at least one of
        // them, whatever the store started with.
        for (const unsigned char v : {std::uint8_t{1}, std::uint8_t{0}}) {
            unsigned char value = v;
            ASSERT_EQ(fn(1, &value), 0);
            value = 0x5A;
            ASSERT_EQ(fn(0, &value), 0);
            EXPECT_EQ(value, v);
        }
    }
    // A masked set changes its own field only.
    unsigned modem = 1;
    // The loop above left this switch at 0, so the 1 read back below can only come from this set.
    ASSERT_EQ(Tr104FaxModemAttrFlag(1, &modem), 0);
    unsigned char t38 = 1;
    // Writes another field of the same fax record. If its request also named the fax/modem switch,
    // the zero in that field would undo the 1 set before.
    ASSERT_EQ(Tr104T38SDPType(1, &t38), 0);
    modem = 0;
    ASSERT_EQ(Tr104FaxModemAttrFlag(0, &modem), 0);
    EXPECT_EQ(modem, 1u);

    unsigned char tone = 7;
    ASSERT_EQ(Tr104PromptToneOfNoReg(1, &tone), 0);
    // The get sends this byte as its request, so a 7 in return has to come from the store and
    // cannot be an echo.
    tone = 0;
    ASSERT_EQ(Tr104PromptToneOfNoReg(0, &tone), 0);
    EXPECT_EQ(tone, 7);

    char code[20] = "*77";
    ASSERT_EQ(Tr104AttentedTransferCode(1, code), 0);
    // Both codes are set before either is read. If they shared one place, the first get would
    // return "#88" instead of "*77".
    char other[20] = "#88";
    ASSERT_EQ(Tr104UnattentedTransferCode(1, other), 0);
    // Leaves no terminator in the buffer, so the comparison depends on the one the get writes.
    std::memset(code, 'Q', sizeof code);
    ASSERT_EQ(Tr104AttentedTransferCode(0, code), 0);
    EXPECT_STREQ(code, "*77");
    ASSERT_EQ(Tr104UnattentedTransferCode(0, code), 0);
    EXPECT_STREQ(code, "#88");

    // Each line keeps its own PBX dialling.
    unsigned flag = 1;
    ASSERT_EQ(Tr104PbxDailingFlag(1, &flag, line(2)), 0);
    char number[9] = "0086";
    ASSERT_EQ(Tr104PbxDailingNum(1, number, line(2)), 0);
    flag = 0x5555;
    ASSERT_EQ(Tr104PbxDailingFlag(0, &flag, line(2)), 0);
    EXPECT_EQ(flag, 1u);
    ASSERT_EQ(Tr104PbxDailingFlag(0, &flag, line(1)), 0);
    EXPECT_EQ(flag, 0u);
    std::memset(number, 'Q', sizeof number);
    ASSERT_EQ(Tr104PbxDailingNum(0, number, line(2)), 0);
    EXPECT_STREQ(number, "0086");
    ASSERT_EQ(Tr104PbxDailingNum(0, number, line(1)), 0);
    EXPECT_STREQ(number, "");
}

// ------------------------------------------------------------ unreachable

class ExtensionsUnreachable : public Extensions {
protected:
    // Runs the fixture as a client whose sends fail, so sets with valid arguments get as far as
    // sending and no further. Deriving from Extensions shares its helpers but does not run its
    // tests again.
    unsigned clientKind() const override { return kUnreachableKind; }
};

TEST_F(ExtensionsUnreachable, FailedSetsSayWhatWasNotSent) {
    struct Row {
        const char* name;
        // Takes no value, as each row's function holds a variable of the right type itself. The
        // value is always an acceptable one, so that the failure is the send and not a refusal
        // with -2.
        int (*set)(unsigned* loc);
        const char* text;  // nullptr: no line at all
    };
    // The texts have to match what the library prints letter for letter, odd spellings included,
    // and they do not always resemble the function: the server type's line names
    // SET_FAX_NAGOTIATION_ENABLE_ID.
    const Row rows[] = {
        {"JING", [](unsigned*) { unsigned v = 1; return Tr104JINGCharMode(1, &v); },
         "CONFIG_FLAG_ADVANCE_CONFIG_JING_CHANGE msg snd failed.\n"},
        {"caller ID header", [](unsigned*) { unsigned char v = 1; return Tr104CIDHeadField(1, &v); },
         "CONFIG_FLAG_ADVANCE_CONFIG_CID_FETCHED msg snd failed.\n"},
        {"codec priority", [](unsigned*) { unsigned char v = 1; return Tr104CodecAndPtPriority(1, &v); },
         "CONFIG_FLAG_ADVANCE_CONFIG_CODEC_PT_PRIORITY msg snd failed.\n"},
        {"prompt tone", [](unsigned*) { unsigned char v = 1; return Tr104PromptToneOfNoReg(1, &v); },
         "SET_PROMPT_TONE_FLAG msg snd failed.\n"},
        {"attended transfer", [](unsigned*) { char v[20] = "*1"; return Tr104AttentedTransferCode(1, v); },
         "SET_ATTENTED_TRANSFER_CODE msg snd failed.\n"},
        {"unattended transfer", [](unsigned*) { char v[20] = "*1"; return Tr104UnattentedTransferCode(1, v); },
         "SET_UNATTENT_TRANSFER_CODE msg snd failed.\n"},
        {"fax process mode", [](unsigned*) { unsigned char v = 1; return Tr104FaxProcessMode(1, &v); },
         "CONFIG_FLAG_FAX_PROCESS_MODE msg snd failed.\n"},
        {"T.38 SDP type", [](unsigned*) { unsigned char v = 1; return Tr104T38SDPType(1, &v); }, nullptr},
        {"fax/modem", [](unsigned*) { unsigned v = 1; return Tr104FaxModemAttrFlag(1, &v); },
         "CONFIG_FLAG_FAX_FAX_MODEM_SWITCH msg snd failed.\n"},
        {"echo cancel", [](unsigned*) { unsigned v = 1; return Tr104EchoCancelAttrFlag(1, &v); },
         "CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH msg snd failed.\n"},
        {"silence suppression", [](unsigned*) { unsigned v = 1; return Tr104SilenceSuppAttrFlag(1, &v); },
         "CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH msg snd failed.\n"},
        {"PBX flag", [](unsigned* loc) { unsigned v = 1; return Tr104PbxDailingFlag(1, &v, loc); },
         "CONFIG_FLAG_PBX_FLAG msg snd failed.\n"},
        {"PBX number", [](unsigned* loc) { char v[9] = "9"; return Tr104PbxDailingNum(1, v, loc); },
         "CONFIG_FLAG_PBX_NUM msg snd failed.\n"},
        {"call waiting", [](unsigned*) { unsigned v = 1; return Tr104CallWaitingOnlyFlash(1, &v); },
         "SET_CALL_WAIT_ONLY_FLASH msg snd failed.\n"},
        {"conference", [](unsigned*) { unsigned v = 1; return Tr104CallConferenceOnlyFlash(1, &v); },
         "SET_CALL_CONFERENCE_ONLY_FLASH msg snd failed.\n"},
        {"max wait delay", [](unsigned*) { unsigned v = 1; return Tr104MaxWaitDelay(1, &v); },
         "SET_MWD_ID msg snd failed.\n"},
        {"server type", [](unsigned*) { unsigned v = 1; return Tr104VoiceSeverType(1, &v); },
         "SET_FAX_NAGOTIATION_ENABLE_ID msg snd failed.\n"},
    };
    for (const Row& r : rows) expectFailedSet(r.name, r.text, [&] { return r.set(line(1)); });
}

}  // namespace
