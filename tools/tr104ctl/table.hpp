// The parameter table of tr104ctl: one row per exported parameter function,
// naming the TR-069 path it answers to, the function, the size of a text value
// and what may be done with it. The families' rows are expanded from their
// catalogues (tr104/params/<family>/catalogue.hpp); table.cpp
// joins them into the one table the tool reads.
//
// Paths are written relative to kRoot. A pattern may hold placeholders for the
// instance numbers handed to the function in nLocate:
//   {i}  the line, nLocate[2], 1 or 2;
//   {j}  the entry below the line (a codec list entry), nLocate[3], 1 to the row's entry count;
//   {k}  the entry of a table of the service (a capability codec), nLocate[1], 1 to the entry count.
// Every other nLocate entry is 1 for the VoiceService and the VoiceProfile and 0 below them, so a
// line function in a row without {i} is called with line 0 (both lines, where its function allows it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tr104ctl {

inline constexpr std::string_view kRoot = "InternetGatewayDevice.Services.VoiceService.1.";

// The signatures of the parameter functions; the kind of a row's value follows from its function.
using DeviceWordFn = int (*)(unsigned int, unsigned int*) noexcept;
using DeviceTextFn = int (*)(unsigned int, char*) noexcept;
using DeviceByteFn = int (*)(unsigned int, unsigned char*) noexcept;
using LocatedWordFn = int (*)(unsigned int, unsigned int*, unsigned int*) noexcept;
using LocatedTextFn = int (*)(unsigned int, char*, unsigned int*) noexcept;
using LocatedByteFn = int (*)(unsigned int, unsigned char*, unsigned int*) noexcept;
// The families whose prototypes take int nFlag and nLocate.
using DeviceIntWordFn = int (*)(int, unsigned int*) noexcept;
using DeviceIntTextFn = int (*)(int, char*) noexcept;
using LocatedIntWordFn = int (*)(int, unsigned int*, int*) noexcept;
using LocatedIntTextFn = int (*)(int, char*, int*) noexcept;
// A line parameter whose value is a signed word.
using LocatedSignedFn = int (*)(unsigned int, int*, unsigned int*) noexcept;
// Signed and floating-point values with int nFlag and nLocate (the line test results and thresholds).
using LocatedIntSignedFn = int (*)(int, int*, int*) noexcept;
using LocatedIntFloatFn = int (*)(int, float*, int*) noexcept;
using ParamFn = std::variant<DeviceWordFn, DeviceTextFn, DeviceByteFn, LocatedWordFn, LocatedTextFn, LocatedByteFn,
                             DeviceIntWordFn, DeviceIntTextFn, LocatedIntWordFn, LocatedIntTextFn, LocatedSignedFn,
                             LocatedIntSignedFn, LocatedIntFloatFn>;

// Word, Text and Byte follow from the function's signature; WordList is a word function that takes
// an array of words (a row made with Words{n}).
enum class Kind : std::uint8_t { Word, Text, Byte, WordList, Signed, Float };

// The number of words of a WordList row.
struct Words {
    std::uint16_t count;
};
inline constexpr std::size_t kMaxWords = 16;

// What a row allows and where it applies, combined with |.
enum Trait : unsigned {
    kRead = 1u << 0,
    kWrite = 1u << 1,
    kReadWrite = kRead | kWrite,
    // Meaningful only under one protocol: under the other the library refuses it or accepts it
    // without effect, so the tool neither asks nor shows it there.
    kSipOnly = 1u << 2,
    kH248Only = 1u << 3,
    // A secret: its value is never printed.
    kSecret = 1u << 4,
    // Under H.248 a set is accepted without effect: the tool refuses it there.
    kSetSipOnly = 1u << 5,
    // The library keeps the value in the memory of the calling process only (under every protocol,
    // or under H.248 only): a get shows this process's value, which is the library's starting value,
    // and a set is refused, since it would be lost when the tool ends.
    kLocal = 1u << 6,
    kLocalUnderH248 = 1u << 7,
    // A get that blocks for tens of seconds: a dump leaves it out.
    kSlow = 1u << 8,
};

