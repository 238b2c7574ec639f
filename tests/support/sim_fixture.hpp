// A test fixture with the simulated voice process running in this test
// process, and the client side opened as a given kind.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tr104/tr104.h"
#include "tr104sim/simulator.hpp"
#include "tr104sim/store.hpp"

namespace tr104test {

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start());
    }
    void TearDown() override { sim.stop(); }

    // Opens the client's queues as moduleName and sets the active protocol.
    void openClient(unsigned moduleName = 1, unsigned protocol = 4) {
        ASSERT_EQ(tr104VoiceMsgQueuesInit(moduleName), 0);
        setProtocol(protocol);
    }
    static void setProtocol(unsigned protocol);

    // Answers from the store of the simulated voice process under the given protocol.
    void useStore(tr104sim::Protocol protocol) {
        store = std::make_unique<tr104sim::Store>(protocol);
        tr104sim::installAll(*store);
        sim.setResponder(store->responder());
    }

    tr104sim::Simulator sim;
    std::unique_ptr<tr104sim::Store> store;
};

}  // namespace tr104test
