// The kinds of the call and signalling counters and of the session values:
// a counter of a line's counter block (a word, or the sum of several words), a
// counter of the H.248 gateway, a sum of other parameters over one line or over
// both lines, a value of a call session, and the reset of a line's counters.
// Every kind has the run() the catalogue bindings call (tr104/kinds/bind.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "tr104/commands/stats.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/stats/records.hpp"
#include "tr104/params/stats/says.hpp"

namespace tr104::stats {

using namespace ::tr104::param;

// ------------------------------------------------------------- counters

// The counter blocks of the two stacks: the record and the command that fetches it.
struct SipCounters {
    using Record = SipLineStatsRecord;
    static constexpr u32 cmd = cmd::GET_LINE_STATS_ID;
};
struct H248Counters {
    using Record = H248StatsRecord;
    static constexpr u32 cmd = cmd::GET_H248_STATS_ID;
};

// A counter: a word of a block (the line's call counters, or a stack's whole record), or the sum of
// several words, wrapping at 2^32 on every host.
template <class Block, std::size_t N = 1>
struct Counter {
    const char* arg;         // the value pointer's name in the null line; none: no line
    u32 Block::* fields[N];  // summed
    Says<1> getFail;         // may print the line
    Says<1> trace{};         // may print the value
};

// A row of the counter kind read from a stack's block; the call counters, which both stacks keep
// alike, have one row and are read through either stack.
template <class Stack, class Block, std::size_t N = 1>
struct CounterOf {
    using Value = u32;
    const Counter<Block, N>& row;
};

template <class Block, class Rec>
constexpr const Block& blockOf(const Rec& rec) noexcept {
    if constexpr (std::is_same_v<Block, Rec>)
        return rec;
    else
        return rec.calls;
}

// Fetches the stack's block for the line and writes the row's value.
template <class Stack, class Block, std::size_t N>
int readCounter(const Counter<Block, N>& row, Caller at, u32 line, u32* value) noexcept {
    auto rec = zeroed<typename Stack::Record>();
    rec.calls.nLine = line;
    if (fetch(at.fn, rec, Stack::cmd, nullptr) != kOk) {
        tell(at, row.getFail, line);
        return kFailed;
    }
    u32 sum = 0;
    for (u32 Block::* f : row.fields) sum += blockOf<Block>(rec).*f;
    *value = sum;
    tell(at, row.trace, sum);
    return kOk;
}

// A counter of a line: nLocate[2] is the line.
template <class Stack, class Block, std::size_t N>
int run(const CounterOf<Stack, Block, N>& r, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, r.row.arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    return readCounter<Stack>(r.row, at, nLocate[kLineIndex], value);
}

// A counter of the whole H.248 gateway: no nLocate, and the request asks with line 1.
struct GatewayCounter {
    using Value = u32;
    const Counter<H248StatsRecord>& row;
};
inline constexpr u32 kGatewayLine = 1;

inline int run(const GatewayCounter& r, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(at.fn, value, r.row.arg)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    return readCounter<H248Counters>(r.row, at, kGatewayLine, value);
}

// ----------------------------------------------------------------- sums

enum class Over { ThisLine, BothLines };
enum class Missing {
    FailsAll,    // the sum fails as soon as one read fails; nothing is written
    LeavesLine,  // a line with a failed read is left out; the sum fails when no line is left
};
enum class Combine { Total, Mean };

// A sum of per-line reads, each an exported line function (of either prototype), given a local
// nLocate with only the line in it, never the caller's array.
template <class Read, std::size_t N>
struct Sum {
    using Value = u32;
    const char* arg;
    Read parts[N];
    Over over;
    Missing missing;
    Combine combine;
    const char* lineFail;       // printed when a line fails (or is left out)
    const char* partFail[N]{};  // printed when that part fails
};

inline int readPart(int (*read)(unsigned int, unsigned int*, unsigned int*) noexcept, u32* value, u32* loc) noexcept {
    return read(kGet, value, loc);
}
inline int readPart(int (*read)(int, unsigned int*, int*) noexcept, u32* value, u32* loc) noexcept {
    return read(static_cast<int>(kGet), value, reinterpret_cast<int*>(loc));
}

template <class Read, std::size_t N>
int run(const Sum<Read, N>& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    if (row.over == Over::ThisLine && lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 first = row.over == Over::ThisLine ? nLocate[kLineIndex] : 1;
    const u32 last = row.over == Over::ThisLine ? first : kLineCount;
    u32 total = 0;
    bool anyLine = false;
    for (u32 line = first; line <= last; ++line) {
        u32 loc[4] = {1, 1, line, 0};
        u32 lineSum = 0;
        bool lineGood = true;
        for (std::size_t i = 0; i < N; ++i) {
            u32 v = 0;
            if (readPart(row.parts[i], &v, loc) == kOk) {
                lineSum += v;
                continue;
            }
            lineGood = false;
            say(at, row.partFail[i]);
            // A failing sum stops at once; a line that is left out still has all its reads made.
            if (row.missing == Missing::FailsAll) break;
        }
        if (!lineGood) {
            say(at, row.lineFail);
            if (row.missing == Missing::FailsAll) return kFailed;
            continue;
        }
        total += lineSum;
        anyLine = true;
    }
    // With every line left out there is no total to report.
    if (!anyLine) return kFailed;
    *value = row.combine == Combine::Mean ? total >> 1 : total;
    return kOk;
}

// ------------------------------------------------------- line constants

// A value the gateway answers for a line without asking the voice process; the line is tested.
struct LineConstant {
    using Value = u32;
    const char* arg;
    u32 value;
};

inline int run(const LineConstant& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    *value = row.value;
    return kOk;
}

// --------------------------------------------------------- session values

// The session index of a session value, nLocate[3], below 2 as a signed number.
inline constexpr int kSessionIndex = 3;
inline constexpr std::int32_t kSessionCount = 2;

// The steps of a session value up to its reply: pointer, line, session and nFlag tested, the record
// fetched with the line and the session. getFail may print the line and the session.
template <class Rec>
int fetchSession(Rec& rec, u32 cmd, const char* arg, Says<2> getFail, Caller at, u32 nFlag, const void* value,
                 const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    const u32 session = nLocate[kSessionIndex];
    if (static_cast<std::int32_t>(session) >= kSessionCount) {
        TR104_DEBUG(at.fn, "param error, nLocate[3][%d]\n", session);
        return kBadArgument;
    }
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    rec = zeroed<Rec>();
    rec.nLine = line;
    rec.nSession = session;
    if (fetch(at.fn, rec, cmd, nullptr) != kOk) {
        tell(at, getFail, line, session);
        return kFailed;
    }
    return kOk;
}

// A number of a call session.
template <class Rec>
struct SessionWord {
    using Value = u32;
    const char* arg;
    u32 cmd;
    u32 Rec::* field;
    Says<2> getFail;  // may print the line and the session
    Says<3> trace{};  // may print the line, the session and the value
};

template <class Rec>
int run(const SessionWord<Rec>& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    Rec rec;
    const int rc = fetchSession(rec, row.cmd, row.arg, row.getFail, at, nFlag, value, nLocate);
    if (rc != kOk) return rc;
    *value = rec.*row.field;
    tell(at, row.trace, nLocate[kLineIndex], nLocate[kSessionIndex], *value);
    return kOk;
}

// The far-end address of a call session, the one session value given as text: its four octets, in
// network order, become dotted text, and its line is printed whatever the debug switch says.
struct FarEndAddress {
    using Value = char;
};

inline int run(const FarEndAddress&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    SipFarEndRecord rec;
    const int rc = fetchSession(rec, cmd::GET_SESSION_FAR_END_ID, "pFarEndIPAddress",
                                "get port[%d] session[%d] far end ip address failed.\n", at, nFlag, value, nLocate);
    if (rc != kOk) return rc;
    unsigned int address;  // the octets as they stand: CommIpAddrUnIntToStr takes network order
    std::memcpy(&address, rec.aFarEndIpAddress, sizeof address);
    CommIpAddrUnIntToStr(address, value);
    Tr104DebugPrint(at.fn, at.line, "get port[%d] session[%d] far end ip address [%s].\n", nLocate[kLineIndex],
                    nLocate[kSessionIndex], value);
    return kOk;
}

// The local RTP port of an H.248 port: a 16-bit word of the port status block's per-port array,
// whatever the session; a set is accepted without effect.
struct PortRtpPort {
    using Value = u32;
    const char* arg;
    u32 cmd;
    std::uint16_t (H248PortStatusRecord::* ports)[3];  // per line; element 0 unused
    const char* getFail;
    Format<u32> trace;
};

inline int run(const PortRtpPort& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    if (nFlag == kSet) return kOk;
    if (nFlag != kGet) return badFlag(at.fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    auto rec = zeroed<H248PortStatusRecord>();
    RecordLine<H248PortStatusRecord>::put(rec, line);
    if (fetch(at.fn, rec, row.cmd, row.getFail) != kOk) return kFailed;
    *value = (rec.*row.ports)[line];
    debug(at, row.trace, *value);
    return kOk;
}

// ------------------------------------------------------------------ reset

// The reset of a line's counters. The flag always reads 0; a set of 1 sends the reset, a set of any
// other value is answered with `refused` and sends nothing.
struct Reset {
    using Value = u32;
    u32 cmd;
    int refused;
};

inline int run(const Reset& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(at.fn, value, "bLineResetStatisticsFlag")) return kBadArgument;
    if (lineInvalid(at.fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    if (nFlag == kGet) {
        *value = 0;
        return kOk;
    }
    if (nFlag != kSet) return badFlag(at.fn, nFlag);
    if (*value != 1) {
        TR104_DEBUG(at.fn, "param error, when write, *pLineResetStatisticsFlag must be TRUE.\n");
        return row.refused;
    }
    const StatsResetRecord rec{line};
    if (send(at.fn, rec, row.cmd, nullptr) != kOk) {
        TR104_DEBUG(at.fn, "line[%d] reset statistics flag msg snd failed.\n", line);
        return kFailed;
    }
    return kOk;
}

}  // namespace tr104::stats
