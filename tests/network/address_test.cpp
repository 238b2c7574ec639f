// The voice interface's addresses: the records the gets ask for and the sets
// send (network-order words copied as they are), the address slot and the
// all-at-once set beside pieces being collected, the media interface, DNS,
// the network manager's direct sends, the ACS URL and the change report.
#include <sys/sem.h>

#include "network/network_fixture.hpp"

namespace {

using namespace nettest;
using tr104::DirectDnsRecord;
using tr104::DirectIpRecord;
using tr104::DnsRecord;
using tr104::IpRecord;
using tr104test::sameRecord;
using tr104test::zero;

constexpr unsigned kGetIp = 40;
constexpr unsigned kSetIp = 41;
constexpr unsigned kAddDns = 77;
constexpr unsigned kGetDns = 78;
constexpr unsigned kGetAcsUrl = 80;
constexpr unsigned kIpSlot = 0;

IpRecord current() {
    IpRecord r = zero<IpRecord>();
    r.ulSigIp = addr("10.1.2.3");
    r.ulSigMask = addr("255.255.0.0");
    r.ulSigGateway = addr("10.1.0.1");
    r.ulRtpIp = addr("10.9.8.7");
    r.ulRtpMask = addr("255.255.255.128");
    r.ulRtpGateway = addr("10.9.8.1");
    r.aRest[0] = 0x5a;
    r.aRest[247] = 0xa5;
    return r;
}

IpRecord signalling(const char* ip, const char* mask, const char* gw) {
    IpRecord r = zero<IpRecord>();
    r.ucInterface = 1;
    r.ulSigIp = addr(ip);
    r.ulSigMask = addr(mask);
    r.ulSigGateway = addr(gw);
    return r;
}

class Addresses : public NetworkFixture {};

using WordFn = int (*)(unsigned int, unsigned int*);

TEST_F(Addresses, GetsReadTheirFieldOfTheRecordUnchanged) {
    const struct {
        const char* name;
        WordFn fn;
        unsigned IpRecord::*field;
    } cases[] = {
        {"address", Tr104IpAddrConfig, &IpRecord::ulSigIp},
        {"mask", Tr104NetMaskConfig, &IpRecord::ulSigMask},
        {"gateway", Tr104GatewayConfig, &IpRecord::ulSigGateway},
        // The media names of the literal system read the signalling interface.
        {"media address", Tr104RtpIpAddrConfig, &IpRecord::ulSigIp},
        {"media gateway", Tr104RtpGateWayConfig, &IpRecord::ulSigGateway},
    };
    const IpRecord reply = current();
    sim.setRule(kGetIp, Rule::replyWith(reply));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        unsigned value = 0;
        ASSERT_EQ(c.fn(0, &value), 0);
        EXPECT_EQ(value, reply.*(c.field));
        const auto reqs = sent(1);
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].cmd, kGetIp);
        EXPECT_TRUE(sameRecord(reqs[0].record<IpRecord>(), zero<IpRecord>()));
    }
    unsigned ip = 0, mask = 0, gw = 0;
    ASSERT_EQ(Tr104IpParamConfig(0, &ip, &mask, &gw), 0);
    EXPECT_EQ(ip, addr("10.1.2.3"));
    EXPECT_EQ(mask, addr("255.255.0.0"));
    EXPECT_EQ(gw, addr("10.1.0.1"));
    ASSERT_EQ(Tr104RtpIpParamConfig(0, &ip, &mask, &gw), 0);
    EXPECT_EQ(ip, addr("10.9.8.7"));
    EXPECT_EQ(mask, addr("255.255.255.128"));
    EXPECT_EQ(gw, addr("10.9.8.1"));
}

