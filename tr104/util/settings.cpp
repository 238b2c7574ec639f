// Environment overrides of the built-in settings, read once per process.
#include "tr104/util/settings.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdlib.h>

namespace tr104::settings {
namespace {

// Each setting sits in a function-local static that its first call fills through numberOr or
// textOr, so later changes to the environment have no effect; an unset or empty variable gives the
// built-in value.
long numberOr(const char* name, long fallback) {
    const char* text = secure_getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // The whole text must be a non-negative decimal number: "250" is taken, while "250ms", "-1" or
    // a value that overflows long, seen through errno, gives the fallback.
    if (errno != 0 || *end != '\0' || v < 0) return fallback;
    return v;
}

const char* textOr(const char* name, const char* fallback) {
    const char* text = secure_getenv(name);
    return (text == nullptr || *text == '\0') ? fallback : text;
}

}  // namespace

long lockWaitMs() noexcept {
    static const long v = numberOr("TR104_LOCK_WAIT_MS", 5000);
    return v;
}

const char* configDir() noexcept {
    static const char* const v = textOr("TR104_CONFIG_DIR", TR104_DEFAULT_CONFIG_DIR);
    return v;
}

const char* restartCommand() noexcept {
    static const char* const v = textOr("TR104_RESTART_COMMAND", "reboot");
    return v;
}

long restartDelayMs() noexcept {
    static const long v = numberOr("TR104_RESTART_DELAY_MS", 2000);
    return v;
}

long testWaitUnitMs() noexcept {
    static const long v = numberOr("TR104_TEST_WAIT_UNIT_MS", 1000);
    return v;
}

long rebootWaitMs() noexcept {
    static const long v = numberOr("TR104_REBOOT_WAIT_MS", 1000);
    return v;
}

}  // namespace tr104::settings
