// Line state and identity under SIP and H.248: the status texts and their
// TR-104 values, the records each request carries, the per-line arrays of the
// H.248 port status, the argument checks, and round trips through the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/secrets.hpp"
#include "support/sim_fixture.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace {

using namespace std::chrono_literals;
using tr104::H248LineEnableRecord;
using tr104::H248LineRegisterRecord;
using tr104::H248PortStatusRecord;
using tr104sim::Rule;

using tr104test::kH248;
using tr104test::kSip;
using tr104test::put;
using tr104test::sameBytes;
using tr104test::zero;

// What a call returned and printed. The capture ends before anything is checked, so that a failure
// message reaches the terminal.
struct Printed {
    int rc;
    std::string out;
};
// Leaves gTr104CfgDebug alone, so a test that looks for debug lines must switch it on first.
// std::function lets the lambdas capture their arguments.
Printed printed(const std::function<int()>& call) {
    tr104test::StdoutCapture cap;
    const int rc = call();
    return {rc, cap.stop()};
}

// Serves both as the request expected for a line and as the base of a reply. Zeroing matters
// because requests are compared byte by byte, including the members a get must leave empty.
SipLineRecord sipLine(unsigned line) {
    auto r = zero<SipLineRecord>();
    r.nPort = line;
    return r;
}

// This record keeps the line in one signed byte, unlike the SIP record's full word, hence the
// cast.
H248PortStatusRecord h248Port(unsigned line) {
    auto r = zero<H248PortStatusRecord>();
    r.cPort = static_cast<std::int8_t>(line);
    return r;
}

class LineState : public tr104test::SimFixture {
protected:
    // Debugging is cleared because the flag is global and an earlier test may have ended with it
    // on. A test that never calls setProtocol runs under SIP, as the SIP commands it expects show.
    void SetUp() override {
        SimFixture::SetUp();
        gTr104CfgDebug = 0;
        openClient(clientKind());
    }
    // Virtual so that a derived fixture can open another kind of client. SetUp runs after
    // construction, so the override is the one called.
    virtual unsigned clientKind() const { return 1; }
    // Returns the same array each time: a later call changes the line seen through a pointer
    // obtained earlier, so take it freshly for each call under test. Out-of-range numbers are
    // accepted on purpose, for the refusal tests.
    unsigned* line(unsigned n) {
        loc_[2] = n;
        return loc_;
    }
    // The one request sent so far, checked for its command.
    tr104sim::Request onlyRequest(unsigned cmd) {
        // The wait is needed because a set returns without an answer. The count covers what was
        // sent since the last clearRequests, so a test that makes several calls must clear between
        // them. A wrong command is reported, but the request is still returned so that its record
        // can be compared too.
        EXPECT_TRUE(sim.waitForRequests(1, 2s));
        const auto reqs = sim.requests();
        EXPECT_EQ(reqs.size(), 1u);
        if (reqs.empty()) return {};
        EXPECT_EQ(reqs[0].cmd, cmd);
        return reqs[0];
    }
    void expectNothingSent() {
        // There is no event to wait for when nothing should arrive, so a short pause gives a
        // wrongly sent request time to reach the simulator. Requests a test sent on purpose must
        // be cleared beforehand.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(sim.requestCount(), 0u);
    }
    // Answers the port status get with a registration text (SIP: with a port state code; H.248: the
    // line status text).
    void answerRegistration(unsigned protocol, unsigned n, const std::string& text, unsigned state = 0) {
        // Both protocols deliver the registration text through their port status get, 0x40d4 or
        // 0x300b. The state argument has no effect under H.248, whose status follows from the text
        // alone. The rule stays in force until it is replaced.
        if (protocol == kSip) {
            SipLineRecord reply = sipLine(n);
            reply.nPortState = state;
            put(reply.aRegStatus, text);
            put(reply.aHookStatus, "Up");  // the next field must not be read as part of the text
            sim.setRule(0x40d4, Rule::replyWith(reply));
        } else {
            H248PortStatusRecord reply = h248Port(n);
            put(reply.aLineStatus, text);
            sim.setRule(0x300b, Rule::replyWith(reply));
        }
    }
    // A get request for the port status of a line carries only the line number.
    void expectPortStatusRequest(unsigned protocol, unsigned n) {
        // The comparison covers the complete record, so a get that sends leftovers of an earlier
        // reply, or the caller's buffer, fails here.
        if (protocol == kSip) {
            EXPECT_TRUE(sameBytes(onlyRequest(0x40d4).record<SipLineRecord>(), sipLine(n)));
        } else {
            EXPECT_TRUE(sameBytes(onlyRequest(0x300b).record<H248PortStatusRecord>(), h248Port(n)));
        }
    }

private:
    unsigned loc_[4] = {1, 1, 1, 1};
};

// ------------------------------------------------------------ status texts

TEST_F(LineState, RegistrationStatusTextsOfBothProtocols) {
    struct Row {
        unsigned protocol;
        const char* text;
        const char* expected;  // nullptr: the caller's value is left as it was
    };
    const std::string full(20, 'r');  // fills the field, no terminator
    // A text must match completely and in case: "REG-OK", the shorter "reg-o" and the longer
    // "reg-okay" are all unknown. The tables are separate per protocol, so "reg-ok" means nothing
    // under H.248.
    const Row rows[] = {
        {kSip, "N/A", "Initializing"},     {kSip, "reg-ok", "Up"},
        {kSip, "reg-ing", "Registering"},  {kSip, "unreg-ing", "Unregistering"},
        {kSip, "unreg-ok", "Disabled"},    {kSip, "reg-fail", "Error"},
        {kSip, "unreg-fail", "Error"},     {kSip, "REG-OK", nullptr},
        {kSip, "reg-o", nullptr},          {kSip, "reg-okay", nullptr},
        {kSip, "", nullptr},               {kSip, full.c_str(), nullptr},
        {kH248, "INACTIVE", "Initializing"}, {kH248, "IDLE", "Up"},
        {kH248, "REGING", "Registering"},  {kH248, "LOCAL_REG", "Unregistering"},
        {kH248, "LINE_FAIL", "Disabled"},  {kH248, "REG_FAIL", "Error"},
        {kH248, "reg-ok", nullptr},        {kH248, "IDLEX", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.protocol) + " \"" + r.text + "\"");
        setProtocol(r.protocol);
        sim.clearRequests();
        answerRegistration(r.protocol, 2, r.text);
        // An unknown text still gives a result of 0, so only this preset shows that nothing was
        // written. A caller has to preset its buffer to notice the case.
        char value[32] = "unchanged";
        EXPECT_EQ(Tr104LineRegStatus(0, value, line(2)), 0);
        EXPECT_STREQ(value, r.expected != nullptr ? r.expected : "unchanged");
        expectPortStatusRequest(r.protocol, 2);
    }
}

