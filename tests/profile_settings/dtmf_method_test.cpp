// The DTMF method in the ports' DSP profiles: the names of both stacks, the
// port a get reads, the messages of a set on ports with and without a profile
// (both ports in turn for line 0), where a refused name stops, and a round trip
// through the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "line_services/service_fixture.hpp"
#include "support/capture.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104/params/profile/records.hpp"
#include "tr104/profile_settings.h"

namespace {

using tr104::H248DspProfile;
using tr104::H248PortStatusRecord;
using tr104::SipDspProfile;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::sameRecord;
using tr104test::zero;

// Calls Tr104ProfileDTMFMethod against a simulated voice process and checks its return code, the
// caller's text, the requests sent and the debug lines. The function asks for the port status
// first, and the reply steers the rest: a get asks for the profile named there, while a set sends
// one set if the index is nonzero, or create, set and bind if it is zero. SIP stores the method as
// a number and H.248 as a short name, so the tables pair stored values with the caller's names.
// Requests pile up across calls, so loops that count them clear them each round.
constexpr unsigned kGetStatusSip = 0x40d4;
constexpr unsigned kGetProfileSip = 0x4018;
constexpr unsigned kCreateSip = 0x4015;
constexpr unsigned kSetSip = 0x4017;
constexpr unsigned kBindSip = 0x4019;
constexpr unsigned kGetStatusH248 = 0x300b;
constexpr unsigned kGetProfileH248 = 0x3062;
constexpr unsigned kCreateH248 = 0x305f;
constexpr unsigned kSetH248 = 0x3061;
constexpr unsigned kBindH248 = 0x3063;

// Holds the port statuses, expected SIP records and failure replies that several tests share. The
// helpers prepare data or install a responder; the calls and their checks stay in the tests.
class DtmfMethod : public tr104test::ServiceFixture {
protected:
    // The SIP port status of both ports: a bound profile (index and name) or none.
    void sipPorts(unsigned index1, const char* name1, unsigned index2 = 0, const char* name2 = "") {
        // Captures by copy because the responder runs after sipPorts has returned. The names are
        // copied as pointers only, so callers must pass text that outlives the test's requests,
        // such as string literals.
        sim.setResponder([=](const tr104sim::Request& req, tr104sim::Reply& reply) {
            // Returning false hands the request on, so a rule set for the profile get still takes
            // effect beside this responder.
            if (req.cmd != kGetStatusSip) return false;
            // Starting from the request's own record echoes the port number, which also decides
            // which of the two statuses is filled in.
            SipLineRecord r = req.record<SipLineRecord>();
            r.nProfileIndex = r.nPort == 1 ? index1 : index2;
            std::strcpy(r.aProfileName, r.nPort == 1 ? name1 : name2);
            reply.set(r);
            return true;
        });
    }
    // Fields not given here, the port among them, stay zero, so a comparison with this record also
    // proves that the call sent nothing else.
    static SipDspProfile sipProfile(const char* name, std::uint32_t mask = 0, std::uint8_t method = 0) {
        auto p = zero<SipDspProfile>();
        std::strcpy(p.aProfileName, name);
        p.nFieldMask = mask;
        p.ucDtmfMethod = method;
        return p;
    }
    // Answers a request with the failure marker.
    static bool fail(tr104sim::Reply& reply) {
        // The marker is a run of 0xFF bytes closed by a zero byte. It is written by hand because
        // there is no record to pass to reply.set.
        std::memset(reply.payload.data(), 0xFF, tr104::wire::kFailureMarkerLength);
        reply.payload[tr104::wire::kFailureMarkerLength] = 0;
        reply.send = true;
        // Returning true marks the request as answered, so a responder can simply write return
        // fail(reply).
        return true;
    }
    static std::vector<unsigned> commands(const std::vector<tr104sim::Request>& reqs) {
        std::vector<unsigned> cmds;
        for (const auto& r : reqs) cmds.push_back(r.cmd);
        return cmds;
    }
};

TEST_F(DtmfMethod, SipGetReadsTheProfileOfThePort) {
    struct Row {
        std::uint8_t code;
        int rc;
        const char* name;  // nullptr: the caller's text stays
    };
    // Codes 0 to 3 have names. Code 4 is the first without one: the get must return -1 and leave
    // the caller's text alone.
    const Row rows[] = {
        {0, 0, "InBand"}, {1, 0, "RFC2833"}, {2, 0, "RFC2833 Redundancy"}, {3, 0, "SIPInfo"}, {4, -1, nullptr}};
    sipPorts(3, "voice1", 4, "voice2");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        sim.clearRequests();
        sim.setRule(kGetProfileSip, Rule::replyWith(sipProfile("voice2", 0, r.code)));
        char text[32] = "unchanged";
        EXPECT_EQ(Tr104ProfileDTMFMethod(0, text, line(2)), r.rc);
        EXPECT_STREQ(text, r.name != nullptr ? r.name : "unchanged");
        const auto reqs = sent(2);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusSip, kGetProfileSip}));
        EXPECT_EQ(reqs[0].record<SipLineRecord>().nPort, 2u);
        EXPECT_TRUE(sameRecord(reqs[1].record<SipDspProfile>(), sipProfile("voice2")));  // only the name
    }
    // Line 0 reads port 1.
    sim.clearRequests();
    sim.setRule(kGetProfileSip, Rule::replyWith(sipProfile("voice1", 0, 1)));
    char text[32] = {};
    EXPECT_EQ(Tr104ProfileDTMFMethod(0, text, line(0)), 0);
    const auto reqs = sent(2);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].record<SipLineRecord>().nPort, 1u);
    EXPECT_STREQ(reqs[1].record<SipDspProfile>().aProfileName, "voice1");
}

