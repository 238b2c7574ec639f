// The twenty deferred configuration slots and their timers.
//
// A slot's timer may fire while a setter on another thread completes or empties
// the same slot. Each arming of a timer carries a sequence number in its
// argument; under the slot's lock the timer path acts only when the slot is
// still collecting and the sequence is the current one, so a record emptied or
// refilled since its timer started is never sent a second time.
#include "tr104/core/slots.hpp"

#include <array>
#include <cstring>

#include "tr104/ipc/lock_hold.hpp"
#include "tr104/util/debug.hpp"
#include "v2lin.h"


extern "C" {

TR104_API int gTr104CfgParamTimeout = 5000;

// The counts are fixed; the handlers are the families' (tr104/registry), put in when the library is
// loaded. A slot without one has none.
TR104_API Tr104CfgParamInfo gTr104CfgParamInfo[TR104_CFG_PARAM_SLOTS] = {
    {0, {}, 0, nullptr, nullptr, 3},  // IP configuration
    {0, {}, 0, nullptr, nullptr, 2},  // registrar
    {0, {}, 0, nullptr, nullptr, 2},  // secondary registrar
    {0, {}, 0, nullptr, nullptr, 2},  // proxy
    {0, {}, 0, nullptr, nullptr, 2},  // secondary proxy
    {0, {}, 0, nullptr, nullptr, 2},  // line credentials
    {0, {}, 0, nullptr, nullptr, 6},  // signalling VLAN
    {0, {}, 0, nullptr, nullptr, 6},  // media VLAN
    {0, {}, 0, nullptr, nullptr, 2},  // outbound proxy
    {0, {}, 0, nullptr, nullptr, 2},  // secondary outbound proxy
};

}  // extern "C"

namespace tr104::core {
namespace {

constexpr unsigned kSlotBits = 5;  // slot number in the low bits of a timer's argument
static_assert((1u << kSlotBits) >= kSlotCount);
constexpr unsigned kSequenceMask = (1u << (31 - kSlotBits)) - 1;

std::array<SlotMutex, kSlotCount> gSlotMutex;
// Sequence of the current arming of each slot's timer; guarded by the slot's lock.
std::array<unsigned, kSlotCount> gArming{};

WDOG_ID watchdog(unsigned slot) { return static_cast<WDOG_ID>(gTr104CfgParamInfo[slot].wdId); }

bool complete(const Tr104CfgParamInfo& s) {
    const unsigned n = s.nParamCount;
    const unsigned required = n >= 16 ? 0xFFFFu : ((1u << n) - 1u);
    return (s.CfgFlag & required) == required;
}

int onSlotTimer(int argument);

// A handler's run is one series of exchanges: the voice process's current record that it reads for
// the pieces that did not come, and the record that it sends, go under one hold of the request lock,
// so that no other client's change of the record falls between them and is undone.
int runHeld(Tr104CfgParamInfo& s, IoSemMsgPara* ctx, unsigned char* buffer) {
    const tr104::ipc::LockHold hold;
    return s.timeroutFuncHandle(ctx, buffer);
}

void runHandlerLocked(unsigned slot, IoSemMsgPara* ctx, const char* fn, int line) {
    Tr104CfgParamInfo& s = gTr104CfgParamInfo[slot];
    if (s.timeroutFuncHandle == nullptr) {
        if (tr104::debugOn()) Tr104DebugPrint(fn, line, "[%d] timeroutFuncHandle = NULL!\n", slot);
        return;
    }
    (void)runHeld(s, ctx, s.ParamBuffer);
}

}  // namespace

SlotMutex& slotMutex(unsigned slot) noexcept { return gSlotMutex[slot]; }

void resetLocked(unsigned slot) noexcept {
    Tr104CfgParamInfo& s = gTr104CfgParamInfo[slot];
    if (s.wdId != nullptr && wdCancel(watchdog(slot)) != 0)
        TR104_DEBUG("resetTr104CfgParamInfo", "wdCancel timer[%d] Id[%d]failure.\n", slot,
                    static_cast<int>(reinterpret_cast<std::uintptr_t>(s.wdId)));
    s.started = 0;
    std::memset(s.ParamBuffer, 0, sizeof s.ParamBuffer);
    s.CfgFlag = 0;
    gArming[slot] = (gArming[slot] + 1) & kSequenceMask;
}

int handleByTimerLocked(unsigned slot, IoSemMsgPara* ctx, unsigned char* buffer) noexcept {
    static constexpr const char* fn = "tr104CfgParamHandleByTimer";
    Tr104CfgParamInfo& s = gTr104CfgParamInfo[slot];
    if (s.started == 0) {
        gArming[slot] = (gArming[slot] + 1) & kSequenceMask;
        const int argument = static_cast<int>((gArming[slot] << kSlotBits) | slot);
        if (s.wdId != nullptr && wdStart(watchdog(slot), gTr104CfgParamTimeout, onSlotTimer, argument) == 0) {
            s.started = 1;
        } else {
            TR104_DEBUG(fn, "start timer[%d] failure. \n", slot);
        }
    }
    if (!complete(s)) return 0;
    if (s.timeroutFuncHandle == nullptr) {
        TR104_DEBUG(fn, "[%d] timeroutFuncHandle = NULL!\n", slot);
        resetLocked(slot);
        return 0;
    }
    const int rc = runHeld(s, ctx, buffer);
    resetLocked(slot);
    if (rc == -1) {
        TR104_DEBUG(fn, "set Param timeout failed.\n");
        return -1;
    }
    return 0;
}

int sendPendingLocked(unsigned slot) noexcept {
    Tr104CfgParamInfo& s = gTr104CfgParamInfo[slot];
    if (s.CfgFlag == 0) return 0;
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    const int rc = s.timeroutFuncHandle != nullptr ? runHeld(s, &ctx, s.ParamBuffer) : 0;
    resetLocked(slot);
    return rc;
}

namespace {

// The timer path of timerHandleFunc, for one arming of the slot's timer.
int timerPathLocked(unsigned slot, const char* fn) {
    if (tr104::debugOn()) Tr104DebugPrint(fn, __LINE__, "nCfgParamTimerType[%d]\n", slot);
    IoSemMsgPara ctx;
    if (tr104MsgConstruct(&ctx) != 0) {
        TR104_DEBUG(fn, "construct msg fail!\n");
        return -2;
    }
    runHandlerLocked(slot, &ctx, fn, __LINE__);
    resetLocked(slot);
    return 0;
}

int onSlotTimer(int argument) {
    const unsigned slot = static_cast<unsigned>(argument) & ((1u << kSlotBits) - 1);
    const unsigned arming = static_cast<unsigned>(argument) >> kSlotBits;
    if (slot >= kSlotCount) return 0;
    std::lock_guard<SlotMutex> lock(gSlotMutex[slot]);
    // Emptied, or refilled and re-armed, since this arming: nothing to do.
    if (gTr104CfgParamInfo[slot].started == 0 || gArming[slot] != arming) return 0;
    return timerPathLocked(slot, "timerHandleFunc");
}

}  // namespace
}  // namespace tr104::core

