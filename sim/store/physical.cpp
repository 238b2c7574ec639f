// The ports of the simulated gateway: dial mode, polarity reversal, Kc type
// and flash times; line tests and the simulated call test run as sequences
// of states, advanced one step by each progress request, so that a client
// that polls sees them running and then finished; the server registration
// test; the test results and the dial tone draw time.
//
// The dial mode and the polarity live in the shared line records (SIP) and
// port records (H.248), so every command that reads them agrees.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tr104/commands/physical.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::DialConfirmRecord;
using tr104::FlashTimeRecord;
using tr104::H248PortStatusRecord;
using tr104::IadTestRecord;
using tr104::InLineTestInfo;
using tr104::KcTypeRecord;
using tr104::OutLineTestInfo;
using tr104::PortDialModeRecord;
using tr104::PortTestStateRecord;
namespace cmd = tr104::cmd;

// The port of a request; 0 when it is not 1 or 2 (the request is then not answered).
std::uint32_t portOf(std::uint32_t port) { return port == 1 || port == 2 ? port : 0; }

// A line test answers this many progress requests with "testing", and finishes once they are
// answered or once it has run for kLineTestTime (a client that does not poll, such as tr104ctl run
// once per request, finds the results there then).
constexpr int kLineTestPolls = 2;
constexpr auto kLineTestTime = std::chrono::seconds(2);

struct LineTest {
    std::uint8_t type = 0;       // the test running or last run; 0 none
    int pollsLeft = 0;           // progress requests still answered with "testing"
    std::uint8_t result = 0;     // of the finished test
    bool outerDone = false;      // results of an outer line test are there
    bool innerDone = false;      // results of an inner line test are there
    std::chrono::steady_clock::time_point started{};

    bool finished() const {
        return type != 0 && (pollsLeft == 0 || std::chrono::steady_clock::now() - started >= kLineTestTime);
    }
    // Records the results of a test seen finished.
    void settle() {
        if (!finished()) return;
        pollsLeft = 0;
        if (result == 0) (type == tr104::kOuterLineTest ? outerDone : innerDone) = true;
    }
};

// The simulated call test of a port: the status codes it goes through, one per progress request.
struct CallTest {
    std::uint32_t type = 0;  // 0 none, 1 called, 2 caller, 3 and 4 stopped
    int step = 0;
    bool fails = false;  // a caller test to a number that does not answer
    char number[33] = {};
};

constexpr std::uint32_t kCallerSteps[] = {2, 3, 4, 5, 6, 7, 10};  // Off-hook ... Connected, Testend
constexpr std::uint32_t kCallerNoAnswerSteps[] = {2, 3, 4, 5, 6, 10};  // ... Ringing-back, Testend
constexpr std::uint32_t kCalledSteps[] = {2, 3, 4, 5};            // Off-hook, Ringing-back, Connected, Testend
constexpr std::uint32_t kCallerNoAnswer = 5;                      // the caller's "NoAnswer"
constexpr std::uint32_t kStatusIdle = 1;
template <std::size_t N>
constexpr int kCount(const std::uint32_t (&)[N]) {
    return static_cast<int>(N);
}

struct Ports {
    std::uint32_t kcType[3] = {0, 0, 0};  // "16Kc"
    FlashTimeRecord flash{};
    LineTest lineTest[3];
    CallTest callTest[3];
    std::uint32_t iadServer = 0;
    int iadPollsLeft = -1;  // -1: no test requested
    DialConfirmRecord dialConfirm[3]{};
    std::uint32_t drawTimeMs[3] = {0, 1200, 1500};
};

signed char& dialModeOf(Store& store, std::uint32_t port) {
    return store.protocol() == Protocol::Sip ? store.sipLine[port].cDialMode
                                             : reinterpret_cast<signed char&>(store.h248Port[port].cDialMode);
}

// ------------------------------------------------------------ port settings

