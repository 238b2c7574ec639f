// The results of the line tests: each call fetches the test's result record
// afresh and converts one field (a decimal text as the gateway's atoi reads
// it, a text with a fraction in the C locale, a state byte, the conclusion);
// the thresholds the library keeps per port; the flags and verdicts that
// compare results with them; the fixed answers and the dial tone draw time.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/params/physical/test_store.hpp"

extern "C" {
// Each of these arrays holds one value per port: index 0 is port 1, index 1 is port 2. They have C
// linkage and plain element types, so the Threshold rows reach them with atomic builtins rather
// than as std::atomic. They start at 0, and what 0 means depends on the reader: the voltage and
// resistance flags take it as no limit set.
TR104_API int gVDCHazardousThreshold[2] = {0, 0};
TR104_API int gVACHazardousThreshold[2] = {0, 0};
TR104_API int gVDCForeignThreshold[2] = {0, 0};
TR104_API int gVACForeignThreshold[2] = {0, 0};
TR104_API unsigned int gABGResistanceThreshold[2] = {0, 0};
TR104_API unsigned int gABResistanceThreshold[2] = {0, 0};
TR104_API unsigned int gRingerEquivalenceMin[2] = {0, 0};
// A maximum of 0 switches the upper test off in ringerLoadFlags, so the starting state accepts
// every ringer equivalence. The minimum needs no such rule, because an unsigned reading is at
// least 0 anyway.
TR104_API unsigned int gRingerEquivalenceMax[2] = {0, 0};
TR104_API float gDBDT1[2] = {0, 0};
TR104_API float gDBDT2[2] = {0, 0};
TR104_API float gDBDT3[2] = {0, 0};
TR104_API float gDBDT4[2] = {0, 0};
TR104_API unsigned int gDialToneFrequency1[2] = {0, 0};
TR104_API unsigned int gDialToneFrequency2[2] = {0, 0};
TR104_API unsigned int gDialToneFrequency3[2] = {0, 0};
// Unlike the integer limits above, 0 is a real limit for these two powers: dialTonePowerFlags
// compares against it directly, so until a set changes it a power above 0 clears its flag.
TR104_API float gDialTonePowerThreshold[2] = {0, 0};
TR104_API float gQuietChannelPowerThreshold[2] = {0, 0};
}

