// The settings of the one voice profile: the client-local enable, reset, name
// and server type; the number of lines, the maximum sessions (from the lines'
// three-way calling), the digit map with its enable and match mode, the WAN
// name, the local RTP port range and the RTP DSCP mark, asked of the voice
// process. Under H.248 the digit map and its enable are client-local too. The
// members that are not one field of a record are the small functions below.
#include <algorithm>
#include <cstring>

#include "tr104/commands/line_services.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_services/records.hpp"
#include "tr104/params/profile_settings/catalogue.hpp"
#include "tr104/params/profile_settings/rows.hpp"

namespace tr104::profile_settings {

using namespace tr104::param;

// ------------------------------------------------------------- server type

int run(const ServerType& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const int rc = kinds::run(row.word, fn, nFlag, value, nLocate);
    if (rc != kOk || nFlag != kSet) return rc;
    char name[sizeof "H.248"];
    std::strcpy(name, *value == 2 ? "H.248" : "SIP");
    return Tr104ProfileSignalingProtocol(kSet, name);
}

// -------------------------------------------------------------- max sessions

int run(const MaxSessionsSip&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pProfileMaxSessions")) return kBadArgument;
    TR104_DEBUG(fn.fn, "nFlag[%d], *pProfileMaxSessions[%d]\n", nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag == kGet) {
        u32 sessions = 0;
        for (u32 port = 1; port <= kLineCount; ++port) {
            SipLineServiceRecord rec = zeroed<SipLineServiceRecord>();
            rec.nPort = port;
            if (fetch(fn.fn, rec, cmd::GET_CONFERENCE_FLAG_ID, nullptr) != kOk) {
                TR104_DEBUG(fn.fn, "get line[%d] conference sessions failed.\n", port);
                sessions += 1;
                continue;
            }
            sessions += rec.ucConference != 0 ? 2 : 1;
        }
        *value = sessions;
        TR104_DEBUG(fn.fn, "get ProfileMaxSessions[%d]\n", sessions);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    if (*value != kLineCount && *value != 2 * kLineCount) {
        TR104_DEBUG(fn.fn,
                    "param error, every port supports conference or not at all, so max sessions only set "
                    "MAX_PORT or 2*MAX_PORT\n");
        return kBadArgument;
    }
    // The lines' flags go under one hold of the request lock: another client's set cannot fall
    // between them and leave one line with its flag and the other with this one's.
    const std::uint8_t conference = *value == 2 * kLineCount ? 1 : 0;
    return inOneHold([&] {
        for (u32 port = 1; port <= kLineCount; ++port) {
            SipLineServiceRecord rec = zeroed<SipLineServiceRecord>();
            rec.nPort = port;
            rec.ucConference = conference;
            if (send(fn.fn, rec, cmd::SET_CONFERENCE_FLAG_ID, nullptr) != kOk) {
                TR104_DEBUG(fn.fn, "set line[%d] call conference flag msg snd failed.\n", port);
                return kFailed;
            }
        }
        return kOk;
    });
}

// ----------------------------------------------------------------- digit map

namespace {

constexpr std::size_t kSipDigitMapBuffer = TR104_SIP_DIGIT_MAP_SIZE;
// The chunk index is one byte: a map of this many characters or more could not be numbered.
constexpr std::size_t kSipDigitMapLimit = (std::size_t{0xFF} + 1) * tr104::kSipDigitMapChunk;
static_assert(kSipDigitMapLimit == TR104_SIP_DIGIT_MAP_MAX_LENGTH + 1);
constexpr kinds::Say<char> kDigitMapEntry{"nFlag[%d], *pDigitMapString[%s]\n", kinds::With::FlagValue};

// The voice process keeps "E" and "F" where the caller writes "*" and "#".
void replaceAll(char* text, std::size_t length, char from, char to) noexcept {
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] == from) text[i] = to;
}

int getDigitMapSip(const char* fn, char* text) noexcept {
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    if (CfgPreHandleGetStringParam(&ctx, text, kSipDigitMapBuffer, static_cast<int>(cmd::GET_DIGITMAP_ID)) != 0) {
        TR104_DEBUG(fn, "get digitmap string failed.\n");
        return kFailed;
    }
    // A map that fills the whole buffer is kept terminated within it.
    const std::size_t n = std::min(boundedLength(text, kSipDigitMapBuffer), kSipDigitMapBuffer - 1);
    text[n] = '\0';
    replaceAll(text, n, 'E', '*');
    replaceAll(text, n, 'F', '#');
    TR104_DEBUG(fn, "get DigitMapString[%s]\n", static_cast<const char*>(text));
    return kOk;
}

// The map goes out in chunks of kSipDigitMapChunk characters, numbered from 0; a map whose length
// is a multiple of the chunk ends with an empty chunk. The enable command that follows carries the
// last chunk again.
int setDigitMapSip(const char* fn, char* text) noexcept {
    const std::size_t n = boundedLength(text, kSipDigitMapLimit);
    if (n >= kSipDigitMapLimit) {
        TR104_DEBUG(fn, "param error, pDigitMapString is too long\n");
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
        if (send(fn, chunk, cmd::SET_DIGITMAP_ID, "SET_DIGITMAP_ID msg snd failed.\n") != kOk) return kFailed;
    }
    return send(fn, chunk, cmd::ENABLE_DIGITMAP_ID, "ENABLE_DIGITMAP_ID msg snd failed.\n");
}

}  // namespace

int run(const DigitMapSip&, Caller fn, u32 nFlag, char* text, const u32*) noexcept {
    if (valueMissing(fn.fn, text, "pDigitMapString")) return kBadArgument;
    kinds::tell(fn, kDigitMapEntry, nFlag, 0, kinds::shownValue(nFlag, text));
    if (nFlag == kGet) return getDigitMapSip(fn.fn, text);
    if (nFlag == kSet) return setDigitMapSip(fn.fn, text);
    return badFlag(fn.fn, nFlag);
}

int run(const DigitMapEnableSip& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.get.arg)) return kBadArgument;
    TR104_DEBUG(fn.fn, "nFlag[%d], *pDigitMapEnable[%d]\n", nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag != kSet) return kinds::run(row.get, fn, nFlag, value, nullptr);
    if (*value > 1) return kFailed;
    return sendBytes(fn.fn, nullptr, 0, *value == 1 ? cmd::ENABLE_DIGITMAP_ID : cmd::DISABLE_DIGITMAP_ID,
                     "ENABLE_DIGITMAP_ID msg snd failed.\n");
}

}  // namespace tr104::profile_settings

TR104_CATALOGUE_PROFILE_SETTINGS(TR104_BIND)
