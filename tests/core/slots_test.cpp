// Deferred configuration slots: a record is sent once, either when its last
// piece arrives or when the slot's timer runs out, with whatever pieces came.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"
#include "v2lin.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr unsigned kSlot = 3;           // two pieces
constexpr unsigned kTestCmd = 0x4008;   // what the test handler sends

std::atomic<int> gHandlerCalls{0};
std::atomic<int> gHandlerResult{0};
std::function<void()> gDuringHandler;

// Sends the slot's buffer as one request, as the real handlers do.
int testHandler(IoSemMsgPara* ctx, unsigned char* buffer) {
    ++gHandlerCalls;
    if (gDuringHandler) gDuringHandler();
    ctx->cmd = kTestCmd;
    std::memcpy(ctx->aRequest, buffer, 16);
    msgSndAndRcvSem(ctx, 1);
    return gHandlerResult;
}

// A setter of one piece: its word at offset 4 * bit, and its bit.
int storePiece(unsigned slot, unsigned bit, std::uint32_t value) {
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    unsigned char* buffer = getTr104CfgParamInfoParamBuffer(slot);
    std::memcpy(buffer + 4 * bit, &value, sizeof value);
    appendTr104CfgParamInfoCfgFlag(slot, static_cast<unsigned short>(1u << bit));
    return tr104CfgParamHandleByTimer(slot, &ctx, buffer);
}

class Slots : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        ASSERT_EQ(Tr104VoiceCfgInit(5), 0);
        gTr104CfgParamInfo[kSlot].timeroutFuncHandle = testHandler;
        gHandlerCalls = 0;
        gHandlerResult = 0;
        gDuringHandler = nullptr;
    }
    WDOG_ID watchdog() const { return static_cast<WDOG_ID>(gTr104CfgParamInfo[kSlot].wdId); }
    std::uint32_t sentWord(int index) const {
        const auto reqs = sim.requestsFor(kTestCmd);
        std::uint32_t w = 0;
        if (!reqs.empty()) std::memcpy(&w, reqs.back().payload.data() + 4 * index, sizeof w);
        return w;
    }
};

TEST_F(Slots, CompleteRecordIsSentOnceWhenTheLastPieceArrives) {
    EXPECT_EQ(storePiece(kSlot, 0, 111), 0);
    EXPECT_EQ(gTr104CfgParamInfo[kSlot].started, 1u);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 1);
    EXPECT_EQ(gHandlerCalls, 0);
    EXPECT_EQ(storePiece(kSlot, 1, 222), 0);
    EXPECT_EQ(gHandlerCalls, 1);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    EXPECT_EQ(sentWord(0), 111u);
    EXPECT_EQ(sentWord(1), 222u);
    // The timer was cancelled and the slot emptied.
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 0);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 0);
    EXPECT_EQ(gTr104CfgParamInfo[kSlot].started, 0u);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.requestsFor(kTestCmd).size(), 1u);
}

TEST_F(Slots, TimerSendsWhatCameWithZerosForTheMissingPieces) {
    gTr104CfgParamTimeout = 200;
    const auto start = Clock::now();
    EXPECT_EQ(storePiece(kSlot, 1, 222), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 3s));
    EXPECT_GE(Clock::now() - start, 200ms);
    EXPECT_EQ(gHandlerCalls, 1);
    EXPECT_EQ(sentWord(0), 0u);
    EXPECT_EQ(sentWord(1), 222u);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 0);
    EXPECT_EQ(gTr104CfgParamInfo[kSlot].started, 0u);
}

// The real deferral: a second piece 4 s after the first does not push the deadline.
TEST_F(Slots, RealDeferralCountsFromTheFirstPiece) {
    ASSERT_EQ(gTr104CfgParamTimeout, 5000);
    const auto start = Clock::now();
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    std::this_thread::sleep_for(4000ms);
    EXPECT_EQ(storePiece(kSlot, 0, 2), 0);  // the same piece again: overwrites, still incomplete
    EXPECT_EQ(gHandlerCalls, 0);
    ASSERT_TRUE(sim.waitForRequests(1, 3s));
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 5000ms);
    EXPECT_LT(took, 6500ms);
    EXPECT_EQ(sentWord(0), 2u);
}

TEST_F(Slots, TimerFiringWhileTheSetterCompletesSendsOnce) {
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    std::thread firer;
    // While the setter's handler runs (slot locked), the timer expires and waits for the slot.
    gDuringHandler = [&] {
        firer = std::thread([&] { v2linWdFireNow(watchdog()); });
        std::this_thread::sleep_for(100ms);
    };
    EXPECT_EQ(storePiece(kSlot, 1, 2), 0);
    gDuringHandler = nullptr;
    firer.join();
    EXPECT_EQ(gHandlerCalls, 1);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(sim.requestsFor(kTestCmd).size(), 1u);
}

TEST_F(Slots, TimerOfAnEmptiedAndRefilledSlotDoesNotFireEarly) {
    gTr104CfgParamTimeout = 300;
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    std::thread firer;
    gDuringHandler = [&] {
        firer = std::thread([&] { v2linWdFireNow(watchdog()); });
        std::this_thread::sleep_for(100ms);
    };
    EXPECT_EQ(storePiece(kSlot, 1, 2), 0);  // complete: sent, emptied
    gDuringHandler = nullptr;
    EXPECT_EQ(storePiece(kSlot, 0, 3), 0);  // refilled: a new deferral starts
    firer.join();
    EXPECT_EQ(gHandlerCalls, 1);  // the stale expiry did nothing
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 1);
    ASSERT_TRUE(sim.waitForRequests(2, 3s));  // the new one in its own time
    EXPECT_EQ(gHandlerCalls, 2);
    EXPECT_EQ(sentWord(0), 3u);
}

