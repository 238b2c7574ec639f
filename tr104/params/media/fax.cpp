// Fax, modem and telephone events: the fax control mode and its TR-104 face
// (fax pass-through), voice-band data (enable, packet intervals, codec), T.38
// (enable, event detect mode, and the SIP details kept in the line's DSP
// profile: bit rate, redundancies, TCF method, port add 2) and the RFC 2833 /
// RFC 2198 telephone-event settings. Every set of a fax mode, VBD or
// telephone-event record sends it with its own item and mask bit only;
// nothing is read first.
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/media_kinds.hpp"
#include "tr104/params/media/records.hpp"
#include "tr104/params/sip_agent/records.hpp"

namespace tr104::kinds {

// A caller's byte that must be one of a few values, widened into its field; a get gives (u8)field.
struct ByteOneOf {
    using Value = unsigned char;
    unsigned char values[8];
    std::size_t count;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F>) throw "a byte value needs an integer member";
        if (count == 0 || count > 8) throw "one to eight values";
    }
    template <class F>
    bool read(const F& f, unsigned char* out) const noexcept {
        *out = static_cast<unsigned char>(f);
        return true;
    }
    template <class F>
    bool write(const unsigned char* in, F& f) const noexcept {
        for (std::size_t i = 0; i < count; ++i)
            if (values[i] == *in) {
                f = static_cast<F>(*in);
                return true;
            }
        return false;
    }
};

// The T.38 event detect mode: 1 to 3 to the caller, 0 to 2 in the record. The test is made on the
// byte of value - 1, so 0 wraps to 0xFF and is refused.
struct ByteMinusOne {
    using Value = unsigned char;
    unsigned char maxStored;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F>) throw "a byte value needs an integer member";
    }
    template <class F>
    bool read(const F& f, unsigned char* out) const noexcept {
        *out = static_cast<unsigned char>(f + 1);
        return true;
    }
    template <class F>
    bool write(const unsigned char* in, F& f) const noexcept {
        const auto stored = static_cast<unsigned char>(*in - 1);
        if (stored > maxStored) return false;
        f = static_cast<F>(stored);
        return true;
    }
};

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

}  // namespace tr104::kinds

