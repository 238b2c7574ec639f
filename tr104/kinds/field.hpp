// The record-field kind: one field of a record that the voice process keeps per
// line or for the whole gateway, read with a get command and written with a set
// command. A row names the record member itself,
//
//   Field<&SipLineServiceRecord::ucCallWaiting, Flag>{...}
//
// so the record and the field's type follow from it, and the conversion between
// the caller's value and the field is checked against that type when the row is
// compiled: a conversion that does not fit the member's width, signedness or
// text size is not a constant expression. The row's debug lines are formats
// checked against the values they print.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>

#include "tr104/kinds/steps.hpp"

// The kinds live in tr104::kinds; the steps they are built from in tr104::param.
namespace tr104::kinds {

using namespace ::tr104::param;

// ------------------------------------------------------------ members

template <auto Member>
struct MemberOf;
template <class R, class F, F R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Type = F;
};

template <class F>
inline constexpr bool kIsText = std::is_array_v<F> && std::is_same_v<std::remove_extent_t<F>, char>;
template <class F>
inline constexpr std::size_t kTextSize = std::extent_v<F>;

template <class F>
concept IntegerField = std::is_integral_v<F> && !std::is_same_v<F, bool>;

// ------------------------------------------------------------ conversions
// A conversion C has Value (the caller's type: u32, unsigned char, char for a text, float), and for the
// member type F it is used with:
//   template <class F> consteval void fits() const   throws when C does not fit a member of type F
//   template <class F> bool read(const F&, Value* out) const   false: the value has no caller form
//   template <class F> bool write(const Value* in, F&) const   false: the caller's value is refused
// and textSize<F>() (the bytes a get writes into a caller's text, 0 for numbers).

// A boolean in an unsigned field: any nonzero field reads as 1; a set takes 0 or 1.
struct Flag {
    using Value = u32;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || std::is_signed_v<F>) throw "a flag needs an unsigned integer member";
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = f != 0 ? 1u : 0u;
        return true;
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        if (*in > 1) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// A boolean stored inverted: a field of 0 reads as 1, and a set of 1 stores 0.
struct InvertedFlag {
    using Value = u32;
    template <class F>
    consteval void fits() const {
        Flag{}.template fits<F>();
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = f == 0 ? 1u : 0u;
        return true;
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        if (*in > 1) return false;
        f = static_cast<F>(*in == 0 ? 1u : 0u);
        return true;
    }
};

// The get of the number conversions: the member's value, widened to the caller's word (sign-extended
// for a signed member).
struct WidenedRead {
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = static_cast<u32>(f);
        return true;
    }
};

// A number, accepted on set within [min, max]. The range is compared as the member's type compares
// (signed for a signed member) and must lie within that type; without a range the member must be a
// 32-bit word, so a narrow field always states the values that fit it.
struct Number : WidenedRead {
    using Value = u32;
    long long min = 0;
    long long max = -1;  // -1 with min 0: the whole range of a 32-bit member
    constexpr Number() = default;
    consteval Number(long long lo, long long hi) : min(lo), max(hi) {
        if (lo > hi) throw "minimum above maximum";
    }
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F>) throw "a number needs an integer member";
        if (whole()) {
            if (sizeof(F) != 4) throw "a number without a range needs a 32-bit member";
            return;
        }
        if (min < static_cast<long long>(std::numeric_limits<F>::min()) ||
            max > static_cast<long long>(std::numeric_limits<F>::max()))
            throw "the range does not fit the member";
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        if (!whole()) {
            const long long v = std::is_signed_v<F> ? static_cast<long long>(static_cast<std::int32_t>(*in))
                                                    : static_cast<long long>(*in);
            if (v < min || v > max) return false;
        }
        f = static_cast<F>(*in);
        return true;
    }

private:
    constexpr bool whole() const { return min == 0 && max == -1; }
};

// A number in an unsigned 32-bit word whose range is compared as a signed number.
struct SignedNumber : WidenedRead {
    using Value = u32;
    std::int32_t min;
    std::int32_t max;
    consteval SignedNumber(std::int32_t lo, std::int32_t hi) : min(lo), max(hi) {
        if (lo > hi) throw "minimum above maximum";
    }
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || sizeof(F) != 4) throw "a signed comparison needs a 32-bit member";
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        const auto v = static_cast<std::int32_t>(*in);
        if (v < min || v > max) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// The low-order bits of the caller's word in a narrower member (a byte or a 16-bit field), on
