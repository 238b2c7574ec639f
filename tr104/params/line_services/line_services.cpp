// The calling features of a line: caller ID, call waiting, three-way calling
// and the sessions that follow from it, the hotline, the MCID service, the
// dial tone and no-dialling settings, and the voice process's last
// registration and port-status errors. Most of them exist only on SIP; the
// H.248 stack has its own caller ID signalling setting for the whole gateway.
#include "tr104/params/line_services/records.hpp"
#include "tr104/params/line_services/service_kind.hpp"
#include "tr104/params/line_sip/records.hpp"

namespace tr104::param {
namespace {

using tr104::H248CallerIdRecord;
using tr104::SipLineErrorRecord;
using tr104::SipLineServiceRecord;
using tr104::SipMcidRecord;

// Caller ID mode, caller ID format and MCID take line 0 too.
constexpr Lines kLineUpToTwo{true, 0, kLineCount, true, 0};
// A caller ID mode get asks for line 1 when given line 0; a set sends line 0 as it stands.
constexpr Lines kCallerIdModeLines{true, 0, kLineCount, true, 1};
// The caller ID format record carries no line.
constexpr Lines kCallerIdFormatLines{true, 0, kLineCount, false, 0};

// The caller ID format, one word.
struct CallerIdFormatRecord {
    std::uint32_t nFormat;
};
static_assert(sizeof(CallerIdFormatRecord) == 4);

// ------------------------------------------------------------ caller ID

// Modes 1 to 3 all mean caller ID is on; a set of 1 turns it on as FSK, any other value turns it off.
constexpr Mapped<std::uint8_t, u32> kCallerIdOnOff{
    {{0, 0}, {1, 1}, {2, 1}, {3, 1}}, {0, false}, {{1, 1}}, Fallback{false, 0}};
constexpr Service<SipLineServiceRecord, Mapped<std::uint8_t, u32>> kLineCallerIdFlagSip{
    "pLineCallerIdFlag",
    kLineOneOrTwo,
    0x40bb,
    0x40ba,
    offsetof(SipLineServiceRecord, ucCallerIdMode),
    kCallerIdOnOff,
    ServiceTexts{}
        .withEntry({"nFlag[%d], *pLineCallerIdFlag[%d], nLocate[2]=%d\n", With::FlagValueLine})
        .withGetFail({"get line[%d] caller id flag failed.\n", With::Line})
        .withUnknown({"unknown caller id mode.\n"})
        .withSendFail({"set line[%d] caller id flag msg snd failed.\n", With::Line})};
// Under H.248 caller ID is always on.
constexpr AnsweredSetting kLineCallerIdFlagOnH248{"pLineCallerIdFlag", 1};

// "DISABLED" can be read but not written; an unknown mode reads as "FSK" and fails.
constexpr Mapped<std::uint8_t, char> kSipCallerIdModes{
    {{0, "DISABLED"}, {1, "FSK"}, {2, "FSK"}, {3, "DTMF"}}, {"FSK", false}, {{1, "FSK"}, {3, "DTMF"}}, kRefused};
constexpr Service<SipLineServiceRecord, Mapped<std::uint8_t, char>> kCallerIdModeSip{
    "pCallerIdMode",
    kCallerIdModeLines,
    0x40bb,
    0x40ba,
    offsetof(SipLineServiceRecord, ucCallerIdMode),
    kSipCallerIdModes,
    ServiceTexts{}
        .withGetFail({"get line[%d] caller id mode failed.\n", With::Line})
        .withBadValue({"param error, pCallerIdMode[%s]\n", With::Value})
        .withSendFail({"set line[%d] caller id mode msg snd failed.\n", With::Line})
        .withTrace({"get Line[%d] CallerIdMode[%s]\n", With::LineValue})};

constexpr Mapped<std::uint32_t, char> kH248CallerIdModes{
    {{8, "DTMF"}}, {"FSK", true}, {{0, "FSK"}, {8, "DTMF"}}, kRefused};
constexpr Service<H248CallerIdRecord, Mapped<std::uint32_t, char>> kCallerIdModeH248{
    "pCallerIdMode",
    kNoLine,
    0x3047,
    0x3046,
    offsetof(H248CallerIdRecord, nCallerIdSignalling),
    kH248CallerIdModes,
    ServiceTexts{}
        .withGetFail({"get param failed\n"})
        .withBadValue({"param error, pCallerIdMode[%s]\n", With::Value})
        .withSendFail({"send msg SET_CALLID_PARAM failed\n"}),
    {offsetof(H248CallerIdRecord, usMask), tr104::kH248CallerIdSignallingMask, sizeof(std::uint16_t)}};

// The format number is the voice process's; it is passed through unchecked. A null value is refused
// without a line.
constexpr Service<CallerIdFormatRecord, Number<>> kCallerIdFormatSip{
    nullptr,
    kCallerIdFormatLines,
    0x40a3,
    0x40a2,
    offsetof(CallerIdFormatRecord, nFormat),
    {},
    ServiceTexts{}
        .withGetFail({"get line[%d] caller id format failed.\n", With::Line})
        .withSendFail({"set line[%d] caller id format msg snd failed.\n", With::Line})
        .withBadFlag("Tr104CallerIdFormatSip param error, nFlag[%d]\n")};

// ------------------------------------------- call waiting and three-way calling

constexpr Service<SipLineServiceRecord, LowByte> kLineCallWaitingFlagSip{
    "pLineCallWaitingFlag",
    kLineOneOrTwo,
    0x40bd,
    0x40bc,
    offsetof(SipLineServiceRecord, ucCallWaiting),
    {},
    ServiceTexts{}
        .withGetFail({"get line[%d] call waiting flag failed.\n", With::Line})
        .withSendFail({"set line[%d] call waiting flag msg snd failed.\n", With::Line})
        .withTrace({"get line[%d] call waiting flag [%d].\n", With::LineValue})};

constexpr Service<SipLineServiceRecord, LowByte> kLineCall3wayFlagSip{
    "pLineCall3wayFlag",
    kLineOneOrTwo,
    tr104::kGetConferenceFlagSip,
    tr104::kSetConferenceFlagSip,
    offsetof(SipLineServiceRecord, ucConference),
    {},
    ServiceTexts{}
        .withGetFail({"get line[%d] call 3 way flag failed.\n", With::Line})
        .withSendFail({"set line[%d] call 3 way flag msg snd failed.\n", With::Line})};

// A line with three-way calling holds two sessions.
constexpr Mapped<std::uint8_t, u32> kSessionsOfConference{{{0, 1}}, {2, true}, {{0, 1}, {1, 2}}, kRefused};
constexpr Service<SipLineServiceRecord, Mapped<std::uint8_t, u32>> kLineMaxSessionsSip{
    "pLineMaxSessions",
    kLineOneOrTwo,
    tr104::kGetConferenceFlagSip,
    tr104::kSetConferenceFlagSip,
    offsetof(SipLineServiceRecord, ucConference),
    kSessionsOfConference,
    ServiceTexts{}
        .withGetFail({"get line[%d] max sessions failed.\n", With::Line})
        .withBadValue({"param error, line[%d] max sessions is[%d] excess to 2\n", With::LineValue})
        .withSendFail({"set line[%d] call conference flag msg snd failed.\n", With::Line})};

// ------------------------------------------------------------- hotline

constexpr Service<SipLineRecord, Text<sizeof SipLineRecord::aTextValue>> kLineHotlineNumSip{
    "pLineHotlineNum",
    kLineOneOrTwo,
    0x40c9,
    0x40c8,
    offsetof(SipLineRecord, aTextValue),
    {},
    ServiceTexts{}
        .withGetFail({"get line[%d] HotlineNum failed.\n", With::Line})
        .withBadValue({"param error, line HotlineNum len too long\n"})
        .withSendFail({"set line[%d] HotlineNum msg snd failed.\n", With::Line})};

constexpr Service<SipLineRecord, Number<>> kLineHotlineDelaySip{
    "pLineHotlineDelay",
    kLineOneOrTwo,
    0x40cb,
    0x40ca,
    offsetof(SipLineRecord, nHotlineDelay),
    {},
    ServiceTexts{}
        .withGetFail({"get line[%d] HotlineDelay failed.\n", With::Line})
        .withSendFail({"set line[%d] HotlineDelay msg snd failed.\n", With::Line})};

// ------------------------------------------------------------ read only

constexpr Service<SipMcidRecord, Number<>> kMCidServiceSip{"pMCidService",
                                                           kLineUpToTwo,
                                                           0x40ad,
                                                           0,
                                                           offsetof(SipMcidRecord, nMcidService),
                                                           {},
                                                           ServiceTexts{}.withGetFail({"get mcid-service error \n"})};

constexpr Constant kDialTonePatternSip{"pDialTonePattern", 0};
constexpr Constant kNoDialingBehaviourSip{"pNoDialingBehaviour", 0};

constexpr ServiceTexts kErrorTexts = ServiceTexts{}.withGetFail({"get test result error \n"});
constexpr Service<SipLineErrorRecord, Number<>> kRegisterErrorCodeSip{
    "pRegistResult", kLineOneOrTwo, 0x40ae, 0, offsetof(SipLineErrorRecord, nErrorCode), {}, kErrorTexts};
constexpr Service<SipLineErrorRecord, Number<>> kPortStatusErrorCodeSip{
    "pRegistResult", kLineOneOrTwo, 0x40b5, 0, offsetof(SipLineErrorRecord, nErrorCode), {}, kErrorTexts};
// A phrase that fills its field is handed on cut to 63 characters, terminated.
constexpr Service<SipLineErrorRecord, Text<sizeof SipLineErrorRecord::aErrorPhrase>> kRegisterErrorPharseSip{
    "pRegFailReason", kLineOneOrTwo, 0x40af, 0, offsetof(SipLineErrorRecord, aErrorPhrase), {}, kErrorTexts};
constexpr Service<SipLineErrorRecord, Text<sizeof SipLineErrorRecord::aErrorPhrase>> kPortStatusErrorPharseSip{
    "pRegFailReason", kLineOneOrTwo, 0x40b6, 0, offsetof(SipLineErrorRecord, aErrorPhrase), {}, kErrorTexts};

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

// A parameter of the gateway answered with a constant, and its SIP-only common function.
#define TR104_DEVICE_CONSTANT(name, row)                                       \
    TR104_EXPORT int name(unsigned int nFlag, unsigned int* pValue) noexcept { \
        return answerConstant(row, #name, nFlag, pValue);                      \
    }

TR104_LINE_FIELD(Tr104LineCallerIdFlagSip, kLineCallerIdFlagSip)
TR104_EXPORT int Tr104LineCallerIdFlag(unsigned int nFlag, unsigned int* pLineCallerIdFlag,
                                       unsigned int* nLocate) noexcept {
    return dispatchSipH248Answered<Tr104LineCallerIdFlagSip, answerSetting<kLineCallerIdFlagOnH248, u32*>>(
        "Tr104LineCallerIdFlag", nFlag, pLineCallerIdFlag, nLocate);
}

TR104_LINE_FIELD(Tr104CallerIdModeSip, kCallerIdModeSip)
TR104_DEVICE_FIELD(Tr104CallerIdModeH248, kCallerIdModeH248)
// The H.248 setting belongs to the gateway, not to a line: nLocate is not passed on.
TR104_EXPORT int Tr104CallerIdMode(unsigned int nFlag, char* pCallerIdMode, unsigned int* nLocate) noexcept {
    switch (activeProtocol()) {
        case kProtocolSip:
            return Tr104CallerIdModeSip(nFlag, pCallerIdMode, nLocate);
        case kProtocolH248:
            return Tr104CallerIdModeH248(nFlag, pCallerIdMode);
        default:
            return kFailed;
    }
}

TR104_LINE_FIELD(Tr104CallerIdFormatSip, kCallerIdFormatSip)
TR104_LINE_COMMON(Tr104SetCalleridFormat, unsigned int, dispatchSipOnly<Tr104CallerIdFormatSip>)

TR104_LINE_FIELD(Tr104LineCallWaitingFlagSip, kLineCallWaitingFlagSip)
TR104_LINE_STUB(Tr104LineCallWaitingFlagH248, unsigned int)
TR104_LINE_BOTH(Tr104LineCallWaitingFlag, unsigned int)

TR104_LINE_FIELD(Tr104LineCall3wayFlagSip, kLineCall3wayFlagSip)
TR104_LINE_COMMON(Tr104LineCall3wayFlag, unsigned int, dispatchSipH248Accepted<Tr104LineCall3wayFlagSip>)

TR104_LINE_FIELD(Tr104LineMaxSessionsSip, kLineMaxSessionsSip)
TR104_LINE_STUB(Tr104LineMaxSessionsH248, unsigned int)
TR104_LINE_BOTH(Tr104LineMaxSessions, unsigned int)

TR104_LINE_FIELD(Tr104LineHotlineNumSip, kLineHotlineNumSip)
TR104_LINE_COMMON(Tr104LineHotlineNum, char, dispatchSipOnly<Tr104LineHotlineNumSip>)

TR104_LINE_FIELD(Tr104LineHotlineDelaySip, kLineHotlineDelaySip)
TR104_LINE_COMMON(Tr104LineHotlineDelay, unsigned int, dispatchSipOnly<Tr104LineHotlineDelaySip>)

TR104_LINE_FIELD(Tr104MCidServiceSip, kMCidServiceSip)
TR104_LINE_COMMON(Tr104MCidService, unsigned int, dispatchSipOnly<Tr104MCidServiceSip>)

TR104_DEVICE_CONSTANT(Tr104DialTonePatternSip, kDialTonePatternSip)
TR104_DEVICE_SIP_ONLY(Tr104DialTonePattern, unsigned int)
TR104_DEVICE_CONSTANT(Tr104NoDialingBehaviourSip, kNoDialingBehaviourSip)
TR104_DEVICE_SIP_ONLY(Tr104NoDialingBehaviour, unsigned int)

TR104_LINE_FIELD(Tr104RegisterErrorCodeSip, kRegisterErrorCodeSip)
TR104_LINE_COMMON(Tr104RegisterErrorCode, unsigned int, dispatchSipH248Accepted<Tr104RegisterErrorCodeSip>)
TR104_LINE_FIELD(Tr104RegisterErrorPharseSip, kRegisterErrorPharseSip)
TR104_LINE_COMMON(Tr104RegisterErrorPharse, char, dispatchSipH248Accepted<Tr104RegisterErrorPharseSip>)
TR104_LINE_FIELD(Tr104PortStatusErrorCodeSip, kPortStatusErrorCodeSip)
TR104_LINE_COMMON(Tr104PortStatusErrorCode, unsigned int, dispatchSipH248Accepted<Tr104PortStatusErrorCodeSip>)
TR104_LINE_FIELD(Tr104PortStatusErrorPharseSip, kPortStatusErrorPharseSip)
TR104_LINE_COMMON(Tr104PortStatusErrorPharse, char, dispatchSipH248Accepted<Tr104PortStatusErrorPharseSip>)
