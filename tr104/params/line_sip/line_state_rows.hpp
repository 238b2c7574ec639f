// The rows of the line state parameters (see catalogue.hpp): enabling,
// registering and naming a line, and what the port status blocks of both
// stacks say about it. The library binds them, and the simulated voice process
// serves the plain fields from them.
#pragma once

#include "tr104/commands/line_sip.hpp"
#include "tr104/commands/media.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/kinds/status.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace tr104::line_sip {

using param::u32;

// Any nonzero enable word is enabled.
inline constexpr kinds::Mapped<char> kEnableTexts{
    {{0, "Disabled"}}, {"Enabled", true}, {{1, "Enabled"}, {0, "Disabled"}}, kinds::kRefused};
inline constexpr kinds::FieldTexts<char> kEnableMessages{.getFail = {"get Line Enable error.\n"},
                                                         .badValue = {"line enable param error.\n"},
                                                         .sendFail = {"SET_LINE_ENABLE_ID msg snd failed.\n"}};

inline constexpr const char* kRegisterSendFail = "register or unregister msg snd failed.\n";

inline constexpr kinds::TextPair kSipRegTexts[] = {
    {"N/A", "Initializing"},        {"reg-ok", "Up"},         {"reg-ing", "Registering"},
    {"unreg-ing", "Unregistering"}, {"unreg-ok", "Disabled"}, {"reg-fail", "Error"},
    {"unreg-fail", "Error"},
};
inline constexpr kinds::TextPair kH248RegTexts[] = {
    {"INACTIVE", "Initializing"},   {"IDLE", "Up"},            {"REGING", "Registering"},
    {"LOCAL_REG", "Unregistering"}, {"LINE_FAIL", "Disabled"}, {"REG_FAIL", "Error"},
};

// The SIP server status is decided from the port state code and the registration text together:
// the first rule whose code range holds the code and whose text (if any) is the registration text.
// Every code the rules leave open reports 2, as H.248 does for a state it does not name, so that a
// good get always writes a value.
struct ServerRule {
    u32 lo;
    u32 hi;
    const char* regText;  // none: any text
    u32 status;
};
inline constexpr u32 kAnyCode = ~u32{0};
inline constexpr ServerRule kSipServerRules[] = {
    {0, 0, nullptr, 0}, {3, 8, nullptr, 2}, {11, 11, nullptr, 2}, {0, kAnyCode, "reg-ok", 1}, {12, 12, nullptr, 5},
};
inline constexpr u32 kSipServerOtherwise = 2;

struct SipServerStatus {
    using Record = SipLineRecord;
    using Value = u32;
    kinds::Outcome read(const SipLineRecord& rec, u32, u32* out) const noexcept {
        u32 status = kSipServerOtherwise;
        for (const ServerRule& r : kSipServerRules)
            if (rec.nPortState >= r.lo && rec.nPortState <= r.hi &&
                (r.regText == nullptr || kinds::fieldIs(rec.aRegStatus, r.regText))) {
                status = r.status;
                break;
            }
        *out = status;
        return kinds::Outcome::Written;
    }
};

inline constexpr kinds::TextPair kCallTexts[] = {
    {"Idle", "Idle"}, {"Calling", "Calling"}, {"Ringing", "Ringing"},
    {"Call Setuping", "Connecting"}, {"Call Setup", "InCall"}, {"Call Hold", "Hold"},
};
inline constexpr kinds::TextCode kSessionTypes[] = {
    {"Idle", 0},
    {"Detecting", 1}, {"Dial Timeout", 1}, {"Calling", 1}, {"Call Failed", 1}, {"Call Setup", 1}, {"Call End", 1},
    {"Call Hold", 1}, {"Call Setuping", 1}, {"Terminate", 1}, {"Dialing", 1}, {"Ringing", 1},
    {"Fax Setup", 3}, {"Fax Calling", 3}, {"Fax Setuping", 3},
};

}  // namespace tr104::line_sip

