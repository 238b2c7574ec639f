// tr104ctl's commands run in this process against the simulated voice process:
// argument handling, the exit code of every kind of failure, what reaches the
// voice process, and the lines printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/secrets.hpp"
#include "support/sim_fixture.hpp"
#include "tools/tr104ctl/ctl.hpp"
#include "tr104ctl/run_ctl.hpp"

namespace {

using tr104sim::Protocol;
using tr104sim::Rule;

// These strings are initialised in the order they stand, and the line prefixes are built from this
// one, so it has to stay above them. The trailing dots let the tests append the rest of a path
// directly.
const std::string kRoot = "InternetGatewayDevice.Services.VoiceService.1.";
const std::string kLine1 = kRoot + "VoiceProfile.1.Line.1.";
const std::string kLine2 = kRoot + "VoiceProfile.1.Line.2.";

// The command number of the request by which a run learns the active protocol. parameterRequests()
// filters it out, and the tests about a missing protocol replace its answer.
constexpr unsigned kGetProtocol = 2;

using tr104ctltest::ctl;
using tr104ctltest::drain;
using tr104ctltest::Result;

// std::getline drops the line ends and yields nothing after a final one: "a\nb\n" gives two
// entries, not three, and an empty text gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// Compares whole lines, so "MaxLineCount = 2" is not satisfied by a dump that says "MaxLineCount =
// 20", as a plain substring search would be.
bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : lines(text))
        if (l == line) return true;
    return false;
}

// A dump that holds each of the lines and mentions none of the words.
void expectDump(const Result& got, std::initializer_list<std::string> present, std::initializer_list<const char*> absent) {
    for (const std::string& line : present) EXPECT_TRUE(hasLine(got.out, line)) << line;
    // Absent words are looked for anywhere in the output, so a fragment such as "CallState" rules
    // the parameter out for both lines at once. Messages on the error stream are not searched.
    for (const char* word : absent) EXPECT_EQ(got.out.find(word), std::string::npos) << word;
}

// Runs a whole dump, which succeeds, and checks it as expectDump does.
Result dumpShows(std::initializer_list<std::string> present, std::initializer_list<const char*> absent) {
    Result got = ctl({"dump"});
    EXPECT_EQ(got.rc, 0) << got.err;
    expectDump(got, present, absent);
    return got;
}

// ------------------------------------------------------------------ usage

TEST(CtlUsage, MalformedCommandLinesAreUsageErrors) {
    // The reason is matched as a part of the message, not as the whole of it. For "--module=" it
    // ends in a blank because the value the message would repeat there is empty.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{}, "no command"},
        {{"frob"}, "unknown command frob"},
        {{"get"}, "wrong number of arguments for get"},
        {{"set", "a"}, "wrong number of arguments for set"},
        {{"set", "a", "b", "c"}, "wrong number of arguments for set"},
        {{"dump", "a", "b"}, "wrong number of arguments for dump"},
        {{"list", "a", "b"}, "wrong number of arguments for list"},
        {{"--json", "set", "a", "b"}, "--json is for get, dump and list"},
        {{"dump", "--verbose=1"}, "this option takes no value: --verbose=1"},
        {{"--module=", "dump"}, "not "},
        {{"--module=9", "dump"}, "not 9"},
        {{"--module"}, "--module needs a client kind"},
        {{"--module", "0", "dump"}, "not 0"},
        {{"--module", "8", "dump"}, "not 8"},
        {{"--module", "x1", "dump"}, "not x1"},
        {{"--module", "+1", "dump"}, "not +1"},
        {{"--force", "dump"}, "unknown option --force"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"tr104ctl"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must be complete before this loop and
        // must not grow afterwards; a reallocation would leave the pointers dangling.
        for (std::string& w : words) argv.push_back(w.data());
        std::FILE* err = std::tmpfile();
        tr104ctl::Options options;
        const int rc = tr104ctl::parseArguments(static_cast<int>(argv.size()), argv.data(), options, err);
        const std::string text = drain(err);
        EXPECT_EQ(rc, tr104ctl::kExitUsage) << c.reason;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        // Besides the reason, a malformed command line also gets the usage text, on the same
        // stream.
        EXPECT_NE(text.find("usage: tr104ctl"), std::string::npos) << text;
    }
}