TEST_F(LineState, ServerStatusOfBothProtocols) {
    struct Row {
        unsigned protocol;
        unsigned state;  // SIP port state code
        const char* text;
        unsigned expected;
    };
    // Under SIP the code is looked at before the text. Code 0 gives 0 and codes 3, 5, 8 and 11
    // give 2, whatever the text. Code 12 gives 1 with "reg-ok" and 5 otherwise. The remaining
    // codes give 1 with "reg-ok" and 2 otherwise. Under H.248 "INACTIVE" gives 0, "IDLE" 1,
    // "REG_FAIL" 5 and the rest 2.
    const Row rows[] = {
        {kSip, 0, "reg-ok", 0},        {kSip, 0, "N/A", 0},          {kSip, 3, "reg-ok", 2},
        {kSip, 5, "reg-ok", 2},        {kSip, 5, "unreg-fail", 2},   {kSip, 8, "reg-ok", 2},
        {kSip, 11, "reg-ok", 2},       {kSip, 12, "reg-ok", 1},      {kSip, 12, "reg-ing", 5},
        {kSip, 12, "", 5},             {kSip, 1, "reg-ok", 1},       {kSip, 13, "reg-ok", 1},
        {kSip, 0x10C, "reg-ok", 1},
        // The SIP codes the rules leave open report 2 when the line is not registered.
        {kSip, 1, "reg-ing", 2},       {kSip, 2, "N/A", 2},          {kSip, 9, "reg-fail", 2},
        {kSip, 10, "", 2},             {kSip, 13, "unreg-ok", 2},    {kSip, 0xFFFFFFFF, "reg-ing", 2},
        {kH248, 0, "INACTIVE", 0},     {kH248, 0, "IDLE", 1},        {kH248, 0, "REG_FAIL", 5},
        {kH248, 0, "REGING", 2},       {kH248, 0, "LINE_FAIL", 2},   {kH248, 0, "LOCAL_REG", 2},
        {kH248, 0, "", 2},             {kH248, 0, "idle", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.protocol) + " " + std::to_string(r.state) + " \"" + r.text + "\"");
        setProtocol(r.protocol);
        sim.clearRequests();
        answerRegistration(r.protocol, 1, r.text, r.state);
        // No row expects this value, so it shows a call that returned 0 without writing.
        unsigned value = 0xDEAD;
        EXPECT_EQ(Tr104LineServerStatus(0, &value, line(1)), 0);
        EXPECT_EQ(value, r.expected);
        expectPortStatusRequest(r.protocol, 1);
    }
}

