// Hand-over of changed parameter values to the TR-069 agent.
#include <cstring>

#include "tr069_agent.h"
#include "tr104/util/debug.hpp"

namespace {

constexpr int kSourceVoice = 28;
constexpr char kPasswordSuffix[] = "Password";
constexpr char kMasked[] = "********";

// Matches only the end of the name, case-sensitively: for "X.Password" n is 10 and k is 8, so the
// comparison starts at offset 2. Testing n >= k first keeps that offset from going below the start
// of a shorter name.
bool isPassword(const char* name) {
    if (name == nullptr) return false;
    const std::size_t n = std::strlen(name);
    const std::size_t k = sizeof kPasswordSuffix - 1;
    return n >= k && std::memcmp(name + n - k, kPasswordSuffix, k) == 0;
}

}  // namespace

extern "C" TR104_API void Tr104NotifyChangeValuesToTr069(char** ppNameList, char** ppValueList, int nCount) noexcept {
    static constexpr const char* fn = "Tr104NotifyChangeValuesToTr069";
    if (ppNameList == nullptr || ppValueList == nullptr || nCount < 1) return;
    if (tr104::debugOn()) {
        for (int i = 0; i < nCount; ++i) {
            const char* name = ppNameList[i] != nullptr ? ppNameList[i] : "";
            // The mask and the empty-string substitutes affect this debug print only; the lists
            // themselves stay unchanged.
            const char* value = isPassword(name) ? kMasked : (ppValueList[i] != nullptr ? ppValueList[i] : "");
            Tr104DebugPrint(fn, __LINE__, "NameList[%d]= [%s],ValueList[%d] =[%s]\n", i, name, i, value);
        }
    }
    // Passes on the caller's own arrays, with passwords unmasked; the result goes only to the
    // debug output.
    const int rc = notifyChangedValues_toTr069(kSourceVoice, ppNameList, ppValueList, nCount);
    TR104_DEBUG(fn, "  notifyChangedValues_toTr069 return value = [%d]\n", rc);
}