TEST_F(Addresses, FailedGetLeavesTheValueAndSaysWhat) {
    setDebug(1);
    sim.setRule(kGetIp, Rule::failureMarker());
    const struct {
        const char* fn;
        WordFn call;
        const char* line;
    } cases[] = {
        {"Tr104IpAddrConfig", Tr104IpAddrConfig, "getIpAddr error \n"},
        {"Tr104NetMaskConfig", Tr104NetMaskConfig, "get netmask error \n"},
        {"Tr104GatewayConfig", Tr104GatewayConfig, "get gateway error \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fn);
        unsigned value = 77;
        tr104test::StdoutCapture cap;
        const int rc = c.call(0, &value);
        const std::string out = cap.stop();
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(value, 77u);
        EXPECT_TRUE(hasLine(out, c.fn, c.line)) << out;
    }
    unsigned a = 1, b = 2, g = 3;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104IpParamConfig(0, &a, &b, &g), -1);
    EXPECT_EQ(Tr104RtpIpParamConfig(0, &a, &b, &g), -1);
    const std::string out = cap.stop();
    EXPECT_EQ(a + b + g, 6u);
    EXPECT_TRUE(hasLine(out, "Tr104IpParamConfig", "get ip param error \n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104RtpIpParamConfig", "get rtp ip param failed\n")) << out;
}

TEST_F(Addresses, ThreePiecesGoOutAsOneRecordWithoutAsking) {
    unsigned ip = addr("192.0.2.10"), mask = addr("255.255.255.0"), gw = addr("192.0.2.1");
    ASSERT_EQ(Tr104IpAddrConfig(1, &ip), 0);
    EXPECT_EQ(v2linWdIsArmed(watchdog(kIpSlot)), 1);
    ASSERT_EQ(Tr104NetMaskConfig(1, &mask), 0);
    ASSERT_EQ(Tr104GatewayConfig(1, &gw), 0);
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].cmd, kSetIp);
    // Media fields zero: nothing was read.
    EXPECT_TRUE(sameRecord(reqs[0].record<IpRecord>(), signalling("192.0.2.10", "255.255.255.0", "192.0.2.1")));
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

TEST_F(Addresses, MaskAloneIsCompletedFromTheCurrentRecordWhenTheTimerRuns) {
    const IpRecord reply = current();
    sim.setRule(kGetIp, Rule::replyWith(reply));
    unsigned mask = addr("255.255.255.252");
    ASSERT_EQ(Tr104NetMaskConfig(1, &mask), 0);
    EXPECT_EQ(sim.requestCount(), 0u);
    fire(kIpSlot);
    const auto reqs = sent(2);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].cmd, kGetIp);
    EXPECT_EQ(reqs[1].cmd, kSetIp);
    IpRecord expected = reply;
    expected.ucInterface = 1;
    expected.ulSigMask = addr("255.255.255.252");
    EXPECT_TRUE(sameRecord(reqs[1].record<IpRecord>(), expected));
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

TEST_F(Addresses, MediaAddressSetIsTheSignallingAddressPiece) {
    unsigned ip = addr("198.51.100.4");
    ASSERT_EQ(Tr104RtpIpAddrConfig(1, &ip), 0);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kIpSlot), 1);
    unsigned gw = addr("198.51.100.1");
    ASSERT_EQ(Tr104RtpGateWayConfig(1, &gw), 0);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kIpSlot), 5);
    IpRecord image;
    std::memcpy(&image, gTr104CfgParamInfo[kIpSlot].ParamBuffer, sizeof image);
    EXPECT_EQ(image.ucInterface, 1);
    EXPECT_EQ(image.ulSigIp, ip);
    EXPECT_EQ(image.ulSigGateway, gw);
    EXPECT_EQ(image.ulRtpIp, 0u);
}

// The all-at-once set beside a piece another caller is collecting: either the piece's timer runs
// first and its record goes out, or the set replaces the piece and cancels its timer. Each record
// sent is whole.
TEST_F(Addresses, AllAtOnceSetReplacesAPendingPieceAndCancelsItsTimer) {
    gTr104CfgParamTimeout = 50;
    unsigned mask = addr("255.0.0.0");
    ASSERT_EQ(Tr104NetMaskConfig(1, &mask), 0);
    unsigned ip = addr("203.0.113.9"), m = addr("255.255.255.0"), gw = addr("203.0.113.1");
    ASSERT_EQ(Tr104IpParamConfig(1, &ip, &m, &gw), 0);
    EXPECT_TRUE(slotEmpty(kIpSlot));
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_TRUE(sameRecord(reqs[0].record<IpRecord>(), signalling("203.0.113.9", "255.255.255.0", "203.0.113.1")));
    // The cancelled timer sends nothing more.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.requestCount(), 1u);
}

