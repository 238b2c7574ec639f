// The one parameter table of tr104ctl, joined from the families' rows, and the
// lookups over it: a path to its row and instance numbers, and a row to all of
// its paths.
#include "tools/tr104ctl/table.hpp"

#include <charconv>

#include "tr104/dispatch/catalogue.hpp"
#include "tr104/params/capabilities/catalogue.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/line_services/catalogue.hpp"
#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/stats/catalogue.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/device/catalogue.hpp"
#include "tr104/params/profile/catalogue.hpp"
#include "tr104/params/profile_settings/catalogue.hpp"


namespace tr104ctl {

// The families on the catalogue: their rows are expanded from the library's catalogue lines.
namespace rows {
inline constexpr Row kCapabilities[] = {TR104_CATALOGUE_CAPABILITIES(TR104CTL_ROW)};
inline constexpr Row kMedia[] = {TR104_CATALOGUE_MEDIA(TR104CTL_ROW)};
inline constexpr Row kLineServices[] = {TR104_CATALOGUE_LINE_SERVICES(TR104CTL_ROW)};
inline constexpr Row kSipAgent[] = {TR104_CATALOGUE_SIP_AGENT(TR104CTL_ROW) TR104_CATALOGUE_SIP_EXTENSIONS(TR104CTL_ROW)};
inline constexpr Row kProtocol[] = {TR104_CATALOGUE_PROTOCOL(TR104CTL_ROW)};
inline constexpr Row kLine[] = {TR104_CATALOGUE_LINE_STATE(TR104CTL_ROW)};
inline constexpr Row kServers[] = {TR104_CATALOGUE_SERVERS(TR104CTL_ROW)};
inline constexpr Row kCredentials[] = {TR104_CATALOGUE_CREDENTIALS(TR104CTL_ROW)};
inline constexpr Row kPortSettings[] = {TR104_CATALOGUE_PORT_SETTINGS(TR104CTL_ROW)};
inline constexpr Row kLineTest[] = {TR104_CATALOGUE_LINE_TEST(TR104CTL_ROW)};
inline constexpr Row kCallTest[] = {TR104_CATALOGUE_CALL_TEST(TR104CTL_ROW)};
inline constexpr Row kStats[] = {TR104_CATALOGUE_STATS(TR104CTL_ROW)};
inline constexpr Row kH248[] = {TR104_CATALOGUE_H248(TR104CTL_ROW)};
inline constexpr Row kNetwork[] = {TR104_CATALOGUE_NETWORK(TR104CTL_ROW)};
inline constexpr Row kTestResults[] = {TR104_CATALOGUE_TEST_RESULTS(TR104CTL_ROW)};
inline constexpr Row kDevice[] = {TR104_CATALOGUE_DEVICE(TR104CTL_ROW)};
inline constexpr Row kProfile[] = {TR104_CATALOGUE_PROFILE(TR104CTL_ROW)};
inline constexpr Row kProfileSettings[] = {TR104_CATALOGUE_PROFILE_SETTINGS(TR104CTL_ROW)};
}  // namespace rows

namespace {

// One section per family; a new family adds its rows file above and its section here.
constexpr std::span<const Row> kFamilies[] = {
    rows::kCapabilities,
    rows::kProtocol,
    rows::kProfileSettings,
    rows::kServers,
    rows::kSipAgent,
    rows::kLine,
    rows::kCredentials,
    rows::kLineServices,
    rows::kProfile,
    rows::kMedia,
    rows::kPortSettings,
    rows::kLineTest,
    rows::kCallTest,
    rows::kStats,
    rows::kH248,
    rows::kNetwork,
    rows::kTestResults,
    rows::kDevice,
};

// No two rows may answer to the same path.
consteval bool pathsUnique() {
    for (std::size_t f = 0; f < std::size(kFamilies); ++f)
        for (std::size_t r = 0; r < kFamilies[f].size(); ++r)
            for (std::size_t g = f; g < std::size(kFamilies); ++g)
                for (std::size_t s = (g == f ? r + 1 : 0); s < kFamilies[g].size(); ++s)
                    if (kFamilies[f][r].path == kFamilies[g][s].path) return false;
    return true;
}
static_assert(pathsUnique(), "two rows of the tr104ctl table have the same path");

// The range of a placeholder's instance number in a row.
struct Holder {
    int index;
    unsigned int max;
};
constexpr Holder holderOf(char name, const Row& row) {
    switch (name) {
        case 'i': return {kLineIndex, kLineCount};
        case 'k': return {kTableIndex, row.entries};
        default: return {kEntryIndex, row.entries};
    }
}

// Matches a path relative to kRoot against a row's pattern. An instance number is a decimal
// number without a leading zero, within its range.
bool matches(const Row& row, std::string_view path, Locate& locate) {
    std::string_view pattern = row.path;
    while (!pattern.empty()) {
        if (pattern.front() != '{') {
            if (path.empty() || path.front() != pattern.front()) return false;
            pattern.remove_prefix(1);
            path.remove_prefix(1);
            continue;
        }
        const Holder holder = holderOf(pattern[1], row);
        pattern.remove_prefix(3);
        std::size_t digits = 0;
        while (digits < path.size() && path[digits] >= '0' && path[digits] <= '9') ++digits;
        if (digits == 0 || path.front() == '0') return false;
        unsigned int n = 0;
        const auto [end, ec] = std::from_chars(path.data(), path.data() + digits, n);
        if (ec != std::errc{} || end != path.data() + digits || n > holder.max) return false;
        locate[static_cast<std::size_t>(holder.index)] = n;
        path.remove_prefix(digits);
    }
    return path.empty();
}

}  // namespace

std::span<const std::span<const Row>> families() { return kFamilies; }

std::optional<Match> find(std::string_view fullPath) {
    if (!fullPath.starts_with(kRoot)) return std::nullopt;
    const std::string_view path = fullPath.substr(kRoot.size());
    for (const auto& family : kFamilies) {
        for (const Row& row : family) {
            Locate locate{1, 1, 0, 0};
            if (matches(row, path, locate)) return Match{&row, locate};
        }
    }
    return std::nullopt;
}

std::string pathOf(const Row& row, const Locate& locate) {
    std::string out(kRoot);
    for (std::size_t at = 0; at < row.path.size(); ++at) {
        if (row.path[at] != '{') {
            out += row.path[at];
            continue;
        }
        out += std::to_string(locate[static_cast<std::size_t>(holderOf(row.path[at + 1], row).index)]);
        at += 2;
    }
    return out;
}

std::vector<Locate> instancesOf(const Row& row) {
    const bool perLine = row.path.find("{i}") != std::string_view::npos;
    const bool perEntry = row.entries != 0;
    const auto entryIndex = static_cast<std::size_t>(holderOf(row.path.find("{k}") != std::string_view::npos ? 'k' : 'j', row).index);
    std::vector<Locate> all;
    for (unsigned int line = perLine ? 1 : 0; line <= (perLine ? kLineCount : 0); ++line) {
        for (unsigned int entry = perEntry ? 1 : 0; entry <= row.entries; ++entry) {
            Locate locate{1, 1, line, 0};
            if (perEntry) locate[entryIndex] = entry;
            all.push_back(locate);
        }
    }
    return all;
}

int call(const Row& row, unsigned int nFlag, void* value, const Locate& locate) noexcept {
    // The functions read only the entries they need; each call gets its own copy.
    Locate nLocate = locate;
    unsigned int* loc = nLocate.data();
    auto* word = static_cast<unsigned int*>(value);
    auto* text = static_cast<char*>(value);
    auto* byte = static_cast<unsigned char*>(value);
    switch (row.fn.index()) {
        case 0: return std::get<0>(row.fn)(nFlag, word);
        case 1: return std::get<1>(row.fn)(nFlag, text);
        case 2: return std::get<2>(row.fn)(nFlag, byte);
        case 3: return std::get<3>(row.fn)(nFlag, word, loc);
        case 4: return std::get<4>(row.fn)(nFlag, text, loc);
        case 5: return std::get<5>(row.fn)(nFlag, byte, loc);
        case 6: return std::get<6>(row.fn)(static_cast<int>(nFlag), word);
        case 7: return std::get<7>(row.fn)(static_cast<int>(nFlag), text);
        case 8: return std::get<8>(row.fn)(static_cast<int>(nFlag), word, reinterpret_cast<int*>(loc));
        case 9: return std::get<9>(row.fn)(static_cast<int>(nFlag), text, reinterpret_cast<int*>(loc));
        case 10: return std::get<10>(row.fn)(nFlag, reinterpret_cast<int*>(word), loc);
        case 11: return std::get<11>(row.fn)(static_cast<int>(nFlag), reinterpret_cast<int*>(word), reinterpret_cast<int*>(loc));
        default:
            return std::get<12>(row.fn)(static_cast<int>(nFlag), static_cast<float*>(value), reinterpret_cast<int*>(loc));
    }
}

}  // namespace tr104ctl
