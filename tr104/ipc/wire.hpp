// The fixed names and layouts shared with the voice process: IPC keys, the
// client kinds and their module numbers, and the checks on the message frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sys/types.h>

#include "tr104/tr104.h"

namespace tr104::wire {

inline constexpr key_t kLockKey = 36;
inline constexpr key_t kRequestQueueKey = 30;
inline constexpr key_t kOmReplyQueueKey = 160;
inline constexpr std::size_t kPayloadSize = TR104_PAYLOAD_SIZE;
inline constexpr std::size_t kFrameTextSize = TR104_FRAME_TEXT_SIZE;

// cmd_type of a good reply and of inbound messages.
inline constexpr long kReplyType = 1;
inline constexpr long kInboundDispatch = 1;
inline constexpr long kInboundNothing = 3;

struct ClientKind {
    unsigned moduleName;
    std::uint32_t moduleNumber;
    key_t replyKey;    // -1: the kind opens no queue of its own
    key_t inboundKey;  // -1: none
    bool inboundThread;
};

inline constexpr std::array<ClientKind, 7> kClientKinds{{
    {1, 7, 36, 37, true},
    {2, 9, 160, 161, true},
    {3, 10, 162, 163, true},
    {4, 15, 164, 165, true},
    {5, 13, 166, 167, false},
    {6, 11, -1, -1, false},
    {7, 14, -1, -1, false},
}};

constexpr std::optional<ClientKind> clientKind(unsigned moduleName) {
    for (const auto& k : kClientKinds)
        if (k.moduleName == moduleName) return k;
    return std::nullopt;
}

// Reply queue and inbound queue of a module number, as the voice process picks them.
constexpr key_t replyKeyOfModule(std::uint32_t moduleNumber) {
    for (const auto& k : kClientKinds)
        if (k.moduleNumber == moduleNumber) return k.replyKey;
    return -1;
}
constexpr key_t inboundKeyOfModule(std::uint32_t moduleNumber) {
    for (const auto& k : kClientKinds)
        if (k.moduleNumber == moduleNumber) return k.inboundKey;
    return -1;
}

// How long a client waits for a reply: about a second for module numbers 7 and 10, a fifth of
// one for the others. A full request queue is waited on no longer either.
constexpr long replyWaitMs(std::uint32_t moduleNumber) {
    return (moduleNumber == 7 || moduleNumber == 10) ? 1000 : 200;
}

// The poll count that the failure line of a wait that ran out shows: that of the fixed schedule the
// wait replaces (a 20 ms pause after every fifth poll), 252 polls for a second and 52 for 200 ms.
constexpr unsigned replyPollCount(std::uint32_t moduleNumber) {
    return (moduleNumber == 7 || moduleNumber == 10) ? 252u : 52u;
}

// Bytes of message text before the reply payload (cmd and the request payload): a message no
// longer than this carries no reply.
inline constexpr std::size_t kReplyPayloadStart = 4 + kPayloadSize;

// The text after the message type is cmd, request payload, reply payload: 4100 bytes
// on every word size, directly behind the kernel's long.
static_assert(offsetof(VoiceModuleMsg, cmd) == sizeof(long));
static_assert(offsetof(VoiceModuleMsg, aRequest) == sizeof(long) + 4);
static_assert(offsetof(VoiceModuleMsg, aReply) == sizeof(long) + 4 + kPayloadSize);
static_assert(offsetof(VoiceModuleMsg, aReply) + kPayloadSize - sizeof(long) == kFrameTextSize);
static_assert(sizeof(VoiceModuleMsg) >= sizeof(long) + kFrameTextSize);

static_assert(offsetof(IoSemMsgPara, cmd) == 4);
static_assert(offsetof(IoSemMsgPara, aRequest) == 8);
static_assert(offsetof(IoSemMsgPara, aReply) == 2056);
static_assert(offsetof(IoSemMsgPara, nSemId) == 4104);
static_assert(sizeof(IoSemMsgPara) == 4116);

// Failure marker: thirteen 0xFF bytes and a zero, compared as a string.
inline constexpr std::size_t kFailureMarkerLength = 13;

inline bool isFailureMarker(const unsigned char* payload) {
    for (std::size_t i = 0; i < kFailureMarkerLength; ++i)
        if (payload[i] != 0xFF) return false;
    return payload[kFailureMarkerLength] == 0;
}

}  // namespace tr104::wire
