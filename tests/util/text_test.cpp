// Text helpers: comparison, digit checks, trimming, padding, white space
// clean-up and number lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/capture.hpp"
#include "tr104/tr104.h"

namespace {

// A writable copy of a text in a buffer of its exact size (plus terminator),
// so that any write past the text lands outside the allocation.
std::vector<char> buffer(const std::string& s) {
    std::vector<char> v(s.begin(), s.end());
    v.push_back('\0');
    return v;
}

TEST(UtilText, StricmpOrdersCaseBlind) {
    struct Row {
        const char* a;
        const char* b;
        int expected;
    };
    const std::vector<Row> rows = {
        {"SIP", "sip", 0},
        {"", "", 0},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {"G711A", "g711u", 'a' - 'u'},
        {"z", "A", 'z' - 'a'},
        // Only ASCII letters fold: '[' and '{' differ by the case bit but are no letters.
        {"A[", "a{", '[' - '{'},
        // Bytes above 0x7F compare as unsigned char and do not fold.
        {"\xC4", "\xE4", 0xC4 - 0xE4},
        {"\xFF", "a", 0xFF - 'a'},
    };
    for (const Row& r : rows) EXPECT_EQ(stricmp(r.a, r.b), r.expected) << r.a << " vs " << r.b;
    EXPECT_EQ(stricmp(nullptr, "a"), -1);
    EXPECT_EQ(stricmp("a", nullptr), -1);
    EXPECT_EQ(stricmp(nullptr, nullptr), -1);
}

TEST(UtilText, DecimalChecks) {
    struct Row {
        const char* text;
        int plain;
        int signedOk;
    };
    const std::vector<Row> rows = {
        {"", 1, 1},     {"0123456789", 1, 1}, {"-12", 0, 1}, {"-", 0, 1},   {"1-2", 0, 0},
        {"--1", 0, 0},  {" 1", 0, 0},         {"12a", 0, 0}, {"+1", 0, 0},  {"1.5", 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(validDecimal(r.text), r.plain) << r.text;
        EXPECT_EQ(rvValidDecimal(r.text), r.signedOk) << r.text;
    }
    EXPECT_EQ(validDecimal(nullptr), 0);
    EXPECT_EQ(rvValidDecimal(nullptr), 0);
}

TEST(UtilText, DeleteSpaceTrimsBlanksOnly) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"  a b  ", "a b"}, {"", ""}, {"    ", ""}, {"x", "x"}, {" x", "x"}, {"x ", "x"},
        {"\ta\t", "\ta\t"},  // a tab is no blank
    };
    for (const auto& [in, out] : rows) {
        auto buf = buffer(in);
        delete_space_from_string(buf.data());
        EXPECT_STREQ(buf.data(), out.c_str()) << '"' << in << '"';
    }
    delete_space_from_string(nullptr);
}

TEST(UtilText, GetNumberKeepsDigitsInOrder) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"+86 (10) 5555-0100", "861055550100"}, {"a1b2c3", "123"}, {"", ""}, {"abc", ""}, {"007", "007"},
    };
    for (const auto& [in, out] : rows) {
        auto buf = buffer(in);
        EXPECT_EQ(rvGetNumberFromStr(buf.data()), static_cast<int>(out.size())) << in;
        EXPECT_STREQ(buf.data(), out.c_str()) << in;
    }
    EXPECT_EQ(rvGetNumberFromStr(nullptr), 0);
}

