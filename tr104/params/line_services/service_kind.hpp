// The kind of most line service and profile setting parameters: one field of a
// record that the voice process keeps per line or for the whole gateway, read
// with a get command and written with a set command. Beside what a record
// field row gives (record_field.hpp), a service row says which line numbers it
// takes and whether its request carries the line, may preset a word of its set
// request (a selector or a change marker), and prints its debug lines with the
// values they name: the line, the caller's value, nFlag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "tr104/dispatch/record_field.hpp"

namespace tr104::param {

// ------------------------------------------------------------ debug lines

// The values a debug line's format takes, in this order.
enum class With { Nothing, Line, Value, LineValue, FlagValue, FlagValueLine };

struct Say {
    const char* format;  // none: no line
    With with;
    constexpr Say(const char* f = nullptr, With w = With::Nothing) : format(f), with(w) {}
};

// A caller's text is shown from a bounded copy, at most this many characters of it. A line printed
// before a get has written the caller's value is given no value (nullptr), and shows 0 or "".
inline constexpr std::size_t kShownTextLimit = 256;

namespace detail {

template <class A>
inline void emit(const char* fn, const Say& line, u32 nFlag, u32 lineNo, A shown) noexcept {
    switch (line.with) {
        case With::Nothing:
            say(fn, line.format);
            break;
        case With::Line:
            sayf(fn, line.format, lineNo);
            break;
        case With::Value:
            sayf(fn, line.format, shown);
            break;
        case With::LineValue:
            sayf(fn, line.format, lineNo, shown);
            break;
        case With::FlagValue:
            sayf(fn, line.format, nFlag, shown);
            break;
        case With::FlagValueLine:
            sayf(fn, line.format, nFlag, shown, lineNo);
            break;
    }
}

}  // namespace detail

// Prints a row's debug line with its values; a text value is read within textBound bytes.
template <class V>
inline void tell(const char* fn, const Say& line, u32 nFlag, u32 lineNo, const V* value,
                 std::size_t textBound = kShownTextLimit) noexcept {
    if (line.format == nullptr || !tr104::debugOn()) return;
    if constexpr (std::is_same_v<V, char>) {
        char shown[kShownTextLimit + 1];
        const std::size_t bound = textBound < kShownTextLimit ? textBound : kShownTextLimit;
        const std::size_t n = value == nullptr ? 0 : boundedLength(value, bound);
        if (n != 0) std::memcpy(shown, value, n);
        shown[n] = '\0';
        detail::emit(fn, line, nFlag, lineNo, static_cast<const char*>(shown));
    } else {
        detail::emit(fn, line, nFlag, lineNo, value == nullptr ? 0u : static_cast<unsigned>(*value));
    }
}

// The caller's value as a line printed on entry shows it: a set's value, or none on any other nFlag
// (a get's buffer holds nothing yet).
template <class V>
inline const V* shownValue(u32 nFlag, const V* value) noexcept {
    return nFlag == kSet ? value : nullptr;
}

// ------------------------------------------------------------ conversions

// The low-order byte of the caller's word, on either byte order; any value is taken.
struct LowByte {
    using Value = u32;
    using Field = std::uint8_t;
    bool read(const Field& f, u32* out) const noexcept {
        *out = f;
        return true;
    }
    bool write(const u32* in, Field& f) const noexcept {
        f = static_cast<Field>(*in & 0xFFu);
        return true;
    }
};

// Codes of a field of type F mapped to the caller's values V (u32 numbers, or char texts), with
// separate tables for the two directions: several codes may read as one value, and a value may be
// written as one code only. A code that the read table does not list reads as `otherwise`; a
// caller's value that the write table does not list is refused, or sent as `fallback`.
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

template <class F, class V>
struct Mapped {
    using Value = V;
    using Field = F;
    using Pair = MappedPair<V>;
    static constexpr std::size_t kMax = 4;

    Pair reads[kMax]{};
    std::size_t readCount = 0;
    Unlisted<V> otherwise;
    Pair writes[kMax]{};
    std::size_t writeCount = 0;
    Fallback fallback;
    std::size_t callerSize = 0;  // text values: the longest text read, with its terminating zero

