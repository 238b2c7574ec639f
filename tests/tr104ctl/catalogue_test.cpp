// The families' catalogues, the library, tr104ctl's table and the simulated
// voice process agree: every catalogue name and every implementation it lists
// is exported by the library (this program links them), every catalogue path
// is a row of the tool's table calling that function with the catalogue's
// access, and every plain record-field row's get command is answered by the
// simulator's store under its protocol.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tr104ctl/table.hpp"
#include "tr104/dispatch/catalogue.hpp"
#include "tr104/params/capabilities/catalogue.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/line_services/catalogue.hpp"
#include "tr104/params/line_services/rows.hpp"
#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/line_sip/line_state_rows.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/device/catalogue.hpp"
#include "tr104/params/device/rows.hpp"
#include "tr104/params/network/dhcp_rows.hpp"
#include "tr104/params/network/time_rows.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/mgc_rows.hpp"
#include "tr104/params/h248/naming_rows.hpp"
#include "tr104/params/h248/timer_rows.hpp"
#include "tr104/params/sip_agent/rows.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/profile/catalogue.hpp"
#include "tr104/params/profile_settings/catalogue.hpp"
#include "tr104/params/profile_settings/rows.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/stats/catalogue.hpp"
#include "tr104/tr104.h"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace {

using AnyFn = void (*)();

// One catalogue row flattened to run-time values, so that the tests can loop over every family
// alike.
struct Entry {
    std::string_view name;
    std::string_view path;
    unsigned access;
    tr104ctl::ParamFn fn;
    // Functions of differing signatures cast to one pointer type so that they share a vector. They
    // are only compared with null; calling one through AnyFn would be undefined.
    std::vector<AnyFn> impls;
};

