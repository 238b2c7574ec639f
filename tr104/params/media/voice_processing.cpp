// Voice processing of the lines: transmit and receive gain, echo cancellation
// (enable, in use, tail), comfort noise, the jitter buffer (target, mode,
// minimum, maximum) and the announcement type. Gains, echo cancellation,
// comfort noise and the jitter buffer target live in the line's DSP profile;
// the jitter buffer mode, minimum and maximum in the SIP line record; the echo
// canceller's state in the H.248 line enable record. The echo cancel tail and
// the announcement type are answered by the library itself.
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/local.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/media_kinds.hpp"
#include "tr104/params/media/processing_rows.hpp"

namespace tr104::rows {
namespace {

using namespace tr104::kinds;
using namespace tr104::media;
// The kinds' own, not the older ones of tr104/dispatch that the profile procedures bring in.
using kinds::Field;
using kinds::Number;
namespace cmd = tr104::cmd;
using profile::H248ProfileStack;
using profile::Order;
using profile::SipProfileStack;
using Sip = SipProfileStack;
using H248 = H248ProfileStack;
using SipP = SipDspProfile;
using H248P = H248DspProfile;

// ----------------------------------------------------------------- gains

struct Tr104LineTransmitGain {
    // Value first: the value and its mask bit are in the record before the profile is looked at.
    static constexpr ProfileMember<Sip, &SipP::cTransmitGain, SignedRange> sip{
        "pLineTransmitGain",
        {kSipMaskTransmitGain, Order::ValueFirst, true},
        SignedRange{-32, 32},
        kFailed,
        {.entry = {" nFlag =[%d], *pLineTransmitGain= [%d], nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFail = {"get line[%d] transmit gain error\n"},
         .badValue = {"transmit gain value is out of range[-32,32].\n"},
         .trace = {"get line[%d] transmit gain [%d]\n", With::LineValue}}};
    static constexpr ProfileMember<H248, &H248P::cTransmitGain, SignedRange> h248{
        "pLineTransmitGain",
        {kH248MaskTransmitGain, Order::CreateFirst},
        SignedRange{-23, 7},
        kFailed,
        {.entry = {"nFlag[%d], *pLineTransmitGain[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailField = {"get line[%d] inputgain[%d] error.\n"},
         .badValue = {"transmit gain value is out of range.\n"}}};
};

struct Tr104LineReceiveGain {
    static constexpr ProfileMember<Sip, &SipP::cReceiveGain, SignedRange> sip{
        "pLineReceiveGain",
        {kSipMaskReceiveGain, Order::CreateFirst},
        SignedRange{-31, 31},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pLineReceiveGain= [%d], nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFail = {"get line[%d] receive gain error\n"},
         .badValue = {"receive gain value is out of range[-31,31].\n"},
         .trace = {"get line[%d] receive gain [%d]\n", With::LineValue}}};
    static constexpr ProfileMember<H248, &H248P::cReceiveGain, SignedRange> h248{
        "pLineReceiveGain",
        {kH248MaskReceiveGain, Order::CreateFirst},
        SignedRange{-31, 31},
        kFailed,
        {.entry = {"nFlag[%d], *pLineReceiveGain[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailField = {"get line[%d] outputgain[%d] error.\n"},
         .badValue = {"receive gain value is out of range.\n"},
         .consoleOnCreate = ">>>>set 3 Tr104LineReceiveGain\r\n"}};
};

// ------------------------------------------- echo cancel, comfort noise, jitter
// (the jitter buffer items of the SIP line record are in processing_rows.hpp)

struct Tr104LineEchoCancelFlag {
    static constexpr ProfileMember<Sip, &SipP::ucEchoCancel, LowBits> sip{
        "pLineEchoCancel",
        {kSipMaskEchoCancel, Order::CreateFirst},
        {},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pLineEchoCancel= [%d], nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFail = {"get line[%d] echo cancel error\n"},
         .trace = {"get line[%d] echo cancel [%d]\n", With::LineValue}}};
    static constexpr ProfileMember<H248, &H248P::nEchoCancel, Number> h248{
        "pLineEchoCancel",
        {kH248MaskEchoCancel, Order::CreateFirst},
        {},
        kBadArgument,
        {.entry = {"nFlag[%d], *pLineEchoCancel[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailField = {"get line[%d] echoctrl[%d] error.\n"}}};
};

struct Tr104LineComfortNoiseFlag {
    static constexpr ProfileMember<Sip, &SipP::ucComfortNoise, LowBits> sip{
        "pLineComfortNoise",
        {kSipMaskComfortNoise, Order::CreateFirst},
        {},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pLineComfortNoise= [%d], nLocate[2]= [%d]\n", With::FlagValueLine}}};
    // No lines of its own beyond those of the profile procedures.
    static constexpr ProfileMember<H248, &H248P::nComfortNoise, Number> h248{
        nullptr, {kH248MaskComfortNoise, Order::CreateFirst}, {}, kBadArgument, {}};
};

struct Tr104LineJitterBufferTarget {
    static constexpr ProfileMember<Sip, &SipP::ucJitterBufferTarget, LowBits> sip{
        "pLineJitterBufferTarget",
        {kSipMaskJitterBufferTarget, Order::CreateFirst},
        {},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pLineJitterBufferTarget= [%d], nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFail = {"get line[%d] jitter buffer error\n"},
         .trace = {"get line[%d] jitter buffer [%d]\n", With::LineValue}}};
    static constexpr ProfileMember<H248, &H248P::cJitterBufferTarget, LowBits> h248{
        "pLineJitterBufferTarget",
        {kH248MaskJitterBufferTarget, Order::CreateFirst},
        {},
        kBadArgument,
        {.entry = {"nFlag[%d], LineJitterBufferTarget[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailCodec = {"get line[%d] codec[%s] JitterBuffer flag error\n"}}};
};

// ------------------------------------------------- the SIP line record items

// -------------------------------------------------------- answered here

struct Tr104LineEchoCancelInUse {
    static constexpr Field<&H248LineEnableRecord::nEchoCancelInUse, Number> h248{
        "pLineEchoCancel",
        kLineOneOrTwo,
        {cmd::GET_LINE_ENABLE_H248, 0},
        {},
        {.entry = {"nFlag[%d], *pLineEchoCancel[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFail = {"get Line ecinuse error.\n"},
         .trace = {"get Line [%d] ecinuse [%d].\n", With::LineValue}}};
};

struct Tr104LineEchoCancelTail {
    static constexpr Constant common{"pLineEchoCancelTail", 7};
};

// One word per stack for all lines, in this process only: SIP starts at 4, H.248 at 255.
u32 gAnnounceTypeSip = 4;
u32 gAnnounceTypeH248 = 255;

struct Tr104LineAnnounceType {
    static constexpr ClientWord sip{"pLineAnnounceType", &gAnnounceTypeSip, ~0u};
    static constexpr ClientWord h248{"pLineAnnounceType", &gAnnounceTypeH248, ~0u};
};

// ---------------------------------------------------------- the gain writer

// Either gain of a SIP line in one message, for a caller that gives the direction (nonzero: the
// receive gain). It fits no common shape: it has no common function, does not test the line's
// range, reads the port status before it looks at nFlag, and sends CREATE_SET_BIND_PROFILE_ID for a
// line without a profile.
int lineGainSip(Caller fn, u32 nFlag, u32 direction, int* gain, const u32* nLocate) noexcept {
    if (valueMissing(fn.fn, gain, "pLineGain")) return kBadArgument;
    if (nLocate == nullptr) {
        debug(fn, Format<>{"param error, nLocate is null\n"});
        return kBadArgument;
    }
    const u32 line = nLocate[kLineIndex];
    debug(fn, Format<u32, int, u32>{" nFlag =[%d], *pLineGain= [%d], nLocate[2]= [%d]\n"}, nFlag,
          nFlag == kSet ? *gain : 0, line);
    // The call's hold covers the status read too: the write below is chosen by it.
    profile::ProfileCall call;
    SipLineRecord status;
    if (getLineStatus(line, &status) != kOk) {
        debug(fn, Format<u32>{"get port[%d] status error\n"}, line);
        return kFailed;
    }
    SipDspProfile p = param::zeroed<SipDspProfile>();
    if (!profile::copyProfileName(fn.fn, line, p.aProfileName, sizeof p.aProfileName, status.aProfileName,
                                  sizeof status.aProfileName))
        return kFailed;
    std::int8_t SipDspProfile::*field = direction != 0 ? &SipDspProfile::cReceiveGain : &SipDspProfile::cTransmitGain;
    if (nFlag == kGet) {
        if (call.get(p, kGetProfileSip) != kOk) {
            debug(fn, Format<u32>{"get line[%d] transmit gain error\n"}, line);
            return kFailed;
        }
        *gain = p.*field;
        debug(fn, Format<u32, int>{"get line[%d] transmit gain [%d]\n"}, line, *gain);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    if (*gain < -32 || *gain > 32) {
        debug(fn, Format<>{"transmit gain value is out of range[-32,32].\n"});
        return kFailed;
    }
    p.*field = static_cast<std::int8_t>(*gain);
    p.nFieldMask = direction != 0 ? kSipMaskReceiveGain : kSipMaskTransmitGain;
    debug(fn, Format<int, u32>{"gain:%d profileid:%d.\n"}, *gain, status.nProfileIndex);
    u32 command = kSetProfileSip;
    if (status.nProfileIndex == 0) {
        profile::nameAfterPort(p.aProfileName, sizeof p.aProfileName, line);
        p.nPort = static_cast<std::uint8_t>(line);
        command = kCreateSetBindSip;
    }
    return call.send(fn.fn, p, command, profile::kCreateSetBindFailed);
}

}  // namespace
}  // namespace tr104::rows

TR104_CATALOGUE_MEDIA_PROCESSING(TR104_BIND)

extern "C" TR104_API int Tr104LineGainSip(unsigned int nFlag, unsigned int direction, int* pLineGain,
                                         unsigned int* nLocate) noexcept {
    return ::tr104::rows::lineGainSip(::tr104::Caller("Tr104LineGainSip"), nFlag, direction, pLineGain, nLocate);
}
