// The media settings of the simulated gateway that live outside the DSP
// profiles. The timer records of both stacks, the H.248 fax mode, SIP
// voice-band data and telephone-event records, and the jitter buffer items of
// the SIP line records are served from the catalogue's rows (a get answers the
// stored record, a set copies the one field its mask names). Written here: the
// SIP inter-digit record, which has no mask (a set's -1 leaves that timer as it
// is), and the SIP T.38 enable of the line records. The SIP fax mode is the
// operator settings' fax record (sip_agent.cpp); the gains, echo cancellation,
// comfort noise, jitter buffer target and the T.38 details are the DSP
// profiles' (dsp_profiles.cpp).
#include <cstdint>
#include <cstring>
#include <memory>

#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/fax_rows.hpp"
#include "tr104/params/media/processing_rows.hpp"
#include "tr104/params/media/timer_rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using namespace tr104;

// The records the gateway keeps for the whole device, at index 0.
struct Media {
    SipSigTimerRecord sipTimers[kServedLines + 1]{};
    SipInterDigitRecord sipDigits{};
    H248TimerRecord h248Timers[kServedLines + 1]{};
    SipVbdRecord vbd[kServedLines + 1]{};
    H248FaxModeRecord h248Fax[kServedLines + 1]{};
    TelEventRecord events[kServedLines + 1]{};
};

std::shared_ptr<Media> startState() {
    auto m = std::make_shared<Media>();
    SipSigTimerRecord& sip = m->sipTimers[0];
    sip.nStartDigitTimer = 10000;
    sip.nNoAnswerTimer = 60000;
    sip.nBusyToneTimer = 40000;
    sip.nHangingReminderTimer = 60000;
    sip.nCallWaitingRejectTimer = 30000;
    m->sipDigits.nShortTimer = 5;
    m->sipDigits.nLongTimer = 20;
    H248TimerRecord& h248 = m->h248Timers[0];
    h248.nDialToneTimer = 10000;
    h248.nNoAnswerTimer = 60000;
    h248.nBusyToneTimer = 40000;
    h248.nHangingReminderTimer = 60000;
    h248.nStartDigitTimer = 16;
    h248.nShortDigitTimer = 4;
    h248.nLongDigitTimer = 16;
    SipVbdRecord& vbd = m->vbd[0];
    vbd.nVbdEnable = 1;
    vbd.nVbdCodec = 8;
    vbd.nVbdRxInterval = 20;
    vbd.nVbdTxInterval = 20;
    H248FaxModeRecord& fax = m->h248Fax[0];
    fax.nVbdEnable = 1;
    fax.nVbdRxInterval = 20;
    fax.nVbdTxInterval = 20;
    fax.nVbdCodec = 8;
    fax.nFaxCtrlMode = 2;
    TelEventRecord& events = m->events[0];
    events.n2833PayloadType = 101;
    events.n2198PayloadType = 100;
    events.n2833NegoState = 1;
    return m;
}

// The field rows inside the timer rows that add a line of their own to their kind.
struct DialTone {
    static constexpr const auto& sip = rows::Tr104DialToneTimer::sip.row;
    static constexpr const auto& h248 = rows::Tr104DialToneTimer::h248.row;
};
struct ConsoleTimers {
    static constexpr const auto& h248 = rows::Tr104BusyToneTimer::h248.row;
};
struct ConsoleDigits {
    static constexpr const auto& h248 = rows::Tr104ShortDigitTimer::h248.row;
};
struct ConsoleLongDigits {
    static constexpr const auto& h248 = rows::Tr104LongDigitTimer::h248.row;
};
struct ConsoleHanging {
    static constexpr const auto& h248 = rows::Tr104HangingReminderToneTimer::h248.row;
};

bool validLine(std::uint32_t line) { return line == 1 || line == 2; }

}  // namespace

void installMedia(Store& store) {
    for (std::uint32_t line = 1; line <= kServedLines; ++line) {
        std::memcpy(store.sipLine[line].aJitterBufferMode, "adaptive", 8);
        store.sipLine[line].nMinJitterBuffer = 10;
        store.sipLine[line].nMaxJitterBuffer = 200;
    }
    const auto m = startState();
    CatalogueServer<SipSigTimerRecord, H248TimerRecord, SipVbdRecord, H248FaxModeRecord, TelEventRecord, SipLineRecord>
        server(store, m, &m->sipTimers, &m->h248Timers, &m->vbd, &m->h248Fax, &m->events, &store.sipLine);
    server.serve<TR104_CATALOGUE_MEDIA_TIMERS(TR104SIM_ROW) TR104_CATALOGUE_MEDIA_PROCESSING_SERVED(TR104SIM_ROW)
                     TR104_CATALOGUE_MEDIA_FAX_SERVED(TR104SIM_ROW) DialTone, ConsoleTimers, ConsoleDigits,
                 ConsoleLongDigits, ConsoleHanging, void>();

    // The inter-digit record has no mask: a set carries its own timer and -1 in the other.
    store.on(cmd::GET_INTER_DIGIT_TIMEOUT_ID, [m](const Request&, Reply& reply) {
        reply.set(m->sipDigits);
        return true;
    });
    store.on(cmd::SET_INTER_DIGIT_TIMEOUT_ID, [m](const Request& req, Reply&) {
        const auto r = req.record<SipInterDigitRecord>();
        if (r.nShortTimer != -1) m->sipDigits.nShortTimer = r.nShortTimer;
        if (r.nLongTimer != -1) m->sipDigits.nLongTimer = r.nLongTimer;
        return true;
    });

    // The T.38 enable of a SIP line, in its line record.
    store.on(cmd::GET_T38_ENABLE_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<SipLineRecord>().nPort;
        if (!validLine(line)) return false;
        reply.set(store.sipLine[line]);
        return true;
    });
    store.on(cmd::SET_T38_ENABLE_ID, [&store](const Request& req, Reply&) {
        const auto r = req.record<SipLineRecord>();
        if (!validLine(r.nPort)) return false;
        store.sipLine[r.nPort].cT38Enable = r.cT38Enable;
        return true;
    });
}

}  // namespace tr104sim
