// The rows of the codec parameters (see catalogue.hpp). Each member is
// answered by a function of the family, defined beside its data: the
// capability and list tables in codec.cpp, the codec list entries in
// codec_list.cpp, the profile-backed codec fields in codec_profile.cpp and the
// current codec in current_codec.cpp.
#pragma once

#include "tr104/kinds/function.hpp"
#include "tr104/kinds/simple.hpp"

namespace tr104::profile {

using param::u32;

// codec.cpp: the fixed tables.
int capabilityCodecName(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int listCodecName(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int capabilityBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int listBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int capabilityPacketizationPeriod(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int capabilitySilenceSuppression(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// codec_list.cpp: a SIP line's codec list entries and payload list.
int listCodecTypeSip(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int listEnableSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int listPrioritySip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int listPacketIntervalSip(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int payloadListSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// codec_profile.cpp: fields of a line's DSP profile.
int codecSelectionSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int codecSelectionH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int packetIntervalH248(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int silenceSuppressionSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int silenceSuppressionH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int priorityH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// current_codec.cpp: the codec of a line's current call.
int currentTransmitCodec(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int currentReceiveCodec(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int currentTransmitBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int currentReceiveBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int currentTransmitSilence(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int currentReceiveSilence(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int currentTransmitPeriod(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int codecUsed(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;
int codecUsedSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

}  // namespace tr104::profile

namespace tr104::rows {

template <auto F>
using ByFunction = kinds::Function<F>;

// ------------------------------------------------------ capability codecs

struct Tr104CodecType {
    static constexpr ByFunction<profile::capabilityCodecName> common{};
};
struct Tr104CodecBitRate {
    static constexpr ByFunction<profile::capabilityBitRate> common{};
};
struct Tr104CodecPacketizationPeriod {
    static constexpr ByFunction<profile::capabilityPacketizationPeriod> common{};
};
// Every codec of the gateway offers silence suppression; the H.248 variant is exported though no
// common function calls it.
struct Tr104CodecSilenceSuppression {
    static constexpr ByFunction<profile::capabilitySilenceSuppression> common{};
    static constexpr param::Stub h248{};
};

// -------------------------------------------------------- codec list entries

struct Tr104LineCodecListType {
    static constexpr ByFunction<profile::listCodecName> common{};
};
struct Tr104LineCodecListBitRate {
    static constexpr ByFunction<profile::listBitRate> common{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCodecListEnable {
    static constexpr ByFunction<profile::listEnableSip> sip{};
};
struct Tr104LineCodecListPriorityNumber {
    static constexpr ByFunction<profile::listPrioritySip> sip{};
    static constexpr ByFunction<profile::priorityH248> h248{};
};
struct Tr104LineCodecListPacketizationPeriod {
    static constexpr ByFunction<profile::listPacketIntervalSip> sip{};
    static constexpr ByFunction<profile::packetIntervalH248> h248{};
};
struct Tr104LineCodecListSilenceSuppression {
    static constexpr ByFunction<profile::silenceSuppressionSip> sip{};
    static constexpr ByFunction<profile::silenceSuppressionH248> h248{};
};
struct Tr069LineCodecListCodecType {
    static constexpr ByFunction<profile::listCodecTypeSip> sip{};
};

// -------------------------------------------------------- the current call

struct Tr104LineCurrTransmitCodec {
    static constexpr ByFunction<profile::currentTransmitCodec> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrReceiveCodec {
    static constexpr ByFunction<profile::currentReceiveCodec> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrTransmitBitRate {
    static constexpr ByFunction<profile::currentTransmitBitRate> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrReceiveBitRate {
    static constexpr ByFunction<profile::currentReceiveBitRate> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrTransmitSilenceSuppression {
    static constexpr ByFunction<profile::currentTransmitSilence> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrReceiveSilenceSuppression {
    static constexpr ByFunction<profile::currentReceiveSilence> sip{};
    static constexpr param::Stub h248{};
};
struct Tr104LineCurrTransmitPacketizationPeriod {
    static constexpr ByFunction<profile::currentTransmitPeriod> sip{};
    static constexpr param::Stub h248{};
};

// ------------------------------------------------------ the line's codecs

struct Tr104LineCodecSeletction {
    static constexpr ByFunction<profile::codecSelectionSip> sip{};
    static constexpr ByFunction<profile::codecSelectionH248> h248{};
};
// One function for every protocol: the common one asks through the common transmit codec, the SIP
// variant through the SIP one, the H.248 variant through the common one again.
struct Tr104LineCodecUsed {
    static constexpr ByFunction<profile::codecUsed> common{};
    static constexpr ByFunction<profile::codecUsedSip> sip{};
    static constexpr ByFunction<profile::codecUsed> h248{};
};
struct Tr104LineCodecList {
    static constexpr ByFunction<profile::payloadListSip> sip{};
};

}  // namespace tr104::rows