TEST_F(DtmfMethod, SipSetOnBothPortsWithoutProfilesCreatesSetsAndBindsEach) {
    sipPorts(0, "", 0, "");
    char text[32] = "RFC2833 Redundancy";
    EXPECT_EQ(Tr104ProfileDTMFMethod(1, text, line(0)), 0);
    const auto reqs = sent(8);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusSip, kCreateSip, kSetSip, kBindSip, kGetStatusSip,
                                                     kCreateSip, kSetSip, kBindSip}));
    for (unsigned port = 1; port <= 2; ++port) {
        SCOPED_TRACE(port);
        // Each port takes four requests: port 1 starts at index 0 and port 2 at index 4, which
        // puts the bind of port 2 at index 7.
        const std::size_t at = (port - 1) * 4;
        const std::string name = "port" + std::to_string(port);
        EXPECT_EQ(reqs[at].record<SipLineRecord>().nPort, port);
        // The create carries the name alone, because the method is placed only after the profile
        // has been created.
        EXPECT_TRUE(sameRecord(reqs[at + 1].record<SipDspProfile>(), sipProfile(name.c_str())));
        // 0x8 is the mask bit of the DTMF method in the SIP record, and 2 is the code stored for
        // "RFC2833 Redundancy".
        EXPECT_TRUE(sameRecord(reqs[at + 2].record<SipDspProfile>(), sipProfile(name.c_str(), 0x8, 2)));
        auto bind = sipProfile(name.c_str(), 0x8, 2);
        // The bind is the set record again with the port number added.
        bind.nPort = static_cast<std::uint8_t>(port);
        EXPECT_TRUE(sameRecord(reqs[at + 3].record<SipDspProfile>(), bind));
    }
}

TEST_F(DtmfMethod, SipSetOnAPortWithAProfileSendsOneSet) {
    sipPorts(0, "", 7, "mine");
    char text[32] = "SIPInfo";
    EXPECT_EQ(Tr104ProfileDTMFMethod(1, text, line(2)), 0);
    const auto reqs = sent(2);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusSip, kSetSip}));
    // The name comes from the status rather than from the port number, and "SIPInfo" is stored as
    // code 3.
    EXPECT_TRUE(sameRecord(reqs[1].record<SipDspProfile>(), sipProfile("mine", 0x8, 3)));
}

// A name that the stack does not store is refused once the port's profile exists: before any profile
// message on a port with one, after the create on a port without.
TEST_F(DtmfMethod, RefusedNamesStopWhereTheProfileExists) {
    // Port 1 has a profile and port 2 has none, so the line chosen in a row decides whether the
    // refusal comes before or after a create.
    sipPorts(5, "bound", 0, "");
    struct Row {
        unsigned line;
        const char* text;
        std::vector<unsigned> sent;
    };
    // "H248Info" is a valid name for H.248 only. "inband" and "rfc2833" differ from accepted names
    // just in their letter case, so the comparison must be exact.
    const Row rows[] = {
        {1, "H248Info", {kGetStatusSip}},
        {1, "inband", {kGetStatusSip}},
        {2, "H248Info", {kGetStatusSip, kCreateSip}},
        {0, "rfc2833", {kGetStatusSip}},  // port 1 refuses: port 2 is not tried
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text) + " on line " + std::to_string(r.line));
        sim.clearRequests();
        char text[32];
        std::strcpy(text, r.text);
        const auto p = printed([&] { return Tr104ProfileDTMFMethod(1, text, line(r.line)); });
        // A refused name gives -2, which keeps it apart from a failed exchange, which gives -1.
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find(std::string("] param error, DTMF Method[") + r.text + "].\n"), std::string::npos)
            << p.out;
        EXPECT_EQ(commands(sent(r.sent.size())), r.sent);
    }
}