TEST_F(Addresses, PendingPieceSentByItsTimerBeforeTheAllAtOnceSet) {
    const IpRecord reply = current();
    sim.setRule(kGetIp, Rule::replyWith(reply));
    unsigned mask = addr("255.0.0.0");
    ASSERT_EQ(Tr104NetMaskConfig(1, &mask), 0);
    fire(kIpSlot);
    unsigned ip = addr("203.0.113.9"), m = addr("255.255.255.0"), gw = addr("203.0.113.1");
    ASSERT_EQ(Tr104IpParamConfig(1, &ip, &m, &gw), 0);
    const auto sets = [&] {
        sent(3);
        return sim.requestsFor(kSetIp);
    }();
    ASSERT_EQ(sets.size(), 2u);
    IpRecord first = reply;
    first.ucInterface = 1;
    first.ulSigMask = mask;
    EXPECT_TRUE(sameRecord(sets[0].record<IpRecord>(), first));
    EXPECT_TRUE(sameRecord(sets[1].record<IpRecord>(), signalling("203.0.113.9", "255.255.255.0", "203.0.113.1")));
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

TEST_F(Addresses, AllAtOnceSetThatCannotBeSentEmptiesTheSlot) {
    setDebug(1);
    unsigned ip = 1, m = 2, gw = 3;
    RefusedSends refused(kSetIp);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104IpParamConfig(1, &ip, &m, &gw), -1);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "setIpConfig", "SET_DEVICE_IP_ID msg snd failed.\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104IpParamConfig", "setIpConfig failed.\n")) << out;
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

TEST_F(Addresses, HandlerThatCannotReadSendsNothing) {
    sim.setRule(kGetIp, Rule::failureMarker());
    unsigned char buffer[2048] = {1};
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    EXPECT_EQ(setIpConfig(nullptr, buffer), -1);
    EXPECT_EQ(setIpConfig(&ctx, nullptr), -1);
    EXPECT_EQ(setIpConfig(&ctx, buffer), -1);
    sent(1);
    EXPECT_TRUE(sim.requestsFor(kSetIp).empty());
}

TEST_F(Addresses, MediaInterfaceIsSentAtOnceWithItsSelector) {
    unsigned ip = addr("100.64.0.2"), mask = addr("255.192.0.0"), gw = addr("100.64.0.1");
    ASSERT_EQ(Tr104RtpIpParamConfig(1, &ip, &mask, &gw), 0);
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].cmd, kSetIp);
    IpRecord expected = zero<IpRecord>();
    expected.ucInterface = 2;
    expected.ulRtpIp = ip;
    expected.ulRtpMask = mask;
    expected.ulRtpGateway = gw;
    EXPECT_TRUE(sameRecord(reqs[0].record<IpRecord>(), expected));
    // The bytes of the address on the queue are those of its text, most significant first.
    const unsigned char* p = reqs[0].payload.data() + 16;
    EXPECT_EQ(p[0], 100);
    EXPECT_EQ(p[1], 64);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 2);
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

TEST_F(Addresses, NullPointersAndBadFlagsAreRefusedBeforeAnythingIsSent) {
    unsigned v = 1;
    for (WordFn fn : {Tr104IpAddrConfig, Tr104NetMaskConfig, Tr104GatewayConfig, Tr104RtpIpAddrConfig,
                      Tr104RtpGateWayConfig, Tr104DnsIpConfig1, Tr104DnsIpConfig2}) {
        EXPECT_EQ(fn(0, nullptr), -2);
        EXPECT_EQ(fn(2, &v), -2);
    }
    EXPECT_EQ(Tr104IpParamConfig(1, &v, nullptr, &v), -2);
    EXPECT_EQ(Tr104IpParamConfig(2, &v, &v, &v), -2);
    EXPECT_EQ(Tr104RtpIpParamConfig(1, nullptr, &v, &v), -2);
    EXPECT_EQ(Tr104RtpIpParamConfig(2, &v, &v, &v), -2);
    EXPECT_EQ(Tr104AcsUrlConfig(0, nullptr), -2);
    char url[256];
    EXPECT_EQ(Tr104AcsUrlConfig(2, url), -2);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    EXPECT_TRUE(slotEmpty(kIpSlot));
}

