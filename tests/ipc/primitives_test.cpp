// The get primitives and the generic typed commands.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;

// Each test starts with a client opened by openClient(1) and a freshly constructed message. The
// get primitives take that message as their first argument; the typed commands take none and leave
// ctx alone.
class Primitives : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient(1);
        tr104MsgConstruct(&ctx);
    }
    // Shared by the calls of one test. A test that makes a second exchange with it constructs it
    // again first, so nothing of the previous request or reply is left in it.
    IoSemMsgPara ctx;
};

TEST_F(Primitives, GetSendsTheRecordAndCopiesTheReplyBack) {
    const std::uint32_t reply[3] = {2, 100, 200};
    sim.setRule(0x40d4, Rule::reply(reply, sizeof reply));
    // The buffer is both input and output: its leading 2 goes out in the request, and the whole
    // reply is copied over it. The reply starts with 2 as well, so only the two words that were
    // zero can show the copy.
    std::uint32_t buf[3] = {2, 0, 0};
    ASSERT_EQ(CfgPreHandleGetParam(&ctx, buf, sizeof buf, 0x40d4), 0);
    EXPECT_EQ(buf[1], 100u);
    EXPECT_EQ(buf[2], 200u);
    const auto req = sim.requests().at(0);
    EXPECT_EQ(req.record<std::uint32_t>(), 2u);
}

TEST_F(Primitives, GetLengthLimits) {
    // 2047 is the greatest length a get accepts. The buffer has one byte more as a guard:
    // buf[2046] is the last byte copied and buf[2047] must stay zero.
    std::vector<std::uint8_t> reply(2047, 0x5A);
    sim.setRule(0x10, Rule::reply(reply.data(), reply.size()));
    std::vector<std::uint8_t> buf(2048, 0);
    EXPECT_EQ(CfgPreHandleGetParam(&ctx, buf.data(), 2047, 0x10), 0);
    EXPECT_EQ(buf[2046], 0x5A);
    EXPECT_EQ(buf[2047], 0);

    tr104test::StdoutCapture cap;
    EXPECT_EQ(CfgPreHandleGetParam(&ctx, buf.data(), 2048, 0x10), -1);
    const std::string out = cap.stop();
    // Finding the text at position 0 makes this a prefix check. What the message prints between
    // the comma and the closing bracket is left open.
    EXPECT_EQ(out.rfind("[CfgPreHandleGetParam,", 0), 0u);
    EXPECT_NE(out.find("]: unCfgBufferLen=2048\n"), std::string::npos);
    // The one request is that of the accepted length; the refused call returned before sending
    // anything.
    EXPECT_EQ(sim.requestCount(), 1u);
}

