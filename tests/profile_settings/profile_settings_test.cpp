// Profile settings: the client-local values and their limits, the server
// type's protocol message, the profile's sessions summed over both lines, the
// SIP digit map chunks and letter replacement, the match-mode, RTP port, DSCP
// and WAN name records of both stacks, and round trips through the store.
#include "tr104/profile_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "line_services/service_fixture.hpp"
#include "support/capture.hpp"
#include "support/ipc_env.hpp"
#include "tr104/params/line_services/records.hpp"
#include "tr104/params/profile_settings/records.hpp"

namespace {

using tr104::H248MatchModeRecord;
using tr104::H248RtpPortRecord;
using tr104::SipDigitMapRecord;
using tr104::SipDscpRecord;
using tr104::SipLineServiceRecord;
using tr104::SipWanNameRecord;
using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::sameRecord;
using tr104test::zero;

using WordFn = int (*)(unsigned int, unsigned int*);
using TextFn = int (*)(unsigned int, char*);

// A call of a word or text member through one signature, for tables of both.
template <WordFn F>
int word(unsigned flag, void* value) {
    // Because F is a template argument, each instantiation is an ordinary function whose address
    // fits a table column of type int (*)(unsigned, void*). The cast is unchecked, so a row has to
    // pair this wrapper with storage that is large enough and aligned for an unsigned.
    return F(flag, static_cast<unsigned*>(value));
}
template <TextFn F>
int text(unsigned flag, void* value) {
    return F(flag, static_cast<char*>(value));
}

// The client-local values as the library holds them.
struct LocalValues {
    // The texts are held as std::string copies, so a snapshot keeps its contents when the global
    // arrays are written later.
    std::string enable;
    unsigned reset;
    std::string name;
    unsigned serverType;
    std::string digitMap;
    unsigned digitMapEnable;
};

LocalValues localValues() {
    // Each strnlen is bounded by its array's size, so a text that filled its array without a
    // terminator would still be read inside the array. The initialisers follow the member order of
    // LocalValues, because this is aggregate initialisation; reordering one side alone would mix
    // up the values.
    return {std::string(gProfileEnable, strnlen(gProfileEnable, sizeof gProfileEnable)),
            gProfileReset,
            std::string(gProfileName, strnlen(gProfileName, sizeof gProfileName)),
            gVoiceServerType,
            std::string(gDigitMapString, strnlen(gDigitMapString, sizeof gDigitMapString)),
            gDigitMapEnableFlag};
}

// Taken while the test program is loaded, before any test has run or changed them.
const LocalValues kLocalValuesAtLoad = localValues();

// Puts back the values every client process starts from (an earlier test of this process may have
// changed them).
void restoreBuiltInLocalValues() {
    // Clearing the whole array before the copy removes the tail of a longer earlier value. The
    // globals are written directly rather than through the Tr104 functions, since a set of the
    // server type also sends a message to the voice process.
    std::memset(gProfileEnable, 0, sizeof gProfileEnable);
    std::strcpy(gProfileEnable, "Enabled");
    gProfileReset = 0;
    std::memset(gProfileName, 0, sizeof gProfileName);
    std::strcpy(gProfileName, "VoiceProfile1");
    gVoiceServerType = 1;
    std::memset(gDigitMapString, 0, sizeof gDigitMapString);
    gDigitMapEnableFlag = 0;
}

class ProfileSettings : public tr104test::ServiceFixture {
protected:
    // Runs before each test, so a test may change the client-local globals without putting them
    // back. A derived fixture that overrides SetUp has to call this one to keep that.
    void SetUp() override {
        restoreBuiltInLocalValues();
        ServiceFixture::SetUp();
    }
    // The text that a request carries at the start of its payload.
    static std::string payloadText(const tr104sim::Request& req) {
        // The payload is raw bytes and may have no terminator, so the search for one stops at the
        // payload's size; a payload without a zero byte gives a text of exactly that size.
        return std::string(reinterpret_cast<const char*>(req.payload.data()),
                           strnlen(reinterpret_cast<const char*>(req.payload.data()), req.payload.size()));
    }
};

// ------------------------------------------------------- client-local values

TEST_F(ProfileSettings, LocalValuesStartFromTheirBuiltInValuesForAnyProtocol) {
    // As loaded, before any test ran.
    EXPECT_EQ(kLocalValuesAtLoad.enable, "Enabled");
    EXPECT_EQ(kLocalValuesAtLoad.reset, 0u);
    EXPECT_EQ(kLocalValuesAtLoad.name, "VoiceProfile1");
    EXPECT_EQ(kLocalValuesAtLoad.serverType, 1u);
    EXPECT_EQ(kLocalValuesAtLoad.digitMap, "");
    EXPECT_EQ(kLocalValuesAtLoad.digitMapEnable, 0u);
    // And as the functions read them, whatever the protocol.
    for (unsigned protocol : {kSip, kH248, 0u}) {
        // Protocol 0 is neither SIP nor H.248. The four getters read here still succeed under it,
        // unlike the protocol-specific ones, which give -1.
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        char text[64] = {};
        EXPECT_EQ(Tr104ProfileEnable(0, text), 0);
        EXPECT_STREQ(text, "Enabled");
        EXPECT_EQ(Tr104ProfileName(0, text), 0);
        EXPECT_STREQ(text, "VoiceProfile1");
        // Starts at a value that is neither expected answer, so reading 0 for the reset word
        // proves that the get wrote it.
        unsigned word = 7;
        EXPECT_EQ(Tr104ProfileReset(0, &word), 0);
        EXPECT_EQ(word, 0u);
        EXPECT_EQ(Tr104ServerType(0, &word), 0);
        EXPECT_EQ(word, 1u);
    }
    // The digit map functions depend on the protocol: under H.248 they answer from the client's
    // own values, while under SIP they ask the voice process. Selecting H.248 is what lets the
    // final check find nothing sent.
    setProtocol(kH248);
    char map[200] = "unchanged";
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map), 0);
    EXPECT_STREQ(map, "unchanged");  // an empty map leaves the caller's buffer
    unsigned enable = 7;
    EXPECT_EQ(Tr104ProfileDigitMapEnable(0, &enable), 0);
    EXPECT_EQ(enable, 0u);
    expectNothingSent();
}