// ------------------------------------------------------------------- DNS

TEST_F(Addresses, DnsServersAreAskedAndSetByTheirIndex) {
    const struct {
        WordFn fn;
        unsigned index;
    } cases[] = {{Tr104DnsIpConfig1, 0}, {Tr104DnsIpConfig2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        sim.clearRequests();
        DnsRecord reply = zero<DnsRecord>();
        reply.ulDnsIp = addr("9.9.9.9");
        sim.setRule(kGetDns, Rule::replyWith(reply));
        unsigned value = 0;
        ASSERT_EQ(c.fn(0, &value), 0);
        EXPECT_EQ(value, addr("9.9.9.9"));
        unsigned next = addr("1.0.0.1");
        ASSERT_EQ(c.fn(1, &next), 0);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        DnsRecord asked = zero<DnsRecord>();
        asked.ulIndex = c.index;
        EXPECT_EQ(reqs[0].cmd, kGetDns);
        EXPECT_TRUE(sameRecord(reqs[0].record<DnsRecord>(), asked));
        asked.ulDnsIp = next;
        EXPECT_EQ(reqs[1].cmd, kAddDns);
        EXPECT_TRUE(sameRecord(reqs[1].record<DnsRecord>(), asked));
    }
}

// --------------------------------------------------------- direct sends

TEST_F(Addresses, DirectAddressSendPrintsAndSendsTheNameCutToTen) {
    unsigned ip = addr("192.0.2.7"), mask = addr("255.255.255.0"), gw = addr("192.0.2.1");
    unsigned nLocate[4] = {1, 1, 2, 0};
    char name[] = "voip_wan_123";  // 12 characters
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104VoiceIpAddr(1, &ip, &mask, &gw, name, nLocate), 0);
    const std::string out = cap.stop();
    char line[200];
    std::snprintf(line, sizeof line,
                  "[Tr104VoiceIpAddr] module=%u, port=2, ip=0x%x, mask=0x%x, gw=0x%x, ifName=voip_wan_1.\r\n",
                  gCurrentModule, ip, mask, gw);
    EXPECT_EQ(out, line);  // printed whatever the debug switch
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].cmd, kSetIp);
    EXPECT_EQ(reqs[0].module, gCurrentModule);
    DirectIpRecord expected = zero<DirectIpRecord>();
    expected.ulPort = 2;
    expected.ulIp = ip;
    expected.ulMask = mask;
    expected.ulGateway = gw;
    std::memcpy(expected.aIfName, "voip_wan_1", 10);
    EXPECT_TRUE(sameRecord(reqs[0].record<DirectIpRecord>(), expected));
    for (std::size_t i = sizeof expected; i < reqs[0].payload.size(); ++i) ASSERT_EQ(reqs[0].payload[i], 0) << i;
}

