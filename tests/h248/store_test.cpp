// The simulated gateway answers every command of the family: each get with a
// reply, each set, register and unregister as handled, under either protocol
// it was started with.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tr104/params/h248/records.hpp"
#include "tr104sim/store.hpp"

namespace {

struct Command {
    unsigned cmd;
    bool replies;
    unsigned firstWord;  // the request's first word: a line number where the record has one
};

// Literal ids, as an independent check of the library's and the simulator's shared names.
const Command kCommands[] = {
    {0x3004, true, 0},  {0x3001, false, 1}, {0x3005, false, 0}, {0x3006, false, 0}, {0x3008, true, 0},
    {0x3007, false, 1}, {0x3013, true, 0},  {0x3014, false, 0}, {0x3050, true, 0},  {0x304f, false, 0},
    {0x4027, false, 0}, {0x4028, false, 0}, {0x4029, true, 0},  {0x3038, true, 0},  {0x3037, false, 1},
    {0x3036, true, 0},  {0x3035, false, 0}, {0x300c, true, 1},  {0x300a, false, 1}, {0x302a, true, 0},
    {0x3029, false, 1}, {0x3034, true, 0},  {0x3033, false, 1}, {0x301e, true, 0},  {0x301d, false, 0},
};

TEST(H248Store, EveryCommandIsAnswered) {
    for (const tr104sim::Protocol protocol : {tr104sim::Protocol::H248, tr104sim::Protocol::Sip}) {
        tr104sim::Store store(protocol);
        tr104sim::installAll(store);
        for (const Command& c : kCommands) {
            SCOPED_TRACE(c.cmd);
            std::vector<std::uint8_t> payload(TR104_PAYLOAD_SIZE, 0);
            std::memcpy(payload.data(), &c.firstWord, sizeof c.firstWord);
            tr104sim::Request request{1, c.cmd, payload, {}};
            tr104sim::Reply reply;
            EXPECT_TRUE(store.handle(request, reply));
            EXPECT_EQ(reply.send, c.replies);
        }
    }
}

}  // namespace
