// Port settings: the dial mode (on the port dial mode record, and on the
// protocols' own line records), the line polarity reversal, the Kc type, the
// caller identity timing and polarity, the hook-flash times, and the port
// names and numbers.
#include <cstring>
#include <mutex>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/physical/port_kinds.hpp"
#include "tr104/params/physical/records.hpp"

extern "C" {
TR104_API extern const Tr104PhysicalInterfaceName gPhysicalInterface[2] = {"PORT1", "PORT2"};
TR104_API extern const unsigned int gPhyInterfaceID[2] = {1, 2};
}

namespace tr104::param::physical::port {

using tr104::FlashTimeRecord;
using tr104::H248PortStatusRecord;
using tr104::KcTypeRecord;
using tr104::PortDialModeRecord;
namespace cmd = tr104::cmd;

// ---------------------------------------------------------------- dial mode

constexpr CodeText kDialModes[] = {{0, "First"}, {1, "DTMF"}, {2, "Pulse"}};

// The dial mode code in a field of one of three records; the texts are the same for all three.
template <class Rec, class F>
struct DialMode {
    F Rec::*member;
    u32 getCmd;
    u32 setCmd;
};

template <class Rec, class F>
int run(const DialMode<Rec, F>& row, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pDialMode")) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    Rec rec = zeroed<Rec>();
    RecordLine<Rec>::put(rec, port);
    if (nFlag == kGet) {
        const char* text = nullptr;
        if (fetch(fn, rec, row.getCmd, nullptr) == kOk)
            text = textOf(kDialModes, static_cast<u32>(static_cast<std::make_unsigned_t<F>>(rec.*row.member)));
        if (text == nullptr) {
            TR104_DEBUG(fn, "get port[%d] dial mode error \n", port);
            return kFailed;
        }
        std::strcpy(value, text);
        TR104_DEBUG(fn, "get port[%d] dial mode[%s] ok \n", port, value);
        return kOk;
    }
    if (nFlag == kSet) {
        u32 code = 0;
        if (!codeOf(kDialModes, value, code)) {
            char shown[16];
            copyTextOut(shown, sizeof shown, value, sizeof shown - 1);
            TR104_DEBUG(fn, "set port[%d] dial mode[%s] error\n", port, shown);
            return kBadArgument;
        }
        rec.*row.member = static_cast<F>(code);
        return send(fn, rec, row.setCmd, "SET_PORT_DIAL_MODE_ID msg snd failed.\n");
    }
    return badFlag(fn, nFlag);
}

constexpr DialMode<PortDialModeRecord, std::uint32_t> kDialMode{&PortDialModeRecord::nDialMode,
                                                                 cmd::GET_PORT_DIAL_MODE_ID, cmd::SET_PORT_DIAL_MODE_ID};
constexpr DialMode<SipLineRecord, signed char> kDialModeSip{&SipLineRecord::cDialMode, cmd::GET_PORT_DIAL_MODE_SIP_ID,
                                                            cmd::SET_PORT_DIAL_MODE_SIP_ID};
constexpr DialMode<H248PortStatusRecord, std::int8_t> kDialModeH248{
    &H248PortStatusRecord::cDialMode, cmd::GET_PORT_DIAL_MODE_H248_ID, cmd::SET_PORT_DIAL_MODE_H248_ID};

// ------------------------------------------------------------- reverse pole

constexpr const char* kReversePoleArg = "pReversePoleEnable";

// H.248: the voice process has no such setting; the library keeps it per port.
PortWord gReversePoleH248{1};

struct ReversePoleH248 {};
int run(const ReversePoleH248&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, kReversePoleArg)) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag == kGet) {
        *value = gReversePoleH248.get(port);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value > 1) {
        TR104_DEBUG(fn, "ReversePole param error \n");
        return kBadArgument;
    }
    gReversePoleH248.set(port, *value);
    return kOk;
}

// SIP: the polarity byte of the line record, 0 off and 2 on; the voice process may also report 1
// for on.
constexpr signed char kPoleOn = 2;