    consteval Mapped(std::initializer_list<Pair> r, Unlisted<V> other, std::initializer_list<Pair> w, Fallback fb)
        : otherwise(other), fallback(fb) {
        if (r.size() > kMax || w.size() > kMax) throw "too many codes";
        for (const Pair& p : r) {
            check(p);
            reads[readCount++] = p;
        }
        for (const Pair& p : w) {
            check(p);
            writes[writeCount++] = p;
        }
        if constexpr (std::is_same_v<V, char>) {
            if (other.value == nullptr) throw "an unlisted code needs its text";
            callerSize = std::string_view(other.value).size() + 1;
            for (std::size_t i = 0; i < readCount; ++i) {
                const std::size_t n = std::string_view(reads[i].value).size() + 1;
                if (n > callerSize) callerSize = n;
            }
        }
    }
    bool read(const F& f, V* out) const noexcept {
        const u32 code = static_cast<u32>(f);
        for (std::size_t i = 0; i < readCount; ++i)
            if (reads[i].code == code) {
                put(out, reads[i].value);
                return true;
            }
        put(out, otherwise.value);
        return otherwise.good;
    }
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
    static consteval void check(const Pair& p) {
        if (p.code > static_cast<u32>(static_cast<F>(~F{0}))) throw "code does not fit the field";
        if constexpr (std::is_same_v<V, char>)
            if (p.value == nullptr) throw "a code needs its text";
    }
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
template <class C>
constexpr std::size_t callerTextSize(const C&) noexcept {
    return 0;
}
template <std::size_t N>
constexpr std::size_t callerTextSize(const Text<N>&) noexcept {
    return N;
}
template <class F>
constexpr std::size_t callerTextSize(const Mapped<F, char>& m) noexcept {
    return m.callerSize;
}

// ------------------------------------------------------------------- rows

// The line numbers a parameter takes from nLocate[2].
struct Lines {
    bool read;  // false: a parameter of the whole gateway; nLocate is not read
    u32 lo;
    u32 hi;
    bool carried;     // the request record carries the line (RecordLine)
    u32 zeroAskedAs;  // a get for line 0 asks for this line (0: for line 0 itself)
};
inline constexpr Lines kNoLine{false, 0, 0, false, 0};
inline constexpr Lines kLineOneOrTwo{true, 1, kLineCount, true, 0};

// A word that every set request of the row carries besides its field: a selector saying which of
// the record's fields is meant, or a change mask. Host order, of its own width.
struct Preset {
    std::size_t offset = 0;
    u32 value = 0;
    std::size_t width = 0;  // 0: none; else 1, 2 or 4 bytes
};

// Written as ServiceTexts{}.withGetFail(...).withTrace(...): a row names only the lines it has.
struct ServiceTexts {
    Say entry;                      // after the pointer and line tests
    Say getFail;                    // the get failed
    Say unknown;                    // the reply's code has no caller form
    Say badValue;                   // a set value was refused
    Say sendFail;                   // the set could not be sent
    Say trace;                      // after a good get
    const char* badFlag = nullptr;  // format with nFlag; none: "param error, nFlag[%d]\n"

    constexpr ServiceTexts withEntry(Say s) const { return with(&ServiceTexts::entry, s); }
    constexpr ServiceTexts withGetFail(Say s) const { return with(&ServiceTexts::getFail, s); }
    constexpr ServiceTexts withUnknown(Say s) const { return with(&ServiceTexts::unknown, s); }
    constexpr ServiceTexts withBadValue(Say s) const { return with(&ServiceTexts::badValue, s); }
    constexpr ServiceTexts withSendFail(Say s) const { return with(&ServiceTexts::sendFail, s); }
    constexpr ServiceTexts withTrace(Say s) const { return with(&ServiceTexts::trace, s); }
    constexpr ServiceTexts withBadFlag(const char* format) const {
        ServiceTexts t = *this;
        t.badFlag = format;
        return t;
    }

private:
    constexpr ServiceTexts with(Say ServiceTexts::*line, Say s) const {
        ServiceTexts t = *this;
        t.*line = s;
        return t;
    }
};

template <class Rec, class C>
struct Service {
    using Record = Rec;
    using Conv = C;
    using Value = typename C::Value;
    const char* arg;  // the value argument's name for the null-pointer line (none: no line)
    Lines lines;
    u32 getCmd;  // 0: no get
    u32 setCmd;  // 0: read-only
    std::size_t offset;
    C conv;
    ServiceTexts texts;
    Preset preset;