TEST_F(Addresses, DirectSendsOfAGetSendNothingAndRefuseNulls) {
    unsigned v = 1;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104VoiceIpAddr(0, &v, &v, &v, nullptr, nullptr), 0);
    EXPECT_EQ(Tr104DnsIpAddr(0, &v, &v, nullptr), 0);
    EXPECT_EQ(Tr104VoiceIpAddr(1, &v, nullptr, &v, nullptr, nullptr), -2);
    EXPECT_EQ(Tr104DnsIpAddr(1, nullptr, &v, nullptr), -2);
    EXPECT_EQ(Tr104VoiceIpAddr(3, &v, &v, &v, nullptr, nullptr), -2);
    EXPECT_EQ(Tr104DnsIpAddr(3, &v, &v, nullptr), -2);
    const std::string out = cap.stop();
    EXPECT_EQ(out,
              "[Tr104VoiceIpAddr] param error, pIpAddr or pNetmask or pGateway is null!\r\n"
              "[Tr104DnsIpAddr] param error, pDnsIp1 or pDnsIp2 is null!\r\n"
              "[Tr104VoiceIpAddr] param error, nFlag[3]\n");
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Addresses, DirectDnsSendWithoutLocateNamesPortZero) {
    unsigned d1 = addr("8.8.8.8"), d2 = addr("8.8.4.4");
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104DnsIpAddr(1, &d1, &d2, nullptr), 0);
    const std::string out = cap.stop();
    char line[160];
    std::snprintf(line, sizeof line, "[Tr104DnsIpAddr] module=%u, nPort=0, Dns1=0x%x, Dns2=0x%x.\r\n", gCurrentModule,
                  d1, d2);
    EXPECT_EQ(out, line);
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].cmd, kAddDns);
    const DirectDnsRecord expected{0, d1, d2};
    EXPECT_TRUE(sameRecord(reqs[0].record<DirectDnsRecord>(), expected));
}

TEST_F(Addresses, DirectSendThatTheQueueRefusesIsReported) {
    unsigned v = addr("192.0.2.2");
    {
        RefusedSends refused(kSetIp);
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104VoiceIpAddr(1, &v, &v, &v, nullptr, nullptr), -1);
        const std::string out = cap.stop();
        EXPECT_NE(out.find("[Tr104VoiceIpAddr] send msg SET_DEVICE_IP_ID failed.\r\n"), std::string::npos) << out;
        EXPECT_EQ(refused.refused(), 1);
    }
    RefusedSends refused(kAddDns);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104DnsIpAddr(1, &v, &v, nullptr), -1);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("[Tr104DnsIpAddr] send msg ADD_DNS_SERVER_ID failed.\r\n"), std::string::npos) << out;
}

// A direct send takes no request lock: it goes out while another exchange holds it.
TEST_F(Addresses, DirectSendDoesNotWaitForTheRequestLock) {
    sembuf take{0, -1, 0};
    ASSERT_EQ(semop(gTr104RcvMsgQueueSemId, &take, 1), 0);
    unsigned v = addr("192.0.2.3");
    tr104test::StdoutCapture cap;
    const auto start = std::chrono::steady_clock::now();
    const int rc = Tr104DnsIpAddr(1, &v, &v, nullptr);
    const auto took = std::chrono::steady_clock::now() - start;
    cap.stop();
    sembuf give{0, 1, 0};
    ASSERT_EQ(semop(gTr104RcvMsgQueueSemId, &give, 1), 0);
    EXPECT_EQ(rc, 0);
    EXPECT_LT(took, 1s);
    sent(1);
}

// --------------------------------------------------------------- ACS URL

TEST_F(Addresses, AcsUrlIsHandedOnWholeAndItsCredentialsNeverPrinted) {
    setDebug(1);
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://cpe:s3cret@acs.example.net:7547/acs", "https://***@acs.example.net:7547/acs"},
        {"http://only-user@acs.example.net/", "http://***@acs.example.net/"},
        {"http://a:b@c@acs.example.net/x@y", "http://***@acs.example.net/x@y"},
        {"http://acs.example.net/path", "http://acs.example.net/path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        char reply[256] = {};
        std::strcpy(reply, c.url);
        sim.setRule(kGetAcsUrl, Rule::reply(reply, sizeof reply));
        char url[256];
        std::memset(url, 'x', sizeof url);
        tr104test::StdoutCapture cap;
        ASSERT_EQ(Tr104AcsUrlConfig(0, url), 0);
        const std::string out = cap.stop();
        EXPECT_STREQ(url, c.url);
        EXPECT_TRUE(hasLine(out, "Tr104AcsUrlConfig", std::string("*get AcsUrl[") + c.shown + "]\n")) << out;
        EXPECT_EQ(out.find("s3cret"), std::string::npos);
        EXPECT_EQ(out.find("only-user"), std::string::npos);
    }
}

