// The simulated call test: the per-port settings the library keeps (type,
// number to dial, time-out), starting and stopping a test with them, the
// progress record and its status, conclusion and failure texts, and the dial
// confirm feature configured beside it.
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/physical/catalogue.hpp"
#include "tr104/params/physical/records.hpp"
#include "tr104/params/physical/test_store.hpp"

extern "C" {
TR104_API unsigned int gSmultTestType[2] = {0, 0};
TR104_API Tr104SmultNumber gSmultCalledNum[2] = {"", ""};
TR104_API unsigned int gSmultTimeout[2] = {0, 0};
TR104_API extern const Tr104SmultReason aCallerFailReason[5] = {"OffhookRelease", "NoDailTone", "DialingRelease",
                                                                "AfterDialRelease", "NoAnswer"};
TR104_API extern const Tr104SmultReason aCalledFailReason[3] = {"NoIncomingCall", "OffhookRelease", "NoAnswer"};
}

namespace tr104::param::physical::call {
namespace {

using tr104::DialConfirmRecord;
namespace cmd = tr104::cmd;

constexpr u32 kDefaultTimeout = 60;
// The number field of the start request; a number of 32 characters fills it without a terminator.
constexpr std::size_t kCalledNumWire = sizeof SmultRecord::aCalledNum;
static_assert(TR104_SMULT_CALLED_NUM_SIZE == kCalledNumWire + 1);

bool portOk(u32 port) noexcept { return port == 1 || port == 2; }

// The status codes and their texts; a null text is a code that is handled but writes nothing.
constexpr CodeText kCallerStatus[] = {
    {1, "Idle"},      {2, "Off-hook"},     {3, "Dialtone"},  {4, "Receiving"}, {5, "ReceiveEnd"},
    {6, "Ringing-back"}, {7, "Connected"}, {8, nullptr},     {9, nullptr},     {10, "Testend"},
};
constexpr CodeText kCalledStatus[] = {
    {1, "Idle"}, {2, "Off-hook"}, {3, "Ringing-back"}, {4, "Connected"}, {5, "Testend"}, {6, "Testend"},
};
constexpr u32 kCallerTestend = 10;

template <std::size_t N>
int statusText(const CodeText (&table)[N], u32 code, char* dst) noexcept {
    if (dst == nullptr) return 0;
    for (const CodeText& s : table)
        if (s.code == code) {
            if (s.text != nullptr) std::strcpy(dst, s.text);
            return 1;
        }
    return 0;
}

}  // namespace

// --------------------------------------------------------------- progress

// The query kind of a progress request by the port's test type; none: no test, no exchange.
bool queryKind(u32 type, u32& kind) noexcept {
    switch (type) {
        case 0: return false;
        case kSmultCalled:
        case kSmultCalledStopped: kind = tr104::kSmultQueryCalled; return true;
        case kSmultCaller:
        case kSmultOtherStopped: kind = tr104::kSmultQueryCaller; return true;
        default: kind = 0; return true;
    }
}

// The port's progress record; the record carries the port at nPort and receives the reply.
int fetchProgress(const char* fn, SmultRecord& rec) noexcept {
    const u32 port = rec.nPort;
    u32 kind = 0;
    if (!queryKind(loadWord(gSmultTestType[port - 1]), kind)) return kOk;
    SmultRecord request = zeroed<SmultRecord>();
    request.nType = kind;
    request.nPort = port;
    if (fetch(fn, request, cmd::GET_SMULT_PARAM_ID, nullptr) != kOk) {
        TR104_DEBUG(fn, "get port[%d] Smult status failed.\n", port);
        return kFailed;
    }
    rec = request;
    return kOk;
}

// The progress of a port that a parameter function has checked, in a zeroed record.
int progressOf(const char* fn, u32 port, SmultRecord& rec) noexcept {
    rec = zeroed<SmultRecord>();
    rec.nPort = port;
    return fetchProgress(fn, rec);
}

namespace {

// ------------------------------------------------------------ common checks

// The checks every parameter of this file makes first: the value pointer, the port.
struct Checks {
    const char* arg;
    bool portLine = true;  // false: a port out of range is told by the result alone
};

bool refused(const Checks& c, const char* fn, const void* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, c.arg)) return true;
    if (c.portLine) return portInvalid(fn, nLocate);
    return nLocate == nullptr || !portOk(nLocate[kPortIndex]);
}

}  // namespace

