// The per-port test settings and state that the line test and simulated call
// test functions keep in the memory of the calling process: the exported
// globals of tr104/physical.h, read and written through these helpers so that
// a word is read whole and a text is never seen half written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "tr104/params/physical/port_kinds.hpp"

namespace tr104::param::physical {

// The lock of the per-port texts (selector, state text, called number) of the process.
std::mutex& testTextLock() noexcept;

inline u32 loadWord(const unsigned int& word) noexcept { return __atomic_load_n(&word, __ATOMIC_RELAXED); }
inline void storeWord(unsigned int& word, u32 v) noexcept { __atomic_store_n(&word, v, __ATOMIC_RELAXED); }

// Copies a stored text of N bytes out, terminated, into dst of dstSize bytes (at most dstSize - 1
// characters).
template <std::size_t N>
inline void readText(const char (&stored)[N], char* dst, std::size_t dstSize) noexcept {
    const std::lock_guard<std::mutex> hold(testTextLock());
    const std::size_t n = std::min(boundedLength(stored, N), dstSize - 1);
    std::memmove(dst, stored, n);
    dst[n] = '\0';
}

// Replaces a stored text of N bytes with at most N - 1 characters of text.
template <std::size_t N>
inline void writeText(char (&stored)[N], const char* text) noexcept {
    const std::lock_guard<std::mutex> hold(testTextLock());
    // Counted by hand: the text may be a literal shorter than the store.
    std::size_t n = 0;
    while (n < N - 1 && text[n] != '\0') ++n;
    char copy[N];
    std::memcpy(copy, text, n);  // the caller's text may be the store itself
    std::memset(stored, 0, N);
    std::memcpy(stored, copy, n);
}

// The stopped form of a simulated call test type: a called test (1) becomes 3, any other 4.
inline constexpr u32 kSmultCalled = 1;
inline constexpr u32 kSmultCaller = 2;
inline constexpr u32 kSmultCalledStopped = 3;
inline constexpr u32 kSmultOtherStopped = 4;
inline void stopSmultTest(u32 port) noexcept {
    unsigned int& type = gSmultTestType[port - 1];
    storeWord(type, loadWord(type) == kSmultCalled ? kSmultCalledStopped : kSmultOtherStopped);
}

// A four-entry nLocate for a call into a line function of another family (which reads the line
// from nLocate[2]) or of this one (nLocate[1]): the caller's array may hold only two entries and is
// never written.
struct LocalLocate {
    unsigned int entries[4];
    explicit LocalLocate(u32 port) noexcept : entries{1, port, port, 0} {}
    unsigned int* line() noexcept { return entries; }
    int* port() noexcept { return reinterpret_cast<int*>(entries); }
};

// Starts a line test of the port as a caller would: its selector, then "Requested" (the port's test
// functions with a local nLocate, so the caller's array is never written).
inline int startTest(u32 port, const char* selector) noexcept {
    char text[TR104_TEST_TEXT_SIZE];
    char requested[TR104_TEST_TEXT_SIZE] = "Requested";
    std::snprintf(text, sizeof text, "%s", selector);
    LocalLocate loc(port);
    if (Tr104PhysicalInterfaceTestSelector(1, text, loc.port()) != 0) return -1;
    return Tr104PhysicalInterfaceTestState(1, requested, loc.port()) == 0 ? 0 : -1;
}

}  // namespace tr104::param::physical
