// Round trips through the simulated voice process's store: a first write
// creates and binds a port's profile (which the port status then reports), a
// set changes what the matching get returns, and the codec lists, payload
// list and current codec answer from the same state.
#include "profile_fixture.hpp"

namespace {

using namespace profiletest;

class ProfileStore : public ProfileTest {};

TEST_F(ProfileStore, SipFirstWriteCreatesAndBindsTheProfile) {
    useStore(tr104sim::Protocol::Sip);
    SipLineRecord status;
    ASSERT_EQ(getLineStatus(1, &status), 0);
    EXPECT_EQ(status.nProfileIndex, 0u);

    unsigned g729 = 18;
    ASSERT_EQ(Tr104LineCodecSeletction(1, &g729, at(1)), 0);  // the next get is answered after it
    ASSERT_EQ(getLineStatus(1, &status), 0);
    EXPECT_NE(status.nProfileIndex, 0u);
    EXPECT_EQ(textOf(status.aProfileName), "port1");
    ASSERT_EQ(getLineStatus(2, &status), 0);
    EXPECT_EQ(status.nProfileIndex, 0u);  // line 2 has none until one is written

    unsigned value = 0;
    ASSERT_EQ(Tr104LineCodecSeletction(0, &value, at(1)), 0);
    EXPECT_EQ(value, 18u);
    char codec[11] = {};
    ASSERT_EQ(Tr104LineCurrTransmitCodec(0, codec, at(1)), 0);
    EXPECT_STREQ(codec, "G.729");
    ASSERT_EQ(Tr104LineCurrReceiveBitRate(0, &value, at(1)), 0);
    EXPECT_EQ(value, 8000u);

    // The profile now exists: a further write is one set.
    sim.clearRequests();
    unsigned pcmu = 0;
    ASSERT_EQ(Tr104LineCodecSeletction(1, &pcmu, at(1)), 0);
    EXPECT_EQ(commands(requests(2)), (std::vector<unsigned>{kPortStatusSip, kSetSip}));
    ASSERT_EQ(Tr104LineCodecSeletction(0, &value, at(1)), 0);
    EXPECT_EQ(value, 0u);
    unsigned used = 9;
    ASSERT_EQ(Tr104LineCodecUsed(0, &used, at(1)), 0);
    EXPECT_EQ(used, 0u);
}

TEST_F(ProfileStore, SipCodecListAndPayloadList) {
    useStore(tr104sim::Protocol::Sip);
    char text[256] = {};
    ASSERT_EQ(Tr069LineCodecListCodecType(0, text, at(2, 3)), 0);
    EXPECT_STREQ(text, "G.723.1");
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(0, text, at(2, 3)), 0);
    EXPECT_STREQ(text, "30");

    // The first entry's codec reaches the line's profile.
    char g722[] = "G.722";
    ASSERT_EQ(Tr069LineCodecListCodecType(1, g722, at(2, 1)), 0);
    unsigned selected = 0;
    ASSERT_EQ(Tr104LineCodecSeletction(0, &selected, at(2)), 0);
    EXPECT_EQ(selected, 9u);

    unsigned silence = 1;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(1, &silence, at(2, 1)), 0);
    unsigned current = 0;
    ASSERT_EQ(Tr104LineCurrTransmitSilenceSuppression(0, &current, at(2)), 0);
    EXPECT_EQ(current, 1u);

    unsigned list[6] = {18, 0, 18, 0xFFFFFFFFu, 8, 0xFFFFFFFFu};
    ASSERT_EQ(Tr104LineCodecList(1, list, at(2)), 0);
    SipLineRecord status;
    ASSERT_EQ(getLineStatus(2, &status), 0);
    const unsigned expected[6] = {18, 0, 8, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    EXPECT_EQ(std::memcmp(status.aCodecPayload, expected, sizeof expected), 0);

    unsigned loc[4] = {1, 3, 1, 1};
    ASSERT_EQ(Tr104CodecPacketizationPeriod(0, text, loc), 0);
    EXPECT_STREQ(text, "30,60");
}

TEST_F(ProfileStore, H248FirstWriteBindsPort2Only) {
    setProtocol(kH248);
    useStore(tr104sim::Protocol::H248);
    unsigned on = 1;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(1, &on, at(2)), 0);
    ASSERT_TRUE(sim.waitForRequests(4, 2s));
    std::this_thread::sleep_for(20ms);
    EXPECT_NE(store->h248Port[2].nProfileIndex, 0u);
    EXPECT_EQ(textOf(store->h248Port[2].aProfileName), "port2");
    EXPECT_EQ(store->h248Port[1].nProfileIndex, 0u);

    unsigned value = 0;
    ASSERT_EQ(Tr104LineCodecListSilenceSuppression(0, &value, at(2)), 0);
    EXPECT_EQ(value, 1u);
    char forty[] = "40";
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(1, forty, at(2)), 0);
    char period[8] = {};
    ASSERT_EQ(Tr104LineCodecListPacketizationPeriod(0, period, at(2)), 0);
    EXPECT_STREQ(period, "40");

    unsigned one = 1;
    ASSERT_EQ(Tr104LineCodecListPriorityNumber(1, &one, at(2, 4)), 0);
    ASSERT_EQ(Tr104LineCodecSeletction(0, &value, at(2)), 0);
    EXPECT_EQ(value, 18u);
}

}  // namespace
