// The order in which dump and list show the table, and what they say of a
// row's type, access and protocols.
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "tools/tr104ctl/table.hpp"

namespace tr104ctl {
namespace {

// The objects of the TR-104 data model below VoiceService.{i}., in its order. A multi-instance
// object's instance number is written {n}.
constexpr std::string_view kObjects[] = {
    "",
    "Capabilities.",
    "Capabilities.SIP.",
    "Capabilities.MGCP.",
    "Capabilities.H323.",
    "Capabilities.Codecs.{n}.",
    "VoiceProfile.{n}.",
    "VoiceProfile.{n}.ServiceProviderInfo.",
    "VoiceProfile.{n}.SIP.",
    "VoiceProfile.{n}.SIP.EventSubscribe.{n}.",
    "VoiceProfile.{n}.SIP.ResponseMap.{n}.",
    "VoiceProfile.{n}.MGCP.",
    "VoiceProfile.{n}.H323.",
    "VoiceProfile.{n}.RTP.",
    "VoiceProfile.{n}.RTP.RTCP.",
    "VoiceProfile.{n}.RTP.SRTP.",
    "VoiceProfile.{n}.RTP.Redundancy.",
    "VoiceProfile.{n}.NumberingPlan.",
    "VoiceProfile.{n}.NumberingPlan.PrefixInfo.{n}.",
    "VoiceProfile.{n}.Tone.",
    "VoiceProfile.{n}.Tone.Event.{n}.",
    "VoiceProfile.{n}.Tone.Description.{n}.",
    "VoiceProfile.{n}.Tone.Pattern.{n}.",
    "VoiceProfile.{n}.ButtonMap.",
    "VoiceProfile.{n}.ButtonMap.Button.{n}.",
    "VoiceProfile.{n}.FaxT38.",
    // The lines: every object of line 1 before line 2.
    "VoiceProfile.{n}.Line.{n}.",
    "VoiceProfile.{n}.Line.{n}.SIP.",
    "VoiceProfile.{n}.Line.{n}.SIP.EventSubscribe.{n}.",
    "VoiceProfile.{n}.Line.{n}.MGCP.",
    "VoiceProfile.{n}.Line.{n}.H323.",
    "VoiceProfile.{n}.Line.{n}.Ringer.",
    "VoiceProfile.{n}.Line.{n}.Ringer.Event.{n}.",
    "VoiceProfile.{n}.Line.{n}.Ringer.Description.{n}.",
    "VoiceProfile.{n}.Line.{n}.Ringer.Pattern.{n}.",
    "VoiceProfile.{n}.Line.{n}.CallingFeatures.",
    "VoiceProfile.{n}.Line.{n}.VoiceProcessing.",
    "VoiceProfile.{n}.Line.{n}.Codec.",
    "VoiceProfile.{n}.Line.{n}.Codec.List.{n}.",
    "VoiceProfile.{n}.Line.{n}.Session.{n}.",
    "VoiceProfile.{n}.Line.{n}.Stats.",
    "PhyInterface.{n}.",
    "PhyInterface.{n}.Tests.",
};
// Positions in kObjects, counted from 0, that split it into sort groups for inOrder. An object
// added above either one shifts it, and the asserts below then stop the build until the number
// follows.
constexpr std::size_t kFirstLineObject = 26;
constexpr std::size_t kFirstPhyObject = 41;
static_assert(kObjects[kFirstLineObject] == "VoiceProfile.{n}.Line.{n}.");
static_assert(kObjects[kFirstPhyObject] == "PhyInterface.{n}.");

// Looks anywhere in the path, so parameters below an X_ object count as well as names that start
// with X_. No standard name may contain those two characters.
bool vendor(const Row& row) { return row.path.find("X_") != std::string_view::npos; }

}  // namespace

// Everything before the last name, instance numbers and their placeholders as {n}.
std::string objectOf(std::string_view pattern) {
    // The final dot stays in the cut, so each name in rest ends in a dot and the find in the loop
    // succeeds. For example, VoiceProfile.1.Line.{i}.SIP.Name becomes
    // VoiceProfile.{n}.Line.{n}.SIP. with its dot, as kObjects spells it. A path with no dot gives
    // the empty string, the first entry there.
    const std::size_t last = pattern.rfind('.');
    std::string_view rest = last == std::string_view::npos ? std::string_view() : pattern.substr(0, last + 1);
    std::string object;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        const bool instance = name == "{i}" || name == "{j}" || name == "{k}" ||
                              std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
        object += instance ? std::string_view("{n}") : name;
        object += '.';
        rest.remove_prefix(dot + 1);
    }
    return object;
}

