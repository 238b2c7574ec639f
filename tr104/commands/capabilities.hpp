// Capability commands: read-only words of the voice service.
#pragma once

#include <cstdint>

namespace tr104::cmd {

// Numeric ids of the commands that ask the voice service for its capabilities; there are constants
// only, and being inline they are one entity across all sources that include them.
inline constexpr std::uint32_t GET_PROFILE_NUMBER_ID = 0x5E;
inline constexpr std::uint32_t GET_MAX_COUNT_PER_PROFILE_ID = 0x5F;
inline constexpr std::uint32_t GET_MAX_SESSIONS_PER_LINE_ID = 0x4070;
inline constexpr std::uint32_t GET_MAX_SESSIONS_ALL_LINES_ID = 0x4071;
inline constexpr std::uint32_t GET_RTCP_FLAG_ID = 0x4072;
inline constexpr std::uint32_t GET_RTP_REDUNDANCY_FLAG_ID = 0x4073;
inline constexpr std::uint32_t GET_VLAN_TAG_COUPLED_FLAG_ID = 0x4074;
inline constexpr std::uint32_t GET_FAX_T38_FLAG_ID = 0x4075;
inline constexpr std::uint32_t GET_FAX_PASS_THROUGH_FLAG_ID = 0x4076;
inline constexpr std::uint32_t GET_MODEM_PASS_THROUGH_FLAG_ID = 0x4077;
inline constexpr std::uint32_t GET_DIGIT_MAP_FLAG_ID = 0x4078;
inline constexpr std::uint32_t GET_NUMBERING_PLAN_FLAG_ID = 0x4079;
// Ids with the H248_ prefix repeat the order of 0x4070 to 0x4074 but not their low digits: the
// RTCP flag is 0x4072 above and 0x306C here. The fax, modem, digit map and numbering plan flags
// have no H248_ id in this list.
inline constexpr std::uint32_t H248_GET_MAX_SESSIONS_PER_LINE_ID = 0x306A;
inline constexpr std::uint32_t H248_GET_MAX_SESSIONS_ALL_LINES_ID = 0x306B;
inline constexpr std::uint32_t H248_GET_RTCP_FLAG_ID = 0x306C;
inline constexpr std::uint32_t H248_GET_RTP_REDUNDANCY_FLAG_ID = 0x306D;
inline constexpr std::uint32_t H248_GET_VLAN_TAG_COUPLED_FLAG_ID = 0x306E;

}  // namespace tr104::cmd
