// The capability commands: constants of the simulated gateway.
#include "tr104/commands/capabilities.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {
namespace cmd = tr104::cmd;
struct Capability {
    std::uint32_t cmd;
    std::uint32_t value;
};
constexpr Capability kCapabilities[] = {
    {cmd::GET_PROFILE_NUMBER_ID, 1},
    {cmd::GET_MAX_COUNT_PER_PROFILE_ID, 2},
    {cmd::GET_MAX_SESSIONS_PER_LINE_ID, 2},
    {cmd::GET_MAX_SESSIONS_ALL_LINES_ID, 4},
    {cmd::GET_RTCP_FLAG_ID, 1},
    {cmd::GET_RTP_REDUNDANCY_FLAG_ID, 0},
    {cmd::GET_VLAN_TAG_COUPLED_FLAG_ID, 1},
    {cmd::GET_FAX_T38_FLAG_ID, 1},
    {cmd::GET_FAX_PASS_THROUGH_FLAG_ID, 1},
    {cmd::GET_MODEM_PASS_THROUGH_FLAG_ID, 1},
    {cmd::GET_DIGIT_MAP_FLAG_ID, 1},
    {cmd::GET_NUMBERING_PLAN_FLAG_ID, 0},
    {cmd::H248_GET_MAX_SESSIONS_PER_LINE_ID, 1},
    {cmd::H248_GET_MAX_SESSIONS_ALL_LINES_ID, 2},
    {cmd::H248_GET_RTCP_FLAG_ID, 1},
    {cmd::H248_GET_RTP_REDUNDANCY_FLAG_ID, 0},
    {cmd::H248_GET_VLAN_TAG_COUPLED_FLAG_ID, 1},
};
}  // namespace

void installCapabilities(Store& store) {
    for (const Capability& c : kCapabilities) {
        const std::uint32_t value = c.value;
        store.on(c.cmd, [value](const Request&, Reply& reply) {
            reply.set(value);
            return true;
        });
    }
}

}  // namespace tr104sim
