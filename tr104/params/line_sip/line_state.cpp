// Line state and identity: enabling, registering and naming a line, and the
// registration, server, call, hook and port state that the voice process
// reports for it, under SIP and under H.248; and getLineStatus, with which
// other families read a SIP line's whole status block.
#include <cstring>

#include "tr104/params/line_sip/line_state_kinds.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace tr104::param {
namespace {

using tr104::H248LineEnableRecord;
using tr104::H248LineRegisterRecord;
using tr104::H248PortStatusRecord;
using tr104::kGetPortStatusH248;
using tr104::kGetPortStatusSip;

// ------------------------------------------------------------- enable

constexpr Codes<u32, 2> kEnableTexts{{{1, "Enabled"}, {0, "Disabled"}}, "Enabled"};  // any nonzero word is enabled
constexpr Texts kEnableMessages{"get Line Enable error.\n", "line enable param error.\n",
                                "SET_LINE_ENABLE_ID msg snd failed.\n", nullptr};

constexpr Field<SipLineRecord, Codes<u32, 2>> kLineEnableSip{
    "pLineEnable", Scope::Line, 0x40d5, 0x40d6, offsetof(SipLineRecord, nLineEnable), kEnableTexts, kEnableMessages};
constexpr Field<H248LineEnableRecord, Codes<u32, 2>> kLineEnableH248{
    "pLineEnable", Scope::Line, 0x3066, 0x3067, offsetof(H248LineEnableRecord, nLineEnable), kEnableTexts,
    kEnableMessages};

// ----------------------------------------------------------- register

constexpr const char* kRegisterSendFail = "register or unregister msg snd failed.\n";
constexpr Register<SipLineRecord> kLineRegisterSip{"pLineRegister", 0x4025, 0x4026, kRegisterSendFail};
constexpr Register<H248LineRegisterRecord> kLineRegisterH248{"pLineRegister", 0x3051, 0x3052, kRegisterSendFail};

// ------------------------------------------------------- display name

constexpr Field<SipLineRecord, Text<66>> kLineDisplayNameSip{
    "pLineDisplayName", Scope::Line, 0x40d3, 0x40d2, offsetof(SipLineRecord, aDisplayName), {},
    {"get Line Display name error.\n", nullptr, "SET_PORT_DISPLAY_NAME_ID msg snd failed.\n", nullptr}};

// ------------------------------------------------- registration status

constexpr StatusTexts kRegStatusMessages{"get line[%d] register status failed.\n", "get Line [%d] Reg Status[%s]\n"};
constexpr StatusTexts kRegStatusMessagesH248{kRegStatusMessages.getFail, nullptr};

constexpr TextPair kSipRegTexts[] = {
    {"N/A", "Initializing"},        {"reg-ok", "Up"},         {"reg-ing", "Registering"},
    {"unreg-ing", "Unregistering"}, {"unreg-ok", "Disabled"}, {"reg-fail", "Error"},
    {"unreg-fail", "Error"},
};
constexpr TextPair kH248RegTexts[] = {
    {"INACTIVE", "Initializing"},   {"IDLE", "Up"},            {"REGING", "Registering"},
    {"LOCAL_REG", "Unregistering"}, {"LINE_FAIL", "Disabled"}, {"REG_FAIL", "Error"},
};

constexpr Status kLineRegStatusSip{"pLineRegStatus", kGetPortStatusSip,
                                   TranslatedText{&SipLineRecord::aRegStatus, kSipRegTexts, Unknown::LeaveUnwritten},
                                   OnSet::Refused, kRegStatusMessages};
constexpr Status kLineRegStatusH248{
    "pLineRegStatus", kGetPortStatusH248,
    TranslatedText{&H248PortStatusRecord::aLineStatus, kH248RegTexts, Unknown::LeaveUnwritten}, OnSet::Refused,
    kRegStatusMessagesH248};

// ------------------------------------------------------- server status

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

constexpr u32 kAnyCode = ~u32{0};
constexpr ServerRule kSipServerRules[] = {
    {0, 0, nullptr, 0}, {3, 8, nullptr, 2}, {11, 11, nullptr, 2}, {0, kAnyCode, "reg-ok", 1}, {12, 12, nullptr, 5},
};
constexpr u32 kSipServerOtherwise = 2;

struct SipServerStatus {
    using Record = SipLineRecord;
    using Value = u32;
    Outcome read(const SipLineRecord& rec, u32, u32* out) const noexcept {
        u32 status = kSipServerOtherwise;
        for (const ServerRule& r : kSipServerRules)
            if (rec.nPortState >= r.lo && rec.nPortState <= r.hi &&
                (r.regText == nullptr || fieldIs(rec.aRegStatus, r.regText))) {
                status = r.status;
                break;
            }
        *out = status;
        return Outcome::Written;
    }
};

constexpr StatusTexts kServerStatusMessages{"get line[%d] server status failed.\n", "get Line [%d] Server Status[%d]\n"};

constexpr Status kLineServerStatusSip{"pLineServerStatus", kGetPortStatusSip, SipServerStatus{}, OnSet::Refused,
                                      kServerStatusMessages};
constexpr Status kLineServerStatusH248{
    "pLineServerStatus", kGetPortStatusH248,
    ClassifiedText{&H248PortStatusRecord::aLineStatus, {{"INACTIVE", 0}, {"IDLE", 1}, {"REG_FAIL", 5}}, 2},
    OnSet::Refused, {kServerStatusMessages.getFail, nullptr}};

// --------------------------------------------- call status and session type

constexpr TextPair kCallTexts[] = {
    {"Idle", "Idle"}, {"Calling", "Calling"}, {"Ringing", "Ringing"},
    {"Call Setuping", "Connecting"}, {"Call Setup", "InCall"}, {"Call Hold", "Hold"},
};
constexpr Status kLineCallStatusSip{"pLineCallStatus", kGetPortStatusSip,
                                    TranslatedText{&SipLineRecord::aCallStatus, kCallTexts, Unknown::PassOn},
                                    OnSet::Refused,
                                    {"get line[%d] call status failed.\n", "get Line [%d] call Status[%s]\n"}};

constexpr TextCode kSessionTypes[] = {
    {"Idle", 0},
    {"Detecting", 1}, {"Dial Timeout", 1}, {"Calling", 1}, {"Call Failed", 1}, {"Call Setup", 1}, {"Call End", 1},
    {"Call Hold", 1}, {"Call Setuping", 1}, {"Terminate", 1}, {"Dialing", 1}, {"Ringing", 1},
    {"Fax Setup", 3}, {"Fax Calling", 3}, {"Fax Setuping", 3},
};
constexpr StatusTexts kSessionTypeMessages{"get line[%d] session type failed.\n", "get Line [%d] session type[%d]\n"};

constexpr Status kLineSessionTypeSip{"pLineSessionType", kGetPortStatusSip,
                                     ClassifiedText{&SipLineRecord::aCallStatus, kSessionTypes, 0}, OnSet::Refused,
                                     kSessionTypeMessages};
constexpr Status kLineSessionTypeH248{"pLineSessionType", kGetPortStatusH248,
                                      Member<H248PortStatusRecord, std::int8_t, u32>{&H248PortStatusRecord::cSessionType},
                                      OnSet::Refused, {kSessionTypeMessages.getFail, nullptr}};

// --------------------------------------------------------- hook status

constexpr StatusTexts kHookStatusMessages{"get line[%d] Hook status failed.\n", "get Line [%d] Hook Status[%s]\n"};
constexpr Status kLineHookStatusSip{"pLineHookStatus", kGetPortStatusSip,
                                    PassedText<SipLineRecord, 20>{&SipLineRecord::aHookStatus}, OnSet::Refused,
                                    kHookStatusMessages};
constexpr Status kLineHookStatusH248{"pLineHookStatus", kGetPortStatusH248,
                                     PassedText<H248PortStatusRecord, 22>{&H248PortStatusRecord::aHookStatus},
                                     OnSet::Refused, kHookStatusMessages};

// ------------------------------------------------ port and service state

// SIP reports the low-order byte of the port state word.
constexpr Status kPortStatusSip{"pPortStatus", kGetPortStatusSip,
                                Member<SipLineRecord, unsigned int, unsigned char>{&SipLineRecord::nPortState},
                                OnSet::Refused, {nullptr, "get Line [%d] Port Status[%d]\n"}};
// H.248 accepts a set of the port status and of the service state and ignores it.
constexpr Status kPortStatusH248{"pPortStatus", kGetPortStatusH248,
                                 PerLine<H248PortStatusRecord, std::uint8_t, 3, unsigned char>{
                                     &H248PortStatusRecord::aPortStatus},
                                 OnSet::Ignored, {"get  PortStatus error \n", "get *pPortStatus[%d]\n", TraceArgs::Value}};
constexpr Status kPortServiceStateH248{
    "pPortServiceState", kGetPortStatusH248,
    PerLine<H248PortStatusRecord, std::uint32_t, 3, u32>{&H248PortStatusRecord::aServiceState}, OnSet::Ignored,
    {"get PortServiceState error \n", "get *pPortServiceState[%d]\n", TraceArgs::Value}};

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;


TR104_LINE_FIELD(Tr104LineEnableSip, kLineEnableSip)
TR104_LINE_FIELD(Tr104LineEnableH248, kLineEnableH248)
TR104_LINE_BOTH(Tr104LineEnable, char)

TR104_LINE_REGISTER(Tr104LineRegisterSip, kLineRegisterSip)
TR104_LINE_REGISTER(Tr104LineRegisterH248, kLineRegisterH248)
TR104_LINE_BOTH(Tr104LineRegister, unsigned int)

TR104_LINE_FIELD(Tr104LineDisplayNameSip, kLineDisplayNameSip)
TR104_LINE_STUB(Tr104LineDisplayNameH248, char)
TR104_LINE_BOTH(Tr104LineDisplayName, char)

TR104_LINE_FIELD(Tr104LineRegStatusSip, kLineRegStatusSip)
TR104_LINE_FIELD(Tr104LineRegStatusH248, kLineRegStatusH248)
TR104_LINE_BOTH(Tr104LineRegStatus, char)

TR104_LINE_FIELD(Tr104LineServerStatusSip, kLineServerStatusSip)
TR104_LINE_FIELD(Tr104LineServerStatusH248, kLineServerStatusH248)
TR104_LINE_BOTH(Tr104LineServerStatus, unsigned int)

TR104_LINE_FIELD(Tr104LineCallStatusSip, kLineCallStatusSip)
TR104_LINE_STUB(Tr104LineCallStatusH248, char)
TR104_LINE_BOTH(Tr104LineCallStatus, char)

TR104_LINE_FIELD(Tr104LineHookStatusSip, kLineHookStatusSip)
TR104_LINE_FIELD(Tr104LineHookStatusH248, kLineHookStatusH248)
TR104_LINE_BOTH(Tr104LineHookStatus, char)

TR104_LINE_FIELD(Tr104PortStatusSip, kPortStatusSip)
TR104_LINE_FIELD(Tr104PortStatusH248, kPortStatusH248)
TR104_LINE_BOTH(Tr104PortStatus, unsigned char)

TR104_LINE_FIELD(Tr104LineSessionTypeSip, kLineSessionTypeSip)
TR104_LINE_FIELD(Tr104LineSessionTypeH248, kLineSessionTypeH248)
TR104_LINE_BOTH(Tr104LineSessionType, unsigned int)

// The service state is H.248's alone; SIP accepts the call without effect.
TR104_LINE_STUB(Tr104PortServiceStateSip, unsigned int)
TR104_LINE_FIELD(Tr104PortServiceStateH248, kPortServiceStateH248)
TR104_EXPORT int Tr104PortServiceState(unsigned int nFlag, unsigned int* pValue, unsigned int* nLocate) noexcept {
    return dispatchH248SipAccepted<Tr104PortServiceStateH248>(nFlag, pValue, nLocate);
}

// The whole status block of a SIP line, for the families that read other fields of it. The port
// number is passed on unchecked.
TR104_EXPORT int getLineStatus(unsigned int unPort, SipLineRecord* pDspProfileParam) noexcept {
    static constexpr const char* fn = "getLineStatus";
    if (pDspProfileParam == nullptr) {
        TR104_DEBUG(fn, "get dsp profile param error for pDspProfileParam is null\n");
        return kBadArgument;
    }
    SipLineRecord rec = zeroed<SipLineRecord>();
    rec.nPort = unPort;
    if (fetch(fn, rec, kGetPortStatusSip, nullptr) != kOk) {
        TR104_DEBUG(fn, "get port[%d] status error\n", unPort);
        return kFailed;
    }
    std::memcpy(pDspProfileParam, &rec, sizeof rec);
    // The profile name is printed within its field.
    char name[sizeof rec.aProfileName + 1];
    copyTextOut(name, sizeof name, rec.aProfileName, sizeof rec.aProfileName);
    TR104_DEBUG(fn, "get port[%d] status:profilename:%s profileid:%d\n", rec.nPort, name, rec.nProfileIndex);
    return kOk;
}
