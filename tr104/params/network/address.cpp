// The voice interface's addresses: the signalling address, mask and gateway
// (collected in the address slot and sent as one record), the media
// interface's three values, the DNS servers, the ACS URL, the network
// manager's direct sends, and the change report of a new address.
#include <arpa/inet.h>
#include <cstdio>
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/network/direct.hpp"
#include "tr104/params/network/piece.hpp"
#include "tr104/params/network/records.hpp"

namespace tr104::network {
namespace {

namespace cmd = tr104::cmd;
using core::kSlotIpConfig;

// The slot's pieces: bit 0 the address, bit 1 the mask, bit 2 the gateway.
constexpr unsigned short kAllIpPieces = 0x7;

// One DNS server, asked for and set by its index in the record.
struct DnsServer {
    u32 index;
    Format<u32, u32> entry;
    Format<u32> trace;
};

int run(const DnsServer& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pDnsIp")) return kBadArgument;
    debug(fn, row.entry, nFlag, nFlag == kSet ? *value : 0u);
    DnsRecord rec = zeroed<DnsRecord>();
    rec.ulIndex = row.index;
    if (nFlag == kGet) {
        if (fetch(fn.fn, rec, cmd::GET_DNS_SERVER_ID, "get dns ip failed.\n") != kOk) return kFailed;
        *value = rec.ulDnsIp;
        debug(fn, row.trace, rec.ulDnsIp);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    rec.ulDnsIp = *value;
    return send(fn.fn, rec, cmd::ADD_DNS_SERVER_ID, "ADD_DNS_SERVER_ID msg snd failed.\n");
}

// An address as dotted-quad text, into the caller's buffer (never a shared one).
struct AddressText {
    char text[INET_ADDRSTRLEN];
    explicit AddressText(u32 networkOrder) noexcept {
        in_addr a{};
        a.s_addr = networkOrder;
        if (inet_ntop(AF_INET, &a, text, sizeof text) == nullptr) text[0] = '\0';
    }
};

// The ACS URL as a debug line shows it: the user and password part, when there is one, is masked.
struct ShownUrl {
    char text[kAcsUrlSize + 8];
    explicit ShownUrl(const char* url) noexcept {
        const char* scheme = std::strstr(url, "://");
        const char* authority = scheme != nullptr ? scheme + 3 : url;
        const std::size_t hostEnd = std::strcspn(authority, "/?#");
        // The last '@' of the authority ends the user part (a password may hold an '@' of its own).
        const char* last = nullptr;
        for (const char* p = authority; p < authority + hostEnd; ++p)
            if (*p == '@') last = p;
        if (last == nullptr) {
            std::snprintf(text, sizeof text, "%s", url);
        } else {
            std::snprintf(text, sizeof text, "%.*s***%s", static_cast<int>(authority - url), url, last);
        }
    }
};

}  // namespace
}  // namespace tr104::network

namespace tr104::rows {
namespace {
using namespace tr104::network;
using tr104::IpRecord;
using tr104::kSignallingInterface;
using kinds::Number;
namespace cmd = tr104::cmd;
}  // namespace

struct Tr104IpAddrConfig {
    static constexpr SlotPiece<&IpRecord::ulSigIp, Number> common{
        "Ip Addr", core::kSlotIpConfig, 0, kSignallingInterface, cmd::GET_DEVICE_IP_ID, {},
        {.entry = "nFlag[%d], *pIpAddr[0x%x]\n", .getFail = "getIpAddr error \n", .trace = "*get IpAddr[%u]\n"}};
};
struct Tr104NetMaskConfig {
    static constexpr SlotPiece<&IpRecord::ulSigMask, Number> common{
        "pNetMask", core::kSlotIpConfig, 1, kSignallingInterface, cmd::GET_DEVICE_IP_ID, {},
        {.entry = "nFlag[%d], *pNetMask[0x%x]\n", .getFail = "get netmask error \n", .trace = "*get NetMask[%u]\n"}};
};
struct Tr104GatewayConfig {
    static constexpr SlotPiece<&IpRecord::ulSigGateway, Number> common{
        "pGateway", core::kSlotIpConfig, 2, kSignallingInterface, cmd::GET_DEVICE_IP_ID, {},
        {.entry = "nFlag[%d], *pGateway[0x%x]\n", .getFail = "get gateway error \n", .trace = "*get Gateway[%u]\n"}};
};
struct Tr104DnsIpConfig1 {
    static constexpr DnsServer common{0, "nFlag[%d], *pDnsIp_1[%d]\n", "*pDnsIp_1[%u]\n"};
};
struct Tr104DnsIpConfig2 {
    static constexpr DnsServer common{1, "nFlag[%d], *pDnsIp_2[%d]\n", "*get DnsIp_2[%u]\n"};
};

}  // namespace tr104::rows

TR104_CATALOGUE_NETWORK_ADDRESS(TR104_BIND)

using namespace tr104::network;
using tr104::Caller;
using tr104::DirectDnsRecord;
using tr104::DirectIpRecord;
using tr104::IpRecord;
namespace cmd = tr104::cmd;
namespace core = tr104::core;
using core::kSlotIpConfig;

// The slot's handler. With all three pieces the record is the slot's; otherwise the voice process's
// current record with the pieces that came.
extern "C" TR104_API int setIpConfig(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    static constexpr const char* fn = "setIpConfig";
    if (pIoSemMsgPara == nullptr || pParamBuffer == nullptr) return kFailed;
    std::lock_guard<core::SlotMutex> lock(core::slotMutex(kSlotIpConfig));
    const unsigned have = gTr104CfgParamInfo[kSlotIpConfig].CfgFlag & kAllIpPieces;
    IpRecord pending = zeroed<IpRecord>();
    std::memcpy(&pending, pParamBuffer, tr104::kIpSlotBytes);
    IpRecord rec = zeroed<IpRecord>();
    if (have == kAllIpPieces) {
        std::memcpy(&rec, pParamBuffer, tr104::kIpSlotBytes);
    } else {
        if (fetch(fn, rec, cmd::GET_DEVICE_IP_ID, "get ip config failed.\n") != kOk) return kFailed;
        std::memcpy(&rec, &pending, 4);  // the selector and the bytes beside it
        if (have & 0x1) rec.ulSigIp = pending.ulSigIp;
        if (have & 0x2) rec.ulSigMask = pending.ulSigMask;
        if (have & 0x4) rec.ulSigGateway = pending.ulSigGateway;
    }
    return sendThrough(fn, pIoSemMsgPara, rec, cmd::SET_DEVICE_IP_ID, "SET_DEVICE_IP_ID msg snd failed.\n");
}

// All three at once. The set holds the slot's lock from filling it to emptying it, so pieces another
// caller is collecting are either sent by their timer before it or replaced whole by this record,
// and the slot's timer is cancelled with them.
extern "C" TR104_API int Tr104IpParamConfig(unsigned int nFlag, unsigned int* pIpAddr, unsigned int* pNetMask,
                                            unsigned int* pGateway) noexcept {
    const Caller fn("Tr104IpParamConfig");
    if (pIpAddr == nullptr || pNetMask == nullptr || pGateway == nullptr) {
        TR104_DEBUG(fn.fn, "param error, pIpAddr or pNetMask or pGateway is null\n");
        return kBadArgument;
    }
    IoSemMsgPara ctx;
    if (tr104MsgConstruct(&ctx) != 0) {
        TR104_DEBUG(fn.fn, "construct msg fail!\n");
        return kBadArgument;
    }
    if (nFlag == kGet) {
        IpRecord rec = zeroed<IpRecord>();
        if (fetch(fn.fn, rec, cmd::GET_DEVICE_IP_ID, "get ip param error \n") != kOk) return kFailed;
        *pIpAddr = rec.ulSigIp;
        *pNetMask = rec.ulSigMask;
        *pGateway = rec.ulSigGateway;
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    TR104_DEBUG(fn.fn, "nFlag[%d], *pIpAddr[0x%x], *pNetMask[0x%x], *pGateway[0x%x]\n", nFlag, *pIpAddr, *pNetMask,
                *pGateway);
    std::lock_guard<core::SlotMutex> lock(core::slotMutex(kSlotIpConfig));
    Tr104CfgParamInfo& slot = gTr104CfgParamInfo[kSlotIpConfig];
    IpRecord piece = zeroed<IpRecord>();
    piece.ucInterface = tr104::kSignallingInterface;
    piece.ulSigIp = *pIpAddr;
    piece.ulSigMask = *pNetMask;
    piece.ulSigGateway = *pGateway;
    std::memset(slot.ParamBuffer, 0, sizeof slot.ParamBuffer);
    std::memcpy(slot.ParamBuffer, &piece, tr104::kIpSlotBytes);
    slot.CfgFlag = static_cast<unsigned short>(slot.CfgFlag | kAllIpPieces);
    const int rc = setIpConfig(&ctx, slot.ParamBuffer);
    core::resetLocked(kSlotIpConfig);
    if (rc != kOk) {
        TR104_DEBUG(fn.fn, "setIpConfig failed.\n");
        return kFailed;
    }
    return kOk;
}

extern "C" TR104_API int Tr104RtpIpParamConfig(unsigned int nFlag, unsigned int* pRtpIp, unsigned int* pRtpMask,
                                               unsigned int* pRtpGw) noexcept {
    const Caller fn("Tr104RtpIpParamConfig");
    if (pRtpIp == nullptr || pRtpMask == nullptr || pRtpGw == nullptr) {
        TR104_DEBUG(fn.fn, "param error, pRtpIp or pRtpMask or pRtpGw is null\n");
        return kBadArgument;
    }
    IpRecord rec = zeroed<IpRecord>();
    if (nFlag == kGet) {
        if (fetch(fn.fn, rec, cmd::GET_DEVICE_IP_ID, "get rtp ip param failed\n") != kOk) return kFailed;
        *pRtpIp = rec.ulRtpIp;
        *pRtpMask = rec.ulRtpMask;
        *pRtpGw = rec.ulRtpGateway;
    }
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn.fn, nFlag);
    TR104_DEBUG(fn.fn, "nFlag[%d], pRtpIp[0x%x], pRtpMask[0x%x], pRtpGw[0x%x]\n", nFlag, *pRtpIp, *pRtpMask, *pRtpGw);
    if (nFlag == kGet) return kOk;
    rec.ucInterface = tr104::kMediaInterface;
    rec.ulRtpIp = *pRtpIp;
    rec.ulRtpMask = *pRtpMask;
    rec.ulRtpGateway = *pRtpGw;
    return send(fn.fn, rec, cmd::SET_DEVICE_IP_ID, "send msg SET_DEVICE_IP_ID failed\n");
}

namespace {

// The media interface's address and gateway functions of the literal system act on the signalling
// interface: the same as the signalling functions, after their own pointer and nFlag tests.
template <int (*Signalling)(unsigned int, unsigned int*)>
int sameAsSignalling(const char* fn, const char* arg, unsigned int nFlag, unsigned int* value) noexcept {
    if (valueMissing(fn, value, arg)) return kBadArgument;
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn, nFlag);
    return Signalling(nFlag, value);
}

}  // namespace

