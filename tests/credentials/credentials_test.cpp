// Line credentials: the records that the directory number, URI, user name and
// password requests carry, the credentials slot shared by both lines, the
// combined user name set, the exchange of the lines' identities, the change
// notifications, and that no printed line ever shows a password.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <cstring>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/secrets.hpp"
#include "support/records.hpp"
#include "support/send_failure.hpp"
#include "support/sim_fixture.hpp"
#include "tr069_agent.h"
#include "tr104/ipc/wire.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104sim/notifications.hpp"
#include "v2lin.h"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;
using Clock = std::chrono::steady_clock;
using LineFn = int (*)(unsigned int, char*, unsigned int*);

// The slot collects two pieces. A waiting user name sets bit 0, so the flags read 1, and a waiting
// password sets bit 1, so they read 2. With both the record is complete. kSetAuth carries both
// texts in one record, and kGetAuth asks for both at once.
constexpr unsigned kAuthSlot = 5;
constexpr unsigned kSetAuth = 0x40cd;
constexpr unsigned kGetAuth = 0x40ce;

// Clears the whole field and copies at most its size. A text as long as the field, such as 66
// characters in a 66-byte field, is left without a terminator, and several tests need exactly
// that. Longer text is cut.
template <std::size_t N>
void put(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// memset clears padding as well as members, so that whole records can be compared. A record with
// nothing but its port set is also what a get request is expected to look like.
SipLineRecord lineRecord(unsigned line) {
    SipLineRecord r;
    std::memset(&r, 0, sizeof r);
    r.nPort = line;
    return r;
}
// The remaining fields stay zero. Comparing a request with such a record therefore also checks
// that it carries nothing beyond the line and its text.
SipLineRecord textRecord(unsigned line, const std::string& text) {
    SipLineRecord r = lineRecord(line);
    put(r.aTextValue, text);
    return r;
}
SipLineRecord credentialRecord(unsigned line, const std::string& user, const std::string& password) {
    SipLineRecord r = lineRecord(line);
    put(r.aAuthUserName, user);
    put(r.aAuthPassword, password);
    return r;
}

using tr104test::sameBytes;

// Text for failure messages. The fields are read with strnlen because a record under test may fill
// one of them to the last byte.
std::string describe(const SipLineRecord& r) {
    auto text = [](const char* f, std::size_t n) { return std::string(f, strnlen(f, n)); };
    return "port " + std::to_string(r.nPort) + " text [" + text(r.aTextValue, 66) + "] user [" +
           text(r.aAuthUserName, 66) + "] password [" + text(r.aAuthPassword, 66) + "]";
}

class Credentials : public tr104test::StartedFixture {
protected:
    void SetUp() override {
        StartedFixture::SetUp();
        // A failed ASSERT in the base class only leaves the base class's function, so this one has
        // to ask for itself whether to go on.
        if (HasFatalFailure()) return;
        // What an earlier test of this process may have left.
        setDebug(0);
        gTr104CfgParamTimeout = 5000;
        // A piece left waiting would otherwise join the first piece of the next test and complete
        // the record too early.
        resetTr104CfgParamInfo(kAuthSlot);
        std::strcpy(gPhyReferenceList[0], "1");
        std::strcpy(gPhyReferenceList[1], "2");
    }
    // The library starts once per process, as the kind of the first test: every test of this
    // program asks for kind 1, whose inbound thread the notifications need.
    unsigned clientKind() const override { return 1; }
    // The inbound thread reads the switch while it handles a notification.
    static void setDebug(unsigned on) { __atomic_store_n(&gTr104CfgDebug, on, __ATOMIC_RELAXED); }

    unsigned* line(unsigned n) {
        loc_[2] = n;
        return loc_;
    }
    static WDOG_ID watchdog() { return StartedFixture::watchdog(kAuthSlot); }
    static void expire() { StartedFixture::expire(kAuthSlot); }
    // All requests, after waiting for `total` of them.
    std::vector<tr104sim::Request> settled(std::size_t total) {
        EXPECT_TRUE(sim.waitForRequests(total, 2s));
        EXPECT_TRUE(sim.settle());
        const auto reqs = sim.requests();
        EXPECT_EQ(reqs.size(), total);
        return reqs;
    }
    static void expectRecord(const tr104sim::Request& req, unsigned cmd, const SipLineRecord& expected) {
        EXPECT_EQ(req.cmd, cmd);
        const auto got = req.record<SipLineRecord>();
        EXPECT_TRUE(sameBytes(got, expected)) << describe(got) << " instead of " << describe(expected);
    }
    // The credentials the voice process holds for a line, asked after every request sent before.
    std::string storedUser(unsigned n) { return ask(Tr104LineAuthUserName, n); }
    std::string storedPassword(unsigned n) { return ask(Tr104LineAuthPassword, n); }
    std::string ask(LineFn fn, unsigned n) {
        char value[80] = "?";
        EXPECT_EQ(fn(0, value, line(n)), 0);
        return value;
    }

private:
    unsigned loc_[4] = {1, 1, 1, 1};
};

// ------------------------------------------------------ number and URI

// The texts of a line. A get reply holds a different text in each field: kReplyTexts.
struct LineText {
    const char* name;
    LineFn fn;
    unsigned getCmd;
    unsigned setCmd;       // 0: a credential, collected in the credentials slot
    std::size_t offset;    // of its field in the record
    const char* value;     // what a get of kReplyTexts hands on
    const char* getFail;   // for line 2
    const char* trace;     // of that get, for line 2; nullptr: the value is never printed
    const char* tooLong;
    const char* sendFail;  // for line 2; nullptr: the handler's
    const char* arg;
};

SipLineRecord replyTexts(unsigned line) {
    SipLineRecord r = textRecord(line, "8002");
    put(r.aAuthUserName, "user-8002");
    put(r.aAuthPassword, TR104TEST_SECRET_MARKER "-S3cret-8002");
    put(r.aDisplayName, "not read");
    return r;
}

const LineText kLineTexts[] = {
    {"directory number", Tr104LineTelNum, 0x40c7, 0x40c6, offsetof(SipLineRecord, aTextValue), "8002",
     "get line[2] tel num failed.\n", "get line [2], TelNum[8002]\n", "param error, line tel num len too long\n",
     "set line[2] tel num msg snd failed.\n", "pTelNum"},
    {"URI", Tr104LineURI, 0x40d1, 0x40d0, offsetof(SipLineRecord, aTextValue), "8002", "get line[2] URI failed.\n",
     "get line[2] URI [8002].\n", "param error, line URI len too long\n", "set line[2] URI msg snd failed.\n",
     "pLineURI"},
    {"user name", Tr104LineAuthUserName, kGetAuth, 0, offsetof(SipLineRecord, aAuthUserName), "user-8002",
     "get line[2] authentication user name failed.\n", "get line[2] authentication user name [user-8002].\n",
     "param error, line auth name len too long\n", nullptr, "pLineAuthUserName"},
    {"password", Tr104LineAuthPassword, kGetAuth, 0, offsetof(SipLineRecord, aAuthPassword),
     TR104TEST_SECRET_MARKER "-S3cret-8002",
     "get line[2] authentication password failed.\n", nullptr, "param error, line auth pwd len too long\n", nullptr,
     "pLineAuthPassword"},
};

TEST_F(Credentials, GetsAskWithTheLineAndHandOnTheirText) {
    setDebug(1);
    for (const LineText& t : kLineTexts) {
        SCOPED_TRACE(t.name);
        sim.clearRequests();
        sim.setRule(t.getCmd, Rule::replyWith(replyTexts(2)));
        char value[80];
        // With the buffer full of 'x', a get that forgot the terminator would give a longer text
        // than the one expected.
        std::memset(value, 'x', sizeof value);
        tr104test::StdoutCapture cap;
        const int rc = t.fn(0, value, line(2));
        // Copied now, because the failing get that follows is given the same buffer and must leave
        // it as it is.
        const std::string got = value;
        sim.setRule(t.getCmd, Rule::failureMarker());
        const int failedRc = t.fn(0, value, line(2));
        const std::string out = cap.stop();
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(got, t.value);
        EXPECT_EQ(failedRc, -1);
        EXPECT_EQ(std::string(value), t.value);  // unchanged by the failed get
        if (t.trace != nullptr) {
            EXPECT_NE(out.find(std::string("] ") + t.trace), std::string::npos) << out;
        } else {
            // For the password the value has to be missing from the output altogether, not merely
            // from one known line.
            EXPECT_EQ(out.find(t.value), std::string::npos) << out;
        }
        EXPECT_NE(out.find(std::string("] ") + t.getFail), std::string::npos) << out;
        const auto reqs = settled(2);
        ASSERT_EQ(reqs.size(), 2u);
        // The successful and the failed get must send the same request: the line number and
        // otherwise zeros.
        for (const auto& r : reqs) expectRecord(r, t.getCmd, lineRecord(2));
    }
}

TEST_F(Credentials, NumberAndUriAreSentAtOnceWithTheLine) {
    setDebug(1);
    for (const LineText& t : kLineTexts) {
        if (t.setCmd == 0) continue;
        SCOPED_TRACE(t.name);
        sim.clearRequests();
        char number[] = "5551234";
        ASSERT_EQ(t.fn(1, number, line(2)), 0);
        const auto reqs = settled(1);
        ASSERT_EQ(reqs.size(), 1u);
        expectRecord(reqs[0], t.setCmd, textRecord(2, "5551234"));
        // A set that cannot be sent.
        sim.clearRequests();
        int rc = 0;
        int refused = 0;
        std::string out;
        {
            const tr104test::SendFailure failure(t.setCmd);
            tr104test::StdoutCapture cap;
            rc = t.fn(1, number, line(2));
            out = cap.stop();
            refused = failure.refused();
        }
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(refused, 1);
        EXPECT_NE(out.find(std::string("] ") + t.sendFail), std::string::npos) << out;
    }
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Credentials, TextsUpTo65CharactersFitAndLongerAreRefused) {
    setDebug(1);
    for (const LineText& t : kLineTexts) {
        SCOPED_TRACE(t.name);
        sim.clearRequests();
        std::string longer(66, '7');
        tr104test::StdoutCapture cap;
        const int rc = t.fn(1, longer.data(), line(1));
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -2);
        EXPECT_NE(out.find(std::string("] ") + t.tooLong), std::string::npos) << out;
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), 0u);

        std::string longest(65, '7');
        ASSERT_EQ(t.fn(1, longest.data(), line(1)), 0);
        if (t.setCmd != 0) {
            expectRecord(settled(1)[0], t.setCmd, textRecord(1, longest));
        } else {
            // The whole text in the slot, terminated within its field.
            const unsigned char* field = getTr104CfgParamInfoParamBuffer(kAuthSlot) + t.offset;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(field), 66), longest + '\0');
            resetTr104CfgParamInfo(kAuthSlot);
        }
    }
}

