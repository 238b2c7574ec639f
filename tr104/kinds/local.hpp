// The kind of the client-local values: a value that lives only in the memory
// of the calling process, in an exported global of the library, and is never
// sent to the voice process. A word is read and written whole; a text is copied
// under a lock of the process, so that no thread sees half of another thread's
// text. nLocate is not read.
#pragma once

#include <cstddef>

#include "tr104/kinds/field.hpp"

namespace tr104::kinds {

// A word; a set above max is refused.
struct ClientWord {
    using Value = u32;
    const char* arg;
    u32* word;
    u32 max;
    Say<u32> entry{};     // after the pointer test
    Say<u32> badValue{};  // a set value was refused
};

int run(const ClientWord& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept;

// A text of at most capacity - 1 characters; a set of a longer text is refused. Where the row
// lists choices, a set takes exactly one of them (compared with case).
struct ClientText {
    using Value = char;
    static constexpr std::size_t kMaxChoices = 4;
    const char* arg;
    char* text;
    std::size_t capacity;
    const char* choices[kMaxChoices];  // none: any text that fits
    bool emptyLeavesCaller;            // a get of an empty text leaves the caller's buffer as it was
    Say<char> entry{};                 // after the pointer test
    Say<char> trace{};                 // after a get
    Say<char> badValue{};              // a set text was refused
};

int run(const ClientText& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;

}  // namespace tr104::kinds
