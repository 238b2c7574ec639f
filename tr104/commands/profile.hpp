// DSP profile and codec commands: the profiles of both stacks (get, create,
// set, bind), the current codec of a line, a SIP line's codec list entries and
// payload list, and the capability codecs' packetization periods.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t CREATE_PROFILE_ID = 0x4015;
inline constexpr std::uint32_t SET_PROFILE_CMD_ID = 0x4017;
inline constexpr std::uint32_t GET_PROFILE_ID = 0x4018;
inline constexpr std::uint32_t BIND_PROFILE_ID = 0x4019;
inline constexpr std::uint32_t CREATE_SET_BIND_PROFILE_ID = 0x401A;
inline constexpr std::uint32_t H248_CREATE_PROFILE_ID = 0x305F;
inline constexpr std::uint32_t H248_SET_PROFILE_ID = 0x3061;
inline constexpr std::uint32_t H248_GET_PROFILE_ID = 0x3062;
inline constexpr std::uint32_t H248_BIND_PROFILE_ID = 0x3063;
inline constexpr std::uint32_t GET_CURRENT_CODEC_ID = 0x40DB;
inline constexpr std::uint32_t SET_PAYLOAD_LIST_ID = 0x401C;
inline constexpr std::uint32_t SET_PORT_CODEC_LIST_UNIT_ID = 0x4023;
inline constexpr std::uint32_t GET_PORT_CODEC_LIST_UNIT_ID = 0x4024;
inline constexpr std::uint32_t GET_CODEC_PACKETIZATION_ID = 0x53;

}  // namespace tr104::cmd
