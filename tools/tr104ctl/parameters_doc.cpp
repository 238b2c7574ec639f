// Writes docs/parameters.md from tr104ctl's table, which is the families'
// catalogues: every TR-069 path with its function, TR-104 type, access and
// protocols, and what of the TR-104 data model is there. The test suite runs it
// and compares its output with the file in the tree.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "tools/tr104ctl/table.hpp"

namespace {

// The number of parameters of the TR-104 data model that tr104ctl's paths are counted against.
constexpr int kStandardParameters = 350;

// Must stay the same test as vendor in order.cpp: that one sorts the rows, this one picks their
// table and counts them.
bool vendor(const tr104ctl::Row& row) { return row.path.find("X_") != std::string_view::npos; }

// Lists the allowed values after the type, so string(16) with names Up|Down reads string(16): Up,
// Down. Replacing the bar matters twice over, since a bar would also end the cell in a Markdown
// table.
std::string typeOf(const tr104ctl::Row& row) {
    std::string type = tr104ctl::typeName(row);
    if (row.type != tr104ctl::Type::OneOf) return type;
    type += ": ";
    for (const char c : row.names) type += c == '|' ? std::string(", ") : std::string(1, c);
    return type;
}

std::string notes(const tr104ctl::Row& row) {
    std::string text;
    // Puts the separator only between notes, so a row with one note has none and a row with no
    // notes gets an empty cell.
    const auto add = [&](const char* what) { text += text.empty() ? what : std::string("; ") + what; };
    if (row.secret()) add("secret: never shown");
    if (row.type == tr104ctl::Type::Ipv4) add("dotted text (192.168.1.1); the function's word is in network byte order");
    if (row.traits & tr104ctl::kLocal) add("kept by each calling process");
    if (row.traits & tr104ctl::kLocalUnderH248) add("kept by each calling process under H.248");
    if (row.traits & tr104ctl::kSetSipOnly) add("a set has no effect under H.248");
    if (row.traits & tr104ctl::kSlow) add("slow: waits for a line test; not in a dump");
    // The temporary string lives until the whole statement ends, and add copies its text before
    // that, so passing c_str() is sound.
    if (row.entries != 0) add(("entries 1 to " + std::to_string(row.entries)).c_str());
    return text;
}

// Called once for the standard rows and once for the gateway's own, with own choosing which.
void table(bool own) {
    std::puts("| Path | Function | Type | Access | Protocols | Notes |");
    std::puts("|---|---|---|---|---|---|");
    // inOrder has one item for each instance, but the document wants one line for each row. The
    // set of row addresses lets only the first instance through, so a row stands where its lowest
    // instance sorts.
    std::set<const tr104ctl::Row*> shown;
    for (const tr104ctl::Match& item : tr104ctl::inOrder()) {
        const tr104ctl::Row& row = *item.row;
        if (vendor(row) != own || !shown.insert(&row).second) continue;
        // The path and function are string views, which need not end in a null, so their length is
        // passed along. The strings made by typeOf and notes last until printf returns.
        std::printf("| `%.*s` | `%.*s` | %s | %s | %s | %s |\n", static_cast<int>(row.path.size()), row.path.data(),
                    static_cast<int>(row.function.size()), row.function.data(), typeOf(row).c_str(),
                    tr104ctl::accessName(row), tr104ctl::protocolsOf(row), notes(row).c_str());
    }
}

}  // namespace

// Counts everything before printing, because the totals stand in the introduction, ahead of the
// tables.
int main() {
    int standard = 0;
    int own = 0;
    std::size_t paths = 0;
    std::set<std::string> objectsWithRows;
    for (const auto& family : tr104ctl::families()) {
        for (const tr104ctl::Row& row : family) {
            // Counts instances, while standard and own count rows: a row with two instances adds 2
            // here and 1 there.
            paths += tr104ctl::instancesOf(row).size();
            if (vendor(row)) {
                ++own;
                continue;
            }
            ++standard;
            // Uses objectOf so that the names match the {n} spelling of standardObjects, against
            // which they are looked up below.
            objectsWithRows.insert(tr104ctl::objectOf(row.path));
        }
    }

    // The arguments must follow the order of the placeholders in the text; standard is passed
    // twice, once for the split of the total and once for the coverage line.
    std::printf("# Parameters\n"
                "\n"
                "Every TR-069 path that `tr104ctl` and the library answer, generated from the families'\n"
                "catalogues (`tr104/params/<family>/catalogue.hpp`) by `tr104-parameters-doc`\n"
                "(`tools/tr104ctl/parameters_doc.cpp`). The test `docs.ParametersDocument.IsCurrent` fails\n"
                "when this file is not what the catalogues say; after a change to a catalogue, write it anew:\n"
                "\n"
                "```sh\n"
                "cmake --build --preset dev --target tr104-parameters-doc\n"
                "build/dev/tools/tr104ctl/tr104-parameters-doc > docs/parameters.md\n"
                "```\n"
                "\n"
                "Paths are relative to `%.*s`. `{i}` is the line (1 or 2, `nLocate[2]`),\n"
                "`{j}` an entry below the line (`nLocate[3]`), `{k}` an entry of a table of the service\n"
                "(`nLocate[1]`). Type is the TR-104 type `tr104ctl` checks a value against before it calls\n"
                "the function; access is the function's (a read-write parameter kept by each calling process\n"
                "cannot be set from `tr104ctl`); protocols are those under which the parameter is asked.\n"
                "`tr104ctl list` shows the same for every instance.\n"
                "\n"
                "## Coverage\n"
                "\n"
                "- %d parameters (%zu paths with their instances): %d with standard TR-104 names, %d of the\n"
                "  gateway's own (`X_Gateway`).\n"
                "- %d of the %d parameters of the TR-104 data model are reachable by their standard path.\n"
                "- Objects of the data model with no parameter in the library (the library has no function\n"
                "  for them):\n",
                static_cast<int>(tr104ctl::kRoot.size()), tr104ctl::kRoot.data(), standard + own, paths, standard, own,
                standard, kStandardParameters);
    // Lists objects that have no row directly in them; a row in a child object does not count for
    // its parent. The empty name is the root itself and has nothing to print.
    for (const std::string_view object : tr104ctl::standardObjects()) {
        if (object.empty() || objectsWithRows.count(std::string(object)) != 0) continue;
        std::printf("  - `%.*s`\n", static_cast<int>(object.size()), object.data());
    }
    std::printf("\n## Standard parameters, in data-model order\n\n");
    table(false);
    std::printf("\n## The gateway's own parameters\n\n");
    table(true);
    // Output is buffered, so a full disk may show only at the flush. Testing both the stream's
    // error flag and the flush makes the exit code 1 when the document is incomplete.
    return std::ferror(stdout) || std::fflush(stdout) != 0 ? 1 : 0;
}
