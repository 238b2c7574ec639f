// Opening the request lock and the queues of this client, and preparing the
// exchange context. Every object is checked after opening: it must belong to
// root or to this process's user and grant nothing to others, since its key is
// a fixed, well-known number that another local process could have taken first.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>

#include "tr104/ipc/objects.hpp"
#include "tr104/ipc/outcome.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104/util/debug.hpp"

extern "C" {
TR104_API unsigned int gCurrentModule = 7;
TR104_API int gTr104RcvMsgQueueSemId = -1;
TR104_API int gTr104SndMsgQueueId = -1;
TR104_API int gTr104RcvOutMsgQueueId = -1;
TR104_API int gTr104RcvInMsgQueueId = -1;
}

namespace {

// The key the reply queue was opened with (it depends on the opener); -1 while none is open.
key_t gReplyQueueKey = -1;

constexpr int kSemPerms = TR104_SEM_PERMS;
constexpr int kQueuePerms = TR104_QUEUE_PERMS;

constexpr const char* kReplyQueueFail = "msgget tr104 receive msg queue failed, errno = %d\n";

union SemArg {
    int val;
    semid_ds* buf;
    unsigned short* array;
};

bool ownerTrusted(const ipc_perm& perm, const char* what, key_t key) {
    const uid_t me = geteuid();
    const bool uidOk = perm.uid == 0 || perm.uid == me;
    const bool cuidOk = perm.cuid == 0 || perm.cuid == me;
    const bool othersNone = (perm.mode & 0007) == 0;
    if (uidOk && cuidOk && othersNone) return true;
    std::printf("%s with key %d is not trusted (owner %u, creator %u, mode %03o), not used\n", what,
                static_cast<int>(key), static_cast<unsigned>(perm.uid), static_cast<unsigned>(perm.cuid),
                static_cast<unsigned>(perm.mode & 0777));
    return false;
}

bool queueTrusted(int id, key_t key) {
    msqid_ds ds{};
    if (msgctl(id, IPC_STAT, &ds) != 0) {
        // A queue that lets this user in without reading it refuses the read of its owner.
        tr104::ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
        std::printf("msgctl IPC_STAT of queue with key %d failed, errno = %d\n", static_cast<int>(key), errno);
        return false;
    }
    return ownerTrusted(ds.msg_perm, "message queue", key);
}

// The lock: created exclusively first, so that only its creator sets it free;
// an existing lock is opened and never reset, whoever may be holding it.
int openLock() {
    int id = semget(tr104::wire::kLockKey, 1, IPC_CREAT | IPC_EXCL | kSemPerms);
    if (id >= 0) {
        SemArg arg{};
        arg.val = 1;
        if (semctl(id, 0, SETVAL, arg) != 0) {
            std::printf("semctl return error: %d\n", errno);
            return -1;
        }
    } else if (errno == EEXIST) {
        id = semget(tr104::wire::kLockKey, 1, IPC_CREAT | kSemPerms);
    }
    if (id < 0) {
        tr104::ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
        std::printf("semget return error: %d\n", errno);
        return -1;
    }
    semid_ds ds{};
    SemArg arg{};
    arg.buf = &ds;
    if (semctl(id, 0, IPC_STAT, arg) != 0) {
        tr104::ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
        std::printf("semctl return error: %d\n", errno);
        return -1;
    }
    if (!ownerTrusted(ds.sem_perm, "request lock", tr104::wire::kLockKey)) return -1;
    return id;
}

// Opens a queue by key into *id unless it is open already. Prints failText with errno on failure.
bool openQueue(int* id, key_t key, const char* failText) {
    if (*id != -1) return true;
    const int q = msgget(key, IPC_CREAT | kQueuePerms);
    if (q < 0) {
        tr104::ipc::noteFailure(errno, TR104_OUTCOME_NOT_SENT);
        std::printf(failText, errno);
        return false;
    }
    if (!queueTrusted(q, key)) return false;
    __atomic_store_n(id, q, __ATOMIC_RELAXED);
    return true;
}

bool openReplyQueue(key_t key) {
    if (gTr104RcvOutMsgQueueId != -1) return true;
    if (!openQueue(&gTr104RcvOutMsgQueueId, key, kReplyQueueFail)) return false;
    __atomic_store_n(&gReplyQueueKey, key, __ATOMIC_RELAXED);
    return true;
}

bool openLockIfNeeded() {
    if (gTr104RcvMsgQueueSemId != -1) return true;
    const int id = openLock();
    if (id < 0) return false;
    __atomic_store_n(&gTr104RcvMsgQueueSemId, id, __ATOMIC_RELAXED);
    return true;
}

// Replaces the global id staleId by what open() gives. No lock: every thread that reopens gets the
// same object from the kernel (creation by key is atomic), and only the first exchange of the old
// id for the new one is kept.
int renew(int* global, int staleId, int (*open)()) {
    if (staleId < 0) return -1;
    int current = __atomic_load_n(global, __ATOMIC_RELAXED);
    if (current < 0) return -1;
    if (current != staleId) return current;
    const int fresh = open();
    if (fresh < 0) return -1;
    if (__atomic_compare_exchange_n(global, &current, fresh, false, __ATOMIC_RELAXED, __ATOMIC_RELAXED))
        return fresh;
    return current;
}

int openRequestQueue() { return tr104::ipc::openTrustedQueue(tr104::wire::kRequestQueueKey); }

int openReplyQueueAgain() {
    const key_t key = __atomic_load_n(&gReplyQueueKey, __ATOMIC_RELAXED);
    return key < 0 ? -1 : tr104::ipc::openTrustedQueue(key);
}

}  // namespace