// The suffix is pasted onto the name: Foo with SIP_H248 gives &FooSip and &FooH248. Taking the
// addresses makes the linker resolve them, so a missing implementation already fails the build of
// this program.
#define AGREE_IMPLS_SIP_H248(name) {reinterpret_cast<AnyFn>(&name##Sip), reinterpret_cast<AnyFn>(&name##H248)}
#define AGREE_IMPLS_SIP(name) {reinterpret_cast<AnyFn>(&name##Sip)}
#define AGREE_IMPLS_H248(name) {reinterpret_cast<AnyFn>(&name##H248)}
// No variants to link: the vector stays empty, while AGREE_ENTRY still takes the address of the
// function itself.
#define AGREE_IMPLS_NONE(name) {}
// ACCESS and IMPLS are pasted into identifiers, so a new value in either column needs a matching
// kAccess constant or AGREE_IMPLS_ macro. The trailing comma lets the rows follow one another
// inside the initializer list.
#define AGREE_ENTRY(name, SHAPE, VALUE, size, ACCESS, RULE, IMPLS, path, ctl) \
    Entry{#name, path, tr104ctl::kAccess##ACCESS, tr104ctl::ParamFn{&name}, AGREE_IMPLS_##IMPLS(name)},

// One section per family on the catalogue.
const std::vector<Entry>& catalogue() {
    // Built on the first call and kept until the process exits, so references to its entries stay
    // valid across tests.
    static const std::vector<Entry> all = {
        TR104_CATALOGUE_CAPABILITIES(AGREE_ENTRY)
        TR104_CATALOGUE_PROTOCOL(AGREE_ENTRY)
        TR104_CATALOGUE_LINE_SERVICES(AGREE_ENTRY)
        TR104_CATALOGUE_LINE_STATE(AGREE_ENTRY)
        TR104_CATALOGUE_SERVERS(AGREE_ENTRY)
        TR104_CATALOGUE_CREDENTIALS(AGREE_ENTRY)
        TR104_CATALOGUE_MEDIA(AGREE_ENTRY)
        TR104_CATALOGUE_NETWORK(AGREE_ENTRY) TR104_CATALOGUE_DEVICE(AGREE_ENTRY)
        TR104_CATALOGUE_SIP_AGENT(AGREE_ENTRY) TR104_CATALOGUE_SIP_EXTENSIONS(AGREE_ENTRY)
        TR104_CATALOGUE_PROFILE_SETTINGS(AGREE_ENTRY)
        TR104_CATALOGUE_PROFILE(AGREE_ENTRY)
        TR104_CATALOGUE_PORT_SETTINGS(AGREE_ENTRY)
        TR104_CATALOGUE_LINE_TEST(AGREE_ENTRY)
        TR104_CATALOGUE_CALL_TEST(AGREE_ENTRY)
        TR104_CATALOGUE_STATS(AGREE_ENTRY)
        TR104_CATALOGUE_TEST_RESULTS(AGREE_ENTRY)
        TR104_CATALOGUE_H248(AGREE_ENTRY)
    };
    return all;
}

// Linear search by exact path: the first matching row wins, and null means that no family has the
// path.
const tr104ctl::Row* ctlRow(std::string_view path) {
    for (const auto& family : tr104ctl::families())
        for (const tr104ctl::Row& row : family)
            if (row.path == path) return &row;
    return nullptr;
}

TEST(Catalogue, EveryNameAndImplementationIsExported) {
    for (const Entry& e : catalogue()) {
        EXPECT_FALSE(e.name.empty());
        for (AnyFn impl : e.impls) EXPECT_NE(impl, nullptr) << e.name;
    }
    // Guards against a catalogue that expands to almost nothing, with which the loops over it
    // would pass without checking much.
    EXPECT_GT(catalogue().size(), 30u);
}

TEST(Catalogue, EveryPathIsInTheToolsTableWithItsAccess) {
    for (const Entry& e : catalogue()) {
        const tr104ctl::Row* row = ctlRow(e.path);
        // Fatal, because the row is dereferenced next; the first missing path therefore ends the
        // test.
        ASSERT_NE(row, nullptr) << e.name << " " << e.path;
        EXPECT_TRUE(row->fn == e.fn) << e.name << " " << e.path;
        // Read and write are compared separately, so a read-write entry whose row is read-only
        // fails on the write check alone.
        EXPECT_EQ(row->readable(), (e.access & tr104ctl::kRead) != 0) << e.path;
        EXPECT_EQ(row->writable(), (e.access & tr104ctl::kWrite) != 0) << e.path;
    }
}

// ------------------------------------------------------------ the simulator

struct Asked {
    // Only a label for failure messages, such as "Foo::sip".
    std::string row;
    std::uint32_t cmd;
    tr104sim::Protocol protocol;
    std::vector<std::uint8_t> payload;
};

// Turns a field row into the request its get would send, and appends it for protocol p.
template <class Field>
void addGet(std::vector<Asked>& out, const char* name, const char* member, const Field& row, tr104sim::Protocol p) {
    {
        // Command 0 marks a row without a get, so there is nothing to ask.
        if (row.cmd.get == 0) return;
        using Rec = typename Field::Record;
        Rec rec{};
        if (row.lines.carried) tr104::param::RecordLine<Rec>::put(rec, 1);
        // The payload has its full fixed size, with the record at the start and zeros after it.
        // Rec must be trivially copyable and fit in TR104_PAYLOAD_SIZE, as the memcpy relies on
        // both.
        std::vector<std::uint8_t> payload(TR104_PAYLOAD_SIZE, 0);
        std::memcpy(payload.data(), &rec, sizeof rec);
        out.push_back({std::string(name) + "::" + member, row.cmd.get, p, payload});
    }
}

// Finds at compile time which of the sip, h248 and common members Rows has, and skips those that
// are not field rows. The two conditions are nested because decltype(Rows::sip) would not compile
// for a type without that member.
template <class Rows>
void addGets(std::vector<Asked>& out, const char* name) {
    if constexpr (requires { Rows::sip; })
        if constexpr (tr104sim::kIsFieldRow<decltype(Rows::sip)>)
            addGet(out, name, "sip", Rows::sip, tr104sim::Protocol::Sip);
    if constexpr (requires { Rows::h248; })
        if constexpr (tr104sim::kIsFieldRow<decltype(Rows::h248)>)
            addGet(out, name, "h248", Rows::h248, tr104sim::Protocol::H248);
    if constexpr (requires { Rows::common; })
        if constexpr (tr104sim::kIsFieldRow<decltype(Rows::common)>) {
            // A common row must be answered under both protocols, so one row with a get yields two
            // requests.
            addGet(out, name, "common", Rows::common, tr104sim::Protocol::Sip);
            addGet(out, name, "common", Rows::common, tr104sim::Protocol::H248);
        }
}

// Appends to a vector that must be called "all" where the macro is used. Only the name column
// matters; the variadic part swallows the others.
#define AGREE_GETS(name, ...) addGets<::tr104::rows::name>(all, #name);

// The families whose rows the simulator serves.
std::vector<Asked> plainGets() {
    std::vector<Asked> all;
    // A family's gets are checked against the simulator only if its catalogue is listed here,
    // apart from the list in catalogue().
    TR104_CATALOGUE_LINE_SERVICES(AGREE_GETS)
    TR104_CATALOGUE_SIP_AGENT_SERVED(AGREE_GETS) TR104_CATALOGUE_SIP_EXTENSIONS_SERVED(AGREE_GETS)
    TR104_CATALOGUE_LINE_STATE(AGREE_GETS)
    TR104_CATALOGUE_PROFILE_SETTINGS(AGREE_GETS)
    TR104_CATALOGUE_NETWORK_TIME_SERVED(AGREE_GETS) TR104_CATALOGUE_DEVICE_SERVED(AGREE_GETS)
    TR104_CATALOGUE_NETWORK_DHCP_SERVED(AGREE_GETS)
    TR104_CATALOGUE_H248(AGREE_GETS)
    return all;
}

TEST(Catalogue, EveryPlainGetIsAnsweredByTheSimulator) {
    const auto gets = plainGets();
    // Without this, an empty list would let the loops below pass with nothing asked.
    ASSERT_FALSE(gets.empty());
    for (const tr104sim::Protocol p : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        // Each protocol gets its own store, called directly without queues or a running simulator.
        tr104sim::Store store(p);
        tr104sim::installAll(store);
        for (const Asked& a : gets) {
            if (a.protocol != p) continue;
            tr104sim::Request request{1, a.cmd, a.payload, {}};
            tr104sim::Reply reply;
            // The store must both recognise the command and mark a reply for sending. The values
            // in the reply are not examined.
            EXPECT_TRUE(store.handle(request, reply)) << a.row << " cmd 0x" << std::hex << a.cmd;
            EXPECT_TRUE(reply.send) << a.row << " cmd 0x" << std::hex << a.cmd;
        }
    }
}

}  // namespace
