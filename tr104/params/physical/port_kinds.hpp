// What the port and line test parameters share: the port number in
// nLocate[1], debug lines printed from a row's format, values that the library
// keeps per port in the memory of the calling process, and texts chosen from
// a fixed list.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tr104/kinds/steps.hpp"

namespace tr104::param::physical {

// The port (physical interface) of these parameters: nLocate[1], 1 or 2.
inline constexpr int kPortIndex = 1;
inline constexpr u32 kPortCount = 2;

// "param error, nLocate[1]=%d" and true when the port is not 1 or 2.
inline bool portInvalid(const char* fn, const u32* nLocate) noexcept {
    return instanceInvalid(fn, nLocate, kPortIndex, 1, kPortCount);
}

// A word per port, kept by the library; a plain per-process value read and written whole.
class PortWord {
public:
    constexpr explicit PortWord(u32 initial) : words_{initial, initial} {}
    u32 get(u32 port) const noexcept { return words_[port - 1].load(std::memory_order_relaxed); }
    void set(u32 port, u32 v) noexcept { words_[port - 1].store(v, std::memory_order_relaxed); }

private:
    std::atomic<u32> words_[kPortCount];
};

// A code of a record field and the text the caller sees for it.
struct CodeText {
    u32 code;
    const char* text;
};

// The code of an exact text of the table; false when the text is not there.
template <std::size_t N>
inline bool codeOf(const CodeText (&table)[N], const char* text, u32& code) noexcept {
    for (const CodeText& e : table)
        if (sameText(text, e.text)) {
            code = e.code;
            return true;
        }
    return false;
}

// The text of a code; none when the table does not have it.
template <std::size_t N>
inline const char* textOf(const CodeText (&table)[N], u32 code) noexcept {
    for (const CodeText& e : table)
        if (e.code == code) return e.text;
    return nullptr;
}

// The rows of a parameter that one kind without data answers under every protocol.
template <class Kind>
struct Common {
    static constexpr Kind common{};
};

}  // namespace tr104::param::physical
