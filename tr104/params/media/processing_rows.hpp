// The rows of the jitter buffer items of the SIP line record (the _SERVED lines
// of the voice processing catalogue): the library binds them
// (voice_processing.cpp), and the simulated voice process serves the line
// records from them.
#pragma once

#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace tr104::rows {

// The jitter buffer mode is cut to what its field holds (at most 9 characters), as the voice process
// expects it; the cut stays within the field. A get hands the field on terminated.
struct Tr104LineJitterBufferMode {
    static constexpr kinds::Field<&SipLineRecord::aJitterBufferMode, kinds::CutText> sip{
        "pLineJitMode",
        kinds::kLineOneOrTwo,
        {cmd::GET_JIT_MODE_ID, cmd::SET_JIT_MODE_ID},
        {},
        {.entry = {"nFlag[%d], pLineJitMode[%s], nLocate[2]=%d\n", kinds::With::FlagValueLine},
         .getFail = {"get Line jitter mode error.\n"},
         .trace = {"get line [%d], jitter mode[%s]\n", kinds::With::LineValue}}};
};

struct Tr104LineMaxJitterBufferValue {
    static constexpr kinds::Field<&SipLineRecord::nMaxJitterBuffer, kinds::Number> sip{
        "pLineMaxJitValue",
        kinds::kLineOneOrTwo,
        {cmd::GET_MAX_JIT_VALUE_ID, cmd::SET_MAX_JIT_VALUE_ID},
        {},
        {.entry = {"nFlag[%d], *pLineMaxJitValue[%d], nLocate[2]=%d\n", kinds::With::FlagValueLine},
         .getFail = {"get Line max jitter buffer value error.\n"},
         .sendFail = {"SET_MAX_JIT_VALUE_ID msg snd failed.\n"},
         .trace = {"get line [%d], max jitter buffer value[%d]\n", kinds::With::LineValue}}};
};

struct Tr104LineMinJitterBufferValue {
    static constexpr kinds::Field<&SipLineRecord::nMinJitterBuffer, kinds::Number> sip{
        "pLineMinJitValue",
        kinds::kLineOneOrTwo,
        {cmd::GET_MIN_JIT_VALUE_ID, cmd::SET_MIN_JIT_VALUE_ID},
        {},
        {.entry = {"nFlag[%d], *pLineMinJitValue[%d], nLocate[2]=%d\n", kinds::With::FlagValueLine},
         .getFail = {"get Line min jitter buffer value error.\n"},
         .sendFail = {"SET_MIN_JIT_VALUE_ID msg snd failed.\n"},
         .trace = {"get line [%d], min jitter buffer value[%d]\n", kinds::With::LineValue}}};
};

}  // namespace tr104::rows
