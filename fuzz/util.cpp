// Every exported text and address helper against arbitrary input. The first
// byte picks the helper and two more bytes its numeric arguments; the rest is
// the text, in a heap block of its exact size (no terminator for the helpers
// bounded by a length), so a read or write past it stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tr104/tr104.h"

namespace {

std::unique_ptr<char[]> terminated(const std::uint8_t* p, std::size_t n) {
    std::unique_ptr<char[]> t(new char[n + 1]);
    std::memcpy(t.get(), p, n);
    t[n] = 0;
    return t;
}

std::unique_ptr<char[]> unterminated(const std::uint8_t* p, std::size_t n) {
    std::unique_ptr<char[]> t(new char[n == 0 ? 1 : n]);
    std::memcpy(t.get(), p, n);
    return t;
}

CommIpAddr recordOf(const std::uint8_t* p, std::size_t n) {
    CommIpAddr rec{};
    std::memcpy(&rec, p, n < sizeof rec ? n : sizeof rec);
    return rec;
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const unsigned pick = data[0];
    const std::uint8_t a = data[1];
    const std::uint8_t b = data[2];
    const std::uint8_t* text = data + 3;
    const std::size_t n = size - 3;
    auto t = terminated(text, n);
    const std::size_t len = std::strlen(t.get());

    switch (pick % 24) {
        case 0: {
            const std::size_t half = n / 2;
            auto x = terminated(text, half);
            auto y = terminated(text + half, n - half);
            (void)stricmp(x.get(), y.get());
            check(stricmp(x.get(), x.get()) == 0);
            break;
        }
        case 1: check(validDecimal(t.get()) <= 1); break;
        case 2: check(rvValidDecimal(t.get()) <= 1); break;
        case 3: delete_space_from_string(t.get()); check(std::strlen(t.get()) <= len); break;
        case 4: check(static_cast<std::size_t>(rvGetNumberFromStr(t.get())) == std::strlen(t.get())); break;
        case 5: {
            std::unique_ptr<unsigned char[]> out(new unsigned char[len / 2 + 1]);
            (void)rvConvertStrToHexs(t.get(), out.get());
            break;
        }
        case 6: {
            // The text within the 256 bytes that the widest fill needs.
            const std::size_t keep = len < 255 ? len : 255;
            std::unique_ptr<char[]> buf(new char[256]);
            std::memcpy(buf.get(), t.get(), keep);
            buf[keep] = 0;
            (void)rvFillStringWithChar(buf.get(), static_cast<char>(a), b + (a & 1) * 256 - 64, b & 1);
            check(std::strlen(buf.get()) <= 255);
            break;
        }
        case 7: {
            auto u = unterminated(text, n);
            rvSkipAllRedundantSpace(u.get(), static_cast<int>(n));
            break;
        }
        case 8: {
            auto u = unterminated(text, n);
            sdpMdy = a & 1;
            rvSkipAllInvalidSpaceInSdp(u.get(), static_cast<int>(n));
            sdpMdy = 0;
            break;
        }
        case 9: {
            const int capacity = a % 40;
            std::unique_ptr<unsigned short[]> out(new unsigned short[capacity == 0 ? 1 : capacity]);
            int count = -1;
            const int min = b % 20;
            const int max = min + (a << 8 | b);
            const int rc = rvResolveNumList(t.get(), min, max, capacity, capacity == 0 ? nullptr : out.get(), &count);
            check(count >= 0 && count <= capacity);
            if (rc == 1)
                for (int i = 0; i < count; ++i) check(out[i] >= min && out[i] <= max);
            break;
        }
        case 10: check(check_ipaddr(t.get()) >= -1); break;
        case 11: check(rvVerifyIpValid(t.get()) <= 1); break;
        case 12: {
            const int family = CommCheckIpValid(t.get());
            if (family == 1) {
                char back[16];
                check(CommIpAddrUnIntToStr(CommIpAddrStrToUnInt(t.get()), back) == 0);
                check(CommIpAddrStrToUnInt(back) == CommIpAddrStrToUnInt(t.get()));
            }
            break;
        }
        case 13: {
            CommIpAddr rec{};
            const int family = CommCheckIpValid(t.get());
            check((CommGetIpValueByStr(&rec, t.get(), a) == 1) == (family == 1 || family == 2));
            break;
        }
        case 14: {
            const CommIpAddr rec = recordOf(text, n);
            const unsigned outSize = a % 64;
            std::unique_ptr<char[]> out(new char[outSize == 0 ? 1 : outSize]);
            unsigned char prefix = 0;
            if (CommGetIpStrByValue(out.get(), &prefix, &rec, outSize) == 1 && outSize > 0)
                check(std::strlen(out.get()) < outSize);
            break;
        }
        case 15: {
            const CommIpAddr x = recordOf(text, n);
            const CommIpAddr y = recordOf(n > sizeof(CommIpAddr) ? text + sizeof(CommIpAddr) : text,
                                          n > sizeof(CommIpAddr) ? n - sizeof(CommIpAddr) : n);
            check(CommIpAddrInSameSubnet(x, y) <= 1);
            CommIpAddr copy;
            check(CommIpAddrCopy(&copy, &x) == 1);
            (void)CommIpAddrCompare(&copy, &y);
            break;
        }
        case 16: {
            unsigned addr = 0, mask = 0;
            check(CommGetIp4FromIpAddr(&addr, &mask, recordOf(text, n)) == 0);
            CommIpAddr rec;
            check(CommGetIpAddrFromIp4(&rec, addr, mask) == 0);
            break;
        }
        case 17: {
            unsigned mask = 0, bits = 0;
            unsigned word = a;
            if (n >= 4) std::memcpy(&word, text, sizeof word);
            (void)CommIpMaskFromBitToUnInt(&mask, word);
            check(CommIpMaskFromUnIntToBit(&bits, word) == 0 && bits <= 32);
            break;
        }
        case 18: {
            unsigned word = 0;
            std::memcpy(&word, text, n < sizeof word ? n : sizeof word);
            char out[16];
            check(CommIpAddrUnIntToStr(word, out) == 0 && std::strlen(out) < sizeof out);
            break;
        }
        case 19: {
            const CommIpAddr rec = recordOf(text, n);
            nIpv6TestFlag = 1;
            CommIpv6AddrPrint(&rec, t.get());
            CommIpv6StrPrint(&rec, t.get());
            nIpv6TestFlag = 0;
            break;
        }
        case 20: {
            unsigned char mac[6];
            const CommIpAddr rec = recordOf(text, n);
            (void)CommGetMacFromIp(mac, &rec);
            break;
        }
        default: (void)CommIpAddrStrToUnInt(t.get()); break;
    }
    return 0;
}
