// The codec parameters that live in a line's DSP profile: the codec selection
// of both stacks, the H.248 codec list (priority, packetization period, silence
// suppression) and the SIP silence suppression, which a set keeps in the codec
// list cache as well.
#include <cstring>

#include "tr104/params/profile/codec.hpp"
#include "tr104/params/profile/dsp_profile.hpp"
#include "tr104/params/profile/rows.hpp"

namespace tr104::profile {
namespace {

using namespace tr104::param;

// ------------------------------------------------------------ conversions
// A conversion has Value (u32 or char) and
//   bool read(const Profile&, Value* out)              false: the field has no caller form
//   int write(const char* fn, const Value*, Profile&)  0, or the result that refuses the value

// The profile's codec name as payload type.
template <class Profile>
struct CodecSelection {
    using Value = u32;
    // The array size is part of the member type, so a row naming a field of another length does
    // not compile, and sizeof covers the whole field.
    char (Profile::*field)[10];
    // A stored name that matches no table entry returns false and leaves *out as the caller had
    // it; readField then fails the get.
    bool read(const Profile& p, u32* out) const noexcept {
        const Codec* c = codecByInner(p.*field, sizeof(p.*field));
        if (c == nullptr) return false;
        *out = static_cast<u32>(c->payloadType);
        return true;
    }
    // The payload type must be in the codec table, and the table's inner name is what gets stored.
    // A refusal comes before storeText, so the profile record is unchanged.
    int write(const char* fn, const u32* in, Profile& p) const noexcept {
        const int payloadType = static_cast<int>(*in);
        const Codec* c = codecByPayload(payloadType);
        if (c == nullptr) {
            TR104_DEBUG(fn, "param error, pLineCodecSeletction[%s]=%d\n", tr069NameOf(payloadType), payloadType);
            return kBadArgument;
        }
        storeText(p.*field, sizeof(p.*field), c->inner);
        return kOk;
    }
};

// A packetization period byte, shown to the caller as decimal text.
template <class Profile>
struct DecimalPeriod {
    using Value = char;
    // A signed byte can need four characters, as in "-128", plus the terminator, and read gets no
    // buffer size: the caller must provide the room.
    std::int8_t Profile::*field;
    bool read(const Profile& p, char* out) const noexcept {
        writeDecimal(out, p.*field);
        return true;
    }
    int write(const char* fn, const char* in, Profile& p) const noexcept {
        // The range test runs on the int before the cast to a byte, so a large number is refused
        // rather than wrapped into range. Unlike an unknown codec, a bad period gives kFailed, not
        // kBadArgument.
        const int v = readDecimal(in);
        if (v < kMinPacketInterval || v > kMaxPacketInterval) {
            TR104_DEBUG(fn, "pkg_interval out of range <%d-%d>ms.\n", kMinPacketInterval, kMaxPacketInterval);
            return kFailed;
        }
        p.*field = static_cast<std::int8_t>(v);
        return kOk;
    }
};

// A switch: any nonzero field reads as 1, any nonzero value is stored as 1.
template <class Profile, class F>
struct Switch {
    using Value = u32;
    // F differs between the stacks: 32 bits for H.248, 8 bits for SIP.
    F Profile::*field;
    bool read(const Profile& p, u32* out) const noexcept {
        *out = p.*field != 0 ? 1 : 0;
        return true;
    }
    int write(const char*, const u32* in, Profile& p) const noexcept {
        // The comparison comes before the narrowing: 256 is stored as 1, whereas a plain cast to
        // the 8-bit SIP field would give 0.
        p.*field = static_cast<F>(*in != 0 ? 1 : 0);
        return kOk;
    }
};

// ------------------------------------------------------------------- rows

// A row's trace line after a good get prints the line, the profile's codec name and the value
// (traceWithCodec), or the line and the value (trace).
template <class Stack, class Conv>
struct ProfileField {
    using Value = typename Conv::Value;
    const char* arg;
    Conv conv;
    ProfileWrite<Stack> write;
    Format<u32, ShownAs<Value>, u32> entry;                   // nFlag, the value, the line
    Format<u32, const char*> getFail;                         // the line and the profile's codec name
    Format<u32, const char*, ShownAs<Value>> traceWithCodec;  // the line, the codec name, the value
    Format<u32, ShownAs<Value>> trace;                        // the line and the value
};

using Sip = SipProfileStack;
using H248 = H248ProfileStack;

constexpr ProfileField<Sip, CodecSelection<SipDspProfile>> kCodecSelectionSip{
    "pLineCodecSeletction", {&SipDspProfile::aCodecStr}, {kSipMaskCodec, Order::ValueFirst},
    "nFlag[%d], *pLineCodecSeletction[%d],nLocate[2]=[%d]\n", "get line[%d] codec[%s] .\n", {}, "get line[%d] codec[%d] .\n"};
constexpr ProfileField<H248, CodecSelection<H248DspProfile>> kCodecSelectionH248{
    kCodecSelectionSip.arg, {&H248DspProfile::aCodecName}, {kH248MaskCodec, Order::ValueFirst},
    kCodecSelectionSip.entry, "get line[%d] codec[%s] error.\n", {}, kCodecSelectionSip.trace};

constexpr ProfileField<H248, DecimalPeriod<H248DspProfile>> kPacketIntervalH248{
    "pLinePacketizationPeriod", {&H248DspProfile::cPacketInterval}, {kH248MaskPacketInterval, Order::CreateFirst},
    "nFlag[%d], *pLinePacketizationPeriod[%s],nLocate[2]=[%d]\n", "get line[%d] codec[%s] packetization period error\n",
    "get line[%d] codec[%s] packetization period [%s]\n", {}};

constexpr Format<u32, const char*> kSilenceFail{"get line[%d] codec[%s] SilenceComproress flag error\n"};
constexpr Format<u32, u32> kSilenceTrace{"get port[%d] LineSilenceSuppression[%d]\n"};
constexpr ProfileField<H248, Switch<H248DspProfile, std::uint32_t>> kSilenceH248{
    "pLineSilenceSuppression", {&H248DspProfile::nSilenceSuppression}, {kH248MaskSilenceSuppression, Order::CreateFirst},
    "nFlag[%d], *pLineSilenceSuppression[%d],nLocate[2]=[%d]\n", kSilenceFail, {}, kSilenceTrace};
// The profile side of the SIP silence suppression (see silenceSuppressionSip).
constexpr ProfileField<Sip, Switch<SipDspProfile, std::uint8_t>> kSilenceSip{
    kSilenceH248.arg, {&SipDspProfile::ucSilenceSuppression}, {kSipMaskSilenceSuppression, Order::CreateFirst},
    {}, kSilenceFail, {}, kSilenceTrace};

// ------------------------------------------------------------------ kind

template <class Stack, class Conv>
int readField(const ProfileField<Stack, Conv>& row, ProfileCall& call, const char* fn, u32 line,
              const typename Stack::Status& status, typename Conv::Value* value) noexcept {
    typename Stack::Profile p;
    const ProfileRead r = getDspProfile<Stack>(call, fn, line, status, p);
    if (r == ProfileRead::Failed) return kFailed;
    const FieldText codec(Stack::codecField(p));
    if (r == ProfileRead::ProfileFailed || !row.conv.read(p, value)) {
        TR104_DEBUG(fn, row.getFail, line, static_cast<const char*>(codec.text));
        return kFailed;
    }
    if (row.traceWithCodec)
        TR104_DEBUG(fn, row.traceWithCodec, line, static_cast<const char*>(codec.text), shown(kSet, value));
    else
        TR104_DEBUG(fn, row.trace, line, shown(kSet, value));
    return kOk;
}

// The record starts zeroed and is not read back first, so a set carries the name, this one field
// and its mask bit. The mask therefore has to belong to the field that conv writes. A refusal by
// the conversion becomes the result of the call.
template <class Stack, class Conv>
int writeField(const ProfileField<Stack, Conv>& row, ProfileCall& call, const char* fn, u32 line,
               const typename Stack::Status& status, const typename Conv::Value* value) noexcept {
    return writeDspProfile<Stack>(call, fn, line, status, row.write,
                                  [&](typename Stack::Profile& p, bool) { return row.conv.write(fn, value, p); });
}

template <class Stack, class Conv>
int profileField(const ProfileField<Stack, Conv>& row, const char* fn, u32 nFlag, typename Conv::Value* value,
                 const u32* nLocate) noexcept {
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    TR104_DEBUG(fn, row.entry, nFlag, shown(nFlag, value), line);
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn, nFlag);
    ProfileCall call;
    typename Stack::Status status;
    if (portStatus<Stack>(call, fn, line, status) != kOk) return kFailed;
    return nFlag == kGet ? readField(row, call, fn, line, status, value) : writeField(row, call, fn, line, status, value);
}

// ----------------------------------------------------------- departures

// The SIP silence suppression takes an entry outside 1 to 5 as entry 1, checks the value before any
// message, answers from the codec list cache when this process has set it, and keeps a set value in
// the cache besides writing the profile.
int silenceSuppressionSipOf(const char* fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, kSilenceSip.arg)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    u32 entry = nLocate[kEntryIndex];
    if (entry < 1 || entry > kEntries) {
        TR104_DEBUG(fn, "param will change to 1, nLocate[3]=%d\n", entry);
        entry = 1;
    }
    TR104_DEBUG(fn, "nFlag[%d], *pLineSilenceSuppression[%d],nLocate[2]=[%d],nLocate[3]=[%d]\n", nFlag, *value, line,
                entry);
    if (nFlag == kSet && *value > 1) {
        TR104_DEBUG(fn, "param pLineSilenceSuppression error, *pLineSilenceSuppression=%d.\n", *value);
        return kBadArgument;
    }
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn, nFlag);
    ProfileCall call;
    SipLineRecord status;
    if (portStatus<Sip>(call, fn, line, status) != kOk) return kFailed;
    if (nFlag == kGet) {
        const CodecListUnit unit = cachedUnit(line, entry);
        if ((unit.nSetMask & kUnitSilenceSuppression) == 0) return readField(kSilenceSip, call, fn, line, status, value);
        *value = unit.ucSilenceSuppression != 0 ? 1 : 0;
        TR104_DEBUG(fn, "get line [%d] index [%d] LineSilenceSuppression [%d].\n", line, entry, *value);
        return kOk;
    }
    {
        const std::lock_guard lock(codecCacheMutex());
        CodecListUnit& unit = gCodecListUnit[cacheIndex(line, entry)];
        unit.ucSilenceSuppression = static_cast<unsigned char>(*value);
        unit.nSetMask |= kUnitSilenceSuppression;
        unit.nPort = line;
    }
    return writeField(kSilenceSip, call, fn, line, status, value);
}

