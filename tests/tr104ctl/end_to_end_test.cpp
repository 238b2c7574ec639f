// The real tr104ctl against the real tr104-voiced, both started from this test
// process and so inside its private IPC namespace.
#include <gtest/gtest.h>

#include "support/child_process.hpp"
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tr104test::Child;
using tr104test::commandLine;

// Starts both programs as child processes and judges tr104ctl by its exit status, standard output
// and standard error. One helper runs a single command to its end and hands back all three, and
// dumpShows builds on it with the checks a dump must pass. A test that needs a voice process
// starts a daemon inside a block, waits until it is ready and stops it there, so commands after
// the block find none running.
const std::string kRoot = "InternetGatewayDevice.Services.VoiceService.1.";

struct Outcome {
    int rc;
    std::string out;
    std::string err;
};

// Runs tr104ctl to its end.
Outcome tr104ctl(std::initializer_list<std::string> args) {
    Child child(commandLine(TR104CTL_COMMAND, args), true);
    Outcome outcome{-1, "", ""};
    child.collect(outcome.out, outcome.err);
    outcome.rc = child.finish();
    return outcome;
}

// tr104-voiced, started as this test program was configured.
class VoiceDaemon : public tr104test::VoiceDaemon {
public:
    explicit VoiceDaemon(const char* protocol) : tr104test::VoiceDaemon(TR104_VOICED_COMMAND, protocol) {}
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// A dump succeeds, shows the line, and its standard output holds only PATH = VALUE lines: the
// library's own lines are not there.
std::string dumpShows(const std::string& expected) {
    const Outcome dump = tr104ctl({"dump"});
    EXPECT_EQ(dump.rc, 0) << dump.err;
    EXPECT_FALSE(dump.out.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty dump would skip the loop, hence the check before it.
    for (const std::string& line : lines(dump.out)) {
        EXPECT_EQ(line.rfind(kRoot, 0), 0u) << line;
        EXPECT_NE(line.find(" = "), std::string::npos) << line;
    }
    // The added newline ties the value to the end of its line, so a longer value that merely
    // begins with Idle does not match.
    EXPECT_NE(dump.out.find(expected + "\n"), std::string::npos) << expected;
    return dump.out;
}

TEST(CtlEndToEnd, DumpSetAndGetUnderSipThenDumpUnderH248) {
    const std::string name = kRoot + "VoiceProfile.1.Line.1.CallingFeatures.CallerIDName";
    {
        VoiceDaemon daemon("sip");
        ASSERT_TRUE(daemon.ready());
        dumpShows(kRoot + "VoiceProfile.1.Line.2.CallState = Idle");

        Outcome set = tr104ctl({"--module", "1", "set", name, "Hall"});
        EXPECT_EQ(set.rc, 0) << set.err;
        EXPECT_TRUE(set.out.empty());
        // A second tr104ctl process reads the name back, so the value must outlive the process
        // that set it.
        Outcome get = tr104ctl({"get", name});
        EXPECT_EQ(get.rc, 0) << get.err;
        EXPECT_EQ(get.out, "Hall\n");
        EXPECT_EQ(tr104ctl({"get", kRoot + "VoiceProfile.1.Line.9.Enable"}).rc, 3);
        EXPECT_EQ(daemon.stop(), 0);
    }
    // Nobody answers now.
    EXPECT_EQ(tr104ctl({"get", kRoot + "Capabilities.RTCP"}).rc, 6);
    {
        VoiceDaemon daemon("h248");
        ASSERT_TRUE(daemon.ready());
        EXPECT_EQ(dumpShows(kRoot + "VoiceProfile.1.SignalingProtocol = H.248").find("CallerIDName"), std::string::npos);
        // The path that gave Hall under SIP now ends with 5, not the 3 that Line.9 got.
        EXPECT_EQ(tr104ctl({"get", name}).rc, 5);
        EXPECT_EQ(daemon.stop(), 0);
    }
}

// What needs no voice process, and the exit status of a program whose results cannot be written.
TEST(CtlEndToEnd, VersionListAndAFullOutput) {
    const Outcome version = tr104ctl({"--version"});
    EXPECT_EQ(version.rc, 0);
    EXPECT_EQ(version.out, "tr104ctl 1.0.0\nlibtr104 1.0.0\n");
    const Outcome list = tr104ctl({"list", "--json", kRoot + "Capabilities.MaxLineCount"});
    EXPECT_EQ(list.rc, 0) << list.err;
    EXPECT_NE(list.out.find("\"type\":\"unsignedInt\",\"access\":\"read\""), std::string::npos) << list.out;

    // The last word, sh, becomes $0, so the words appended below start at $1 and "$@" passes them
    // on unsplit. exec replaces the shell, which makes the exit status tr104ctl's own. Writes to
    // /dev/full fail with ENOSPC, while standard error is not redirected and still carries the
    // message.
    std::vector<std::string> full{"/bin/sh", "-c", "exec \"$@\" > /dev/full", "sh"};
    for (const std::string& word : commandLine(TR104CTL_COMMAND, {"list"})) full.push_back(word);
    Child child(full, true);
    std::string out, err;
    child.collect(out, err);
    EXPECT_EQ(child.finish(), 1);
    EXPECT_NE(err.find("tr104ctl: the results could not be written: No space left on device"), std::string::npos) << err;
}

TEST(CtlEndToEnd, UsageErrorsNeedNoVoiceProcess) {
    // An unknown command puts the usage on standard error; help that was asked for goes to
    // standard output.
    const Outcome run = tr104ctl({"frobnicate"});
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("usage: tr104ctl"), std::string::npos);
    const Outcome help = tr104ctl({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos);
}

}  // namespace
