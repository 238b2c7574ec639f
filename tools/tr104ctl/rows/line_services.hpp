// Calling features of lines 1 and 2, the hotline, and the voice process's last
// registration and port-status errors of a line. Most exist only on SIP.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kLineServices[] = {
    // Under H.248 a get answers 1 and a set has no effect.
    {"VoiceProfile.1.Line.{i}.CallingFeatures.CallerIDEnable", Tr104LineCallerIdFlag, kReadWrite | kSetSipOnly},
    {"VoiceProfile.1.Line.{i}.CallingFeatures.CallWaitingEnable", Tr104LineCallWaitingFlag, kReadWrite | kSipOnly},
    // The gateway's own. The caller ID mode is "FSK" or "DTMF" (a get may give "DISABLED"); under H.248
    // it is one setting for the whole gateway. The caller ID format carries no line.
    {"X_Gateway.Line.{i}.CallerIdMode", Tr104CallerIdMode, 16, kReadWrite},
    {"X_Gateway.CallerIdFormat", Tr104SetCalleridFormat, kReadWrite | kSipOnly},
    {"X_Gateway.Line.{i}.ThreeWayCalling", Tr104LineCall3wayFlag, kReadWrite | kSipOnly},
    {"X_Gateway.Line.{i}.MaxSessions", Tr104LineMaxSessions, kReadWrite | kSipOnly},
    {"X_Gateway.Line.{i}.HotlineNumber", Tr104LineHotlineNum, 66, kReadWrite | kSipOnly},
    {"X_Gateway.Line.{i}.HotlineDelay", Tr104LineHotlineDelay, kReadWrite | kSipOnly},
    {"X_Gateway.Line.{i}.MCIDService", Tr104MCidService, kRead | kSipOnly},
    {"X_Gateway.DialTonePattern", Tr104DialTonePattern, kRead | kSipOnly},
    {"X_Gateway.NoDialingBehaviour", Tr104NoDialingBehaviour, kRead | kSipOnly},
    {"X_Gateway.Line.{i}.RegisterErrorCode", Tr104RegisterErrorCode, kRead | kSipOnly},
    {"X_Gateway.Line.{i}.RegisterErrorPhrase", Tr104RegisterErrorPharse, 64, kRead | kSipOnly},
    {"X_Gateway.Line.{i}.PortStatusErrorCode", Tr104PortStatusErrorCode, kRead | kSipOnly},
    {"X_Gateway.Line.{i}.PortStatusErrorPhrase", Tr104PortStatusErrorPharse, 64, kRead | kSipOnly},
};

}  // namespace tr104ctl::rows