TEST(UtilText, ConvertStrToHexs) {
    struct Row {
        const char* text;
        int rc;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Row> rows = {
        {"0aFf10", 1, {0x0a, 0xff, 0x10}},
        {"", 1, {}},
        {"zz1g", 1, {0x00, 0x10}},  // a non-hex character counts as 0
        {"abc", 0, {}},
    };
    for (const Row& r : rows) {
        // Room for what the text may give, plus guard bytes that must stay.
        std::vector<unsigned char> out(std::strlen(r.text) / 2 + 4, 0xEE);
        EXPECT_EQ(rvConvertStrToHexs(r.text, out.data()), r.rc) << r.text;
        for (std::size_t i = 0; i < r.bytes.size(); ++i) EXPECT_EQ(out[i], r.bytes[i]) << r.text << " @" << i;
        for (std::size_t i = r.bytes.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << r.text << " @" << i;
    }
    unsigned char out[2];
    EXPECT_EQ(rvConvertStrToHexs(nullptr, out), 0);
    EXPECT_EQ(rvConvertStrToHexs("00", nullptr), 0);
}

TEST(UtilText, FillStringWithChar) {
    struct Row {
        std::string text;
        char fill;
        int width;
        int left;
        int rc;
        std::string expected;
    };
    const std::string long254(254, 'a');
    const std::string long255(255, 'a');
    const std::vector<Row> rows = {
        {"12", '0', 5, 1, 1, "00012"},
        {"12", '*', 4, 0, 1, "12**"},
        {"", '-', 3, 0, 1, "---"},
        {"abc", 'x', 3, 1, 1, "abc"},
        {"abc", 'x', -7, 0, 1, "abc"},
        {"ab", 'x', 255, 0, 1, "ab" + std::string(253, 'x')},
        {long254, 'b', 255, 1, 1, "b" + long254},
        {"ab", 'x', 256, 0, 0, "ab"},      // never wider than 255
        {"ab", '\0', 4, 1, 0, "ab"},       // a NUL is no fill
        {long255, 'b', 300, 0, 0, long255},  // too long a text to pad
    };
    for (const Row& r : rows) {
        // Width + 1 bytes are all the function may use; guards sit behind them.
        const std::size_t room = std::max<std::size_t>(r.text.size(), r.width > 0 ? r.width : 0) + 1;
        std::vector<char> buf(room + 8, '#');
        std::memcpy(buf.data(), r.text.c_str(), r.text.size() + 1);
        EXPECT_EQ(rvFillStringWithChar(buf.data(), r.fill, r.width, r.left), r.rc) << r.text << "/" << r.width;
        EXPECT_EQ(std::string(buf.data()), r.expected) << r.text << "/" << r.width;
        for (std::size_t i = room; i < buf.size(); ++i) EXPECT_EQ(buf[i], '#') << r.text << "/" << r.width;
    }
    EXPECT_EQ(rvFillStringWithChar(nullptr, 'x', 4, 0), 0);
}

TEST(UtilText, SkipAllRedundantSpace) {
    struct Row {
        std::string in;  // every byte, NULs included, is part of the region
        int length;
        std::string out;
    };
    const std::vector<Row> rows = {
        {"a  b   c", 8, "a b c   "},
        {"   ", 3, "   "},
        {" a ", 3, " a "},
        {"ab", 2, "ab"},
        {std::string("a  b\0", 5), 5, std::string("a b\0 ", 5)},
        {"  x  y", 4, " x   y"},  // bytes past the length stay
        {"a  b", 0, "a  b"},
        {"a  b", -3, "a  b"},
    };
    for (const Row& r : rows) {
        std::vector<char> buf(r.in.begin(), r.in.end());  // no terminator
        rvSkipAllRedundantSpace(buf.data(), r.length);
        EXPECT_EQ(std::string(buf.begin(), buf.end()), r.out) << '"' << r.in << "\" " << r.length;
    }
    rvSkipAllRedundantSpace(nullptr, 4);
}

TEST(UtilText, SkipAllInvalidSpaceInSdp) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"v=0\r\n\r\no=x", "v=0\r\no=x  "},
        {"a   b", "a b  "},
        {"a \r\n b", "a\r\nb  "},      // a line end wins over blanks
        {"a\n\r\nb", "a\nb  "},        // the run's first line end stays
        {"a \n\n x", "a\nx   "},
        {"a\rb", "a\rb"},               // a lone carriage return is no white space
        {"a \r", "a \r"},               // neither is one at the end of the region
        {"  ", "  "},
        {"c=IN IP4 10.0.0.1\r\n", "c=IN IP4 10.0.0.1\r\n"},
    };
    for (const auto& [in, out] : rows) {
        std::vector<char> buf(in.begin(), in.end());  // no terminator
        rvSkipAllInvalidSpaceInSdp(buf.data(), static_cast<int>(buf.size()));
        EXPECT_EQ(std::string(buf.begin(), buf.end()), out) << testing::PrintToString(in);
    }
    rvSkipAllInvalidSpaceInSdp(nullptr, 3);
}

