// The SIP user agent's profile-wide settings: its domain and local port, the
// read-only descriptions of its capabilities, the transport protocol and the
// session update timer (kept by this client process only), the registration
// timing, codec priority in SDP answers, the signalling DSCP mark, the
// transaction timers and the keep-alive of the SIP connection. SIP only.
#include <climits>
#include <mutex>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/profile_settings/records.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/sip_agent/kinds.hpp"
#include "tr104/params/sip_agent/records.hpp"

extern "C" {
TR104_API char gSipTransportProtocols[TR104_SIP_TRANSPORT_PROTOCOLS_SIZE] = "UDP";
}

namespace tr104::rows {

// The kinds of this file, by name: the older record-field rows that the server records bring in
// have some of the same names.
using namespace tr104::kinds;
using tr104::kinds::Field;
using tr104::kinds::Number;
using tr104::kinds::Text;
using tr104::kinds::TextOf;

namespace {

namespace cmd = tr104::cmd;
using tr104::SipDscpRecord;
using tr104::SipKeepAliveRecord;
using tr104::SipRegistrationRecord;
using tr104::SipServerRecord;
using tr104::SipTimerRecord;

// The capability texts: a reply of up to 256 bytes, handed on in a 256-byte buffer.
struct SipAgentTextRecord {
    char aText[tr104::kSipAgentTextSize];
};
static_assert(sizeof(SipAgentTextRecord) == 256);

// The session update timer of this client process, in seconds.
u32 gSessionUpdateTimer = 30;
std::mutex gTransportLock;

constexpr std::int32_t kSignedMax = INT_MAX;

// The keep-alive enable is read from the record but switched by two commands without a record:
// 0 turns it off, 1 and 2 turn it on.
struct KeepAliveSwitch {
    using Value = u32;
    Field<&SipKeepAliveRecord::cKeepAliveEnable, Positive> get;
    u32 enableCmd;
    u32 disableCmd;
    Format<> badValue;
    Format<> sendFail;
};

int run(const KeepAliveSwitch& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (nFlag != kSet || value == nullptr) return run(row.get, fn, nFlag, value, nLocate);
    if (*value > 2) {
        debug(fn, row.badValue);
        return kBadArgument;
    }
    if (sendBytes(fn.fn, nullptr, 0, *value == 0 ? row.disableCmd : row.enableCmd, nullptr) != kOk) {
        debug(fn, row.sendFail);
        return kFailed;
    }
    return kOk;
}

constexpr const char* kKeepAliveSendFail = " KeepAliveIOMsg msg snd failed.\n";

}  // namespace

// ------------------------------------------------------------ user agent

// The domain travels in the host field of the server record, with nServerFlag and nUseIpOrHostname 0.
struct Tr104SipUserAgentDomain {
    static constexpr Field<&SipServerRecord::aHostAddr, TextOf<66>> sip{
        "pUserAgentDomain", kNoLine, {cmd::GET_USER_AGENT_DOMAIN_ID, cmd::SET_USER_AGENT_DOMAIN_ID}, {},
        {.getFail = {"Get UserAgentDomain error \n"}, .sendFail = {"SET_USER_AGENT_DOMAIN_ID msg snd failed.\n"}}};
};
// The low 16 bits of the caller's word go out, unchecked.
struct Tr104SipUserAgentPort {
    static constexpr Field<&SipRegistrationRecord::usUserAgentPort, LowBits> sip{
        "pUserAgentPort", kNoLine, {cmd::GET_LOCAL_PORT_ID, cmd::SET_LOCAL_PORT_ID}, {},
        {.getFail = {"get User Agent Port Error.\n"}, .sendFail = {"SET_LOCAL_PORT_ID msg snd failed.\n"}}};
};
struct Tr104SipTransportProtocols {
    static constexpr LocalChoice sip{"pSipTransportProtocols",
                                     gSipTransportProtocols,
                                     sizeof gSipTransportProtocols,
                                     &gTransportLock,
                                     {"UDP", "TCP", "TLS", "SCTP"},
                                     "param error, pSipTransportProtocols[%s]\n",
                                     "get SipTransportProtocols[%s]\n"};
};

// -------------------------------------------------------- capabilities

// Read-only: role string and URI schemes refuse a set without a line, the extensions with one.
struct Tr104SipRoleString {
    static constexpr Field<&SipAgentTextRecord::aText, Text> sip{
        "pRoleString", kNoLine, {cmd::GET_ROLE_STRING_ID, 0}, {},
        {.getFail = {"getRoleString error \n"}, .badFlag = {}}};
};
struct Tr104SipExtensions {
    static constexpr Field<&SipAgentTextRecord::aText, Text> sip{
        "pExtensions", kNoLine, {cmd::GET_SIP_EXTENSIONS_ID, 0}, {}, {.getFail = {"getSipExtensions error \n"}}};
};
struct Tr104SipURISchemes {
    static constexpr Field<&SipAgentTextRecord::aText, Text> sip{
        "pURISchemes", kNoLine, {cmd::GET_SIP_URI_SCHEMES_ID, 0}, {},
        {.getFail = {"getSipURISchemes error \n"}, .badFlag = {}}};
};
struct Tr104SipEventSubscription {
    static constexpr Exchanged<u32> sip{
        "pEventSubscription", {cmd::GET_SIP_EVENT_SUBSCRIPTION_ID, 0}, "getSipEventSubscription error \n", {}, {}};
};
// Always 0; the voice process is not asked.
struct Tr104SipResponseMap {
    static constexpr Constant sip{"pResponseMap", 0};
};

// --------------------------------------------------------- registration

struct Tr104SipRegistrationPeriod {
    static constexpr Field<&SipRegistrationRecord::nRegistrationPeriod, Number> sip{
        "pRegistrationPeriod", kNoLine, {cmd::GET_REG_INTERVAL_TIME_ID, cmd::SET_REG_INTERVAL_TIME_ID},
        Number{0, 65535},
        {.getFail = {"get param error \n"},
         .badValue = {"param error, pRegistrationPeriod [%d] is error\n", With::Value},
         .sendFail = {"SET_REG_INTERVAL_TIME_ID msg snd failed.\n"},
         .trace = {"get Registration Period[%d] \n", With::Value}}};
};
struct Tr104SipReRegistrationHeader {
    static constexpr Field<&SipRegistrationRecord::nReRegistrationHeader, SignedNumber> sip{
        "pReRegistrationHeader", kNoLine, {cmd::GET_RE_REG_HEADER_ID, cmd::SET_RE_REG_HEADER_ID},
        SignedNumber{0, kSignedMax},
        {.getFail = {"get Re Registartion Header error \n"},
         .badValue = {"param error, *pReRegistrationHeader[%d]\n", With::Value},
         .sendFail = {"SET_RE_REG_HEADER_ID msg snd failed.\n"}}};
};
struct Tr104SipRegisterRetryInterval {
    static constexpr Field<&SipRegistrationRecord::nRegisterRetryInterval, SignedNumber> sip{
        "pRegisterRetryInterval", kNoLine, {cmd::GET_REG_RETRY_INTERVAL_ID, cmd::SET_REG_RETRY_INTERVAL_ID},
        SignedNumber{1, kSignedMax},
        {.getFail = {"get Register Retry Interval error \n"},
         .badValue = {"param error, pRegisterRetryInterval[%d]\n", With::Value},
         .sendFail = {"SET_REG_RETRY_INTERVAL_ID msg snd failed.\n"}}};
};
struct Tr104SipSessionUpdateTimer {
    static constexpr LocalSignedWord sip{"pSessionUpdateTimer", &gSessionUpdateTimer, kSignedMax,
                                         "param error, *pSessionUpdateTimer[%d]\n", "get session update timer[%d] \n"};
};
// The caller's word is the record both ways; its meaning is the voice process's own.
struct Tr104SipUseCodecPriorityInSDPResponse {
    static constexpr Exchanged<u32> sip{"pUseCodecPriorityInSDP",
                                        {cmd::GET_USE_CODEC_PRI_IN_SDP_ID, cmd::SET_USE_CODEC_PRI_IN_SDP_ID},
                                        "get Use Codec Priority In SDP Responsel error \n",
                                        "SET_USE_CODEC_PRI_IN_SDP_ID msg snd failed.\n"};
};
// The signalling mark of the DSCP record; a set names it with selector 1.
struct Tr104SipDSCPMark {
    static constexpr Field<&SipDscpRecord::nSignallingMark, Number, Preset<&SipDscpRecord::nSelector>> sip{
        "pDSCPMark", kNoLine, {cmd::GET_DSCP_MARK_ID, cmd::SET_DSCP_MARK_ID}, Number{0, 63},
        {.getFail = {"get DSCP Mark error \n"},
         .badValue = {"param error, pDSCPMark[%d]\n", With::Value},
         .sendFail = {"SET_DSCP_MARK_ID msg snd failed.\n"}},
        {.value = tr104::kDscpSelectSignalling}};
};

// ------------------------------------------------------------- timers

struct Tr104SipTimerT1 {
    static constexpr Field<&SipTimerRecord::nTimerT1, Number> sip{
        "pProxyTimerT1", kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T1_ID}, Number{1, UINT_MAX},
        {.getFail = {"get Timer T1 error \n"},
         .badValue = {"param error, pProxyTimerT1[%d]\n", With::Value},
         .sendFail = {"SET_TIMER_T1_ID msg snd failed.\n"}}};
};
// T2 refuses 0 without a line.
struct Tr104SipTimerT2 {
    static constexpr Field<&SipTimerRecord::nTimerT2, Number> sip{
        "pProxyTimerT2", kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T2_ID}, Number{1, UINT_MAX},
        {.getFail = {"get Timer T2 error \n"}, .sendFail = {"SET_TIMER_T2_ID msg snd failed.\n"}}};
};
struct Tr104SipTimerT4 {
    static constexpr Field<&SipTimerRecord::nTimerT4, Number> sip{
        "pProxyTimerT4", kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T4_ID}, Number{1, UINT_MAX},
        {.getFail = {"get Timer T4 error \n"},
         .badValue = {"param error, pProxyTimerT4[%d]\n", With::Value},
         .sendFail = {"SET_TIMER_T4_ID msg snd failed.\n"}}};
};