TEST_F(Slots, HandlerFailureOnTheCompletePathIsReportedAndTheSlotEmptied) {
    gTr104CfgDebug = 1;
    gHandlerResult = -1;
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(storePiece(kSlot, 1, 2), -1);
    EXPECT_NE(cap.stop().find("[tr104CfgParamHandleByTimer,"), std::string::npos);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 0);
}

TEST_F(Slots, CompleteSlotWithoutHandlerIsEmptied) {
    gTr104CfgDebug = 1;
    gTr104CfgParamInfo[kSlot].timeroutFuncHandle = nullptr;
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(storePiece(kSlot, 1, 2), 0);
    EXPECT_NE(cap.stop().find("] [3] timeroutFuncHandle = NULL!\n"), std::string::npos);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 0);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 0);
}

TEST_F(Slots, TimerHandleFuncRunsTheHandlerAndEmpties) {
    gTr104CfgDebug = 1;
    EXPECT_EQ(storePiece(kSlot, 0, 5), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(timerHandleFunc(static_cast<int>(kSlot)), 0);
    EXPECT_NE(cap.stop().find("[timerHandleFunc,"), std::string::npos);
    EXPECT_EQ(gHandlerCalls, 1);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSlot), 0);
    EXPECT_EQ(v2linWdIsArmed(watchdog()), 0);
}

// A handler runs with its slot locked; the slot functions it may call must not wait for that lock.
std::atomic<int> gFlagsSeen{-1};
int flagReadingHandler(IoSemMsgPara*, unsigned char*) {
    gFlagsSeen = getTr104CfgParamInfoCfgFlag(kSlot);
    appendTr104CfgParamInfoCfgFlag(kSlot, 0);
    return 0;
}

TEST_F(Slots, HandlerMayAskForItsSlotsFlagsOnBothPaths) {
    gTr104CfgParamInfo[kSlot].timeroutFuncHandle = flagReadingHandler;
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    EXPECT_EQ(storePiece(kSlot, 1, 2), 0);  // completes: the handler runs on this thread
    EXPECT_EQ(gFlagsSeen, 3);
    gFlagsSeen = -1;
    EXPECT_EQ(storePiece(kSlot, 1, 2), 0);
    ASSERT_EQ(v2linWdFireNow(watchdog()), 0);  // the timer thread runs it
    EXPECT_EQ(gFlagsSeen, 2);
}

// Records of three and of six pieces are complete only with all of them.
TEST_F(Slots, LargerRecordsWaitForAllTheirPieces) {
    struct Case {
        unsigned slot;
        unsigned pieces;
    };
    for (const Case c : {Case{0, 3}, Case{6, 6}, Case{7, 6}}) {
        SCOPED_TRACE(c.slot);
        gTr104CfgParamInfo[c.slot].timeroutFuncHandle = testHandler;
        gHandlerCalls = 0;
        for (unsigned bit = 0; bit + 1 < c.pieces; ++bit) EXPECT_EQ(storePiece(c.slot, bit, bit + 10), 0);
        EXPECT_EQ(gHandlerCalls, 0);
        EXPECT_EQ(storePiece(c.slot, c.pieces - 1, 99), 0);
        EXPECT_EQ(gHandlerCalls, 1);
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(c.slot), 0);
        gTr104CfgParamInfo[c.slot].timeroutFuncHandle = nullptr;
    }
}

TEST_F(Slots, SlotNumbersOfTwentyAndMore) {
    for (unsigned slot : {20u, 25u, 1000u}) {
        EXPECT_EQ(getTr104CfgParamInfoParamBuffer(slot), nullptr);
        EXPECT_EQ(appendTr104CfgParamInfoCfgFlag(slot, 1), 0);
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(slot), 0);
        EXPECT_EQ(tr104CfgParamHandleByTimer(slot, nullptr, nullptr), 0);
        resetTr104CfgParamInfo(slot);
        EXPECT_EQ(timerHandleFunc(static_cast<int>(slot)), 0);
    }
    for (unsigned slot = 0; slot < 20; ++slot) EXPECT_EQ(getTr104CfgParamInfoCfgFlag(slot), 0);
}

TEST_F(Slots, FixedCountsOfTheTable) {
    const unsigned counts[20] = {3, 2, 2, 2, 2, 2, 6, 6, 2, 2};
    for (unsigned slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(gTr104CfgParamInfo[slot].nParamCount, counts[slot]) << slot;
        EXPECT_NE(gTr104CfgParamInfo[slot].wdId, nullptr) << slot;
    }
}

TEST(SlotsWithoutTimers, FailedTimerStartLeavesTheSlotUnstarted) {
    // Before start-up there is no watchdog: the start fails, and the next piece tries again.
    ASSERT_EQ(tr104VoiceMsgQueuesInit(5), 0);
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    EXPECT_NE(cap.stop().find("] start timer[3] failure. \n"), std::string::npos);
    EXPECT_EQ(gTr104CfgParamInfo[kSlot].started, 0u);
    ASSERT_EQ(v2lin_init(), 0);
    ASSERT_EQ(constructTr104CfgParamInfo(), 0);
    EXPECT_EQ(storePiece(kSlot, 0, 1), 0);
    EXPECT_EQ(gTr104CfgParamInfo[kSlot].started, 1u);
}

}  // namespace