void installPortSettings(Store& store, const std::shared_ptr<Ports>& s) {
    for (std::uint32_t port = 1; port <= 2; ++port) {
        store.sipLine[port].cDialMode = 1;  // DTMF
        store.h248Port[port].cDialMode = 1;
        store.sipLine[port].cPolarityReversal = 2;  // on
        store.sipLine[port].nDialToneDrawTime = s->drawTimeMs[port];
    }
    s->flash.nFlashDownTime = 100;
    s->flash.nFlashUpTime = 600;

    store.on(cmd::GET_PORT_DIAL_MODE_ID, [&store](const Request& req, Reply& reply) {
        PortDialModeRecord r = req.record<PortDialModeRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0) return false;
        r.nDialMode = static_cast<std::uint32_t>(dialModeOf(store, port));
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_PORT_DIAL_MODE_ID, [&store](const Request& req, Reply&) {
        const PortDialModeRecord r = req.record<PortDialModeRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0 || r.nDialMode > 2) return false;
        dialModeOf(store, port) = static_cast<signed char>(r.nDialMode);
        return true;
    });
    // The protocols' own records carry the same dial mode.
    store.on(cmd::GET_PORT_DIAL_MODE_SIP_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t port = portOf(req.record<SipLineRecord>().nPort);
        if (port == 0) return false;
        reply.set(store.sipLine[port]);
        return true;
    });
    store.on(cmd::SET_PORT_DIAL_MODE_SIP_ID, [&store](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0) return false;
        store.sipLine[port].cDialMode = r.cDialMode;
        return true;
    });
    store.on(cmd::GET_PORT_DIAL_MODE_H248_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t port = portOf(static_cast<std::uint32_t>(req.record<H248PortStatusRecord>().cPort));
        if (port == 0) return false;
        reply.set(store.h248Port[port]);
        return true;
    });
    store.on(cmd::SET_PORT_DIAL_MODE_H248_ID, [&store](const Request& req, Reply&) {
        const H248PortStatusRecord r = req.record<H248PortStatusRecord>();
        const std::uint32_t port = portOf(static_cast<std::uint32_t>(r.cPort));
        if (port == 0) return false;
        store.h248Port[port].cDialMode = r.cDialMode;
        return true;
    });

    store.on(cmd::GET_REVERSE_POLE_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t port = portOf(req.record<SipLineRecord>().nPort);
        if (port == 0) return false;
        reply.set(store.sipLine[port]);
        return true;
    });
    store.on(cmd::SET_REVERSE_POLE_ID, [&store](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0) return false;
        store.sipLine[port].cPolarityReversal = r.cPolarityReversal;
        return true;
    });

    store.on(cmd::GET_KC_TYPE_ID, [s](const Request& req, Reply& reply) {
        KcTypeRecord r = req.record<KcTypeRecord>();
        const std::uint32_t port = portOf(static_cast<std::uint32_t>(r.nPort));
        if (port == 0) return false;
        r.nKcType = s->kcType[port];
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_KC_TYPE_ID, [s](const Request& req, Reply&) {
        const KcTypeRecord r = req.record<KcTypeRecord>();
        const std::uint32_t port = portOf(static_cast<std::uint32_t>(r.nPort));
        if (port == 0 || r.nKcType > 2) return false;
        s->kcType[port] = r.nKcType;
        return true;
    });

    store.on(cmd::GET_CODEC_TIME_ID, [s](const Request&, Reply& reply) {
        reply.set(s->flash);
        return true;
    });
    store.on(cmd::SET_CODEC_TIME_ID, [s](const Request& req, Reply&) {
        const FlashTimeRecord r = req.record<FlashTimeRecord>();
        if (r.nMask & tr104::kFlashDownMask) s->flash.nFlashDownTime = r.nFlashDownTime;
        if (r.nMask & tr104::kFlashUpMask) s->flash.nFlashUpTime = r.nFlashUpTime;
        return true;
    });
}

// ---------------------------------------------------------------- line tests

// Results of a healthy line with a telephone on it; the two ports differ a little.
void fillOuterResults(OutLineTestInfo& r, std::uint32_t port) {
    r.ucConclusion = 0;  // "Normal"
    putText(r.aGroudDCVoltage, "0");
    putText(r.bGroudDCVoltage, port == 1 ? "-2" : "-1");
    putText(r.abDCVoltage, "48");
    putText(r.aGroundInsulationResistance, "20000");
    putText(r.bGroundInsulationResistance, "19000");
    putText(r.abInsulationResistance, "15000");
    putText(r.abPolarityReversalResistance, "15000");
    putText(r.aGroundCapacitance, "120");
    putText(r.bGroundCapacitance, "125");
    putText(r.abCapacitance, port == 1 ? "950" : "1010");
    putText(r.aGroundACVoltage, "0");
    putText(r.bGroundACVoltage, "1");
    putText(r.abACVoltage, "0");
    putText(r.loopResistance, port == 1 ? "320" : "410");
    putText(r.ringerEquivalentNumber, "1");
}

