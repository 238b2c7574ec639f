// The simulated voice process tells apart the two records that the address
// set (command 41) and the DNS set (command 77) carry: the interface's record
// and the network manager's direct record, sent by the library's own
// functions, for every port the direct record names, on either byte order.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "support/sim_fixture.hpp"
#include "tr104/tr104.h"

namespace {

unsigned addr(const char* dotted) {
    in_addr a{};
    EXPECT_EQ(inet_pton(AF_INET, dotted, &a), 1) << dotted;
    return a.s_addr;
}

struct Interface {
    unsigned ip, mask, gateway;
};

class NetworkRecords : public tr104test::StartedFixture {
protected:
    void SetUp() override {
        StartedFixture::SetUp();
        if (HasFatalFailure()) return;
        useStore(tr104sim::Protocol::Sip);
    }
    static Interface signalling() {
        Interface i{};
        EXPECT_EQ(Tr104IpParamConfig(0, &i.ip, &i.mask, &i.gateway), 0);
        return i;
    }
    static Interface media() {
        Interface i{};
        EXPECT_EQ(Tr104RtpIpParamConfig(0, &i.ip, &i.mask, &i.gateway), 0);
        return i;
    }
};

void expectSame(const Interface& got, const Interface& want) {
    EXPECT_EQ(got.ip, want.ip);
    EXPECT_EQ(got.mask, want.mask);
    EXPECT_EQ(got.gateway, want.gateway);
}

// A direct record's first word is its port: for port 2 on a little-endian host its first bytes are
// those of the media interface's selector, and it still changes the signalling interface.
TEST_F(NetworkRecords, TheDirectAddressChangesTheSignallingInterfaceForEveryPort) {
    Interface rtp{addr("10.9.0.5"), addr("255.255.0.0"), addr("10.9.0.1")};
    ASSERT_EQ(Tr104RtpIpParamConfig(1, &rtp.ip, &rtp.mask, &rtp.gateway), 0);
    const char* const addresses[] = {"192.0.2.10", "192.0.2.11", "192.0.2.12"};
    for (unsigned port = 0; port <= 2; ++port) {
        SCOPED_TRACE(port);
        Interface pushed{addr(addresses[port]), addr("255.255.255.0"), addr("192.0.2.1")};
        unsigned nLocate[4] = {1, 1, port, 0};
        char name[] = "voip_wan_1";
        ASSERT_EQ(Tr104VoiceIpAddr(1, &pushed.ip, &pushed.mask, &pushed.gateway, name, nLocate), 0);
        expectSame(signalling(), pushed);
        expectSame(media(), rtp);
    }
    // The media interface's own record still changes the media interface only.
    const Interface sig = signalling();
    Interface rtp2{addr("10.8.0.5"), addr("255.255.255.128"), addr("10.8.0.1")};
    ASSERT_EQ(Tr104RtpIpParamConfig(1, &rtp2.ip, &rtp2.mask, &rtp2.gateway), 0);
    expectSame(media(), rtp2);
    expectSame(signalling(), sig);
}

TEST_F(NetworkRecords, TheDirectDnsRecordSetsBothServersAndTheIndexedOneSetsOne) {
    for (unsigned port : {0u, 2u}) {
        SCOPED_TRACE(port);
        unsigned first = addr(port == 0 ? "198.51.100.1" : "198.51.100.3"), second = addr("198.51.100.2");
        unsigned nLocate[4] = {1, 1, port, 0};
        ASSERT_EQ(Tr104DnsIpAddr(1, &first, &second, nLocate), 0);
        unsigned a = 0, b = 0;
        ASSERT_EQ(Tr104DnsIpConfig1(0, &a), 0);
        ASSERT_EQ(Tr104DnsIpConfig2(0, &b), 0);
        EXPECT_EQ(a, first);
        EXPECT_EQ(b, second);
    }
    unsigned other = addr("203.0.113.53"), a = 0, b = 0;
    ASSERT_EQ(Tr104DnsIpConfig2(1, &other), 0);
    ASSERT_EQ(Tr104DnsIpConfig1(0, &a), 0);
    ASSERT_EQ(Tr104DnsIpConfig2(0, &b), 0);
    EXPECT_EQ(a, addr("198.51.100.3"));
    EXPECT_EQ(b, other);
}

}  // namespace
