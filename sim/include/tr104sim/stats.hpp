// The statistics of the simulated gateway: the call and signalling counters of
// each line, the H.248 gateway's signalling counters, the session values, the
// RTP and interval figures, the call sessions and the session timer settings.
// While a line's call is up, every read of its figures finds them grown a
// little, as on a gateway carrying a call. Tests reach the state through the
// handle installStats returns (under its mutex), e.g. to put a counter just
// below 2^32.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "tr104/params/stats/records.hpp"

namespace tr104sim {

class Store;

struct StatsState {
    std::mutex mutex;
    bool callUp[3] = {false, true, false};  // per line; line 1 is in a call from the start
    // Per line: the call counters and (SIP) the transaction counters.
    tr104::SipLineStatsRecord line[3]{};
    // H.248: the gateway's signalling counters (the call counters part is not used).
    tr104::H248StatsRecord gateway{};
    // Per line and session (0 and 1): the local RTP port and the far end.
    std::uint32_t localRtpPort[3][2]{};
    std::uint32_t farEndPort[3][2]{};
    std::uint8_t farEndAddress[3][2][4]{};
    // How many reset requests each line received.
    unsigned resets[3]{};
    // Per line: the RTP figures of the current or last call, and the call session.
    tr104::LineRtpStatsRecord rtp[3]{};
    tr104::SessionRecord session[3]{};
    unsigned rtpSteps[3]{};
    // The 15-minute intervals 0 to 16, each with the figures of both lines.
    tr104::IntervalStatsRecord interval[17]{};
    // The session timer settings.
    std::uint32_t sessionTimerFlag = 1;
    std::uint32_t sessionExpires = 1800;
};

// Installs the statistics handlers with a fresh state and returns it.
std::shared_ptr<StatsState> installStats(Store& store);

}  // namespace tr104sim
