// The media gateway controllers and the gateway's identity: the controllers'
// addresses and ports, the controller in use and its status, the gateway's
// local port, MID, registration mode and authentication method, the fixed
// protocol version and message format, the encoding type and device name that
// the library keeps, and the register command.
#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/kinds.hpp"
#include "tr104/params/h248/records.hpp"

extern "C" {
TR104_API char gMgDeviceName[TR104_DEVICE_NAME_SIZE] = "";
}

namespace tr104::h248 {
namespace {

namespace cmd = tr104::cmd;

constexpr Commands kMgcCommands{cmd::GET_MGC_CFG_ID, cmd::SET_MGC_CFG_ID};
constexpr Commands kMgcGet{cmd::GET_MGC_CFG_ID, 0};
constexpr Commands kMidCommands{cmd::GET_MID, cmd::SET_MID};
constexpr const char* kMgcSendFail = "send msg SET_MGC_CFG_ID failed\n";
constexpr Number kPort{0, 65535};

// The voice process's link status codes as reported: 0 reads 1, 1 reads 2, 2 reads 0, any other 3.
constexpr Mapped<u32> kLinkStatus{{{0, 1}, {1, 2}, {2, 0}}, {3, true}, {}, kRefused};

u32 gProtocolVersion = 1;
u32 gMessageFormat = 0;
char gEncodingType[TR104_ENCODING_TYPE_SIZE] = "ABNF";

}  // namespace
}  // namespace tr104::h248

namespace tr104::rows {

using namespace tr104::h248;
using tr104::MgAuthRecord;
using tr104::MgcCfgRecord;
using tr104::MgIdRecord;
using tr104::MgLocalPortRecord;

struct Tr104ProtocolVersion {
    static constexpr ClientWord h248{"pVersion", &gProtocolVersion, 0, {}, {}, {"nFlag[%d], pVersion[%d]\n", With::FlagValue},
                                     false, 0, true};
};
struct Tr104MessageFormat {
    static constexpr ClientWord h248{"pMessageFormat", &gMessageFormat, 0, {}, {},
                                     {"nFlag[%d], pMessageFormat[%d]\n", With::FlagValue}, false, 0, true};
};
struct Tr104MessageEncodingType {
    static constexpr ClientText h248{"pEncodingType", gEncodingType, sizeof gEncodingType, {"ABNF", "ASN.1"}, false, {},
                                     {"nFlag[%d], pEncodingType[%s]\n", With::FlagValue},
                                     {"param error, pEncodingType[%s]\n", With::Value}, true};
};
struct Tr104DeviceName {
    static constexpr ClientText h248{"pDeviceName", gMgDeviceName, sizeof gMgDeviceName, {}, false, {},
                                     {"nFlag[%d], pDeviceName[%s]\n", With::FlagValue},
                                     {"param error, pDeviceName is too long\n"}, true};
};

struct Tr104PrimaryMGC {
    static constexpr GatewayField<&MgcCfgRecord::aPrimaryMgc, Text> h248{
        "pPrimaryMgc", kMgcCommands, kMgcAddrBit, kPrimaryMgc, {},
        {{"param error, pPrimaryMgc is too long\n"}, kMgcSendFail, {"nFlag[%d], pPrimaryMgc[%s]\n", With::FlagValue}, true}};
};
struct Tr104SecondaryMGC {
    static constexpr GatewayField<&MgcCfgRecord::aSecondaryMgc, Text> h248{
        "pSecondaryMgc", kMgcCommands, kMgcAddrBit, kSecondaryMgc, {},
        {{"param error, pSecondaryMgc is too long\n"}, kMgcSendFail, {"nFlag[%d], pSecondaryMgc[%s]\n", With::FlagValue}, true}};
};
struct Tr104PrimaryMGCPort {
    static constexpr GatewayField<&MgcCfgRecord::usPrimaryPort, Number> h248{
        "pPort", kMgcCommands, kMgcPortBit, kPrimaryMgc, kPort,
        {{"param error, pPort[%d]\n", With::Value}, kMgcSendFail, {"nFlag[%d], pPort[%d]\n", With::FlagValue}, true}};
};
struct Tr104SecondaryMGCPort {
    static constexpr GatewayField<&MgcCfgRecord::usSecondaryPort, Number> h248{
        "pPort", kMgcCommands, kMgcPortBit, kSecondaryMgc, kPort,
        {{"param error, pPort[%d]\n", With::Value}, kMgcSendFail, {"nFlag[%d], pPort[%d]\n", With::FlagValue}, true}};
};
struct Tr104CurrMgcNum {
    static constexpr GatewayField<&MgcCfgRecord::nCurrMgcNum, Number> h248{
        "pCurrMgcNum", kMgcGet, 0, kPrimaryMgc, {}, {{}, nullptr, {"nFlag[%d], pCurrMgcNum[%d]\n", With::FlagValue}}};
};
struct Tr104CurrMgcAddr {
    static constexpr GatewayField<&MgcCfgRecord::aCurrMgcAddr, Text> h248{
        "pCurrMgcAddr", kMgcGet, 0, kPrimaryMgc, {}, {{}, nullptr, {"nFlag[%d], pCurrMgcAddr[%s]\n", With::FlagValue}}};
};
// Under SIP the status of the SIP server, from the port state of a line record asked for line 0.
struct Tr104MgcStatus {
    static constexpr GatewayField<&MgcCfgRecord::nMgcStatus, Mapped<u32>> h248{"pMgcStatus", kMgcGet, 0, kPrimaryMgc,
                                                                              kLinkStatus, {}};
    static constexpr GatewayField<&SipLineRecord::nPortState, Mapped<u32>> sip{
        "pMgcStatus", {cmd::GET_SIP_SERVER_STATUS_ID, 0}, 0, 0, kLinkStatus, {}};
};
struct Tr104MgLocalPort {
    static constexpr GatewayField<&MgLocalPortRecord::usLocalPort, Number> h248{
        "pLocalPort", {cmd::GET_LOCAL_PORT, cmd::SET_LOCAL_PORT}, 0, 0, kPort,
        {{"param error, pLocalPort[%d]\n", With::Value}, "send msg SET_LOCAL_PORT failed\n",
         {"nFlag[%d], pLocalPort[%d]\n", With::FlagValue}, true}};
};
// The MID field has 70 bytes, the caller's buffer 69.
struct Tr104MgId {
    static constexpr GatewayField<&MgIdRecord::aMid, TextOf<TR104_MID_SIZE>> h248{
        "pMgId", kMidCommands, kMidBit, 0, {},
        {{"param error, pMgId is too long\n"}, "send msg SET_MID failed\n", {"nFlag[%d], pMgId[%s]\n", With::FlagValue}, true}};
};
struct Tr104MgRegMode {
    static constexpr GatewayField<&MgIdRecord::nRegMode, Number> h248{
        "pMgRegMode", kMidCommands, kRegModeBit, 0, Number{0, 2},
        {{"param error, pMgRegMode[%d]\n", With::Value}, "send msg SET_MID failed.\n",
         {"nFlag[%d], pMgRegMode[%d]\n", With::FlagValue}, true}};
};
struct Tr104AuthenticationMeth {
    static constexpr GatewayField<&MgAuthRecord::nAuthMethod, Number> h248{
        "pAuthMethId", {cmd::GET_MD5_PARAM, cmd::SET_MD5_PARAM}, 0, 0, Number{0, 1},
        {{"param error, pAuthMethId[%d]\n", With::Value}, "send msg SET_MD5_PARAM failed\n", {}, false}};
};

}  // namespace tr104::rows

