// Every readable parameter of tr104ctl's table (the catalogue's rows and the
// hand-written ones) against arbitrary replies. The first two bytes pick the
// row, the third the protocol and the debug switch, the fourth the instance;
// the rest is the script of replies (see voice_process.hpp), one for each
// exchange the get makes. The caller's value buffer is a heap block of exactly
// the row's size, so AddressSanitizer stops a write past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/voice_process.hpp"
#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace {

std::vector<const tr104ctl::Row*> gRows;

std::size_t valueSize(const tr104ctl::Row& row) {
    switch (row.kind()) {
        case tr104ctl::Kind::Text: return row.size;
        case tr104ctl::Kind::Byte: return 1;
        case tr104ctl::Kind::WordList: return row.size * sizeof(unsigned int);
        case tr104ctl::Kind::Signed: return sizeof(int);
        case tr104ctl::Kind::Float: return sizeof(float);
        case tr104ctl::Kind::Word: break;
    }
    return sizeof(unsigned int);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tr104fuzz::startClient();
    // The gets that wait tens of seconds for a line test are left out, as a dump leaves them out.
    for (const auto& family : tr104ctl::families())
        for (const tr104ctl::Row& row : family)
            if (row.readable() && (row.traits & tr104ctl::kSlow) == 0) gRows.push_back(&row);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const tr104ctl::Row& row = *gRows[(data[0] | (data[1] << 8)) % gRows.size()];
    __atomic_store_n(&gTr104CurrProtocolType, (data[2] & 1) ? TR104_PROTOCOL_H248 : TR104_PROTOCOL_SIP,
                     __ATOMIC_RELAXED);
    __atomic_store_n(&gTr104CfgDebug, static_cast<unsigned>((data[2] >> 1) & 1), __ATOMIC_RELAXED);
    const std::vector<tr104ctl::Locate> instances = tr104ctl::instancesOf(row);
    if (instances.empty()) return 0;
    const tr104ctl::Locate& locate = instances[data[3] % instances.size()];

    tr104fuzz::answerFrom(data + 4, size - 4);
    const std::size_t bytes = valueSize(row);
    auto* value = static_cast<unsigned char*>(std::malloc(bytes));
    std::memset(value, 0, bytes);
    const int rc = tr104ctl::call(row, TR104_GET, value, locate);
    if (rc == 0 && row.kind() == tr104ctl::Kind::Text && std::memchr(value, 0, bytes) == nullptr)
        __builtin_trap();  // a text handed back without its terminator
    std::free(value);
    // For looking at one input: TR104_FUZZ_SHOW=1 fuzz_get <file>.
    static const bool show = std::getenv("TR104_FUZZ_SHOW") != nullptr;
    if (show)
        std::fprintf(stderr, "%s: %d after %u exchanges\n", tr104ctl::pathOf(row, locate).c_str(), rc,
                     tr104fuzz::requestsTaken());
    return 0;
}
