// The device settings' rows that are one field of a record: the library binds them, and the
// simulated voice process serves them from its records.
#pragma once

#include "tr104/commands/network.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/device/records.hpp"

// The LED standard's one-byte record carries no line.
template <>
struct tr104::param::RecordLine<tr104::DeviceByte> {
    static void put(tr104::DeviceByte&, u32) noexcept {}
    static u32 get(const tr104::DeviceByte&) noexcept { return 0; }
};

namespace tr104::rows {

struct Tr104PrivateProtocolEnable {
    static constexpr kinds::Field<&DeviceWord::ulValue, kinds::Number> common{
        "pPriProEnable", kinds::kNoLine, {cmd::GET_PRI_PROTOCOL_CONFIG_ID, cmd::SET_PRI_PROTOCOL_CONFIG_ID}, {},
        {.entry = {"nFlag[%d], pPriProEnable[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Private Protocol Config error \n"},
         .sendFail = {"SET_PRI_PROTOCOL_CONFIG_ID msg snd failed.\n"},
         .trace = {"get Private Protocol Config[%d] \n", kinds::With::Value}}};
};
struct Tr104PrivateIgnoreClearCfgEnable {
    static constexpr kinds::Field<&DeviceWord::ulValue, kinds::Number> common{
        "pPriProICfgEnable", kinds::kNoLine,
        {cmd::GET_PRI_PROTOCOL_IGNORE_CLR_CFG_ID, cmd::SET_PRI_PROTOCOL_IGNORE_CLR_CFG_ID}, {},
        {.entry = {"nFlag[%d], pPriProICfgEnable[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Private Protocol ignore cfg error \n"},
         .sendFail = {"SET_PRI_PROTOCOL_IGNORE_CLR_CFG_ID msg snd failed.\n"},
         .trace = {"get Private Protocol ignore cfg [%d] \n", kinds::With::Value}}};
};
struct Tr104LedStandard {
    static constexpr kinds::Field<&DeviceByte::ucValue, kinds::ByteValue> common{
        "pLedStandard", kinds::kNoLine, {cmd::GET_LED_STANDARD, cmd::SET_LED_STANDARD}, {},
        {.entry = {"nFlag[%d], pLedStandard[%d]\n", kinds::With::FlagValue},
         .getFail = {"get LedStandard error \n"},
         .sendFail = {"SET_LED_STANDARD msg snd failed.\n"},
         .trace = {"get LedStandard [%d] \n", kinds::With::Value}}};
};

}  // namespace tr104::rows
