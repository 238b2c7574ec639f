// Line commands: enabling, registering and naming a line, and the port status
// blocks, of both stacks (the H.248 line enable get is named with the media
// commands, which read its echo canceller word).
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t GET_LINE_ENABLE_ID = 0x40D5;
inline constexpr std::uint32_t SET_LINE_ENABLE_ID = 0x40D6;
inline constexpr std::uint32_t SET_LINE_ENABLE_H248 = 0x3067;
inline constexpr std::uint32_t REGISTER_LINE_ID = 0x4025;
inline constexpr std::uint32_t UNREGISTER_LINE_ID = 0x4026;
inline constexpr std::uint32_t H248_REGISTER_LINE_ID = 0x3051;
inline constexpr std::uint32_t H248_UNREGISTER_LINE_ID = 0x3052;
inline constexpr std::uint32_t GET_PORT_DISPLAY_NAME_ID = 0x40D3;
inline constexpr std::uint32_t SET_PORT_DISPLAY_NAME_ID = 0x40D2;
inline constexpr std::uint32_t GET_PORT_STATUS_ID = 0x40D4;
inline constexpr std::uint32_t H248_GET_PORT_STATUS_ID = 0x300B;

}  // namespace tr104::cmd
