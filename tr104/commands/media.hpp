// Command ids of the media settings kept outside the DSP profiles: dial and
// tone timers, voice processing in the SIP line record, fax, voice-band data,
// T.38 enable and telephone events. The library and the simulated voice
// process both use these names.
#pragma once

#include <cstdint>

namespace tr104::cmd {

// Dial and tone timers.
inline constexpr std::uint32_t SET_SIG_TIMEOUT_ID = 0x404c;
inline constexpr std::uint32_t GET_SIG_TIMEOUT_ID = 0x404d;
inline constexpr std::uint32_t SET_INTER_DIGIT_TIMEOUT_ID = 0x405b;
inline constexpr std::uint32_t GET_INTER_DIGIT_TIMEOUT_ID = 0x405c;
inline constexpr std::uint32_t SET_TONE_TIMEOUT = 0x303b;  // H.248 tone and no-answer timers
inline constexpr std::uint32_t SET_DIG_TIMEOUT = 0x303c;   // H.248 start and inter-digit timers
inline constexpr std::uint32_t GET_TIMEOUT = 0x303d;       // H.248, every timer

// Voice processing in the SIP line record, and the H.248 echo canceller state.
inline constexpr std::uint32_t SET_MIN_JIT_VALUE_ID = 0x401d;
inline constexpr std::uint32_t GET_MIN_JIT_VALUE_ID = 0x401e;
inline constexpr std::uint32_t SET_MAX_JIT_VALUE_ID = 0x401f;
inline constexpr std::uint32_t GET_MAX_JIT_VALUE_ID = 0x4020;
inline constexpr std::uint32_t SET_JIT_MODE_ID = 0x4021;
inline constexpr std::uint32_t GET_JIT_MODE_ID = 0x4022;
inline constexpr std::uint32_t GET_LINE_ENABLE_H248 = 0x3066;

// Fax, voice-band data and T.38 enable.
inline constexpr std::uint32_t SET_FAX_MODE_ID = 0x403f;
inline constexpr std::uint32_t GET_FAX_MODE_ID = 0x4040;
inline constexpr std::uint32_t SET_T38_ENABLE_ID = 0x4041;
inline constexpr std::uint32_t GET_T38_ENABLE_ID = 0x4042;
inline constexpr std::uint32_t SET_VBD_ID = 0x4045;
inline constexpr std::uint32_t GET_VBD_ID = 0x4046;
inline constexpr std::uint32_t SET_FAX_MODE_H248 = 0x3025;
inline constexpr std::uint32_t GET_FAX_MODE_H248 = 0x3026;

// Telephone events, both stacks.
inline constexpr std::uint32_t SET_TEL_EVENT_PAYLOAD_ID = 0x2f;
inline constexpr std::uint32_t SET_2833_NEGO_STATE_ID = 0x31;
inline constexpr std::uint32_t GET_TEL_EVENT_ID = 0x32;

}  // namespace tr104::cmd
