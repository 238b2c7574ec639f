// The inbound thread: receives the voice process's unsolicited messages and
// dispatches them one at a time, and the handlers of this layer's own codes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <unistd.h>

#include "tr104/core/version.hpp"
#include "tr104/ipc/objects.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104/registry/registry.hpp"
#include "tr104/util/debug.hpp"

TR104_REGISTER_VERSION(Inbound)

extern "C" {
TR104_API Tr104RefreshVoiceCfgFunc gRefreshVoiceConfigFunc = nullptr;
TR104_API Tr104LoadVoicePagesFunc gLoadVoicePagesFunc = nullptr;
}

namespace tr104::core {
extern unsigned gModuleName;
}

namespace {

using Handler = void (*)(VoiceModuleMsg*);

void setProtocol(VoiceModuleMsg* msg) { (void)Tr104SetProtocolType(msg); }

// The codes of this layer: a handler, or none for the codes that are ignored without a message.
struct Notification {
    unsigned code;
    Handler handler;
};
constexpr Notification kNotifications[] = {
    {3, setProtocol},
    {12, Tr104SetDebugLevel},
    {37, nullptr},
    {42, nullptr},
    {45, nullptr},
    {46, nullptr},
};

std::uint32_t recordWord(const VoiceModuleMsg* msg, int index) {
    std::uint32_t w;
    std::memcpy(&w, msg->aReply + 4 * index, sizeof w);
    return w;
}

constexpr useconds_t kPauseAfterMessage = 100;
constexpr useconds_t kPauseAfterFailure = 100000;

// The inbound queue was removed: open it again by the key of this client's kind.
void reopenInboundQueue() {
    const auto kind = tr104::wire::clientKind(tr104::core::gModuleName);
    if (!kind || kind->inboundKey < 0) return;
    // Only this thread writes the id after start-up; others may read it.
    __atomic_store_n(&gTr104RcvInMsgQueueId, tr104::ipc::openTrustedQueue(kind->inboundKey), __ATOMIC_RELAXED);
}

}  // namespace

extern "C" TR104_API void* RecvInMsgHandleFunction(void*) noexcept {
    VoiceModuleMsg msg;
    for (;;) {
        // A short message must not carry bytes of the previous one.
        std::memset(&msg, 0, sizeof msg);
        const int queue = __atomic_load_n(&gTr104RcvInMsgQueueId, __ATOMIC_RELAXED);
        const ssize_t n = msgrcv(queue, &msg, tr104::wire::kFrameTextSize, 0, MSG_NOERROR);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR) continue;
            std::printf("receive in msg failure.\n");
            if (tr104::ipc::objectGone(err)) reopenInboundQueue();
            usleep(kPauseAfterFailure);
            continue;
        }
        if (msg.cmd_type == tr104::wire::kInboundDispatch) {
            processVoiceModuleMsg(&msg);
        } else if (msg.cmd_type != tr104::wire::kInboundNothing) {
            std::printf("RecvInMsg.cmd_type=%d error.\n", static_cast<int>(msg.cmd_type));
        }
        usleep(kPauseAfterMessage);
    }
}

extern "C" TR104_API void processVoiceModuleMsg(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    if (pVoiceModuleMsg == nullptr) return;
    for (const Notification& n : kNotifications) {
        if (n.code != pVoiceModuleMsg->cmd) continue;
        if (n.handler != nullptr) n.handler(pVoiceModuleMsg);
        return;
    }
    // The families' notifications.
    for (const tr104::registry::Notification& n : tr104::registry::notifications()) {
        if (n.code != pVoiceModuleMsg->cmd) continue;
        n.handler(pVoiceModuleMsg);
        return;
    }
    std::printf("pVoiceModuleMsg->cmd=%d error.\n", pVoiceModuleMsg->cmd);
}

extern "C" TR104_API int Tr104SetProtocolType(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    if (pVoiceModuleMsg == nullptr) return -1;
    const std::uint32_t refresh = recordWord(pVoiceModuleMsg, 0);
    // A protocol that is neither H.248 nor SIP means none is known.
    const std::uint32_t announced = recordWord(pVoiceModuleMsg, 1);
    const std::uint32_t protocol =
        (announced == TR104_PROTOCOL_H248 || announced == TR104_PROTOCOL_SIP) ? announced : TR104_PROTOCOL_NONE;
    __atomic_store_n(&gTr104CurrProtocolType, protocol, __ATOMIC_RELAXED);
    const auto refreshFunc = __atomic_load_n(&gRefreshVoiceConfigFunc, __ATOMIC_ACQUIRE);
    if (refresh == 1 && refreshFunc != nullptr) refreshFunc(&gTr104CurrProtocolType);
    const auto loadPages = __atomic_load_n(&gLoadVoicePagesFunc, __ATOMIC_ACQUIRE);
    if (loadPages != nullptr) loadPages();
    return 0;
}

extern "C" TR104_API void Tr104SetDebugLevel(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    if (pVoiceModuleMsg == nullptr) return;
    __atomic_store_n(&gTr104CfgDebug, recordWord(pVoiceModuleMsg, 0) == 1 ? 1u : 0u, __ATOMIC_RELAXED);
}

extern "C" TR104_API int RegisterRefreshVoiceCfgFunc(Tr104RefreshVoiceCfgFunc pFunc) noexcept {
    if (pFunc == nullptr) return -1;
    __atomic_store_n(&gRefreshVoiceConfigFunc, pFunc, __ATOMIC_RELEASE);
    return 0;
}

extern "C" TR104_API int RegisterLoadVoicePagesFunc(Tr104LoadVoicePagesFunc pFunc) noexcept {
    if (pFunc == nullptr) return -1;
    __atomic_store_n(&gLoadVoicePagesFunc, pFunc, __ATOMIC_RELEASE);
    return 0;
}