TEST_F(Credentials, TextOfTheVoiceProcessIsReadWithinItsField) {
    sim.setRule(0x40c7, Rule::replyWith(textRecord(1, std::string(66, '9'))));  // no terminator
    char value[80];
    // The 'x' bytes stand in for old contents: the get has to cut the 66 digits to 65 and write a
    // terminator of its own.
    std::memset(value, 'x', sizeof value);
    ASSERT_EQ(Tr104LineTelNum(0, value, line(1)), 0);
    EXPECT_EQ(std::string(value), std::string(65, '9'));
}

TEST_F(Credentials, ArgumentsAreCheckedBeforeAnythingIsSent) {
    setDebug(1);
    for (LineFn fn : {Tr104LineTelNum, Tr104LineURI, Tr104LineAuthUserName, Tr104LineAuthPassword}) {
        char value[8] = "1";
        EXPECT_EQ(fn(0, nullptr, line(1)), -2);
        EXPECT_EQ(fn(0, value, line(0)), -2);
        EXPECT_EQ(fn(1, value, line(3)), -2);
        EXPECT_EQ(fn(2, value, line(1)), -2);
    }
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104LineAuthPassword(0, nullptr, line(1)), -2);
    EXPECT_EQ(Tr104LineTelNum(0, nullptr, line(1)), -2);
    EXPECT_NE(cap.stop().find("] param error, pLineAuthPassword is null\n"), std::string::npos);
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
}

