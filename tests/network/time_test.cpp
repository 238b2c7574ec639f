// The time service: the NTP record's fields at their offsets (server 2 at
// the odd offset 351), the bounds of the server names, the time zone text
// and its offset both ways with their bounds, the process-local zone name.
#include <sys/wait.h>
#include <unistd.h>

#include "network/network_fixture.hpp"

namespace {

using namespace nettest;
using tr104::NtpRecord;
using tr104test::sameRecord;
using tr104test::zero;

// Command numbers the tests look for in the recorded requests. A test either prepares a reply for
// a get number and checks what the getter hands back, or calls a setter and compares the recorded
// bytes with a record built by withText or withZone. The zone name has no number here, as it is
// held in the process and sends nothing.
constexpr unsigned kGetEnable = 62;
constexpr unsigned kSetEnable = 63;
constexpr unsigned kGetStatus = 64;
constexpr unsigned kGetServer1 = 65;
constexpr unsigned kSetServer1 = 66;
constexpr unsigned kGetServer2 = 67;
constexpr unsigned kSetServer2 = 68;
constexpr unsigned kGetZone = 69;
constexpr unsigned kSetZone = 70;
constexpr unsigned kGetLocalTime = 75;

using TextFn = int (*)(unsigned int, char*);

// A text put at a byte offset of the NTP record.
NtpRecord withText(std::size_t offset, const std::string& text) {
    // The record starts as zeros, so comparing whole records also catches bytes sent outside the
    // field. The text goes in without its terminator, and nothing checks here that offset plus
    // length stays inside the record.
    NtpRecord r = zero<NtpRecord>();
    std::memcpy(reinterpret_cast<char*>(&r) + offset, text.data(), text.size());
    return r;
}

// Zeros everywhere but the offset, so a zone request that carried anything else would not compare
// equal.
NtpRecord withZone(std::int32_t offset) {
    NtpRecord r = zero<NtpRecord>();
    r.nTimeZoneOffset = offset;
    return r;
}

class Time : public NetworkFixture {};

// The set runs first and the get second, so the requests must be the set command carrying just the
// name, then the get command carrying an all-zero record. Offsets 96 and 351 are 255 bytes apart,
// room for 254 characters and a terminator.
TEST_F(Time, ServersAreSentAndReadAtTheirOffsets) {
    const struct {
        TextFn fn;
        unsigned getCmd;
        unsigned setCmd;
        std::size_t offset;
    } cases[] = {{Tr104TimeNtpServer1, kGetServer1, kSetServer1, 96}, {Tr104TimeNtpServer2, kGetServer2, kSetServer2, 351}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        sim.clearRequests();
        char name[] = "pool.ntp.example";
        ASSERT_EQ(c.fn(1, name), 0);
        sim.setRule(c.getCmd, Rule::replyWith(withText(c.offset, "time.example")));
        char got[255];
        ASSERT_EQ(c.fn(0, got), 0);
        EXPECT_STREQ(got, "time.example");
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(reqs[0].cmd, c.setCmd);
        EXPECT_TRUE(sameRecord(reqs[0].record<NtpRecord>(), withText(c.offset, "pool.ntp.example")));
        EXPECT_EQ(reqs[1].cmd, c.getCmd);
        EXPECT_TRUE(sameRecord(reqs[1].record<NtpRecord>(), zero<NtpRecord>()));
    }
}

TEST_F(Time, ServerNamesAreBoundedTo254Characters) {
    for (TextFn fn : {Tr104TimeNtpServer1, Tr104TimeNtpServer2}) {
        sim.clearRequests();
        // One character too many is refused with -2 rather than cut; the same string shortened to
        // 254 then passes.
        std::string name(255, 'n');
        EXPECT_EQ(fn(1, name.data()), -2);
        name.resize(254);
        EXPECT_EQ(fn(1, name.data()), 0);
        sent(1);
    }
    // A reply that fills the fields: at most 254 characters and the terminator reach the caller.
    NtpRecord full;
    // No zero byte is left in the reply, so the getter has to end the text itself: characters in
    // got[0] to got[253], the terminator in got[254], and got[255] still '#'.
    std::memset(&full, 's', sizeof full);
    sim.setRule(kGetServer1, Rule::replyWith(full));
    sim.setRule(kGetServer2, Rule::replyWith(full));
    for (TextFn fn : {Tr104TimeNtpServer1, Tr104TimeNtpServer2}) {
        char got[260];
        std::memset(got, '#', sizeof got);
        ASSERT_EQ(fn(0, got), 0);
        EXPECT_EQ(std::string(got), std::string(254, 's'));
        EXPECT_EQ(got[255], '#');
    }
}

TEST_F(Time, EnableStatusAndLocalTime) {
    unsigned on = 1;
    ASSERT_EQ(Tr104TimeEnable(1, &on), 0);
    const auto reqs = sent(1);
    EXPECT_EQ(reqs[0].cmd, kSetEnable);
    EXPECT_EQ(reqs[0].record<std::uint32_t>(), 1u);
    const std::uint32_t reply = 0;
    sim.setRule(kGetEnable, Rule::replyWith(reply));
    // Starts at 9 so that the 0 checked below can only have come from the reply.
    unsigned got = 9;
    ASSERT_EQ(Tr104TimeEnable(0, &got), 0);
    EXPECT_EQ(got, 0u);
    // Bytes 64 to 95 hold 32 characters and no terminator; the getter gives back 31 of them and
    // uses the last place to end the text.
    NtpRecord status = withText(64, std::string(32, 'S'));  // the field filled to its end
    sim.setRule(kGetStatus, Rule::replyWith(status));
    char text[256];
    ASSERT_EQ(Tr104TimeStatus(0, text), 0);
    EXPECT_EQ(std::string(text), std::string(31, 'S'));
    char local[256] = "2027-01-02T10:00:00";
    sim.setRule(kGetLocalTime, Rule::reply(local, sizeof local));
    ASSERT_EQ(Tr104TimeCurrentLocalTime(0, text), 0);
    EXPECT_STREQ(text, "2027-01-02T10:00:00");
    // Read-only.
    EXPECT_EQ(Tr104TimeStatus(1, text), -2);
    EXPECT_EQ(Tr104TimeCurrentLocalTime(1, text), -2);
}

// A zone needs a sign, two digits, a colon and two digits with nothing after them, minutes under
// 60 and at most 12 hours either way: -11:59 and +12:00 pass, +12:30 does not.
TEST_F(Time, ZoneValidity) {
    const struct {
        const char* text;
        int valid;
    } cases[] = {
        {"+08:00", 1}, {"-03:30", 1}, {"+12:00", 1}, {"-12:00", 1}, {"+02:30", 1}, {"+00:00", 1}, {"-11:59", 1},
        {"+12:30", 0}, {"+13:00", 0}, {"+14:00", 0}, {"08:00", 0},  {"+8:00", 0},  {"+08:60", 0}, {"*08:00", 0},
        {"+08-00", 0}, {"+08:00 ", 0}, {"+2a:00", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(checkTimeZoneValid(c.text), c.valid) << c.text;
    EXPECT_EQ(checkTimeZoneValid(nullptr), 0);
}

// Hours count 3600 and minutes 60, and the sign applies to the sum: "-03:30" gives -(10800 + 1800)
// = -12600.
TEST_F(Time, ZoneTextIsSentAsSecondsEastOfUtc) {
    const struct {
        const char* text;
        std::int32_t seconds;
    } cases[] = {{"+08:00", 28800}, {"-03:30", -12600}, {"+12:00", 43200}, {"-12:00", -43200}, {"+00:00", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim.clearRequests();
        char text[7];
        std::strcpy(text, c.text);
        ASSERT_EQ(Tr104TimeLocalTimeZone(1, text), 0);
        const auto reqs = sent(1);
        EXPECT_EQ(reqs[0].cmd, kSetZone);
        EXPECT_TRUE(sameRecord(reqs[0].record<NtpRecord>(), withZone(c.seconds)));
    }
    setDebug(1);
    char bad[] = "+13:00";
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104TimeLocalTimeZone(1, bad), -2);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "Tr104TimeLocalTimeZone", "param error, pLocalTimeZone[+13:00]\n")) << out;
}

// Reading allows more than setting: up to 14 hours (50400 seconds) either way, and one second more
// gives -1. Spare seconds are dropped, so -59 reads "-00:00". Zero takes the minus sign too,
// although a set of "+00:00" sends 0.
TEST_F(Time, ZoneOffsetIsShownWithinItsSevenBytes) {
    // The extremes are included because INT32_MIN has no positive counterpart: negating it in 32
    // bits would overflow before a range check could refuse it.
    const struct {
        std::int32_t seconds;
        const char* text;  // nullptr: refused with -1
    } cases[] = {
        {28800, "+08:00"},  {-12600, "-03:30"},   {0, "-00:00"},        {50400, "+14:00"},   {-50400, "-14:00"},
        {50401, nullptr},   {-50401, nullptr},    {360000, nullptr},    {INT32_MIN, nullptr}, {INT32_MAX, nullptr},
        {19800, "+05:30"},  {-59, "-00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        sim.setRule(kGetZone, Rule::replyWith(withZone(c.seconds)));
        // One byte more than the text needs: text[7] is a guard checked on both the accepted and
        // the refused path.
        char text[8];
        std::memset(text, '#', sizeof text);
        const int rc = Tr104TimeLocalTimeZone(0, text);
        if (c.text == nullptr) {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(text[0], '#');
        } else {
            ASSERT_EQ(rc, 0);
            EXPECT_STREQ(text, c.text);
        }
        EXPECT_EQ(text[7], '#');
    }
}

TEST_F(Time, ZoneNameIsKeptByThisProcessOnly) {
    // The name at load: "(GMT+08:00) " and the zone's cities in GB2312, 48 bytes.
    const std::string atLoad =
        "(GMT+08:00) "
        "\xb1\xb1\xbe\xa9\xa3\xac\xd6\xd8\xc7\xec\xa3\xac\xcf\xe3\xb8\xdb\xcc\xd8"
        "\xb1\xf0\xd0\xd0\xd5\xfe\xc7\xf8\xa3\xac\xce\xda\xc2\xb3\xc4\xbe\xc6\xeb";
    ASSERT_EQ(atLoad.size(), 48u);
    char name[64];
    // This holds only while no earlier test in the process has left another name behind, so the
    // tests that set the name put the old one back.
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(0, name), 0);
    EXPECT_EQ(std::string(name), atLoad);
    // A child process that sets the name changes its own copy only.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char other[] = "(GMT+01:00) Elsewhere";
        // The child reports through its exit code, 0 when the set succeeded and its own copy
        // changed. _exit ends it here, before it could go on with the tests or run exit handlers.
        _exit(Tr104TimeLocalTimeZoneName(1, other) == 0 && std::strcmp(gLocalTimeZoneName, other) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(0, name), 0);
    EXPECT_EQ(std::string(name), atLoad);
    // A longer name is cut to 63 characters; nothing is sent.
    std::string longName(80, 'z');
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(1, longName.data()), 0);
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(0, name), 0);
    EXPECT_EQ(std::string(name), std::string(63, 'z'));
    EXPECT_EQ(Tr104TimeLocalTimeZoneName(2, name), -2);
    EXPECT_EQ(Tr104TimeLocalTimeZoneName(0, nullptr), -2);
    // A short wait gives a request sent by mistake time to arrive before the count is taken.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    char restore[64];
    // 48 bytes and the terminator, 49 in all, fit the 64-byte buffer.
    std::memcpy(restore, atLoad.c_str(), atLoad.size() + 1);
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(1, restore), 0);
}

