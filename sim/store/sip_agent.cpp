// The SIP user agent of the simulated gateway: its domain, registration
// timing and local port, transaction timers, keep-alive, codec priority and
// capability texts; and the operator's extension settings: the advance and
// fax configurations, each line's PBX dialling, the prompt tone, the transfer
// codes and the flash-only, wait delay and server type words. A get answers
// the whole stored record; a set changes the fields it carries: the field of
// its command, or the fields its mask names. (The DSCP marks are the profile
// settings'.)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "tr104/commands/commands.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/sip_agent/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::SipAdvanceConfigRecord;
using tr104::SipFaxConfigRecord;
using tr104::SipKeepAliveRecord;
using tr104::SipPbxRecord;
using tr104::SipRegistrationRecord;
using tr104::SipServerRecord;
using tr104::SipTimerRecord;

// The bytes of one field of a record.
struct Span {
    std::size_t offset;
    std::size_t size;
};
template <class Rec, class F>
Span span(F Rec::*member) {
    static Rec probe{};
    const auto* base = reinterpret_cast<const unsigned char*>(&probe);
    const auto* at = reinterpret_cast<const unsigned char*>(&(probe.*member));
    return {static_cast<std::size_t>(at - base), sizeof(F)};
}

// A set that carries one field; a masked set carries the fields whose bits are in its mask.
struct FieldSet {
    std::uint32_t cmd;
    Span field;
};
struct MaskBit {
    std::uint32_t bit;
    Span field;
};

void copySpan(void* state, const Request& req, Span s) {
    std::memcpy(static_cast<unsigned char*>(state) + s.offset, req.payload.data() + s.offset, s.size);
}

// A record the voice process keeps: answered whole by its gets, changed field by field by its sets.
template <class Rec>
void installRecord(Store& store, std::shared_ptr<Rec> state, std::initializer_list<std::uint32_t> gets,
                   std::initializer_list<FieldSet> sets) {
    for (std::uint32_t get : gets)
        store.on(get, [state](const Request&, Reply& reply) {
            reply.set(*state);
            return true;
        });
    for (const FieldSet& set : sets)
        store.on(set.cmd, [state, field = set.field](const Request& req, Reply&) {
            copySpan(state.get(), req, field);
            return true;
        });
}

// A record whose set names its fields in a mask word at offset 0; a mask without a known bit is refused.
template <class Rec>
void installMasked(Store& store, std::shared_ptr<Rec> state, std::uint32_t get, std::uint32_t set,
                   std::vector<MaskBit> bits) {
    installRecord(store, state, {get}, {});
    store.on(set, [state, bits = std::move(bits)](const Request& req, Reply&) {
        const auto mask = req.record<std::uint32_t>();
        bool known = false;
        for (const MaskBit& b : bits)
            if ((mask & b.bit) != 0) {
                copySpan(state.get(), req, b.field);
                known = true;
            }
        return known;
    });
}

// A value that is its own record: a get answers it, a set replaces it.
template <class V>
void installValue(Store& store, std::uint32_t get, std::uint32_t set, V initial) {
    installRecord(store, std::make_shared<V>(initial), {get}, {{set, {0, sizeof(V)}}});
}

// A text of the user agent, answered as the reply payload's text.
void installText(Store& store, std::uint32_t get, const char* text) {
    store.on(get, [text](const Request&, Reply& reply) {
        std::fill(reply.payload.begin(), reply.payload.end(), 0);
        std::memcpy(reply.payload.data(), text, std::min(std::strlen(text), reply.payload.size() - 1));
        reply.send = true;
        return true;
    });
}

// A transfer code: 20 bytes, terminated within them.
void installCode(Store& store, std::uint32_t get, std::uint32_t set, const char* initial) {
    auto code = std::make_shared<std::array<char, tr104::kTransferCodeSize>>();
    code->fill(0);
    std::memcpy(code->data(), initial, std::min(std::strlen(initial), code->size() - 1));
    installRecord(store, code, {get}, {});
    store.on(set, [code](const Request& req, Reply&) {
        code->fill(0);
        std::memcpy(code->data(), req.payload.data(), code->size() - 1);
        return true;
    });
}