// either byte order; every value is taken. A get widens the field (sign-extended for a signed one).
struct LowBits : WidenedRead {
    using Value = u32;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || sizeof(F) >= 4) throw "low-order bits need a member narrower than a word";
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        f = static_cast<F>(*in);
        return true;
    }
};
using LowByte = LowBits;

// The low-order byte of a 32-bit member, whatever its place in memory: a get gives (u8)field, a set
// stores the caller's word's low-order byte, widened.
struct LowOrderByte {
    using Value = u32;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || sizeof(F) != 4) throw "the low-order byte of a word needs a 32-bit member";
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = static_cast<std::uint8_t>(f);
        return true;
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        f = static_cast<F>(static_cast<std::uint8_t>(*in));
        return true;
    }
};

// A caller's byte (unsigned char *) in a member of any integer width: a get hands on (u8)field, a
// set widens the byte into the field. Optionally within [min, max].
struct ByteValue {
    using Value = unsigned char;
    unsigned min = 0;
    unsigned max = 255;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F>) throw "a byte value needs an integer member";
        if (min > max || max > 255) throw "a byte range lies within 0 to 255";
    }
    template <class F>
    bool read(const F& f, unsigned char* out) const noexcept {
        *out = static_cast<unsigned char>(f);
        return true;
    }
    template <class F>
    bool write(const unsigned char* in, F& f) const noexcept {
        if (*in < min || *in > max) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// A value given to the caller in one unit and carried in another (seconds carried in milliseconds):
// the field holds value x Factor; a get divides with integer division. The range is the caller's.
template <u32 Factor>
struct Scaled {
    using Value = u32;
    u32 min = 0;
    u32 max = std::numeric_limits<u32>::max() / Factor;
    template <class F>
    consteval void fits() const {
        static_assert(Factor > 1);
        if (!IntegerField<F> || std::is_signed_v<F>) throw "a scaled value needs an unsigned member";
        if (min > max) throw "minimum above maximum";
        if (static_cast<unsigned long long>(max) * Factor > std::numeric_limits<F>::max())
            throw "the scaled range does not fit the member";
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = static_cast<u32>(f / Factor);
        return true;
    }
    template <class F>
    bool write(const u32* in, F& f) const noexcept {
        if (*in < min || *in > max) return false;
        f = static_cast<F>(*in * Factor);
        return true;
    }
};

// A text in a char[N] member. A set must leave room for the terminating zero (else -2, the field
// untouched); a get hands the text on terminated, read within its field, into a caller's buffer of
// CallerSize bytes (N unless given: a field filled to its last byte is cut to CallerSize - 1
// characters). The caller's buffer may not be larger than the member.
template <std::size_t CallerSize = 0>
struct TextOf {
    using Value = char;
    template <class F>
    consteval void fits() const {
        if (!kIsText<F>) throw "a text needs a char array member";
        if (CallerSize > kTextSize<F>) throw "the caller's text is larger than the member";
        if (CallerSize == 1) throw "a caller's text needs room for one character";
    }
    template <class F>
    static constexpr std::size_t callerSize() {
        return CallerSize == 0 ? kTextSize<F> : CallerSize;
    }
    template <class F>
    bool read(const F& f, char* out) const noexcept {
        constexpr std::size_t cap = callerSize<F>();
        const std::size_t n = std::min(boundedLength(f, kTextSize<F>), cap - 1);
        std::memcpy(out, f, n);
        out[n] = '\0';
        return true;
    }
    template <class F>
    bool write(const char* in, F& f) const noexcept {
        constexpr std::size_t cap = callerSize<F>();
        const std::size_t n = boundedLength(in, cap);
        if (n >= cap) return false;
        std::memset(f, 0, kTextSize<F>);
        std::memcpy(f, in, n);
        return true;
    }
};
using Text = TextOf<>;

// A text in a char[N] member that a set cuts to N - 1 characters rather than refusing it: only the
// caller's terminated text is read, never the bytes after it, and the field's last byte stays 0. A
// get hands on at most N - 1 characters, terminated within the caller's N bytes.
struct CutText {
    using Value = char;
    template <class F>
    consteval void fits() const {
        if (!kIsText<F> || kTextSize<F> < 2) throw "a cut text needs a char array member";
    }
    template <class F>
    static constexpr std::size_t callerSize() {
        return kTextSize<F>;
    }
    template <class F>
    bool read(const F& f, char* out) const noexcept {
        return Text{}.template read<F>(f, out);
    }
    template <class F>
    bool write(const char* in, F& f) const noexcept {
        const std::size_t n = boundedLength(in, kTextSize<F> - 1);
        std::memset(f, 0, kTextSize<F>);
        std::memcpy(f, in, n);
        return true;
    }
};

// Codes of an integer member mapped to the caller's values V (u32 numbers, or char texts), with
// separate tables for the two directions: several codes may read as one value, and a value may be
// written as one code only. A code the read table does not list reads as `otherwise`; a caller's
// value the write table does not list is refused, or sent as `fallback`.
template <class V>
using MappedOut = std::conditional_t<std::is_same_v<V, char>, const char*, u32>;

template <class V>
struct MappedPair {
    u32 code;
    MappedOut<V> value;
};
template <class V>
struct Unlisted {
    MappedOut<V> value;  // written for a code the read table does not list
    bool good;           // false: the get fails (with the value written)
};
struct Fallback {
    bool refuses;  // true: an unlisted value is refused (-2)
    u32 code = 0;  // else: it is sent as this code
};
inline constexpr Fallback kRefused{true};

template <class V>
struct Mapped {
    using Value = V;
    using Pair = MappedPair<V>;
    static constexpr std::size_t kMax = 8;

    Pair reads[kMax]{};
    std::size_t readCount = 0;
    Unlisted<V> otherwise;
    Pair writes[kMax]{};
    std::size_t writeCount = 0;
    Fallback fallback;
    std::size_t textSize = 0;  // text values: the longest text read, with its terminating zero

    consteval Mapped(std::initializer_list<Pair> r, Unlisted<V> other, std::initializer_list<Pair> w, Fallback fb)
        : otherwise(other), fallback(fb) {
        if (r.size() > kMax || w.size() > kMax) throw "too many codes";
        for (const Pair& p : r) reads[readCount++] = p;
        for (const Pair& p : w) writes[writeCount++] = p;
        if constexpr (std::is_same_v<V, char>) {
            if (other.value == nullptr) throw "an unlisted code needs its text";
            textSize = std::string_view(other.value).size() + 1;
            for (std::size_t i = 0; i < readCount; ++i) {
                if (reads[i].value == nullptr) throw "a code needs its text";
                textSize = std::max(textSize, std::string_view(reads[i].value).size() + 1);
            }
            for (std::size_t i = 0; i < writeCount; ++i)
                if (writes[i].value == nullptr) throw "a code needs its text";
        }
    }
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F>) throw "codes need an integer member";
        const auto top = static_cast<unsigned long long>(std::numeric_limits<std::make_unsigned_t<F>>::max());
        for (std::size_t i = 0; i < readCount; ++i)
            if (reads[i].code > top) throw "a code does not fit the member";
        for (std::size_t i = 0; i < writeCount; ++i)
            if (writes[i].code > top) throw "a code does not fit the member";
        if (!fallback.refuses && fallback.code > top) throw "the fallback code does not fit the member";
    }
    template <class F>
    bool read(const F& f, V* out) const noexcept {
        const u32 code = static_cast<u32>(static_cast<std::make_unsigned_t<F>>(f));
        for (std::size_t i = 0; i < readCount; ++i)
            if (reads[i].code == code) {
                put(out, reads[i].value);
                return true;
            }
        put(out, otherwise.value);
        return otherwise.good;
    }
    template <class F>
    bool write(const V* in, F& f) const noexcept {
        for (std::size_t i = 0; i < writeCount; ++i)
            if (same(in, writes[i].value)) {
                f = static_cast<F>(writes[i].code);
                return true;
            }
        if (fallback.refuses) return false;
        f = static_cast<F>(fallback.code);
        return true;
    }