TEST_F(Addresses, AcsUrlFillingTheReplyIsTerminatedAndASetSendsNothing) {
    char reply[256];
    std::memset(reply, 'u', sizeof reply);
    sim.setRule(kGetAcsUrl, Rule::reply(reply, sizeof reply));
    char url[256];
    ASSERT_EQ(Tr104AcsUrlConfig(0, url), 0);
    EXPECT_EQ(std::string(url), std::string(255, 'u'));
    sim.clearRequests();
    EXPECT_EQ(Tr104AcsUrlConfig(1, url), 0);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    sim.setRule(kGetAcsUrl, Rule::failureMarker());
    std::strcpy(url, "keep");
    EXPECT_EQ(Tr104AcsUrlConfig(0, url), -1);
    EXPECT_STREQ(url, "keep");
}

// ------------------------------------------------------- change report

TEST_F(Addresses, ChangeReportHandsTheThreeAddressesToTheAgent) {
    IpRecord rec = current();
    VoiceModuleMsg frame;
    std::memset(&frame, 0, sizeof frame);
    std::memcpy(frame.aReply, &rec, sizeof rec);
    Tr104IpParamsChangeNotify(&frame);
    Tr104IpParamsChangeNotify(nullptr);
    ASSERT_EQ(tr069StubCallCount(), 1);
    int source = 0, count = 0;
    ASSERT_EQ(tr069StubCall(0, &source, &count), 0);
    ASSERT_EQ(count, 3);
    const char* names[] = {"InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.ExternalIPAddress",
                           "InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.SubnetMask",
                           "InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.DefaultGateway"};
    const char* values[] = {"10.1.2.3", "255.255.0.0", "10.1.0.1"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(tr069StubName(0, i), names[i]);
        EXPECT_STREQ(tr069StubValue(0, i), values[i]);
    }
}

// -------------------------------------------------------------- store

TEST_F(Addresses, SetsChangeWhatTheSimulatedVoiceProcessAnswers) {
    useStore(tr104sim::Protocol::Sip);
    unsigned ip = addr("172.16.5.5"), mask = addr("255.255.240.0"), gw = addr("172.16.0.1");
    ASSERT_EQ(Tr104IpParamConfig(1, &ip, &mask, &gw), 0);
    unsigned rip = addr("172.17.5.5"), rmask = addr("255.255.0.0"), rgw = addr("172.17.0.1");
    ASSERT_EQ(Tr104RtpIpParamConfig(1, &rip, &rmask, &rgw), 0);
    unsigned dns2 = addr("172.16.0.53");
    ASSERT_EQ(Tr104DnsIpConfig2(1, &dns2), 0);
    sent(3);
    unsigned a = 0, b = 0, c = 0;
    ASSERT_EQ(Tr104IpParamConfig(0, &a, &b, &c), 0);
    EXPECT_EQ(a, ip);
    EXPECT_EQ(b, mask);
    EXPECT_EQ(c, gw);
    ASSERT_EQ(Tr104RtpIpParamConfig(0, &a, &b, &c), 0);
    EXPECT_EQ(a, rip);
    EXPECT_EQ(b, rmask);
    EXPECT_EQ(c, rgw);
    ASSERT_EQ(Tr104DnsIpConfig2(0, &a), 0);
    EXPECT_EQ(a, dns2);
    // The gateway piece alone, completed by the timer from the store's record.
    unsigned gw2 = addr("172.16.0.254");
    ASSERT_EQ(Tr104GatewayConfig(1, &gw2), 0);
    fire(kIpSlot);
    ASSERT_EQ(Tr104GatewayConfig(0, &a), 0);
    EXPECT_EQ(a, gw2);
    ASSERT_EQ(Tr104NetMaskConfig(0, &a), 0);
    EXPECT_EQ(a, mask);
}

}  // namespace
