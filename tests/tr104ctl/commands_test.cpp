// tr104ctl's command lines against the simulated voice process: a table of
// command lines with the output and exit status each must give, then the cases
// a table cannot show (the order of sets, the dump's order, a failed write).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/sim_fixture.hpp"
#include "tools/tr104ctl/ctl.hpp"
#include "tr104/tr104.h"
#include "tr104ctl/run_ctl.hpp"

namespace {

using tr104sim::Protocol;
using tr104sim::Rule;

const std::string kRoot = "InternetGatewayDevice.Services.VoiceService.1.";
const std::string kLine1 = kRoot + "VoiceProfile.1.Line.1.";
const std::string kLine2 = kRoot + "VoiceProfile.1.Line.2.";
const std::string kSip = kRoot + "VoiceProfile.1.SIP.";

constexpr unsigned kGetProtocol = 2;

using tr104ctltest::ctl;
using Outcome = tr104ctltest::Result;

class CtlCommands : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        useStore(Protocol::Sip);
    }
    std::size_t parameterRequests() const {
        std::size_t n = 0;
        for (const auto& r : sim.requests()) n += r.cmd != kGetProtocol;
        return n;
    }
};

TEST_F(CtlCommands, CommandLinesGiveTheirOutputAndExitStatus) {
    const std::string name1 = kLine1 + "CallingFeatures.CallerIDName";
    const std::string waiting = kLine1 + "CallingFeatures.CallWaitingEnable";
    const std::string mode = kRoot + "X_Gateway.Line.1.CallerIdMode";
    const std::string protocol = kRoot + "VoiceProfile.1.SignalingProtocol";
    const std::string lines = kRoot + "Capabilities.MaxLineCount";
    const std::string reg = kRoot + "X_Gateway.Line.1.Register";
    const std::string ip = kRoot + "X_Gateway.IpParams.";
    const std::string badAddress = ": expected an IPv4 address in dotted form, such as 192.168.1.1";
    const struct {
        std::vector<std::string> args;
        int rc;
        std::string out;  // exact
        std::string err;  // contained ("" for none at all)
    } cases[] = {
        // Several paths: PATH = VALUE lines in the order given.
        {{"get", lines, kLine1 + "Enable"}, 0, lines + " = 2\n" + kLine1 + "Enable = Enabled\n", ""},
        // One failure does not stop the others; the status is the first failure's.
        {{"get", kLine1 + "Nope", lines}, tr104ctl::kExitUnknownPath, lines + " = 2\n", kLine1 + "Nope: unknown parameter"},
        // Addresses in dotted form, alone, as lines and in JSON (a string).
        {{"get", ip + "ExternalIPAddress"}, 0, "192.168.100.2\n", ""},
        {{"get", ip + "SubnetMask", ip + "DefaultGateway"}, 0,
         ip + "SubnetMask = 255.255.255.0\n" + ip + "DefaultGateway = 192.168.100.1\n", ""},
        {{"--json", "get", ip + "DNSServer2"}, 0,
         "[\n{\"path\":\"" + ip + "DNSServer2\",\"value\":\"192.168.100.54\",\"type\":\"IPv4Address\",\"access\":\"read-write\"}\n]\n", ""},
        {{"get", reg, lines}, tr104ctl::kExitNotAllowed, lines + " = 2\n", reg + ": not allowed: the parameter is write-only"},
        // JSON: one object per parameter, numbers and booleans as such.
        {{"--json", "get", lines}, 0, "[\n{\"path\":\"" + lines + "\",\"value\":2,\"type\":\"unsignedInt\",\"access\":\"read\"}\n]\n", ""},
        {{"get", waiting, "--json"}, 0,
         "[\n{\"path\":\"" + waiting + "\",\"value\":true,\"type\":\"boolean\",\"access\":\"read-write\"}\n]\n", ""},
        {{"get", "--json", name1}, 0, "[\n{\"path\":\"" + name1 + "\",\"value\":\"\",\"type\":\"string(65)\",\"access\":\"read-write\"}\n]\n", ""},
        {{"get", "--json", kLine1 + "Nope"}, tr104ctl::kExitUnknownPath, "[]\n", "unknown parameter"},
        // The list needs no voice process: type, access, protocols and the allowed values.
        {{"list", reg}, 0, reg + " unsignedInt write-only SIP,H.248\n", ""},
        {{"list", mode}, 0, mode + " string(15) read-write SIP,H.248 FSK|DTMF\n", ""},
        {{"list", kSip + "DSCPMark"}, 0, kSip + "DSCPMark unsignedInt[0:63] read-write SIP\n", ""},
        {{"list", ip + "DNSServer1"}, 0, ip + "DNSServer1 IPv4Address read-write SIP,H.248\n", ""},
        {{"list", "--json", mode}, 0,
         "[\n{\"path\":\"" + mode + "\",\"type\":\"string(15)\",\"access\":\"read-write\",\"protocols\":[\"SIP\",\"H.248\"],"
         "\"values\":[\"FSK\",\"DTMF\"]}\n]\n", ""},
        {{"list", kRoot + "Nowhere."}, tr104ctl::kExitUnknownPath, "", "no parameter below it"},
        // Values checked by type before anything is sent.
        {{"set", waiting, "2"}, tr104ctl::kExitBadValue, "", waiting + ": bad value '2': expected a boolean: 0, 1, false or true"},
        {{"set", waiting, "yes"}, tr104ctl::kExitBadValue, "", "expected a boolean"},
        {{"set", mode, "fsk"}, tr104ctl::kExitBadValue, "", mode + ": bad value 'fsk': expected one of FSK, DTMF"},
        {{"set", kSip + "DSCPMark", "64"}, tr104ctl::kExitBadValue, "", "bad value '64': expected a number from 0 to 63"},
        {{"set", kSip + "TimerT1", "0"}, tr104ctl::kExitBadValue, "", "expected a number from 1 to 4294967295"},
        {{"set", kRoot + "PhyInterface.2.X_Gateway.DialMode", "dtmf"}, tr104ctl::kExitBadValue, "",
         "DialMode: bad value 'dtmf': expected one of First, DTMF, Pulse"},
        {{"set", kRoot + "X_Gateway.PhyInterface.FlashUpTime", "100"}, tr104ctl::kExitBadValue, "",
         "FlashUpTime: bad value '100': expected a number from 200 to 2500"},
        {{"set", kLine1 + "Stats.ResetStatistics", "0"}, tr104ctl::kExitBadValue, "",
         "ResetStatistics: bad value '0': expected a number from 1 to 1"},
        {{"set", kRoot + "VoiceProfile.1.RTP.EthernetPriorityMark", "8"}, tr104ctl::kExitBadValue, "",
         "EthernetPriorityMark: bad value '8': expected a number from 0 to 7"},
        {{"set", kRoot + "X_Gateway.IpParams.PPPoEEnable", "2"}, tr104ctl::kExitBadValue, "", "expected a boolean"},
        // An address only in the strict dotted form: the decimal word (which differs between host byte
        // orders), short forms, other bases, leading zeros and anything around it are refused.
        {{"set", ip + "ExternalIPAddress", "3232235777"}, tr104ctl::kExitBadValue, "",
         ip + "ExternalIPAddress: bad value '3232235777'" + badAddress},
        {{"set", ip + "SubnetMask", "255.255.255"}, tr104ctl::kExitBadValue, "", "bad value '255.255.255'" + badAddress},
        {{"set", ip + "DefaultGateway", "192.168.1.256"}, tr104ctl::kExitBadValue, "", "bad value '192.168.1.256'" + badAddress},
        {{"set", ip + "DNSServer1", " 8.8.8.8"}, tr104ctl::kExitBadValue, "", "bad value ' 8.8.8.8'" + badAddress},
        {{"set", ip + "DNSServer1", "8.8.8.8x"}, tr104ctl::kExitBadValue, "", "bad value '8.8.8.8x'" + badAddress},
        {{"set", ip + "DNSServer2", "010.0.0.1"}, tr104ctl::kExitBadValue, "", "bad value '010.0.0.1'" + badAddress},
        {{"set", ip + "DNSServer2", "0x7f.0.0.1"}, tr104ctl::kExitBadValue, "", "bad value '0x7f.0.0.1'" + badAddress},
        {{"set", ip + "DNSServer2", "1.2.3.4.5"}, tr104ctl::kExitBadValue, "", "bad value '1.2.3.4.5'" + badAddress},
        {{"set", ip + "DNSServer2", "::1"}, tr104ctl::kExitBadValue, "", "bad value '::1'" + badAddress},
        {{"set", ip + "DNSServer2", ""}, tr104ctl::kExitBadValue, "", "bad value ''" + badAddress},
        {{"set", kRoot + "X_Gateway.Device.VoiceOperation", "3"}, tr104ctl::kExitBadValue, "",
         "VoiceOperation: bad value '3': expected a number from 0 to 2"},
        {{"set", kRoot + "X_Gateway.DigitMapMatchMode", "max"}, tr104ctl::kExitBadValue, "",
         "DigitMapMatchMode: bad value 'max': expected one of Max, Min"},
        {{"set", kRoot + "VoiceProfile.1.RTP.LocalPortMin", "65536"}, tr104ctl::kExitBadValue, "",
         "expected a number from 0 to 65535"},
        {{"set", kSip + "ProxyServerPort", "70000"}, tr104ctl::kExitBadValue, "",
         "ProxyServerPort: bad value '70000': expected a number from 0 to 65535"},
        {{"set", kSip + "RegisterRetryInterval", "0"}, tr104ctl::kExitBadValue, "",
         "RegisterRetryInterval: bad value '0': expected a number from 1 to 2147483647"},
        {{"set", kRoot + "X_Gateway.SIP.Fax.ProcessMode", "2"}, tr104ctl::kExitBadValue, "",
         "ProcessMode: bad value '2': expected a number from 0 to 1"},
        {{"set", kRoot + "X_Gateway.VBD.SendPacketInterval", "5"}, tr104ctl::kExitBadValue, "",
         "SendPacketInterval: bad value '5': expected a number from 10 to 60"},
        {{"set", kLine1 + "Enable", "enabled"}, tr104ctl::kExitBadValue, "",
         kLine1 + "Enable: bad value 'enabled': expected one of Enabled, Disabled"},
        {{"set", kLine2 + "Enable", "Disabled"}, 0, "", ""},
        // Kept by the calling process, and a set swaps the lines' identities in the voice process: a
        // tr104ctl that forgot the swap when it ended would swap them back on the next set.
        {{"set", kLine1 + "PhyReferenceList", "2"}, tr104ctl::kExitNotAllowed, "",
         "PhyReferenceList: not allowed: the value is kept only by the process that sets it"},
        {{"set", kRoot + "X_Gateway.Timers.BusyToneTimer", "601"}, tr104ctl::kExitBadValue, "",
         "BusyToneTimer: bad value '601': expected a number from 1 to 600"},
        {{"set", kRoot + "X_Gateway.Timers.StartDigitTimer", "600"}, 0, "", ""},
        {{"set", kLine1 + "VoiceProcessing.TransmitGain", "33"}, tr104ctl::kExitBadValue, "",
         "TransmitGain: bad value '33': expected a number from -32 to 32"},
        {{"set", kLine2 + "VoiceProcessing.ReceiveGain", "-31"}, 0, "", ""},
        {{"set", kLine1 + "X_Gateway.FaxT38.TCFMethod", "local"}, tr104ctl::kExitBadValue, "",
         "TCFMethod: bad value 'local': expected one of Local, Network"},
        {{"set", kLine1 + "X_Gateway.FaxT38.BitRate", "1"}, tr104ctl::kExitBadValue, "",
         "BitRate: bad value '1': expected a number from 2400 to 14400"},
        {{"set", kLine2 + "X_Gateway.FaxT38.LowSpeedRedundancy", "7"}, 0, "", ""},
        {{"set", kRoot + "VoiceProfile.1.FaxPassThrough", "auto"}, tr104ctl::kExitBadValue, "",
         "FaxPassThrough: bad value 'auto': expected one of Force, Disable, Auto"},
        {{"set", kRoot + "VoiceProfile.1.FaxPassThrough", "Auto"}, 0, "", ""},
        {{"set", kRoot + "X_Gateway.TelephoneEvent.RFC2198PayloadType", "129"}, tr104ctl::kExitBadValue, "",
         "RFC2198PayloadType: bad value '129': expected a number from 0 to 128"},
        {{"set", kRoot + "X_Gateway.TelephoneEvent.RFC2833NegotiationState", "true"}, 0, "", ""},
        {{"set", kRoot + "X_Gateway.SIP.KeepAliveEnable", "3"}, tr104ctl::kExitBadValue, "",
         "KeepAliveEnable: bad value '3': expected a number from 0 to 2"},
        {{"set", kRoot + "X_Gateway.SIP.KeepAliveEnable", "2"}, 0, "", ""},
        {{"set", kRoot + "VoiceProfile.1.RTP.DSCPMark", "64"}, tr104ctl::kExitBadValue, "",
         "DSCPMark: bad value '64': expected a number from 0 to 63"},
        {{"set", kRoot + "VoiceProfile.1.RTP.DSCPMark", "63"}, 0, "", ""},
        {{"set", kRoot + "X_Gateway.Line.1.CodecSelection", "19"}, tr104ctl::kExitBadValue, "",
         "CodecSelection: bad value '19': expected a number from 0 to 18"},
        {{"set", kRoot + "X_Gateway.Line.2.CodecSelection", "18"}, 0, "", ""},
        {{"set", kRoot + "VoiceProfile.1.DTMFMethod", "rfc2833"}, tr104ctl::kExitBadValue, "",
         "DTMFMethod: bad value 'rfc2833': expected one of InBand, RFC2833, RFC2833 Redundancy, SIPInfo, H248Info"},
        {{"set", kRoot + "VoiceProfile.1.DTMFMethod", "RFC2833 Redundancy"}, 0, "", ""},
        {{"set", kRoot + "VoiceProfile.1.MaxSessions", "5"}, tr104ctl::kExitBadValue, "",
         "MaxSessions: bad value '5': expected a number from 2 to 4"},
        {{"set", kRoot + "VoiceProfile.1.MaxSessions", "4"}, 0, "", ""},
        // (an accepted server type would switch the voice process's protocol)
        {{"set", kRoot + "X_Gateway.ServerType", "3"}, tr104ctl::kExitBadValue, "",
         "ServerType: bad value '3': expected a number from 0 to 2"},
        // Values this process keeps are never set by the tool; their type is still listed.
        {{"list", kLine1 + "Codec.List.1.Enable"}, 0, kLine1 + "Codec.List.1.Enable boolean read-write SIP\n", ""},
        {{"list", kLine1 + "Codec.List.2.Priority"}, 0,
         kLine1 + "Codec.List.2.Priority unsignedInt[0:5] read-write SIP,H.248\n", ""},
        // A set of several pairs is checked whole: one bad pair and nothing is sent.
        {{"set", name1, "Hall", waiting, "7"}, tr104ctl::kExitBadValue, "", "expected a boolean"},
        {{"set", name1, "Hall", kLine1 + "Nope", "1"}, tr104ctl::kExitUnknownPath, "", "unknown parameter"},
        // Versions need no voice process either.
        {{"--version"}, 0, "tr104ctl 1.0.0\nlibtr104 1.0.0\n", ""},
        // Options anywhere, and -- before an operand that looks like one.
        {{"get", lines, "--module=1"}, 0, "2\n", ""},
        {{"--", "get", lines}, 0, "2\n", ""},
        {{"get", "--", "--json"}, tr104ctl::kExitUnknownPath, "", "--json: unknown parameter"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        // A set that waits for no answer is taken by the voice process after the tool returned: the
        // last case's requests are in before this case's are counted.
        ASSERT_TRUE(sim.settle(std::chrono::milliseconds(0)));
        sim.clearRequests();
        const Outcome got = ctl(c.args);
        EXPECT_EQ(got.rc, c.rc) << shown << "\n" << got.err;
        EXPECT_EQ(got.out, c.out) << shown;
        if (c.err.empty()) {
            EXPECT_EQ(got.err, "") << shown;
        } else {
            EXPECT_NE(got.err.find(c.err), std::string::npos) << shown << "\n" << got.err;
        }
        if (c.args[0] == "set" && c.rc != 0) {
            EXPECT_EQ(parameterRequests(), 0u) << shown;
        }
    }
}

TEST_F(CtlCommands, TypedValuesReachTheVoiceProcessAsTheLibraryTakesThem) {
    const std::string waiting = kLine2 + "CallingFeatures.CallWaitingEnable";
    for (const auto& [given, shown] : {std::pair{"false", "0"}, std::pair{"true", "1"}, std::pair{"0", "0"}}) {
        ASSERT_EQ(ctl({"set", waiting, given}).rc, 0) << given;
        EXPECT_EQ(ctl({"get", waiting}).out, std::string(shown) + "\n") << given;
    }
    const std::string mode = kRoot + "X_Gateway.Line.2.CallerIdMode";
    ASSERT_EQ(ctl({"set", mode, "DTMF"}).rc, 0);
    EXPECT_EQ(ctl({"get", mode}).out, "DTMF\n");
}

// The library's address word holds the address's bytes in memory order (network byte order): a dotted
// text set through the tool reads back through the C function as those bytes, and the other way, on
// either host byte order (this runs on the big-endian target too).
TEST_F(CtlCommands, AddressesCrossBetweenDottedTextAndTheLibrarysWordByteForByte) {
    using Bytes = std::array<unsigned char, 4>;
    const auto bytesOf = [](unsigned int word) {
        Bytes b{};
        std::memcpy(b.data(), &word, sizeof word);
        return b;
    };
    const std::string ip = kRoot + "X_Gateway.IpParams.";
    const Outcome set = ctl({"set", ip + "ExternalIPAddress", "10.20.30.40", ip + "SubnetMask", "255.255.240.0",
                             ip + "DNSServer2", "1.2.3.254"});
    ASSERT_EQ(set.rc, 0) << set.err;
    unsigned int word = 0;
    ASSERT_EQ(Tr104IpAddrConfig(0, &word), 0);
    EXPECT_EQ(bytesOf(word), (Bytes{10, 20, 30, 40}));
    ASSERT_EQ(Tr104NetMaskConfig(0, &word), 0);
    EXPECT_EQ(bytesOf(word), (Bytes{255, 255, 240, 0}));
    ASSERT_EQ(Tr104DnsIpConfig2(0, &word), 0);
    EXPECT_EQ(bytesOf(word), (Bytes{1, 2, 3, 254}));

    const Bytes dns{172, 16, 0, 9};
    std::memcpy(&word, dns.data(), sizeof word);
    ASSERT_EQ(Tr104DnsIpConfig1(1, &word), 0);
    EXPECT_EQ(ctl({"get", ip + "DNSServer1"}).out, "172.16.0.9\n");
    const Outcome dump = ctl({"dump", ip});
    EXPECT_NE(dump.out.find(ip + "ExternalIPAddress = 10.20.30.40\n" + ip + "SubnetMask = 255.255.240.0\n"), std::string::npos)
        << dump.out;
    EXPECT_NE(dump.out.find(ip + "DNSServer1 = 172.16.0.9\n" + ip + "DNSServer2 = 1.2.3.254\n"), std::string::npos) << dump.out;
}

TEST_F(CtlCommands, SetsAreAppliedInOrderAndAFailureStopsTheRest) {
    const std::string name1 = kLine1 + "CallingFeatures.CallerIDName";
    const std::string name2 = kLine2 + "CallingFeatures.CallerIDName";
    // The same parameter twice: the last value stays.
    ASSERT_EQ(ctl({"set", name1, "First", name2, "Second", name1, "Third"}).rc, 0);
    EXPECT_EQ(ctl({"get", name1, name2}).out, name1 + " = Third\n" + name2 + " = Second\n");

    // The library refuses the first (a codec it does not know; the tool leaves the codec names to it,
    // which compares them without case and takes the empty text too): the second is not sent, and
    // both are reported.
    sim.clearRequests();
    const std::string codec = kRoot + "X_Gateway.Line.1.Codec.List.1.Codec";
    const std::string waiting = kLine1 + "CallingFeatures.CallWaitingEnable";
    const Outcome got = ctl({"set", codec, "G.711", waiting, "0"});
    EXPECT_EQ(got.rc, tr104ctl::kExitBadValue);
    EXPECT_EQ(got.err, "tr104ctl: " + codec + ": the library refused the value as a bad argument\n" + "tr104ctl: " +
                           waiting + ": not set: an earlier set failed\n");
    EXPECT_EQ(parameterRequests(), 0u);
    EXPECT_EQ(ctl({"get", waiting}).out, "1\n");
}

TEST_F(CtlCommands, AnObjectPathIsItsSubtree) {
    const std::string features = kLine2 + "CallingFeatures.";
    const Outcome object = ctl({"get", features});
    EXPECT_EQ(object.rc, 0) << object.err;
    const Outcome dump = ctl({"dump", features});
    EXPECT_EQ(object.out, dump.out);
    EXPECT_NE(object.out.find(features + "CallWaitingEnable = 1\n"), std::string::npos) << object.out;
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = object.out.find('\n', at)) != std::string::npos; ++at) ++lines;
    EXPECT_GT(lines, 2u);
    // Beside a plain path, each its own way.
    const Outcome both = ctl({"get", kRoot + "Capabilities.MaxLineCount", features});
    EXPECT_EQ(both.out, kRoot + "Capabilities.MaxLineCount = 2\n" + object.out);
}