private:
    static void put(V* out, MappedOut<V> v) noexcept {
        if constexpr (std::is_same_v<V, char>)
            std::strcpy(out, v);
        else
            *out = v;
    }
    static bool same(const V* in, MappedOut<V> v) noexcept {
        if constexpr (std::is_same_v<V, char>)
            return sameText(in, v);
        else
            return *in == v;
    }
};

// How many bytes a get may write into the caller's text (0 for a number).
template <class C, class F>
constexpr std::size_t textSizeOf(const C& c) noexcept {
    if constexpr (requires { C::template callerSize<F>(); })
        return C::template callerSize<F>();
    else if constexpr (requires { c.textSize; })
        return c.textSize;
    else
        return 0;
}

// ------------------------------------------------------------ debug lines

// The values a row's debug line prints, in this order.
enum class With { Nothing, Line, Value, LineValue, FlagValue, FlagValueLine, ValueLine };

// How a debug line shows the caller's value V: a text from a bounded copy, a number as unsigned.
template <class V>
using Shown = std::conditional_t<std::is_same_v<V, char>, const char*,
                                 std::conditional_t<std::is_floating_point_v<V>, double, unsigned>>;

// A row's debug line: a format and the values it prints, checked together at compile time.
template <class V>
struct Say {
    const char* format = nullptr;  // none: no line
    With with = With::Nothing;
    constexpr Say() = default;
    consteval Say(const char* f, With w = With::Nothing) : format(f), with(w) {  // NOLINT
        if (f == nullptr) return;
        using Line = u32;
        using Val = Shown<V>;
        switch (w) {
            case With::Nothing: (void)Format<>(f); break;
            case With::Line: (void)Format<Line>(f); break;
            case With::Value: (void)Format<Val>(f); break;
            case With::LineValue: (void)Format<Line, Val>(f); break;
            case With::FlagValue: (void)Format<u32, Val>(f); break;
            case With::FlagValueLine: (void)Format<u32, Val, Line>(f); break;
            case With::ValueLine: (void)Format<Val, Line>(f); break;
        }
    }
};

