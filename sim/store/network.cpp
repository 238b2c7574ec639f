// The voice WAN interface of the simulated gateway (addresses, DNS servers,
// ACS URL, VLANs, DHCP and PPPoE, time service) and its own device settings
// (private channel, LED, POS and IPT numbers). Settings change the store
// only, never the machine's own network or clock.
#include <arpa/inet.h>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "tr104/commands/network.hpp"
#include "tr104/params/device/catalogue.hpp"
#include "tr104/params/device/records.hpp"
#include "tr104/params/device/rows.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/network/dhcp_rows.hpp"
#include "tr104/params/network/records.hpp"
#include "tr104/params/network/time_rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::DnsRecord;
using tr104::IpRecord;

std::uint32_t address(const char* dotted) {
    in_addr a{};
    inet_pton(AF_INET, dotted, &a);
    return a.s_addr;
}

struct Network {
    IpRecord ip{};
    std::uint32_t dns[2]{};
    char acsUrl[tr104::kAcsUrlSize]{};
};

void installAddresses(Store& store, const std::shared_ptr<Network>& state) {
    store.on(cmd::GET_DEVICE_IP_ID, [state](const Request&, Reply& reply) {
        reply.set(state->ip);
        return true;
    });
    // Two records come with this command: the interface's record, which names its interface in
    // byte 0 (then three zero bytes), and the network manager's direct record, which starts with a
    // port word and has its address, mask and gateway where the signalling interface's are. Both
    // come from the client's module, in frames of one size, and a direct record for port 2 on a
    // little-endian host starts with the bytes of the media selector, so nothing in the request
    // names the layout. What does: the media interface's record never carries signalling values
    // (the library sends them as zero), and a direct record carries the address it pushes there.
    // So only a record with the media selector and no signalling values changes the media
    // interface; everything else changes the signalling interface from the same offsets, right
    // for the signalling record and for a direct record of any port, on either byte order. (A
    // direct record for port 2 pushing address, mask and gateway 0 reads as a media record on a
    // little-endian host: its bytes are one.)
    store.on(cmd::SET_DEVICE_IP_ID, [state](const Request& req, Reply&) {
        const IpRecord rec = req.record<IpRecord>();
        const bool media = rec.ucInterface == tr104::kMediaInterface && rec.aPad[0] == 0 && rec.aPad[1] == 0 &&
                           rec.aPad[2] == 0 && rec.ulSigIp == 0 && rec.ulSigMask == 0 && rec.ulSigGateway == 0;
        if (media) {
            state->ip.ulRtpIp = rec.ulRtpIp;
            state->ip.ulRtpMask = rec.ulRtpMask;
            state->ip.ulRtpGateway = rec.ulRtpGateway;
        } else {
            state->ip.ulSigIp = rec.ulSigIp;
            state->ip.ulSigMask = rec.ulSigMask;
            state->ip.ulSigGateway = rec.ulSigGateway;
        }
        return true;
    });
    store.on(cmd::GET_DNS_SERVER_ID, [state](const Request& req, Reply& reply) {
        DnsRecord rec{};
        rec.ulIndex = req.record<DnsRecord>().ulIndex;
        if (rec.ulIndex > 1) return false;
        rec.ulDnsIp = state->dns[rec.ulIndex];
        reply.set(rec);
        return true;
    });
    // One server by its index, or both from the network manager's direct record (port, first,
    // second). The indexed record's first and third words are always zero; a direct record with
    // either not zero is told apart on either byte order. One of port 0 whose second server is 0 has
    // the bytes of an indexed record for the first server, and is read as one (the second server
    // stays as it was).
    store.on(cmd::ADD_DNS_SERVER_ID, [state](const Request& req, Reply&) {
        const auto direct = req.record<tr104::DirectDnsRecord>();
        if (direct.ulPort != 0 || direct.ulDns2 != 0) {
            state->dns[0] = direct.ulDns1;
            state->dns[1] = direct.ulDns2;
            return true;
        }
        const DnsRecord rec = req.record<DnsRecord>();
        if (rec.ulIndex > 1) return false;
        state->dns[rec.ulIndex] = rec.ulDnsIp;
        return true;
    });
    store.on(cmd::GET_ACS_URL_ID, [state](const Request&, Reply& reply) {
        reply.set(state->acsUrl);
        return true;
    });
}

