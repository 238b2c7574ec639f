// Media settings: the profile's dial and tone timers (seconds where the timer
// is a tone or no-answer time).
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kMedia[] = {
    // The gateway's own. On SIP the start digit and dial tone timers are one setting.
    {"X_Gateway.Timers.StartDigitTimer", Tr104StartDigitTimer, kReadWrite},
    {"X_Gateway.Timers.DialToneTimer", Tr104DialToneTimer, kReadWrite},
    {"X_Gateway.Timers.ShortInterDigitTimer", Tr104ShortDigitTimer, kReadWrite},
    {"X_Gateway.Timers.LongInterDigitTimer", Tr104LongDigitTimer, kReadWrite},
    {"X_Gateway.Timers.BusyToneTimer", Tr104BusyToneTimer, kReadWrite},
    {"X_Gateway.Timers.HangingReminderToneTimer", Tr104HangingReminderToneTimer, kReadWrite},
    {"X_Gateway.Timers.NoAnswerTimer", Tr104NoAnswerTimer, kReadWrite},
    {"X_Gateway.Timers.CallWaitingRejectTimer", Tr104CallWaitingRejectTimer, kReadWrite | kSipOnly},
};

}  // namespace tr104ctl::rows
