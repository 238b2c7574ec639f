// The secret marker. Every test that sets a password makes it contain this
// marker (and runs with the debug switch on, as most password paths print only
// then); the harness scans all the output it captures, the whole output of
// every test and that of the programs a test starts, and a marker found there
// fails the test. The TR-069 stand-in receives passwords by design: what it
// records is not output and is not scanned.
#pragma once

#include <string>

namespace tr104test {

// A macro too, so that a literal can be joined to it.
#define TR104TEST_SECRET_MARKER "Pw7marker"
inline constexpr char kSecretMarker[] = TR104TEST_SECRET_MARKER;

// A password that contains the marker.
inline std::string secret(const std::string& suffix) { return kSecretMarker + suffix; }

// Whether output shows a password: the marker, or one of the passwords the simulated voice process
// starts with (a get reads those without any test having set a password).
bool showsSecret(const std::string& output);

// Scans output for a password: a failure of the running test when one is there.
void scanForSecret(const std::string& output, const char* where);

}  // namespace tr104test
