// The simulated call test: the settings held per port, the start record, the
// progress query by test type, the status, conclusion and failure texts with
// their tables' edges, the failure code by type, and the dial confirm.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "physical/physical_fixture.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/tr104.h"

namespace {

using tr104::DialConfirmRecord;
using tr104sim::Rule;
using tr104test::sameRecord;
using tr104test::zero;

// Checks the per-port call test against a simulator that records requests and gives prepared
// replies. The type, called number and timeout live in process-wide arrays indexed by port number
// minus 1. setSmultParam turns them into a start record (command 0x33), and the result getters
// query progress (0x4c), where the type decides what is asked and, for the status and the failure
// code, which word is read. Dial confirm has its own record and commands, 0x51 to set and 0x52 to
// get. SetUp clears the arrays, as they outlive a test.
class CallTest : public tr104test::PhysicalFixture {
protected:
    void SetUp() override {
        PhysicalFixture::SetUp();
        // Type 0 means that no test has been chosen, an empty number stops a caller test from
        // starting, and timeout 0 goes out as 60.
        for (int i = 0; i < 2; ++i) {
            gSmultTestType[i] = 0;
            gSmultCalledNum[i][0] = '\0';
            gSmultTimeout[i] = 0;
        }
    }
    int setType(int n, const char* type) {
        // A writable copy, as the function takes char*. The type passed in must fit 15 characters.
        char text[16];
        std::strcpy(text, type);
        return Tr104SmultTestType(1, text, port(n));
    }
    // Answers progress requests with this record.
    void progress(const SmultRecord& reply) { sim.setRule(0x4c, Rule::replyWith(reply)); }
};
// Same starting state, but with a client kind whose exchanges fail, for the paths that return -1.
class CallTestUnreachable : public CallTest {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

SmultRecord smult(std::uint32_t port) {
    // Zeros everywhere but the port, so a test names only the fields it expects and a stray byte
    // fails the comparison.
    auto r = zero<SmultRecord>();
    r.nPort = port;
    return r;
}

DialConfirmRecord dialConfirm(std::uint32_t port) {
    // The same for dial confirm; a get is expected to send exactly this record.
    auto r = zero<DialConfirmRecord>();
    r.nPort = port;
    return r;
}

// ----------------------------------------------------------------- settings

TEST_F(CallTest, FreshProcessHasNoTestAndAsksNothing) {
    char text[16] = {};
    for (int n : {1, 2}) {
        EXPECT_EQ(Tr104SmultTestType(0, text, port(n)), 0);
        EXPECT_STREQ(text, "None");
        // With type 0 the progress query succeeds without an exchange, so this text and the
        // conclusion below come from no reply at all.
        EXPECT_EQ(Tr104SmultStatus(0, text, port(n)), 0);
        EXPECT_STREQ(text, "Testend");
        EXPECT_EQ(Tr104SmultConclusion(0, text, port(n)), 0);
        EXPECT_STREQ(text, "Fail");
        // 77 must survive: with no test chosen there is no word to take the code from.
        unsigned code = 77;
        EXPECT_EQ(Tr104SmultFailedRspCode(0, &code, port(n)), 0);
        EXPECT_EQ(code, 77u);
    }
    expectNothingSent();
}

TEST_F(CallTest, TestTypeTransitions) {
    // "None" does not go back to 0 but records which test ended: 3 after a called test, 4 after a
    // caller test and from 0, 3 or 4. A second "None" therefore turns 3 into 4. Refused texts
    // leave the type alone, and case counts, as "called" shows.
    struct Row {
        unsigned before;
        const char* text;
        int rc;
        unsigned after;
    };
    const Row rows[] = {
        {0, "Called", 0, 1}, {0, "Caller", 0, 2}, {1, "None", 0, 3}, {2, "None", 0, 4}, {0, "None", 0, 4},
        {4, "None", 0, 4},   {3, "None", 0, 4},   {1, "called", -2, 1}, {1, "", -2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.before) + " " + r.text);
        // Written straight into the array, so that a row can start from 3 or 4 without a chain of
        // calls.
        gSmultTestType[1] = r.before;
        EXPECT_EQ(setType(2, r.text), r.rc);
        EXPECT_EQ(gSmultTestType[1], r.after);
        // Only port 2 is set, so the entry of port 1 must stay 0.
        EXPECT_EQ(gSmultTestType[0], 0u);
    }
    const auto p = printed([&] { return setType(1, "Both"); });
    EXPECT_TRUE(printedLine(p.out, "Smult Test Type error[Both].\n")) << p.out;
    // A port out of range is told by the result alone.
    char text[16] = "Called";
    const auto q = printed([&] { return Tr104SmultTestType(1, text, port(3)); });
    EXPECT_EQ(q.rc, -2);
    EXPECT_EQ(q.out, "");
    struct Read {
        unsigned type;
        const char* text;
    };
    // Ended tests and the unknown type 9 all read "None". The difference between 3 and 4 shows
    // only in the progress query and in the word the failure code is read from.
    for (const Read& r : {Read{1, "Called"}, Read{2, "Caller"}, Read{3, "None"}, Read{4, "None"}, Read{9, "None"}}) {
        gSmultTestType[0] = r.type;
        EXPECT_EQ(Tr104SmultTestType(0, text, port(1)), 0);
        EXPECT_STREQ(text, r.text);
    }
    expectNothingSent();
}

// The number is kept with 32 characters at most: cut, never overrun; sent in the 32-byte field.
TEST_F(CallTest, CalledNumberOfThirtyTwoCharactersFillsItsField) {
    const std::string longest(32, '7');
    char text[48];
    // 34 characters go in, two more than are kept; the call still succeeds.
    std::strcpy(text, (longest + "99").c_str());
    ASSERT_EQ(Tr104SmultCalledNum(1, text, port(1)), 0);
    char got[40];
    std::memset(got, 'x', sizeof got);
    ASSERT_EQ(Tr104SmultCalledNum(0, got, port(1)), 0);
    EXPECT_EQ(std::string(got), longest);
    EXPECT_EQ(got[33], 'x');  // 32 characters and the terminator
    // The number belongs to port 1 alone, so the entry of port 2 stays empty.
    EXPECT_EQ(gSmultCalledNum[1][0], '\0');

    ASSERT_EQ(setType(1, "Caller"), 0);
    unsigned timeout = 30;
    ASSERT_EQ(Tr104SmultTimeout(1, &timeout, port(1)), 0);
    // The settings above only fill the arrays; this call is the one that sends.
    ASSERT_EQ(setSmultParam(1), 0);
    auto start = smult(1);
    start.nType = 2;
    start.nTimeout = 30;
    // All 32 bytes are digits, so the field goes out without a terminator.
    std::memcpy(start.aCalledNum, longest.data(), 32);
    EXPECT_TRUE(sameRecord(onlyRequest(0x33).record<SmultRecord>(), start));
}

TEST_F(CallTest, StartRecordByTypeAndTimeout) {
    // Present in every row, so the rows with number false show that it is held back: only type 2
    // sends it.
    std::strcpy(gSmultCalledNum[1], "12345");
    struct Row {
        unsigned type;
        unsigned timeout;
        std::uint32_t sentTimeout;
        bool number;
    };
    const Row rows[] = {{1, 0, 60, false}, {2, 0, 60, true}, {2, 30, 30, true}, {3, 5, 5, false}, {4, 0, 60, false},
                        {0, 0, 60, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + " " + std::to_string(r.timeout));
        sim.clearRequests();
        gSmultTestType[1] = r.type;
        unsigned timeout = r.timeout;
        ASSERT_EQ(Tr104SmultTimeout(1, &timeout, port(2)), 0);
        // Overwritten so that the get has to supply the value. It gives back the timeout as it was
        // set, so 0 stays 0 here while the record carries 60.
        timeout = 99;
        ASSERT_EQ(Tr104SmultTimeout(0, &timeout, port(2)), 0);
        EXPECT_EQ(timeout, r.timeout);
        ASSERT_EQ(setSmultParam(2), 0);
        auto start = smult(2);
        start.nType = r.type;
        start.nTimeout = r.sentTimeout;
        if (r.number) std::memcpy(start.aCalledNum, "12345", 5);
        EXPECT_TRUE(sameRecord(onlyRequest(0x33).record<SmultRecord>(), start));
    }
    // The argument is the port number itself, not an array index: 1 and 2 are taken, 0 and 3
    // refused.
    for (unsigned bad : {0u, 3u}) {
        const auto p = printed([&] { return setSmultParam(bad); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nPortNum=" + std::to_string(bad) + "\n")) << p.out;
    }
    sim.clearRequests();
    // The number of port 1 is still empty from SetUp, so a caller test has nothing to dial and
    // fails with -1 before a send.
    gSmultTestType[0] = 2;
    EXPECT_EQ(setSmultParam(1), -1);  // no number
    expectNothingSent();
}

// ------------------------------------------------------------------ progress

TEST_F(CallTest, ProgressQueryKindFollowsTheTestType) {
    struct Row {
        unsigned type;
        bool asked;
        std::uint32_t kind;
    };
    // A called test, running or ended (1, 3), is asked about as kind 5 and a caller test (2, 4) as
    // kind 6. The unknown type 9 is still asked, with kind 0, while type 0 is not asked at all.
    for (const Row& r : {Row{0, false, 0}, Row{1, true, 5}, Row{3, true, 5}, Row{2, true, 6}, Row{4, true, 6},
                         Row{9, true, 0}}) {
        SCOPED_TRACE(r.type);
        sim.clearRequests();
        gSmultTestType[1] = r.type;
        auto reply = smult(2);
        reply.nConclusion = 3;
        progress(reply);
        auto rec = smult(2);
        EXPECT_EQ(getSmultParam(&rec), 0);
        if (r.asked) {
            auto asked = smult(2);
            asked.nType = r.kind;
            EXPECT_TRUE(sameRecord(onlyRequest(0x4c).record<SmultRecord>(), asked));
            EXPECT_EQ(rec.nConclusion, 3u);
        } else {
            expectNothingSent();
            // Result 0 does not prove that an answer came: with type 0 the record returns just as
            // it was passed in.
            EXPECT_TRUE(sameRecord(rec, smult(2)));
        }
    }
    auto p = printed([] { return getSmultParam(nullptr); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pSultParam is null\n")) << p.out;
    // The record's port indexes the per-port settings: only 1 and 2 are taken.
    for (std::uint32_t bad : {0u, 3u, 0x80000001u}) {
        // 0x80000001 would be negative as a signed number and so slip past a check of the upper
        // bound alone.
        auto rec = smult(bad);
        EXPECT_EQ(getSmultParam(&rec), -2) << bad;
    }
}

TEST_F(CallTest, StatusTextsOfTheCallerAndTheCalledTest) {
    struct Row {
        unsigned type;
        std::uint32_t code;
        int rc;
        const char* text;
    };
    // Caller codes 8 and 9 are accepted but have no text, so the buffer keeps "unread" with result
    // 0; code 0 and codes past the table give -1. Ended tests (3, 4) read "Testend" even for codes
    // 1 and 7, which would read "Idle" and "Connected" in a running called and caller test.
    const Row rows[] = {
        {2, 1, 0, "Idle"},         {2, 2, 0, "Off-hook"},       {2, 3, 0, "Dialtone"},   {2, 4, 0, "Receiving"},
        {2, 5, 0, "ReceiveEnd"},   {2, 6, 0, "Ringing-back"},   {2, 7, 0, "Connected"},  {2, 8, 0, "unread"},
        {2, 9, 0, "unread"},       {2, 10, 0, "Testend"},       {2, 0, -1, "unread"},    {2, 11, -1, "unread"},
        {1, 1, 0, "Idle"},         {1, 2, 0, "Off-hook"},       {1, 3, 0, "Ringing-back"}, {1, 4, 0, "Connected"},
        {1, 5, 0, "Testend"},      {1, 6, 0, "Testend"},        {1, 7, -1, "unread"},    {1, 0, -1, "unread"},
        {3, 1, 0, "Testend"},      {4, 7, 0, "Testend"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + "/" + std::to_string(r.code));
        gSmultTestType[0] = r.type;
        auto reply = smult(1);
        // The other test's word holds a code that reads otherwise, so a read of the wrong word shows.
        (r.type == 1 ? reply.nCalledStatus : reply.nCallerStatus) = r.code;
        (r.type == 1 ? reply.nCallerStatus : reply.nCalledStatus) = 4;
        progress(reply);
        char text[16] = "unread";
        EXPECT_EQ(Tr104SmultStatus(0, text, port(1)), r.rc);
        EXPECT_STREQ(text, r.text);
    }
    char text[16];
    EXPECT_EQ(Tr104SmultStatus(1, text, port(1)), -2);
    // Type 4 is left over from the last row, which is why the printed status is "Testend".
    const auto p = printed([&] { return Tr104SmultStatus(0, text, port(1)); });
    EXPECT_TRUE(printedLine(p.out, "nFlag[0] nLocate[1]=1 smultstatus[Testend].\n")) << p.out;
}

TEST_F(CallTest, ConclusionOneOrThreeIsSuccess) {
    gSmultTestType[1] = 2;
    // Code 2 lies between the two good ones, so a range test from 1 to 3 would fail here.
    for (std::uint32_t code : {0u, 1u, 2u, 3u, 4u}) {
        auto reply = smult(2);
        reply.nConclusion = code;
        progress(reply);
        char text[16] = {};
        ASSERT_EQ(Tr104SmultConclusion(0, text, port(2)), 0);
        EXPECT_STREQ(text, code == 1 || code == 3 ? "Success" : "Fail") << code;
    }
}

// Codes 5 to 7 of a caller test all read "NoAnswer"; a code without a text leaves the buffer.
TEST_F(CallTest, FailureReasonCodesOneToNine) {
    // Indexed by the code. One number has different meanings in the two tests: 3 is
    // "DialingRelease" for the caller and "NoAnswer" for the called side.
    const char* caller[] = {nullptr, "OffhookRelease", "NoDailTone", "DialingRelease", "AfterDialRelease",
                            "NoAnswer", "NoAnswer", "NoAnswer", nullptr, nullptr};
    const char* called[] = {nullptr, "NoIncomingCall", "OffhookRelease", "NoAnswer", nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr};
    // A type other than 0 is needed, or no query would be sent and the reply would go unused. The
    // called test's getter reads its own word even though this is a caller test.
    gSmultTestType[0] = 2;
    for (std::uint32_t code = 0; code <= 9; ++code) {
        SCOPED_TRACE(code);
        auto reply = smult(1);
        reply.nCallerFailReason = code;
        reply.nCalledFailReason = code;
        progress(reply);
        for (bool isCaller : {true, false}) {
            const char* expected = isCaller ? caller[code] : called[code];
            EXPECT_STREQ(isCaller ? getSmultCallerFailReason(code) : getSmultCalledFailReason(code), expected);
            char text[40];
            std::memset(text, 'x', sizeof text);
            const int rc = isCaller ? Tr104SmultCallerFailReason(0, text, port(1))
                                    : Tr104SmultCalledFailReason(0, text, port(1));
            // A code without a text still returns 0, so the caller can tell only from the
            // untouched buffer.
            EXPECT_EQ(rc, 0);
            if (expected == nullptr) {
                EXPECT_EQ(text[0], 'x');
                continue;
            }
            // Even a short text costs the full field, so a caller must give at least 32 bytes of
            // room.
            EXPECT_STREQ(text, expected);
            // 32 bytes written, padded with zeros, and nothing after them.
            for (std::size_t i = std::strlen(expected); i < 32; ++i) EXPECT_EQ(text[i], '\0') << i;
            EXPECT_EQ(text[32], 'x');
        }
    }
    // Codes far past the tables, both negative if taken as signed, must give nullptr and never be
    // used as an index.
    EXPECT_EQ(getSmultCallerFailReason(0xffffffffu), nullptr);
    EXPECT_EQ(getSmultCalledFailReason(0x80000000u), nullptr);
}

TEST_F(CallTest, StatusHelpersSayWhetherACodeIsHandled) {
    char text[16] = "unread";
    // 1 means that the code is known, even where it has no text, as with 8. 0 means that it is
    // not, and Tr104SmultStatus returns -1 for such codes.
    EXPECT_EQ(getSmultCallerStatus(8, text), 1);
    EXPECT_STREQ(text, "unread");
    EXPECT_EQ(getSmultCallerStatus(10, text), 1);
    EXPECT_STREQ(text, "Testend");
    EXPECT_EQ(getSmultCalledStatus(7, text), 0);
    EXPECT_EQ(getSmultCallerStatus(0, text), 0);
    // Still the text written for code 10, as the two unknown codes wrote nothing.
    EXPECT_STREQ(text, "Testend");
    // Code 3 is a known one, so it is the null buffer that gives 0 here.
    EXPECT_EQ(getSmultCalledStatus(3, nullptr), 0);
}

// The caller test's code is the word at 128, the called test's the word at 132.
TEST_F(CallTest, FailedResponseCodeByTheTestTypeOfThePort) {
    // The two values differ, so the result shows which word was read. The port in the reply is 0
    // and does not matter to the getter.
    auto reply = smult(0);
    reply.nCallerFailReason = 128;
    reply.nCalledFailReason = 132;
    progress(reply);
    struct Row {
        int port;
        unsigned type;
        unsigned code;
    };
    // The ports hold different types at the same time, so a lookup by the wrong port would return
    // the other word.
    gSmultTestType[0] = 1;
    gSmultTestType[1] = 2;
    for (const Row& r : {Row{2, 2, 128}, Row{1, 1, 132}}) {
        unsigned code = 0;
        ASSERT_EQ(Tr104SmultFailedRspCode(0, &code, port(r.port)), 0);
        EXPECT_EQ(code, r.code) << r.port;
    }
    // Ended tests read the same word as running ones: 3 like 1, and 4 like 2. The unknown type 9
    // succeeds but leaves the 5 in place.
    for (const Row& r : {Row{1, 3, 132}, Row{1, 4, 128}, Row{1, 9, 5}}) {
        gSmultTestType[0] = r.type;
        unsigned code = 5;
        ASSERT_EQ(Tr104SmultFailedRspCode(0, &code, port(1)), 0);
        EXPECT_EQ(code, r.code) << r.type;
    }
    unsigned code = 0;
    EXPECT_EQ(Tr104SmultFailedRspCode(1, &code, port(1)), -2);
}

// -------------------------------------------------------------- dial confirm

TEST_F(CallTest, DialConfirmRecords) {
    auto reply = dialConfirm(2);
    // 7 rather than 1, to show that the getter passes the word on unchanged.
    reply.nEnable = 7;
    reply.cConfirmNum = '*';
    reply.nResult = 1;
    sim.setRule(0x52, Rule::replyWith(reply));
    unsigned enable = 0;
    ASSERT_EQ(Tr104SmultDialConfirmEnable(0, &enable, port(2)), 0);
    EXPECT_EQ(enable, 7u);
    // Filled beforehand so that the bytes after the first can be checked. A caller who wants a
    // string has to put the terminator there.
    char digit[4] = "xyz";
    ASSERT_EQ(Tr104SmultDialConfirmNum(0, digit, port(2)), 0);
    EXPECT_STREQ(digit, "*yz");  // one character, no terminator
    char result[16] = {};
    ASSERT_EQ(Tr104SmultDialConfirmResult(0, result, port(2)), 0);
    EXPECT_STREQ(result, "Success");
    // All three gets use the same command and send the port alone; they differ only in the field
    // they take from the reply.
    for (const auto& req : sent(3)) {
        EXPECT_EQ(req.cmd, 0x52u);
        EXPECT_TRUE(sameRecord(req.record<DialConfirmRecord>(), dialConfirm(2)));
    }
    reply.nResult = 2;
    sim.setRule(0x52, Rule::replyWith(reply));
    ASSERT_EQ(Tr104SmultDialConfirmResult(0, result, port(2)), 0);
    EXPECT_STREQ(result, "Fail");
    EXPECT_EQ(Tr104SmultDialConfirmResult(1, result, port(2)), -2);

    sim.clearRequests();
    // The low byte alone would be 1, so this shows that the whole word goes out.
    enable = 0x101;
    ASSERT_EQ(Tr104SmultDialConfirmEnable(1, &enable, port(1)), 0);
    auto sentEnable = dialConfirm(1);
    // The mask tells which field is being set: 1 for the enable word, 2 for the number in the next
    // test.
    sentEnable.nMask = 1;
    sentEnable.nEnable = 0x101;
    EXPECT_TRUE(sameRecord(onlyRequest(0x51).record<DialConfirmRecord>(), sentEnable));
}

TEST_F(CallTest, DialConfirmNumberTakesTheFirstCharacter) {
    struct Row {
        const char* text;
        int rc;
        // Unused in the refused rows, where nothing is sent.
        char sent;
    };
    // A digit, '*' or '#' in first place is enough and what follows is ignored: "5#" sends '5'. A
    // leading space is not skipped, so " 5" is refused, as is an empty text.
    for (const Row& r : {Row{"5#", 0, '5'}, Row{"#", 0, '#'}, Row{"*9", 0, '*'}, Row{"0", 0, '0'}, Row{"A5", -2, 0},
                         Row{"", -2, 0}, Row{" 5", -2, 0}}) {
        SCOPED_TRACE(r.text);
        sim.clearRequests();
        char text[8];
        std::strcpy(text, r.text);
        EXPECT_EQ(Tr104SmultDialConfirmNum(1, text, port(2)), r.rc);
        if (r.rc != 0) {
            expectNothingSent();
            continue;
        }
        auto sent = dialConfirm(2);
        sent.nMask = 2;
        sent.cConfirmNum = r.sent;
        EXPECT_TRUE(sameRecord(onlyRequest(0x51).record<DialConfirmRecord>(), sent));
    }
}

// ----------------------------------------------------------- common checks

TEST_F(CallTest, NullPointersAndPortsAreRefusedFirst) {
    using TextFn = int (*)(int, char*, int*) noexcept;
    using WordFn = int (*)(int, unsigned int*, int*) noexcept;
    struct TextRow {
        TextFn fn;
        // The argument's name as it must appear in the printed line.
        const char* arg;
    };
    const TextRow texts[] = {
        {Tr104SmultTestType, "pTestType"},         {Tr104SmultCalledNum, "pCalledNum"},
        {Tr104SmultStatus, "pStatus"},             {Tr104SmultConclusion, "pConclusion"},
        {Tr104SmultCallerFailReason, "pFailReason"}, {Tr104SmultCalledFailReason, "pFailReason"},
        {Tr104SmultDialConfirmNum, "pConfirmNum"}, {Tr104SmultDialConfirmResult, "pConfirmResult"},
    };
    for (const TextRow& r : texts) {
        SCOPED_TRACE(r.arg);
        // Port 5 is bad as well, but the printed line names the null pointer, so that check has to
        // come first.
        auto p = printed([&] { return r.fn(0, nullptr, port(5)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        char text[40] = {};
        for (int n : {0, 3, -1}) EXPECT_EQ(r.fn(0, text, port(n)), -2);
        // The flag takes 0 for get and 1 for set; 2 is refused even with a good buffer and port.
        EXPECT_EQ(r.fn(2, text, port(1)), -2);
    }
    struct WordRow {
        WordFn fn;
        const char* arg;
    };
    const WordRow words[] = {{Tr104SmultTimeout, "pTimeout"},
                             {Tr104SmultFailedRspCode, "pFailedRspCode"},
                             {Tr104SmultDialConfirmEnable, "pConfirmEnable"}};
    for (const WordRow& r : words) {
        SCOPED_TRACE(r.arg);
        auto p = printed([&] { return r.fn(0, nullptr, port(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        unsigned v = 0;
        // The pointer is good this time, so the printed line has to name the port instead.
        p = printed([&] { return r.fn(0, &v, port(3)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=3\n")) << p.out;
        EXPECT_EQ(r.fn(2, &v, port(1)), -2);
    }
    // None of the refusals above may cost an exchange with the voice process.
    expectNothingSent();
}

TEST_F(CallTestUnreachable, FailedExchangesSayWhatFailed) {
    // With type 0 the getters would succeed without an exchange, so a type has to be set for the
    // failure to be reached.
    gSmultTestType[0] = 1;
    char text[40] = "unread";
    auto p = printed([&] { return Tr104SmultStatus(0, text, port(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get port[1] Smult status failed.\n")) << p.out;
    p = printed([&] { return Tr104SmultConclusion(0, text, port(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get port[1] Smult conclusion failed.\n")) << p.out;
    EXPECT_EQ(Tr104SmultCallerFailReason(0, text, port(1)), -1);
    EXPECT_EQ(Tr104SmultCalledFailReason(0, text, port(1)), -1);
    unsigned value = 5;
    EXPECT_EQ(Tr104SmultFailedRspCode(0, &value, port(1)), -1);
    // A failed exchange must leave the caller's text and value as they were.
    EXPECT_STREQ(text, "unread");
    EXPECT_EQ(value, 5u);

    struct Row {
        int nFlag;
        // Lambdas that capture nothing convert to this plain pointer type, so calls with different
        // arguments fit one table. Each builds its own port array and buffer.
        int (*call)(int, unsigned*);
        const char* message;
    };
    const Row rows[] = {
        {0, [](int f, unsigned* v) { int l[2] = {1, 1}; return Tr104SmultDialConfirmEnable(f, v, l); },
         "get dial confirm enable error \n"},
        {1, [](int f, unsigned* v) { int l[2] = {1, 1}; return Tr104SmultDialConfirmEnable(f, v, l); },
         "config dial confirm enable msg snd failed.\n"},
        {0, [](int f, unsigned*) { int l[2] = {1, 1}; char c[2] = "5"; return Tr104SmultDialConfirmNum(f, c, l); },
         "get dial confirm num error \n"},
        {1, [](int f, unsigned*) { int l[2] = {1, 1}; char c[2] = "5"; return Tr104SmultDialConfirmNum(f, c, l); },
         "config dial confirm num msg snd failed.\n"},
        {0, [](int f, unsigned*) { int l[2] = {1, 1}; char c[8]; return Tr104SmultDialConfirmResult(f, c, l); },
         "get dial confirm result error \n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        p = printed([&] { return r.call(r.nFlag, &value); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(printedLine(p.out, r.message)) << p.out;
    }
    // The failed get of the enable word was given this variable and must not have written to it.
    EXPECT_EQ(value, 5u);
}

}  // namespace
