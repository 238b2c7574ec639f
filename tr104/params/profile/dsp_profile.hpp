// Reading and writing one field of a port's DSP profile, for every parameter
// that the voice process keeps in the profiles (codecs, DTMF method, gains, echo
// cancellation, comfort noise, jitter buffer, T.38). A port may have no profile
// yet: the first write then creates one named "port<n>", sets the field in it
// and binds it to the port.
//
// Interface (SipProfileStack or H248ProfileStack as Stack):
//
//   ProfileCall call;
//       The exchange context of one exported call, used for all its messages
//       (each message goes out with cmd_type = the module number again), and the
//       H.248 bind record, zeroed once per call. The call's messages go under
//       one hold of the request lock: the port status and the profile messages
//       built from it with no other client's request between them (two first
//       writes on a port without a profile would otherwise both create it, and
//       the second create would undo the first one's field).
//
//   int portStatus<Stack>(call, fn, port, status)
//       GET_PORT_STATUS_ID of the port. -1 after "get port[%d] status error\n".
//
//   ProfileRead getDspProfile<Stack>(call, fn, port, status, profile)
//       The profile named in the port status (empty name when none is bound).
//       Failed: the status's name does not fit the profile record (said here);
//       ProfileFailed: the profile get failed (the member says so, -1).
//   ProfileRead readDspProfile<Stack>(call, fn, port, profile)
//       portStatus + getDspProfile.
//
//   int writeDspProfile<Stack>(call, fn, port, status, write, place)
//       Changes one field. place(profile, created) puts the value into the
//       record and answers 0, or the result that ends the call (it prints its
//       own message). write (a ProfileWrite row) gives the mask bit and when the
//       value is placed:
//         ValueFirst     before any profile message: a create carries the value
//                        (and its mask bit only when maskInCreate);
//         CreateFirst    on a port without a profile, after CREATE_PROFILE_ID
//                        (created is then true): a refused value leaves the new
//                        profile created and unbound;
//         SingleMessage  (SIP) value first, and a port without a profile gets
//                        one CREATE_SET_BIND_PROFILE_ID instead of three messages.
//       A port with a profile gets one SET_PROFILE_CMD_ID; one without gets
//       create, set and bind in that order. Results 0, -1 (with the failed
//       command's "... msg snd failed.\n"), or place's result.
//   int setDspProfileField<Stack>(fn, port, write, place)
//       portStatus + writeDspProfile in a call of its own; port 0 means port 1
//       and then port 2, and the first failure ends the call.
//
// A profile name travels from a wider field of the port status into a narrower
// one of the profile: a name that does not fit fails the call with -1 (after
// "port[%d] profile name does not fit\n"), as a cut name would address another
// profile.
//
// Everything here is inline: each family instantiates the procedures with its
// own fields where it uses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tr104/ipc/lock_hold.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/kinds/steps.hpp"
#include "tr104/params/profile/records.hpp"

namespace tr104::profile {

using param::kBadArgument;
using param::kFailed;
using param::kOk;
using param::u32;

class ProfileCall {
public:
    ProfileCall() noexcept : bind_(param::zeroed<H248ProfileBind>()) { tr104MsgInit(&ctx_); }
    ProfileCall(const ProfileCall&) = delete;
    ProfileCall& operator=(const ProfileCall&) = delete;

    // A waiting get of rec with cmd; the reply replaces rec. No message of its own.
    template <class Rec>
    int get(Rec& rec, u32 cmd) noexcept {
        static_assert(sizeof(Rec) < TR104_PAYLOAD_SIZE);
        prepare(0);
        return CfgPreHandleGetParam(&ctx_, &rec, sizeof rec, cmd) == 0 ? kOk : kFailed;
    }
    // rec sent with cmd, without waiting; failText said on failure.
    template <class Rec>
    int send(const char* fn, const Rec& rec, u32 cmd, const char* failText) noexcept {
        static_assert(sizeof(Rec) <= TR104_PAYLOAD_SIZE);
        prepare(cmd);
        std::memcpy(ctx_.aRequest, &rec, sizeof rec);
        if (msgSndAndRcvSem(&ctx_, 1) == -1) {
            param::say(fn, failText);
            return kFailed;
        }
        return kOk;
    }
    H248ProfileBind& bindRecord() noexcept { return bind_; }

private:
    // A waiting exchange leaves the reply's cmd_type (1) in the context: every message of the call
    // goes out with the module number again, and with nothing of the previous message in its payloads.
    void prepare(u32 cmd) noexcept {
        ctx_.cmd_type = gCurrentModule;
        ctx_.cmd = cmd;
        std::memset(ctx_.aRequest, 0, sizeof ctx_.aRequest);
        std::memset(ctx_.aReply, 0, sizeof ctx_.aReply);
    }

