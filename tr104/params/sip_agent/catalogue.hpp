// The SIP user agent's profile-wide settings (domain and port, the capability
// texts, transport, registration timing, codec priority, the signalling DSCP
// mark, the transaction timers and the keep-alive) and the operator's
// extension settings of the user agent. One line per parameter (see
// tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// The _SERVED lines are one field of a record that the voice process keeps; their rows are in
// rows.hpp, and the simulated voice process serves them from its records. The _OWN lines are
// of the family's other kinds (values of their own, client-local values, per-line PBX dialling),
// with their rows beside their bindings.
//
// Tr104KeepAliveMode has no line: it takes no value (an untyped pointer it never touches), so
// there is nothing to get or set by a path; it is written by hand in user_agent.cpp.
#pragma once

// clang-format off
#define TR104_CATALOGUE_SIP_AGENT_SERVED(P) \
    P(Tr104SipUserAgentDomain,               DEVICE, TEXT, 66,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentDomain", 0) \
    P(Tr104SipUserAgentPort,                 DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentPort", kRange(0, 65535)) \
    P(Tr104SipRoleString,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.Role", 0) \
    P(Tr104SipExtensions,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.Extensions", 0) \
    P(Tr104SipURISchemes,                    DEVICE, TEXT, 256, R,  SIP_ONLY, SIP, "Capabilities.SIP.URISchemes", 0) \
    P(Tr104SipRegistrationPeriod,            DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegistrationPeriod", kRange(0, 65535)) \
    P(Tr104SipReRegistrationHeader,          DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.ReRegistrationHeader", kRange(0, 2147483647)) \
    P(Tr104SipRegisterRetryInterval,         DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegisterRetryInterval", kRange(1, 2147483647)) \
    P(Tr104SipTimerT1,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT1", kRange(1, 4294967295)) \
    P(Tr104SipTimerT2,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT2", kRange(1, 4294967295)) \
    P(Tr104SipTimerT4,                       DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.TimerT4", kRange(1, 4294967295)) \
    P(Tr104KeepAliveInterval,                DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveInterval", kRange(1, 65535)) \
    P(Tr104KeepAliveTimes,                   DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveTimes", kRange(1, 65535))

// The signalling DSCP mark is a field too, but of the profile settings' DSCP record, which their
// part of the simulated voice process keeps.
#define TR104_CATALOGUE_SIP_AGENT_OWN(P) \
    P(Tr104SipTransportProtocols,            DEVICE, TEXT, 32,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UserAgentTransport", ::tr104ctl::kLocal) \
    P(Tr104SipEventSubscription,             DEVICE, WORD, 0,   R,  SIP_ONLY, SIP, "Capabilities.SIP.EventSubscription", 0) \
    P(Tr104SipResponseMap,                   DEVICE, WORD, 0,   R,  SIP_ONLY, SIP, "Capabilities.SIP.ResponseMap", 0) \
    P(Tr104SipSessionUpdateTimer,            DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.SessionUpdateTimer", ::tr104ctl::kLocal) \
    P(Tr104SipUseCodecPriorityInSDPResponse, DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.UseCodecPriorityInSDPResponse", 0) \
    P(Tr104SipDSCPMark,                      DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.DSCPMark", kRange(0, 63)) \
    P(Tr104KeepAliveEnable,                  DEVICE, WORD, 0,   RW, SIP_ONLY, SIP, "X_Gateway.SIP.KeepAliveEnable", kRange(0, 2))

#define TR104_CATALOGUE_SIP_AGENT(P) TR104_CATALOGUE_SIP_AGENT_SERVED(P) TR104_CATALOGUE_SIP_AGENT_OWN(P)

// The operator's extension settings. Tr104MaxWaitDelay is accepted without effect under H.248.
#define TR104_CATALOGUE_SIP_EXTENSIONS_SERVED(P) \
    P(Tr104JINGCharMode,            DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.JINGCharMode", kRange(0, 1)) \
    P(Tr104CIDHeadField,            DEVICE, BYTE, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.CallerIdFromHeaderField", kRange(0, 1)) \
    P(Tr104CodecAndPtPriority,      DEVICE, BYTE, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.CodecAndPayloadTypePriority", kRange(0, 1)) \
    P(Tr104AttentedTransferCode,    DEVICE, TEXT, 20, RW, SIP_ONLY,          SIP, "X_Gateway.SIP.AttendedTransferCode", 0) \
    P(Tr104UnattentedTransferCode,  DEVICE, TEXT, 20, RW, SIP_ONLY,          SIP, "X_Gateway.SIP.UnattendedTransferCode", 0) \
    P(Tr104FaxProcessMode,          DEVICE, BYTE, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.Fax.ProcessMode", kRange(0, 1)) \
    P(Tr104T38SDPType,              DEVICE, BYTE, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.Fax.T38SDPType", kRange(0, 1)) \
    P(Tr104FaxModemAttrFlag,        DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.Fax.FaxModemDetection", kBoolean) \
    P(Tr104EchoCancelAttrFlag,      DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.Fax.EchoCancellation", kBoolean) \
    P(Tr104SilenceSuppAttrFlag,     DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.Fax.SilenceSuppression", kBoolean)

#define TR104_CATALOGUE_SIP_EXTENSIONS_OWN(P) \
    P(Tr104PromptToneOfNoReg,       DEVICE, BYTE, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.PromptToneWhenNotRegistered", 0) \
    P(Tr104PbxDailingFlag,          LINE,   WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.Line.{i}.PbxDialing", kBoolean) \
    P(Tr104PbxDailingNum,           LINE,   TEXT, 9,  RW, SIP_ONLY,          SIP, "X_Gateway.Line.{i}.PbxDialingNumber", 0) \
    P(Tr104CallWaitingOnlyFlash,    DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.CallWaitingOnlyFlash", 0) \
    P(Tr104CallConferenceOnlyFlash, DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.CallConferenceOnlyFlash", 0) \
    P(Tr104MaxWaitDelay,            DEVICE, WORD, 0,  RW, SIP_H248_ACCEPTED, SIP, "X_Gateway.SIP.MaxWaitDelay", 0) \
    P(Tr104VoiceSeverType,          DEVICE, WORD, 0,  RW, SIP_ONLY,          SIP, "X_Gateway.SIP.VoiceServerType", 0)

#define TR104_CATALOGUE_SIP_EXTENSIONS(P) TR104_CATALOGUE_SIP_EXTENSIONS_SERVED(P) TR104_CATALOGUE_SIP_EXTENSIONS_OWN(P)
// clang-format on
