// The protocol file and the command-line configuration file: what is written,
// how it is read back, that a write replaces the file whole (never appends,
// never leaves a stray file, never shows a reader an empty file), and that a
// switch restarts the gateway only through the fake restart command after a
// good write.
#include <gtest/gtest.h>

#include <csignal>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "support/capture.hpp"
#include "support/ipc_env.hpp"
#include "tr104/tr104.h"

namespace {

const std::string kFakeRestart = "/fake-restart";

std::string pathOf(const std::string& name) { return tr104test::configDir() + "/" + name; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The names in the configuration directory, without the fake restart command and its record.
std::set<std::string> configFiles() {
    std::set<std::string> names;
    DIR* dir = opendir(tr104test::configDir().c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && "/" + name != kFakeRestart && name != "restart.log") names.insert(name);
    }
    closedir(dir);
    return names;
}

// Every test that may restart the gateway calls this first: the restart command is the fake that
// only records its run, and the files go to the test's own temporary directory.
void requireSafeSeams() {
    const std::string dir = tr104test::configDir();
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(dir.rfind("/tmp/", 0), 0u) << dir;
    const char* configEnv = std::getenv("TR104_CONFIG_DIR");
    ASSERT_NE(configEnv, nullptr);
    ASSERT_EQ(std::string(configEnv), dir);
    const char* restartEnv = std::getenv("TR104_RESTART_COMMAND");
    ASSERT_NE(restartEnv, nullptr);
    ASSERT_EQ(std::string(restartEnv), dir + kFakeRestart);
}

class ProtocolFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests may share one directory when the program runs them all in one process.
        for (const char* name : {"voip.conf", "voiceconf.ini"}) {
            const std::string path = pathOf(name);
            if (rmdir(path.c_str()) != 0) unlink(path.c_str());
        }
        gTr104CurrProtocolType = 4;
    }

    const std::string protocolFile = pathOf("voip.conf");
    const std::string cliFile = pathOf("voiceconf.ini");
};

TEST_F(ProtocolFile, WritesOneLineAndReadsItBack) {
    for (unsigned protocol : {4u, 2u, 0u}) {
        SCOPED_TRACE(protocol);
        tr104test::StdoutCapture cap;
        ASSERT_EQ(SetProtocolTypeToScript(protocol), 0);
        EXPECT_EQ(cap.stop(), "");
        EXPECT_EQ(readFile(protocolFile), "voipType " + std::to_string(protocol) + "\n");
        EXPECT_EQ(GetProtocolTypeFromScript(), static_cast<int>(protocol));
        EXPECT_EQ(Tr104GetProtocolTypeFromScript(), static_cast<int>(protocol));
        EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
    }
    // The file chooses the next start; this process keeps its protocol.
    EXPECT_EQ(gTr104CurrProtocolType, 4u);
}

