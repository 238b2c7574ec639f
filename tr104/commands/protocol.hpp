// Protocol commands: the voice process's protocol name and the switch to
// another protocol.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_NGN_PROTOCOL = 1;
inline constexpr std::uint32_t GET_VOICE_PROTOCOL_TYPE_ID = 2;

}  // namespace tr104::cmd
