// The DSP profiles of the simulated gateway, by stack: profiles kept by name
// with the index given at creation, the fields a set changes by its mask, and
// the binding of a profile to a port, which the port status records of the
// shared store report (index and name). A port starts without a profile. Also
// the current codec of a SIP line, taken from the profile bound to it.
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "tr104/params/profile/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::H248DspProfile;
using tr104::H248ProfileBind;
using tr104::SipDspProfile;

// A field of a profile record and the mask bit that changes it.
struct MaskedField {
    std::uint32_t bit;
    std::size_t offset;
    std::size_t size;
};

constexpr MaskedField kSipFields[] = {
    {0x1, offsetof(SipDspProfile, aCodecStr), sizeof(SipDspProfile::aCodecStr)},
    {0x2, offsetof(SipDspProfile, ucSilenceSuppression), 1},
    {0x4, offsetof(SipDspProfile, ucComfortNoise), 1},
    {0x8, offsetof(SipDspProfile, ucDtmfMethod), 1},
    {0x10, offsetof(SipDspProfile, ucEchoCancel), 1},
    {0x20, offsetof(SipDspProfile, cReceiveGain), 1},
    {0x40, offsetof(SipDspProfile, cTransmitGain), 1},
    {0x80, offsetof(SipDspProfile, ucJitterBufferTarget), 1},
    {0x100, offsetof(SipDspProfile, ucPakcetInterval), 1},
    {0x1000, offsetof(SipDspProfile, nT38BitRate), 4},
    {0x2000, offsetof(SipDspProfile, nT38PortAdd2), 4},
    {0x4000, offsetof(SipDspProfile, nT38TcfMethod), 4},
    {0x8000, offsetof(SipDspProfile, nT38HighSpeedRedundancy), 4},
    {0x10000, offsetof(SipDspProfile, nT38LowSpeedRedundancy), 4},
};

constexpr MaskedField kH248Fields[] = {
    {0x1, offsetof(H248DspProfile, nSilenceSuppression), 4},
    {0x2, offsetof(H248DspProfile, nComfortNoise), 4},
    {0x4, offsetof(H248DspProfile, aDtmfMethod), sizeof(H248DspProfile::aDtmfMethod)},
    {0x8, offsetof(H248DspProfile, nEchoCancel), 4},
    {0x10, offsetof(H248DspProfile, cReceiveGain), 1},
    {0x20, offsetof(H248DspProfile, cTransmitGain), 1},
    {0x40, offsetof(H248DspProfile, cJitterBufferTarget), 1},
    {0x100, offsetof(H248DspProfile, aCodecName), sizeof(H248DspProfile::aCodecName)},
    {0x100, offsetof(H248DspProfile, aCodecNameCopy), sizeof(H248DspProfile::aCodecNameCopy)},
    {0x200, offsetof(H248DspProfile, cPacketInterval), 1},
    {0x400, offsetof(H248DspProfile, ucT38Enable), 1},
};

template <std::size_t N>
std::string textOf(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return std::string(field, end != nullptr ? static_cast<const char*>(end) : field + N);
}

template <std::size_t N>
void putText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

SipDspProfile sipDefaults() {
    SipDspProfile p{};
    putText(p.aCodecStr, "pcma");
    p.ucComfortNoise = 1;
    p.ucDtmfMethod = 1;  // RFC2833
    p.ucEchoCancel = 1;
    p.ucJitterBufferTarget = 40;
    p.ucPakcetInterval = 20;
    p.nT38BitRate = 6;     // 14400
    p.nT38TcfMethod = 2;   // Local
    return p;
}

H248DspProfile h248Defaults() {
    H248DspProfile p{};
    putText(p.aCodecName, "pcma");
    p.nComfortNoise = 1;
    p.nEchoCancel = 1;
    putText(p.aDtmfMethod, "2833");
    p.cJitterBufferTarget = 40;
    p.cPacketInterval = 20;
    return p;
}

