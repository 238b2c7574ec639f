// The status-block kind: a parameter that reads one thing out of the port
// status record of its line (a text translated by a table, a text classified
// into a number, a text passed on, or an element of a per-line array), and
// prints its failure and trace lines with the line number. A get sends the
// record with the line and converts the reply; a set is refused, or accepted
// without effect where the stack ignores it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "tr104/kinds/field.hpp"

namespace tr104::kinds {

// ------------------------------------------------------ status texts

// Whether a text field of a reply holds exactly text; the field is read within its bounds.
template <std::size_t N>
inline bool fieldIs(const char (&field)[N], const char* text) noexcept {
    const std::size_t n = boundedLength(field, N);
    return std::strlen(text) == n && std::memcmp(field, text, n) == 0;
}

// What a status conversion made of the reply.
enum class Outcome {
    Written,    // the caller's value was written
    Unwritten,  // the status has no caller form: nothing is written and the get still succeeds
};

// A status text of the voice process and what it stands for (a TR-104 text or a number).
template <class R>
struct StatusEntry {
    const char* text;
    R value;
};
using TextPair = StatusEntry<const char*>;
using TextCode = StatusEntry<u32>;

// A text field of the status record looked up in a table; the first entry whose text is the
// field's text wins. Several texts may stand for the same value.
template <class Rec, std::size_t N, class R, std::size_t M>
struct TextTable {
    char (Rec::*field)[N];
    StatusEntry<R> entries[M]{};

    consteval TextTable(char (Rec::*f)[N], const StatusEntry<R> (&e)[M]) : field(f) {
        for (std::size_t i = 0; i < M; ++i) {
            if (e[i].text == nullptr) throw "an entry needs its text";
            if (std::string_view(e[i].text).size() >= N) throw "status text does not fit its field";
            if constexpr (std::is_pointer_v<R>)
                if (e[i].value == nullptr) throw "an entry needs its value";
            entries[i] = e[i];
        }
    }
    const StatusEntry<R>* find(const Rec& rec) const noexcept {
        for (const StatusEntry<R>& e : entries)
            if (fieldIs(rec.*field, e.text)) return &e;
        return nullptr;
    }
};

// What a translated text does with a text that its table does not know.
enum class UnknownText { LeaveUnwritten, PassOn };

// A status text translated into its TR-104 text.
template <class Rec, std::size_t N, std::size_t M>
struct TranslatedText {
    using Record = Rec;
    using Value = char;
    TextTable<Rec, N, const char*, M> table;
    UnknownText unknown;

    consteval TranslatedText(char (Rec::*f)[N], const TextPair (&p)[M], UnknownText u) : table(f, p), unknown(u) {}
    Outcome read(const Rec& rec, u32, char* out) const noexcept {
        if (const TextPair* hit = table.find(rec)) {
            std::strcpy(out, hit->value);
            return Outcome::Written;
        }
        if (unknown == UnknownText::LeaveUnwritten) return Outcome::Unwritten;
        Text{}.read(rec.*table.field, out);
        return Outcome::Written;
    }
};

// A status text classified into a number; every text not listed gives otherwise.
template <class Rec, std::size_t N, std::size_t M>
struct ClassifiedText {
    using Record = Rec;
    using Value = u32;
    TextTable<Rec, N, u32, M> table;
    u32 otherwise;

    consteval ClassifiedText(char (Rec::*f)[N], const TextCode (&c)[M], u32 other) : table(f, c), otherwise(other) {}
    Outcome read(const Rec& rec, u32, u32* out) const noexcept {
        const TextCode* hit = table.find(rec);
        *out = hit != nullptr ? hit->value : otherwise;
        return Outcome::Written;
    }
};

// A status text handed on as received.
template <class Rec, std::size_t N>
struct PassedText {
    using Record = Rec;
    using Value = char;
    char (Rec::*field)[N];
    Outcome read(const Rec& rec, u32, char* out) const noexcept {
        Text{}.read(rec.*field, out);
        return Outcome::Written;
    }
};

// A number field converted to the caller's type by its value: a signed byte is widened with its
// sign, a word given as one byte is its low-order byte (on either byte order).
template <class Rec, class F, class V>
struct StatusMember {
    using Record = Rec;
    using Value = V;
    F Rec::*member;
    Outcome read(const Rec& rec, u32, V* out) const noexcept {
        *out = static_cast<V>(rec.*member);
        return Outcome::Written;
    }
};

// Element [line] of an array that the record keeps per line number (element 0 unused).
template <class Rec, class F, std::size_t N, class V>
struct StatusPerLine {
    using Record = Rec;
    using Value = V;
    F (Rec::*array)[N];
    Outcome read(const Rec& rec, u32 line, V* out) const noexcept {
        if (line >= N) return Outcome::Unwritten;
        *out = static_cast<V>((rec.*array)[line]);
        return Outcome::Written;
    }
};

// ------------------------------------------------------- status rows

// What a status parameter does with nFlag 1.
enum class OnSet { Refused, Ignored };

// getFail prints the line (With::Line) or nothing; trace the line and the value (With::LineValue) or
// the value alone.
template <class V>
struct StatusTexts {
    Say<V> getFail{};
    Say<V> trace{};
};

template <class C>
struct Status {
    using Record = typename C::Record;
    using Conv = C;
    using Value = typename C::Value;
    const char* arg;  // the value argument's name, for the null-pointer line
    u32 cmd;          // the get command of the port status record
    C conv;
    OnSet onSet;
    StatusTexts<Value> texts;
};

template <class C>
inline int run(const Status<C>& row, Caller fn, u32 nFlag, typename C::Value* value, const u32* nLocate) noexcept {
    using Rec = typename C::Record;
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(fn.fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    if (nFlag == kSet && row.onSet == OnSet::Ignored) return kOk;
    if (nFlag != kGet) return badFlag(fn.fn, nFlag);
    Rec rec = zeroed<Rec>();
    RecordLine<Rec>::put(rec, line);
    const typename C::Value* const none = nullptr;
    if (fetch(fn.fn, rec, row.cmd, nullptr) != kOk) {
        tell(fn, row.texts.getFail, nFlag, line, none);
        return kFailed;
    }
    if (row.conv.read(rec, line, value) == Outcome::Written) tell(fn, row.texts.trace, nFlag, line, value);
    return kOk;
}

// ----------------------------------------------------- register rows

// Set only: value 1 sends registerCmd, any other value unregisterCmd; the record carries only
// the line number.
template <class Rec>
struct Register {
    using Record = Rec;
    using Value = u32;
    const char* arg;
    u32 registerCmd;
    u32 unregisterCmd;
    const char* sendFail;
};

template <class Rec>
inline int run(const Register<Rec>& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(fn.fn, nLocate)) return kBadArgument;
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    Rec rec = zeroed<Rec>();
    RecordLine<Rec>::put(rec, nLocate[kLineIndex]);
    return send(fn.fn, rec, *value == 1 ? row.registerCmd : row.unregisterCmd, row.sendFail);
}

}  // namespace tr104::kinds