TEST_F(CtlCommands, DumpIsInDataModelOrderWithTheGatewaysOwnAfter) {
    const Outcome dump = ctl({"dump"});
    ASSERT_EQ(dump.rc, 0) << dump.err;
    std::vector<std::string> paths;
    for (std::size_t at = 0; at < dump.out.size();) {
        const std::size_t end = dump.out.find('\n', at);
        paths.push_back(dump.out.substr(at, dump.out.find(" = ", at) - at));
        at = end + 1;
    }
    const auto position = [&](const std::string& path) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (paths[i] == path) return i;
        ADD_FAILURE() << "not in the dump: " << path;
        return paths.size();
    };
    // Standard first, vendor after: once an X_ path came, no standard one follows.
    bool vendor = false;
    for (const std::string& path : paths) {
        const bool own = path.find("X_") != std::string::npos;
        EXPECT_FALSE(vendor && !own) << path << " after the gateway's own";
        vendor = vendor || own;
    }
    EXPECT_LT(position(kRoot + "Capabilities.MaxLineCount"), position(kRoot + "Capabilities.SIP.Role"));
    EXPECT_LT(position(kRoot + "Capabilities.SIP.Role"), position(kSip + "TimerT1"));
    EXPECT_LT(position(kSip + "TimerT1"), position(kLine1 + "Enable"));
    EXPECT_LT(position(kLine1 + "CallingFeatures.CallerIDName"), position(kLine2 + "Enable"));
    EXPECT_LT(position(kLine1 + "Enable"), position(kLine1 + "CallingFeatures.CallerIDName"));
    // The same order every time (the counters of a call in progress may move meanwhile).
    std::string again;
    const std::string second = ctl({"dump"}).out;
    for (std::size_t at = 0; at < second.size(); at = second.find('\n', at) + 1)
        again += second.substr(at, second.find(" = ", at) - at) + "\n";
    std::string first;
    for (const std::string& path : paths) first += path + "\n";
    EXPECT_EQ(again, first);
}

TEST_F(CtlCommands, AFailedWriteOfTheResultsIsAFailure) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    const Outcome got = ctl({"get", kRoot + "Capabilities.MaxLineCount"}, full);
    std::fclose(full);
    EXPECT_EQ(got.rc, tr104ctl::kExitOutput);
    EXPECT_NE(got.err.find("the results could not be written"), std::string::npos) << got.err;
}

}  // namespace