// A row of a table of entries ({j} or {k}) names its entry count in the catalogue's traits column.
constexpr unsigned kEntries(unsigned count) { return count << 24; }
inline constexpr unsigned kEntriesShift = 24;

// The TR-104 type of a row's value where its function's signature does not say it all. Without one
// a word is any unsigned number, a signed word any int, a byte 0 to 255 and a text anything that
// fits its buffer.
enum class Type : std::uint8_t {
    Plain,
    Boolean,  // a word that is 0 or 1; given as 0, 1, false or true
    Range,    // a word, signed word or byte from min to max
    OneOf,    // a text that is one of names
    Ipv4,     // a word holding an IPv4 address in network byte order (its bytes in memory are the
              // address's bytes in order, on either host byte order); given and shown as dotted text
};

// The catalogue's last column, "ctl traits": the traits above combined with | and at most one type,
// kBoolean, kRange(min, max), kOneOf("A|B|C") or kIpv4Address. A plain number (0, kSecret,
// kEntries(2)) means what it always did.
struct Ctl {
    unsigned flags = 0;
    Type type = Type::Plain;
    long long min = 0;
    long long max = 0;
    std::string_view names;  // OneOf: the allowed values, separated by '|'

    constexpr Ctl() = default;
    constexpr Ctl(unsigned f) : flags(f) {}  // NOLINT: a plain number is a Ctl

    friend constexpr Ctl operator|(Ctl a, Ctl b) {
        if (a.type != Type::Plain && b.type != Type::Plain) throw "a row has one type at most";
        Ctl c = a.type != Type::Plain ? a : b;
        c.flags = a.flags | b.flags;
        return c;
    }
};

inline constexpr Ctl kBoolean = [] {
    Ctl c;
    c.type = Type::Boolean;
    c.min = 0;
    c.max = 1;
    return c;
}();
inline constexpr Ctl kIpv4Address = [] {
    Ctl c;
    c.type = Type::Ipv4;
    return c;
}();
consteval Ctl kRange(long long min, long long max) {
    if (min > max) throw "an empty range";
    Ctl c;
    c.type = Type::Range;
    c.min = min;
    c.max = max;
    return c;
}
consteval Ctl kOneOf(std::string_view names) {
    if (names.empty() || names.front() == '|' || names.back() == '|' || names.find("||") != std::string_view::npos)
        throw "kOneOf takes names separated by single '|'";
    Ctl c;
    c.type = Type::OneOf;
    c.names = names;
    return c;
}

// What a catalogue line's access, rule and value columns give the tool.
inline constexpr unsigned kAccessR = kRead;
inline constexpr unsigned kAccessW = kWrite;
inline constexpr unsigned kAccessRW = kReadWrite;
inline constexpr unsigned kRuleBOTH = 0;
inline constexpr unsigned kRuleANY = 0;
inline constexpr unsigned kRuleROUTED = 0;
inline constexpr unsigned kRuleMANUAL = 0;
inline constexpr unsigned kRuleSIP_H248_ANSWERED = 0;
inline constexpr unsigned kRuleSIP_ONLY = kSipOnly;
inline constexpr unsigned kRuleARGS_FIRST = kSipOnly;
inline constexpr unsigned kRuleSIP_H248_ACCEPTED = kSipOnly;
inline constexpr unsigned kRuleH248_ONLY = kH248Only;
inline constexpr unsigned kRuleH248_SIP_ACCEPTED = kH248Only;
inline constexpr bool kListWORD = false;
inline constexpr bool kListWORDS = true;
inline constexpr bool kListBYTE = false;
inline constexpr bool kListTEXT = false;
inline constexpr bool kListINT = false;
inline constexpr bool kListFLOAT = false;

// Largest text buffer a row may ask for, and the text the tool prints for a secret.
inline constexpr std::size_t kMaxTextSize = 2048;
inline constexpr std::string_view kMask = "********";

