// The protocol as the voice process names it: the refresh of this process's
// protocol, the read-only name and group, the profile's SignalingProtocol and
// the stack versions.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;
using tr104test::SimFixture;

// The first number keys the scripted name replies and is also checked in recorded requests. The
// second is only compared with what a set sends, so no reply is scripted for it here.
constexpr unsigned kGetProtocolName = 2;
constexpr unsigned kSetNgnProtocol = 1;

// A reply whose payload starts with the given bytes (the rest of the payload is zero).
Rule nameReply(const std::string& bytes) { return Rule::reply(bytes.data(), bytes.size()); }

// Opens client kind 1 for each test, a kind that can take replies, which the name exchanges depend
// on. A test that needs another kind builds on SimFixture directly.
class ProtocolName : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient(1);
    }
};

TEST_F(ProtocolName, RefreshTakesTheProtocolFromTheExactName) {
    struct Case {
        std::string reply;
        unsigned expected;
    };
    // The match is exact in case and length, so "sip" and "SIP " both give 0. "H.2480SIP" shows
    // that the sixth byte counts: cut to five characters before the comparison, it would read as
    // H.248 and give 2 instead of 0.
    const Case cases[] = {
        {"SIP", 4},
        {"H.248", 2},
        {"sip", 0},
        {"h.248", 0},
        {"NONE", 0},
        {"SIP ", 0},
        {std::string(1, '\0'), 0},
        // Only 6 bytes are taken: a longer name is none of them, and is not read past.
        {"H.2480SIP", 0},
        {"SIPSIPSIP", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // 3 is none of the expected results, so a refresh that leaves the protocol untouched fails
        // every case, including those that expect 0.
        setProtocol(3);
        sim.clearRequests();
        sim.setRule(kGetProtocolName, nameReply(c.reply));
        // The return value tells that an answer came, not that its name was known: an unknown name
        // still returns 0 and sets the protocol to 0.
        EXPECT_EQ(Tr104RefreshCurrProtocolType(), 0);
        EXPECT_EQ(gTr104CurrProtocolType, c.expected);
        EXPECT_EQ(Tr104GetCurrProtocolType(), c.expected);
        const auto reqs = sim.requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].cmd, kGetProtocolName);
        EXPECT_EQ(reqs[0].module, 7u);
    }
}

// Without a good answer the protocol stays; each outcome has its debug line.
TEST_F(ProtocolName, RefreshOutcomesAndTheirDebugLines) {
    struct Case {
        Rule rule;
        int rc;
        const char* line;
        unsigned protocol;  // after the refresh, from 4
    };
    // Silence and the failure marker end alike: -1, the same line, and the protocol still 4. The
    // good reply differs from the starting value, so its 2 can only come from the refresh.
    const Case cases[] = {
        {Rule::silence(), -1, "] get voice protocol type error \n", 4},
        {Rule::failureMarker(), -1, "] get voice protocol type error \n", 4},
        {nameReply("H.248"), 0, "] get voice protocol type[H.248] \n", 2},
    };
    gTr104CfgDebug = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        setProtocol(4);
        sim.setRule(kGetProtocolName, c.rule);
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104RefreshCurrProtocolType(), c.rc);
        const std::string out = cap.stop();
        // The search stops at the comma after the function name, so whatever the debug prefix
        // prints next can change without breaking the test.
        EXPECT_NE(out.find("[Tr104RefreshCurrProtocolType,"), std::string::npos) << out;
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_EQ(gTr104CurrProtocolType, c.protocol);
    }
}

TEST_F(ProtocolName, VoiceProtocolTypeReadsTheNameAndLeavesTheProtocol) {
    gTr104CfgDebug = 1;
    sim.setRule(kGetProtocolName, nameReply("H.248"));
    char text[8];
    std::memset(text, 'z', sizeof text);
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
    const std::string out = cap.stop();
    EXPECT_STREQ(text, "H.248");
    EXPECT_NE(out.find("[Tr104VoiceProtocolType,"), std::string::npos) << out;
    EXPECT_NE(out.find("] get voice protocol type[H.248] \n"), std::string::npos) << out;
    EXPECT_EQ(gTr104CurrProtocolType, 4u);

    // A shorter name is followed by zero bytes up to the sixth; nothing after it is written.
    std::memset(text, 'z', sizeof text);
    sim.setRule(kGetProtocolName, nameReply("SIP"));
    ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
    EXPECT_EQ(std::string(text, 6), std::string("SIP\0\0\0", 6));
    EXPECT_EQ(text[6], 'z');

    // A name that fills the 6 bytes is handed on terminated within them.
    std::memset(text, 'z', sizeof text);
    sim.setRule(kGetProtocolName, nameReply("ABCDEFGH"));
    ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
    EXPECT_STREQ(text, "ABCDE");
    EXPECT_EQ(text[6], 'z');
}