TEST_F(LineState, SipCallStatusAndSessionTypeFromCallText) {
    struct Row {
        const char* text;
        const char* callStatus;
        unsigned sessionType;
    };
    // Three texts are renamed: "Call Setuping", "Call Setup" and "Call Hold". The others pass
    // unchanged, even unknown ones, so a new text from the voice process reaches the caller as it
    // is. The session type is 3 for the fax texts, 1 for the other known calls, and 0 for "Idle"
    // and for unknown texts. Because "Call Setuping" begins with "Call Setup", comparing prefixes
    // would confuse the two.
    const Row rows[] = {
        {"Idle", "Idle", 0},
        {"Calling", "Calling", 1},
        {"Ringing", "Ringing", 1},
        {"Call Setuping", "Connecting", 1},
        {"Call Setup", "InCall", 1},
        {"Call Hold", "Hold", 1},
        {"Detecting", "Detecting", 1},
        {"Dial Timeout", "Dial Timeout", 1},
        {"Call Failed", "Call Failed", 1},
        {"Call End", "Call End", 1},
        {"Terminate", "Terminate", 1},
        {"Dialing", "Dialing", 1},
        {"Fax Setup", "Fax Setup", 3},
        {"Fax Calling", "Fax Calling", 3},
        {"Fax Setuping", "Fax Setuping", 3},
        {"Warbling", "Warbling", 0},
        {"call setup", "call setup", 0},
        {"", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        SipLineRecord reply = sipLine(2);
        put(reply.aCallStatus, r.text);
        sim.setRule(0x40d4, Rule::replyWith(reply));

        sim.clearRequests();
        char status[40] = "unchanged";
        EXPECT_EQ(Tr104LineCallStatus(0, status, line(2)), 0);
        EXPECT_STREQ(status, r.callStatus);
        expectPortStatusRequest(kSip, 2);

        // Each of the two getters makes its own exchange rather than reusing the record just read,
        // so the first request must be cleared before the second is counted. The reply rule stays
        // in place.
        sim.clearRequests();
        unsigned type = 0xDEAD;
        EXPECT_EQ(Tr104LineSessionType(0, &type, line(2)), 0);
        EXPECT_EQ(type, r.sessionType);
        expectPortStatusRequest(kSip, 2);
    }
}

TEST_F(LineState, HookStatusIsPassedOnWithinItsField) {
    struct Row {
        unsigned protocol;
        std::string text;
        std::string expected;
    };
    // SIP: the hook text (20 bytes) is followed by the call status; H.248: it is the record's last
    // field (22 bytes).
    const Row rows[] = {
        {kSip, "offhook", "offhook"},
        {kSip, std::string(20, 'h'), std::string(19, 'h')},
        {kH248, "Hook Off", "Hook Off"},
        {kH248, std::string(22, 'k'), std::string(21, 'k')},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        setProtocol(r.protocol);
        sim.clearRequests();
        // The same 0x40d4 record also carries the call status right behind the hook text. Setting
        // it to "Idle" makes a read past the 20 bytes visible as extra letters.
        if (r.protocol == kSip) {
            SipLineRecord reply = sipLine(2);
            put(reply.aHookStatus, r.text);
            put(reply.aCallStatus, "Idle");
            sim.setRule(0x40d4, Rule::replyWith(reply));
        } else {
            H248PortStatusRecord reply = h248Port(2);
            put(reply.aHookStatus, r.text);
            sim.setRule(0x300b, Rule::replyWith(reply));
        }
        char text[64];
        // With the buffer full of 'x', the text ends only where the call wrote its terminator. A
        // text that fills its field loses its last character to that terminator: 20 bytes become
        // 19, and 22 become 21.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(Tr104LineHookStatus(0, text, line(2)), 0);
        EXPECT_EQ(std::string(text), r.expected);
        expectPortStatusRequest(r.protocol, 2);
    }
}

// The call status text (40 bytes) is followed by the user name. (The H.248 line status is only
// compared with short texts, so a text filling its field cannot change a result there; the rows of
// unknown texts above cover its comparisons.)
TEST_F(LineState, SipCallStatusFillingItsFieldIsReadWithinIt) {
    SipLineRecord sip = sipLine(1);
    put(sip.aCallStatus, std::string(40, 'c'));
    // A non-empty name directly behind the call status would be appended to the 40 letters if the
    // read did not stop at the field's end.
    put(sip.aAuthUserName, "user");
    sim.setRule(0x40d4, Rule::replyWith(sip));
    char text[64];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(Tr104LineCallStatus(0, text, line(1)), 0);
    EXPECT_EQ(std::string(text), std::string(39, 'c'));
    // Starts at a value that is no session type, so the expected 0 must have been written. The 40
    // letters are an unknown call text, which counts as no session.
    unsigned type = 9;
    EXPECT_EQ(Tr104LineSessionType(0, &type, line(1)), 0);
    EXPECT_EQ(type, 0u);
}

TEST_F(LineState, H248SessionTypeIsTheSignedByteWidened) {
    setProtocol(kH248);
    // The sign bit is carried into the upper bytes: -128 is the byte 0x80 and arrives as
    // 0xFFFFFF80, where an unsigned widening would give 0x80.
    const std::pair<std::int8_t, unsigned> rows[] = {{0, 0}, {1, 1}, {3, 3}, {-1, 0xFFFFFFFFu}, {-128, 0xFFFFFF80u}};
    for (const auto& [byte, expected] : rows) {
        H248PortStatusRecord reply = h248Port(1);
        reply.cSessionType = byte;
        sim.setRule(0x300b, Rule::replyWith(reply));
        unsigned value = 0xDEAD;
        EXPECT_EQ(Tr104LineSessionType(0, &value, line(1)), 0);
        EXPECT_EQ(value, expected);
    }
}

// ------------------------------------------------------ port and service state

TEST_F(LineState, SipPortStatusIsTheLowOrderByteOfThePortState) {
    for (unsigned n : {1u, 2u}) {
        sim.clearRequests();
        SipLineRecord reply = sipLine(n);
        // 0x10C is 268, too large for the caller's single byte. The low-order byte 0x0C, or 12, is
        // what must arrive, on either byte order.
        reply.nPortState = 0x10C;
        sim.setRule(0x40d4, Rule::replyWith(reply));
        unsigned char value = 0xEE;
        EXPECT_EQ(Tr104PortStatus(0, &value, line(n)), 0);
        EXPECT_EQ(value, 0x0C);
        expectPortStatusRequest(kSip, n);
    }
    sim.clearRequests();
    // Under SIP a set of this read-only value is refused with -2. Under H.248 the same call is
    // accepted with 0 and does nothing, as the next test checks.
    unsigned char value = 3;
    EXPECT_EQ(Tr104PortStatus(1, &value, line(1)), -2);
    EXPECT_EQ(value, 3);
    expectNothingSent();
}

TEST_F(LineState, H248PortStatusAndServiceStateComeFromTheLinesElement) {
    setProtocol(kH248);
    for (unsigned n : {1u, 2u}) {
        SCOPED_TRACE(n);
        H248PortStatusRecord reply = h248Port(n);
        reply.aPortStatus[0] = 0x99;
        reply.aPortStatus[1] = 0x11;
        reply.aPortStatus[2] = 0x22;
        reply.aServiceState[0] = 0x9999;
        // The service states differ in both halves of the word, so a get that returned only 16
        // bits would not match.
        reply.aServiceState[1] = 0x11110001;
        reply.aServiceState[2] = 0x22220002;
        sim.setRule(0x300b, Rule::replyWith(reply));

        sim.clearRequests();
        unsigned char status = 0;
        EXPECT_EQ(Tr104PortStatus(0, &status, line(n)), 0);
        EXPECT_EQ(status, n == 1 ? 0x11 : 0x22);
        expectPortStatusRequest(kH248, n);

        // Status and service state come from the same record but are fetched by separate
        // exchanges, and each request is checked alone.
        sim.clearRequests();
        unsigned state = 0;
        EXPECT_EQ(Tr104PortServiceState(0, &state, line(n)), 0);
        EXPECT_EQ(state, n == 1 ? 0x11110001u : 0x22220002u);
        expectPortStatusRequest(kH248, n);
    }
    // A set of either is accepted and ignored.
    sim.clearRequests();
    unsigned char status = 5;
    unsigned state = 6;
    EXPECT_EQ(Tr104PortStatus(1, &status, line(2)), 0);
    EXPECT_EQ(Tr104PortServiceState(1, &state, line(2)), 0);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(state, 6u);
    expectNothingSent();
}

TEST_F(LineState, PortServiceStateUnderSipIsAcceptedWithoutEffect) {
    unsigned state = 77;
    EXPECT_EQ(Tr104PortServiceState(0, &state, line(1)), 0);
    EXPECT_EQ(Tr104PortServiceState(1, &state, line(2)), 0);
    // The SIP variant is also called directly, past the choice by protocol, and must behave the
    // same.
    EXPECT_EQ(Tr104PortServiceStateSip(0, &state, line(1)), 0);
    // The get reports success without having written anything, so a caller under SIP keeps
    // whatever it had in its variable.
    EXPECT_EQ(state, 77u);
    expectNothingSent();
}

// -------------------------------------------------------------- line enable

TEST_F(LineState, LineEnableGetUnderBothProtocols) {
    struct Row {
        unsigned protocol;
        unsigned word;
        const char* expected;
    };
    // Any of the non-zero words here reads as "Enabled". 0x100 is the telling one: its low-order
    // byte is zero, so testing one byte instead of the word would give "Disabled".
    const Row rows[] = {{kSip, 1, "Enabled"},  {kSip, 0, "Disabled"},  {kSip, 5, "Enabled"},
                        {kH248, 1, "Enabled"}, {kH248, 0, "Disabled"}, {kH248, 0x100, "Enabled"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.protocol) + " word " + std::to_string(r.word));
        setProtocol(r.protocol);
        sim.clearRequests();
        char value[16] = "Disabled";  // a longer text before: the answer must be terminated
        if (r.protocol == kSip) {
            SipLineRecord reply = sipLine(2);
            reply.nLineEnable = r.word;
            sim.setRule(0x40d5, Rule::replyWith(reply));
            EXPECT_EQ(Tr104LineEnable(0, value, line(2)), 0);
            EXPECT_TRUE(sameBytes(onlyRequest(0x40d5).record<SipLineRecord>(), sipLine(2)));
        } else {
            H248LineEnableRecord reply = zero<H248LineEnableRecord>();
            reply.nLine = 2;
            reply.nLineEnable = r.word;
            // A second non-zero word in the reply catches a read from the wrong place: with
            // nLineEnable 0 the answer must still be "Disabled". The expected request below leaves
            // this member zero.
            reply.nEchoCancelInUse = 1;
            sim.setRule(0x3066, Rule::replyWith(reply));
            EXPECT_EQ(Tr104LineEnable(0, value, line(2)), 0);
            H248LineEnableRecord request = zero<H248LineEnableRecord>();
            request.nLine = 2;
            EXPECT_TRUE(sameBytes(onlyRequest(0x3066).record<H248LineEnableRecord>(), request));
        }
        EXPECT_STREQ(value, r.expected);
    }
}

