// The families' slot and notification handlers, in one table. The slot
// handlers are put into their slots when the library is loaded, before any
// caller can store a piece.
#include "tr104/registry/registry.hpp"

namespace tr104::registry {
namespace {

constexpr SlotHandler kSlotHandlers[] = {
    {0, setIpConfig},
    {1, setRegServer},
    {2, setSecondaryRegServer},
    {3, setProxyServer},
    {4, setSecondaryProxyServer},
    {5, setLineAuthCfg},
    {6, setSipVlanParam},
    {7, setRtpVlanParam},
    {8, setOutBoundProxyServer},
    {9, setSecondaryOutBoundProxyServer},
};

constexpr Notification kNotifications[] = {
    {0x4007, Tr104RegParamsChangeNotify},
    {0x400B, Tr104ProxyParamsChangeNotify},
    {0x40CC, Tr104LineTelNumChangeNotify},
    {0x40CF, Tr104LineAuthParamsChangeNotify},
};

const bool gInstalled = [] {
    for (const SlotHandler& h : kSlotHandlers) gTr104CfgParamInfo[h.slot].timeroutFuncHandle = h.handler;
    return true;
}();

}  // namespace

std::span<const SlotHandler> slotHandlers() noexcept { return kSlotHandlers; }
std::span<const Notification> notifications() noexcept { return kNotifications; }

}  // namespace tr104::registry