// Checks each limit from both sides: a name of 63 characters is taken and one of 64 refused, and
// an H.248 map of 191 is taken and one of 192 refused, since the terminator needs a place too. A
// refused text has to leave the earlier value whole.
TEST_F(ProfileSettings, LocalTextsTakeOnlyWhatFits) {
    struct Row {
        const char* name;
        TextFn fn;
        std::string text;
        int rc;
    };
    // The order of the rows matters, because each one starts from the value that the previous row
    // left. The refused texts use the other letter case from the accepted ones before them (N
    // after n, X after x), so even a partly written refused text would show up in the comparison.
    const Row rows[] = {
        {"enable Quiescent", Tr104ProfileEnable, "Quiescent", 0},
        {"enable lower case", Tr104ProfileEnable, "enabled", -2},
        {"enable empty", Tr104ProfileEnable, "", -2},
        {"name of 63", Tr104ProfileName, std::string(63, 'n'), 0},
        {"name of 64", Tr104ProfileName, std::string(64, 'N'), -2},
        {"name empty", Tr104ProfileName, "", 0},
        {"H.248 map of 191", Tr104ProfileDigitMapStringH248, std::string(191, 'x'), 0},
        {"H.248 map of 192", Tr104ProfileDigitMapStringH248, std::string(192, 'X'), -2},
        {"H.248 map of 400", Tr104ProfileDigitMapStringH248, std::string(400, 'X'), -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The buffer has to start zeroed, because the get of an empty H.248 map succeeds without
        // writing to it. The zeros then read as the empty text, which is the right earlier value
        // for the first map row.
        std::vector<char> before(512, 0);
        ASSERT_EQ(r.fn(0, before.data()), 0);
        // The functions take a non-const char pointer even for a set, so the row's text is copied
        // into a writable, terminated buffer.
        std::vector<char> value(r.text.begin(), r.text.end());
        value.push_back('\0');
        EXPECT_EQ(r.fn(1, value.data()), r.rc);
        std::vector<char> after(512, 0);
        ASSERT_EQ(r.fn(0, after.data()), 0);
        // An accepted text must read back exactly, and a refused one must leave what was there.
        // For the name of 64, for example, the expected text is still the 63 letters n from the
        // row before.
        EXPECT_STREQ(after.data(), r.rc == 0 ? r.text.c_str() : before.data());
    }
    expectNothingSent();
}

TEST_F(ProfileSettings, LocalWordsAndTheirChecks) {
    unsigned value = 0xFFFFFFFF;
    EXPECT_EQ(Tr104ProfileReset(1, &value), 0);  // any value
    // The variable is cleared between the set and the get, so the value compared next can come
    // only from the library.
    value = 0;
    EXPECT_EQ(Tr104ProfileReset(0, &value), 0);
    EXPECT_EQ(value, 0xFFFFFFFFu);

    value = 2;
    // The helper runs the call and keeps both its return code and what it printed, so the refusal
    // and its debug line are checked from one call.
    const auto p = printed([&] { return Tr104ProfileDigitMapEnableH248(1, &value); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_NE(p.out.find("] set param error \n"), std::string::npos) << p.out;
    value = 1;
    EXPECT_EQ(Tr104ProfileDigitMapEnableH248(1, &value), 0);
    value = 0;
    EXPECT_EQ(Tr104ProfileDigitMapEnableH248(0, &value), 0);
    EXPECT_EQ(value, 1u);
    // The H.248 enable value lives in this exported global, so the set has to be visible there as
    // well as through the get.
    EXPECT_EQ(gDigitMapEnableFlag, 1u);

    // A flag of 2 is neither get (0) nor set (1) and is refused with -2 even though the value
    // pointer is good; a null pointer is refused with the same code.
    for (TextFn fn : {Tr104ProfileEnable, Tr104ProfileName, Tr104ProfileDigitMapStringH248}) {
        char text[8] = "x";
        EXPECT_EQ(fn(2, text), -2);
        EXPECT_EQ(fn(0, nullptr), -2);
    }
    for (WordFn fn : {Tr104ProfileReset, Tr104ServerType, Tr104ProfileDigitMapEnableH248}) {
        EXPECT_EQ(fn(2, &value), -2);
        EXPECT_EQ(fn(0, nullptr), -2);
    }
    expectNothingSent();
}

// A text is read and written whole: a reader never sees part of one name and part of another. The
// reads count only while the writer is changing the name, and both names must have been seen.
TEST_F(ProfileSettings, LocalTextsAreNotTornByConcurrentWriters) {
    // Both names have the same length, 63 characters, so a mixture of them would also have 63.
    // Only comparing the whole text can reveal it.
    const std::string a(63, 'a');
    const std::string b(63, 'b');
    std::vector<char> ta(a.begin(), a.end()), tb(b.begin(), b.end());
    ta.push_back('\0');
    tb.push_back('\0');
    // Without this set, the first reads could return the built-in name, which matches neither a
    // nor b and would be counted as torn.
    ASSERT_EQ(Tr104ProfileName(1, ta.data()), 0);  // a known name before the writer starts
    std::atomic<bool> stop{false};
    std::atomic<unsigned> rounds{0};
    std::thread writer([&] {
        // The writer thread works on its own copies of the two texts, so it shares no buffer with
        // the main thread. The only data both threads touch are the two atomics and the library's
        // stored name.
        std::vector<char> wa = ta, wb = tb;
        while (!stop) {
            Tr104ProfileName(1, wb.data());
            Tr104ProfileName(1, wa.data());
            ++rounds;
        }
    });
    // One deadline covers both the wait for the writer's first round and the reading loop below,
    // so the test ends even if the writer never gets to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rounds == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    int reads = 0, torn = 0, seenA = 0, seenB = 0;
    std::string tornText;
    // Reading goes on past 20000 reads until both names have been seen, because a scheduler that
    // runs the threads one after the other could otherwise let all the reads see the same name.
    // The deadline bounds that.
    while (std::chrono::steady_clock::now() < deadline && (reads < 20000 || seenA == 0 || seenB == 0)) {
        char text[64];
        // Filling the buffer anew for each read keeps the previous read's text from being counted
        // again when a read writes nothing or only a part. The question marks match neither name.
        std::memset(text, '?', sizeof text);
        if (Tr104ProfileName(0, text) != 0) ++torn;
        const std::string got(text, strnlen(text, sizeof text));
        if (got == a)
            ++seenA;
        else if (got == b)
            ++seenB;
        else if (++torn == 1)
            tornText = got;
        ++reads;
    }
    // The thread is stopped and joined before any expectation is evaluated. Destroying a
    // std::thread that is still joinable ends the program, so no ASSERT that could return early
    // may stand between its start and this join.
    stop = true;
    writer.join();
    EXPECT_GT(rounds.load(), 0u);
    EXPECT_EQ(torn, 0) << "first torn text: " << tornText;
    EXPECT_GT(seenA, 0) << "the writer's changes were never seen";
    EXPECT_GT(seenB, 0) << "the writer's changes were never seen";
}

// ---------------------------------------------------------------- server type

TEST_F(ProfileSettings, ServerTypeTellsTheVoiceProcessItsProtocolWithoutRestarting) {
    // These two assertions come before the first set on purpose: they stop the test unless the
    // restart command lies under the test's own configuration directory, so that a restart
    // triggered by mistake would only run the fake that restartCount counts.
    const char* restart = std::getenv("TR104_RESTART_COMMAND");
    ASSERT_NE(restart, nullptr);
    // Calling rfind with position 0 can match only at the start of the string, so this is a prefix
    // test.
    ASSERT_EQ(std::string(restart).rfind(tr104test::configDir() + "/", 0), 0u)
        << "the restart command must be the test's fake";
    const int restartsBefore = tr104test::restartCount();
    struct Row {
        unsigned value;
        const char* name;
    };
    // Both 0 and 1 send the name SIP, yet each is read back as the number that was set. The row
    // with 1 comes last because the refused set further down expects to find 1 still stored.
    for (const Row& r : {Row{2, "H.248"}, Row{0, "SIP"}, Row{1, "SIP"}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        unsigned value = r.value;
        EXPECT_EQ(Tr104ServerType(1, &value), 0);
        const auto req = onlyRequest(1);  // SET_NGN_PROTOCOL
        EXPECT_EQ(payloadText(req), r.name);
        // Overwritten with a number that no row uses, so the value read back has to come from the
        // get.
        value = 9;
        EXPECT_EQ(Tr104ServerType(0, &value), 0);
        EXPECT_EQ(value, r.value);
    }
    EXPECT_EQ(gTr104CurrProtocolType, kSip);  // the protocol changes only after the voice process restarts

    sim.clearRequests();
    // The first value above the accepted range of 0 to 2. It has to be refused before anything is
    // stored or sent.
    unsigned value = 3;
    const auto p = printed([&] { return Tr104ServerType(1, &value); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_NE(p.out.find("] param error, pServerType[3]\n"), std::string::npos) << p.out;
    value = 0;
    EXPECT_EQ(Tr104ServerType(0, &value), 0);
    EXPECT_EQ(value, 1u);  // unchanged by the refused set
    expectNothingSent();
    EXPECT_EQ(tr104test::restartCount(), restartsBefore);
}

// ---------------------------------------------------- lines and sessions

TEST_F(ProfileSettings, NumberOfLinesAskedUnderSipAndAnsweredUnderH248) {
    // The simulated voice process answers this command with 2. The variable passed below starts at
    // 0, so the answer can be told apart from the request word.
    sim.setRule(0x4085, Rule::replyWith(std::uint32_t{2}));
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileNumberOfLines(0, &value), 0);
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(onlyRequest(0x4085).record<std::uint32_t>(), 0u);  // the caller's word is the request
    // The number of lines is read-only: a set is refused with -2 under either protocol.
    EXPECT_EQ(Tr104ProfileNumberOfLines(1, &value), -2);

    // Under H.248 the common function answers 2 by itself. The requests are cleared first so that
    // the final check covers only the calls made after the switch.
    setProtocol(kH248);
    sim.clearRequests();
    value = 0;
    EXPECT_EQ(Tr104ProfileNumberOfLines(0, &value), 0);
    EXPECT_EQ(value, 2u);
    EXPECT_EQ(Tr104ProfileNumberOfLines(1, &value), -2);
    expectNothingSent();

    // The reply is 5 so that it cannot be confused with the fixed 2 that the common function gives
    // under H.248.
    sim.setRule(0x306f, Rule::replyWith(std::uint32_t{5}));
    EXPECT_EQ(Tr104ProfileNumberOfLinesH248(0, &value), 0);  // exported, not called by the common function
    EXPECT_EQ(value, 5u);
    onlyRequest(0x306f);
}

// Each line counts as one session, plus one more when its conference flag is not zero. Flags 1 and
// 1 give 2 + 2 = 4, flags 0 and 7 give 1 + 2 = 3 (any non-zero flag adds just one), and flags 0
// and 0 give 2.
TEST_F(ProfileSettings, MaxSessionsSumsBothLinesConferenceFlags) {
    struct Row {
        std::uint8_t line1;
        std::uint8_t line2;
        unsigned sessions;
    };
    for (const Row& r : {Row{1, 1, 4}, Row{0, 7, 3}, Row{0, 0, 2}}) {
        SCOPED_TRACE(r.sessions);
        sim.clearRequests();
        // The row is captured by value because the responder stays installed after this iteration,
        // when the loop's reference is gone. It answers with the request's own record, changing
        // only the flag for the port that was asked about.
        sim.setResponder([r](const tr104sim::Request& req, tr104sim::Reply& reply) {
            auto rec = req.record<SipLineServiceRecord>();
            rec.ucConference = rec.nPort == 1 ? r.line1 : r.line2;
            reply.set(rec);
            return true;
        });
        unsigned value = 0;
        EXPECT_EQ(Tr104ProfileMaxSessions(0, &value), 0);
        EXPECT_EQ(value, r.sessions);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        // The lines are asked in order, so request 0 belongs to port 1 and request 1 to port 2.
        // Apart from the port number the request record has to be all zeros.
        for (unsigned port = 1; port <= 2; ++port) {
            auto expected = zero<SipLineServiceRecord>();
            expected.nPort = port;
            EXPECT_EQ(reqs[port - 1].cmd, 0x40c3u);
            EXPECT_TRUE(sameRecord(reqs[port - 1].record<SipLineServiceRecord>(), expected));
        }
    }
}

TEST_F(ProfileSettings, MaxSessionsGetCountsAFailedLineAsOneSession) {
    sim.setResponder([](const tr104sim::Request& req, tr104sim::Reply& reply) {
        auto rec = req.record<SipLineServiceRecord>();
        if (rec.nPort == 2) return false;  // line 2 does not answer
        rec.ucConference = 1;
        reply.set(rec);
        return true;
    });
    unsigned value = 0;
    const auto p = printed([&] { return Tr104ProfileMaxSessions(0, &value); });
    EXPECT_EQ(p.rc, 0);
    EXPECT_NE(p.out.find("] get line[2] conference sessions failed.\n"), std::string::npos) << p.out;
    EXPECT_EQ(value, 3u);
}

// The set accepts just the two totals that both lines can share equally: 4 turns the conference
// flag on for both lines and 2 turns it off for both. A total of 3 would need different flags and
// is refused.
TEST_F(ProfileSettings, MaxSessionsSetGivesEveryLineTheSameConferenceFlag) {
    for (unsigned sessions : {4u, 2u}) {
        SCOPED_TRACE(sessions);
        sim.clearRequests();
        unsigned value = sessions;
        EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), 0);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        for (unsigned port = 1; port <= 2; ++port) {
            auto expected = zero<SipLineServiceRecord>();
            expected.nPort = port;
            expected.ucConference = sessions == 4 ? 1 : 0;
            EXPECT_EQ(reqs[port - 1].cmd, 0x40c1u);
            EXPECT_TRUE(sameRecord(reqs[port - 1].record<SipLineServiceRecord>(), expected));
        }
    }
    sim.clearRequests();
    for (unsigned value : {3u, 1u, 0u}) EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), -2);
    expectNothingSent();

    // Under H.248 the get answers a fixed 2 and a set of 4 returns 0, both without a message. A
    // bad flag or a null pointer is still refused.
    setProtocol(kH248);
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileMaxSessions(0, &value), 0);
    EXPECT_EQ(value, 2u);
    value = 4;
    EXPECT_EQ(Tr104ProfileMaxSessions(1, &value), 0);
    EXPECT_EQ(Tr104ProfileMaxSessions(2, &value), -2);
    EXPECT_EQ(Tr104ProfileMaxSessions(0, nullptr), -2);
    expectNothingSent();
}

