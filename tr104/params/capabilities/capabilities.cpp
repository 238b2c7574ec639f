// The read-only capability parameters. Some are constants of the gateway for
// every protocol; the protocol-dependent ones ask the SIP voice process and are
// answered with constants of the library under H.248.
#include "tr104/dispatch/bindings.hpp"
#include "tr104/dispatch/param.hpp"

namespace tr104::param {
namespace {

// A capability asked by command (the SIP and H.248 implementations).
constexpr WordGet kMaxSessionsPerLine{"pMaxSessionsPerLine", 0x4070, "getMaxSessionsPerLine error \n", "get MaxSessionsPerLine[%d]\n"};
// The command is what tells these rows apart for the voice process: it runs from 0x4070 for the
// first row to 0x4079 for the last. The argument name and the two texts serve only messages. The
// success text has one %d for the value, and the failure text has none.
constexpr WordGet kMaxSessionsAllLines{"pMaxSessionsAllLines", 0x4071, "getMaxSessionsAllLines error \n", "get MaxSessionsAllLines[%d]\n"};
constexpr WordGet kRTCPFlag{"pRTCPFlag", 0x4072, "getRTCPFlag error \n", "get RTCPFlag[%d]\n"};
constexpr WordGet kRTPRedundancyFlag{"pRTPRedundancyFlag", 0x4073, "getRTPRedundancyFlag error \n", "get RTPRedundancyFlag[%d]\n"};
constexpr WordGet kVlanTagCoupledFlag{"pVlanTagCoupledFlag", 0x4074, "getVlanTagCoupledFlag error \n", "get VlanTagCoupledFlag[%d]\n"};
// From this row to kNumberingPlanFlag there is no H.248 row with a command of its own, so only the
// Sip functions ask for these capabilities.
constexpr WordGet kFaxT38Flag{"pFaxT38Flag", 0x4075, "getFaxT38Flag error \n", "get FaxT38Flag[%d]\n"};
constexpr WordGet kFaxPassThroughFlag{"pFaxPassThroughFlag", 0x4076, "getFaxPassThroughFlag error \n", "get FaxPassThroughFlag[%d]\n"};
constexpr WordGet kModemPassThroughFlag{"pModemPassThroughFlag", 0x4077, "getModemPassThroughFlag error \n", "get ModemPassThroughFlag[%d]\n"};
// Used by Tr104DigitMapFlagSip alone. The common Tr104DigitMapFlag does not ask with it and
// answers from kDigitMapFlagAlways, which borrows just the argument name.
constexpr WordGet kDigitMapFlag{"pDigitMapFlag", 0x4078, "getDigitMapFlag error \n", "get DigitMapFlag[%d]\n"};
constexpr WordGet kNumberingPlanFlag{"pNumberingPlanFlag", 0x4079, "getNumberingPlanFlag error \n", "get NumberingPlanFlag[%d]\n"};
// The H.248 voice process answers a few of them under its own commands, with the SIP texts.
constexpr WordGet kMaxSessionsPerLineH248{kMaxSessionsPerLine.arg, 0x306A, kMaxSessionsPerLine.failText, kMaxSessionsPerLine.okFormat};
// Name and texts are taken from the SIP row, so a change of wording there shows up here too; only
// the command differs, 0x306B instead of 0x4071.
constexpr WordGet kMaxSessionsAllLinesH248{kMaxSessionsAllLines.arg, 0x306B, kMaxSessionsAllLines.failText, kMaxSessionsAllLines.okFormat};
constexpr WordGet kRTCPFlagH248{kRTCPFlag.arg, 0x306C, kRTCPFlag.failText, kRTCPFlag.okFormat};
constexpr WordGet kRTPRedundancyFlagH248{kRTPRedundancyFlag.arg, 0x306D, kRTPRedundancyFlag.failText, kRTPRedundancyFlag.okFormat};
constexpr WordGet kVlanTagCoupledFlagH248{kVlanTagCoupledFlag.arg, 0x306E, kVlanTagCoupledFlag.failText, kVlanTagCoupledFlag.okFormat};
// Asked for every protocol.
constexpr WordGet kProfileNumber{"pProfileNumber", 0x5E, "get voice profile number error.\n", "get ProfileNumber[%d]\n"};
// Bound straight to an exported function with no protocol dispatch, so the same command 0x5F goes
// out under SIP and under H.248.
constexpr WordGet kMaxCountPerProfile{"pMaxCountPerProfile", 0x5F, "getMaxCountPerProfile error\n", "get MaxCountPerProfile[%d]\n"};

// The H.248 answers of the common functions.
constexpr Constant kMaxSessionsPerLineOnH248{kMaxSessionsPerLine.arg, 1};
// One session per line on the two lines of kMaxLineCount makes 2, so these three constants have to
// agree. The common function gives this answer, while Tr104MaxSessionsAllLinesH248 asks the voice
// process with 0x306B.
constexpr Constant kMaxSessionsAllLinesOnH248{kMaxSessionsAllLines.arg, 2};
constexpr Constant kRTCPFlagOnH248{kRTCPFlag.arg, 1};
constexpr Constant kRTPRedundancyFlagOnH248{kRTPRedundancyFlag.arg, 1};
constexpr Constant kVlanTagCoupledFlagOnH248{kVlanTagCoupledFlag.arg, 1};
// Returned by the common function itself; Tr104FaxT38FlagH248 is a device stub and is not
// consulted on that path. The same holds for the fax and modem pass-through and numbering plan
// answers below.
constexpr Constant kFaxT38FlagOnH248{kFaxT38Flag.arg, 1};
constexpr Constant kFaxPassThroughFlagOnH248{kFaxPassThroughFlag.arg, 1};
constexpr Constant kModemPassThroughFlagOnH248{kModemPassThroughFlag.arg, 1};
// The one zero among the H.248 answers; under SIP the value comes from the voice process through
// command 0x4079.
constexpr Constant kNumberingPlanFlagOnH248{kNumberingPlanFlag.arg, 0};

// Constants of the gateway, for every protocol.
constexpr Constant kMaxLineCount{nullptr, 2};
constexpr Constant kSRTPFlag{"pSRTPFlag", 0};
constexpr Constant kDSCPCoupledFlag{"pDSCPCoupledFlag", 0};
constexpr Constant kPSTNSoftSwitchOverFlag{"pPSTNSoftSwitchOverFlag", 0};
constexpr Constant kToneGenerationFlag{"pToneGenerationFlag", 0};
constexpr Constant kRingGenerationFlag{"pRingGenerationFlag", 0};
// Shared by the common Tr104DigitMapFlag and by Tr104DigitMapFlagH248, so changing it alters both.
// Under SIP the common function also gives 1, whatever command 0x4078 would report.
constexpr Constant kDigitMapFlagAlways{kDigitMapFlag.arg, 1};
constexpr Constant kButtonMapFlag{"pButtonMapFlag", 0};
constexpr Constant kVoicePortTestsFlag{"pVoicePortTestsFlag", 1};

// The row is a reference template argument, so it must be an object with static storage, such as
// the namespace-scope constants above. Each row gets its own function, with the row fixed at
// compile time.
template <const WordGet& Row>
int asked(const char* fn, u32 nFlag, u32* value) noexcept {
    return getWord(Row, fn, nFlag, value);
}
// Taking the row as a template argument leaves a plain (fn, nFlag, value) signature, which lets
// TR104_CAP_COMMON hand constant<row> to the dispatcher as its H.248 branch.
template <const Constant& Row>
int constant(const char* fn, u32 nFlag, u32* value) noexcept {
    return answerConstant(Row, fn, nFlag, value);
}

// The digit map capability prints an entry line between its pointer and nFlag tests.
int digitMapFlag(const char* fn, u32 nFlag, u32* value) noexcept {
    // Has to come first, because the entry line below reads *value; a null pointer is refused here
    // before anything dereferences it.
    if (valueMissing(fn, value, kDigitMapFlagAlways.arg)) return kBadArgument;
    // Shows the word as the caller passed it, not the answer: the constant is stored only by the
    // call that follows.
    TR104_DEBUG(fn, "nFlag[%d], *pDigitMapFlag[%d]\n", nFlag, *value);
    // The nFlag test is left to this call, so a request with a refused nFlag has already printed
    // its entry line.
    return answerConstant(kDigitMapFlagAlways, fn, nFlag, value);
}

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

// Bindings: an implementation that asks the voice process, a constant, or a common function.
#define TR104_CAP_ASKED(name, row) \
    TR104_EXPORT int name(unsigned int nFlag, unsigned int* pValue) noexcept { return asked<row>(#name, nFlag, pValue); }
// The exported name is also passed as text through #name, so messages carry the name the caller
// used. No command is sent to the voice process on this path.
#define TR104_CAP_CONSTANT(name, row) \
    TR104_EXPORT int name(unsigned int nFlag, unsigned int* pValue) noexcept { return constant<row>(#name, nFlag, pValue); }
// SIP asks; H.248 is answered by the common function with a constant.
#define TR104_CAP_COMMON(name, sip, h248row)                                                                     \
    TR104_EXPORT int name(unsigned int nFlag, unsigned int* pValue) noexcept {                                   \
        return dispatchSipH248Answered<sip, constant<h248row>>(#name, nFlag, pValue);                            \
    }

// The Sip functions must be declared before the TR104_CAP_COMMON lines, which name them as
// template arguments. The H248 functions are separate entry points: the common functions below
// answer H.248 from constants without calling them.
TR104_CAP_ASKED(Tr104MaxSessionsPerLineSip, kMaxSessionsPerLine)
TR104_CAP_ASKED(Tr104MaxSessionsAllLinesSip, kMaxSessionsAllLines)
TR104_CAP_ASKED(Tr104RTCPFlagSip, kRTCPFlag)
TR104_CAP_ASKED(Tr104RTPRedundancyFlagSip, kRTPRedundancyFlag)
TR104_CAP_ASKED(Tr104VlanTagCoupledFlagSip, kVlanTagCoupledFlag)
TR104_CAP_ASKED(Tr104FaxT38FlagSip, kFaxT38Flag)
TR104_CAP_ASKED(Tr104FaxPassThroughFlagSip, kFaxPassThroughFlag)
TR104_CAP_ASKED(Tr104ModemPassThroughFlagSip, kModemPassThroughFlag)
TR104_CAP_ASKED(Tr104DigitMapFlagSip, kDigitMapFlag)
TR104_CAP_ASKED(Tr104NumberingPlanFlagSip, kNumberingPlanFlag)

TR104_CAP_ASKED(Tr104MaxSessionsPerLineH248, kMaxSessionsPerLineH248)
TR104_CAP_ASKED(Tr104MaxSessionsAllLinesH248, kMaxSessionsAllLinesH248)
TR104_CAP_ASKED(Tr104RTCPFlagH248, kRTCPFlagH248)
TR104_CAP_ASKED(Tr104RTPRedundancyFlagH248, kRTPRedundancyFlagH248)
TR104_CAP_ASKED(Tr104VlanTagCoupledFlagH248, kVlanTagCoupledFlagH248)
TR104_CAP_CONSTANT(Tr104DigitMapFlagH248, kDigitMapFlagAlways)
TR104_DEVICE_STUB(Tr104FaxT38FlagH248, unsigned int)
TR104_DEVICE_STUB(Tr104FaxPassThroughFlagH248, unsigned int)
TR104_DEVICE_STUB(Tr104ModemPassThroughFlagH248, unsigned int)
TR104_DEVICE_STUB(Tr104NumberingPlanFlagH248, unsigned int)

TR104_CAP_COMMON(Tr104MaxSessionsPerLine, Tr104MaxSessionsPerLineSip, kMaxSessionsPerLineOnH248)
TR104_CAP_COMMON(Tr104MaxSessionsAllLines, Tr104MaxSessionsAllLinesSip, kMaxSessionsAllLinesOnH248)
TR104_CAP_COMMON(Tr104RTCPFlag, Tr104RTCPFlagSip, kRTCPFlagOnH248)
TR104_CAP_COMMON(Tr104RTPRedundancyFlag, Tr104RTPRedundancyFlagSip, kRTPRedundancyFlagOnH248)
TR104_CAP_COMMON(Tr104VlanTagCoupledFlag, Tr104VlanTagCoupledFlagSip, kVlanTagCoupledFlagOnH248)
TR104_CAP_COMMON(Tr104FaxT38Flag, Tr104FaxT38FlagSip, kFaxT38FlagOnH248)
TR104_CAP_COMMON(Tr104FaxPassThroughFlag, Tr104FaxPassThroughFlagSip, kFaxPassThroughFlagOnH248)
TR104_CAP_COMMON(Tr104ModemPassThroughFlag, Tr104ModemPassThroughFlagSip, kModemPassThroughFlagOnH248)
TR104_CAP_COMMON(Tr104NumberingPlanFlag, Tr104NumberingPlanFlagSip, kNumberingPlanFlagOnH248)

TR104_CAP_ASKED(Tr104ProfileNumber, kProfileNumber)
TR104_CAP_ASKED(Tr104MaxCountPerProfile, kMaxCountPerProfile)
TR104_CAP_CONSTANT(Tr104MaxLineCount, kMaxLineCount)
TR104_CAP_CONSTANT(Tr104SRTPFlag, kSRTPFlag)
TR104_CAP_CONSTANT(Tr104DSCPCoupledFlag, kDSCPCoupledFlag)
TR104_CAP_CONSTANT(Tr104PSTNSoftSwitchOverFlag, kPSTNSoftSwitchOverFlag)
TR104_CAP_CONSTANT(Tr104ToneGenerationFlag, kToneGenerationFlag)
TR104_CAP_CONSTANT(Tr104RingGenerationFlag, kRingGenerationFlag)
TR104_CAP_CONSTANT(Tr104ButtonMapFlag, kButtonMapFlag)
TR104_CAP_CONSTANT(Tr104VoicePortTestsFlag, kVoicePortTestsFlag)

TR104_EXPORT int Tr104DigitMapFlag(unsigned int nFlag, unsigned int* pDigitMapFlag) noexcept {
    // No dispatch on the protocol happens here, and the name is written out by hand because no
    // binding macro generates this function.
    return digitMapFlag("Tr104DigitMapFlag", nFlag, pDigitMapFlag);
}

// The regions capability is the empty text for every protocol.
TR104_EXPORT int Tr104CapabilityRegions(unsigned int nFlag, char* pRegions) noexcept {
    static constexpr const char* fn = "Tr104CapabilityRegions";
    // The pointer is tested before nFlag, so a null pointer gives kBadArgument whatever nFlag
    // holds.
    if (valueMissing(fn, pRegions, "pRegions")) return kBadArgument;
    // The parameter is read-only, so a set is turned away in the same manner as an unknown nFlag,
    // and the caller's buffer stays untouched.
    if (nFlag != kGet) return badFlag(fn, nFlag);
    // Only the terminating zero is written: a buffer of one byte is enough, and bytes after the
    // first keep their old contents.
    pRegions[0] = '\0';
    return kOk;
}