namespace tr104::rows {

// ------------------------------------------------------------- enable

struct Tr104LineEnable {
    static constexpr kinds::Field<&SipLineRecord::nLineEnable, kinds::Mapped<char>> sip{
        "pLineEnable", kinds::kLineOneOrTwo, {cmd::GET_LINE_ENABLE_ID, cmd::SET_LINE_ENABLE_ID},
        line_sip::kEnableTexts, line_sip::kEnableMessages};
    static constexpr kinds::Field<&H248LineEnableRecord::nLineEnable, kinds::Mapped<char>> h248{
        "pLineEnable", kinds::kLineOneOrTwo, {cmd::GET_LINE_ENABLE_H248, cmd::SET_LINE_ENABLE_H248},
        line_sip::kEnableTexts, line_sip::kEnableMessages};
};

// ----------------------------------------------------------- register

struct Tr104LineRegister {
    static constexpr kinds::Register<SipLineRecord> sip{"pLineRegister", cmd::REGISTER_LINE_ID,
                                                        cmd::UNREGISTER_LINE_ID, line_sip::kRegisterSendFail};
    static constexpr kinds::Register<H248LineRegisterRecord> h248{
        "pLineRegister", cmd::H248_REGISTER_LINE_ID, cmd::H248_UNREGISTER_LINE_ID, line_sip::kRegisterSendFail};
};

// ------------------------------------------------------- display name

struct Tr104LineDisplayName {
    static constexpr kinds::Field<&SipLineRecord::aDisplayName, kinds::Text> sip{
        "pLineDisplayName", kinds::kLineOneOrTwo, {cmd::GET_PORT_DISPLAY_NAME_ID, cmd::SET_PORT_DISPLAY_NAME_ID}, {},
        {.getFail = {"get Line Display name error.\n"}, .sendFail = {"SET_PORT_DISPLAY_NAME_ID msg snd failed.\n"}}};
    static constexpr param::Stub h248{};
};

// ------------------------------------------------- registration status

struct Tr104LineRegStatus {
    static constexpr kinds::Status<kinds::TranslatedText<SipLineRecord, 20, 7>> sip{
        "pLineRegStatus", cmd::GET_PORT_STATUS_ID,
        {&SipLineRecord::aRegStatus, line_sip::kSipRegTexts, kinds::UnknownText::LeaveUnwritten},
        kinds::OnSet::Refused,
        {{"get line[%d] register status failed.\n", kinds::With::Line},
         {"get Line [%d] Reg Status[%s]\n", kinds::With::LineValue}}};
    static constexpr kinds::Status<kinds::TranslatedText<H248PortStatusRecord, 105, 6>> h248{
        "pLineRegStatus", cmd::H248_GET_PORT_STATUS_ID,
        {&H248PortStatusRecord::aLineStatus, line_sip::kH248RegTexts, kinds::UnknownText::LeaveUnwritten},
        kinds::OnSet::Refused, {{"get line[%d] register status failed.\n", kinds::With::Line}}};
};

// ------------------------------------------------------- server status

struct Tr104LineServerStatus {
    static constexpr kinds::Status<line_sip::SipServerStatus> sip{
        "pLineServerStatus", cmd::GET_PORT_STATUS_ID, {}, kinds::OnSet::Refused,
        {{"get line[%d] server status failed.\n", kinds::With::Line},
         {"get Line [%d] Server Status[%d]\n", kinds::With::LineValue}}};
    static constexpr kinds::Status<kinds::ClassifiedText<H248PortStatusRecord, 105, 3>> h248{
        "pLineServerStatus", cmd::H248_GET_PORT_STATUS_ID,
        {&H248PortStatusRecord::aLineStatus, {{"INACTIVE", 0}, {"IDLE", 1}, {"REG_FAIL", 5}}, 2},
        kinds::OnSet::Refused, {{"get line[%d] server status failed.\n", kinds::With::Line}}};
};

// --------------------------------------------- call status and session type

struct Tr104LineCallStatus {
    static constexpr kinds::Status<kinds::TranslatedText<SipLineRecord, 40, 6>> sip{
        "pLineCallStatus", cmd::GET_PORT_STATUS_ID,
        {&SipLineRecord::aCallStatus, line_sip::kCallTexts, kinds::UnknownText::PassOn}, kinds::OnSet::Refused,
        {{"get line[%d] call status failed.\n", kinds::With::Line},
         {"get Line [%d] call Status[%s]\n", kinds::With::LineValue}}};
    static constexpr param::Stub h248{};
};

struct Tr104LineSessionType {
    static constexpr kinds::Status<kinds::ClassifiedText<SipLineRecord, 40, 15>> sip{
        "pLineSessionType", cmd::GET_PORT_STATUS_ID, {&SipLineRecord::aCallStatus, line_sip::kSessionTypes, 0},
        kinds::OnSet::Refused,
        {{"get line[%d] session type failed.\n", kinds::With::Line},
         {"get Line [%d] session type[%d]\n", kinds::With::LineValue}}};
    static constexpr kinds::Status<kinds::StatusMember<H248PortStatusRecord, std::int8_t, unsigned>> h248{
        "pLineSessionType", cmd::H248_GET_PORT_STATUS_ID, {&H248PortStatusRecord::cSessionType},
        kinds::OnSet::Refused, {{"get line[%d] session type failed.\n", kinds::With::Line}}};
};

// --------------------------------------------------------- hook status

struct Tr104LineHookStatus {
    static constexpr kinds::Status<kinds::PassedText<SipLineRecord, 20>> sip{
        "pLineHookStatus", cmd::GET_PORT_STATUS_ID, {&SipLineRecord::aHookStatus}, kinds::OnSet::Refused,
        {{"get line[%d] Hook status failed.\n", kinds::With::Line},
         {"get Line [%d] Hook Status[%s]\n", kinds::With::LineValue}}};
    static constexpr kinds::Status<kinds::PassedText<H248PortStatusRecord, 22>> h248{
        "pLineHookStatus", cmd::H248_GET_PORT_STATUS_ID, {&H248PortStatusRecord::aHookStatus}, kinds::OnSet::Refused,
        {{"get line[%d] Hook status failed.\n", kinds::With::Line},
         {"get Line [%d] Hook Status[%s]\n", kinds::With::LineValue}}};
};

// ------------------------------------------------ port and service state

// SIP reports the low-order byte of the port state word. H.248 accepts a set of the port status
// and of the service state and ignores it.
struct Tr104PortStatus {
    static constexpr kinds::Status<kinds::StatusMember<SipLineRecord, unsigned int, unsigned char>> sip{
        "pPortStatus", cmd::GET_PORT_STATUS_ID, {&SipLineRecord::nPortState}, kinds::OnSet::Refused,
        {{}, {"get Line [%d] Port Status[%d]\n", kinds::With::LineValue}}};
    static constexpr kinds::Status<kinds::StatusPerLine<H248PortStatusRecord, std::uint8_t, 3, unsigned char>> h248{
        "pPortStatus", cmd::H248_GET_PORT_STATUS_ID, {&H248PortStatusRecord::aPortStatus}, kinds::OnSet::Ignored,
        {{"get  PortStatus error \n"}, {"get *pPortStatus[%d]\n", kinds::With::Value}}};
};

// The service state is H.248's alone; SIP accepts the call without effect.
struct Tr104PortServiceState {
    static constexpr param::Stub sip{};
    static constexpr kinds::Status<kinds::StatusPerLine<H248PortStatusRecord, std::uint32_t, 3, unsigned>> h248{
        "pPortServiceState", cmd::H248_GET_PORT_STATUS_ID, {&H248PortStatusRecord::aServiceState},
        kinds::OnSet::Ignored,
        {{"get PortServiceState error \n"}, {"get *pPortServiceState[%d]\n", kinds::With::Value}}};
};

}  // namespace tr104::rows