struct ReversePoleSip {};
int run(const ReversePoleSip&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, kReversePoleArg)) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    SipLineRecord rec = zeroed<SipLineRecord>();
    rec.nPort = nLocate[kPortIndex];
    if (nFlag == kGet) {
        if (fetch(fn, rec, cmd::GET_REVERSE_POLE_ID, "get ReversePole error \n") != kOk) return kFailed;
        *value = rec.cPolarityReversal == 1 || rec.cPolarityReversal == kPoleOn ? 1u : 0u;
        TR104_DEBUG(fn, "get *pReversePoleEnable[%d]\n", *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value > 1) {
        TR104_DEBUG(fn, " reversepole param error.\n");
        return kBadArgument;
    }
    rec.cPolarityReversal = *value == 1 ? kPoleOn : 0;
    return send(fn, rec, cmd::SET_REVERSE_POLE_ID, "SET_REVERSE_POLE_ID msg snd failed.\n");
}

// ----------------------------------------------------------------- Kc type

constexpr CodeText kKcTypes[] = {{0, "16Kc"}, {1, "12Kc"}, {2, "disable"}};

// The port is any number below 3 compared as a signed number, sent as the caller gave it: the
// voice process decides what a port outside 1 and 2 means. So this member has its own test and
// message instead of the port test of the others.
struct KcType {};
int run(const KcType&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pKcType")) return kBadArgument;
    if (nLocate == nullptr || static_cast<std::int32_t>(nLocate[kPortIndex]) >= 3) {
        TR104_DEBUG(fn, "param error, port is invaild\n");
        return kBadArgument;
    }
    KcTypeRecord rec = zeroed<KcTypeRecord>();
    rec.nPort = static_cast<std::int32_t>(nLocate[kPortIndex]);
    if (nFlag == kGet) {
        if (fetch(fn, rec, cmd::GET_KC_TYPE_ID, "get Physical Interface Kc Type error.\n") != kOk) return kFailed;
        const char* text = textOf(kKcTypes, rec.nKcType);
        std::strcpy(value, rec.nKcType <= 1 ? text : "disable");  // every other code is "disable"
        TR104_DEBUG(fn, "get Physical Interface Kc Type [%s].\n", value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (!codeOf(kKcTypes, value, rec.nKcType)) {
        TR104_DEBUG(fn, " Kc Type param error.\n");
        return kBadArgument;
    }
    return send(fn, rec, cmd::SET_KC_TYPE_ID, "SET_KC_TYPE_ID msg snd failed.\n");
}

// ------------------------------------------- caller identity timing and polarity

constexpr std::size_t kClipWhenSize = 36;
constexpr const char* kClipWhenTexts[] = {"AfterRing", "BeforeRing"};

// Both are kept by the library for the whole gateway.
std::mutex gClipWhenLock;
char gClipWhen[kClipWhenSize] = "AfterRing";
std::atomic<u32> gClipReversePole{0};

struct ClipWhen {};
int run(const ClipWhen&, Caller at, u32 nFlag, char* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pClipWhen")) return kBadArgument;
    if (nFlag == kGet) {
        {
            const std::lock_guard<std::mutex> hold(gClipWhenLock);
            copyTextOut(value, kClipWhenSize, gClipWhen, kClipWhenSize);
        }
        TR104_DEBUG(fn, "get pClipWhen[%s]\n", value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    for (const char* text : kClipWhenTexts)
        if (sameText(value, text)) {
            TR104_DEBUG(fn, "set pClipWhen[%s]\n", text);
            const std::lock_guard<std::mutex> hold(gClipWhenLock);
            std::memset(gClipWhen, 0, kClipWhenSize);
            std::memcpy(gClipWhen, text, std::strlen(text));  // one of the texts above, shorter than the store
            return kOk;
        }
    TR104_DEBUG(fn, " ClipWhen param error.\n");
    return kBadArgument;
}

struct ClipReversePole {};
int run(const ClipReversePole&, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pClipReversePole")) return kBadArgument;
    if (nFlag == kGet) {
        *value = gClipReversePole.load(std::memory_order_relaxed);
        TR104_DEBUG(fn, "get *pClipReversePole[%d]\n", *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value > 1) {
        TR104_DEBUG(fn, " ClipReversePole param error.\n");
        return kBadArgument;
    }
    TR104_DEBUG(fn, "set *pClipReversePole[%d]\n", *value);
    gClipReversePole.store(*value, std::memory_order_relaxed);
    return kOk;
}

// The message-waiting ring is not supported: it reads 0 and refuses a set with its own line.
struct MwiRingFlag {};
int run(const MwiRingFlag&, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pMWIRingFlag")) return kBadArgument;
    if (nFlag == kGet) {
        *value = 0;
        TR104_DEBUG(fn, "get *pMWIRingFlag[%d]\n", *value);
        return kOk;
    }
    if (nFlag == kSet) {
        TR104_DEBUG(fn, "not support write MWIRingFlag\n");
        return kBadArgument;
    }
    return badFlag(fn, nFlag);
}

// ------------------------------------------------- port names and numbers

// A read-only value of the port: its name or its number.
template <class V>
struct PortConstant {
    const char* arg;
};

int run(const PortConstant<char>& row, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    std::strcpy(value, gPhysicalInterface[nLocate[kPortIndex] - 1]);
    return kOk;
}

int run(const PortConstant<u32>& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (portInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    *value = gPhyInterfaceID[nLocate[kPortIndex] - 1];
    return kOk;
}

constexpr PortConstant<char> kPortName{"pPhyInterfacePort"};
constexpr PortConstant<u32> kPortNumber{"pPhyInterfaceID"};

// -------------------------------------------------------------- flash times

// One of the two times of the gateway's flash time record. A set must be a multiple of 10 first and
// then within its range; each test has its own line.
struct FlashTime {
    const char* arg;
    std::uint32_t FlashTimeRecord::*member;
    u32 mask;
    u32 min;
    u32 max;
    const char* getFail;
    const char* notMultiple;
    const char* outOfRange;
};

int run(const FlashTime& row, Caller at, u32 nFlag, u32* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    FlashTimeRecord rec = zeroed<FlashTimeRecord>();
    if (nFlag == kGet) {
        if (fetch(fn, rec, cmd::GET_CODEC_TIME_ID, row.getFail) != kOk) return kFailed;
        *value = rec.*row.member;
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (*value % 10 != 0) {
        say(fn, row.notMultiple);
        return kBadArgument;
    }
    if (*value < row.min || *value > row.max) {
        say(fn, row.outOfRange);
        return kBadArgument;
    }
    rec.nMask = row.mask;
    rec.*row.member = *value;
    return send(fn, rec, cmd::SET_CODEC_TIME_ID, "SET_CODEC_TIME_ID msg snd failed.\n");
}

constexpr FlashTime kFlashUpTime{"pFlashUpTime",
                                 &FlashTimeRecord::nFlashUpTime,
                                 tr104::kFlashUpMask,
                                 200,
                                 2500,
                                 "get flash up time error \n",
                                 "flash up time must be in multiples of 10\r\n",
                                 "flash up time out of range <200-2500ms>.\r\n"};
constexpr FlashTime kFlashDownTime{"pFlashDownTime",
                                   &FlashTimeRecord::nFlashDownTime,
                                   tr104::kFlashDownMask,
                                   1,
                                   2500,
                                   "get flash down time error \n",
                                   "flash down time must be in multiples of 10\r\n",
                                   "flash down time out of range <1-2500ms>.\r\n"};

}  // namespace tr104::param::physical::port

namespace tr104::rows {

namespace ph = tr104::param::physical::port;

// The common dial mode uses the port dial mode commands under every protocol; the two protocol
// entry points work on the protocols' own records and are not called by it.
struct Tr104PhysicalInterfaceDialMode {
    static constexpr const auto& common = ph::kDialMode;
    static constexpr const auto& sip = ph::kDialModeSip;
    static constexpr const auto& h248 = ph::kDialModeH248;
};
struct Tr104PhysicalInterfaceReversePole {
    static constexpr ph::ReversePoleSip sip{};
    static constexpr ph::ReversePoleH248 h248{};
};
struct Tr104PhysicalInterfaceKcType {
    static constexpr ph::KcType common{};
    static constexpr param::Stub h248{};
};
using Tr104PhysicalInterfaceClipWhen = tr104::param::physical::Common<ph::ClipWhen>;
using Tr104PhysicalInterfaceClipReversePole = tr104::param::physical::Common<ph::ClipReversePole>;
using Tr104PhysicalInterfaceMWIRingFlag = tr104::param::physical::Common<ph::MwiRingFlag>;
struct Tr104PhysicalInterfacePort {
    static constexpr const auto& common = ph::kPortName;
};
struct Tr104PhysicalInterfaceID {
    static constexpr const auto& common = ph::kPortNumber;
};
struct Tr104PhysicalInterfaceFlashUpTime {
    static constexpr const auto& common = ph::kFlashUpTime;
};
struct Tr104PhysicalInterfaceFlashDownTime {
    static constexpr const auto& common = ph::kFlashDownTime;
};

}  // namespace tr104::rows

TR104_CATALOGUE_PORT_SETTINGS(TR104_BIND)
