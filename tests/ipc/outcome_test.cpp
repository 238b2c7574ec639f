// The calling thread's outcome of its last exchange: what each end of an
// exchange leaves there, cleared on request, and kept apart per thread.
#include <gtest/gtest.h>

#include <thread>

#include "support/sim_fixture.hpp"
#include "tr104/tr104_ext.h"

namespace {

using tr104sim::Rule;

class Outcome : public tr104test::SimFixture {
protected:
    // One exchange of cmd; its result and the outcome it left.
    static std::pair<int, int> exchange(unsigned cmd, unsigned ifNeedResponse = 0) {
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd = cmd;
        Tr104ClearLastExchangeOutcome();
        const int rc = msgSndAndRcvSem(&ctx, ifNeedResponse);
        return {rc, Tr104LastExchangeOutcome()};
    }
};

TEST_F(Outcome, EachEndOfAnExchangeIsNamed) {
    openClient(5);
    const unsigned word = 7;
    sim.setRule(0x4070, Rule::reply(&word, sizeof word));
    sim.setRule(0x4071, Rule::failureMarker());
    sim.setRule(0x4072, Rule::silence());
    const struct {
        unsigned cmd;
        unsigned ifNeedResponse;
        bool ok;
        int outcome;
    } cases[] = {
        {0x4070, 0, true, TR104_OUTCOME_ANSWERED},
        {0x4071, 0, false, TR104_OUTCOME_REFUSED},
        {0x4072, 0, false, TR104_OUTCOME_NO_ANSWER},
        {0x4072, 1, true, TR104_OUTCOME_SENT},
    };
    for (const auto& c : cases) {
        const auto [rc, outcome] = exchange(c.cmd, c.ifNeedResponse);
        EXPECT_EQ(rc >= 0, c.ok) << std::hex << c.cmd;
        EXPECT_EQ(outcome, c.outcome) << std::hex << c.cmd;
    }
    Tr104ClearLastExchangeOutcome();
    EXPECT_EQ(Tr104LastExchangeOutcome(), TR104_OUTCOME_NONE);
}

TEST_F(Outcome, ARequestQueueThatIsGoneAndCannotBeReopenedIsNotSent) {
    openClient(5);
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x4070;
    ctx.nSndQueueId = -1;  // an id that never was this process's is not replaced
    Tr104ClearLastExchangeOutcome();
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), -1);
    EXPECT_EQ(Tr104LastExchangeOutcome(), TR104_OUTCOME_NOT_SENT);
}

TEST_F(Outcome, EachThreadHasItsOwn) {
    openClient(5);
    sim.setRule(0x4071, Rule::failureMarker());
    ASSERT_EQ(exchange(0x4071).second, TR104_OUTCOME_REFUSED);
    int other = -1;
    std::thread([&] { other = Tr104LastExchangeOutcome(); }).join();
    EXPECT_EQ(other, TR104_OUTCOME_NONE);
    EXPECT_EQ(Tr104LastExchangeOutcome(), TR104_OUTCOME_REFUSED);
}

TEST(LibraryVersion, IsTheProjectsVersion) { EXPECT_STREQ(Tr104LibraryVersion(), "1.0.0"); }

}  // namespace