TEST_F(DtmfMethod, H248ReadsPortOnesProfileWhateverTheLine) {
    setProtocol(kH248);
    struct Row {
        const char* stored;
        int rc;
        const char* name;
    };
    // "2833x" begins with a stored name that is valid, so a comparison by prefix would wrongly
    // accept it.
    const Row rows[] = {{"common", 0, "InBand"},    {"2833", 0, "RFC2833"}, {"2833red", 0, "RFC2833 Redundancy"},
                        {"outband", 0, "H248Info"}, {"2833x", -1, nullptr}, {"", -1, nullptr}};
    auto status = zero<H248PortStatusRecord>();
    status.cPort = 1;
    status.nProfileIndex = 2;
    std::strcpy(status.aProfileName, "h248prof");
    sim.setRule(kGetStatusH248, Rule::replyWith(status));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        sim.clearRequests();
        auto profile = zero<H248DspProfile>();
        std::strcpy(profile.aProfileName, "h248prof");
        std::strcpy(profile.aDtmfMethod, r.stored);
        sim.setRule(kGetProfileH248, Rule::replyWith(profile));
        char text[32] = "unchanged";
        EXPECT_EQ(Tr104ProfileDTMFMethod(0, text, line(2)), r.rc);
        EXPECT_STREQ(text, r.name != nullptr ? r.name : "unchanged");
        const auto reqs = sent(2);
        ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusH248, kGetProfileH248}));
        EXPECT_EQ(reqs[0].record<H248PortStatusRecord>().cPort, 1);
        // The get request carries the profile name alone, so the stored method and all other
        // fields must still be zero in it.
        auto expected = zero<H248DspProfile>();
        std::strcpy(expected.aProfileName, "h248prof");
        EXPECT_TRUE(sameRecord(reqs[1].record<H248DspProfile>(), expected));
    }
}

TEST_F(DtmfMethod, H248SetStoresItsOwnName) {
    setProtocol(kH248);
    // The all-zero status has index 0 and names no port. The "port2" expected below can therefore
    // come only from the line passed in, which an H.248 set does follow.
    auto status = zero<H248PortStatusRecord>();  // no profile bound
    sim.setRule(kGetStatusH248, Rule::replyWith(status));
    char text[32] = "H248Info";
    EXPECT_EQ(Tr104ProfileDTMFMethod(1, text, line(2)), 0);
    const auto reqs = sent(4);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusH248, kCreateH248, kSetH248, kBindH248}));
    auto expected = zero<H248DspProfile>();
    std::strcpy(expected.aProfileName, "port2");
    // The DTMF method is mask bit 0x4 in the H.248 record and 0x8 in the SIP one.
    expected.usFieldMask = 0x4;
    // The caller's "H248Info" is stored under the name "outband".
    std::strcpy(expected.aDtmfMethod, "outband");
    EXPECT_TRUE(sameRecord(reqs[2].record<H248DspProfile>(), expected));

    sim.clearRequests();
    std::strcpy(text, "SIPInfo");  // no H.248 name
    EXPECT_EQ(Tr104ProfileDTMFMethod(1, text, line(1)), -2);
}

TEST_F(DtmfMethod, ArgumentsAreCheckedBeforeAnyRequest) {
    char text[32] = "InBand";
    for (unsigned protocol : {tr104test::kSip, kH248}) {
        setProtocol(protocol);
        // Three bad arguments in turn: a line beyond port 2, no text buffer, and a flag that is
        // neither get (0) nor set (1). Each gives -2 under both protocols.
        EXPECT_EQ(Tr104ProfileDTMFMethod(0, text, line(3)), -2);
        EXPECT_EQ(Tr104ProfileDTMFMethod(0, nullptr, line(1)), -2);
        EXPECT_EQ(Tr104ProfileDTMFMethod(2, text, line(1)), -2);
    }
    // Protocol 0 selects neither stack. The arguments are valid this time, so the result is -1 and
    // not -2.
    setProtocol(0);
    EXPECT_EQ(Tr104ProfileDTMFMethod(0, text, line(1)), -1);
    EXPECT_STREQ(text, "InBand");
    // The requests were not cleared in between, so this one check covers the calls above under all
    // three protocol settings.
    expectNothingSent();
}

