// SIP server commands: the records of the outbound proxy, registrar and proxy
// (primary and secondary, chosen by the record's server flag), and their
// change notifications.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_OUT_BOUND_CFG_ID = 0x4003;
inline constexpr std::uint32_t GET_OUT_BOUND_CFG_ID = 0x4004;
inline constexpr std::uint32_t SET_REGISTRAR_CFG_ID = 0x4005;
inline constexpr std::uint32_t GET_REGISTRAR_CFG_ID = 0x4006;
inline constexpr std::uint32_t REGISTRAR_CFG_CHANGED_ID = 0x4007;
inline constexpr std::uint32_t SET_PROXY_CFG_ID = 0x4008;
inline constexpr std::uint32_t GET_PROXY_CFG_ID = 0x4009;
inline constexpr std::uint32_t PROXY_CFG_CHANGED_ID = 0x400B;

}  // namespace tr104::cmd
