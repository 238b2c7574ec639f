// The SIP user agent's profile-wide settings: domain and port, the capability
// texts, transport, registration timing, codec priority, the signalling DSCP
// mark, the transaction timers and the keep-alive. One line per parameter (see
// tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// Tr104KeepAliveMode has no line: it takes no value (an untyped pointer it never touches), so
// there is nothing to get or set by a path; it is written by hand in user_agent.cpp.
#pragma once

// clang-format off
#define TR104_CATALOGUE_SIP_AGENT(P) \
    P(Tr104SipUserAgentDomain,               DEVICE, TEXT, 66,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentDomain", 0) \
    P(Tr104SipUserAgentPort,                 DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentPort", 0) \
    P(Tr104SipTransportProtocols,            DEVICE, TEXT, 32,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentTransport", ::tr104ctl::kLocal) \
    P(Tr104SipRoleString,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.Role", 0) \
    P(Tr104SipExtensions,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.Extensions", 0) \
    P(Tr104SipURISchemes,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.URISchemes", 0) \
    P(Tr104SipEventSubscription,             DEVICE, WORD, 0,   R,  SIP_ONLY, SIP, "Capabilities.SIP.EventSubscription", 0) \
    P(Tr104SipResponseMap,                   DEVICE, WORD, 0,   R,  SIP_ONLY, SIP, "Capabilities.SIP.ResponseMap", 0) \
    P(Tr104SipRegistrationPeriod,            DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegistrationPeriod", 0) \
    P(Tr104SipReRegistrationHeader,          DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.ReRegistrationHeader", 0) \
    P(Tr104SipRegisterRetryInterval,         DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegisterRetryInterval", 0) \
    P(Tr104SipSessionUpdateTimer,            DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.SessionUpdateTimer", ::tr104ctl::kLocal) \
    P(Tr104SipUseCodecPriorityInSDPResponse, DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UseCodecPriorityInSDPResponse", 0) \
    P(Tr104SipDSCPMark,                      DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.DSCPMark", 0) \
    P(Tr104SipTimerT1,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT1", 0) \
    P(Tr104SipTimerT2,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT2", 0) \
    P(Tr104SipTimerT4,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT4", 0) \
    P(Tr104KeepAliveEnable,                  DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveEnable", 0) \
    P(Tr104KeepAliveInterval,                DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveInterval", 0) \
    P(Tr104KeepAliveTimes,                   DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveTimes", 0)
// clang-format on