void fillInnerResults(InLineTestInfo& r) {
    r.ucSignalToneState = 0;
    r.ucFeederVoltageState = 0;
    putText(r.loopCurrent, "24");
    putText(r.feederVoltage, "48");
    putText(r.signalToneVolume, "-12.5");
    putText(r.signalToneFrequency, "450");
    putText(r.ringingCurrentVoltage, "75");
    putText(r.aQuietChannelPowerValue, "-72.3");
}

bool offHook(const Store& store, std::uint32_t port) {
    const char* hook = store.protocol() == Protocol::Sip ? store.sipLine[port].aHookStatus : store.h248Port[port].aHookStatus;
    return std::strncmp(hook, "offhook", 7) == 0 || std::strncmp(hook, "OFF-HOOK", 8) == 0;
}

void installLineTests(Store& store, const std::shared_ptr<Ports>& s) {
    // A start: a test of an unknown type, or of a line in use without leave to test it busy, finishes
    // at once with a failure.
    store.on(cmd::SET_PORT_TEST_STATE_ID, [&store, s](const Request& req, Reply&) {
        const PortTestStateRecord r = req.record<PortTestStateRecord>();
        const std::uint32_t port = portOf(r.ucPort);
        if (port == 0) return false;
        LineTest& t = s->lineTest[port];
        t.type = r.ucTestType;
        const bool known = r.ucTestType == tr104::kOuterLineTest || r.ucTestType == tr104::kInnerLineTest;
        const bool busy = offHook(store, port) && r.ucState != tr104::kTestOnBusy;
        t.result = !known ? 1 : busy ? 2 : 0;
        t.pollsLeft = t.result == 0 ? kLineTestPolls : 0;
        t.started = std::chrono::steady_clock::now();
        return true;
    });
    store.on(cmd::GET_PORT_TEST_STATE_ID, [s](const Request& req, Reply& reply) {
        PortTestStateRecord r = req.record<PortTestStateRecord>();
        const std::uint32_t port = portOf(r.ucPort);
        if (port == 0) return false;
        LineTest& t = s->lineTest[port];
        if (t.type == 0) {
            r.ucState = 0;  // nothing was started
        } else if (!t.finished()) {
            --t.pollsLeft;
            r.ucState = tr104::kTestRunning;
        } else {
            t.settle();
            r.ucState = tr104::kTestFinished;
            r.ucResult = t.result;
        }
        reply.set(r);
        return true;
    });
    // Results are there once a test of their kind has been seen finished; before that the texts are
    // empty.
    store.on(cmd::GET_OUT_LINE_TEST_INFO_ID, [s](const Request& req, Reply& reply) {
        OutLineTestInfo r = req.record<OutLineTestInfo>();
        const std::uint32_t port = portOf(r.ucPort);
        if (port == 0) return false;
        s->lineTest[port].settle();
        if (s->lineTest[port].outerDone) fillOuterResults(r, port);
        reply.set(r);
        return true;
    });
    store.on(cmd::GET_IN_LINE_TEST_INFO_ID, [s](const Request& req, Reply& reply) {
        InLineTestInfo r = req.record<InLineTestInfo>();
        const std::uint32_t port = portOf(r.ucPort);
        if (port == 0) return false;
        s->lineTest[port].settle();
        if (s->lineTest[port].innerDone) fillInnerResults(r);
        reply.set(r);
        return true;
    });

    // The server registration test: requested, then complete with a good registration.
    store.on(cmd::SET_SERVER_TEST_STATE_ID, [s](const Request& req, Reply&) {
        const IadTestRecord r = req.record<IadTestRecord>();
        if (r.nTestServer != 1 && r.nTestServer != 2) return false;
        s->iadServer = r.nTestServer;
        s->iadPollsLeft = 1;
        return true;
    });
    store.on(cmd::GET_SERVER_TEST_STATE_ID, [s](const Request&, Reply& reply) {
        IadTestRecord r{};
        if (s->iadPollsLeft < 0) {
            r.nTestState = 3;  // none requested
        } else if (s->iadPollsLeft > 0) {
            --s->iadPollsLeft;
            r.nTestState = 2;
        } else {
            r.nTestState = 1;
        }
        r.nTestServer = s->iadServer;
        reply.set(r);
        return true;
    });

    // The dial tone draw time: the SIP line record's word, the H.248 port record with the time at
    // its own offset (in a copy: the shared record keeps its profile name there).
    store.on(cmd::GET_DIAL_TONE_DRAW_TIME_ID, [&store, s](const Request& req, Reply& reply) {
        if (store.protocol() == Protocol::Sip) {
            const std::uint32_t port = portOf(req.record<SipLineRecord>().nPort);
            if (port == 0) return false;
            reply.set(store.sipLine[port]);
            return true;
        }
        const std::uint32_t port = portOf(static_cast<std::uint32_t>(req.record<H248PortStatusRecord>().cPort));
        if (port == 0) return false;
        H248PortStatusRecord r = store.h248Port[port];
        const std::uint32_t ms = s->drawTimeMs[port];
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + tr104::kH248DialToneDrawTimeOffset, &ms, sizeof ms);
        reply.set(r);
        return true;
    });
}

