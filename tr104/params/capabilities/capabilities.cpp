// The read-only capability parameters. Some are constants of the gateway for
// every protocol; the protocol-dependent ones ask the SIP voice process and are
// answered with constants of the library under H.248.
#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/capabilities/catalogue.hpp"

namespace tr104::rows {
namespace {

using namespace tr104::param;
namespace cmd = tr104::cmd;

// A capability the SIP voice process is asked for; the H.248 one under its own command (or a stub),
// and the common function's answer under H.248.
template <const WordGet& Sip, u32 H248Cmd, u32 OnH248>
struct Asked {
    static constexpr const WordGet& sip = Sip;
    static constexpr WordGet h248{Sip.arg, H248Cmd, Sip.failText, Sip.okFormat};
    static constexpr Constant onH248{Sip.arg, OnH248};
};
template <const WordGet& Sip, u32 OnH248>
struct AskedOnSip {
    static constexpr const WordGet& sip = Sip;
    static constexpr Stub h248{};
    static constexpr Constant onH248{Sip.arg, OnH248};
};
// Asked for every protocol, or a constant for every protocol.
template <const WordGet& Row>
struct AskedAlways {
    static constexpr const WordGet& common = Row;
};
template <const char* Arg, u32 Value>
struct Always {
    static constexpr Constant common{Arg, Value};
};

constexpr WordGet kMaxSessionsPerLine{"pMaxSessionsPerLine", cmd::GET_MAX_SESSIONS_PER_LINE_ID, "getMaxSessionsPerLine error \n", "get MaxSessionsPerLine[%d]\n"};
constexpr WordGet kMaxSessionsAllLines{"pMaxSessionsAllLines", cmd::GET_MAX_SESSIONS_ALL_LINES_ID, "getMaxSessionsAllLines error \n", "get MaxSessionsAllLines[%d]\n"};
constexpr WordGet kRTCPFlag{"pRTCPFlag", cmd::GET_RTCP_FLAG_ID, "getRTCPFlag error \n", "get RTCPFlag[%d]\n"};
constexpr WordGet kRTPRedundancyFlag{"pRTPRedundancyFlag", cmd::GET_RTP_REDUNDANCY_FLAG_ID, "getRTPRedundancyFlag error \n", "get RTPRedundancyFlag[%d]\n"};
constexpr WordGet kVlanTagCoupledFlag{"pVlanTagCoupledFlag", cmd::GET_VLAN_TAG_COUPLED_FLAG_ID, "getVlanTagCoupledFlag error \n", "get VlanTagCoupledFlag[%d]\n"};
constexpr WordGet kFaxT38Flag{"pFaxT38Flag", cmd::GET_FAX_T38_FLAG_ID, "getFaxT38Flag error \n", "get FaxT38Flag[%d]\n"};
constexpr WordGet kFaxPassThroughFlag{"pFaxPassThroughFlag", cmd::GET_FAX_PASS_THROUGH_FLAG_ID, "getFaxPassThroughFlag error \n", "get FaxPassThroughFlag[%d]\n"};
constexpr WordGet kModemPassThroughFlag{"pModemPassThroughFlag", cmd::GET_MODEM_PASS_THROUGH_FLAG_ID, "getModemPassThroughFlag error \n", "get ModemPassThroughFlag[%d]\n"};
constexpr WordGet kDigitMapFlag{"pDigitMapFlag", cmd::GET_DIGIT_MAP_FLAG_ID, "getDigitMapFlag error \n", "get DigitMapFlag[%d]\n"};
constexpr WordGet kNumberingPlanFlag{"pNumberingPlanFlag", cmd::GET_NUMBERING_PLAN_FLAG_ID, "getNumberingPlanFlag error \n", "get NumberingPlanFlag[%d]\n"};
constexpr WordGet kProfileNumber{"pProfileNumber", cmd::GET_PROFILE_NUMBER_ID, "get voice profile number error.\n", "get ProfileNumber[%d]\n"};
constexpr WordGet kMaxCountPerProfile{"pMaxCountPerProfile", cmd::GET_MAX_COUNT_PER_PROFILE_ID, "getMaxCountPerProfile error\n", "get MaxCountPerProfile[%d]\n"};

constexpr char kSRTP[] = "pSRTPFlag";
constexpr char kDSCPCoupled[] = "pDSCPCoupledFlag";
constexpr char kPSTNSoftSwitchOver[] = "pPSTNSoftSwitchOverFlag";
constexpr char kToneGeneration[] = "pToneGenerationFlag";
constexpr char kRingGeneration[] = "pRingGenerationFlag";
constexpr char kButtonMap[] = "pButtonMapFlag";
constexpr char kVoicePortTests[] = "pVoicePortTestsFlag";

}  // namespace

using Tr104MaxSessionsPerLine = Asked<kMaxSessionsPerLine, cmd::H248_GET_MAX_SESSIONS_PER_LINE_ID, 1>;
using Tr104MaxSessionsAllLines = Asked<kMaxSessionsAllLines, cmd::H248_GET_MAX_SESSIONS_ALL_LINES_ID, 2>;
using Tr104RTCPFlag = Asked<kRTCPFlag, cmd::H248_GET_RTCP_FLAG_ID, 1>;
using Tr104RTPRedundancyFlag = Asked<kRTPRedundancyFlag, cmd::H248_GET_RTP_REDUNDANCY_FLAG_ID, 1>;
using Tr104VlanTagCoupledFlag = Asked<kVlanTagCoupledFlag, cmd::H248_GET_VLAN_TAG_COUPLED_FLAG_ID, 1>;
using Tr104FaxT38Flag = AskedOnSip<kFaxT38Flag, 1>;
using Tr104FaxPassThroughFlag = AskedOnSip<kFaxPassThroughFlag, 1>;
using Tr104ModemPassThroughFlag = AskedOnSip<kModemPassThroughFlag, 1>;
using Tr104NumberingPlanFlag = AskedOnSip<kNumberingPlanFlag, 0>;
using Tr104ProfileNumber = AskedAlways<kProfileNumber>;
using Tr104MaxCountPerProfile = AskedAlways<kMaxCountPerProfile>;
using Tr104SRTPFlag = Always<kSRTP, 0>;
using Tr104DSCPCoupledFlag = Always<kDSCPCoupled, 0>;
using Tr104PSTNSoftSwitchOverFlag = Always<kPSTNSoftSwitchOver, 0>;
using Tr104ToneGenerationFlag = Always<kToneGeneration, 0>;
using Tr104RingGenerationFlag = Always<kRingGeneration, 0>;
using Tr104ButtonMapFlag = Always<kButtonMap, 0>;
using Tr104VoicePortTestsFlag = Always<kVoicePortTests, 1>;

// Nobody asks the voice process for the line count: the null-pointer test prints no line.
struct Tr104MaxLineCount {
    static constexpr Constant common{nullptr, 2};
};
// The digit map is a capability under every protocol, though SIP's implementation asks; the common
// function prints an entry line between its pointer and nFlag tests.
struct Tr104DigitMapFlag {
    static constexpr const WordGet& sip = kDigitMapFlag;
    static constexpr Constant h248{kDigitMapFlag.arg, 1};
    static constexpr Constant common{kDigitMapFlag.arg, 1, "nFlag[%d], *pDigitMapFlag[%d]\n"};
};
// The regions capability is the empty text for every protocol.
struct Tr104CapabilityRegions {
    static constexpr ConstantText common{"pRegions", ""};
};

}  // namespace tr104::rows

TR104_CATALOGUE_CAPABILITIES(TR104_BIND)