// ---------------------------------------------------------------- digit map

// A map of n characters goes out as chunks 0 to n / 192 (a multiple of 192 ends with an empty
// chunk); the enable command after the last chunk carries that chunk again.
TEST_F(ProfileSettings, SipDigitMapGoesOutInChunksAndIsEnabled) {
    // The lengths cover the edges of a chunk: 0 gives one empty chunk, 191 one partly filled
    // chunk, 192 a full chunk followed by an empty one, and 400 gives chunks of 192, 192 and 16
    // characters.
    for (std::size_t length : {std::size_t{0}, std::size_t{191}, std::size_t{192}, std::size_t{400}}) {
        SCOPED_TRACE(length);
        sim.clearRequests();
        std::string map;
        // Only digits are used, so the star and hash replacement leaves the map alone. Their order
        // also shows a chunk cut at the wrong place: chunk 1 has to begin with 2, because 192 % 10
        // is 2.
        for (std::size_t i = 0; i < length; ++i) map += static_cast<char>('0' + i % 10);
        std::vector<char> value(map.begin(), map.end());
        value.push_back('\0');
        EXPECT_EQ(Tr104ProfileDigitMapString(1, value.data()), 0);
        const std::size_t chunks = length / 192 + 1;
        // One request more than there are chunks, the extra one being the enable command. For 400
        // characters that is 3 + 1 = 4 requests.
        const auto reqs = sent(chunks + 1);
        ASSERT_EQ(reqs.size(), chunks + 1);
        // Declared outside the loop because its last content is needed afterwards: the enable
        // command is compared with the record of the final chunk.
        SipDigitMapRecord expected{};
        for (std::size_t k = 0; k < chunks; ++k) {
            expected = zero<SipDigitMapRecord>();
            expected.ucChunkIndex = static_cast<std::uint8_t>(k);
            // For a length of 192, chunk 1 starts at position 192, which equals the size of the
            // map; substr gives an empty string there, whereas a position beyond the size would
            // throw.
            const std::string part = map.substr(std::min(map.size(), k * 192), 192);
            std::memcpy(expected.aDigitMap, part.data(), part.size());
            EXPECT_EQ(reqs[k].cmd, 0x405du);
            EXPECT_TRUE(sameRecord(reqs[k].record<SipDigitMapRecord>(), expected)) << "chunk " << k;
        }
        EXPECT_EQ(reqs[chunks].cmd, 0x405fu);
        EXPECT_TRUE(sameRecord(reqs[chunks].record<SipDigitMapRecord>(), expected));
        // Nothing after the last chunk's record.
        for (std::size_t i = sizeof(SipDigitMapRecord); i < reqs[chunks].payload.size(); ++i)
            ASSERT_EQ(reqs[chunks].payload[i], 0) << "byte " << i;
    }
}

