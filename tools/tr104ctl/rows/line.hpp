// Line state and identity of lines 1 and 2 of voice profile 1.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kLine[] = {
    // "Enabled" or "Disabled".
    {"VoiceProfile.1.Line.{i}.Enable", Tr104LineEnable, 16, kReadWrite},
    {"VoiceProfile.1.Line.{i}.Status", Tr104LineRegStatus, 32, kRead},
    {"VoiceProfile.1.Line.{i}.CallState", Tr104LineCallStatus, 48, kRead | kSipOnly},
    {"VoiceProfile.1.Line.{i}.CallingFeatures.CallerIDName", Tr104LineDisplayName, 66, kReadWrite | kSipOnly},
    // The gateway's own. Register: 1 registers the line, any other number unregisters it.
    {"X_Gateway.Line.{i}.Register", Tr104LineRegister, kWrite},
    {"X_Gateway.Line.{i}.ServerStatus", Tr104LineServerStatus, kRead},
    {"X_Gateway.Line.{i}.HookStatus", Tr104LineHookStatus, 32, kRead},
    {"X_Gateway.Line.{i}.PortStatus", Tr104PortStatus, kRead},
    {"X_Gateway.Line.{i}.SessionType", Tr104LineSessionType, kRead},
    {"X_Gateway.Line.{i}.PortServiceState", Tr104PortServiceState, kRead | kH248Only},
};

}  // namespace tr104ctl::rows
