// The refused sends of the media tests: the one place of this program that
// replaces the send of a message.
#include "media_fixture.hpp"
#include "support/send_failure.hpp"

namespace mediatest {

namespace {
std::unique_ptr<tr104test::SendFailure> gFailure;
}

RefusedSends::RefusedSends(std::uint32_t cmd) { gFailure = std::make_unique<tr104test::SendFailure>(cmd); }
RefusedSends::~RefusedSends() { gFailure.reset(); }
int RefusedSends::refused() const { return gFailure ? gFailure->refused() : 0; }

}  // namespace mediatest
