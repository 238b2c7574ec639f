// The SIP user agent's settings through tr104ctl's commands, by their TR-069
// paths, against the simulated voice process's store.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/sim_fixture.hpp"
#include "tools/tr104ctl/ctl.hpp"

namespace {

using tr104sim::Protocol;

// Calls the tool's entry point inside the test process and checks what it returns and prints for
// SIP settings. Each test first picks a store with useStore, then sends command words through
// tool, which builds an argument vector, gives the run two temporary files as its streams and
// reads them back. Settings written by one call are read by the next, so the store carries the
// state between calls. Refused values, values kept locally and the H.248 store are covered as
// well.
const std::string kRoot = "InternetGatewayDevice.Services.VoiceService.1.";
const std::string kSip = kRoot + "VoiceProfile.1.SIP.";

struct ToolRun {
    int rc;
    std::string out;
    std::string err;
};

// The file position after the last write is the length of the text, so the stream must still stand
// at its end when this is called. Rewinding also makes the change from writing to reading that a
// stdio stream requires. The file is closed here and must not be used afterwards.
std::string readBack(std::FILE* f) {
    std::string text(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return text;
}

class CtlSipAgent : public tr104test::SimFixture {
protected:
    ToolRun tool(std::vector<std::string> words) {
        // The program name goes in before any pointer is taken: argv points into these strings,
        // and a later insertion could move them. The closing null is not part of the count passed
        // to run.
        words.insert(words.begin(), "tr104ctl");
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int rc = tr104ctl::run(static_cast<int>(words.size()), argv.data(), out, err);
        std::string o = readBack(out);
        return {rc, o, readBack(err)};
    }
};

TEST_F(CtlSipAgent, SettingsAreReachedByTheirPaths) {
    useStore(Protocol::Sip);
    struct Case {
        std::string path;
        std::string value;
    };
    const Case cases[] = {
        {kSip + "UserAgentDomain", "sip.operator.example"},
        {kSip + "UserAgentPort", "5070"},
        {kSip + "RegistrationPeriod", "1800"},
        {kSip + "RegisterRetryInterval", "120"},
        {kSip + "UseCodecPriorityInSDPResponse", "1"},
        {kSip + "DSCPMark", "26"},
        {kSip + "TimerT1", "600"},
        {kSip + "TimerT2", "6000"},
        {kSip + "TimerT4", "7000"},
        {kRoot + "X_Gateway.SIP.ReRegistrationHeader", "16"},
        {kRoot + "X_Gateway.SIP.KeepAliveEnable", "0"},
        {kRoot + "X_Gateway.SIP.KeepAliveInterval", "45"},
        {kRoot + "X_Gateway.SIP.KeepAliveTimes", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ToolRun set = tool({"set", c.path, c.value});
        EXPECT_EQ(set.rc, 0) << set.err;
        const ToolRun get = tool({"get", c.path});
        EXPECT_EQ(get.rc, 0) << get.err;
        // Get prints the bare value and a newline, without the path, so the whole output can be
        // compared.
        EXPECT_EQ(get.out, c.value + "\n");
    }
    EXPECT_EQ(tool({"get", kRoot + "Capabilities.SIP.Role"}).out, "UserAgent\n");
    EXPECT_EQ(tool({"get", kRoot + "Capabilities.SIP.ResponseMap"}).out, "0\n");
}

TEST_F(CtlSipAgent, RefusedAndLocalValuesChangeNothing) {
    useStore(Protocol::Sip);
    // Cleared after the store is chosen, so the list checked at the end holds only requests made
    // from here on.
    sim.clearRequests();
    EXPECT_EQ(tool({"set", kSip + "TimerT1", "0"}).rc, tr104ctl::kExitBadValue);
    // One more than an unsigned 16-bit number can hold.
    EXPECT_EQ(tool({"set", kSip + "RegistrationPeriod", "65536"}).rc, tr104ctl::kExitBadValue);
    // Kept by each process: the tool shows the starting value and refuses a set.
    EXPECT_EQ(tool({"get", kSip + "UserAgentTransport"}).out, "UDP\n");
    EXPECT_EQ(tool({"set", kSip + "UserAgentTransport", "TCP"}).rc, tr104ctl::kExitNotAllowed);
    EXPECT_EQ(tool({"get", kRoot + "X_Gateway.SIP.SessionUpdateTimer"}).out, "30\n");
    // Other requests may appear, since the gets are free to ask; only these two command numbers
    // must be absent after the refused sets.
    for (const auto& r : sim.requests())
        EXPECT_TRUE(r.cmd != 0x4036 && r.cmd != 0x402a) << r.cmd;
}

TEST_F(CtlSipAgent, DumpShowsTheUserAgentUnderSipOnly) {
    useStore(Protocol::Sip);
    const ToolRun sip = tool({"dump", kSip});
    EXPECT_EQ(sip.rc, 0) << sip.err;
    // These are starting values: the first test sets TimerT2 to 6000 and RegistrationPeriod to
    // 1800, so 4000 and 3600 show up only if its settings do not carry over.
    for (const char* line : {"VoiceProfile.1.SIP.TimerT2 = 4000\n", "VoiceProfile.1.SIP.RegistrationPeriod = 3600\n",
                             "VoiceProfile.1.SIP.UserAgentTransport = UDP\n"})
        EXPECT_NE(sip.out.find(kRoot + line), std::string::npos) << line << sip.out;

    useStore(Protocol::H248);
    const ToolRun h248 = tool({"dump", kRoot + "X_Gateway.SIP."});
    EXPECT_EQ(h248.out.find("KeepAlive"), std::string::npos) << h248.out;
}

TEST_F(CtlSipAgent, ExtensionSettingsAreReachedByTheirPaths) {
    useStore(Protocol::Sip);
    const std::string gw = kRoot + "X_Gateway.";
    struct Case {
        std::string path;
        std::string value;
    };
    // Values are compared as text after the round trip, so "0086" must keep its leading zeros and
    // "*77" its star; a number in between would give back 86.
    const Case cases[] = {
        {gw + "SIP.JINGCharMode", "1"},
        {gw + "SIP.CallerIdFromHeaderField", "0"},
        {gw + "SIP.PromptToneWhenNotRegistered", "7"},
        {gw + "SIP.AttendedTransferCode", "*77"},
        {gw + "SIP.Fax.T38SDPType", "1"},
        {gw + "SIP.Fax.EchoCancellation", "0"},
        {gw + "SIP.MaxWaitDelay", "30"},
        {gw + "Line.2.PbxDialing", "1"},
        {gw + "Line.2.PbxDialingNumber", "0086"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ToolRun set = tool({"set", c.path, c.value});
        EXPECT_EQ(set.rc, 0) << set.err;
        EXPECT_EQ(tool({"get", c.path}).out, c.value + "\n");
    }
    // The other line keeps its own PBX dialling.
    EXPECT_EQ(tool({"get", gw + "Line.1.PbxDialing"}).out, "0\n");
    // The table above set this same path to 1 successfully, so it is the value 2 that is refused,
    // not the path.
    EXPECT_EQ(tool({"set", gw + "SIP.Fax.T38SDPType", "2"}).rc, tr104ctl::kExitBadValue);
}

}  // namespace