// ------------------------------------------------------------------ settings

struct TestType {};

int run(const TestType&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pTestType", false}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    unsigned int& type = gSmultTestType[port - 1];
    if (nFlag == kGet) {
        const u32 t = loadWord(type);
        std::strcpy(value, t == kSmultCalled ? "Called" : t == kSmultCaller ? "Caller" : "None");
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (sameText(value, "Called")) {
        storeWord(type, kSmultCalled);
    } else if (sameText(value, "Caller")) {
        storeWord(type, kSmultCaller);
    } else if (sameText(value, "None")) {
        stopSmultTest(port);
    } else {
        char shown[TR104_TEST_TEXT_SIZE];
        copyTextOut(shown, sizeof shown, value, sizeof shown - 1);
        TR104_DEBUG(fn, "Smult Test Type error[%s].\n", shown);
        return kBadArgument;
    }
    return kOk;
}

// The number is kept with room for 32 characters and a terminator: a longer number is cut to 32
// characters, and a get hands on at most 32 and the terminator.
struct CalledNum {};

int run(const CalledNum&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pCalledNum"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    Tr104SmultNumber& stored = gSmultCalledNum[port - 1];
    if (nFlag == kGet) {
        readText(stored, value, sizeof stored);
        TR104_DEBUG(fn, "get  line[%d]  pCalledNum[%s], \n", port, value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    writeText(stored, value);
    return kOk;
}

struct Timeout {};

int run(const Timeout&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pTimeout"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag == kGet) {
        *value = loadWord(gSmultTimeout[port - 1]);
        TR104_DEBUG(fn, "get line[%d] *pTimeout[%d]\n", port, *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    storeWord(gSmultTimeout[port - 1], *value);
    return kOk;
}

// ------------------------------------------------------------------ progress

struct Status {};

int run(const Status&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pStatus"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet) return badFlag(fn, nFlag);
    SmultRecord rec;
    if (progressOf(fn, port, rec) != kOk) return kFailed;
    const u32 type = loadWord(gSmultTestType[port - 1]);
    int handled = 0;
    if (type == kSmultCalled)
        handled = getSmultCalledStatus(rec.nCalledStatus, value);
    else if (type == kSmultCaller)
        handled = getSmultCallerStatus(rec.nCallerStatus, value);
    else
        handled = getSmultCallerStatus(kCallerTestend, value);
    if (handled == 0) return kFailed;
    char shown[TR104_TEST_TEXT_SIZE];
    copyTextOut(shown, sizeof shown, value, sizeof shown - 1);
    TR104_DEBUG(fn, "nFlag[%d] nLocate[1]=%d smultstatus[%s].\n", nFlag, port, shown);
    return kOk;
}

// A "Success" or "Fail" text of a progress record.
struct Conclusion {};

int run(const Conclusion&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pConclusion"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet) return badFlag(fn, nFlag);
    SmultRecord rec;
    if (progressOf(fn, port, rec) != kOk) {
        TR104_DEBUG(fn, "get port[%d] Smult conclusion failed.\n", port);
        return kFailed;
    }
    std::strcpy(value, rec.nConclusion == 1 || rec.nConclusion == 3 ? "Success" : "Fail");
    TR104_DEBUG(fn, "get port[%d] Smult conclusion [%s].\n", port, value);
    return kOk;
}

// A failure reason of the caller or the called test.
struct FailReason {
    std::uint32_t SmultRecord::*code;
    const char* (*text)(unsigned int) noexcept;
    tr104::Format<u32, const char*> trace;
};

int run(const FailReason& row, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pFailReason"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet) return badFlag(fn, nFlag);
    SmultRecord rec;
    if (progressOf(fn, port, rec) != kOk) return kFailed;
    const char* text = row.text(rec.*row.code);
    if (text == nullptr) return kOk;  // a code without a text leaves the buffer as it was
    std::strncpy(value, text, TR104_SMULT_REASON_SIZE);
    tr104::debug(Caller(fn), row.trace, port, text);
    return kOk;
}

struct FailedRspCode {};

int run(const FailedRspCode&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pFailedRspCode"}, fn, value, nLocate)) return kBadArgument;
    const u32 port = nLocate[kPortIndex];
    if (nFlag != kGet) return badFlag(fn, nFlag);
    SmultRecord rec;
    if (progressOf(fn, port, rec) != kOk) return kFailed;
    const u32 type = loadWord(gSmultTestType[port - 1]);
    if (type == kSmultCalled || type == kSmultCalledStopped)
        *value = rec.nCalledFailReason;
    else if (type == kSmultCaller || type == kSmultOtherStopped)
        *value = rec.nCallerFailReason;
    else
        return kOk;
    TR104_DEBUG(fn, "get port[%d] Smult fail response code [%d].\n", port, *value);
    return kOk;
}

// -------------------------------------------------------------- dial confirm

DialConfirmRecord dialConfirmOf(u32 port) noexcept {
    DialConfirmRecord rec = zeroed<DialConfirmRecord>();
    rec.nPort = port;
    return rec;
}

struct DialConfirmEnable {};

int run(const DialConfirmEnable&, Caller at, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pConfirmEnable"}, fn, value, nLocate)) return kBadArgument;
    DialConfirmRecord rec = dialConfirmOf(nLocate[kPortIndex]);
    if (nFlag == kGet) {
        if (fetch(fn, rec, cmd::GET_DIAL_CONFIRM_ID, "get dial confirm enable error \n") != kOk) return kFailed;
        *value = rec.nEnable;
        TR104_DEBUG(fn, "get dial confirm enable[%d]\n", *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    rec.nMask = tr104::kDialConfirmEnableMask;
    rec.nEnable = *value;
    return send(fn, rec, cmd::SET_DIAL_CONFIRM_ID, "config dial confirm enable msg snd failed.\n");
}

bool confirmDigit(char c) noexcept { return (c >= '0' && c <= '9') || c == '*' || c == '#'; }

struct DialConfirmNum {};

int run(const DialConfirmNum&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pConfirmNum"}, fn, value, nLocate)) return kBadArgument;
    DialConfirmRecord rec = dialConfirmOf(nLocate[kPortIndex]);
    if (nFlag == kGet) {
        if (fetch(fn, rec, cmd::GET_DIAL_CONFIRM_ID, "get dial confirm num error \n") != kOk) return kFailed;
        value[0] = rec.cConfirmNum;  // one character, no terminator
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    if (!confirmDigit(value[0])) return kBadArgument;
    rec.nMask = tr104::kDialConfirmNumMask;
    rec.cConfirmNum = value[0];
    return send(fn, rec, cmd::SET_DIAL_CONFIRM_ID, "config dial confirm num msg snd failed.\n");
}

struct DialConfirmResult {};

int run(const DialConfirmResult&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (refused({"pConfirmResult"}, fn, value, nLocate)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    DialConfirmRecord rec = dialConfirmOf(nLocate[kPortIndex]);
    if (fetch(fn, rec, cmd::GET_DIAL_CONFIRM_ID, "get dial confirm result error \n") != kOk) return kFailed;
    std::strcpy(value, rec.nResult == 1 ? "Success" : "Fail");
    TR104_DEBUG(fn, "get dial confirm result[%s]\n", value);
    return kOk;
}

}  // namespace tr104::param::physical::call

using namespace tr104::param;
using namespace tr104::param::physical;
using namespace tr104::param::physical::call;

// ---------------------------------------------------------- internal operations

TR104_EXPORT int setSmultParam(unsigned int nPortNum) noexcept {
    static constexpr const char* fn = "setSmultParam";
    if (!portOk(nPortNum)) {
        TR104_DEBUG(fn, "param error, nPortNum=%d\n", nPortNum);
        return kBadArgument;
    }
    SmultRecord rec = zeroed<SmultRecord>();
    rec.nType = loadWord(gSmultTestType[nPortNum - 1]);
    rec.nPort = nPortNum;
    const u32 timeout = loadWord(gSmultTimeout[nPortNum - 1]);
    rec.nTimeout = timeout == 0 ? kDefaultTimeout : timeout;
    if (rec.nType == kSmultCaller) {
        char number[TR104_SMULT_CALLED_NUM_SIZE];
        readText(gSmultCalledNum[nPortNum - 1], number, sizeof number);
        if (number[0] == '\0') {
            TR104_DEBUG(fn, "no call num\n");
            return kFailed;
        }
        std::memcpy(rec.aCalledNum, number, std::min(std::strlen(number), kCalledNumWire));
    }
    return send(fn, rec, cmd::SET_SMULT_PARAM_ID, nullptr);
}

// The record's port indexes the per-port settings: a port other than 1 or 2 is refused.
TR104_EXPORT int getSmultParam(SmultRecord* pSultParam) noexcept {
    static constexpr const char* fn = "getSmultParam";
    if (pSultParam == nullptr) {
        TR104_DEBUG(fn, "param error, pSultParam is null\n");
        return kBadArgument;
    }
    if (!portOk(pSultParam->nPort)) {
        TR104_DEBUG(fn, "param error, nPortNum=%d\n", pSultParam->nPort);
        return kBadArgument;
    }
    return fetchProgress(fn, *pSultParam);
}

TR104_EXPORT int getSmultCallerStatus(unsigned int code, char* dst) noexcept {
    return statusText(kCallerStatus, code, dst);
}
TR104_EXPORT int getSmultCalledStatus(unsigned int code, char* dst) noexcept {
    return statusText(kCalledStatus, code, dst);
}

// Codes 5 to 7 of a caller test share the last text; the text is chosen by code, so no code reads
// past the table.
TR104_EXPORT const char* getSmultCallerFailReason(unsigned int code) noexcept {
    if (code >= 1 && code <= 4) return aCallerFailReason[code - 1];
    if (code >= 5 && code <= 7) return aCallerFailReason[4];
    return nullptr;
}
TR104_EXPORT const char* getSmultCalledFailReason(unsigned int code) noexcept {
    return code >= 1 && code <= 3 ? aCalledFailReason[code - 1] : nullptr;
}

namespace tr104::rows {

namespace ph = tr104::param::physical::call;

using Tr104SmultTestType = tr104::param::physical::Common<ph::TestType>;
using Tr104SmultCalledNum = tr104::param::physical::Common<ph::CalledNum>;
using Tr104SmultTimeout = tr104::param::physical::Common<ph::Timeout>;
using Tr104SmultStatus = tr104::param::physical::Common<ph::Status>;
using Tr104SmultConclusion = tr104::param::physical::Common<ph::Conclusion>;
struct Tr104SmultCallerFailReason {
    static constexpr ph::FailReason common{&SmultRecord::nCallerFailReason, getSmultCallerFailReason,
                                           "get port[%d] Smult caller fail reason [%s].\n"};
};
struct Tr104SmultCalledFailReason {
    static constexpr ph::FailReason common{&SmultRecord::nCalledFailReason, getSmultCalledFailReason,
                                           "get port[%d] Smult called fail reason [%s].\n"};
};
using Tr104SmultFailedRspCode = tr104::param::physical::Common<ph::FailedRspCode>;
using Tr104SmultDialConfirmEnable = tr104::param::physical::Common<ph::DialConfirmEnable>;
using Tr104SmultDialConfirmNum = tr104::param::physical::Common<ph::DialConfirmNum>;
using Tr104SmultDialConfirmResult = tr104::param::physical::Common<ph::DialConfirmResult>;

}  // namespace tr104::rows

TR104_CATALOGUE_CALL_TEST(TR104_BIND)
