#include "support/sim_fixture.hpp"

extern "C" unsigned int gTr104CurrProtocolType;

namespace tr104test {

// The inbound thread may read the protocol at the same time.
void SimFixture::setProtocol(unsigned protocol) { __atomic_store_n(&gTr104CurrProtocolType, protocol, __ATOMIC_RELAXED); }

}  // namespace tr104test
