// Entry point of every test program. Before GoogleTest starts (and before any
// thread exists) the process moves into a private IPC namespace, so that the
// fixed keys of the queues and the lock are private to this test process.
// It also points the configuration directory and the restart command at
// harmless stand-ins, so no test can touch the gateway's real ones. Everything
// a test prints is captured and scanned for the secret marker, then shown.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/capture.hpp"
#include "support/ipc_env.hpp"
#include "support/secrets.hpp"

namespace {

// Captures standard output from the start of each test to its end (a test's own captures nest
// inside), scans it for the secret marker and passes it on. The printer's lines stay outside.
class SecretScan : public testing::EmptyTestEventListener {
public:
    bool seen() const { return seen_; }

private:
    void OnTestStart(const testing::TestInfo&) override { capture_ = new tr104test::StdoutCapture; }
    void OnTestEnd(const testing::TestInfo& test) override {
        if (capture_ == nullptr) return;
        const std::string out = capture_->stop();  // a marker there is reported by the capture too
        delete capture_;
        capture_ = nullptr;
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
        if (tr104test::showsSecret(out)) {
            seen_ = true;
            std::fprintf(stderr, "%s.%s: a password (the secret marker) appears in its output\n",
                         test.test_suite_name(), test.name());
        }
    }
    tr104test::StdoutCapture* capture_ = nullptr;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!tr104test::enterPrivateIpcNamespace()) {
        std::fprintf(stderr, "cannot create a private IPC namespace\n");
        return 2;
    }
    tr104test::installSafeSeams();
    auto* scan = new SecretScan;  // owned by GoogleTest
    testing::UnitTest::GetInstance()->listeners().Append(scan);
    const int failed = RUN_ALL_TESTS();
    return (failed != 0 || scan->seen()) ? 1 : 0;
}