namespace tr104::param::physical::results {

using tr104::H248PortStatusRecord;
using tr104::InLineTestInfo;
using tr104::OutLineTestInfo;
namespace cmd = tr104::cmd;

// ------------------------------------------------------------ conversions

// A decimal text read as the 32-bit gateway's atoi reads it, on every host: leading blanks and a
// sign taken, digits up to the first other character, 0 without a digit, and a number beyond the
// int range saturated to its end (a 64-bit host's atoi would keep only the low 32 bits).
std::int32_t decimalOf(const char* text, std::size_t capacity) noexcept {
    // Each loop below tests i against capacity before reading text[i], because a record field may
    // be filled to its last byte and carry no terminator.
    std::size_t i = 0;
    // The blanks are spelled out instead of calling isspace, whose answer depends on the locale in
    // force.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (i < capacity && blank(text[i])) ++i;
    bool negative = false;
    // One sign at most is taken. For "+-5" the digit loop then stops at once on '-', and the
    // result is 0.
    if (i < capacity && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The limit is 2147483648, one more than the largest int, so that the magnitude of the lowest
    // int, -2147483648, can still be held before the sign is applied.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
    long long magnitude = 0;
    // Capping after every digit keeps the sum from overflowing however long the text is: the
    // largest intermediate value is 2147483648 * 10 + 9, which fits in 64 bits. Further digits are
    // still consumed but leave the capped magnitude where it is.
    for (; i < capacity && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    const long long v = negative ? -magnitude : magnitude;
    // Only the positive end needs the clamp in practice: "99999999999" is capped to 2147483648 and
    // comes out as 2147483647, while "-99999999999" becomes -2147483648, which is already in
    // range.
    return static_cast<std::int32_t>(std::clamp<long long>(v, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

// A text with a fraction read in the C locale, whatever the caller's locale: to double precision,
// then to single.
float realOf(const char* text, std::size_t capacity) noexcept {
    // The locale object is made once, on the first call, and kept for the life of the process.
    // Initialisation of a local static is thread safe, so simultaneous first calls share one
    // object. If newlocale fails, the null result is kept too and every later text reads as 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // strtod_l needs a terminated string and the record field need not have a terminator, so the
    // text is copied first. The size follows the 64-character quiet channel field, the longest one
    // converted here; a longer field would be cut unless this buffer grows with it.
    char bounded[sizeof InLineTestInfo::aQuietChannelPowerValue + 1];
    const std::size_t n = boundedLength(text, std::min(capacity, sizeof bounded - 1));
    std::memcpy(bounded, text, n);
    bounded[n] = '\0';
    // The conversion stops at the first character that cannot belong to a number, so "-12.5 dB"
    // gives -12.5, and a text without a number gives 0. strtod also accepts "nan" and "inf", which
    // is why dialTonePowerFlags has to deal with values that are not numbers.
    const double v = cLocale != static_cast<locale_t>(nullptr) ? strtod_l(bounded, nullptr, cLocale) : 0.0;
    return static_cast<float>(v);
}

// --------------------------------------------------------------- records

template <class Rec>
struct ResultRecord;
// The primary template is declared but not defined, so calling fetchResults with a record type
// that has no specialization stops at compile time instead of sending a request under the wrong
// command.
template <>
struct ResultRecord<OutLineTestInfo> {
    static constexpr u32 kCmd = cmd::GET_OUT_LINE_TEST_INFO_ID;
    static constexpr const char* kName = "OutLineTestInfo";
};
template <>
struct ResultRecord<InLineTestInfo> {
    static constexpr u32 kCmd = cmd::GET_IN_LINE_TEST_INFO_ID;
    static constexpr const char* kName = "InLineTestInfo";
};

// The port's result record; "get line[%d] <name> failed." when it cannot be had.
template <class Rec>
int fetchResults(const char* fn, u32 port, const char* name, Rec& rec) noexcept {
    // Callers pass an uninitialised record, and the request has to be zero apart from the port, so
    // clearing comes first and the port is written after it. The other order would wipe the port.
    rec = zeroed<Rec>();
    rec.ucPort = static_cast<std::uint8_t>(port);
    // No failure text is handed to fetch, because the line printed here says more: it names the
    // port and the value that was asked for.
    if (fetch(fn, rec, ResultRecord<Rec>::kCmd, nullptr) != kOk) {
        TR104_DEBUG(fn, "get line[%d] %s failed.\n", port, name);
        return kFailed;
    }
    return kOk;
}

// The tests every result, threshold, flag and verdict makes first: the value pointer, then the port.
bool argsRefused(const char* fn, const void* value, const char* arg, const u32* nLocate) noexcept {
    // The order decides which complaint is logged when both arguments are bad: the value pointer
    // wins and the port is not looked at. Once this returns false, nLocate[1] is 1 or 2, and the
    // callers rely on that when they index with port - 1 or narrow the port to a byte.
    return valueMissing(fn, value, arg) || portInvalid(fn, nLocate);
}

// --------------------------------------------------------------- results

// What a result does with its field.
enum class As { Number, Text, Real };

// A result text of a record: a number, the text itself, or a number with a fraction.
template <class Rec, std::size_t N, As Conv>
struct Result {
    const char* arg;   // "pAGACVoltage"
    const char* name;  // "AGACVoltage", in the failure and trace lines
    // The array length is part of the pointer's type, so a row whose N differs from the real size
    // of the field does not compile. The conversions can therefore use N as the capacity.
    char (Rec::*field)[N];
    const char* fieldName;  // "aGroundACVoltage"
};

// Maps the conversion to the type behind the caller's pointer: int for Number, float for Real,
// char for Text. The parameters of run are deduced from the row alone, and the pointer type then
// follows from them.
template <class Rec, std::size_t N, As Conv>
using ResultValue = std::conditional_t<Conv == As::Number, int, std::conditional_t<Conv == As::Real, float, char>>;

// Handles every text field of both test records. Arguments and flag are tested before anything is
// requested, so a refused call sends nothing; results are read-only, so a set ends in badFlag.
// Each accepted call fetches the whole record again to deliver one field, and *value is written
// only after that fetch has succeeded.
template <class Rec, std::size_t N, As Conv>
int run(const Result<Rec, N, Conv>& row, Caller at, u32 nFlag, ResultValue<Rec, N, Conv>* value,
        const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const u32 port = nLocate[kPortIndex];
    Rec rec;
    if (fetchResults(fn, port, row.name, rec) != kOk) return kFailed;
    const char(&field)[N] = rec.*row.field;
    // One byte longer than the field, so that a field without a terminator can still be printed
    // with %s.
    char shown[N + 1];
    copyTextOut(shown, sizeof shown, field, N);
    // This has to be a compile-time choice: value has a different type for each conversion, and
    // the branches not taken would not compile for it.
    if constexpr (Conv == As::Number) {
        *value = decimalOf(field, N);
        // The raw text is logged next to the converted number, which lets a reader of the log tell
        // a true 0 from a text without digits, since decimalOf returns 0 for both.
        TR104_DEBUG(fn, "get %s.%s [%s].\n", ResultRecord<Rec>::kName, row.fieldName, shown);
        TR104_DEBUG(fn, "get line[%d] %s [%d].\n", port, row.name, *value);
    } else if constexpr (Conv == As::Real) {
        *value = realOf(field, N);
        TR104_DEBUG(fn, "get line[%d] %s [%f].\n", port, row.name, static_cast<double>(*value));
    } else {
        // The caller's buffer holds 16 bytes: a field filled to its last byte is cut there.
        copyTextOut(value, sizeof(ResultText), field, sizeof(ResultText) - 1);
        TR104_DEBUG(fn, "get line[%d] %s[%s].\n", port, row.name, value);
    }
    return kOk;
}

// A state byte of the inner test: 1 (normal) when it is 0.
struct StateResult {
    const char* arg;
    const char* name;
    std::uint8_t InLineTestInfo::*state;
};

// Any non-zero state byte reads as 0, so the different fault codes cannot be told apart through
// this value. A failed fetch leaves *value as it was.
int run(const StateResult& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    InLineTestInfo rec;
    if (fetchResults(fn, nLocate[kPortIndex], row.name, rec) != kOk) return kFailed;
    *value = rec.*row.state == 0 ? 1u : 0u;
    return kOk;
}

// The conclusion byte of the outer test, compared as a character.
struct ConclusionText {
    char code;
    const char* text;
};
// The codes are digit characters, not small numbers: byte 0x31 ('1') gives "ABLinePoorInsulation",
// while a raw byte 1 matches no row and ends as "Abnormal". The exception is the first row, where
// a true zero byte means "Normal"; the character '0' is not in the table.
constexpr ConclusionText kConclusions[] = {
    {'\0', "Normal"},           {'1', "ABLinePoorInsulation"},    {'2', "PhoneDisconnect"},
    {'3', "BothLoopLineMixOther"}, {'4', "BothLineGrouding"},     {'5', "PowerLineContacted"},
    {'6', "BothLineLeakageToGround"}, {'7', "PhoneOffhook"},      {'8', "ShortCircuit"},
};
// Has to stay equal to the code of the "PhoneDisconnect" row above, because PhoneConnectivity
// compares the raw byte with it and does not go through the table.
constexpr char kPhoneDisconnect = '2';

// Both sides are compared as unsigned bytes, so the result does not depend on whether char is
// signed on the platform. The returned pointer is a string literal and stays valid, and it is
// never null, so the caller can copy it without a test.
const char* conclusionOf(std::uint8_t code) noexcept {
    for (const ConclusionText& c : kConclusions)
        if (static_cast<std::uint8_t>(c.code) == code) return c.text;
    return "Abnormal";
}

// An empty type that serves only to select its run overload; the row has no data to carry.
struct Conclusion {};

int run(const Conclusion&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, "pTestConclusion", nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const u32 port = nLocate[kPortIndex];
    OutLineTestInfo rec;
    if (fetchResults(fn, port, "TestConclusion", rec) != kOk) return kFailed;
    // No buffer size is passed in, so the caller has to provide room for the longest text,
    // "BothLineLeakageToGround": 23 characters and the terminator, 24 bytes. A longer text added
    // to the table raises that demand on every caller.
    std::strcpy(value, conclusionOf(rec.ucConclusion));
    TR104_DEBUG(fn, "get line[%d] TestConclusion[%s] ok\n", port, value);
    return kOk;
}

struct PhoneConnectivity {};

// Derived from the same conclusion byte as the conclusion text, but from a fetch of its own. Only
// '2' gives 0; each other code gives 1, including the line faults and codes the table does not
// know.
int run(const PhoneConnectivity&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, "pPhoneConnectivity", nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    OutLineTestInfo rec;
    if (fetchResults(fn, nLocate[kPortIndex], "PhoneConnectivity", rec) != kOk) return kFailed;
    *value = rec.ucConclusion == kPhoneDisconnect ? 0u : 1u;
    return kOk;
}

// ------------------------------------------------------------- thresholds

// A threshold of a port kept by the library; no range, nothing sent. A float keeps the caller's 32
// bits unchanged.
template <class T>
struct Threshold {
    const char* arg;  // "pVDCHazardousThreshold"
    // A pointer to the whole two-element array, so the element type and the count of ports are
    // checked when a row is built.
    T (*store)[2];
};

// Get and set share one path: pick the port's slot, copy one way or the other, then log. Nothing
// is sent to the voice process and no value is refused, so the flags computed later must cope with
// whatever was stored, including negative limits and floats that are not numbers.
template <class T>
int run(const Threshold<T>& row, Caller at, u32 nFlag, T* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    T& stored = (*row.store)[port - 1];
    const bool get = nFlag == kGet;
    // An unknown flag has to be turned away before the copy below, whose else branch would
    // otherwise treat it as a set and overwrite the threshold.
    if (!get && nFlag != kSet) return badFlag(fn, nFlag);
    // Atomic access keeps a reader in another thread from seeing half of a value. Relaxed order is
    // enough because each threshold stands alone; a caller that changes two of them, such as a
    // minimum and a maximum, gets no guarantee that a reader sees both changes together.
    if (get)
        __atomic_load(&stored, value, __ATOMIC_RELAXED);
    else
        __atomic_store(&stored, value, __ATOMIC_RELAXED);
    // The split exists for the format: a float travels through a variable argument list as a
    // double and needs %f, the integers need %d. After a get *value already holds the loaded
    // threshold, so both directions can print it.
    if constexpr (std::is_floating_point_v<T>) {
        if (get)
            TR104_DEBUG(fn, "get nLocate[1]=%d, *%s[%f]\n", port, row.arg, static_cast<double>(*value));
        else
            TR104_DEBUG(fn, "set nLocate[1]=%d, *%s[%f]\n", port, row.arg, static_cast<double>(*value));
    } else if (get) {
        TR104_DEBUG(fn, "get nLocate[1]=%d, *%s[%d]\n", port, row.arg, *value);
    } else {
        TR104_DEBUG(fn, "set nLocate[1]=%d, *%s[%d]\n", port, row.arg, *value);
    }
    return kOk;
}

// A threshold as the flags read it: through its function, 0 when that fails.
template <class T>
T thresholdOf(int (*get)(int, T*, int*) noexcept, u32 port) noexcept {
    // A failed read and an unset threshold look the same to the caller, both being 0. For the
    // voltage and resistance flags that means no limit applies, rather than an error.
    T v{};
    LocalLocate loc(port);
    if (get(0, &v, loc.port()) != kOk) return T{};
    return v;
}

// A result as the flags read it, through its function.
template <class T>
bool resultOf(int (*get)(int, T*, int*) noexcept, u32 port, T& v) noexcept {
    // Going through the public function means that each result read this way fetches the record
    // again. Flags that need two results make two requests, so the two values may come from
    // different moments. On false, v should not be used.
    LocalLocate loc(port);
    return get(0, &v, loc.port()) == kOk;
}

// ------------------------------------------------------------------ flags

constexpr u32 kAllFlags = 63;
// In binary 56 is 111000 and 24 is 011000: the high value is the good one with the 0x20 bit
// cleared. The ringer pair works alike, 7 being 111 and 3 being 011, with the 0x04 bit cleared.
// The verdicts compare whole words, so these constants and the functions that produce them must
// change together.
constexpr u32 kABResistanceGood = 56;
constexpr u32 kABResistanceHigh = 24;
constexpr u32 kRingerGood = 7;
constexpr u32 kRingerBad = 3;
// Cleared from 63, these bits give the four words the two-sided flags can return: 63 when neither
// limit is exceeded, 31 without A, 59 without B and 27 without both.
constexpr u32 kFlagA = 0x20;  // the A wire's quantity (or the quiet channel) beyond its limit
constexpr u32 kFlagB = 0x04;  // the B wire's (or the signal tone's)

// A flags word computed from thresholds and results of a port; compute gives false when a result
// cannot be read (the flags read then fails and writes nothing).
struct Flags {
    const char* arg;
    // Receives the word preset to 63. A function may clear single bits in it or replace it
    // outright, as the loop resistance and ringer load functions do.
    bool (*compute)(u32 port, u32& flags) noexcept;
    tr104::Format<u32> trace;
};

int run(const Flags& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    // The work is done on a local word, so a compute function that has changed it and then fails
    // leaves no trace in the caller's *value.
    u32 flags = kAllFlags;
    if (!row.compute(nLocate[kPortIndex], flags)) return kFailed;
    *value = flags;
    tr104::debug(Caller(fn), row.trace, *value);
    return kOk;
}

using IntGet = int (*)(int, int*, int*) noexcept;

// The hazardous voltage flags: a threshold T (0: 63 whatever the voltages) compared by magnitude with
// the A-ground voltage, and with the B-ground voltage taken with its sign. The magnitudes are taken in
// 64 bits, where the int range's lowest value has one.
template <IntGet Threshold, IntGet AGround, IntGet BGround>
bool voltageFlags(u32 port, u32& flags) noexcept {
    const long long t = thresholdOf(Threshold, port);
    int a = 0, b = 0;
    // The voltages are read before the zero threshold is looked at, so with no limit set the flags
    // still fail when the test results cannot be had. If the A read fails, the B read is skipped.
    if (!resultOf(AGround, port, a) || !resultOf(BGround, port, b)) return false;
    if (t == 0) return true;
    // With a threshold of 60, A at -72 and B at 72, both bits are cleared and the word is 27. The
    // comparison is strict: a voltage exactly at the threshold keeps its bit. The sign of the
    // threshold does not matter, so -60 acts like 60.
    if (std::llabs(t) < std::llabs(a)) flags &= ~kFlagA;
    if (std::llabs(t) < b) flags &= ~kFlagB;
    return true;
}

// The A/B-to-ground insulation flags, compared unsigned (0: 63).
bool groundResistanceFlags(u32 port, u32& flags) noexcept {
    const u32 t = thresholdOf(Tr104PhysicalInterfaceTestABGResistanceThreshold, port);
    int a = 0, b = 0;
    if (!resultOf(Tr104PhysicalInterfaceTestAGInsulationResistance, port, a) ||
        !resultOf(Tr104PhysicalInterfaceTestBGInsulationResistance, port, b))
        return false;
    if (t == 0) return true;
    // A bit is cleared when the result is strictly above the threshold. The casts make a negative
    // result a very large number: -1 becomes 4294967295 and exceeds every threshold except that
    // same value.
    if (t < static_cast<u32>(a)) flags &= ~kFlagA;
    if (t < static_cast<u32>(b)) flags &= ~kFlagB;
    return true;
}

// Sets the whole word instead of clearing bits, so the preset 63 does not survive a successful
// read. With a threshold of 1000, a result of 1500 gives 24 and a result of 1000 gives 56; with a
// threshold of 0 every result gives 56.
bool abResistanceFlags(u32 port, u32& flags) noexcept {
    const u32 t = thresholdOf(Tr104PhysicalInterfaceTestABResistanceThreshold, port);
    int ab = 0;
    if (!resultOf(Tr104PhysicalInterfaceTestABInsulationResistance, port, ab)) return false;
    flags = t != 0 && t < static_cast<u32>(ab) ? kABResistanceHigh : kABResistanceGood;
    return true;
}

// The ringer load: the ringer equivalence at least the minimum and, when a maximum is set, at most
// the maximum (unsigned).
bool ringerLoadFlags(u32 port, u32& flags) noexcept {
    const u32 min = thresholdOf(Tr104PhysicalInterfaceTestRingerEquivalenceMin, port);
    const u32 max = thresholdOf(Tr104PhysicalInterfaceTestRingerEquivalenceMax, port);
    int ringer = 0;
    if (!resultOf(Tr104PhysicalInterfaceTestRingerEquivalence, port, ringer)) return false;
    const u32 r = static_cast<u32>(ringer);
    // With a minimum of 1 and a maximum of 4, a reading of 4 gives 7 and a reading of 5 gives 3.
    // Both ends are inclusive. A negative reading turns into a huge unsigned number, so it passes
    // the minimum and fails any maximum below it.
    flags = r >= min && (max == 0 || r <= max) ? kRingerGood : kRingerBad;
    return true;
}

// The dial tone powers in single precision; no zero-threshold rule; any value not a number: 63.
bool dialTonePowerFlags(u32 port, u32& flags) noexcept {
    const float quietLimit = thresholdOf(Tr104PhysicalInterfaceTestQuietChannelPowerThreshold, port);
    const float toneLimit = thresholdOf(Tr104PhysicalInterfaceTestDialTonePowerThreshold, port);
    float quiet = 0, tone = 0;
    if (!resultOf(Tr104PhysicalInterfaceTestQuietChannelPowerValue, port, quiet) ||
        !resultOf(Tr104PhysicalInterfaceTestSignalToneVolume, port, tone))
        return false;
    // Comparisons with a value that is not a number are false, so without this line only its own
    // flag would stay set and the other could still be cleared. Returning here makes one such
    // value settle the whole word at 63.
    if (std::isnan(quiet) || std::isnan(quietLimit) || std::isnan(tone) || std::isnan(toneLimit)) return true;
    // Powers are compared with their sign: against a limit of -60, a reading of -55 is above it
    // and clears the bit, while -65 keeps it. A reading equal to the limit keeps it too.
    if (quiet > quietLimit) flags &= ~kFlagA;
    if (tone > toneLimit) flags &= ~kFlagB;
    return true;
}

// ---------------------------------------------------------------- verdicts

// A verdict: whether flags read their all-good values (pass 1, else 0).
struct FlagsIs {
    int (*flags)(int, unsigned int*, int*) noexcept;
    // The word to match differs between flags functions: 63 for the two-sided ones, 56 for the
    // A-to-B resistance and 7 for the ringer load. The wrong constant in a row gives a verdict
    // that can never pass.
    u32 good;
};
struct Verdict {
    const char* arg;
    FlagsIs first;
    FlagsIs second;           // none: a verdict of one flags word
    bool failureWritesZero;   // a read that fails writes 0 first
    const char* selector;     // the test a set starts
    tr104::Format<u32, u32, u32> trace;
};

// Two answers travel separately: the return value says whether the flags could be read, and pass
// collects whether they were good. Since pass is only ever combined with the new test, a bad first
// word cannot be undone by a good second one. An absent function counts as read and leaves pass
// alone.
bool passes(const FlagsIs& f, u32 port, bool& pass) noexcept {
    if (f.flags == nullptr) return true;
    unsigned int v = 0;
    LocalLocate loc(port);
    if (f.flags(0, &v, loc.port()) != kOk) return false;
    pass = pass && v == f.good;
    return true;
}

// Get and set do different jobs here. A set starts the line test named by the selector and stores
// nothing; the number passed with it is only logged, so 0 starts the test just as 1 does. A get
// starts no test: it reads the flags, which fetch the results the voice process holds at that
// moment.
int run(const Verdict& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    // The log line comes before the flag test, so a call with an unknown flag is recorded as well.
    // *value is printed only for a set, because on a get the caller's variable may not have been
    // initialised.
    tr104::debug(Caller(fn), row.trace, nFlag, nFlag == kSet ? *value : 0u, port);
    if (nFlag == kSet) return startTest(port, row.selector);
    if (nFlag != kGet) return badFlag(fn, nFlag);
    bool pass = true;
    // A second word that cannot be read fails the whole verdict even when the first was already
    // bad, because a bad word only lowers pass and the second read still takes place. It is
    // skipped only when the first read fails.
    if (!passes(row.first, port, pass) || !passes(row.second, port, pass)) {
        // A caller that ignores the return code then sees a failed verdict and not an old value.
        // In rows without this setting *value stays untouched on failure.
        if (row.failureWritesZero) *value = 0;
        return kFailed;
    }
    *value = pass ? 1u : 0u;
    return kOk;
}

// The dial tone "make break": 31 while the line's call state is "Dialing", else 63.
struct DialTone {};

// This get uses the call state of the line, not a test record, and so does not depend on an
// earlier test having run. A set still starts the inner line test, as for the verdicts, with its
// number only logged. The value 31 is 63 with the 0x20 bit cleared, the same word the flags give
// when only A is beyond its limit.
int run(const DialTone&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, "pDialToneMakeBreak", nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    TR104_DEBUG(fn, "nFlag[%d], *pDialToneMakeBreak[%d], nLocate[1]=%d\n", nFlag, nFlag == kSet ? *value : 0u, port);
    if (nFlag == kSet) return startTest(port, "Inner_Line_Test");
    if (nFlag != kGet) return badFlag(fn, nFlag);
    // Cleared beforehand, so the comparison below works on a terminated text even if the call
    // succeeds without writing one.
    char status[48] = {};
    LocalLocate loc(port);
    if (Tr104LineCallStatus(0, status, loc.line()) != kOk) return kFailed;
    *value = sameText(status, "Dialing") ? 31u : kAllFlags;
    return kOk;
}

// ----------------------------------------------------------- fixed answers

// Reads 1; a set is accepted without effect.
struct FixedOne {
    const char* arg;
    tr104::Format<u32, u32> getTrace;
    tr104::Format<u32> setTrace;
};

// The value passed with a set is neither checked nor kept, so the next get still reads 1. The
// pointer must be valid all the same, because the argument test runs before the flag is looked at.
int run(const FixedOne& row, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, row.arg, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag == kGet) {
        *value = 1;
        tr104::debug(Caller(fn), row.getTrace, port, *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    tr104::debug(Caller(fn), row.setTrace, port);
    return kOk;
}

struct DialToneBreakTime {};

// Reads 0 without asking the voice process. Unlike the fixed answers above, a set is refused as a
// bad flag instead of being accepted.
int run(const DialToneBreakTime&, Caller at, u32 nFlag, float* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, "pDialToneBreakTime", nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    *value = 0.0f;
    return kOk;
}

// ------------------------------------------------------ dial tone draw time

// The draw time in ms of the protocol's port record, read from the reply to 0x59; given in whole
// seconds.
template <class Rec>
struct DrawTime {};

// The overload pair hides where the time sits: a named field in the SIP record, a raw word at a
// fixed offset in the H.248 one. It lets one run template serve both protocols.
u32 drawTimeMs(const SipLineRecord& rec) noexcept { return rec.nDialToneDrawTime; }
u32 drawTimeMs(const H248PortStatusRecord& rec) noexcept {
    return fieldAt<std::uint32_t>(rec, tr104::kH248DialToneDrawTimeOffset);
}

// Both protocols use the same command, so the record type has to match the protocol in use: it
// fixes the layout in which the reply is read. The division by 1000 is done on integers before the
// change to float, so 2750 ms reads 2.0 and 999 ms reads 0.0.
template <class Rec>
int run(const DrawTime<Rec>&, Caller at, u32 nFlag, float* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (argsRefused(fn, value, "pDialToneDrawTime", nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const u32 port = nLocate[kPortIndex];
    // The record is cleared before the port is put in, which leaves the port as the one thing the
    // request carries. RecordLine knows where each record type keeps it.
    Rec rec = zeroed<Rec>();
    RecordLine<Rec>::put(rec, port);
    if (fetch(fn, rec, cmd::GET_DIAL_TONE_DRAW_TIME_ID, nullptr) != kOk) {
        TR104_DEBUG(fn, "get line[%d] dial tone draw time failed.\n", port);
        return kFailed;
    }
    *value = static_cast<float>(drawTimeMs(rec) / 1000);
    TR104_DEBUG(fn, "get line[%d] dial tone draw time[%f].\n", port, static_cast<double>(*value));
    return kOk;
}

}  // namespace tr104::param::physical::results

namespace tr104::rows {

namespace ph = tr104::param::physical::results;
using ph::As;
using tr104::InLineTestInfo;
using tr104::OutLineTestInfo;

template <As Conv, std::size_t N>
using Out = ph::Result<OutLineTestInfo, N, Conv>;
template <As Conv, std::size_t N>
using In = ph::Result<InLineTestInfo, N, Conv>;

// Builds one row struct with the name of the public function. The field name for the log comes
// from the member itself, so it follows a rename. The length 16 is fixed here, and a member of
// another size does not compile.
#define TR104_OUT_RESULT(fn, conv, argName, shownName, member) \
    struct fn {                                                 \
        static constexpr Out<conv, 16> common{argName, shownName, &OutLineTestInfo::member, #member}; \
    };
// The length is a parameter here because the inner record mixes sizes: its quiet channel power has
// 64 characters, the other texts 16.
#define TR104_IN_RESULT(fn, conv, size, argName, shownName, member) \
    struct fn {                                                       \
        static constexpr In<conv, size> common{argName, shownName, &InLineTestInfo::member, #member}; \
    };

// One line per result: the function, the conversion, the value's name, the name in the lines, the field.
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGDCVoltage, As::Number, "pAGDCVoltage", "AGDCVoltage", aGroudDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGDCVoltage2, As::Text, "pAGDCVoltage", "AGDCVoltage", aGroudDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGDCVoltage, As::Number, "pBGDCVoltage", "BGDCVoltage", bGroudDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGDCVoltage2, As::Text, "pBGDCVoltage", "BGDCVoltage", bGroudDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABDCVoltage, As::Number, "pABDCVoltage", "ABDCVoltage", abDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABDCVoltage2, As::Text, "pABDCVoltage", "ABDCVoltage", abDCVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGInsulationResistance, As::Number, "pAGInsulationResistance",
                 "AGInsulationResistance", aGroundInsulationResistance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGInsulationResistance, As::Number, "pBGInsulationResistance",
                 "BGInsulationResistance", bGroundInsulationResistance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABInsulationResistance, As::Number, "pABInsulationResistance",
                 "ABInsulationResistance", abInsulationResistance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABPolarityReversalResistance, As::Number, "pABPolarityReversalResistance",
                 "ABPolarityReversalResistance", abPolarityReversalResistance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGCapacitance, As::Number, "pAGCapacitance", "AGCapacitance", aGroundCapacitance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGCapacitance, As::Number, "pBGCapacitance", "BGCapacitance", bGroundCapacitance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABCapacitance, As::Number, "pABCapacitance", "ABCapacitance", abCapacitance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGACVoltage, As::Number, "pAGACVoltage", "AGACVoltage", aGroundACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestAGACVoltage2, As::Text, "pAGACVoltage", "AGACVoltage", aGroundACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGACVoltage, As::Number, "pBGACVoltage", "BGACVoltage", bGroundACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestBGACVoltage2, As::Text, "pBGACVoltage", "BGACVoltage", bGroundACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABACVoltage, As::Number, "pABACVoltage", "ABACVoltage", abACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABACVoltage2, As::Text, "pABACVoltage", "ABACVoltage", abACVoltage)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestABLoopResistance, As::Number, "pABLoopResistance", "ABLoopResistance", loopResistance)
TR104_OUT_RESULT(Tr104PhysicalInterfaceTestRingerEquivalence, As::Number, "pRingerEquivalence", "RingerEquivalence",
                 ringerEquivalentNumber)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestLoopCurrent, As::Number, 16, "pLoopCurrent", "loopCurrent", loopCurrent)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestFeederVoltage, As::Number, 16, "pFeederVoltage", "feederVoltage", feederVoltage)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestSignalToneVolume, As::Real, 16, "pSignalToneVolume", "signalToneVolume",
                signalToneVolume)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestSignalToneFrequency, As::Number, 16, "pSignalToneFrequency",
                "signalToneFrequency", signalToneFrequency)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestRingingCurrentVoltage, As::Number, 16, "pRingingCurrentVoltage",
                "ringingCurrentVoltage", ringingCurrentVoltage)
TR104_IN_RESULT(Tr104PhysicalInterfaceTestQuietChannelPowerValue, As::Real, 64, "pQuietChannelPowerValue",
                "*pQuietChannelPowerValue", aQuietChannelPowerValue)

#undef TR104_OUT_RESULT
#undef TR104_IN_RESULT

struct Tr104PhysicalInterfaceTestSignalToneState {
    static constexpr ph::StateResult common{"pSignalToneState", "SignalToneState", &InLineTestInfo::ucSignalToneState};
};
struct Tr104PhysicalInterfaceTestFeederVoltageState {
    static constexpr ph::StateResult common{"pFeederVoltageState", "FeederVoltageState",
                                            &InLineTestInfo::ucFeederVoltageState};
};
// The loop current has no state byte of its own: it reads the feeder voltage's.
struct Tr104PhysicalInterfaceTestLoopCurrentState {
    static constexpr ph::StateResult common{"pLoopCurrentState", "loopCurrentState",
                                            &InLineTestInfo::ucFeederVoltageState};
};
using Tr104PhysicalInterfaceTestConclusion = tr104::param::physical::Common<ph::Conclusion>;
using Tr104PhysicalInterfaceTestPhoneConnectivity = tr104::param::physical::Common<ph::PhoneConnectivity>;

// One word yields both the logged name and the store: VDCHazardousThreshold becomes
// "pVDCHazardousThreshold" and &gVDCHazardousThreshold. T must be the element type of that array,
// or the row does not compile.
#define TR104_THRESHOLD(fn, T, name)                                  \
    struct fn {                                                       \
        static constexpr ph::Threshold<T> common{"p" #name, &g##name}; \
    };
TR104_THRESHOLD(Tr104PhysicalInterfaceTestVDCHazardousThreshold, int, VDCHazardousThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestVACHazardousThreshold, int, VACHazardousThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestVDCForeignThreshold, int, VDCForeignThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestVACForeignThreshold, int, VACForeignThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestABGResistanceThreshold, unsigned int, ABGResistanceThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestABResistanceThreshold, unsigned int, ABResistanceThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestRingerEquivalenceMin, unsigned int, RingerEquivalenceMin)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestRingerEquivalenceMax, unsigned int, RingerEquivalenceMax)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestDBDT1, float, DBDT1)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestDBDT2, float, DBDT2)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestDBDT3, float, DBDT3)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestDBDT4, float, DBDT4)
TR104_THRESHOLD(Tr104PhysicalInterfaceDialToneFrequency1, unsigned int, DialToneFrequency1)
TR104_THRESHOLD(Tr104PhysicalInterfaceDialToneFrequency2, unsigned int, DialToneFrequency2)
TR104_THRESHOLD(Tr104PhysicalInterfaceDialToneFrequency3, unsigned int, DialToneFrequency3)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestDialTonePowerThreshold, float, DialTonePowerThreshold)
TR104_THRESHOLD(Tr104PhysicalInterfaceTestQuietChannelPowerThreshold, float, QuietChannelPowerThreshold)
#undef TR104_THRESHOLD

