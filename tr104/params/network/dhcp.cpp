// How the voice WAN interface gets its address: DHCP with its options 60, 120
// and 125, PPPoE with its account, and the addressing mode that combines the
// two; the change report of the addressing type.
#include <cstdio>
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/network/dhcp_rows.hpp"
#include "tr104/params/network/direct.hpp"
#include "tr104/params/network/records.hpp"
#include "tr104/params/network/secret.hpp"

namespace tr104::network {
namespace {

namespace cmd = tr104::cmd;

// DHCP on or off: the get reads word 0 of the DHCP record; a set of 1 enables it and of any other
// value disables it, with an empty request.
struct DhcpEnable {};

int run(const DhcpEnable&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pDhcpEnableFlag")) return kBadArgument;
    debug(fn, Format<u32, u32>("nFlag[%d], *pDhcpEnableFlag[%d]\n"), nFlag, nFlag == kSet ? *value : 0u);
    if (nFlag == kGet) {
        unsigned char reply[tr104::kDhcpEnableReplySize] = {};
        IoSemMsgPara ctx;
        tr104MsgInit(&ctx);
        if (CfgPreHandleGetParam(&ctx, reply, sizeof reply, cmd::GET_DHCP_ENABLE_ID) != 0) {
            say(fn, "get dhcp enable flag error\n");
            return kFailed;
        }
        std::memcpy(value, reply, sizeof *value);
        debug(fn, Format<u32>("get DhcpEnableFlag[%d]\n"), *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    const u32 command = *value == 1 ? cmd::SET_DHCP_ENABLE_ID : cmd::SET_DHCP_DISABLE_ID;
    return sendBytes(fn.fn, nullptr, 0, command, "SET_DHCP_ENABLE_ID or SET_DHCP_DISABLE_ID msg snd failed.\n");
}

}  // namespace

// The mode is read first, and the set follows it in the same hold of the request lock, so the mode
// cannot change in between.
template <class FieldRow>
int run(const WhileModeZero<FieldRow>& row, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    if (nFlag != kSet || value == nullptr) return run(row.field, fn, nFlag, value, nLocate);
    return inOneHold([&] {
        u32 mode = 0;
        if (Tr104DHCPOption60ValueMode(kGet, &mode, nullptr) != kOk) {
            say(fn, "get Option60 value mode error\n");
            return kFailed;
        }
        if (mode != 0) {
            debug(fn, Format<u32>("param error, nFlag[%d]\n"), kSet);
            return kBadArgument;
        }
        return run(row.field, fn, nFlag, value, nLocate);
    });
}

}  // namespace tr104::network

namespace tr104::rows {

struct Tr104DhcpEnable {
    static constexpr network::DhcpEnable common{};
};
}  // namespace tr104::rows

TR104_CATALOGUE_NETWORK_DHCP(TR104_BIND)

using namespace tr104::network;
namespace cmd = tr104::cmd;

// Accepted without effect: the gateway has one PPPoE mode.
extern "C" TR104_API int Tr104PPPoEMode(unsigned int, unsigned int*) noexcept { return kOk; }

// For the network side, with the option 120 text that DHCP delivered: pushed straight onto the request
// queue (no request lock, no waiting). The text is the server's: it is sent and printed as a text,
// within its 2048 characters.
extern "C" TR104_API int Tr104DhcpOption120(unsigned int nFlag, char* pOption120) noexcept {
    static constexpr const char* fn = "Tr104DhcpOption120";
    if (pOption120 == nullptr) {
        std::printf("[%s] param error, pOption120 is null!\r\n", fn);
        return kBadArgument;
    }
    if (nFlag == kGet) return kOk;
    if (nFlag != kSet) {
        std::printf("[%s] param error, nFlag[%d]\n", fn, nFlag);
        return kBadArgument;
    }
    const std::size_t n = strnlen(pOption120, tr104::kOption120Limit + 1);
    if (n > tr104::kOption120Limit) {
        std::printf("[%s] param error, pOption120 is too long.\r\n", fn);
        return kBadArgument;
    }
    std::printf("[%s] module=%d, pOption120=%.*s.\r\n", fn, gCurrentModule, static_cast<int>(n), pOption120);
    if (!sendDirect(cmd::SET_DHCP_OPTION120, pOption120, n)) {
        std::printf("[%s] send msg SET_DHCP_OPTION120 failed.\r\n", fn);
        return kFailed;
    }
    return kOk;
}

// Static (0), DHCP (1) or PPPoE (2), from and to the DHCP and PPPoE flags. The caller's word must hold
// a mode on entry, for a get too. A flag that cannot be read or set makes the whole call fail. Both
// flags are read, or set, in one hold of the request lock: two clients setting modes at once cannot
// leave one's DHCP flag beside the other's PPPoE flag.
extern "C" TR104_API int Tr104IpMode(unsigned int nFlag, unsigned int* pIpMode, unsigned int* nLocate) noexcept {
    const tr104::Caller fn("Tr104IpMode");
    if (valueMissing(fn.fn, pIpMode, nullptr)) {
        TR104_DEBUG(fn.fn, "param error, pIpMode is null!\n");
        return kBadArgument;
    }
    if (*pIpMode > 2) {
        TR104_DEBUG(fn.fn, "param error, *pIpMode[%d]\n", *pIpMode);
        return kBadArgument;
    }
    unsigned int dhcp = 0;
    unsigned int pppoe = 0;
    if (nFlag == kGet) {
        const int rc = inOneHold([&] {
            const int dhcpRc = Tr104DhcpEnable(kGet, &dhcp, nLocate);
            const int pppoeRc = Tr104PPPoEEnable(kGet, &pppoe, nLocate);
            return dhcpRc == kOk && pppoeRc == kOk ? kOk : kFailed;
        });
        if (rc != kOk) return kFailed;
        *pIpMode = dhcp == 1 ? 1u : pppoe == 1 ? 2u : 0u;
        TR104_DEBUG(fn.fn, "nFlag[%d], *pIpMode[%d]\n", nFlag, *pIpMode);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    TR104_DEBUG(fn.fn, "nFlag[%d], *pIpMode[%d]\n", nFlag, *pIpMode);
    dhcp = *pIpMode == 1 ? 1u : 0u;
    pppoe = *pIpMode == 2 ? 1u : 0u;
    return inOneHold([&] {
        const int dhcpRc = Tr104DhcpEnable(kSet, &dhcp, nLocate);
        const int pppoeRc = Tr104PPPoEEnable(kSet, &pppoe, nLocate);
        return dhcpRc == kOk && pppoeRc == kOk ? kOk : kFailed;
    });
}

// The voice process's addressing type, for the TR-069 agent.
extern "C" TR104_API void Tr104DHCPParamChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    if (pVoiceModuleMsg == nullptr) return;
    const auto type = notifiedRecord<std::uint32_t>(pVoiceModuleMsg);
    ChangeReport<1> report;
    report.add("InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.AddressingType", type == 0 ? "Static" : type == 1 ? "DHCP" : "");
    report.send();
}
