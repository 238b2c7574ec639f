// RTP and session statistics: the RTP figures of a line's current or last call
// and what is derived from them, its 15-minute interval figures, the times and
// duration of its call session, the session timer settings, and the totals and
// means over both lines. None of them depends on the protocol.
#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/stats/catalogue.hpp"
#include "tr104/params/stats/counter_kinds.hpp"
#include "tr104/params/stats/rtp_kinds.hpp"

namespace tr104::rows {
namespace {

using namespace tr104::param;
using namespace tr104::stats;
namespace cmd = tr104::cmd;
using LineRead = int (*)(int, unsigned int*, int*) noexcept;
using IS = IntervalStatsRecord;

// ------------------------------------------------------------- line figures

// clang-format off
constexpr LineFigure kLineSendRtpPackets{"pSendRtpPacketsNum", &LineRtpStatsRecord::nRtpPacketsSent, Derive::AsRead, "get line[%d] total send rtp packets number failed.\n", "get line[%d] total send rtp packets number [%d].\n"};
// With no trace text given, a successful read prints nothing for this row. As for the other line
// figures, run() checks the value pointer, then the line, then the flag, so a request that is not
// a get ends before any exchange with the voice process.
constexpr LineFigure kLineRcvdRtpPackets{"pRcvdRtpPacketsNum", &LineRtpStatsRecord::nRtpPacketsReceived, Derive::AsRead, "get line[%d] total received rtp packets number  failed.\n"};
// With neither an argument name nor a failure text, this row adds no message of its own when the
// fetch fails. The total over both lines, which reads through it, brings its own text.
constexpr LineFigure kLineSendRtpBytes{nullptr, &LineRtpStatsRecord::nRtpBytesSent, Derive::AsRead, nullptr};
// The argument name is there for the null pointer report, but the failure text is null, so a
// failed fetch shows in the result kFailed and not in a line from this row.
constexpr LineFigure kLineRcvdRtpBytes{"pRcvdRtpBytesNum", &LineRtpStatsRecord::nRtpBytesReceived, Derive::AsRead, nullptr};
// A line figure's failure text may hold one integer conversion at most, the line number; a second
// %d does not compile. The value could not be printed there anyway, since a failed fetch leaves
// *value unwritten.
constexpr LineFigure kLineLostRtpPackets{"pLostRtpPackets", &LineRtpStatsRecord::nRtpPacketsLost, Derive::AsRead, "get line[%d] total lost rtp packets number failed.\n"};
// The percentage arrives ready in the record and is not worked out here, unlike the interval
// figure of the same argument name, which run() computes from two packet counts.
constexpr LineFigure kLineLostRtpPacketsPercent{"pLostRtpPacketsPercent", &LineRtpStatsRecord::nLostPacketsPercent, Derive::AsRead, "get line[%d]  lost rtp packet Percent failed.\n"};
constexpr LineFigure kLineLostFarEndPacketsPercent{"pLostFarEndPacketsPercent", &LineRtpStatsRecord::nFarEndLostPacketsPercent, Derive::AsRead, "get line[%d]  lost far end packets percent failed.\n"};
constexpr LineFigure kLineErrorRtpPackets{"pErrorRtpPackets", &LineRtpStatsRecord::nRtpPacketsInError, Derive::AsRead, "get line[%d] error rtp packets failed.\n"};
// The whole word is handed out here and also feeds the mean over both lines, so a change of its
// derivation would shift that mean too.
constexpr LineFigure kLineNetworkAvgDelay{"pNetworkAvgDelay", &LineRtpStatsRecord::nNetworkAvgDelay, Derive::AsRead, "get line[%d] network average delay failed.\n"};
// Same field as the network average delay above, but halved by a right shift: a word of 45 is
// answered as 22, and a word of 1 as 0.
constexpr LineFigure kLineAverageRoundTripDelay{nullptr, &LineRtpStatsRecord::nNetworkAvgDelay, Derive::Half, "get line[%d] RoundTripDelay failed.\n"};
constexpr LineFigure kLineRtpJitter{"pRtpJitter", &LineRtpStatsRecord::nReceiveJitter, Derive::AsRead, "get line[%d] rtp jitter failed.\n"};
// Half of the word that the jitter row above returns whole, so one record with nReceiveJitter 31
// gives 31 there and 15 here.
constexpr LineFigure kLineAverageReceiveInterarrivalJitter{nullptr, &LineRtpStatsRecord::nReceiveJitter, Derive::Half, "get line[%d] AverageReceiveInterarrivalJitter failed.\n"};
constexpr LineFigure kLineAverageFarEndInterarrivalJitter{nullptr, &LineRtpStatsRecord::nFarEndJitter, Derive::Half, "get line[%d] AverageFarEndInterarrivalJitter failed.\n"};
// The unhalved counterpart of the row above; both read nFarEndJitter, so they must keep different
// derivations to stay distinct.
constexpr LineFigure kLineRtpFarEndJitter{"pRtpFarEndJitter", &LineRtpStatsRecord::nFarEndJitter, Derive::AsRead, "get line[%d] rtp far end jitter failed.\n"};
constexpr LineFigure kLineJitterBufferOverruns{"pJitterBufferOverrunsNum", &LineRtpStatsRecord::nJitterBufferOverruns, Derive::AsRead, nullptr};
constexpr LineFigure kLineJitterBufferUnderruns{"pJitterBufferUnderrunsNum", &LineRtpStatsRecord::nJitterBufferUnderruns, Derive::AsRead, "get line[%d] total jitter buffer underruns number failed.\n"};
constexpr LineFigure kLineUpStreamSpeed{"pUpStreamSpeed", &LineRtpStatsRecord::nStreamSpeed, Derive::AsRead, "get line[%d] voip up stream speed failed.\n"};
constexpr LineFigure kLineDownStreamSpeed{"pDownStreamSpeed", &LineRtpStatsRecord::nStreamSpeed, Derive::AsRead, "get line[%d] voip down stream speed failed.\n"};
// clang-format on

// ---------------------------------------------------------- interval figures

// clang-format off
constexpr IntervalFigure kLineMaxRtcpTimeIntervalEnd{"pMaxRtcpTime", IntervalOf::Caller, Figure::Element, &IS::aMaxRtcpTime, nullptr, "get line[%d]  max rtcp time failed.\n"};
// The lost packets come first and the received ones second. Both members have the same type, so a
// swap would compile and turn the ratio round. With 3 lost and 40 received the answer is 300 / 40
// = 7, the fraction dropped.
constexpr IntervalFigure kLineLostRtpPacketsPercentIntervalEnd{"pLostRtpPacketsPercent", IntervalOf::Caller, Figure::LostPercent, &IS::aPacketsLost, &IS::aPacketsReceived, "get line[%d]  lost rtp packet Percent failed.\n"};
// The exchange is still made, so a bad interval or a failed fetch is reported as for the other
// figures. The arrays may be null only because the Zero case never looks at them; Element would
// need a real array here.
constexpr IntervalFigure kLineErrorRtpPacketsIntervalEnd{nullptr, IntervalOf::Caller, Figure::Zero, nullptr, nullptr, "get line[%d]  error rtp packets interval failed.\n"};
// This text uses both numbers run() passes on failure, the line and then the interval. The
// interval has already been checked to lie between 0 and 16.
constexpr IntervalFigure kLineMaximumRtpJitterIntervalEnd{"pMaxRtpJitter", IntervalOf::Caller, Figure::Element, &IS::aMaxRtpJitter, nullptr, "get line[%d] %d(15 min)  maximum rtp jitter failed.\n"};
// The element is picked with the line number itself, without an offset, from an array of three, so
// the index relies on the line check run() makes first.
constexpr IntervalFigure kLineJitterBufferOverrunsIntervalEnd{nullptr, IntervalOf::Caller, Figure::Element, &IS::aJitterBufferOverruns, nullptr, "get line[%d]  buffer overrun interval failed.\n"};
constexpr IntervalFigure kLineJitterBufferUnderrunsIntervalEnd{nullptr, IntervalOf::Caller, Figure::Element, &IS::aJitterBufferUnderruns, nullptr, "get line[%d]  buffer underrun num interval failed.\n"};
// The request goes out with nInterval 0, and the answer is read back from that same field, so no
// array is named. The caller's nLocate[3] is not read, and an odd value there is not refused.
constexpr IntervalFigure kLineRtpStatisticsIntervalEndTime{"pIntervalEndTime", IntervalOf::First, Figure::EndTime, nullptr, nullptr, "get line[%d]  pIntervalEndTime failed.\n"};
// clang-format on

// ------------------------------------------------------------- call session

constexpr SessionTime kSessionStartTime{"pSessionStartTime", cmd::GET_SESSION_START_TIME_ID, &SessionRecord::aStartTime,
                                        "get port[%d] session[%d] start time failed.\n"};
// Command and field are chosen separately and must be changed together. The caller's buffer needs
// room for 64 bytes; when the fetch fails, run() returns before copying a text into it.
constexpr SessionTime kSessionEndTime{"pSessionEndTime", cmd::GET_SESSION_END_TIME_ID, &SessionRecord::aEndTime,
                                      "get port[%d] session[%d] end time failed.\n"};
// No command or field is named because run() for this kind fixes both, GET_SESSION_DURATION_ID and
// nDuration.
constexpr SessionDuration kSessionDuration{"pSessionDuration", "get port[%d] session[%d] duration failed.\n"};

// ------------------------------------------------------------ session timer

constexpr SessionTimer kLineSessionTimerFlag{"pLineSessionTimerFlag", kSessionTimerFlagSelector,
                                             &SessionTimerRecord::nSessionTimerFlag, 0};
// The limit is exclusive and applies to a set alone: 65535 is sent on, while 65536 prints the text
// below and returns kBadArgument with nothing sent. A get hands on whatever the record holds. The
// flag row above has limit 0, which turns the check off.
constexpr SessionTimer kSipSessionTimerSessionExpires{"pSessionExpires", kSessionExpiresSelector,
                                                      &SessionTimerRecord::nSessionExpires, 65536,
                                                      "param error, pSessionExpires [%d] is error\n"};

// ---------------------------------------------------------------- constants

constexpr LineConstant kLineMaxRtcpTime{"pMaxRtcpTime", 1000};
// The row names no record field and no command; the 0 stands here in the table itself.
constexpr Constant kVoiceBandwidth{"pVoiceBandwidth", 0};

// ------------------------------------------------------------------- totals

// Line 1 and line 2 of a line figure, each read through its exported function; the total fails as a
// whole when either line fails. Means are the sum halved.
// clang-format off
constexpr Sum<LineRead, 1> kSendRtpPackets{"pSendRtpPacketsNum", {::Tr104LineSendRtpPackets}, Over::BothLines, Missing::FailsAll, Combine::Total, "get send rtp packets failed.\n"};
// The leading :: picks the exported function, not the alias of the same name declared further down
// in this namespace. Each line is read by its own call and so by its own exchange, which means the
// two counts are not one snapshot.
constexpr Sum<LineRead, 1> kRcvdRtpPackets{"pRcvdRtpPacketsNum", {::Tr104LineRcvdRtpPackets}, Over::BothLines, Missing::FailsAll, Combine::Total, "get rcvd rtp packets failed.\n"};
constexpr Sum<LineRead, 1> kSendRtpBytes{"pSendRtpBytesNum", {::Tr104LineSendRtpBytes}, Over::BothLines, Missing::FailsAll, Combine::Total, "get send rtp Bytes failed.\n"};
constexpr Sum<LineRead, 1> kRcvdRtpBytes{"pRcvdRtpBytesNum", {::Tr104LineRcvdRtpBytes}, Over::BothLines, Missing::FailsAll, Combine::Total, "get rcvd rtp Bytes failed.\n"};
// The mean gives both lines equal weight, whatever their traffic: 10 percent on one line and 0 on
// the other give 5.
constexpr Sum<LineRead, 1> kLostRtpPacketsPercent{"pLostRtpPacketsPercent", {::Tr104LineLostRtpPacketsPercent}, Over::BothLines, Missing::FailsAll, Combine::Mean, "get  lost rtp packet percent failed.\n"};
constexpr Sum<LineRead, 1> kNetworkAvgDelay{"pNetworkAvgDelay", {::Tr104LineNetworkAvgDelay}, Over::BothLines, Missing::FailsAll, Combine::Mean, "get network average delay failed.\n"};
// Built on the jitter row that is read whole, not on the halved one: 24 and 36 give 30.
constexpr Sum<LineRead, 1> kRtpAvgJitter{"pRtpAvgJitter", {::Tr104LineRtpJitter}, Over::BothLines, Missing::FailsAll, Combine::Mean, "get average jitter failed.\n"};
// clang-format on

}  // namespace

// A parameter that answers alike under every protocol.
template <const auto& Row>
struct Any {
    // Row is bound by reference and not copied, so it must have static storage, as the constexpr
    // rows at namespace scope do. Its type is deduced, which lets one template serve figures, sums
    // and constants alike.
    static constexpr const auto& common = Row;
};

// clang-format off
using Tr104LineSendRtpPackets = Any<kLineSendRtpPackets>;
using Tr104LineRcvdRtpPackets = Any<kLineRcvdRtpPackets>;
using Tr104LineSendRtpBytes = Any<kLineSendRtpBytes>;
using Tr104LineRcvdRtpBytes = Any<kLineRcvdRtpBytes>;
using Tr104LineLostRtpPackets = Any<kLineLostRtpPackets>;
using Tr104LineLostRtpPacketsPercent = Any<kLineLostRtpPacketsPercent>;
using Tr104LineLostFarEndPacketsPercent = Any<kLineLostFarEndPacketsPercent>;
using Tr104LineErrorRtpPackets = Any<kLineErrorRtpPackets>;
using Tr104LineNetworkAvgDelay = Any<kLineNetworkAvgDelay>;
using Tr104LineAverageRoundTripDelay = Any<kLineAverageRoundTripDelay>;
using Tr104LineRtpJitter = Any<kLineRtpJitter>;
using Tr104LineAverageReceiveInterarrivalJitter = Any<kLineAverageReceiveInterarrivalJitter>;
using Tr104LineAverageFarEndInterarrivalJitter = Any<kLineAverageFarEndInterarrivalJitter>;
using Tr104LineRtpFarEndJitter = Any<kLineRtpFarEndJitter>;
using Tr104LineJitterBufferOverruns = Any<kLineJitterBufferOverruns>;
using Tr104LineJitterBufferUnderruns = Any<kLineJitterBufferUnderruns>;
using Tr104LineUpStreamSpeed = Any<kLineUpStreamSpeed>;
using Tr104LineDownStreamSpeed = Any<kLineDownStreamSpeed>;
using Tr104LineMaxRtcpTime = Any<kLineMaxRtcpTime>;
using Tr104LineMaxRtcpTimeIntervalEnd = Any<kLineMaxRtcpTimeIntervalEnd>;
using Tr104LineLostRtpPacketsPercentIntervalEnd = Any<kLineLostRtpPacketsPercentIntervalEnd>;
using Tr104LineErrorRtpPacketsIntervalEnd = Any<kLineErrorRtpPacketsIntervalEnd>;
using Tr104LineMaximumRtpJitterIntervalEnd = Any<kLineMaximumRtpJitterIntervalEnd>;
using Tr104LineJitterBufferOverrunsIntervalEnd = Any<kLineJitterBufferOverrunsIntervalEnd>;
using Tr104LineJitterBufferUnderrunsIntervalEnd = Any<kLineJitterBufferUnderrunsIntervalEnd>;
using Tr104LineRtpStatisticsIntervalEndTime = Any<kLineRtpStatisticsIntervalEndTime>;
using Tr104SessionStartTime = Any<kSessionStartTime>;
using Tr104SessionEndTime = Any<kSessionEndTime>;
using Tr104SessionDuration = Any<kSessionDuration>;
using Tr104LineSessionTimerFlag = Any<kLineSessionTimerFlag>;
using Tr104SipSessionTimerSessionExpires = Any<kSipSessionTimerSessionExpires>;
using Tr104SendRtpPackets = Any<kSendRtpPackets>;
using Tr104RcvdRtpPackets = Any<kRcvdRtpPackets>;
using Tr104SendRtpBytes = Any<kSendRtpBytes>;
using Tr104RcvdRtpBytes = Any<kRcvdRtpBytes>;
using Tr104LostRtpPacketsPercent = Any<kLostRtpPacketsPercent>;
using Tr104NetworkAvgDelay = Any<kNetworkAvgDelay>;
using Tr104RtpAvgJitter = Any<kRtpAvgJitter>;
using Tr104VoiceBandwidth = Any<kVoiceBandwidth>;
// clang-format on

}  // namespace tr104::rows

// The list is expanded at global scope, after the rows and aliases. The totals above already take
// addresses of exported line functions, so those must be declared by an included header before
// this point.
TR104_CATALOGUE_STATS_RTP(TR104_BIND)

// Hooks of the web pages' voice records, kept for their callers: they have no TR-069 path and
// answer 0 without touching anything, so they are no catalogue parameters.
extern "C" TR104_API int Tr104VoiceRecordItemNumForWEB(int, unsigned int*, int*) noexcept { return 0; }
// A result of 0 does not mean that the value was filled in: the caller's word keeps what it held
// before the call.
extern "C" TR104_API int Tr104VoiceRecordForWEB(int, unsigned int*, int*) noexcept { return 0; }