TR104_CATALOGUE_H248_MGC(TR104_BIND)

// Under SIP the controller in use is the SIP proxy server in use, as the SIP servers report it (at
// most 65 characters, well within the caller's 140 bytes); a set there does nothing.
TR104_EXPORT int Tr104CurrMgcAddr(int nFlag, char* pCurrMgcAddr) noexcept {
    switch (tr104::param::activeProtocol()) {
        case tr104::param::kProtocolH248: return Tr104CurrMgcAddrH248(nFlag, pCurrMgcAddr);
        case tr104::param::kProtocolSip: return Tr104ActiveSipProxyServer(static_cast<unsigned>(nFlag), pCurrMgcAddr);
        default: return tr104::param::kFailed;
    }
}

// ------------------------------------------------------------------ register

// Register and unregister carry only the controller's (or server's) address, in the address field
// of their record; they are a command, not a value, and take their own arguments.
namespace tr104::h248 {
namespace {

template <auto Addr>
struct Registration {
    u32 registerCmd;
    u32 unregisterCmd;
};

constexpr Registration<&MgcCfgRecord::aPrimaryMgc> kRegisterH248{cmd::REG_MGC, cmd::UNREG_MGC};
constexpr Registration<&SipRegisterRecord::aAddr> kRegisterSip{cmd::SIP_REGISTER_ID, cmd::SIP_UNREGISTER_ID};

template <auto Addr>
int registerWith(const Registration<Addr>& row, Caller fn, int nFlag, const int* pRegister,
                 const char* pMgcAddr) noexcept {
    using Rec = typename MemberOf<Addr>::Record;
    if (valueMissing(fn.fn, pRegister, "pRegister")) return kBadArgument;
    if (valueMissing(fn.fn, pMgcAddr, "pMgcAddr")) return kBadArgument;
    if (nFlag != 1) return badFlag(fn.fn, static_cast<u32>(nFlag));
    if (debugOn()) {
        char shown[kShownTextLimit + 1];
        const std::size_t n = boundedLength(pMgcAddr, kShownTextLimit);
        std::memcpy(shown, pMgcAddr, n);
        shown[n] = '\0';
        debug(fn, "nFlag[%d],*pRegister[%d],pMgcAddr[%s]\n", nFlag, *pRegister, static_cast<const char*>(shown));
    }
    if (*pRegister != 0 && *pRegister != 1) {
        debug(fn, "param error, *pRegister[%d]\n", *pRegister);
        return kBadArgument;
    }
    Rec rec = zeroed<Rec>();
    // An address too long for its field is left out: the request names no controller.
    storeText(rec.*Addr, sizeof(rec.*Addr), pMgcAddr);
    return send(fn.fn, rec, *pRegister == 1 ? row.registerCmd : row.unregisterCmd,
                "send msg REG_MGC or UNREG_MGC failed\n");
}

}  // namespace
}  // namespace tr104::h248

TR104_EXPORT int Tr104MgcRegisterH248(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::h248::registerWith(tr104::h248::kRegisterH248, tr104::Caller("Tr104MgcRegisterH248"), nFlag,
                                     pRegister, pMgcAddr);
}
TR104_EXPORT int Tr104MgcRegisterSip(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::h248::registerWith(tr104::h248::kRegisterSip, tr104::Caller("Tr104MgcRegisterSip"), nFlag,
                                     pRegister, pMgcAddr);
}
TR104_EXPORT int Tr104MgcRegister(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::param::dispatchBoth<Tr104MgcRegisterSip, Tr104MgcRegisterH248>(nFlag, pRegister, pMgcAddr);
}