TEST_F(Credentials, UnderH248OnlyTheNumberIsAcceptedWithoutEffect) {
    for (unsigned protocol : {2u, 0u}) {
        setProtocol(protocol);
        char value[16] = "keep";
        EXPECT_EQ(Tr104LineTelNum(0, value, line(1)), protocol == 2 ? 0 : -1);
        EXPECT_EQ(Tr104LineTelNum(1, value, line(1)), protocol == 2 ? 0 : -1);
        for (LineFn fn : {Tr104LineURI, Tr104LineAuthUserName, Tr104LineAuthPassword,
                          Tr104LineAuthUserNameAndURIForTr069, Tr104PhyReferenceList}) {
            EXPECT_EQ(fn(0, value, line(1)), -1);
            EXPECT_EQ(fn(1, value, line(1)), -1);
        }
        EXPECT_STREQ(value, "keep");
        VoiceModuleMsg msg{};
        const SipLineRecord rec = credentialRecord(1, "u", "p");
        std::memcpy(msg.aReply, &rec, sizeof rec);
        Tr104LineTelNumChangeNotify(&msg);
        Tr104LineAuthParamsChangeNotify(&msg);
        EXPECT_EQ(tr069StubCallCount(), 0);
    }
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
}

// ----------------------------------------------------------- credentials

TEST_F(Credentials, UserNameThenPasswordGoOutAsOneRequest) {
    setDebug(1);  // the password paths print only with debugging on
    char user[] = "alice";
    char password[] = TR104TEST_SECRET_MARKER "-wonderland";
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(1)), 0);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 1);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 1);
    EXPECT_EQ(Tr104LineAuthPassword(1, password, line(1)), 0);  // the handler's result
    const auto reqs = settled(1);
    ASSERT_EQ(reqs.size(), 1u);
    expectRecord(reqs[0], kSetAuth, credentialRecord(1, "alice", TR104TEST_SECRET_MARKER "-wonderland"));
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 0);
}

TEST_F(Credentials, PasswordAloneKeepsTheCurrentUserNameWhenTheDeferralRunsOut) {
    setDebug(1);  // the password paths print only with debugging on
    gTr104CfgParamTimeout = 200;
    SipLineRecord current = credentialRecord(2, "bob", TR104TEST_SECRET_MARKER "-old-password");
    put(current.aDisplayName, "not sent");
    current.nLineEnable = 1;
    sim.setRule(kGetAuth, Rule::replyWith(current));
    char password[] = TR104TEST_SECRET_MARKER "-new-password";
    const auto start = Clock::now();
    ASSERT_EQ(Tr104LineAuthPassword(1, password, line(2)), 0);
    ASSERT_TRUE(sim.waitForRequests(2, 3s));
    EXPECT_GE(Clock::now() - start, 200ms);
    const auto reqs = settled(2);
    ASSERT_EQ(reqs.size(), 2u);
    expectRecord(reqs[0], kGetAuth, lineRecord(2));
    expectRecord(reqs[1], kSetAuth, credentialRecord(2, "bob", TR104TEST_SECRET_MARKER "-new-password"));
}

