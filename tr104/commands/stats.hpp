// Command ids of the call, signalling, RTP and session statistics, shared by
// the library and the simulated voice process.
#pragma once

#include <cstdint>

namespace tr104::cmd {

// Call and signalling counters of a line (SIP) and of a line and the gateway (H.248).
inline constexpr std::uint32_t GET_LINE_STATS_ID = 0x40df;
inline constexpr std::uint32_t RESET_LINE_STATS_ID = 0x40de;
inline constexpr std::uint32_t GET_H248_STATS_ID = 0x3069;
inline constexpr std::uint32_t RESET_H248_STATS_ID = 0x3068;

// The local RTP port and the far end of a call session (SIP).
inline constexpr std::uint32_t GET_SESSION_RTP_PORT_ID = 0x40dc;
inline constexpr std::uint32_t GET_SESSION_FAR_END_ID = 0x40dd;

// RTP figures of a line, its 15-minute interval figures, and the times of its call session.
inline constexpr std::uint32_t GET_LINE_RTP_STATS_ID = 0x54;
inline constexpr std::uint32_t GET_INTERVAL_STATS_ID = 0x55;
inline constexpr std::uint32_t GET_SESSION_START_TIME_ID = 0x56;
inline constexpr std::uint32_t GET_SESSION_END_TIME_ID = 0x57;
inline constexpr std::uint32_t GET_SESSION_DURATION_ID = 0x58;

// The session timer settings.
inline constexpr std::uint32_t SET_SESSION_TIMER_PARAM_ID = 0x40a6;
inline constexpr std::uint32_t GET_SESSION_TIMER_PARAM_ID = 0x40a7;

}  // namespace tr104::cmd