// The VLAN record: a set changes the half its selector names.
void installVlans(Store& store) {
    auto vlan = std::make_shared<tr104::VlanRecord>();
    vlan->usSigCVlanId = 100;
    vlan->ucSigCPriority = 5;
    vlan->ulSigCTypeId = 0x8100;
    vlan->usRtpCVlanId = 101;
    vlan->ucRtpCPriority = 6;
    vlan->ulRtpCTypeId = 0x8100;
    store.on(cmd::GET_VLAN_ID, [vlan](const Request&, Reply& reply) {
        reply.set(*vlan);
        return true;
    });
    store.on(cmd::SET_SIP_VLAN_ID, [vlan](const Request& req, Reply&) {
        const auto rec = req.record<tr104::VlanRecord>();
        constexpr std::size_t sig = offsetof(tr104::VlanRecord, ulSigSTypeId);
        constexpr std::size_t rtp = offsetof(tr104::VlanRecord, ulRtpSTypeId);
        constexpr std::size_t half = rtp - sig;
        const std::size_t from = rec.ucSelector == 1 ? sig : rec.ucSelector == 2 ? rtp : 0;
        if (from == 0) return false;
        std::memcpy(reinterpret_cast<unsigned char*>(vlan.get()) + from,
                    reinterpret_cast<const unsigned char*>(&rec) + from, half);
        return true;
    });
}

// The option 60 value's field row, inside the row that sets it only while the value mode is 0.
struct Option60Value {
    static constexpr const auto& common = tr104::rows::Tr104DHCPOption60Value::value;
};

void installDhcp(Store& store) {
    using tr104::DhcpOption60Record;
    // By hand, as no row names a field for them: DHCP on or off is a command of its own each way,
    // without a record, and read back as the first word of the DHCP reply.
    auto dhcp = std::make_shared<std::uint32_t>(1);
    store.on(cmd::GET_DHCP_ENABLE_ID, [dhcp](const Request&, Reply& reply) {
        unsigned char rec[tr104::kDhcpEnableReplySize] = {};
        std::memcpy(rec, dhcp.get(), sizeof *dhcp);
        reply.set(rec);
        return true;
    });
    store.on(cmd::SET_DHCP_ENABLE_ID, [dhcp](const Request&, Reply&) {
        *dhcp = 1;
        return true;
    });
    store.on(cmd::SET_DHCP_DISABLE_ID, [dhcp](const Request&, Reply&) {
        *dhcp = 0;
        return true;
    });
    // Option 120 is only taken: nothing reads it back.
    auto option120 = std::make_shared<std::vector<std::uint8_t>>();
    store.on(cmd::SET_DHCP_OPTION120, [option120](const Request& req, Reply&) {
        *option120 = req.payload;
        return true;
    });

    // Options 60 and 125 and the PPPoE account are served from the catalogue's rows (the password's
    // too): a set changes the fields its mask names.
    CatalogueServer server(store);
    std::strcpy(server.records<DhcpOption60Record>(cmd::GET_DHCP_OPTION60)[0].aValue, "VoIP-Gateway");
    namespace rows = tr104::rows;
    server.serve<rows::Tr104DHCPOption60Enable, rows::Tr104DHCPOption60Type, rows::Tr104DHCPOption60ValueMode,
                 Option60Value, rows::Tr104DHCPOption125Enable, rows::Tr104DHCPOption125Value,
                 rows::Tr104PPPoEEnable, rows::Tr104PPPoEAccount, rows::Tr104PPPoEPassword>();
}

// The time service: enable, status and servers are served from the catalogue's rows; the zone's
// offset is kept here for the zone and the clock.
void installTime(Store& store) {
    using tr104::NtpRecord;
    CatalogueServer server(store);
    server.records<tr104::NtpWord>(cmd::GET_NTP_ENABLE_ID)[0].ulValue = 1;
    std::strcpy(server.records<NtpRecord>(cmd::GET_NTP_STATUS_ID)[0].aStatus, "Synchronized");
    std::strcpy(server.records<NtpRecord>(cmd::GET_NTP_SERVER1_ID)[0].aServer1, "ntp1.example.net");
    std::strcpy(server.records<NtpRecord>(cmd::GET_NTP_SERVER2_ID)[0].aServer2, "ntp2.example.net");
    server.serve<TR104_CATALOGUE_NETWORK_TIME_SERVED(TR104SIM_ROW) void>();
    auto ntp = std::make_shared<NtpRecord>();
    ntp->nTimeZoneOffset = 8 * 3600;
    store.on(cmd::GET_NTP_LocalTimeZone_ID, [ntp](const Request&, Reply& reply) {
        reply.set(*ntp);
        return true;
    });
    store.on(cmd::SET_NTP_LocalTimeZone_ID, [ntp](const Request& req, Reply&) {
        ntp->nTimeZoneOffset = req.record<NtpRecord>().nTimeZoneOffset;
        return true;
    });
    // The gateway's clock, in the zone's offset.
    store.on(cmd::GET_CURRENT_LOCAL_TIME_ID, [ntp](const Request&, Reply& reply) {
        tr104::LocalTimeRecord rec{};
        const std::time_t now = std::time(nullptr) + ntp->nTimeZoneOffset;
        std::tm parts{};
        gmtime_r(&now, &parts);
        std::strftime(rec.aLocalTime, sizeof rec.aLocalTime, "%Y-%m-%dT%H:%M:%S", &parts);
        reply.set(rec);
        return true;
    });
}

