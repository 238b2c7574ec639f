// The parameters of lines 1 and 2 of voice profile 1: line state and identity.
// One line per parameter (see tr104/kinds/bind.hpp for the columns); this
// header names only public functions, so tr104ctl reads it too.
//
// The enable is "Enabled" or "Disabled". Register: 1 registers the line, any
// other number unregisters it.
#pragma once

// clang-format off
#define TR104_CATALOGUE_LINE_STATE(P) \
    P(Tr104LineEnable,       LINE, TEXT, 16, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Enable", 0) \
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
