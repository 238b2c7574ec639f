// Opening the lock and the queues by client kind, the second opener, and the
// exchange context.
#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "support/capture.hpp"
#include "tr104/tr104.h"

namespace {

// Checks how a client opens its lock and queues, and how an exchange context is filled from them.
// The openers store ids in globals, and the tests compare these with what a fresh lookup by key
// finds, so both the key and the stored id are covered. Some tests create an object beforehand to
// see whether an opener accepts it, leaves its state alone or refuses it. The context tests then
// check that the stored ids and the module number are copied.
int queueExists(key_t key) { return msgget(key, 0) >= 0; }

// Looks the lock up by key 36 instead of using the global id, so it also works when an opener has
// failed or stored a wrong id. It gives -1 when there is no such semaphore.
int lockValue() {
    const int id = semget(36, 1, 0);
    return id < 0 ? -1 : semctl(id, 0, GETVAL);
}

// Links the module name a caller passes to the module number used in messages and to the keys of
// its two receive queues. A key of -1 stands for a kind that opens neither queue.
struct KindCase {
    unsigned moduleName;
    unsigned moduleNumber;
    key_t replyKey;
    key_t inboundKey;
};

class ClientKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClientKinds, OpensTheQueuesOfTheKind) {
    const KindCase c = GetParam();
    ASSERT_EQ(tr104VoiceMsgQueuesInit(c.moduleName), 0);
    EXPECT_EQ(gCurrentModule, c.moduleNumber);
    EXPECT_GE(gTr104RcvMsgQueueSemId, 0);
    EXPECT_EQ(gTr104SndMsgQueueId, msgget(30, 0));
    if (c.replyKey < 0) {
        EXPECT_EQ(gTr104RcvOutMsgQueueId, -1);
        EXPECT_EQ(gTr104RcvInMsgQueueId, -1);
    } else {
        EXPECT_EQ(gTr104RcvOutMsgQueueId, msgget(c.replyKey, 0));
        EXPECT_EQ(gTr104RcvInMsgQueueId, msgget(c.inboundKey, 0));
    }
    // The lock is created free.
    EXPECT_EQ(lockValue(), 1);
}

// Covers the names 1 to 7. The numbers do not follow the order of the names: name 3 gives 10,
// while name 5 gives 13 and name 6 gives 11.
INSTANTIATE_TEST_SUITE_P(AllKinds, ClientKinds,
                         ::testing::Values(KindCase{1, 7, 36, 37}, KindCase{2, 9, 160, 161},
                                           KindCase{3, 10, 162, 163}, KindCase{4, 15, 164, 165},
                                           KindCase{5, 13, 166, 167}, KindCase{6, 11, -1, -1},
                                           KindCase{7, 14, -1, -1}),
                         [](const auto& test) { return "ModuleName" + std::to_string(test.param.moduleName); });

// The values 0 and 8 lie just outside the range 1 to 7. The name is checked late, so after the -1
// the lock and the request queue are open, the module reads 7 and the reply queue id is still -1.
// A caller must not take valid ids as proof of success.
TEST(Openers, UnknownModuleNameFailsAfterOpeningLockAndRequestQueue) {
    for (unsigned bad : {0u, 8u}) {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(tr104VoiceMsgQueuesInit(bad), -1);
        EXPECT_EQ(cap.stop(), "Tr104VoiceMsgQueuesInit failed, module name error!\n");
        EXPECT_EQ(gCurrentModule, 7u);
        EXPECT_GE(gTr104RcvMsgQueueSemId, 0);
        EXPECT_GE(gTr104SndMsgQueueId, 0);
        EXPECT_EQ(gTr104RcvOutMsgQueueId, -1);
    }
}

// A process keeps the queues of its first kind. After kinds 1 and then 2 the module number is 9,
// but the ids still belong to kind 1 and reply queue 160 is not created.
TEST(Openers, SecondCallOpensNothingNewButSetsTheModule) {
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    const int sem = gTr104RcvMsgQueueSemId, snd = gTr104SndMsgQueueId, out = gTr104RcvOutMsgQueueId,
              in = gTr104RcvInMsgQueueId;
    ASSERT_EQ(tr104VoiceMsgQueuesInit(2), 0);
    EXPECT_EQ(gCurrentModule, 9u);
    EXPECT_EQ(gTr104RcvMsgQueueSemId, sem);
    EXPECT_EQ(gTr104SndMsgQueueId, snd);
    EXPECT_EQ(gTr104RcvOutMsgQueueId, out);
    EXPECT_EQ(gTr104RcvInMsgQueueId, in);
    EXPECT_FALSE(queueExists(160));
}

TEST(Openers, ExistingLockIsNeverReset) {
    // Another client holds the lock: a new client must not set it free.
    const int id = semget(36, 1, IPC_CREAT | 0770);
    ASSERT_GE(id, 0);
    // The value 0 means held. The object was made with mode 0770, which gives other users no
    // access, so the opener accepts it and has to leave the value as found.
    ASSERT_EQ(semctl(id, 0, SETVAL, 0), 0);
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    EXPECT_EQ(gTr104RcvMsgQueueSemId, id);
    EXPECT_EQ(lockValue(), 0);
}

