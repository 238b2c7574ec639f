// Command ids of the port physical settings, the line tests, the simulated
// call test and the test results, shared by the library and the simulated
// voice process.
#pragma once

#include <cstdint>

namespace tr104::cmd {

// Port settings, the same under both protocols.
inline constexpr std::uint32_t SET_PORT_DIAL_MODE_ID = 0x5c;
inline constexpr std::uint32_t GET_PORT_DIAL_MODE_ID = 0x5d;
inline constexpr std::uint32_t SET_KC_TYPE_ID = 0x201a;
inline constexpr std::uint32_t GET_KC_TYPE_ID = 0x201b;
inline constexpr std::uint32_t SET_CODEC_TIME_ID = 0x2001;  // the flash times
inline constexpr std::uint32_t GET_CODEC_TIME_ID = 0x2002;

// Port settings on the protocols' own records.
inline constexpr std::uint32_t SET_REVERSE_POLE_ID = 0x40d7;  // SIP line record
inline constexpr std::uint32_t GET_REVERSE_POLE_ID = 0x40d8;
inline constexpr std::uint32_t SET_PORT_DIAL_MODE_SIP_ID = 0x40e0;  // SIP line record
inline constexpr std::uint32_t GET_PORT_DIAL_MODE_SIP_ID = 0x40e1;
inline constexpr std::uint32_t SET_PORT_DIAL_MODE_H248_ID = 0x3070;  // H.248 port status record
inline constexpr std::uint32_t GET_PORT_DIAL_MODE_H248_ID = 0x3071;

// Line tests and the server registration test.
inline constexpr std::uint32_t SET_PORT_TEST_STATE_ID = 0x2015;
inline constexpr std::uint32_t GET_PORT_TEST_STATE_ID = 0x2016;
inline constexpr std::uint32_t SET_SERVER_TEST_STATE_ID = 0x49;
inline constexpr std::uint32_t GET_SERVER_TEST_STATE_ID = 0x4a;

// The simulated call test and its dial confirm.
inline constexpr std::uint32_t SET_SMULT_PARAM_ID = 0x33;
inline constexpr std::uint32_t GET_SMULT_PARAM_ID = 0x4c;
inline constexpr std::uint32_t SET_DIAL_CONFIRM_ID = 0x51;
inline constexpr std::uint32_t GET_DIAL_CONFIRM_ID = 0x52;

// Test results.
inline constexpr std::uint32_t GET_OUT_LINE_TEST_INFO_ID = 0x2018;
inline constexpr std::uint32_t GET_IN_LINE_TEST_INFO_ID = 0x2019;
inline constexpr std::uint32_t GET_DIAL_TONE_DRAW_TIME_ID = 0x59;  // the protocol's port record

}  // namespace tr104::cmd