// A POS or IPT number list of up to ten entries.
void installNumberList(Store& store, std::uint32_t addCmd, std::uint32_t deleteCmd, std::uint32_t getCmd) {
    using tr104::NumberListRecord;
    auto list = std::make_shared<NumberListRecord>();
    store.on(getCmd, [list](const Request&, Reply& reply) {
        reply.set(*list);
        return true;
    });
    store.on(addCmd, [list](const Request& req, Reply&) {
        const NumberListRecord in = req.record<NumberListRecord>();
        if (list->ucEntry >= tr104::kNumberEntries) return true;
        std::memcpy(list->aNumber[list->ucEntry], in.aNumber[0], sizeof in.aNumber[0]);
        list->aNumber[list->ucEntry][tr104::kNumberLimit] = '\0';
        list->aType[list->ucEntry] = in.aType[0];
        ++list->ucEntry;
        return true;
    });
    store.on(deleteCmd, [list](const Request& req, Reply&) {
        const NumberListRecord in = req.record<NumberListRecord>();
        if (in.ulDeleteAll == 1) {
            *list = NumberListRecord{};
            return true;
        }
        for (std::size_t i = 0; i < list->ucEntry; ++i) {
            if (std::strncmp(list->aNumber[i], in.aNumber[0], tr104::kNumberFieldSize) != 0) continue;
            for (std::size_t j = i + 1; j < list->ucEntry; ++j) {
                std::memcpy(list->aNumber[j - 1], list->aNumber[j], sizeof list->aNumber[j]);
                list->aType[j - 1] = list->aType[j];
            }
            --list->ucEntry;
            std::memset(list->aNumber[list->ucEntry], 0, sizeof list->aNumber[0]);
            list->aType[list->ucEntry] = 0;
            break;
        }
        return true;
    });
}

// The gateway's own settings: private channel, switches, LED and number lists.
void installDevice(Store& store) {
    auto privateIp = std::make_shared<tr104::PrivateIpRecord>();
    store.on(cmd::SET_PRI_IP_CFG_ID, [privateIp](const Request& req, Reply&) {
        *privateIp = req.record<tr104::PrivateIpRecord>();
        return true;
    });
    // The switches and the LED standard are served from the catalogue's rows.
    CatalogueServer server(store);
    server.records<tr104::DeviceByte>(cmd::GET_LED_STANDARD)[0].ucValue = 1;
    server.serve<TR104_CATALOGUE_DEVICE_SERVED(TR104SIM_ROW) void>();
    // The LED is on (reply 1).
    store.on(cmd::GET_VOIP_LED_STATUS_ID, [](const Request&, Reply& reply) {
        reply.set(std::uint32_t{1});
        return true;
    });
    installNumberList(store, cmd::ADD_POS_NUM_ID, cmd::DEL_POS_NUM_ID, cmd::GET_POS_NUM_ID);
    installNumberList(store, cmd::ADD_IPT_NUM_ID, cmd::DEL_IPT_NUM_ID, cmd::GET_IPT_NUM_ID);
}

}  // namespace

void installNetwork(Store& store) {
    auto state = std::make_shared<Network>();
    state->ip.ulSigIp = address("192.168.100.2");
    state->ip.ulSigMask = address("255.255.255.0");
    state->ip.ulSigGateway = address("192.168.100.1");
    state->ip.ulRtpIp = address("192.168.101.2");
    state->ip.ulRtpMask = address("255.255.255.0");
    state->ip.ulRtpGateway = address("192.168.101.1");
    state->dns[0] = address("192.168.100.53");
    state->dns[1] = address("192.168.100.54");
    std::strcpy(state->acsUrl, "http://acs.example.net:7547/acs");
    installAddresses(store, state);
    installVlans(store);
    installDhcp(store);
    installTime(store);
    installDevice(store);
}

}  // namespace tr104sim
