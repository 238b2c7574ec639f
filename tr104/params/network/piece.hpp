// A kind of the voice WAN family: one field of a record that the voice process
// takes only whole (an interface's address, mask and gateway; a VLAN's ids,
// priorities and types). A get reads the field from the voice process's
// record; a set stores the field as one piece of the record in a deferred
// slot, which sends the record once it is complete or its timer runs out.
//
// A value that the conversion refuses is refused alone: nothing is stored,
// and the pieces already collected and the slot's timer stay as they are.
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "tr104/core/slots.hpp"
#include "tr104/kinds/field.hpp"

namespace tr104::network {

using namespace ::tr104::param;
using ::tr104::kinds::MemberOf;

// The byte offset of a record member.
template <auto Member>
inline std::size_t offsetOfMember() noexcept {
    using Rec = typename MemberOf<Member>::Record;
    static const Rec probe{};
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(probe.*Member)) -
                                    reinterpret_cast<const unsigned char*>(&probe));
}

struct PieceTexts {
    Format<u32, u32> entry{};       // with nFlag and the caller's word (0 before a get)
    bool entryOnSetOnly = false;    // the entry line is printed for a set only
    const char* getFail = nullptr;  // the get failed
    Format<u32> trace{};            // after a good get, with the value
    Format<u32> badValue{};         // a refused set value, with the value
    const char* handlerFail = nullptr;  // the completed record could not be sent
    // Called with the slot's buffer when this piece completes the record, before it is sent.
    void (*completing)(Caller, const unsigned char* buffer) = nullptr;
};

// A value kept when it lies in [lo, hi] and is not `hole`, and stored as 0 otherwise; never refused.
struct KeptOrZero {
    using Value = u32;
    u32 lo;
    u32 hi;
    u32 hole = 0;  // 0: none
    template <class F>
    consteval void fits() const {
        if (!kinds::IntegerField<F> || std::is_signed_v<F>) throw "needs an unsigned member";
        if (lo > hi || hi > std::numeric_limits<F>::max()) throw "the range does not fit the member";
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = static_cast<u32>(f);
        return true;
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        const bool kept = *in >= lo && *in <= hi && (hole == 0 || *in != hole);
        f = static_cast<F>(kept ? *in : 0u);
        return true;
    }
};

template <auto Member, class C>
struct SlotPiece {
    using Record = typename MemberOf<Member>::Record;
    using Member_t = typename MemberOf<Member>::Type;
    using Value = u32;

    const char* arg;  // the value argument's name for the null-pointer line
    unsigned slot;
    unsigned bit;
    std::uint8_t selector;  // byte 0 of the slot's record: which part of the record it is
    u32 getCmd;
    C conv;
    PieceTexts texts;

    consteval SlotPiece(const char* a, unsigned s, unsigned b, std::uint8_t sel, u32 get, C c, PieceTexts t)
        : arg(a), slot(s), bit(b), selector(sel), getCmd(get), conv(c), texts(t) {
        conv.template fits<Member_t>();
        if (s >= core::kSlotCount || b >= 16) throw "no such slot or piece";
    }
};

template <auto Member, class C>
inline int run(const SlotPiece<Member, C>& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    using Row = SlotPiece<Member, C>;
    using Rec = typename Row::Record;
    using F = typename Row::Member_t;
    const PieceTexts& t = row.texts;
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (!t.entryOnSetOnly || nFlag == kSet) debug(fn, t.entry, nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag == kGet) {
        Rec rec = zeroed<Rec>();
        if (fetch(fn.fn, rec, row.getCmd, t.getFail) != kOk) return kFailed;
        u32 got = 0;
        (void)row.conv.template read<F>(rec.*Member, &got);
        *value = got;
        debug(fn, t.trace, got);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    F field{};
    if (!row.conv.template write<F>(value, field)) {
        debug(fn, t.badValue, *value);
        return kBadArgument;
    }
    const std::size_t offset = offsetOfMember<Member>();
    const int rc = core::storePiece(row.slot, static_cast<unsigned short>(1u << row.bit), [&](unsigned char* buffer) {
        buffer[0] = row.selector;
        std::memcpy(buffer + offset, &field, sizeof field);
        const Tr104CfgParamInfo& s = gTr104CfgParamInfo[row.slot];
        const unsigned required = (1u << s.nParamCount) - 1u;
        if (t.completing != nullptr && ((s.CfgFlag | (1u << row.bit)) & required) == required) t.completing(fn, buffer);
    });
    if (rc == kFailed) say(fn, t.handlerFail);
    return rc;
}

}  // namespace tr104::network
