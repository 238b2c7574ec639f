// Standard output capture through a temporary file behind descriptor 1.
#include "support/capture.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "support/secrets.hpp"
#include "tr104sim/store.hpp"

namespace tr104test {

// Captures output by pointing descriptor 1 at a temporary file and reading that file back. The
// constructor saves the old descriptor, peek flushes and reads, and stop reads once more, restores
// the descriptor and marks the object stopped with -1. Text read back is scanned for passwords
// before the caller gets it.
bool showsSecret(const std::string& output) {
    if (output.find(kSecretMarker) != std::string::npos) return true;
    for (const char* start : tr104sim::kStartPasswords)
        if (output.find(start) != std::string::npos) return true;
    return false;
}

void scanForSecret(const std::string& output, const char* where) {
    if (!showsSecret(output)) return;
    ADD_FAILURE() << "a password (the secret marker " << kSecretMarker << " or a starting password of the "
                  << "simulated voice process) appears in " << where;
}

StdoutCapture::StdoutCapture() {
    // Text printed earlier must leave the buffer now, or it would land in the capture.
    std::fflush(stdout);
    FILE* f = std::tmpfile();
    if (f == nullptr) std::abort();
    // The duplicate keeps the temporary file alive after fclose.
    file_ = dup(fileno(f));
    std::fclose(f);
    saved_ = dup(STDOUT_FILENO);
    dup2(file_, STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() {
    if (saved_ >= 0) stop();
}

std::string StdoutCapture::peek() {
    std::fflush(stdout);
    std::string out;
    char buf[4096];
    off_t pos = 0;
    for (;;) {
        // Descriptor 1 shares this file's offset; pread leaves it alone, so later prints still
        // append.
        const ssize_t n = pread(file_, buf, sizeof buf, pos);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        pos += n;
    }
    scanForSecret(out, "the captured output");
    return out;
}

std::string StdoutCapture::stop() {
    if (saved_ < 0) return {};
    // This must precede the restore, as its flush has to reach the file.
    std::string out = peek();
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(file_);
    saved_ = file_ = -1;
    return out;
}

std::string debugPrefix(unsigned module, unsigned protocol, const std::string& function, int line) {
    return "\n[m:" + std::to_string(module) + ",p:" + std::to_string(protocol) + "][" + function + "," +
           std::to_string(line) + "] ";
}

int countOf(const std::string& haystack, const std::string& needle) {
    // An empty needle would match without advancing pos, and the loop would never end.
    if (needle.empty()) return 0;
    int n = 0;
    for (size_t pos = haystack.find(needle); pos != std::string::npos; pos = haystack.find(needle, pos + needle.size()))
        ++n;
    return n;
}

}  // namespace tr104test
