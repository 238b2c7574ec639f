// The routed dispatch: a common function that calls functions of another
// parameter, with nullptr for a protocol that has none.
#include <gtest/gtest.h>

#include "support/records.hpp"
#include "tr104/kinds/bind.hpp"

namespace {

void setProtocol(unsigned protocol) { __atomic_store_n(&gTr104CurrProtocolType, protocol, __ATOMIC_RELAXED); }

int onSip(unsigned nFlag, unsigned* value) noexcept {
    *value = 4;
    return static_cast<int>(nFlag);
}
int onH248(unsigned, unsigned* value) noexcept {
    *value = 2;
    return 0;
}

TEST(RoutedDispatch, CallsTheFunctionOfTheActiveProtocol) {
    using tr104::param::dispatchRouted;
    unsigned value = 0;
    setProtocol(tr104test::kSip);
    EXPECT_EQ((dispatchRouted<&onSip, &onH248>(0u, &value)), 0);
    EXPECT_EQ(value, 4u);
    setProtocol(tr104test::kH248);
    EXPECT_EQ((dispatchRouted<&onSip, &onH248>(0u, &value)), 0);
    EXPECT_EQ(value, 2u);
    value = 9;
    EXPECT_EQ((dispatchRouted<&onSip, nullptr>(0u, &value)), -1);
    EXPECT_EQ(value, 9u);
    setProtocol(0);
    EXPECT_EQ((dispatchRouted<&onSip, &onH248>(0u, &value)), -1);
    EXPECT_EQ(value, 9u);
}

}  // namespace