// The H.248 priority lives in this process's table; a priority of 1 also makes the entry's codec the
// codec of the line's profile (in both codec name fields).
int priorityH248Of(const char* fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, "pLinePriorityNumber")) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kEntryIndex, 1, kEntries, kListEntryFormat)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    const u32 entry = nLocate[kEntryIndex];
    TR104_DEBUG(fn, "nFlag[%d], *pLinePriorityNumber[%d],nLocate[2]=[%d]\n", nFlag, *value, line);
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn, nFlag);
    ProfileCall call;
    H248PortStatusRecord status;
    if (portStatus<H248>(call, fn, line, status) != kOk) return kFailed;
    if (nFlag == kGet) {
        {
            const std::lock_guard lock(codecCacheMutex());
            *value = gH248CodecPriorityList[cacheIndex(line, entry)].nPriority;
        }
        TR104_DEBUG(fn, "get *pLinePriorityNumber[%d], nLocate[2]= [%d], nLocate[3]=[%d]\n", *value, line, entry);
        return kOk;
    }
    if (*value < 1 || *value > kEntries) {
        TR104_DEBUG(fn, "priority out of range [1-4].\n");
        return kFailed;
    }
    {
        const std::lock_guard lock(codecCacheMutex());
        gH248CodecPriorityList[cacheIndex(line, entry)].nPriority = *value;
    }
    if (*value != 1) return kOk;
    static constexpr ProfileWrite<H248> kFirstCodec{kH248MaskCodec, Order::CreateFirst};
    const char* codec = codecAt(entry).h248Priority;
    return writeDspProfile<H248>(call, fn, line, status, kFirstCodec, [&](H248DspProfile& p, bool) {
        storeText(p.aCodecNameCopy, sizeof p.aCodecNameCopy, codec);
        std::memcpy(p.aCodecName, p.aCodecNameCopy, sizeof p.aCodecName);
        return kOk;
    });
}

}  // namespace

int codecSelectionSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return profileField(kCodecSelectionSip, fn.fn, nFlag, value, nLocate);
}
int codecSelectionH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return profileField(kCodecSelectionH248, fn.fn, nFlag, value, nLocate);
}
int packetIntervalH248(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return profileField(kPacketIntervalH248, fn.fn, nFlag, value, nLocate);
}
int silenceSuppressionH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return profileField(kSilenceH248, fn.fn, nFlag, value, nLocate);
}
int silenceSuppressionSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return silenceSuppressionSipOf(fn.fn, nFlag, value, nLocate);
}
int priorityH248(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return priorityH248Of(fn.fn, nFlag, value, nLocate);
}

}  // namespace tr104::profile
