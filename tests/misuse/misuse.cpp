// Rows and debug lines that must not compile. Built once with MISUSE 0 (every
// case in its good form, which must compile) and once per case number (which
// must not). See CMakeLists.txt.
#include <cstdint>

#include "tr104/kinds/field.hpp"
#include "tr104/util/format.hpp"

namespace {

using namespace tr104::kinds;

struct Sample {
    std::uint32_t nPort;
    std::uint8_t ucByte;
    std::uint8_t aPad[3];
    char aName[20];
};

constexpr tr104::param::u32 kGet = 0x40f1;
constexpr tr104::param::u32 kSet = 0x40f2;

#if MISUSE == 1
// A number of the whole 32-bit range on a one-byte member.
constexpr Field<&Sample::ucByte, Number> kRow{"p", kNoLine, {kGet, kSet}, {}, {}};
#elif MISUSE == 2
// A range wider than the member.
constexpr Field<&Sample::ucByte, Number> kRow{"p", kNoLine, {kGet, kSet}, Number{0, 300}, {}};
#elif MISUSE == 3
// A caller's text larger than the 20-byte member.
constexpr Field<&Sample::aName, TextOf<66>> kRow{"p", kNoLine, {kGet, kSet}, {}, {}};
#elif MISUSE == 4
// A text conversion on a number member.
constexpr Field<&Sample::ucByte, Text> kRow{"p", kNoLine, {kGet, kSet}, {}, {}};
#elif MISUSE == 5
// A row's trace prints its number with %s.
constexpr Field<&Sample::ucByte, LowByte> kRow{
    "p", kNoLine, {kGet, kSet}, {}, {.trace = {"get byte[%s]\n", With::Value}}};
#else
constexpr Field<&Sample::ucByte, Number> kRow{"p", kNoLine, {kGet, kSet}, Number{0, 255}, {}};
constexpr Field<&Sample::aName, TextOf<20>> kText{"p", kNoLine, {kGet, kSet}, {}, {.trace = {"get [%s]\n", With::Value}}};
#endif

}  // namespace

void misuse(unsigned value, const char* text) {
    (void)kRow;
#if MISUSE == 6
    // A text printed with %d.
    TR104_DEBUG("misuse", "value[%d]\n", text);
#elif MISUSE == 7
    // A value missing.
    TR104_DEBUG("misuse", "value[%d] text[%s]\n", value);
#elif MISUSE == 8
    // A number printed with %s.
    TR104_DEBUG("misuse", "text[%s]\n", value);
#else
    (void)kText;
    TR104_DEBUG("misuse", "value[%d] text[%s]\n", value, text);
#endif
}