// The password that completes the slot returns the handler's result: a refused send gives -1, and
// the pieces are gone.
TEST_F(Credentials, CompletingSetReturnsTheFailedSend) {
    setDebug(1);
    char user[] = "alice";
    char password[] = TR104TEST_SECRET_MARKER "-wonderland";
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(2)), 0);
    int rc = 0;
    int refused = 0;
    std::string out;
    {
        const tr104test::SendFailure failure(kSetAuth);
        tr104test::StdoutCapture cap;
        rc = Tr104LineAuthPassword(1, password, line(2));
        out = cap.stop();
        refused = failure.refused();
    }
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(refused, 1);
    EXPECT_NE(out.find("[setLineAuthCfg,"), std::string::npos) << out;
    EXPECT_NE(out.find("] SET_USER_AUTHOR_ID msg snd failed.\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] set Param timeout failed.\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(TR104TEST_SECRET_MARKER "-wonderland"), std::string::npos) << out;
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 0);
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
}

// A password of the voice process that fills its field to the last byte goes out cut to 65
// characters, terminated, beside the new user name.
TEST_F(Credentials, FetchedPasswordIsSentWithinItsField) {
    setDebug(1);  // the password paths print only with debugging on
    constexpr std::size_t kMarker = sizeof tr104test::kSecretMarker - 1;
    const std::string full = tr104test::secret(std::string(66 - kMarker, 'p'));
    sim.setRule(kGetAuth, Rule::replyWith(credentialRecord(1, "old-user", full)));
    char user[] = "new-user";
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(1)), 0);
    expire();
    const auto reqs = settled(2);
    ASSERT_EQ(reqs.size(), 2u);
    expectRecord(reqs[0], kGetAuth, lineRecord(1));
    expectRecord(reqs[1], kSetAuth, credentialRecord(1, "new-user", full.substr(0, 65)));
}

// With one piece missing and the fetch failing, the handler has no complete record. It sends
// nothing rather than an empty password, and the slot is emptied all the same, so the user name is
// dropped and not tried again.
TEST_F(Credentials, HandlerThatCannotFetchSendsNothing) {
    setDebug(1);
    sim.setRule(kGetAuth, Rule::failureMarker());
    char user[] = "carol";
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(2)), 0);
    tr104test::StdoutCapture cap;
    expire();
    EXPECT_NE(cap.stop().find("] get line[2] authentication cfg failed.\n"), std::string::npos);
    EXPECT_TRUE(sim.requestsFor(kSetAuth).empty());
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
    // Called directly, the handler refuses a missing message area and a missing buffer, each on
    // its own.
    unsigned char buffer[TR104_CFG_PARAM_BUFFER_SIZE] = {};
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    EXPECT_EQ(setLineAuthCfg(nullptr, buffer), -1);
    EXPECT_EQ(setLineAuthCfg(&ctx, nullptr), -1);
}

// The one slot serves both lines: a piece of the other line sends what is waiting first, so each
// line's credentials arrive under their own line.
TEST_F(Credentials, CredentialsOfTwoLinesInOneWindowStayWithTheirLine) {
    setDebug(1);  // the password paths print only with debugging on
    useStore(tr104sim::Protocol::Sip);
    char user1[] = "user-one";
    char password2[] = TR104TEST_SECRET_MARKER "-secret-two";
    char user2[] = "user-two";
    ASSERT_EQ(Tr104LineAuthUserName(1, user1, line(1)), 0);
    ASSERT_EQ(Tr104LineAuthPassword(1, password2, line(2)), 0);  // line 1's user name goes out first
    ASSERT_EQ(Tr104LineAuthUserName(1, user2, line(2)), 0);      // completes line 2
    const auto reqs = settled(3);
    ASSERT_EQ(reqs.size(), 3u);
    expectRecord(reqs[0], kGetAuth, lineRecord(1));
    expectRecord(reqs[1], kSetAuth, credentialRecord(1, "user-one", "pass-8001"));
    expectRecord(reqs[2], kSetAuth, credentialRecord(2, "user-two", TR104TEST_SECRET_MARKER "-secret-two"));
    EXPECT_EQ(storedUser(1), "user-one");
    EXPECT_EQ(storedPassword(1), "pass-8001");
    EXPECT_EQ(storedUser(2), "user-two");
    EXPECT_EQ(storedPassword(2), TR104TEST_SECRET_MARKER "-secret-two");
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
}

TEST_F(Credentials, RoundTripThroughTheStore) {
    useStore(tr104sim::Protocol::Sip);
    char value[80];
    ASSERT_EQ(Tr104LineAuthUserName(0, value, line(2)), 0);
    EXPECT_STREQ(value, "8002");
    ASSERT_EQ(Tr104LineAuthPassword(0, value, line(2)), 0);
    EXPECT_STREQ(value, "pass-8002");
    char number[] = "7000";
    char uri[] = "sip:7000@voip.example";
    ASSERT_EQ(Tr104LineTelNum(1, number, line(2)), 0);
    ASSERT_EQ(Tr104LineURI(1, uri, line(2)), 0);
    // Two gets and two sets have been made so far. Waiting for all four keeps the reads below from
    // being mistaken for them.
    ASSERT_TRUE(sim.waitForRequests(4, 2s));
    ASSERT_EQ(Tr104LineTelNum(0, value, line(2)), 0);
    EXPECT_STREQ(value, "7000");
    ASSERT_EQ(Tr104LineURI(0, value, line(2)), 0);
    EXPECT_STREQ(value, "sip:7000@voip.example");
    ASSERT_EQ(Tr104LineTelNum(0, value, line(1)), 0);
    EXPECT_STREQ(value, "8001");
}

