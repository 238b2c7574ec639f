// The media settings of the simulated gateway that live outside the DSP
// profiles: the dial and tone timers of both stacks, the H.248 fax mode, SIP
// voice-band data and telephone-event records (the SIP fax mode is the
// operator settings' fax record, sip_agent.cpp), and the jitter buffer and T.38 enable
// items of the SIP line records. Each record is kept whole; a set changes the
// fields its mask names (the SIP inter-digit record has no mask: a set's -1
// leaves that timer as it is). The gains, echo cancellation, comfort noise,
// jitter buffer target and the T.38 details are the DSP profiles'
// (dsp_profiles.cpp).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tr104/commands/media.hpp"
#include "tr104/params/media/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using namespace tr104;

// A field of a record and the mask bit that changes it.
struct Masked {
    std::uint32_t bit;
    std::size_t offset;
    std::size_t size;
};

template <class Rec, class M>
M maskOf(const Rec& r) {
    M m;
    std::memcpy(&m, &r, sizeof m);
    return m;
}

// A record kept whole: a get answers it, a set copies the fields whose bits its mask (a word of type M at
// offset 0) holds.
template <class Rec, class M, std::size_t N>
void installMaskedRecord(Store& store, std::uint32_t getCmd, std::initializer_list<std::uint32_t> setCmds,
                         const Rec& initial, const Masked (&fields)[N]) {
    const auto rec = std::make_shared<Rec>(initial);
    store.on(getCmd, [rec](const Request&, Reply& reply) {
        reply.set(*rec);
        return true;
    });
    for (std::uint32_t cmd : setCmds)
        store.on(cmd, [rec, &fields](const Request& req, Reply&) {
            const Rec r = req.record<Rec>();
            const std::uint32_t mask = maskOf<Rec, M>(r);
            auto* to = reinterpret_cast<unsigned char*>(rec.get());
            const auto* from = reinterpret_cast<const unsigned char*>(&r);
            for (const Masked& f : fields)
                if ((mask & f.bit) != 0) std::memcpy(to + f.offset, from + f.offset, f.size);
            return true;
        });
}

constexpr Masked kSipTimerFields[] = {
    {kSipTimerStartDigit, offsetof(SipSigTimerRecord, nStartDigitTimer), 4},
    {kSipTimerNoAnswer, offsetof(SipSigTimerRecord, nNoAnswerTimer), 4},
    {kSipTimerBusyTone, offsetof(SipSigTimerRecord, nBusyToneTimer), 4},
    {kSipTimerHangingReminder, offsetof(SipSigTimerRecord, nHangingReminderTimer), 4},
    {kSipTimerCallWaitingReject, offsetof(SipSigTimerRecord, nCallWaitingRejectTimer), 4},
};

constexpr Masked kH248TimerFields[] = {
    {kH248TimerDialTone, offsetof(H248TimerRecord, nDialToneTimer), 4},
    {kH248TimerNoAnswer, offsetof(H248TimerRecord, nNoAnswerTimer), 4},
    {kH248TimerBusyTone, offsetof(H248TimerRecord, nBusyToneTimer), 4},
    {kH248TimerHangingReminder, offsetof(H248TimerRecord, nHangingReminderTimer), 4},
    {kH248TimerStartDigit, offsetof(H248TimerRecord, nStartDigitTimer), 4},
    {kH248TimerShortDigit, offsetof(H248TimerRecord, nShortDigitTimer), 4},
    {kH248TimerLongDigit, offsetof(H248TimerRecord, nLongDigitTimer), 4},
};

void installTimers(Store& store) {
    SipSigTimerRecord sip{};
    sip.nStartDigitTimer = 10000;
    sip.nNoAnswerTimer = 60000;
    sip.nBusyToneTimer = 40000;
    sip.nHangingReminderTimer = 60000;
    sip.nCallWaitingRejectTimer = 30000;
    installMaskedRecord<SipSigTimerRecord, std::uint32_t>(store, cmd::GET_SIG_TIMEOUT_ID, {cmd::SET_SIG_TIMEOUT_ID},
                                                          sip, kSipTimerFields);

    auto digits = std::make_shared<SipInterDigitRecord>();
    digits->nShortTimer = 5;
    digits->nLongTimer = 20;
    store.on(cmd::GET_INTER_DIGIT_TIMEOUT_ID, [digits](const Request&, Reply& reply) {
        reply.set(*digits);
        return true;
    });
    store.on(cmd::SET_INTER_DIGIT_TIMEOUT_ID, [digits](const Request& req, Reply&) {
        const auto r = req.record<SipInterDigitRecord>();
        if (r.nShortTimer != -1) digits->nShortTimer = r.nShortTimer;
        if (r.nLongTimer != -1) digits->nLongTimer = r.nLongTimer;
        return true;
    });

    H248TimerRecord h248{};
    h248.nDialToneTimer = 10000;
    h248.nNoAnswerTimer = 60000;
    h248.nBusyToneTimer = 40000;
    h248.nHangingReminderTimer = 60000;
    h248.nStartDigitTimer = 16;
    h248.nShortDigitTimer = 4;
    h248.nLongDigitTimer = 16;
    installMaskedRecord<H248TimerRecord, std::uint32_t>(store, cmd::GET_TIMEOUT,
                                                        {cmd::SET_TONE_TIMEOUT, cmd::SET_DIG_TIMEOUT}, h248,
                                                        kH248TimerFields);
}