TEST_F(ProtocolFile, ReplacesAnExistingFileWholeAndKeepsItsPermissions) {
    writeFile(protocolFile, "voipType 4\nleft over from an older, longer file\n");
    ASSERT_EQ(chmod(protocolFile.c_str(), 0640), 0);
    ASSERT_EQ(SetProtocolTypeToScript(2), 0);
    EXPECT_EQ(readFile(protocolFile), "voipType 2\n");
    struct stat st;
    ASSERT_EQ(stat(protocolFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
}

TEST_F(ProtocolFile, UnknownProtocolWritesNothing) {
    writeFile(protocolFile, "voipType 2\n");
    using Call = int (*)(unsigned);
    const Call calls[] = {
        SetProtocolTypeToScript,
        SwitchProtocolType,
        [](unsigned p) { return SwitchProtocolType2(p, 0); },
        [](unsigned p) { return SwitchProtocolType2(p, 1); },
    };
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    const int restarts = tr104test::restartCount();
    for (Call call : calls) {
        for (unsigned protocol : {5u, 7u}) {
            tr104test::StdoutCapture cap;
            EXPECT_EQ(call(protocol), -1);
            EXPECT_EQ(cap.stop(), "unknown protocol type: " + std::to_string(protocol) + "!\r\n");
        }
    }
    EXPECT_EQ(readFile(protocolFile), "voipType 2\n");
    EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
    EXPECT_EQ(tr104test::restartCount(), restarts);
}

TEST_F(ProtocolFile, ReaderTakesTheNumberAfterAnyFirstWord) {
    struct Case {
        const char* contents;
        int expected;
    };
    const Case cases[] = {
        {"voipType 4\n", 4},
        {"type 2", 2},
        {"  voipType   2  \n", 2},
        {"", -1},
        {" \n\n", -1},
        {"voipType\n", 0},
        {"voipType SIP\n", 0},
        // The first word is read within its 16-byte buffer; the rest of it is not a number.
        {"aFirstWordOfMoreThanSixteenCharacters 4\n", 0},
        {"voipType 4\nvoipType 2\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        writeFile(protocolFile, c.contents);
        EXPECT_EQ(GetProtocolTypeFromScript(), c.expected);
        EXPECT_EQ(Tr104GetProtocolTypeFromScript(), c.expected);
    }
}

TEST_F(ProtocolFile, MissingFileReadsMinusOneAndNamesThePath) {
    tr104test::StdoutCapture cap;
    EXPECT_EQ(GetProtocolTypeFromScript(), -1);
    EXPECT_EQ(Tr104GetProtocolTypeFromScript(), -1);
    const std::string line = "can't open file " + protocolFile + "!\r\n";
    EXPECT_EQ(cap.stop(), line + line);
}

// A reader running beside the writer sees the old or the new number, never an empty or missing file.
TEST_F(ProtocolFile, ReaderNeverSeesAHalfWrittenFile) {
    ASSERT_EQ(SetProtocolTypeToScript(2), 0);
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!done.load()) {
            const int v = GetProtocolTypeFromScript();
            if (v != 2 && v != 4) bad.fetch_add(1);
        }
    });
    tr104test::StdoutCapture cap;
    for (int i = 0; i < 300; ++i) ASSERT_EQ(SetProtocolTypeToScript(i % 2 == 0 ? 4 : 2), 0);
    done = true;
    reader.join();
    EXPECT_EQ(cap.stop(), "");
    EXPECT_EQ(bad.load(), 0);
    EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
}

// A write that cannot be completed is reported, leaves no stray file, and restarts nothing.
TEST_F(ProtocolFile, FailedWriteIsReportedAndRestartsNothing) {
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    ASSERT_EQ(mkdir(protocolFile.c_str(), 0700), 0);  // nothing can be renamed over a directory
    const int restarts = tr104test::restartCount();
    const std::string cantWrite = "can't write file " + protocolFile + "!\r\n";
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(SetProtocolTypeToScript(4), -1);
        EXPECT_EQ(cap.stop(), cantWrite);
    }
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(SwitchProtocolType(4), -1);
        EXPECT_EQ(cap.stop(), cantWrite + "write protocol type error!\r\n");
    }
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(SwitchProtocolType2(2, 1), -1);
        EXPECT_EQ(cap.stop(), cantWrite + "write protocol type error!\r\n");
    }
    EXPECT_EQ(tr104test::restartCount(), restarts);
    EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
}

// The seam: a switch writes the test's own directory and runs the fake restart command, never the
// gateway's "reboot" nor its configuration directory.
TEST_F(ProtocolFile, SwitchWritesThenRestartsThroughTheFake) {
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    const int restarts = tr104test::restartCount();
    {
        tr104test::StdoutCapture cap;
        ASSERT_EQ(SwitchProtocolType(2), 0);
        EXPECT_EQ(cap.stop(), "\r\nVoice protocol switched, restart system now...\r\n");
    }
    EXPECT_EQ(tr104test::restartCount(), restarts + 1);
    EXPECT_EQ(readFile(protocolFile), "voipType 2\n");
    EXPECT_EQ(gTr104CurrProtocolType, 4u);

    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    EXPECT_EQ(SwitchProtocolType2(4, 1), 0);
    EXPECT_EQ(tr104test::restartCount(), restarts + 2);
    EXPECT_EQ(readFile(protocolFile), "voipType 4\n");
    EXPECT_EQ(configFiles(), std::set<std::string>{"voip.conf"});
}

