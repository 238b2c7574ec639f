// The rows of the SIP user agent's parameters that are one field of a record
// the voice process keeps (the _SERVED lines of catalogue.hpp): the library
// binds them, and the simulated voice process serves their records from them.
#pragma once

#include <climits>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/sip_agent/kinds.hpp"
#include "tr104/params/sip_agent/records.hpp"

namespace tr104::sip_agent {

using kinds::Commands;
using kinds::With;

inline constexpr std::int32_t kSignedMax = INT_MAX;
inline constexpr Commands kAdvance{cmd::GET_ADVANCE_CONFIG_ID, cmd::SET_ADVANCE_CONFIG_ID};
inline constexpr Commands kFax{cmd::GET_FAX_MODE_ID, cmd::SET_FAX_MODE_ID};
inline constexpr kinds::ByteValue kByteFlag{0, 1};
inline constexpr kinds::Number kWordFlag{0, 1};
inline constexpr const char* kKeepAliveSendFail = " KeepAliveIOMsg msg snd failed.\n";

using AdvanceMask = kinds::Preset<&SipAdvanceConfigRecord::nConfigMask>;
using FaxMask = kinds::Preset<&SipFaxConfigRecord::nMask>;

}  // namespace tr104::sip_agent

namespace tr104::rows {

// ------------------------------------------------------------ user agent

// The domain travels in the host field of the server record, with nServerFlag and nUseIpOrHostname 0.
struct Tr104SipUserAgentDomain {
    static constexpr kinds::Field<&SipServerRecord::aHostAddr, kinds::TextOf<66>> sip{
        "pUserAgentDomain", kinds::kNoLine, {cmd::GET_USER_AGENT_DOMAIN_ID, cmd::SET_USER_AGENT_DOMAIN_ID}, {},
        {.getFail = {"Get UserAgentDomain error \n"}, .sendFail = {"SET_USER_AGENT_DOMAIN_ID msg snd failed.\n"}}};
};
// The low 16 bits of the caller's word go out, unchecked.
struct Tr104SipUserAgentPort {
    static constexpr kinds::Field<&SipRegistrationRecord::usUserAgentPort, kinds::LowBits> sip{
        "pUserAgentPort", kinds::kNoLine, {cmd::GET_LOCAL_PORT_ID, cmd::SET_LOCAL_PORT_ID}, {},
        {.getFail = {"get User Agent Port Error.\n"}, .sendFail = {"SET_LOCAL_PORT_ID msg snd failed.\n"}}};
};

// Read-only texts: role string and URI schemes refuse a set without a line, the extensions with one.
struct Tr104SipRoleString {
    static constexpr kinds::Field<&SipAgentTextRecord::aText, kinds::Text> sip{
        "pRoleString", kinds::kNoLine, {cmd::GET_ROLE_STRING_ID, 0}, {},
        {.getFail = {"getRoleString error \n"}, .badFlag = {}}};
};
struct Tr104SipExtensions {
    static constexpr kinds::Field<&SipAgentTextRecord::aText, kinds::Text> sip{
        "pExtensions", kinds::kNoLine, {cmd::GET_SIP_EXTENSIONS_ID, 0}, {},
        {.getFail = {"getSipExtensions error \n"}}};
};
struct Tr104SipURISchemes {
    static constexpr kinds::Field<&SipAgentTextRecord::aText, kinds::Text> sip{
        "pURISchemes", kinds::kNoLine, {cmd::GET_SIP_URI_SCHEMES_ID, 0}, {},
        {.getFail = {"getSipURISchemes error \n"}, .badFlag = {}}};
};

// --------------------------------------------------------- registration

struct Tr104SipRegistrationPeriod {
    static constexpr kinds::Field<&SipRegistrationRecord::nRegistrationPeriod, kinds::Number> sip{
        "pRegistrationPeriod", kinds::kNoLine, {cmd::GET_REG_INTERVAL_TIME_ID, cmd::SET_REG_INTERVAL_TIME_ID},
        kinds::Number{0, 65535},
        {.getFail = {"get param error \n"},
         .badValue = {"param error, pRegistrationPeriod [%d] is error\n", kinds::With::Value},
         .sendFail = {"SET_REG_INTERVAL_TIME_ID msg snd failed.\n"},
         .trace = {"get Registration Period[%d] \n", kinds::With::Value}}};
};
struct Tr104SipReRegistrationHeader {
    static constexpr kinds::Field<&SipRegistrationRecord::nReRegistrationHeader, kinds::SignedNumber> sip{
        "pReRegistrationHeader", kinds::kNoLine, {cmd::GET_RE_REG_HEADER_ID, cmd::SET_RE_REG_HEADER_ID},
        kinds::SignedNumber{0, sip_agent::kSignedMax},
        {.getFail = {"get Re Registartion Header error \n"},
         .badValue = {"param error, *pReRegistrationHeader[%d]\n", kinds::With::Value},
         .sendFail = {"SET_RE_REG_HEADER_ID msg snd failed.\n"}}};
};
struct Tr104SipRegisterRetryInterval {
    static constexpr kinds::Field<&SipRegistrationRecord::nRegisterRetryInterval, kinds::SignedNumber> sip{
        "pRegisterRetryInterval", kinds::kNoLine, {cmd::GET_REG_RETRY_INTERVAL_ID, cmd::SET_REG_RETRY_INTERVAL_ID},
        kinds::SignedNumber{1, sip_agent::kSignedMax},
        {.getFail = {"get Register Retry Interval error \n"},
         .badValue = {"param error, pRegisterRetryInterval[%d]\n", kinds::With::Value},
         .sendFail = {"SET_REG_RETRY_INTERVAL_ID msg snd failed.\n"}}};
};

// ------------------------------------------------------------- timers

struct Tr104SipTimerT1 {
    static constexpr kinds::Field<&SipTimerRecord::nTimerT1, kinds::Number> sip{
        "pProxyTimerT1", kinds::kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T1_ID}, kinds::Number{1, UINT_MAX},
        {.getFail = {"get Timer T1 error \n"},
         .badValue = {"param error, pProxyTimerT1[%d]\n", kinds::With::Value},
         .sendFail = {"SET_TIMER_T1_ID msg snd failed.\n"}}};
};
// T2 refuses 0 without a line.
struct Tr104SipTimerT2 {
    static constexpr kinds::Field<&SipTimerRecord::nTimerT2, kinds::Number> sip{
        "pProxyTimerT2", kinds::kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T2_ID}, kinds::Number{1, UINT_MAX},
        {.getFail = {"get Timer T2 error \n"}, .sendFail = {"SET_TIMER_T2_ID msg snd failed.\n"}}};
};
struct Tr104SipTimerT4 {
    static constexpr kinds::Field<&SipTimerRecord::nTimerT4, kinds::Number> sip{
        "pProxyTimerT4", kinds::kNoLine, {cmd::GET_SIP_TIMER_ID, cmd::SET_TIMER_T4_ID}, kinds::Number{1, UINT_MAX},
        {.getFail = {"get Timer T4 error \n"},
         .badValue = {"param error, pProxyTimerT4[%d]\n", kinds::With::Value},
         .sendFail = {"SET_TIMER_T4_ID msg snd failed.\n"}}};
};

