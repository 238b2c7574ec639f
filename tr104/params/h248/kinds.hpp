// The kinds of the H.248 gateway's parameters. Most are one member of a
// gateway record: a get asks for the whole record and reads the member, a set
// sends a zeroed record with the member and its change-mask bit. The MGC
// record also names the controller meant (its selector), and a reply must be
// for that controller. The rest are values the library keeps for the calling
// process (the shared client-local kinds of tr104/kinds/local.hpp).
//
// The family's own departures from the shared record-field kind: its masks
// are 16-bit words, a set prints its trace before the value is checked (where
// the member says so), every failed get prints the same line, and a reply's
// selector is checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "tr104/kinds/field.hpp"
#include "tr104/kinds/local.hpp"

namespace tr104::h248 {

using namespace ::tr104::kinds;

inline constexpr const char* kGetFailed = "get param failed\n";

// A record with a change mask (a 16-bit word at offset 0), and the MGC record with its selector.
template <class Rec>
concept Masked = requires(Rec r) {
    { r.usMask } -> std::same_as<std::uint16_t&>;
};
template <class Rec>
concept Selected = requires(Rec r) {
    { r.nSelector } -> std::same_as<std::uint32_t&>;
};

// The debug lines of a gateway member.
template <class V>
struct MemberTexts {
    Say<V> badValue;                 // a set value was refused
    const char* sendFail = nullptr;  // the set could not be sent
    Say<V> trace;                    // after a good get, with nFlag and the value
    bool traceSet = false;           // the trace is also printed on a set, before the value is checked
};

// A member's refusal, send-failure and trace lines, the trace on a good get only. The second form
// takes the lines of a word member as braced formats.
template <class V>
constexpr MemberTexts<V> texts(Say<V> badValue, const char* sendFail, Say<V> trace) {
    return {badValue, sendFail, trace, false};
}
constexpr MemberTexts<u32> texts(Say<u32> badValue, const char* sendFail, Say<u32> trace) {
    return texts<u32>(badValue, sendFail, trace);
}

// One member of a gateway record. `mask` is the member's bit of a masked record (0 for a record
// without a mask); `selector` the controller of an MGC record; `lines` the line numbers a member of a
// line takes from nLocate (none by default).
template <auto Member, class C>
struct GatewayField {
    using Record = typename MemberOf<Member>::Record;
    using Member_t = typename MemberOf<Member>::Type;
    using Value = typename C::Value;
    static constexpr auto kMember = Member;

    const char* arg;
    Commands cmd;
    std::uint16_t mask;
    std::uint32_t selector;
    C conv;
    MemberTexts<Value> texts;
    Lines lines;

    consteval GatewayField(const char* a, Commands c, std::uint16_t m, std::uint32_t sel, C conversion,
                           MemberTexts<Value> t, Lines l = kNoLine)
        : arg(a), cmd(c), mask(m), selector(sel), conv(conversion), texts(t), lines(l) {
        conv.template fits<Member_t>();
        if (c.get == 0 && c.set == 0) throw "a member needs a get or a set command";
        if (Masked<Record> && c.set != 0 && (m == 0 || (m & (m - 1)) != 0))
            throw "a set of a masked record names one mask bit";
        if (!Masked<Record> && m != 0) throw "this record has no change mask";
        if (!Selected<Record> && sel != 0) throw "this record has no selector";
        if (c.set == 0 && t.traceSet) throw "a read-only member has no set to trace";
    }
};

template <auto Member, class C>
inline int run(const GatewayField<Member, C>& row, Caller fn, u32 nFlag, typename C::Value* value,
               const u32* nLocate) noexcept {
    using Rec = typename GatewayField<Member, C>::Record;
    using F = typename GatewayField<Member, C>::Member_t;
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    u32 line = 0;
    if (row.lines.read) {
        if (instanceInvalid(fn.fn, nLocate, row.lines.index, row.lines.lo, row.lines.hi)) return kBadArgument;
        line = nLocate[row.lines.index];
    }
    const auto& t = row.texts;
    Rec rec = zeroed<Rec>();
    if constexpr (Selected<Rec>) rec.nSelector = row.selector;
    if (row.lines.carried) RecordLine<Rec>::put(rec, line);
    if (nFlag == kGet && row.cmd.get != 0) {
        if (fetch(fn.fn, rec, row.cmd.get, kGetFailed) != kOk) return kFailed;
        if constexpr (Selected<Rec>) {
            // A reply about the other controller does not answer this question.
            if (rec.nSelector != row.selector) {
                say(fn, "param error\n");
                return kFailed;
            }
        }
        if (!row.conv.template read<F>(rec.*Member, value)) return kFailed;
        tell(fn, t.trace, nFlag, line, value, textSizeOf<C, F>(row.conv));
        return kOk;
    }
    if (nFlag == kSet && row.cmd.set != 0) {
        if (t.traceSet) tell(fn, t.trace, nFlag, line, value);
        if (!row.conv.template write<F>(value, rec.*Member)) {
            tell(fn, t.badValue, nFlag, line, value);
            return kBadArgument;
        }
        if constexpr (Masked<Rec>) rec.usMask = row.mask;
        return send(fn.fn, rec, row.cmd.set, t.sendFail);
    }
    return badFlag(fn.fn, nFlag);
}

// The naming rules keep a fill flag (1: names filled to the number of digits); the parameters
// ("Uniform", "FillFlag", "FillOrNot") are its inverse: 1 is stored as 0 and 0 as 1, as the shared
// inverted flag does. It departs from that flag on a get only: any stored value other than 1 (not
// only 0) reads as 1.
struct FillInverse : InvertedFlag {
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = f != 1 ? 1u : 0u;
        return true;
    }
};

// A member that is another parameter under a second name: the call goes to that parameter's common
// function unchanged.
template <class V>
struct SameAs {
    using Value = V;
    int (*param)(int, V*) noexcept;
};

template <class V>
inline int run(const SameAs<V>& row, Caller, u32 nFlag, V* value, const u32*) noexcept {
    return row.param(static_cast<int>(nFlag), value);
}

}  // namespace tr104::h248

