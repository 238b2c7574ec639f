// The rows of the profile settings (see catalogue.hpp): the library binds them,
// and the simulated voice process serves their records from them. The members
// that are not one field of a record have small kinds of their own here,
// implemented in profile_settings.cpp and dtmf_method.cpp.
#pragma once

#include <cstddef>
#include <cstring>

#include "tr104/commands/profile_settings.hpp"
#include "tr104/commands/sip_agent.hpp"
#include "tr104/kinds/answered.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/local.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/profile_settings/records.hpp"
#include "tr104/tr104.h"

namespace tr104::profile_settings {

using param::u32;

// The server type: a local word whose set also tells the voice process its protocol (2 is H.248,
// 0 and 1 are SIP).
struct ServerType {
    kinds::ClientWord word;
};
int run(const ServerType& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// The profile's sessions are those of its lines: 2 on a line with three-way calling, 1 on a line
// without; a get asks each line, a set gives every line three-way calling, or none.
struct MaxSessionsSip {
    using Value = u32;
};
int run(const MaxSessionsSip& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// The SIP digit map: read as a whole text, sent in numbered chunks followed by an enable; the voice
// process keeps "E" and "F" where the caller writes "*" and "#".
struct DigitMapSip {
    using Value = char;
};
int run(const DigitMapSip& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;

// The SIP digit map enable is asked as a word (the get row); a set sends one of two commands without
// a record, and answers a value other than 0 and 1 with -1.
struct DigitMapEnableSip {
    using Value = u32;
    kinds::Field<&SipWordRecord::nValue, kinds::Number> get;
};
int run(const DigitMapEnableSip& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// The DTMF method, kept in the DSP profile of each port: SIP as a code, H.248 as its own name.
struct DtmfMethodSip {
    using Value = char;
};
struct DtmfMethodH248 {
    using Value = char;
};
int run(const DtmfMethodSip& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;
int run(const DtmfMethodH248& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;

// A read-only text whose caller's first N bytes receive the whole field, the zero bytes after the
// name included; a field without any zero byte is terminated at its last byte, so the caller always
// gets a text.
struct WholeText {
    using Value = char;
    template <class F>
    consteval void fits() const {
        if (!kinds::kIsText<F>) throw "a whole text needs a char array member";
    }
    template <class F>
    static constexpr std::size_t callerSize() {
        return kinds::kTextSize<F>;
    }
    template <class F>
    bool read(const F& f, char* out) const noexcept {
        constexpr std::size_t n = kinds::kTextSize<F>;
        std::memcpy(out, f, n);
        if (std::memchr(f, 0, n) == nullptr) out[n - 1] = '\0';
        return true;
    }
    template <class F>
    bool write(const char*, F&) const noexcept {
        return false;  // read-only
    }
};

inline constexpr kinds::Number kPortNumber{0, 0xFFFF};
// Any nonzero mode reads as "Min".
inline constexpr kinds::Mapped<char> kMatchModes{{{0, "Max"}}, {"Min", true}, {{0, "Max"}, {1, "Min"}}, kinds::kRefused};

}  // namespace tr104::profile_settings

namespace tr104::rows {

// ------------------------------------------------------- client-local values

struct Tr104ProfileEnable {
    static constexpr kinds::ClientText common{"pProfileEnable",
                                             gProfileEnable,
                                             sizeof gProfileEnable,
                                             {"Disabled", "Quiescent", "Enabled"},
                                             false,
                                             {},
                                             {},
                                             {"param error, pProfileEnable[%s]\n", kinds::With::Value}};
};
struct Tr104ProfileReset {
    static constexpr kinds::ClientWord common{"pProfileReset", &gProfileReset, ~0u};
};
struct Tr104ProfileName {
    static constexpr kinds::ClientText common{"pProfileName",
                                             gProfileName,
                                             sizeof gProfileName,
                                             {},
                                             false,
                                             {"nFlag[%d], *pProfileName[%s]\n", kinds::With::FlagValue},
                                             {"get ProfileName[%s]\n", kinds::With::Value},
                                             {"param error, pProfileName is too long\n"}};
};
struct Tr104ServerType {
    static constexpr profile_settings::ServerType common{{"pServerType",
                                                          &gVoiceServerType,
                                                          2,
                                                          {"nFlag[%d], *pServerType[%d]\n", kinds::With::FlagValue},
                                                          {"param error, pServerType[%d]\n", kinds::With::Value}}};
};

// ------------------------------------------------------ lines and sessions

// Under H.248 the common function answers the gateway's two lines itself.
struct Tr104ProfileNumberOfLines {
    static constexpr param::WordGet sip{"pNumberOfLines", cmd::GET_NUMBER_OF_LINES_ID, "pNumberOfLines error \n",
                                        "get NumberOfLines[%d]\n"};
    static constexpr param::WordGet h248{sip.arg, cmd::H248_GET_NUMBER_OF_LINES_ID, sip.failText, sip.okFormat};
    static constexpr param::Constant onH248{sip.arg, param::kLineCount};
};

struct Tr104ProfileMaxSessions {
    static constexpr profile_settings::MaxSessionsSip sip{};
    static constexpr param::Stub h248{};
    static constexpr kinds::AnsweredSetting onH248{"pProfileMaxSessions", param::kLineCount};
};

// Under H.248 the digit map and its enable are client-local.
struct Tr104ProfileDigitMapString {
    static constexpr profile_settings::DigitMapSip sip{};
    static constexpr kinds::ClientText h248{"pDigitMapString",
                                           gDigitMapString,
                                           sizeof gDigitMapString,
                                           {},
                                           true,
                                           {},
                                           {},
                                           {"param error, pDigitMapString is too long\n"}};
};
struct Tr104ProfileDigitMapEnable {
    static constexpr profile_settings::DigitMapEnableSip sip{
        {"pDigitMapEnable", kinds::kNoLine, {cmd::GET_DIGITMAP_ENABLE_ID, 0}, {},
         {.getFail = {"get DigitMapEnable error \n"}, .trace = {"get DigitMapEnable[%d]\n", kinds::With::Value}}}};
    static constexpr kinds::ClientWord h248{"pDigitMapEnable", &gDigitMapEnableFlag, 1, {}, {"set param error \n"}};
};

struct Tr104ProfileDTMFMethod {
    static constexpr profile_settings::DtmfMethodSip sip{};
    static constexpr profile_settings::DtmfMethodH248 h248{};
};

// -------------------------------------------------------- digit map match mode

// An H.248 set marks its record as a set.
struct Tr104ProfileDigitMapMatchMode {
    static constexpr kinds::Field<&SipDigitMapRecord::ucMatchMode, kinds::Mapped<char>> sip{
        "pDigitMapMatchMode", kinds::kNoLine, {cmd::GET_DigitMapMatchMode_ID, cmd::SET_DigitMapMatchMode_ID},
        profile_settings::kMatchModes,
        {.entry = {" nFlag =[%d], *pDigitMapMatchMode= [%s]\n", kinds::With::FlagValue},
         .getFail = {"get DigitMapMatchMode error.\n"},
         .badValue = {"param error.\n"},
         .sendFail = {"SET_DigitMapMatchMode_ID msg snd failed.\n"},
         .trace = {"get DigitMapMatchMode [%s].\n", kinds::With::Value}}};
    static constexpr kinds::Field<&H248MatchModeRecord::nMatchMode, kinds::Mapped<char>,
                                  kinds::Preset<&H248MatchModeRecord::nSetMarker>>
        h248{"pDigitMapMatchMode", kinds::kNoLine, {cmd::H248_GET_MATCH_MODE_ID, cmd::H248_SET_MATCH_MODE_ID},
             profile_settings::kMatchModes,
             {.getFail = {"get DigitMapMatchMode error.\n"},
              .badValue = {"param error.\n"},
              .sendFail = {"SET_DigitMapMatchMode_ID msg snd failed.\n"}},
             {.value = 1}};
};

// ------------------------------------------------------------------ WAN name

// Under H.248 the voice interface is the bridge.
struct Tr104ProfileWanName {
    static constexpr kinds::Field<&SipWanNameRecord::aWanName, profile_settings::WholeText> sip{
        "pWanName", kinds::kNoLine, {cmd::GET_WAN_NAME_ID, 0}, {},
        {.getFail = {"get WanName error.\n"}, .trace = {"get WanName [%s].\n", kinds::With::Value}}};
    static constexpr param::Stub h248{};
    static constexpr param::ConstantText onH248{"pWanName", "br0"};
};

// ------------------------------------------------------------- RTP ports

// An H.248 set carries its own port and zero in the other; nothing is read first.
struct Tr104RtpMinLocalPort {
    static constexpr kinds::FieldTexts<unsigned> kTexts{
        .entry = {" nFlag =[%d], *pMinLocalPort= [%d]\n", kinds::With::FlagValue},
        .getFail = {"get MinLocalPort error \n"},
        .badValue = {"param error, pMinLocalPort [%d] is error\n", kinds::With::Value},
        .sendFail = {"SET_MIN_LOCAL_PORT_ID msg snd failed.\n"},
        .trace = {"get MinLocalPort [%d] \n", kinds::With::Value}};
    static constexpr kinds::Field<&SipWordRecord::nValue, kinds::Number> sip{
        "pMinLocalPort", kinds::kNoLine, {cmd::GET_MIN_LOCAL_PORT_ID, cmd::SET_MIN_LOCAL_PORT_ID},
        profile_settings::kPortNumber, kTexts};
    static constexpr kinds::Field<&H248RtpPortRecord::nMinLocalPort, kinds::Number> h248{
        "pMinLocalPort", kinds::kNoLine, {cmd::H248_GET_RTP_PORT_ID, cmd::H248_SET_RTP_PORT_ID},
        profile_settings::kPortNumber, kTexts};
};
// The SIP trace names the argument.
struct Tr104RtpMaxLocalPort {
    static constexpr kinds::FieldTexts<unsigned> kTexts{
        .entry = {" nFlag =[%d], *pMaxLocalPort= [%d]\n", kinds::With::FlagValue},
        .getFail = {"get MaxLocalPort error \n"},
        .badValue = {"param error, pMaxLocalPort [%d] is error\n", kinds::With::Value},
        .sendFail = {"SET_MAX_LOCAL_PORT_ID msg snd failed.\n"},
        .trace = {"get MaxLocalPort [%d] \n", kinds::With::Value}};
    static constexpr kinds::FieldTexts<unsigned> kTextsSip{
        .entry = kTexts.entry, .getFail = kTexts.getFail, .badValue = kTexts.badValue, .sendFail = kTexts.sendFail,
        .trace = {"get pMaxLocalPort [%d] \n", kinds::With::Value}};
    static constexpr kinds::Field<&SipWordRecord::nValue, kinds::Number> sip{
        "pMaxLocalPort", kinds::kNoLine, {cmd::GET_MAX_LOCAL_PORT_ID, cmd::SET_MAX_LOCAL_PORT_ID},
        profile_settings::kPortNumber, kTextsSip};
    static constexpr kinds::Field<&H248RtpPortRecord::nMaxLocalPort, kinds::Number> h248{
        "pMaxLocalPort", kinds::kNoLine, {cmd::H248_GET_RTP_PORT_ID, cmd::H248_SET_RTP_PORT_ID},
        profile_settings::kPortNumber, kTexts};
};

// ------------------------------------------------------------------ DSCP mark

// A set names the RTP mark with its selector; the signalling mark is another parameter's.
struct Tr104RtpDSCPMark {
    static constexpr kinds::Field<&SipDscpRecord::nRtpMark, kinds::Number, kinds::Preset<&SipDscpRecord::nSelector>> sip{
        "pDSCPMark", kinds::kNoLine, {cmd::GET_DSCP_MARK_ID, cmd::SET_DSCP_MARK_ID}, kinds::Number{0, 63},
        {.entry = {"nFlag[%d], *pDSCPMark[%d] \n", kinds::With::FlagValue},
         .getFail = {"get DSCP Mark error \n"},
         .badValue = {"param error, *pDSCPMark[%d]\n", kinds::With::Value},
         .sendFail = {"SET_DSCP_MARK_ID msg snd failed.\n"},
         .trace = {"get rtp DSCP Mark [%d] \n", kinds::With::Value}},
        {.value = kDscpSelectRtp}};
};

}  // namespace tr104::rows
