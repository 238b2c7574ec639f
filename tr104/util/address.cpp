// Address helpers: dotted IPv4 checks, conversions between texts, 32-bit
// values and address records, masks and prefix lengths, and record dumps.
//
// 32-bit IPv4 values are in network byte order. Arithmetic on them is done in
// host order between ntohl and htonl; a value is moved to or from the bytes of
// a record with memcpy, which keeps the network order whatever the host.
#include <arpa/inet.h>
#include <fcntl.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tr104/tr104.h"
#include "tr104/util/ascii.hpp"

// Texts, 32-bit values and CommIpAddr records are converted into one another here, with two
// private parsers underneath. Dotted text goes through parseDotted; readAddress tries that first,
// falls back to inet_pton for IPv6 and yields the record type, while formatAddress goes the other
// way. Return conventions differ between the exported functions: some give 1 for success and 0 for
// failure, others 0 and -1, so check each before use. The record layout is pinned because the
// functions copy and compare the address bytes directly. The two record dumps share nIpv6TestFlag
// as their switch.
static_assert(sizeof(CommIpAddr) == 24, "the address record is 24 bytes");
static_assert(offsetof(CommIpAddr, aAddr) == 4, "the address follows the type");
static_assert(offsetof(CommIpAddr, ucPrefixLen) == 20, "the prefix length is at offset 20");

namespace {

using tr104::ascii::isBlank;
using tr104::ascii::isDigit;

constexpr unsigned kTypeIpv4 = 1;
constexpr unsigned kTypeIpv6 = 2;
constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;

// check_ipaddr looks at texts of at most this many characters.
constexpr std::size_t kCheckIpLimit = 20;
// rvVerifyIpValid refuses texts of this many characters or more.
constexpr std::size_t kVerifyIpLimit = 69;
// Longest address text read as IPv4 or IPv6, plus one.
constexpr std::size_t kAddrTextLimit = 64;
// Room for any address text this file writes.
constexpr std::size_t kAddrTextSize = 64;

// The cast to unsigned char keeps characters above 127 from turning negative before they reach the
// ascii helpers.
unsigned char at(const char* p) noexcept { return static_cast<unsigned char>(*p); }

// Reads a dotted IPv4 text [begin, end) into a host-order value: four parts of
// decimal digits (leading zeros read as decimal), each at most 255. With
// allowBlanks, blanks at the ends of each part are skipped.
bool parseDotted(const char* begin, const char* end, bool allowBlanks, std::uint32_t& value) noexcept {
    std::uint32_t v = 0;
    const char* p = begin;
    for (int part = 0; part < 4; ++part) {
        const char* dot = static_cast<const char*>(std::memchr(p, '.', static_cast<std::size_t>(end - p)));
        const char* partEnd = dot != nullptr ? dot : end;
        // The first three parts must end in a dot and the fourth must not, so "1.2.3" fails at its
        // third part and "1.2.3.4.5" at its fourth.
        if ((part < 3) != (dot != nullptr)) return false;
        const char* s = p;
        const char* e = partEnd;
        if (allowBlanks) {
            while (s < e && isBlank(at(s))) ++s;
            while (e > s && isBlank(at(e - 1))) --e;
        }
        // An empty part is refused, as in "1..2.3" or after the last dot of "1.2.3."; with
        // allowBlanks a part of blanks alone ends here too.
        if (s == e) return false;
        unsigned n = 0;
        for (const char* q = s; q < e; ++q) {
            if (!isDigit(at(q))) return false;
            // Accumulation stops once n passes 255, so a long run of digits cannot overflow: n
            // never exceeds 2559, and the remaining characters are still checked to be digits.
            if (n <= 255) n = n * 10 + static_cast<unsigned>(at(q) - '0');
        }
        if (n > 255) return false;
        v = (v << 8) | n;
        if (dot != nullptr) p = dot + 1;
    }
    // The output is written only after all four parts pass, so a failed parse leaves the caller's
    // value as it was.
    value = v;
    return true;
}

// Reads an IPv4 or IPv6 text into 16 address bytes; the record type, or 0.
unsigned readAddress(const char* text, unsigned char (&addr)[16]) noexcept {
    const std::size_t len = strnlen(text, kAddrTextLimit);
    // Refusing 64 characters or more leaves room for the terminator in the copy made below for
    // inet_pton.
    if (len >= kAddrTextLimit) return 0;
    std::uint32_t v4 = 0;
    if (parseDotted(text, text + len, false, v4)) {
        // An IPv4 address fills only the first four bytes; the other twelve are zeroed so that
        // CommIpAddrCompare, which looks at all sixteen, finds equal addresses equal.
        std::memset(addr, 0, sizeof addr);
        const std::uint32_t net = htonl(v4);
        std::memcpy(addr, &net, sizeof net);
        return kTypeIpv4;
    }
    char copy[kAddrTextLimit];
    std::memcpy(copy, text, len);
    copy[len] = '\0';
    unsigned char v6[16];
    if (inet_pton(AF_INET6, copy, v6) == 1) {
        std::memcpy(addr, v6, sizeof addr);
        return kTypeIpv6;
    }
    return 0;
}

// The address text of a record; false for a type other than IPv4 and IPv6.
bool formatAddress(const CommIpAddr& rec, char (&text)[kAddrTextSize]) noexcept {
    if (rec.unType == kTypeIpv4) {
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", rec.aAddr[0], rec.aAddr[1], rec.aAddr[2], rec.aAddr[3]);
        return true;
    }
    if (rec.unType == kTypeIpv6) return inet_ntop(AF_INET6, rec.aAddr, text, sizeof text) != nullptr;
    return false;
}

// Takes 0 to 32 bits. Zero is handled apart because shifting a 32-bit value by 32 is undefined.
// For 20 bits the host value is 0xFFFFF000, that is 255.255.240.0.
std::uint32_t maskOf(unsigned bits) noexcept { return bits == 0 ? 0u : htonl(kAllOnes << (32 - bits)); }

void printNullRecord() noexcept { std::printf("CommIpv6AddrPrint: address pointer is null \r"); }

}  // namespace