// The chunk index is one byte: 256 chunks of 192 characters hold at most 49151 characters and the
// empty chunk that a multiple of 192 would need. A longer map is refused before it is changed.
TEST_F(ProfileSettings, SipDigitMapTooLongToNumberIsRefusedUntouched) {
    // The row without a terminator has to be refused after looking at no more than its 49152
    // bytes, because the vector holds nothing behind them.
    struct Row {
        const char* name;
        std::size_t length;
        bool terminated;
    };
    for (const Row& r : {Row{"49152 characters", 49152, true}, Row{"49152 without a terminator", 49152, false},
                         Row{"60000 characters", 60000, true}}) {
        SCOPED_TRACE(r.name);
        std::vector<char> map(r.length, '1');
        // A star at the front and a hash at the back would become E and F if the replacement ran
        // before the length check, and the comparison with the saved copy would then show it.
        map.front() = '*';
        map.back() = '#';
        if (r.terminated) map.push_back('\0');
        const std::vector<char> before = map;
        const auto p = printed([&] { return Tr104ProfileDigitMapString(1, map.data()); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_NE(p.out.find("] param error, pDigitMapString is too long\n"), std::string::npos) << p.out;
        EXPECT_TRUE(map == before) << "the caller's map was changed";
    }
    expectNothingSent();

    // The longest accepted map is 256 * 192 - 1 = 49151 characters. It fills chunks 0 to 254 and
    // leaves 191 characters for chunk 255, so with the enable command 257 requests are expected.
    std::string longest(TR104_SIP_DIGIT_MAP_MAX_LENGTH, '2');
    longest.front() = '*';
    longest.back() = '#';
    std::vector<char> map(longest.begin(), longest.end());
    map.push_back('\0');
    EXPECT_EQ(Tr104ProfileDigitMapString(1, map.data()), 0);
    // The expected text gets the same replacement that the set makes in the caller's buffer, since
    // both that buffer and the chunks sent have to hold the replaced letters.
    std::replace(longest.begin(), longest.end(), '*', 'E');
    std::replace(longest.begin(), longest.end(), '#', 'F');
    EXPECT_EQ(std::string(map.data()), longest);
    const auto reqs = sent(257);
    ASSERT_EQ(reqs.size(), 257u);
    SipDigitMapRecord expected{};
    for (std::size_t k = 0; k < 256; ++k) {
        expected = zero<SipDigitMapRecord>();
        expected.ucChunkIndex = static_cast<std::uint8_t>(k);
        const std::string part = longest.substr(k * 192, 192);
        std::memcpy(expected.aDigitMap, part.data(), part.size());
        ASSERT_EQ(reqs[k].cmd, 0x405du) << "chunk " << k;
        ASSERT_TRUE(sameRecord(reqs[k].record<SipDigitMapRecord>(), expected)) << "chunk " << k;
    }
    // After the loop the record still holds chunk 255, so this confirms the arithmetic above: the
    // last chunk is one character short of full.
    EXPECT_EQ(std::strlen(expected.aDigitMap), 191u);
    EXPECT_EQ(reqs[256].cmd, 0x405fu);
    EXPECT_TRUE(sameRecord(reqs[256].record<SipDigitMapRecord>(), expected));
}

// A set turns * into E and # into F before sending, and a get turns them back. Other characters,
// such as the digits, the bar, x and the dot, pass through unchanged.
TEST_F(ProfileSettings, SipDigitMapReplacesStarAndHashBothWays) {
    char value[32] = "*11#|x.*";
    EXPECT_EQ(Tr104ProfileDigitMapString(1, value), 0);
    EXPECT_STREQ(value, "E11F|x.E");  // the caller's text stays changed
    const auto reqs = sent(2);
    ASSERT_GE(reqs.size(), 1u);
    EXPECT_STREQ(reqs[0].record<SipDigitMapRecord>().aDigitMap, "E11F|x.E");

    char reply[16] = "E12F|EF";
    sim.setRule(0x405e, Rule::reply(reply, sizeof reply));
    // A get needs a buffer of 2048 bytes, because it may fill that many. The filler is not zero,
    // so the text ends in the right place only if the get supplies the terminator.
    std::vector<char> map(2048, 'z');
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map.data()), 0);
    EXPECT_STREQ(map.data(), "*12#|*#");
}

// The reply is 2048 characters with no terminator. The get has to give up the last one for the
// terminator, leaving 2047, and must not touch byte 2048 of the larger buffer.
TEST_F(ProfileSettings, SipDigitMapThatFillsTheBufferIsKeptTerminated) {
    const std::vector<char> reply(2048, '5');
    sim.setRule(0x405e, Rule::reply(reply.data(), reply.size()));
    std::vector<char> map(2100, '#');
    EXPECT_EQ(Tr104ProfileDigitMapString(0, map.data()), 0);
    EXPECT_EQ(std::string(map.data()), std::string(2047, '5'));
    EXPECT_EQ(map[2048], '#');  // nothing written past the 2048 bytes
}

// The value chooses the command instead of travelling in the payload: 1 sends 0x405f and 0 sends
// 0x4060. Any other value, such as 2, gives -1 here, while the H.248 variant refuses it with -2.
TEST_F(ProfileSettings, SipDigitMapEnableSendsOneOfTwoCommands) {
    sim.setRule(0x4084, Rule::replyWith(std::uint32_t{1}));
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileDigitMapEnable(0, &value), 0);
    EXPECT_EQ(value, 1u);
    onlyRequest(0x4084);
    struct Row {
        unsigned value;
        int rc;
        unsigned cmd;  // 0: nothing sent
    };
    for (const Row& r : {Row{1, 0, 0x405f}, Row{0, 0, 0x4060}, Row{2, -1, 0}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        value = r.value;
        EXPECT_EQ(Tr104ProfileDigitMapEnable(1, &value), r.rc);
        if (r.cmd == 0) {
            expectNothingSent();
            continue;
        }
        const auto req = onlyRequest(r.cmd);
        // Counting the zero bytes and comparing with the payload's size checks that the whole
        // payload is zero. In particular, an enable sent this way carries no digit map chunk,
        // unlike the one that ends a map set.
        EXPECT_EQ(std::count(req.payload.begin(), req.payload.end(), 0), static_cast<long>(req.payload.size()));
    }
}

