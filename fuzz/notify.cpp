// Any bytes into the notification handlers that the dispatch table does not
// reach (the network's address, VLAN and DHCP reports): the first byte picks
// the handler, the rest is the frame text (cmd, then the payloads).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "fuzz/support/voice_process.hpp"
#include "tr069_agent.h"
#include "tr104/tr104.h"

namespace {

using Handler = void (*)(VoiceModuleMsg*) noexcept;
// In this order for the seeds that seeds/notify.cpp writes too.
constexpr Handler kHandlers[] = {
    Tr104IpParamsChangeNotify,
    Tr104SipVlanParamsChangeNotify,
    Tr104RtpVlanParamsChangeNotify,
    Tr104DHCPParamChangeNotify,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tr104fuzz::startClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    __atomic_store_n(&gTr104CurrProtocolType, TR104_PROTOCOL_SIP, __ATOMIC_RELAXED);
    __atomic_store_n(&gTr104CfgDebug, static_cast<unsigned>(data[0] >> 7), __ATOMIC_RELAXED);
    tr069StubReset();
    tr104fuzz::answerFrom(nullptr, 0);

    VoiceModuleMsg msg;
    std::memset(&msg, 0, sizeof msg);
    msg.cmd_type = 1;
    const std::size_t n = size - 1 < TR104_FRAME_TEXT_SIZE ? size - 1 : TR104_FRAME_TEXT_SIZE;
    std::memcpy(reinterpret_cast<unsigned char*>(&msg) + offsetof(VoiceModuleMsg, cmd), data + 1, n);
    kHandlers[(data[0] & 0x7F) % std::size(kHandlers)](&msg);
    return 0;
}