// The instance numbers of a call: nLocate[0..3].
using Locate = std::array<unsigned int, 4>;
inline constexpr int kTableIndex = 1;
inline constexpr int kLineIndex = 2;
inline constexpr int kEntryIndex = 3;
inline constexpr unsigned int kLineCount = 2;

struct Row {
    std::string_view path;  // relative to kRoot
    ParamFn fn;
    std::string_view function;  // the exported function's name (rows from a catalogue)
    std::uint16_t size = 0;    // text rows: bytes of the buffer handed to the function; word lists: words
    std::uint8_t entries = 0;  // rows with {j} or {k}: how many entries there are
    bool list = false;         // a word list
    unsigned traits = 0;
    Type type = Type::Plain;   // with min and max, or names; see Ctl
    long long min = 0;
    long long max = 0;
    std::string_view names;

    // A word or a byte.
    template <class Fn>
        requires(!std::is_same_v<Fn, DeviceTextFn> && !std::is_same_v<Fn, LocatedTextFn>)
    consteval Row(std::string_view p, Fn f, unsigned t, std::uint8_t nEntries = 0)
        : path(p), fn(f), entries(nEntries), traits(t) {
        check();
    }
    // A text with the size of its buffer.
    template <class Fn>
        requires(std::is_same_v<Fn, DeviceTextFn> || std::is_same_v<Fn, LocatedTextFn>)
    consteval Row(std::string_view p, Fn f, std::uint16_t bytes, unsigned t, std::uint8_t nEntries = 0)
        : path(p), fn(f), size(bytes), entries(nEntries), traits(t) {
        check();
    }

    // A list of words.
    consteval Row(std::string_view p, LocatedWordFn f, Words words, unsigned t)
        : path(p), fn(f), size(words.count), list(true), traits(t) {
        check();
    }

    // A row of a family's catalogue: its path, function, text size or word count, and traits (access,
    // the protocols that have it, and the tool's own traits).
    template <class Fn>
    consteval Row(std::string_view name, std::string_view p, Fn f, std::uint16_t sizeOrCount, Ctl t, bool wordList)
        : path(p),
          fn(f),
          function(name),
          size(sizeOrCount),
          entries(static_cast<std::uint8_t>(t.flags >> kEntriesShift)),
          list(wordList),
          traits(t.flags & ((1u << kEntriesShift) - 1)),
          type(t.type),
          min(t.min),
          max(t.max),
          names(t.names) {
        if (!list && kind() != Kind::Text && sizeOrCount != 0) throw "only a text or a word list has a size";
        check();
        checkType();
    }

    constexpr Kind kind() const {
        if (list) return Kind::WordList;
        switch (fn.index()) {
            case 1:
            case 4:
            case 7:
            case 9: return Kind::Text;
            case 2:
            case 5: return Kind::Byte;
            case 10:
            case 11: return Kind::Signed;
            case 12: return Kind::Float;
            default: return Kind::Word;
        }
    }
    constexpr bool located() const { return fn.index() == 3 || fn.index() == 4 || fn.index() == 5 || fn.index() >= 8; }
    constexpr bool readable() const { return (traits & kRead) != 0; }
    constexpr bool writable() const { return (traits & kWrite) != 0; }
    constexpr bool secret() const { return (traits & kSecret) != 0; }

private:
    // A type fits the kind of value the row's function takes.
    consteval void checkType() const {
        switch (type) {
            case Type::Plain: break;
            case Type::Boolean:
                if (kind() != Kind::Word) throw "kBoolean is for a word";
                break;
            case Type::Range:
                if (kind() == Kind::Word && min < 0) throw "an unsigned word's range starts at 0 or above";
                if (kind() == Kind::Word && max > 0xFFFFFFFFLL) throw "an unsigned word's range ends at 4294967295";
                if (kind() == Kind::Byte && (min < 0 || max > 255)) throw "a byte's range is within 0 to 255";
                if (kind() == Kind::Signed && (min < -2147483648LL || max > 2147483647LL)) throw "an int's range is within int";
                if (kind() != Kind::Word && kind() != Kind::Byte && kind() != Kind::Signed) throw "kRange is for a number";
                break;
            case Type::OneOf:
                if (kind() != Kind::Text) throw "kOneOf is for a text";
                for (std::size_t from = 0; from <= names.size();) {
                    std::size_t bar = names.find('|', from);
                    if (bar == std::string_view::npos) bar = names.size();
                    if (bar - from >= size) throw "an allowed value does not fit the text buffer";
                    from = bar + 1;
                }
                break;
            case Type::Ipv4:
                if (kind() != Kind::Word) throw "kIpv4Address is for a word";
                break;
        }
    }

