// The line tests of the two ports: the selector, the test state that starts a
// test and follows it, testing a port in use, the waits a caller allows a test,
// all tests at once; and the server registration test (IAD diagnostics).
//
// A line test's progress is a two-state machine per port: requested (1) from
// an accepted start until a state read finds the test finished, idle (0)
// otherwise; while idle the last state text is read without asking the voice
// process. The simulated call test keeps its own state (call_test.cpp).
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/params/physical/test_store.hpp"
#include "tr104/util/settings.hpp"

extern "C" {
TR104_API Tr104TestText gTestSelector[2] = {"Outer_Line_Test", "Outer_Line_Test"};
TR104_API Tr104TestText gTestState[2] = {"None", "None"};
TR104_API unsigned int gTestProgess[2] = {0, 0};
TR104_API unsigned int gIsTestOnBusy[2] = {0, 0};
TR104_API unsigned int gTestRegServer = 1;
}

namespace tr104::param::physical {

std::mutex& testTextLock() noexcept {
    static std::mutex lock;
    return lock;
}

}  // namespace tr104::param::physical

namespace tr104::param::physical::line {

using tr104::IadTestRecord;
using tr104::PortTestStateRecord;
namespace cmd = tr104::cmd;


// ------------------------------------------------------------------ selector

enum class Selected { LineTest, Simulated, Nothing, Unknown };
struct Selection {
    Selected kind;
    std::uint8_t type;  // line tests: the test type code of the request
};

struct SelectorName {
    const char* text;
    Selection selection;
};
// Whole texts, compared with case and blanks.
constexpr SelectorName kSelectors[] = {
    {"X_ZB_LineTest", {Selected::LineTest, tr104::kOuterLineTest}},
    {"PhoneConnectivityTest", {Selected::LineTest, tr104::kOuterLineTest}},
    {"Outer_Line_Test", {Selected::LineTest, tr104::kOuterLineTest}},
    {"Inner_Line_Test", {Selected::LineTest, tr104::kInnerLineTest}},
    {"X_ NQ-TEL _SimulateTest", {Selected::Simulated, 0}},
    {"X_ORVA_SimulateTest", {Selected::Simulated, 0}},
    {"", {Selected::Nothing, 0}},
};

// The port's selector and what it names.
Selection classify(u32 port, Tr104TestText& text) noexcept {
    readText(gTestSelector[port - 1], text, sizeof text);
    for (const SelectorName& s : kSelectors)
        if (sameText(text, s.text)) return s.selection;
    return {Selected::Unknown, 0};
}

struct TestSelector {};

int run(const TestSelector&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (valueMissing(fn, value, "pTestSelector")) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    Tr104TestText& stored = gTestSelector[port - 1];
    if (nFlag == kGet) {
        readText(stored, value, sizeof stored);
        TR104_DEBUG(fn, "get pTestSelector[%s]\n", value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    // The store holds 31 characters: a longer selector is refused rather than cut, as a cut text
    // could name another test.
    if (boundedLength(value, sizeof stored) >= sizeof stored) {
        TR104_DEBUG(fn, "param error, test selector longer than %d characters\n", static_cast<int>(sizeof stored - 1));
        return kBadArgument;
    }
    writeText(stored, value);
    TR104_DEBUG(fn, "set pTestSelector[%s], nLocate[1]=%d\n", value, port);
    return kOk;
}

// --------------------------------------------------------------- test state

constexpr const char* kStateNone = "None";
constexpr const char* kStateRequested = "Requested";
constexpr const char* kStateComplete = "Complete";
constexpr const char* kStateTesting = "Testing";
constexpr const char* kStateNotSupported = "Error_TestNotSupported";

// The state of a simulated call test, from its status.
int simulatedState(const char* fn, u32 port, char* value) noexcept {
    char status[TR104_TEST_TEXT_SIZE] = {};
    LocalLocate loc(port);
    if (Tr104SmultStatus(0, status, loc.port()) != kOk) {
        TR104_DEBUG(fn, "get port[%d] smult test state error\n", port);
        return kFailed;
    }
    const char* state = sameText(status, "Testend") ? kStateComplete : sameText(status, "Idle") ? kStateNone : kStateRequested;
    std::strcpy(value, state);
    return kOk;
}

// The state of a line test: the last one read while idle, else the voice process's.
int lineTestState(const char* fn, u32 port, std::uint8_t type, char* value) noexcept {
    unsigned int& progress = gTestProgess[port - 1];
    const u32 now = loadWord(progress);
    if (now == 0) {
        readText(gTestState[port - 1], value, TR104_TEST_TEXT_SIZE);
        return kOk;
    }
    if (now != 1) return kFailed;
    PortTestStateRecord rec = zeroed<PortTestStateRecord>();
    rec.ucPort = static_cast<std::uint8_t>(port);
    rec.ucTestType = type;
    if (fetch(fn, rec, cmd::GET_PORT_TEST_STATE_ID, nullptr) != kOk) {
        TR104_DEBUG(fn, "get port[%d] test state error \n", port);
        return kFailed;
    }
    const char* state = kStateNotSupported;
    if (rec.ucState == tr104::kTestFinished && rec.ucResult == 0)
        state = kStateComplete;
    else if (rec.ucState == tr104::kTestRunning)
        state = kStateTesting;
    if (state != kStateTesting) storeWord(progress, 0);
    std::strcpy(value, state);
    writeText(gTestState[port - 1], state);
    TR104_DEBUG(fn, "get port[%d] test state[%s]\n", port, state);
    return kOk;
}

// Starts the port's line test: progress is requested from here on, also when the send fails, so
// that the next read asks the voice process.
int startLineTest(const char* fn, u32 port, std::uint8_t type) noexcept {
    storeWord(gTestProgess[port - 1], 1);
    PortTestStateRecord rec = zeroed<PortTestStateRecord>();
    rec.ucPort = static_cast<std::uint8_t>(port);
    rec.ucTestType = type;
    rec.ucState = loadWord(gIsTestOnBusy[port - 1]) == 1 ? tr104::kTestOnBusy : tr104::kTestNotOnBusy;
    return send(fn, rec, cmd::SET_PORT_TEST_STATE_ID, "SET_PORT_TEST_STATE_ID msg snd failed.\n");
}

struct TestState {};

int run(const TestState&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (valueMissing(fn, value, "pTestState")) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn, nFlag);
    if (nFlag == kSet) {
        const bool stop = sameText(value, "Stop");
        if (!stop && !sameText(value, kStateRequested)) {
            TR104_DEBUG(fn, "param error, test state must be Requested or Stop.\n");
            return kBadArgument;
        }
        // "Stop" ends a simulated call test; on a line test selector it starts the test again.
        if (stop) stopSmultTest(port);
    }
    Tr104TestText selector;
    const Selection s = classify(port, selector);
    switch (s.kind) {
        case Selected::Nothing:
            if (nFlag == kGet) {
                std::strcpy(value, kStateNone);
                TR104_DEBUG(fn, "get port[%d] test state's type[%s]\n", port, selector);
            }
            return kOk;
        case Selected::Unknown:
            TR104_DEBUG(fn, "get port[%d] test state's type[%s] error\n", port, selector);
            return kFailed;
        case Selected::Simulated:
            return nFlag == kGet ? simulatedState(fn, port, value) : setSmultParam(port);
        case Selected::LineTest: break;
    }
    return nFlag == kGet ? lineTestState(fn, port, s.type, value) : startLineTest(fn, port, s.type);
}

// ------------------------------------------------------------- busy ports

// Any number is stored; a start counts only 1 as "on" (startLineTest), the busy check every nonzero.
struct IsTestOnBusy {};

int run(const IsTestOnBusy&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pIsTestOnBusy")) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag == kGet) {
        *value = loadWord(gIsTestOnBusy[port - 1]);
        TR104_DEBUG(fn, "get *pIsTestOnBusy[%d]\n", *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    TR104_DEBUG(fn, "set *pIsTestOnBusy[%d], nLocate[1]=%d\n", *value, port);
    storeWord(gIsTestOnBusy[port - 1], *value);
    return kOk;
}

struct DeviceBusySip {};

int run(const DeviceBusySip&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pIsBusy")) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet) return badFlag(fn, nFlag);
    char hook[TR104_TEST_TEXT_SIZE] = {};
    LocalLocate loc(port);
    if (Tr104LineHookStatus(0, hook, loc.line()) != kOk) return kFailed;
    *value = loadWord(gIsTestOnBusy[port - 1]) != 0 ? 0u : sameText(hook, "OFF-HOOK") ? 1u : 0u;
    TR104_DEBUG(fn, "get *pIsBusy[%d]\n", *value);
    return kOk;
}

// ---------------------------------------------------------------- end waits

// Blocks the calling thread for the given number of seconds, each as long as the run-time setting
// says (a second by default), through signals.
void waitSeconds(unsigned seconds) noexcept {
    const long ms = static_cast<long>(seconds) * tr104::settings::testWaitUnitMs();
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
    }
}

// The time a caller allows one test, or all tests, to run; no test state is looked at.
struct EndWait {
    const char* arg;
    unsigned seconds;
    const char* trace;
};

int run(const EndWait& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    say(fn, row.trace);
    waitSeconds(row.seconds);
    *value = 0;
    return kOk;
}

// ---------------------------------------------------------------- all tests

struct AllTests {};

// Selects and requests the outer and then the inner line test of the port; the value is not read.
int run(const AllTests&, Caller at, u32 nFlag, u32*, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kSet) return badFlag(fn, nFlag);
    const u32 port = nLocate[kPortIndex];
    for (const char* test : {"Outer_Line_Test", "Inner_Line_Test"})
        if (startTest(port, test) != kOk) return kFailed;
    return kOk;
}

// ----------------------------------------------------- registration test

// Set from the first accepted request of this process on.
std::atomic<bool> gIadRequested{false};

struct IadState {};

int run(const IadState&, Caller at, u32 nFlag, char* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pTestState")) return kBadArgument;
    IadTestRecord rec = zeroed<IadTestRecord>();
    if (nFlag == kGet) {
        if (!gIadRequested.load(std::memory_order_relaxed)) std::strcpy(value, kStateNone);
        if (fetch(fn, rec, cmd::GET_SERVER_TEST_STATE_ID, "get test state error \n") != kOk) return kFailed;
        const char* state = rec.nTestState <= 1 ? kStateComplete : rec.nTestState == 2 ? kStateRequested : kStateNone;
        std::strcpy(value, state);
        TR104_DEBUG(fn, "get test state [%s] \n", state);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (!sameText(value, kStateRequested)) {
        TR104_DEBUG(fn, "param error, test state must be Requested\n");
        return kBadArgument;
    }
    gIadRequested.store(true, std::memory_order_relaxed);
    rec.nTestServer = loadWord(gTestRegServer);
    return send(fn, rec, cmd::SET_SERVER_TEST_STATE_ID, "SET_SERVER_TEST_STATE_ID msg snd failed.\n");
}

struct TestServer {};

int run(const TestServer&, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pTestServer")) return kBadArgument;
    if (nFlag == kGet) {
        *value = loadWord(gTestRegServer);
        TR104_DEBUG(fn, "get test reg server [%d].\n", *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value != 1 && *value != 2) {
        TR104_DEBUG(fn, "server error.\n");
        return kBadArgument;
    }
    storeWord(gTestRegServer, *value);
    return kOk;
}

// A word of the registration test's reply.
struct IadResult {
    const char* arg;
    std::uint32_t IadTestRecord::*word;
};

int run(const IadResult& row, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    IadTestRecord rec = zeroed<IadTestRecord>();
    if (fetch(fn, rec, cmd::GET_SERVER_TEST_STATE_ID, "get test result error \n") != kOk) return kFailed;
    *value = rec.*row.word;
    TR104_DEBUG(fn, "get test result [%d] \n", *value);
    return kOk;
}

}  // namespace tr104::param::physical::line

namespace tr104::rows {

namespace ph = tr104::param::physical::line;

using Tr104PhysicalInterfaceTestSelector = tr104::param::physical::Common<ph::TestSelector>;
using Tr104PhysicalInterfaceTestState = tr104::param::physical::Common<ph::TestState>;
using Tr104PhysicalInterfaceIsTestOnBusy = tr104::param::physical::Common<ph::IsTestOnBusy>;
// Under H.248 every call is accepted without effect.
struct Tr104PhysicalInterfaceTestIsDeviceBusy {
    static constexpr ph::DeviceBusySip sip{};
};
struct Tr104PhysicalInterfaceTestEnd {
    static constexpr ph::EndWait common{"pTestEnd", 30, "\n sleep 30 second\n"};
};
struct Tr104PhysicalInterfaceAllTestsEnd {
    static constexpr ph::EndWait common{"pAllTestsEnd", 40, "\n sleep 40 second\n"};
};
using Tr104PhysicalInterfaceAllTests = tr104::param::physical::Common<ph::AllTests>;
using Tr104IADDiagnosticsState = tr104::param::physical::Common<ph::IadState>;
using Tr104TestServer = tr104::param::physical::Common<ph::TestServer>;
struct Tr104RegistResult {
    static constexpr ph::IadResult common{"pRegistResult", &IadTestRecord::nTestState};
};
struct Tr104RegFailReason {
    static constexpr ph::IadResult common{"pRegFailReason", &IadTestRecord::nFailReason};
};

}  // namespace tr104::rows

TR104_CATALOGUE_LINE_TEST(TR104_BIND)
