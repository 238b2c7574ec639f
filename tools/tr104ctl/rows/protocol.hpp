// The active signalling protocol as TR-069 sees it. A set of the profile's
// SignalingProtocol asks the voice process to switch; what follows (the
// protocol file, the restart) is the library's and the voice process's.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kProtocol[] = {
    {"VoiceProfile.1.SignalingProtocol", Tr104ProfileSignalingProtocol, 16, kReadWrite},
    // The gateway's own: the protocol name the voice process reports, and the protocol group.
    {"X_Gateway.VoiceProtocolType", Tr104VoiceProtocolType, 16, kRead},
    {"X_Gateway.VoiceProtocolGroup", Tr104VoiceProtocolGroup, kRead},
};

}  // namespace tr104ctl::rows
