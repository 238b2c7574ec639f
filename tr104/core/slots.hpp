// The deferred configuration slots as the parameter families use them. A
// setter stores its piece through storePiece(), which places it, sets its bit
// and sends the record once complete, all under the slot's lock, so that the
// timer thread never sees half a piece and a record is sent once.
//
// Lock order: a slot's lock is taken before the request lock (the handlers
// exchange with the voice process while the slot is locked), never after.
#pragma once

#include <cstdint>
#include <mutex>

#include "tr104/tr104.h"

namespace tr104::core {

enum Slot : unsigned {
    kSlotIpConfig = 0,
    kSlotRegServer = 1,
    kSlotSecondaryRegServer = 2,
    kSlotProxyServer = 3,
    kSlotSecondaryProxyServer = 4,
    kSlotLineAuth = 5,
    kSlotSipVlan = 6,
    kSlotRtpVlan = 7,
    kSlotOutBoundProxyServer = 8,
    kSlotSecondaryOutBoundProxyServer = 9,
};

inline constexpr unsigned kSlotCount = TR104_CFG_PARAM_SLOTS;

// Recursive: a handler, which runs with its slot locked, may call the exported slot functions.
using SlotMutex = std::recursive_mutex;
SlotMutex& slotMutex(unsigned slot) noexcept;

// With the slot's lock held: what tr104CfgParamHandleByTimer does.
int handleByTimerLocked(unsigned slot, IoSemMsgPara* ctx, unsigned char* buffer) noexcept;
// With the slot's lock held: runs the handler on what the slot holds now and empties it; nothing for an
// empty slot. Returns the handler's result (0 when nothing was pending).
int sendPendingLocked(unsigned slot) noexcept;
// With the slot's lock held: empties the slot.
void resetLocked(unsigned slot) noexcept;

// Stores one piece: place(buffer) writes it into the slot's buffer (it may first call
// sendPendingLocked(slot) when the slot holds pieces that must not be mixed with it); bits are set;
// the record goes out when complete. The result is that of tr104CfgParamHandleByTimer.
template <class Place>
int storePiece(unsigned slot, unsigned short bits, Place&& place) noexcept {
    if (slot >= kSlotCount) return -1;
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    std::lock_guard<SlotMutex> lock(slotMutex(slot));
    place(gTr104CfgParamInfo[slot].ParamBuffer);
    gTr104CfgParamInfo[slot].CfgFlag = static_cast<unsigned short>(gTr104CfgParamInfo[slot].CfgFlag | bits);
    return handleByTimerLocked(slot, &ctx, gTr104CfgParamInfo[slot].ParamBuffer);
}

}  // namespace tr104::core
