// The capability parameters of the voice service: read-only words, and the
// regions text. One line per parameter (see tr104/kinds/bind.hpp for the
// columns); this header names only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
#define TR104_CATALOGUE_CAPABILITIES(P) \
    P(Tr104ProfileNumber,          DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.MaxProfileCount", 0) \
    P(Tr104MaxLineCount,           DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.MaxLineCount", 0) \
    P(Tr104MaxSessionsPerLine,     DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.MaxSessionsPerLine", 0) \
    P(Tr104MaxSessionsAllLines,    DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.MaxSessionCount", 0) \
    P(Tr104CapabilityRegions,      DEVICE, TEXT, 256, R, ANY,               NONE,     "Capabilities.Regions", 0) \
    P(Tr104RTCPFlag,               DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.RTCP", 0) \
    P(Tr104SRTPFlag,               DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.SRTP", 0) \
    P(Tr104RTPRedundancyFlag,      DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.RTPRedundancy", 0) \
    P(Tr104DSCPCoupledFlag,        DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.DSCPCoupled", 0) \
    P(Tr104VlanTagCoupledFlag,     DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.EthernetTaggingCoupled", 0) \
    P(Tr104PSTNSoftSwitchOverFlag, DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.PSTNSoftSwitchOver", 0) \
    P(Tr104FaxT38Flag,             DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.FaxT38", 0) \
    P(Tr104FaxPassThroughFlag,     DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.FaxPassThrough", 0) \
    P(Tr104ModemPassThroughFlag,   DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.ModemPassThrough", 0) \
    P(Tr104ToneGenerationFlag,     DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.ToneGeneration", 0) \
    P(Tr104RingGenerationFlag,     DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.RingGeneration", 0) \
    P(Tr104DigitMapFlag,           DEVICE, WORD, 0,   R, ANY,               SIP_H248, "Capabilities.DigitMap", 0) \
    P(Tr104NumberingPlanFlag,      DEVICE, WORD, 0,   R, SIP_H248_ANSWERED, SIP_H248, "Capabilities.NumberingPlan", 0) \
    P(Tr104ButtonMapFlag,          DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.ButtonMap", 0) \
    P(Tr104VoicePortTestsFlag,     DEVICE, WORD, 0,   R, ANY,               NONE,     "Capabilities.VoicePortTests", 0) \
    P(Tr104MaxCountPerProfile,     DEVICE, WORD, 0,   R, ANY,               NONE,     "X_Gateway.Capabilities.MaxCountPerProfile", 0)
// clang-format on