// This opener sets module 7, the number of kind 1, but opens reply queue 160, which is the key of
// kind 2, and no inbound queue. A second call keeps the same id.
TEST(Openers, VoipOmInitOpensReplyQueue160Only) {
    ASSERT_EQ(VoipOmInit(), 0);
    EXPECT_EQ(gCurrentModule, 7u);
    EXPECT_EQ(gTr104RcvOutMsgQueueId, msgget(160, 0));
    EXPECT_EQ(gTr104RcvInMsgQueueId, -1);
    EXPECT_FALSE(queueExists(161));
    const int out = gTr104RcvOutMsgQueueId;
    ASSERT_EQ(VoipOmInit(), 0);
    EXPECT_EQ(gTr104RcvOutMsgQueueId, out);
}

TEST(Openers, VoipOmInitDebugLine) {
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    ASSERT_EQ(VoipOmInit(), 0);
    const std::string out = cap.stop();
    EXPECT_EQ(out.rfind("\n[m:7,p:0][VoipOmInit,", 0), 0u) << out;
    EXPECT_NE(out.find("] enter \r\n"), std::string::npos);
}

// Objects with fixed keys could be created first by another local user; such an object is not used.
TEST(Openers, QueueGrantingOthersAccessIsRefused) {
    // Mode 0666 is what gets the queue refused. Its id must stay -1, so that later code does not
    // send through it.
    ASSERT_GE(msgget(30, IPC_CREAT | 0666), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(tr104VoiceMsgQueuesInit(1), -1);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("message queue with key 30 is not trusted"), std::string::npos) << out;
    EXPECT_EQ(gTr104SndMsgQueueId, -1);
}

// The lock follows the same rule as the queues: with access for others it is refused, and the
// stored semaphore id remains -1.
TEST(Openers, LockGrantingOthersAccessIsRefused) {
    ASSERT_GE(semget(36, 1, IPC_CREAT | 0666), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(tr104VoiceMsgQueuesInit(1), -1);
    EXPECT_NE(cap.stop().find("request lock with key 36 is not trusted"), std::string::npos);
    EXPECT_EQ(gTr104RcvMsgQueueSemId, -1);
}

// Key 37 is the inbound queue of kind 1. A child running as user 65534 creates it with mode 0600,
// so the refusal can come only from the owner and not from the mode.
TEST(Openers, QueueOwnedByAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code 3 means the user could not be changed and leads to a skip; code 4 means that
        // the queue was not created and fails the test.
        if (setresuid(65534, 65534, 65534) != 0) _exit(3);
        _exit(msgget(37, IPC_CREAT | 0600) >= 0 ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot change user here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(tr104VoiceMsgQueuesInit(1), -1);
    EXPECT_NE(cap.stop().find("message queue with key 37 is not trusted (owner 65534"), std::string::npos);
}

TEST(Context, ConstructFillsModuleAndIds) {
    ASSERT_EQ(tr104VoiceMsgQueuesInit(2), 0);
    IoSemMsgPara ctx;
    // The fill pattern makes bytes that the constructor fails to clear visible in the zero checks
    // below.
    std::memset(&ctx, 0xAB, sizeof ctx);
    ASSERT_EQ(tr104MsgConstruct(&ctx), 0);
    EXPECT_EQ(ctx.cmd_type, 9u);
    EXPECT_EQ(ctx.cmd, 0u);
    EXPECT_EQ(ctx.nSemId, gTr104RcvMsgQueueSemId);
    EXPECT_EQ(ctx.nSndQueueId, gTr104SndMsgQueueId);
    EXPECT_EQ(ctx.nRcvQueueId, gTr104RcvOutMsgQueueId);
    for (unsigned char b : ctx.aRequest) ASSERT_EQ(b, 0);
    for (unsigned char b : ctx.aReply) ASSERT_EQ(b, 0);

    IoSemMsgPara viaInit;
    std::memset(&viaInit, 0xAB, sizeof viaInit);
    tr104MsgInit(&viaInit);
    // Both objects start with the same 0xAB fill, so bytes that neither function writes compare
    // equal and the test is about what the two functions store.
    EXPECT_EQ(std::memcmp(&ctx, &viaInit, sizeof ctx), 0);
}

// The constructor reports a null context through its return value, while tr104MsgInit has none to
// check here and prints a debug line instead. The last check compares the end of the output, so
// nothing may follow the message.
TEST(Context, NullContext) {
    EXPECT_EQ(tr104MsgConstruct(nullptr), -1);
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    tr104MsgInit(nullptr);
    const std::string out = cap.stop();
    EXPECT_NE(out.find("[tr104MsgInit,"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - std::strlen("] param error, pMsg is null\n")), "] param error, pMsg is null\n");
}

}  // namespace
