// The parameters of lines 1 and 2 of voice profile 1: line state and identity.
// One line per parameter (see tr104/kinds/bind.hpp for the columns); this
// header names only public functions, so tr104ctl reads it too.
//
// The enable is "Enabled" or "Disabled". Register: 1 registers the line, any
// other number unregisters it.
#pragma once

// clang-format off
#define TR104_CATALOGUE_LINE_STATE(P) \
    P(Tr104LineEnable,       LINE, TEXT, 16, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Enable", kOneOf("Enabled|Disabled")) \
    P(Tr104LineRegStatus,    LINE, TEXT, 32, R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Status", 0) \
    P(Tr104LineCallStatus,   LINE, TEXT, 48, R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.CallState", kSipOnly) \
    P(Tr104LineDisplayName,  LINE, TEXT, 66, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.CallingFeatures.CallerIDName", kSipOnly) \
    P(Tr104LineRegister,     LINE, WORD, 0,  W,  BOTH,              SIP_H248, "X_Gateway.Line.{i}.Register", 0) \
    P(Tr104LineServerStatus, LINE, WORD, 0,  R,  BOTH,              SIP_H248, "X_Gateway.Line.{i}.ServerStatus", 0) \
    P(Tr104LineHookStatus,   LINE, TEXT, 32, R,  BOTH,              SIP_H248, "X_Gateway.Line.{i}.HookStatus", 0) \
    P(Tr104PortStatus,       LINE, BYTE, 0,  R,  BOTH,              SIP_H248, "X_Gateway.Line.{i}.PortStatus", 0) \
    P(Tr104LineSessionType,  LINE, WORD, 0,  R,  BOTH,              SIP_H248, "X_Gateway.Line.{i}.SessionType", 0) \
    P(Tr104PortServiceState, LINE, WORD, 0,  R,  H248_SIP_ACCEPTED, SIP_H248, "X_Gateway.Line.{i}.PortServiceState", 0)
// clang-format on

// The SIP servers: primary and secondary proxy, registrar and outbound proxy. A
// host and its port are sent to the voice process together; a set of one is
// completed from the server's current record. The transports are kept by each
// client process only. The standby servers and the proxy in use are the
// gateway's own.
// clang-format off
#define TR104_CATALOGUE_SERVERS(P) \
    P(Tr104SipProxyServerIp,                 DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.ProxyServer", 0) \
    P(Tr104SipProxyServerPort,               DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.ProxyServerPort", kRange(0, 65535)) \
    P(Tr104SipProxyServerTransport,          DEVICE, TEXT, 8,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.ProxyServerTransport", kLocal) \
    P(Tr104SipRegistrarServerIp,             DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegistrarServer", 0) \
    P(Tr104SipRegistrarServerPort,           DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegistrarServerPort", kRange(0, 65535)) \
    P(Tr104SipRegistrarServerTransport,      DEVICE, TEXT, 8,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.RegistrarServerTransport", kLocal) \
    P(Tr104SipOutboundProxyIp,               DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.OutboundProxy", 0) \
    P(Tr104SipOutboundProxyPort,             DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "VoiceProfile.1.SIP.OutboundProxyPort", kRange(0, 65535)) \
    P(Tr104SipSecondaryProxyServerIp,        DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryProxyServer", 0) \
    P(Tr104SipSecondaryProxyServerPort,      DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryProxyServerPort", kRange(0, 65535)) \
    P(Tr104SipSecondaryProxyServerTransport, DEVICE, TEXT, 8,  RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryProxyServerTransport", kLocal) \
    P(Tr104SipSecondaryRegServerIp,          DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryRegistrarServer", 0) \
    P(Tr104SipSecondaryRegServerPort,        DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryRegistrarServerPort", kRange(0, 65535)) \
    P(Tr104SipSecondaryRegServerTransport,   DEVICE, TEXT, 8,  RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryRegistrarServerTransport", kLocal) \
    P(Tr104SipSecondaryOutboundProxyIp,      DEVICE, TEXT, 66, RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryOutboundProxy", 0) \
    P(Tr104SipSecondaryOutboundProxyPort,    DEVICE, WORD, 0,  RW, SIP_ONLY, SIP, "X_Gateway.SIP.SecondaryOutboundProxyPort", kRange(0, 65535)) \
    P(Tr104ActiveSipProxyServer,             DEVICE, TEXT, 66, R,  SIP_ONLY, SIP, "X_Gateway.SIP.ActiveProxyServer", 0)
// clang-format on

// The identity and credentials of the SIP lines. A user name and its password
// are sent to the voice process together; a set of one is completed from the
// line's current credentials. The password is never printed. The physical
// reference is "1" or "2": naming the other line exchanges the two lines'
// numbers and credentials (a get shows this process's reference). The user
// name as the TR-069 agent sets it is also made the URI of a line that has no
// directory number.
// clang-format off
#define TR104_CATALOGUE_CREDENTIALS(P) \
    P(Tr104LineTelNum,                     LINE, TEXT, 66, RW, SIP_H248_ACCEPTED, SIP, "VoiceProfile.1.Line.{i}.DirectoryNumber", 0) \
    P(Tr104LineURI,                        LINE, TEXT, 66, RW, SIP_ONLY,          SIP, "VoiceProfile.1.Line.{i}.SIP.URI", 0) \
    P(Tr104LineAuthUserName,               LINE, TEXT, 66, RW, SIP_ONLY,          SIP, "VoiceProfile.1.Line.{i}.SIP.AuthUserName", 0) \
    P(Tr104LineAuthPassword,               LINE, TEXT, 66, RW, SIP_ONLY,          SIP, "VoiceProfile.1.Line.{i}.SIP.AuthPassword", kSecret) \
    P(Tr104PhyReferenceList,               LINE, TEXT, 32, RW, MANUAL,            SIP, "VoiceProfile.1.Line.{i}.PhyReferenceList", kSipOnly | kLocal | kOneOf("1|2")) \
    P(Tr104LineAuthUserNameAndURIForTr069, LINE, TEXT, 66, W,  SIP_ONLY,          SIP, "X_Gateway.Line.{i}.AuthUserNameAndURI", 0)
// clang-format on
