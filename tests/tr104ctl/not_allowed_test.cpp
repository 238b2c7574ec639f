// tr104ctl's "not allowed" (exit 7) for a user whom the voice process's IPC
// objects refuse. The objects are made as on the gateway: the library opens them
// first in this test process, so they have its permission bits (the lock 0770,
// the queues no bits unless the build widens them), and tr104-voiced answers on
// them. tr104ctl then runs as root without the IPC owner capability, which the
// queues' missing owner bits refuse, and as another user, whom the lock refuses
// too: both at start-up. Last, the same root meets queues that let it start but
// a request queue it may not write: asking the voice process's protocol is
// refused, and the get that cannot go without it says why. The test process is
// root of its namespaces, so it can make all of them.
#include <gtest/gtest.h>

#include <grp.h>
#include <linux/capability.h>
#include <sys/msg.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/child_process.hpp"
#include "tr104/tr104.h"

namespace {

using tr104test::Child;
using tr104test::commandLine;

const std::string kPath = "InternetGatewayDevice.Services.VoiceService.1.Capabilities.RTCP";
constexpr char kRefusal[] = "not allowed: the voice process's queues or request lock refuse this user";

// The exit status of a child that could not become the user asked for; 127 is one that could not
// start the program as that user.
constexpr int kCannotBecome = 125;
constexpr int kCannotStart = 127;

// Root without CAP_IPC_OWNER: gone from the bounding set too, so the program started next (root
// again by its uid) does not get it back.
void withoutIpcOwner() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (prctl(PR_CAPBSET_DROP, CAP_IPC_OWNER, 0, 0, 0) != 0 || syscall(SYS_capget, &header, data) != 0)
        _exit(kCannotBecome);
    const unsigned bit = 1u << (CAP_IPC_OWNER % 32);
    auto& word = data[CAP_IPC_OWNER / 32];
    word.effective &= ~bit;
    word.permitted &= ~bit;
    word.inheritable &= ~bit;
    if (syscall(SYS_capset, &header, data) != 0) _exit(kCannotBecome);
}

// The overflow user and group, with no capability left (the namespace may not map them).
constexpr uid_t kOtherUser = 65534;
void asOtherUser() {
    (void)setgroups(0, nullptr);
    if (setresgid(kOtherUser, kOtherUser, kOtherUser) != 0 || setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
        _exit(kCannotBecome);
}

struct Outcome {
    int rc;
    std::string out;
    std::string err;
};

// Sets a queue's permission bits (the test process may: it is root with every capability).
void setMode(int queue, unsigned mode) {
    msqid_ds ds{};
    ASSERT_EQ(msgctl(queue, IPC_STAT, &ds), 0);
    ds.msg_perm.mode = static_cast<decltype(ds.msg_perm.mode)>(mode);
    ASSERT_EQ(msgctl(queue, IPC_SET, &ds), 0);
}

Outcome getAs(void (*become)()) {
    Child child(commandLine(TR104CTL_COMMAND, {"get", kPath}), true, become);
    Outcome outcome{-1, "", ""};
    child.collect(outcome.out, outcome.err);
    outcome.rc = child.finish();
    return outcome;
}

TEST(CtlNotAllowed, AUserTheObjectsRefuseGetsExitSeven) {
    // Client kind 5 is tr104ctl's own: its reply and inbound queues are made here too.
    ASSERT_EQ(tr104VoiceMsgQueuesInit(5), 0);
    tr104test::VoiceDaemon daemon(TR104_VOICED_COMMAND, "sip");
    ASSERT_TRUE(daemon.ready());
    msqid_ds request{};
    ASSERT_EQ(msgctl(gTr104SndMsgQueueId, IPC_STAT, &request), 0);
    const unsigned mode = request.msg_perm.mode & 0777;

    const Outcome allowed = getAs(nullptr);
    ASSERT_EQ(allowed.rc, 0) << allowed.err;
    EXPECT_FALSE(allowed.out.empty());

    const struct {
        const char* who;
        void (*become)();
        bool refused;  // by the request queue's bits (the library's trust check wants no bits for others)
    } cases[] = {
        {"root without the IPC owner capability", withoutIpcOwner, (mode & 0200) == 0},
        {"another user", asOtherUser, (mode & 0002) == 0},
        {"root without the IPC owner capability, at a request queue it may only read", withoutIpcOwner, true},
    };
    int checked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        if (!c.refused) {
            std::fprintf(stderr, "not checked: %s, whom a request queue of mode %03o lets in\n", c.who, mode);
            continue;
        }
        if (&c == &cases[2]) {
            setMode(gTr104RcvOutMsgQueueId, 0600);
            setMode(gTr104RcvInMsgQueueId, 0600);
            setMode(gTr104SndMsgQueueId, 0400);
        }
        const Outcome refused = getAs(c.become);
        if (refused.rc == kCannotBecome || refused.rc == kCannotStart) {
            std::fprintf(stderr, "not checked: %s (this namespace cannot run tr104ctl so)\n", c.who);
            continue;
        }
        ++checked;
        EXPECT_EQ(refused.rc, 7) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << refused.out;
        EXPECT_NE(refused.err.find(kRefusal), std::string::npos) << refused.err;
    }
    EXPECT_EQ(daemon.stop(), 0);
    if (checked == 0) GTEST_SKIP() << "no refused user could be made here";
}

}  // namespace
