// The settings of the one voice profile: the client-local enable, reset, name
// and server type; the number of lines, the maximum sessions (from the lines'
// three-way calling), the digit map with its enable and match mode, the WAN
// name, the local RTP port range and the RTP DSCP mark, asked of the voice
// process. Under H.248 the digit map and its enable are client-local too.
#include <algorithm>
#include <cstring>

#include "tr104/params/line_services/records.hpp"
#include "tr104/commands/line_services.hpp"
#include "tr104/params/line_services/service_kind.hpp"
#include "tr104/params/profile_settings/local_kind.hpp"
#include "tr104/params/profile_settings/records.hpp"

namespace tr104::param {
namespace {

using tr104::H248MatchModeRecord;
using tr104::H248RtpPortRecord;
using tr104::SipDigitMapRecord;
using tr104::SipDscpRecord;
using tr104::SipLineServiceRecord;
using tr104::SipWanNameRecord;
using tr104::SipWordRecord;

// ------------------------------------------------------- client-local values

constexpr LocalText kProfileEnable{"pProfileEnable",
                                   gProfileEnable,
                                   sizeof gProfileEnable,
                                   {"Disabled", "Quiescent", "Enabled"},
                                   false,
                                   {},
                                   {},
                                   {"param error, pProfileEnable[%s]\n", With::Value}};
constexpr LocalWord kProfileReset{"pProfileReset", &gProfileReset, ~u32{0}, {}, {}};
constexpr LocalText kProfileName{"pProfileName",
                                 gProfileName,
                                 sizeof gProfileName,
                                 {},
                                 false,
                                 {"nFlag[%d], *pProfileName[%s]\n", With::FlagValue},
                                 {"get ProfileName[%s]\n", With::Value},
                                 {"param error, pProfileName is too long\n"}};
constexpr LocalWord kServerType{"pServerType",
                                &gVoiceServerType,
                                2,
                                {"nFlag[%d], *pServerType[%d]\n", With::FlagValue},
                                {"param error, pServerType[%d]\n", With::Value}};
constexpr LocalText kDigitMapStringH248{"pDigitMapString",
                                        gDigitMapString,
                                        sizeof gDigitMapString,
                                        {},
                                        true,
                                        {},
                                        {},
                                        {"param error, pDigitMapString is too long\n"}};
constexpr LocalWord kDigitMapEnableH248{"pDigitMapEnable", &gDigitMapEnableFlag, 1, {}, {"set param error \n"}};

// The server type also tells the voice process its protocol: 2 is H.248, 0 and 1 are SIP.
int serverType(const char* fn, u32 nFlag, u32* value) noexcept {
    const int rc = localWord(kServerType, fn, nFlag, value);
    if (rc != kOk || nFlag != kSet) return rc;
    char name[sizeof "H.248"];
    std::strcpy(name, *value == 2 ? "H.248" : "SIP");
    return Tr104ProfileSignalingProtocol(kSet, name);
}

// ----------------------------------------------------------- number of lines

constexpr WordGet kNumberOfLinesSip{"pNumberOfLines", 0x4085, "pNumberOfLines error \n", "get NumberOfLines[%d]\n"};
constexpr WordGet kNumberOfLinesH248{kNumberOfLinesSip.arg, 0x306f, kNumberOfLinesSip.failText,
                                     kNumberOfLinesSip.okFormat};
constexpr Constant kNumberOfLinesOnH248{kNumberOfLinesSip.arg, kLineCount};

// Under H.248 the common function answers the gateway's two lines itself.
int linesOnH248(const char* fn, u32 nFlag, u32* value) noexcept {
    return answerConstant(kNumberOfLinesOnH248, fn, nFlag, value);
}

// -------------------------------------------------------------- max sessions

// The profile's sessions are those of its lines: 2 on a line with three-way calling, 1 on a line
// without. A set gives every line three-way calling, or none.
constexpr const char* kMaxSessionsArg = "pProfileMaxSessions";
constexpr AnsweredSetting kProfileMaxSessionsOnH248{kMaxSessionsArg, kLineCount};

int profileMaxSessionsSip(const char* fn, u32 nFlag, u32* value) noexcept {
    if (valueMissing(fn, value, kMaxSessionsArg)) return kBadArgument;
    TR104_DEBUG(fn, "nFlag[%d], *pProfileMaxSessions[%d]\n", nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag == kGet) {
        u32 sessions = 0;
        for (u32 port = 1; port <= kLineCount; ++port) {
            SipLineServiceRecord rec = zeroed<SipLineServiceRecord>();
            rec.nPort = port;
            if (fetch(fn, rec, tr104::cmd::GET_CONFERENCE_FLAG_ID, nullptr) != kOk) {
                TR104_DEBUG(fn, "get line[%d] conference sessions failed.\n", port);
                sessions += 1;
                continue;
            }
            sessions += rec.ucConference != 0 ? 2 : 1;
        }
        *value = sessions;
        TR104_DEBUG(fn, "get ProfileMaxSessions[%d]\n", sessions);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value != kLineCount && *value != 2 * kLineCount) {
        TR104_DEBUG(fn,
                    "param error, every port supports conference or not at all, so max sessions only set "
                    "MAX_PORT or 2*MAX_PORT\n");
        return kBadArgument;
    }
    for (u32 port = 1; port <= kLineCount; ++port) {
        SipLineServiceRecord rec = zeroed<SipLineServiceRecord>();
        rec.nPort = port;
        rec.ucConference = *value == 2 * kLineCount ? 1 : 0;
        if (send(fn, rec, tr104::cmd::SET_CONFERENCE_FLAG_ID, nullptr) != kOk) {
            TR104_DEBUG(fn, "set line[%d] call conference flag msg snd failed.\n", port);
            return kFailed;
        }
    }
    return kOk;
}

// ----------------------------------------------------------------- digit map

constexpr u32 kSetDigitMap = 0x405d;  // SET_DIGITMAP_ID
constexpr u32 kGetDigitMap = 0x405e;
constexpr u32 kEnableDigitMap = 0x405f;  // ENABLE_DIGITMAP_ID
constexpr u32 kDisableDigitMap = 0x4060;
constexpr std::size_t kSipDigitMapBuffer = TR104_SIP_DIGIT_MAP_SIZE;
// The chunk index is one byte: a map of this many characters or more could not be numbered.
constexpr std::size_t kSipDigitMapLimit = (std::size_t{0xFF} + 1) * tr104::kSipDigitMapChunk;
static_assert(kSipDigitMapLimit == TR104_SIP_DIGIT_MAP_MAX_LENGTH + 1);
constexpr Say kDigitMapEntry{"nFlag[%d], *pDigitMapString[%s]\n", With::FlagValue};

// The voice process keeps "E" and "F" where the caller writes "*" and "#".
void replaceAll(char* text, std::size_t length, char from, char to) noexcept {
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] == from) text[i] = to;
}

