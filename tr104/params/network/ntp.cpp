// The time service: enable, status, the two NTP servers and the current
// local time from the voice process; the time zone, carried as an offset in
// seconds and shown as "+hh:mm"; and the time zone's name, which only this
// process keeps.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/kinds/texts.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/network/records.hpp"
#include "tr104/params/network/time_rows.hpp"

// "(GMT+08:00) " and the zone's cities in GB2312, 48 bytes.
extern "C" {
TR104_API char gLocalTimeZoneName[64] =
    "(GMT+08:00) "
    "\xb1\xb1\xbe\xa9\xa3\xac\xd6\xd8\xc7\xec\xa3\xac\xcf\xe3\xb8\xdb\xcc\xd8"
    "\xb1\xf0\xd0\xd0\xd5\xfe\xc7\xf8\xa3\xac\xce\xda\xc2\xb3\xc4\xbe\xc6\xeb";
}

namespace tr104::network {
namespace {

using namespace ::tr104::param;
namespace cmd = tr104::cmd;
using tr104::NtpRecord;

constexpr std::size_t kZoneTextSize = 7;  // "+hh:mm" and its terminator
constexpr std::int32_t kZoneLimit = 14 * 3600;

std::mutex gZoneNameMutex;

// A caller's text as a debug line shows it: at most its first 63 characters.
struct Shown {
    char text[64];
    explicit Shown(const char* value) noexcept { takeText(text, value, sizeof text, sizeof text - 1); }
};

// The time zone as "+hh:mm"; an offset of 0 reads with a minus sign.
struct TimeZone {};

int run(const TimeZone&, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pLocalTimeZone")) return kBadArgument;
    debug(fn, Format<u32, const char*>("nFlag[%d], pLocalTimeZone[%s]\n"), nFlag,
          static_cast<const char*>(Shown(nFlag == kSet ? value : "").text));
    NtpRecord rec = zeroed<NtpRecord>();
    if (nFlag == kGet) {
        if (fetch(fn.fn, rec, cmd::GET_NTP_LocalTimeZone_ID, "get Local Time Zone error \n") != kOk) return kFailed;
        std::int32_t offset = rec.nTimeZoneOffset;
        // No zone lies further than 14 hours from UTC; anything else is no offset at all.
        if (offset > kZoneLimit || offset < -kZoneLimit) {
            say(fn, "get Local Time Zone error \n");
            return kFailed;
        }
        const char sign = offset <= 0 ? '-' : '+';
        if (offset < 0) offset = -offset;
        std::snprintf(value, kZoneTextSize, "%c%02d:%02d", sign, static_cast<int>(offset / 3600),
                      static_cast<int>(offset % 3600 / 60));
        debug(fn, Format<const char*>("get Local Time Zone [%s] \n"), static_cast<const char*>(value));
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    if (checkTimeZoneValid(value) != 1) {
        debug(fn, Format<const char*>("param error, pLocalTimeZone[%s]\n"), static_cast<const char*>(Shown(value).text));
        return kBadArgument;
    }
    const int hours = (value[1] - '0') * 10 + (value[2] - '0');
    const int minutes = (value[4] - '0') * 10 + (value[5] - '0');
    const std::int32_t offset = hours * 3600 + minutes * 60;
    rec.nTimeZoneOffset = value[0] == '-' ? -offset : offset;
    return send(fn.fn, rec, cmd::SET_NTP_LocalTimeZone_ID, "SET_NTP_LocalTimeZone_ID msg snd failed.\n");
}

// The zone's name lives in this process only: nothing is sent.
struct ZoneName {};

int run(const ZoneName&, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pLocalTimeZoneName")) return kBadArgument;
    debug(fn, Format<u32, const char*>("nFlag[%d], pLocalTimeZoneName[%s]\n"), nFlag,
          static_cast<const char*>(Shown(nFlag == kSet ? value : "").text));
    std::lock_guard<std::mutex> lock(gZoneNameMutex);
    constexpr std::size_t kSize = sizeof gLocalTimeZoneName;
    if (nFlag == kGet) {
        // Moved, not copied: the caller's buffer may be the exported name itself.
        const std::size_t n = boundedLength(gLocalTimeZoneName, kSize - 1);
        std::memmove(value, gLocalTimeZoneName, n);
        value[n] = '\0';
        debug(fn, Format<const char*>("get Local Time Zone Name [%s] \n"), static_cast<const char*>(value));
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    // Cut to the 63 characters the name holds; copied first, as the caller's text may be the name itself.
    char copy[kSize] = {};
    std::memcpy(copy, value, boundedLength(value, kSize - 1));
    std::memcpy(gLocalTimeZoneName, copy, kSize);
    return kOk;
}

}  // namespace
}  // namespace tr104::network

namespace tr104::rows {
namespace {
using namespace tr104::network;
using tr104::LocalTimeRecord;
using tr104::NtpRecord;
using kinds::kNoLine;
using kinds::Text;
using kinds::With;
namespace cmd = tr104::cmd;
}  // namespace

struct Tr104TimeCurrentLocalTime {
    static constexpr kinds::Field<&LocalTimeRecord::aLocalTime, Text> common{
        "pCurrentLocalTime", kNoLine, {cmd::GET_CURRENT_LOCAL_TIME_ID, 0}, {},
        {.getFail = {"get Current Local Time error.\n"}, .trace = {"get Current Local Time [%s].\n", With::Value}}};
};
struct Tr104TimeLocalTimeZone {
    static constexpr TimeZone common{};
};
struct Tr104TimeLocalTimeZoneName {
    static constexpr ZoneName common{};
};

}  // namespace tr104::rows

TR104_CATALOGUE_NETWORK_TIME(TR104_BIND)

// "+hh:mm" or "-hh:mm" from 12 hours west to 12 hours east: 1, else 0.
extern "C" TR104_API int checkTimeZoneValid(const char* pTimeZone) noexcept {
    if (pTimeZone == nullptr || std::strlen(pTimeZone) != 6) return 0;
    const char* t = pTimeZone;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if ((t[0] != '+' && t[0] != '-') || (t[1] != '0' && t[1] != '1') || !digit(t[2]) || t[3] != ':' ||
        t[4] < '0' || t[4] > '5' || !digit(t[5]))
        return 0;
    const int hours = (t[1] - '0') * 10 + (t[2] - '0');
    if (hours >= 13) return 0;
    if (hours == 12 && (t[4] != '0' || t[5] != '0')) return 0;
    return 1;
}
