// DHCP and PPPoE: the masked records of the options and the PPPoE account,
// DHCP enable by command, the value mode guarding option 60's value, option
// 120 pushed straight onto the queue, the addressing mode and its failed
// exchanges, the password that no line shows, and the change report.
#include "network/network_fixture.hpp"
#include "support/secrets.hpp"

namespace {

using namespace nettest;
using tr104::DhcpOption125Record;
using tr104::DhcpOption60Record;
using tr104::PppoeRecord;
using tr104test::sameRecord;
using tr104test::zero;

// Command numbers as they appear in the cmd field of a request. The simulator's rules and the
// checks on sent requests both use them. DHCP on and off are two separate commands, while the
// options and PPPoE each have one set command whose record says what changes.
constexpr unsigned kSetDhcpEnable = 25;
constexpr unsigned kSetDhcpDisable = 26;
constexpr unsigned kGetDhcp = 29;
constexpr unsigned kSetOption60 = 31;
constexpr unsigned kGetOption60 = 32;
constexpr unsigned kSetOption120 = 33;
constexpr unsigned kSetOption125 = 35;
constexpr unsigned kGetOption125 = 36;
constexpr unsigned kSetPppoe = 38;
constexpr unsigned kGetPppoe = 39;

using WordFn = int (*)(unsigned int, unsigned int*);
using TextFn = int (*)(unsigned int, char*);

// These three functions take a third pointer that the tests leave null. The wrappers drop it so
// that the calls fit the WordFn and TextFn signatures and can share a table with the two-argument
// functions.
int option60Mode(unsigned int nFlag, unsigned int* v) { return Tr104DHCPOption60ValueMode(nFlag, v, nullptr); }
int pppoeEnable(unsigned int nFlag, unsigned int* v) { return Tr104PPPoEEnable(nFlag, v, nullptr); }
int option60Value(unsigned int nFlag, char* v) { return Tr104DHCPOption60Value(nFlag, v, nullptr); }

class Dhcp : public NetworkFixture {
protected:
    // Answers a DHCP get with a 1308-byte record that is zero except for its first four bytes,
    // which hold the flag in host order.
    void replyDhcp(unsigned flag) {
        unsigned char rec[1308] = {};
        std::memcpy(rec, &flag, sizeof flag);
        sim.setRule(kGetDhcp, Rule::reply(rec, sizeof rec));
    }
    // Answers a PPPoE get with only the enable word set. The account, password and mask stay zero.
    void replyPppoe(unsigned enable) {
        PppoeRecord r = zero<PppoeRecord>();
        r.ulEnable = enable;
        sim.setRule(kGetPppoe, Rule::replyWith(r));
    }
    // Sets the value mode that Tr104DHCPOption60Value reads before it agrees to send a value.
    void replyMode(int mode) {
        DhcpOption60Record r = zero<DhcpOption60Record>();
        r.nValueMode = mode;
        sim.setRule(kGetOption60, Rule::replyWith(r));
    }
};

// One word of a masked record: a get reads it from the reply, a set sends only it with its bit.
TEST_F(Dhcp, WordFieldsAreReadAndSentAloneWithTheirMaskBit) {
    // Offsets count from the start of the record, whose first four bytes are the mask, so fields
    // begin at 4. For option 60 type, a set must put 4 in bytes 0 to 3 and 12345 in bytes 8 to 11,
    // and leave the rest of the 148 bytes zero.
    const struct {
        const char* name;
        WordFn fn;
        unsigned getCmd;
        unsigned setCmd;
        std::size_t size;  // of the record
        std::size_t offset;
        std::size_t width;
        unsigned mask;
        unsigned value;
    } cases[] = {
        {"option 60 enable", Tr104DHCPOption60Enable, kGetOption60, kSetOption60, 148, 4, 1, 0x1, 1},
        {"option 60 type", Tr104DHCPOption60Type, kGetOption60, kSetOption60, 148, 8, 4, 0x4, 12345},
        {"option 60 value mode", option60Mode, kGetOption60, kSetOption60, 148, 12, 4, 0x8, 2},
        {"option 125 enable", Tr104DHCPOption125Enable, kGetOption125, kSetOption125, 136, 4, 1, 0x1, 1},
        {"PPPoE enable", pppoeEnable, kGetPppoe, kSetPppoe, 164, 4, 4, 0x1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        std::vector<std::uint8_t> reply(c.size, 0);
        std::memcpy(reply.data() + c.offset, &c.value, c.width);  // host order; a byte is the low byte
        // With a width of 1, the memcpy takes the first byte of the word, which on a big-endian
        // host is 0 for the value 1. Writing the low byte explicitly makes the reply the same on
        // every host.
        if (c.width == 1) reply[c.offset] = static_cast<std::uint8_t>(c.value);
        sim.setRule(c.getCmd, Rule::reply(reply.data(), reply.size()));
        unsigned got = 0;
        ASSERT_EQ(c.fn(0, &got), 0);
        EXPECT_EQ(got, c.value);
        unsigned v = c.value;
        ASSERT_EQ(c.fn(1, &v), 0);
        // One get and one set per case. The requests were cleared at the top of the loop, so the
        // count does not include earlier cases.
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(reqs[0].cmd, c.getCmd);
        // A get carries an empty record: its mask and fields are all zero.
        EXPECT_TRUE(std::all_of(reqs[0].payload.begin(), reqs[0].payload.begin() + c.size, [](auto b) { return b == 0; }));
        EXPECT_EQ(reqs[1].cmd, c.setCmd);
        // Built from zeros, so a set that also filled another field, or raised another mask bit,
        // would not match. Only the record's own size is compared, not what may follow it in the
        // payload.
        std::vector<std::uint8_t> expected(c.size, 0);
        std::memcpy(expected.data(), &c.mask, 4);
        if (c.width == 1) {
            expected[c.offset] = static_cast<std::uint8_t>(c.value);
        } else {
            std::memcpy(expected.data() + c.offset, &c.value, 4);
        }
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reqs[1].payload.begin()));
    }
}

