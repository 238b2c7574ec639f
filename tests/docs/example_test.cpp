// The integrator's guide's example program, run against the simulated voice
// process as the guide says to run it.
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.hpp"

namespace {

TEST(IntegratingExample, RunsAgainstTheSimulatedVoiceProcess) {
    tr104test::VoiceDaemon daemon(TR104_VOICED_COMMAND, "sip");
    ASSERT_TRUE(daemon.ready());
    tr104test::Child example(tr104test::commandLine(TR104_EXAMPLE_COMMAND, {}), true);
    std::string out, err;
    example.collect(out, err);
    EXPECT_EQ(example.finish(), 0) << out << err;
    EXPECT_NE(out.find("protocol: SIP\n"), std::string::npos) << out;
    EXPECT_NE(out.find("lines: 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 2: call waiting "), std::string::npos) << out;
    EXPECT_NE(out.find("line 1: call waiting set to 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 3: refused\n"), std::string::npos) << out;
    EXPECT_EQ(daemon.stop(), 0);
}

}  // namespace
