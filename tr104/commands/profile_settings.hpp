// Profile setting commands: the number of lines, the SIP digit map (chunks,
// enable, match mode), the H.248 match mode, the WAN name, the local RTP ports
// of both stacks (the DSCP mark commands are the SIP agent's).
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t GET_NUMBER_OF_LINES_ID = 0x4085;
inline constexpr std::uint32_t H248_GET_NUMBER_OF_LINES_ID = 0x306F;
inline constexpr std::uint32_t SET_DIGITMAP_ID = 0x405D;
inline constexpr std::uint32_t GET_DIGITMAP_ID = 0x405E;
inline constexpr std::uint32_t ENABLE_DIGITMAP_ID = 0x405F;
inline constexpr std::uint32_t DISABLE_DIGITMAP_ID = 0x4060;
inline constexpr std::uint32_t GET_DIGITMAP_ENABLE_ID = 0x4084;
inline constexpr std::uint32_t SET_DigitMapMatchMode_ID = 0x4061;
inline constexpr std::uint32_t GET_DigitMapMatchMode_ID = 0x4062;
inline constexpr std::uint32_t H248_SET_MATCH_MODE_ID = 0x3040;
inline constexpr std::uint32_t H248_GET_MATCH_MODE_ID = 0x3041;
inline constexpr std::uint32_t GET_WAN_NAME_ID = 0x4086;
inline constexpr std::uint32_t SET_MIN_LOCAL_PORT_ID = 0x407F;
inline constexpr std::uint32_t GET_MIN_LOCAL_PORT_ID = 0x4080;
inline constexpr std::uint32_t SET_MAX_LOCAL_PORT_ID = 0x4081;
inline constexpr std::uint32_t GET_MAX_LOCAL_PORT_ID = 0x4082;
inline constexpr std::uint32_t H248_SET_RTP_PORT_ID = 0x3039;
inline constexpr std::uint32_t H248_GET_RTP_PORT_ID = 0x303A;

}  // namespace tr104::cmd
