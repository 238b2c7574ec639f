// Bounded texts of records: hosts, directory numbers, URIs and credentials of
// at most 65 characters whatever their field, a caller's text tested for its
// length without reading past it, and a record's text terminated for a debug
// line or a report.
#pragma once

#include <cstddef>
#include <cstring>

#include "tr104/kinds/steps.hpp"

namespace tr104 {

// Hosts, directory numbers, URIs and credentials: at most 65 characters, whatever their field.
inline constexpr std::size_t kTextMax = 65;

}  // namespace tr104

namespace tr104::param {

// ------------------------------------------------------------------ texts

// Whether a caller's text has more than max characters (read no further than max + 1).
inline bool textTooLong(const char* text, std::size_t max) noexcept { return boundedLength(text, max + 1) > max; }

// Puts at most max characters of a text into a field of capacity bytes; the whole field is cleared
// first, so no tail of an earlier text survives.
inline void putText(char* field, std::size_t capacity, const char* text, std::size_t max) noexcept {
    std::memset(field, 0, capacity);
    const std::size_t limit = max < capacity ? max : capacity - 1;
    std::memcpy(field, text, boundedLength(text, limit));
}
template <std::size_t N>
inline void putText(char (&field)[N], const char* text) noexcept {
    putText(field, N, text, kTextMax);
}

// Hands on at most max characters of a field of capacity bytes (and never the field's last byte),
// terminated; the field is read within its bounds.
inline void takeText(char* out, const char* field, std::size_t capacity, std::size_t max) noexcept {
    const std::size_t n = boundedLength(field, capacity - 1 < max ? capacity - 1 : max);
    std::memcpy(out, field, n);
    out[n] = '\0';
}
template <std::size_t N>
inline void takeText(char* out, const char (&field)[N]) noexcept {
    takeText(out, field, N, kTextMax);
}

// A text of a record, terminated, for a debug line or a report.
struct TextOf {
    char text[kTextMax + 1];
    template <std::size_t N>
    explicit TextOf(const char (&field)[N]) noexcept {
        takeText(text, field);
    }
};

}  // namespace tr104::param