namespace tr104::rows {
namespace {

using namespace tr104::kinds;
// The kinds' own, not the older ones of tr104/dispatch that the profile procedures bring in.
using kinds::Field;
using kinds::Number;
namespace cmd = tr104::cmd;
using profile::Order;
using Sip = profile::SipProfileStack;
using SipP = SipDspProfile;

// --------------------------------------------------------------- fax mode

constexpr const char* kFaxModeSendFail = "SET_FAX_MODE_ID msg snd failed.\n";
constexpr FieldTexts<unsigned char> kFaxCtrlModeTexts{
    .entry = {" nFlag[%d], *pFaxCtrlMode[%d]\n", With::FlagValue},
    .badValue = {"set FaxCtrlMode param *pFaxCtrlMode=%d(0~2)error \n", With::Value},
    .sendFail = {kFaxModeSendFail}};

struct Tr104FaxCtrlMode {
    static constexpr Field<&SipFaxConfigRecord::nFaxCtrlMode, ByteValue, Preset<&SipFaxConfigRecord::nMask>> sip{
        "pFaxCtrlMode",
        kNoLine,
        {cmd::GET_FAX_MODE_ID, cmd::SET_FAX_MODE_ID},
        ByteValue{0, 2},
        [] {
            auto t = kFaxCtrlModeTexts;
            t.getFail = {"get FaxCtrlMode error \n"};
            return t;
        }(),
        {CONFIG_FLAG_FAX_CTRL_MODE}};
    static constexpr Field<&H248FaxModeRecord::nFaxCtrlMode, ByteValue, Preset<&H248FaxModeRecord::usMask>> h248{
        "pFaxCtrlMode", kNoLine, {cmd::GET_FAX_MODE_H248, cmd::SET_FAX_MODE_H248}, ByteValue{0, 2}, kFaxCtrlModeTexts,
        {kH248FaxCtrlMode}};
};

// The fax control mode by its TR-104 names; a mode without a name reads as the empty text.
struct Tr104ProfileFaxPassThrough {
    static constexpr Field<&SipFaxConfigRecord::nFaxCtrlMode, Mapped<char>, Preset<&SipFaxConfigRecord::nMask>> sip{
        "pFaxPassThrough",
        kNoLine,
        {cmd::GET_FAX_MODE_ID, cmd::SET_FAX_MODE_ID},
        Mapped<char>{{{0, "Force"}, {1, "Disable"}, {2, "Auto"}},
                     {"", true},
                     {{0, "Force"}, {1, "Disable"}, {2, "Auto"}},
                     kRefused},
        {.entry = {" nFlag[%d], *pFaxPassThrough[%s]\n", With::FlagValue},
         .getFail = {"get FaxPassThrough error \n"},
         .badValue = {"set FaxPassThrough param *pFaxPassThrough(%s) error \n", With::Value},
         .sendFail = {kFaxModeSendFail}},
        {CONFIG_FLAG_FAX_CTRL_MODE}};
};

// ------------------------------------------------------------ voice-band data

constexpr const char* kVbdEnableFail = "config vbd enable msg snd failed.\n";
constexpr FieldTexts<u32> kVbdEnableTexts{
    .entry = {" nFlag =[%d], *pVbdEnable= [%d]\n", With::FlagValue},
    .getFail = {"get vbd enable error \n"},
    .badValue = {"set VbdEnable param *pVbdEnable=%d(0~1)error \n", With::Value},
    .sendFail = {kVbdEnableFail},
    .trace = {"get vbd enable [%d] \n", With::Value}};
constexpr FieldTexts<unsigned char> kVbdTxTexts{
    .entry = {" nFlag =[%d], *pVbdTxInterval= [%d]\n", With::FlagValue},
    .getFail = {"get vbd send packet interval error \n"},
    .badValue = {"*pVbdTxInterval [%d]  error \n", With::Value},
    .sendFail = {"config vbd send packet interval msg snd failed.\n"},
    .trace = {"get vbd send packet interval [%d] \n", With::Value}};
constexpr FieldTexts<unsigned char> kVbdRxTexts{
    .entry = {" nFlag =[%d], *pVbdRxInterval= [%d]\n", With::FlagValue},
    .getFail = {"get vbd recv packet interval error \n"},
    .badValue = {"*pVbdRxInterval [%d]  error \n", With::Value},
    .sendFail = {"config vbd recv packet interval msg snd failed.\n"},
    .trace = {"get vbd recv packet interval [%d] \n", With::Value}};
constexpr FieldTexts<unsigned char> kVbdCodecTexts{
    .entry = {" nFlag =[%d], *pVbdCodec = [%d]\n", With::FlagValue},
    .getFail = {"get vbd codec error \n"},
    .badValue = {"pVbdCodec error  [%d] \n", With::Value},
    .sendFail = {"config vbd codec msg snd failed.\n"},
    .trace = {"get vbd codec  [%d] \n", With::Value}};

constexpr ByteValue kInterval{10, 60};
constexpr ByteOneOf kVbdCodecs{{0, 4, 8, 18, 255}, 5};
constexpr Commands kSipVbd{cmd::GET_VBD_ID, cmd::SET_VBD_ID};
constexpr Commands kH248Fax{cmd::GET_FAX_MODE_H248, cmd::SET_FAX_MODE_H248};

template <auto Member, class C>
using SipVbd = Field<Member, C, Preset<&SipVbdRecord::nMask>>;
template <auto Member, class C>
using H248Fax = Field<Member, C, Preset<&H248FaxModeRecord::usMask>>;

struct Tr104VbdEnable {
    static constexpr SipVbd<&SipVbdRecord::nVbdEnable, Number> sip{
        "pVbdEnable", kNoLine, kSipVbd, Number{0, 1}, kVbdEnableTexts, {kSipVbdEnable}};
    static constexpr H248Fax<&H248FaxModeRecord::nVbdEnable, Number> h248{
        "pVbdEnable", kNoLine, kH248Fax, Number{0, 1}, kVbdEnableTexts, {kH248FaxVbdEnable}};
};
struct Tr104VbdTxInterval {
    static constexpr SipVbd<&SipVbdRecord::nVbdTxInterval, ByteValue> sip{
        "pVbdTxInterval", kNoLine, kSipVbd, kInterval, kVbdTxTexts, {kSipVbdTxInterval}};
    static constexpr H248Fax<&H248FaxModeRecord::nVbdTxInterval, ByteValue> h248{
        "pVbdTxInterval", kNoLine, kH248Fax, kInterval, kVbdTxTexts, {kH248FaxVbdTxInterval}};
};
struct Tr104VbdRxInterval {
    static constexpr SipVbd<&SipVbdRecord::nVbdRxInterval, ByteValue> sip{
        "pVbdRxInterval", kNoLine, kSipVbd, kInterval, kVbdRxTexts, {kSipVbdRxInterval}};
    static constexpr H248Fax<&H248FaxModeRecord::nVbdRxInterval, ByteValue> h248{
        "pVbdRxInterval", kNoLine, kH248Fax, kInterval, kVbdRxTexts, {kH248FaxVbdRxInterval}};
};
struct Tr104VbdCodec {
    static constexpr SipVbd<&SipVbdRecord::nVbdCodec, ByteOneOf> sip{
        "pVbdCodec", kNoLine, kSipVbd, kVbdCodecs, kVbdCodecTexts, {kSipVbdCodec}};
    static constexpr H248Fax<&H248FaxModeRecord::nVbdCodec, ByteOneOf> h248{
        "pVbdCodec",
        kNoLine,
        kH248Fax,
        kVbdCodecs,
        [] {
            auto t = kVbdCodecTexts;
            t.badValue = {"pVbdCodec error [%d] \n", With::Value};
            return t;
        }(),
        {kH248FaxVbdCodec}};
};

// ----------------------------------------------------------------- T.38

struct Tr104FaxT38Enable {
    static constexpr T38EnableSip sip{};
    static constexpr T38EnableH248 h248{};
};

struct Tr104FaxT38EventDetectMode {
    static constexpr Stub sip{};
    static constexpr H248Fax<&H248FaxModeRecord::nDetectMode, ByteMinusOne> h248{
        "pDetectMode",
        kNoLine,
        kH248Fax,
        ByteMinusOne{2},
        {.entry = {" nFlag =[%d], *pDetectMode=[%d]\n", With::FlagValue},
         .badValue = {"set EventDetectMode param *pDetectMode=%d(1~3)error \n", With::Value},
         .sendFail = {kFaxModeSendFail}},
        {kH248FaxDetectMode}};
};

// The SIP T.38 details: value first (a refused value ends the call after the port status request).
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

// ------------------------------------------------------- telephone events

template <auto Member>
using TelEvent = Field<Member, Number, Preset<&TelEventRecord::usMask>>;

struct Tr104TelEvent2833NegoState {
    static constexpr TelEvent<&TelEventRecord::n2833NegoState> common{
        "pNegoState",
        kNoLine,
        {cmd::GET_TEL_EVENT_ID, cmd::SET_2833_NEGO_STATE_ID},
        Number{0, 1},
        {.entry = {" nFlag =[%d], *pNegoState= [%d]\n", With::FlagValue},
         .getFail = {"get 2833 nego state error \n"},
         .badValue = {"set 2833NegoState param *pNegoState=%d(0~1)error \n", With::Value},
         .sendFail = {"config 2833 nego state msg snd failed.\n"},
         .trace = {"get 2833 nego state [%d] \n", With::Value}},
        {kTelEvent2833NegoState}};
};

// The range lines name the largest payload type, 128, written into their formats.
struct Tr104TelEvent2833PayloadType {
    static constexpr TelEvent<&TelEventRecord::n2833PayloadType> common{
        "p2833PayloadType",
        kNoLine,
        {cmd::GET_TEL_EVENT_ID, cmd::SET_TEL_EVENT_PAYLOAD_ID},
        Number{0, 128},
        {.entry = {" nFlag =[%d], *p2833PayloadType= [%d]\n", With::FlagValue},
         .getFail = {"get 2833 payload error \n"},
         .badValue = {"set 2833PayloadType param *p2833PayloadType=%d(0~128)error \n", With::Value},
         .sendFail = {"config 2833 payload msg snd failed.\n"},
         .trace = {"get 2833 payload [%d] \n", With::Value}},
        {kTelEvent2833PayloadType}};
};

struct Tr104TelEvent2198PayloadType {
    static constexpr TelEvent<&TelEventRecord::n2198PayloadType> common{
        "p2198PayloadType",
        kNoLine,
        {cmd::GET_TEL_EVENT_ID, cmd::SET_TEL_EVENT_PAYLOAD_ID},
        Number{0, 128},
        {.entry = {" nFlag =[%d], *p2198PayloadType= [%d]\n", With::FlagValue},
         .getFail = {"get 2198 payload error \n"},
         .badValue = {"set p2198PayloadType param *p2198PayloadType=%d(0~128)error \n", With::Value},
         .sendFail = {"config 2198 payload msg snd failed.\n"},
         .trace = {"get 2198 payload [%d] \n", With::Value}},
        {kTelEvent2198PayloadType}};
};

}  // namespace
}  // namespace tr104::rows

TR104_CATALOGUE_MEDIA_FAX(TR104_BIND)
