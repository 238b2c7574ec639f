// Text helpers: case-blind comparison, digit checks, trimming, padding, white
// space clean-up and number lists. All of them work in place on the caller's
// buffer and never read past its terminator or the length they are given.
#include <cstdio>
#include <cstring>

#include "tr104/tr104.h"
#include "tr104/util/ascii.hpp"

namespace {

using tr104::ascii::isBlank;
using tr104::ascii::isDigit;

// Longest text rvFillStringWithChar pads, and the widest it pads to.
constexpr std::size_t kFillTextLimit = 255;
constexpr int kFillWidthLimit = 255;
// List entries are 16 bits wide.
constexpr long long kListValueLimit = 65535;

// Plain char may be signed, so the cast keeps bytes from 0x80 up from reaching the character tests
// as negative values.
unsigned char at(const char* p) noexcept { return static_cast<unsigned char>(*p); }

// Trims blanks from both ends of [begin, end).
void trim(const char*& begin, const char*& end) noexcept {
    while (begin < end && isBlank(at(begin))) ++begin;
    while (end > begin && isBlank(at(end - 1))) --end;
}

// Reads the decimal number [begin, end): false when it is empty or holds any
// other character. Large values saturate just above the 16-bit range, which is
// all a list can hold.
bool readNumber(const char* begin, const char* end, long long& value) noexcept {
    if (begin == end) return false;
    long long v = 0;
    for (const char* p = begin; p < end; ++p) {
        if (!isDigit(at(p))) return false;
        // Growth stops once v passes 65535, so no digit count can overflow it, while the loop
        // still checks the remaining characters. "99999999999" stays at 99999, and the largest
        // possible result is 655359. Callers must therefore compare against the limit and not use
        // a larger value as the real number.
        if (v <= kListValueLimit) v = v * 10 + (at(p) - '0');
    }
    value = v;
    return true;
}

// An empty range counts as blank, which lets rvResolveNumList skip the gap in "1,,2".
bool allBlank(const char* begin, const char* end) noexcept {
    for (const char* p = begin; p < end; ++p)
        if (!isBlank(at(p))) return false;
    return true;
}

// Checks one item of a number list and writes its numbers while room is left.
int resolveItem(const char* begin, const char* end, long long min, long long max, int capacity,
                unsigned short* out, int& written) noexcept {
    // Returns 1 on success, -1 for a malformed single number or lower bound, -2 for a single
    // number out of range, -4 for a malformed upper bound and -5 for a reversed or out-of-range
    // pair. Nothing from a rejected item is written.
    trim(begin, end);
    const char* tilde = static_cast<const char*>(std::memchr(begin, '~', static_cast<std::size_t>(end - begin)));
    long long low = 0;
    long long high = 0;
    if (tilde == nullptr) {
        if (!readNumber(begin, end, low)) return -1;
        if (low < min || low > max || low > kListValueLimit) return -2;
        high = low;
    } else {
        const char* lowEnd = tilde;
        const char* highBegin = tilde + 1;
        trim(begin, lowEnd);
        trim(highBegin, end);
        if (!readNumber(begin, lowEnd, low)) return -1;
        if (!readNumber(highBegin, end, high)) return -4;
        // Since low <= high is required, testing high against the 16-bit limit covers low too, and
        // the cast below loses nothing.
        if (high < low || low < min || low > max || high > max || high > kListValueLimit) return -5;
    }
    // A full output array ends the writing without an error: "3~5" with room for two stores 3 and
    // 4 and still returns 1.
    for (long long v = low; v <= high && written < capacity; ++v) out[written++] = static_cast<unsigned short>(v);
    return 1;
}

// Accepts "\n" or a complete "\r\n"; a lone '\r', even as the last byte, is ordinary text. len is
// left untouched on false, which rvSkipAllInvalidSpaceInSdp relies on.
bool isLineEndAt(const char* buf, int i, int n, int& len) noexcept {
    if (buf[i] == '\n') {
        len = 1;
        return true;
    }
    if (buf[i] == '\r' && i + 1 < n && buf[i + 1] == '\n') {
        len = 2;
        return true;
    }
    return false;
}

// Prints the text part of an SDP buffer that may lack a terminator.
void printSdp(const char* label, const char* buf, int n) noexcept {
    const int shown = static_cast<int>(strnlen(buf, static_cast<std::size_t>(n)));
    std::printf("%s= %.*s\r\n", label, shown, buf);
}

}  // namespace

