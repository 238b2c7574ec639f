// The path table of tr104ctl: every row's instances expand to paths that
// resolve back to the same row and instance numbers, and paths resolve only to
// instances that exist.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/tr104ctl/table.hpp"

namespace {

using tr104ctl::Locate;
using tr104ctl::Row;

const std::string kRoot(tr104ctl::kRoot);

// Compares the path template literally, placeholders such as {i} included. An unknown template
// fails the test but still returns the first row, so the reference stays valid.
const Row& rowAt(const std::string& relative) {
    for (const auto& family : tr104ctl::families())
        for (const Row& row : family)
            if (row.path == relative) return row;
    ADD_FAILURE() << "no row " << relative;
    return tr104ctl::families()[0][0];
}

TEST(CtlTable, EveryInstanceResolvesBackToItsRow) {
    // Declared outside both loops, so a path shared by rows of different families is caught too.
    std::set<std::string> seen;
    std::size_t rows = 0;
    for (const auto& family : tr104ctl::families()) {
        for (const Row& row : family) {
            ++rows;
            const auto instances = tr104ctl::instancesOf(row);
            // Without this, a row with no instances would skip the inner loop and pass unchecked.
            ASSERT_FALSE(instances.empty()) << row.path;
            for (const Locate& locate : instances) {
                const std::string path = tr104ctl::pathOf(row, locate);
                // A brace left in the path means a placeholder was not replaced by a number.
                EXPECT_EQ(path.find('{'), std::string::npos) << path;
                EXPECT_TRUE(seen.insert(path).second) << "two instances share " << path;
                const auto match = tr104ctl::find(path);
                ASSERT_TRUE(match.has_value()) << path;
                // Compares addresses: the match must point at this very table row, not at one with
                // equal contents.
                EXPECT_EQ(match->row, &row) << path;
                EXPECT_EQ(match->locate, locate) << path;
            }
        }
    }
    // Guards against an empty or shortened table, for which the loops above would pass with little
    // or nothing checked.
    EXPECT_GT(rows, 30u);
}

TEST(CtlTable, LineRowsExpandToBothLinesAndDeviceRowsToOne) {
    const auto line = tr104ctl::instancesOf(rowAt("VoiceProfile.1.Line.{i}.Enable"));
    ASSERT_EQ(line.size(), 2u);
    // The third number is the line, counted from 1. A row without a line has 0 there, as the
    // device row below shows.
    EXPECT_EQ(line[0], (Locate{1, 1, 1, 0}));
    EXPECT_EQ(line[1], (Locate{1, 1, 2, 0}));
    EXPECT_EQ(tr104ctl::pathOf(rowAt("VoiceProfile.1.Line.{i}.Enable"), line[1]),
              kRoot + "VoiceProfile.1.Line.2.Enable");
    const auto device = tr104ctl::instancesOf(rowAt("Capabilities.MaxLineCount"));
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(device[0], (Locate{1, 1, 0, 0}));
}

TEST(CtlTable, EntryRowsExpandToEveryEntry) {
    // A codec list entry of a line: nLocate[3], line by line.
    const Row& list = rowAt("VoiceProfile.1.Line.{i}.Codec.List.{j}.Enable");
    const auto entries = tr104ctl::instancesOf(list);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[0], (Locate{1, 1, 1, 1}));
    EXPECT_EQ(entries[9], (Locate{1, 1, 2, 5}));
    EXPECT_EQ(tr104ctl::pathOf(list, entries[6]), kRoot + "VoiceProfile.1.Line.2.Codec.List.2.Enable");
    // A capability codec: nLocate[1].
    const auto codecs = tr104ctl::instancesOf(rowAt("Capabilities.Codecs.{k}.Codec"));
    ASSERT_EQ(codecs.size(), 5u);
    // A capability codec counts in the second number, so index 3 is codec 4 while line and entry
    // stay 0.
    EXPECT_EQ(codecs[3], (Locate{1, 4, 0, 0}));
    // Entry 6 is the first number past the five in each list, and must not resolve.
    EXPECT_FALSE(tr104ctl::find(kRoot + "Capabilities.Codecs.6.Codec"));
    EXPECT_FALSE(tr104ctl::find(kRoot + "VoiceProfile.1.Line.1.Codec.List.6.Enable"));
}

TEST(CtlTable, InstanceNumbersComeFromThePath) {
    const struct {
        std::string path;
        bool found;
        unsigned line;
    } cases[] = {
        {"VoiceProfile.1.Line.1.Enable", true, 1},
        {"VoiceProfile.1.Line.2.Enable", true, 2},
        {"X_Gateway.Line.2.Register", true, 2},
        {"VoiceProfile.1.Line.3.Enable", false, 0},
        {"VoiceProfile.1.Line.0.Enable", false, 0},
        {"VoiceProfile.1.Line.02.Enable", false, 0},
        {"VoiceProfile.1.Line.4294967297.Enable", false, 0},  // not cut to 32 bits
        {"VoiceProfile.1.Line.1", false, 0},
        {"VoiceProfile.1.Line.1.EnableX", false, 0},
    };
    for (const auto& c : cases) {
        const auto match = tr104ctl::find(kRoot + c.path);
        EXPECT_EQ(match.has_value(), c.found) << c.path;
        // The optional is read only when it holds a match; a missing one has already been reported
        // by the check above.
        if (match) {
            EXPECT_EQ(match->locate[tr104ctl::kLineIndex], c.line) << c.path;
        }
    }
}

}  // namespace
