// The handlers the families give the core: the send handlers of the deferred
// configuration slots and the handlers of the voice process's notifications.
// The table lives above the families (registry.cpp), so the core names none of
// them; a family adds its lines there.
#pragma once

#include <span>

#include "tr104/tr104.h"

namespace tr104::registry {

struct SlotHandler {
    unsigned slot;
    Tr104CfgParamHandler handler;
};

using NotificationHandler = void (*)(VoiceModuleMsg*);
struct Notification {
    unsigned code;
    NotificationHandler handler;
};

std::span<const SlotHandler> slotHandlers() noexcept;
std::span<const Notification> notifications() noexcept;

}  // namespace tr104::registry