TEST_F(LineState, LineEnableSetSendsTheWordAndRefusesOtherTexts) {
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        for (const auto& [text, word] : {std::pair{"Enabled", 1u}, std::pair{"Disabled", 0u}}) {
            SCOPED_TRACE(std::to_string(protocol) + " " + text);
            sim.clearRequests();
            // The parameter is a plain char pointer, which a string literal cannot be passed to,
            // so the text is copied into a writable buffer.
            char value[16];
            std::strcpy(value, text);
            EXPECT_EQ(Tr104LineEnable(1, value, line(1)), 0);
            if (protocol == kSip) {
                SipLineRecord expected = sipLine(1);
                expected.nLineEnable = word;
                EXPECT_TRUE(sameBytes(onlyRequest(0x40d6).record<SipLineRecord>(), expected));
            } else {
                H248LineEnableRecord expected = zero<H248LineEnableRecord>();
                expected.nLine = 1;
                expected.nLineEnable = word;
                EXPECT_TRUE(sameBytes(onlyRequest(0x3067).record<H248LineEnableRecord>(), expected));
            }
        }
        gTr104CfgDebug = 1;
        sim.clearRequests();
        // The texts are compared exactly, so another case, a trailing space, an empty text and a
        // digit are refused alike. An unknown text must not fall through to the word 0, which
        // would disable the line.
        for (const char* bad : {"enabled", "DISABLED", "Enabled ", "", "1"}) {
            SCOPED_TRACE(bad);
            char value[16];
            std::strcpy(value, bad);
            const Printed p = printed([&] { return Tr104LineEnable(1, value, line(1)); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_NE(p.out.find("] line enable param error.\n"), std::string::npos) << p.out;
        }
        // Switched off again before the next protocol's good sets. The check that follows covers
        // the five refused texts, since the requests were cleared before them.
        gTr104CfgDebug = 0;
        expectNothingSent();
    }
}

// ----------------------------------------------------------------- register

TEST_F(LineState, RegisterSendsRegisterForOneAndUnregisterForAnythingElse) {
    struct Row {
        unsigned protocol;
        unsigned value;
        unsigned cmd;
    };
    // Exactly 1 registers. Other values, including 7 and 0xFFFFFFFF, unregister, so this is not
    // the usual test for non-zero: a caller passing 7 for true would take its line out of service.
    const Row rows[] = {{kSip, 1, 0x4025},  {kSip, 7, 0x4026},  {kSip, 0, 0x4026},  {kSip, 0xFFFFFFFF, 0x4026},
                        {kH248, 1, 0x3051}, {kH248, 7, 0x3052}, {kH248, 0, 0x3052}};
    for (const Row& r : rows) {
        for (unsigned n : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(r.protocol) + " value " + std::to_string(r.value) + " line " + std::to_string(n));
            setProtocol(r.protocol);
            sim.clearRequests();
            unsigned value = r.value;
            EXPECT_EQ(Tr104LineRegister(1, &value, line(n)), 0);
            const auto req = onlyRequest(r.cmd);
            if (r.protocol == kSip) {
                // The wish is expressed by the command alone. The caller's value does not travel,
                // so a 7 must leave no trace in the record.
                EXPECT_TRUE(sameBytes(req.record<SipLineRecord>(), sipLine(n)));
            } else {
                H248LineRegisterRecord expected = zero<H248LineRegisterRecord>();
                expected.aLine[0] = n;
                expected.aLine[1] = n;
                EXPECT_TRUE(sameBytes(req.record<H248LineRegisterRecord>(), expected));
            }
        }
    }
}