void installUserAgent(Store& store) {
    auto domain = std::make_shared<SipServerRecord>();
    std::memset(domain.get(), 0, sizeof *domain);
    std::strcpy(domain->aHostAddr, "voip.example");
    store.on(cmd::GET_USER_AGENT_DOMAIN_ID, [domain](const Request&, Reply& reply) {
        reply.set(*domain);
        return true;
    });
    store.on(cmd::SET_USER_AGENT_DOMAIN_ID, [domain](const Request& req, Reply&) {
        const auto in = req.record<SipServerRecord>();
        std::memset(domain->aHostAddr, 0, sizeof domain->aHostAddr);
        std::memcpy(domain->aHostAddr, in.aHostAddr, strnlen(in.aHostAddr, sizeof in.aHostAddr - 1));
        return true;
    });

    using R = SipRegistrationRecord;
    auto reg = std::make_shared<R>();
    std::memset(reg.get(), 0, sizeof *reg);
    reg->nRegistrationPeriod = 3600;
    reg->nReRegistrationHeader = 32;
    reg->nRegisterRetryInterval = 60;
    reg->usUserAgentPort = 5060;
    installRecord(store, reg,
                  {cmd::GET_REG_INTERVAL_TIME_ID, cmd::GET_RE_REG_HEADER_ID, cmd::GET_REG_RETRY_INTERVAL_ID,
                   cmd::GET_LOCAL_PORT_ID},
                  {{cmd::SET_REG_INTERVAL_TIME_ID, span(&R::nRegistrationPeriod)},
                   {cmd::SET_RE_REG_HEADER_ID, span(&R::nReRegistrationHeader)},
                   {cmd::SET_REG_RETRY_INTERVAL_ID, span(&R::nRegisterRetryInterval)},
                   {cmd::SET_LOCAL_PORT_ID, span(&R::usUserAgentPort)}});

    using T = SipTimerRecord;
    auto timers = std::make_shared<T>();
    std::memset(timers.get(), 0, sizeof *timers);
    timers->nTimerT1 = 500;
    timers->nTimerT2 = 4000;
    timers->nTimerT4 = 5000;
    installRecord(store, timers, {cmd::GET_SIP_TIMER_ID},
                  {{cmd::SET_TIMER_T1_ID, span(&T::nTimerT1)},
                   {cmd::SET_TIMER_T2_ID, span(&T::nTimerT2)},
                   {cmd::SET_TIMER_T4_ID, span(&T::nTimerT4)}});

    using K = SipKeepAliveRecord;
    auto keep = std::make_shared<K>();
    std::memset(keep.get(), 0, sizeof *keep);
    keep->cKeepAliveEnable = 1;
    keep->nKeepAliveInterval = 20;
    keep->nKeepAliveTimes = 3;
    installRecord(store, keep, {cmd::GET_KEEPALIVE_ID},
                  {{cmd::SET_KEEPALIVE_INTERVAL_ID, span(&K::nKeepAliveInterval)},
                   {cmd::SET_KEEPALIVE_TIMES_ID, span(&K::nKeepAliveTimes)}});
    // Switched by two commands without a record.
    for (auto [command, on] : {std::pair{cmd::ENABLE_KEEPALIVE_ID, 1}, std::pair{cmd::DISABLE_KEEPALIVE_ID, 0}})
        store.on(command, [keep, on = on](const Request&, Reply&) {
            keep->cKeepAliveEnable = static_cast<std::int8_t>(on);
            return true;
        });

    installValue<std::uint32_t>(store, cmd::GET_USE_CODEC_PRI_IN_SDP_ID, cmd::SET_USE_CODEC_PRI_IN_SDP_ID, 0);
    installText(store, cmd::GET_ROLE_STRING_ID, "UserAgent");
    installText(store, cmd::GET_SIP_EXTENSIONS_ID, "REFER,INFO,PRACK,UPDATE,SUBSCRIBE,NOTIFY,REPLACES");
    installText(store, cmd::GET_SIP_URI_SCHEMES_ID, "sip,tel");
    store.on(cmd::GET_SIP_EVENT_SUBSCRIPTION_ID, [](const Request&, Reply& reply) {
        reply.set(std::uint32_t{1});
        return true;
    });
}

