// The capability commands: constants of the simulated gateway.
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {
// Registers one handler per table row, which answers its command with the row's fixed value
// whatever the request holds; each handler keeps its own copy of the value, and no command here
// changes it.
struct Capability {
    std::uint32_t cmd;
    std::uint32_t value;
};
constexpr Capability kCapabilities[] = {
    {0x5E, 1},   {0x5F, 2},   {0x4070, 2}, {0x4071, 4}, {0x4072, 1}, {0x4073, 0}, {0x4074, 1},
    {0x4075, 1}, {0x4076, 1}, {0x4077, 1}, {0x4078, 1}, {0x4079, 0}, {0x306A, 1}, {0x306B, 2},
    {0x306C, 1}, {0x306D, 0}, {0x306E, 1},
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
