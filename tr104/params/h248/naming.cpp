// Termination naming: the physical and ephemeral naming rules field by field
// and whole, the ephemeral rule by count of names, the names the voice process
// derives from the rules, and the physical termination identifier of a line.
#include <cstdint>
#include <cstring>

#include "tr104/kinds/bind.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/naming_rows.hpp"

namespace tr104::h248 {

// A line's identifier: its slot of the record, read or written as a text of the slot's size.
int run(const LineTermId&, Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    if (valueMissing(fn.fn, value, "pTermId")) return kBadArgument;
    // Only lines 1 and 2 have a slot.
    if (lineInvalid(fn.fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    TermIdRecord rec = zeroed<TermIdRecord>();
    rec.nLine = line;
    char (&slot)[kTermIdSize] = rec.aTermId[line - 1];
    const Say<char> trace{"nFlag[%d], pTermId[%s], nLocate[2][%d]\n", With::FlagValueLine};
    if (nFlag == kGet) {
        if (fetch(fn.fn, rec, cmd::GET_SINGLE_USERNAME, kGetFailed) != kOk) return kFailed;
        Text{}.read<char[kTermIdSize]>(slot, value);
        tell(fn, trace, nFlag, line, value, kTermIdSize);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    tell(fn, trace, nFlag, line, value);
    if (!Text{}.write<char[kTermIdSize]>(value, slot)) {
        say(fn, "param error, pTermId is too long\n");
        return kBadArgument;
    }
    return send(fn.fn, rec, cmd::SET_SINGLE_USERNAME, "send msg SET_SINGLE_USERNAME failed\n");
}

}  // namespace tr104::h248

TR104_CATALOGUE_H248_NAMING(TR104_BIND)

// ------------------------------------------------------------ whole rules

// The whole rules and the rule by count carry several values at once; they are no parameter of one
// value and are written here by hand, on the conversions of the single fields.
namespace tr104::h248 {
namespace {

bool anyMissing(Caller fn, std::initializer_list<const void*> values) noexcept {
    for (const void* v : values)
        if (v == nullptr) {
            say(fn, "param error, param is null\n");
            return true;
        }
    return false;
}

// The prefix and the fill parameter of a whole rule, read from its record or checked into it as
// the single fields do. Fill is the rule's fill flag member.
template <auto Fill, class Rec>
void readRule(const Rec& rec, char* prefix, u32* fill) noexcept {
    Text{}.read<char[kPrefixSize]>(rec.aPrefix, prefix);
    FillInverse{}.read(rec.*Fill, fill);
}
template <auto Fill, class Rec>
bool takeRule(Caller fn, Rec& rec, const char* prefix, const u32* fill, const char* tooLong,
              Format<u32> badFill) noexcept {
    if (!Text{}.write<char[kPrefixSize]>(prefix, rec.aPrefix)) {
        say(fn, tooLong);
        return false;
    }
    if (!FillInverse{}.write(fill, rec.*Fill)) {
        debug(fn, badFill, *fill);
        return false;
    }
    return true;
}

int phyNameRule(Caller fn, int nFlag, char* pPrefix, u32* pLength, u32* pStart, u32* pFillFlag) noexcept {
    if (anyMissing(fn, {pPrefix, pLength, pStart, pFillFlag})) return kBadArgument;
    PhyNameRecord rec = zeroed<PhyNameRecord>();
    const Format<int, const char*, u32, u32, u32> trace{
        "nFlag[%d], pPrefix[%s], pLength[%d], pStart[%d], pFillFlag[%d]\n"};
    if (nFlag == 0) {
        if (fetch(fn.fn, rec, cmd::GET_PHY_NAME, kGetFailed) != kOk) return kFailed;
        readRule<&PhyNameRecord::nFillFlag>(rec, pPrefix, pFillFlag);
        *pLength = rec.nAddLen;
        *pStart = rec.nStart;
        debug(fn, trace, nFlag, static_cast<const char*>(pPrefix), *pLength, *pStart, *pFillFlag);
        return kOk;
    }
    if (nFlag != 1) return badFlag(fn.fn, static_cast<u32>(nFlag));
    if (!takeRule<&PhyNameRecord::nFillFlag>(fn, rec, pPrefix, pFillFlag, "param error, pPrefix is too long\n",
                                             "param error, pFillFlag[%d]\n"))
        return kBadArgument;
    debug(fn, trace, nFlag, static_cast<const char*>(rec.aPrefix), *pLength, *pStart, *pFillFlag);
    // The number of digits and the start value go as given, without the single fields' ranges.
    rec.nAddLen = *pLength;
    rec.nStart = *pStart;
    rec.usMask = kPhyPrefixBit | kPhyStartBit | kPhyAddLenBit | kPhyFillBit;
    return send(fn.fn, rec, cmd::SET_PHY_NAME, "send msg SET_PHY_NAME failed\n");
}

int ephNameRule(Caller fn, int nFlag, char* pFirstPart, u32* pStart, u32* pEnd, u32* pStep, u32* pFillOrNot) noexcept {
    if (anyMissing(fn, {pFirstPart, pStart, pEnd, pStep, pFillOrNot})) return kBadArgument;
    EphNameRecord rec = zeroed<EphNameRecord>();
    const Format<int, const char*, u32, u32, u32, u32> trace{
        "nFlag[%d], pFirstPart[%s], pStart[%d], pEnd[%d], pStep[%d], pFillOrNot[%d]\n"};
    if (nFlag == 0) {
        if (fetch(fn.fn, rec, cmd::GET_EPH_NAME, kGetFailed) != kOk) return kFailed;
        readRule<&EphNameRecord::ucFillFlag>(rec, pFirstPart, pFillOrNot);
        *pStart = rec.nStart;
        *pEnd = rec.nEnd;
        *pStep = rec.nStep;
        debug(fn, trace, nFlag, static_cast<const char*>(pFirstPart), *pStart, *pEnd, *pStep, *pFillOrNot);
        return kOk;
    }
    if (nFlag != 1) return badFlag(fn.fn, static_cast<u32>(nFlag));
    if (!takeRule<&EphNameRecord::ucFillFlag>(fn, rec, pFirstPart, pFillOrNot, "param error, pFirstPart is too long\n",
                                              "param error, pFillOrNot[%d]\n"))
        return kBadArgument;
    debug(fn, trace, nFlag, static_cast<const char*>(rec.aPrefix), *pStart, *pEnd, *pStep, *pFillOrNot);
    // Start, end and step go as given; the mask stays 0: the whole rule is meant.
    rec.nStart = *pStart;
    rec.nEnd = *pEnd;
    rec.nStep = *pStep;
    return send(fn.fn, rec, cmd::SET_EPH_NAME, "send msg SET_EPH_NAME failed\n");
}

// The ephemeral rule as prefix, number of digits, start and number of names, with step 1: the
// rule's end is start - 1 + number.
int ephNameRule2(Caller fn, int nFlag, char* pPrefix, u32* pLength, u32* pStart, u32* pNumber,
                 u32* pFillFlag) noexcept {
    if (anyMissing(fn, {pPrefix, pLength, pStart, pNumber, pFillFlag})) return kBadArgument;
    if (nFlag == 0) {
        // Read into this call's own values, so that a failed second read leaves the caller's as they were.
        // Both reads under one hold of the request lock, so that they see the same rule.
        char prefix[kPrefixSize];
        u32 start = 0, end = 0, step = 0, fill = 0, length = 0;
        const int rc = inOneHold([&] {
            const int ruleRc = Tr104EphNameRule(0, prefix, &start, &end, &step, &fill);
            return ruleRc != kOk ? ruleRc : Tr104EphemeralTermIDAddLen(0, &length);
        });
        if (rc != kOk) return rc;
        std::memcpy(pPrefix, prefix, std::strlen(prefix) + 1);
        *pLength = length;
        *pStart = start;
        *pNumber = end + 1 - start;
        *pFillFlag = fill;
        debug(fn, "nFlag[%d], pPrefix[%s], pLength[%d], pStart[%d], pNumber[%d], pFillFlag[%d]\n", nFlag,
              static_cast<const char*>(pPrefix), *pLength, *pStart, *pNumber, *pFillFlag);
        return kOk;
    }
    if (nFlag != 1) return badFlag(fn.fn, static_cast<u32>(nFlag));
    // A rule of no names would end below its start, and so would one whose last name lies past the
    // largest number (its end would wrap round); a number of digits the second message would refuse
    // is refused before the first goes out, so that a refused set changes nothing.
    if (*pNumber == 0 || *pNumber - 1 > UINT32_MAX - *pStart) {
        debug(fn, "param error, pNumber[%d]\n", *pNumber);
        return kBadArgument;
    }
    if (*pLength < 1 || *pLength > 5) {
        debug(fn, "param error, pAddLen[%d]\n", *pLength);
        return kBadArgument;
    }
    u32 end = *pStart - 1 + *pNumber;
    u32 step = 1;
    // The rule and its number of digits go under one hold of the request lock: another client's rule
    // cannot fall between them and be left with these digits, nor this rule with its digits.
    return inOneHold([&] {
        const int rc = Tr104EphNameRule(1, pPrefix, pStart, &end, &step, pFillFlag);
        return rc != kOk ? rc : Tr104EphemeralTermIDAddLen(1, pLength);
    });
}

}  // namespace

int run(const EphNumber&, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, "pNumber")) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn.fn, nFlag);
    char prefix[kPrefixSize];
    u32 length = 0, start = 0, number = 0, fill = 0;
    const int rc = ephNameRule2(fn, 0, prefix, &length, &start, &number, &fill);
    if (rc == kOk) *value = number;
    return rc;
}

}  // namespace tr104::h248