    consteval void check() const {
        if (path.empty() || path.front() == '.' || path.back() == '.') throw "a path names one parameter";
        if ((traits & kReadWrite) == 0) throw "a row is readable, writable or both";
        if ((traits & kSipOnly) && (traits & kH248Only)) throw "a row is SIP-only or H.248-only, not both";
        if (kind() == Kind::Text && (size < 2 || size > kMaxTextSize)) throw "text buffer size out of range";
        if (kind() == Kind::WordList && (size < 1 || size > kMaxWords)) throw "word count out of range";
        if ((traits & kSecret) && kind() != Kind::Text) throw "only a text can be a secret";
        int entryHolders = 0;
        for (std::size_t at = path.find('{'); at != std::string_view::npos; at = path.find('{', at + 1)) {
            const std::string_view holder = path.substr(at, 3);
            if (holder != "{i}" && holder != "{j}" && holder != "{k}") throw "unknown placeholder";
            if (!located()) throw "a placeholder needs a function that takes nLocate";
            if (holder != "{i}") ++entryHolders;
        }
        if (entryHolders > 1) throw "a row has one entry placeholder at most";
        if ((entryHolders == 1) != (entries != 0)) throw "{j} or {k} and the entry count go together";
    }
};

// A catalogue line as a row of the tool's table (see tr104/kinds/bind.hpp for the columns).
#define TR104CTL_ROW(name, SHAPE, VALUE, size, ACCESS, RULE, IMPLS, path, ctl)                                    \
    ::tr104ctl::Row{#name, path, name, size,                                                                       \
                    ::tr104ctl::Ctl(ctl) | (::tr104ctl::kAccess##ACCESS | ::tr104ctl::kRule##RULE),               \
                    ::tr104ctl::kList##VALUE},

// A path resolved to its row and instance numbers.
struct Match {
    const Row* row;
    Locate locate;
};

// The rows of every family, in the order the tool lists them.
std::span<const std::span<const Row>> families();

// The row and instance numbers of a full path; none for an unknown path or an instance out of range.
std::optional<Match> find(std::string_view fullPath);

// The full path of a row's instance.
std::string pathOf(const Row& row, const Locate& locate);

// Every instance of a row: its instance numbers, line by line and entry by entry.
std::vector<Locate> instancesOf(const Row& row);

// Every instance of every row in the order of a dump: the standard paths in the order of the TR-104
// data model (object by object, an object's parameters before the objects below it, instance by
// instance; within an object in the order of the rows), then the gateway's own ("X_" anywhere in the
// path) family by family, line by line.
const std::vector<Match>& inOrder();

// The objects of the TR-104 data model below VoiceService.{i}., in its order, multi-instance
// objects' instance numbers as {n}; and the object of a row's path in that form.
std::span<const std::string_view> standardObjects();
std::string objectOf(std::string_view path);

// What list and the parameter document show of a row: its TR-104 type ("boolean",
// "unsignedInt[0:65535]", "string(63)", ...), its access ("read", "read-write", "write-only") and
// the protocols under which it is asked ("SIP", "H.248" or "SIP,H.248").
std::string typeName(const Row& row);
const char* accessName(const Row& row);
const char* protocolsOf(const Row& row);

// Calls the row's function with nFlag, the value buffer of its kind and the instance numbers.
int call(const Row& row, unsigned int nFlag, void* value, const Locate& locate) noexcept;

}  // namespace tr104ctl