// A client that ignores SIGCHLD loses the command's exit status, not its run: the switch succeeds.
TEST_F(ProtocolFile, SwitchSucceedsWhenTheCallerIgnoresChildren) {
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    const int restarts = tr104test::restartCount();
    signal(SIGCHLD, SIG_IGN);
    tr104test::StdoutCapture cap;
    const int rc = SwitchProtocolType2(2, 1);
    const std::string out = cap.stop();
    signal(SIGCHLD, SIG_DFL);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out.find("restart system failed"), std::string::npos);
    EXPECT_EQ(tr104test::restartCount(), restarts + 1);
}

TEST_F(ProtocolFile, Switch2WithoutRestartOnlyWritesAndABadFlagWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    const int restarts = tr104test::restartCount();
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(SwitchProtocolType2(2, 0), 0);
        EXPECT_EQ(cap.stop(), "");
    }
    EXPECT_EQ(readFile(protocolFile), "voipType 2\n");
    for (unsigned flag : {2u, 0x80000000u}) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(SwitchProtocolType2(4, flag), -1);
        EXPECT_EQ(cap.stop(), "param err, bRebootFlag=" + std::to_string(static_cast<int>(flag)) + "!\r\n");
    }
    EXPECT_EQ(readFile(protocolFile), "voipType 2\n");
    EXPECT_EQ(tr104test::restartCount(), restarts);
}

// A restart command that fails is reported as a failure, not as a gateway that is restarting.
TEST_F(ProtocolFile, FailedRestartCommandIsReported) {
    ASSERT_NO_FATAL_FAILURE(requireSafeSeams());
    const std::string record = tr104test::restartRecordFile();
    const bool hadRecord = exists(record);
    const std::string saved = readFile(record);
    unlink(record.c_str());
    ASSERT_EQ(mkdir(record.c_str(), 0700), 0);  // the fake cannot append its line and exits nonzero
    tr104test::StdoutCapture cap;
    const int rc = SwitchProtocolType(4);
    const std::string out = cap.stop();
    ASSERT_EQ(rmdir(record.c_str()), 0);
    if (hadRecord) writeFile(record, saved);
    EXPECT_EQ(rc, -1);
    EXPECT_NE(out.find("\r\nVoice protocol switched, restart system now...\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("restart system failed!\r\n"), std::string::npos) << out;
    EXPECT_EQ(readFile(protocolFile), "voipType 4\n");
}

TEST_F(ProtocolFile, EraseLeavesOneByteFF) {
    writeFile(cliFile, "[voice]\nline1 = something long\n");
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(EraseVoiceCliConfig(), 0);
        EXPECT_EQ(cap.stop(), "\r\nerase voice cli configuration ok.\r\n");
    }
    EXPECT_EQ(readFile(cliFile), std::string(1, '\xFF'));
    EXPECT_EQ(EraseVoiceCliConfig(), 0);  // also from a file that did not exist or was already erased
    EXPECT_EQ(readFile(cliFile), std::string(1, '\xFF'));
    EXPECT_EQ(configFiles(), std::set<std::string>{"voiceconf.ini"});

    ASSERT_EQ(unlink(cliFile.c_str()), 0);
    ASSERT_EQ(mkdir(cliFile.c_str(), 0700), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(EraseVoiceCliConfig(), -1);
    EXPECT_EQ(cap.stop(), "can't write file " + cliFile + "!\r\n");
    EXPECT_EQ(configFiles(), std::set<std::string>{"voiceconf.ini"});
}

}  // namespace