int getDigitMapSip(const char* fn, char* text) noexcept {
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    if (CfgPreHandleGetStringParam(&ctx, text, kSipDigitMapBuffer, static_cast<int>(kGetDigitMap)) != 0) {
        say(fn, "get digitmap string failed.\n");
        return kFailed;
    }
    // A map that fills the whole buffer is kept terminated within it.
    const std::size_t n = std::min(boundedLength(text, kSipDigitMapBuffer), kSipDigitMapBuffer - 1);
    text[n] = '\0';
    replaceAll(text, n, 'E', '*');
    replaceAll(text, n, 'F', '#');
    sayf(fn, "get DigitMapString[%s]\n", text);
    return kOk;
}

// The map goes out in chunks of kSipDigitMapChunk characters, numbered from 0; a map whose length
// is a multiple of the chunk ends with an empty chunk. The enable command that follows carries the
// last chunk again.
int setDigitMapSip(const char* fn, char* text) noexcept {
    const std::size_t n = boundedLength(text, kSipDigitMapLimit);
    if (n >= kSipDigitMapLimit) {
        say(fn, "param error, pDigitMapString is too long\n");
        return kBadArgument;
    }
    replaceAll(text, n, '*', 'E');
    replaceAll(text, n, '#', 'F');
    SipDigitMapRecord chunk = zeroed<SipDigitMapRecord>();
    for (std::size_t k = 0; k <= n / tr104::kSipDigitMapChunk; ++k) {
        chunk = zeroed<SipDigitMapRecord>();
        chunk.ucChunkIndex = static_cast<std::uint8_t>(k);
        const std::size_t from = k * tr104::kSipDigitMapChunk;
        std::memcpy(chunk.aDigitMap, text + from, std::min(tr104::kSipDigitMapChunk, n - from));
        if (send(fn, chunk, kSetDigitMap, "SET_DIGITMAP_ID msg snd failed.\n") != kOk) return kFailed;
    }
    return send(fn, chunk, kEnableDigitMap, "ENABLE_DIGITMAP_ID msg snd failed.\n");
}