TEST(CtlUsage, CommandLinesAreReadIntoOptions) {
    // A module of 5 in a row without --module is the default. Traced through the row with
    // "--module 4" in the middle: the option and its number are taken out, and P, 1, Q and -
    // remain as operands in their order. After "--", "--json" and "-v" are operands like any other
    // word. Help and Version win over a command that lacks its operand.
    const struct {
        std::vector<std::string> args;
        tr104ctl::Command command;
        unsigned module;
        std::vector<std::string> operands;
    } cases[] = {
        {{"get", "P"}, tr104ctl::Command::Get, 5, {"P"}},
        {{"--module", "3", "set", "P", "-1"}, tr104ctl::Command::Set, 3, {"P", "-1"}},  // a value may start with '-'
        {{"-v", "--module", "7", "dump"}, tr104ctl::Command::Dump, 7, {}},
        {{"dump", "Q."}, tr104ctl::Command::Dump, 5, {"Q."}},
        {{"--help", "get"}, tr104ctl::Command::Help, 5, {}},
        // Options anywhere, in both forms; "--" ends them.
        {{"get", "P", "--module=2", "Q", "-v"}, tr104ctl::Command::Get, 2, {"P", "Q"}},
        {{"set", "P", "1", "--module", "4", "Q", "-"}, tr104ctl::Command::Set, 4, {"P", "1", "Q", "-"}},
        {{"set", "--", "P", "--json", "Q", "-v"}, tr104ctl::Command::Set, 5, {"P", "--json", "Q", "-v"}},
        {{"list", "--json"}, tr104ctl::Command::List, 5, {}},
        {{"get", "--version"}, tr104ctl::Command::Version, 5, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"tr104ctl"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        // A fresh object for each row, so that the defaults show and no setting carries over from
        // the row before.
        tr104ctl::Options options;
        // The fields are worth comparing only after a successful parse, hence ASSERT here and
        // EXPECT below.
        ASSERT_EQ(tr104ctl::parseArguments(static_cast<int>(argv.size()), argv.data(), options, stderr), 0);
        EXPECT_EQ(options.command, c.command);
        EXPECT_EQ(options.module, c.module);
        EXPECT_EQ(options.operands, c.operands);
    }
}

TEST(CtlUsage, HelpDocumentsEveryExitCode) {
    const Result r = ctl({"--help"});
    EXPECT_EQ(r.rc, 0);
    // Each text pins the number together with the start of its meaning, so renumbering the exit
    // codes without changing the help fails here.
    for (const char* code : {"  0  done", "  1  the results could not be written", "  2  usage error",
                             "  3  unknown parameter path", "  4  bad value", "  5  the active signalling protocol",
                             "  6  the voice process did not answer", "  7  not allowed"})
        EXPECT_NE(r.out.find(code), std::string::npos) << code;
}

// ------------------------------------------------- against the voice process

class Ctl : public tr104test::SimFixture {
protected:
    // Requests other than the protocol question that every run asks first.
    std::vector<tr104sim::Request> parameterRequests() const {
        // An empty result therefore means that no parameter was asked for or set, even when the
        // run did ask for the protocol.
        std::vector<tr104sim::Request> all;
        for (const auto& r : sim.requests())
            if (r.cmd != kGetProtocol) all.push_back(r);
        return all;
    }
    // Sets go out without waiting for an answer; waits until the voice process has n of cmd.
    bool waitFor(unsigned cmd, std::size_t n) const {
        // Polls for about a second at most, 200 times 5 ms, and returns as soon as the count is
        // reached. More than n requests also satisfy it, so a test that needs an exact number
        // checks that separately afterwards.
        for (int i = 0; i < 200; ++i) {
            if (sim.requestsFor(cmd).size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void answerProtocolName(const char* name) {
        // The buffer starts zeroed and at most 15 characters are copied, so the name stays
        // terminated whatever its length.
        char text[16] = {};
        std::strncpy(text, name, sizeof text - 1);
        sim.setRule(kGetProtocol, Rule::replyWith(text));
    }
};

TEST_F(Ctl, UnknownPathsAreRefusedBeforeAnyRequest) {
    useStore(Protocol::Sip);
    // Bare literals are wrapped in std::string because the elements of a braced list in a
    // range-for must all have one type.
    for (const std::string& path : {
             kLine1 + "Enabled",                                       // misspelt
             kLine1 + "enable",                                        // case counts
             kRoot + "VoiceProfile.1.Line.3.Enable",                   // no line 3
             kRoot + "VoiceProfile.1.Line.0.Enable",
             kRoot + "VoiceProfile.1.Line.01.Enable",                  // instance numbers have no leading zero
             kRoot + "VoiceProfile.1.Line..Enable",
             kRoot + "VoiceProfile.1.Line.{i}.Enable",                 // a pattern is no path
             kRoot + "VoiceProfile.2.Line.1.Enable",
             std::string("Device.Services.VoiceService.1.VoiceProfile.1.Line.1.Enable"),
             std::string("VoiceProfile.1.Line.1.Enable"),
         }) {
        const Result got = ctl({"get", path});
        EXPECT_EQ(got.rc, tr104ctl::kExitUnknownPath) << path;
        EXPECT_EQ(got.err, "tr104ctl: " + path + ": unknown parameter\n");
        EXPECT_EQ(ctl({"set", path, "Enabled"}).rc, tr104ctl::kExitUnknownPath) << path;
    }
    // A dump prefix has to end where a path component ends: "Line.1.En" begins "Line.1.Enable" as
    // text, yet it names nothing and is refused.
    for (const std::string& prefix : {kLine1 + "En", kRoot + "VoiceProfile.1.Line.3", std::string("Device.")})
        EXPECT_EQ(ctl({"dump", prefix}).rc, tr104ctl::kExitUnknownPath) << prefix;
    // An object path below which there is nothing.
    for (const std::string& object : {kLine1 + "Enable.", kRoot + "VoiceProfile.1.Line.3."}) {
        const Result got = ctl({"get", object});
        EXPECT_EQ(got.rc, tr104ctl::kExitUnknownPath) << object;
        EXPECT_EQ(got.err, "tr104ctl: " + object + ": no parameter below it\n");
    }
    // The simulator's log was not cleared in between, so this one check covers the gets, sets and
    // dumps above together.
    EXPECT_TRUE(parameterRequests().empty());
}

TEST_F(Ctl, BadValuesAreRefusedAndNothingIsSent) {
    useStore(Protocol::Sip);
    const std::string registerLine = kRoot + "X_Gateway.Line.1.Register";
    // The exit code defaults to that of a bad value; the rows for a read-only and a write-only
    // parameter override it. The limits are tried one step beyond: 4294967296 is 2^32, one more
    // than 32 bits hold, and 66 characters are one more than the name takes.
    const struct {
        std::vector<std::string> args;
        std::string err;
        int rc = tr104ctl::kExitBadValue;
    } cases[] = {
        {{"set", registerLine, "abc"}, "bad value 'abc': expected an unsigned number"},
        {{"set", registerLine, "-1"}, "bad value '-1'"},
        {{"set", registerLine, ""}, "bad value ''"},
        {{"set", registerLine, " 1"}, "bad value ' 1'"},
        {{"set", registerLine, "0x1"}, "bad value '0x1'"},
        {{"set", registerLine, "4294967296"}, "bad value '4294967296'"},
        {{"set", kLine1 + "CallingFeatures.CallerIDName", std::string(66, 'n')}, "bad value: at most 65 characters"},
        {{"set", kRoot + "Capabilities.RTCP", "1"}, "Capabilities.RTCP: not allowed: the parameter is read-only", tr104ctl::kExitNotAllowed},
        {{"get", registerLine}, "Register: not allowed: the parameter is write-only", tr104ctl::kExitNotAllowed},
        // The library's own check: a codec name it does not know (the tool leaves the names to it).
        {{"set", kRoot + "X_Gateway.Line.1.Codec.List.1.Codec", "G.711"}, "the library refused the value as a bad argument"},
    };
    for (const auto& c : cases) {
        Result got{};
        if (c.args.size() == 3) got = ctl({c.args[0], c.args[1], c.args[2]});
        else got = ctl({c.args[0], c.args[1]});
        EXPECT_EQ(got.rc, c.rc) << c.err;
        EXPECT_NE(got.err.find(c.err), std::string::npos) << got.err;
        EXPECT_TRUE(got.out.empty());
    }
    // This holds for the last row too: the value passed the tool's checks, but the library refused
    // it before sending a request.
    EXPECT_TRUE(parameterRequests().empty());
    // The largest word still goes out.
    EXPECT_EQ(ctl({"set", registerLine, "4294967295"}).rc, 0);
    EXPECT_TRUE(waitFor(0x4026, 1));  // any value but 1 unregisters
}

TEST_F(Ctl, ParametersOfTheOtherProtocolAreNotAsked) {
    useStore(Protocol::H248);
    // Both parameters belong to SIP. The message names the protocol that is active, not the one
    // that would be needed.
    for (const std::string& path : {kLine1 + "CallingFeatures.CallerIDName", kLine2 + "CallState"}) {
        const Result got = ctl({"get", path});
        EXPECT_EQ(got.rc, tr104ctl::kExitProtocol) << path;
        EXPECT_EQ(got.err, "tr104ctl: " + path + ": not supported under H.248\n");
    }
    EXPECT_EQ(ctl({"set", kLine1 + "CallingFeatures.CallerIDName", "x"}).rc, tr104ctl::kExitProtocol);
    // The refusal may cost the protocol question, which is not counted here, but the parameter
    // itself is never requested.
    EXPECT_TRUE(parameterRequests().empty());
}

TEST_F(Ctl, H248OnlyParametersAreNotAskedUnderSip) {
    useStore(Protocol::Sip);
    // The mirror image of the test above: a parameter of H.248 asked for while SIP is active gives
    // the same exit code, with the other protocol in the message.
    const Result got = ctl({"get", kRoot + "X_Gateway.Line.2.PortServiceState"});
    EXPECT_EQ(got.rc, tr104ctl::kExitProtocol);
    EXPECT_NE(got.err.find(": not supported under SIP"), std::string::npos);
    EXPECT_TRUE(parameterRequests().empty());
}

TEST_F(Ctl, WithNoActiveProtocolOnlyProtocolFreeParametersAnswer) {
    useStore(Protocol::Sip);
    // The voice process does answer here, but with a name that stands for no protocol. That gives
    // the protocol exit code, unlike silence to the same question, which counts as no answer.
    answerProtocolName("NONE");
    Result got = ctl({"get", kRoot + "Capabilities.RTCP"});
    EXPECT_EQ(got.rc, tr104ctl::kExitProtocol);
    EXPECT_NE(got.err.find("needs an active signalling protocol"), std::string::npos) << got.err;
    got = ctl({"get", kRoot + "Capabilities.MaxLineCount"});
    EXPECT_EQ(got.rc, 0);
    EXPECT_EQ(got.out, "2\n");
    // The dump leaves out what needs a protocol and still succeeds.
    dumpShows({kRoot + "Capabilities.MaxLineCount = 2", kRoot + "VoiceProfile.1.SignalingProtocol = NONE"},
              {"Capabilities.RTCP", "Line.1.Enable"});
}

TEST_F(Ctl, SilenceIsNoAnswerAndTheFailureReplyARefusal) {
    useStore(Protocol::Sip);
    // Two ways to fail, on two different commands: no reply at all, and a reply that marks
    // failure. They must stay apart in exit code and message, since the first says nothing about
    // the request while the second is a verdict on it.
    sim.setRule(0x4072, Rule::silence());
    sim.setRule(0x40d5, Rule::failureMarker());
    const struct {
        std::string path;
        unsigned cmd;
        int rc;
        std::string why;
    } cases[] = {{kRoot + "Capabilities.RTCP", 0x4072, tr104ctl::kExitNoAnswer, "the voice process did not answer"},
                 {kLine2 + "Enable", 0x40d5, tr104ctl::kExitBadValue, "the voice process refused the request"}};
    for (const auto& c : cases) {
        const Result got = ctl({"get", c.path});
        EXPECT_EQ(got.rc, c.rc) << c.path;
        EXPECT_EQ(got.err, "tr104ctl: " + c.path + ": " + c.why + "\n");
        EXPECT_TRUE(got.out.empty());
        // Exactly one request went out, so neither silence nor a refusal makes the tool try again.
        EXPECT_EQ(sim.requestsFor(c.cmd).size(), 1u);
        sim.clearRequests();
    }
}

TEST_F(Ctl, AVoiceProcessThatDoesNotNameItsProtocolIsNoAnswer) {
    useStore(Protocol::Sip);
    sim.setRule(kGetProtocol, Rule::silence());
    // The tool cannot tell whether the parameter applies without knowing the protocol, so the run
    // fails with the no-answer code rather than the protocol one.
    EXPECT_EQ(ctl({"get", kRoot + "Capabilities.RTCP"}).rc, tr104ctl::kExitNoAnswer);
    // A constant of the gateway needs nobody.
    EXPECT_EQ(ctl({"get", kRoot + "Capabilities.MaxLineCount"}).out, "2\n");
}

TEST_F(Ctl, SetReachesTheLineItNamesAndGetReadsItBack) {
    useStore(Protocol::Sip);
    const std::string name = kLine2 + "CallingFeatures.CallerIDName";
    EXPECT_EQ(ctl({"set", name, "Front door"}).rc, 0);
    // The set above returns without waiting for an answer, so the request may arrive after it.
    // ASSERT, because the record is read from the first entry below.
    ASSERT_TRUE(waitFor(0x40d2, 1));
    const auto sets = sim.requestsFor(0x40d2);
    ASSERT_EQ(sets.size(), 1u);
    // The port number in the record is the instance number of the path: Line.2 travels as 2, not
    // as a zero-based 1.
    EXPECT_EQ(sets[0].record<SipLineRecord>().nPort, 2u);
    Result got = ctl({"get", name});
    EXPECT_EQ(got.rc, 0);
    EXPECT_EQ(got.out, "Front door\n");
    EXPECT_EQ(ctl({"get", kLine1 + "CallingFeatures.CallerIDName"}).out, "\n");
    // A text filling its field is accepted.
    EXPECT_EQ(ctl({"set", name, std::string(65, 'n')}).rc, 0);
    // 65 characters come back uncut. One more is refused by the tool, as the test of bad values
    // shows.
    EXPECT_EQ(ctl({"get", name}).out, std::string(65, 'n') + "\n");
}

TEST_F(Ctl, TextsFromTheVoiceProcessCannotReachTheTerminal) {
    useStore(Protocol::Sip);
    // The store is indexed by line number, so entry 1 is Line.1. The text holds an escape sequence
    // that would clear a terminal, a tab, a backslash and a delete character.
    std::strcpy(store->sipLine[1].aDisplayName, "a\x1b[2J\tb\\c\x7f");
    const Result got = ctl({"get", kLine1 + "CallingFeatures.CallerIDName"});
    EXPECT_EQ(got.rc, 0);
    // Control bytes come out as \x and two hex digits, the tab as \x09. The backslash is doubled,
    // so a literal "\x1b" in a name can be told from an escaped byte.
    EXPECT_EQ(got.out, "a\\x1b[2J\\x09b\\\\c\\x7f\n");
}

TEST_F(Ctl, DumpShowsBothLinesOfTheActiveProtocol) {
    useStore(Protocol::Sip);
    Result got = ctl({"dump"});
    EXPECT_EQ(got.rc, 0) << got.err;
    EXPECT_TRUE(got.err.empty()) << got.err;
    // Each line carries the full path and a value. A '{' would mean that a pattern's {i} was
    // printed without its instance number.
    for (const std::string& line : lines(got.out)) {
        EXPECT_EQ(line.rfind(kRoot, 0), 0u) << line;
        EXPECT_NE(line.find(" = "), std::string::npos) << line;
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
    }
    // PortServiceState is H.248's, Register write-only.
    expectDump(got,
               {kLine1 + "Enable = Enabled", kLine1 + "Status = Up", kLine2 + "Status = Initializing",
                kLine2 + "CallState = Idle", kRoot + "X_Gateway.Line.2.HookStatus = onhook",
                kRoot + "VoiceProfile.1.SignalingProtocol = SIP"},
               {"PortServiceState", ".Register ="});
    EXPECT_LT(got.out.find(kLine1 + "CallState"), got.out.find(kLine2 + "Enable"));  // line by line

    // The protocol changes between two runs in the same process. The second dump must follow it,
    // so nothing learnt about the protocol in the first may be kept.
    useStore(Protocol::H248);
    dumpShows({kRoot + "X_Gateway.Line.2.PortServiceState = 0", kLine1 + "Status = Up"}, {"CallState", "CallerIDName"});
}

TEST_F(Ctl, DumpOfAPrefixShowsOnlyWhatIsBelowIt) {
    useStore(Protocol::Sip);
    // The same object with and without its final dot; both select what lies below Line.2.
    for (const std::string& prefix : {kLine2, kLine2.substr(0, kLine2.size() - 1)}) {
        const Result got = ctl({"dump", prefix});
        EXPECT_EQ(got.rc, 0);
        // Without this check an empty dump would pass, as the loop below would have no line to
        // look at.
        ASSERT_FALSE(got.out.empty());
        for (const std::string& line : lines(got.out)) EXPECT_EQ(line.rfind(kLine2, 0), 0u) << line;
    }
    // The full path of one parameter is a valid prefix too. Unlike get, which prints the bare
    // value, dump keeps the "path = value" form.
    const Result one = ctl({"dump", kLine1 + "Enable"});
    EXPECT_EQ(one.out, kLine1 + "Enable = Enabled\n");
}

TEST_F(Ctl, DumpGoesOnPastAFailureAndReportsIt) {
    useStore(Protocol::Sip);
    sim.setRule(0x4072, Rule::silence());
    const Result got = ctl({"dump"});
    // The exit code reports the failure although the other parameters were printed. The failed one
    // appears on the error stream and has no line in the output.
    EXPECT_EQ(got.rc, tr104ctl::kExitNoAnswer);
    EXPECT_NE(got.err.find(kRoot + "Capabilities.RTCP: the voice process did not answer"), std::string::npos) << got.err;
    expectDump(got, {kRoot + "Capabilities.MaxLineCount = 2", kLine2 + "Enable = Enabled"}, {"Capabilities.RTCP"});
}

// ---------------------------------------------- secrets, joined settings, locals

TEST_F(Ctl, PasswordsAreNeverPrinted) {
    useStore(Protocol::Sip);
    const std::string password = kLine1 + "SIP.AuthPassword";
    // A password too long for its field is refused without repeating it.
    const std::string longSecret = tr104test::secret("-hunter2") + std::string(70, 'x');
    Result got = ctl({"set", password, longSecret});
    EXPECT_EQ(got.rc, tr104ctl::kExitBadValue);
    EXPECT_EQ(got.err.find(tr104test::kSecretMarker), std::string::npos) << got.err;

    // Given as "-", it is read from standard input and reaches the line's credentials.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string typed = tr104test::secret("-s3cret") + "\n";
    // The line fits in the pipe's buffer, so it can be written before anyone reads and no second
    // thread is needed. Closing the write end afterwards gives the reader an end of input, so it
    // cannot block waiting for more.
    ASSERT_EQ(write(fds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    close(fds[1]);
    // The command runs inside the test process, so it reads the test's own standard input. The
    // original descriptor is kept and put back right after the run, before the checks; otherwise
    // later tests would read from the spent pipe.
    const int savedStdin = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    got = ctl({"set", password, "-"});
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    EXPECT_EQ(got.rc, 0) << got.err;
    // Its partner was completed from the line; the voice process answers in order, so after this get
    // it has taken the set.
    EXPECT_EQ(ctl({"get", kLine1 + "SIP.AuthUserName"}).out, "8001\n");
    // The typed text ends in a line break and the stored password does not, so the break is added
    // back for the comparison: the tool strips it before sending.
    EXPECT_EQ(store->sipLine[1].aAuthPassword + std::string("\n"), typed);

    got = ctl({"get", password});
    // A get of a password succeeds but prints a fixed mask, which does not give away the length
    // either.
    EXPECT_EQ(got.out, "********\n");
    tr104test::StdoutCapture library;  // with --debug the library's own lines are shown too
    got = ctl({"--debug", "dump"});
    // Everything a user could see is joined and searched in one go: results, messages and what the
    // library wrote to standard output itself.
    const std::string shown = got.out + got.err + library.stop();
    EXPECT_TRUE(hasLine(got.out, kLine2 + "SIP.AuthPassword = ********"));
    for (const char* secret : {"s3cret", "pass-8002"}) EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
}

TEST_F(Ctl, OnePieceOfAJoinedSettingGoesOutBeforeTheToolEnds) {
    useStore(Protocol::Sip);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ctl({"set", kRoot + "VoiceProfile.1.SIP.ProxyServer", "proxy.example"}).rc, 0);
    // The limit of two seconds lies well below the timer's five, so a tool that merely waited for
    // the timer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    // Sent at once (the slot's own timer would have waited 5 s), with the port the proxy had.
    EXPECT_TRUE(waitFor(0x4008, 1));
    // The address and the port travel in a single request; a second one would mean that the pieces
    // were sent separately.
    EXPECT_EQ(sim.requestsFor(0x4008).size(), 1u);
    EXPECT_EQ(ctl({"get", kRoot + "VoiceProfile.1.SIP.ProxyServer"}).out, "proxy.example\n");
    // Setting the server alone must leave the port as it was instead of clearing it or sending an
    // empty one.
    EXPECT_EQ(ctl({"get", kRoot + "VoiceProfile.1.SIP.ProxyServerPort"}).out, "5060\n");
}

TEST_F(Ctl, SetsThatCouldNotLastAreRefused) {
    useStore(Protocol::H248);
    // Two kinds of refusal with different exit codes: a value that would vanish when this
    // short-lived process ends is not allowed at all, while one that the active protocol ignores
    // is a matter of the protocol.
    const struct {
        std::string path;
        std::string value;
        int rc;
        const char* why;
    } cases[] = {
        // Kept only by the process that sets it.
        {kRoot + "VoiceProfile.1.Name", "Office", tr104ctl::kExitNotAllowed, "is kept only by the process that sets it"},
        {kLine1 + "Codec.List.2.Priority", "1", tr104ctl::kExitNotAllowed, "is kept only by the process that sets it"},
        {kRoot + "VoiceProfile.1.DigitMap", "x.#", tr104ctl::kExitNotAllowed, "is kept only by the process that sets it"},
        // Accepted without effect under H.248.
        {kRoot + "VoiceProfile.1.MaxSessions", "2", tr104ctl::kExitProtocol, "cannot be changed under H.248"},
        {kLine1 + "CallingFeatures.CallerIDEnable", "0", tr104ctl::kExitProtocol, "cannot be changed under H.248"},
    };
    for (const auto& c : cases) {
        const Result got = ctl({"set", c.path, c.value});
        EXPECT_EQ(got.rc, c.rc) << c.path;
        EXPECT_NE(got.err.find(c.why), std::string::npos) << got.err;
    }
    // The refusal comes before anything is sent, so a set that would have no lasting effect is not
    // reported as done.
    EXPECT_TRUE(parameterRequests().empty());
    // Their gets still answer.
    EXPECT_EQ(ctl({"get", kRoot + "VoiceProfile.1.Name"}).out, "VoiceProfile1\n");
}

TEST_F(Ctl, TheDigitMapIsTheVoiceProcessesUnderSip) {
    useStore(Protocol::Sip);
    EXPECT_EQ(ctl({"set", kRoot + "VoiceProfile.1.DigitMap", "[2-8]xxxxxxx|0x.#"}).rc, 0);
    // The same path is refused under H.248 in the test above. No wait is needed between set and
    // get, because the voice process handles requests in the order they arrive.
    EXPECT_EQ(ctl({"get", kRoot + "VoiceProfile.1.DigitMap"}).out, "[2-8]xxxxxxx|0x.#\n");
}

TEST_F(Ctl, APayloadListIsUpToSixNumbers) {
    useStore(Protocol::Sip);
    const std::string list = kRoot + "X_Gateway.Line.2.CodecPayloadList";
    // In turn: an empty text, an empty entry in the middle, one at the end, seven numbers, a wrong
    // separator and a codec name instead of a number.
    for (const char* bad : {"", "0,,8", "0,8,", "1,2,3,4,5,6,7", "8;0", "g729"}) {
        const Result got = ctl({"set", list, bad});
        EXPECT_EQ(got.rc, tr104ctl::kExitBadValue) << bad;
        EXPECT_NE(got.err.find("expected 1 to 6 unsigned numbers separated by commas"), std::string::npos) << got.err;
    }
    EXPECT_TRUE(parameterRequests().empty());
    EXPECT_EQ(ctl({"set", list, "18,8"}).rc, 0);
    ASSERT_TRUE(waitFor(0x401c, 1));
    const SipLineRecord sent = sim.requestsFor(0x401c)[0].record<SipLineRecord>();
    EXPECT_EQ(sent.nPort, 2u);
    // The record has room for six payload numbers. "18,8" fills the first two in the order given,
    // and the remaining four are set to all ones to mark them unused; zero would not do, since 0
    // is itself a number a list may hold.
    const unsigned expected[6] = {18, 8, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sent.aCodecPayload[i], expected[i]) << i;
}

TEST_F(Ctl, SignedValuesKeepTheirSign) {
    useStore(Protocol::Sip);
    const std::string gain = kLine1 + "VoiceProcessing.TransmitGain";
    // A value with a leading minus is taken as an operand, not as an option, so no "--" is needed
    // before it.
    EXPECT_EQ(ctl({"set", gain, "-12"}).rc, 0);
    EXPECT_EQ(ctl({"get", gain}).out, "-12\n");
    // The last two lie one step outside a signed 32-bit number, which runs from -2147483648 to
    // 2147483647. A plus sign is refused even though the number after it would be valid.
    for (const char* bad : {"", "-", "+3", "--1", "3-", "2147483648", "-2147483649"}) {
        const Result got = ctl({"set", gain, bad});
        EXPECT_EQ(got.rc, tr104ctl::kExitBadValue) << bad;
        EXPECT_NE(got.err.find("expected a number"), std::string::npos) << got.err;
    }
    // The tool takes what either protocol takes (SIP: -32 to 32); H.248 takes -23 to 7 and refuses
    // the rest itself.
    useStore(Protocol::H248);
    EXPECT_EQ(ctl({"set", gain, "-23"}).rc, 0);
    // -24 is within the tool's range of -32 to 32, so it reaches the library, which refuses it.
    // The exit code is the same as for a malformed number; the message tells the two apart.
    const Result refused = ctl({"set", gain, "-24"});
    EXPECT_EQ(refused.rc, tr104ctl::kExitBadValue);
    EXPECT_EQ(refused.err, "tr104ctl: " + gain + ": the library refused the value\n");
}

}  // namespace