TEST_F(Primitives, GetArgumentErrors) {
    std::uint32_t buf = 0;
    struct Case {
        IoSemMsgPara* ctx;
        void* buf;
        unsigned len;
        unsigned cmd;
        const char* message;
    };
    // Each row spoils one argument and keeps the others good, so the message shows which check
    // refused the call. Commands 0 and 0x4FFF lie just outside the accepted range.
    const Case cases[] = {
        {nullptr, &buf, 4, 1, "]: pIoMsgParam or pCfgBuffer is null!\n"},
        {&ctx, nullptr, 4, 1, "]: pIoMsgParam or pCfgBuffer is null!\n"},
        {&ctx, &buf, 4, 0, "]: nCmdId=0x0\n"},
        {&ctx, &buf, 4, 0x4FFF, "]: nCmdId=0x4fff\n"},
        {&ctx, &buf, 0, 1, "]: unCfgBufferLen=0\n"},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(CfgPreHandleGetParam(c.ctx, c.buf, c.len, c.cmd), -1);
        const std::string out = cap.stop();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
    // The simulator takes requests up in its own time, so one sent by mistake gets a moment to
    // arrive before the count is read.
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Primitives, HighestParameterCommandIsAccepted) {
    const std::uint32_t v = 9;
    // One below 0x4FFF, which the argument checks refuse.
    sim.setRule(0x4FFE, Rule::reply(&v, sizeof v));
    std::uint32_t buf = 0;
    EXPECT_EQ(CfgPreHandleGetParam(&ctx, &buf, 4, 0x4FFE), 0);
    EXPECT_EQ(buf, 9u);
}

TEST_F(Primitives, ReplyWithAnotherCommandOrTypeIsRefusedAndBufferUnchanged) {
    struct Case {
        long cmdType;
        std::uint32_t cmd;
        const char* message;
    };
    // The first case has the good type 1 with a wrong command, the second the right command with
    // type 2, so each half of the reply check is tested alone.
    for (const Case c : {Case{1, 0x4071, "]: err, cmd_type=1, nCmdId=0x4070, cmd=0x4071\n"},
                         Case{2, 0x4070, "]: err, cmd_type=2, nCmdId=0x4070, cmd=0x4070\n"}}) {
        const std::uint32_t v = 77;
        Rule r = Rule::reply(&v, sizeof v);
        // The rule is still found by the requested 0x4070; only the header of its answer is
        // changed.
        r.cmdType = c.cmdType;
        r.cmd = c.cmd;
        sim.setRule(0x4070, r);
        // Differs from the 77 in the reply, so a copy made before the check would show.
        std::uint32_t buf = 5;
        tr104MsgConstruct(&ctx);
        tr104test::StdoutCapture cap;
        EXPECT_EQ(CfgPreHandleGetParam(&ctx, &buf, 4, 0x4070), -1);
        EXPECT_NE(cap.stop().find(c.message), std::string::npos);
        EXPECT_EQ(buf, 5u);
    }
}

TEST_F(Primitives, FailedExchangeLeavesBufferAndSaysSo) {
    sim.setRule(0x4070, Rule::failureMarker());
    std::uint32_t buf = 5;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(CfgPreHandleGetParam(&ctx, &buf, 4, 0x4070), -1);
    EXPECT_NE(cap.stop().find("]: msgSndAndRcvSem() err!\n"), std::string::npos);
    EXPECT_EQ(buf, 5u);
}

// A reply that ends before its payload once passed for a good reply of zeros: the request's own cmd
// was left in the receive frame.
TEST_F(Primitives, RepliesEndingBeforeThePayloadFailEveryGet) {
    for (std::size_t textSize : {0u, 3u, 2052u}) {
        SCOPED_TRACE(textSize);
        const std::uint32_t value = 9;
        // 0x4070 serves the two gets below and 0x5002 the typed command, so all three paths meet
        // the same short reply.
        for (unsigned cmd : {0x4070u, 0x5002u}) {
            Rule rule = Rule::reply(&value, sizeof value);
            rule.textSize = textSize;
            sim.setRule(cmd, rule);
        }
        tr104test::StdoutCapture cap;
        std::uint32_t buf = 5;
        tr104MsgConstruct(&ctx);
        EXPECT_EQ(CfgPreHandleGetParam(&ctx, &buf, 4, 0x4070), -1);
        EXPECT_EQ(buf, 5u);
        char text[8] = "keep";
        tr104MsgConstruct(&ctx);
        EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, text, sizeof text, 0x4070), -1);
        EXPECT_STREQ(text, "keep");
        std::uint8_t record[2048] = {};
        // A last argument of 0 makes the call wait for the reply. The result is -1, a failed
        // exchange, and not the -2 of a refused argument: a length of 2048 is still allowed here.
        EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5002, record, sizeof record, 0), -1);
        EXPECT_NE(cap.stop().find("]: msgSndAndRcvSem() err!\n"), std::string::npos);
    }
}

TEST_F(Primitives, StringGetCopiesBoundedText) {
    // Five characters and the terminator.
    sim.setRule(2, Rule::reply("H.248", 6));
    char text[8];
    // Filled with a visible character, so the zero expected in text[7] can only come from the
    // call.
    std::memset(text, 'x', sizeof text);
    tr104test::StdoutCapture cap;
    ASSERT_EQ(CfgPreHandleGetStringParam(&ctx, text, 8, 2), 0);
    EXPECT_EQ(cap.stop(), "");
    EXPECT_STREQ(text, "H.248");
    EXPECT_EQ(text[7], 0);  // the rest of the length is zero-filled

    sim.setRule(2, Rule::reply("ABCDEFGH", 9));
    char small[4];
    tr104MsgConstruct(&ctx);
    ASSERT_EQ(CfgPreHandleGetStringParam(&ctx, small, 4, 2), 0);
    EXPECT_EQ(std::memcmp(small, "ABCD", 4), 0);  // a text of the length or more is not terminated
}

TEST_F(Primitives, StringGetErrors) {
    char text[8] = "keep";
    EXPECT_EQ(CfgPreHandleGetStringParam(nullptr, text, 8, 2), -1);
    EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, nullptr, 8, 2), -1);
    EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, text, 0, 2), -1);
    EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, text, 8, 0x4FFF), -1);
    EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, text, 8, -1), -1);
    // The calls above are refused for their arguments. This one has good arguments and fails
    // because no answer comes.
    sim.setRule(2, Rule::silence());
    EXPECT_EQ(CfgPreHandleGetStringParam(&ctx, text, 8, 2), -1);
    EXPECT_STREQ(text, "keep");
}

TEST_F(Primitives, TypedCommandRange) {
    gTr104CfgDebug = 1;
    std::uint8_t buf[8] = {};
    struct Case {
        unsigned cmd;
        int result;
    };
    // The accepted range is 0x5001 to 0x5FFE, as 0x5001 + 4093 = 0x5FFE. The cases are both ends
    // and the neighbour outside each.
    for (const Case c : {Case{0x5000, -2}, Case{0x5001, 0}, Case{0x5001 + 4093, 0}, Case{0x5001 + 4094, -2}}) {
        SCOPED_TRACE(c.cmd);
        tr104test::StdoutCapture cap;
        // With 1 as the last argument the call returns once the message is sent, so it succeeds
        // although no rule gives an answer.
        EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(c.cmd, buf, sizeof buf, 1), c.result);
        const std::string out = cap.stop();
        if (c.result == -2)
            EXPECT_NE(out.find("] eCmdId(" + std::to_string(c.cmd) + ") out of range!\n"), std::string::npos);
        else
            EXPECT_NE(out.find("] send msg OK!\n"), std::string::npos);
    }
    // The sends did not wait, so the two accepted commands may still be on their way.
    ASSERT_TRUE(sim.waitForRequests(2, 2s));
}