TEST_F(Dhcp, RefusedValuesSendNothing) {
    // As a signed number this is -1, which the type and the value mode both refuse.
    unsigned negative = 0xFFFFFFFFu;
    unsigned two = 2;
    EXPECT_EQ(Tr104DHCPOption60Type(1, &negative), -2);
    EXPECT_EQ(Tr104DHCPOption60ValueMode(1, &negative, nullptr), -2);
    // PPPoE enable takes 2 as an error, unlike Tr104DhcpEnable, which treats it as a disable and
    // returns 0.
    EXPECT_EQ(Tr104PPPoEEnable(1, &two, nullptr), -2);
    char account[65];
    std::memset(account, 'a', 64);
    account[64] = '\0';
    EXPECT_EQ(Tr104PPPoEAccount(1, account), -2);
    char value[140];
    std::memset(value, 'v', 131);
    value[131] = '\0';
    EXPECT_EQ(Tr104DHCPOption125Value(1, value), -2);
    // A message sent by mistake could still be on its way, so the test waits a moment before it
    // trusts a count of zero.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    account[63] = '\0';  // 63 characters are taken
    ASSERT_EQ(Tr104PPPoEAccount(1, account), 0);
    const auto reqs = sent(1);
    PppoeRecord expected = zero<PppoeRecord>();
    // Bit 0x2 marks the account alone. The enable word has 0x1 and the password 0x4, so neither is
    // touched by this set.
    expected.ulMask = 0x2;
    std::memset(expected.aAccount, 'a', 63);
    EXPECT_TRUE(sameRecord(reqs[0].record<PppoeRecord>(), expected));
}

TEST_F(Dhcp, EnableOfOneEnablesAndAnyOtherValueDisables) {
    // Only 1 enables. The values 2 and 0xFFFFFFFF are not refused: the call returns 0 and sends
    // the disable command.
    const struct {
        unsigned value;
        unsigned cmd;
    } cases[] = {{1, kSetDhcpEnable}, {0, kSetDhcpDisable}, {2, kSetDhcpDisable}, {0xFFFFFFFFu, kSetDhcpDisable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        sim.clearRequests();
        unsigned v = c.value;
        ASSERT_EQ(Tr104DhcpEnable(1, &v, nullptr), 0);
        const auto reqs = sent(1);
        EXPECT_EQ(reqs[0].cmd, c.cmd);
        // The payload is empty because the command number alone says which way DHCP is switched.
        EXPECT_TRUE(std::all_of(reqs[0].payload.begin(), reqs[0].payload.end(), [](auto b) { return b == 0; }));
    }
    replyDhcp(1);
    unsigned got = 0;
    ASSERT_EQ(Tr104DhcpEnable(0, &got, nullptr), 0);
    EXPECT_EQ(got, 1u);
}

TEST_F(Dhcp, Option60ValueIsSentAloneWhileTheValueModeIsZero) {
    replyMode(0);
    char value[132];
    std::memset(value, 'x', 131);
    value[131] = '\0';
    // The length is refused only after the mode has been read, so this call still leaves one get
    // behind it.
    EXPECT_EQ(option60Value(1, value), -2);  // 131 characters
    value[130] = '\0';
    ASSERT_EQ(option60Value(1, value), 0);
    // One get from the refused call, then a get and a set from the accepted one. The value mode is
    // read anew for each set.
    const auto reqs = sent(3);
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].cmd, kGetOption60);
    EXPECT_EQ(reqs[1].cmd, kGetOption60);
    EXPECT_EQ(reqs[2].cmd, kSetOption60);
    DhcpOption60Record expected = zero<DhcpOption60Record>();
    // Only the value's bit is raised. The mode that was just read is not sent back, which would
    // need bit 0x8.
    expected.ulMask = 0x2;
    std::memset(expected.aValue, 'x', 130);
    EXPECT_TRUE(sameRecord(reqs[2].record<DhcpOption60Record>(), expected));
}

