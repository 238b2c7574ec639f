// The gateway's own device settings: the private management channel's
// address and switches, the voice LED, the POS and IPT number lists, and the
// voice operation (register, unregister, restart).
#include <cstdio>
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/dispatch/restart.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/device/catalogue.hpp"
#include "tr104/params/device/records.hpp"
#include "tr104/params/device/rows.hpp"
#include "tr104/util/settings.hpp"

namespace tr104::device {
namespace {

using namespace ::tr104::param;
namespace cmd = tr104::cmd;
using tr104::NumberListRecord;

// The characters of a dialled number: DTMF digits.
bool dtmf(char c) noexcept {
    return (c >= '0' && c <= '9') || c == '*' || c == '#' || (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd');
}

struct NumberList {
    const char* fn;  // the exported function, for its lines
    const char* nullLine;
    bool entryLine;
    u32 getCmd;
    u32 addCmd;
    u32 deleteCmd;
    Format<u32> getFail;
    Format<u32, const char*, int> trace;
    const char* sendFail;
    int (*check)(const char*) noexcept;
};

// 1 valid, 0 invalid or null, -2 longer than 20 characters.
int checkNumber(const char* fn, const char* number, const char* tooLong, const char* invalid) noexcept {
    if (number == nullptr) return 0;
    if (strnlen(number, tr104::kNumberFieldSize) > tr104::kNumberLimit) {
        say(Caller(fn), tooLong);
        return kBadArgument;
    }
    for (const char* p = number; *p != '\0'; ++p)
        if (!dtmf(*p)) {
            say(Caller(fn), invalid);
            return 0;
        }
    return 1;
}

// Get (0) entry nLocate[2] of the list into the caller's 21-byte number and its type; add (1) or
// delete (2) one number, or every number with a delete without one.
int numberList(const NumberList& list, u32 nFlag, char* number, char* type, const u32* nLocate) noexcept {
    const Caller fn(list.fn);
    if (type == nullptr || (number == nullptr && nFlag <= 1)) {
        say(fn, list.nullLine);
        return kBadArgument;
    }
    const u32 entry = nLocate != nullptr ? nLocate[2] : 0;
    if (list.entryLine)
        debug(fn, Format<u32, const char*, int, u32>("nFlag[%d], pPosNum[%s], pPosType[%c] nLocate[2]=%d\n"), nFlag,
              nFlag == kGet ? "" : number != nullptr ? static_cast<const char*>(number) : "(null)",
              nFlag == kGet ? ' ' : static_cast<int>(*type), entry);
    NumberListRecord rec = zeroed<NumberListRecord>();
    if (nFlag == kGet) {
        rec.ucEntry = static_cast<std::uint8_t>(entry);
        IoSemMsgPara ctx;
        tr104MsgInit(&ctx);
        if (CfgPreHandleGetParam(&ctx, &rec, sizeof rec, list.getCmd) != 0) {
            debug(fn, list.getFail, entry);
            return kFailed;
        }
        if (entry == 0 || entry > tr104::kNumberEntries || entry > rec.ucEntry) {
            number[0] = '\0';
            *type = 0;
        } else {
            (void)copyTextOut(number, tr104::kNumberFieldSize, rec.aNumber[entry - 1], tr104::kNumberLimit);
            *type = rec.aType[entry - 1];
        }
        debug(fn, list.trace, entry, static_cast<const char*>(number), static_cast<int>(*type));
        return kOk;
    }
    if (nFlag != kSet && nFlag != 2) return badFlag(fn.fn, nFlag);
    if (number != nullptr) {
        if (list.check(number) != 1) return kBadArgument;
        rec.ucLength = static_cast<std::uint8_t>(std::strlen(number));
        std::memcpy(rec.aNumber[0], number, rec.ucLength);
        rec.aType[0] = *type;
    } else {
        rec.ulDeleteAll = 1;
    }
    return send(fn.fn, rec, nFlag == kSet ? list.addCmd : list.deleteCmd, list.sendFail);
}

constexpr NumberList kPos{"Tr104PosParamConfig", "param error, pPosNum or pPosType is null\n", true,
                          cmd::GET_POS_NUM_ID, cmd::ADD_POS_NUM_ID, cmd::DEL_POS_NUM_ID,
                          "get the [%d] pos num failed.\n", "\n get the [%d] pos num [%s] pos type[%c]\n",
                          "set POS num msg snd failed.\n", checkPosNumValid};
constexpr NumberList kIpt{"Tr104IptParamConfig", "param error, pIptNum or pIptType is null\n", false,
                          cmd::GET_IPT_NUM_ID, cmd::ADD_IPT_NUM_ID, cmd::DEL_IPT_NUM_ID,
                          "get the [%d] ipt num failed.\n", "\n get the [%d] ipt num [%s] ipt type[%c]\n",
                          "set IPT num msg snd failed.\n", checkIptNumValid};

// The voice operation: register (0) or unregister (1) with the media gateway controller, or restart
// the gateway (2). Write-only.
struct VoiceOperation {};

int run(const VoiceOperation&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pOperation")) return kBadArgument;
    if (nFlag != kSet) {
        TR104_DEBUG(fn.fn, "param error, nFlag=%d\n", nFlag);
        return kBadArgument;
    }
    switch (*value) {
        case 0:
        case 1: {
            // The registration command dispatches by protocol itself.
            int reg = *value == 0 ? 1 : 0;
            return Tr104MgcRegister(1, &reg, "");
        }
        case 2:
            std::printf("[%s] system reboot...\n", "Tr104VoiceOperation");
            std::fflush(stdout);
            pauseMs(settings::rebootWaitMs());
            return runRestartCommand() ? kOk : kFailed;
        default:
            TR104_DEBUG(fn.fn, "param error, *pOperation=%d\n", *value);
            return kBadArgument;
    }
}

}  // namespace
}  // namespace tr104::device


TR104_CATALOGUE_DEVICE(TR104_BIND)

using namespace tr104::device;
namespace cmd = tr104::cmd;

extern "C" TR104_API int Tr104VoiceOperation(unsigned int nFlag, unsigned int* pOperation) noexcept {
    return run(VoiceOperation{}, tr104::Caller("Tr104VoiceOperation"), nFlag, pOperation, nullptr);
}

// The OLT and ONU numbers are taken as their low-order bytes; the address's bytes go as they lie.
extern "C" TR104_API int VoipPrivateIpCfg(unsigned int nOltNo, unsigned int nOnuNo, unsigned int ulIpAddr) noexcept {
    static constexpr const char* fn = "VoipPrivateIpCfg";
    tr104::PrivateIpRecord rec = zeroed<tr104::PrivateIpRecord>();
    rec.ucOltNo = static_cast<std::uint8_t>(nOltNo);
    rec.ucOnuNo = static_cast<std::uint8_t>(nOnuNo);
    std::memcpy(rec.aIpAddr, &ulIpAddr, sizeof rec.aIpAddr);
    TR104_DEBUG(fn, "enter OLTNo=%d ONUNo=%d ip=0x%x\r\n", rec.ucOltNo, rec.ucOnuNo, ulIpAddr);
    if (send(fn, rec, cmd::SET_PRI_IP_CFG_ID, nullptr) != kOk) {
        std::printf("\r\nmsgSndAndRcv SET_PRI_IP_CFG_ID return failed.\r");
        return kFailed;
    }
    return kOk;
}

// The voice LED: 0 (reply 1), 2 (reply 2), 1 (reply 0), -1 for any other reply or a failed get.
extern "C" TR104_API int get_act_led(void) noexcept {
    static constexpr const char* fn = "get_act_led";
    TR104_DEBUG(fn, "enter \r\n");
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    std::uint32_t word = 1;
    if (CfgPreHandleGetParam(&ctx, &word, sizeof word, cmd::GET_VOIP_LED_STATUS_ID) != 0) {
        TR104_DEBUG(fn, "\r\n get voip led status failed.\r\n");
        return kFailed;
    }
    const int state = word == 1 ? 0 : word == 2 ? 2 : word == 0 ? 1 : -1;
    TR104_DEBUG(fn, "return %d \r\n", state);
    return state;
}

extern "C" TR104_API int checkPosNumValid(const char* pPosNum) noexcept {
    return checkNumber("checkPosNumValid", pPosNum, "phone number too long! \n", "Invalid phone number! \n");
}

extern "C" TR104_API int checkIptNumValid(const char* pIptNum) noexcept {
    return checkNumber("checkIptNumValid", pIptNum, "IPT number too long! \n", "Invalid IPT number! \n");
}

extern "C" TR104_API int checkPOSorIPTTypeValid(const char* pType) noexcept { return pType != nullptr ? 1 : 0; }

extern "C" TR104_API int Tr104PosParamConfig(unsigned int nFlag, char* pPosNum, char* pPosType,
                                             unsigned int* nLocate) noexcept {
    return numberList(kPos, nFlag, pPosNum, pPosType, nLocate);
}

extern "C" TR104_API int Tr104IptParamConfig(unsigned int nFlag, char* pIptNum, char* pIptType,
                                             unsigned int* nLocate) noexcept {
    return numberList(kIpt, nFlag, pIptNum, pIptType, nLocate);
}
