// The network manager's direct sends: one frame put straight onto the voice
// process's request queue, without the request lock and without waiting, for
// a process that must not block while its interface comes up.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/msg.h>

#include "tr104/tr104.h"

namespace tr104::network {

// Sends size bytes as the request record of cmd; false when the queue does not take the frame now.
inline bool sendDirect(unsigned cmd, const void* record, std::size_t size) noexcept {
    VoiceModuleMsg frame;
    std::memset(&frame, 0, sizeof frame);
    frame.cmd_type = static_cast<long>(gCurrentModule);
    frame.cmd = cmd;
    if (size > sizeof frame.aRequest) size = sizeof frame.aRequest;
    std::memcpy(frame.aRequest, record, size);
    int rc;
    do {
        rc = msgsnd(gTr104SndMsgQueueId, &frame, TR104_FRAME_TEXT_SIZE, IPC_NOWAIT);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The port a direct send names: the line of nLocate, 0 without one.
inline unsigned directPort(const unsigned int* nLocate) noexcept { return nLocate != nullptr ? nLocate[2] : 0u; }

}  // namespace tr104::network
