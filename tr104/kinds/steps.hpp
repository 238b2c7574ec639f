// The steps every parameter implementation is built from, shared by all the
// kinds of parameter: the value pointer and instance tests, nFlag, zeroed
// records, the get and set exchanges, and bounded text copies.
//
// The steps, in order: the value pointer is tested (-2), the instance numbers
// are tested (-2), an entry line is printed, a context and a zeroed record are
// prepared, then a get (fetch and convert) or a set (check, fill, send without
// waiting), and any other nFlag gives -2. Every line is a debug line naming the
// exported function that was called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <source_location>
#include <type_traits>

#include "tr104/dispatch/dispatch.hpp"
#include "tr104/ipc/lock_hold.hpp"
#include "tr104/util/format.hpp"

namespace tr104::param {

using u32 = std::uint32_t;

inline constexpr u32 kGet = 0;
inline constexpr u32 kSet = 1;

// ---------------------------------------------------------------- steps

// Step 1. Prints "param error, <arg> is null" and answers true when the pointer is null.
inline bool valueMissing(const char* fn, const void* value, const char* arg) noexcept {
    if (value != nullptr) return false;
    if (arg != nullptr) TR104_DEBUG(fn, "param error, %s is null\n", arg);
    return true;
}

// Step 2. The instance number nLocate[index] must lie in [lo, hi]. A null nLocate is refused like a
// number out of range.
inline bool instanceInvalid(const char* fn, const u32* nLocate, int index, u32 lo, u32 hi) noexcept {
    if (nLocate == nullptr) {
        TR104_DEBUG(fn, "param error, nLocate is null\n");
        return true;
    }
    const u32 v = nLocate[index];
    if (v >= lo && v <= hi) return false;
    TR104_DEBUG(fn, "param error, nLocate[%d]=%d\n", index, v);
    return true;
}

// The line (port) number of a line parameter: nLocate[2], 1 or 2.
inline constexpr int kLineIndex = 2;
inline constexpr u32 kLineCount = 2;
inline bool lineInvalid(const char* fn, const u32* nLocate) noexcept {
    return instanceInvalid(fn, nLocate, kLineIndex, 1, kLineCount);
}

// Step 7.
inline int badFlag(const char* fn, u32 nFlag) noexcept {
    TR104_DEBUG(fn, "param error, nFlag[%d]\n", nFlag);
    return kBadArgument;
}

using tr104::Caller;

// A debug line from a row: a fixed text, or nothing when the row has none.
inline void say(Caller at, const char* text) noexcept {
    if (text != nullptr && tr104::debugOn()) Tr104DebugPrint(at.fn, at.line, "%s", text);
}

// --------------------------------------------------------------- records

// Where a request carries its line number. By default the first word of the record; a record whose
// line sits elsewhere specialises this.
template <class Rec>
struct RecordLine {
    static void put(Rec& rec, u32 line) noexcept {
        static_assert(sizeof(Rec) >= sizeof(u32));
        std::memcpy(&rec, &line, sizeof line);
    }
    // The line a request carries (the simulated voice process reads it).
    static u32 get(const Rec& rec) noexcept {
        u32 line;
        std::memcpy(&line, &rec, sizeof line);
        return line;
    }
};

// A record, zero-filled: the bytes a request does not set go out as zero.
template <class Rec>
inline Rec zeroed() noexcept {
    static_assert(std::is_trivially_copyable_v<Rec>);
    Rec r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// Step 5: a get of a whole record with its command; prints failText on failure.
template <class Rec>
inline int fetch(const char* fn, Rec& rec, u32 cmd, const char* failText) noexcept {
    static_assert(sizeof(Rec) < TR104_PAYLOAD_SIZE);
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    if (CfgPreHandleGetParam(&ctx, &rec, sizeof rec, cmd) != 0) {
        say(fn, failText);
        return kFailed;
    }
    return kOk;
}

// Step 6: sends size bytes as the request record of cmd without waiting; prints failText on failure.
inline int sendBytes(const char* fn, const void* rec, std::size_t size, u32 cmd, const char* failText) noexcept {
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    ctx.cmd = cmd;
    if (size > sizeof ctx.aRequest) size = sizeof ctx.aRequest;
    if (size != 0) std::memcpy(ctx.aRequest, rec, size);
    if (msgSndAndRcvSem(&ctx, 1) == -1) {
        say(fn, failText);
        return kFailed;
    }
    return kOk;
}

template <class Rec>
inline int send(const char* fn, const Rec& rec, u32 cmd, const char* failText) noexcept {
    static_assert(sizeof(Rec) <= TR104_PAYLOAD_SIZE);
    return sendBytes(fn, &rec, sizeof rec, cmd, failText);
}

// Runs steps(), exchanges that belong together (a value read and the set that depends on it, or the
// sets of one setting), under one hold of the request lock: no other client's request falls between
// them. Returns what steps() returns.
template <class Steps>
inline int inOneHold(Steps&& steps) noexcept {
    const ipc::LockHold hold;
    return steps();
}

// Reads or writes a field of type T at a byte offset of a record.
template <class T, class Rec>
inline T fieldAt(const Rec& rec, std::size_t offset) noexcept {
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + offset, sizeof v);
    return v;
}
template <class T, class Rec>
inline void setFieldAt(Rec& rec, std::size_t offset, T v) noexcept {
    std::memcpy(reinterpret_cast<unsigned char*>(&rec) + offset, &v, sizeof v);
}

// ----------------------------------------------------------------- texts

// Length of a text within its field: a field that the voice process filled to the last byte
// is read within the field, never past it.
// Reads up to the terminator only, so a short literal handed in with a larger capacity is never read
// past its end.
inline std::size_t boundedLength(const char* text, std::size_t capacity) noexcept {
    std::size_t n = 0;
    while (n < capacity && text[n] != '\0') ++n;
    return n;
}

// Copies a text read from a field of srcCapacity bytes into dst of dstCapacity bytes, terminated.
// Returns false (dst untouched) when the text does not fit.
inline bool copyTextOut(char* dst, std::size_t dstCapacity, const char* src, std::size_t srcCapacity) noexcept {
    const std::size_t n = boundedLength(src, srcCapacity);
    if (n + 1 > dstCapacity) return false;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
    return true;
}

// Stores a caller's text into a field of capacity bytes: the field is cleared first and the text
// must leave room for its terminating zero. Returns false (field untouched) when it does not fit.
inline bool storeText(char* field, std::size_t capacity, const char* text) noexcept {
    const std::size_t n = boundedLength(text, capacity);
    if (n >= capacity) return false;
    std::memset(field, 0, capacity);
    std::memcpy(field, text, n);
    return true;
}

inline bool sameText(const char* a, const char* b) noexcept { return std::strcmp(a, b) == 0; }

}  // namespace tr104::param