// ---------------------------------------------------------- keep-alive

struct Tr104KeepAliveEnable {
    static constexpr KeepAliveSwitch sip{
        {"pKeepAliveEnable", kNoLine, {cmd::GET_KEEPALIVE_ID, 0}, {},
         {.getFail = {"get keep alive enable error.\n"}, .trace = {"get keep alive enable[%d].\n", With::Value}}},
        cmd::ENABLE_KEEPALIVE_ID,
        cmd::DISABLE_KEEPALIVE_ID,
        "keep alive enable param error.\n",
        "ENABLE_KEEPALIVE_ID or DISABLE_KEEPALIVE_ID msg snd failed.\n"};
};
// 1 to 65535 inclusive, whatever the line says.
struct Tr104KeepAliveInterval {
    static constexpr Field<&SipKeepAliveRecord::nKeepAliveInterval, Number> sip{
        "pAliveInterval", kNoLine, {cmd::GET_KEEPALIVE_ID, cmd::SET_KEEPALIVE_INTERVAL_ID}, Number{1, 65535},
        {.getFail = {"get keep alive interval error.\n"},
         .badValue = {"keep alive interval should more than 1 and less than 65535.\n"},
         .sendFail = {kKeepAliveSendFail}}};
};
struct Tr104KeepAliveTimes {
    static constexpr Field<&SipKeepAliveRecord::nKeepAliveTimes, Number> sip{
        "pAliveTimes", kNoLine, {cmd::GET_KEEPALIVE_ID, cmd::SET_KEEPALIVE_TIMES_ID}, Number{1, 65535},
        {.getFail = {"get keep alive timeout error.\n"},
         .badValue = {"keep alive time out should more than 1 and less than 65535.\n"},
         .sendFail = {kKeepAliveSendFail}}};
};

}  // namespace tr104::rows

TR104_CATALOGUE_SIP_AGENT(TR104_BIND)

// The keep-alive mode has no value: neither argument is read or written, and there is no SIP
// implementation to dispatch to, so it is no row of a kind.
extern "C" TR104_API int Tr104KeepAliveMode(unsigned int, void*) noexcept {
    return tr104::param::activeProtocol() == tr104::param::kProtocolSip ? tr104::param::kOk : tr104::param::kFailed;
}