struct Tr104PhysicalInterfaceTestVACFlags {
    // The leading :: picks the public functions, because the row structs in this namespace bear
    // the same names and would be found first. The order is threshold, A wire, B wire; all three
    // have the same type, so the compiler does not notice a swap.
    static constexpr ph::Flags common{
        "pVACFlags",
        ph::voltageFlags<::Tr104PhysicalInterfaceTestVACHazardousThreshold, ::Tr104PhysicalInterfaceTestAGACVoltage,
                         ::Tr104PhysicalInterfaceTestBGACVoltage>,
        "get *pVACFlags[%d] \n"};
};
struct Tr104PhysicalInterfaceTestVDCFlags {
    static constexpr ph::Flags common{
        "pVDCFlags",
        ph::voltageFlags<::Tr104PhysicalInterfaceTestVDCHazardousThreshold, ::Tr104PhysicalInterfaceTestAGDCVoltage,
                         ::Tr104PhysicalInterfaceTestBGDCVoltage>,
        "get *pVDCFlags[%d] \n"};
};
struct Tr104PhysicalInterfaceTestABGResistanceFlags {
    static constexpr ph::Flags common{"pABGResistanceFlags", ph::groundResistanceFlags, "get *pABGResistanceFlags[%d] \n"};
};
struct Tr104PhysicalInterfaceTestABResistanceFlags {
    static constexpr ph::Flags common{"pABResistanceFlags", ph::abResistanceFlags, "get *pABResistanceFlags[%d] \n"};
};
struct Tr104PhysicalInterfaceTestRingerLoadFlags {
    static constexpr ph::Flags common{"pRingerLoadFlags", ph::ringerLoadFlags, "get *pRingerLoadFlags[%d]\n"};
};
struct Tr104PhysicalInterfaceTestDialTonePowerFlags {
    static constexpr ph::Flags common{"pDialTonePowerFlags", ph::dialTonePowerFlags, "get *pDialTonePowerFlags[%d] \n"};
};