// For a get, mode 0 reads as Max and any other mode as Min, so 9 is Min as well. The H.248 mode is
// a 32-bit word, and 0x100 tests its full width: a look at the low byte alone would see 0 and
// answer Max.
TEST_F(ProfileSettings, MatchModeRecordsOfBothStacks) {
    struct Get {
        unsigned protocol;
        std::uint32_t mode;
        const char* text;
    };
    for (const Get& g : {Get{kSip, 0, "Max"}, Get{kSip, 1, "Min"}, Get{kSip, 9, "Min"}, Get{kH248, 0, "Max"},
                         Get{kH248, 0x100, "Min"}}) {
        SCOPED_TRACE(std::to_string(g.protocol) + " " + g.text);
        setProtocol(g.protocol);
        sim.clearRequests();
        char text[8] = {};
        if (g.protocol == kSip) {
            auto reply = zero<SipDigitMapRecord>();
            reply.ucMatchMode = static_cast<std::uint8_t>(g.mode);
            sim.setRule(0x4062, Rule::replyWith(reply));
            EXPECT_EQ(Tr104ProfileDigitMapMatchMode(0, text), 0);
            // The request itself has to be an all-zero record; the mode travels only in the reply.
            EXPECT_TRUE(sameRecord(onlyRequest(0x4062).record<SipDigitMapRecord>(), zero<SipDigitMapRecord>()));
        } else {
            auto reply = zero<H248MatchModeRecord>();
            reply.nMatchMode = g.mode;
            sim.setRule(0x3041, Rule::replyWith(reply));
            EXPECT_EQ(Tr104ProfileDigitMapMatchMode(0, text), 0);
            EXPECT_TRUE(sameRecord(onlyRequest(0x3041).record<H248MatchModeRecord>(), zero<H248MatchModeRecord>()));
        }
        EXPECT_STREQ(text, g.text);
    }
    for (const char* mode : {"Max", "Min"}) {
        SCOPED_TRACE(mode);
        const bool min = std::string(mode) == "Min";
        char text[8];
        std::strcpy(text, mode);
        setProtocol(kSip);
        sim.clearRequests();
        EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, text), 0);
        // The SIP and H.248 sets both send 0 for Max and 1 for Min, but in different records: the
        // H.248 one must also have nSetMarker set to 1.
        auto sip = zero<SipDigitMapRecord>();
        sip.ucMatchMode = min ? 1 : 0;
        EXPECT_TRUE(sameRecord(onlyRequest(0x4061).record<SipDigitMapRecord>(), sip));
        setProtocol(kH248);
        sim.clearRequests();
        EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, text), 0);
        auto h248 = zero<H248MatchModeRecord>();
        h248.nSetMarker = 1;
        h248.nMatchMode = min ? 1 : 0;
        EXPECT_TRUE(sameRecord(onlyRequest(0x3040).record<H248MatchModeRecord>(), h248));
    }
    sim.clearRequests();
    // The mode names are case sensitive, so max is refused with -2. The protocol is still H.248 at
    // this point from the loop above, and the second call repeats the check under SIP.
    char bad[8] = "max";
    EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, bad), -2);
    setProtocol(kSip);
    EXPECT_EQ(Tr104ProfileDigitMapMatchMode(1, bad), -2);
    expectNothingSent();
}

// ------------------------------------------------------ WAN name, ports, DSCP

TEST_F(ProfileSettings, WanNameOfBothStacks) {
    SipWanNameRecord reply;
    // All ten bytes of the reply are letters, so the get has to put its terminator in the tenth.
    // That leaves nine characters, and byte 10 of the caller's buffer keeps its filler.
    std::memset(reply.aWanName, 'w', sizeof reply.aWanName);  // fills the field, no terminator
    sim.setRule(0x4086, Rule::replyWith(reply));
    char name[16];
    std::memset(name, '#', sizeof name);
    EXPECT_EQ(Tr104ProfileWanName(0, name), 0);
    EXPECT_EQ(std::string(name), std::string(9, 'w'));
    EXPECT_EQ(name[10], '#');
    EXPECT_TRUE(sameRecord(onlyRequest(0x4086).record<SipWanNameRecord>(), zero<SipWanNameRecord>()));
    EXPECT_EQ(Tr104ProfileWanName(1, name), -2);

    // A shorter name: the first 10 bytes are the whole reply, its zero bytes included.
    reply = zero<SipWanNameRecord>();
    std::memcpy(reply.aWanName, "ppp0", 4);
    sim.setRule(0x4086, Rule::replyWith(reply));
    std::memset(name, '#', sizeof name);
    EXPECT_EQ(Tr104ProfileWanName(0, name), 0);
    // Comparing a string of exactly ten bytes includes the zeros after the name, which a
    // comparison of C strings would skip. It shows that the filler there was overwritten.
    EXPECT_EQ(std::string(name, 10), std::string("ppp0\0\0\0\0\0\0", 10));
    EXPECT_EQ(name[10], '#');

    // Under H.248 the name is the fixed text br0 and no message is sent. Like under SIP, the name
    // cannot be set.
    setProtocol(kH248);
    sim.clearRequests();
    EXPECT_EQ(Tr104ProfileWanName(0, name), 0);
    EXPECT_STREQ(name, "br0");
    EXPECT_EQ(Tr104ProfileWanName(1, name), -2);
    EXPECT_EQ(Tr104ProfileWanName(0, nullptr), -2);
    expectNothingSent();
}

