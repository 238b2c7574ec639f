// The simulated gateway answers every command of the family: each get with a
// reply, each set, register and unregister as handled, under either protocol
// it was started with. Its records' members change as a set's change mask and
// selector say, also for masks and selectors the library's single members do
// not send.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tr104/params/h248/records.hpp"
#include "tr104sim/store.hpp"

namespace {

struct Command {
    unsigned cmd;
    bool replies;
    unsigned firstWord;  // the request's first word: a line number where the record has one
};

// Literal ids, as an independent check of the library's and the simulator's shared names.
const Command kCommands[] = {
    {0x3004, true, 0},  {0x3001, false, 1}, {0x3005, false, 0}, {0x3006, false, 0}, {0x3008, true, 0},
    {0x3007, false, 1}, {0x3013, true, 0},  {0x3014, false, 0}, {0x3050, true, 0},  {0x304f, false, 0},
    {0x4027, false, 0}, {0x4028, false, 0}, {0x4029, true, 0},  {0x3038, true, 0},  {0x3037, false, 1},
    {0x3036, true, 0},  {0x3035, false, 0}, {0x300c, true, 1},  {0x300a, false, 1}, {0x302a, true, 0},
    {0x3029, false, 1}, {0x3034, true, 0},  {0x3033, false, 1}, {0x301e, true, 0},  {0x301d, false, 0},
};

TEST(H248Store, EveryCommandIsAnswered) {
    for (const tr104sim::Protocol protocol : {tr104sim::Protocol::H248, tr104sim::Protocol::Sip}) {
        tr104sim::Store store(protocol);
        tr104sim::installAll(store);
        for (const Command& c : kCommands) {
            SCOPED_TRACE(c.cmd);
            std::vector<std::uint8_t> payload(TR104_PAYLOAD_SIZE, 0);
            std::memcpy(payload.data(), &c.firstWord, sizeof c.firstWord);
            tr104sim::Request request{1, c.cmd, payload, {}};
            tr104sim::Reply reply;
            EXPECT_TRUE(store.handle(request, reply));
            EXPECT_EQ(reply.send, c.replies);
        }
    }
}

// A request of a record to the store: whether it was answered, and the record replied.
template <class Rec>
struct Answer {
    bool answered;
    bool replied;
    Rec rec;
};

template <class Rec>
Answer<Rec> ask(tr104sim::Store& store, unsigned cmd, const Rec& rec) {
    std::vector<std::uint8_t> payload(TR104_PAYLOAD_SIZE, 0);
    std::memcpy(payload.data(), &rec, sizeof rec);
    tr104sim::Request request{1, cmd, payload, {}};
    tr104sim::Reply reply;
    Answer<Rec> a{store.handle(request, reply), reply.send, {}};
    std::memcpy(&a.rec, reply.payload.data(), sizeof a.rec);
    return a;
}

class H248Records : public ::testing::Test {
protected:
    void SetUp() override { tr104sim::installAll(store); }
    tr104sim::Store store{tr104sim::Protocol::H248};
};

TEST_F(H248Records, AMaskChangesTheMembersItNamesAndOnlyThose) {
    tr104::AliveParamRecord set{};
    set.nMode = 2;
    set.nCycle = 90;
    set.nCount = 7;
    set.ucFormat = 1;
    set.usMask = 1 | 2;  // cycle and count
    ASSERT_TRUE(ask(store, 0x3029, set).answered);
    set.usMask = 0x20;   // no member's bit
    set.nCycle = 5;
    ASSERT_TRUE(ask(store, 0x3029, set).answered);
    const auto alive = ask(store, 0x302a, tr104::AliveParamRecord{});
    ASSERT_TRUE(alive.replied);
    EXPECT_EQ(alive.rec.nCycle, 90u);
    EXPECT_EQ(alive.rec.nCount, 7u);
    EXPECT_EQ(alive.rec.nMode, 1u);  // as it started
    EXPECT_EQ(alive.rec.ucFormat, 0u);
    EXPECT_EQ(alive.rec.usMask, 0u);

    // The physical rule: mask 15 names all four members, mask 0 none.
    tr104::PhyNameRecord phy{};
    std::strcpy(phy.aPrefix, "TP");
    phy.nStart = 3;
    phy.nAddLen = 2;
    phy.nFillFlag = 1;
    phy.usMask = 15;
    ASSERT_TRUE(ask(store, 0x3037, phy).answered);
    tr104::PhyNameRecord other = phy;
    std::strcpy(other.aPrefix, "XX");
    other.nStart = 9;
    other.usMask = 0;
    ASSERT_TRUE(ask(store, 0x3037, other).answered);
    const auto rule = ask(store, 0x3038, tr104::PhyNameRecord{});
    EXPECT_STREQ(rule.rec.aPrefix, "TP");
    EXPECT_EQ(rule.rec.nStart, 3u);
    EXPECT_EQ(rule.rec.nAddLen, 2u);
    EXPECT_EQ(rule.rec.nFillFlag, 1u);
}

TEST_F(H248Records, TheSelectorNamesTheControllerAndAnUnknownOneIsNotAnswered) {
    tr104::MgcCfgRecord set{};
    std::strcpy(set.aPrimaryMgc, "wrong.example");
    std::strcpy(set.aSecondaryMgc, "backup.example");
    set.usPrimaryPort = 1111;
    set.usSecondaryPort = 2945;
    set.usMask = 1 | 2;  // address and port
    set.nSelector = 1;
    ASSERT_TRUE(ask(store, 0x3001, set).answered);
    tr104::MgcCfgRecord asked{};
    asked.nSelector = 1;
    const auto secondary = ask(store, 0x3004, asked);
    ASSERT_TRUE(secondary.replied);
    EXPECT_EQ(secondary.rec.nSelector, 1u);
    EXPECT_STREQ(secondary.rec.aSecondaryMgc, "backup.example");
    EXPECT_EQ(secondary.rec.usSecondaryPort, 2945u);
    EXPECT_STREQ(secondary.rec.aPrimaryMgc, "mgc1.voip.example");  // the primary's members untouched
    EXPECT_EQ(secondary.rec.usPrimaryPort, 2944u);

    for (const std::uint32_t selector : {2u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(selector);
        set.nSelector = selector;
        EXPECT_FALSE(ask(store, 0x3001, set).answered);
        asked.nSelector = selector;
        const auto refused = ask(store, 0x3004, asked);
        EXPECT_FALSE(refused.answered);
        EXPECT_FALSE(refused.replied);
    }
    asked.nSelector = 0;
    const auto primary = ask(store, 0x3004, asked);
    EXPECT_EQ(primary.rec.nSelector, 0u);
    EXPECT_STREQ(primary.rec.aPrimaryMgc, "mgc1.voip.example");
    EXPECT_STREQ(primary.rec.aSecondaryMgc, "backup.example");
}

}  // namespace