// ------------------------------------------------------- combined set

TEST_F(Credentials, CombinedSetGivesALineWithoutNumberItsUri) {
    useStore(tr104sim::Protocol::Sip);
    // An empty number is accepted by the set, which is how the line comes to have none.
    char empty[] = "";
    ASSERT_EQ(Tr104LineTelNum(1, empty, line(2)), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    sim.clearRequests();
    char name[] = "dave";
    ASSERT_EQ(Tr104LineAuthUserNameAndURIForTr069(1, name, line(2)), 0);
    // The number is asked for first. Because it is empty, the user name is also sent as the line's
    // URI, at once, while the user name itself goes into the slot.
    auto reqs = settled(2);
    ASSERT_EQ(reqs.size(), 2u);
    expectRecord(reqs[0], 0x40c7, lineRecord(2));
    expectRecord(reqs[1], 0x40d0, textRecord(2, "dave"));
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 1);  // the user name waits for its password
    expire();
    EXPECT_EQ(storedUser(2), "dave");
    EXPECT_EQ(storedPassword(2), "pass-8002");

    // A line with a number: only the user name.
    sim.clearRequests();
    char other[] = "erin";
    ASSERT_EQ(Tr104LineAuthUserNameAndURIForTr069(1, other, line(1)), 0);
    expire();
    // The number was read and found, so no URI is sent. The other two requests come from the
    // expired slot: a get for the password and the set.
    reqs = settled(3);
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].cmd, 0x40c7u);
    EXPECT_EQ(reqs[1].cmd, kGetAuth);
    expectRecord(reqs[2], kSetAuth, credentialRecord(1, "erin", "pass-8001"));
}

// A number that cannot be read is handled like a number that is there: the user name is stored, no
// URI is sent and the call succeeds. The function only sets, so flag 0 is refused with -2.
TEST_F(Credentials, CombinedSetWithoutTheNumberSetsTheUserNameOnly) {
    setDebug(1);
    sim.setRule(0x40c7, Rule::failureMarker());
    char name[] = "frank";
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104LineAuthUserNameAndURIForTr069(1, name, line(1)), 0);
    EXPECT_EQ(Tr104LineAuthUserNameAndURIForTr069(0, name, line(1)), -2);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("[Tr104LineAuthUserNameAndURIForTr069Sip,"), std::string::npos) << out;
    EXPECT_NE(out.find("] Tr104LineTelNumSip get uri error\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] param error, nFlag=0\n"), std::string::npos) << out;
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 1);
    EXPECT_TRUE(sim.requestsFor(0x40d0).empty());
}

// Each way the combined set can fail: -1 with its line, and no new URI left behind.
TEST_F(Credentials, CombinedSetThatFailsSaysWhereAndLeavesNoNewUri) {
    setDebug(1);
    const struct {
        const char* name;
        bool numberRead;
        const char* number;
        unsigned refusedCmd;
        const char* said;
        std::vector<std::string> uris;  // the URIs sent, in order
    } cases[] = {
        {"number unread, user name refused", false, "", kSetAuth, "set AuthUserName error\n", {}},
        {"number, user name refused", true, "8001", kSetAuth, "set AuthUserName error\n", {}},
        {"no number, URI refused", true, "", 0x40d0, "set URI error\n", {}},
        {"no number, user name refused", true, "", kSetAuth, "set URI ok, set AuthUserName error\n", {"dave", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetTr104CfgParamInfo(kAuthSlot);
        sim.clearRequests();
        sim.setRule(0x40c7, c.numberRead ? Rule::replyWith(textRecord(1, c.number)) : Rule::failureMarker());
        // A waiting password, so that the user name completes the slot and its send is the result.
        char password[] = TR104TEST_SECRET_MARKER "-S3cret-waiting";
        ASSERT_EQ(Tr104LineAuthPassword(1, password, line(1)), 0);
        char name[] = "dave";
        int rc = 0;
        int refused = 0;
        std::string out;
        {
            const tr104test::SendFailure failure(c.refusedCmd);
            tr104test::StdoutCapture cap;
            rc = Tr104LineAuthUserNameAndURIForTr069(1, name, line(1));
            out = cap.stop();
            refused = failure.refused();
        }
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(refused, 1);
        EXPECT_NE(out.find(std::string("] ") + c.said), std::string::npos) << out;
        EXPECT_EQ(out.find(TR104TEST_SECRET_MARKER "-S3cret-waiting"), std::string::npos) << out;
        EXPECT_TRUE(sim.settle());
        const auto uris = sim.requestsFor(0x40d0);
        ASSERT_EQ(uris.size(), c.uris.size());
        for (std::size_t i = 0; i < uris.size(); ++i) expectRecord(uris[i], 0x40d0, textRecord(1, c.uris[i]));
        EXPECT_TRUE(sim.requestsFor(kSetAuth).empty());
        // A refused URI stores no user name; a refused user name took the waiting password with it.
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), c.refusedCmd == 0x40d0 ? 2 : 0);
    }
}

