// The SIP user agent of the simulated gateway. Its domain, registration timing
// and local port, transaction timers, keep-alive interval and times and the
// advance configuration are served from the catalogue's rows (a get answers
// the stored record, a set changes the field of its row). Written here: the
// keep-alive switch, the capability texts and the transfer codes (several rows
// of one record type, each text a record of its own), the words and the byte
// that are their own records, each line's PBX dialling, and the fax
// configuration, whose mask also names the fax control mode of the fax
// parameters. (The DSCP marks are the profile settings'.)
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "tr104/commands/commands.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/sip_agent/rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::SipAdvanceConfigRecord;
using tr104::SipAgentTextRecord;
using tr104::SipFaxConfigRecord;
using tr104::SipKeepAliveRecord;
using tr104::SipPbxRecord;
using tr104::SipRegistrationRecord;
using tr104::SipServerRecord;
using tr104::SipTimerRecord;
using tr104::SipTransferCodeRecord;

// The records of the whole gateway are at index 0; the PBX dialling of line n at n.
struct SipAgent {
    SipServerRecord domain[3]{};
    SipRegistrationRecord registration[3]{};
    SipTimerRecord timers[3]{};
    SipKeepAliveRecord keepAlive[3]{};
    SipAgentTextRecord role{};
    SipAgentTextRecord extensions{};
    SipAgentTextRecord uriSchemes{};
    SipAdvanceConfigRecord advance[3]{};
    SipTransferCodeRecord attended{};
    SipTransferCodeRecord unattended{};
    SipFaxConfigRecord fax{};
    SipPbxRecord pbx[3]{};
    std::uint32_t useCodecPriority = 0;
    std::uint8_t promptTone = 1;
    std::uint32_t callWaitingOnlyFlash = 0;
    std::uint32_t conferenceOnlyFlash = 0;
    std::uint32_t maxWaitDelay = 0;
    std::uint32_t serverType = 0;
};

template <std::size_t N>
void put(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

std::shared_ptr<SipAgent> startState() {
    auto s = std::make_shared<SipAgent>();
    put(s->domain[0].aHostAddr, "voip.example");
    s->registration[0].nRegistrationPeriod = 3600;
    s->registration[0].nReRegistrationHeader = 32;
    s->registration[0].nRegisterRetryInterval = 60;
    s->registration[0].usUserAgentPort = 5060;
    s->timers[0].nTimerT1 = 500;
    s->timers[0].nTimerT2 = 4000;
    s->timers[0].nTimerT4 = 5000;
    s->keepAlive[0].cKeepAliveEnable = 1;
    s->keepAlive[0].nKeepAliveInterval = 20;
    s->keepAlive[0].nKeepAliveTimes = 3;
    put(s->role.aText, "UserAgent");
    put(s->extensions.aText, "REFER,INFO,PRACK,UPDATE,SUBSCRIBE,NOTIFY,REPLACES");
    put(s->uriSchemes.aText, "sip,tel");
    s->advance[0].nCidHeadField = 1;
    put(s->attended.aCode, "*98");
    put(s->unattended.aCode, "*99");
    s->fax.nFaxModemSwitch = 1;
    s->fax.nEchoCancelSwitch = 1;
    s->fax.nSilenceSuppSwitch = 1;
    s->fax.nFaxCtrlMode = 2;  // "Auto"
    for (std::uint32_t line = 1; line <= 2; ++line) s->pbx[line].nLine = line;
    return s;
}

// A value that is its own record: a get answers it, a set (when there is one) replaces it.
template <class V>
void installValue(Store& store, const std::shared_ptr<SipAgent>& s, V SipAgent::*value, std::uint32_t get,
                  std::uint32_t set) {
    store.on(get, [s, value](const Request&, Reply& reply) {
        reply.set((*s).*value);
        return true;
    });
    if (set == 0) return;
    store.on(set, [s, value](const Request& req, Reply&) {
        (*s).*value = req.record<V>();
        return true;
    });
}

// A field of the fax configuration, named by its bit of the mask.
struct FaxBit {
    std::uint32_t bit;
    std::uint32_t SipFaxConfigRecord::*field;
};
constexpr FaxBit kFaxBits[] = {
    {tr104::CONFIG_FLAG_FAX_PROCESS_MODE, &SipFaxConfigRecord::nFaxProcessMode},
    {tr104::CONFIG_FLAG_FAX_T38_SDP_TYPE, &SipFaxConfigRecord::nT38SdpType},
    {tr104::CONFIG_FLAG_FAX_FAX_MODEM_SWITCH, &SipFaxConfigRecord::nFaxModemSwitch},
    {tr104::CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH, &SipFaxConfigRecord::nEchoCancelSwitch},
    {tr104::CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH, &SipFaxConfigRecord::nSilenceSuppSwitch},
    {tr104::CONFIG_FLAG_FAX_CTRL_MODE, &SipFaxConfigRecord::nFaxCtrlMode},
};

void installFax(Store& store, const std::shared_ptr<SipAgent>& s) {
    store.on(cmd::GET_FAX_MODE_ID, [s](const Request&, Reply& reply) {
        reply.set(s->fax);
        return true;
    });
    // A set changes the fields its mask names; a mask without a known bit is refused.
    store.on(cmd::SET_FAX_MODE_ID, [s](const Request& req, Reply&) {
        const auto in = req.record<SipFaxConfigRecord>();
        bool known = false;
        for (const FaxBit& b : kFaxBits)
            if ((in.nMask & b.bit) != 0) {
                s->fax.*b.field = in.*b.field;
                known = true;
            }
        return known;
    });
}

// Each line has its own PBX dialling, named by the line word of every request.
void installPbx(Store& store, const std::shared_ptr<SipAgent>& s) {
    store.on(cmd::GET_PBX_DAILING_ID, [s](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<SipPbxRecord>().nLine;
        if (line < 1 || line > 2) return false;
        reply.set(s->pbx[line]);
        return true;
    });
    store.on(cmd::SET_PBX_DAILING_ID, [s](const Request& req, Reply&) {
        const auto in = req.record<SipPbxRecord>();
        if (in.nLine < 1 || in.nLine > 2) return false;
        SipPbxRecord& r = s->pbx[in.nLine];
        if ((in.nConfigMask & tr104::CONFIG_FLAG_PBX_FLAG) != 0) r.nPbxDailingFlag = in.nPbxDailingFlag;
        if ((in.nConfigMask & tr104::CONFIG_FLAG_PBX_NUM) != 0) {
            std::memset(r.aPbxDailingNum, 0, sizeof r.aPbxDailingNum);
            std::memcpy(r.aPbxDailingNum, in.aPbxDailingNum, sizeof r.aPbxDailingNum - 1);
        }
        return (in.nConfigMask & (tr104::CONFIG_FLAG_PBX_FLAG | tr104::CONFIG_FLAG_PBX_NUM)) != 0;
    });
}

}  // namespace