TEST_F(Dhcp, Option60ValueIsRefusedUnlessTheModeIsZero) {
    setDebug(1);
    char value[] = "vendor";
    // A non-zero mode is a refusal (-2), while a mode that cannot be read is a failed exchange
    // (-1). Each has its own debug line, and neither may lead to a set.
    replyMode(1);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(option60Value(1, value), -2);
    sim.setRule(kGetOption60, Rule::failureMarker());
    EXPECT_EQ(option60Value(1, value), -1);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "Tr104DHCPOption60Value", "param error, nFlag[1]\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104DHCPOption60Value", "get Option60 value mode error\n")) << out;
    // Both requests are the mode gets of the two calls.
    sent(2);
    EXPECT_TRUE(sim.requestsFor(kSetOption60).empty());
}

TEST_F(Dhcp, TextsAreReadWithinTheirFields) {
    DhcpOption125Record r125 = zero<DhcpOption125Record>();
    std::memset(r125.aValue, 'q', sizeof r125.aValue);  // no terminator
    sim.setRule(kGetOption125, Rule::replyWith(r125));
    char text[140];
    // The fill shows whether the getter ends its text itself. Without a terminator after the 130
    // characters, the '#' bytes would follow and the comparison would fail.
    std::memset(text, '#', sizeof text);
    ASSERT_EQ(Tr104DHCPOption125Value(0, text), 0);
    EXPECT_EQ(std::string(text), std::string(130, 'q'));
    DhcpOption60Record r60 = zero<DhcpOption60Record>();
    std::strcpy(r60.aValue, "class-id");
    sim.setRule(kGetOption60, Rule::replyWith(r60));
    // The same buffer still holds 130 characters, so the shorter text must bring its own
    // terminator.
    ASSERT_EQ(option60Value(0, text), 0);
    EXPECT_STREQ(text, "class-id");
}

TEST_F(Dhcp, PasswordIsNeverPrinted) {
    setDebug(1);
    const std::string secret = tr104test::secret("-Pa55-word!");
    PppoeRecord reply = zero<PppoeRecord>();
    std::strcpy(reply.aPassword, secret.c_str());
    sim.setRule(kGetPppoe, Rule::replyWith(reply));
    char password[64];
    std::strcpy(password, secret.c_str());
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104PPPoEPassword(1, password), 0);
    // Wiped so that the later comparison proves the get filled the buffer, rather than finding
    // what the set was given.
    std::memset(password, 0, sizeof password);
    ASSERT_EQ(Tr104PPPoEPassword(0, password), 0);
    {
        // The refusal lasts only for this block. It drives the failed-send path, whose debug line
        // must not show the password either.
        RefusedSends refused(kSetPppoe);
        EXPECT_EQ(Tr104PPPoEPassword(1, password), -1);
    }
    char tooLong[80];
    std::memset(tooLong, 'p', 79);
    tooLong[79] = '\0';
    EXPECT_EQ(Tr104PPPoEPassword(1, tooLong), -2);
    const std::string out = cap.stop();
    EXPECT_STREQ(password, secret.c_str());
    EXPECT_EQ(out.find(secret), std::string::npos) << out;
    // A run of nine is enough to catch the overlong password even if it were printed cut short.
    EXPECT_EQ(out.find("ppppppppp"), std::string::npos) << out;
    EXPECT_TRUE(hasLine(out, "Tr104PPPoEPassword", "nFlag[1],pPPPoEPassword[******]\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104PPPoEPassword", "get pPPPoEPassword[******]\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104PPPoEPassword", "SET_PPPOE_PARAM msg snd failed.\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104PPPoEPassword", "param error, pPPPoEPassword is too long!")) << out;
    // Two requests arrive: the first set and the get. The refused send never reaches the simulator
    // and the overlong password is not sent, so exactly one set is left to compare.
    const auto sets = [&] {
        sent(2);
        return sim.requestsFor(kSetPppoe);
    }();
    ASSERT_EQ(sets.size(), 1u);
    PppoeRecord expected = zero<PppoeRecord>();
    expected.ulMask = 0x4;
    std::strcpy(expected.aPassword, secret.c_str());
    EXPECT_TRUE(sameRecord(sets[0].record<PppoeRecord>(), expected));
}

