// Library start-up per client process: queues, kernel layer, deferred slots and
// the inbound thread, once per process.
#include <cstdio>
#include <mutex>
#include <pthread.h>

#include "tr104/core/version.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104/util/debug.hpp"
#include "v2lin.h"

TR104_REGISTER_VERSION(Startup)

namespace tr104::core {
// The kind this process started as, for the inbound thread to reopen its queue.
unsigned gModuleName = 0;
}  // namespace tr104::core

namespace {

int startOnce(unsigned moduleName) {
    std::printf("\n========Tr104VoiceCfgInit(%d)========\n", moduleName);
    if (tr104VoiceMsgQueuesInit(moduleName) < 0) {
        std::printf("Tr104VoiceCfgInit:msgget tr104 send msg queue failed\n");
        return -1;
    }
    tr104::core::gModuleName = moduleName;
    if (v2lin_init() != 0) {
        std::printf("Failed to v2lin_init\n");
        return -1;
    }
    if (constructTr104CfgParamInfo() < 0) {
        std::printf("Failed to construct gTr104CfgParamInfo\n");
        return -1;
    }
    const auto kind = tr104::wire::clientKind(moduleName);
    if (!kind || !kind->inboundThread) return 0;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, RecvInMsgHandleFunction, nullptr) != 0) {
        std::printf("create tr104 module receive in msg thread failed!\n");
        return -1;
    }
    pthread_detach(thread);
    return 0;
}

}  // namespace

extern "C" TR104_API int Tr104VoiceCfgInit(unsigned int moduleName) noexcept {
    static std::once_flag once;
    static int result = -1;
    std::call_once(once, [moduleName] { result = startOnce(moduleName); });
    return result;
}