void installSipAgent(Store& store) {
    const auto s = startState();
    CatalogueServer<SipServerRecord, SipRegistrationRecord, SipTimerRecord, SipKeepAliveRecord, SipAdvanceConfigRecord>
        server(store, s, &s->domain, &s->registration, &s->timers, &s->keepAlive, &s->advance);
    server.serve<TR104_CATALOGUE_SIP_AGENT_SERVED(TR104SIM_ROW) TR104_CATALOGUE_SIP_EXTENSIONS_SERVED(TR104SIM_ROW) void>();

    // The keep-alive is switched by two commands without a record.
    for (const auto& [command, on] : {std::pair{cmd::ENABLE_KEEPALIVE_ID, 1}, std::pair{cmd::DISABLE_KEEPALIVE_ID, 0}})
        store.on(command, [s, enabled = on](const Request&, Reply&) {
            s->keepAlive[0].cKeepAliveEnable = static_cast<std::int8_t>(enabled);
            return true;
        });
    // The capability rows share one record type, so each text is answered here from its own record.
    installValue(store, s, &SipAgent::role, cmd::GET_ROLE_STRING_ID, 0);
    installValue(store, s, &SipAgent::extensions, cmd::GET_SIP_EXTENSIONS_ID, 0);
    installValue(store, s, &SipAgent::uriSchemes, cmd::GET_SIP_URI_SCHEMES_ID, 0);
    // The transfer codes share a record type too; a set keeps the code terminated.
    for (auto [codes, get, set] :
         {std::tuple{&SipAgent::attended, cmd::GET_ATTENTED_TRANSFER_CODE, cmd::SET_ATTENTED_TRANSFER_CODE},
          std::tuple{&SipAgent::unattended, cmd::GET_UNATTENT_TRANSFER_CODE, cmd::SET_UNATTENT_TRANSFER_CODE}}) {
        installValue(store, s, codes, get, 0);
        store.on(set, [s, codes = codes](const Request& req, Reply&) {
            SipTransferCodeRecord& r = (*s).*codes;
            std::memset(r.aCode, 0, sizeof r.aCode);
            std::memcpy(r.aCode, req.payload.data(), sizeof r.aCode - 1);
            return true;
        });
    }
    installFax(store, s);
    installPbx(store, s);
    store.on(cmd::GET_SIP_EVENT_SUBSCRIPTION_ID, [](const Request&, Reply& reply) {
        reply.set(std::uint32_t{1});
        return true;
    });
    installValue(store, s, &SipAgent::useCodecPriority, cmd::GET_USE_CODEC_PRI_IN_SDP_ID,
                 cmd::SET_USE_CODEC_PRI_IN_SDP_ID);
    installValue(store, s, &SipAgent::promptTone, cmd::GET_PROMPT_TONE_FLAG, cmd::SET_PROMPT_TONE_FLAG);
    installValue(store, s, &SipAgent::callWaitingOnlyFlash, cmd::GET_CALL_WAIT_ONLY_FLASH,
                 cmd::SET_CALL_WAIT_ONLY_FLASH);
    installValue(store, s, &SipAgent::conferenceOnlyFlash, cmd::GET_CALL_CONFERENCE_ONLY_FLASH,
                 cmd::SET_CALL_CONFERENCE_ONLY_FLASH);
    installValue(store, s, &SipAgent::maxWaitDelay, cmd::GET_MWD_ID, cmd::SET_MWD_ID);
    installValue(store, s, &SipAgent::serverType, cmd::GET_VOICE_SERVER_TYPE_ID, cmd::SET_VOICE_SERVER_TYPE_ID);
}

}  // namespace tr104sim