// -------------------------------------------------------------- IP mode

TEST_F(Dhcp, IpModeGetCombinesTheTwoFlags) {
    // DHCP wins when both flags are 1, and PPPoE counts only when DHCP is not on. A DHCP flag of 2
    // is not taken as on, so 2/0 gives mode 0.
    const struct {
        unsigned dhcp;
        unsigned pppoe;
        unsigned mode;
    } cases[] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 2}, {0, 0, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dhcp) + "/" + std::to_string(c.pppoe));
        replyDhcp(c.dhcp);
        replyPppoe(c.pppoe);
        unsigned mode = 0;
        ASSERT_EQ(Tr104IpMode(0, &mode, nullptr), 0);
        EXPECT_EQ(mode, c.mode);
    }
}

TEST_F(Dhcp, IpModeSetSendsBothFlags) {
    // Each mode writes both flags, so the one it does not use is switched off: mode 2 disables
    // DHCP and enables PPPoE, and mode 0 turns both off.
    const struct {
        unsigned mode;
        unsigned dhcpCmd;
        unsigned pppoe;
    } cases[] = {{2, kSetDhcpDisable, 1}, {1, kSetDhcpEnable, 0}, {0, kSetDhcpDisable, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        sim.clearRequests();
        unsigned mode = c.mode;
        ASSERT_EQ(Tr104IpMode(1, &mode, nullptr), 0);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        // The DHCP command goes out before the PPPoE record.
        EXPECT_EQ(reqs[0].cmd, c.dhcpCmd);
        EXPECT_EQ(reqs[1].cmd, kSetPppoe);
        PppoeRecord expected = zero<PppoeRecord>();
        expected.ulMask = 0x1;
        expected.ulEnable = c.pppoe;
        EXPECT_TRUE(sameRecord(reqs[1].record<PppoeRecord>(), expected));
    }
}

TEST_F(Dhcp, IpModeFailsWhenOneOfItsExchangesFails) {
    // A voice process that does not answer: no mode is reported, not "static".
    sim.setRule(kGetDhcp, Rule::failureMarker());
    // If the failed DHCP read were taken as 0, this reply would turn the result into mode 2. The
    // caller's word must stay at 1 instead.
    replyPppoe(1);
    unsigned mode = 1;
    EXPECT_EQ(Tr104IpMode(0, &mode, nullptr), -1);
    EXPECT_EQ(mode, 1u);
    replyDhcp(0);
    sim.setRule(kGetPppoe, Rule::failureMarker());
    EXPECT_EQ(Tr104IpMode(0, &mode, nullptr), -1);
    EXPECT_EQ(mode, 1u);
    // Mode 1 sends both of these commands, so refusing either one must fail the whole set. A count
    // of one shows that the refused send is not tried again.
    for (unsigned refusedCmd : {kSetDhcpEnable, kSetPppoe}) {
        SCOPED_TRACE(refusedCmd);
        RefusedSends refused(refusedCmd);
        mode = 1;
        EXPECT_EQ(Tr104IpMode(1, &mode, nullptr), -1);
        EXPECT_EQ(refused.refused(), 1);
    }
}

TEST_F(Dhcp, IpModeWordMustHoldAModeOnEntry) {
    // The word is checked even for a get, which only writes to it. Callers must therefore set it
    // to 0, 1 or 2 first, as the other tests here do.
    unsigned mode = 7;
    EXPECT_EQ(Tr104IpMode(0, &mode, nullptr), -2);
    EXPECT_EQ(Tr104IpMode(1, &mode, nullptr), -2);
    EXPECT_EQ(Tr104IpMode(0, nullptr, nullptr), -2);
    mode = 0;
    EXPECT_EQ(Tr104IpMode(2, &mode, nullptr), -2);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

// ----------------------------------------------------------- option 120

TEST_F(Dhcp, Option120IsPushedAsItsCharactersWithinTheLimit) {
    // 2048 characters is the longest text taken; the next test shows 2049 refused. The replacement
    // is also six characters long, so the length does not change.
    std::string text(2048, 'o');
    text.replace(0, 6, "%s%n%x");  // a server's text is never a format
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104DhcpOption120(1, text.data()), 0);
    const std::string out = cap.stop();
    char head[80];
    std::snprintf(head, sizeof head, "[Tr104DhcpOption120] module=%u, pOption120=", gCurrentModule);
    // The whole output is compared, so the text must appear unchanged and in full. The line is
    // printed although the fixture has turned debug output off.
    EXPECT_EQ(out, head + text + ".\r\n");
    const auto reqs = sent(1);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].cmd, kSetOption120);
    // The characters start at the first byte of the payload, with no mask word before them.
    EXPECT_TRUE(std::equal(text.begin(), text.end(), reqs[0].payload.begin()));
}

