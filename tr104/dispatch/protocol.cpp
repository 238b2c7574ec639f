// The active signalling protocol as the voice process names it, and the
// parameters that show it: the name asked by command 2, the protocol group,
// the profile's SignalingProtocol (set by SET_NGN_PROTOCOL) and the versions of
// the two signalling stacks.
#include <cstdio>
#include <cstring>

#include "tr104/dispatch/record_field.hpp"

namespace tr104::param {
namespace {

constexpr u32 kGetProtocolNameCmd = 2;
constexpr u32 kSetNgnProtocolCmd = 1;  // SET_NGN_PROTOCOL
// The voice process's name of its protocol: at most this many bytes of the reply are taken.
constexpr std::size_t kNameSize = 6;

// The protocol numbers and their names; any other number is "NONE", any other name no protocol.
constexpr Codes<u32, 2> kProtocolNames{{{kProtocolH248, "H.248"}, {kProtocolSip, "SIP"}}, "NONE"};

constexpr const char* kProtocolNameFail = "get voice protocol type error \n";
constexpr const char* kProtocolNameTrace = "get voice protocol type[%s] \n";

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
    sayf(fn, kProtocolNameTrace, name.text);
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

int voiceProtocolType(const char* fn, u32 nFlag, char* value) noexcept {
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
int voiceProtocolGroup(const char* fn, u32 nFlag, u32* value) noexcept {
    const int rc = answerConstant(kVoiceProtocolGroup, fn, nFlag, value);
    if (rc != kOk) return rc;
    sayf(fn, "get voice protocol group[%d] \n", *value);
    return kOk;
}

// Get answers from this process's protocol without a request; set hands the name to the voice
// process as it stands (it is not compared with the known names), without its terminating zero.
int profileSignalingProtocol(const char* fn, u32 nFlag, char* text) noexcept {
    static constexpr const char* arg = "pProfileSignalingProtocol";
    if (valueMissing(fn, text, arg)) return kBadArgument;
    // On a get the buffer holds no text yet; only the bytes the answer may fill are read.
    const std::size_t shown = boundedLength(text, nFlag == kSet ? TR104_PAYLOAD_SIZE : kNameSize);
    sayf(fn, "nFlag[%d], *pProfileSignalingProtocol[%.*s]\n", nFlag, static_cast<int>(shown), text);
    if (nFlag == kGet) {
        kProtocolNames.read(activeProtocol(), text);
        sayf(fn, kProtocolNameTrace, text);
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

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

extern "C" {
TR104_API char gProtclModuleVersion[TR104_PROTCL_MODULE_VERSION_SIZE] = "SIP:VP0303  H248:VP0400";
}

TR104_EXPORT unsigned int Tr104GetCurrProtocolType(void) noexcept { return activeProtocol(); }
TR104_EXPORT int Tr104RefreshCurrProtocolType(void) noexcept { return refreshCurrProtocolType(__func__); }
TR104_EXPORT void CommGetProtclModuleVersion(char* pBuffer, unsigned int unLength) noexcept {
    protclModuleVersion(pBuffer, unLength);
}
TR104_EXPORT int Tr104VoiceProtocolType(unsigned int nFlag, char* pVoiceProtocolType) noexcept {
    return voiceProtocolType(__func__, nFlag, pVoiceProtocolType);
}
TR104_EXPORT int Tr104VoiceProtocolGroup(unsigned int nFlag, unsigned int* pVoiceProtocolGroup) noexcept {
    return voiceProtocolGroup(__func__, nFlag, pVoiceProtocolGroup);
}
TR104_EXPORT int Tr104ProfileSignalingProtocol(unsigned int nFlag, char* pProfileSignalingProtocol) noexcept {
    return profileSignalingProtocol(__func__, nFlag, pProfileSignalingProtocol);
}
