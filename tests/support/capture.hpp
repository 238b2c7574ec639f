// Captures what the library prints on standard output, for exact comparison.
#pragma once

#include <string>

namespace tr104test {

class StdoutCapture {
public:
    StdoutCapture();   // starts capturing
    ~StdoutCapture();  // stops, if still capturing
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    // Stops capturing and returns everything printed since the start.
    std::string stop();
    // What has been printed so far; capturing goes on.
    std::string peek();

private:
    int saved_ = -1;
    int file_ = -1;
};

// The prefix of a debug line as the library prints it.
std::string debugPrefix(unsigned module, unsigned protocol, const std::string& function, int line);

// Counts the occurrences of needle in haystack.
int countOf(const std::string& haystack, const std::string& needle);

}  // namespace tr104test
