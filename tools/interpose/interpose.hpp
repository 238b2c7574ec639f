// Standing between libtr104 and the kernel's message queues. A test, fuzz
// target or tool that sees or answers the library's requests defines msgsnd or
// msgrcv itself, with C linkage and default visibility:
//
//   extern "C" __attribute__((visibility("default"))) int msgsnd(int, const void*, size_t, int);
//
// The program's definition comes before the C library's in the symbol lookup of
// the program and of libtr104, so the library's calls come to it. Define each in
// one source file of a program only. What the definition does not take it passes
// on to the C library's function with nextMsgsnd or nextMsgrcv.
#pragma once

#include <dlfcn.h>
#include <sys/msg.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "tr104/tr104.h"

namespace tr104interpose {

namespace detail {
// The next definition of a function after the program's own: the C library's.
template <class Fn>
Fn next(const char* name) {
    Fn fn = nullptr;
    void* symbol = dlsym(RTLD_NEXT, name);
    std::memcpy(&fn, &symbol, sizeof fn);
    return fn;
}
}  // namespace detail

inline int nextMsgsnd(int msqid, const void* msgp, std::size_t msgsz, int msgflg) {
    static const auto fn = detail::next<int (*)(int, const void*, std::size_t, int)>("msgsnd");
    return fn(msqid, msgp, msgsz, msgflg);
}

inline ssize_t nextMsgrcv(int msqid, void* msgp, std::size_t msgsz, long msgtyp, int msgflg) {
    static const auto fn = detail::next<ssize_t (*)(int, void*, std::size_t, long, int)>("msgrcv");
    return fn(msqid, msgp, msgsz, msgtyp, msgflg);
}

// Whether a send is one of the library's requests: a frame on its request queue.
inline bool isRequest(int msqid, const void* msgp) {
    return msgp != nullptr && msqid == gTr104SndMsgQueueId;
}

// The command of one of the library's requests; nothing for any other send.
inline std::optional<std::uint32_t> requestCommand(int msqid, const void* msgp, std::size_t msgsz) {
    constexpr std::size_t kCmdEnd = offsetof(VoiceModuleMsg, cmd) + sizeof(VoiceModuleMsg::cmd);
    if (!isRequest(msqid, msgp) || sizeof(long) + msgsz < kCmdEnd) return std::nullopt;
    std::uint32_t cmd;
    std::memcpy(&cmd, static_cast<const unsigned char*>(msgp) + offsetof(VoiceModuleMsg, cmd), sizeof cmd);
    return cmd;
}

}  // namespace tr104interpose
