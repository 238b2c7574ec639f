// The in-process voice process of the fuzz targets: msgsnd and msgrcv defined
// here come before the C library's (see tools/interpose/interpose.hpp), so the
// library's exchanges are answered without a queue.
#include "fuzz/support/voice_process.hpp"

#include <sys/msg.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "support/ipc_env.hpp"
#include "tools/interpose/interpose.hpp"
#include "tr104/tr104.h"

namespace tr104fuzz {
namespace {

// Timer threads of the deferred slots may send too.
std::mutex gMutex;
const std::uint8_t* gScript = nullptr;
std::size_t gLeft = 0;
unsigned gTaken = 0;
bool gPending = false;
VoiceModuleMsg gReply;

// The answer to a request, from the script or the failure marker.
void answer(const VoiceModuleMsg& request) {
    std::memset(&gReply, 0, sizeof gReply);
    gReply.cmd_type = 1;
    gReply.cmd = request.cmd;
    std::memcpy(gReply.aRequest, request.aRequest, sizeof gReply.aRequest);
    if (gLeft >= 2) {
        std::uint16_t length;
        std::memcpy(&length, gScript, sizeof length);
        gScript += 2;
        gLeft -= 2;
        const std::size_t n = std::min<std::size_t>({length, gLeft, sizeof gReply.aReply});
        std::memcpy(gReply.aReply, gScript, n);
        gScript += std::min<std::size_t>(length, gLeft);
        gLeft -= std::min<std::size_t>(length, gLeft);
    } else {
        std::memset(gReply.aReply, 0xFF, 13);
    }
    gPending = true;
}

}  // namespace

void startClient() {
    static const bool started = [] {
        if (!tr104test::enterPrivateIpcNamespace()) {
            std::fprintf(stderr, "cannot create a private IPC namespace\n");
            std::abort();
        }
        tr104test::installSafeSeams();
        __atomic_store_n(&gTr104CurrProtocolType, TR104_PROTOCOL_SIP, __ATOMIC_RELAXED);
        if (Tr104VoiceCfgInit(5) != 0) {
            std::fprintf(stderr, "cannot start the library\n");
            std::abort();
        }
        return true;
    }();
    (void)started;
}

void answerFrom(const std::uint8_t* data, std::size_t size) {
    std::lock_guard<std::mutex> lock(gMutex);
    gScript = data;
    gLeft = size;
    gTaken = 0;
    gPending = false;
}

unsigned requestsTaken() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gTaken;
}

}  // namespace tr104fuzz

using tr104fuzz::gMutex;

extern "C" __attribute__((visibility("default"))) int msgsnd(int msqid, const void* msgp, size_t msgsz, int msgflg) {
    if (tr104interpose::isRequest(msqid, msgp)) {
        std::lock_guard<std::mutex> lock(gMutex);
        VoiceModuleMsg request;
        std::memset(&request, 0, sizeof request);
        std::memcpy(&request, msgp, std::min(sizeof request, sizeof(long) + msgsz));
        ++tr104fuzz::gTaken;
        tr104fuzz::answer(request);
        return 0;
    }
    return tr104interpose::nextMsgsnd(msqid, msgp, msgsz, msgflg);
}

extern "C" __attribute__((visibility("default"))) ssize_t msgrcv(int msqid, void* msgp, size_t msgsz, long msgtyp,
                                                                 int msgflg) {
    if (msqid == gTr104RcvOutMsgQueueId && msgp != nullptr) {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!tr104fuzz::gPending) {
            errno = ENOMSG;
            return -1;
        }
        tr104fuzz::gPending = false;
        const std::size_t n = std::min<std::size_t>(msgsz, TR104_FRAME_TEXT_SIZE);
        std::memcpy(msgp, &tr104fuzz::gReply, sizeof(long) + n);
        return static_cast<ssize_t>(n);
    }
    return tr104interpose::nextMsgrcv(msqid, msgp, msgsz, msgtyp, msgflg);
}
