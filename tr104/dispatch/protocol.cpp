// The active signalling protocol as the voice process names it, and the
// parameters that show it: the name asked by command 2, the protocol group,
// the profile's SignalingProtocol (set by SET_NGN_PROTOCOL) and the versions of
// the two signalling stacks.
#include <cstdio>
#include <cstring>

#include "tr104/commands/protocol.hpp"
#include "tr104/dispatch/catalogue.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/field.hpp"

namespace tr104::protocol {

using namespace tr104::param;
using kinds::Mapped;

constexpr u32 kGetProtocolNameCmd = cmd::GET_VOICE_PROTOCOL_TYPE_ID;
constexpr u32 kSetNgnProtocolCmd = cmd::SET_NGN_PROTOCOL;
// The voice process's name of its protocol: at most this many bytes of the reply are taken.
constexpr std::size_t kNameSize = 6;

// The protocol numbers and their names; any other number is "NONE", any other name no protocol.
constexpr Mapped<char> kProtocolNames{{{kProtocolH248, "H.248"}, {kProtocolSip, "SIP"}},
                                      {"NONE", true},
                                      {{kProtocolH248, "H.248"}, {kProtocolSip, "SIP"}},
                                      kinds::kRefused};

constexpr const char* kProtocolNameFail = "get voice protocol type error \n";
constexpr Format<const char*> kProtocolNameTrace{"get voice protocol type[%s] \n"};

constexpr Constant kVoiceProtocolGroup{"pVoiceProtocolGroup", 6};

constexpr std::size_t kVersionTooLong = 32;

// Asks the voice process for its protocol name. The primitive copies at most kNameSize bytes and
// leaves them unterminated when the name fills them; the guard byte keeps the name terminated.
struct ProtocolName {
    char text[kNameSize + 1] = "NONE";
};
int askProtocolName(const char* fn, ProtocolName& name) noexcept {
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    if (CfgPreHandleGetStringParam(&ctx, name.text, kNameSize, static_cast<int>(kGetProtocolNameCmd)) != 0) {
        say(fn, kProtocolNameFail);
        return kFailed;
    }
    TR104_DEBUG(fn, kProtocolNameTrace, static_cast<const char*>(name.text));
    return kOk;
}

int refreshCurrProtocolType(const char* fn) noexcept {
    ProtocolName name;
    if (askProtocolName(fn, name) != kOk) return kFailed;
    u32 protocol = TR104_PROTOCOL_NONE;  // stays so for a name that is neither (compared exactly)
    (void)kProtocolNames.write(name.text, protocol);
    __atomic_store_n(&gTr104CurrProtocolType, protocol, __ATOMIC_RELAXED);
    return kOk;
}

// The kinds of the three parameters: each is answered by its own function below.
struct VoiceProtocolType {
    using Value = char;
};
struct VoiceProtocolGroup {
    using Value = u32;
};
struct SignalingProtocol {
    using Value = char;
};

int run(const VoiceProtocolType&, Caller at, u32 nFlag, char* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pVoiceProtocolType")) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    ProtocolName name;
    if (askProtocolName(fn, name) != kOk) return kFailed;
    // The caller's kNameSize bytes receive the name and zero bytes up to the last one, as the primitive
    // fills them; a name that fills them is cut to stay terminated.
    std::memcpy(value, name.text, kNameSize);
    value[kNameSize - 1] = '\0';
    return kOk;
}

// A constant with a trace line after the answer.
int run(const VoiceProtocolGroup&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    const int rc = answerConstant(kVoiceProtocolGroup, fn, nFlag, value);
    if (rc != kOk) return rc;
    TR104_DEBUG(fn.fn, "get voice protocol group[%d] \n", *value);
    return kOk;
}

// Get answers from this process's protocol without a request; set hands the name to the voice
// process as it stands (it is not compared with the known names), without its terminating zero.
int run(const SignalingProtocol&, Caller at, u32 nFlag, char* text, const u32*) noexcept {
    const char* fn = at.fn;
    static constexpr const char* arg = "pProfileSignalingProtocol";
    if (valueMissing(fn, text, arg)) return kBadArgument;
    // On a get the buffer holds no text yet; only the bytes the answer may fill are read.
    const std::size_t shown = boundedLength(text, nFlag == kSet ? TR104_PAYLOAD_SIZE : kNameSize);
    TR104_DEBUG(fn, "nFlag[%d], *pProfileSignalingProtocol[%.*s]\n", nFlag, static_cast<int>(shown),
                static_cast<const char*>(text));
    if (nFlag == kGet) {
        kProtocolNames.read(activeProtocol(), text);
        TR104_DEBUG(fn, kProtocolNameTrace, static_cast<const char*>(text));
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (shown >= TR104_PAYLOAD_SIZE) {
        TR104_DEBUG(fn, "param error, %s is too long\n", arg);
        return kBadArgument;
    }
    return sendBytes(fn, text, shown, kSetNgnProtocolCmd, "SET_NGN_PROTOCOL msg snd failed.\n");
}

// Only the low 8 bits of the length count; the buffer stays terminated.
void protclModuleVersion(char* buffer, u32 length) noexcept {
    if (buffer == nullptr) return;
    length &= 0xFFu;
    std::memset(buffer, 0, length);
    if (length == 0) return;
    if (length >= kVersionTooLong) {
        std::printf("SIP module version len is too long.");
        return;
    }
    const std::size_t n = boundedLength(gProtclModuleVersion, sizeof gProtclModuleVersion);
    std::memcpy(buffer, gProtclModuleVersion, n < length ? n : length - 1);
}

}  // namespace tr104::protocol

namespace tr104::rows {

struct Tr104ProfileSignalingProtocol {
    static constexpr protocol::SignalingProtocol common{};
};
struct Tr104VoiceProtocolType {
    static constexpr protocol::VoiceProtocolType common{};
};
struct Tr104VoiceProtocolGroup {
    static constexpr protocol::VoiceProtocolGroup common{};
};

}  // namespace tr104::rows

TR104_CATALOGUE_PROTOCOL(TR104_BIND)

using namespace tr104::protocol;

extern "C" {
TR104_API char gProtclModuleVersion[TR104_PROTCL_MODULE_VERSION_SIZE] = "SIP:VP0303  H248:VP0400";
}

// Helpers of the protocol, not parameters: no catalogue rule binds them.
extern "C" TR104_API unsigned int Tr104GetCurrProtocolType(void) noexcept { return activeProtocol(); }
extern "C" TR104_API int Tr104RefreshCurrProtocolType(void) noexcept { return refreshCurrProtocolType(__func__); }
extern "C" TR104_API void CommGetProtclModuleVersion(char* pBuffer, unsigned int unLength) noexcept {
    protclModuleVersion(pBuffer, unLength);
}
