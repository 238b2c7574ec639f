// A test fixture with the simulated voice process running in this test
// process, and the client side opened as a given kind.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tr069_agent.h"
#include "tr104/tr104.h"
#include "v2lin.h"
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

// The library started as a client kind under SIP (the protocol is set before the inbound thread can
// read it), with the TR-069 stand-in emptied, and helpers for the deferred slots.
class StartedFixture : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        setProtocol(TR104_PROTOCOL_SIP);
        ASSERT_EQ(Tr104VoiceCfgInit(clientKind()), 0);
        tr069StubReset();
    }
    // Kind 5 has no inbound thread; a fixture that needs one answers 1.
    virtual unsigned clientKind() const { return 5; }

    static WDOG_ID watchdog(unsigned slot) { return static_cast<WDOG_ID>(gTr104CfgParamInfo[slot].wdId); }
    // Runs a slot's timer now, as if its deferral had run out.
    static void expire(unsigned slot) { ASSERT_EQ(v2linWdFireNow(watchdog(slot)), 0); }
    // Waits until the TR-069 agent has been called `calls` times.
    static bool agentCalled(int calls) {
        using namespace std::chrono_literals;
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 2s;
             std::this_thread::sleep_for(5ms))
            if (tr069StubCallCount() >= calls) return true;
        return false;
    }
};

}  // namespace tr104test