// ---------------------------------------------------- physical reference

TEST_F(Credentials, PhyReferenceExchangesTheIdentitiesOfTheTwoLines) {
    useStore(tr104sim::Protocol::Sip);
    char value[40];
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(1)), 0);
    EXPECT_STREQ(value, "1");
    char two[] = "2";
    ASSERT_EQ(Tr104PhyReferenceList(1, two, line(1)), 0);
    ASSERT_TRUE(sim.waitForRequests(12, 2s));
    EXPECT_TRUE(sim.settle());
    // The numbers: placeholders first, so that no number is held by both lines at once.
    const auto numbers = sim.requestsFor(0x40c6);
    ASSERT_EQ(numbers.size(), 4u);
    expectRecord(numbers[0], 0x40c6, textRecord(1, "*#zishd"));
    expectRecord(numbers[1], 0x40c6, textRecord(2, "*#kvzmc"));
    expectRecord(numbers[2], 0x40c6, textRecord(1, "8002"));
    expectRecord(numbers[3], 0x40c6, textRecord(2, "8001"));
    const auto credentials = sim.requestsFor(kSetAuth);
    ASSERT_EQ(credentials.size(), 2u);
    expectRecord(credentials[0], kSetAuth, credentialRecord(1, "8002", "pass-8002"));
    expectRecord(credentials[1], kSetAuth, credentialRecord(2, "8001", "pass-8001"));
    ASSERT_EQ(Tr104LineTelNum(0, value, line(1)), 0);
    EXPECT_STREQ(value, "8002");
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(1)), 0);
    EXPECT_STREQ(value, "2");
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(2)), 0);
    EXPECT_STREQ(value, "2");  // only the line that was set changes its entry

    // Naming the line's own number: nothing is sent and the entry stays.
    sim.clearRequests();
    char one[] = "1";
    ASSERT_EQ(Tr104PhyReferenceList(1, one, line(1)), 0);
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(1)), 0);
    EXPECT_STREQ(value, "2");
}

TEST_F(Credentials, PhyReferenceWithAFailedReadChangesNothing) {
    setDebug(1);
    useStore(tr104sim::Protocol::Sip);
    Rule failOnce = Rule::failureMarker();
    failOnce.times = 1;
    sim.setRule(0x40c7, failOnce);  // line 1's number cannot be read
    char two[] = "2";
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104PhyReferenceList(1, two, line(1)), -1);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("] Line 1 get number failed.\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] Line 2 get auth-password success.\r\n"), std::string::npos) << out;  // all six read
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 6u);
    EXPECT_TRUE(sim.requestsFor(0x40c6).empty());
    EXPECT_TRUE(sim.requestsFor(kSetAuth).empty());
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
    char value[40];
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(1)), 0);
    EXPECT_STREQ(value, "1");
    EXPECT_EQ(storedUser(1), "8001");
}

// Reads of the credentials that fail: as for the number, nothing is set and the entry stays. Each read
// prints its outcome, except a failed read of line 2's user name, which prints nothing.
TEST_F(Credentials, PhyReferenceWithAFailedCredentialReadSetsNothing) {
    setDebug(1);
    useStore(tr104sim::Protocol::Sip);
    const struct {
        const char* name;
        unsigned cmd;
        unsigned port;
        int nth;              // the how-many-th request of cmd for port that fails
        const char* printed;  // the line of the failed read; nullptr: none
        const char* absent;   // a step with no line
    } cases[] = {
        {"line 1 password", kGetAuth, 1, 2, "] Line 1 get auth-password failed.\r\n", nullptr},
        {"line 2 user name", kGetAuth, 2, 1, nullptr, "Line 2 get auth-name"},
        {"line 2 password", kGetAuth, 2, 2, "] Line 2 get auth-password failed.\r\n", nullptr},
    };
    const tr104sim::Responder fromStore = store->responder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        auto seen = std::make_shared<std::atomic<int>>(0);
        sim.setResponder([fromStore, seen, cmd = c.cmd, port = c.port, nth = c.nth](const tr104sim::Request& req,
                                                                                  tr104sim::Reply& reply) {
            if (req.cmd == cmd && req.record<SipLineRecord>().nPort == port && ++*seen == nth) {
                std::memset(reply.payload.data(), 0xFF, tr104::wire::kFailureMarkerLength);
                reply.payload[tr104::wire::kFailureMarkerLength] = 0;
                reply.send = true;
                return true;
            }
            return fromStore(req, reply);
        });
        char two[] = "2";
        tr104test::StdoutCapture cap;
        const int rc = Tr104PhyReferenceList(1, two, line(1));
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -1);
        if (c.printed != nullptr) {
            EXPECT_NE(out.find(c.printed), std::string::npos) << out;
        }
        if (c.absent != nullptr) {
            EXPECT_EQ(out.find(c.absent), std::string::npos) << out;
        }
        const int reads = tr104test::countOf(out, "] Line 1 get ") + tr104test::countOf(out, "] Line 2 get ");
        EXPECT_EQ(reads, c.absent != nullptr ? 5 : 6) << out;  // every read tried
        EXPECT_EQ(out.find("] Line 1 set "), std::string::npos) << out;
        EXPECT_EQ(out.find("] Line 2 set "), std::string::npos) << out;
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), 6u);
        EXPECT_TRUE(sim.requestsFor(0x40c6).empty());
        EXPECT_TRUE(sim.requestsFor(kSetAuth).empty());
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
        EXPECT_STREQ(gPhyReferenceList[0], "1");
    }
}