extern "C" {

// Non-zero makes rvSkipAllInvalidSpaceInSdp print the buffer before and after its clean-up.
TR104_API int sdpMdy = 0;

// A null argument gives -1, even when both are null. A proper prefix sorts first with -1 or 1;
// otherwise the result is the difference of the first unequal lower-cased bytes.
TR104_API int stricmp(const char* a, const char* b) noexcept {
    if (a == nullptr || b == nullptr) return -1;
    for (;; ++a, ++b) {
        const unsigned char ca = tr104::ascii::toLower(at(a));
        const unsigned char cb = tr104::ascii::toLower(at(b));
        if (ca == 0) return cb == 0 ? 0 : -1;
        if (cb == 0) return 1;
        if (ca != cb) return ca - cb;
    }
}

// Empty text passes, as the loop finds nothing to reject; null does not.
TR104_API int validDecimal(const char* pText) noexcept {
    if (pText == nullptr) return 0;
    for (; *pText != '\0'; ++pText)
        if (!isDigit(at(pText))) return 0;
    return 1;
}

TR104_API int rvValidDecimal(const char* pText) noexcept {
    if (pText == nullptr) return 0;
    if (*pText == '-') ++pText;
    return validDecimal(pText);
}

// Blanks inside the text stay. The ranges can overlap, hence memmove, and text made up of blanks
// becomes empty.
TR104_API void delete_space_from_string(char* pText) noexcept {
    if (pText == nullptr) return;
    const char* begin = pText;
    const char* end = pText + std::strlen(pText);
    trim(begin, end);
    const std::size_t len = static_cast<std::size_t>(end - begin);
    if (begin != pText) std::memmove(pText, begin, len);
    pText[len] = '\0';
}

TR104_API int rvGetNumberFromStr(char* pText) noexcept {
    if (pText == nullptr) return 0;
    int kept = 0;
    // kept never runs ahead of p, so compacting in place is possible: "a1b2" becomes "12" and 2 is
    // returned.
    for (const char* p = pText; *p != '\0'; ++p)
        if (isDigit(at(p))) pText[kept++] = *p;
    pText[kept] = '\0';
    return kept;
}

// pOut needs half the text length in bytes and gets no terminator. Odd-length text returns 0
// before anything is written.
TR104_API int rvConvertStrToHexs(const char* pText, unsigned char* pOut) noexcept {
    if (pText == nullptr || pOut == nullptr) return 0;
    const std::size_t len = std::strlen(pText);
    if (len % 2 != 0) return 0;
    for (std::size_t i = 0; i < len; i += 2) {
        const int hi = tr104::ascii::hexValue(at(pText + i));
        const int lo = tr104::ascii::hexValue(at(pText + i + 1));
        // A character without a hex value counts as a zero nibble and does not fail the call, so
        // "4G" gives 0x40.
        pOut[i / 2] = static_cast<unsigned char>(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo));
    }
    return 1;
}

// The buffer must hold nWidth + 1 bytes. With '0', width 3 and nLeft set, "7" has pad 2 and
// becomes "007"; with nLeft 0 the padding follows the text.
TR104_API int rvFillStringWithChar(char* pText, char cFill, int nWidth, int nLeft) noexcept {
    if (pText == nullptr) return 0;
    const std::size_t len = strnlen(pText, kFillTextLimit);
    // Reaching the limit means no terminator was found in the first 255 bytes, so the longest
    // accepted text has 254.
    if (len >= kFillTextLimit) return 0;
    // Text already wide enough succeeds unchanged, whatever the fill character; this also keeps
    // the subtraction below from wrapping.
    if (nWidth <= static_cast<int>(len)) return 1;
    if (nWidth > kFillWidthLimit || cFill == '\0') return 0;
    const std::size_t width = static_cast<std::size_t>(nWidth);
    const std::size_t pad = width - len;
    if (nLeft != 0) {
        // The text must move before the fill, which would otherwise overwrite its start.
        std::memmove(pText + pad, pText, len);
        std::memset(pText, cFill, pad);
    } else {
        std::memset(pText + len, cFill, pad);
    }
    pText[width] = '\0';
    return 1;
}