void installExtensions(Store& store) {
    using A = SipAdvanceConfigRecord;
    auto advance = std::make_shared<A>();
    std::memset(advance.get(), 0, sizeof *advance);
    advance->nCidHeadField = 1;
    installMasked(store, advance, cmd::GET_ADVANCE_CONFIG_ID, cmd::SET_ADVANCE_CONFIG_ID,
                  {{tr104::CONFIG_FLAG_ADVANCE_CONFIG_JING_CHANGE, span(&A::usJingCharMode)},
                   {tr104::CONFIG_FLAG_ADVANCE_CONFIG_CID_FETCHED, span(&A::nCidHeadField)},
                   {tr104::CONFIG_FLAG_ADVANCE_CONFIG_CODEC_PT_PRIORITY, span(&A::ucCodecPtPriority)}});

    using F = SipFaxConfigRecord;
    auto fax = std::make_shared<F>();
    std::memset(fax.get(), 0, sizeof *fax);
    fax->nFaxModemSwitch = 1;
    fax->nEchoCancelSwitch = 1;
    fax->nSilenceSuppSwitch = 1;
    fax->nFaxCtrlMode = 2;  // "Auto"
    installMasked(store, fax, cmd::GET_FAX_MODE_ID, cmd::SET_FAX_MODE_ID,
                  {{tr104::CONFIG_FLAG_FAX_PROCESS_MODE, span(&F::nFaxProcessMode)},
                   {tr104::CONFIG_FLAG_FAX_T38_SDP_TYPE, span(&F::nT38SdpType)},
                   {tr104::CONFIG_FLAG_FAX_FAX_MODEM_SWITCH, span(&F::nFaxModemSwitch)},
                   {tr104::CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH, span(&F::nEchoCancelSwitch)},
                   {tr104::CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH, span(&F::nSilenceSuppSwitch)},
                   {tr104::CONFIG_FLAG_FAX_CTRL_MODE, span(&F::nFaxCtrlMode)}});

    // Each line has its own PBX dialling, named by the line word of every request.
    auto pbx = std::make_shared<std::array<SipPbxRecord, 3>>();
    std::memset(pbx->data(), 0, sizeof *pbx);
    for (std::uint32_t line = 1; line <= 2; ++line) (*pbx)[line].nLine = line;
    store.on(cmd::GET_PBX_DAILING_ID, [pbx](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<SipPbxRecord>().nLine;
        if (line < 1 || line > 2) return false;
        reply.set((*pbx)[line]);
        return true;
    });
    store.on(cmd::SET_PBX_DAILING_ID, [pbx](const Request& req, Reply&) {
        const auto in = req.record<SipPbxRecord>();
        if (in.nLine < 1 || in.nLine > 2) return false;
        SipPbxRecord& r = (*pbx)[in.nLine];
        if ((in.nConfigMask & tr104::CONFIG_FLAG_PBX_FLAG) != 0) r.nPbxDailingFlag = in.nPbxDailingFlag;
        if ((in.nConfigMask & tr104::CONFIG_FLAG_PBX_NUM) != 0) {
            std::memset(r.aPbxDailingNum, 0, sizeof r.aPbxDailingNum);
            std::memcpy(r.aPbxDailingNum, in.aPbxDailingNum, sizeof r.aPbxDailingNum - 1);
        }
        return (in.nConfigMask & (tr104::CONFIG_FLAG_PBX_FLAG | tr104::CONFIG_FLAG_PBX_NUM)) != 0;
    });

    installValue<std::uint8_t>(store, cmd::GET_PROMPT_TONE_FLAG, cmd::SET_PROMPT_TONE_FLAG, 1);
    installCode(store, cmd::GET_ATTENTED_TRANSFER_CODE, cmd::SET_ATTENTED_TRANSFER_CODE, "*98");
    installCode(store, cmd::GET_UNATTENT_TRANSFER_CODE, cmd::SET_UNATTENT_TRANSFER_CODE, "*99");
    installValue<std::uint32_t>(store, cmd::GET_CALL_WAIT_ONLY_FLASH, cmd::SET_CALL_WAIT_ONLY_FLASH, 0);
    installValue<std::uint32_t>(store, cmd::GET_CALL_CONFERENCE_ONLY_FLASH, cmd::SET_CALL_CONFERENCE_ONLY_FLASH, 0);
    installValue<std::uint32_t>(store, cmd::GET_MWD_ID, cmd::SET_MWD_ID, 0);
    installValue<std::uint32_t>(store, cmd::GET_VOICE_SERVER_TYPE_ID, cmd::SET_VOICE_SERVER_TYPE_ID, 0);
}

}  // namespace

void installSipAgent(Store& store) {
    installUserAgent(store);
    installExtensions(store);
}

}  // namespace tr104sim