// ------------------------------------------------------- simulated call test

// The network of the simulation answers every number except those beginning with 0.
void installCallTests(Store& store, const std::shared_ptr<Ports>& s) {
    store.on(cmd::SET_SMULT_PARAM_ID, [s](const Request& req, Reply&) {
        const SmultRecord r = req.record<SmultRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0 || r.nType > 4) return false;
        CallTest& t = s->callTest[port];
        t.type = r.nType;
        t.step = 0;
        std::memcpy(t.number, r.aCalledNum, sizeof r.aCalledNum);
        t.number[sizeof r.aCalledNum] = '\0';
        t.fails = r.nType == 2 && (t.number[0] == '0' || t.number[0] == '\0');
        return true;
    });
    store.on(cmd::GET_SMULT_PARAM_ID, [s](const Request& req, Reply& reply) {
        SmultRecord r = req.record<SmultRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0) return false;
        CallTest& t = s->callTest[port];
        r.nCallerStatus = r.nCalledStatus = kStatusIdle;
        if (t.type == 1 || t.type == 2) {
            const bool caller = t.type == 2;
            const std::uint32_t* steps = caller ? (t.fails ? kCallerNoAnswerSteps : kCallerSteps) : kCalledSteps;
            const int count = caller ? (t.fails ? kCount(kCallerNoAnswerSteps) : kCount(kCallerSteps)) : kCount(kCalledSteps);
            const int at = t.step < count - 1 ? t.step++ : count - 1;
            (caller ? r.nCallerStatus : r.nCalledStatus) = steps[at];
            if (at == count - 1) {
                r.nConclusion = t.fails ? 2 : 1;
                if (t.fails) r.nCallerFailReason = kCallerNoAnswer;
            }
        } else if (t.type != 0) {
            r.nCallerStatus = r.nCalledStatus = 10;  // stopped: the test has ended
            r.nConclusion = 2;
        }
        reply.set(r);
        return true;
    });

    store.on(cmd::GET_DIAL_CONFIRM_ID, [s](const Request& req, Reply& reply) {
        const std::uint32_t port = portOf(req.record<DialConfirmRecord>().nPort);
        if (port == 0) return false;
        DialConfirmRecord r = s->dialConfirm[port];
        r.nMask = 0;
        r.nResult = r.nEnable != 0 ? 1 : 0;
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_DIAL_CONFIRM_ID, [s](const Request& req, Reply&) {
        const DialConfirmRecord r = req.record<DialConfirmRecord>();
        const std::uint32_t port = portOf(r.nPort);
        if (port == 0) return false;
        if (r.nMask & tr104::kDialConfirmEnableMask) s->dialConfirm[port].nEnable = r.nEnable;
        if (r.nMask & tr104::kDialConfirmNumMask) s->dialConfirm[port].cConfirmNum = r.cConfirmNum;
        return true;
    });
}

}  // namespace

void installPhysical(Store& store) {
    auto s = std::make_shared<Ports>();
    for (std::uint32_t port = 1; port <= 2; ++port) {
        s->dialConfirm[port].nPort = port;
        s->dialConfirm[port].cConfirmNum = '#';
    }
    installPortSettings(store, s);
    installLineTests(store, s);
    installCallTests(store, s);
}

}  // namespace tr104sim
