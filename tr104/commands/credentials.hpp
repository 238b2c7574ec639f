// Line identity commands: the directory number, the URI and the credentials
// of a SIP line, and the notifications of a changed number or changed
// credentials.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_TEL_NUM_ID = 0x40C6;
inline constexpr std::uint32_t GET_TEL_NUM_ID = 0x40C7;
inline constexpr std::uint32_t TEL_NUM_CHANGED_ID = 0x40CC;
inline constexpr std::uint32_t SET_USER_AUTHOR_ID = 0x40CD;
inline constexpr std::uint32_t GET_USER_AUTHOR_ID = 0x40CE;
inline constexpr std::uint32_t USER_AUTHOR_CHANGED_ID = 0x40CF;
inline constexpr std::uint32_t SET_LINE_URI_ID = 0x40D0;
inline constexpr std::uint32_t GET_LINE_URI_ID = 0x40D1;

}  // namespace tr104::cmd