extern "C" TR104_API int Tr104RtpIpAddrConfig(unsigned int nFlag, unsigned int* pIpAddr) noexcept {
    return sameAsSignalling<Tr104IpAddrConfig>("Tr104RtpIpAddrConfig", "pIpAddr", nFlag, pIpAddr);
}

extern "C" TR104_API int Tr104RtpGateWayConfig(unsigned int nFlag, unsigned int* pGateway) noexcept {
    return sameAsSignalling<Tr104GatewayConfig>("Tr104RtpGateWayConfig", "pGateway", nFlag, pGateway);
}

extern "C" TR104_API int Tr104VoiceIpAddr(unsigned int nFlag, unsigned int* pIpAddr, unsigned int* pNetmask,
                                          unsigned int* pGateway, char* pIfName, unsigned int* nLocate) noexcept {
    static constexpr const char* fn = "Tr104VoiceIpAddr";
    if (pIpAddr == nullptr || pNetmask == nullptr || pGateway == nullptr) {
        std::printf("[%s] param error, pIpAddr or pNetmask or pGateway is null!\r\n", fn);
        return kBadArgument;
    }
    if (nFlag == kGet) return kOk;
    if (nFlag != kSet) {
        std::printf("[%s] param error, nFlag[%d]\n", fn, nFlag);
        return kBadArgument;
    }
    DirectIpRecord rec = zeroed<DirectIpRecord>();
    rec.ulPort = directPort(nLocate);
    rec.ulIp = *pIpAddr;
    rec.ulMask = *pNetmask;
    rec.ulGateway = *pGateway;
    if (pIfName != nullptr) std::memcpy(rec.aIfName, pIfName, boundedLength(pIfName, sizeof rec.aIfName));
    char name[sizeof rec.aIfName + 1] = {};
    std::memcpy(name, rec.aIfName, sizeof rec.aIfName);
    std::printf("[%s] module=%d, port=%d, ip=0x%x, mask=0x%x, gw=0x%x, ifName=%s.\r\n", fn, gCurrentModule, rec.ulPort,
                rec.ulIp, rec.ulMask, rec.ulGateway, name);
    if (!sendDirect(cmd::SET_DEVICE_IP_ID, &rec, sizeof rec)) {
        std::printf("[%s] send msg SET_DEVICE_IP_ID failed.\r\n", fn);
        return kFailed;
    }
    return kOk;
}

