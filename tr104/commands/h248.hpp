// H.248 media gateway commands: the controllers and the gateway's identity,
// the termination naming rules, the heartbeat, the transaction timers and the
// registration, and the SIP register commands that the gateway's register
// parameter sends under SIP.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_MGC_CFG_ID = 0x3001;
inline constexpr std::uint32_t GET_MGC_CFG_ID = 0x3004;
inline constexpr std::uint32_t REG_MGC = 0x3005;
inline constexpr std::uint32_t UNREG_MGC = 0x3006;
inline constexpr std::uint32_t SET_MID = 0x3007;
inline constexpr std::uint32_t GET_MID = 0x3008;
inline constexpr std::uint32_t GET_LOCAL_PORT = 0x3013;
inline constexpr std::uint32_t SET_LOCAL_PORT = 0x3014;
inline constexpr std::uint32_t SET_MD5_PARAM = 0x304f;
inline constexpr std::uint32_t GET_MD5_PARAM = 0x3050;
inline constexpr std::uint32_t SIP_REGISTER_ID = 0x4027;
inline constexpr std::uint32_t SIP_UNREGISTER_ID = 0x4028;
inline constexpr std::uint32_t GET_SIP_SERVER_STATUS_ID = 0x4029;

inline constexpr std::uint32_t SET_PHY_NAME = 0x3037;
inline constexpr std::uint32_t GET_PHY_NAME = 0x3038;
inline constexpr std::uint32_t SET_EPH_NAME = 0x3035;
inline constexpr std::uint32_t GET_EPH_NAME = 0x3036;
inline constexpr std::uint32_t SET_SINGLE_USERNAME = 0x300a;
inline constexpr std::uint32_t GET_SINGLE_USERNAME = 0x300c;

inline constexpr std::uint32_t SET_ALIVE_PARAM = 0x3029;
inline constexpr std::uint32_t GET_ALIVE_PARAM = 0x302a;
inline constexpr std::uint32_t SET_TRANS_TIME = 0x3033;
inline constexpr std::uint32_t GET_TRANS_TIME = 0x3034;
inline constexpr std::uint32_t SET_REGMG_PARAM = 0x301d;
inline constexpr std::uint32_t GET_REGMG_PARAM = 0x301e;

}  // namespace tr104::cmd
