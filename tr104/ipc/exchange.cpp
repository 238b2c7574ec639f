// The synchronous request exchange with the voice process, the debug print and
// the two small senders built on it. At most one request of all clients is in
// flight: the system-wide request lock is held from before the drain of stale
// replies until the reply has been copied.
#include <cerrno>
#include <cstddef>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>

#include "tr104/ipc/lock_hold.hpp"
#include "tr104/ipc/objects.hpp"
#include "tr104/ipc/outcome.hpp"
#include "tr104/ipc/pacer.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104/util/debug.hpp"
#include "tr104/util/settings.hpp"

extern "C" {
TR104_API unsigned int gTr104CfgDebug = 0;
extern unsigned int gTr104CurrProtocolType;
}

namespace {

namespace ipc = tr104::ipc;
namespace wire = tr104::wire;

constexpr unsigned kSaveVoiceCfg = 99;

// Holds the request lock for one scope; released on every path out. A lock that is gone when it is
// taken is opened again, once, and the context's id follows it. In a series of the thread (a
// LockHold), the first exchange takes it and the series keeps it; a later exchange finds it held,
// or finds that the series could not get it and says nothing more about that.
class RequestLock {
public:
    explicit RequestLock(int& semId) : semId_(semId) {
        ipc::HeldSeries& series = ipc::heldSeries();
        if (series.taken || series.failed) {
            held_ = series.taken;
            kept_ = true;
            told_ = series.failed;
            if (told_) ipc::noteFailure(series.failedErrno, TR104_OUTCOME_NOT_SENT);
            return;
        }
        const long ms = tr104::settings::lockWaitMs();
        held_ = take(ms);
        const int err = errno;
        if (!held_) {
            ipc::noteFailure(err, TR104_OUTCOME_NOT_SENT);
            char text[128];
            std::printf("\r\n semtimedop wait for %lds.", ms / 1000);
            std::printf("\r\n perror:\n: %s\n", strerror_r(err, text, sizeof text));
        }
        if (series.depth > 0) {
            kept_ = true;
            series.taken = held_;
            series.failed = !held_;
            series.failedErrno = err;
            series.semId = semId_;
        }
    }
    ~RequestLock() { release(); }
    void release() {
        if (!held_) return;
        held_ = false;
        if (kept_) return;
        sembuf op{0, 1, SEM_UNDO};
        (void)semop(semId_, &op, 1);
    }
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;
    bool held() const { return held_; }
    // Not held, and the series' first exchange has already said why.
    bool told() const { return told_; }

private:
    // Waits at most ms for the lock. A signal does not cut the wait short: System V calls are not
    // restarted after a handler, so the wait goes on for what is left of it.
    bool take(long ms) {
        // A free lock is taken without a timeout: one system call fewer for most exchanges.
        sembuf once{0, -1, SEM_UNDO | IPC_NOWAIT};
        if (semop(semId_, &once, 1) == 0) return true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long deadline = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec + ms * 1000000LL;
        sembuf op{0, -1, SEM_UNDO};
        bool reopened = false;
        for (;;) {
            clock_gettime(CLOCK_MONOTONIC, &now);
            long long left = deadline - (static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            if (left < 0) left = 0;
            timespec wait{};
            wait.tv_sec = static_cast<time_t>(left / 1000000000LL);
            wait.tv_nsec = static_cast<long>(left % 1000000000LL);
            if (semtimedop(semId_, &op, 1, &wait) == 0) return true;
            const int err = errno;
            if (ipc::objectGone(err) && !reopened) {
                reopened = true;
                const int fresh = ipc::renewLock(semId_);
                errno = err;
                if (fresh < 0) return false;
                semId_ = fresh;
                continue;
            }
            if (err != EINTR || left == 0) return false;
        }
    }

    int& semId_;
    bool held_ = false;
    bool kept_ = false;  // the series' lock: released by its hold, not here
    bool told_ = false;
};

constexpr int kReceiveFlags = IPC_NOWAIT | MSG_NOERROR;

// Removes every message waiting on the reply queue, into scratch. A queue that is gone is opened
// again, once, and drained from the start.
bool clearMsgQueue(int& queueId, VoiceModuleMsg& scratch) {
    bool reopened = false;
    const auto renewed = [&](int err) {
        if (reopened || !ipc::objectGone(err)) return false;
        reopened = true;
        const int fresh = ipc::renewReplyQueue(queueId);
        if (fresh < 0) return false;
        queueId = fresh;
        return true;
    };
    for (;;) {
        msqid_ds ds{};
        if (msgctl(queueId, IPC_STAT, &ds) != 0) {
            if (renewed(errno)) continue;
            ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
            std::printf("\rget message queue configuration failed.\n");
            return false;
        }
        if (ds.msg_qnum == 0) return true;
        if (msgrcv(queueId, &scratch, wire::kFrameTextSize, 0, kReceiveFlags) < 0) {
            if (renewed(errno)) continue;
            ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
            std::printf("\r\nreceive message in clearMsgQueue failed.\n");
            return false;
        }
    }
}

// Queues the request. A full queue is waited on for room no longer than the client waits for a
// reply: a voice process that reads nothing must not keep the caller, and with it the request lock
// that every other client waits for, for ever. A queue that is gone is opened again, once.
bool sendRequest(int& queueId, const VoiceModuleMsg& frame, long waitMs) {
    ipc::PollPacer pacer(waitMs);
    bool reopened = false;
    for (;;) {
        if (msgsnd(queueId, &frame, wire::kFrameTextSize, IPC_NOWAIT) == 0) return true;
        const int err = errno;
        if (err == EINTR) continue;
        if (ipc::objectGone(err) && !reopened) {
            reopened = true;
            const int fresh = ipc::renewRequestQueue(queueId);
            if (fresh < 0) {
                ipc::noteOutcome(TR104_OUTCOME_NOT_SENT);
                return false;
            }
            queueId = fresh;
            continue;
        }
        if (err != EAGAIN || !pacer.pause()) {
            ipc::noteFailure(err, TR104_OUTCOME_NOT_SENT);
            return false;
        }
    }
}

// Polls the reply queue into reply until a message comes or the wait runs out. Returns the bytes
// of message text received, or -1; polls counts the receives that found nothing. The bytes of the
// frame that a short message did not carry are zero. A queue that is gone is opened again, once:
// the voice process answers on whatever queue has the key.
ssize_t awaitReply(int& queueId, VoiceModuleMsg& reply, long waitMs, unsigned& polls) {
    ipc::PollPacer pacer(waitMs);
    bool reopened = false;
    polls = 0;
    for (;;) {
        const ssize_t n = msgrcv(queueId, &reply, wire::kFrameTextSize, 0, kReceiveFlags);
        if (n >= 0) {
            auto* text = reinterpret_cast<unsigned char*>(&reply) + offsetof(VoiceModuleMsg, cmd);
            std::memset(text + n, 0, wire::kFrameTextSize - static_cast<std::size_t>(n));
            return n;
        }
        const int err = errno;
        if (ipc::objectGone(err) && !reopened) {
            reopened = true;
            const int fresh = ipc::renewReplyQueue(queueId);
            if (fresh >= 0) {
                queueId = fresh;
                continue;
            }
        }
        ++polls;
        if (!pacer.pause()) return -1;
    }
}

// Clears a stack object when its scope ends, in a way the compiler may not leave out.
class Wiped {
public:
    Wiped(void* object, std::size_t size) noexcept : object_(object), size_(size) {}
    ~Wiped() { explicit_bzero(object_, size_); }
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;

private:
    void* object_;
    std::size_t size_;
};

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
        if (!lock.told()) std::printf("\n msgSndAndRcvSem - decrSem fail\n");
        return -1;
    }
    // The drain's scratch frame receives the reply afterwards. Both frames may carry a secret (a
    // password set or read): they are cleared on every way out, so none stays behind on the stack.
    VoiceModuleMsg reply;
    const Wiped wipeReply(&reply, sizeof reply);
    if (!clearMsgQueue(ctx.nRcvQueueId, reply)) {
        std::printf("\n msgSndAndRcvSem - clearMsgQueue fail\n");
        return -1;
    }