// Both H.248 ports share one record and one command. A minimum of 5000 goes out as {5000, 0, 0}
// and a maximum of 65535 as {0, 65535, 0}, so each set fills its own field and sends zero in the
// other. Port 0 itself is accepted.
TEST_F(ProfileSettings, H248PortSetsCarryTheirOwnPortAndZero) {
    setProtocol(kH248);
    struct Row {
        WordFn fn;
        unsigned value;
        H248RtpPortRecord sent;
    };
    for (const Row& r : {Row{Tr104RtpMinLocalPort, 5000, {5000, 0, 0}}, Row{Tr104RtpMaxLocalPort, 65535, {0, 65535, 0}},
                         Row{Tr104RtpMinLocalPort, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(r.value);
        sim.clearRequests();
        unsigned value = r.value;
        EXPECT_EQ(r.fn(1, &value), 0);
        EXPECT_TRUE(sameRecord(onlyRequest(0x3039).record<H248RtpPortRecord>(), r.sent));
    }
    sim.clearRequests();
    // Three different numbers make the fields distinguishable: the minimum has to come from the
    // first and the maximum from the second.
    sim.setRule(0x303a, Rule::replyWith(H248RtpPortRecord{1111, 2222, 3333}));
    unsigned min = 0, max = 0;
    EXPECT_EQ(Tr104RtpMinLocalPort(0, &min), 0);
    EXPECT_EQ(Tr104RtpMaxLocalPort(0, &max), 0);
    EXPECT_EQ(min, 1111u);
    EXPECT_EQ(max, 2222u);
    // The two gets do not share an answer: each sends its own request, and each request is an
    // all-zero record.
    for (const auto& req : sent(2)) {
        EXPECT_EQ(req.cmd, 0x303au);
        EXPECT_TRUE(sameRecord(req.record<H248RtpPortRecord>(), zero<H248RtpPortRecord>()));
    }
}

TEST_F(ProfileSettings, PortsOutsideTheRangeAreRefusedOnBothStacks) {
    for (unsigned protocol : {kSip, kH248}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        unsigned value = 65536;
        const auto min = printed([&] { return Tr104RtpMinLocalPort(1, &value); });
        const auto max = printed([&] { return Tr104RtpMaxLocalPort(1, &value); });
        EXPECT_EQ(min.rc, -2);
        EXPECT_EQ(max.rc, -2);
        EXPECT_NE(min.out.find("] param error, pMinLocalPort [65536] is error\n"), std::string::npos) << min.out;
        EXPECT_NE(max.out.find("] param error, pMaxLocalPort [65536] is error\n"), std::string::npos) << max.out;
    }
    expectNothingSent();
}

// Under SIP each port has its own pair of commands and travels as a single 32-bit word, so setting
// one port sends nothing about the other.
TEST_F(ProfileSettings, SipPortsAreOneWordEach) {
    struct Row {
        WordFn fn;
        unsigned getCmd;
        unsigned setCmd;
    };
    for (const Row& r : {Row{Tr104RtpMinLocalPort, 0x4080, 0x407f}, Row{Tr104RtpMaxLocalPort, 0x4082, 0x4081}}) {
        sim.clearRequests();
        sim.setRule(r.getCmd, Rule::replyWith(std::uint32_t{12345}));
        unsigned value = 0;
        EXPECT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, 12345u);
        onlyRequest(r.getCmd);
        sim.clearRequests();
        value = 5000;
        EXPECT_EQ(r.fn(1, &value), 0);
        EXPECT_EQ(onlyRequest(r.setCmd).record<std::uint32_t>(), 5000u);
    }
}

// The get has to return the third field of the record: the reply holds 26 and 46 in its last two
// fields and 46 is expected. A set puts 2 in the first field and the mark in the third. A DSCP has
// six bits, so 63 is accepted and 64 refused.
TEST_F(ProfileSettings, RtpDscpMarkNamesTheRtpMark) {
    sim.setRule(0x4033, Rule::replyWith(SipDscpRecord{0, 26, 46}));
    unsigned value = 0;
    EXPECT_EQ(Tr104RtpDSCPMark(0, &value), 0);
    EXPECT_EQ(value, 46u);
    EXPECT_TRUE(sameRecord(onlyRequest(0x4033).record<SipDscpRecord>(), zero<SipDscpRecord>()));

    sim.clearRequests();
    value = 63;
    EXPECT_EQ(Tr104RtpDSCPMark(1, &value), 0);
    EXPECT_TRUE(sameRecord(onlyRequest(0x4032).record<SipDscpRecord>(), SipDscpRecord{2, 0, 63}));

    sim.clearRequests();
    value = 64;
    const auto p = printed([&] { return Tr104RtpDSCPMark(1, &value); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_NE(p.out.find("] param error, *pDSCPMark[64]\n"), std::string::npos) << p.out;
    expectNothingSent();

    // Under H.248 both calls return 0 without doing anything: the value is not checked, so 64
    // passes, and the get leaves the caller's variable as it was.
    setProtocol(kH248);
    value = 64;
    EXPECT_EQ(Tr104RtpDSCPMark(1, &value), 0);
    EXPECT_EQ(Tr104RtpDSCPMark(0, &value), 0);
    EXPECT_EQ(value, 64u);
    expectNothingSent();
}

// With protocol 0 these functions have no stack to ask. They return -1, which differs from the -2
// for a bad argument, and leave the caller's value untouched.
TEST_F(ProfileSettings, ProtocolSpecificSettingsFailWithNoProtocol) {
    setProtocol(0);
    unsigned value = 0x5555;
    char text[16] = "unchanged";
    for (WordFn fn : {Tr104ProfileNumberOfLines, Tr104ProfileMaxSessions, Tr104ProfileDigitMapEnable,
                      Tr104RtpMinLocalPort, Tr104RtpMaxLocalPort, Tr104RtpDSCPMark})
        EXPECT_EQ(fn(0, &value), -1);
    for (TextFn fn : {Tr104ProfileDigitMapString, Tr104ProfileDigitMapMatchMode, Tr104ProfileWanName})
        EXPECT_EQ(fn(0, text), -1);
    EXPECT_EQ(value, 0x5555u);
    EXPECT_STREQ(text, "unchanged");
    expectNothingSent();
}

// ------------------------------------------------------------ debug lines

// A failed get gives -1, names what failed and leaves every byte of the caller's value as it was.
TEST_F(ProfileSettings, FailedGetsSayWhatFailedAndLeaveTheValue) {
    struct Row {
        const char* name;
        unsigned protocol;
        unsigned cmd;
        // Word and text getters share this signature through the word and text wrappers, so that
        // one table and one loop can cover both kinds.
        int (*get)(unsigned flag, void* value);
        const char* text;
    };
    const Row rows[] = {
        {"number of lines", kSip, 0x4085, word<Tr104ProfileNumberOfLines>, "pNumberOfLines error \n"},
        {"H.248 number of lines", kH248, 0x306f, word<Tr104ProfileNumberOfLinesH248>, "pNumberOfLines error \n"},
        {"digit map", kSip, 0x405e, text<Tr104ProfileDigitMapString>, "get digitmap string failed.\n"},
        {"digit map enable", kSip, 0x4084, word<Tr104ProfileDigitMapEnable>, "get DigitMapEnable error \n"},
        {"match mode", kSip, 0x4062, text<Tr104ProfileDigitMapMatchMode>, "get DigitMapMatchMode error.\n"},
        {"H.248 match mode", kH248, 0x3041, text<Tr104ProfileDigitMapMatchMode>, "get DigitMapMatchMode error.\n"},
        {"WAN name", kSip, 0x4086, text<Tr104ProfileWanName>, "get WanName error.\n"},
        {"minimum port", kSip, 0x4080, word<Tr104RtpMinLocalPort>, "get MinLocalPort error \n"},
        {"maximum port", kSip, 0x4082, word<Tr104RtpMaxLocalPort>, "get MaxLocalPort error \n"},
        {"H.248 minimum port", kH248, 0x303a, word<Tr104RtpMinLocalPort>, "get MinLocalPort error \n"},
        {"H.248 maximum port", kH248, 0x303a, word<Tr104RtpMaxLocalPort>, "get MaxLocalPort error \n"},
        {"DSCP mark", kSip, 0x4033, word<Tr104RtpDSCPMark>, "get DSCP Mark error \n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setProtocol(r.protocol);
        sim.clearRequests();
        // The voice process does answer here, but with a reply that marks a failure. The request
        // therefore still arrives, which is why exactly one is expected at the end.
        sim.setRule(r.cmd, Rule::failureMarker());
        // The buffer is larger than the biggest value, the SIP digit map, and every byte holds a
        // pattern. Any write by a failed get, even one beyond the map's size, would lower the
        // count of pattern bytes checked below.
        std::vector<unsigned char> value(TR104_SIP_DIGIT_MAP_SIZE + 16, 0x5A);
        const auto p = printed([&] { return r.get(0, value.data()); });
        // The rule is removed after each row so that a later row meets only its own failure.
        sim.clearRule(r.cmd);
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        EXPECT_EQ(std::count(value.begin(), value.end(), 0x5A), static_cast<long>(value.size()));
        onlyRequest(r.cmd);
    }
}

// Every member names its value argument when it is null; the client-local ones for any protocol.
TEST_F(ProfileSettings, NullValuesAreNamed) {
    struct Row {
        int (*fn)(unsigned flag, void* value);
        const char* arg;
        // The protocols under which the null is reported with this text. The client-local
        // functions report it even under protocol 0, where the protocol-specific ones give -1
        // instead.
        std::vector<unsigned> protocols;
    };
    const std::vector<unsigned> any = {kSip, kH248, 0};
    const std::vector<unsigned> both = {kSip, kH248};
    const Row rows[] = {
        {text<Tr104ProfileEnable>, "pProfileEnable", any},
        {word<Tr104ProfileReset>, "pProfileReset", any},
        {text<Tr104ProfileName>, "pProfileName", any},
        {word<Tr104ServerType>, "pServerType", any},
        {word<Tr104ProfileNumberOfLines>, "pNumberOfLines", both},
        {word<Tr104ProfileMaxSessions>, "pProfileMaxSessions", both},
        {text<Tr104ProfileDigitMapString>, "pDigitMapString", both},
        {word<Tr104ProfileDigitMapEnable>, "pDigitMapEnable", both},
        {text<Tr104ProfileDigitMapMatchMode>, "pDigitMapMatchMode", both},
        {text<Tr104ProfileWanName>, "pWanName", both},
        {word<Tr104RtpMinLocalPort>, "pMinLocalPort", both},
        {word<Tr104RtpMaxLocalPort>, "pMaxLocalPort", both},
        {word<Tr104RtpDSCPMark>, "pDSCPMark", {kSip}},
    };
    for (const Row& r : rows) {
        for (unsigned protocol : r.protocols) {
            // Both flags give the same result. For a read-only member such as the WAN name, a set
            // with a null pointer is therefore reported as a null argument too.
            for (unsigned flag : {0u, 1u}) {
                SCOPED_TRACE(std::string(r.arg) + " protocol " + std::to_string(protocol) + " nFlag " +
                             std::to_string(flag));
                setProtocol(protocol);
                const auto p = printed([&] { return r.fn(flag, nullptr); });
                EXPECT_EQ(p.rc, -2);
                EXPECT_NE(p.out.find(std::string("] param error, ") + r.arg + " is null\n"), std::string::npos)
                    << p.out;
            }
        }
    }
    expectNothingSent();
}

// An entry line shows the caller's value of a set only: a get's buffer holds nothing yet (here a
// pattern that must not show), and its value shows as 0 or "".
TEST_F(ProfileSettings, EntryLinesShowTheValueOfASetOnly) {
    useStore(tr104sim::Protocol::Sip);
    struct Row {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. Each set row
        // writes its own value into the buffer first, while a get row leaves the pattern in place.
        int (*call)(void* value);
        const char* text;
    };
    const Row rows[] = {
        {"name get", [](void* v) { return Tr104ProfileName(0, static_cast<char*>(v)); }, "nFlag[0], *pProfileName[]\n"},
        {"name set",
         [](void* v) {
             std::strcpy(static_cast<char*>(v), "abc");
             return Tr104ProfileName(1, static_cast<char*>(v));
         },
         "nFlag[1], *pProfileName[abc]\n"},
        {"server type get", [](void* v) { return Tr104ServerType(0, static_cast<unsigned*>(v)); },
         "nFlag[0], *pServerType[0]\n"},
        {"digit map get", [](void* v) { return Tr104ProfileDigitMapString(0, static_cast<char*>(v)); },
         "nFlag[0], *pDigitMapString[]\n"},
        {"digit map set",
         [](void* v) {
             std::strcpy(static_cast<char*>(v), "1x");
             return Tr104ProfileDigitMapString(1, static_cast<char*>(v));
         },
         "nFlag[1], *pDigitMapString[1x]\n"},
        {"digit map enable get", [](void* v) { return Tr104ProfileDigitMapEnable(0, static_cast<unsigned*>(v)); },
         "nFlag[0], *pDigitMapEnable[0]\n"},
        {"digit map enable set",
         [](void* v) {
             *static_cast<unsigned*>(v) = 1;
             return Tr104ProfileDigitMapEnable(1, static_cast<unsigned*>(v));
         },
         "nFlag[1], *pDigitMapEnable[1]\n"},
        {"max sessions get", [](void* v) { return Tr104ProfileMaxSessions(0, static_cast<unsigned*>(v)); },
         "nFlag[0], *pProfileMaxSessions[0]\n"},
        {"max sessions set",
         [](void* v) {
             *static_cast<unsigned*>(v) = 4;
             return Tr104ProfileMaxSessions(1, static_cast<unsigned*>(v));
         },
         "nFlag[1], *pProfileMaxSessions[4]\n"},
        {"match mode get", [](void* v) { return Tr104ProfileDigitMapMatchMode(0, static_cast<char*>(v)); },
         " nFlag =[0], *pDigitMapMatchMode= []\n"},
        {"minimum port get", [](void* v) { return Tr104RtpMinLocalPort(0, static_cast<unsigned*>(v)); },
         " nFlag =[0], *pMinLocalPort= [0]\n"},
        {"minimum port set",
         [](void* v) {
             *static_cast<unsigned*>(v) = 5000;
             return Tr104RtpMinLocalPort(1, static_cast<unsigned*>(v));
         },
         " nFlag =[1], *pMinLocalPort= [5000]\n"},
        {"maximum port get", [](void* v) { return Tr104RtpMaxLocalPort(0, static_cast<unsigned*>(v)); },
         " nFlag =[0], *pMaxLocalPort= [0]\n"},
        {"DSCP get", [](void* v) { return Tr104RtpDSCPMark(0, static_cast<unsigned*>(v)); },
         "nFlag[0], *pDSCPMark[0] \n"},
        {"DSCP bad nFlag", [](void* v) { return Tr104RtpDSCPMark(2, static_cast<unsigned*>(v)); },
         "nFlag[2], *pDSCPMark[0] \n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The same bytes are used as text and as an unsigned, hence the explicit alignment. The
        // size is that of the largest value, since the digit map get may fill it all.
        alignas(8) char value[TR104_SIP_DIGIT_MAP_SIZE];
        std::memset(value, 'Q', sizeof value);
        // The final zero byte ends the pattern, so an entry line that did print a get's buffer as
        // text would stop inside the array and show a run of Q.
        value[sizeof value - 1] = '\0';
        const auto p = printed([&] { return r.call(value); });
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find("QQQQ"), std::string::npos) << p.out;
        // Read as a word, four Q bytes are 0x51515151, which prints as 1364283729. The line above
        // looks for the pattern shown as text, and this one for the pattern shown as a number.
        EXPECT_EQ(p.out.find(std::to_string(0x51515151u)), std::string::npos) << p.out;
    }
}

// --------------------------------------------------------------- the store

TEST_F(ProfileSettings, RoundTripsThroughBothStores) {
    for (const auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        SCOPED_TRACE(static_cast<unsigned>(protocol));
        useStore(protocol);
        // The store's enumerator is cast to the client's protocol number, so the simulated voice
        // process and the client always run the same stack within one iteration.
        setProtocol(static_cast<unsigned>(protocol));
        char mode[8] = "Min";
        ASSERT_EQ(Tr104ProfileDigitMapMatchMode(1, mode), 0);
        // Replaced before the get, so that Min can come only from the store and not from the
        // buffer used for the set.
        std::strcpy(mode, "?");
        ASSERT_EQ(Tr104ProfileDigitMapMatchMode(0, mode), 0);
        EXPECT_STREQ(mode, "Min");

        // Both ports are set before either is read. Under H.248 the second set carries 0 for the
        // minimum, so reading back 5000 shows that the store does not take that zero as a new
        // minimum.
        unsigned min = 5000, max = 6000;
        ASSERT_EQ(Tr104RtpMinLocalPort(1, &min), 0);
        ASSERT_EQ(Tr104RtpMaxLocalPort(1, &max), 0);
        min = max = 0;
        ASSERT_EQ(Tr104RtpMinLocalPort(0, &min), 0);
        ASSERT_EQ(Tr104RtpMaxLocalPort(0, &max), 0);
        EXPECT_EQ(min, 5000u);
        EXPECT_EQ(max, 6000u);
    }
}

TEST_F(ProfileSettings, SipRoundTripsThroughTheStore) {
    useStore(tr104sim::Protocol::Sip);
    std::string longMap;
    // The set cuts this map into 192 and 8 characters, so the store has to join the chunks again.
    // The set also turns the stars and hashes in the buffer into E and F, which is why the text
    // read back is compared with longMap and not with map.
    for (int i = 0; i < 40; ++i) longMap += "*1x#|";  // 200 characters: two chunks
    std::vector<char> map(longMap.begin(), longMap.end());
    map.push_back('\0');
    ASSERT_EQ(Tr104ProfileDigitMapString(1, map.data()), 0);
    std::vector<char> readBack(2048, 0);
    ASSERT_EQ(Tr104ProfileDigitMapString(0, readBack.data()), 0);
    EXPECT_EQ(std::string(readBack.data()), longMap);

    // The digit map set above ended with the enable command, so setting 0 here is a real change of
    // state in the store.
    unsigned enable = 0;
    ASSERT_EQ(Tr104ProfileDigitMapEnable(1, &enable), 0);
    ASSERT_EQ(Tr104ProfileDigitMapEnable(0, &enable), 0);
    EXPECT_EQ(enable, 0u);

    unsigned dscp = 34;
    ASSERT_EQ(Tr104RtpDSCPMark(1, &dscp), 0);
    dscp = 0;
    ASSERT_EQ(Tr104RtpDSCPMark(0, &dscp), 0);
    EXPECT_EQ(dscp, 34u);

    unsigned sessions = 4;
    ASSERT_EQ(Tr104ProfileMaxSessions(1, &sessions), 0);
    unsigned lineSessions = 0;
    ASSERT_EQ(Tr104LineMaxSessions(0, &lineSessions, line(2)), 0);
    EXPECT_EQ(lineSessions, 2u);
    sessions = 0;
    ASSERT_EQ(Tr104ProfileMaxSessions(0, &sessions), 0);
    EXPECT_EQ(sessions, 4u);
}

// ------------------------------------------------------------ unreachable

class ProfileSettingsUnreachable : public ProfileSettings {
protected:
    // Choosing this client kind makes every send fail. The rest of the setup, including the
    // restored local values, is inherited from ProfileSettings.
    unsigned clientKind() const override { return kUnreachableKind; }
};

// A set that cannot be sent gives -1 and names what was not sent; a set of several messages stops at
// the first that fails (the earlier ones stay in effect), and says nothing of those it did not try.
TEST_F(ProfileSettingsUnreachable, FailedSetsSayWhatWasNotSentAndStop) {
    struct Row {
        const char* name;
        unsigned protocol;
        // Each set keeps its value in a local variable of its own lambda, so no row depends on
        // another, and the texts are arrays because the digit map set changes them in place.
        int (*set)();
        const char* text;
        const char* notTried;  // nullptr: none
    };
    const Row rows[] = {
        {"max sessions 4", kSip, [] { unsigned v = 4; return Tr104ProfileMaxSessions(1, &v); },
         "set line[1] call conference flag msg snd failed.\n", "line[2]"},
        {"max sessions 2", kSip, [] { unsigned v = 2; return Tr104ProfileMaxSessions(1, &v); },
         "set line[1] call conference flag msg snd failed.\n", "line[2]"},
        {"digit map", kSip, [] { char v[] = "*1x#"; return Tr104ProfileDigitMapString(1, v); },
         "SET_DIGITMAP_ID msg snd failed.\n", "ENABLE_DIGITMAP_ID"},
        {"digit map of three chunks", kSip,
         [] {
             // 400 characters need three chunks. Since the failure text may appear only once, the
             // set has to stop at chunk 0 and not report chunks 1 and 2 as well.
             std::vector<char> v(400, '5');
             v.push_back('\0');
             return Tr104ProfileDigitMapString(1, v.data());
         },
         "SET_DIGITMAP_ID msg snd failed.\n", "ENABLE_DIGITMAP_ID"},
        {"digit map enable", kSip, [] { unsigned v = 1; return Tr104ProfileDigitMapEnable(1, &v); },
         "ENABLE_DIGITMAP_ID msg snd failed.\n", nullptr},
        {"digit map disable", kSip, [] { unsigned v = 0; return Tr104ProfileDigitMapEnable(1, &v); },
         "ENABLE_DIGITMAP_ID msg snd failed.\n", nullptr},
        {"match mode", kSip, [] { char v[] = "Min"; return Tr104ProfileDigitMapMatchMode(1, v); },
         "SET_DigitMapMatchMode_ID msg snd failed.\n", nullptr},
        {"H.248 match mode", kH248, [] { char v[] = "Max"; return Tr104ProfileDigitMapMatchMode(1, v); },
         "SET_DigitMapMatchMode_ID msg snd failed.\n", nullptr},
        {"minimum port", kSip, [] { unsigned v = 5000; return Tr104RtpMinLocalPort(1, &v); },
         "SET_MIN_LOCAL_PORT_ID msg snd failed.\n", nullptr},
        {"H.248 minimum port", kH248, [] { unsigned v = 5000; return Tr104RtpMinLocalPort(1, &v); },
         "SET_MIN_LOCAL_PORT_ID msg snd failed.\n", nullptr},
        {"maximum port", kSip, [] { unsigned v = 6000; return Tr104RtpMaxLocalPort(1, &v); },
         "SET_MAX_LOCAL_PORT_ID msg snd failed.\n", nullptr},
        {"H.248 maximum port", kH248, [] { unsigned v = 6000; return Tr104RtpMaxLocalPort(1, &v); },
         "SET_MAX_LOCAL_PORT_ID msg snd failed.\n", nullptr},
        {"DSCP mark", kSip, [] { unsigned v = 46; return Tr104RtpDSCPMark(1, &v); },
         "SET_DSCP_MARK_ID msg snd failed.\n", nullptr},
        {"server type", kSip, [] { unsigned v = 2; return Tr104ServerType(1, &v); },
         "SET_NGN_PROTOCOL msg snd failed.\n", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setProtocol(r.protocol);
        const auto p = printed(r.set);
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + r.text), std::string::npos) << p.out;
        // Finding the text is not enough: a set that went on after the first failure could print
        // it again for the next chunk, so the number of occurrences has to be exactly one.
        EXPECT_EQ(tr104test::countOf(p.out, r.text), 1) << p.out;
        if (r.notTried != nullptr) {
            EXPECT_EQ(p.out.find(r.notTried), std::string::npos) << p.out;
        }
    }
    expectNothingSent();
}

}  // namespace
