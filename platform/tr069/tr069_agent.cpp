// Records the value-change notifications handed to the TR-069 agent.
#include "tr069_agent.h"

#include <mutex>
#include <string>
#include <vector>

namespace {

// Both lists grow by one entry per pair, so they stay equally long and one index reads a name with
// its value.
struct Call {
    int source;
    std::vector<std::string> names;
    std::vector<std::string> values;
};

// Guards gCalls and gResult; every entry point takes it, directly or through field().
std::mutex gMutex;
std::vector<Call> gCalls;
int gResult = 0;

}  // namespace

extern "C" int notifyChangedValues_toTr069(int nSource, char** ppNameList, char** ppValueList, int nCount) {
    std::lock_guard<std::mutex> lock(gMutex);
    Call call{nSource, {}, {}};
    for (int i = 0; i < nCount; ++i) {
        // A null list or a null entry is stored as an empty string so that later pairs keep their
        // index: a count of 2 with a null value list gives two names and two empty values. A count
        // of 0 or less records a call without pairs.
        call.names.emplace_back(ppNameList && ppNameList[i] ? ppNameList[i] : "");
        call.values.emplace_back(ppValueList && ppValueList[i] ? ppValueList[i] : "");
    }
    gCalls.push_back(std::move(call));
    return gResult;
}

extern "C" int tr069StubCallCount(void) {
    std::lock_guard<std::mutex> lock(gMutex);
    return static_cast<int>(gCalls.size());
}

extern "C" int tr069StubCall(int index, int* pSource, int* pCount) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (index < 0 || index >= static_cast<int>(gCalls.size())) return -1;
    if (pSource) *pSource = gCalls[index].source;
    if (pCount) *pCount = static_cast<int>(gCalls[index].names.size());
    return 0;
}

namespace {
// The returned pointer outlives the lock. Later notifications may make gCalls grow, but moving a
// Call hands over its vectors' buffers, so the strings stay where they are until the calls are
// cleared.
const char* field(int index, int pair, bool name) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (index < 0 || index >= static_cast<int>(gCalls.size())) return nullptr;
    const auto& list = name ? gCalls[index].names : gCalls[index].values;
    if (pair < 0 || pair >= static_cast<int>(list.size())) return nullptr;
    return list[pair].c_str();
}
}  // namespace

extern "C" const char* tr069StubName(int index, int pair) { return field(index, pair, true); }
extern "C" const char* tr069StubValue(int index, int pair) { return field(index, pair, false); }

extern "C" void tr069StubReset(void) {
    std::lock_guard<std::mutex> lock(gMutex);
    gCalls.clear();
    // The configured result goes too, so a test that wants a non-zero result sets it after the
    // reset.
    gResult = 0;
}

extern "C" void tr069StubSetResult(int nResult) {
    std::lock_guard<std::mutex> lock(gMutex);
    gResult = nResult;
}
