// SIP user agent commands: domain and local port, the capability texts,
// registration timing, codec priority, the signalling DSCP mark, the
// transaction timers and the keep-alive; and the operator's extension
// settings: advance configuration (the fax configuration is the media
// family's SET_FAX_MODE_ID and GET_FAX_MODE_ID), PBX dialling, prompt tone,
// transfer codes, flash-only features, maximum wait delay and server type.
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_USER_AGENT_DOMAIN_ID = 0x4001;
inline constexpr std::uint32_t GET_USER_AGENT_DOMAIN_ID = 0x4002;
inline constexpr std::uint32_t SET_REG_INTERVAL_TIME_ID = 0x402a;
inline constexpr std::uint32_t GET_REG_INTERVAL_TIME_ID = 0x402b;
inline constexpr std::uint32_t SET_RE_REG_HEADER_ID = 0x402c;
inline constexpr std::uint32_t GET_RE_REG_HEADER_ID = 0x402d;
inline constexpr std::uint32_t SET_REG_RETRY_INTERVAL_ID = 0x402e;
inline constexpr std::uint32_t GET_REG_RETRY_INTERVAL_ID = 0x402f;
inline constexpr std::uint32_t SET_USE_CODEC_PRI_IN_SDP_ID = 0x4030;
inline constexpr std::uint32_t GET_USE_CODEC_PRI_IN_SDP_ID = 0x4031;
inline constexpr std::uint32_t SET_DSCP_MARK_ID = 0x4032;
inline constexpr std::uint32_t GET_DSCP_MARK_ID = 0x4033;
inline constexpr std::uint32_t GET_SIP_TIMER_ID = 0x4035;
inline constexpr std::uint32_t SET_TIMER_T1_ID = 0x4036;
inline constexpr std::uint32_t SET_TIMER_T2_ID = 0x4037;
inline constexpr std::uint32_t SET_TIMER_T4_ID = 0x4038;
inline constexpr std::uint32_t SET_LOCAL_PORT_ID = 0x403b;
inline constexpr std::uint32_t GET_LOCAL_PORT_ID = 0x403c;
inline constexpr std::uint32_t SET_KEEPALIVE_INTERVAL_ID = 0x4047;
inline constexpr std::uint32_t GET_KEEPALIVE_ID = 0x4048;
inline constexpr std::uint32_t ENABLE_KEEPALIVE_ID = 0x4049;
inline constexpr std::uint32_t DISABLE_KEEPALIVE_ID = 0x404a;
inline constexpr std::uint32_t SET_KEEPALIVE_TIMES_ID = 0x404b;
inline constexpr std::uint32_t GET_ROLE_STRING_ID = 0x407a;
inline constexpr std::uint32_t GET_SIP_EXTENSIONS_ID = 0x407b;
inline constexpr std::uint32_t GET_SIP_URI_SCHEMES_ID = 0x407d;
inline constexpr std::uint32_t GET_SIP_EVENT_SUBSCRIPTION_ID = 0x407e;

inline constexpr std::uint32_t SET_PBX_DAILING_ID = 0x4063;
inline constexpr std::uint32_t GET_PBX_DAILING_ID = 0x4064;
inline constexpr std::uint32_t SET_ADVANCE_CONFIG_ID = 0x406c;
inline constexpr std::uint32_t GET_ADVANCE_CONFIG_ID = 0x406d;
inline constexpr std::uint32_t SET_CALL_WAIT_ONLY_FLASH = 0x4094;
inline constexpr std::uint32_t GET_CALL_WAIT_ONLY_FLASH = 0x4095;
inline constexpr std::uint32_t SET_CALL_CONFERENCE_ONLY_FLASH = 0x4096;
inline constexpr std::uint32_t GET_CALL_CONFERENCE_ONLY_FLASH = 0x4097;
inline constexpr std::uint32_t SET_MWD_ID = 0x4098;
inline constexpr std::uint32_t GET_MWD_ID = 0x4099;
inline constexpr std::uint32_t SET_ATTENTED_TRANSFER_CODE = 0x409a;
inline constexpr std::uint32_t GET_ATTENTED_TRANSFER_CODE = 0x409b;
inline constexpr std::uint32_t SET_UNATTENT_TRANSFER_CODE = 0x409c;
inline constexpr std::uint32_t GET_UNATTENT_TRANSFER_CODE = 0x409d;
inline constexpr std::uint32_t SET_PROMPT_TONE_FLAG = 0x40a4;
inline constexpr std::uint32_t GET_PROMPT_TONE_FLAG = 0x40a5;
inline constexpr std::uint32_t GET_VOICE_SERVER_TYPE_ID = 0x40b7;
inline constexpr std::uint32_t SET_VOICE_SERVER_TYPE_ID = 0x40b8;

}  // namespace tr104::cmd