// Works on exactly nLength bytes and writes no terminator. The first blank of each run survives
// and the freed tail is filled with spaces: "a  b" becomes "a b ".
TR104_API void rvSkipAllRedundantSpace(char* pBuffer, int nLength) noexcept {
    if (pBuffer == nullptr || nLength <= 0) return;
    int w = 0;
    bool afterBlank = false;
    for (int r = 0; r < nLength; ++r) {
        const bool blank = isBlank(static_cast<unsigned char>(pBuffer[r]));
        if (blank && afterBlank) continue;
        pBuffer[w++] = pBuffer[r];
        afterBlank = blank;
    }
    for (; w < nLength; ++w) pBuffer[w] = ' ';
}

// Tabs are copied as ordinary text. "a \r\n \r\n b" (9 bytes) becomes "a\r\nb" followed by 5
// spaces, so the length the caller holds stays valid.
TR104_API void rvSkipAllInvalidSpaceInSdp(char* pBuffer, int nLength) noexcept {
    if (pBuffer == nullptr || nLength <= 0) return;
    if (sdpMdy != 0) printSdp("before", pBuffer, nLength);
    int w = 0;
    int r = 0;
    while (r < nLength) {
        int elemLen = 0;
        const bool lineEnd = isLineEndAt(pBuffer, r, nLength, elemLen);
        if (!lineEnd && pBuffer[r] != ' ') {
            pBuffer[w++] = pBuffer[r++];
            continue;
        }
        // A run of white space: keep its first line end, or one blank.
        int keepAt = -1;
        int keepLen = 0;
        for (;;) {
            // Default step for a space; isLineEndAt replaces it with 2 for "\r\n", so a pair is
            // never split.
            int len = 1;
            if (isLineEndAt(pBuffer, r, nLength, len)) {
                if (keepAt < 0) {
                    keepAt = r;
                    keepLen = len;
                }
            } else if (pBuffer[r] != ' ') {
                break;
            }
            r += len;
            if (r >= nLength) break;
        }
        if (keepAt < 0) {
            pBuffer[w++] = ' ';
        } else {
            // keepAt >= w, so copying forward never overwrites what is still to be read.
            for (int i = 0; i < keepLen; ++i) pBuffer[w++] = pBuffer[keepAt + i];
        }
    }
    for (; w < nLength; ++w) pBuffer[w] = ' ';
    if (sdpMdy != 0) printSdp("after", pBuffer, nLength);
}

// Parses items such as "1, 3~5", which yields 1, 3, 4, 5 for limits 1 to 10. The text is consumed:
// commas become terminators and stay so. With nCapacity 0 or less, pOut may be null and the list
// is checked without storing anything.
TR104_API int rvResolveNumList(char* pText, int nMin, int nMax, int nCapacity, unsigned short* pOut,
                               int* pCount) noexcept {
    if (pCount == nullptr) return -1;
    *pCount = 0;
    if (pText == nullptr || (pOut == nullptr && nCapacity > 0)) return -1;
    const int capacity = nCapacity > 0 ? nCapacity : 0;
    int written = 0;
    char* item = pText;
    for (;;) {
        char* end = std::strchr(item, ',');
        const bool last = end == nullptr;
        if (last) end = item + std::strlen(item);
        else *end = '\0';
        if (!allBlank(item, end)) {
            const int rc = resolveItem(item, end, nMin, nMax, capacity, pOut, written);
            if (rc != 1) {
                *pCount = written;
                // The first bad item ends the parse with its own code, and pCount reports the
                // numbers already stored from earlier items.
                return rc;
            }
        }
        if (last) break;
        item = end + 1;
    }
    *pCount = written;
    // Success does not show that everything fitted, since numbers beyond the capacity are dropped;
    // a list of blank items also succeeds, with a count of 0.
    return 1;
}

}  // extern "C"
