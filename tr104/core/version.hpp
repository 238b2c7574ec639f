// Load-time registration of the library's name and version with the board's
// version registry; each compilation unit that uses the macro registers once.
#pragma once

#include "bsp_version.h"

#define TR104_LIBRARY_NAME "libtr104.so"
#define TR104_LIBRARY_VERSION "VP0400"

#define TR104_REGISTER_VERSION(tag)                                                              \
    namespace {                                                                                  \
    [[gnu::constructor]] void registerVersion##tag() {                                           \
        (void)zq_bsp_version_export(TR104_LIBRARY_NAME, TR104_LIBRARY_VERSION, __DATE__, __TIME__, 0, 1); \
    }                                                                                            \
    }
