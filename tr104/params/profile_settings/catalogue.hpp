// The settings of voice profile 1, which both lines use. One line per
// parameter (see tr104/kinds/bind.hpp for the columns); this header names only
// public functions, so tr104ctl reads it too.
//
// Enable, reset and name are client-local (the tool shows this process's value
// and refuses a set); the digit map and its enable are client-local under H.248.
// Under H.248 a max sessions get answers 2 and a set has no effect. The DTMF
// method's path has no {i}: line 0, so a set reaches both ports and a get reads
// port 1. The match mode is "Max" or "Min". The server type is 0, 1 or 2: a get
// shows this process's value, a set also asks the voice process to switch to
// H.248 (2) or SIP (otherwise).
#pragma once

#include "tr104/tr104.h"

// clang-format off
#define TR104_CATALOGUE_PROFILE_SETTINGS(P) \
    P(Tr104ProfileEnable,            DEVICE, TEXT, TR104_PROFILE_ENABLE_SIZE, RW, ANY,               NONE,     "VoiceProfile.1.Enable", kLocal | kOneOf("Disabled|Quiescent|Enabled")) \
    P(Tr104ProfileReset,             DEVICE, WORD, 0,                         RW, ANY,               NONE,     "VoiceProfile.1.Reset", kLocal) \
    P(Tr104ProfileName,              DEVICE, TEXT, TR104_PROFILE_NAME_SIZE,   RW, ANY,               NONE,     "VoiceProfile.1.Name", kLocal) \
    P(Tr104ProfileNumberOfLines,     DEVICE, WORD, 0,                         R,  SIP_H248_ANSWERED, SIP_H248, "VoiceProfile.1.NumberOfLines", 0) \
    P(Tr104ProfileMaxSessions,       DEVICE, WORD, 0,                         RW, SIP_H248_ANSWERED, SIP_H248, "VoiceProfile.1.MaxSessions", kSetSipOnly | kRange(2, 4)) \
    P(Tr104ProfileDTMFMethod,        LINE,   TEXT, 32,                        RW, BOTH,              SIP_H248, "VoiceProfile.1.DTMFMethod", kOneOf("InBand|RFC2833|RFC2833 Redundancy|SIPInfo|H248Info")) \
    P(Tr104ProfileDigitMapString,    DEVICE, TEXT, TR104_SIP_DIGIT_MAP_SIZE,  RW, BOTH,              SIP_H248, "VoiceProfile.1.DigitMap", kLocalUnderH248) \
    P(Tr104ProfileDigitMapEnable,    DEVICE, WORD, 0,                         RW, BOTH,              SIP_H248, "VoiceProfile.1.DigitMapEnable", kLocalUnderH248 | kBoolean) \
    P(Tr104RtpMinLocalPort,          DEVICE, WORD, 0,                         RW, BOTH,              SIP_H248, "VoiceProfile.1.RTP.LocalPortMin", kRange(0, 65535)) \
    P(Tr104RtpMaxLocalPort,          DEVICE, WORD, 0,                         RW, BOTH,              SIP_H248, "VoiceProfile.1.RTP.LocalPortMax", kRange(0, 65535)) \
    P(Tr104RtpDSCPMark,              DEVICE, WORD, 0,                         RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.RTP.DSCPMark", kRange(0, 63)) \
    P(Tr104ProfileDigitMapMatchMode, DEVICE, TEXT, 8,                         RW, BOTH,              SIP_H248, "X_Gateway.DigitMapMatchMode", kOneOf("Max|Min")) \
    P(Tr104ProfileWanName,           DEVICE, TEXT, 16,                        R,  SIP_H248_ANSWERED, SIP_H248, "X_Gateway.WanName", 0) \
    P(Tr104ServerType,               DEVICE, WORD, 0,                         RW, ANY,               NONE,     "X_Gateway.ServerType", kRange(0, 2))
// clang-format on