TEST_F(ProtocolName, VoiceProtocolTypeKeepsTheTextOnFailure) {
    sim.setRule(kGetProtocolName, Rule::failureMarker());
    char text[8] = "keep";
    EXPECT_EQ(Tr104VoiceProtocolType(0, text), -1);
    EXPECT_STREQ(text, "keep");
}

// The null pointer and the nFlag values each parameter refuses, before anything is sent.
TEST_F(ProtocolName, BadArgumentsAreRefusedWithTheirLines) {
    struct Case {
        const char* fn;
        // One signature for three functions with different pointer types: each lambda owns a valid
        // argument and swaps in a null pointer when asked.
        int (*call)(unsigned flag, bool null);
        const char* arg;
        std::vector<unsigned> badFlags;
    };
    // The first two functions are read-only, so flag 1 is refused along with 2; the third accepts
    // 1 as a set, which leaves only 2 to refuse. The first two lambdas return 99 if the refused
    // call changed the caller's value, which then fails the check for -2.
    const Case cases[] = {
        {"Tr104VoiceProtocolType",
         [](unsigned f, bool null) {
             char t[8] = "keep";
             const int rc = Tr104VoiceProtocolType(f, null ? nullptr : t);
             return std::strcmp(t, "keep") == 0 ? rc : 99;
         },
         "pVoiceProtocolType", {1, 2}},
        {"Tr104VoiceProtocolGroup",
         [](unsigned f, bool null) {
             unsigned v = 9;
             const int rc = Tr104VoiceProtocolGroup(f, null ? nullptr : &v);
             return v == 9 ? rc : 99;
         },
         "pVoiceProtocolGroup", {1, 2}},
        {"Tr104ProfileSignalingProtocol",
         [](unsigned f, bool null) {
             char t[8] = "SIP";
             return Tr104ProfileSignalingProtocol(f, null ? nullptr : t);
         },
         "pProfileSignalingProtocol", {2}},
    };
    gTr104CfgDebug = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fn);
        {
            tr104test::StdoutCapture cap;
            // Flag 0 is valid for all three, so the null pointer is the only reason to refuse.
            EXPECT_EQ(c.call(0, true), -2);
            const std::string out = cap.stop();
            EXPECT_NE(out.find(std::string("[") + c.fn + ","), std::string::npos) << out;
            EXPECT_NE(out.find(std::string("] param error, ") + c.arg + " is null\n"), std::string::npos) << out;
        }
        for (unsigned flag : c.badFlags) {
            tr104test::StdoutCapture cap;
            EXPECT_EQ(c.call(flag, false), -2);
            EXPECT_NE(cap.stop().find("] param error, nFlag[" + std::to_string(flag) + "]\n"), std::string::npos);
        }
    }
    // A request sent by mistake may arrive a little later; counting at once could miss it.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(ProtocolName, VoiceProtocolGroupIsSix) {
    gTr104CfgDebug = 1;
    for (unsigned protocol : {4u, 2u, 0u}) {
        setProtocol(protocol);
        unsigned value = 0;
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104VoiceProtocolGroup(0, &value), 0);
        EXPECT_NE(cap.stop().find("[Tr104VoiceProtocolGroup,"), std::string::npos);
        EXPECT_EQ(value, 6u);
    }
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(ProtocolName, SignalingProtocolGetAnswersFromThisProcess) {
    struct Case {
        unsigned protocol;
        const char* text;
    };
    for (const Case& c : {Case{2, "H.248"}, Case{4, "SIP"}, Case{0, "NONE"}, Case{3, "NONE"}}) {
        SCOPED_TRACE(c.protocol);
        setProtocol(c.protocol);
        // Six bytes are just enough for "H.248" and its terminator, the longest answer.
        char text[6];
        std::memset(text, 'z', sizeof text);
        EXPECT_EQ(Tr104ProfileSignalingProtocol(0, text), 0);
        EXPECT_STREQ(text, c.text);
    }
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(ProtocolName, SignalingProtocolSetSendsTheNameAsItStands) {
    // The name is not checked against the known protocols, so even an unknown or empty one is
    // sent. The empty name follows a longer one, which would expose bytes left over from the
    // previous message.
    for (const char* name : {"H.248", "SIP", "anything", ""}) {
        SCOPED_TRACE(name);
        sim.clearRequests();
        char text[16];
        std::strcpy(text, name);
        EXPECT_EQ(Tr104ProfileSignalingProtocol(1, text), 0);
        ASSERT_TRUE(sim.waitForRequests(1, 2s));
        const auto req = sim.requests().at(0);
        EXPECT_EQ(req.cmd, kSetNgnProtocol);
        // The whole payload is compared: the name at the front and zeros up to the end.
        std::vector<std::uint8_t> expected(TR104_PAYLOAD_SIZE, 0);
        std::memcpy(expected.data(), name, std::strlen(name));
        EXPECT_EQ(req.payload, expected);
    }
    EXPECT_EQ(gTr104CurrProtocolType, 4u);  // the voice process announces a change itself
}

TEST_F(ProtocolName, SignalingProtocolSetKeepsWithinThePayload) {
    std::vector<char> text(TR104_PAYLOAD_SIZE, 'a');
    text.back() = '\0';  // 2047 characters fit
    EXPECT_EQ(Tr104ProfileSignalingProtocol(1, text.data()), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    const auto req = sim.requests().at(0);
    // With a payload of 2048 bytes, index 2046 holds the last character and index 2047 the
    // terminator.
    EXPECT_EQ(req.payload[TR104_PAYLOAD_SIZE - 2], 'a');
    EXPECT_EQ(req.payload[TR104_PAYLOAD_SIZE - 1], 0);

    // 2048 characters, and 2048 bytes without any terminator: refused, nothing read past them.
    gTr104CfgDebug = 1;
    // Drops the accepted request from above, so the final count covers the refused texts alone.
    sim.clearRequests();
    std::vector<char> longer(TR104_PAYLOAD_SIZE + 1, 'b');
    longer.back() = '\0';
    std::vector<char> unterminated(TR104_PAYLOAD_SIZE, 'c');
    for (char* t : {longer.data(), unterminated.data()}) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(Tr104ProfileSignalingProtocol(1, t), -2);
        EXPECT_NE(cap.stop().find("[Tr104ProfileSignalingProtocol,"), std::string::npos);
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

// The entry line shows the caller's text; on a get only the bytes the answer may fill are read.
TEST_F(ProtocolName, SignalingProtocolEntryLine) {
    gTr104CfgDebug = 1;
    char text[] = "SIP";
    tr104test::StdoutCapture cap;
    // The flag is refused, yet the entry line is there: it is printed whether or not the call goes
    // on.
    EXPECT_EQ(Tr104ProfileSignalingProtocol(2, text), -2);
    EXPECT_NE(cap.stop().find("] nFlag[2], *pProfileSignalingProtocol[SIP]\n"), std::string::npos);

    char unterminated[6];
    std::memset(unterminated, 'x', sizeof unterminated);
    tr104test::StdoutCapture cap2;
    EXPECT_EQ(Tr104ProfileSignalingProtocol(0, unterminated), 0);
    EXPECT_NE(cap2.stop().find("] nFlag[0], *pProfileSignalingProtocol[xxxxxx]\n"), std::string::npos);
    EXPECT_STREQ(unterminated, "SIP");
}

// Client kind 6 has no reply queue: its exchanges cannot run.
using WithoutReplyQueue = SimFixture;

// Uses the plain fixture because ProtocolName would already have opened client kind 1. The failure
// is -1, distinct from the -2 of a bad argument.
TEST_F(WithoutReplyQueue, SignalingProtocolSetThatCannotBeSentFails) {
    openClient(6);
    gTr104CfgDebug = 1;
    char text[] = "SIP";
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104ProfileSignalingProtocol(1, text), -1);
    EXPECT_NE(cap.stop().find("] SET_NGN_PROTOCOL msg snd failed.\n"), std::string::npos);
}

// Through the simulated voice process's store: a new name set by SET_NGN_PROTOCOL is what the
// voice process then names, and what a refresh takes.
TEST_F(ProtocolName, RoundTripThroughTheStore) {
    useStore(tr104sim::Protocol::Sip);
    // Starting from 0 makes the 4 below proof that the refresh took the store's name.
    setProtocol(0);
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    EXPECT_EQ(gTr104CurrProtocolType, 4u);

    char name[] = "H.248";
    ASSERT_EQ(Tr104ProfileSignalingProtocol(1, name), 0);
    // Two requests are the refresh's and the set's. Waiting for both makes sure the new name has
    // arrived before it is asked for.
    ASSERT_TRUE(sim.waitForRequests(2, 2s));
    char text[6] = {};
    ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
    EXPECT_STREQ(text, "H.248");
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    EXPECT_EQ(gTr104CurrProtocolType, 2u);
    // This get answers from the process's own protocol, so it says H.248 only because the refresh
    // came first.
    EXPECT_EQ(Tr104ProfileSignalingProtocol(0, text), 0);
    EXPECT_STREQ(text, "H.248");
}

// A name the simulated voice process does not serve is refused: it goes on naming its protocol.
TEST_F(ProtocolName, TheStoreRefusesANameItDoesNotServe) {
    useStore(tr104sim::Protocol::Sip);
    for (const char* refused : {"NONE", "sip", "H248", "", "SIP "}) {
        SCOPED_TRACE(refused);
        char name[16];
        std::strcpy(name, refused);
        sim.clearRequests();
        ASSERT_EQ(Tr104ProfileSignalingProtocol(1, name), 0);
        ASSERT_TRUE(sim.waitForRequests(1, 2s));
        char text[6] = {};
        ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
        EXPECT_STREQ(text, "SIP");
    }
}

TEST_F(ProtocolName, StoreStartsWithTheNameOfItsProtocol) {
    for (auto p : {tr104sim::Protocol::H248, tr104sim::Protocol::Sip}) {
        useStore(p);
        char text[6] = {};
        ASSERT_EQ(Tr104VoiceProtocolType(0, text), 0);
        EXPECT_STREQ(text, p == tr104sim::Protocol::Sip ? "SIP" : "H.248");
    }
}

TEST(ProtclModuleVersion, CopiesWithinTheLowByteOfTheLength) {
    EXPECT_STREQ(gProtclModuleVersion, "SIP:VP0303  H248:VP0400");
    struct Case {
        unsigned length;
        const char* text;  // nullptr: nothing written at all
        bool tooLong;
    };
    // The version has 23 characters, so 24 is the first length that holds it with its terminator,
    // and 23 drops the last character. From 32 on the text is refused and the buffer emptied. Only
    // the low byte counts: 266 acts as 10, and 256 as 0, which writes nothing.
    const Case cases[] = {
        {10, "SIP:VP030", false},
        {1, "", false},
        {23, "SIP:VP0303  H248:VP040", false},
        {24, "SIP:VP0303  H248:VP0400", false},
        {31, "SIP:VP0303  H248:VP0400", false},
        {32, "", true},
        {40, "", true},
        {255, "", true},
        {256 + 10, "SIP:VP030", false},
        {0, nullptr, false},
        {256, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Larger than 255, the highest counted length, so the byte just past it can always be
        // checked.
        char buffer[300];
        std::memset(buffer, 'z', sizeof buffer);
        tr104test::StdoutCapture cap;
        CommGetProtclModuleVersion(buffer, c.length);
        EXPECT_EQ(cap.stop(), c.tooLong ? "SIP module version len is too long." : "");
        const unsigned counted = c.length & 0xFF;
        if (c.text == nullptr) {
            EXPECT_EQ(buffer[0], 'z');
            continue;
        }
        EXPECT_STREQ(buffer, c.text);
        // The counted bytes after the text must be zero as well: length 31 gives 23 characters and
        // 8 zeros, and a refused length gives zeros throughout.
        for (unsigned i = 0; i < counted; ++i) ASSERT_EQ(buffer[i], i < std::strlen(c.text) ? c.text[i] : '\0') << i;
        EXPECT_EQ(buffer[counted], 'z');  // nothing past the counted length
    }
    // A null buffer with a usable length must simply return; the check is that the test survives
    // the call.
    CommGetProtclModuleVersion(nullptr, 10);
}

}  // namespace