int digitMapStringSip(const char* fn, u32 nFlag, char* text) noexcept {
    if (valueMissing(fn, text, "pDigitMapString")) return kBadArgument;
    tell(fn, kDigitMapEntry, nFlag, 0, shownValue(nFlag, text));
    if (nFlag == kGet) return getDigitMapSip(fn, text);
    if (nFlag == kSet) return setDigitMapSip(fn, text);
    return badFlag(fn, nFlag);
}

// The SIP enable is asked as a word; a set sends one of two commands without a record, and answers
// a value other than 0 and 1 with -1.
constexpr Service<SipWordRecord, Number<>> kDigitMapEnableGetSip{
    "pDigitMapEnable",
    kNoLine,
    0x4084,
    0,
    offsetof(SipWordRecord, nValue),
    {},
    ServiceTexts{}.withGetFail({"get DigitMapEnable error \n"}).withTrace({"get DigitMapEnable[%d]\n", With::Value})};

int digitMapEnableSip(const char* fn, u32 nFlag, u32* value) noexcept {
    if (valueMissing(fn, value, kDigitMapEnableGetSip.arg)) return kBadArgument;
    TR104_DEBUG(fn, "nFlag[%d], *pDigitMapEnable[%d]\n", nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag != kSet) return recordField(kDigitMapEnableGetSip, fn, nFlag, value, nullptr);
    if (*value > 1) return kFailed;
    return sendBytes(fn, nullptr, 0, *value == 1 ? kEnableDigitMap : kDisableDigitMap,
                     "ENABLE_DIGITMAP_ID msg snd failed.\n");
}

// -------------------------------------------------------- digit map match mode

constexpr ServiceTexts kMatchModeTexts = ServiceTexts{}
                                             .withGetFail({"get DigitMapMatchMode error.\n"})
                                             .withBadValue({"param error.\n"})
                                             .withSendFail({"SET_DigitMapMatchMode_ID msg snd failed.\n"});
constexpr ServiceTexts kMatchModeTextsSip =
    kMatchModeTexts.withEntry({" nFlag =[%d], *pDigitMapMatchMode= [%s]\n", With::FlagValue})
        .withTrace({"get DigitMapMatchMode [%s].\n", With::Value});

// Any nonzero mode reads as "Min".
template <class F>
constexpr Mapped<F, char> kMatchModes{{{0, "Max"}}, {"Min", true}, {{0, "Max"}, {1, "Min"}}, kRefused};

constexpr Service<SipDigitMapRecord, Mapped<std::uint8_t, char>> kDigitMapMatchModeSip{
    "pDigitMapMatchMode",      kNoLine,           0x4062, 0x4061, offsetof(SipDigitMapRecord, ucMatchMode),
    kMatchModes<std::uint8_t>, kMatchModeTextsSip};
// An H.248 set marks its record as a set.
constexpr Service<H248MatchModeRecord, Mapped<std::uint32_t, char>> kDigitMapMatchModeH248{
    "pDigitMapMatchMode",
    kNoLine,
    0x3041,
    0x3040,
    offsetof(H248MatchModeRecord, nMatchMode),
    kMatchModes<std::uint32_t>,
    kMatchModeTexts,
    {offsetof(H248MatchModeRecord, nSetMarker), 1, sizeof(std::uint32_t)}};

// ------------------------------------------------------------------ WAN name

// The caller's first N bytes receive the whole field, the zero bytes after the name included; a field
// without any zero byte is terminated at its last byte, so the caller always gets a text.
template <std::size_t N>
struct WholeText {
    using Value = char;
    using Field = char[N];
    bool read(const Field& f, char* out) const noexcept {
        std::memcpy(out, f, N);
        if (std::memchr(f, 0, N) == nullptr) out[N - 1] = '\0';
        return true;
    }
    bool write(const char*, Field&) const noexcept { return false; }  // read-only
};

