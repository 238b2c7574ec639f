// Address helpers. Expected values are built from the meaning of an address
// (inet_pton, htonl), never from byte pictures, so the tests hold on hosts of
// either byte order.
#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/capture.hpp"
#include "tr104/tr104.h"

namespace {

// The 32-bit network-order value of a dotted text, as inet_pton reads it.
unsigned int v4(const char* text) {
    // Starts at zero, so a text that inet_pton refuses fails the test and gives 0 rather than a
    // stray value.
    in_addr a{};
    EXPECT_EQ(inet_pton(AF_INET, text, &a), 1) << text;
    return a.s_addr;
}

// The record of an address text (IPv4 or IPv6) and prefix length.
CommIpAddr rec(const char* text, unsigned char prefix) {
    // Zeroes the whole record, including the reserved bytes and the 12 address bytes that IPv4
    // leaves unused. The memcmp checks below rely on this.
    CommIpAddr r{};
    r.ucPrefixLen = prefix;
    // IPv4 is tried first, and a text it refuses must then be IPv6. Type 1 marks IPv4 and type 2
    // IPv6.
    if (inet_pton(AF_INET, text, r.aAddr) == 1) {
        r.unType = 1;
    } else {
        EXPECT_EQ(inet_pton(AF_INET6, text, r.aAddr), 1) << text;
        r.unType = 2;
    }
    return r;
}

// The network-order mask of a prefix length, built bit by bit.
unsigned int maskOfBits(unsigned bits) {
    // Built in host order from the top bit down, then swapped once at the end: 20 bits give
    // 0xFFFFF000, which is 255.255.240.0. Needs bits <= 32, as the shift would go below zero at
    // 33.
    std::uint32_t host = 0;
    for (unsigned i = 0; i < bits; ++i) host |= 1u << (31 - i);
    return htonl(host);
}

// 0 means accepted and -1 refused. An empty text and a null pointer count as accepted, so a 0 does
// not prove that an address is present.
TEST(UtilAddress, CheckIpaddr) {
    struct Row {
        std::string text;
        int expected;
    };
    // Spaces around a number are skipped, but a tab, or a space between two digits, is refused.
    // Leading zeros may make a number longer than three digits, as in 0004, as long as its value
    // stays within 255.
    const std::vector<Row> rows = {
        {"192.168.1.1", 0},
        {" 192 . 168 .1. 1 ", 0},
        {"", 0},
        {"255.255.255.255", 0},
        {"010.0.0.1", 0},  // leading zeros read as decimal
        {"1.2.3.4" + std::string(13, ' '), 0},  // 20 characters
        {"1.2.3.4" + std::string(14, ' '), -1},  // 21: too long for an address
        {"1.2.3", -1},
        {"1.2.3.256", -1},
        {"1.2.3.4.5", -1},
        {"1.2.3.", -1},
        {".1.2.3", -1},
        {"1..2.3", -1},
        {"1.2. .3", -1},
        {"0x1.2.3.4", -1},
        {"1.2.3.4x", -1},
        {"1.2.3.-4", -1},
        {"1 2.3.4.5", -1},
        {"1.2.3.4\t", -1},
        {"1.2.3.0004", 0},
        {"1.2.3.99999999999", -1},
        {"voip.example.net", -1},
    };
    for (const Row& r : rows) EXPECT_EQ(check_ipaddr(r.text.c_str()), r.expected) << '"' << r.text << '"';
    EXPECT_EQ(check_ipaddr(nullptr), 0);
}

// Three results: 1 for an IPv4 address, 0 for a text taken as a host name, -1 for neither. Unlike
// check_ipaddr, it refuses empty and null input and does not skip a trailing space.
TEST(UtilAddress, VerifyIpValid) {
    struct Row {
        std::string text;
        int expected;
    };
    // A letter turns the text into a host name, so 10.0.0.x gives 0, while a broken address of
    // digits and dots such as 1.2.3 gives -1. Host names may have up to 68 characters. The
    // all-zero address is refused in each spelling, and so is 255.255.255.255.
    const std::vector<Row> rows = {
        {"192.168.1.1", 1},
        {"10.0.0.254", 1},
        {"sip.example.com", 0},
        {"10.0.0.x", 0},
        {std::string(68, 'h'), 0},
        {std::string(69, 'h'), -1},
        {"", -1},
        {"1.2.3", -1},
        {"1.2.3.4.", -1},
        {"1..2.3", -1},
        {"1.2.3.256", -1},
        {"255.255.255.255", -1},
        {"0.0.0.0", -1},
        {"00.0.0.000", -1},
        {"1.2.3.4 ", -1},
        {"1-2.3.4", -1},
    };
    for (const Row& r : rows) EXPECT_EQ(rvVerifyIpValid(r.text.c_str()), r.expected) << '"' << r.text << '"';
    EXPECT_EQ(rvVerifyIpValid(nullptr), -1);
}

TEST(UtilAddress, CheckIpValidTellsTheFamily) {
    struct Row {
        std::string text;
        int expected;
    };
    // The whole text must be one address: a trailing space or a /64 suffix gives 0, the same as a
    // host name. Only empty and null input give -1.
    const std::vector<Row> rows = {
        {"10.0.0.1", 1},
        {"::1", 2},
        {"fe80::1:2", 2},
        {"2001:db8::ffff:1.2.3.4", 2},
        {"1.2.3", 0},
        {"host", 0},
        {"1.2.3.4 ", 0},
        {"::1/64", 0},
        {"1:2:3:4:5:6:7:8:9", 0},
        {std::string(70, '1'), 0},
        {"", -1},
    };
    for (const Row& r : rows) EXPECT_EQ(CommCheckIpValid(r.text.c_str()), r.expected) << '"' << r.text << '"';
    EXPECT_EQ(CommCheckIpValid(nullptr), -1);
}

TEST(UtilAddress, TextToRecordAndBack) {
    struct Row {
        const char* in;
        unsigned char prefix;
        const char* canonical;  // the text the record prints as
    };
    const std::vector<Row> rows = {
        {"192.168.0.10", 24, "192.168.0.10"},
        {"010.000.000.001", 8, "10.0.0.1"},
        {"0.0.0.0", 0, "0.0.0.0"},
        {"2001:db8::1", 64, "2001:db8::1"},
        {"2001:0DB8:0:0:0:0:0:0001", 128, "2001:db8::1"},
    };
    for (const Row& r : rows) {
        CommIpAddr got;
        // Filled with a pattern first, so that a byte the function fails to write shows up in the
        // memcmp.
        std::memset(&got, 0xA5, sizeof got);
        ASSERT_EQ(CommGetIpValueByStr(&got, r.in, r.prefix), 1) << r.in;
        // Built from the canonical text because inet_pton may refuse leading zeros, as in
        // 010.000.000.001.
        const CommIpAddr want = rec(r.canonical, r.prefix);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << r.in;  // reserved bytes zero too

        // 46 bytes hold the longest IPv6 text with its terminator, the size of INET6_ADDRSTRLEN.
        char text[46];
        unsigned char prefix = 0;
        ASSERT_EQ(CommGetIpStrByValue(text, &prefix, &got, sizeof text), 1) << r.in;
        EXPECT_STREQ(text, r.canonical);
        EXPECT_EQ(prefix, r.prefix);
    }
}

TEST(UtilAddress, TextToRecordFaults) {
    CommIpAddr r = rec("1.2.3.4", 8);
    // Kept to show that a refused text leaves the caller's record as it was, with no half-written
    // address.
    const CommIpAddr before = r;
    {
        // This capture has its own block, so it is gone before the next one starts.
        tr104test::StdoutCapture cap;
        EXPECT_EQ(CommGetIpValueByStr(&r, "1.2.3", 8), 0);
        EXPECT_EQ(cap.stop(), "input error, ip type nor ipv4 or ipv6");
    }
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(CommGetIpValueByStr(nullptr, "1.2.3.4", 8), 0);
    EXPECT_EQ(CommGetIpValueByStr(&r, nullptr, 8), 0);
    // Each of the two calls prints the message once, so it appears twice in a row.
    EXPECT_EQ(cap.stop(), "input error, Addr or Str is NULL \rinput error, Addr or Str is NULL \r");
}

TEST(UtilAddress, RecordToTextIsBoundedAndTerminated) {
    const CommIpAddr r = rec("192.168.0.10", 24);
    struct Row {
        unsigned size;
        std::string text;
    };
    // The size includes the terminator. The address has 12 characters, so 13 holds it whole, 12
    // loses the last digit and 1 leaves just the terminator. A cut text still returns 1, so the
    // result does not tell the caller that it was shortened.
    const std::vector<Row> rows = {{13, "192.168.0.10"}, {12, "192.168.0.1"}, {5, "192."}, {1, ""}};
    for (const Row& row : rows) {
        // Four guard characters follow the stated size; the loop below checks that none was
        // overwritten.
        std::vector<char> out(row.size + 4, '#');
        unsigned char prefix = 0;
        EXPECT_EQ(CommGetIpStrByValue(out.data(), &prefix, &r, row.size), 1) << row.size;
        EXPECT_EQ(std::string(out.data()), row.text) << row.size;
        EXPECT_EQ(prefix, 24);
        for (std::size_t i = row.size; i < out.size(); ++i) EXPECT_EQ(out[i], '#') << row.size;
    }
    char untouched[4] = {'#', '#', '#', '#'};
    unsigned char prefix = 0;
    // With size 0 there is no room even for a terminator, so the buffer stays untouched, yet the
    // prefix is still delivered and the call succeeds.
    EXPECT_EQ(CommGetIpStrByValue(untouched, &prefix, &r, 0), 1);
    EXPECT_EQ(untouched[0], '#');
    EXPECT_EQ(prefix, 24);

    CommIpAddr bad = r;
    // 3 is neither of the two known types, so the call must fail although both output pointers are
    // valid.
    bad.unType = 3;
    char text[46];
    EXPECT_EQ(CommGetIpStrByValue(text, &prefix, &bad, sizeof text), 0);

    tr104test::StdoutCapture cap;
    EXPECT_EQ(CommGetIpStrByValue(nullptr, &prefix, &r, 46), 0);
    EXPECT_EQ(CommGetIpStrByValue(text, nullptr, &r, 46), 0);
    EXPECT_EQ(CommGetIpStrByValue(text, &prefix, nullptr, 46), 0);
    EXPECT_EQ(cap.stop(), "input data errpr\rinput data errpr\rinput data errpr\r");
}

TEST(UtilAddress, DottedTextAndValue) {
    for (const char* text : {"0.0.0.0", "1.2.3.4", "192.168.100.254", "255.255.255.255", "10.0.0.1"}) {
        char out[16];  // the documented size; the longest text fills it exactly
        EXPECT_EQ(CommIpAddrUnIntToStr(v4(text), out), 0);
        EXPECT_STREQ(out, text);
        EXPECT_EQ(CommIpAddrStrToUnInt(text), v4(text)) << text;
    }
    // Leading zeros are decimal, never octal.
    EXPECT_EQ(CommIpAddrStrToUnInt("010.0.0.01"), v4("10.0.0.1"));
    // Stricter than check_ipaddr: spaces and the empty text are refused here. The short form
    // 127.1, which inet_aton accepts, is refused as well.
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "0x7f.0.0.1", " 1.2.3.4", "1.2.3.4 ", "1.2..4",
                            "127.1"})
        EXPECT_EQ(CommIpAddrStrToUnInt(bad), 0xFFFFFFFFu) << '"' << bad << '"';
    EXPECT_EQ(CommIpAddrStrToUnInt(nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(CommIpAddrUnIntToStr(v4("1.2.3.4"), nullptr), -1);
}

TEST(UtilAddress, MasksAndPrefixLengths) {
    // Covers both ends: 0 bits must give an empty mask and 32 bits a full one, where a plain
    // 32-bit shift by the full width would be undefined.
    for (unsigned bits = 0; bits <= 32; ++bits) {
        // A start value that is no valid mask, so a call that returns 0 without writing is
        // noticed. The 99 below does the same for the bit count.
        unsigned int mask = 12345;
        ASSERT_EQ(CommIpMaskFromBitToUnInt(&mask, bits), 0) << bits;
        EXPECT_EQ(mask, maskOfBits(bits)) << bits;
        unsigned int back = 99;
        ASSERT_EQ(CommIpMaskFromUnIntToBit(&back, mask), 0);
        EXPECT_EQ(back, bits);
    }
    unsigned int mask = 0;
    ASSERT_EQ(CommIpMaskFromBitToUnInt(&mask, 24), 0);
    EXPECT_EQ(mask, v4("255.255.255.0"));
    // 276 is 0x114, and its low byte 0x14 is 20.
    ASSERT_EQ(CommIpMaskFromBitToUnInt(&mask, 256 + 20), 0);  // only the low 8 bits count
    EXPECT_EQ(mask, v4("255.255.240.0"));
    mask = 7;
    // 33 fits in 8 bits, so it is not reduced but refused, and the caller's mask keeps its 7.
    EXPECT_EQ(CommIpMaskFromBitToUnInt(&mask, 33), -1);
    EXPECT_EQ(mask, 7u);
    EXPECT_EQ(CommIpMaskFromBitToUnInt(nullptr, 8), -1);

    unsigned int bits = 0;
    ASSERT_EQ(CommIpMaskFromUnIntToBit(&bits, v4("255.255.255.0")), 0);
    EXPECT_EQ(bits, 24u);
    // The lowest set bit is bit 8 in host order, so the length is 32 - 8 = 24. The gap in the
    // second byte goes unnoticed, and the result matches that of 255.255.255.0.
    ASSERT_EQ(CommIpMaskFromUnIntToBit(&bits, v4("255.0.255.0")), 0);  // counted from the lowest set bit
    EXPECT_EQ(bits, 24u);
    EXPECT_EQ(CommIpMaskFromUnIntToBit(nullptr, 0), -1);
}

TEST(UtilAddress, Ip4AndRecord) {
    CommIpAddr r;
    std::memset(&r, 0xA5, sizeof r);
    ASSERT_EQ(CommGetIpAddrFromIp4(&r, v4("172.16.5.4"), v4("255.255.240.0")), 0);
    const CommIpAddr want = rec("172.16.5.4", 20);
    EXPECT_EQ(std::memcmp(&r, &want, sizeof r), 0);

    unsigned int addr = 0;
    unsigned int mask = 0;
    ASSERT_EQ(CommGetIp4FromIpAddr(&addr, &mask, r), 0);
    EXPECT_EQ(addr, v4("172.16.5.4"));
    EXPECT_EQ(mask, v4("255.255.240.0"));

    // An IPv6 record is not reported as an error: the call returns 0 and sets both outputs to all
    // ones, so the caller has to look at the values.
    ASSERT_EQ(CommGetIp4FromIpAddr(&addr, &mask, rec("2001:db8::1", 64)), 0);
    EXPECT_EQ(addr, 0xFFFFFFFFu);
    EXPECT_EQ(mask, 0xFFFFFFFFu);

    EXPECT_EQ(CommGetIp4FromIpAddr(nullptr, &mask, r), -1);
    EXPECT_EQ(CommGetIp4FromIpAddr(&addr, nullptr, r), -1);
    EXPECT_EQ(CommGetIpAddrFromIp4(nullptr, 0, 0), -1);
}

TEST(UtilAddress, CopyAndCompare) {
    CommIpAddr src = rec("2001:db8::7", 48);
    // A mark in a reserved byte. The copy must hold zero there, as the expected record does, so
    // this is not a plain copy of all bytes.
    src.aReserved[1] = 9;
    CommIpAddr dst;
    std::memset(&dst, 0xA5, sizeof dst);
    ASSERT_EQ(CommIpAddrCopy(&dst, &src), 1);
    const CommIpAddr want = rec("2001:db8::7", 48);
    EXPECT_EQ(std::memcmp(&dst, &want, sizeof dst), 0);
    EXPECT_EQ(CommIpAddrCompare(&dst, &src), 1);  // reserved bytes do not count

    CommIpAddr other = dst;
    // Changes the lowest bit of the last byte, from 7 to 6, to show that the comparison reaches
    // the end of the 16 address bytes.
    other.aAddr[15] ^= 1;
    EXPECT_EQ(CommIpAddrCompare(&dst, &other), 0);
    other = dst;
    // Prefix length and type each count on their own: the address bytes are equal in this case and
    // the next.
    other.ucPrefixLen = 47;
    EXPECT_EQ(CommIpAddrCompare(&dst, &other), 0);
    other = dst;
    other.unType = 1;
    EXPECT_EQ(CommIpAddrCompare(&dst, &other), 0);

    EXPECT_EQ(CommIpAddrCopy(nullptr, &src), 0);
    EXPECT_EQ(CommIpAddrCopy(&dst, nullptr), 0);

    char expected[128];
    // The text of %p depends on the platform, above all for a null pointer, so the expected line
    // is formatted with the same conversion.
    std::snprintf(expected, sizeof expected, "\n input error, pDstAddr = %p, pSrcAddr = %p\n",
                  static_cast<void*>(&dst), static_cast<void*>(nullptr));
    tr104test::StdoutCapture cap;
    EXPECT_EQ(CommIpAddrCompare(&dst, nullptr), 0);
    EXPECT_EQ(cap.stop(), expected);
}

// The prefix length of the subnet decides how many leading bits are compared. With /25, 129 (0x81)
// shares the top bit of 128 (0x80), but 127 (0x7F) does not.
TEST(UtilAddress, SameSubnet) {
    struct Row {
        CommIpAddr addr;
        CommIpAddr subnet;
        int expected;
        const char* what;
    };
    const std::vector<Row> rows = {
        {rec("192.168.1.77", 0), rec("192.168.1.0", 24), 1, "inside /24"},
        {rec("192.168.2.1", 0), rec("192.168.1.0", 24), 0, "outside /24"},
        {rec("192.168.1.129", 0), rec("192.168.1.128", 25), 1, "inside /25"},
        {rec("192.168.1.127", 0), rec("192.168.1.128", 25), 0, "outside /25 by the bit inside a byte"},
        {rec("10.1.2.3", 0), rec("99.0.0.0", 0), 1, "a /0 holds everything"},
        {rec("10.1.2.3", 0), rec("10.1.2.3", 200), 1, "an IPv4 prefix above 32 is the whole address"},
        {rec("10.1.2.4", 0), rec("10.1.2.3", 200), 0, "... and differs"},
        {rec("2001:db8:5::1", 0), rec("2001:db8::", 32), 1, "inside IPv6 /32"},
        {rec("2001:db9::1", 0), rec("2001:db8::", 32), 0, "outside IPv6 /32"},
        {rec("2001:db8::1", 0), rec("2001:db8::1", 128), 1, "same /128"},
        {rec("2001:db8::1", 0), rec("2001:db8::", 128), 0, "last bit differs"},
        {rec("2001:db8::1", 0), rec("2001:db8::", 255), 0, "an IPv6 prefix above 128 is capped"},
        {rec("10.0.0.1", 8), rec("::1", 0), 1, "the IPv6 loopback takes everything"},
        {rec("10.0.0.1", 0), rec("a00::", 8), 0, "IPv4 is no member of an IPv6 subnet"},
    };
    for (const Row& r : rows) EXPECT_EQ(CommIpAddrInSameSubnet(r.addr, r.subnet), r.expected) << r.what;
}

TEST(UtilAddress, RecordDumps) {
    const CommIpAddr r = rec("2001:db8::1", 64);
    {
        tr104test::StdoutCapture cap;
        CommIpv6AddrPrint(&r, "wan");
        CommIpv6StrPrint(&r, "wan");
        EXPECT_EQ(cap.stop(), "");  // silent unless the test switch is on
    }
    std::string bytes;
    // All 16 address bytes are printed, each as two hex digits with a colon after it, the last one
    // included.
    for (unsigned char b : r.aAddr) {
        char one[8];
        std::snprintf(one, sizeof one, "0x%02x:", b);
        bytes += one;
    }
    // The name is right-aligned in 20 columns: 17 spaces and the three letters of wan.
    const std::string label = std::string(17, ' ') + "wan";
    // The switch is a global, so it is set back to 0 once the output is taken; otherwise later
    // dumps in this process would print too.
    nIpv6TestFlag = 1;
    tr104test::StdoutCapture cap;
    CommIpv6AddrPrint(&r, "wan");
    CommIpv6StrPrint(&r, "wan");
    const std::string out = cap.stop();
    nIpv6TestFlag = 0;
    EXPECT_EQ(out, "\r\n" + label + " address:" + bytes + " mask:  64 type:   2\r\n" + "\r\n" + label +
                       "  ip address: 2001:db8::1 mask:  64 type:   2\r\n");

    // The switch is off again, yet null pointers are still reported. Both functions print the same
    // text, which names CommIpv6AddrPrint even when CommIpv6StrPrint was called.
    tr104test::StdoutCapture nulls;
    CommIpv6AddrPrint(nullptr, "wan");
    CommIpv6StrPrint(&r, nullptr);
    EXPECT_EQ(nulls.stop(),
              "CommIpv6AddrPrint: address pointer is null \rCommIpv6AddrPrint: address pointer is null \r");
}

TEST(UtilAddress, Stubs) {
    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    const CommIpAddr r = rec("10.0.0.1", 24);
    // Success here does not mean that an address was found: the call returns 0 and leaves the
    // caller's bytes as they were.
    EXPECT_EQ(CommGetMacFromIp(mac, &r), 0);
    EXPECT_EQ(mac[0], 1);
    EXPECT_EQ(mac[5], 6);
    EXPECT_EQ(CommGetMacFromIp(nullptr, &r), -1);
    EXPECT_EQ(nat_nd6_lookup_cmd(), -1);
}

TEST(UtilAddress, SocketCloseExec) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Clears the flag first, so that finding it set afterwards can only be the work of the call
    // under test.
    ASSERT_EQ(fcntl(fds[0], F_SETFD, 0), 0);
    EXPECT_EQ(CommSocketSetCloseExec(fds[0]), 0);
    EXPECT_NE(fcntl(fds[0], F_GETFD) & FD_CLOEXEC, 0);
    close(fds[0]);
    close(fds[1]);
    // Nothing is opened between the close and this call, so the number does not refer to another
    // descriptor and the call has to fail.
    EXPECT_EQ(CommSocketSetCloseExec(fds[0]), -1);  // closed by now
    EXPECT_EQ(CommSocketSetCloseExec(-1), -1);
}

}  // namespace
