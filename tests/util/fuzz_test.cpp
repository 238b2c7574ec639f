// Random and odd inputs for the parsers. Every input sits in a heap block of
// its exact size, so under AddressSanitizer a read or write past the text (or
// past the stated length for the length-bounded helpers) stops the test.
// Besides staying in bounds, each helper must keep a few plain invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/capture.hpp"
#include "tr104/tr104.h"

namespace {

// Hands out the fixed texts once each, then random ones. Texts and numbers come from one seeded
// engine, so adding, dropping or moving a next() or pick() call changes all the random input after
// it.
class Inputs {
public:
    explicit Inputs(unsigned seed) : rng_(seed) {
        std::string every;
        // Starts at 1 because a NUL would end the text early for functions that take a C string.
        for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
        fixed_ = {every,
                  std::string(1000, '9'),
                  std::string(1000, '.'),
                  std::string(1000, ' '),
                  std::string(500, ',') + "1",
                  "0~65535,0~65535,65535~0",
                  "255.255.255.255.255.255.255.255.255.255",
                  std::string(300, '0') + "1.2.3.4",
                  std::string(64, ':'),
                  "\r\r\r\n\n \r\n \r"};
    }

    // Fixed odd texts first, then texts without NULs: arbitrary bytes, or
    // bytes from the parsers' own vocabulary, short or long.
    std::string next() {
        if (used_ < fixed_.size()) return fixed_[used_++];
        static const char kVocabulary[] = "0123456789.....~~,,,   \r\n\t:abcdefxX-";
        // About one text in four may reach 399 characters; the others stay at 23 or fewer. Both
        // ranges begin at 0, so empty texts occur too.
        const std::size_t len = pick(4) == 0 ? pick(400) : pick(24);
        std::string s(len, ' ');
        const bool raw = pick(3) == 0;
        // Raw bytes run from 1 to 255, never NUL. The - 1 keeps the vocabulary's own terminator
        // from being drawn.
        for (char& c : s)
            c = raw ? static_cast<char>(1 + pick(255)) : kVocabulary[pick(sizeof kVocabulary - 1)];
        return s;
    }
    // Gives 0 to n - 1, both included. n must be at least 1, since 0 - 1 wraps to the largest
    // size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

private:
    std::mt19937 rng_;
    std::vector<std::string> fixed_;
    std::size_t used_ = 0;
};

// A terminated copy in a block of exactly size() + 1 bytes.
std::unique_ptr<char[]> exact(const std::string& s) {
    std::unique_ptr<char[]> p(new char[s.size() + 1]);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    return p;
}

// An unterminated copy in a block of exactly size() bytes.
std::unique_ptr<char[]> unterminated(const std::string& s) {
    std::unique_ptr<char[]> p(new char[s.size()]);
    if (!s.empty()) std::memcpy(p.get(), s.data(), s.size());
    return p;
}

// Leaves the characters not in drop, in their order, so two texts can be compared while ignoring
// blanks. A NUL in s goes too, because strchr also finds the terminator of drop.
std::string without(const std::string& s, const char* drop) {
    std::string out;
    for (char c : s)
        if (std::strchr(drop, c) == nullptr) out += c;
    return out;
}

TEST(UtilFuzz, ParsersStayInBoundsAndKeepInvariants) {
    Inputs in(20240611);
    tr104test::StdoutCapture quiet;  // the SDP clean-up and the faults print
    for (int round = 0; round < 4000; ++round) {
        const std::string s = in.next();
        const auto text = exact(s);

        const int check = check_ipaddr(text.get());
        ASSERT_TRUE(check == 0 || check == -1);
        const int verify = rvVerifyIpValid(text.get());
        ASSERT_TRUE(verify >= -1 && verify <= 1);
        const int family = CommCheckIpValid(text.get());
        ASSERT_TRUE(family >= -1 && family <= 2);
        if (family == 1) {
            // A strict dotted text is one for check_ipaddr too, and its value round-trips.
            ASSERT_EQ(check, 0) << s;
            char back[16];
            ASSERT_EQ(CommIpAddrUnIntToStr(CommIpAddrStrToUnInt(text.get()), back), 0);
            ASSERT_EQ(CommIpAddrStrToUnInt(back), CommIpAddrStrToUnInt(text.get())) << s;
        }
        CommIpAddr rec{};
        const int filled = CommGetIpValueByStr(&rec, text.get(), static_cast<unsigned char>(in.pick(256)));
        // The record must be filled exactly when the text was classed as 1 or 2, so the two
        // functions have to agree on what is valid.
        ASSERT_EQ(filled == 1, family == 1 || family == 2) << s;

        validDecimal(text.get());
        rvValidDecimal(text.get());
        stricmp(text.get(), exact(in.next()).get());
        ASSERT_EQ(stricmp(text.get(), text.get()), 0);

        {
            // Works on a fresh copy because the helper edits in place, and the later steps still
            // need the original text.
            auto t = exact(s);
            delete_space_from_string(t.get());
            ASSERT_LE(std::strlen(t.get()), s.size());
        }
        {
            auto t = exact(s);
            const int n = rvGetNumberFromStr(t.get());
            ASSERT_EQ(static_cast<std::size_t>(n), std::strlen(t.get()));
        }
        {
            std::unique_ptr<unsigned char[]> out(new unsigned char[s.size() / 2 + 1]);
            rvConvertStrToHexs(text.get(), out.get());
        }
        {
            // The buffer holds 256 bytes: the most any fill may use.
            std::unique_ptr<char[]> t(new char[256]);
            // Cut to 255 characters so that the terminator still fits in the 256-byte block.
            const std::string head = s.substr(0, std::min<std::size_t>(s.size(), 255));
            std::memcpy(t.get(), head.c_str(), head.size() + 1);
            // Runs from -100 to 499, which covers negative widths, widths shorter than the text
            // and widths beyond the 255 limit.
            const int width = static_cast<int>(in.pick(600)) - 100;
            rvFillStringWithChar(t.get(), static_cast<char>(in.pick(256)), width, static_cast<int>(in.pick(2)));
        }
        {
            // Length-bounded helpers get no terminator at all.
            auto t = unterminated(s);
            rvSkipAllRedundantSpace(t.get(), static_cast<int>(s.size()));
            // Blanks may be moved or squeezed, but the other characters must all survive in order:
            // "a  b" may become "a b ", and both reduce to "ab".
            ASSERT_EQ(without(std::string(t.get(), s.size()), " "), without(s, " "));
        }
        {
            auto t = unterminated(s);
            // Switches the printing on in about one round in 50. It is a global, so it goes back
            // to 0 right after the call.
            sdpMdy = static_cast<int>(in.pick(50) == 0);
            rvSkipAllInvalidSpaceInSdp(t.get(), static_cast<int>(s.size()));
            sdpMdy = 0;
            // Carriage returns and line feeds are left out of the comparison as well, since this
            // clean-up may remove whole line ends.
            ASSERT_EQ(without(std::string(t.get(), s.size()), " \r\n"), without(s, " \r\n"));
        }
        {
            auto t = exact(s);
            const int capacity = static_cast<int>(in.pick(40));
            std::unique_ptr<unsigned short[]> out(new unsigned short[static_cast<std::size_t>(capacity) + 1]);
            const int min = static_cast<int>(in.pick(20));
            // At least min, and at most 19 + 69999 = 70018, so some ranges pass 65535, the largest
            // value an unsigned short output can hold.
            const int max = min + static_cast<int>(in.pick(70000));
            // Starts out of range, so the check for at least 0 also proves that the function set
            // it on every return code.
            int count = -1;
            const int rc = rvResolveNumList(t.get(), min, max, capacity, out.get(), &count);
            ASSERT_TRUE(rc == 1 || rc == -1 || rc == -2 || rc == -4 || rc == -5) << s;
            ASSERT_GE(count, 0);
            ASSERT_LE(count, capacity);
            if (rc == 1) {
                for (int i = 0; i < count; ++i) ASSERT_TRUE(out[i] >= min && out[i] <= max) << s;
            }
        }
    }
}

TEST(UtilFuzz, RecordsToTextStayInBounds) {
    Inputs in(7);
    for (int round = 0; round < 4000; ++round) {
        CommIpAddr rec;
        auto* raw = reinterpret_cast<unsigned char*>(&rec);
        // Overwrites the whole record with random bytes; access through unsigned char is allowed
        // for an object of any type.
        for (std::size_t i = 0; i < sizeof rec; ++i) raw[i] = static_cast<unsigned char>(in.pick(256));
        // Set after the random fill so that 1 and 2, the types that give a text, turn up in about
        // half the rounds, with 0 and 3 as the refused ones.
        rec.unType = static_cast<unsigned>(in.pick(4));
        const unsigned size = static_cast<unsigned>(in.pick(60));
        std::unique_ptr<char[]> out(new char[size]);
        unsigned char prefix = 0;
        const int rc = CommGetIpStrByValue(out.get(), &prefix, &rec, size);
        // The result depends on the type alone, even when size is 0 or too small for the full
        // address.
        ASSERT_EQ(rc, rec.unType == 1 || rec.unType == 2 ? 1 : 0);
        // With size 0 there is no byte to hold a terminator, so strlen may not look at the block.
        if (rc == 1 && size > 0) {
            ASSERT_LT(std::strlen(out.get()), size);
        }

        CommIpAddr other;
        // Here the type stays random as well, so the two calls below must cope with arbitrary type
        // values.
        for (std::size_t i = 0; i < sizeof other; ++i)
            reinterpret_cast<unsigned char*>(&other)[i] = static_cast<unsigned char>(in.pick(256));
        const int same = CommIpAddrInSameSubnet(rec, other);
        ASSERT_TRUE(same == 0 || same == 1);
        unsigned int addr = 0;
        unsigned int mask = 0;
        ASSERT_EQ(CommGetIp4FromIpAddr(&addr, &mask, other), 0);
    }
}

}  // namespace
