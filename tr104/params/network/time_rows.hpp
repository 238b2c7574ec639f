// The time service's rows that are one field of an NTP record: the library binds them, and the
// simulated voice process serves them from its records.
#pragma once

#include "tr104/commands/network.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/network/records.hpp"

namespace tr104::rows {

struct Tr104TimeEnable {
    static constexpr kinds::Field<&NtpWord::ulValue, kinds::Number> common{
        "pTimeEnable", kinds::kNoLine, {cmd::GET_NTP_ENABLE_ID, cmd::SET_NTP_ENABLE_ID}, {},
        {.entry = {"nFlag[%d], pTimeEnable[%d]\n", kinds::With::FlagValue},
         .getFail = {"get TimeEnable error \n"},
         .sendFail = {"SET_NTP_ENABLE_ID msg snd failed.\n"},
         .trace = {"get TimeEnable [%d] \n", kinds::With::Value}}};
};
struct Tr104TimeStatus {
    static constexpr kinds::Field<&NtpRecord::aStatus, kinds::Text> common{
        "pTimeStatus", kinds::kNoLine, {cmd::GET_NTP_STATUS_ID, 0}, {},
        {.getFail = {"get TimeStatus error.\n"}, .trace = {"get TimeStatus [%s].\n", kinds::With::Value}}};
};
// A server name has at most 254 characters, also in the longer field of server 2.
struct Tr104TimeNtpServer1 {
    static constexpr kinds::Field<&NtpRecord::aServer1, kinds::Text> common{
        "pNtpServer1", kinds::kNoLine, {cmd::GET_NTP_SERVER1_ID, cmd::SET_NTP_SERVER1_ID}, {},
        {.entry = {"nFlag[%d], pNtpServer1[%s]\n", kinds::With::FlagValue},
         .getFail = {"get NTP Server 1 failed.\n"},
         .sendFail = {"SET_NTP_SERVER1_ID msg snd failed.\n"},
         .trace = {"get NTP Server 1 [%s].\n", kinds::With::Value}}};
};
struct Tr104TimeNtpServer2 {
    static constexpr kinds::Field<&NtpRecord::aServer2, kinds::TextOf<tr104::kNtpServerLimit + 1>> common{
        "pNtpServer2", kinds::kNoLine, {cmd::GET_NTP_SERVER2_ID, cmd::SET_NTP_SERVER2_ID}, {},
        {.entry = {"nFlag[%d], pNtpServer2[%s]\n", kinds::With::FlagValue},
         .getFail = {"get NTP Server 1 failed.\n"},
         .sendFail = {"SET_NTP_SERVER2_ID msg snd failed.\n"},
         .trace = {"get NTP Server 2 [%s].\n", kinds::With::Value}}};
};
}  // namespace tr104::rows
