// Fax, modem and telephone events: the fax control mode and its TR-104 face
// (fax pass-through), voice-band data (enable, packet intervals, codec), T.38
// (enable, event detect mode, and the SIP details kept in the line's DSP
// profile: bit rate, redundancies, TCF method, port add 2) and the RFC 2833 /
// RFC 2198 telephone-event settings. The rows that are one field of a record
// are in fax_rows.hpp; the T.38 enable and the SIP T.38 details are here.
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/media_kinds.hpp"
#include "tr104/params/media/fax_rows.hpp"

namespace tr104::media {

using namespace ::tr104::kinds;

// ------------------------------------------------------------- T.38 enable

// The T.38 enable of a line, or of both (nLocate[2] 0: line 1 and then line 2, the first failure ends
// the call). It fits no common shape: line 0 means both lines on a set, SIP asks line 1 for a get of
// line 0, and the H.248 set goes straight to the profile named after the port (no status, create or
// bind). Any nonzero value enables.
struct T38EnableSip {
    using Value = u32;
};
struct T38EnableH248 {
    using Value = u32;
};

namespace detail {

// Runs send(line) for the line, or for lines 1 and 2 when it is 0.
template <class Send>
inline int forLines(u32 line, Send&& send) noexcept {
    for (u32 l = line == 0 ? 1 : line; l <= (line == 0 ? kLineCount : line); ++l)
        if (const int rc = send(l); rc != kOk) return rc;
    return kOk;
}

inline bool t38Args(Caller fn, const u32* value, const u32* nLocate) noexcept {
    if (valueMissing(fn.fn, value, "pFaxT38Enable")) return false;
    return !instanceInvalid(fn.fn, nLocate, kLineIndex, 0, kLineCount);
}

}  // namespace detail

inline int run(const T38EnableSip&, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (!detail::t38Args(fn, value, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    debug(fn, Format<u32, u32, u32>{" nFlag =[%d], *pFaxT38Enable= [%d], nLocate[2]= [%d]\n"}, nFlag,
          nFlag == kSet ? *value : 0u, line);
    SipLineRecord rec = zeroed<SipLineRecord>();
    if (nFlag == kGet) {
        rec.nPort = line == 0 ? 1 : line;
        if (fetch(fn.fn, rec, cmd::GET_T38_ENABLE_ID, "get FaxT38Enable error \n") != kOk) return kFailed;
        *value = rec.cT38Enable > 0 ? 1u : 0u;
        debug(fn, Format<u32>{"get FaxT38Enable [%d] \n"}, *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    rec.cT38Enable = *value != 0 ? 1 : 0;
    return detail::forLines(line, [&](u32 l) {
        rec.nPort = l;
        return send(fn.fn, rec, cmd::SET_T38_ENABLE_ID, "SET_FAX_MODE_ID msg snd failed.\n");
    });
}

inline int run(const T38EnableH248&, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (!detail::t38Args(fn, value, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    debug(fn, Format<u32, u32, u32>{"nFlag[%d], *pFaxT38Enable[%d], nLocate[2][%d]\n"}, nFlag,
          nFlag == kSet ? *value : 0u, line);
    H248DspProfile rec = zeroed<H248DspProfile>();
    rec.nPort = line;
    if (nFlag == kGet) {
        if (fetch(fn.fn, rec, kGetProfileH248, "get FaxT38Enable error \n") != kOk) return kFailed;
        *value = rec.ucT38Enable != 0 ? 1u : 0u;
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    rec.usFieldMask = kH248MaskT38Enable;
    rec.ucT38Enable = *value != 0 ? 1 : 0;
    return detail::forLines(line, [&](u32 l) {
        rec.nPort = l;
        profile::nameAfterPort(rec.aProfileName, sizeof rec.aProfileName, l);
        return send(fn.fn, rec, kSetProfileH248, "set FaxT38Enable msg snd failed.\n");
    });
}

}  // namespace tr104::media

namespace tr104::rows {
namespace {

using namespace tr104::kinds;
using namespace tr104::media;
// The kinds' own, not the older ones of tr104/dispatch that the profile procedures bring in.
using kinds::Field;
using kinds::Number;
using profile::Order;
using Sip = profile::SipProfileStack;
using SipP = SipDspProfile;

// ----------------------------------------------------------------- T.38

struct Tr104FaxT38Enable {
    static constexpr T38EnableSip sip{};
    static constexpr T38EnableH248 h248{};
};

template <auto Member, class C>
using T38Detail = ProfileMember<Sip, Member, C>;

struct Tr104FaxT38BitRate {
    static constexpr T38Detail<&SipP::nT38BitRate, Mapped<u32>> sip{
        "pT38BitRate",
        {kSipMaskT38BitRate, Order::ValueFirst},
        Mapped<u32>{{{1, 2400}, {2, 4800}, {3, 7200}, {4, 9600}, {5, 12000}, {6, 14400}, {0, 14400}},
                    {0, false},
                    {{1, 2400}, {2, 4800}, {3, 7200}, {4, 9600}, {5, 12000}, {6, 14400}},
                    kRefused},
        kFailed,
        {.entry = {" nFlag =[%d], *pT38BitRate= [%d],nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFailText = {"get Fax T38 Bit Rate error \n"},
         .unknown = {"No Match Fax T38 Bit Rate \n"},
         .badValue = {"fax Rate param error \n"},
         .trace = {"get Fax T38 Bit Rate[%d]\n", With::Value}}};
    static constexpr Stub h248{};
};

struct Tr104FaxT38HighSpeedRedundancy {
    static constexpr T38Detail<&SipP::nT38HighSpeedRedundancy, Mapped<u32>> sip{
        "pHighSpeedRedundancy",
        {kSipMaskT38HighSpeedRedundancy, Order::ValueFirst},
        Mapped<u32>{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, false}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, kRefused},
        kBadArgument,
        {.entry = {" nFlag=[%d],*pHighSpeedRedundancy=[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailText = {"get Fax T38 High Speed Redundancy error \n"},
         .unknown = {"get Fax T38 High Speed Redundancy error \n"},
         .badValue = {"param error, pHighSpeedRedundancy[%d]\n", With::Value},
         .trace = {"get Fax T38 High Speed Redundancy[%d]\n", With::Value}}};
    static constexpr Stub h248{};
};

constexpr Mapped<u32> kLowSpeed{{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
                                {0, false},
                                {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
                                kRefused};
struct Tr104FaxT38LowSpeedRedundancy {
    static constexpr T38Detail<&SipP::nT38LowSpeedRedundancy, Mapped<u32>> sip{
        "pLowSpeedRedundancy",
        {kSipMaskT38LowSpeedRedundancy, Order::ValueFirst},
        kLowSpeed,
        kBadArgument,
        {.entry = {" nFlag=[%d],*pLowSpeedRedundancy=[%d],nLocate[2]=[%d]\n", With::FlagValueLine},
         .getFailText = {"get Fax T38 Low Speed Redundancy error \n"},
         .unknown = {"get Fax T38 Low Speed Redundancy error\n"},
         .badValue = {"param error, pLowSpeedRedundancy[%d]\n", With::Value},
         .trace = {"get Fax T38  Low Speed Redundancy[%d]\n", With::Value}}};
    static constexpr Stub h248{};
};

struct Tr104FaxT38TCFMethod {
    static constexpr T38Detail<&SipP::nT38TcfMethod, Mapped<char>> sip{
        "pTCFMethod",
        {kSipMaskT38TcfMethod, Order::ValueFirst},
        Mapped<char>{{{2, "Local"}, {3, "Network"}}, {"", false}, {{2, "Local"}, {3, "Network"}}, kRefused},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pTCFMethod= [%s], nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFailText = {"get TCFMethod error.\n"},
         .unknown = {"get TCFMethod error.\n"},
         .badValue = {"param error.\n"},
         .trace = {"get TCFMethod[%s]\n", With::Value}}};
    static constexpr Stub h248{};
};

struct Tr104FaxT38PortAdd2 {
    static constexpr T38Detail<&SipP::nT38PortAdd2, Number> sip{
        "pPortAdd2",
        {kSipMaskT38PortAdd2, Order::ValueFirst},
        Number{0, 1},
        kBadArgument,
        {.entry = {" nFlag =[%d], *pPortAdd2= [%d],nLocate[2]= [%d]\n", With::FlagValueLine},
         .getFailText = {"get Fax Port Add 2 error \n"},
         .badValue = {"set pPortAdd2 param *pPortAdd2=%d(0~1)error \n", With::Value}}};
    static constexpr Stub h248{};
};

}  // namespace
}  // namespace tr104::rows

TR104_CATALOGUE_MEDIA_FAX(TR104_BIND)
