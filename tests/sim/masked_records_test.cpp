// The simulated voice process's DHCP option and PPPoE records change as a
// set's mask names their fields, also for masks that name several fields or
// none, which the library's single fields never send; a reply carries no mask.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/records.hpp"
#include "support/secrets.hpp"
#include "tr104/params/network/records.hpp"
#include "tr104sim/store.hpp"

namespace {

using tr104test::put;
using tr104test::textOf;

// Literal ids, as an independent check of the shared names.
constexpr unsigned kSetOption60 = 31, kGetOption60 = 32;
constexpr unsigned kSetOption125 = 35, kGetOption125 = 36;
constexpr unsigned kSetPppoe = 38, kGetPppoe = 39;

class MaskedNetworkRecords : public ::testing::Test {
protected:
    void SetUp() override { tr104sim::installAll(store); }

    template <class Rec>
    bool set(unsigned cmd, const Rec& rec) {
        std::vector<std::uint8_t> payload(TR104_PAYLOAD_SIZE, 0);
        std::memcpy(payload.data(), &rec, sizeof rec);
        tr104sim::Reply reply;
        return store.handle({1, cmd, payload, {}}, reply) && !reply.send;
    }
    template <class Rec>
    Rec get(unsigned cmd) {
        tr104sim::Reply reply;
        EXPECT_TRUE(store.handle({1, cmd, std::vector<std::uint8_t>(TR104_PAYLOAD_SIZE, 0), {}}, reply));
        EXPECT_TRUE(reply.send);
        Rec rec;
        std::memcpy(&rec, reply.payload.data(), sizeof rec);
        return rec;
    }

    tr104sim::Store store{tr104sim::Protocol::Sip};
};

TEST_F(MaskedNetworkRecords, Option60ChangesTheFieldsItsMaskNames) {
    auto in = tr104test::zero<tr104::DhcpOption60Record>();
    in.ucEnable = 1;
    in.nType = 7;
    in.nValueMode = 3;
    put(in.aValue, "other-class");
    in.ulMask = 0x1 | 0x4;  // enable and type
    ASSERT_TRUE(set(kSetOption60, in));
    auto got = get<tr104::DhcpOption60Record>(kGetOption60);
    EXPECT_EQ(got.ulMask, 0u);
    EXPECT_EQ(got.ucEnable, 1);
    EXPECT_EQ(got.nType, 7);
    EXPECT_EQ(got.nValueMode, 0);
    EXPECT_EQ(textOf(got.aValue), "VoIP-Gateway");  // as it started

    // No field's bit, and no bit at all: nothing changes.
    for (const std::uint32_t mask : {0x10u, 0u}) {
        SCOPED_TRACE(mask);
        in.ulMask = mask;
        in.nType = 9;
        ASSERT_TRUE(set(kSetOption60, in));
        EXPECT_TRUE(tr104test::sameRecord(get<tr104::DhcpOption60Record>(kGetOption60), got));
    }

    in.ulMask = 0xF;
    ASSERT_TRUE(set(kSetOption60, in));
    got = get<tr104::DhcpOption60Record>(kGetOption60);
    EXPECT_EQ(got.nType, 9);
    EXPECT_EQ(got.nValueMode, 3);
    EXPECT_EQ(textOf(got.aValue), "other-class");
}

TEST_F(MaskedNetworkRecords, Option125ChangesBothFieldsWhenItsMaskNamesBoth) {
    auto in = tr104test::zero<tr104::DhcpOption125Record>();
    in.ucEnable = 1;
    put(in.aValue, "vendor-info");
    in.ulMask = 0x1 | 0x2;
    ASSERT_TRUE(set(kSetOption125, in));
    const auto got = get<tr104::DhcpOption125Record>(kGetOption125);
    EXPECT_EQ(got.ulMask, 0u);
    EXPECT_EQ(got.ucEnable, 1);
    EXPECT_EQ(textOf(got.aValue), "vendor-info");
}

// The password is compared without printing it.
TEST_F(MaskedNetworkRecords, PppoeChangesAccountAndPasswordAndLeavesWhatTheMaskDoesNotName) {
    const std::string password = tr104test::secret("-1");
    auto in = tr104test::zero<tr104::PppoeRecord>();
    in.ulEnable = 1;
    put(in.aAccount, "user@isp");
    put(in.aPassword, password);
    in.ulMask = 0x2 | 0x4;  // account and password
    ASSERT_TRUE(set(kSetPppoe, in));
    auto got = get<tr104::PppoeRecord>(kGetPppoe);
    EXPECT_EQ(got.ulMask, 0u);
    EXPECT_EQ(got.ulEnable, 0u);
    EXPECT_EQ(textOf(got.aAccount), "user@isp");
    EXPECT_TRUE(textOf(got.aPassword) == password);

    // The enable alone: account and password stay.
    put(in.aAccount, "other@isp");
    put(in.aPassword, tr104test::secret("-2"));
    in.ulMask = 0x1;
    ASSERT_TRUE(set(kSetPppoe, in));
    got = get<tr104::PppoeRecord>(kGetPppoe);
    EXPECT_EQ(got.ulEnable, 1u);
    EXPECT_EQ(textOf(got.aAccount), "user@isp");
    EXPECT_TRUE(textOf(got.aPassword) == password);
}

}  // namespace