// A caller may hand the exported name itself to a set (or a get): the name stays as it was.
TEST_F(Time, ZoneNameSetFromTheExportedNameItselfKeepsIt) {
    char saved[64];
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(0, saved), 0);
    char other[] = "(GMT+01:00) Elsewhere";
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(1, other), 0);
    // Source and destination are the same buffer, so a set that cleared its target before copying
    // would lose the name. The get below has the same overlap.
    EXPECT_EQ(Tr104TimeLocalTimeZoneName(1, gLocalTimeZoneName), 0);
    EXPECT_STREQ(gLocalTimeZoneName, other);
    EXPECT_EQ(Tr104TimeLocalTimeZoneName(0, gLocalTimeZoneName), 0);
    EXPECT_STREQ(gLocalTimeZoneName, other);
    ASSERT_EQ(Tr104TimeLocalTimeZoneName(1, saved), 0);
}

TEST_F(Time, NullPointersAndBadFlagsAreRefused) {
    for (TextFn fn : {Tr104TimeStatus, Tr104TimeNtpServer1, Tr104TimeNtpServer2, Tr104TimeCurrentLocalTime,
                      Tr104TimeLocalTimeZone}) {
        char text[256] = {};
        EXPECT_EQ(fn(0, nullptr), -2);
        EXPECT_EQ(fn(2, text), -2);
    }
    unsigned v = 0;
    EXPECT_EQ(Tr104TimeEnable(0, nullptr), -2);
    EXPECT_EQ(Tr104TimeEnable(2, &v), -2);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Time, SetsChangeWhatTheSimulatedVoiceProcessAnswers) {
    // From here sets alter what later gets answer, so values make a round trip instead of coming
    // from prepared replies.
    useStore(tr104sim::Protocol::Sip);
    char server2[] = "ntp.example.org";
    ASSERT_EQ(Tr104TimeNtpServer2(1, server2), 0);
    char zone[] = "-05:00";
    ASSERT_EQ(Tr104TimeLocalTimeZone(1, zone), 0);
    char text[256];
    ASSERT_EQ(Tr104TimeNtpServer2(0, text), 0);
    EXPECT_STREQ(text, "ntp.example.org");
    ASSERT_EQ(Tr104TimeNtpServer1(0, text), 0);
    // Only server 2 was set, so server 1 must still have its starting name.
    EXPECT_STREQ(text, "ntp1.example.net");
    ASSERT_EQ(Tr104TimeLocalTimeZone(0, text), 0);
    EXPECT_STREQ(text, "-05:00");
    ASSERT_EQ(Tr104TimeCurrentLocalTime(0, text), 0);
    // The time varies, so only its length is checked: 19 characters, as in "2027-01-02T10:00:00".
    EXPECT_EQ(std::strlen(text), 19u);
}

}  // namespace
