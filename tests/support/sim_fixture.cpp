#include "support/sim_fixture.hpp"

extern "C" unsigned int gTr104CurrProtocolType;

namespace tr104test {

void SimFixture::setProtocol(unsigned protocol) { gTr104CurrProtocolType = protocol; }

}  // namespace tr104test