// A caller's text is shown from a bounded copy, at most this many characters of it. A line printed
// before a get has written the caller's value is given no value (nullptr), and shows 0 or "".
inline constexpr std::size_t kShownTextLimit = 256;

namespace detail {

template <class A>
inline void emit(Caller at, const char* f, With with, u32 nFlag, u32 line, A shown) noexcept {
    switch (with) {
        case With::Nothing: Tr104DebugPrint(at.fn, at.line, "%s", f); break;
        case With::Line: Tr104DebugPrint(at.fn, at.line, f, line); break;
        case With::Value: Tr104DebugPrint(at.fn, at.line, f, shown); break;
        case With::LineValue: Tr104DebugPrint(at.fn, at.line, f, line, shown); break;
        case With::FlagValue: Tr104DebugPrint(at.fn, at.line, f, nFlag, shown); break;
        case With::FlagValueLine: Tr104DebugPrint(at.fn, at.line, f, nFlag, shown, line); break;
        case With::ValueLine: Tr104DebugPrint(at.fn, at.line, f, shown, line); break;
    }
}

}  // namespace detail

// Prints a row's debug line with its values; a text value is read within textBound bytes.
template <class V>
inline void tell(Caller at, const Say<V>& s, u32 nFlag, u32 line, const V* value,
                 std::size_t textBound = kShownTextLimit) noexcept {
    if (s.format == nullptr || !tr104::debugOn()) return;
    if constexpr (std::is_same_v<V, char>) {
        char shown[kShownTextLimit + 1];
        const std::size_t bound = std::min(textBound == 0 ? kShownTextLimit : textBound, kShownTextLimit);
        const std::size_t n = value == nullptr ? 0 : boundedLength(value, bound);
        if (n != 0) std::memcpy(shown, value, n);
        shown[n] = '\0';
        detail::emit(at, s.format, s.with, nFlag, line, static_cast<const char*>(shown));
    } else {
        detail::emit(at, s.format, s.with, nFlag, line, value == nullptr ? Shown<V>{} : static_cast<Shown<V>>(*value));
    }
}

// The caller's value as a line printed on entry shows it: a set's value, or none on any other nFlag
// (a get's buffer holds nothing yet).
template <class V>
inline const V* shownValue(u32 nFlag, const V* value) noexcept {
    return nFlag == kSet ? value : nullptr;
}

// A row's debug lines; a row names only the lines it has:
//   Lines<V>{}.entry(...).getFail(...).trace(...)
template <class V>
struct FieldTexts {
    Say<V> entry{};                   // after the pointer and line tests
    Say<V> getFail{};                 // the get failed
    Say<V> unknown{};                 // the reply's value has no caller form
    Say<V> badValue{};                // a set value was refused
    Say<V> sendFail{};                // the set could not be sent
    Say<V> trace{};                   // after a good get
    Format<u32> badFlag{"param error, nFlag[%d]\n"};
};

// ------------------------------------------------------------------- rows

// The line numbers a parameter takes from nLocate[index] (2 unless said).
struct Lines {
    bool read;        // false: a parameter of the whole gateway; nLocate is not read
    u32 lo;
    u32 hi;
    bool carried;     // the request record carries the line (RecordLine)
    u32 zeroAskedAs;  // a get for line 0 asks for this line (0: for line 0 itself)
    int index = kLineIndex;
};
inline constexpr Lines kNoLine{false, 0, 0, false, 0};
inline constexpr Lines kLineOneOrTwo{true, 1, kLineCount, true, 0};

