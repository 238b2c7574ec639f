// The rows of the heartbeat, the transaction timers and the registration (see
// catalogue.hpp): the library binds them, and the simulated voice process
// serves the gateway records' members from them.
#pragma once

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/local.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/params/h248/kinds.hpp"
#include "tr104/params/h248/records.hpp"

namespace tr104::h248 {

namespace cmd = tr104::cmd;

inline constexpr Commands kAlive{cmd::GET_ALIVE_PARAM, cmd::SET_ALIVE_PARAM};
inline constexpr Commands kTrans{cmd::GET_TRANS_TIME, cmd::SET_TRANS_TIME};
inline constexpr const char* kAliveSendFail = "send msg SET_ALIVE_PARAM failed\n";
inline constexpr const char* kTransSendFail = "send msg SET_TRANS_TIME failed\n";

// The values the library keeps for the calling process (timers.cpp).
extern u32 gLongTimer;
extern u32 gPendingTimer;
extern u32 gRegisterFlag;

}  // namespace tr104::h248

namespace tr104::rows {

using namespace tr104::h248;
using tr104::AliveParamRecord;
using tr104::RegMgRecord;
using tr104::TransTimeRecord;

struct Tr104HeartbeatMode {
    static constexpr GatewayField<&AliveParamRecord::nMode, Number> h248{
        "pHeartbeatMode", kAlive, kAliveModeBit, 0, Number{0, 2},
        texts({"param error, pHeartbeatMode[%d]\n", With::Value}, kAliveSendFail,
              {"nFlag[%d], pHeartbeatMode[%d]\n", With::FlagValue})};
};
struct Tr104HeartbeatCycle {
    static constexpr GatewayField<&AliveParamRecord::nCycle, Number> h248{
        "pHeartbeatCycle", kAlive, kAliveCycleBit, 0, Number{1, 65535},
        texts({"param error, pHeartbeatCycle[%d]\n", With::Value}, kAliveSendFail,
              {"nFlag[%d], pHeartbeatCycle[%d]\n", With::FlagValue})};
};
struct Tr104HeartbeatCount {
    static constexpr GatewayField<&AliveParamRecord::nCount, Number> h248{
        "pHeartbeatCount", kAlive, kAliveCountBit, 0, Number{1, 65535},
        texts({"param error, pHeartbeatCount[%d]\n", With::Value}, kAliveSendFail,
              {"nFlag[%d], pHeartbeatCount[%d]\n", With::FlagValue})};
};
// The format is one byte of the record.
struct Tr104HeartbeatFormat {
    static constexpr GatewayField<&AliveParamRecord::ucFormat, Number> h248{
        "pHeartbeatFormat", kAlive, kAliveFormatBit, 0, Number{0, 1},
        texts({"param error, pHeartbeatFormat[%d]\n", With::Value}, kAliveSendFail,
              {"nFlag[%d], pHeartbeatFormat[%d]\n", With::FlagValue})};
};
// Answered by the library under every protocol.
struct Tr104HeartbeatFlag {
    static constexpr Constant common{"pHeartbeatFlag", 1};
};

struct Tr104RetranTimerInitial {
    static constexpr GatewayField<&TransTimeRecord::nRetranTimerInitial, Scaled<1000>> h248{
        "pRetranTime", kTrans, kTransInitialBit, 0, Scaled<1000>{1, 20},
        texts({"param error, pRetranTime[%d]\n", With::Value}, kTransSendFail,
              {"nFlag[%d], pRetranTime[%d]\n", With::FlagValue})};
};
struct Tr104RetransmissionCycle {
    static constexpr GatewayField<&TransTimeRecord::nRetransmissionCycle, Scaled<1000>> h248{
        "pRetransmissionCycle", kTrans, kTransCycleBit, 0, Scaled<1000>{1, 20},
        texts({"param error, pRetransmissionCycle[%d]\n", With::Value}, kTransSendFail,
              {"nFlag[%d], pRetransmissionCycle[%d]\n", With::FlagValue})};
};
struct Tr104RetransmissionTime {
    static constexpr GatewayField<&TransTimeRecord::nRetransmissionTime, Scaled<1000>> h248{
        "pRetransmissionTime", kTrans, kTransTimeBit, 0, Scaled<1000>{1, 60},
        texts({"param error, pRetransmissionTime[%d]\n", With::Value}, kTransSendFail,
              {"nFlag[%d], pRetransmissionTime[%d]\n", With::FlagValue})};
};
struct Tr104MaxRetranCount {
    static constexpr GatewayField<&TransTimeRecord::nMaxRetranCount, Number> h248{
        "pMaxRetranCount", kTrans, kTransMaxCountBit, 0, Number{1, 65535},
        texts({"param error, pMaxRetranCount[%d]\n", With::Value}, kTransSendFail,
              {"nFlag[%d], pMaxRetranCount[%d]\n", With::FlagValue})};
};
struct Tr104ThreeHandShakeEnable {
    static constexpr GatewayField<&TransTimeRecord::nThreeHandShake, Number> h248{
        "pHandShakeFlag", kTrans, kTransHandShakeBit, 0, Number{0, 1},
        texts({"param error, pHandShakeFlag[%d]\n", With::Value}, kTransSendFail,
              {"nFlag[%d], pHandShakeFlag[%d]\n", With::FlagValue})};
};

struct Tr104MgRegisterCycle {
    static constexpr GatewayField<&RegMgRecord::nRegisterCycle, Number> h248{
        "pRegisterCycle", {cmd::GET_REGMG_PARAM, cmd::SET_REGMG_PARAM}, 0, 0, Number{1, 300},
        texts({"param error, pRegisterCycle[%d]\n", With::Value}, "send msg SET_REGMG_PARAM failed\n",
              {"nFlag[%d], pRegisterCycle[%d]\n", With::FlagValue})};
};

struct Tr104LongTimer {
    static constexpr ClientWord h248{"pLongTime", &gLongTimer, 0xFFFFFFFFu, {}, {},
                                     {"nFlag[%d], pLongTime[%d]\n", With::FlagValue}, true};
};
struct Tr104PendingTimer {
    static constexpr ClientWord h248{"pPendingTime", &gPendingTimer, 0xFFFFFFFFu, {}, {},
                                     {"nFlag[%d], pPendingTime[%d]\n", With::FlagValue}, true};
};
// The register flag is only kept: registering is Tr104MgcRegister's.
struct Tr104MgRegister {
    static constexpr ClientWord h248{"pRegisterFlag", &gRegisterFlag, 1, {},
                                     {"param error, pRegisterFlag[%d]\n", With::Value},
                                     {"nFlag[%d], pRegisterFlag[%d]\n", With::FlagValue}, true};
};

}  // namespace tr104::rows
