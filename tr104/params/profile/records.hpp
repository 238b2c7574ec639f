// The records of the ports' DSP profiles (one per signalling stack, and the
// H.248 bind record) and of the SIP codec list, with their commands. Layouts
// are checked at compile time against the voice process's formats.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/commands/profile.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/tr104.h"

namespace tr104 {

// The SIP DSP profile (76 bytes). The field mask names the fields that a SET_PROFILE_CMD_ID changes.
struct SipDspProfile {
    std::uint8_t nPort;  // filled only for BIND_PROFILE_ID and CREATE_SET_BIND_PROFILE_ID
    std::uint8_t ucReserved1;
    char aProfileName[22];
    std::uint32_t nFieldMask;
    char aCodecStr[10];  // inner codec name
    std::uint8_t ucSilenceSuppression;
    std::uint8_t ucComfortNoise;
    std::uint8_t ucDtmfMethod;
    std::uint8_t ucEchoCancel;
    std::int8_t cReceiveGain;
    std::int8_t cTransmitGain;
    std::uint8_t ucJitterBufferTarget;
    std::uint8_t ucPakcetInterval;  // ms
    std::uint8_t aReserved2[2];
    std::uint32_t nBitRate;  // bit/s, reported by the current-codec reply only
    std::uint8_t aReserved3[4];
    std::uint32_t nT38BitRate;
    std::uint32_t nT38TcfMethod;
    std::uint32_t nT38HighSpeedRedundancy;
    std::uint32_t nT38LowSpeedRedundancy;
    std::uint32_t nT38PortAdd2;
};

static_assert(sizeof(SipDspProfile) == 76);
static_assert(offsetof(SipDspProfile, nPort) == 0);
static_assert(offsetof(SipDspProfile, aProfileName) == 2);
static_assert(offsetof(SipDspProfile, nFieldMask) == 24);
static_assert(offsetof(SipDspProfile, aCodecStr) == 28);
static_assert(offsetof(SipDspProfile, ucSilenceSuppression) == 38);
static_assert(offsetof(SipDspProfile, ucComfortNoise) == 39);
static_assert(offsetof(SipDspProfile, ucDtmfMethod) == 40);
static_assert(offsetof(SipDspProfile, ucEchoCancel) == 41);
static_assert(offsetof(SipDspProfile, cReceiveGain) == 42);
static_assert(offsetof(SipDspProfile, cTransmitGain) == 43);
static_assert(offsetof(SipDspProfile, ucJitterBufferTarget) == 44);
static_assert(offsetof(SipDspProfile, ucPakcetInterval) == 45);
static_assert(offsetof(SipDspProfile, nBitRate) == 48);
static_assert(offsetof(SipDspProfile, nT38BitRate) == 56);
static_assert(offsetof(SipDspProfile, nT38TcfMethod) == 60);
static_assert(offsetof(SipDspProfile, nT38HighSpeedRedundancy) == 64);
static_assert(offsetof(SipDspProfile, nT38LowSpeedRedundancy) == 68);
static_assert(offsetof(SipDspProfile, nT38PortAdd2) == 72);

// Mask bits of the SIP profile fields.
inline constexpr std::uint32_t kSipMaskCodec = 0x1;
inline constexpr std::uint32_t kSipMaskSilenceSuppression = 0x2;
inline constexpr std::uint32_t kSipMaskComfortNoise = 0x4;
inline constexpr std::uint32_t kSipMaskDtmfMethod = 0x8;
inline constexpr std::uint32_t kSipMaskEchoCancel = 0x10;
inline constexpr std::uint32_t kSipMaskReceiveGain = 0x20;
inline constexpr std::uint32_t kSipMaskTransmitGain = 0x40;
inline constexpr std::uint32_t kSipMaskJitterBufferTarget = 0x80;
inline constexpr std::uint32_t kSipMaskPacketInterval = 0x100;
inline constexpr std::uint32_t kSipMaskT38BitRate = 0x1000;
inline constexpr std::uint32_t kSipMaskT38PortAdd2 = 0x2000;
inline constexpr std::uint32_t kSipMaskT38TcfMethod = 0x4000;
inline constexpr std::uint32_t kSipMaskT38HighSpeedRedundancy = 0x8000;
inline constexpr std::uint32_t kSipMaskT38LowSpeedRedundancy = 0x10000;

// The H.248 DSP profile (80 bytes); its field mask is a 16-bit word.
struct H248DspProfile {
    std::uint32_t nPort;  // filled only by the T.38 enable parameter
    std::uint16_t usFieldMask;
    std::uint8_t aReserved1[6];
    char aProfileName[20];
    std::uint32_t nSilenceSuppression;
    std::uint32_t nComfortNoise;
    std::uint32_t nEchoCancel;
    char aDtmfMethod[10];
    std::int8_t cReceiveGain;
    std::int8_t cTransmitGain;
    std::int8_t cJitterBufferTarget;
    std::uint8_t ucReserved2;
    char aCodecNameCopy[10];  // filled only by the codec priority parameter
    std::uint8_t ucT38Enable;
    std::int8_t cPacketInterval;  // ms
    char aCodecName[10];
};

static_assert(sizeof(H248DspProfile) == 80);
static_assert(offsetof(H248DspProfile, nPort) == 0);
static_assert(offsetof(H248DspProfile, usFieldMask) == 4);
static_assert(offsetof(H248DspProfile, aProfileName) == 12);
static_assert(offsetof(H248DspProfile, nSilenceSuppression) == 32);
static_assert(offsetof(H248DspProfile, nComfortNoise) == 36);
static_assert(offsetof(H248DspProfile, nEchoCancel) == 40);
static_assert(offsetof(H248DspProfile, aDtmfMethod) == 44);
static_assert(offsetof(H248DspProfile, cReceiveGain) == 54);
static_assert(offsetof(H248DspProfile, cTransmitGain) == 55);
static_assert(offsetof(H248DspProfile, cJitterBufferTarget) == 56);
static_assert(offsetof(H248DspProfile, aCodecNameCopy) == 58);
static_assert(offsetof(H248DspProfile, ucT38Enable) == 68);
static_assert(offsetof(H248DspProfile, cPacketInterval) == 69);
static_assert(offsetof(H248DspProfile, aCodecName) == 70);

// Mask bits of the H.248 profile fields.
inline constexpr std::uint16_t kH248MaskSilenceSuppression = 0x1;
inline constexpr std::uint16_t kH248MaskComfortNoise = 0x2;
inline constexpr std::uint16_t kH248MaskDtmfMethod = 0x4;
inline constexpr std::uint16_t kH248MaskEchoCancel = 0x8;
inline constexpr std::uint16_t kH248MaskReceiveGain = 0x10;
inline constexpr std::uint16_t kH248MaskTransmitGain = 0x20;
inline constexpr std::uint16_t kH248MaskJitterBufferTarget = 0x40;
inline constexpr std::uint16_t kH248MaskCodec = 0x100;
inline constexpr std::uint16_t kH248MaskPacketInterval = 0x200;
inline constexpr std::uint16_t kH248MaskT38Enable = 0x400;

// The H.248 bind record (40 bytes): the profile name of port 1 in slot 0, of port 2 in slot 1.
struct H248ProfileBind {
    char aProfileName[2][20];
};

static_assert(sizeof(H248ProfileBind) == 40);
static_assert(offsetof(H248ProfileBind, aProfileName) == 0);
static_assert(sizeof(H248ProfileBind::aProfileName[0]) == 20);

// Profile commands, by the names the profile code uses.
inline constexpr std::uint32_t kGetProfileSip = cmd::GET_PROFILE_ID;
inline constexpr std::uint32_t kCreateProfileSip = cmd::CREATE_PROFILE_ID;
inline constexpr std::uint32_t kSetProfileSip = cmd::SET_PROFILE_CMD_ID;
inline constexpr std::uint32_t kBindProfileSip = cmd::BIND_PROFILE_ID;
inline constexpr std::uint32_t kCreateSetBindSip = cmd::CREATE_SET_BIND_PROFILE_ID;
inline constexpr std::uint32_t kGetProfileH248 = cmd::H248_GET_PROFILE_ID;
inline constexpr std::uint32_t kCreateProfileH248 = cmd::H248_CREATE_PROFILE_ID;
inline constexpr std::uint32_t kSetProfileH248 = cmd::H248_SET_PROFILE_ID;
inline constexpr std::uint32_t kBindProfileH248 = cmd::H248_BIND_PROFILE_ID;
// The codec that a SIP line's DSP channel runs now, in the SipDspProfile layout.
inline constexpr std::uint32_t kGetCurrentCodecSip = cmd::GET_CURRENT_CODEC_ID;

// One entry of a line's SIP codec list (public, see tr104/profile.h).
static_assert(sizeof(CodecListUnit) == 20);
static_assert(offsetof(CodecListUnit, nPort) == 0);
static_assert(offsetof(CodecListUnit, nSetMask) == 4);
static_assert(offsetof(CodecListUnit, nCodec) == 8);
static_assert(offsetof(CodecListUnit, nPriority) == 12);
static_assert(offsetof(CodecListUnit, ucPacketInterval) == 16);
static_assert(offsetof(CodecListUnit, ucSilenceSuppression) == 17);
static_assert(offsetof(CodecListUnit, ucEnable) == 18);

// Set-mask bits of a codec list entry: the items this process has set.
inline constexpr std::uint32_t kUnitCodec = 0x1;
inline constexpr std::uint32_t kUnitPriority = 0x2;
inline constexpr std::uint32_t kUnitPacketInterval = 0x4;
inline constexpr std::uint32_t kUnitEnable = 0x8;
inline constexpr std::uint32_t kUnitSilenceSuppression = 0x10;

inline constexpr std::uint32_t kSetCodecListUnit = cmd::SET_PORT_CODEC_LIST_UNIT_ID;
inline constexpr std::uint32_t kGetCodecListUnit = cmd::GET_PORT_CODEC_LIST_UNIT_ID;
inline constexpr std::uint32_t kSetPayloadList = cmd::SET_PAYLOAD_LIST_ID;
inline constexpr std::uint32_t kGetCodecPacketization = cmd::GET_CODEC_PACKETIZATION_ID;
// The text buffer of the capability packetization request.
inline constexpr std::size_t kCodecPacketizationSize = 256;

static_assert(sizeof(H248CodecPriority) == 16);
static_assert(offsetof(H248CodecPriority, nPriority) == 12);

}  // namespace tr104
