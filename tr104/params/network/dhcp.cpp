// How the voice WAN interface gets its address: DHCP with its options 60, 120
// and 125, PPPoE with its account, and the addressing mode that combines the
// two; the change report of the addressing type.
#include <cstdio>
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/network/catalogue.hpp"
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

// A field that may be set only while the value mode of option 60 is 0: the mode is read first, and
// the set follows it in the same hold of the request lock, so the mode cannot change in between.
template <class FieldRow>
struct WhileModeZero {
    const FieldRow& field;
};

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

}  // namespace
}  // namespace tr104::network

namespace tr104::rows {
namespace {
using namespace tr104::network;
using tr104::DhcpOption125Record;
using tr104::DhcpOption60Record;
using tr104::PppoeRecord;
using kinds::Flag;
using kinds::kNoLine;
using kinds::LowBits;
using kinds::Number;
using kinds::Preset;
using kinds::Text;
using kinds::TextOf;
using kinds::With;
namespace cmd = tr104::cmd;

constexpr kinds::Commands kOption60{cmd::GET_DHCP_OPTION60, cmd::SET_DHCP_OPTION60};
constexpr kinds::Commands kOption125{cmd::GET_DHCP_OPTION125, cmd::SET_DHCP_OPTION125};
constexpr kinds::Commands kPppoe{cmd::GET_PPPOE_PARAM, cmd::SET_PPPOE_PARAM};
constexpr const char* kOption60SendFail = "SET_DHCP_OPTION60 msg snd failed.\n";
constexpr const char* kOption125SendFail = "SET_DHCP_OPTION125 msg snd failed.\n";
constexpr const char* kPppoeSendFail = "SET_PPPOE_PARAM msg snd failed.\n";
// A number of 0 or more, compared as the signed member compares.
constexpr Number kNotNegative{0, 0x7fffffff};

using Option60Mask = Preset<&DhcpOption60Record::ulMask>;
using Option125Mask = Preset<&DhcpOption125Record::ulMask>;
using PppoeMask = Preset<&PppoeRecord::ulMask>;
}  // namespace

struct Tr104DhcpEnable {
    static constexpr DhcpEnable common{};
};
struct Tr104DHCPOption60Enable {
    static constexpr kinds::Field<&DhcpOption60Record::ucEnable, LowBits, Option60Mask> common{
        "pOptionEnable", kNoLine, kOption60, {},
        {.entry = {"nFlag[%d], *pOptionEnable[%d]\n", With::FlagValue},
         .getFail = {"get Option60 Enable flag  error\n"},
         .sendFail = {kOption60SendFail},
         .trace = {"get Option60 Enable[%d]\n", With::Value}},
        {.value = 0x1}};
};
struct Tr104DHCPOption60Type {
    static constexpr kinds::Field<&DhcpOption60Record::nType, Number, Option60Mask> common{
        "pOptionType", kNoLine, kOption60, kNotNegative,
        {.entry = {"nFlag[%d], *pOptionType[%d]\n", With::FlagValue},
         .getFail = {"get Option60 type flag\terror\n"},
         .badValue = {"param error, *pOptionType[%d]\n", With::Value},
         .sendFail = {kOption60SendFail},
         .trace = {"get Option60 type[%d]\n", With::Value}},
        {.value = 0x4}};
};
struct Tr104DHCPOption60ValueMode {
    static constexpr kinds::Field<&DhcpOption60Record::nValueMode, Number, Option60Mask> common{
        "pOptionValueMode", kNoLine, kOption60, kNotNegative,
        {.entry = {"nFlag[%d], *pOptionValueMode[%d]\n", With::FlagValue},
         .getFail = {"get Option60 mode  error\n"},
         .badValue = {"param error, *pOptionValueMode[%d]\n", With::Value},
         .sendFail = {kOption60SendFail},
         .trace = {"get Option60 mode[%d]\n", With::Value}},
        {.value = 0x8}};
};
struct Tr104DHCPOption60Value {
    // At most 130 characters in the 132-byte field.
    using Value = kinds::Field<&DhcpOption60Record::aValue, TextOf<131>, Option60Mask>;
    static constexpr Value value{"pOptionValue", kNoLine, kOption60, {},
                                 {.entry = {"nFlag[%d], *pOptionValue[%s]\n", With::FlagValue},
                                  .getFail = {"get Option60 value error\n"},
                                  .badValue = {"param error, option60  value len too long\n"},
                                  .sendFail = {kOption60SendFail},
                                  .trace = {"get Option60 value[%s]\n", With::Value}},
                                 {.value = 0x2}};
    static constexpr WhileModeZero<Value> common{value};
};
struct Tr104DHCPOption125Enable {
    static constexpr kinds::Field<&DhcpOption125Record::ucEnable, LowBits, Option125Mask> common{
        "pOptionEnable", kNoLine, kOption125, {},
        {.entry = {"nFlag[%d], *pOptionEnable[%d]\n", With::FlagValue},
         .getFail = {"get Option125 Enable flag  error\n"},
         .sendFail = {kOption125SendFail},
         .trace = {"get Option125  Enable[%d]\n", With::Value}},
        {.value = 0x1}};
};
struct Tr104DHCPOption125Value {
    static constexpr kinds::Field<&DhcpOption125Record::aValue, Text, Option125Mask> common{
        "pOptionValue", kNoLine, kOption125, {},
        {.entry = {"nFlag[%d], *pOptionValue[%s]\n", With::FlagValue},
         .getFail = {"get Option125 value flag  error\n"},
         .badValue = {"param error, option125 value len too long\n"},
         .sendFail = {kOption125SendFail},
         .trace = {"get Option125  value[%s]\n", With::Value}},
        {.value = 0x2}};
};
struct Tr104PPPoEEnable {
    static constexpr kinds::Field<&PppoeRecord::ulEnable, Flag, PppoeMask> common{
        "pPPPoEEnableFlag", kNoLine, kPppoe, {},
        {.entry = {"nFlag[%d], *pPPPoEEnableFlag[%d]\n", With::FlagValue},
         .getFail = {"get pppoe enable flag error\n"},
         .badValue = {"param error, pPPPoEEnableFlag[%d]\n", With::Value},
         .sendFail = {kPppoeSendFail},
         .trace = {"get PPPoEEnableFlag[%d]\n", With::Value}},
        {.value = 0x1}};
};
struct Tr104PPPoEAccount {
    static constexpr kinds::Field<&PppoeRecord::aAccount, Text, PppoeMask> common{
        "pPPPoEAccount", kNoLine, kPppoe, {},
        {.entry = {"nFlag[%d], pPPPoEAccount[%s]\n", With::FlagValue},
         .getFail = {"get pppoe account error!\n"},
         .badValue = {"param error, pPPPoEAccount is too long!"},
         .sendFail = {kPppoeSendFail},
         .trace = {"get pPPPoEAccount[%s]\n", With::Value}},
        {.value = 0x2}};
};
struct Tr104PPPoEPassword {
    static constexpr SecretText<PppoeRecord, 64> common{
        "pPPPoEPassword", &PppoeRecord::aPassword, &PppoeRecord::ulMask, 0x4, cmd::GET_PPPOE_PARAM,
        cmd::SET_PPPOE_PARAM, "nFlag[%d],pPPPoEPassword[%s]\n", "get pppoe password error!\n",
        "get pPPPoEPassword[%s]\n", "param error, pPPPoEPassword is too long!", kPppoeSendFail};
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
