// Codecs: the five codecs the gateway offers, each line's codec list of five
// entries, the codec selected for a line, its payload list, and the codec a
// line runs in its current call.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr std::uint8_t kCodecs = 5;

inline constexpr Row kProfile[] = {
    {"Capabilities.Codecs.{k}.Codec", Tr104CodecType, 16, kRead, kCodecs},
    {"Capabilities.Codecs.{k}.BitRate", Tr104CodecBitRate, kRead, kCodecs},
    {"Capabilities.Codecs.{k}.PacketizationPeriod", Tr104CodecPacketizationPeriod, 256, kRead, kCodecs},
    {"Capabilities.Codecs.{k}.SilenceSuppression", Tr104CodecSilenceSuppression, kRead, kCodecs},
    // The codec of the entry's place in the list, and its bit rate.
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.Codec", Tr104LineCodecListType, 16, kRead, kCodecs},
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.BitRate", Tr104LineCodecListBitRate, kRead, kCodecs},
    // SIP keeps an entry's enable and priority in the calling process until the entry's next codec
    // or packetization change carries them; H.248 keeps priorities in the calling process.
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.Enable", Tr104LineCodecListEnable, kReadWrite | kSipOnly | kLocal, kCodecs},
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.Priority", Tr104LineCodecListPriorityNumber, kReadWrite | kLocal, kCodecs},
    // Decimal text, 10 to 60 ms. Under H.248 every entry of a line shares one value.
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.PacketizationPeriod", Tr104LineCodecListPacketizationPeriod, 8, kReadWrite, kCodecs},
    {"VoiceProfile.1.Line.{i}.Codec.List.{j}.SilenceSuppression", Tr104LineCodecListSilenceSuppression, kReadWrite, kCodecs},
    {"VoiceProfile.1.Line.{i}.Codec.TransmitCodec", Tr104LineCurrTransmitCodec, 16, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.ReceiveCodec", Tr104LineCurrReceiveCodec, 16, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.TransmitBitRate", Tr104LineCurrTransmitBitRate, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.ReceiveBitRate", Tr104LineCurrReceiveBitRate, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.TransmitSilenceSuppression", Tr104LineCurrTransmitSilenceSuppression, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.ReceiveSilenceSuppression", Tr104LineCurrReceiveSilenceSuppression, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.Codec.TransmitPacketizationPeriod", Tr104LineCurrTransmitPacketizationPeriod, kRead | kSipOnly},
    // The gateway's own. The codec put into an entry (a TR-069 codec name, or empty for none).
    {"X_Gateway.Line.{i}.Codec.List.{j}.Codec", Tr069LineCodecListCodecType, 16, kReadWrite | kSipOnly, kCodecs},
    // Payload types: the codec of the line's DSP profile, the one of the current call, and the
    // line's payload list (up to six, in order; set only).
    {"X_Gateway.Line.{i}.CodecSelection", Tr104LineCodecSeletction, kReadWrite},
    {"X_Gateway.Line.{i}.CodecUsed", Tr104LineCodecUsed, kRead},
    {"X_Gateway.Line.{i}.CodecPayloadList", Tr104LineCodecList, Words{6}, kWrite | kSipOnly},
};

}  // namespace tr104ctl::rows
