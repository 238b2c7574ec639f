// The rows of the controllers and the gateway's identity (see catalogue.hpp):
// the library binds them, and the simulated voice process serves the gateway
// records' members from them.
#pragma once

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/local.hpp"
#include "tr104/params/h248/kinds.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/tr104.h"

namespace tr104::h248 {

namespace cmd = tr104::cmd;

inline constexpr Commands kMgcCommands{cmd::GET_MGC_CFG_ID, cmd::SET_MGC_CFG_ID};
inline constexpr Commands kMgcGet{cmd::GET_MGC_CFG_ID, 0};
inline constexpr Commands kMidCommands{cmd::GET_MID, cmd::SET_MID};
inline constexpr const char* kMgcSendFail = "send msg SET_MGC_CFG_ID failed\n";
inline constexpr Number kPort{0, 65535};

// The voice process's link status codes as reported: 0 reads 1, 1 reads 2, 2 reads 0, any other 3.
inline constexpr Mapped<u32> kLinkStatus{{{0, 1}, {1, 2}, {2, 0}}, {3, true}, {}, kRefused};

// The values the library keeps for the calling process (mgc.cpp).
extern u32 gProtocolVersion;
extern u32 gMessageFormat;
extern char gEncodingType[TR104_ENCODING_TYPE_SIZE];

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
