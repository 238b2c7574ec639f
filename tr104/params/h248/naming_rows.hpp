// The rows of the termination naming (see catalogue.hpp): the library binds
// them, and the simulated voice process serves the naming records' members
// from them. The members that are not one field of a record have small kinds
// of their own here, implemented in naming.cpp.
#pragma once

#include "tr104/commands/commands.hpp"
#include "tr104/params/h248/kinds.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104/tr104.h"

namespace tr104::h248 {

namespace cmd = tr104::cmd;

inline constexpr Commands kPhyCommands{cmd::GET_PHY_NAME, cmd::SET_PHY_NAME};
inline constexpr Commands kEphCommands{cmd::GET_EPH_NAME, cmd::SET_EPH_NAME};
inline constexpr Commands kEphGet{cmd::GET_EPH_NAME, 0};
inline constexpr const char* kPhySendFail = "send msg SET_PHY_NAME failed\n";
inline constexpr const char* kEphSendFail = "send msg SET_EPH_NAME failed\n";
inline constexpr Number kStartValue{0, 65535};
inline constexpr Number kAddLen{1, 5};

inline constexpr Say<char> kPrefixTooLong{"param error, pPrefix is too long\n"};
inline constexpr Say<char> kPrefixTrace{"nFlag[%d], pPrefix[%s]\n", With::FlagValue};
inline constexpr Say<u32> kStartBad{"param error, pStartValue[%d]\n", With::Value};
inline constexpr Say<u32> kStartTrace{"nFlag[%d], pStartValue[%d]\n", With::FlagValue};
inline constexpr Say<u32> kAddLenBad{"param error, pAddLen[%d]\n", With::Value};
inline constexpr Say<u32> kAddLenTrace{"nFlag[%d], pAddLen[%d]\n", With::FlagValue};
inline constexpr Say<u32> kUniformBad{"param error, pUniform[%d]\n", With::Value};
inline constexpr Say<u32> kUniformTrace{"nFlag[%d], pUniform[%d]\n", With::FlagValue};

// The identifier of line n lies in the n-th slot of the record: the line chooses the field, so this
// member is not one fixed member of its record.
struct LineTermId {
    using Value = char;
};
int run(const LineTermId&, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;

// The number of ephemeral names, from the rule's start and end.
struct EphNumber {
    using Value = u32;
};
int run(const EphNumber&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept;

}  // namespace tr104::h248

namespace tr104::rows {

using namespace tr104::h248;
using tr104::EphNameRecord;
using tr104::PhyNameRecord;

struct Tr104PhysicalTermIDPrefix {
    static constexpr GatewayField<&PhyNameRecord::aPrefix, Text> h248{
        "pPrefix", kPhyCommands, kPhyPrefixBit, 0, {}, texts(kPrefixTooLong, kPhySendFail, kPrefixTrace)};
};
struct Tr104PhysicalTermIDStartVlaue {
    static constexpr GatewayField<&PhyNameRecord::nStart, Number> h248{
        "pStartValue", kPhyCommands, kPhyStartBit, 0, kStartValue, texts(kStartBad, kPhySendFail, kStartTrace)};
};
struct Tr104PhysicalTermIDAddLen {
    static constexpr GatewayField<&PhyNameRecord::nAddLen, Number> h248{
        "pAddLen", kPhyCommands, kPhyAddLenBit, 0, kAddLen, texts(kAddLenBad, kPhySendFail, kAddLenTrace)};
};
struct Tr104PhysicalTermIDUniform {
    static constexpr GatewayField<&PhyNameRecord::nFillFlag, FillInverse> h248{
        "pUniform", kPhyCommands, kPhyFillBit, 0, {}, texts(kUniformBad, kPhySendFail, kUniformTrace)};
};
// The termination identifier parameter is the physical rule's prefix.
struct Tr104TermId {
    static constexpr SameAs<char> h248{&::Tr104PhysicalTermIDPrefix};
};
struct Tr104PhysicalTermId {
    static constexpr LineTermId h248{};
};

struct Tr104EphemeralTermIDPrefix {
    static constexpr GatewayField<&EphNameRecord::aPrefix, Text> h248{
        "pPrefix", kEphCommands, kEphPrefixBit, 0, {}, texts(kPrefixTooLong, kEphSendFail, kPrefixTrace)};
};
struct Tr104EphemeralTermIDStartVlaue {
    static constexpr GatewayField<&EphNameRecord::nStart, Number> h248{
        "pStartValue", kEphCommands, kEphStartBit, 0, kStartValue, texts(kStartBad, kEphSendFail, kStartTrace)};
};
struct Tr104EphemeralTermIDAddLen {
    static constexpr GatewayField<&EphNameRecord::nAddLen, Number> h248{
        "pAddLen", kEphCommands, kEphAddLenBit, 0, kAddLen, texts(kAddLenBad, kEphSendFail, kAddLenTrace)};
};
struct Tr104EphemeralTermIDUniform {
    static constexpr GatewayField<&EphNameRecord::ucFillFlag, FillInverse> h248{
        "pUniform", kEphCommands, kEphFillBit, 0, {}, texts(kUniformBad, kEphSendFail, kUniformTrace)};
};
struct Tr104EphemeralTermIDNumber {
    static constexpr EphNumber h248{};
};
// Line 0 is asked for as it is.
struct Tr104EphemeralTermIDName {
    static constexpr GatewayField<&EphNameRecord::aEphName, Text> h248{
        "pEphName", kEphGet, 0, 0, {}, {{}, nullptr, {"nFlag[%d], pEphName[%s], nLocate[2][%d]\n", With::FlagValueLine}},
        Lines{true, 0, kLineCount, true, 0}};
};
struct Tr104EphemeralTermIDFirstName {
    static constexpr GatewayField<&EphNameRecord::aFirstName, Text> h248{
        "pEphName", kEphGet, 0, 0, {}, {{}, nullptr, {"nFlag[%d], pEphName[%s]\n", With::FlagValue}}};
};

}  // namespace tr104::rows