// ---------------------------------------------------------- keep-alive

// 1 to 65535 inclusive, whatever the line says.
struct Tr104KeepAliveInterval {
    static constexpr kinds::Field<&SipKeepAliveRecord::nKeepAliveInterval, kinds::Number> sip{
        "pAliveInterval", kinds::kNoLine, {cmd::GET_KEEPALIVE_ID, cmd::SET_KEEPALIVE_INTERVAL_ID},
        kinds::Number{1, 65535},
        {.getFail = {"get keep alive interval error.\n"},
         .badValue = {"keep alive interval should more than 1 and less than 65535.\n"},
         .sendFail = {sip_agent::kKeepAliveSendFail}}};
};
struct Tr104KeepAliveTimes {
    static constexpr kinds::Field<&SipKeepAliveRecord::nKeepAliveTimes, kinds::Number> sip{
        "pAliveTimes", kinds::kNoLine, {cmd::GET_KEEPALIVE_ID, cmd::SET_KEEPALIVE_TIMES_ID}, kinds::Number{1, 65535},
        {.getFail = {"get keep alive timeout error.\n"},
         .badValue = {"keep alive time out should more than 1 and less than 65535.\n"},
         .sendFail = {sip_agent::kKeepAliveSendFail}}};
};

// ------------------------------------------------------ advance configuration

struct Tr104JINGCharMode {
    static constexpr kinds::Field<&SipAdvanceConfigRecord::usJingCharMode, kinds::Number, sip_agent::AdvanceMask> sip{
        "pJINGCharMode", kinds::kNoLine, sip_agent::kAdvance, sip_agent::kWordFlag,
        {.getFail = {"get JINGCharMode error \n"},
         .badValue = {"param error, pJINGCharMode [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_ADVANCE_CONFIG_JING_CHANGE msg snd failed.\n"}},
        {.value = CONFIG_FLAG_ADVANCE_CONFIG_JING_CHANGE}};
};
// The caller's byte, widened into the 32-bit field; a get gives the field's low-order byte.
struct Tr104CIDHeadField {
    static constexpr kinds::Field<&SipAdvanceConfigRecord::nCidHeadField, kinds::ByteValue, sip_agent::AdvanceMask> sip{
        "pCIDHeadField", kinds::kNoLine, sip_agent::kAdvance, sip_agent::kByteFlag,
        {.getFail = {"get CIDHeadField error \n"},
         .badValue = {"param error, pCIDHeadField [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_ADVANCE_CONFIG_CID_FETCHED msg snd failed.\n"}},
        {.value = CONFIG_FLAG_ADVANCE_CONFIG_CID_FETCHED}};
};
// A byte of its own.
struct Tr104CodecAndPtPriority {
    static constexpr kinds::Field<&SipAdvanceConfigRecord::ucCodecPtPriority, kinds::ByteValue, sip_agent::AdvanceMask>
        sip{"pCodecAndPtPriority", kinds::kNoLine, sip_agent::kAdvance, sip_agent::kByteFlag,
            {.getFail = {"get CodecAndPtPriority error \n"},
             .badValue = {"param error, pCodecAndPtPriority [%d] is error\n", kinds::With::Value},
             .sendFail = {"CONFIG_FLAG_ADVANCE_CONFIG_CODEC_PT_PRIORITY msg snd failed.\n"}},
            {.value = CONFIG_FLAG_ADVANCE_CONFIG_CODEC_PT_PRIORITY}};
};

