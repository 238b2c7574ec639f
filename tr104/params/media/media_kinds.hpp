// The kinds of parameter of the media family (in tr104::media, beside the shared ones of tr104/kinds/):
//
//   ProfileMember<Stack, &Profile::member, Conversion>
//       One field of a line's DSP profile, read and written with the profile
//       procedures (tr104/params/profile/dsp_profile.hpp): a get reads the
//       profile named in the port status, a set changes the one field (and
//       creates and binds a profile named "port<n>" on a line without one).
//       The conversion is a tr104/kinds one (or SignedRange below); the row
//       says when the value is placed (value first, create first), what a
//       refused value gives (-1 or -2), and its texts.
//   SignedRange
//       A conversion for a caller's signed word (int *) kept in a narrower
//       signed member, within [min, max]; read back with its sign.
#pragma once

#include <cstdio>
#include <type_traits>

#include "tr104/kinds/field.hpp"
#include "tr104/params/profile/codec.hpp"
#include "tr104/params/profile/dsp_profile.hpp"

namespace tr104::media {

using namespace ::tr104::kinds;

struct SignedRange {
    using Value = int;
    int min;
    int max;
    consteval SignedRange(int lo, int hi) : min(lo), max(hi) {
        if (lo > hi) throw "minimum above maximum";
    }
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || !std::is_signed_v<F>) throw "a signed range needs a signed member";
        if (min < std::numeric_limits<F>::min() || max > std::numeric_limits<F>::max())
            throw "the range does not fit the member";
    }
    template <class F>
    bool read(const F& f, int* out) const noexcept {
        *out = static_cast<int>(f);
        return true;
    }
    template <class F>
    bool write(const int* in, F& f) const noexcept {
        if (*in < min || *in > max) return false;
        f = static_cast<F>(*in);
        return true;
    }
};

// The texts of a profile member; any may be absent. A get failure line shows the line, and the
// profile's field or codec name where its format says so.
template <class V>
struct ProfileTexts {
    Say<V> entry{};      // (nFlag, the value, the line) after the argument tests
    Format<> getFailText{};
    Format<u32> getFail{};
    Format<u32, int> getFailField{};
    Format<u32, const char*> getFailCodec{};
    Say<V> unknown{};    // the profile's field has no caller form
    Say<V> badValue{};   // a set value was refused
    Say<V> trace{};      // after a good get
    const char* consoleOnCreate = nullptr;  // printed whatever the debug switch once a create-first
                                            // value is accepted on a line that had no profile
};

// A value got from the voice process before it is handed to the caller: a number, or a short text
// (the texts of a conversion's table).
template <class V>
struct Got {
    V value[1]{};
    void copyTo(V* out) const noexcept { *out = value[0]; }
};
template <>
struct Got<char> {
    char value[kShownTextLimit + 1]{};
    void copyTo(char* out) noexcept {
        value[kShownTextLimit] = '\0';
        std::memcpy(out, value, boundedLength(value, sizeof value) + 1);
    }
};

template <class Stack, auto Member, class C>
struct ProfileMember {
    using Profile = typename MemberOf<Member>::Record;
    using Member_t = typename MemberOf<Member>::Type;
    using Value = typename C::Value;
    static_assert(std::is_same_v<Profile, typename Stack::Profile>, "the member is not of the stack's profile");

    const char* arg;  // for the null-pointer line (none: no line)
    profile::ProfileWrite<Stack> write;
    C conv;
    int refused;      // the result of a refused value: -1 or -2
    ProfileTexts<Value> texts;

    consteval ProfileMember(const char* a, profile::ProfileWrite<Stack> w, C c, int r, ProfileTexts<Value> t)
        : arg(a), write(w), conv(c), refused(r), texts(t) {
        conv.template fits<Member_t>();
        if (r != kFailed && r != kBadArgument) throw "a refused value gives -1 or -2";
    }
};

template <class Stack, auto Member, class C>
inline int run(const ProfileMember<Stack, Member, C>& row, Caller fn, u32 nFlag, typename C::Value* value,
               const u32* nLocate) noexcept {
    using Row = ProfileMember<Stack, Member, C>;
    using F = typename Row::Member_t;
    using Profile = typename Row::Profile;
    const auto& t = row.texts;
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(fn.fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    if (nFlag != kGet && nFlag != kSet) return badFlag(fn.fn, nFlag);
    tell(fn, t.entry, nFlag, line, shownValue(nFlag, value));
    if (nFlag == kGet) {
        profile::ProfileCall call;
        Profile p;
        const profile::ProfileRead r = profile::readDspProfile<Stack>(call, fn.fn, line, p);
        if (r == profile::ProfileRead::Failed) return kFailed;
        if (r == profile::ProfileRead::ProfileFailed) {
            debug(fn, t.getFailText);
            debug(fn, t.getFail, line);
            if constexpr (std::is_integral_v<F>) debug(fn, t.getFailField, line, static_cast<int>(p.*Member));
            const profile::FieldText codec(Stack::codecField(p));
            debug(fn, t.getFailCodec, line, static_cast<const char*>(codec.text));
            return kFailed;
        }
        // Read into a copy: a field without a caller form leaves the caller's value as it was.
        Got<typename C::Value> got;
        if (!row.conv.template read<F>(p.*Member, got.value)) {
            tell(fn, t.unknown, nFlag, line, got.value);
            return kFailed;
        }
        got.copyTo(value);
        tell(fn, t.trace, nFlag, line, value);
        return kOk;
    }
    return profile::setDspProfileField<Stack>(fn.fn, line, row.write, [&](Profile& p, bool created) {
        if (!row.conv.template write<F>(value, p.*Member)) {
            tell(fn, t.badValue, nFlag, line, value);
            return row.refused;
        }
        if (created && t.consoleOnCreate != nullptr) std::fputs(t.consoleOnCreate, stdout);
        return kOk;
    });
}

}  // namespace tr104::media
