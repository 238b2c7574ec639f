// The calling features of lines 1 and 2, the hotline, and the voice process's
// last registration and port-status errors of a line. One line per parameter
// (see tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// Under H.248 a caller ID flag get answers 1 and a set has no effect (the tool
// refuses the set there). The caller ID mode is "FSK" or "DTMF" (a get may give
// "DISABLED"); under H.248 it is one setting for the whole gateway. The caller
// ID format carries no line.
#pragma once

// clang-format off
#define TR104_CATALOGUE_LINE_SERVICES(P) \
    P(Tr104LineCallerIdFlag,      LINE,   WORD, 0,  RW, SIP_H248_ANSWERED, SIP,      "VoiceProfile.1.Line.{i}.CallingFeatures.CallerIDEnable", kBoolean | kSetSipOnly) \
    P(Tr104LineCallWaitingFlag,   LINE,   WORD, 0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.CallingFeatures.CallWaitingEnable", kBoolean | kSipOnly) \
    P(Tr104CallerIdMode,          LINE,   TEXT, 16, RW, MANUAL,            SIP,      "X_Gateway.Line.{i}.CallerIdMode", kOneOf("FSK|DTMF")) \
    P(Tr104SetCalleridFormat,     LINE,   WORD, 0,  RW, ROUTED,            NONE,     "X_Gateway.CallerIdFormat", kSipOnly) \
    P(Tr104LineCall3wayFlag,      LINE,   WORD, 0,  RW, SIP_H248_ACCEPTED, SIP,      "X_Gateway.Line.{i}.ThreeWayCalling", 0) \
    P(Tr104LineMaxSessions,       LINE,   WORD, 0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.CallingFeatures.MaxSessions", kSipOnly) \
    P(Tr104LineHotlineNum,        LINE,   TEXT, 66, RW, SIP_ONLY,          SIP,      "X_Gateway.Line.{i}.HotlineNumber", 0) \
    P(Tr104LineHotlineDelay,      LINE,   WORD, 0,  RW, SIP_ONLY,          SIP,      "X_Gateway.Line.{i}.HotlineDelay", 0) \
    P(Tr104MCidService,           LINE,   WORD, 0,  R,  SIP_ONLY,          SIP,      "X_Gateway.Line.{i}.MCIDService", 0) \
    P(Tr104DialTonePattern,       DEVICE, WORD, 0,  R,  SIP_ONLY,          SIP,      "X_Gateway.DialTonePattern", 0) \
    P(Tr104NoDialingBehaviour,    DEVICE, WORD, 0,  R,  SIP_ONLY,          SIP,      "X_Gateway.NoDialingBehaviour", 0) \
    P(Tr104RegisterErrorCode,     LINE,   WORD, 0,  R,  SIP_H248_ACCEPTED, SIP,      "X_Gateway.Line.{i}.RegisterErrorCode", 0) \
    P(Tr104RegisterErrorPharse,   LINE,   TEXT, 64, R,  SIP_H248_ACCEPTED, SIP,      "X_Gateway.Line.{i}.RegisterErrorPhrase", 0) \
    P(Tr104PortStatusErrorCode,   LINE,   WORD, 0,  R,  SIP_H248_ACCEPTED, SIP,      "X_Gateway.Line.{i}.PortStatusErrorCode", 0) \
    P(Tr104PortStatusErrorPharse, LINE,   TEXT, 64, R,  SIP_H248_ACCEPTED, SIP,      "X_Gateway.Line.{i}.PortStatusErrorPhrase", 0)
// clang-format on
