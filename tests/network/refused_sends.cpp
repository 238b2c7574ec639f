// The one source of the voice WAN tests that defines the test program's msgsnd.
#include "support/send_failure.hpp"

#include "network/network_fixture.hpp"

namespace nettest {

struct RefusedSends::Impl {
    explicit Impl(unsigned cmd) : failure(cmd) {}
    tr104test::SendFailure failure;
};

RefusedSends::RefusedSends(unsigned cmd) : impl_(std::make_unique<Impl>(cmd)) {}
RefusedSends::~RefusedSends() = default;
int RefusedSends::refused() const { return impl_->failure.refused(); }

}  // namespace nettest