constexpr Masked kSipVbdFields[] = {
    {kSipVbdEnable, offsetof(SipVbdRecord, nVbdEnable), 4},
    {kSipVbdCodec, offsetof(SipVbdRecord, nVbdCodec), 4},
    {kSipVbdRxInterval, offsetof(SipVbdRecord, nVbdRxInterval), 4},
    {kSipVbdTxInterval, offsetof(SipVbdRecord, nVbdTxInterval), 4},
};
constexpr Masked kH248FaxFields[] = {
    {kH248FaxDetectMode, offsetof(H248FaxModeRecord, nDetectMode), 4},
    {kH248FaxVbdEnable, offsetof(H248FaxModeRecord, nVbdEnable), 4},
    {kH248FaxVbdTxInterval, offsetof(H248FaxModeRecord, nVbdTxInterval), 4},
    {kH248FaxVbdRxInterval, offsetof(H248FaxModeRecord, nVbdRxInterval), 4},
    {kH248FaxVbdCodec, offsetof(H248FaxModeRecord, nVbdCodec), 4},
    {kH248FaxCtrlMode, offsetof(H248FaxModeRecord, nFaxCtrlMode), 4},
};
constexpr Masked kTelEventFields[] = {
    {kTelEvent2833PayloadType, offsetof(TelEventRecord, n2833PayloadType), 4},
    {kTelEvent2198PayloadType, offsetof(TelEventRecord, n2198PayloadType), 4},
    {kTelEvent2833NegoState, offsetof(TelEventRecord, n2833NegoState), 4},
};

void installFax(Store& store) {
    SipVbdRecord vbd{};
    vbd.nVbdEnable = 1;
    vbd.nVbdCodec = 8;
    vbd.nVbdRxInterval = 20;
    vbd.nVbdTxInterval = 20;
    installMaskedRecord<SipVbdRecord, std::uint32_t>(store, cmd::GET_VBD_ID, {cmd::SET_VBD_ID}, vbd, kSipVbdFields);
    H248FaxModeRecord h248Fax{};
    h248Fax.nDetectMode = 0;
    h248Fax.nVbdEnable = 1;
    h248Fax.nVbdRxInterval = 20;
    h248Fax.nVbdTxInterval = 20;
    h248Fax.nVbdCodec = 8;
    h248Fax.nFaxCtrlMode = 2;
    installMaskedRecord<H248FaxModeRecord, std::uint16_t>(store, cmd::GET_FAX_MODE_H248, {cmd::SET_FAX_MODE_H248},
                                                          h248Fax, kH248FaxFields);
    TelEventRecord events{};
    events.n2833PayloadType = 101;
    events.n2198PayloadType = 100;
    events.n2833NegoState = 1;
    installMaskedRecord<TelEventRecord, std::uint16_t>(store, cmd::GET_TEL_EVENT_ID,
                                                       {cmd::SET_TEL_EVENT_PAYLOAD_ID, cmd::SET_2833_NEGO_STATE_ID},
                                                       events, kTelEventFields);
}

bool validLine(std::uint32_t line) { return line == 1 || line == 2; }

// A field of the line record, exchanged in the whole record: a get answers the line's record, a set
// takes the field from the request.
template <class F>
void installLineItem(Store& store, std::uint32_t getCmd, std::uint32_t setCmd, F SipLineRecord::*field) {
    store.on(getCmd, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<SipLineRecord>().nPort;
        if (!validLine(line)) return false;
        reply.set(store.sipLine[line]);
        return true;
    });
    store.on(setCmd, [&store, field](const Request& req, Reply&) {
        const auto r = req.record<SipLineRecord>();
        if (!validLine(r.nPort)) return false;
        std::memcpy(&(store.sipLine[r.nPort].*field), &(r.*field), sizeof(F));
        return true;
    });
}

void installLineItems(Store& store) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        std::memcpy(store.sipLine[line].aJitterBufferMode, "adaptive", 8);
        store.sipLine[line].nMinJitterBuffer = 10;
        store.sipLine[line].nMaxJitterBuffer = 200;
    }
    installLineItem(store, cmd::GET_JIT_MODE_ID, cmd::SET_JIT_MODE_ID, &SipLineRecord::aJitterBufferMode);
    installLineItem(store, cmd::GET_MAX_JIT_VALUE_ID, cmd::SET_MAX_JIT_VALUE_ID, &SipLineRecord::nMaxJitterBuffer);
    installLineItem(store, cmd::GET_MIN_JIT_VALUE_ID, cmd::SET_MIN_JIT_VALUE_ID, &SipLineRecord::nMinJitterBuffer);
    installLineItem(store, cmd::GET_T38_ENABLE_ID, cmd::SET_T38_ENABLE_ID, &SipLineRecord::cT38Enable);
}

}  // namespace

void installMedia(Store& store) {
    installTimers(store);
    installFax(store);
    installLineItems(store);
}

}  // namespace tr104sim
