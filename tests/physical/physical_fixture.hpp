// What the port and line test tests share: the client opened under SIP (or as
// a client kind whose exchanges cannot run), the port number in nLocate[1], and
// checks of the debug lines a call prints.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "line_services/service_fixture.hpp"

namespace tr104test {

class PhysicalFixture : public ServiceFixture {
protected:
    // nLocate with the port (physical interface) in nLocate[1]; the line entry nLocate[2] is left 0
    // so that a function that reads the wrong entry shows.
    int* port(int n) {
        loc_[1] = n;
        return loc_;
    }
    // The caller's nLocate after a call: what the library may not have written.
    const int* locate() const { return loc_; }

    // Whether a debug line with exactly this text was printed.
    static bool printedLine(const std::string& out, const std::string& text) {
        return out.find("] " + text) != std::string::npos;
    }

private:
    int loc_[4] = {1, 1, 0, 0};
};

class PhysicalUnreachable : public PhysicalFixture {
protected:
    unsigned clientKind() const override { return kUnreachableKind; }
};

}  // namespace tr104test
