// The kind of the client-local profile settings: a value that lives only in
// the memory of the calling process, in an exported global of the library,
// and is never sent to the voice process. A word is read and written whole; a
// text is copied under a lock of the process, so that no thread sees half of
// another thread's text.
#pragma once

#include <cstddef>

#include "tr104/params/line_services/service_kind.hpp"

namespace tr104::param {

// A word; a set above max is refused.
struct LocalWord {
    const char* arg;
    u32* word;
    u32 max;
    Say entry;     // after the pointer test
    Say badValue;  // a set value was refused
};

int localWord(const LocalWord& row, const char* fn, u32 nFlag, u32* value) noexcept;

// A text of at most capacity - 1 characters; a set of a longer text is refused. Where the row
// lists choices, a set takes exactly one of them (compared with case).
struct LocalText {
    static constexpr std::size_t kMaxChoices = 4;
    const char* arg;
    char* text;
    std::size_t capacity;
    const char* choices[kMaxChoices];  // none: any text that fits
    bool emptyLeavesCaller;            // a get of an empty text leaves the caller's buffer as it was
    Say entry;                         // after the pointer test
    Say trace;                         // after a get
    Say badValue;                      // a set text was refused
};

int localText(const LocalText& row, const char* fn, u32 nFlag, char* value) noexcept;

}  // namespace tr104::param
