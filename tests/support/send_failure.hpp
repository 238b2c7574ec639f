// Requests that cannot be sent. While a SendFailure lives, every request of its
// command that the library puts on the voice process's request queue is refused
// as the kernel refuses a message it has no memory for (msgsnd gives -1, errno
// ENOMEM: not an error that a reopened queue would cure); everything
// else, the other commands and all the simulator's replies, goes through. The
// gets and the other sets of a sequence keep working, so a test can fail one
// set in the middle of it.
//
// This header defines msgsnd for the whole test program (see
// tools/interpose/interpose.hpp): include it in one source file of a program only.
#pragma once

#include <sys/msg.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "tools/interpose/interpose.hpp"

namespace tr104test {

namespace send_failure {
inline std::atomic<std::uint32_t> gCmd{0};  // 0: none refused
inline std::atomic<int> gRefused{0};
}  // namespace send_failure

class SendFailure {
public:
    explicit SendFailure(std::uint32_t cmd) {
        send_failure::gRefused = 0;
        send_failure::gCmd = cmd;
    }
    ~SendFailure() { send_failure::gCmd = 0; }
    SendFailure(const SendFailure&) = delete;
    SendFailure& operator=(const SendFailure&) = delete;
    // How many requests were refused so far.
    int refused() const { return send_failure::gRefused; }
};

}  // namespace tr104test

// Visible, so that the program exports it and libtr104's calls come here too.
extern "C" __attribute__((visibility("default"))) int msgsnd(int msqid, const void* msgp, size_t msgsz, int msgflg) {
    const std::uint32_t refused = tr104test::send_failure::gCmd;
    if (refused != 0 && tr104interpose::requestCommand(msqid, msgp, msgsz) == refused) {
        ++tr104test::send_failure::gRefused;
        errno = ENOMEM;
        return -1;
    }
    return tr104interpose::nextMsgsnd(msqid, msgp, msgsz, msgflg);
}
