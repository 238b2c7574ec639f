// The most common kind of parameter: one field of a record that the voice
// process keeps per line (or for the whole device), read with a get command and
// written with a set command. A row names the record's commands, the field's
// offset, the conversion between the caller's value and the field, and the
// debug texts; recordField() runs the whole shape for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "tr104/dispatch/bindings.hpp"
#include "tr104/dispatch/param.hpp"

namespace tr104::param {

// ------------------------------------------------------------ conversions
// A conversion C has Value (the caller's type: u32 or char), Field (the field's type), and
//   bool read(const Field&, Value* out) const   false: the record's value has no caller form
//   bool write(const Value* in, Field&) const   false: the caller's value is refused (-2)

// A number in a field of type F, accepted on set within [min, max].
template <class F = u32>
struct Number {
    using Value = u32;
    using Field = F;
    static constexpr u32 kFieldMax = static_cast<u32>(std::numeric_limits<F>::max());
    u32 min = 0;
    u32 max = kFieldMax;
    constexpr Number() = default;
    consteval Number(u32 lo, u32 hi) : min(lo), max(hi) {
        if (lo > hi) throw "minimum above maximum";
        if (hi > kFieldMax) throw "range does not fit the field";
    }
    bool read(const F& f, u32* out) const noexcept {
        *out = static_cast<u32>(f);
        return true;
    }
    bool write(const u32* in, F& f) const noexcept {
        if (*in < min || *in > max) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// A boolean: any nonzero field reads as 1; a set takes 0 or 1.
template <class F = u32>
struct Flag {
    using Value = u32;
    using Field = F;
    bool read(const F& f, u32* out) const noexcept {
        *out = f != 0 ? 1u : 0u;
        return true;
    }
    bool write(const u32* in, F& f) const noexcept {
        if (*in > 1) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// A text in a char[N] field. A set must leave room for the terminating zero; a get hands the text on
// terminated, read within its field.
template <std::size_t N>
struct Text {
    using Value = char;
    using Field = char[N];
    // The caller's buffer holds N bytes: a field filled to its last byte is cut to N - 1 characters.
    bool read(const Field& f, char* out) const noexcept {
        const std::size_t n = std::min(boundedLength(f, N), N - 1);
        std::memcpy(out, f, n);
        out[n] = '\0';
        return true;
    }
    bool write(const char* in, Field& f) const noexcept { return storeText(f, N, in); }
};

// A code in a field of type F shown to the caller as a text.
struct CodeText {
    u32 code;
    const char* text;
};
template <class F, std::size_t N>
struct Codes {
    using Value = char;
    using Field = F;
    CodeText pairs[N];
    const char* otherwise = nullptr;  // the text of every code not listed (none: no caller form)
    bool read(const F& f, char* out) const noexcept {
        const char* text = otherwise;
        for (const auto& p : pairs)
            if (p.code == static_cast<u32>(f)) text = p.text;
        if (text == nullptr) return false;
        std::strcpy(out, text);
        return true;
    }
    bool write(const char* in, F& f) const noexcept {
        for (const auto& p : pairs)
            if (sameText(in, p.text)) {
                f = static_cast<F>(p.code);
                return true;
            }
        return false;
    }
};

// ------------------------------------------------------------------- rows

// The debug texts of a row; any may be absent.
struct Texts {
    const char* getFail = nullptr;   // the get failed
    const char* badValue = nullptr;  // a set value was refused
    const char* sendFail = nullptr;  // the set could not be sent ("SET_X_ID msg snd failed.\n")
    const char* trace = nullptr;     // after a good get; format with the value (%d or %s)
};

// Whether a row's parameter has a line number in nLocate[2].
enum class Scope { Line, Device };

template <class Rec, class C>
struct Field {
    using Record = Rec;
    using Conv = C;
    using Value = typename C::Value;
    const char* arg;  // the value argument's name, for the null-pointer line
    Scope scope;
    u32 getCmd;  // 0: no get (nFlag 0 is refused)
    u32 setCmd;  // 0: read-only (nFlag 1 is refused)
    std::size_t offset;
    C conv;
    Texts texts;

    consteval Field(const char* a, Scope s, u32 get, u32 set, std::size_t off, C c, Texts t)
        : arg(a), scope(s), getCmd(get), setCmd(set), offset(off), conv(c), texts(t) {
        if (off + sizeof(typename C::Field) > sizeof(Rec)) throw "field lies outside the record";
        if (get == 0 && set == 0) throw "a field needs a get or a set command";
    }
};

namespace detail {

template <class V>
inline void traceValue(const char* fn, const char* format, const V* value) noexcept {
    if constexpr (std::is_same_v<V, char>)
        sayf(fn, format, value);
    else
        sayf(fn, format, *value);
}

}  // namespace detail

template <class Row>
inline int recordField(const Row& row, const char* fn, u32 nFlag, typename Row::Value* value,
                       const u32* nLocate) noexcept {
    using Rec = typename Row::Record;
    using F = typename Row::Conv::Field;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (row.scope == Scope::Line && lineInvalid(fn, nLocate)) return kBadArgument;
    Rec rec = zeroed<Rec>();
    if (row.scope == Scope::Line) RecordLine<Rec>::put(rec, nLocate[kLineIndex]);
    auto* field = reinterpret_cast<F*>(reinterpret_cast<unsigned char*>(&rec) + row.offset);
    if (nFlag == kGet && row.getCmd != 0) {
        if (fetch(fn, rec, row.getCmd, row.texts.getFail) != kOk) return kFailed;
        F copy;
        std::memcpy(&copy, field, sizeof copy);
        if (!row.conv.read(copy, value)) {
            say(fn, row.texts.badValue);
            return kFailed;
        }
        detail::traceValue(fn, row.texts.trace, value);
        return kOk;
    }
    if (nFlag == kSet && row.setCmd != 0) {
        F f;
        std::memcpy(&f, field, sizeof f);
        if (!row.conv.write(value, f)) {
            say(fn, row.texts.badValue);
            return kBadArgument;
        }
        std::memcpy(field, &f, sizeof f);
        return send(fn, rec, row.setCmd, row.texts.sendFail);
    }
    return badFlag(fn, nFlag);
}

}  // namespace tr104::param

// Binds an exported line parameter to its row: (nFlag, value, nLocate).
#define TR104_LINE_FIELD(name, row)                                                                 \
    TR104_EXPORT int name(unsigned int nFlag, std::remove_cvref_t<decltype(row)>::Value* pValue,   \
                          unsigned int* nLocate) noexcept {                                         \
        return ::tr104::param::recordField(row, #name, nFlag, pValue, nLocate);                    \
    }

// Binds an exported device parameter to its row: (nFlag, value).
#define TR104_DEVICE_FIELD(name, row)                                                               \
    TR104_EXPORT int name(unsigned int nFlag, std::remove_cvref_t<decltype(row)>::Value* pValue) noexcept { \
        return ::tr104::param::recordField(row, #name, nFlag, pValue, nullptr);                    \
    }