// A value that every set request of the row carries besides its field: a selector saying which of
// the record's fields is meant, or a change mask, in a member of its own width.
struct NoPreset {};
template <auto Member>
struct Preset {
    static constexpr auto kMember = Member;
    u32 value = 0;
};

// A row's commands: 0 for none (a read-only row has no set, a write-only row no get).
struct Commands {
    u32 get;
    u32 set;
};

template <auto Member, class C, class P = NoPreset>
struct Field {
    using Record = typename MemberOf<Member>::Record;
    using Member_t = typename MemberOf<Member>::Type;
    using Conv = C;
    using Value = typename C::Value;
    static constexpr auto kMember = Member;

    const char* arg;  // the value argument's name for the null-pointer line (none: no line)
    Lines lines;
    Commands cmd;
    C conv;
    FieldTexts<Value> texts;
    P preset{};

    consteval Field(const char* a, Lines l, Commands c, C conversion, FieldTexts<Value> t, P p = {})
        : arg(a), lines(l), cmd(c), conv(conversion), texts(t), preset(p) {
        conv.template fits<Member_t>();
        if (c.get == 0 && c.set == 0) throw "a row needs a get or a set command";
        if (l.read && l.lo > l.hi) throw "no line is accepted";
        if constexpr (!std::is_same_v<P, NoPreset>) {
            using PR = typename MemberOf<P::kMember>::Record;
            using PT = typename MemberOf<P::kMember>::Type;
            static_assert(std::is_same_v<PR, Record>, "the preset is a member of another record");
            static_assert(IntegerField<PT>, "a preset needs an integer member");
            if (p.value > static_cast<unsigned long long>(std::numeric_limits<std::make_unsigned_t<PT>>::max()))
                throw "the preset value does not fit its member";
        }
    }
};

namespace detail {

template <class Rec, class P>
inline void applyPreset(Rec& rec, const P& p) noexcept {
    if constexpr (!std::is_same_v<P, NoPreset>)
        rec.*(P::kMember) = static_cast<typename MemberOf<P::kMember>::Type>(p.value);
}

}  // namespace detail

template <auto Member, class C, class P>
inline int run(const Field<Member, C, P>& row, Caller fn, u32 nFlag, typename C::Value* value,
               const u32* nLocate) noexcept {
    using Row = Field<Member, C, P>;
    using Rec = typename Row::Record;
    using F = typename Row::Member_t;
    using V = typename C::Value;
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    u32 line = 0;
    if (row.lines.read) {
        if (instanceInvalid(fn.fn, nLocate, row.lines.index, row.lines.lo, row.lines.hi)) return kBadArgument;
        line = nLocate[row.lines.index];
    }
    const FieldTexts<V>& t = row.texts;
    const V* const none = nullptr;
    tell(fn, t.entry, nFlag, line, shownValue(nFlag, value));
    Rec rec = zeroed<Rec>();
    const std::size_t textSize = textSizeOf<C, F>(row.conv);
    if (nFlag == kGet && row.cmd.get != 0) {
        if (line == 0 && row.lines.zeroAskedAs != 0) line = row.lines.zeroAskedAs;
        if (row.lines.carried) RecordLine<Rec>::put(rec, line);
        if (fetch(fn.fn, rec, row.cmd.get, nullptr) != kOk) {
            tell(fn, t.getFail, nFlag, line, none);
            return kFailed;
        }
        if (!row.conv.template read<F>(rec.*Member, value)) {
            tell(fn, t.unknown, nFlag, line, value, textSize);
            return kFailed;
        }
        tell(fn, t.trace, nFlag, line, value, textSize);
        return kOk;
    }
    if (nFlag == kSet && row.cmd.set != 0) {
        if (row.lines.carried) RecordLine<Rec>::put(rec, line);
        if (!row.conv.template write<F>(value, rec.*Member)) {
            tell(fn, t.badValue, nFlag, line, value);
            return kBadArgument;
        }
        detail::applyPreset(rec, row.preset);
        if (send(fn.fn, rec, row.cmd.set, nullptr) != kOk) {
            tell(fn, t.sendFail, nFlag, line, value);
            return kFailed;
        }
        return kOk;
    }
    debug(fn, t.badFlag, nFlag);
    return kBadArgument;
}

}  // namespace tr104::kinds