    ipc::LockHold hold_;
    IoSemMsgPara ctx_;
    H248ProfileBind bind_;
};

// ------------------------------------------------------------------ stacks

inline constexpr const char* kCreateFailed = "CREATE_PROFILE_ID msg snd failed.\n";
inline constexpr const char* kSetFailed = "SET_PROFILE_CMD_ID msg snd failed.\n";
inline constexpr const char* kBindFailed = "BIND_PROFILE_ID msg snd failed.\n";
inline constexpr const char* kCreateSetBindFailed = "CREATE_SET_BIND_PROFILE_ID msg snd failed.\n";

// Copies the bound profile's name from a status field into a profile field. false (said) when it does
// not fit.
inline bool copyProfileName(const char* fn, u32 port, char* to, std::size_t toSize, const char* from,
                            std::size_t fromSize) noexcept {
    const std::size_t n = param::boundedLength(from, fromSize);
    if (n >= toSize) {
        TR104_DEBUG(fn, "port[%d] profile name does not fit\n", port);
        return false;
    }
    std::memset(to, 0, toSize);
    std::memcpy(to, from, n);
    return true;
}

// Writes "port<n>" into a profile name field.
inline void nameAfterPort(char* to, std::size_t toSize, u32 port) noexcept {
    std::memset(to, 0, toSize);
    std::snprintf(to, toSize, "port%u", port);
}

// What both stacks do alike: the port status names the bound profile (index 0: none) in
// aProfileName, and so does the profile record.
template <class StatusRec, class ProfileRec>
struct NamedProfiles {
    using Status = StatusRec;
    using Profile = ProfileRec;
    static u32 boundProfile(const Status& s) noexcept { return s.nProfileIndex; }
    static bool takeName(const char* fn, u32 port, const Status& s, Profile& p) noexcept {
        return copyProfileName(fn, port, p.aProfileName, sizeof p.aProfileName, s.aProfileName, sizeof s.aProfileName);
    }
    static void nameFor(Profile& p, u32 port) noexcept { nameAfterPort(p.aProfileName, sizeof p.aProfileName, port); }
};

struct SipProfileStack : NamedProfiles<SipLineRecord, SipDspProfile> {
    using Mask = std::uint32_t;
    static constexpr u32 kGetStatus = kGetPortStatusSip;
    static constexpr u32 kGet = kGetProfileSip;
    static constexpr u32 kCreate = kCreateProfileSip;
    static constexpr u32 kSet = kSetProfileSip;
    static constexpr u32 kCreateSetBind = kCreateSetBindSip;

    static void addMask(Profile& p, Mask bit) noexcept { p.nFieldMask |= bit; }
    static void setPort(Profile& p, u32 port) noexcept { p.nPort = static_cast<std::uint8_t>(port); }
    // SIP binds with the profile record itself, its port byte set.
    static int bind(ProfileCall& call, const char* fn, u32 port, Profile& p) noexcept {
        setPort(p, port);
        return call.send(fn, p, kBindProfileSip, kBindFailed);
    }
    // The codec name field, for the members' messages.
    static const auto& codecField(const Profile& p) noexcept { return p.aCodecStr; }
};

struct H248ProfileStack : NamedProfiles<H248PortStatusRecord, H248DspProfile> {
    using Mask = std::uint16_t;
    static constexpr u32 kGetStatus = kGetPortStatusH248;
    static constexpr u32 kGet = kGetProfileH248;
    static constexpr u32 kCreate = kCreateProfileH248;
    static constexpr u32 kSet = kSetProfileH248;
    static constexpr u32 kCreateSetBind = 0;  // none

