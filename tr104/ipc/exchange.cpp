// The synchronous request exchange with the voice process, the debug print and
// the two small senders built on it. At most one request of all clients is in
// flight: the system-wide request lock is held from before the drain of stale
// replies until the reply has been copied.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>

#include "tr104/ipc/wire.hpp"
#include "tr104/util/debug.hpp"
#include "tr104/util/settings.hpp"

extern "C" {
TR104_API unsigned int gTr104CfgDebug = 0;
extern unsigned int gTr104CurrProtocolType;
}

namespace {

constexpr unsigned kSaveVoiceCfg = 99;

// Holds the request lock for one scope; released on every path out.
class RequestLock {
public:
    explicit RequestLock(int semId) : semId_(semId) {
        const long ms = tr104::settings::lockWaitMs();
        held_ = take(ms);
        if (!held_) {
            const int err = errno;
            char text[128];
            std::printf("\r\n semtimedop wait for %lds.", ms / 1000);
            std::printf("\r\n perror:\n: %s\n", strerror_r(err, text, sizeof text));
        }
    }
    ~RequestLock() { release(); }
    void release() {
        if (!held_) return;
        held_ = false;
        sembuf op{0, 1, SEM_UNDO};
        (void)semop(semId_, &op, 1);
    }
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;
    bool held() const { return held_; }

private:
    // Waits at most ms for the lock. A signal does not cut the wait short: System V calls are not
    // restarted after a handler, so the wait goes on for what is left of it.
    bool take(long ms) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long deadline = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec + ms * 1000000LL;
        sembuf op{0, -1, SEM_UNDO};
        for (;;) {
            clock_gettime(CLOCK_MONOTONIC, &now);
            long long left = deadline - (static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            if (left < 0) left = 0;
            timespec wait{};
            wait.tv_sec = static_cast<time_t>(left / 1000000000LL);
            wait.tv_nsec = static_cast<long>(left % 1000000000LL);
            if (semtimedop(semId_, &op, 1, &wait) == 0) return true;
            if (errno != EINTR || left == 0) return false;
        }
    }

    int semId_;
    bool held_ = false;
};

constexpr int kReceiveFlags = IPC_NOWAIT | MSG_NOERROR;

// Removes every message waiting on the reply queue.
bool clearMsgQueue(int queueId) {
    VoiceModuleMsg scratch;
    for (;;) {
        msqid_ds ds{};
        if (msgctl(queueId, IPC_STAT, &ds) != 0) {
            std::printf("\rget message queue configuration failed.\n");
            return false;
        }
        if (ds.msg_qnum == 0) return true;
        if (msgrcv(queueId, &scratch, tr104::wire::kFrameTextSize, 0, kReceiveFlags) < 0) {
            std::printf("\r\nreceive message in clearMsgQueue failed.\n");
            return false;
        }
    }
}

}  // namespace

