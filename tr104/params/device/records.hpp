// The records of the gateway's own device settings: the private management
// channel's address, the switches and the LED, and the POS and IPT number
// lists.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

// The private channel's address (command 4): OLT and ONU numbers, and the IPv4 address as its
// network-order bytes.
struct PrivateIpRecord {
    std::uint8_t ucOltNo;
    std::uint8_t ucOnuNo;
    std::uint8_t aIpAddr[4];
};
static_assert(sizeof(PrivateIpRecord) == 6);
static_assert(offsetof(PrivateIpRecord, aIpAddr) == 2);

struct DeviceWord {
    std::uint32_t ulValue;
};
static_assert(sizeof(DeviceWord) == 4);

struct DeviceByte {
    std::uint8_t ucValue;
};
static_assert(sizeof(DeviceByte) == 1);

inline constexpr std::size_t kNumberEntries = 10;
inline constexpr std::size_t kNumberFieldSize = 21;
// A number has at most this many characters.
inline constexpr std::size_t kNumberLimit = 20;

// A POS or IPT number list (gets 54 and 57, adds 52 and 55, deletes 53 and 56). A request names its
// number in the first entry; a get request names the wanted entry (1-based) in ucEntry, and the
// reply gives the number of entries there.
struct NumberListRecord {
    std::uint32_t ulDeleteAll;  // 1: a delete without a number removes every entry
    std::uint8_t ucLength;      // of the request's number
    std::uint8_t ucEntry;
    char aType[kNumberEntries];  // entry i's type at offset 5 + i
    std::uint8_t aPad[64];
    char aNumber[kNumberEntries][kNumberFieldSize];
    std::uint8_t aPad2[2];
};
static_assert(sizeof(NumberListRecord) == 292);
static_assert(offsetof(NumberListRecord, ucLength) == 4);
static_assert(offsetof(NumberListRecord, ucEntry) == 5);
static_assert(offsetof(NumberListRecord, aType) == 6);
static_assert(offsetof(NumberListRecord, aNumber) == 80);

}  // namespace tr104