// Once the sets have begun, every set is tried and the entry follows what the voice process now
// holds, although a set failed: -1, and line 1 reads "2".
TEST_F(Credentials, PhyReferenceWithAFailedSetStoresTheReferenceAndFails) {
    setDebug(1);
    useStore(tr104sim::Protocol::Sip);
    char two[] = "2";
    int rc = 0;
    int refused = 0;
    std::string out;
    {
        const tr104test::SendFailure failure(kSetAuth);  // the credentials of both lines
        tr104test::StdoutCapture cap;
        rc = Tr104PhyReferenceList(1, two, line(1));
        out = cap.stop();
        refused = failure.refused();
    }
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(refused, 2);
    EXPECT_NE(out.find("] Line 1 set auth-password failed.\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] Line 2 set auth-password failed.\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] Line 2 set phone number success.\r\n"), std::string::npos) << out;  // tried after
    ASSERT_TRUE(sim.waitForRequests(10, 2s));
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 10u);  // six reads and four numbers
    EXPECT_EQ(sim.requestsFor(0x40c6).size(), 4u);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kAuthSlot), 0);
    char value[40];
    ASSERT_EQ(Tr104PhyReferenceList(0, value, line(1)), 0);
    EXPECT_STREQ(value, "2");
    ASSERT_EQ(Tr104LineTelNum(0, value, line(1)), 0);
    EXPECT_STREQ(value, "8002");  // the numbers were exchanged
    EXPECT_EQ(storedUser(1), "8001");  // the credentials were not
}

TEST_F(Credentials, PhyReferenceChecksItsArguments) {
    setDebug(1);
    char value[8] = "3";
    char one[] = "1";
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104PhyReferenceList(1, value, line(1)), -2);
    EXPECT_EQ(Tr104PhyReferenceList(2, value, line(1)), -2);
    EXPECT_EQ(Tr104PhyReferenceList(2, one, line(1)), -2);
    EXPECT_EQ(Tr104PhyReferenceList(0, nullptr, line(1)), -2);
    EXPECT_EQ(Tr104PhyReferenceList(0, one, line(3)), -2);
    setProtocol(2);
    EXPECT_EQ(Tr104PhyReferenceList(0, nullptr, line(1)), -2);  // tested before the protocol
    EXPECT_EQ(Tr104PhyReferenceList(0, value, line(1)), -1);
    const std::string out = cap.stop();
    EXPECT_EQ(tr104test::countOf(out, "] param error, pPhyReferenceList=3\n"), 2) << out;
    EXPECT_NE(out.find("] param error, nFlag[2]\n"), std::string::npos) << out;
    // The common function tests pointer and line itself, before its entry line and the protocol.
    EXPECT_EQ(tr104test::countOf(out, "] Invoke function Tr104PhyReferenceList.\r\n"), 4) << out;
    EXPECT_EQ(tr104test::countOf(out, "] param error, pPhyReferenceList is null\n"), 2) << out;
    EXPECT_NE(out.find("] param error, nLocate[2]=3\n"), std::string::npos) << out;
    EXPECT_STREQ(value, "3");
    EXPECT_TRUE(sim.settle());
    EXPECT_EQ(sim.requestCount(), 0u);
}

// --------------------------------------------------------- notifications

