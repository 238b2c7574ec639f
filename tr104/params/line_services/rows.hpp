// The rows of the line service parameters (see catalogue.hpp): the library
// binds them, and the simulated voice process serves their records from them.
#pragma once

#include "tr104/commands/line_services.hpp"
#include "tr104/kinds/answered.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/line_services/records.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace tr104::line_services {

using kinds::Lines;
using kinds::With;

// Caller ID mode, caller ID format and MCID take line 0 too.
inline constexpr Lines kLineUpToTwo{true, 0, param::kLineCount, true, 0};
// A caller ID mode get asks for line 1 when given line 0; a set sends line 0 as it stands.
inline constexpr Lines kCallerIdModeLines{true, 0, param::kLineCount, true, 1};
// The caller ID format record carries no line.
inline constexpr Lines kCallerIdFormatLines{true, 0, param::kLineCount, false, 0};

inline constexpr kinds::FieldTexts<unsigned> kErrorTexts{.getFail = {"get test result error \n"}};
inline constexpr kinds::FieldTexts<char> kPhraseTexts{.getFail = {"get test result error \n"}};

}  // namespace tr104::line_services

namespace tr104::rows {

// ------------------------------------------------------------ caller ID

// Modes 1 to 3 all mean caller ID is on; a set of 1 turns it on as FSK, any other value turns it off.
// Under H.248 caller ID is always on.
struct Tr104LineCallerIdFlag {
    static constexpr kinds::Field<&SipLineServiceRecord::ucCallerIdMode, kinds::Mapped<unsigned>> sip{
        "pLineCallerIdFlag", kinds::kLineOneOrTwo, {cmd::GET_CALLER_ID_ID, cmd::SET_CALLER_ID_ID},
        {{{0, 0}, {1, 1}, {2, 1}, {3, 1}}, {0, false}, {{1, 1}}, kinds::Fallback{false, 0}},
        {.entry = {"nFlag[%d], *pLineCallerIdFlag[%d], nLocate[2]=%d\n", kinds::With::FlagValueLine},
         .getFail = {"get line[%d] caller id flag failed.\n", kinds::With::Line},
         .unknown = {"unknown caller id mode.\n"},
         .sendFail = {"set line[%d] caller id flag msg snd failed.\n", kinds::With::Line}}};
    static constexpr kinds::AnsweredSetting onH248{"pLineCallerIdFlag", 1};
};

// SIP: "DISABLED" can be read but not written; an unknown mode reads as "FSK" and fails.
// H.248: one setting of the gateway, 8 is DTMF and anything else FSK; the set names its field by a mask.
struct Tr104CallerIdMode {
    static constexpr kinds::Field<&SipLineServiceRecord::ucCallerIdMode, kinds::Mapped<char>> sip{
        "pCallerIdMode", line_services::kCallerIdModeLines, {cmd::GET_CALLER_ID_ID, cmd::SET_CALLER_ID_ID},
        {{{0, "DISABLED"}, {1, "FSK"}, {2, "FSK"}, {3, "DTMF"}}, {"FSK", false}, {{1, "FSK"}, {3, "DTMF"}},
         kinds::kRefused},
        {.getFail = {"get line[%d] caller id mode failed.\n", kinds::With::Line},
         .badValue = {"param error, pCallerIdMode[%s]\n", kinds::With::Value},
         .sendFail = {"set line[%d] caller id mode msg snd failed.\n", kinds::With::Line},
         .trace = {"get Line[%d] CallerIdMode[%s]\n", kinds::With::LineValue}}};
    static constexpr kinds::Field<&H248CallerIdRecord::nCallerIdSignalling, kinds::Mapped<char>,
                                  kinds::Preset<&H248CallerIdRecord::usMask>>
        h248{"pCallerIdMode", kinds::kNoLine, {cmd::GET_CALLID_PARAM, cmd::SET_CALLID_PARAM},
             {{{8, "DTMF"}}, {"FSK", true}, {{0, "FSK"}, {8, "DTMF"}}, kinds::kRefused},
             {.getFail = {"get param failed\n"},
              .badValue = {"param error, pCallerIdMode[%s]\n", kinds::With::Value},
              .sendFail = {"send msg SET_CALLID_PARAM failed\n"}},
             {.value = kH248CallerIdSignallingMask}};
};

// The format number is the voice process's; it is passed through unchecked. A null value is refused
// without a line. The implementation is Tr104CallerIdFormatSip, not the common function's name + Sip.
struct Tr104SetCalleridFormat {
    static constexpr kinds::Field<&CallerIdFormatRecord::nFormat, kinds::Number> sip{
        nullptr, line_services::kCallerIdFormatLines, {cmd::GET_CALLER_ID_FORMAT_ID, cmd::SET_CALLER_ID_FORMAT_ID}, {},
        {.getFail = {"get line[%d] caller id format failed.\n", kinds::With::Line},
         .sendFail = {"set line[%d] caller id format msg snd failed.\n", kinds::With::Line},
         .badFlag = {"Tr104CallerIdFormatSip param error, nFlag[%d]\n"}}};
    static constexpr auto onSip = &::Tr104CallerIdFormatSip;
    static constexpr std::nullptr_t onH248 = nullptr;
};

// ------------------------------------------- call waiting and three-way calling

struct Tr104LineCallWaitingFlag {
    static constexpr kinds::Field<&SipLineServiceRecord::ucCallWaiting, kinds::LowByte> sip{
        "pLineCallWaitingFlag", kinds::kLineOneOrTwo, {cmd::GET_CALL_WAITING_ID, cmd::SET_CALL_WAITING_ID}, {},
        {.getFail = {"get line[%d] call waiting flag failed.\n", kinds::With::Line},
         .sendFail = {"set line[%d] call waiting flag msg snd failed.\n", kinds::With::Line},
         .trace = {"get line[%d] call waiting flag [%d].\n", kinds::With::LineValue}}};
    static constexpr param::Stub h248{};
};

struct Tr104LineCall3wayFlag {
    static constexpr kinds::Field<&SipLineServiceRecord::ucConference, kinds::LowByte> sip{
        "pLineCall3wayFlag", kinds::kLineOneOrTwo, {cmd::GET_CONFERENCE_FLAG_ID, cmd::SET_CONFERENCE_FLAG_ID}, {},
        {.getFail = {"get line[%d] call 3 way flag failed.\n", kinds::With::Line},
         .sendFail = {"set line[%d] call 3 way flag msg snd failed.\n", kinds::With::Line}}};
};

// A line with three-way calling holds two sessions.
struct Tr104LineMaxSessions {
    static constexpr kinds::Field<&SipLineServiceRecord::ucConference, kinds::Mapped<unsigned>> sip{
        "pLineMaxSessions", kinds::kLineOneOrTwo, {cmd::GET_CONFERENCE_FLAG_ID, cmd::SET_CONFERENCE_FLAG_ID},
        {{{0, 1}}, {2, true}, {{0, 1}, {1, 2}}, kinds::kRefused},
        {.getFail = {"get line[%d] max sessions failed.\n", kinds::With::Line},
         .badValue = {"param error, line[%d] max sessions is[%d] excess to 2\n", kinds::With::LineValue},
         .sendFail = {"set line[%d] call conference flag msg snd failed.\n", kinds::With::Line}}};
    static constexpr param::Stub h248{};
};

// ------------------------------------------------------------- hotline

struct Tr104LineHotlineNum {
    static constexpr kinds::Field<&SipLineRecord::aTextValue, kinds::Text> sip{
        "pLineHotlineNum", kinds::kLineOneOrTwo, {cmd::GET_HOTLINE_NUM_ID, cmd::SET_HOTLINE_NUM_ID}, {},
        {.getFail = {"get line[%d] HotlineNum failed.\n", kinds::With::Line},
         .badValue = {"param error, line HotlineNum len too long\n"},
         .sendFail = {"set line[%d] HotlineNum msg snd failed.\n", kinds::With::Line}}};
};

struct Tr104LineHotlineDelay {
    static constexpr kinds::Field<&SipLineRecord::nHotlineDelay, kinds::Number> sip{
        "pLineHotlineDelay", kinds::kLineOneOrTwo, {cmd::GET_HOTLINE_DELAY_ID, cmd::SET_HOTLINE_DELAY_ID}, {},
        {.getFail = {"get line[%d] HotlineDelay failed.\n", kinds::With::Line},
         .sendFail = {"set line[%d] HotlineDelay msg snd failed.\n", kinds::With::Line}}};
};

// ------------------------------------------------------------ read only

struct Tr104MCidService {
    static constexpr kinds::Field<&SipMcidRecord::nMcidService, kinds::Number> sip{
        "pMCidService", line_services::kLineUpToTwo, {cmd::GET_MCID_SERVICE_ID, 0}, {},
        {.getFail = {"get mcid-service error \n"}}};
};

struct Tr104DialTonePattern {
    static constexpr param::Constant sip{"pDialTonePattern", 0};
};
struct Tr104NoDialingBehaviour {
    static constexpr param::Constant sip{"pNoDialingBehaviour", 0};
};

struct Tr104RegisterErrorCode {
    static constexpr kinds::Field<&SipLineErrorRecord::nErrorCode, kinds::Number> sip{
        "pRegistResult", kinds::kLineOneOrTwo, {cmd::GET_REGISTER_ERROR_CODE_ID, 0}, {}, line_services::kErrorTexts};
};
struct Tr104PortStatusErrorCode {
    static constexpr kinds::Field<&SipLineErrorRecord::nErrorCode, kinds::Number> sip{
        "pRegistResult", kinds::kLineOneOrTwo, {cmd::GET_PORT_STATUS_ERROR_CODE_ID, 0}, {}, line_services::kErrorTexts};
};
// A phrase that fills its field is handed on cut to 63 characters, terminated.
struct Tr104RegisterErrorPharse {
    static constexpr kinds::Field<&SipLineErrorRecord::aErrorPhrase, kinds::Text> sip{
        "pRegFailReason", kinds::kLineOneOrTwo, {cmd::GET_REGISTER_ERROR_PHRASE_ID, 0}, {},
        line_services::kPhraseTexts};
};
struct Tr104PortStatusErrorPharse {
    static constexpr kinds::Field<&SipLineErrorRecord::aErrorPhrase, kinds::Text> sip{
        "pRegFailReason", kinds::kLineOneOrTwo, {cmd::GET_PORT_STATUS_ERROR_PHRASE_ID, 0}, {},
        line_services::kPhraseTexts};
};

}  // namespace tr104::rows
