// The media gateway controllers and the gateway's identity: the MGC record's
// fields by selector and change mask, the selector check of a reply, texts
// bounded by their fields and by the caller's buffers, the status mapping
// under both protocols, the controller in use under SIP, register and
// unregister, the values the library keeps itself, and the failure lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "h248/h248_fixture.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104/params/line_sip/server_records.hpp"

namespace {

using tr104::MgAuthRecord;
using tr104::MgcCfgRecord;
using tr104::MgIdRecord;
using tr104::MgLocalPortRecord;
using tr104::SipRegisterRecord;
using tr104::SipServerRecord;
using tr104sim::Rule;
using tr104test::Call;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::put;
using tr104test::sameRecord;
using tr104test::RefusedSend;
using tr104test::text;
using tr104test::word;
using tr104test::zero;

// Tests program a simulated voice process with reply rules, call the Tr104 functions in this
// process, and compare return code, printed lines and sent requests with expected ones. Tables of
// rows call word and text functions through one signature, with a marked buffer that shows what a
// get wrote. Tests start under H.248 and call setProtocol where they need SIP or no protocol.
// Loops that look for one request per row clear the recorded requests first. Encoding type and
// device name live in the library of this process, so tests that change them set "ABNF" and an
// empty name again before they end.
class Mgc : public tr104test::H248Fixture {};

// The controller record a voice process holds: both controllers, the one in use and its status.
MgcCfgRecord mgcReply(unsigned selector) {
    // Primary and secondary fields hold different values, so a get that reads the wrong
    // controller's field shows up in the compared value. The raw status 1 is not what a caller
    // sees: the status get reports it as 2.
    auto r = zero<MgcCfgRecord>();
    put(r.aPrimaryMgc, "mgc-a.example");
    put(r.aSecondaryMgc, "10.1.2.3");
    r.usPrimaryPort = 2944;
    r.usSecondaryPort = 2955;
    r.nSelector = selector;
    r.nCurrMgcNum = 1;
    r.nMgcStatus = 1;
    put(r.aCurrMgcAddr, "mgc-in-use.example");
    return r;
}

// The request a get must send: zero apart from the selector. The mask stays 0 because nothing is
// being changed.
MgcCfgRecord mgcAsked(unsigned selector) {
    auto r = zero<MgcCfgRecord>();
    r.nSelector = selector;
    return r;
}

// A get of the MGC record, its selector and what it reads.
struct MgcGet {
    const char* name;
    Call get;
    // Both sent in the request and expected back in the reply. It is 1 for the secondary's address
    // and port, and 0 for the primary and for the values of the controller in use.
    unsigned selector;
    const char* expectText;  // nullptr: a word
    unsigned expectWord;
    const char* trace;       // nullptr: none
};

// These expectations follow the values in mgcReply and must change with them. The status row
// expects 2 because the raw code 1 is mapped, and it has no trace because that get prints nothing.
const MgcGet kMgcGets[] = {
    {"primary", text<Tr104PrimaryMGC>, 0, "mgc-a.example", 0, "nFlag[0], pPrimaryMgc[mgc-a.example]\n"},
    {"secondary", text<Tr104SecondaryMGC>, 1, "10.1.2.3", 0, "nFlag[0], pSecondaryMgc[10.1.2.3]\n"},
    {"primary port", word<Tr104PrimaryMGCPort>, 0, nullptr, 2944, "nFlag[0], pPort[2944]\n"},
    {"secondary port", word<Tr104SecondaryMGCPort>, 1, nullptr, 2955, "nFlag[0], pPort[2955]\n"},
    {"controller in use", word<Tr104CurrMgcNum>, 0, nullptr, 1, "nFlag[0], pCurrMgcNum[1]\n"},
    {"address in use", text<Tr104CurrMgcAddr>, 0, "mgc-in-use.example", 0,
     "nFlag[0], pCurrMgcAddr[mgc-in-use.example]\n"},
    {"status", word<Tr104MgcStatus>, 0, nullptr, 2, nullptr},
};

TEST_F(Mgc, GetsAskWithTheirSelectorAndReadTheirField) {
    for (const MgcGet& g : kMgcGets) {
        SCOPED_TRACE(g.name);
        sim.clearRequests();
        // The rule is replaced for each row because the reply has to carry the selector that was
        // asked for. With a fixed selector 0 the two secondary rows would be refused.
        sim.setRule(0x3004, Rule::replyWith(mgcReply(g.selector)));
        Buffer value;
        const auto p = printed([&] { return g.get(0, value.bytes); });
        ASSERT_EQ(p.rc, 0);
        if (g.expectText != nullptr)
            EXPECT_STREQ(value.text(), g.expectText);
        else
            EXPECT_EQ(*value.word(), g.expectWord);
        if (g.trace != nullptr)
            EXPECT_TRUE(said(p.out, g.trace)) << p.out;
        else
            EXPECT_EQ(p.out, "");
        // The whole record is compared, so a get that sets a mask bit or leaves stray bytes in
        // another field fails here, even if its answer was right.
        EXPECT_TRUE(sameRecord(onlyRequest(0x3004).record<MgcCfgRecord>(), mgcAsked(g.selector)));
    }
}

// A reply for the other controller is no answer to the question: nothing of it reaches the caller.
TEST_F(Mgc, GetsRefuseAReplyForTheOtherController) {
    for (const MgcGet& g : kMgcGets) {
        SCOPED_TRACE(g.name);
        sim.clearRequests();
        // The reply is complete and differs from a good one in its selector alone: a get that
        // asked with 0 receives 1, and a get that asked with 1 receives 0. The refusal can
        // therefore come from nothing but the selector check.
        sim.setRule(0x3004, Rule::replyWith(mgcReply(g.selector == 0 ? 1 : 0)));
        Buffer value;
        const auto p = printed([&] { return g.get(0, value.bytes); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(said(p.out, "param error\n")) << p.out;
        EXPECT_TRUE(value.untouchedFrom(0));
    }
}

// Texts that fill their fields to the last byte are handed on terminated, within the caller's buffer
// (69 bytes for an address and the MID, 140 for the address in use), and never read past the field.
TEST_F(Mgc, RepliedTextsStayWithinTheirFieldsAndTheCallersBuffer) {
    // None of the filled fields holds a terminator, so the library has to add one itself. The
    // reserved field is filled as well, so that zero bytes in it cannot hide a read that runs on
    // into it.
    auto mgc = zero<MgcCfgRecord>();
    std::memset(mgc.aPrimaryMgc, 'a', sizeof mgc.aPrimaryMgc);
    std::memset(mgc.aSecondaryMgc, 'b', sizeof mgc.aSecondaryMgc);
    std::memset(mgc.aReserved1, 'r', sizeof mgc.aReserved1);
    std::memset(mgc.aCurrMgcAddr, 'c', sizeof mgc.aCurrMgcAddr);
    // The secondary needs a copy with selector 1, since its get refuses a reply with selector 0.
    // The record with selector 0 serves both the primary and the address in use.
    auto secondary = mgc;
    secondary.nSelector = 1;
    auto mid = zero<MgIdRecord>();
    std::memset(mid.aMid, 'm', sizeof mid.aMid);
    struct Row {
        const char* name;
        unsigned cmd;
        std::vector<std::uint8_t> reply;
        Call get;
        char fill;
        // One less than the size of the caller's buffer, which leaves room for the terminator: 69
        // gives 68 and 140 gives 139.
        std::size_t kept;  // characters handed on
    };
    // Turning each record into plain bytes lets one table hold replies of different record types.
    auto bytes = [](const auto& r) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
        return std::vector<std::uint8_t>(b, b + sizeof r);
    };
    const Row rows[] = {
        {"primary", 0x3004, bytes(mgc), text<Tr104PrimaryMGC>, 'a', 68},
        {"secondary", 0x3004, bytes(secondary), text<Tr104SecondaryMGC>, 'b', 68},
        {"address in use", 0x3004, bytes(mgc), text<Tr104CurrMgcAddr>, 'c', 139},
        {"MID", 0x3008, bytes(mid), text<Tr104MgId>, 'm', 68},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.setRule(r.cmd, Rule::reply(r.reply.data(), r.reply.size()));
        Buffer value;
        ASSERT_EQ(r.get(0, value.bytes), 0);
        EXPECT_EQ(std::string(value.text()), std::string(r.kept, r.fill));
        // The text takes bytes 0 to kept - 1 and its terminator byte kept. With 68 characters the
        // terminator is byte 68, and from byte 69 on the marker must still be there.
        EXPECT_TRUE(value.untouchedFrom(r.kept + 1));
    }
}

// ------------------------------------------------------------------ sets

TEST_F(Mgc, SetsCarryTheirFieldWithItsMaskAndSelector) {
    struct Row {
        const char* name;
        Call set;
        const char* textValue;  // nullptr: wordValue
        unsigned wordValue;
        MgcCfgRecord expected;
    };
    // Builds the one request a set may send. Mask 1 announces an address and mask 2 a port, while
    // the selector decides which controller's pair is filled. For the secondary port 2944 this
    // gives selector 1, mask 2, usSecondaryPort 2944 and no address.
    auto expect = [](unsigned selector, std::uint16_t mask, const char* addr, std::uint16_t port) {
        auto r = zero<MgcCfgRecord>();
        r.usMask = mask;
        r.nSelector = selector;
        if (addr != nullptr) put(selector == 0 ? r.aPrimaryMgc : r.aSecondaryMgc, addr);
        (selector == 0 ? r.usPrimaryPort : r.usSecondaryPort) = port;
        return r;
    };
    // The longest address a set accepts. One character more is refused, as
    // RefusedValuesAreNamedAndNotSent checks.
    const std::string longest(68, 'h');
    const Row rows[] = {
        {"primary", text<Tr104PrimaryMGC>, "mgc.example", 0, expect(0, 1, "mgc.example", 0)},
        {"primary of 68 characters", text<Tr104PrimaryMGC>, longest.c_str(), 0, expect(0, 1, longest.c_str(), 0)},
        {"secondary", text<Tr104SecondaryMGC>, "10.0.0.2", 0, expect(1, 1, "10.0.0.2", 0)},
        {"primary port", word<Tr104PrimaryMGCPort>, nullptr, 65535, expect(0, 2, nullptr, 65535)},
        {"secondary port", word<Tr104SecondaryMGCPort>, nullptr, 2944, expect(1, 2, nullptr, 2944)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        Buffer value(r.textValue, r.wordValue);
        ASSERT_EQ(r.set(1, value.bytes), 0);
        // Comparing whole records also proves that the other controller's fields and the unmasked
        // field stay zero, so a set of an address does not carry a port along.
        EXPECT_TRUE(sameRecord(onlyRequest(0x3001).record<MgcCfgRecord>(), r.expected));
    }
}

// The masks are 16-bit words at offset 0: the first two bytes are the mask, the next the address.
TEST_F(Mgc, MasksAreSixteenBitWords) {
    char host[] = "xy";
    ASSERT_EQ(Tr104PrimaryMGC(1, host), 0);
    const auto req = onlyRequest(0x3001);
    std::uint16_t mask;
    std::memcpy(&mask, req.payload.data(), sizeof mask);
    EXPECT_EQ(mask, 1u);
    // The address starts right behind the two mask bytes. If the mask were widened to 32 bits, the
    // text would move and 'x' would no longer be found at byte 2.
    EXPECT_EQ(req.payload[2], 'x');
    EXPECT_EQ(req.payload[3], 'y');
    sim.clearRequests();
    char mid[] = "mg1";
    ASSERT_EQ(Tr104MgId(1, mid), 0);
    const auto idReq = onlyRequest(0x3007);
    std::memcpy(&mask, idReq.payload.data(), sizeof mask);
    EXPECT_EQ(mask, 1u);
    // In the identity record the text does not follow the mask directly: bytes 2 and 3 are zero
    // here, not the 'm' and 'g' of the MID.
    EXPECT_EQ(idReq.payload[2], 0u);
    EXPECT_EQ(idReq.payload[3], 0u);
}

TEST_F(Mgc, IdentityLocalPortAndAuthenticationRecords) {
    auto id = zero<MgIdRecord>();
    id.nRegMode = 2;
    put(id.aMid, "[10.0.0.1]:2944");
    auto port = zero<MgLocalPortRecord>();
    port.usLocalPort = 2944;
    auto auth = zero<MgAuthRecord>();
    auth.nAuthMethod = 1;
    sim.setRule(0x3008, Rule::replyWith(id));
    sim.setRule(0x3013, Rule::replyWith(port));
    sim.setRule(0x3050, Rule::replyWith(auth));
    char mid[TR104_MID_SIZE];
    // The starting value 9 differs from the replied 2, 2944 and 1, so an output that was never
    // written is noticed.
    unsigned mode = 9, localPort = 9, method = 9;
    const auto p = printed([&] {
        // Joining the return codes with | gives 0 only if all four are 0. C++ does not fix the
        // order in which the operands run, which is harmless here because the traces are searched
        // for one by one and the four payloads are expected to be identical.
        return Tr104MgId(0, mid) | Tr104MgRegMode(0, &mode) | Tr104MgLocalPort(0, &localPort) |
               Tr104AuthenticationMeth(0, &method);
    });
    ASSERT_EQ(p.rc, 0);
    EXPECT_STREQ(mid, "[10.0.0.1]:2944");
    EXPECT_EQ(mode, 2u);
    EXPECT_EQ(localPort, 2944u);
    EXPECT_EQ(method, 1u);
    EXPECT_TRUE(said(p.out, "nFlag[0], pMgId[[10.0.0.1]:2944]\n")) << p.out;
    EXPECT_TRUE(said(p.out, "nFlag[0], pMgRegMode[2]\n")) << p.out;
    EXPECT_TRUE(said(p.out, "nFlag[0], pLocalPort[2944]\n")) << p.out;
    EXPECT_EQ(tr104test::countOf(p.out, "\n[m:"), 3) << p.out;  // the method traces nothing
    // These gets carry no selector, so each request is a full payload of zero bytes, whatever the
    // size of its record.
    for (const auto& r : sent(4)) EXPECT_TRUE(r.payload == std::vector<std::uint8_t>(TR104_PAYLOAD_SIZE, 0));

    sim.clearRequests();
    std::strcpy(mid, "mg-one");
    mode = 1;
    localPort = 65535;
    method = 0;
    // Separate statements keep the sets in a known order, which the checks by index below depend
    // on.
    ASSERT_EQ(Tr104MgId(1, mid), 0);
    ASSERT_EQ(Tr104MgRegMode(1, &mode), 0);
    ASSERT_EQ(Tr104MgLocalPort(1, &localPort), 0);
    ASSERT_EQ(Tr104AuthenticationMeth(1, &method), 0);
    const auto reqs = sent(4);
    ASSERT_EQ(reqs.size(), 4u);
    auto midSent = zero<MgIdRecord>();
    // The MID and the registration mode share one record and one command. The mask tells them
    // apart, 1 for the MID and 2 for the mode, and the field that is not being set stays zero.
    midSent.usMask = 1;
    put(midSent.aMid, "mg-one");
    auto modeSent = zero<MgIdRecord>();
    modeSent.usMask = 2;
    modeSent.nRegMode = 1;
    auto portSent = zero<MgLocalPortRecord>();
    portSent.usLocalPort = 65535;
    EXPECT_EQ(reqs[0].cmd, 0x3007u);
    EXPECT_TRUE(sameRecord(reqs[0].record<MgIdRecord>(), midSent));
    EXPECT_EQ(reqs[1].cmd, 0x3007u);
    EXPECT_TRUE(sameRecord(reqs[1].record<MgIdRecord>(), modeSent));
    EXPECT_EQ(reqs[2].cmd, 0x3014u);
    EXPECT_TRUE(sameRecord(reqs[2].record<MgLocalPortRecord>(), portSent));
    EXPECT_EQ(reqs[3].cmd, 0x304fu);
    // Method 0 leaves the whole record zero, so what marks this request as a set is its command
    // 0x304f. A get of the method uses 0x3050.
    EXPECT_TRUE(sameRecord(reqs[3].record<MgAuthRecord>(), zero<MgAuthRecord>()));
}

// Values out of range and texts too long are refused with their own line; nothing is sent.
TEST_F(Mgc, RefusedValuesAreNamedAndNotSent) {
    // One character over the accepted 68. Other rows also sit just past a limit: port 65536 after
    // 65535, registration mode 3 after 2, authentication method 2 after 1. The lower case "abnf"
    // shows that the encoding type is compared with regard to case.
    const std::string tooLong(69, 'h');
    const Refusal rows[] = {
        {text<Tr104PrimaryMGC>, tooLong.c_str(), 0, "param error, pPrimaryMgc is too long\n"},
        {text<Tr104SecondaryMGC>, tooLong.c_str(), 0, "param error, pSecondaryMgc is too long\n"},
        {word<Tr104PrimaryMGCPort>, nullptr, 65536, "param error, pPort[65536]\n"},
        {word<Tr104SecondaryMGCPort>, nullptr, 70000, "param error, pPort[70000]\n"},
        {word<Tr104MgLocalPort>, nullptr, 65536, "param error, pLocalPort[65536]\n"},
        {text<Tr104MgId>, tooLong.c_str(), 0, "param error, pMgId is too long\n"},
        {word<Tr104MgRegMode>, nullptr, 3, "param error, pMgRegMode[3]\n"},
        {word<Tr104AuthenticationMeth>, nullptr, 2, "param error, pAuthMethId[2]\n"},
        {text<Tr104MessageEncodingType>, "abnf", 0, "param error, pEncodingType[abnf]\n"},
        {text<Tr104DeviceName>, tooLong.c_str(), 0, "param error, pDeviceName is too long\n"},
    };
    expectRefused(rows);
}

// A set prints its trace with the value before the value is checked.
TEST_F(Mgc, SetsTraceTheirValue) {
    unsigned port = 65536;
    char mgc[] = "mgc.example";
    // The port set is refused with -2 and the address set returns 0, so the sum is -2. Both traces
    // are expected, which shows that a value about to be refused is still printed first.
    const auto p = printed([&] { return Tr104PrimaryMGCPort(1, &port) + Tr104SecondaryMGC(1, mgc); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(said(p.out, "nFlag[1], pPort[65536]\n")) << p.out;
    EXPECT_TRUE(said(p.out, "nFlag[1], pSecondaryMgc[mgc.example]\n")) << p.out;
}

// ---------------------------------------------------------------- status

TEST_F(Mgc, StatusIsMappedUnderBothProtocols) {
    // Raw codes 0, 1 and 2 are reported as 1, 2 and 0. Other codes become 3, tried here with 7 and
    // with 0xFFFFFFFF, which would be -1 if it were treated as signed.
    const struct {
        unsigned code;
        unsigned reported;
    } rows[] = {{0, 1}, {1, 2}, {2, 0}, {7, 3}, {0xFFFFFFFF, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        auto mgc = mgcReply(0);
        mgc.nMgcStatus = r.code;
        auto line = zero<SipLineRecord>();
        // SIP takes its raw code from the port state of a line record instead of the controller
        // record. Giving both the same code shows that one mapping serves both protocols.
        line.nPortState = r.code;
        sim.setRule(0x3004, Rule::replyWith(mgc));
        sim.setRule(0x4029, Rule::replyWith(line));
        unsigned h248 = 9, sip = 9;
        setProtocol(kH248);
        ASSERT_EQ(Tr104MgcStatus(0, &h248), 0);
        setProtocol(kSip);
        ASSERT_EQ(Tr104MgcStatus(0, &sip), 0);
        EXPECT_EQ(h248, r.reported);
        EXPECT_EQ(sip, r.reported);
    }
    // Under SIP the request is a zeroed line record: line 0.
    const auto reqs = sim.requestsFor(0x4029);
    // Requests are not cleared between the rows, so several have gathered by now. The assertion
    // protects the access to the first one.
    ASSERT_FALSE(reqs.empty());
    EXPECT_TRUE(sameRecord(reqs[0].record<SipLineRecord>(), zero<SipLineRecord>()));
}

// ---------------------------------------------------- the controller in use

// Under SIP the address in use is the proxy server in use, asked as the SIP servers ask for it.
TEST_F(Mgc, AddressInUseUnderSipIsTheActiveProxy) {
    setProtocol(kSip);
    auto proxy = zero<SipServerRecord>();
    // The configured and the active proxy differ, so an answer taken from the wrong field would be
    // "proxy.example".
    put(proxy.aHostAddr, "proxy.example");
    put(proxy.aActiveHostAddr, "active-proxy.example");
    sim.setRule(0x4009, Rule::replyWith(proxy));
    Buffer value;
    ASSERT_EQ(Tr104CurrMgcAddr(0, value.text()), 0);
    EXPECT_STREQ(value.text(), "active-proxy.example");
    // The SIP path may write anywhere within the caller's 140 bytes, so the marker is checked from
    // byte 140 on and not directly behind the text.
    EXPECT_TRUE(value.untouchedFrom(TR104_CURR_MGC_ADDR_SIZE));
    EXPECT_TRUE(sameRecord(onlyRequest(0x4009).record<SipServerRecord>(), zero<SipServerRecord>()));

    // A proxy field filled to its end still fits the caller's 140 bytes.
    sim.clearRequests();
    std::memset(proxy.aActiveHostAddr, 'p', sizeof proxy.aActiveHostAddr);
    sim.setRule(0x4009, Rule::replyWith(proxy));
    Buffer full;
    ASSERT_EQ(Tr104CurrMgcAddr(0, full.text()), 0);
    // A length below 140 means the terminator lies inside the caller's buffer. How much of the
    // proxy's name is kept is not pinned down here.
    EXPECT_LT(std::strlen(full.text()), std::size_t{TR104_CURR_MGC_ADDR_SIZE});
    EXPECT_TRUE(full.untouchedFrom(TR104_CURR_MGC_ADDR_SIZE));

    // A set does nothing under SIP, and is a bad argument under H.248.
    sim.clearRequests();
    Buffer set;
    // Returns success under SIP without sending anything or touching the buffer, so a caller
    // cannot tell from the return code that nothing was set.
    EXPECT_EQ(Tr104CurrMgcAddr(1, set.text()), 0);
    expectNothingSent();
    EXPECT_TRUE(set.untouchedFrom(0));
    setProtocol(kH248);
    EXPECT_EQ(Tr104CurrMgcAddr(1, set.text()), -2);
    expectNothingSent();
}

// -------------------------------------------------------------- register

TEST_F(Mgc, RegisterAndUnregisterUnderBothProtocols) {
    struct Row {
        const char* name;
        unsigned protocol;
        int doRegister;
        unsigned cmd;
    };
    // Protocol and direction together pick the command, and each of the four pairs has its own.
    // The value behind the pointer gives the direction: 1 registers and 0 unregisters.
    const Row rows[] = {
        {"H.248 register", kH248, 1, 0x3005},
        {"H.248 unregister", kH248, 0, 0x3006},
        {"SIP register", kSip, 1, 0x4027},
        {"SIP unregister", kSip, 0, 0x4028},
    };
    const std::string longest(68, 'g');
    for (const Row& r : rows) {
        // The lengths are 11, 68, 69, 80 and 0. They cover an ordinary address, the longest that
        // is carried, the first that is not, one well beyond it, and none at all.
        for (const std::string& addr : {std::string("mgc.example"), longest, std::string(69, 'g'), std::string(80, 'g'),
                                        std::string()}) {
            SCOPED_TRACE(std::string(r.name) + " with " + std::to_string(addr.size()) + " characters");
            setProtocol(r.protocol);
            sim.clearRequests();
            int reg = r.doRegister;
            ASSERT_EQ(Tr104MgcRegister(1, &reg, addr.c_str()), 0);
            const auto req = onlyRequest(r.cmd);
            // An address of 69 characters or more is not refused here: the call still returns 0
            // and the request goes out with an empty address. This differs from Tr104PrimaryMGC,
            // which answers the same length with -2 and sends nothing.
            const std::string carried = addr.size() < 69 ? addr : std::string();
            if (r.protocol == kH248) {
                auto expected = zero<MgcCfgRecord>();
                // The address travels in the primary's field with mask and selector left at 0, for
                // registering and unregistering alike.
                put(expected.aPrimaryMgc, carried);
                EXPECT_TRUE(sameRecord(req.record<MgcCfgRecord>(), expected));
            } else {
                auto expected = zero<SipRegisterRecord>();
                put(expected.aAddr, carried);
                EXPECT_TRUE(sameRecord(req.record<SipRegisterRecord>(), expected));
            }
        }
    }
}

TEST_F(Mgc, RegisterRefusesBadArguments) {
    struct Row {
        const char* name;
        int nFlag;
        bool withRegister;
        int reg;
        bool withAddr;
        const char* line;
    };
    // Each row spoils a single argument and keeps the others valid, so the printed line can be
    // tied to that argument. The same lines are expected under both protocols.
    const Row rows[] = {
        {"null register", 1, false, 1, true, "param error, pRegister is null\n"},
        {"null address", 1, true, 1, false, "param error, pMgcAddr is null\n"},
        {"a get", 0, true, 1, true, "param error, nFlag[0]\n"},
        {"nFlag 2", 2, true, 1, true, "param error, nFlag[2]\n"},
        {"register 2", 1, true, 2, true, "param error, *pRegister[2]\n"},
        {"register -1", 1, true, -1, true, "param error, *pRegister[-1]\n"},
    };
    for (unsigned protocol : {kH248, kSip}) {
        setProtocol(protocol);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (protocol == kSip ? " under SIP" : " under H.248"));
            int reg = r.reg;
            // An empty string counts as a valid address, so only the row without an address passes
            // a null pointer for it.
            const auto p = printed(
                [&] { return Tr104MgcRegister(r.nFlag, r.withRegister ? &reg : nullptr, r.withAddr ? "" : nullptr); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_TRUE(said(p.out, r.line)) << p.out;
        }
    }
    expectNothingSent();
    // With no protocol selected, valid arguments give -1. A caller can thus tell this case from a
    // bad argument, which gives -2.
    setProtocol(0);
    int reg = 1;
    EXPECT_EQ(Tr104MgcRegister(1, &reg, ""), -1);
    expectNothingSent();
}

// ------------------------------------------------- values of the library

TEST_F(Mgc, ConstantsAndLocalValues) {
    unsigned version = 9, format = 9;
    ASSERT_EQ(Tr104ProtocolVersion(0, &version), 0);
    ASSERT_EQ(Tr104MessageFormat(0, &format), 0);
    EXPECT_EQ(version, 1u);
    EXPECT_EQ(format, 0u);
    // These two are constants, so a set is refused as a bad argument even when it passes the very
    // value that a get has just returned.
    EXPECT_EQ(Tr104ProtocolVersion(1, &version), -2);
    EXPECT_EQ(Tr104MessageFormat(1, &format), -2);

    char encoding[TR104_ENCODING_TYPE_SIZE];
    // Expects the starting value, which holds only while earlier tests in the same process have
    // put it back.
    ASSERT_EQ(Tr104MessageEncodingType(0, encoding), 0);
    EXPECT_STREQ(encoding, "ABNF");
    char asn[] = "ASN.1";
    ASSERT_EQ(Tr104MessageEncodingType(1, asn), 0);
    ASSERT_EQ(Tr104MessageEncodingType(0, encoding), 0);
    EXPECT_STREQ(encoding, "ASN.1");
    char abnf[] = "ABNF";
    ASSERT_EQ(Tr104MessageEncodingType(1, abnf), 0);
    ASSERT_EQ(Tr104MessageEncodingType(0, encoding), 0);
    EXPECT_STREQ(encoding, "ABNF");

    Buffer name;
    ASSERT_EQ(Tr104DeviceName(0, name.text()), 0);
    EXPECT_STREQ(name.text(), "");
    // Not const, because the setter takes a plain char pointer and data() has to yield one. Its 68
    // characters are the longest name accepted, and 69 are refused.
    std::string longest(68, 'd');
    ASSERT_EQ(Tr104DeviceName(1, longest.data()), 0);
    Buffer back;
    ASSERT_EQ(Tr104DeviceName(0, back.text()), 0);
    EXPECT_EQ(std::string(back.text()), longest);
    EXPECT_TRUE(back.untouchedFrom(TR104_DEVICE_NAME_SIZE));
    char empty[] = "";
    ASSERT_EQ(Tr104DeviceName(1, empty), 0);
    // Encoding type and device name are kept by the library, so neither sets nor gets of them may
    // reach the voice process.
    expectNothingSent();
}

// The library's values belong to one client process: another one still has its own.
TEST_F(Mgc, LocalValuesAreNotSeenByAnotherProcess) {
    // The first function runs in the forked child after the second has changed the values here.
    // The child must still see "ABNF" and an empty name, so the test needs both at their starting
    // values when it begins. The lambdas capture nothing, which lets them convert to the plain
    // function pointers the helper takes.
    EXPECT_TRUE(unchangedInAnotherProcess(
        [] {
            char encoding[TR104_ENCODING_TYPE_SIZE] = {};
            char name[TR104_DEVICE_NAME_SIZE] = {};
            return Tr104MessageEncodingType(0, encoding) == 0 && Tr104DeviceName(0, name) == 0 &&
                   std::strcmp(encoding, "ABNF") == 0 && name[0] == '\0';
        },
        [] {
            char asn[] = "ASN.1";
            char name[] = "gateway-7";
            return Tr104MessageEncodingType(1, asn) == 0 && Tr104DeviceName(1, name) == 0;
        }));
    // Back to the starting values for the next test of this process.
    char abnf[] = "ABNF";
    char empty[] = "";
    Tr104MessageEncodingType(1, abnf);
    Tr104DeviceName(1, empty);
}

// ------------------------------------------------------------- dispatch

struct Member {
    const char* name;
    Call call;
    // 0 makes the call a get and 1 a set. The table mixes both, so that the protocol check is
    // tried in either direction.
    int nFlag;
};

// Status, address in use and register are left out because they have a SIP side of their own. The
// number of the controller in use has none and belongs here.
const Member kH248Only[] = {
    {"protocol version", word<Tr104ProtocolVersion>, 0},
    {"message format", word<Tr104MessageFormat>, 0},
    {"encoding type", text<Tr104MessageEncodingType>, 0},
    {"primary", text<Tr104PrimaryMGC>, 0},
    {"primary port", word<Tr104PrimaryMGCPort>, 1},
    {"secondary", text<Tr104SecondaryMGC>, 1},
    {"secondary port", word<Tr104SecondaryMGCPort>, 0},
    {"controller in use", word<Tr104CurrMgcNum>, 0},
    {"local port", word<Tr104MgLocalPort>, 1},
    {"MID", text<Tr104MgId>, 0},
    {"device name", text<Tr104DeviceName>, 0},
    {"registration mode", word<Tr104MgRegMode>, 1},
    {"authentication", word<Tr104AuthenticationMeth>, 0},
};

TEST_F(Mgc, HOnlyMembersFailUnderSipAndWithNoProtocol) {
    for (unsigned protocol : {kSip, 0u}) {
        setProtocol(protocol);
        for (const Member& m : kH248Only) {
            SCOPED_TRACE(std::string(m.name) + " under " + std::to_string(protocol));
            // For the set rows the marker bytes are the value passed in. As a port that is
            // 0x5A5A5A5A, far above 65535, yet -1 and no output are expected instead of -2 and a
            // line. The protocol must therefore be checked before the value is traced or judged.
            Buffer value;
            const auto p = printed([&] { return m.call(m.nFlag, value.bytes); });
            EXPECT_EQ(p.rc, -1);
            EXPECT_EQ(p.out, "");
            if (m.nFlag == 0) {
                EXPECT_TRUE(value.untouchedFrom(0));
            }
        }
    }
    // The loop ends with protocol 0, which these calls rely on: under SIP both would ask the voice
    // process, but with no protocol they fail as well.
    unsigned status = 9;
    char addr[TR104_CURR_MGC_ADDR_SIZE];
    EXPECT_EQ(Tr104MgcStatus(0, &status), -1);
    EXPECT_EQ(Tr104CurrMgcAddr(0, addr), -1);
    EXPECT_EQ(status, 9u);
    expectNothingSent();
}

TEST_F(Mgc, NullValuesAndBadFlagsAreRefused) {
    struct Row {
        Call call;
        const char* arg;
        // Decides which flag is the bad one: 1 where only a get exists, and 2 where 1 would be a
        // valid set.
        bool getOnly;
    };
    const Row rows[] = {
        {word<Tr104ProtocolVersion>, "pVersion", true},
        {word<Tr104MessageFormat>, "pMessageFormat", true},
        {text<Tr104MessageEncodingType>, "pEncodingType", false},
        {text<Tr104PrimaryMGC>, "pPrimaryMgc", false},
        {word<Tr104PrimaryMGCPort>, "pPort", false},
        {text<Tr104SecondaryMGC>, "pSecondaryMgc", false},
        {word<Tr104SecondaryMGCPort>, "pPort", false},
        {word<Tr104CurrMgcNum>, "pCurrMgcNum", true},
        {text<Tr104CurrMgcAddr>, "pCurrMgcAddr", true},
        {word<Tr104MgcStatus>, "pMgcStatus", true},
        {word<Tr104MgLocalPort>, "pLocalPort", false},
        {text<Tr104MgId>, "pMgId", false},
        {text<Tr104DeviceName>, "pDeviceName", false},
        {word<Tr104MgRegMode>, "pMgRegMode", false},
        {word<Tr104AuthenticationMeth>, "pAuthMethId", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arg);
        // The null pointer comes with a valid flag and the bad flag with a valid pointer, so each
        // printed line has one possible cause.
        const auto null = printed([&] { return r.call(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        EXPECT_TRUE(said(null.out, std::string("param error, ") + r.arg + " is null\n")) << null.out;
        Buffer value;
        const auto flag = printed([&] { return r.call(r.getOnly ? 1 : 2, value.bytes); });
        EXPECT_EQ(flag.rc, -2);
        EXPECT_TRUE(said(flag.out, std::string("param error, nFlag[") + (r.getOnly ? "1" : "2") + "]\n")) << flag.out;
        EXPECT_EQ(r.call(-1, value.bytes), -2);
    }
    setProtocol(kSip);
    const auto sipNull = printed([] { return Tr104MgcStatus(0, nullptr); });
    EXPECT_EQ(sipNull.rc, -2);
    EXPECT_TRUE(said(sipNull.out, "param error, pMgcStatus is null\n")) << sipNull.out;
    unsigned status;
    // A set of the status is refused under SIP too, unlike a set of the address in use, which
    // returns 0 there.
    EXPECT_EQ(Tr104MgcStatus(1, &status), -2);
    expectNothingSent();
}

// ------------------------------------------------------------- failures

TEST_F(Mgc, FailedSetsNameTheirCommand) {
    struct Row {
        unsigned protocol;
        unsigned cmd;
        // Each lambda owns the value it passes and captures nothing, so calls with different
        // argument types fit one plain function pointer.
        int (*set)();
        const char* line;
    };
    // Lines are matched up to their newline, so the text must agree exactly: the registration
    // mode's line ends with a full stop and the MID's does not, although both send 0x3007.
    // Register and unregister share one line under both protocols.
    const Row rows[] = {
        {kH248, 0x3001, [] { char v[] = "mgc"; return Tr104PrimaryMGC(1, v); }, "send msg SET_MGC_CFG_ID failed\n"},
        {kH248, 0x3001, [] { unsigned v = 1; return Tr104SecondaryMGCPort(1, &v); },
         "send msg SET_MGC_CFG_ID failed\n"},
        {kH248, 0x3014, [] { unsigned v = 1; return Tr104MgLocalPort(1, &v); }, "send msg SET_LOCAL_PORT failed\n"},
        {kH248, 0x3007, [] { char v[] = "mid"; return Tr104MgId(1, v); }, "send msg SET_MID failed\n"},
        {kH248, 0x3007, [] { unsigned v = 1; return Tr104MgRegMode(1, &v); }, "send msg SET_MID failed.\n"},
        {kH248, 0x304f, [] { unsigned v = 1; return Tr104AuthenticationMeth(1, &v); },
         "send msg SET_MD5_PARAM failed\n"},
        {kH248, 0x3005, [] { int v = 1; return Tr104MgcRegister(1, &v, ""); }, "send msg REG_MGC or UNREG_MGC failed\n"},
        {kH248, 0x3006, [] { int v = 0; return Tr104MgcRegister(1, &v, ""); }, "send msg REG_MGC or UNREG_MGC failed\n"},
        {kSip, 0x4027, [] { int v = 1; return Tr104MgcRegister(1, &v, ""); }, "send msg REG_MGC or UNREG_MGC failed\n"},
        {kSip, 0x4028, [] { int v = 0; return Tr104MgcRegister(1, &v, ""); }, "send msg REG_MGC or UNREG_MGC failed\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        setProtocol(r.protocol);
        // Lives for one row only, so the next row meets no refusal but its own.
        RefusedSend failing(r.cmd);
        const auto p = printed(r.set);
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(said(p.out, r.line)) << p.out;
        // Exactly one refusal shows that the failure came from the expected command and that the
        // library did not try to send it again.
        EXPECT_EQ(failing.refused(), 1);
    }
}

TEST_F(Mgc, FailedGetsLeaveTheValue) {
    struct Row {
        const char* name;
        unsigned protocol;
        unsigned cmd;
        Call get;
    };
    const Row rows[] = {
        {"primary", kH248, 0x3004, text<Tr104PrimaryMGC>},
        {"secondary port", kH248, 0x3004, word<Tr104SecondaryMGCPort>},
        {"address in use", kH248, 0x3004, text<Tr104CurrMgcAddr>},
        {"status", kH248, 0x3004, word<Tr104MgcStatus>},
        {"MID", kH248, 0x3008, text<Tr104MgId>},
        {"local port", kH248, 0x3013, word<Tr104MgLocalPort>},
        {"authentication", kH248, 0x3050, word<Tr104AuthenticationMeth>},
        {"SIP status", kSip, 0x4029, word<Tr104MgcStatus>},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setProtocol(r.protocol);
        sim.setRule(r.cmd, Rule::failureMarker());
        Buffer value;
        const auto p = printed([&] { return r.get(0, value.bytes); });
        // Several rows share a command, and each sets its rule anew. Clearing it keeps one row's
        // failure from reaching the next.
        sim.clearRule(r.cmd);
        EXPECT_EQ(p.rc, -1);
        // The SIP status row is held to its return code and the untouched buffer. Its output is
        // not checked.
        if (r.protocol == kH248) {
            EXPECT_TRUE(said(p.out, "get param failed\n")) << p.out;
        }
        EXPECT_TRUE(value.untouchedFrom(0));
    }
}

// ----------------------------------------------------------- round trip

TEST_F(Mgc, RoundTripThroughTheStore) {
    // From here on, gets are answered from what earlier sets stored, without a rule for each
    // command. This tests that masks and selectors work together and not just that single requests
    // look right.
    useStore(tr104sim::Protocol::H248);
    char primary[TR104_MGC_ADDR_SIZE] = "mgc1.operator.example";
    char secondary[TR104_MGC_ADDR_SIZE] = "10.20.30.40";
    unsigned port = 2945;
    ASSERT_EQ(Tr104PrimaryMGC(1, primary), 0);
    ASSERT_EQ(Tr104SecondaryMGC(1, secondary), 0);
    ASSERT_EQ(Tr104SecondaryMGCPort(1, &port), 0);
    char mid[TR104_MID_SIZE] = "mg.operator.example";
    unsigned mode = 2;
    ASSERT_EQ(Tr104MgId(1, mid), 0);
    // Uses the same command as the MID before it. Its mask has to leave the stored MID alone,
    // which the later comparison of readMid confirms.
    ASSERT_EQ(Tr104MgRegMode(1, &mode), 0);
    char readPrimary[TR104_MGC_ADDR_SIZE], readSecondary[TR104_MGC_ADDR_SIZE], readMid[TR104_MID_SIZE];
    unsigned readPort = 0, primaryPort = 0, readMode = 9;
    ASSERT_EQ(Tr104PrimaryMGC(0, readPrimary), 0);
    ASSERT_EQ(Tr104SecondaryMGC(0, readSecondary), 0);
    ASSERT_EQ(Tr104SecondaryMGCPort(0, &readPort), 0);
    ASSERT_EQ(Tr104PrimaryMGCPort(0, &primaryPort), 0);
    ASSERT_EQ(Tr104MgId(0, readMid), 0);
    ASSERT_EQ(Tr104MgRegMode(0, &readMode), 0);
    EXPECT_STREQ(readPrimary, primary);
    EXPECT_STREQ(readSecondary, secondary);
    EXPECT_EQ(readPort, 2945u);
    EXPECT_EQ(primaryPort, 2944u);  // untouched by the secondary's set
    EXPECT_STREQ(readMid, mid);
    EXPECT_EQ(readMode, 2u);

    // Unregistered, then registered again with the primary controller.
    unsigned status = 9;
    int reg = 0;
    ASSERT_EQ(Tr104MgcRegister(1, &reg, ""), 0);
    ASSERT_EQ(Tr104MgcStatus(0, &status), 0);
    // Kept for comparison, so the test does not depend on which number the store reports for an
    // unregistered gateway.
    const unsigned unregistered = status;
    reg = 1;
    ASSERT_EQ(Tr104MgcRegister(1, &reg, primary), 0);
    ASSERT_EQ(Tr104MgcStatus(0, &status), 0);
    EXPECT_NE(status, unregistered);
    char inUse[TR104_CURR_MGC_ADDR_SIZE];
    // The address passed to register must come back as the one in use, which ties the register
    // request to the controller record that the gets read.
    ASSERT_EQ(Tr104CurrMgcAddr(0, inUse), 0);
    EXPECT_STREQ(inUse, primary);
}

}  // namespace