TEST_F(LineState, RegisterRefusesAGet) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        // 1 would be a valid value for a set, so the refusal can only come from the flag.
        unsigned value = 1;
        const Printed p = printed([&] { return Tr104LineRegister(0, &value, line(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find("] param error, nFlag[0]\n"), std::string::npos) << p.out;
    }
    expectNothingSent();
}

// ------------------------------------------------------------- display name

TEST_F(LineState, DisplayNameSetStoresTextThatFitsAndRefusesLonger) {
    // The field has 66 bytes, one of them for the terminator. 65 characters therefore fit, and 66
    // are refused with -2 rather than cut, so a name is never stored shortened.
    const std::string longest(65, 'n');
    char value[80];
    std::strcpy(value, longest.c_str());
    EXPECT_EQ(Tr104LineDisplayName(1, value, line(2)), 0);
    SipLineRecord expected = sipLine(2);
    put(expected.aDisplayName, longest);
    EXPECT_TRUE(sameBytes(onlyRequest(0x40d2).record<SipLineRecord>(), expected));

    // The accepted set above was a request too and would be counted by the check that nothing was
    // sent.
    sim.clearRequests();
    std::strcpy(value, std::string(66, 'n').c_str());
    EXPECT_EQ(Tr104LineDisplayName(1, value, line(2)), -2);
    expectNothingSent();
}

TEST_F(LineState, DisplayNameGetReadsWithinTheField) {
    SipLineRecord reply = sipLine(1);
    put(reply.aDisplayName, "Reception");
    sim.setRule(0x40d3, Rule::replyWith(reply));
    // As large as the field, which is enough: the longest answer is 65 characters and a
    // terminator.
    char value[66] = "";
    EXPECT_EQ(Tr104LineDisplayName(0, value, line(1)), 0);
    EXPECT_STREQ(value, "Reception");
    EXPECT_TRUE(sameBytes(onlyRequest(0x40d3).record<SipLineRecord>(), sipLine(1)));

    put(reply.aDisplayName, std::string(66, 'd'));  // no terminator; the port state follows
    // None of the four bytes of this word is zero, so a read running past the name would add
    // letters to it before meeting an end.
    reply.nPortState = 0x41414141;
    sim.setRule(0x40d3, Rule::replyWith(reply));
    EXPECT_EQ(Tr104LineDisplayName(0, value, line(1)), 0);
    EXPECT_EQ(std::string(value), std::string(65, 'd'));
}

TEST_F(LineState, H248StubsAcceptEveryCallWithoutEffect) {
    setProtocol(kH248);
    char text[16] = "keep";
    // Even 2, refused by the functions that do real work, is accepted here. A get reports success
    // with the caller's text unchanged, so the result alone does not tell that H.248 has no such
    // value.
    for (unsigned flag : {0u, 1u, 2u}) {
        EXPECT_EQ(Tr104LineDisplayName(flag, text, line(1)), 0);
        EXPECT_EQ(Tr104LineCallStatus(flag, text, line(2)), 0);
    }
    // Null pointers are accepted as well, which means that neither variant may touch its
    // arguments.
    EXPECT_EQ(Tr104LineDisplayNameH248(0, nullptr, nullptr), 0);
    EXPECT_EQ(Tr104LineCallStatusH248(0, nullptr, nullptr), 0);
    EXPECT_STREQ(text, "keep");
    expectNothingSent();
}

// A client kind without a reply queue: no exchange can run. Opening it keeps the queues an earlier
// test of this process opened, so they are put aside first and given back afterwards.
class LineStateUnreachable : public LineState {
protected:
    void SetUp() override {
        // The ids are saved and set to -1 before the base SetUp runs, because that is where the
        // client is opened; afterwards it would already have used the old queues.
        savedReply_ = gTr104RcvOutMsgQueueId;
        savedInbound_ = __atomic_load_n(&gTr104RcvInMsgQueueId, __ATOMIC_RELAXED);
        gTr104RcvOutMsgQueueId = -1;
        __atomic_store_n(&gTr104RcvInMsgQueueId, -1, __ATOMIC_RELAXED);
        // Runs last so that the client opens with both ids at -1.
        LineState::SetUp();
    }
    void TearDown() override {
        // Given back before the base fixture tears down, so that its cleanup and the tests that
        // follow in this process find the real queues again.
        gTr104RcvOutMsgQueueId = savedReply_;
        __atomic_store_n(&gTr104RcvInMsgQueueId, savedInbound_, __ATOMIC_RELAXED);
        LineState::TearDown();
    }
    unsigned clientKind() const override { return 6; }

private:
    int savedReply_ = -1;
    int savedInbound_ = -1;
};

TEST_F(LineStateUnreachable, FailedSetsSayWhichCommandWasNotSent) {
    gTr104CfgDebug = 1;
    struct Row {
        unsigned protocol;
        int (*set)(unsigned*);
        const char* message;
    };
    // Each value is valid for its set, so the call gets past the argument checks and fails in
    // sending. That is the difference between the -1 expected here and the -2 of a refused
    // argument. The message names the command and is the same for both protocols.
    const Row rows[] = {
        {kSip, [](unsigned* l) { char v[] = "Enabled"; return Tr104LineEnable(1, v, l); }, "SET_LINE_ENABLE_ID msg snd failed.\n"},
        {kH248, [](unsigned* l) { char v[] = "Disabled"; return Tr104LineEnable(1, v, l); }, "SET_LINE_ENABLE_ID msg snd failed.\n"},
        {kSip, [](unsigned* l) { char v[] = "Alice"; return Tr104LineDisplayName(1, v, l); }, "SET_PORT_DISPLAY_NAME_ID msg snd failed.\n"},
        {kSip, [](unsigned* l) { unsigned v = 1; return Tr104LineRegister(1, &v, l); }, "register or unregister msg snd failed.\n"},
        {kH248, [](unsigned* l) { unsigned v = 7; return Tr104LineRegister(1, &v, l); }, "register or unregister msg snd failed.\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        setProtocol(r.protocol);
        const Printed p = printed([&] { return r.set(line(2)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.message), std::string::npos) << p.out;
    }
}

// ---------------------------------------------------------- argument checks

template <class V, int (*F)(unsigned int, V*, unsigned int*)>
int call(unsigned flag, void* value, unsigned* loc) {
    // The functions under test differ in the type of their value. Each gets its own instance of
    // this wrapper, which casts the pointer back, so that one table can hold them. Calling them
    // through a cast function pointer instead would be undefined.
    return F(flag, static_cast<V*>(value), loc);
}
using AnyFn = int (*)(unsigned, void*, unsigned*);

enum class Set { Works, Refused, Ignored };  // what nFlag 1 does under a protocol

// One row describes how a function answers under both protocols, and the argument tests derive
// their expectations from it. A function added to the family gets the common checks by gaining a
// row here.
struct Member {
    const char* name;
    AnyFn fn;
    // The parameter's name as the null message prints it, for example "pLineEnable is null".
    const char* arg;
    bool getRefused;  // nFlag 0 is refused (set-only member)
    // Works means that a set would really send, so the argument test leaves it out. For a stub the
    // result is 0 whichever of the other two values stands here.
    Set sipSet;
    Set h248Set;
    bool sipStub;  // the protocol variant answers 0 to everything
    bool h248Stub;
};

const Member kMembers[] = {
    {"Tr104LineEnable", call<char, Tr104LineEnable>, "pLineEnable", false, Set::Works, Set::Works, false, false},
    {"Tr104LineRegister", call<unsigned, Tr104LineRegister>, "pLineRegister", true, Set::Works, Set::Works, false, false},
    {"Tr104LineDisplayName", call<char, Tr104LineDisplayName>, "pLineDisplayName", false, Set::Works, Set::Works,
     false, true},
    {"Tr104LineRegStatus", call<char, Tr104LineRegStatus>, "pLineRegStatus", false, Set::Refused, Set::Refused, false,
     false},
    {"Tr104LineServerStatus", call<unsigned, Tr104LineServerStatus>, "pLineServerStatus", false, Set::Refused,
     Set::Refused, false, false},
    {"Tr104LineCallStatus", call<char, Tr104LineCallStatus>, "pLineCallStatus", false, Set::Refused, Set::Refused,
     false, true},
    {"Tr104LineHookStatus", call<char, Tr104LineHookStatus>, "pLineHookStatus", false, Set::Refused, Set::Refused,
     false, false},
    {"Tr104PortStatus", call<unsigned char, Tr104PortStatus>, "pPortStatus", false, Set::Refused, Set::Ignored, false,
     false},
    {"Tr104LineSessionType", call<unsigned, Tr104LineSessionType>, "pLineSessionType", false, Set::Refused,
     Set::Refused, false, false},
    {"Tr104PortServiceState", call<unsigned, Tr104PortServiceState>, "pPortServiceState", false, Set::Ignored,
     Set::Ignored, true, false},
};

TEST_F(LineState, BadArgumentsAreRefusedBeforeAnythingIsSent) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        for (const Member& m : kMembers) {
            SCOPED_TRACE(std::string(m.name) + " protocol " + std::to_string(protocol));
            const bool stub = protocol == kSip ? m.sipStub : m.h248Stub;
            // The buffer is passed to functions that take an unsigned pointer as well as to those
            // that take text, so it needs the alignment of an unsigned.
            alignas(4) char value[16] = "keep";
            // A refused call gives -2 and says why; a stub answers 0 to everything.
            auto expectRefused = [&](unsigned flag, void* v, unsigned* loc, const std::string& why) {
                // The capture ends before the checks below, so that their messages are not
                // swallowed by it.
                tr104test::StdoutCapture cap;
                const int rc = m.fn(flag, v, loc);
                const std::string out = cap.stop();
                if (stub) {
                    EXPECT_EQ(rc, 0);
                } else {
                    EXPECT_EQ(rc, -2);
                    EXPECT_NE(out.find("] param error, " + why + "\n"), std::string::npos) << out;
                }
            };
            // Tr104LineRegister refuses flag 0 too, yet its message must name the null value or
            // the bad line here. The checks of value and line therefore have to come before the
            // refusal of a get. Swapping them would print "nFlag[0]" instead.
            expectRefused(0, nullptr, line(1), std::string(m.arg) + " is null");
            expectRefused(0, value, line(0), "nLocate[2]=0");
            expectRefused(0, value, line(3), "nLocate[2]=3");
            expectRefused(0, value, nullptr, "nLocate is null");
            expectRefused(2, value, line(1), "nFlag[2]");
            const Set set = protocol == kSip ? m.sipSet : m.h248Set;
            if (set != Set::Works) {
                // The result is -2 only for a refused set of a function that is no stub.
                // Tr104PortStatus, for example, gives -2 under SIP but 0 under H.248, where the
                // set is ignored. Tr104LineCallStatus gives 0 under H.248 because it is a stub
                // there.
                EXPECT_EQ(m.fn(1, value, line(1)), set == Set::Refused && !stub ? -2 : 0);
            }
            if (m.getRefused) {
                EXPECT_EQ(m.fn(0, value, line(1)), -2);
            }
            // Checked once after the whole series, so neither a refusal nor a stub nor an ignored
            // set may have written to the buffer.
            EXPECT_STREQ(value, "keep");
        }
    }
    // Counts over both protocols and the complete table, as no call in this test is supposed to
    // send. One pause at the end is enough for that.
    expectNothingSent();
}

TEST_F(LineState, NoProtocolGivesMinusOneWithNothingWrittenOrSent) {
    setProtocol(0);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // "Enabled" is a text that Tr104LineEnable accepts, so -1 cannot come from a bad value.
        alignas(4) char value[16] = "Enabled";
        // Functions that are stubs under one of the protocols give -1 here as well: without a
        // protocol no variant is chosen, not even one that answers 0 to everything.
        for (unsigned flag : {0u, 1u}) EXPECT_EQ(m.fn(flag, value, line(1)), -1);
        EXPECT_STREQ(value, "Enabled");
    }
    expectNothingSent();
}

