// The kinds of the RTP and session statistics: a figure of a line's RTP
// statistics (as read, or halved), a figure of a 15-minute interval, a time or
// the duration of a line's call session, and a session timer setting. They do
// not depend on the protocol. Every kind has the run() the catalogue bindings
// call (tr104/kinds/bind.hpp); the totals over both lines are sums
// (counter_kinds.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tr104/commands/stats.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/stats/records.hpp"
#include "tr104/params/stats/says.hpp"

namespace tr104::stats {

using namespace ::tr104::param;

// ------------------------------------------------------------- line figures

enum class Derive {
    AsRead,
    Half,  // the word shifted right by one bit
};

// A figure of the line's RTP statistics (0x54).
struct LineFigure {
    using Value = u32;
    const char* arg;  // none: a null pointer is reported by the result alone
    u32 LineRtpStatsRecord::* field;
    Derive derive;
    Says<1> getFail;  // may print the line
    Says<2> trace{};  // may print the line and the value
};

inline int run(const LineFigure& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    auto rec = zeroed<LineRtpStatsRecord>();
    rec.nLine = line;
    if (fetch(at.fn, rec, cmd::GET_LINE_RTP_STATS_ID, nullptr) != kOk) {
        tell(at, row.getFail, line);
        return kFailed;
    }
    const u32 word = rec.*row.field;
    *value = row.derive == Derive::Half ? word >> 1 : word;
    tell(at, row.trace, line, *value);
    return kOk;
}

// --------------------------------------------------------- interval figures

// The interval a request asks for: the caller's nLocate[3] (0 to 16, compared unsigned, so that a
// negative number is refused like 17), or always interval 0.
enum class IntervalOf { Caller, First };
inline constexpr int kIntervalIndex = 3;
inline constexpr u32 kIntervalCount = 17;

enum class Figure {
    Element,      // the line's element of one per-line array
    LostPercent,  // 100 x lost / received of the line, 0 when nothing was received
    Zero,         // 0 once the exchange succeeded
    EndTime,      // the end time the reply carries in place of the interval number
};

using PerLine = u32 (IntervalStatsRecord::*)[3];

// A figure of a 15-minute interval (0x55).
struct IntervalFigure {
    using Value = u32;
    const char* arg;  // none: a null pointer is reported by the result alone
    IntervalOf interval;
    Figure figure;
    PerLine array;     // Element: the array; LostPercent: the packets lost
    PerLine received;  // LostPercent: the packets received
    Says<2> getFail;   // may print the line and the interval
    Says<2> trace{};   // may print the line and the value
};

// The lost-packet percentage of an interval. The quotient is taken with a 64-bit product, so it is
// the true percentage also where 100 x lost does not fit 32 bits.
constexpr u32 lostPercent(u32 lost, u32 received) noexcept {
    if (received == 0) return 0;
    return static_cast<u32>(std::uint64_t{100} * lost / received);
}

inline int run(const IntervalFigure& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    u32 interval = 0;
    if (row.interval == IntervalOf::Caller) {
        interval = nLocate[kIntervalIndex];
        if (interval >= kIntervalCount) {
            TR104_DEBUG(at.fn, "param error, nLocate[3]=%d\n", interval);
            return kBadArgument;
        }
    }
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    auto rec = zeroed<IntervalStatsRecord>();
    rec.nLine = line;
    rec.nInterval = interval;
    if (fetch(at.fn, rec, cmd::GET_INTERVAL_STATS_ID, nullptr) != kOk) {
        tell(at, row.getFail, line, interval);
        return kFailed;
    }
    switch (row.figure) {
        case Figure::Element: *value = (rec.*row.array)[line]; break;
        case Figure::LostPercent: *value = lostPercent((rec.*row.array)[line], (rec.*row.received)[line]); break;
        case Figure::Zero: *value = 0; break;
        case Figure::EndTime: *value = rec.nInterval; break;
    }
    tell(at, row.trace, line, *value);
    return kOk;
}

// ----------------------------------------------------------- call session

// The session index of a session figure, nLocate[3], is named in the lines only.
inline constexpr int kSessionNamedIndex = 3;

// Fetches the line's session record with cmd; getFail may print the line and the session.
inline int fetchSessionRecord(SessionRecord& rec, u32 cmd, const char* arg, Says<2> getFail, Caller at, u32 nFlag,
                              const void* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    rec = zeroed<SessionRecord>();
    rec.nLine = line;
    if (fetch(at.fn, rec, cmd, nullptr) != kOk) {
        tell(at, getFail, line, nLocate[kSessionNamedIndex]);
        return kFailed;
    }
    return kOk;
}

// The start or end time text of the session. The voice process's 64-byte field is handed on
// terminated: the text up to its zero byte, or, when the field has none, its first 63 characters and
// a zero byte. Nothing past the field is read, nothing past 64 bytes of the caller's buffer written.
struct SessionTime {
    using Value = char;
    const char* arg;
    u32 cmd;
    char (SessionRecord::* field)[64];
    Says<2> getFail;
};

inline int run(const SessionTime& row, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    SessionRecord rec;
    const int rc = fetchSessionRecord(rec, row.cmd, row.arg, row.getFail, at, nFlag, value, nLocate);
    if (rc != kOk) return rc;
    const char (&text)[64] = rec.*row.field;
    std::size_t n = boundedLength(text, sizeof text);
    if (n == sizeof text) n = sizeof text - 1;
    std::memcpy(value, text, n);
    value[n] = '\0';
    return kOk;
}

// The duration of the session.
struct SessionDuration {
    using Value = u32;
    const char* arg;
    Says<2> getFail;
};

inline int run(const SessionDuration& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    SessionRecord rec;
    const int rc =
        fetchSessionRecord(rec, cmd::GET_SESSION_DURATION_ID, row.arg, row.getFail, at, nFlag, value, nLocate);
    if (rc != kOk) return rc;
    *value = rec.nDuration;
    return kOk;
}

// ----------------------------------------------------------- session timer

// A session timer setting of the gateway: the request names it by its selector, for a get as for a
// set, and carries no line; nLocate is not read.
struct SessionTimer {
    using Value = u32;
    const char* arg;
    u32 selector;
    u32 SessionTimerRecord::* field;
    u32 limit;               // a set must stay below it; 0: any value
    Format<u32> badValue{};  // the refused value
};

inline int run(const SessionTimer& row, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    auto rec = zeroed<SessionTimerRecord>();
    rec.nSelector = row.selector;
    if (nFlag == kGet) {
        if (fetch(at.fn, rec, cmd::GET_SESSION_TIMER_PARAM_ID, nullptr) != kOk) return kFailed;
        *value = rec.*row.field;
        return kOk;
    }
    if (nFlag != kSet) return badFlag(at.fn, nFlag);
    if (row.limit != 0 && *value >= row.limit) {
        debug(at, row.badValue, *value);
        return kBadArgument;
    }
    rec.*row.field = *value;
    return send(at.fn, rec, cmd::SET_SESSION_TIMER_PARAM_ID, "SET_SESSION_TIMER_PARAM_ID msg snd failed.\n");
}

}  // namespace tr104::stats