using tr104::Caller;

TR104_EXPORT int Tr104PhyNameRuleH248(int nFlag, char* pPrefix, unsigned int* pLength, unsigned int* pStart,
                                      unsigned int* pFillFlag) noexcept {
    return tr104::h248::phyNameRule(Caller("Tr104PhyNameRuleH248"), nFlag, pPrefix, pLength, pStart, pFillFlag);
}
TR104_EXPORT int Tr104PhyNameRule(int nFlag, char* pPrefix, unsigned int* pLength, unsigned int* pStart,
                                  unsigned int* pFillFlag) noexcept {
    return tr104::param::dispatchH248Only<Tr104PhyNameRuleH248>(nFlag, pPrefix, pLength, pStart, pFillFlag);
}
TR104_EXPORT int Tr104EphNameRuleH248(int nFlag, char* pFirstPart, unsigned int* pStart, unsigned int* pEnd,
                                      unsigned int* pStep, unsigned int* pFillOrNot) noexcept {
    return tr104::h248::ephNameRule(Caller("Tr104EphNameRuleH248"), nFlag, pFirstPart, pStart, pEnd, pStep,
                                    pFillOrNot);
}
TR104_EXPORT int Tr104EphNameRule(int nFlag, char* pFirstPart, unsigned int* pStart, unsigned int* pEnd,
                                  unsigned int* pStep, unsigned int* pFillOrNot) noexcept {
    return tr104::param::dispatchH248Only<Tr104EphNameRuleH248>(nFlag, pFirstPart, pStart, pEnd, pStep, pFillOrNot);
}
TR104_EXPORT int Tr104EphNameRule2H248(int nFlag, char* pPrefix, unsigned int* pLength, unsigned int* pStart,
                                       unsigned int* pNumber, unsigned int* pFillFlag, int*) noexcept {
    return tr104::h248::ephNameRule2(Caller("Tr104EphNameRule2H248"), nFlag, pPrefix, pLength, pStart, pNumber,
                                     pFillFlag);
}
TR104_EXPORT int Tr104EphNameRule2(int nFlag, char* pPrefix, unsigned int* pLength, unsigned int* pStart,
                                   unsigned int* pNumber, unsigned int* pFillFlag, int* nLocate) noexcept {
    return tr104::param::dispatchH248Only<Tr104EphNameRule2H248>(nFlag, pPrefix, pLength, pStart, pNumber, pFillFlag,
                                                                 nLocate);
}
