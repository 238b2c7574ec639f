// The families' slot and notification handlers, in one table. The slot
// handlers are put into their slots when the library is loaded, before any
// caller can store a piece.
#include "tr104/registry/registry.hpp"

#include "tr104/commands/commands.hpp"
#include "tr104/core/slots.hpp"

namespace tr104::registry {
namespace {

constexpr SlotHandler kSlotHandlers[] = {
    {core::kSlotIpConfig, setIpConfig},
    {core::kSlotRegServer, setRegServer},
    {core::kSlotSecondaryRegServer, setSecondaryRegServer},
    {core::kSlotProxyServer, setProxyServer},
    {core::kSlotSecondaryProxyServer, setSecondaryProxyServer},
    {core::kSlotLineAuth, setLineAuthCfg},
    {core::kSlotSipVlan, setSipVlanParam},
    {core::kSlotRtpVlan, setRtpVlanParam},
    {core::kSlotOutBoundProxyServer, setOutBoundProxyServer},
    {core::kSlotSecondaryOutBoundProxyServer, setSecondaryOutBoundProxyServer},
};

constexpr Notification kNotifications[] = {
    {cmd::REGISTRAR_CFG_CHANGED_ID, Tr104RegParamsChangeNotify},
    {cmd::PROXY_CFG_CHANGED_ID, Tr104ProxyParamsChangeNotify},
    {cmd::TEL_NUM_CHANGED_ID, Tr104LineTelNumChangeNotify},
    {cmd::USER_AUTHOR_CHANGED_ID, Tr104LineAuthParamsChangeNotify},
};

const bool gInstalled = [] {
    for (const SlotHandler& h : kSlotHandlers) gTr104CfgParamInfo[h.slot].timeroutFuncHandle = h.handler;
    return true;
}();

}  // namespace

std::span<const SlotHandler> slotHandlers() noexcept { return kSlotHandlers; }
std::span<const Notification> notifications() noexcept { return kNotifications; }

}  // namespace tr104::registry