    static void addMask(Profile& p, Mask bit) noexcept { p.usFieldMask = static_cast<Mask>(p.usFieldMask | bit); }
    // H.248 binds with the bind record of the call: the name goes into the port's slot, and a slot
    // filled earlier in the same call stays.
    static int bind(ProfileCall& call, const char* fn, u32 port, const Profile& p) noexcept {
        if (port < 1 || port > 2) return kFailed;
        auto& slot = call.bindRecord().aProfileName[port - 1];
        if (!copyProfileName(fn, port, slot, sizeof slot, p.aProfileName, sizeof p.aProfileName)) return kFailed;
        return call.send(fn, call.bindRecord(), kBindProfileH248, kBindFailed);
    }
    // The codec name field, for the members' messages.
    static const auto& codecField(const Profile& p) noexcept { return p.aCodecName; }
};

// ------------------------------------------------------------------- reads

template <class Stack>
int portStatus(ProfileCall& call, const char* fn, u32 port, typename Stack::Status& status) noexcept {
    status = param::zeroed<typename Stack::Status>();
    param::RecordLine<typename Stack::Status>::put(status, port);
    if (call.get(status, Stack::kGetStatus) != kOk) {
        TR104_DEBUG(fn, "get port[%d] status error\n", port);
        return kFailed;
    }
    return kOk;
}

enum class ProfileRead { Ok, Failed, ProfileFailed };

template <class Stack>
ProfileRead getDspProfile(ProfileCall& call, const char* fn, u32 port, const typename Stack::Status& status,
                          typename Stack::Profile& profile) noexcept {
    profile = param::zeroed<typename Stack::Profile>();
    if (!Stack::takeName(fn, port, status, profile)) return ProfileRead::Failed;
    return call.get(profile, Stack::kGet) == kOk ? ProfileRead::Ok : ProfileRead::ProfileFailed;
}

template <class Stack>
ProfileRead readDspProfile(ProfileCall& call, const char* fn, u32 port, typename Stack::Profile& profile) noexcept {
    typename Stack::Status status;
    if (portStatus<Stack>(call, fn, port, status) != kOk) return ProfileRead::Failed;
    return getDspProfile<Stack>(call, fn, port, status, profile);
}

// ------------------------------------------------------------------ writes

enum class Order { ValueFirst, CreateFirst, SingleMessage };

// The steps of a write after which a row may print a trace line.
enum class ProfileStep { Created, Set, Bound };

template <class Stack>
using ProfileTrace = void (*)(const char* fn, ProfileStep step, u32 port, const typename Stack::Profile& profile);

template <class Stack>
struct ProfileWrite {
    typename Stack::Mask mask;
    Order order;
    bool maskInCreate;              // value first: the create carries the mask bit too
    ProfileTrace<Stack> trace;      // none: no trace lines

    consteval ProfileWrite(u32 bit, Order o, bool withMaskInCreate = false, ProfileTrace<Stack> t = nullptr)
        : mask(static_cast<typename Stack::Mask>(bit)), order(o), maskInCreate(withMaskInCreate), trace(t) {
        if (bit == 0 || bit != mask) throw "the mask bit does not fit the profile's mask";
        if (o == Order::SingleMessage && Stack::kCreateSetBind == 0) throw "this stack has no single-message write";
        if (withMaskInCreate && o == Order::CreateFirst) throw "a create-first value is not in the create";
    }
};

namespace detail {
template <class Stack>
void trace(const ProfileWrite<Stack>& w, const char* fn, ProfileStep step, u32 port,
           const typename Stack::Profile& p) noexcept {
    if (w.trace != nullptr) w.trace(fn, step, port, p);
}
}  // namespace detail

template <class Stack, class Place>
int writeDspProfile(ProfileCall& call, const char* fn, u32 port, const typename Stack::Status& status,
                    const ProfileWrite<Stack>& w, Place&& place) noexcept {
    auto p = param::zeroed<typename Stack::Profile>();
    if (Stack::boundProfile(status) != 0) {
        if (!Stack::takeName(fn, port, status, p)) return kFailed;
        if (const int rc = place(p, false); rc != kOk) return rc;
        Stack::addMask(p, w.mask);
        if (call.send(fn, p, Stack::kSet, kSetFailed) != kOk) return kFailed;
        detail::trace(w, fn, ProfileStep::Set, port, p);
        return kOk;
    }
    Stack::nameFor(p, port);
    if (w.order != Order::CreateFirst) {
        if (const int rc = place(p, false); rc != kOk) return rc;
        if (w.maskInCreate) Stack::addMask(p, w.mask);
    }
    if constexpr (Stack::kCreateSetBind != 0) {
        if (w.order == Order::SingleMessage) {
            Stack::setPort(p, port);
            Stack::addMask(p, w.mask);
            return call.send(fn, p, Stack::kCreateSetBind, kCreateSetBindFailed);
        }
    }
    if (call.send(fn, p, Stack::kCreate, kCreateFailed) != kOk) return kFailed;
    detail::trace(w, fn, ProfileStep::Created, port, p);
    if (w.order == Order::CreateFirst) {
        if (const int rc = place(p, true); rc != kOk) return rc;
    }
    Stack::addMask(p, w.mask);
    if (call.send(fn, p, Stack::kSet, kSetFailed) != kOk) return kFailed;
    detail::trace(w, fn, ProfileStep::Set, port, p);
    if (Stack::bind(call, fn, port, p) != kOk) return kFailed;
    detail::trace(w, fn, ProfileStep::Bound, port, p);
    return kOk;
}

template <class Stack, class Place>
int setDspProfileField(const char* fn, u32 port, const ProfileWrite<Stack>& w, Place&& place) noexcept {
    ProfileCall call;
    const u32 first = port == 0 ? 1 : port;
    const u32 last = port == 0 ? 2 : port;
    for (u32 p = first; p <= last; ++p) {
        typename Stack::Status status;
        if (portStatus<Stack>(call, fn, p, status) != kOk) return kFailed;
        if (const int rc = writeDspProfile<Stack>(call, fn, p, status, w, place); rc != kOk) return rc;
    }
    return kOk;
}

}  // namespace tr104::profile
