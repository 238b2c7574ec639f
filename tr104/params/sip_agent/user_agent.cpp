// The SIP user agent's profile-wide settings: its domain and local port, the
// read-only descriptions of its capabilities, the transport protocol and the
// session update timer (kept by this client process only), the registration
// timing, codec priority in SDP answers, the signalling DSCP mark, the
// transaction timers and the keep-alive of the SIP connection. SIP only. The
// rows that are one field of a record are in rows.hpp; these are the others.
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/local.hpp"
#include "tr104/params/profile_settings/records.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/sip_agent/rows.hpp"

extern "C" {
TR104_API char gSipTransportProtocols[TR104_SIP_TRANSPORT_PROTOCOLS_SIZE] = "UDP";
}

namespace tr104::rows {
namespace {

// The session update timer of this client process, in seconds.
std::uint32_t gSessionUpdateTimer = 30;

}  // namespace

struct Tr104SipTransportProtocols {
    static constexpr kinds::ClientText sip{"pSipTransportProtocols",
                                           gSipTransportProtocols,
                                           sizeof gSipTransportProtocols,
                                           {"UDP", "TCP", "TLS", "SCTP"},
                                           false,
                                           {},
                                           {"get SipTransportProtocols[%s]\n", kinds::With::Value},
                                           {"param error, pSipTransportProtocols[%s]\n", kinds::With::Value}};
};
struct Tr104SipSessionUpdateTimer {
    // Up to the largest signed word: a value that is negative as a signed number is refused.
    static constexpr kinds::ClientWord sip{"pSessionUpdateTimer", &gSessionUpdateTimer, sip_agent::kSignedMax, {},
                                           {"param error, *pSessionUpdateTimer[%d]\n", kinds::With::Value},
                                           {"get session update timer[%d] \n", kinds::With::Value}};
};

// The caller's word is the record both ways; its meaning is the voice process's own.
struct Tr104SipEventSubscription {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{
        "pEventSubscription", {cmd::GET_SIP_EVENT_SUBSCRIPTION_ID, 0}, "getSipEventSubscription error \n", {}, {}};
};
struct Tr104SipUseCodecPriorityInSDPResponse {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{"pUseCodecPriorityInSDP",
                                               {cmd::GET_USE_CODEC_PRI_IN_SDP_ID, cmd::SET_USE_CODEC_PRI_IN_SDP_ID},
                                               "get Use Codec Priority In SDP Responsel error \n",
                                               "SET_USE_CODEC_PRI_IN_SDP_ID msg snd failed.\n"};
};
// Always 0; the voice process is not asked.
struct Tr104SipResponseMap {
    static constexpr param::Constant sip{"pResponseMap", 0};
};
// The signalling mark of the profile settings' DSCP record; a set names it with selector 1.
struct Tr104SipDSCPMark {
    static constexpr kinds::Field<&SipDscpRecord::nSignallingMark, kinds::Number,
                                  kinds::Preset<&SipDscpRecord::nSelector>>
        sip{"pDSCPMark", kinds::kNoLine, {cmd::GET_DSCP_MARK_ID, cmd::SET_DSCP_MARK_ID}, kinds::Number{0, 63},
            {.getFail = {"get DSCP Mark error \n"},
             .badValue = {"param error, pDSCPMark[%d]\n", kinds::With::Value},
             .sendFail = {"SET_DSCP_MARK_ID msg snd failed.\n"}},
            {.value = kDscpSelectSignalling}};
};
// Read from the signed byte of the keep-alive record; switched on and off by commands of its own.
struct Tr104KeepAliveEnable {
    static constexpr sip_agent::Switched<kinds::Field<&SipKeepAliveRecord::cKeepAliveEnable, sip_agent::Positive>> sip{
        {"pKeepAliveEnable", kinds::kNoLine, {cmd::GET_KEEPALIVE_ID, 0}, {},
         {.getFail = {"get keep alive enable error.\n"},
          .trace = {"get keep alive enable[%d].\n", kinds::With::Value}}},
        cmd::ENABLE_KEEPALIVE_ID,
        cmd::DISABLE_KEEPALIVE_ID,
        "keep alive enable param error.\n",
        "ENABLE_KEEPALIVE_ID or DISABLE_KEEPALIVE_ID msg snd failed.\n"};
};

}  // namespace tr104::rows

TR104_CATALOGUE_SIP_AGENT(TR104_BIND)

// The keep-alive mode has no value: neither argument is read or written, and there is no SIP
// implementation to dispatch to, so it is no row of a kind.
extern "C" TR104_API int Tr104KeepAliveMode(unsigned int, void*) noexcept {
    return tr104::param::activeProtocol() == tr104::param::kProtocolSip ? tr104::param::kOk : tr104::param::kFailed;
}
