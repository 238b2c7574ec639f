// The profile's DTMF transport method. The voice process keeps it in the DSP
// profile of each port: SIP as a code, H.248 as its own name. A get reads one
// port's profile; a set writes port 1, port 2, or both in turn (nLocate[2] 0).
#include <cstring>

#include "tr104/kinds/field.hpp"
#include "tr104/params/profile/codec.hpp"
#include "tr104/params/profile/dsp_profile.hpp"
#include "tr104/params/profile_settings/rows.hpp"

namespace tr104::profile_settings {
namespace {

using namespace tr104::param;
using kinds::Say;
using kinds::shownValue;
using kinds::tell;
using kinds::With;

using profile::FieldText;
using profile::H248ProfileStack;
using profile::Order;
using profile::ProfileCall;
using profile::ProfileRead;
using profile::ProfileWrite;
using profile::SipProfileStack;

// The methods, by their TR-104 names, as each stack stores them; a stack without a method has none.
constexpr u32 kNoCode = ~u32{0};
struct DtmfMethod {
    const char* name;
    u32 sipCode;
    const char* h248Name;
};
constexpr DtmfMethod kDtmfMethods[] = {
    {"InBand", 0, "common"}, {"RFC2833", 1, "2833"},           {"RFC2833 Redundancy", 2, "2833red"},
    {"SIPInfo", 3, nullptr}, {"H248Info", kNoCode, "outband"},
};
// The caller's buffer holds the longest name.
constexpr std::size_t kDtmfNameSize = sizeof "RFC2833 Redundancy";

const DtmfMethod* byName(const char* name) noexcept {
    for (const DtmfMethod& m : kDtmfMethods)
        if (sameText(name, m.name)) return &m;
    return nullptr;
}

// What differs between the stacks: where the method is stored, which port a get reads, the texts.
struct SipDtmf {
    using Stack = SipProfileStack;
    static constexpr ProfileWrite<Stack> kWrite{kSipMaskDtmfMethod, Order::CreateFirst};
    static constexpr Say<char> kEntry{"nFlag[%d], *pDTMFMethod[%s] nLocate[2] [%d]\n", With::FlagValueLine};
    static constexpr Say<char> kTrace{"get DTMFMethod[%s]\n", With::Value};

    // Port 0 reads port 1.
    static u32 portRead(u32 line) noexcept { return line == 0 ? 1 : line; }
    static bool stores(const DtmfMethod& m) noexcept { return m.sipCode != kNoCode; }
    static const DtmfMethod* stored(const SipDspProfile& p) noexcept {
        for (const DtmfMethod& m : kDtmfMethods)
            if (stores(m) && m.sipCode == p.ucDtmfMethod) return &m;
        return nullptr;
    }
    static void store(SipDspProfile& p, const DtmfMethod& m) noexcept {
        p.ucDtmfMethod = static_cast<std::uint8_t>(m.sipCode);
    }
    static void sayGetFailed(const char* fn, u32, const SipDspProfile&) noexcept {
        TR104_DEBUG(fn, "get DTMF method error.\n");
    }
    static void sayUnknown(const char* fn, const SipDspProfile& p) noexcept {
        TR104_DEBUG(fn, "DTMF method[%d] error.\n", static_cast<unsigned>(p.ucDtmfMethod));
    }
};

struct H248Dtmf {
    using Stack = H248ProfileStack;
    static constexpr ProfileWrite<Stack> kWrite{kH248MaskDtmfMethod, Order::CreateFirst};
    static constexpr Say<char> kEntry{"nFlag[%d], DTMFMethod[%s],nLocate[2]=[%d]\n", With::FlagValueLine};
    static constexpr Say<char> kTrace{"get port[%d] DTMFMethod[%s]\n", With::LineValue};

    // The gateway has one method under H.248: a get always reads port 1.
    static u32 portRead(u32) noexcept { return 1; }
    static bool stores(const DtmfMethod& m) noexcept { return m.h248Name != nullptr; }
    static const DtmfMethod* stored(const H248DspProfile& p) noexcept {
        const FieldText name(p.aDtmfMethod);
        for (const DtmfMethod& m : kDtmfMethods)
            if (stores(m) && sameText(name.text, m.h248Name)) return &m;
        return nullptr;
    }
    static void store(H248DspProfile& p, const DtmfMethod& m) noexcept {
        storeText(p.aDtmfMethod, sizeof p.aDtmfMethod, m.h248Name);
    }
    static void sayGetFailed(const char* fn, u32 port, const H248DspProfile& p) noexcept {
        TR104_DEBUG(fn, "get line[%d] codec[%s] DTMFMethod flag error\n", port,
                    static_cast<const char*>(FieldText(p.aCodecName).text));
    }
    static void sayUnknown(const char* fn, const H248DspProfile& p) noexcept {
        TR104_DEBUG(fn, "DTMF method[%s] error.\n", static_cast<const char*>(FieldText(p.aDtmfMethod).text));
    }
};

template <class Dtmf>
int getDtmfMethod(const char* fn, u32 line, char* text) noexcept {
    using Stack = typename Dtmf::Stack;
    const u32 port = Dtmf::portRead(line);
    ProfileCall call;
    typename Stack::Profile p;
    const ProfileRead read = profile::readDspProfile<Stack>(call, fn, port, p);
    if (read == ProfileRead::Failed) return kFailed;
    if (read == ProfileRead::ProfileFailed) {
        Dtmf::sayGetFailed(fn, port, p);
        return kFailed;
    }
    const DtmfMethod* m = Dtmf::stored(p);
    if (m == nullptr) {
        Dtmf::sayUnknown(fn, p);
        return kFailed;
    }
    std::strcpy(text, m->name);
    tell(fn, Dtmf::kTrace, kGet, port, text, kDtmfNameSize);
    return kOk;
}

// The text is checked once the port's profile exists (created first where there is none).
template <class Dtmf>
int setDtmfMethod(const char* fn, u32 line, const char* text) noexcept {
    using Stack = typename Dtmf::Stack;
    return profile::setDspProfileField<Stack>(fn, line, Dtmf::kWrite, [&](typename Stack::Profile& p, bool) {
        const DtmfMethod* m = byName(text);
        if (m == nullptr || !Dtmf::stores(*m)) {
            tell(fn, Say<char>{"param error, DTMF Method[%s].\n", With::Value}, kSet, line, text);
            return kBadArgument;
        }
        Dtmf::store(p, *m);
        return kOk;
    });
}

template <class Dtmf>
int dtmfMethod(const char* fn, u32 nFlag, char* text, const u32* nLocate) noexcept {
    if (valueMissing(fn, text, "pDTMFMethod")) return kBadArgument;
    if (instanceInvalid(fn, nLocate, kLineIndex, 0, kLineCount)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    tell(fn, Dtmf::kEntry, nFlag, line, shownValue(nFlag, text));
    if (nFlag == kGet) return getDtmfMethod<Dtmf>(fn, line, text);
    if (nFlag == kSet) return setDtmfMethod<Dtmf>(fn, line, text);
    return badFlag(fn, nFlag);
}

}  // namespace

int run(const DtmfMethodSip&, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return dtmfMethod<SipDtmf>(fn.fn, nFlag, value, nLocate);
}
int run(const DtmfMethodH248&, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return dtmfMethod<H248Dtmf>(fn.fn, nFlag, value, nLocate);
}

}  // namespace tr104::profile_settings
