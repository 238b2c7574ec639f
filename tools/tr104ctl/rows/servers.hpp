// The SIP servers: primary and secondary proxy, registrar and outbound proxy.
// A host and its port are sent to the voice process together; a set of one
// is completed from the server's current record.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr std::uint16_t kHost = 66;
inline constexpr std::uint16_t kTransport = 8;

inline constexpr Row kServers[] = {
    {"VoiceProfile.1.SIP.ProxyServer", Tr104SipProxyServerIp, kHost, kReadWrite | kSipOnly},
    {"VoiceProfile.1.SIP.ProxyServerPort", Tr104SipProxyServerPort, kReadWrite | kSipOnly},
    // The transports are kept by each client process only.
    {"VoiceProfile.1.SIP.ProxyServerTransport", Tr104SipProxyServerTransport, kTransport, kReadWrite | kSipOnly | kLocal},
    {"VoiceProfile.1.SIP.RegistrarServer", Tr104SipRegistrarServerIp, kHost, kReadWrite | kSipOnly},
    {"VoiceProfile.1.SIP.RegistrarServerPort", Tr104SipRegistrarServerPort, kReadWrite | kSipOnly},
    {"VoiceProfile.1.SIP.RegistrarServerTransport", Tr104SipRegistrarServerTransport, kTransport, kReadWrite | kSipOnly | kLocal},
    {"VoiceProfile.1.SIP.OutboundProxy", Tr104SipOutboundProxyIp, kHost, kReadWrite | kSipOnly},
    {"VoiceProfile.1.SIP.OutboundProxyPort", Tr104SipOutboundProxyPort, kReadWrite | kSipOnly},
    // The gateway's own: the standby servers, and the proxy in use.
    {"X_Gateway.SIP.SecondaryProxyServer", Tr104SipSecondaryProxyServerIp, kHost, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.SecondaryProxyServerPort", Tr104SipSecondaryProxyServerPort, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.SecondaryProxyServerTransport", Tr104SipSecondaryProxyServerTransport, kTransport, kReadWrite | kSipOnly | kLocal},
    {"X_Gateway.SIP.SecondaryRegistrarServer", Tr104SipSecondaryRegServerIp, kHost, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.SecondaryRegistrarServerPort", Tr104SipSecondaryRegServerPort, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.SecondaryRegistrarServerTransport", Tr104SipSecondaryRegServerTransport, kTransport, kReadWrite | kSipOnly | kLocal},
    {"X_Gateway.SIP.SecondaryOutboundProxy", Tr104SipSecondaryOutboundProxyIp, kHost, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.SecondaryOutboundProxyPort", Tr104SipSecondaryOutboundProxyPort, kReadWrite | kSipOnly},
    {"X_Gateway.SIP.ActiveProxyServer", Tr104ActiveSipProxyServer, kHost, kRead | kSipOnly},
};

}  // namespace tr104ctl::rows