TEST_F(DtmfMethod, RoundTripThroughTheSipStore) {
    // The store keeps what a set wrote, unlike a fixed rule, so the later gets show the effect of
    // the earlier sets.
    useStore(tr104sim::Protocol::Sip);
    char text[32] = "RFC2833";
    ASSERT_EQ(Tr104ProfileDTMFMethod(1, text, line(0)), 0);
    for (unsigned port : {1u, 2u}) {
        char readBack[32] = {};
        // The get follows the set without waiting, which relies on the simulator handling requests
        // in the order they were sent.
        ASSERT_EQ(Tr104ProfileDTMFMethod(0, readBack, line(port)), 0);
        EXPECT_STREQ(readBack, "RFC2833");
    }
    std::strcpy(text, "InBand");
    ASSERT_EQ(Tr104ProfileDTMFMethod(1, text, line(2)), 0);  // now a port with a profile
    char readBack[32] = {};
    ASSERT_EQ(Tr104ProfileDTMFMethod(0, readBack, line(2)), 0);
    EXPECT_STREQ(readBack, "InBand");
}

// A failed get gives -1, names the step that failed and leaves the caller's text as it was.
TEST_F(DtmfMethod, FailedGetsSayWhatFailedAndLeaveTheText) {
    // Status and Profile answer that request with the failure marker. Method sends a well-formed
    // profile whose stored method has no name.
    enum class Fails { Status, Profile, Method };
    struct Row {
        unsigned protocol;
        unsigned line;
        Fails fails;
        const char* stored;  // Method: the code (SIP, as a number) or the name (H.248) stored
        const char* text;
    };
    const Row rows[] = {
        {tr104test::kSip, 2, Fails::Status, "", "get port[2] status error\n"},
        {tr104test::kSip, 0, Fails::Status, "", "get port[1] status error\n"},
        {tr104test::kSip, 1, Fails::Profile, "", "get DTMF method error.\n"},
        {tr104test::kSip, 2, Fails::Method, "4", "DTMF method[4] error.\n"},
        {tr104test::kSip, 1, Fails::Method, "255", "DTMF method[255] error.\n"},
        {kH248, 2, Fails::Status, "", "get port[1] status error\n"},
        {kH248, 1, Fails::Profile, "", "get line[1] codec[] DTMFMethod flag error\n"},
        {kH248, 2, Fails::Method, "2833x", "DTMF method[2833x] error.\n"},
        {kH248, 1, Fails::Method, "SIPInfo", "DTMF method[SIPInfo] error.\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        setProtocol(r.protocol);
        sim.clearRequests();
        const bool sip = r.protocol == tr104test::kSip;
        // r is captured by reference, which holds because rows outlives the call made in this
        // round and the next round installs a new responder.
        sim.setResponder([&r, sip](const tr104sim::Request& req, tr104sim::Reply& reply) {
            if (req.cmd == (sip ? kGetStatusSip : kGetStatusH248)) {
                if (r.fails == Fails::Status) return fail(reply);
                if (sip) {
                    SipLineRecord status = req.record<SipLineRecord>();
                    status.nProfileIndex = 3;
                    std::strcpy(status.aProfileName, "voice");
                    reply.set(status);
                } else {
                    H248PortStatusRecord status = req.record<H248PortStatusRecord>();
                    status.nProfileIndex = 3;
                    std::strcpy(status.aProfileName, "voice");
                    reply.set(status);
                }
                return true;
            }
            if (req.cmd == (sip ? kGetProfileSip : kGetProfileH248)) {
                if (r.fails == Fails::Profile) return fail(reply);
                if (sip) {
                    auto p = req.record<SipDspProfile>();
                    // The table keeps the stored method as text for both stacks, so a SIP row's
                    // "4" is turned into the number 4 here. Profile rows have already returned
                    // above.
                    p.ucDtmfMethod = static_cast<std::uint8_t>(std::stoul(r.stored));
                    reply.set(p);
                } else {
                    auto p = req.record<H248DspProfile>();
                    std::strcpy(p.aDtmfMethod, r.stored);
                    std::strcpy(p.aCodecName, "G711");
                    reply.set(p);
                }
                return true;
            }
            return false;
        });
        char text[32];
        // Fills the whole buffer and leaves no closing zero, so the count below drops below 32 if
        // the call overwrites even one byte, be it with a zero.
        std::memset(text, 'Z', sizeof text);
        const auto p = printed([&] { return Tr104ProfileDTMFMethod(0, text, line(r.line)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        EXPECT_EQ(std::count(text, text + sizeof text, 'Z'), static_cast<long>(sizeof text));
        // A failed status ends the get after one request; the other two kinds of failure need the
        // profile request as well.
        const auto reqs = sent(r.fails == Fails::Status ? 1 : 2);
        EXPECT_EQ(reqs.size(), r.fails == Fails::Status ? 1u : 2u);
    }
}

// A set of both ports stops at the first failure: port 1's profile is already changed, port 2 is not
// tried beyond the status that failed.
TEST_F(DtmfMethod, SetOfBothPortsStopsAtTheFirstFailureAndKeepsWhatWasSent) {
    sim.setResponder([](const tr104sim::Request& req, tr104sim::Reply& reply) {
        if (req.cmd != kGetStatusSip) return false;
        SipLineRecord r = req.record<SipLineRecord>();
        // Port 2 fails at its status while port 1 gets a bound profile, so the call breaks off
        // between the two ports.
        if (r.nPort == 2) return fail(reply);
        r.nProfileIndex = 5;
        std::strcpy(r.aProfileName, "bound");
        reply.set(r);
        return true;
    });
    char text[32] = "RFC2833";
    const auto p = printed([&] { return Tr104ProfileDTMFMethod(1, text, line(0)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_NE(p.out.find("] get port[2] status error\n"), std::string::npos) << p.out;
    // Three requests are expected: status and set for port 1, then the status of port 2. Nothing
    // follows that would restore port 1's earlier method.
    const auto reqs = sent(3);
    ASSERT_EQ(commands(reqs), (std::vector<unsigned>{kGetStatusSip, kSetSip, kGetStatusSip}));
    EXPECT_TRUE(sameRecord(reqs[1].record<SipDspProfile>(), sipProfile("bound", 0x8, 1)));
    EXPECT_EQ(reqs[2].record<SipLineRecord>().nPort, 2u);
}

// The entry line shows the caller's text of a set only; a get's buffer holds nothing yet.
TEST_F(DtmfMethod, EntryLinesShowTheTextOfASetOnly) {
    struct Row {
        unsigned protocol;
        unsigned flag;
        unsigned line;
        const char* value;  // nullptr: a buffer of 'Q's
        const char* text;
    };
    // The two stacks word their entry lines differently. The brackets stay empty for a get and
    // also for flag 2, which is neither a get nor a set.
    const Row rows[] = {
        {tr104test::kSip, 0, 2, nullptr, "nFlag[0], *pDTMFMethod[] nLocate[2] [2]\n"},
        {tr104test::kSip, 1, 1, "InBand", "nFlag[1], *pDTMFMethod[InBand] nLocate[2] [1]\n"},
        {tr104test::kSip, 2, 1, nullptr, "nFlag[2], *pDTMFMethod[] nLocate[2] [1]\n"},
        {kH248, 0, 1, nullptr, "nFlag[0], DTMFMethod[],nLocate[2]=[1]\n"},
        {kH248, 1, 2, "H248Info", "nFlag[1], DTMFMethod[H248Info],nLocate[2]=[2]\n"},
    };
    // The SIP store also stays in place for the H.248 rows. That does no harm to the check, which
    // looks at the printed text and ignores the return code.
    useStore(tr104sim::Protocol::Sip);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        setProtocol(r.protocol);
        char text[64];
        // The Q's stand for leftover bytes in a caller's buffer. The zero at the end keeps it a
        // valid string, so printing it by mistake stays within the buffer and shows up in the
        // search for "QQQQ".
        std::memset(text, 'Q', sizeof text);
        text[sizeof text - 1] = '\0';
        if (r.value != nullptr) std::strcpy(text, r.value);
        const auto p = printed([&] { return Tr104ProfileDTMFMethod(r.flag, text, line(r.line)); });
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find("QQQQ"), std::string::npos) << p.out;
    }
}

// Reuses the helpers of DtmfMethod with a client kind for which an exchange fails before the
// simulator sees a request.
class DtmfMethodUnreachable : public DtmfMethod {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

// Without a reply queue the port status cannot be asked: port 1 fails and port 2 is not tried.
TEST_F(DtmfMethodUnreachable, SetOfBothPortsFailsAtTheFirstPort) {
    for (unsigned protocol : {tr104test::kSip, kH248}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        char text[32] = "RFC2833";
        const auto p = printed([&] { return Tr104ProfileDTMFMethod(1, text, line(0)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find("] get port[1] status error\n"), std::string::npos) << p.out;
        // No request is recorded in this setup, so the debug output is the only sign that port 2
        // was not tried.
        EXPECT_EQ(p.out.find("port[2]"), std::string::npos) << p.out;
    }
    // Checked after the loop, so it covers the calls under both protocols.
    expectNothingSent();
}

}  // namespace
