// docs/parameters.md is what the catalogues say: the generator's output and the
// file in the tree are the same, line for line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.hpp"

namespace {

// Runs the generator as a child process, reads the file in the tree whole and compares the two
// texts. The exit code is checked first, so a broken generator is reported with its error output
// and not as a stale document.
TEST(ParametersDocument, IsCurrent) {
    tr104test::Child generator(tr104test::commandLine(TR104_PARAMETERS_DOC_COMMAND, {}), true);
    std::string generated, err;
    generator.collect(generated, err);
    ASSERT_EQ(generator.finish(), 0) << err;
    std::ifstream file(TR104_PARAMETERS_DOC_FILE);
    ASSERT_TRUE(file) << TR104_PARAMETERS_DOC_FILE;
    std::stringstream text;
    text << file.rdbuf();
    const std::string inTree = text.str();
    if (generated == inTree) return;
    std::istringstream a(inTree), b(generated);
    std::string lineA, lineB;
    // Runs only to locate the difference for the message. If the first three lines agree and the
    // fourth does not, number stops at 4.
    int number = 1;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) ++number;
    ADD_FAILURE() << "docs/parameters.md is not what the catalogues say; from line " << number << ":\n  in the tree: "
                  << lineA << "\n  generated:   " << lineB
                  << "\nWrite it anew: cmake --build --preset dev --target tr104-parameters-doc && "
                     "build/dev/tools/tr104ctl/tr104-parameters-doc > docs/parameters.md";
}

}  // namespace