    VoiceModuleMsg frame;
    const Wiped wipeFrame(&frame, sizeof frame);
    std::memset(&frame, 0, sizeof frame);
    frame.cmd_type = static_cast<long>(ctx.cmd_type);
    frame.cmd = ctx.cmd;
    std::memcpy(frame.aRequest, ctx.aRequest, sizeof frame.aRequest);
    const long waitMs = wire::replyWaitMs(ctx.cmd_type);
    if (!sendRequest(ctx.nSndQueueId, frame, waitMs)) {
        std::printf("\n msgSndAndRcvSem - msg send  fail\n");
        return -1;
    }
    if (ifNeedResponse == 1) {
        ipc::noteOutcome(TR104_OUTCOME_SENT);
        return 0;
    }

    unsigned polls = 0;
    const ssize_t received = awaitReply(ctx.nRcvQueueId, reply, waitMs, polls);
    if (received >= 0) {
        // A message that ends early reads as zero where it carried nothing.
        ctx.cmd_type = static_cast<unsigned>(reply.cmd_type);
        ctx.cmd = reply.cmd;
        std::memcpy(ctx.aReply, reply.aReply, sizeof ctx.aReply);
    } else {
        // No reply: the context keeps the request's own type and command and an empty reply payload.
        std::memset(ctx.aReply, 0, sizeof ctx.aReply);
    }
    lock.release();
    if (wire::isFailureMarker(ctx.aReply)) {
        ipc::noteOutcome(TR104_OUTCOME_REFUSED);
        return -1;
    }
    if (received > static_cast<ssize_t>(wire::kReplyPayloadStart)) {
        ipc::noteOutcome(TR104_OUTCOME_ANSWERED);
        return static_cast<int>(received);
    }
    ipc::noteOutcome(TR104_OUTCOME_NO_ANSWER);
    // Nothing came, or a message that ends before the reply payload: no reply either.
    const unsigned shown = received < 0 ? wire::replyPollCount(static_cast<std::uint32_t>(frame.cmd_type)) : polls;
    std::printf("\n[%s,%d]: cmd_type(%d) cmd(%d) nReturnValue=%d, time=%d\n", "msgSndAndRcvSem", __LINE__,
                ctx.cmd_type, ctx.cmd, static_cast<int>(received), shown);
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
