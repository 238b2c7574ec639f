// Locale-independent character classes of the text and address helpers.
#pragma once

namespace tr104::ascii {

constexpr bool isDigit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool isBlank(unsigned char c) noexcept { return c == ' '; }
constexpr bool isLetter(unsigned char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr unsigned char toLower(unsigned char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
// The value of a hexadecimal digit, or -1.
constexpr int hexValue(unsigned char c) noexcept {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace tr104::ascii
