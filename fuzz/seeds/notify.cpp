// Writes the seeds of the notify target into the directory it is given: the
// change reports of the network tests (addresses, VLAN tags, addressing types),
// each record built from its fields in host order, as the voice process sends
// it, once with debugging off and once on. The build runs it, so the seeds
// always match the records and the byte order of the machine that fuzzes.
// Usage: fuzz_seeds_notify DIR
#include <arpa/inet.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tr104/params/network/records.hpp"
#include "tr104/tr104.h"

namespace {

// The notify target's handlers, in the order of its table.
enum Handler : std::uint8_t { kAddress = 0, kSipVlan = 1, kRtpVlan = 2, kDhcp = 3 };
constexpr std::uint8_t kDebug = 0x80;

std::uint32_t address(const char* dotted) {
    in_addr a{};
    inet_pton(AF_INET, dotted, &a);
    return a.s_addr;
}

// One input: the handler byte, then the frame text up to the end of the record (a request payload of
// zeros, the record at the start of the reply payload).
template <class Rec>
bool write(const std::string& dir, const char* name, std::uint8_t handler, const Rec& rec) {
    static_assert(sizeof(Rec) <= TR104_PAYLOAD_SIZE);
    unsigned char input[1 + sizeof(VoiceModuleMsg)] = {};
    const std::size_t recordAt = 1 + offsetof(VoiceModuleMsg, aReply) - offsetof(VoiceModuleMsg, cmd);
    std::memcpy(input + recordAt, &rec, sizeof rec);
    bool ok = true;
    for (const std::uint8_t debug : {std::uint8_t{0}, kDebug}) {
        input[0] = static_cast<std::uint8_t>(handler | debug);
        const std::string path = dir + "/" + name + (debug != 0 ? "-debug" : "");
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ok = f != nullptr && std::fwrite(input, 1, recordAt + sizeof rec, f) == recordAt + sizeof rec && ok;
        if (f != nullptr && std::fclose(f) != 0) ok = false;
    }
    return ok;
}

template <class Rec>
Rec zeroed() {
    Rec r;
    std::memset(&r, 0, sizeof r);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds_notify DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;

    auto ip = zeroed<tr104::IpRecord>();
    ip.ulSigIp = address("10.1.2.3");
    ip.ulSigMask = address("255.255.0.0");
    ip.ulSigGateway = address("10.1.0.1");
    ip.ulRtpIp = address("10.9.8.7");
    ip.ulRtpMask = address("255.255.255.128");
    ip.ulRtpGateway = address("10.9.8.1");
    ok = write(dir, "address", kAddress, ip) && ok;
    ip.ucInterface = tr104::kSignallingInterface;
    ip.ulSigIp = address("203.0.113.9");
    ip.ulSigMask = address("255.255.255.255");
    ip.ulSigGateway = address("203.0.113.1");
    ok = write(dir, "address-host-mask", kAddress, ip) && ok;

    auto vlan = zeroed<tr104::VlanRecord>();
    vlan.ulSigSTypeId = 0x88a8;
    vlan.ucSigSPriority = 5;
    vlan.usSigSVlanId = 100;
    vlan.ulSigCTypeId = 0x8100;
    vlan.ucSigCPriority = 6;
    vlan.usSigCVlanId = 4094;
    vlan.ulRtpSTypeId = 0x88a8;
    vlan.ucRtpSPriority = 7;
    vlan.usRtpSVlanId = 200;
    vlan.ulRtpCTypeId = 0x8100;
    vlan.ucRtpCPriority = 0;
    vlan.usRtpCVlanId = 12;
    ok = write(dir, "sip-vlan", kSipVlan, vlan) && ok;
    ok = write(dir, "rtp-vlan", kRtpVlan, vlan) && ok;

    // Static, DHCP, and a type the report has no name for.
    const char* const kTypes[] = {"dhcp-static", "dhcp-dhcp", "dhcp-unknown"};
    for (std::uint32_t type = 0; type < 3; ++type) ok = write(dir, kTypes[type], kDhcp, type) && ok;

    if (!ok) std::fprintf(stderr, "fuzz_seeds_notify: cannot write the seeds into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
