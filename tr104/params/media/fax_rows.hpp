// The rows of the fax, voice-band data and telephone-event parameters that are
// one field of a record the voice process keeps (the _SERVED lines of
// catalogue.hpp): the library binds them (fax.cpp), and the simulated voice
// process serves their records from them. Every set sends its record with its
// own item and mask bit only; nothing is read first.
#pragma once

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/media/records.hpp"
#include "tr104/params/sip_agent/records.hpp"

namespace tr104::media {

using namespace ::tr104::kinds;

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

}  // namespace tr104::media

namespace tr104::media {

using namespace tr104::kinds;
using kinds::Field;
using kinds::Number;


// --------------------------------------------------------------- fax mode

inline constexpr const char* kFaxModeSendFail = "SET_FAX_MODE_ID msg snd failed.\n";
inline constexpr FieldTexts<unsigned char> kFaxCtrlModeTexts{
    .entry = {" nFlag[%d], *pFaxCtrlMode[%d]\n", With::FlagValue},
    .badValue = {"set FaxCtrlMode param *pFaxCtrlMode=%d(0~2)error \n", With::Value},
    .sendFail = {kFaxModeSendFail}};
// ------------------------------------------------------------ voice-band data

inline constexpr const char* kVbdEnableFail = "config vbd enable msg snd failed.\n";
inline constexpr FieldTexts<u32> kVbdEnableTexts{
    .entry = {" nFlag =[%d], *pVbdEnable= [%d]\n", With::FlagValue},
    .getFail = {"get vbd enable error \n"},
    .badValue = {"set VbdEnable param *pVbdEnable=%d(0~1)error \n", With::Value},
    .sendFail = {kVbdEnableFail},
    .trace = {"get vbd enable [%d] \n", With::Value}};
inline constexpr FieldTexts<unsigned char> kVbdTxTexts{
    .entry = {" nFlag =[%d], *pVbdTxInterval= [%d]\n", With::FlagValue},
    .getFail = {"get vbd send packet interval error \n"},
    .badValue = {"*pVbdTxInterval [%d]  error \n", With::Value},
    .sendFail = {"config vbd send packet interval msg snd failed.\n"},
    .trace = {"get vbd send packet interval [%d] \n", With::Value}};
inline constexpr FieldTexts<unsigned char> kVbdRxTexts{
    .entry = {" nFlag =[%d], *pVbdRxInterval= [%d]\n", With::FlagValue},
    .getFail = {"get vbd recv packet interval error \n"},
    .badValue = {"*pVbdRxInterval [%d]  error \n", With::Value},
    .sendFail = {"config vbd recv packet interval msg snd failed.\n"},
    .trace = {"get vbd recv packet interval [%d] \n", With::Value}};
inline constexpr FieldTexts<unsigned char> kVbdCodecTexts{
    .entry = {" nFlag =[%d], *pVbdCodec = [%d]\n", With::FlagValue},
    .getFail = {"get vbd codec error \n"},
    .badValue = {"pVbdCodec error  [%d] \n", With::Value},
    .sendFail = {"config vbd codec msg snd failed.\n"},
    .trace = {"get vbd codec  [%d] \n", With::Value}};

inline constexpr ByteValue kInterval{10, 60};
inline constexpr ByteOneOf kVbdCodecs{{0, 4, 8, 18, 255}, 5};
inline constexpr Commands kSipVbd{cmd::GET_VBD_ID, cmd::SET_VBD_ID};
inline constexpr Commands kH248Fax{cmd::GET_FAX_MODE_H248, cmd::SET_FAX_MODE_H248};

template <auto Member, class C>
using SipVbd = Field<Member, C, Preset<&SipVbdRecord::nMask>>;
template <auto Member, class C>
using H248Fax = Field<Member, C, Preset<&H248FaxModeRecord::usMask>>;
// ------------------------------------------------------- telephone events

template <auto Member>
using TelEvent = Field<Member, Number, Preset<&TelEventRecord::usMask>>;

}  // namespace tr104::media

namespace tr104::rows {

using namespace tr104::media;

struct Tr104FaxCtrlMode {
    static constexpr kinds::Field<&SipFaxConfigRecord::nFaxCtrlMode, ByteValue, Preset<&SipFaxConfigRecord::nMask>> sip{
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
    static constexpr kinds::Field<&H248FaxModeRecord::nFaxCtrlMode, ByteValue, Preset<&H248FaxModeRecord::usMask>> h248{
        "pFaxCtrlMode", kNoLine, {cmd::GET_FAX_MODE_H248, cmd::SET_FAX_MODE_H248}, ByteValue{0, 2}, kFaxCtrlModeTexts,
        {kH248FaxCtrlMode}};
};

// The fax control mode by its TR-104 names; a mode without a name reads as the empty text.

struct Tr104ProfileFaxPassThrough {
    using Mode = kinds::Field<&SipFaxConfigRecord::nFaxCtrlMode, Mapped<char>, Preset<&SipFaxConfigRecord::nMask>>;
    static constexpr Mode sip{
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

struct Tr104VbdEnable {
    static constexpr SipVbd<&SipVbdRecord::nVbdEnable, kinds::Number> sip{
        "pVbdEnable", kNoLine, kSipVbd, kinds::Number{0, 1}, kVbdEnableTexts, {kSipVbdEnable}};
    static constexpr H248Fax<&H248FaxModeRecord::nVbdEnable, kinds::Number> h248{
        "pVbdEnable", kNoLine, kH248Fax, kinds::Number{0, 1}, kVbdEnableTexts, {kH248FaxVbdEnable}};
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

struct Tr104TelEvent2833NegoState {
    static constexpr TelEvent<&TelEventRecord::n2833NegoState> common{
        "pNegoState",
        kNoLine,
        {cmd::GET_TEL_EVENT_ID, cmd::SET_2833_NEGO_STATE_ID},
        kinds::Number{0, 1},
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
        kinds::Number{0, 128},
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
        kinds::Number{0, 128},
        {.entry = {" nFlag =[%d], *p2198PayloadType= [%d]\n", With::FlagValue},
         .getFail = {"get 2198 payload error \n"},
         .badValue = {"set p2198PayloadType param *p2198PayloadType=%d(0~128)error \n", With::Value},
         .sendFail = {"config 2198 payload msg snd failed.\n"},
         .trace = {"get 2198 payload [%d] \n", With::Value}},
        {kTelEvent2198PayloadType}};
};

}  // namespace tr104::rows