// ------------------------------------------------------ failures and traces

TEST_F(LineState, FailedGetsLeaveTheValueAndSayWhatFailed) {
    struct Row {
        unsigned protocol;
        const char* member;
        unsigned cmd;
        // The debug line is expected to begin with the name of the protocol's variant, not with
        // that of the common function the caller used.
        const char* impl;
        const char* message;
    };
    // The messages are matched literally, down to the double space in "get  PortStatus error" and
    // the space before its line end. A row with nullptr checks only the result and the untouched
    // value.
    const Row rows[] = {
        {kSip, "Tr104LineEnable", 0x40d5, "Tr104LineEnableSip", "get Line Enable error.\n"},
        {kH248, "Tr104LineEnable", 0x3066, "Tr104LineEnableH248", "get Line Enable error.\n"},
        {kSip, "Tr104LineDisplayName", 0x40d3, "Tr104LineDisplayNameSip", "get Line Display name error.\n"},
        {kSip, "Tr104LineRegStatus", 0x40d4, "Tr104LineRegStatusSip", "get line[2] register status failed.\n"},
        {kH248, "Tr104LineRegStatus", 0x300b, "Tr104LineRegStatusH248", "get line[2] register status failed.\n"},
        {kSip, "Tr104LineServerStatus", 0x40d4, "Tr104LineServerStatusSip", "get line[2] server status failed.\n"},
        {kH248, "Tr104LineServerStatus", 0x300b, "Tr104LineServerStatusH248", "get line[2] server status failed.\n"},
        {kSip, "Tr104LineCallStatus", 0x40d4, "Tr104LineCallStatusSip", "get line[2] call status failed.\n"},
        {kSip, "Tr104LineHookStatus", 0x40d4, "Tr104LineHookStatusSip", "get line[2] Hook status failed.\n"},
        {kH248, "Tr104LineHookStatus", 0x300b, "Tr104LineHookStatusH248", "get line[2] Hook status failed.\n"},
        {kSip, "Tr104LineSessionType", 0x40d4, "Tr104LineSessionTypeSip", "get line[2] session type failed.\n"},
        {kH248, "Tr104LineSessionType", 0x300b, "Tr104LineSessionTypeH248", "get line[2] session type failed.\n"},
        {kH248, "Tr104PortStatus", 0x300b, "Tr104PortStatusH248", "get  PortStatus error \n"},
        {kH248, "Tr104PortServiceState", 0x300b, "Tr104PortServiceStateH248", "get PortServiceState error \n"},
        {kSip, "Tr104PortStatus", 0x40d4, "Tr104PortStatusSip", nullptr},
    };
    gTr104CfgDebug = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.member) + " protocol " + std::to_string(r.protocol));
        const Member* m = nullptr;
        for (const Member& each : kMembers)
            if (std::string(each.name) == r.member) m = &each;
        // A member name that is misspelt in a row ends the test here instead of calling through a
        // null pointer.
        ASSERT_NE(m, nullptr);
        setProtocol(r.protocol);
        // A voice process that does not answer is tried once per protocol (each waits out the poll).
        const bool alsoSilence = &r == &rows[0] || &r == &rows[1];
        // The two ways an exchange can fail, an answer that reports failure and no answer at all,
        // must look the same to the caller: -1 and an untouched value.
        for (const Rule& rule : {Rule::failureMarker(), Rule::silence()}) {
            if (rule.kind == Rule::Kind::Silence && !alsoSilence) continue;
            sim.setRule(r.cmd, rule);
            alignas(4) char value[16] = "keep";
            tr104test::StdoutCapture cap;
            const int rc = m->fn(0, value, line(2));
            const std::string out = cap.stop();
            EXPECT_EQ(rc, -1);
            EXPECT_STREQ(value, "keep");
            if (r.message != nullptr) {
                EXPECT_NE(out.find("[" + std::string(r.impl) + ","), std::string::npos) << out;
                EXPECT_NE(out.find(std::string("] ") + r.message), std::string::npos) << out;
            }
        }
    }
}

