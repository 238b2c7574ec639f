// The media parameters of the profile and its lines: the dial and tone timers,
// voice processing, fax, voice-band data (VBD), T.38 and telephone events. One
// line per parameter (see tr104/kinds/bind.hpp for the columns); this header
// names only public functions, so tr104ctl reads it too. Each family file binds
// its own part; TR104_CATALOGUE_MEDIA is the whole. The timers and the _SERVED
// lines are one field of a record the voice process keeps: their rows are in
// the *_rows.hpp headers, and the simulated voice process serves them.
#pragma once

// clang-format off
#define TR104_CATALOGUE_MEDIA_TIMERS(P) \
    P(Tr104StartDigitTimer,          DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.StartDigitTimer", kRange(1, 600)) \
    P(Tr104DialToneTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.DialToneTimer", kRange(1, 600)) \
    P(Tr104ShortDigitTimer,          DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.ShortInterDigitTimer", 0) \
    P(Tr104LongDigitTimer,           DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.LongInterDigitTimer", 0) \
    P(Tr104BusyToneTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.BusyToneTimer", kRange(1, 600)) \
    P(Tr104HangingReminderToneTimer, DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.HangingReminderToneTimer", kRange(1, 600)) \
    P(Tr104NoAnswerTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.NoAnswerTimer", kRange(1, 600)) \
    P(Tr104CallWaitingRejectTimer,   DEVICE, WORD, 0, RW, SIP_H248_ACCEPTED, SIP,      "X_Gateway.Timers.CallWaitingRejectTimer", kRange(1, 600))

// Tr104LineGainSip has no common function and no path of its own: it is written by hand.
#define TR104_CATALOGUE_MEDIA_PROCESSING_SERVED(P) \
    P(Tr104LineJitterBufferMode,     LINE,   TEXT, 10, RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.Line.{i}.X_Gateway.JitterBufferMode", 0) \
    P(Tr104LineMaxJitterBufferValue, LINE,   WORD, 0,  RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.Line.{i}.X_Gateway.MaxJitterBuffer", 0) \
    P(Tr104LineMinJitterBufferValue, LINE,   WORD, 0,  RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.Line.{i}.X_Gateway.MinJitterBuffer", 0)

#define TR104_CATALOGUE_MEDIA_PROCESSING_OWN(P) \
    P(Tr104LineTransmitGain,         LINE,   INT,  0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.VoiceProcessing.TransmitGain", kRange(-32, 32)) \
    P(Tr104LineReceiveGain,          LINE,   INT,  0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.VoiceProcessing.ReceiveGain", kRange(-31, 31)) \
    P(Tr104LineEchoCancelFlag,       LINE,   WORD, 0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.VoiceProcessing.EchoCancellationEnable", kBoolean) \
    P(Tr104LineEchoCancelInUse,      LINE,   WORD, 0,  R,  H248_ONLY,         H248,     "VoiceProfile.1.Line.{i}.VoiceProcessing.EchoCancellationInUse", 0) \
    P(Tr104LineEchoCancelTail,       LINE,   WORD, 0,  R,  ANY,               NONE,     "VoiceProfile.1.Line.{i}.VoiceProcessing.EchoCancellationTail", 0) \
    P(Tr104LineComfortNoiseFlag,     LINE,   WORD, 0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.ComfortNoise", 0) \
    P(Tr104LineJitterBufferTarget,   LINE,   WORD, 0,  RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.JitterBufferTarget", 0) \
    P(Tr104LineAnnounceType,         DEVICE, WORD, 0,  RW, BOTH,              SIP_H248, "X_Gateway.AnnouncementType", kLocal)

#define TR104_CATALOGUE_MEDIA_PROCESSING(P) TR104_CATALOGUE_MEDIA_PROCESSING_SERVED(P) TR104_CATALOGUE_MEDIA_PROCESSING_OWN(P)

#define TR104_CATALOGUE_MEDIA_FAX_SERVED(P) \
    P(Tr104FaxCtrlMode,               DEVICE, BYTE, 0, RW, BOTH,              SIP_H248, "X_Gateway.Fax.ControlMode", kRange(0, 2)) \
    P(Tr104ProfileFaxPassThrough,     DEVICE, TEXT, 8, RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.FaxPassThrough", kOneOf("Force|Disable|Auto")) \
    P(Tr104VbdEnable,                 DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.VBD.Enable", kBoolean) \
    P(Tr104VbdTxInterval,             DEVICE, BYTE, 0, RW, BOTH,              SIP_H248, "X_Gateway.VBD.SendPacketInterval", kRange(10, 60)) \
    P(Tr104VbdRxInterval,             DEVICE, BYTE, 0, RW, BOTH,              SIP_H248, "X_Gateway.VBD.ReceivePacketInterval", kRange(10, 60)) \
    P(Tr104VbdCodec,                  DEVICE, BYTE, 0, RW, BOTH,              SIP_H248, "X_Gateway.VBD.Codec", 0) \
    P(Tr104FaxT38EventDetectMode,     DEVICE, BYTE, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.FaxT38.X_Gateway.EventDetectMode", kH248Only | kRange(1, 3)) \
    P(Tr104TelEvent2833NegoState,     DEVICE, WORD, 0, RW, ANY,               NONE,     "X_Gateway.TelephoneEvent.RFC2833NegotiationState", kBoolean) \
    P(Tr104TelEvent2833PayloadType,   DEVICE, WORD, 0, RW, ANY,               NONE,     "VoiceProfile.1.RTP.TelephoneEventPayloadType", kRange(0, 128)) \
    P(Tr104TelEvent2198PayloadType,   DEVICE, WORD, 0, RW, ANY,               NONE,     "X_Gateway.TelephoneEvent.RFC2198PayloadType", kRange(0, 128))

#define TR104_CATALOGUE_MEDIA_FAX_OWN(P) \
    P(Tr104FaxT38Enable,              LINE,   WORD, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.FaxT38.Enable", kBoolean) \
    P(Tr104FaxT38BitRate,             LINE,   WORD, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.FaxT38.BitRate", kSipOnly | kRange(2400, 14400)) \
    P(Tr104FaxT38HighSpeedRedundancy, LINE,   WORD, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.FaxT38.HighSpeedRedundancy", kSipOnly | kRange(0, 3)) \
    P(Tr104FaxT38LowSpeedRedundancy,  LINE,   WORD, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.FaxT38.LowSpeedRedundancy", kSipOnly | kRange(0, 7)) \
    P(Tr104FaxT38TCFMethod,           LINE,   TEXT, 8, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.FaxT38.TCFMethod", kSipOnly | kOneOf("Local|Network")) \
    P(Tr104FaxT38PortAdd2,            LINE,   WORD, 0, RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.X_Gateway.FaxT38.PortAdd2", kSipOnly | kBoolean)

#define TR104_CATALOGUE_MEDIA_FAX(P) TR104_CATALOGUE_MEDIA_FAX_SERVED(P) TR104_CATALOGUE_MEDIA_FAX_OWN(P)

#define TR104_CATALOGUE_MEDIA(P) TR104_CATALOGUE_MEDIA_TIMERS(P) TR104_CATALOGUE_MEDIA_PROCESSING(P) TR104_CATALOGUE_MEDIA_FAX(P)
// clang-format on
