// Entry point of every test program. Before GoogleTest starts (and before any
// thread exists) the process moves into a private IPC namespace, so that the
// fixed keys of the queues and the lock are private to this test process.
// It also points the configuration directory and the restart command at
// harmless stand-ins, so no test can touch the gateway's real ones.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/ipc_env.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!tr104test::enterPrivateIpcNamespace()) {
        std::fprintf(stderr, "cannot create a private IPC namespace\n");
        return 2;
    }
    tr104test::installSafeSeams();
    return RUN_ALL_TESTS();
}
