// Line tests: the selector and what it names, the port test state requests
// and the progress that decides whether a read asks the voice process, "Stop"
// and the simulated call test behind the state, the busy checks, the end
// waits, all tests at once, and the server registration test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "physical/physical_fixture.hpp"
#include "support/send_failure.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/tr104.h"

namespace {

using tr104::IadTestRecord;
using tr104::PortTestStateRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

// Every test starts from the library's starting values of the per-process test state.
class LineTest : public tr104test::PhysicalFixture {
protected:
    void SetUp() override {
        PhysicalFixture::SetUp();
        for (int i = 0; i < 2; ++i) {
            std::strcpy(gTestSelector[i], "Outer_Line_Test");
            std::strcpy(gTestState[i], "None");
            gTestProgess[i] = 0;
            gIsTestOnBusy[i] = 0;
            gSmultTestType[i] = 0;
            gSmultCalledNum[i][0] = '\0';
            gSmultTimeout[i] = 0;
        }
        gTestRegServer = 1;
    }

    int select(int n, const char* selector) {
        char text[64];
        std::strcpy(text, selector);
        return Tr104PhysicalInterfaceTestSelector(1, text, port(n));
    }
    int request(int n, const char* state = "Requested") {
        char text[32];
        std::strcpy(text, state);
        return Tr104PhysicalInterfaceTestState(1, text, port(n));
    }
    std::string state(int n, int* rc = nullptr) {
        char text[32] = "unread";
        const int r = Tr104PhysicalInterfaceTestState(0, text, port(n));
        if (rc != nullptr) *rc = r;
        return text;
    }
};
class LineTestUnreachable : public LineTest {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

PortTestStateRecord testState(std::uint8_t port, std::uint8_t type, std::uint8_t state = 0, std::uint8_t result = 0) {
    auto r = zero<PortTestStateRecord>();
    r.ucPort = port;
    r.ucTestType = type;
    r.ucState = state;
    r.ucResult = result;
    return r;
}

SmultRecord smultReply(std::uint32_t port, std::uint32_t callerStatus, std::uint32_t calledStatus) {
    auto r = zero<SmultRecord>();
    r.nPort = port;
    r.nCallerStatus = callerStatus;
    r.nCalledStatus = calledStatus;
    return r;
}

// ----------------------------------------------------------------- selector

TEST_F(LineTest, FreshProcessReadsTheOuterLineTestAndNoState) {
    for (int n : {1, 2}) {
        char text[32] = {};
        EXPECT_EQ(Tr104PhysicalInterfaceTestSelector(0, text, port(n)), 0);
        EXPECT_STREQ(text, "Outer_Line_Test");
        int rc = 1;
        EXPECT_EQ(state(n, &rc), "None");
        EXPECT_EQ(rc, 0);
    }
    expectNothingSent();
}

// The store holds 31 characters: a longer selector is refused, and the other port's store is intact.
TEST_F(LineTest, SelectorOfThirtyTwoCharactersIsRefused) {
    const std::string longest(31, 'S');
    EXPECT_EQ(select(1, longest.c_str()), 0);
    char text[32] = {};
    EXPECT_EQ(Tr104PhysicalInterfaceTestSelector(0, text, port(1)), 0);
    EXPECT_EQ(std::string(text), longest);
    const std::string tooLong(32, 'T');
    EXPECT_EQ(select(1, tooLong.c_str()), -2);
    EXPECT_EQ(Tr104PhysicalInterfaceTestSelector(0, text, port(1)), 0);
    EXPECT_EQ(std::string(text), longest);
    EXPECT_STREQ(gTestSelector[1], "Outer_Line_Test");
    // Stored without a look: naming no test is found only when the state is used.
    EXPECT_EQ(select(2, "no such test"), 0);
    auto p = printed([&] { return request(2); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get port[2] test state's type[no such test] error\n")) << p.out;
    int rc = 0;
    EXPECT_EQ(state(2, &rc), "unread");
    EXPECT_EQ(rc, -1);
    expectNothingSent();
}

// Selectors are whole texts, compared with case and blanks.
TEST_F(LineTest, SelectorsNameTheirTests) {
    struct Row {
        const char* selector;
        int rc;
        std::uint8_t type;  // 0: no port test request
    };
    const Row rows[] = {
        {"X_ZB_LineTest", 0, 0x81},         {"PhoneConnectivityTest", 0, 0x81}, {"Outer_Line_Test", 0, 0x81},
        {"Inner_Line_Test", 0, 0x83},       {"inner_line_test", -1, 0},         {"Inner_Line_Test ", -1, 0},
        {"X_NQ-TEL_SimulateTest", -1, 0},   {"", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.selector);
        sim.clearRequests();
        gTestProgess[0] = 0;
        ASSERT_EQ(select(1, r.selector), 0);
        EXPECT_EQ(request(1), r.rc);
        if (r.type != 0)
            EXPECT_TRUE(sameRecord(onlyRequest(0x2015).record<PortTestStateRecord>(), testState(1, r.type, 2)));
        else
            expectNothingSent();
    }
    EXPECT_EQ(state(1), "None");  // the empty selector
}

// ------------------------------------------------------------ state sequence

TEST_F(LineTest, InnerLineTestRunsUntilTheVoiceProcessReportsItFinished) {
    ASSERT_EQ(select(2, "Inner_Line_Test"), 0);
    ASSERT_EQ(request(2), 0);
    EXPECT_TRUE(sameRecord(onlyRequest(0x2015).record<PortTestStateRecord>(), testState(2, 0x83, 2)));
    EXPECT_EQ(gTestProgess[1], 1u);

    for (int poll = 0; poll < 2; ++poll) {
        sim.clearRequests();
        sim.setRule(0x2016, Rule::replyWith(testState(2, 0x83, 2)));
        const auto p = printed([&] { return Tr104PhysicalInterfaceTestState(0, nullptr, port(2)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_EQ(state(2), "Testing");
        EXPECT_TRUE(sameRecord(onlyRequest(0x2016).record<PortTestStateRecord>(), testState(2, 0x83)));
    }
    sim.clearRequests();
    sim.setRule(0x2016, Rule::replyWith(testState(2, 0x83, 3, 0)));
    const auto p = printed([&] { char t[32]; return Tr104PhysicalInterfaceTestState(0, t, port(2)); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_TRUE(printedLine(p.out, "get port[2] test state[Complete]\n")) << p.out;
    EXPECT_EQ(gTestProgess[1], 0u);
    sim.clearRequests();
    EXPECT_EQ(state(2), "Complete");
    EXPECT_EQ(state(2), "Complete");
    EXPECT_EQ(state(1), "None");
    expectNothingSent();
}

TEST_F(LineTest, ReplyStatesGiveTheirTexts) {
    struct Row {
        std::uint8_t state;
        std::uint8_t result;
        const char* text;
        unsigned progress;
    };
    const Row rows[] = {
        {3, 0, "Complete", 0}, {3, 5, "Error_TestNotSupported", 0}, {2, 7, "Testing", 1},
        {4, 0, "Error_TestNotSupported", 0}, {0, 0, "Error_TestNotSupported", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.state) + "/" + std::to_string(r.result));
        gTestProgess[0] = 1;
        sim.setRule(0x2016, Rule::replyWith(testState(1, 0x81, r.state, r.result)));
        EXPECT_EQ(state(1), r.text);
        EXPECT_EQ(gTestProgess[0], r.progress);
        EXPECT_STREQ(gTestState[0], r.text);
    }
    gTestProgess[0] = 2;  // neither idle nor requested
    int rc = 0;
    EXPECT_EQ(state(1, &rc), "unread");
    EXPECT_EQ(rc, -1);
}

TEST_F(LineTest, OnlyRequestedAndStopAreWritten) {
    for (const char* text : {"requested", "Complete", "None", "", "Stop "}) {
        SCOPED_TRACE(text);
        const auto p = printed([&] { return request(1, text); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, test state must be Requested or Stop.\n")) << p.out;
    }
    EXPECT_EQ(gSmultTestType[0], 0u);
    expectNothingSent();
    char text[32] = "Requested";
    EXPECT_EQ(Tr104PhysicalInterfaceTestState(2, text, port(1)), -2);
    expectNothingSent();
}

// "Stop" turns the simulated call test type into its stopped form first, and then starts the
// selected test like "Requested" does.
TEST_F(LineTest, StopOnALineTestStartsItAgain) {
    gSmultTestType[0] = 1;
    ASSERT_EQ(request(1, "Stop"), 0);
    EXPECT_TRUE(sameRecord(onlyRequest(0x2015).record<PortTestStateRecord>(), testState(1, 0x81, 2)));
    EXPECT_EQ(gSmultTestType[0], 3u);
    EXPECT_EQ(gTestProgess[0], 1u);
    struct Row {
        unsigned before;
        unsigned after;
    };
    for (const Row& r : {Row{0, 4}, Row{2, 4}, Row{3, 4}, Row{4, 4}, Row{1, 3}}) {
        gSmultTestType[1] = r.before;
        ASSERT_EQ(select(2, ""), 0);
        EXPECT_EQ(request(2, "Stop"), 0);
        EXPECT_EQ(gSmultTestType[1], r.after) << r.before;
    }
}

TEST_F(LineTest, TestOnBusyOneIsTheOnlyOnForAStart) {
    struct Row {
        unsigned onBusy;
        std::uint8_t sent;
    };
    for (const Row& r : {Row{1, 1}, Row{7, 2}, Row{0, 2}, Row{0x101, 2}}) {
        SCOPED_TRACE(r.onBusy);
        sim.clearRequests();
        unsigned value = r.onBusy;
        ASSERT_EQ(Tr104PhysicalInterfaceIsTestOnBusy(1, &value, port(2)), 0);
        value = 0;
        ASSERT_EQ(Tr104PhysicalInterfaceIsTestOnBusy(0, &value, port(2)), 0);
        EXPECT_EQ(value, r.onBusy);
        ASSERT_EQ(request(2), 0);
        EXPECT_TRUE(sameRecord(onlyRequest(0x2015).record<PortTestStateRecord>(), testState(2, 0x81, r.sent)));
    }
}

TEST_F(LineTest, FailedStartLeavesTheTestRequested) {
    {
        tr104test::SendFailure refuse(0x2015);
        const auto p = printed([&] { return request(1); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(printedLine(p.out, "SET_PORT_TEST_STATE_ID msg snd failed.\n")) << p.out;
        EXPECT_EQ(refuse.refused(), 1);
    }
    EXPECT_EQ(gTestProgess[0], 1u);
    sim.setRule(0x2016, Rule::replyWith(testState(1, 0x81, 2)));
    EXPECT_EQ(state(1), "Testing");
    EXPECT_EQ(sim.requestsFor(0x2016).size(), 1u);
}

TEST_F(LineTestUnreachable, FailedStateReadChangesNothing) {
    gTestProgess[0] = 1;
    std::strcpy(gTestState[0], "Testing");
    int rc = 0;
    const auto p = printed([&] { char t[32] = "unread"; return Tr104PhysicalInterfaceTestState(0, t, port(1)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get port[1] test state error \n")) << p.out;
    EXPECT_EQ(state(1, &rc), "unread");
    EXPECT_EQ(gTestProgess[0], 1u);
    EXPECT_STREQ(gTestState[0], "Testing");
}

// ---------------------------------------------- the simulated call test behind the state

TEST_F(LineTest, SimulatedCallTestStateFollowsItsStatus) {
    struct Row {
        std::uint32_t called;
        const char* state;
    };
    const Row rows[] = {{1, "None"}, {2, "Requested"}, {3, "Requested"}, {4, "Requested"}, {5, "Complete"}, {6, "Complete"}};
    gSmultTestType[1] = 1;
    for (const char* selector : {"X_ORVA_SimulateTest", "X_ NQ-TEL _SimulateTest"}) {
        ASSERT_EQ(select(2, selector), 0);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(selector) + " " + std::to_string(r.called));
            sim.setRule(0x4c, Rule::replyWith(smultReply(2, 0, r.called)));
            EXPECT_EQ(state(2), r.state);
        }
    }
    // A status that does not read fails the state.
    sim.setRule(0x4c, Rule::replyWith(smultReply(2, 0, 7)));
    auto p = printed([&] { char t[32]; return Tr104PhysicalInterfaceTestState(0, t, port(2)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get port[2] smult test state error\n")) << p.out;
    EXPECT_STREQ(gTestState[1], "None");
    // No test type: "Testend" without an exchange.
    gSmultTestType[1] = 0;
    sim.clearRequests();
    EXPECT_EQ(state(2), "Complete");
    expectNothingSent();
}

TEST_F(LineTest, SimulatedCallTestStartAndStop) {
    ASSERT_EQ(select(1, "X_ORVA_SimulateTest"), 0);
    char type[8] = "Called";
    ASSERT_EQ(Tr104SmultTestType(1, type, port(1)), 0);
    ASSERT_EQ(request(1), 0);
    auto start = zero<SmultRecord>();
    start.nType = 1;
    start.nPort = 1;
    start.nTimeout = 60;
    EXPECT_TRUE(sameRecord(onlyRequest(0x33).record<SmultRecord>(), start));
    sim.clearRequests();
    ASSERT_EQ(request(1, "Stop"), 0);
    start.nType = 3;
    EXPECT_TRUE(sameRecord(onlyRequest(0x33).record<SmultRecord>(), start));
    EXPECT_EQ(gTestProgess[0], 0u);  // the line test's progress is not touched

    // A caller test without a number is not started.
    sim.clearRequests();
    std::strcpy(type, "Caller");
    ASSERT_EQ(Tr104SmultTestType(1, type, port(1)), 0);
    const auto p = printed([&] { return request(1); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "no call num\n")) << p.out;
    expectNothingSent();
}

// -------------------------------------------------------------- busy checks

TEST_F(LineTest, DeviceBusyIsAnOffHookPortNotToBeTestedBusy) {
    struct Row {
        const char* hook;
        unsigned onBusy;
        unsigned busy;
    };
    const Row rows[] = {{"OFF-HOOK", 0, 1}, {"ON-HOOK", 0, 0}, {"off-hook", 0, 0}, {"OFF-HOOK ", 0, 0},
                        {"OFF-HOOK", 7, 0}, {"OFF-HOOK", 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hook) + " " + std::to_string(r.onBusy));
        sim.clearRequests();
        auto line = zero<SipLineRecord>();
        line.nPort = 2;
        tr104test::put(line.aHookStatus, r.hook);
        sim.setRule(0x40d4, Rule::replyWith(line));
        gIsTestOnBusy[1] = r.onBusy;
        // Only two entries: the line function is given an array of its own.
        int two[2] = {1, 2};
        unsigned busy = 9;
        EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(0, &busy, two), 0);
        EXPECT_EQ(busy, r.busy);
        EXPECT_EQ(two[0], 1);
        EXPECT_EQ(two[1], 2);
        auto asked = zero<SipLineRecord>();
        asked.nPort = 2;
        EXPECT_TRUE(sameRecord(onlyRequest(0x40d4).record<SipLineRecord>(), asked));
    }
    unsigned busy = 9;
    EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(1, &busy, port(1)), -2);
    setProtocol(kH248);
    sim.clearRequests();
    EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(0, &busy, port(1)), 0);
    EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(1, nullptr, port(7)), 0);
    EXPECT_EQ(busy, 9u);
    setProtocol(0);
    EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(0, &busy, port(1)), -1);
    // The line test functions themselves work without a protocol.
    EXPECT_EQ(request(1), 0);
    EXPECT_EQ(onlyRequest(0x2015).cmd, 0x2015u);
}

TEST_F(LineTestUnreachable, DeviceBusyFailsWithTheHookRead) {
    unsigned busy = 9;
    EXPECT_EQ(Tr104PhysicalInterfaceTestIsDeviceBusy(0, &busy, port(1)), -1);
    EXPECT_EQ(busy, 9u);
}

// The pointer is tested before the port for the busy and end functions, the port first for the others.
TEST_F(LineTest, ArgumentChecksInTheirOrder) {
    using WordFn = int (*)(int, unsigned int*, int*) noexcept;
    using TextFn = int (*)(int, char*, int*) noexcept;
    struct PointerFirst {
        WordFn fn;
        const char* message;
    };
    const PointerFirst pointerFirst[] = {
        {Tr104PhysicalInterfaceIsTestOnBusy, "param error, pIsTestOnBusy is null\n"},
        {Tr104PhysicalInterfaceTestIsDeviceBusy, "param error, pIsBusy is null\n"},
        {Tr104PhysicalInterfaceTestEnd, "param error, pTestEnd is null\n"},
        {Tr104PhysicalInterfaceAllTestsEnd, "param error, pAllTestsEnd is null\n"},
    };
    for (const PointerFirst& r : pointerFirst) {
        SCOPED_TRACE(r.message);
        const auto p = printed([&] { return r.fn(0, nullptr, port(3)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, r.message)) << p.out;
        EXPECT_FALSE(printedLine(p.out, "param error, nLocate[1]")) << p.out;
        unsigned v = 0;
        for (int n : {0, 3}) EXPECT_EQ(r.fn(0, &v, port(n)), -2);
    }
    for (TextFn fn : {Tr104PhysicalInterfaceTestSelector, Tr104PhysicalInterfaceTestState}) {
        auto p = printed([&] { return fn(0, nullptr, port(3)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=3\n")) << p.out;
        p = printed([&] { return fn(0, nullptr, port(1)); });
        EXPECT_EQ(p.rc, -2);
    }
    unsigned v = 0;
    const auto p = printed([&] { return Tr104PhysicalInterfaceAllTests(1, &v, port(0)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nLocate[1]=0\n")) << p.out;
    expectNothingSent();
}

// ----------------------------------------------------------------- end waits

TEST_F(LineTest, EndWaitsTakeThirtyAndFortySeconds) {
    // A second of the waits lasts 5 ms here.
    ASSERT_EQ(setenv("TR104_TEST_WAIT_UNIT_MS", "5", 1), 0);
    using Clock = std::chrono::steady_clock;
    struct Row {
        int (*fn)(int, unsigned int*, int*) noexcept;
        std::chrono::milliseconds least;
        const char* trace;
    };
    using std::chrono::milliseconds;
    for (const Row& r : {Row{Tr104PhysicalInterfaceTestEnd, milliseconds(150), "\n sleep 30 second\n"},
                         Row{Tr104PhysicalInterfaceAllTestsEnd, milliseconds(200), "\n sleep 40 second\n"}}) {
        SCOPED_TRACE(r.trace);
        unsigned value = 9;
        const auto start = Clock::now();
        const auto p = printed([&] { return r.fn(0, &value, port(2)); });
        const auto took = Clock::now() - start;
        EXPECT_EQ(p.rc, 0);
        EXPECT_EQ(value, 0u);
        EXPECT_GE(took, r.least);
        EXPECT_LT(took, r.least * 10);
        EXPECT_TRUE(printedLine(p.out, r.trace)) << p.out;
        value = 9;
        const auto set = Clock::now();
        EXPECT_EQ(r.fn(1, &value, port(2)), -2);
        EXPECT_LT(Clock::now() - set, milliseconds(100));
        EXPECT_EQ(value, 9u);
    }
    expectNothingSent();
}

// ----------------------------------------------------------------- all tests

TEST_F(LineTest, AllTestsStartsTheOuterAndThenTheInnerLineTest) {
    unsigned value = 0;
    ASSERT_EQ(Tr104PhysicalInterfaceAllTests(1, nullptr, port(2)), 0);
    const auto reqs = sent(2);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].cmd, 0x2015u);
    EXPECT_TRUE(sameRecord(reqs[0].record<PortTestStateRecord>(), testState(2, 0x81, 2)));
    EXPECT_EQ(reqs[1].cmd, 0x2015u);
    EXPECT_TRUE(sameRecord(reqs[1].record<PortTestStateRecord>(), testState(2, 0x83, 2)));
    EXPECT_STREQ(gTestSelector[1], "Inner_Line_Test");
    EXPECT_EQ(Tr104PhysicalInterfaceAllTests(0, &value, port(2)), -2);

    sim.clearRequests();
    tr104test::SendFailure refuse(0x2015);
    EXPECT_EQ(Tr104PhysicalInterfaceAllTests(1, &value, port(1)), -1);
    EXPECT_EQ(refuse.refused(), 1);
    EXPECT_STREQ(gTestSelector[0], "Outer_Line_Test");
}

// -------------------------------------------------------- registration test

TEST_F(LineTest, RegistrationTestRequestCarriesTheTestServer) {
    unsigned server = 3;
    auto p = printed([&] { return Tr104TestServer(1, &server); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "server error.\n")) << p.out;
    server = 0;
    ASSERT_EQ(Tr104TestServer(0, &server), 0);
    EXPECT_EQ(server, 1u);
    char text[16] = "requested";
    p = printed([&] { return Tr104IADDiagnosticsState(1, text); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, test state must be Requested\n")) << p.out;
    expectNothingSent();

    for (unsigned s : {1u, 2u}) {
        sim.clearRequests();
        server = s;
        ASSERT_EQ(Tr104TestServer(1, &server), 0);
        std::strcpy(text, "Requested");
        ASSERT_EQ(Tr104IADDiagnosticsState(1, text), 0);
        auto sent = zero<IadTestRecord>();
        sent.nTestServer = s;
        EXPECT_TRUE(sameRecord(onlyRequest(0x49).record<IadTestRecord>(), sent));
    }
}

TEST_F(LineTest, RegistrationTestReplyWords) {
    struct Row {
        std::uint32_t state;
        const char* text;
    };
    for (const Row& r : {Row{0, "Complete"}, Row{1, "Complete"}, Row{2, "Requested"}, Row{3, "None"}, Row{99, "None"}}) {
        SCOPED_TRACE(r.state);
        sim.clearRequests();
        auto reply = zero<IadTestRecord>();
        reply.nTestState = r.state;
        reply.nFailReason = 40 + r.state;
        sim.setRule(0x4a, Rule::replyWith(reply));
        char text[16] = "unread";
        EXPECT_EQ(Tr104IADDiagnosticsState(0, text), 0);
        EXPECT_STREQ(text, r.text);
        unsigned result = 0, reason = 0;
        EXPECT_EQ(Tr104RegistResult(0, &result), 0);
        EXPECT_EQ(Tr104RegFailReason(0, &reason), 0);
        EXPECT_EQ(result, r.state);
        EXPECT_EQ(reason, 40 + r.state);
        for (const auto& req : sent(3)) EXPECT_TRUE(sameRecord(req.record<IadTestRecord>(), zero<IadTestRecord>()));
    }
    unsigned value = 0;
    EXPECT_EQ(Tr104RegistResult(1, &value), -2);
    EXPECT_EQ(Tr104RegFailReason(1, &value), -2);
    auto p = printed([&] { return Tr104RegistResult(0, nullptr); });
    EXPECT_TRUE(printedLine(p.out, "param error, pRegistResult is null\n")) << p.out;
    p = printed([&] { return Tr104RegFailReason(0, nullptr); });
    EXPECT_TRUE(printedLine(p.out, "param error, pRegFailReason is null\n")) << p.out;
}

// Before the first request the buffer holds "None", also when the voice process cannot be asked;
// once a request was accepted (even if it could not be sent), a failed read leaves the buffer alone.
TEST_F(LineTestUnreachable, RegistrationTestReadBeforeAnyRequestGivesNone) {
    char text[16] = "unread";
    auto p = printed([&] { return Tr104IADDiagnosticsState(0, text); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get test state error \n")) << p.out;
    EXPECT_STREQ(text, "None");
    std::strcpy(text, "Requested");
    p = printed([&] { return Tr104IADDiagnosticsState(1, text); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "SET_SERVER_TEST_STATE_ID msg snd failed.\n")) << p.out;
    std::strcpy(text, "unread");
    EXPECT_EQ(Tr104IADDiagnosticsState(0, text), -1);
    EXPECT_STREQ(text, "unread");
    unsigned value = 5;
    p = printed([&] { return Tr104RegistResult(0, &value); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(printedLine(p.out, "get test result error \n")) << p.out;
    EXPECT_EQ(value, 5u);
}

// ------------------------------------------------------ through the store

TEST_F(LineTest, StoreRunsALineTestToItsEnd) {
    useStore(tr104sim::Protocol::Sip);
    ASSERT_EQ(select(1, "Inner_Line_Test"), 0);
    ASSERT_EQ(request(1), 0);
    EXPECT_EQ(state(1), "Testing");
    EXPECT_EQ(state(1), "Testing");
    EXPECT_EQ(state(1), "Complete");
    EXPECT_EQ(state(1), "Complete");
    // A test of a port in use fails unless it may run busy.
    tr104test::put(store->sipLine[2].aHookStatus, "OFF-HOOK");
    ASSERT_EQ(request(2), 0);
    EXPECT_EQ(state(2), "Error_TestNotSupported");
    unsigned onBusy = 1;
    ASSERT_EQ(Tr104PhysicalInterfaceIsTestOnBusy(1, &onBusy, port(2)), 0);
    ASSERT_EQ(request(2), 0);
    EXPECT_EQ(state(2), "Testing");
}

TEST_F(LineTest, StoreRunsASimulatedCallToItsEnd) {
    useStore(tr104sim::Protocol::H248);
    setProtocol(kH248);
    ASSERT_EQ(select(2, "X_ORVA_SimulateTest"), 0);
    char text[40] = "Caller";
    ASSERT_EQ(Tr104SmultTestType(1, text, port(2)), 0);
    std::strcpy(text, "5550123");
    ASSERT_EQ(Tr104SmultCalledNum(1, text, port(2)), 0);
    ASSERT_EQ(request(2), 0);
    const char* expected[] = {"Off-hook", "Dialtone", "Receiving", "ReceiveEnd", "Ringing-back", "Connected", "Testend"};
    for (const char* status : expected) {
        char got[16] = {};
        ASSERT_EQ(Tr104SmultStatus(0, got, port(2)), 0);
        EXPECT_STREQ(got, status);
    }
    EXPECT_EQ(state(2), "Complete");
    ASSERT_EQ(Tr104SmultConclusion(0, text, port(2)), 0);
    EXPECT_STREQ(text, "Success");

    // The simulated network does not answer numbers beginning with 0.
    std::strcpy(text, "0800");
    ASSERT_EQ(Tr104SmultCalledNum(1, text, port(2)), 0);
    ASSERT_EQ(request(2), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(state(2), "Requested") << i;
    EXPECT_EQ(state(2), "Complete");
    ASSERT_EQ(Tr104SmultConclusion(0, text, port(2)), 0);
    EXPECT_STREQ(text, "Fail");
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(Tr104SmultCallerFailReason(0, text, port(2)), 0);
    EXPECT_STREQ(text, "NoAnswer");
    unsigned code = 0;
    ASSERT_EQ(Tr104SmultFailedRspCode(0, &code, port(2)), 0);
    EXPECT_EQ(code, 5u);
}

}  // namespace