struct Tr104PhysicalInterfaceTestHazardousPotential {
    // Passes only when the DC and the AC word are both 63. A successful read costs four fetches of
    // the outer test record, one for each wire in each word. With both thresholds at 0 it passes
    // whatever the voltages are, as long as they can be read.
    static constexpr ph::Verdict common{"pHazardousPotential",
                                        {::Tr104PhysicalInterfaceTestVDCFlags, ph::kAllFlags},
                                        {::Tr104PhysicalInterfaceTestVACFlags, ph::kAllFlags},
                                        true,
                                        "Outer_Line_Test",
                                        "nFlag[%d], *pHazardousPotential[%d], nLocate[1]=%d\n"};
};
struct Tr104PhysicalInterfaceTestResistiveFaults {
    // The two expected words differ on purpose: the resistance to ground leaves 63 when good,
    // while the A-to-B function returns 56 or 24 and can never give 63.
    static constexpr ph::Verdict common{"pResistiveFaults",
                                        {::Tr104PhysicalInterfaceTestABGResistanceFlags, ph::kAllFlags},
                                        {::Tr104PhysicalInterfaceTestABResistanceFlags, ph::kABResistanceGood},
                                        true,
                                        "Outer_Line_Test",
                                        "nFlag[%d], *pResistiveFaults[%d], nLocate[1]=%d\n"};
};
struct Tr104PhysicalInterfaceTestRinger {
    static constexpr ph::Verdict common{"pRinger",
                                        {::Tr104PhysicalInterfaceTestRingerLoadFlags, ph::kRingerGood},
                                        {nullptr, 0},
                                        true,
                                        "Outer_Line_Test",
                                        "nFlag[%d], *pRinger[%d], nLocate[1]=%d\n"};
};
struct Tr104PhysicalInterfaceTestReceiverOffhook {
    // The one verdict here that rests on the inner line test, so its set starts that test, and the
    // one that leaves *value untouched when the flags cannot be read.
    static constexpr ph::Verdict common{"pReceiverOffhook",
                                        {::Tr104PhysicalInterfaceTestDialTonePowerFlags, ph::kAllFlags},
                                        {nullptr, 0},
                                        false,
                                        "Inner_Line_Test",
                                        "nFlag[%d], *pReceiverOffhook[%d], nLocate[1]=%d\n"};
};
using Tr104PhysicalInterfaceTestDialTone = tr104::param::physical::Common<ph::DialTone>;

struct Tr104PhysicalInterfaceTestForeignEMF {
    static constexpr ph::FixedOne common{"pForeignEMF", "get line[%d] *pForeignEMF[%d]\n", "set line[%d] ForeignEMF \n"};
};
struct Tr104PhysicalInterfaceTestDcSignature {
    static constexpr ph::FixedOne common{"pDcSignature", "get line[%d] *pDcSignature[%d]\n",
                                         "set line[%d] pDcSignature \n"};
};
using Tr104PhysicalInterfaceTestDialToneBreakTime = tr104::param::physical::Common<ph::DialToneBreakTime>;
// There is no common row, because the same command is answered in a different record under each
// protocol.
struct Tr104PhysicalInterfaceTestDialToneDrawTime {
    static constexpr ph::DrawTime<SipLineRecord> sip{};
    static constexpr ph::DrawTime<tr104::H248PortStatusRecord> h248{};
};

}  // namespace tr104::rows

TR104_CATALOGUE_TEST_RESULTS(TR104_BIND)