extern "C" TR104_API int msgSndAndRcvSem(IoSemMsgPara* pIoSemMsgPara, unsigned int ifNeedResponse) noexcept {
    if (pIoSemMsgPara == nullptr) {
        std::printf("\n msgSndAndRcvSem - pIoSemMsgPara is null\n");
        return -1;
    }
    if (ifNeedResponse >= 2) {
        std::printf("\n msgSndAndRcvSem - ifNeedResponse [%d] is error\n", ifNeedResponse);
        return -1;
    }
    IoSemMsgPara& ctx = *pIoSemMsgPara;
    RequestLock lock(ctx.nSemId);
    if (!lock.held()) {
        std::printf("\n msgSndAndRcvSem - decrSem fail\n");
        return -1;
    }
    if (!clearMsgQueue(ctx.nRcvQueueId)) {
        std::printf("\n msgSndAndRcvSem - clearMsgQueue fail\n");
        return -1;
    }

    VoiceModuleMsg frame;
    std::memset(&frame, 0, sizeof frame);
    frame.cmd_type = static_cast<long>(ctx.cmd_type);
    frame.cmd = ctx.cmd;
    std::memcpy(frame.aRequest, ctx.aRequest, sizeof frame.aRequest);
    int sent;
    do {
        sent = msgsnd(ctx.nSndQueueId, &frame, tr104::wire::kFrameTextSize, 0);
    } while (sent != 0 && errno == EINTR);
    if (sent != 0) {
        std::printf("\n msgSndAndRcvSem - msg send  fail\n");
        return -1;
    }
    if (ifNeedResponse == 1) return 0;

    const unsigned budget = tr104::wire::replyPollBudget(ctx.cmd_type);
    unsigned polls = 0;
    ssize_t received = -1;
    for (;;) {
        received = msgrcv(ctx.nRcvQueueId, &frame, tr104::wire::kFrameTextSize, 0, kReceiveFlags);
        if (received >= 0) break;
        if (polls == 0) usleep(1);
        ++polls;
        if (polls % 5 == 0) usleep(20000);
        if (polls > budget) break;
    }
    // Without a reply the context keeps the request's type: a failed msgrcv need not leave the
    // buffer alone (qemu's user-mode emulation overwrites the message type).
    if (received >= 0) ctx.cmd_type = static_cast<unsigned>(frame.cmd_type);
    ctx.cmd = frame.cmd;
    std::memcpy(ctx.aReply, frame.aReply, sizeof ctx.aReply);
    lock.release();
    if (tr104::wire::isFailureMarker(ctx.aReply)) return -1;
    if (received >= 0) return static_cast<int>(received);
    std::printf("\n[%s,%d]: cmd_type(%d) cmd(%d) nReturnValue=%d, time=%d\n", "msgSndAndRcvSem", __LINE__,
                ctx.cmd_type, ctx.cmd, static_cast<int>(received), polls);
    return -1;
}

extern "C" TR104_API int Tr104DebugPrint(const char* pFuncName, int nLine, const char* pFormat, ...) noexcept {
    // One line, whole, even when several threads print at once.
    flockfile(stdout);
    const int n = std::printf("\n[m:%d,p:%d][%s,%d] ", gCurrentModule,
                              __atomic_load_n(&gTr104CurrProtocolType, __ATOMIC_RELAXED), pFuncName, nLine);
    int m = 0;
    if (pFormat != nullptr) {
        va_list args;
        va_start(args, pFormat);
        m = std::vprintf(pFormat, args);
        va_end(args);
    }
    funlockfile(stdout);
    return (n < 0 || m < 0) ? -1 : n + m;
}

extern "C" TR104_API int Tr104VoiceCfgSave(void) noexcept {
    std::printf("\n=====Tr104VoiceCfgSave()=====\n");
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = kSaveVoiceCfg;
    if (msgSndAndRcvSem(&ctx, 1) == -1) {
        TR104_DEBUG("Tr104VoiceCfgSave", "SAVE_VOICE_CFG msg snd failed.\n");
        return -1;
    }
    return 0;
}

extern "C" TR104_API int sendtr104Msg(unsigned int cmd, const void* pBuffer, unsigned int unLength) noexcept {
    IoSemMsgPara ctx;
    if (tr104MsgConstruct(&ctx) != 0) {
        TR104_DEBUG("sendtr104Msg", "construct msg error\n");
        return -1;
    }
    if (unLength > tr104::wire::kPayloadSize || (pBuffer == nullptr && unLength != 0)) {
        TR104_DEBUG("sendtr104Msg", "buffer length error, unLength[%u]\n", unLength);
        return -1;
    }
    ctx.cmd = cmd;
    if (unLength != 0) std::memcpy(ctx.aRequest, pBuffer, unLength);
    if (msgSndAndRcvSem(&ctx, 1) == -1) {
        TR104_DEBUG("sendtr104Msg", "SET_PROFILE_CMD_ID msg snd failed.\n");
        return -1;
    }
    return 0;
}