// The span views a constant array, so it stays valid for the whole run.
std::span<const std::string_view> standardObjects() { return kObjects; }

namespace {

// An object that is not in kObjects gets the array's size as its rank, 43. It then falls in the
// physical interfaces' group and sorts behind the listed objects with the same line index.
std::size_t rankOf(const Row& row) {
    const std::string object = objectOf(row.path);
    const auto* at = std::find(std::begin(kObjects), std::end(kObjects), object);
    return static_cast<std::size_t>(at - std::begin(kObjects));
}

}  // namespace

const std::vector<Match>& inOrder() {
    // Built on the first call and kept, so later calls return the same vector. Each Match points
    // at its Row instead of copying it, so the catalogues' rows must stay where they are.
    static const std::vector<Match> all = [] {
        // The sort key: standard or not; the group of objects (those of the profile one by one, the
        // lines together, the physical interfaces together); the line; the object; the entries; then
        // the order of the table.
        using Key = std::tuple<bool, std::size_t, unsigned, std::size_t, unsigned, unsigned, std::size_t>;
        std::vector<std::pair<Key, Match>> keyed;
        std::size_t seq = 0;
        std::size_t family = 0;
        for (const auto& rows : families()) {
            for (const Row& row : rows) {
                const bool own = vendor(row);
                // The gateway's own rows have no place in kObjects. They are grouped by family
                // instead, and the constant rank leaves line, entry and table order to sort them.
                const std::size_t rank = own ? 0 : rankOf(row);
                const std::size_t group = own ? family
                                          : rank < kFirstLineObject ? rank
                                          : rank < kFirstPhyObject  ? kFirstLineObject
                                                                    : kFirstPhyObject;
                for (const Locate& locate : instancesOf(row)) {
                    // Entry and table index come before seq, so all parameters of entry 1 precede
                    // those of entry 2. The running number makes every key different and settles
                    // ties by catalogue order.
                    const Key key{own, group, locate[kLineIndex], rank, locate[kEntryIndex], locate[kTableIndex], seq++};
                    keyed.push_back({key, Match{&row, locate}});
                }
            }
            ++family;
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Match> ordered;
        ordered.reserve(keyed.size());
        for (const auto& [key, match] : keyed) ordered.push_back(match);
        return ordered;
    }();
    return all;
}

std::string typeName(const Row& row) {
    // Adds bounds only for Type::Range: base unsignedInt with min 1 and max 10 gives
    // unsignedInt[1:10].
    const auto ranged = [&](const char* base) {
        if (row.type != Type::Range) return std::string(base);
        return std::string(base) + "[" + std::to_string(row.min) + ":" + std::to_string(row.max) + "]";
    };
    switch (row.kind()) {
        case Kind::Word:
            if (row.type == Type::Ipv4) return "IPv4Address";  // the data model's named type: string(15), dotted
            return row.type == Type::Boolean ? "boolean" : ranged("unsignedInt");
        // A byte without a range of its own still shows the limits its storage sets.
        case Kind::Byte: return row.type == Type::Range ? ranged("unsignedInt") : "unsignedInt[0:255]";
        case Kind::Signed: return ranged("int");
        case Kind::Float: return "decimal";
        case Kind::WordList: return "unsignedIntList(" + std::to_string(row.size) + ")";
        case Kind::Text: break;
    }
    // One is taken off for the terminating null, so size 16 reads string(15); size must be at
    // least 1. The word list above shows its size unreduced.
    return "string(" + std::to_string(row.size - 1) + ")";
}

const char* accessName(const Row& row) {
    if (row.readable() && row.writable()) return "read-write";
    return row.readable() ? "read" : "write-only";
}

// The traits are bits, tested in this order; a row with neither restriction belongs to both
// protocols.
const char* protocolsOf(const Row& row) {
    if (row.traits & kSipOnly) return "SIP";
    if (row.traits & kH248Only) return "H.248";
    return "SIP,H.248";
}

}  // namespace tr104ctl