TEST_F(Credentials, ChangeNotificationsReachTheAgentWithTheirNames) {
    setDebug(1);  // the password paths print only with debugging on
    const std::string line2 = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.Line.2.";
    const std::string line1 = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.Line.1.";
    ASSERT_TRUE(tr104sim::notifyDirectoryNumberChanged(sim, gCurrentModule, textRecord(2, "8123")));
    ASSERT_TRUE(agentCalled(1));
    int count = 0;
    ASSERT_EQ(tr069StubCall(0, nullptr, &count), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(std::string(tr069StubName(0, 0)), line2 + "DirectoryNumber");
    EXPECT_STREQ(tr069StubValue(0, 0), "8123");

    // A port that is no line has no parameter name: nothing reaches the agent.
    ASSERT_TRUE(tr104sim::notifyDirectoryNumberChanged(sim, gCurrentModule, textRecord(3, "8999")));
    ASSERT_TRUE(tr104sim::notifyCredentialsChanged(sim, gCurrentModule, credentialRecord(2, "grace", "hopper")));
    ASSERT_TRUE(agentCalled(2));
    ASSERT_EQ(tr069StubCall(1, nullptr, &count), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::string(tr069StubName(1, 0)), line2 + "SIP.AuthUserName");
    EXPECT_EQ(std::string(tr069StubName(1, 1)), line2 + "SIP.AuthPassword");
    EXPECT_STREQ(tr069StubValue(1, 0), "grace");
    EXPECT_STREQ(tr069StubValue(1, 1), "hopper");  // the agent gets the real value

    ASSERT_TRUE(tr104sim::notifyCredentialsChanged(sim, gCurrentModule, credentialRecord(1, std::string(66, 'u'), "x")));
    ASSERT_TRUE(agentCalled(3));
    EXPECT_EQ(std::string(tr069StubName(2, 0)), line1 + "SIP.AuthUserName");
    EXPECT_EQ(std::string(tr069StubName(2, 1)), line1 + "SIP.AuthPassword");
    EXPECT_EQ(std::string(tr069StubValue(2, 0)), std::string(65, 'u'));  // read within its field

    // Credentials of any port but 1 are line 2's.
    int calls = 3;
    for (unsigned port : {0u, 3u}) {
        SCOPED_TRACE(port);
        const std::string user = "user-of-port-" + std::to_string(port);
        ASSERT_TRUE(tr104sim::notifyCredentialsChanged(sim, gCurrentModule,
                                                       credentialRecord(port, user, TR104TEST_SECRET_MARKER)));
        ASSERT_TRUE(agentCalled(++calls));
        ASSERT_EQ(tr069StubCall(calls - 1, nullptr, &count), 0);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(std::string(tr069StubName(calls - 1, 0)), line2 + "SIP.AuthUserName");
        EXPECT_EQ(std::string(tr069StubName(calls - 1, 1)), line2 + "SIP.AuthPassword");
        EXPECT_EQ(std::string(tr069StubValue(calls - 1, 0)), user);
        EXPECT_STREQ(tr069StubValue(calls - 1, 1), TR104TEST_SECRET_MARKER);
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(tr069StubCallCount(), calls);
}

// Every path that handles a password, with debugging on: set and get, the handler run by the
// second piece, by the timer and before a piece of the other line, the notification and the
// exchange of the lines' identities. None prints a password.
TEST_F(Credentials, NoPrintedLineShowsAPassword) {
    useStore(tr104sim::Protocol::Sip);
    setDebug(1);
    const char* const secrets[] = {TR104TEST_SECRET_MARKER "-S3cret-One",   TR104TEST_SECRET_MARKER "-S3cret-Two",
                                   TR104TEST_SECRET_MARKER "-S3cret-Three", TR104TEST_SECRET_MARKER "-S3cret-Four",
                                   "pass-8001",                             "pass-8002"};
    char one[] = TR104TEST_SECRET_MARKER "-S3cret-One";
    char two[] = TR104TEST_SECRET_MARKER "-S3cret-Two";
    char three[] = TR104TEST_SECRET_MARKER "-S3cret-Three";
    char four[] = TR104TEST_SECRET_MARKER "-S3cret-Four";
    char user[] = "someone";
    char value[80];
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104LineAuthPassword(0, value, line(1)), 0);  // the store's password
    ASSERT_EQ(Tr104LineAuthPassword(1, one, line(1)), 0);
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(1)), 0);  // handler by completion
    ASSERT_EQ(Tr104LineAuthPassword(1, two, line(2)), 0);
    expire();                                                // handler by timer
    ASSERT_EQ(Tr104LineAuthPassword(1, three, line(1)), 0);
    ASSERT_EQ(Tr104LineAuthUserName(1, user, line(2)), 0);  // line 1's password sent first
    expire();
    ASSERT_EQ(Tr104LineAuthPassword(0, value, line(1)), 0);
    EXPECT_STREQ(value, TR104TEST_SECRET_MARKER "-S3cret-Three");
    std::string tooLong = std::string(TR104TEST_SECRET_MARKER "-S3cret-Four") + std::string(60, '!');
    EXPECT_EQ(Tr104LineAuthPassword(1, tooLong.data(), line(1)), -2);
    VoiceModuleMsg msg{};
    const SipLineRecord notified = credentialRecord(2, "someone", four);
    std::memcpy(msg.aReply, &notified, sizeof notified);
    processVoiceModuleMsg(&msg);  // nothing: cmd 0
    msg.cmd = 0x40CF;
    processVoiceModuleMsg(&msg);
    char two2[] = "2";
    ASSERT_EQ(Tr104PhyReferenceList(1, two2, line(1)), 0);
    ASSERT_TRUE(sim.waitForRequests(21, 2s));
    const std::string out = cap.stop();
    // The paths ran with their debug lines.
    for (const char* fn : {"[Tr104LineAuthPasswordSip,", "[Tr104NotifyChangeValuesToTr069,",
                           "[Tr104PhyReferenceListSip,", "[timerHandleFunc,"})
        EXPECT_NE(out.find(fn), std::string::npos) << fn;
    EXPECT_NE(out.find("] Line 2 set auth-password success.\r\n"), std::string::npos) << out;
    for (const char* secret : secrets) EXPECT_EQ(out.find(secret), std::string::npos) << secret << "\n" << out;
    EXPECT_STREQ(tr069StubValue(0, 1), TR104TEST_SECRET_MARKER "-S3cret-Four");
    EXPECT_EQ(storedPassword(1), TR104TEST_SECRET_MARKER "-S3cret-Two");  // exchanged
    EXPECT_EQ(storedPassword(2), TR104TEST_SECRET_MARKER "-S3cret-Three");
}

}  // namespace
