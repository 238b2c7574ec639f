// Settings of voice profile 1, which both lines use.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kProfileSettings[] = {
    {"VoiceProfile.1.Enable", Tr104ProfileEnable, TR104_PROFILE_ENABLE_SIZE, kReadWrite | kLocal},
    {"VoiceProfile.1.Reset", Tr104ProfileReset, kReadWrite | kLocal},
    {"VoiceProfile.1.Name", Tr104ProfileName, TR104_PROFILE_NAME_SIZE, kReadWrite | kLocal},
    {"VoiceProfile.1.NumberOfLines", Tr104ProfileNumberOfLines, kRead},
    // Under H.248 a get answers 2 and a set has no effect.
    {"VoiceProfile.1.MaxSessions", Tr104ProfileMaxSessions, kReadWrite | kSetSipOnly},
    // Without {i} the line is 0: a set reaches both ports, a get reads port 1.
    {"VoiceProfile.1.DTMFMethod", Tr104ProfileDTMFMethod, 32, kReadWrite},
    {"VoiceProfile.1.DigitMap", Tr104ProfileDigitMapString, TR104_SIP_DIGIT_MAP_SIZE, kReadWrite | kLocalUnderH248},
    {"VoiceProfile.1.DigitMapEnable", Tr104ProfileDigitMapEnable, kReadWrite | kLocalUnderH248},
    {"VoiceProfile.1.RTP.LocalPortMin", Tr104RtpMinLocalPort, kReadWrite},
    {"VoiceProfile.1.RTP.LocalPortMax", Tr104RtpMaxLocalPort, kReadWrite},
    {"VoiceProfile.1.RTP.DSCPMark", Tr104RtpDSCPMark, kReadWrite | kSipOnly},
    // The gateway's own. "Max" or "Min".
    {"X_Gateway.DigitMapMatchMode", Tr104ProfileDigitMapMatchMode, 8, kReadWrite},
    {"X_Gateway.WanName", Tr104ProfileWanName, 16, kRead},
    // 0, 1 or 2. A get shows this process's value; a set also asks the voice process to switch to
    // H.248 (2) or SIP (otherwise).
    {"X_Gateway.ServerType", Tr104ServerType, kReadWrite},
};

}  // namespace tr104ctl::rows
