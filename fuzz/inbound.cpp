// Any bytes as an inbound message: the frame text (cmd, then the payloads) that
// the inbound thread hands to processVoiceModuleMsg. Codes 3 and 12 change the
// protocol and the debug switch and call the client's callbacks, so both are
// set back before every input.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/support/voice_process.hpp"
#include "tr069_agent.h"
#include "tr104/tr104.h"

namespace {

unsigned gRefreshed = 0;
unsigned gLoaded = 0;
void refresh(unsigned int* protocol) {
    if (protocol != &gTr104CurrProtocolType) __builtin_trap();
    ++gRefreshed;
}
void loadPages() { ++gLoaded; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tr104fuzz::startClient();
    RegisterRefreshVoiceCfgFunc(refresh);
    RegisterLoadVoicePagesFunc(loadPages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    __atomic_store_n(&gTr104CurrProtocolType, TR104_PROTOCOL_SIP, __ATOMIC_RELAXED);
    __atomic_store_n(&gTr104CfgDebug, 0u, __ATOMIC_RELAXED);
    tr069StubReset();
    tr104fuzz::answerFrom(nullptr, 0);

    VoiceModuleMsg msg;
    std::memset(&msg, 0, sizeof msg);
    msg.cmd_type = 1;
    const std::size_t n = size < TR104_FRAME_TEXT_SIZE ? size : TR104_FRAME_TEXT_SIZE;
    std::memcpy(reinterpret_cast<unsigned char*>(&msg) + offsetof(VoiceModuleMsg, cmd), data, n);
    processVoiceModuleMsg(&msg);

    const unsigned protocol = __atomic_load_n(&gTr104CurrProtocolType, __ATOMIC_RELAXED);
    if (protocol != TR104_PROTOCOL_NONE && protocol != TR104_PROTOCOL_H248 && protocol != TR104_PROTOCOL_SIP)
        __builtin_trap();
    if (__atomic_load_n(&gTr104CfgDebug, __ATOMIC_RELAXED) > 1) __builtin_trap();
    return 0;
}
