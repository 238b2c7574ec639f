// Codecs: the five codecs the gateway offers, each line's codec list of five
// entries, the codec selected for a line, its payload list, and the codec a
// line runs in its current call. One line per parameter (see
// tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// A list entry's Codec and BitRate are those of the entry's place in the list.
// SIP keeps an entry's enable and priority in the calling process until the
// entry's next codec or packetization change carries them; H.248 keeps
// priorities in the calling process. Packetization periods are decimal text,
// 10 to 60 ms; under H.248 every entry of a line shares one value. The gateway's
// own: the codec put into an entry (a TR-069 codec name, or empty for none),
// and payload types: the codec of the line's DSP profile, the one of the
// current call, and the line's payload list (up to six, in order; set only).
#pragma once

// clang-format off
#define TR104_CATALOGUE_PROFILE(P) \
    P(Tr104CodecType,                          LINE, TEXT,  16,  R,  ANY,               NONE,     "Capabilities.Codecs.{k}.Codec", kEntries(5)) \
    P(Tr104CodecBitRate,                       LINE, WORD,  0,   R,  ANY,               NONE,     "Capabilities.Codecs.{k}.BitRate", kEntries(5)) \
    P(Tr104CodecPacketizationPeriod,           LINE, TEXT,  256, R,  ANY,               NONE,     "Capabilities.Codecs.{k}.PacketizationPeriod", kEntries(5)) \
    P(Tr104CodecSilenceSuppression,            LINE, WORD,  0,   R,  ANY,               H248,     "Capabilities.Codecs.{k}.SilenceSuppression", kEntries(5)) \
    P(Tr104LineCodecListType,                  LINE, TEXT,  16,  R,  ANY,               NONE,     "VoiceProfile.1.Line.{i}.Codec.List.{j}.Codec", kEntries(5)) \
    P(Tr104LineCodecListBitRate,               LINE, WORD,  0,   R,  ANY,               H248,     "VoiceProfile.1.Line.{i}.Codec.List.{j}.BitRate", kEntries(5)) \
    P(Tr104LineCodecListEnable,                LINE, WORD,  0,   RW, SIP_H248_ACCEPTED, SIP,      "VoiceProfile.1.Line.{i}.Codec.List.{j}.Enable", kLocal | kEntries(5) | kBoolean) \
    P(Tr104LineCodecListPriorityNumber,        LINE, WORD,  0,   RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.List.{j}.Priority", kLocal | kEntries(5) | kRange(0, 5)) \
    P(Tr104LineCodecListPacketizationPeriod,   LINE, TEXT,  8,   RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.List.{j}.PacketizationPeriod", kEntries(5)) \
    P(Tr104LineCodecListSilenceSuppression,    LINE, WORD,  0,   RW, BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.List.{j}.SilenceSuppression", kEntries(5)) \
    P(Tr104LineCurrTransmitCodec,              LINE, TEXT,  16,  R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.TransmitCodec", kSipOnly) \
    P(Tr104LineCurrReceiveCodec,               LINE, TEXT,  16,  R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.ReceiveCodec", kSipOnly) \
    P(Tr104LineCurrTransmitBitRate,            LINE, WORD,  0,   R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.TransmitBitRate", kSipOnly) \
    P(Tr104LineCurrReceiveBitRate,             LINE, WORD,  0,   R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.ReceiveBitRate", kSipOnly) \
    P(Tr104LineCurrTransmitSilenceSuppression, LINE, WORD,  0,   R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.TransmitSilenceSuppression", kSipOnly) \
    P(Tr104LineCurrReceiveSilenceSuppression,  LINE, WORD,  0,   R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.ReceiveSilenceSuppression", kSipOnly) \
    P(Tr104LineCurrTransmitPacketizationPeriod,LINE, WORD,  0,   R,  BOTH,              SIP_H248, "VoiceProfile.1.Line.{i}.Codec.TransmitPacketizationPeriod", kSipOnly) \
    P(Tr069LineCodecListCodecType,             LINE, TEXT,  16,  RW, MANUAL,            NONE,     "X_Gateway.Line.{i}.Codec.List.{j}.Codec", kSipOnly | kEntries(5)) \
    P(Tr104LineCodecSeletction,                LINE, WORD,  0,   RW, BOTH,              SIP_H248, "X_Gateway.Line.{i}.CodecSelection", kRange(0, 18)) \
    P(Tr104LineCodecUsed,                      LINE, WORD,  0,   R,  ANY,               SIP_H248, "X_Gateway.Line.{i}.CodecUsed", 0) \
    P(Tr104LineCodecList,                      LINE, WORDS, 6,   W,  SIP_ONLY,          SIP,      "X_Gateway.Line.{i}.CodecPayloadList", 0)
// clang-format on
