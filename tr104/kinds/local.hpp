// The kind of the client-local values: a value that lives only in the memory
// of the calling process, in an exported global of the library, and is never
// sent to the voice process. A word is read and written whole; a text is copied
// under a lock of the process, so that no thread sees half of another thread's
// text. nLocate is not read.
#pragma once

#include <cstddef>

#include "tr104/kinds/field.hpp"

namespace tr104::kinds {

// A word; a set outside [min, max] is refused. A read-only word (a constant of the gateway that the
// process keeps) refuses every nFlag but a get.
struct ClientWord {
    using Value = u32;
    const char* arg;
    u32* word;
    u32 max;
    Say<u32> entry{};      // after the pointer test
    Say<u32> badValue{};   // a set value was refused
    Say<u32> trace{};      // after a get
    bool traceSet = false; // the trace is also printed on a set, before the value is checked
    u32 min = 0;
    bool readOnly = false;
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
    bool traceSet = false;             // the trace is also printed on a set, before the text is checked
};

int run(const ClientText& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept;

}  // namespace tr104::kinds