constexpr Service<SipWanNameRecord, WholeText<sizeof SipWanNameRecord::aWanName>> kProfileWanNameSip{
    "pWanName",
    kNoLine,
    0x4086,
    0,
    offsetof(SipWanNameRecord, aWanName),
    {},
    ServiceTexts{}.withGetFail({"get WanName error.\n"}).withTrace({"get WanName [%s].\n", With::Value})};

// Under H.248 the voice interface is the bridge.
int wanNameOnH248(const char* fn, u32 nFlag, char* value) noexcept {
    if (valueMissing(fn, value, kProfileWanNameSip.arg)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    std::strcpy(value, "br0");
    return kOk;
}

// ------------------------------------------------------------- RTP ports

constexpr Number<> kPortNumber{0, 0xFFFF};

constexpr ServiceTexts kMinPortTexts = ServiceTexts{}
                                           .withEntry({" nFlag =[%d], *pMinLocalPort= [%d]\n", With::FlagValue})
                                           .withGetFail({"get MinLocalPort error \n"})
                                           .withBadValue({"param error, pMinLocalPort [%d] is error\n", With::Value})
                                           .withSendFail({"SET_MIN_LOCAL_PORT_ID msg snd failed.\n"})
                                           .withTrace({"get MinLocalPort [%d] \n", With::Value});
constexpr ServiceTexts kMaxPortTextsH248 =
    ServiceTexts{}
        .withEntry({" nFlag =[%d], *pMaxLocalPort= [%d]\n", With::FlagValue})
        .withGetFail({"get MaxLocalPort error \n"})
        .withBadValue({"param error, pMaxLocalPort [%d] is error\n", With::Value})
        .withSendFail({"SET_MAX_LOCAL_PORT_ID msg snd failed.\n"})
        .withTrace({"get MaxLocalPort [%d] \n", With::Value});
constexpr ServiceTexts kMaxPortTextsSip = kMaxPortTextsH248.withTrace({"get pMaxLocalPort [%d] \n", With::Value});

constexpr Service<SipWordRecord, Number<>> kRtpMinLocalPortSip{
    "pMinLocalPort", kNoLine, 0x4080, 0x407f, offsetof(SipWordRecord, nValue), kPortNumber, kMinPortTexts};
constexpr Service<SipWordRecord, Number<>> kRtpMaxLocalPortSip{
    "pMaxLocalPort", kNoLine, 0x4082, 0x4081, offsetof(SipWordRecord, nValue), kPortNumber, kMaxPortTextsSip};
// An H.248 set carries its own port and zero in the other; nothing is read first.
constexpr Service<H248RtpPortRecord, Number<>> kRtpMinLocalPortH248{
    "pMinLocalPort", kNoLine, 0x303a, 0x3039, offsetof(H248RtpPortRecord, nMinLocalPort), kPortNumber, kMinPortTexts};
constexpr Service<H248RtpPortRecord, Number<>> kRtpMaxLocalPortH248{
    "pMaxLocalPort", kNoLine,          0x303a, 0x3039, offsetof(H248RtpPortRecord, nMaxLocalPort),
    kPortNumber,     kMaxPortTextsH248};

// ------------------------------------------------------------------ DSCP mark

// A set names the RTP mark with its selector; the signalling mark is another parameter's.
constexpr Service<SipDscpRecord, Number<>> kRtpDSCPMarkSip{
    "pDSCPMark",
    kNoLine,
    0x4033,
    0x4032,
    offsetof(SipDscpRecord, nRtpMark),
    Number<>{0, 63},
    ServiceTexts{}
        .withEntry({"nFlag[%d], *pDSCPMark[%d] \n", With::FlagValue})
        .withGetFail({"get DSCP Mark error \n"})
        .withBadValue({"param error, *pDSCPMark[%d]\n", With::Value})
        .withSendFail({"SET_DSCP_MARK_ID msg snd failed.\n"})
        .withTrace({"get rtp DSCP Mark [%d] \n", With::Value}),
    {offsetof(SipDscpRecord, nSelector), tr104::kDscpSelectRtp, sizeof(std::uint32_t)}};

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

// An exported function bound to a row of a kind: kind(row, name, nFlag, value).
#define TR104_SETTING_ROW(name, kind, row, V) \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue) noexcept { return kind(row, #name, nFlag, pValue); }
// An exported function bound to a function of this file, called with its name.
#define TR104_SETTING(name, impl, V) \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue) noexcept { return impl(#name, nFlag, pValue); }
#define TR104_SETTING_ANSWERED(name, sip, answer, V)                       \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue) noexcept {        \
        return dispatchSipH248Answered<sip, answer>(#name, nFlag, pValue); \
    }

// Client-local, for any protocol.
TR104_SETTING_ROW(Tr104ProfileEnable, localText, kProfileEnable, char)
TR104_SETTING_ROW(Tr104ProfileReset, localWord, kProfileReset, unsigned int)
TR104_SETTING_ROW(Tr104ProfileName, localText, kProfileName, char)
TR104_SETTING(Tr104ServerType, serverType, unsigned int)

TR104_SETTING_ROW(Tr104ProfileNumberOfLinesSip, getWord, kNumberOfLinesSip, unsigned int)
TR104_SETTING_ROW(Tr104ProfileNumberOfLinesH248, getWord, kNumberOfLinesH248, unsigned int)
TR104_SETTING_ANSWERED(Tr104ProfileNumberOfLines, Tr104ProfileNumberOfLinesSip, linesOnH248, unsigned int)

TR104_SETTING(Tr104ProfileMaxSessionsSip, profileMaxSessionsSip, unsigned int)
TR104_DEVICE_STUB(Tr104ProfileMaxSessionsH248, unsigned int)
TR104_SETTING_ANSWERED(Tr104ProfileMaxSessions, Tr104ProfileMaxSessionsSip, answerSetting<kProfileMaxSessionsOnH248>,
                       unsigned int)

TR104_SETTING(Tr104ProfileDigitMapStringSip, digitMapStringSip, char)
TR104_SETTING_ROW(Tr104ProfileDigitMapStringH248, localText, kDigitMapStringH248, char)
TR104_DEVICE_BOTH(Tr104ProfileDigitMapString, char)

TR104_SETTING(Tr104ProfileDigitMapEnableSip, digitMapEnableSip, unsigned int)
TR104_SETTING_ROW(Tr104ProfileDigitMapEnableH248, localWord, kDigitMapEnableH248, unsigned int)
TR104_DEVICE_BOTH(Tr104ProfileDigitMapEnable, unsigned int)

TR104_DEVICE_FIELD(Tr104ProfileDigitMapMatchModeSip, kDigitMapMatchModeSip)
TR104_DEVICE_FIELD(Tr104ProfileDigitMapMatchModeH248, kDigitMapMatchModeH248)
TR104_DEVICE_BOTH(Tr104ProfileDigitMapMatchMode, char)

TR104_DEVICE_FIELD(Tr104ProfileWanNameSip, kProfileWanNameSip)
TR104_DEVICE_STUB(Tr104ProfileWanNameH248, char)
TR104_SETTING_ANSWERED(Tr104ProfileWanName, Tr104ProfileWanNameSip, wanNameOnH248, char)

TR104_DEVICE_FIELD(Tr104RtpMinLocalPortSip, kRtpMinLocalPortSip)
TR104_DEVICE_FIELD(Tr104RtpMinLocalPortH248, kRtpMinLocalPortH248)
TR104_DEVICE_BOTH(Tr104RtpMinLocalPort, unsigned int)
TR104_DEVICE_FIELD(Tr104RtpMaxLocalPortSip, kRtpMaxLocalPortSip)
TR104_DEVICE_FIELD(Tr104RtpMaxLocalPortH248, kRtpMaxLocalPortH248)
TR104_DEVICE_BOTH(Tr104RtpMaxLocalPort, unsigned int)

TR104_DEVICE_FIELD(Tr104RtpDSCPMarkSip, kRtpDSCPMarkSip)
TR104_DEVICE_COMMON(Tr104RtpDSCPMark, unsigned int, dispatchSipH248Accepted<Tr104RtpDSCPMarkSip>)
