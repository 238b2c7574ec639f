// Every parameter function of the public header is reachable by a tr104ctl path,
// apart from those listed here with the reason a path cannot carry them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/tr104ctl/table.hpp"

namespace {

// The functions that take nFlag but no single value a path could stand for.
const std::map<std::string, const char*> kNoPath = {
    {"Tr104DhcpOption120", "pushed by the network manager straight onto the request queue"},
    {"Tr104DnsIpAddr", "both DNS servers at once (each has its path)"},
    {"Tr104EphNameRule", "the whole ephemeral naming rule at once (each field has its path)"},
    {"Tr104EphNameRule2", "the ephemeral rule by count: several values at once"},
    {"Tr104IpParamConfig", "address, mask and gateway at once (each has its path)"},
    {"Tr104IptParamConfig", "an IPT number and its type at once"},
    {"Tr104KeepAliveMode", "takes no value"},
    {"Tr104MgcRegister", "a register flag and a controller address at once"},
    {"Tr104PPPoEMode", "accepted without effect"},
    {"Tr104PhyNameRule", "the whole physical naming rule at once (each field has its path)"},
    {"Tr104PosParamConfig", "a POS number and its type at once"},
    {"Tr104RtpGateWayConfig", "acts on the signalling interface, as the gateway's path does"},
    {"Tr104RtpIpAddrConfig", "acts on the signalling interface, as the address's path does"},
    {"Tr104RtpIpParamConfig", "the media interface's address, mask and gateway at once"},
    {"Tr104VoiceIpAddr", "pushed by the network manager straight onto the request queue"},
    {"Tr104VoiceRecordForWEB", "kept for the web pages: touches nothing"},
    {"Tr104VoiceRecordItemNumForWEB", "kept for the web pages: touches nothing"},
};

// The common parameter functions the header declares: those whose first argument is nFlag, without
// their protocol implementations (...Sip, ...H248).
std::set<std::string> declaredParameterFunctions() {
    std::set<std::string> names;
    // \s also matches line breaks, so a declaration wrapped after its return type or opening
    // parenthesis is still found. That is why each header is searched as one string, not line by
    // line. Group 1 is the function's name.
    const std::regex declaration(R"(TR104_API\s+int\s+(\w+)\s*\(\s*(?:unsigned\s+)?int\s+nFlag\b)");
    // Subdirectories are not entered. A directory that cannot be opened throws, which fails the
    // test instead of giving an empty set.
    for (const auto& entry : std::filesystem::directory_iterator(TR104_PUBLIC_HEADER_DIR)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The regex iterators point into this string, so it needs a name that outlives the loop;
        // iterating over a temporary from text.str() would leave them dangling.
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), declaration), end; it != end; ++it) {
            const std::string name = (*it)[1];
            // Of Foo, FooSip and FooH248 just Foo is kept. The test goes by the ending alone, so a
            // common function whose name happened to end this way would be dropped too.
            if (name.ends_with("Sip") || name.ends_with("H248")) continue;
            names.insert(name);
        }
    }
    return names;
}

TEST(CtlCoverage, EveryParameterFunctionHasAPath) {
    std::set<std::string> reachable;
    // Several rows may name the same function; the set folds them together, so the counts compared
    // below are 0 or 1.
    for (const auto& family : tr104ctl::families())
        for (const tr104ctl::Row& row : family) reachable.insert(std::string(row.function));
    const std::set<std::string> declared = declaredParameterFunctions();
    // If the pattern or the directory stopped matching, the loop below would have nothing to check
    // and would pass. This floor stops the test first.
    ASSERT_GT(declared.size(), 400u);
    for (const std::string& name : declared) {
        const bool listed = kNoPath.count(name) != 0;
        if (listed) EXPECT_EQ(reachable.count(name), 0u) << name << " has a path now: take it off the list";
        else EXPECT_EQ(reachable.count(name), 1u) << name << " has no tr104ctl path (its catalogue section in table.cpp?)";
    }
    // The check in the other direction: an entry whose function was renamed or removed from the
    // headers fails here instead of lingering in the list.
    for (const auto& [name, why] : kNoPath) EXPECT_EQ(declared.count(name), 1u) << name << " is not declared any more";
}

}  // namespace