TEST_F(Primitives, TypedCommandArgumentErrors) {
    // Larger than any length passed below, so 2049 is refused for the limit and not for the size
    // of the memory behind it.
    std::vector<std::uint8_t> buf(4096, 0);
    EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5001, nullptr, 4, 1), -2);
    EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5001, buf.data(), 0, 1), -2);
    EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5001, buf.data(), 2049, 1), -2);
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Primitives, TypedCommandWaitingCopiesGoodReplyOnly) {
    const std::uint32_t answer = 42;
    sim.setRule(0x5002, Rule::reply(&answer, sizeof answer));
    std::uint32_t buf = 0;
    EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5002, &buf, 4, 0), 0);
    EXPECT_EQ(buf, 42u);

    Rule wrong = Rule::reply(&answer, sizeof answer);
    wrong.cmd = 0x5003;
    sim.setRule(0x5002, wrong);
    // Without this the 42 of the first call would still be there, and a wrongly copied reply would
    // look the same.
    buf = 1;
    EXPECT_EQ(tr104MsgSndAndWaitIfNeedResponse(0x5002, &buf, 4, 0), -1);
    EXPECT_EQ(buf, 1u);
}

// The record as it is sent: seven 32-bit words without padding, 28 bytes, with the value last.
struct TypedRecord {
    std::uint32_t cmd, port, param, one, paramAgain, size, value;
};

TEST_F(Primitives, SimplyDataTypeBuildsTheRecord) {
    const std::uint32_t value = 0x01020304;
    // The parameter comes before the port in the call but after it in the record. The different
    // numbers 1 and 2 would reveal a swap, and 99 is a size that must be ignored.
    EXPECT_EQ(Tr104SetSimplyDataType(0x5001, 1, 2, 99, &value), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    const auto req = sim.requests().at(0);
    EXPECT_EQ(req.cmd, 0x5001u);
    const auto rec = req.record<TypedRecord>();
    EXPECT_EQ(rec.cmd, 0x5001u);
    EXPECT_EQ(rec.port, 2u);
    EXPECT_EQ(rec.param, 1u);
    EXPECT_EQ(rec.one, 1u);
    EXPECT_EQ(rec.paramAgain, 1u);
    EXPECT_EQ(rec.size, 4u);  // the size of type 5, whatever the caller passed
    EXPECT_EQ(rec.value, value);
    // 28 is the end of the seven words; the rest of the payload must be zero.
    for (size_t i = 28; i < req.payload.size(); ++i) ASSERT_EQ(req.payload[i], 0) << i;
}

TEST_F(Primitives, SimplyDataTypeWaitingRowCarriesNoValue) {
    sim.setRule(0x5002, Rule::reply("ok", 2));
    // A null value is accepted for this command, and the record then carries zero in its place.
    EXPECT_EQ(Tr104SetSimplyDataType(0x5002, 1, 0, 4, nullptr), 0);
    const auto rec = sim.requests().at(0).record<TypedRecord>();
    EXPECT_EQ(rec.size, 4u);
    EXPECT_EQ(rec.value, 0u);
    // With no answer the same call fails, which shows that this command waits for its reply.
    sim.setRule(0x5002, Rule::silence());
    EXPECT_EQ(Tr104SetSimplyDataType(0x5002, 1, 0, 4, nullptr), -1);
}

TEST_F(Primitives, SimplyDataTypeRefusals) {
    gTr104CfgDebug = 1;
    const std::uint32_t value = 1;
    struct Case {
        unsigned cmd, param, port;
        const char* message;
    };
    // Port 3 is refused where port 2 was accepted above. The other rows are pairs of command and
    // parameter without a data type; the message prints the command in decimal, so 0x5001 appears
    // as 20481.
    const Case cases[] = {
        {0x5001, 1, 3, "] port no error(3).\n"},
        {0x5001, 2, 0, "] do not find datatype by cmdid(20481) and paramid(2).\n"},
        {0x5003, 1, 0, "] do not find datatype by cmdid(20483) and paramid(1).\n"},
    };
    for (const Case& c : cases) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104SetSimplyDataType(c.cmd, c.param, c.port, 4, &value), -2);
        EXPECT_NE(cap.stop().find(c.message), std::string::npos) << c.message;
    }
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST(DataTypes, SizesByCode) {
    // Indexed by type code. Code 0 has no size and gives -1, while code 6 gives a size of 0, which
    // is not an error; code 5 is the four-byte type seen in the records above.
    const int expected[] = {-1, 1, 1, 4, 4, 4, 0};
    for (unsigned code = 0; code < 7; ++code) EXPECT_EQ(tr104GetVoiceGeneralDataType(code), expected[code]) << code;
    // The first code past the table is refused like code 0.
    EXPECT_EQ(tr104GetVoiceGeneralDataType(7), -1);
}

}  // namespace
