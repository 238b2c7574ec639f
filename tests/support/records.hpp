// Building and comparing records in tests: zero-filled records, texts put into
// fixed fields, and byte-exact comparison that names the first difference.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace tr104test {

inline constexpr unsigned kH248 = 2;
inline constexpr unsigned kSip = 4;

template <class Rec>
Rec zero() {
    Rec r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// A text put into a field; a text of N characters fills it without a terminator.
template <std::size_t N>
void put(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The text of a field, read within it.
template <std::size_t N>
std::string textOf(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return std::string(field, end != nullptr ? static_cast<const char*>(end) : field + N);
}

template <class Rec>
bool sameBytes(const Rec& a, const Rec& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class Rec>
::testing::AssertionResult sameRecord(const Rec& actual, const Rec& expected) {
    const auto* a = reinterpret_cast<const unsigned char*>(&actual);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    for (std::size_t i = 0; i < sizeof(Rec); ++i)
        if (a[i] != e[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "first difference at offset %zu: 0x%02x, expected 0x%02x", i, a[i], e[i]);
            return ::testing::AssertionFailure() << text;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace tr104test