// The fields of from that pick says into to.
template <class Profile, std::size_t N, class Pick>
void copyFields(Profile& to, const Profile& from, const MaskedField (&fields)[N], Pick pick) {
    auto* dst = reinterpret_cast<unsigned char*>(&to);
    const auto* src = reinterpret_cast<const unsigned char*>(&from);
    for (const MaskedField& f : fields)
        if (pick(f, src + f.offset)) std::memcpy(dst + f.offset, src + f.offset, f.size);
}

// One stack's profile store, parameterised by its record, mask and field table.
template <class Profile, std::size_t N>
class ProfileStore {
public:
    struct Entry {
        std::uint32_t index;
        Profile record;
    };

    ProfileStore(Profile defaults, const MaskedField (&fields)[N]) : defaults_(defaults), fields_(fields) {}

    // A created profile starts from the defaults with every field the create carries (masked or not zero);
    // creating a known name again keeps its index.
    Entry& create(const Profile& req, std::uint32_t mask) {
        const std::string name = textOf(req.aProfileName);
        auto it = byName_.find(name);
        if (it == byName_.end()) it = byName_.emplace(name, Entry{nextIndex_++, defaults_}).first;
        Profile& p = it->second.record;
        p = defaults_;
        copyFields(p, req, fields_, [&](const MaskedField& f, const unsigned char* bytes) {
            return (mask & f.bit) != 0 || !allZero(bytes, f.size);
        });
        putText(p.aProfileName, name);
        return it->second;
    }
    // The fields of the set's mask; false for a name the store does not know.
    bool set(const Profile& req, std::uint32_t mask) {
        const auto it = byName_.find(textOf(req.aProfileName));
        if (it == byName_.end()) return false;
        copyFields(it->second.record, req, fields_, [&](const MaskedField& f, const unsigned char*) {
            return (mask & f.bit) != 0;
        });
        return true;
    }
    const Entry* find(const std::string& name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    // A profile of the name, or the defaults under that name for a name not known.
    Profile recordOf(const std::string& name) const {
        const auto* e = find(name);
        Profile p = e != nullptr ? e->record : defaults_;
        putText(p.aProfileName, name);
        return p;
    }

private:
    static bool allZero(const unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            if (bytes[i] != 0) return false;
        return true;
    }
    Profile defaults_;
    const MaskedField (&fields_)[N];
    std::map<std::string, Entry> byName_;
    std::uint32_t nextIndex_ = 1;
};

using SipProfiles = ProfileStore<SipDspProfile, std::size(kSipFields)>;
using H248Profiles = ProfileStore<H248DspProfile, std::size(kH248Fields)>;

bool validPort(std::uint32_t port) { return port == 1 || port == 2; }

std::uint32_t bitRateOf(const std::string& codec) {
    if (codec == "g7231") return 5300;
    if (codec == "g729") return 8000;
    return 64000;
}

// A create makes the profile from what the request carries.
template <class Profile, std::size_t N>
void installCreate(Store& store, const std::shared_ptr<ProfileStore<Profile, N>>& profiles, std::uint32_t cmd) {
    store.on(cmd, [profiles](const Request& req, Reply&) {
        profiles->create(req.record<Profile>(), 0);
        return true;
    });
}

void bindSip(Store& store, const SipProfiles& profiles, std::uint32_t port, const std::string& name) {
    const auto* e = profiles.find(name);
    if (e == nullptr || !validPort(port)) return;
    store.sipLine[port].nProfileIndex = e->index;
    putText(store.sipLine[port].aProfileName, name);
}

void installSip(Store& store) {
    auto profiles = std::make_shared<SipProfiles>(sipDefaults(), kSipFields);
    // A get answers the profile of the name asked, a set changes the fields its mask names.
    store.on(tr104::kGetProfileSip, [profiles](const Request& req, Reply& reply) {
        reply.set(profiles->recordOf(textOf(req.record<SipDspProfile>().aProfileName)));
        return true;
    });
    installCreate(store, profiles, tr104::kCreateProfileSip);
    store.on(tr104::kSetProfileSip, [profiles](const Request& req, Reply&) {
        const auto r = req.record<SipDspProfile>();
        profiles->set(r, r.nFieldMask);
        return true;
    });
    store.on(tr104::kBindProfileSip, [&store, profiles](const Request& req, Reply&) {
        const auto r = req.record<SipDspProfile>();
        bindSip(store, *profiles, r.nPort, textOf(r.aProfileName));
        return true;
    });
    store.on(tr104::kCreateSetBindSip, [&store, profiles](const Request& req, Reply&) {
        const auto r = req.record<SipDspProfile>();
        profiles->create(r, r.nFieldMask);
        bindSip(store, *profiles, r.nPort, textOf(r.aProfileName));
        return true;
    });
    // What the line's DSP channel runs: the codec of its profile, at that codec's bit rate.
    store.on(tr104::kGetCurrentCodecSip, [&store, profiles](const Request& req, Reply& reply) {
        const std::uint32_t port = req.record<SipDspProfile>().nPort;
        if (!validPort(port)) return false;
        const std::string name = textOf(store.sipLine[port].aProfileName);
        const SipDspProfile p = profiles->recordOf(name);
        SipDspProfile r{};
        r.nPort = static_cast<std::uint8_t>(port);
        std::memcpy(r.aCodecStr, p.aCodecStr, sizeof r.aCodecStr);
        r.ucSilenceSuppression = p.ucSilenceSuppression;
        r.ucPakcetInterval = p.ucPakcetInterval;
        r.nBitRate = bitRateOf(textOf(p.aCodecStr));
        reply.set(r);
        return true;
    });
}

void installH248(Store& store) {
    auto profiles = std::make_shared<H248Profiles>(h248Defaults(), kH248Fields);
    // A get answers the profile of the name asked, a set changes the fields its mask names, as under
    // SIP. The T.38 enable addresses a port's profile without the profile procedures: a get by the
    // port word alone (the profile bound to the port, else the one named after it), a set by the name
    // "port<n>", which is created here when the store does not know it yet.
    store.on(tr104::kGetProfileH248, [&store, profiles](const Request& req, Reply& reply) {
        const auto r = req.record<H248DspProfile>();
        std::string name = textOf(r.aProfileName);
        if (name.empty() && validPort(r.nPort))
            name = store.h248Port[r.nPort].nProfileIndex != 0 ? textOf(store.h248Port[r.nPort].aProfileName)
                                                              : "port" + std::to_string(r.nPort);
        reply.set(profiles->recordOf(name));
        return true;
    });
    installCreate(store, profiles, tr104::kCreateProfileH248);
    store.on(tr104::kSetProfileH248, [profiles](const Request& req, Reply&) {
        const auto r = req.record<H248DspProfile>();
        if (profiles->find(textOf(r.aProfileName)) == nullptr) {
            H248DspProfile named{};
            std::memcpy(named.aProfileName, r.aProfileName, sizeof named.aProfileName);
            profiles->create(named, 0);
        }
        profiles->set(r, r.usFieldMask);
        return true;
    });
    // Each filled slot binds its port.
    store.on(tr104::kBindProfileH248, [&store, profiles](const Request& req, Reply&) {
        const auto r = req.record<H248ProfileBind>();
        for (std::uint32_t port = 1; port <= 2; ++port) {
            const std::string name = textOf(r.aProfileName[port - 1]);
            const auto* e = profiles->find(name);
            if (name.empty() || e == nullptr) continue;
            store.h248Port[port].nProfileIndex = e->index;
            putText(store.h248Port[port].aProfileName, name);
        }
        return true;
    });
}

}  // namespace

void installDspProfiles(Store& store) {
    installSip(store);
    installH248(store);
}

}  // namespace tr104sim
