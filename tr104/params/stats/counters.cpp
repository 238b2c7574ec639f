// Call and signalling counters: the call counters of a line under either
// stack, the SIP transaction counters of a line, the gateway-wide signalling
// counters (H.248's own, or sums over both SIP lines), the local RTP port and
// far end of a call session, and the reset of a line's counters.
#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/stats/catalogue.hpp"
#include "tr104/params/stats/counter_kinds.hpp"

namespace tr104::rows {
namespace {

using namespace tr104::param;
using namespace tr104::stats;
namespace cmd = tr104::cmd;
using LineRead = int (*)(unsigned int, unsigned int*, unsigned int*) noexcept;

// ---------------------------------------------------------- call counters

// clang-format off
constexpr Counter<LineCallCounters> kIncomingCallsReceived{"pIncomingCallsReceived", {&LineCallCounters::nIncomingCallsReceived}, "get line[%d] total incoming calls received failed.\n"};
constexpr Counter<LineCallCounters> kIncomingCallsAnswered{"pIncomingCallsAnswered", {&LineCallCounters::nIncomingCallsAnswered}, "get line[%d] total incoming calls answered failed.\n"};
constexpr Counter<LineCallCounters> kIncomingCallsConnected{"pIncomingCallsConnected", {&LineCallCounters::nIncomingCallsConnected}, "get line[%d] total incoming calls connected failed.\n"};
constexpr Counter<LineCallCounters> kIncomingCallsFailed{"pIncomingCallsFailed", {&LineCallCounters::nIncomingCallsFailed}, "get line[%d] total incoming calls failed number failed.\n"};
constexpr Counter<LineCallCounters> kOutgoingCallsAttempted{"pOutgoingCallsAttempted", {&LineCallCounters::nOutgoingCallsAttempted}, "get line[%d] total outgoing calls attempted failed.\n"};
constexpr Counter<LineCallCounters> kOutgoingCallsAnswered{"pOutgoingCallsAnswered", {&LineCallCounters::nOutgoingCallsAnswered}, "get line[%d] total outgoing calls answered failed.\n"};
constexpr Counter<LineCallCounters> kOutgoingCallsConnected{"pOutgoingCallsConnected", {&LineCallCounters::nOutgoingCallsConnected}, "get line[%d] total outgoing calls connected failed.\n"};
constexpr Counter<LineCallCounters> kOutgoingCallsFailed{"pOutgoingCallsFailed", {&LineCallCounters::nOutgoingCallsFailed}, "get line[%d] total outgoing calls failed number failed.\n"};
constexpr Counter<LineCallCounters> kTotalCallsDropped{"pTotalCallsDropped", {&LineCallCounters::nTotalCallsDropped}, "get line[%d] total outgoing calls dropped failed.\n"};
constexpr Counter<LineCallCounters> kTotalCallsTime{"pTotalCallsTime", {&LineCallCounters::nTotalCallsTime}, "get line[%d] total calls time failed.\n"};
constexpr Counter<LineCallCounters> kTotalCallsSetupTimer{"pCallsSetupTimer", {&LineCallCounters::nTotalCallsSetupTimer}, nullptr};
constexpr Counter<LineCallCounters> kTotalCallTerminateFails{"pCallTerminateFails", {&LineCallCounters::nTotalCallTerminateFails}, "get line[%d] total call terminate failed.\n"};
constexpr Counter<LineCallCounters> kTotalPotsReleaseCounts{"pPotsReleaseCounts", {&LineCallCounters::nTotalPotsReleaseCounts}, "get line[%d] total pots release counts fail.\n"};
constexpr Counter<LineCallCounters> kTotalPotsOffHookTimer{"pPotsOffHookTimer", {&LineCallCounters::nTotalPotsOffHookTimer}, "get line[%d] total pots off hook timer failed.\n"};
// clang-format on

// --------------------------------------------------- SIP transaction counters

// A null value pointer of the received response retransmissions is reported by the result alone.
// clang-format off
constexpr Counter<SipLineStatsRecord> kRxInviteReqs{"pRxInviteReqs", {&SipLineStatsRecord::nRxInviteReqs}, "get rcvdINVITE failed.\n", "get rcvdINVITE[%d]\n"};
constexpr Counter<SipLineStatsRecord> kRxInviteRetrans{"pRxInviteRetrans", {&SipLineStatsRecord::nRxInviteRetrans}, "get rcvdINVITERetrans failed.\n"};
constexpr Counter<SipLineStatsRecord> kRxNoninviteReqs{"pRxNoninviteReqs", {&SipLineStatsRecord::nRxNoninviteReqs}, "get pRxNoninviteReqs failed.\n"};
constexpr Counter<SipLineStatsRecord> kRxNoninviteRetrans{"pRxNoninviteRetrans", {&SipLineStatsRecord::nRxNoninviteRetrans}, "get RxNoninviteRetransfailed.\n"};
constexpr Counter<SipLineStatsRecord> kRxResponse{"pRxResponse", {&SipLineStatsRecord::nRxResponse}, "get rcvdResponse failed.\n"};
constexpr Counter<SipLineStatsRecord> kRxResponseRetrans{nullptr, {&SipLineStatsRecord::nRxResponseRetrans}, "get rcvdResponseRetrans failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxInviteReqs{"pTxInviteReqs", {&SipLineStatsRecord::nTxInviteReqs}, "get sentINVITE failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxInviteRetrans{"pTxInviteRetrans", {&SipLineStatsRecord::nTxInviteRetrans}, "get sentINVITERetrans failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxNoninviteReqs{"pTxNoninviteReqs", {&SipLineStatsRecord::nTxNoninviteReqs}, "get sentNonInviteReq failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxNoninviteRetrans{"pTxNoninviteRetrans", {&SipLineStatsRecord::nTxNoninviteRetrans}, "get sentNonInviteReqRetrans failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxResponse{"pTxResponse", {&SipLineStatsRecord::nTxResponse}, "get sentResponse failed.\n"};
constexpr Counter<SipLineStatsRecord> kTxResponseRetrans{"pTxResponseRetrans", {&SipLineStatsRecord::nTxResponseRetrans}, "get sentResponseRetrans failed.\n"};
// clang-format on

// Requests and responses sent and received, retransmissions left out.
constexpr Counter<SipLineStatsRecord, 6> kNewTransactions{
    "pNewTransactions",
    {&SipLineStatsRecord::nRxInviteReqs, &SipLineStatsRecord::nRxNoninviteReqs, &SipLineStatsRecord::nRxResponse,
     &SipLineStatsRecord::nTxInviteReqs, &SipLineStatsRecord::nTxNoninviteReqs, &SipLineStatsRecord::nTxResponse},
    "get NewTransactions failed.\n"};

// ------------------------------------------------------ gateway counters

// clang-format off
constexpr Counter<H248StatsRecord> kRcvdReqs{"pRcvdReqs", {&H248StatsRecord::nRcvdReqs}, "get ngn recv req failed.\n"};
constexpr Counter<H248StatsRecord> kSendReqs{"pSendReqs", {&H248StatsRecord::nSendReqs}, "get ngn send req failed.\n"};
constexpr Counter<H248StatsRecord> kRcvdResponses{"pRcvdResponses", {&H248StatsRecord::nRcvdResponses}, "get ngn recv reply failed.\n"};
constexpr Counter<H248StatsRecord> kSendResponses{"pSendResponses", {&H248StatsRecord::nSendResponses}, "get ngn send reply failed.\n"};
constexpr Counter<H248StatsRecord> kNgnPacketRetrans{"pNgnPacketRetransNum", {&H248StatsRecord::nNgnPacketRetrans}, "get ngn retrans failed.\n"};
constexpr Counter<H248StatsRecord> kNgnPacketLoss{"pNgnPacketLossNum", {&H248StatsRecord::nNgnPacketLoss}, "get ngn loss failed.\n"};
constexpr Counter<H248StatsRecord> kNgnPacketError{"pNgnPacketErrorNum", {&H248StatsRecord::nNgnPacketError}, "get ngn error failed.\n"};
constexpr Counter<H248StatsRecord> kNgnPacketUnKnown{"pNgnPacketUnKnownNum", {&H248StatsRecord::nNgnPacketUnKnown}, "get ngn unknown failed.\n"};
// clang-format on

// SIP has no gateway-wide counters: it sums the lines' transaction counters. A line whose reads do
// not all succeed is left out; with both left out the total fails (there is nothing to report).
constexpr Sum<LineRead, 2> kRcvdReqsSip{"pRcvdReqs", {Tr104LineRxInviteReqsSip, Tr104LineRxNoninviteReqsSip},
                                        Over::BothLines, Missing::LeavesLine, Combine::Total,
                                        "get rcvd Reqs failed.\n"};
constexpr Sum<LineRead, 2> kSendReqsSip{"pSendReqs", {Tr104LineTxInviteReqsSip, Tr104LineTxNoninviteReqsSip},
                                        Over::BothLines, Missing::LeavesLine, Combine::Total,
                                        "get send Reqs failed.\n"};
constexpr Sum<LineRead, 1> kRcvdResponsesSip{"pRcvdResponses", {Tr104LineRxResponseSip}, Over::BothLines,
                                             Missing::LeavesLine, Combine::Total, "get rcvd response failed.\n"};
constexpr Sum<LineRead, 1> kSendResponsesSip{"pSendResponses", {Tr104LineTxResponseSip}, Over::BothLines,
                                             Missing::LeavesLine, Combine::Total, "get send responses failed.\n"};
constexpr Sum<LineRead, 4> kNgnPacketRetransSip{
    "pNgnPacketRetransNum",
    {Tr104LineTxInviteRetransSip, Tr104LineTxNoninviteRetransSip, Tr104LineRxInviteRetransSip,
     Tr104LineRxNoninviteRetransSip},
    Over::BothLines, Missing::LeavesLine, Combine::Total, "get ngn packet retransfer num failed.\n"};
// SIP keeps no loss, error or unknown-packet counters: they read 0 without an exchange.
constexpr Constant kNgnPacketLossSip{kNgnPacketLoss.arg, 0};
constexpr Constant kNgnPacketErrorSip{kNgnPacketError.arg, 0};
constexpr Constant kNgnPacketUnKnownSip{kNgnPacketUnKnown.arg, 0};

}  // namespace

template <const Counter<LineCallCounters>& Row>
struct CallCount {
    static constexpr CounterOf<SipCounters, LineCallCounters> sip{Row};
    static constexpr CounterOf<H248Counters, LineCallCounters> h248{Row};
};
// A SIP transaction counter: its H.248 implementation accepts the call without effect.
template <const Counter<SipLineStatsRecord>& Row>
struct SipCount {
    static constexpr CounterOf<SipCounters, SipLineStatsRecord> sip{Row};
    static constexpr Stub h248{};
};
template <const auto& Sip, const Counter<H248StatsRecord>& H248>
struct GatewayCount {
    static constexpr const auto& sip = Sip;
    static constexpr GatewayCounter h248{H248};
};

// clang-format off
using Tr104LineIncomingCallsReceived = CallCount<kIncomingCallsReceived>;
using Tr104LineIncomingCallsAnswered = CallCount<kIncomingCallsAnswered>;
using Tr104LineIncomingCallsConnected = CallCount<kIncomingCallsConnected>;
using Tr104LineIncomingCallsFailed = CallCount<kIncomingCallsFailed>;
using Tr104LineOutgoingCallsAttempted = CallCount<kOutgoingCallsAttempted>;
using Tr104LineOutgoingCallsAnswered = CallCount<kOutgoingCallsAnswered>;
using Tr104LineOutgoingCallsConnected = CallCount<kOutgoingCallsConnected>;
using Tr104LineOutgoingCallsFailed = CallCount<kOutgoingCallsFailed>;
using Tr104LineTotalCallsDropped = CallCount<kTotalCallsDropped>;
using Tr104LineTotalCallsTime = CallCount<kTotalCallsTime>;
using Tr104LineTotalCallsSetupTimer = CallCount<kTotalCallsSetupTimer>;
using Tr104LineTotalCallTerminateFails = CallCount<kTotalCallTerminateFails>;
using Tr104LineTotalPotsReleaseCounts = CallCount<kTotalPotsReleaseCounts>;
using Tr104LineTotalPotsOffHookTimer = CallCount<kTotalPotsOffHookTimer>;
using Tr104LineRxInviteReqs = SipCount<kRxInviteReqs>;
using Tr104LineRxInviteRetrans = SipCount<kRxInviteRetrans>;
using Tr104LineRxNoninviteReqs = SipCount<kRxNoninviteReqs>;
using Tr104LineRxNoninviteRetrans = SipCount<kRxNoninviteRetrans>;
using Tr104LineRxResponse = SipCount<kRxResponse>;
using Tr104LineRxResponseRetrans = SipCount<kRxResponseRetrans>;
using Tr104LineTxInviteReqs = SipCount<kTxInviteReqs>;
using Tr104LineTxInviteRetrans = SipCount<kTxInviteRetrans>;
using Tr104LineTxNoninviteReqs = SipCount<kTxNoninviteReqs>;
using Tr104LineTxNoninviteRetrans = SipCount<kTxNoninviteRetrans>;
using Tr104LineTxResponse = SipCount<kTxResponse>;
using Tr104LineTxResponseRetrans = SipCount<kTxResponseRetrans>;
using Tr104RcvdReqs = GatewayCount<kRcvdReqsSip, kRcvdReqs>;
using Tr104SendReqs = GatewayCount<kSendReqsSip, kSendReqs>;
using Tr104RcvdResponses = GatewayCount<kRcvdResponsesSip, kRcvdResponses>;
using Tr104SendResponses = GatewayCount<kSendResponsesSip, kSendResponses>;
using Tr104NgnPacketRetrans = GatewayCount<kNgnPacketRetransSip, kNgnPacketRetrans>;
using Tr104NgnPacketLoss = GatewayCount<kNgnPacketLossSip, kNgnPacketLoss>;
using Tr104NgnPacketError = GatewayCount<kNgnPacketErrorSip, kNgnPacketError>;
using Tr104NgnPacketUnKnown = GatewayCount<kNgnPacketUnKnownSip, kNgnPacketUnKnown>;
// clang-format on

struct Tr104LineNewTransactions {
    static constexpr CounterOf<SipCounters, SipLineStatsRecord, 6> sip{kNewTransactions};
    static constexpr Stub h248{};
};

// Incoming plus outgoing connected calls: SIP adds its own implementations' reads, H.248 the common
// functions' (which take the H.248 implementations while H.248 is active).
struct Tr104LineTotalCallTimes {
    static constexpr Sum<LineRead, 2> sip{
        "pTotalCallTimes", {Tr104LineIncomingCallsConnectedSip, Tr104LineOutgoingCallsConnectedSip},
        Over::ThisLine, Missing::FailsAll, Combine::Total, nullptr,
        {"\n get total incoming calls connected failed.\n", "\n get total outgoing calls connected failed.\n"}};
    static constexpr Sum<LineRead, 2> h248{
        sip.arg, {::Tr104LineIncomingCallsConnected, ::Tr104LineOutgoingCallsConnected}, sip.over, sip.missing,
        sip.combine, nullptr, {sip.partFail[0], sip.partFail[1]}};
};

// ------------------------------------------------------------ session values

struct Tr104SessionLocalRtpPort {
    static constexpr SessionWord<SipSessionPortRecord> sip{
        "pSessionLocalRtpPort", cmd::GET_SESSION_RTP_PORT_ID, &SipSessionPortRecord::nLocalRtpPort,
        "get port[%d]session[%d] local rtp port failed.\n", "get port[%d]session[%d] local rtp port [%d].\n"};
    // H.248 keeps the port per port in its status block, whatever the session.
    static constexpr PortRtpPort h248{"pSessionLocalRtpPort", kGetPortStatusH248, &H248PortStatusRecord::aRtpPort,
                                      "get  pSessionLocalRtpPort error \n", "get *pSessionLocalRtpPort[%d]\n"};
};
// H.248 reports no far end.
struct Tr104FarEndUDPPort {
    static constexpr SessionWord<SipFarEndRecord> sip{"pFarEndUDPPort", cmd::GET_SESSION_FAR_END_ID,
                                                      &SipFarEndRecord::nFarEndUdpPort,
                                                      "get port[%d] session[%d] far end udp port failed.\n"};
    static constexpr Stub h248{};
};
struct Tr104FarEndIPAddress {
    static constexpr FarEndAddress sip{};
    static constexpr Stub h248{};
};

// ---------------------------------------------------------------- reset

// A set of any value but 1 is refused: SIP answers 0, H.248 -2.
struct Tr104LineResetStatisticsFlag {
    static constexpr Reset sip{cmd::RESET_LINE_STATS_ID, kOk};
    static constexpr Reset h248{cmd::RESET_H248_STATS_ID, kBadArgument};
};

}  // namespace tr104::rows

TR104_CATALOGUE_STATS_COUNTERS(TR104_BIND)