using namespace tr104::core;

extern "C" TR104_API int constructTr104CfgParamInfo(void) noexcept {
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
        std::lock_guard<SlotMutex> lock(gSlotMutex[slot]);
        Tr104CfgParamInfo& s = gTr104CfgParamInfo[slot];
        std::memset(s.ParamBuffer, 0, sizeof s.ParamBuffer);
        if (s.wdId == nullptr) s.wdId = wdCreate();
        if (s.wdId == nullptr) {
            std::printf("wdCreate timer[%d] is NULL \n", slot);
            return -1;
        }
    }
    CodecListUnitConfigInit();
    return 0;
}

extern "C" TR104_API void resetTr104CfgParamInfo(unsigned int nSlot) noexcept {
    if (nSlot >= kSlotCount) return;
    std::lock_guard<SlotMutex> lock(gSlotMutex[nSlot]);
    resetLocked(nSlot);
}

extern "C" TR104_API unsigned short getTr104CfgParamInfoCfgFlag(unsigned int nSlot) noexcept {
    if (nSlot >= kSlotCount) return 0;
    std::lock_guard<SlotMutex> lock(gSlotMutex[nSlot]);
    return gTr104CfgParamInfo[nSlot].CfgFlag;
}

extern "C" TR104_API int appendTr104CfgParamInfoCfgFlag(unsigned int nSlot, unsigned short usBits) noexcept {
    if (nSlot >= kSlotCount) return 0;
    std::lock_guard<SlotMutex> lock(gSlotMutex[nSlot]);
    gTr104CfgParamInfo[nSlot].CfgFlag = static_cast<unsigned short>(gTr104CfgParamInfo[nSlot].CfgFlag | usBits);
    return 0;
}

extern "C" TR104_API unsigned char* getTr104CfgParamInfoParamBuffer(unsigned int nSlot) noexcept {
    if (nSlot >= kSlotCount) return nullptr;
    return gTr104CfgParamInfo[nSlot].ParamBuffer;
}

extern "C" TR104_API int tr104CfgParamHandleByTimer(unsigned int nSlot, IoSemMsgPara* pIoSemMsgPara,
                                                    unsigned char* pParamBuffer) noexcept {
    if (nSlot >= kSlotCount) return 0;
    std::lock_guard<SlotMutex> lock(gSlotMutex[nSlot]);
    return handleByTimerLocked(nSlot, pIoSemMsgPara, pParamBuffer);
}

extern "C" TR104_API int timerHandleFunc(int nSlot) noexcept {
    if (nSlot < 0 || static_cast<unsigned>(nSlot) >= kSlotCount) return 0;
    const auto slot = static_cast<unsigned>(nSlot);
    std::lock_guard<SlotMutex> lock(gSlotMutex[slot]);
    return timerPathLocked(slot, "timerHandleFunc");
}
