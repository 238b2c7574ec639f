// The refused sends of the gateway tests: the one file of this program that
// replaces the send of a message.
#include <memory>

#include "h248/h248_fixture.hpp"
#include "support/send_failure.hpp"

namespace tr104test {

namespace {
std::unique_ptr<SendFailure> gFailure;
}

RefusedSend::RefusedSend(std::uint32_t cmd) { gFailure = std::make_unique<SendFailure>(cmd); }
RefusedSend::~RefusedSend() { gFailure.reset(); }
int RefusedSend::refused() const { return gFailure ? gFailure->refused() : 0; }

}  // namespace tr104test