TEST(UtilText, SdpCleanUpPrintsOnlyWhenSwitchedOn) {
    char buf[4] = {'a', ' ', ' ', 'b'};  // unterminated: printing must stop at the length
    {
        tr104test::StdoutCapture cap;
        rvSkipAllInvalidSpaceInSdp(buf, 4);
        EXPECT_EQ(cap.stop(), "");
    }
    std::memcpy(buf, "a  b", 4);
    sdpMdy = 1;
    tr104test::StdoutCapture cap;
    rvSkipAllInvalidSpaceInSdp(buf, 4);
    const std::string out = cap.stop();
    sdpMdy = 0;
    EXPECT_EQ(out, "before= a  b\r\nafter= a b \r\n");
}

TEST(UtilText, ResolveNumList) {
    struct Row {
        std::string text;
        int min;
        int max;
        int capacity;
        int rc;
        std::vector<unsigned short> values;
    };
    const std::vector<Row> rows = {
        {"1,3~5", 1, 10, 10, 1, {1, 3, 4, 5}},
        {" 2 , 7 ~ 9 ", 1, 10, 10, 1, {2, 7, 8, 9}},
        {"1,,2,", 1, 10, 10, 1, {1, 2}},
        {"", 1, 10, 10, 1, {}},
        {"  ", 1, 10, 10, 1, {}},
        {"4~4", 1, 10, 10, 1, {4}},
        {"1~10", 1, 10, 3, 1, {1, 2, 3}},
        {"0~65535", 0, 65535, 4, 1, {0, 1, 2, 3}},
        {"65535", 0, 100000, 2, 1, {65535}},
        {"5,1", 1, 10, 0, 1, {}},
        // Faults are found after the output is full, and count tells what was written.
        {"1~3,x", 1, 10, 2, -1, {1, 2}},
        {"2,a", 1, 10, 10, -1, {2}},
        {"1 2", 1, 10, 10, -1, {}},
        {"-1", -5, 10, 10, -1, {}},
        {"~3", 1, 10, 10, -1, {}},
        {"x~3", 1, 10, 10, -1, {}},
        {"11", 1, 10, 10, -2, {}},
        {"0", 1, 10, 10, -2, {}},
        {"99999999999999999999", 0, 2147483647, 10, -2, {}},
        {"65536", 0, 70000, 10, -2, {}},
        {"3~", 1, 10, 10, -4, {}},
        {"3~x", 1, 10, 10, -4, {}},
        {"3~4~5", 1, 10, 10, -4, {}},
        {"5~3", 1, 10, 10, -5, {}},
        {"0~3", 1, 10, 10, -5, {}},
        {"3~11", 1, 10, 10, -5, {}},
        {"11~12", 1, 10, 10, -5, {}},
        {"0~70000", 0, 100000, 10, -5, {}},
    };
    for (const Row& r : rows) {
        auto text = buffer(r.text);
        std::vector<unsigned short> out(static_cast<std::size_t>(r.capacity) + 2, 0xBEEF);
        int count = -99;
        EXPECT_EQ(rvResolveNumList(text.data(), r.min, r.max, r.capacity, out.data(), &count), r.rc) << r.text;
        ASSERT_EQ(count, static_cast<int>(r.values.size())) << r.text;
        for (std::size_t i = 0; i < r.values.size(); ++i) EXPECT_EQ(out[i], r.values[i]) << r.text << " @" << i;
        for (std::size_t i = r.values.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0xBEEF) << r.text << " @" << i;
    }
}

TEST(UtilText, ResolveNumListArguments) {
    char text[] = "7,8";
    unsigned short out[4];
    int count = -1;
    EXPECT_EQ(rvResolveNumList(text, 1, 10, 4, out, &count), 1);
    EXPECT_STREQ(text, "7");  // split in place
    EXPECT_EQ(rvResolveNumList(nullptr, 1, 10, 4, out, &count), -1);
    EXPECT_EQ(count, 0);
    char text2[] = "1";
    EXPECT_EQ(rvResolveNumList(text2, 1, 10, 4, out, nullptr), -1);
    EXPECT_EQ(rvResolveNumList(text2, 1, 10, 4, nullptr, &count), -1);
    EXPECT_EQ(rvResolveNumList(text2, 1, 10, 0, nullptr, &count), 1);
    EXPECT_EQ(count, 0);
}

}  // namespace
