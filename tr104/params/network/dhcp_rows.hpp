// The rows of the DHCP options 60 and 125 and of the PPPoE account (see
// catalogue.hpp): one field each of a masked record. The library binds them,
// and the simulated voice process serves the records' members from them.
#pragma once

#include "tr104/commands/network.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/network/records.hpp"
#include "tr104/params/network/secret.hpp"

namespace tr104::network {

inline constexpr kinds::Commands kOption60{cmd::GET_DHCP_OPTION60, cmd::SET_DHCP_OPTION60};
inline constexpr kinds::Commands kOption125{cmd::GET_DHCP_OPTION125, cmd::SET_DHCP_OPTION125};
inline constexpr kinds::Commands kPppoe{cmd::GET_PPPOE_PARAM, cmd::SET_PPPOE_PARAM};
inline constexpr const char* kOption60SendFail = "SET_DHCP_OPTION60 msg snd failed.\n";
inline constexpr const char* kOption125SendFail = "SET_DHCP_OPTION125 msg snd failed.\n";
inline constexpr const char* kPppoeSendFail = "SET_PPPOE_PARAM msg snd failed.\n";
// A number of 0 or more, compared as the signed member compares.
inline constexpr kinds::Number kNotNegative{0, 0x7fffffff};

// A set names the field it changes by its bit in the record's mask word.
using Option60Mask = kinds::Preset<&DhcpOption60Record::ulMask>;
using Option125Mask = kinds::Preset<&DhcpOption125Record::ulMask>;
using PppoeMask = kinds::Preset<&PppoeRecord::ulMask>;

// A field that may be set only while the value mode of option 60 is 0 (run in dhcp.cpp).
template <class FieldRow>
struct WhileModeZero {
    const FieldRow& field;
};

}  // namespace tr104::network

namespace tr104::rows {

struct Tr104DHCPOption60Enable {
    static constexpr kinds::Field<&tr104::DhcpOption60Record::ucEnable, kinds::LowBits, network::Option60Mask> common{
        "pOptionEnable", kinds::kNoLine, network::kOption60, {},
        {.entry = {"nFlag[%d], *pOptionEnable[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Option60 Enable flag  error\n"},
         .sendFail = {network::kOption60SendFail},
         .trace = {"get Option60 Enable[%d]\n", kinds::With::Value}},
        {.value = 0x1}};
};
struct Tr104DHCPOption60Type {
    static constexpr kinds::Field<&tr104::DhcpOption60Record::nType, kinds::Number, network::Option60Mask> common{
        "pOptionType", kinds::kNoLine, network::kOption60, network::kNotNegative,
        {.entry = {"nFlag[%d], *pOptionType[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Option60 type flag\terror\n"},
         .badValue = {"param error, *pOptionType[%d]\n", kinds::With::Value},
         .sendFail = {network::kOption60SendFail},
         .trace = {"get Option60 type[%d]\n", kinds::With::Value}},
        {.value = 0x4}};
};
struct Tr104DHCPOption60ValueMode {
    static constexpr kinds::Field<&tr104::DhcpOption60Record::nValueMode, kinds::Number, network::Option60Mask> common{
        "pOptionValueMode", kinds::kNoLine, network::kOption60, network::kNotNegative,
        {.entry = {"nFlag[%d], *pOptionValueMode[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Option60 mode  error\n"},
         .badValue = {"param error, *pOptionValueMode[%d]\n", kinds::With::Value},
         .sendFail = {network::kOption60SendFail},
         .trace = {"get Option60 mode[%d]\n", kinds::With::Value}},
        {.value = 0x8}};
};
struct Tr104DHCPOption60Value {
    // At most 130 characters in the 132-byte field.
    using Value = kinds::Field<&tr104::DhcpOption60Record::aValue, kinds::TextOf<131>, network::Option60Mask>;
    static constexpr Value value{"pOptionValue", kinds::kNoLine, network::kOption60, {},
                                 {.entry = {"nFlag[%d], *pOptionValue[%s]\n", kinds::With::FlagValue},
                                  .getFail = {"get Option60 value error\n"},
                                  .badValue = {"param error, option60  value len too long\n"},
                                  .sendFail = {network::kOption60SendFail},
                                  .trace = {"get Option60 value[%s]\n", kinds::With::Value}},
                                 {.value = 0x2}};
    static constexpr network::WhileModeZero<Value> common{value};
};
struct Tr104DHCPOption125Enable {
    static constexpr kinds::Field<&tr104::DhcpOption125Record::ucEnable, kinds::LowBits, network::Option125Mask> common{
        "pOptionEnable", kinds::kNoLine, network::kOption125, {},
        {.entry = {"nFlag[%d], *pOptionEnable[%d]\n", kinds::With::FlagValue},
         .getFail = {"get Option125 Enable flag  error\n"},
         .sendFail = {network::kOption125SendFail},
         .trace = {"get Option125  Enable[%d]\n", kinds::With::Value}},
        {.value = 0x1}};
};
struct Tr104DHCPOption125Value {
    static constexpr kinds::Field<&tr104::DhcpOption125Record::aValue, kinds::Text, network::Option125Mask> common{
        "pOptionValue", kinds::kNoLine, network::kOption125, {},
        {.entry = {"nFlag[%d], *pOptionValue[%s]\n", kinds::With::FlagValue},
         .getFail = {"get Option125 value flag  error\n"},
         .badValue = {"param error, option125 value len too long\n"},
         .sendFail = {network::kOption125SendFail},
         .trace = {"get Option125  value[%s]\n", kinds::With::Value}},
        {.value = 0x2}};
};
struct Tr104PPPoEEnable {
    static constexpr kinds::Field<&tr104::PppoeRecord::ulEnable, kinds::Flag, network::PppoeMask> common{
        "pPPPoEEnableFlag", kinds::kNoLine, network::kPppoe, {},
        {.entry = {"nFlag[%d], *pPPPoEEnableFlag[%d]\n", kinds::With::FlagValue},
         .getFail = {"get pppoe enable flag error\n"},
         .badValue = {"param error, pPPPoEEnableFlag[%d]\n", kinds::With::Value},
         .sendFail = {network::kPppoeSendFail},
         .trace = {"get PPPoEEnableFlag[%d]\n", kinds::With::Value}},
        {.value = 0x1}};
};
struct Tr104PPPoEAccount {
    static constexpr kinds::Field<&tr104::PppoeRecord::aAccount, kinds::Text, network::PppoeMask> common{
        "pPPPoEAccount", kinds::kNoLine, network::kPppoe, {},
        {.entry = {"nFlag[%d], pPPPoEAccount[%s]\n", kinds::With::FlagValue},
         .getFail = {"get pppoe account error!\n"},
         .badValue = {"param error, pPPPoEAccount is too long!"},
         .sendFail = {network::kPppoeSendFail},
         .trace = {"get pPPPoEAccount[%s]\n", kinds::With::Value}},
        {.value = 0x2}};
};
struct Tr104PPPoEPassword {
    static constexpr network::SecretText<tr104::PppoeRecord, 64> common{
        "pPPPoEPassword", &tr104::PppoeRecord::aPassword, &tr104::PppoeRecord::ulMask, 0x4, cmd::GET_PPPOE_PARAM,
        cmd::SET_PPPOE_PARAM, "nFlag[%d],pPPPoEPassword[%s]\n", "get pppoe password error!\n",
        "get pPPPoEPassword[%s]\n", "param error, pPPPoEPassword is too long!", network::kPppoeSendFail};
};

}  // namespace tr104::rows