// ---------------------------------------------------------- fax configuration

// The caller's byte, widened into the 32-bit field; a get gives the field's low-order byte.
struct Tr104FaxProcessMode {
    static constexpr kinds::Field<&SipFaxConfigRecord::nFaxProcessMode, kinds::ByteValue, sip_agent::FaxMask> sip{
        "pFaxProcessMode", kinds::kNoLine, sip_agent::kFax, sip_agent::kByteFlag,
        {.getFail = {"get FaxProcessMode error \n"},
         .badValue = {"param error, pFaxProcessMode [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_FAX_PROCESS_MODE msg snd failed.\n"}},
        {.value = CONFIG_FLAG_FAX_PROCESS_MODE}};
};
// As the process mode; a null value and a failed send are told by the result alone.
struct Tr104T38SDPType {
    static constexpr kinds::Field<&SipFaxConfigRecord::nT38SdpType, kinds::ByteValue, sip_agent::FaxMask> sip{
        nullptr, kinds::kNoLine, sip_agent::kFax, sip_agent::kByteFlag,
        {.getFail = {"get T38SDPType error \n"},
         .badValue = {"param error, pT38SDPType [%d] is error\n", kinds::With::Value}},
        {.value = CONFIG_FLAG_FAX_T38_SDP_TYPE}};
};
struct Tr104FaxModemAttrFlag {
    static constexpr kinds::Field<&SipFaxConfigRecord::nFaxModemSwitch, kinds::Number, sip_agent::FaxMask> sip{
        "pFaxModemAttrFlag", kinds::kNoLine, sip_agent::kFax, sip_agent::kWordFlag,
        {.getFail = {"get FaxModemAttrFlag error \n"},
         .badValue = {"param error, pFaxModemAttrFlag [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_FAX_FAX_MODEM_SWITCH msg snd failed.\n"},
         .trace = {"get FaxModemAttrFlag [%d] \n", kinds::With::Value}},
        {.value = CONFIG_FLAG_FAX_FAX_MODEM_SWITCH}};
};
struct Tr104EchoCancelAttrFlag {
    static constexpr kinds::Field<&SipFaxConfigRecord::nEchoCancelSwitch, kinds::Number, sip_agent::FaxMask> sip{
        "pEchoCancelAttrFlag", kinds::kNoLine, sip_agent::kFax, sip_agent::kWordFlag,
        {.getFail = {"get EchoCancelAttrFlag error \n"},
         .badValue = {"param error, pEchoCancelAttrFlag [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH msg snd failed.\n"}},
        {.value = CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH}};
};
struct Tr104SilenceSuppAttrFlag {
    static constexpr kinds::Field<&SipFaxConfigRecord::nSilenceSuppSwitch, kinds::Number, sip_agent::FaxMask> sip{
        "pSilenceSuppAttrFlag", kinds::kNoLine, sip_agent::kFax, sip_agent::kWordFlag,
        {.getFail = {"get SilenceSuppAttrFlag error \n"},
         .badValue = {"param error, pSilenceSuppAttrFlag [%d] is error\n", kinds::With::Value},
         .sendFail = {"CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH msg snd failed.\n"}},
        {.value = CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH}};
};

// -------------------------------------------------------------- transfer codes

// At most 19 characters of the caller's text go out in 20 zeroed bytes.
struct Tr104AttentedTransferCode {
    static constexpr kinds::Field<&SipTransferCodeRecord::aCode, kinds::CutText> sip{
        "pAttentedTransferCode", kinds::kNoLine, {cmd::GET_ATTENTED_TRANSFER_CODE, cmd::SET_ATTENTED_TRANSFER_CODE},
        {},
        {.getFail = {"get AttentedTransferCode error \n"},
         .sendFail = {"SET_ATTENTED_TRANSFER_CODE msg snd failed.\n"}}};
};
struct Tr104UnattentedTransferCode {
    static constexpr kinds::Field<&SipTransferCodeRecord::aCode, kinds::CutText> sip{
        "pUnattentedTransferCode", kinds::kNoLine, {cmd::GET_UNATTENT_TRANSFER_CODE, cmd::SET_UNATTENT_TRANSFER_CODE},
        {},
        {.getFail = {"get UnattentedTransferCode error \n"},
         .sendFail = {"SET_UNATTENT_TRANSFER_CODE msg snd failed.\n"}}};
};

}  // namespace tr104::rows