TEST_F(Dhcp, Option120OfAGetOrTooLongSendsNothing) {
    std::string text(2049, 'o');
    tr104test::StdoutCapture cap;
    // A get is accepted but does nothing: it returns 0 and prints no line, which is why four calls
    // leave only three lines below.
    EXPECT_EQ(Tr104DhcpOption120(0, text.data()), 0);
    EXPECT_EQ(Tr104DhcpOption120(1, text.data()), -2);
    EXPECT_EQ(Tr104DhcpOption120(1, nullptr), -2);
    EXPECT_EQ(Tr104DhcpOption120(2, text.data()), -2);
    const std::string out = cap.stop();
    EXPECT_EQ(out,
              "[Tr104DhcpOption120] param error, pOption120 is too long.\r\n"
              "[Tr104DhcpOption120] param error, pOption120 is null!\r\n"
              "[Tr104DhcpOption120] param error, nFlag[2]\n");
    unsigned v = 5;
    // A get of the PPPoE mode also succeeds without a request and leaves the caller's word as it
    // was.
    EXPECT_EQ(Tr104PPPoEMode(0, &v), 0);
    EXPECT_EQ(v, 5u);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Dhcp, AddressingTypeChangeIsReported) {
    // A type other than 0 or 1 is still reported, with an empty text.
    const struct {
        unsigned type;
        const char* text;
    } cases[] = {{0, "Static"}, {1, "DHCP"}, {2, ""}};
    // Each notification must make exactly one agent call with one parameter, so the call number
    // rises in step with the cases.
    int index = 0;
    for (const auto& c : cases) {
        VoiceModuleMsg frame;
        std::memset(&frame, 0, sizeof frame);
        // The type is read from the first four bytes of the reply area, in host order.
        std::memcpy(frame.aReply, &c.type, sizeof c.type);
        Tr104DHCPParamChangeNotify(&frame);
        int source = 0, count = 0;
        ASSERT_EQ(tr069StubCall(index, &source, &count), 0);
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(tr069StubName(index, 0), "InternetGatewayDevice.X_KRL_VOIP_IPPARAMS.AddressingType");
        EXPECT_STREQ(tr069StubValue(index, 0), c.text);
        ++index;
    }
}

TEST_F(Dhcp, SetsChangeWhatTheSimulatedVoiceProcessAnswers) {
    // The gets below are not given fixed replies. They must return what the sets before them
    // changed.
    useStore(tr104sim::Protocol::Sip);
    unsigned mode = 2;
    ASSERT_EQ(Tr104IpMode(1, &mode, nullptr), 0);
    char account[] = "subscriber@isp";
    // This set must leave the enable flag alone, or the mode read back below would no longer be 2.
    ASSERT_EQ(Tr104PPPoEAccount(1, account), 0);
    unsigned type = 3;
    ASSERT_EQ(Tr104DHCPOption60Type(1, &type), 0);
    char value[] = "gateway-class";
    // Succeeds only while the stored value mode is 0. This test never sets the mode, so it relies
    // on the store starting that way.
    ASSERT_EQ(option60Value(1, value), 0);
    // A valid word on entry, and different from the expected 2, so the check cannot pass on the
    // old value.
    mode = 0;
    ASSERT_EQ(Tr104IpMode(0, &mode, nullptr), 0);
    EXPECT_EQ(mode, 2u);
    char text[132] = {};
    ASSERT_EQ(Tr104PPPoEAccount(0, text), 0);
    EXPECT_STREQ(text, "subscriber@isp");
    ASSERT_EQ(option60Value(0, text), 0);
    EXPECT_STREQ(text, "gateway-class");
    unsigned got = 0;
    ASSERT_EQ(Tr104DHCPOption60Type(0, &got), 0);
    EXPECT_EQ(got, 3u);
}

}  // namespace