extern "C" {

// Zero silences CommIpv6AddrPrint and CommIpv6StrPrint, except for their message about a null
// argument.
TR104_API int nIpv6TestFlag = 0;

// Gives 0 for a dotted IPv4 text, blanks around its parts allowed, and -1 for other texts. Null
// and empty texts also give 0.
TR104_API int check_ipaddr(const char* pText) noexcept {
    if (pText == nullptr) return 0;
    // Looking one character past the limit is enough to tell a text that is too long from one that
    // just fits.
    const std::size_t len = strnlen(pText, kCheckIpLimit + 1);
    if (len == 0) return 0;
    if (len > kCheckIpLimit) return -1;
    std::uint32_t v = 0;
    return parseDotted(pText, pText + len, true, v) ? 0 : -1;
}

TR104_API int rvVerifyIpValid(const char* pText) noexcept {
    if (pText == nullptr) return -1;
    const std::size_t len = strnlen(pText, kVerifyIpLimit);
    if (len == 0 || len >= kVerifyIpLimit) return -1;
    // One letter anywhere settles the result as 0 before dots or digits are looked at, so 1 is
    // left for plain IPv4 texts.
    for (std::size_t i = 0; i < len; ++i)
        if (tr104::ascii::isLetter(at(pText + i))) return 0;
    int dots = 0;
    for (std::size_t i = 0; i < len; ++i) {
        if (pText[i] == '.') ++dots;
        else if (!isDigit(at(pText + i))) return -1;
    }
    std::uint32_t v = 0;
    if (dots != 3 || !parseDotted(pText, pText + len, false, v)) return -1;
    if (v == kAllOnes || v == 0) return -1;
    return 1;
}

// Returns the record type, 1 for IPv4 or 2 for IPv6, 0 for a text that is neither, and -1 for null
// or empty.
TR104_API int CommCheckIpValid(const char* pText) noexcept {
    if (pText == nullptr || *pText == '\0') return -1;
    unsigned char addr[16];
    return static_cast<int>(readAddress(pText, addr));
}

TR104_API int CommIpAddrCopy(CommIpAddr* pDstAddr, const CommIpAddr* pSrcAddr) noexcept {
    if (pDstAddr == nullptr || pSrcAddr == nullptr) return 0;
    // The local record is completed before the destination is written, so both pointers may name
    // the same record.
    CommIpAddr copy{};
    copy.unType = pSrcAddr->unType;
    std::memcpy(copy.aAddr, pSrcAddr->aAddr, sizeof copy.aAddr);
    copy.ucPrefixLen = pSrcAddr->ucPrefixLen;
    *pDstAddr = copy;
    return 1;
}

TR104_API int CommIpAddrCompare(const CommIpAddr* pDstAddr, const CommIpAddr* pSrcAddr) noexcept {
    if (pDstAddr == nullptr || pSrcAddr == nullptr) {
        std::printf("\n input error, pDstAddr = %p, pSrcAddr = %p\n", static_cast<const void*>(pDstAddr),
                    static_cast<const void*>(pSrcAddr));
        return 0;
    }
    return pDstAddr->unType == pSrcAddr->unType &&
                   std::memcmp(pDstAddr->aAddr, pSrcAddr->aAddr, sizeof pDstAddr->aAddr) == 0 &&
                   pDstAddr->ucPrefixLen == pSrcAddr->ucPrefixLen
               ? 1
               : 0;
}

TR104_API int CommIpAddrInSameSubnet(CommIpAddr stAddr, CommIpAddr stSubnet) noexcept {
    static constexpr unsigned char kLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // A subnet record of ::1 with prefix length 0 matches every address, whatever its type, so
    // this test must come before the type comparison.
    if (stSubnet.unType == kTypeIpv6 && stSubnet.ucPrefixLen == 0 &&
        std::memcmp(stSubnet.aAddr, kLoopback, sizeof kLoopback) == 0)
        return 1;
    if (stAddr.unType != stSubnet.unType) return 0;
    const unsigned maxBits = stSubnet.unType == kTypeIpv4 ? 32u : 128u;
    // A prefix longer than the address is cut to its full width, which keeps the byte comparison
    // inside the sixteen address bytes.
    const unsigned bits = stSubnet.ucPrefixLen < maxBits ? stSubnet.ucPrefixLen : maxBits;
    const unsigned whole = bits / 8;
    if (std::memcmp(stAddr.aAddr, stSubnet.aAddr, whole) != 0) return 0;
    const unsigned rest = bits % 8;
    // Returning here also keeps a 128-bit prefix from reading aAddr[16], one past the end.
    if (rest == 0) return 1;
    const auto mask = static_cast<unsigned char>(0xFFu << (8 - rest));
    return ((stAddr.aAddr[whole] ^ stSubnet.aAddr[whole]) & mask) == 0 ? 1 : 0;
}

TR104_API int CommGetIpStrByValue(char* pOut, unsigned char* pucPrefixLen, const CommIpAddr* pAddr,
                                  unsigned int unOutSize) noexcept {
    if (pOut == nullptr || pucPrefixLen == nullptr || pAddr == nullptr) {
        std::printf("input data errpr\r");
        return 0;
    }
    char text[kAddrTextSize];
    if (!formatAddress(*pAddr, text)) return 0;
    if (unOutSize > 0) {
        std::size_t n = std::strlen(text);
        if (n > unOutSize - 1) n = unOutSize - 1;
        std::memcpy(pOut, text, n);
        pOut[n] = '\0';
    }
    *pucPrefixLen = pAddr->ucPrefixLen;
    return 1;
}

TR104_API int CommGetIpValueByStr(CommIpAddr* pAddr, const char* pText, unsigned char ucPrefixLen) noexcept {
    if (pAddr == nullptr || pText == nullptr) {
        std::printf("input error, Addr or Str is NULL \r");
        return 0;
    }
    unsigned char addr[16];
    const unsigned type = readAddress(pText, addr);
    if (type == 0) {
        std::printf("input error, ip type nor ipv4 or ipv6");
        return 0;
    }
    CommIpAddr rec{};
    rec.unType = type;
    std::memcpy(rec.aAddr, addr, sizeof rec.aAddr);
    // The prefix length is stored as given, without a check against the address type.
    rec.ucPrefixLen = ucPrefixLen;
    *pAddr = rec;
    return 1;
}

TR104_API int CommIpAddrUnIntToStr(unsigned int unAddr, char* pOut) noexcept {
    if (pOut == nullptr) return -1;
    const std::uint32_t h = ntohl(unAddr);
    std::snprintf(pOut, 16, "%u.%u.%u.%u", h >> 24, (h >> 16) & 0xFFu, (h >> 8) & 0xFFu, h & 0xFFu);
    return 0;
}

TR104_API unsigned int CommIpAddrStrToUnInt(const char* pText) noexcept {
    if (pText == nullptr) return kAllOnes;
    std::uint32_t v = 0;
    return parseDotted(pText, pText + std::strlen(pText), false, v) ? htonl(v) : kAllOnes;
}

TR104_API int CommIpMaskFromBitToUnInt(unsigned int* pMask, unsigned int unBits) noexcept {
    // Only the low eight bits of the count are used, so 280 is taken as 24.
    const unsigned bits = unBits & 0xFFu;
    if (pMask == nullptr || bits > 32) return -1;
    *pMask = maskOf(bits);
    return 0;
}

TR104_API int CommIpMaskFromUnIntToBit(unsigned int* pBits, unsigned int unMask) noexcept {
    if (pBits == nullptr) return -1;
    const std::uint32_t h = ntohl(unMask);
    *pBits = h == 0 ? 0u : 32u - static_cast<unsigned>(std::countr_zero(h));
    return 0;
}

TR104_API int CommGetIp4FromIpAddr(unsigned int* pAddr, unsigned int* pMask, CommIpAddr stAddr) noexcept {
    if (pAddr == nullptr || pMask == nullptr) return -1;
    // A record that is not IPv4 yields an all-ones address and still returns 0, so callers have to
    // test the value. A prefix length above 32 likewise yields an all-ones mask.
    std::uint32_t addr = kAllOnes;
    if (stAddr.unType == kTypeIpv4) std::memcpy(&addr, stAddr.aAddr, sizeof addr);
    *pAddr = addr;
    *pMask = stAddr.ucPrefixLen <= 32 ? maskOf(stAddr.ucPrefixLen) : kAllOnes;
    return 0;
}

TR104_API int CommGetIpAddrFromIp4(CommIpAddr* pAddr, unsigned int unAddr, unsigned int unMask) noexcept {
    if (pAddr == nullptr) return -1;
    CommIpAddr rec{};
    rec.unType = kTypeIpv4;
    const std::uint32_t net = unAddr;
    std::memcpy(rec.aAddr, &net, sizeof net);
    unsigned bits = 0;
    CommIpMaskFromUnIntToBit(&bits, unMask);
    rec.ucPrefixLen = static_cast<unsigned char>(bits);
    *pAddr = rec;
    return 0;
}

TR104_API int CommGetMacFromIp(unsigned char* pMac, const CommIpAddr* pAddr) noexcept {
    (void)pAddr;
    return pMac == nullptr ? -1 : 0;
}

TR104_API int nat_nd6_lookup_cmd(void) noexcept { return -1; }

TR104_API void CommIpv6AddrPrint(const CommIpAddr* pAddr, const char* pLabel) noexcept {
    if (pAddr == nullptr || pLabel == nullptr) {
        printNullRecord();
        return;
    }
    if (nIpv6TestFlag == 0) return;
    std::printf("\r\n%20s address:", pLabel);
    // All sixteen bytes are dumped whatever the type, so an IPv4 address shows in the first four.
    for (unsigned char b : pAddr->aAddr) std::printf("0x%02x:", b);
    std::printf(" mask:%4d type:%4d\r\n", static_cast<int>(pAddr->ucPrefixLen), static_cast<int>(pAddr->unType));
}

TR104_API void CommIpv6StrPrint(const CommIpAddr* pAddr, const char* pLabel) noexcept {
    if (pAddr == nullptr || pLabel == nullptr) {
        printNullRecord();
        return;
    }
    if (nIpv6TestFlag == 0) return;
    char text[kAddrTextSize] = "";
    // A record of another type is still printed, with an empty address text beside its mask and
    // type.
    if (!formatAddress(*pAddr, text)) text[0] = '\0';
    std::printf("\r\n%20s  ip address:", pLabel);
    std::printf(" %s mask:%4d type:%4d\r\n", text, static_cast<int>(pAddr->ucPrefixLen),
                static_cast<int>(pAddr->unType));
}

TR104_API int CommSocketSetCloseExec(int nFd) noexcept {
    if (nFd < 0) return -1;
    const int flags = fcntl(nFd, F_GETFD);
    if (flags < 0) return -1;
    // FD_CLOEXEC is added to the flags just read, so other descriptor flags survive.
    return fcntl(nFd, F_SETFD, flags | FD_CLOEXEC) < 0 ? -1 : 0;
}

}  // extern "C"