namespace tr104::ipc {

int openTrustedQueue(key_t key) noexcept {
    const int q = msgget(key, IPC_CREAT | kQueuePerms);
    if (q < 0 || !queueTrusted(q, key)) return -1;
    return q;
}

// A lock that is gone is opened as at start-up: whoever creates it again sets it free, once.
int renewLock(int staleId) noexcept { return renew(&gTr104RcvMsgQueueSemId, staleId, openLock); }
int renewRequestQueue(int staleId) noexcept { return renew(&gTr104SndMsgQueueId, staleId, openRequestQueue); }
int renewReplyQueue(int staleId) noexcept { return renew(&gTr104RcvOutMsgQueueId, staleId, openReplyQueueAgain); }

}  // namespace tr104::ipc

extern "C" TR104_API int tr104VoiceMsgQueuesInit(unsigned int moduleName) noexcept {
    if (!openLockIfNeeded()) return -1;
    if (!openQueue(&gTr104SndMsgQueueId, tr104::wire::kRequestQueueKey,
                   "msgget tr104 send msg queue failed, errno = %d\n"))
        return -1;
    const auto kind = tr104::wire::clientKind(moduleName);
    if (!kind) {
        std::printf("Tr104VoiceMsgQueuesInit failed, module name error!\n");
        return -1;
    }
    gCurrentModule = kind->moduleNumber;
    if (kind->replyKey < 0) return 0;
    if (!openReplyQueue(kind->replyKey)) return -1;
    if (!openQueue(&gTr104RcvInMsgQueueId, kind->inboundKey, "msgget tr104 receive in msg queue failed, errno = %d\n"))
        return -1;
    return 0;
}

extern "C" TR104_API int VoipOmInit(void) noexcept {
    TR104_DEBUG("VoipOmInit", "enter \r\n");
    if (!openLockIfNeeded()) return -1;
    if (!openQueue(&gTr104SndMsgQueueId, tr104::wire::kRequestQueueKey,
                   "\r\n msgget VoipOmInit send msg queue failed, errno = %d"))
        return -1;
    if (!openReplyQueue(tr104::wire::kOmReplyQueueKey)) return -1;
    return 0;
}

extern "C" TR104_API int tr104MsgConstruct(IoSemMsgPara* pMsg) noexcept {
    if (pMsg == nullptr) return -1;
    std::memset(pMsg, 0, sizeof(*pMsg));
    pMsg->cmd_type = gCurrentModule;
    // An exchange on another thread may have just replaced an id that was gone.
    pMsg->nSemId = __atomic_load_n(&gTr104RcvMsgQueueSemId, __ATOMIC_RELAXED);
    pMsg->nSndQueueId = __atomic_load_n(&gTr104SndMsgQueueId, __ATOMIC_RELAXED);
    pMsg->nRcvQueueId = __atomic_load_n(&gTr104RcvOutMsgQueueId, __ATOMIC_RELAXED);
    return 0;
}

extern "C" TR104_API void tr104MsgInit(IoSemMsgPara* pMsg) noexcept {
    if (tr104MsgConstruct(pMsg) != 0) TR104_DEBUG("tr104MsgInit", "param error, pMsg is null\n");
}