extern "C" TR104_API int Tr104DnsIpAddr(unsigned int nFlag, unsigned int* pDnsIp1, unsigned int* pDnsIp2,
                                        unsigned int* nLocate) noexcept {
    static constexpr const char* fn = "Tr104DnsIpAddr";
    if (pDnsIp1 == nullptr || pDnsIp2 == nullptr) {
        std::printf("[%s] param error, pDnsIp1 or pDnsIp2 is null!\r\n", fn);
        return kBadArgument;
    }
    if (nFlag == kGet) return kOk;
    if (nFlag != kSet) return badFlag(fn, nFlag);
    const DirectDnsRecord rec{directPort(nLocate), *pDnsIp1, *pDnsIp2};
    std::printf("[%s] module=%d, nPort=%d, Dns1=0x%x, Dns2=0x%x.\r\n", fn, gCurrentModule, rec.ulPort, rec.ulDns1,
                rec.ulDns2);
    if (!sendDirect(cmd::ADD_DNS_SERVER_ID, &rec, sizeof rec)) {
        std::printf("[%s] send msg ADD_DNS_SERVER_ID failed.\r\n", fn);
        return kFailed;
    }
    return kOk;
}

// Read-only. The URL is handed to the caller whole; a debug line masks its user and password.
extern "C" TR104_API int Tr104AcsUrlConfig(unsigned int nFlag, char* pAcsUrl) noexcept {
    const Caller fn("Tr104AcsUrlConfig");
    if (valueMissing(fn.fn, pAcsUrl, "pAcsUrl")) return kBadArgument;
    TR104_DEBUG(fn.fn, "nFlag[%d], *pAcsUrl[%d]\n", nFlag, nFlag == kSet ? static_cast<int>(*pAcsUrl) : 0);
    if (nFlag == kGet) {
        IoSemMsgPara ctx;
        tr104MsgInit(&ctx);
        char url[tr104::kAcsUrlSize];
        if (CfgPreHandleGetStringParam(&ctx, url, sizeof url, static_cast<int>(cmd::GET_ACS_URL_ID)) != 0) {
            say(fn, "get ACS URL failed.\n");
            return kFailed;
        }
        (void)copyTextOut(pAcsUrl, tr104::kAcsUrlSize, url, sizeof url - 1);
        if (tr104::debugOn()) TR104_DEBUG(fn.fn, "*get AcsUrl[%s]\n", static_cast<const char*>(ShownUrl(pAcsUrl).text));
        return kOk;
    }
    if (nFlag == kSet) {
        say(fn, "cannot set ACS URL, only get");
        return kOk;
    }
    return badFlag(fn.fn, nFlag);
}

// The voice process's new signalling address, mask and gateway, for the TR-069 agent. The platform
// calls this; the fields are read from the record at the start of the frame's reply payload.
extern "C" TR104_API void Tr104IpParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    if (pVoiceModuleMsg == nullptr) return;
    const IpRecord rec = notifiedRecord<IpRecord>(pVoiceModuleMsg);
    ChangeReport<3> report;
    report.add("InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.ExternalIPAddress", AddressText(rec.ulSigIp).text);
    report.add("InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.SubnetMask", AddressText(rec.ulSigMask).text);
    report.add("InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.DefaultGateway", AddressText(rec.ulSigGateway).text);
    report.send();
}