TEST_F(LineState, TraceLinesNameTheCalledFunctionAndTheLine) {
    gTr104CfgDebug = 1;
    // One reply serves the five calls below, since the SIP getters for status, call and session
    // read the same record.
    SipLineRecord sip = sipLine(1);
    sip.nPortState = 0x10C;
    put(sip.aRegStatus, "reg-ok");
    put(sip.aCallStatus, "Call Setup");
    sim.setRule(0x40d4, Rule::replyWith(sip));
    char text[40];
    unsigned number = 0;
    unsigned char byte = 0;
    tr104test::StdoutCapture cap;
    // Elements of a braced list are evaluated from left to right, so the calls run in this order.
    // They may share their buffers because the values are judged by the printed lines, not by what
    // the buffers hold at the end.
    const int rcs[] = {Tr104LineRegStatus(0, text, line(1)), Tr104LineServerStatus(0, &number, line(1)),
                       Tr104LineCallStatus(0, text, line(1)), Tr104LineSessionType(0, &number, line(1)),
                       Tr104PortStatus(0, &byte, line(1))};
    const std::string out = cap.stop();
    for (int rc : rcs) ASSERT_EQ(rc, 0) << out;
    // The printed values are the converted ones: "reg-ok" appears as Up, "Call Setup" as InCall,
    // and the port state 0x10C as its low-order byte 12.
    for (const char* expected :
         {"[Tr104LineRegStatusSip,", "] get Line [1] Reg Status[Up]\n", "] get Line [1] Server Status[1]\n",
          "] get Line [1] call Status[InCall]\n", "] get Line [1] session type[1]\n",
          "[Tr104PortStatusSip,", "] get Line [1] Port Status[12]\n"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;

    setProtocol(kH248);
    H248PortStatusRecord h248 = h248Port(2);
    // Printed in decimal, so 0x22 is expected as 34 below. The service state of 300 would print as
    // 44 if it were cut to a byte.
    h248.aPortStatus[2] = 0x22;
    h248.aServiceState[2] = 300;
    sim.setRule(0x300b, Rule::replyWith(h248));
    // A second capture, as the first was ended by stop() so that its checks could report.
    tr104test::StdoutCapture cap2;
    const int rcs2[] = {Tr104PortStatus(0, &byte, line(2)), Tr104PortServiceState(0, &number, line(2))};
    const std::string out2 = cap2.stop();
    for (int rc : rcs2) ASSERT_EQ(rc, 0) << out2;
    EXPECT_NE(out2.find("[Tr104PortStatusH248,"), std::string::npos) << out2;
    EXPECT_NE(out2.find("] get *pPortStatus[34]\n"), std::string::npos) << out2;
    EXPECT_NE(out2.find("] get *pPortServiceState[300]\n"), std::string::npos) << out2;
}

// ------------------------------------------------------------ getLineStatus

TEST_F(LineState, GetLineStatusCopiesTheWholeRecord) {
    SipLineRecord reply = sipLine(5);
    // Gives neighbouring bytes different values (1, 8, 15 and so on), so a copy that is too short
    // or shifted shows. As 7 is odd, the pattern repeats only after 256 bytes. The members that
    // matter are set afterwards, since this loop would overwrite them.
    for (std::size_t i = 0; i < sizeof reply; ++i) reinterpret_cast<unsigned char*>(&reply)[i] = static_cast<unsigned char>(i * 7 + 1);
    reply.nPort = 5;
    reply.nProfileIndex = 3;
    put(reply.aProfileName, std::string(24, 'p'));  // fills its field; the polarity byte follows
    // The whole record, password included, is handed to the caller, but the debug line must not
    // show it. The last check of this test looks for this text in the output.
    put(reply.aAuthPassword, TR104TEST_SECRET_MARKER "-hunter2");
    sim.setRule(0x40d4, Rule::replyWith(reply));
    gTr104CfgDebug = 1;
    SipLineRecord out = zero<SipLineRecord>();
    tr104test::StdoutCapture cap;
    const int rc = getLineStatus(5, &out);  // the port number is passed on unchecked
    const std::string printed = cap.stop();
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(sameBytes(out, reply));
    // The request carries the port number and nothing else; the port and the copied contents
    // belong to the reply.
    EXPECT_TRUE(sameBytes(onlyRequest(0x40d4).record<SipLineRecord>(), sipLine(5)));
    EXPECT_NE(printed.find("[getLineStatus,"), std::string::npos) << printed;
    // The name has no terminator, so the expected line shows that printing stops after the 24
    // bytes of the field and goes on with the profile index.
    EXPECT_NE(printed.find("] get port[5] status:profilename:" + std::string(24, 'p') + " profileid:3\n"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find(TR104TEST_SECRET_MARKER "-hunter2"), std::string::npos);
}

TEST_F(LineState, GetLineStatusRefusesNullAndReportsAFailedGet) {
    gTr104CfgDebug = 1;
    const Printed null = printed([] { return getLineStatus(1, nullptr); });
    EXPECT_EQ(null.rc, -2);
    EXPECT_NE(null.out.find("] get dsp profile param error for pDspProfileParam is null\n"), std::string::npos)
        << null.out;
    expectNothingSent();

    sim.setRule(0x40d4, Rule::failureMarker());
    // Port 9 differs from the port asked for, so the record compared at the end can only be the
    // caller's own, left as it was by the failed get.
    SipLineRecord out = sipLine(9);
    const Printed failed = printed([&] { return getLineStatus(1, &out); });
    EXPECT_EQ(failed.rc, -1);
    EXPECT_NE(failed.out.find("] get port[1] status error\n"), std::string::npos) << failed.out;
    EXPECT_TRUE(sameBytes(out, sipLine(9)));
}

// ------------------------------------------------------ round trips through the store

class LineStateStore : public LineState {
protected:
    // A text get of a line; "failed" when the get does not succeed.
    std::string text(int (*get)(unsigned, char*, unsigned*), unsigned n) {
        // An empty result means a get that succeeded with an empty text, which the display name
        // test relies on. Returning "failed" keeps the two apart and shows up in the message of
        // the comparison.
        char value[80] = "";
        return get(0, value, line(n)) == 0 ? std::string(value) : std::string("failed");
    }
    unsigned number(int (*get)(unsigned, unsigned*, unsigned*), unsigned n) {
        // Stays in place when the get fails, so the caller's comparison fails along with the check
        // of the result.
        unsigned value = 0xDEAD;
        EXPECT_EQ(get(0, &value, line(n)), 0);
        return value;
    }
    int setText(int (*set)(unsigned, char*, unsigned*), unsigned n, const char* text) {
        // A writable copy for the plain char parameter. It holds at most 79 characters and the
        // copy is not checked, so keep the texts shorter.
        char value[80];
        std::strcpy(value, text);
        return set(1, value, line(n));
    }
    // The value is taken by copy, which gives the call an address to read even when a test passes
    // a literal.
    int doRegister(unsigned n, unsigned value) { return Tr104LineRegister(1, &value, line(n)); }
};

TEST_F(LineStateStore, RoundTripsUnderBothProtocols) {
    for (const auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        const bool sip = protocol == tr104sim::Protocol::Sip;
        SCOPED_TRACE(sip ? "SIP" : "H.248");
        // The simulator's enumerators are used as the protocol numbers of the library, so the two
        // must agree. The client's protocol and the store have to be switched together, or the
        // commands of one would meet the records of the other.
        setProtocol(static_cast<unsigned>(protocol));
        useStore(protocol);

        // Line 1 starts registered, line 2 not.
        EXPECT_EQ(text(Tr104LineRegStatus, 1), "Up");
        EXPECT_EQ(number(Tr104LineServerStatus, 1), 1u);
        EXPECT_EQ(text(Tr104LineRegStatus, 2), "Initializing");
        EXPECT_EQ(number(Tr104LineServerStatus, 2), 0u);
        EXPECT_EQ(text(Tr104LineHookStatus, 2), "onhook");

        EXPECT_EQ(text(Tr104LineEnable, 2), "Enabled");
        ASSERT_EQ(setText(Tr104LineEnable, 2, "Disabled"), 0);
        EXPECT_EQ(text(Tr104LineEnable, 2), "Disabled");
        EXPECT_EQ(text(Tr104LineEnable, 1), "Enabled");

        ASSERT_EQ(doRegister(2, 1), 0);
        // The 7 unregisters, so the two lines swap their starting states.
        ASSERT_EQ(doRegister(1, 7), 0);
        EXPECT_EQ(text(Tr104LineRegStatus, 2), "Up");
        // The protocols describe an unregistered line differently. "Disabled" is what the SIP text
        // "unreg-ok" becomes, while "Initializing" is what "INACTIVE" becomes under H.248. The
        // server status is 0 in both cases.
        EXPECT_EQ(text(Tr104LineRegStatus, 1), sip ? "Disabled" : "Initializing");
        EXPECT_EQ(number(Tr104LineServerStatus, 1), 0u);
    }
}

TEST_F(LineStateStore, SipDisplayNameAndBoundProfile) {
    useStore(tr104sim::Protocol::Sip);
    EXPECT_EQ(text(Tr104LineCallStatus, 2), "Idle");
    ASSERT_EQ(setText(Tr104LineDisplayName, 2, "Front desk"), 0);
    EXPECT_EQ(text(Tr104LineDisplayName, 2), "Front desk");
    EXPECT_EQ(text(Tr104LineDisplayName, 1), "");

    // A profile bound by the profile family shows in the line's status block.
    store->sipLine[2].nProfileIndex = 4;
    // Written straight into the store, since the profile is not bound by a function under test
    // here. The index and the name must then come out of the line's status record together.
    std::strcpy(store->sipLine[2].aProfileName, "office");
    SipLineRecord out = zero<SipLineRecord>();
    ASSERT_EQ(getLineStatus(2, &out), 0);
    EXPECT_EQ(out.nPort, 2u);
    EXPECT_EQ(out.nProfileIndex, 4u);
    EXPECT_STREQ(out.aProfileName, "office");
    // The name was set through its own command but is read here through the port status get, so
    // both must work on the same stored record of the line.
    EXPECT_STREQ(out.aDisplayName, "Front desk");
}

TEST_F(LineStateStore, H248ServiceStateFromTheSharedPortRecord) {
    setProtocol(kH248);
    useStore(tr104sim::Protocol::H248);
    EXPECT_EQ(number(Tr104PortServiceState, 1), 1u);
    store->h248Port[2].aServiceState[2] = 9;
    EXPECT_EQ(number(Tr104PortServiceState, 2), 9u);
}

}  // namespace