    consteval Service(const char* a, Lines l, u32 get, u32 set, std::size_t off, C c, ServiceTexts t, Preset p = {})
        : arg(a), lines(l), getCmd(get), setCmd(set), offset(off), conv(c), texts(t), preset(p) {
        if (off + sizeof(typename C::Field) > sizeof(Rec)) throw "field lies outside the record";
        if (get == 0 && set == 0) throw "a row needs a get or a set command";
        if (l.read && l.lo > l.hi) throw "no line is accepted";
        if (p.width != 0 && p.width != 1 && p.width != 2 && p.width != 4) throw "preset of no integer width";
        if (p.width != 0 && p.offset + p.width > sizeof(Rec)) throw "preset lies outside the record";
        if (p.width != 0 && p.offset < off + sizeof(typename C::Field) && off < p.offset + p.width)
            throw "preset overlaps the field";
    }
};

namespace detail {

template <class Rec>
inline void applyPreset(Rec& rec, const Preset& p) noexcept {
    switch (p.width) {
        case 1:
            setFieldAt(rec, p.offset, static_cast<std::uint8_t>(p.value));
            break;
        case 2:
            setFieldAt(rec, p.offset, static_cast<std::uint16_t>(p.value));
            break;
        case 4:
            setFieldAt(rec, p.offset, p.value);
            break;
        default:
            break;
    }
}

}  // namespace detail

// A service row is bound with TR104_LINE_FIELD or TR104_DEVICE_FIELD like any other record field.
template <class Rec, class C>
inline int recordField(const Service<Rec, C>& row, const char* fn, u32 nFlag, typename C::Value* value,
                       const u32* nLocate) noexcept {
    using F = typename C::Field;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    u32 line = 0;
    if (row.lines.read) {
        if (instanceInvalid(fn, nLocate, kLineIndex, row.lines.lo, row.lines.hi)) return kBadArgument;
        line = nLocate[kLineIndex];
    }
    const ServiceTexts& t = row.texts;
    const typename C::Value* const none = nullptr;
    tell(fn, t.entry, nFlag, line, shownValue(nFlag, value));
    Rec rec = zeroed<Rec>();
    unsigned char* field = reinterpret_cast<unsigned char*>(&rec) + row.offset;
    if (nFlag == kGet && row.getCmd != 0) {
        if (line == 0 && row.lines.zeroAskedAs != 0) line = row.lines.zeroAskedAs;
        if (row.lines.carried) RecordLine<Rec>::put(rec, line);
        if (fetch(fn, rec, row.getCmd, nullptr) != kOk) {
            tell(fn, t.getFail, nFlag, line, none);
            return kFailed;
        }
        F f;
        std::memcpy(&f, field, sizeof f);
        if (!row.conv.read(f, value)) {
            tell(fn, t.unknown, nFlag, line, value, callerTextSize(row.conv));
            return kFailed;
        }
        tell(fn, t.trace, nFlag, line, value, callerTextSize(row.conv));
        return kOk;
    }
    if (nFlag == kSet && row.setCmd != 0) {
        if (row.lines.carried) RecordLine<Rec>::put(rec, line);
        F f{};
        if (!row.conv.write(value, f)) {
            tell(fn, t.badValue, nFlag, line, value);
            return kBadArgument;
        }
        std::memcpy(field, &f, sizeof f);
        detail::applyPreset(rec, row.preset);
        if (send(fn, rec, row.setCmd, nullptr) != kOk) {
            tell(fn, t.sendFail, nFlag, line, value);
            return kFailed;
        }
        return kOk;
    }
    if (t.badFlag != nullptr) {
        sayf(fn, t.badFlag, nFlag);
        return kBadArgument;
    }
    return badFlag(fn, nFlag);
}

// ------------------------------------------------------ answered on H.248

// The H.248 answer of a common function whose stack has no such setting: a get answers a constant,
// a set is accepted without effect, any other nFlag is refused. Trailing arguments are not read.
struct AnsweredSetting {
    const char* arg;
    u32 value;
};

template <const AnsweredSetting& Row, class... Rest>
inline int answerSetting(const char* fn, u32 nFlag, u32* value, Rest...) noexcept {
    if (valueMissing(fn, value, Row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        *value = Row.value;
        return kOk;
    }
    if (nFlag == kSet) return kOk;
    return badFlag(fn, nFlag);
}

}  // namespace tr104::param
