// Debug lines whose formats are checked against their values when the library
// is compiled. A format is parsed by a consteval constructor: every conversion
// must match the class of the value it prints (%s a text, %d/%u/%x/%c an
// integer of at most 32 bits, %ld a long, %lld a long long, %f a double, %p a
// pointer), and the number of conversions must equal the number of values. A
// mismatch is not a constant expression, so the line does not compile.
//
// "%d" printing an unsigned word is accepted: the system's own lines do it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>

#include "tr104/tr104.h"

namespace tr104 {

// Whether debug lines are printed; the voice process switches it from the inbound thread.
inline bool debugOn() noexcept { return __atomic_load_n(&gTr104CfgDebug, __ATOMIC_RELAXED) != 0; }

namespace fmt {

// The class of value a conversion takes.
enum class Arg : char { Int = 'i', Long = 'l', LongLong = 'q', Text = 's', Real = 'f', Pointer = 'p', None = 0 };

template <class T>
consteval Arg classOf() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*> ||
                  std::is_same_v<U, const unsigned char*> || std::is_same_v<U, unsigned char*>)
        return Arg::Text;
    else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, unsigned long>)
        return Arg::Long;
    else if constexpr (std::is_same_v<U, long long> || std::is_same_v<U, unsigned long long>)
        return Arg::LongLong;
    else if constexpr (std::is_enum_v<U> || (std::is_integral_v<U> && sizeof(U) <= 4))
        return Arg::Int;
    else if constexpr (std::is_floating_point_v<U>)
        return Arg::Real;
    else if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>)
        return Arg::Pointer;
    else
        return Arg::None;
}

// Walks a printf format and calls take(Arg) for every value it consumes; throws on a conversion this
// library does not use.
template <class Take>
consteval void parse(const char* f, Take take) {
    for (std::size_t i = 0; f[i] != '\0'; ++i) {
        if (f[i] != '%') continue;
        ++i;
        if (f[i] == '%') continue;
        while (f[i] == '-' || f[i] == '+' || f[i] == ' ' || f[i] == '#' || f[i] == '0') ++i;
        if (f[i] == '*') {
            take(Arg::Int);
            ++i;
        }
        while (f[i] >= '0' && f[i] <= '9') ++i;
        if (f[i] == '.') {
            ++i;
            if (f[i] == '*') {
                take(Arg::Int);
                ++i;
            }
            while (f[i] >= '0' && f[i] <= '9') ++i;
        }
        int longs = 0;
        while (f[i] == 'h') ++i;
        while (f[i] == 'l') {
            ++longs;
            ++i;
        }
        switch (f[i]) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                take(longs == 0 ? Arg::Int : longs == 1 ? Arg::Long : Arg::LongLong);
                break;
            case 'c':
                if (longs != 0) throw "a wide character";
                take(Arg::Int);
                break;
            case 's':
                if (longs != 0) throw "a wide text";
                take(Arg::Text);
                break;
            case 'f':
            case 'g':
            case 'e':
                take(Arg::Real);
                break;
            case 'p':
                take(Arg::Pointer);
                break;
            default:
                throw "a conversion this library does not use";
        }
    }
}

// Checks a format against the classes of its values, in order.
template <std::size_t N>
consteval void check(const char* f, const Arg (&expected)[N]) {
    std::size_t at = 0;
    parse(f, [&](Arg a) {
        if (at >= N) throw "the format has more conversions than values";
        if (expected[at] != a) throw "a conversion does not match its value";
        ++at;
    });
    if (at != N) throw "the format has fewer conversions than values";
}
// A format without values is printed as a text, so it may hold no conversion at all ("%%" neither).
consteval void check(const char* f) {
    for (std::size_t i = 0; f[i] != '\0'; ++i)
        if (f[i] == '%') throw "the format has conversions but no values";
}

}  // namespace fmt

// A format for values of the types A..., checked where it is written. Converts implicitly from a
// literal; a row keeps one as its member, so a row with a wrong format does not compile.
template <class... A>
struct Format {
    const char* text = nullptr;
    constexpr Format() = default;
    consteval Format(const char* f) : text(f) {  // NOLINT(google-explicit-constructor)
        if (f == nullptr) return;
        if constexpr (sizeof...(A) == 0) {
            fmt::check(f);
        } else {
            constexpr fmt::Arg classes[] = {fmt::classOf<A>()...};
            for (fmt::Arg c : classes)
                if (c == fmt::Arg::None) throw "a value of a type no format prints";
            fmt::check(f, classes);
        }
    }
    constexpr explicit operator bool() const { return text != nullptr; }
};

// The function and source line a debug line names: the exported function that was called, and the
// line of the statement that prints (taken where the Caller is made from the function's name).
struct Caller {
    const char* fn;
    int line;
    Caller(const char* name, std::source_location where = std::source_location::current()) noexcept
        : fn(name), line(static_cast<int>(where.line())) {}
};

// Prints a debug line when debugging is on; nothing for an absent format.
template <class... A>
inline void debug(Caller at, Format<std::type_identity_t<A>...> format, A... values) noexcept {
    if (format.text == nullptr || !debugOn()) return;
    if constexpr (sizeof...(A) == 0)
        Tr104DebugPrint(at.fn, at.line, "%s", format.text);  // checked: it has no conversions
    else
        Tr104DebugPrint(at.fn, at.line, format.text, values...);
}

}  // namespace tr104

// A debug line of a hand-written function, its format checked against its values.
#define TR104_DEBUG(fn, ...) ::tr104::debug(::tr104::Caller((fn)), __VA_ARGS__)
