// Commands of the voice WAN interface, the time service and the gateway's own
// device settings (private channel, LED, POS and IPT numbers).
#pragma once

#include <cstdint>

namespace tr104::cmd {

// Addresses, DNS and the ACS URL.
inline constexpr std::uint32_t GET_DEVICE_IP_ID = 40;
inline constexpr std::uint32_t SET_DEVICE_IP_ID = 41;
inline constexpr std::uint32_t ADD_DNS_SERVER_ID = 77;
inline constexpr std::uint32_t GET_DNS_SERVER_ID = 78;
inline constexpr std::uint32_t GET_ACS_URL_ID = 80;

// VLANs: one get for both halves, one set command for either.
inline constexpr std::uint32_t GET_VLAN_ID = 44;
inline constexpr std::uint32_t SET_SIP_VLAN_ID = 43;
inline constexpr std::uint32_t SET_RTP_VLAN_ID = 43;

// DHCP and PPPoE.
inline constexpr std::uint32_t SET_DHCP_ENABLE_ID = 25;
inline constexpr std::uint32_t SET_DHCP_DISABLE_ID = 26;
inline constexpr std::uint32_t GET_DHCP_ENABLE_ID = 29;
inline constexpr std::uint32_t SET_DHCP_OPTION60 = 31;
inline constexpr std::uint32_t GET_DHCP_OPTION60 = 32;
inline constexpr std::uint32_t SET_DHCP_OPTION120 = 33;
inline constexpr std::uint32_t SET_DHCP_OPTION125 = 35;
inline constexpr std::uint32_t GET_DHCP_OPTION125 = 36;
inline constexpr std::uint32_t SET_PPPOE_PARAM = 38;
inline constexpr std::uint32_t GET_PPPOE_PARAM = 39;

// Time and NTP.
inline constexpr std::uint32_t GET_NTP_ENABLE_ID = 62;
inline constexpr std::uint32_t SET_NTP_ENABLE_ID = 63;
inline constexpr std::uint32_t GET_NTP_STATUS_ID = 64;
inline constexpr std::uint32_t GET_NTP_SERVER1_ID = 65;
inline constexpr std::uint32_t SET_NTP_SERVER1_ID = 66;
inline constexpr std::uint32_t GET_NTP_SERVER2_ID = 67;
inline constexpr std::uint32_t SET_NTP_SERVER2_ID = 68;
inline constexpr std::uint32_t GET_NTP_LocalTimeZone_ID = 69;
inline constexpr std::uint32_t SET_NTP_LocalTimeZone_ID = 70;
inline constexpr std::uint32_t GET_CURRENT_LOCAL_TIME_ID = 75;

// Private channel, LED, POS and IPT numbers.
inline constexpr std::uint32_t SET_PRI_IP_CFG_ID = 4;
inline constexpr std::uint32_t SET_PRI_PROTOCOL_CONFIG_ID = 5;
inline constexpr std::uint32_t GET_PRI_PROTOCOL_CONFIG_ID = 6;
inline constexpr std::uint32_t SET_PRI_PROTOCOL_IGNORE_CLR_CFG_ID = 7;
inline constexpr std::uint32_t GET_PRI_PROTOCOL_IGNORE_CLR_CFG_ID = 8;
inline constexpr std::uint32_t GET_VOIP_LED_STATUS_ID = 20;
inline constexpr std::uint32_t SET_LED_STANDARD = 21;
inline constexpr std::uint32_t GET_LED_STANDARD = 22;
inline constexpr std::uint32_t ADD_POS_NUM_ID = 52;
inline constexpr std::uint32_t DEL_POS_NUM_ID = 53;
inline constexpr std::uint32_t GET_POS_NUM_ID = 54;
inline constexpr std::uint32_t ADD_IPT_NUM_ID = 55;
inline constexpr std::uint32_t DEL_IPT_NUM_ID = 56;
inline constexpr std::uint32_t GET_IPT_NUM_ID = 57;

}  // namespace tr104::cmd
