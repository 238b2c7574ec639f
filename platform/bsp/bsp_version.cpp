// Records version registrations. Registrations come from load-time
// initialisers, so the store is a fixed array that needs no construction.
#include "bsp_version.h"

#include <atomic>
#include <cstdio>

namespace {
constexpr int kMax = 16;
BspVersionRecord gRecords[kMax];
std::atomic<int> gCount{0};

// Cuts an overlong string and still terminates it: a 70-character name is kept in the 64-byte
// aName as its first 63 characters. A null source is stored as an empty string.
void copy(char* dst, std::size_t size, const char* src) { std::snprintf(dst, size, "%s", src ? src : ""); }
}  // namespace

extern "C" int zq_bsp_version_export(const char* pName, const char* pVersion, const char* pDate, const char* pTime,
                                     int nArg1, int nArg2) {
    const int i = gCount.load();
    // Slots 0 to 15 get filled; a seventeenth registration returns -1 and leaves the records and
    // the count as they were.
    if (i >= kMax) return -1;
    BspVersionRecord& r = gRecords[i];
    copy(r.aName, sizeof r.aName, pName);
    copy(r.aVersion, sizeof r.aVersion, pVersion);
    copy(r.aDate, sizeof r.aDate, pDate);
    copy(r.aTime, sizeof r.aTime, pTime);
    r.nArg1 = nArg1;
    r.nArg2 = nArg2;
    // Raised only once the fields are filled, so an index below the count refers to a completed
    // record.
    gCount.store(i + 1);
    return 0;
}

extern "C" int bspStubCount(void) { return gCount.load(); }

extern "C" int bspStubRecord(int index, BspVersionRecord* pOut) {
    if (pOut == nullptr || index < 0 || index >= gCount.load()) return -1;
    *pOut = gRecords[index];
    return 0;
}
