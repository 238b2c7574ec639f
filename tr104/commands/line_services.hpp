// Line service commands: caller ID, call waiting, conference (three-way
// calling), caller ID format, hotline, MCID and the error records of a line
// (SIP), and the caller ID parameters of the gateway (H.248).
#pragma once

#include <cstdint>

namespace tr104::cmd {

inline constexpr std::uint32_t SET_CALLER_ID_ID = 0x40BA;
inline constexpr std::uint32_t GET_CALLER_ID_ID = 0x40BB;
inline constexpr std::uint32_t SET_CALL_WAITING_ID = 0x40BC;
inline constexpr std::uint32_t GET_CALL_WAITING_ID = 0x40BD;
inline constexpr std::uint32_t SET_CONFERENCE_FLAG_ID = 0x40C1;
inline constexpr std::uint32_t GET_CONFERENCE_FLAG_ID = 0x40C3;
inline constexpr std::uint32_t SET_CALLER_ID_FORMAT_ID = 0x40A2;
inline constexpr std::uint32_t GET_CALLER_ID_FORMAT_ID = 0x40A3;
inline constexpr std::uint32_t GET_MCID_SERVICE_ID = 0x40AD;
inline constexpr std::uint32_t GET_REGISTER_ERROR_CODE_ID = 0x40AE;
inline constexpr std::uint32_t GET_REGISTER_ERROR_PHRASE_ID = 0x40AF;
inline constexpr std::uint32_t GET_PORT_STATUS_ERROR_CODE_ID = 0x40B5;
inline constexpr std::uint32_t GET_PORT_STATUS_ERROR_PHRASE_ID = 0x40B6;
inline constexpr std::uint32_t SET_HOTLINE_NUM_ID = 0x40C8;
inline constexpr std::uint32_t GET_HOTLINE_NUM_ID = 0x40C9;
inline constexpr std::uint32_t SET_HOTLINE_DELAY_ID = 0x40CA;
inline constexpr std::uint32_t GET_HOTLINE_DELAY_ID = 0x40CB;
inline constexpr std::uint32_t SET_CALLID_PARAM = 0x3046;
inline constexpr std::uint32_t GET_CALLID_PARAM = 0x3047;

}  // namespace tr104::cmd
