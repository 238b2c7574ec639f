// tr104ctl's commands over the parameter table.
#include "tools/tr104ctl/ctl.hpp"

#include <arpa/inet.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <tuple>

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"
#include "tr104/tr104_ext.h"

#ifndef TR104CTL_VERSION
#error "TR104CTL_VERSION is set by the build"
#endif

namespace tr104ctl {
namespace {

// Carries out get, set and dump by turning TR-069 paths into library calls and their results into
// exit codes. The arguments are parsed before anything starts; then a Session starts the library
// and asks for the active protocol, which its later checks depend on. A get or set first passes
// target, which refuses what the row or protocol rules out before the voice process is asked; dump
// filters its rows itself. A Value supplies the buffer for the call and prints the answer. A set
// must also wait for the library's deferred slots, because the process ends right afterwards.
constexpr unsigned int kGet = 0;
constexpr unsigned int kSet = 1;

// A set of one piece of a joined setting (a server's host without its port, say) would wait in its
// deferred slot for the other piece. This process sets its values and ends, so the piece is sent at
// once, completed from the voice process's current record as the slot's timer would do, and the tool
// waits until every slot is empty before it reports.
constexpr int kDeferredSendMs = 1;
constexpr long kDeferredWaitMs = 15000;

const char* protocolName(unsigned int protocol) {
    switch (protocol) {
        case TR104_PROTOCOL_SIP: return "SIP";
        case TR104_PROTOCOL_H248: return "H.248";
        default: return "no protocol";
    }
}

void usageLine(std::FILE* err) {
    std::fputs("usage: tr104ctl [OPTIONS] get PATH... | set PATH VALUE [PATH VALUE]... | dump [PREFIX] | list [PREFIX]\n"
               "       tr104ctl --help | --version\n",
               err);
}

// Returns kExitUsage so that a caller can report and leave in one statement. The detail is printed
// by length because a string_view need not end in a NUL.
int usageError(std::FILE* err, const char* what, std::string_view detail = "") {
    std::fprintf(err, "tr104ctl: %s%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    usageLine(err);
    return kExitUsage;
}

// A decimal number without sign, blanks or base prefix, at most max.
bool parseNumber(std::string_view text, unsigned int max, unsigned int& out) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    unsigned int n = 0;
    // from_chars reports overflow instead of wrapping: 4294967296 fails through ec, while 256 with
    // a max of 255 converts and fails on the last test. out is written only on success.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n > max) return false;
    out = n;
    return true;
}

// A decimal number with an optional minus sign, as a signed word kept in the word buffer.
bool parseSigned(std::string_view text, unsigned int& out) {
    const bool negative = !text.empty() && text.front() == '-';
    unsigned int n = 0;
    if (!parseNumber(negative ? text.substr(1) : text, negative ? 0x80000000u : 0x7FFFFFFFu, n)) return false;
    out = negative ? 0u - n : n;
    return true;
}

// A text as read from the voice process, with control characters and backslashes escaped so that
// nothing it holds can act on the terminal.
void putText(std::FILE* out, const char* text, std::size_t size) {
    // Stops at the first NUL or at size, whichever comes first, so a buffer filled to its end
    // without a terminator is not overrun.
    for (std::size_t i = 0; i < size && text[i] != '\0'; ++i) {
        // Where char is signed, a byte such as 0xC3 would be negative without this cast, and the
        // test against 0x20 would escape it as a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            std::fputs("\\\\", out);
        } else if (c < 0x20 || c == 0x7f) {
            // A newline comes out as \x0a, which keeps each value on its own single output line.
            std::fprintf(out, "\\x%02x", c);
        } else {
            std::fputc(c, out);
        }
    }
}

// A JSON string. Bytes outside ASCII are written as the code points of the same number, so that
// the output is valid JSON whatever the voice process holds.
void putJsonText(std::FILE* out, std::string_view text) {
    std::fputc('"', out);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            std::fputc('\\', out);
            std::fputc(c, out);
        } else if (c < 0x20 || c >= 0x7f) {
            std::fprintf(out, "\\u%04x", c);
        } else {
            std::fputc(c, out);
        }
    }
    std::fputc('"', out);
}

std::string_view textOf(const char* text, std::size_t size) { return {text, strnlen(text, size)}; }

// An address word holds the address's bytes in order (network byte order), so it is copied as it lies
// into and out of an in_addr: the same on either host byte order. The dotted text is inet_pton's
// strict form: four decimal parts of 0 to 255 without leading zeros, nothing before or after.
struct DottedAddress {
    char text[INET_ADDRSTRLEN] = {};
    explicit DottedAddress(unsigned int word) noexcept {
        in_addr a{};
        std::memcpy(&a, &word, sizeof word);
        if (inet_ntop(AF_INET, &a, text, sizeof text) == nullptr) text[0] = '\0';
    }
};
static_assert(sizeof(in_addr) == sizeof(unsigned int));

bool parseAddress(std::string_view text, unsigned int& out) {
    char copy[INET_ADDRSTRLEN] = {};
    if (text.size() >= sizeof copy || text.find('\0') != std::string_view::npos) return false;
    std::memcpy(copy, text.data(), text.size());
    in_addr a{};
    if (inet_pton(AF_INET, copy, &a) != 1) return false;
    std::memcpy(&out, &a, sizeof out);
    return true;
}

// Calls f for each of a OneOf row's names.
template <class F>
void eachName(const Row& row, F f) {
    std::string_view names = row.names;
    for (;;) {
        const std::size_t bar = names.find('|');
        f(names.substr(0, bar));
        if (bar == std::string_view::npos) return;
        names.remove_prefix(bar + 1);
    }
}

// The value of one call, in the buffer of its kind; each buffer is as large as any row asks for.
struct Value {
    unsigned int word = 0;
    unsigned char byte = 0;
    float real = 0;
    unsigned int words[kMaxWords] = {};
    char text[kMaxTextSize] = {};

    void* of(const Row& row) {
        switch (row.kind()) {
            case Kind::Word:
            case Kind::Signed: return &word;
            case Kind::Byte: return &byte;
            case Kind::WordList: return words;
            case Kind::Float: return &real;
            case Kind::Text: break;
        }
        return text;
    }
    void print(const Row& row, std::FILE* out) const {
        if (row.secret()) {
            std::fwrite(kMask.data(), 1, kMask.size(), out);
            return;
        }
        switch (row.kind()) {
            case Kind::Word:
                if (row.type == Type::Ipv4) std::fputs(DottedAddress(word).text, out);
                else std::fprintf(out, "%u", word);
                break;
            case Kind::Signed: std::fprintf(out, "%d", static_cast<int>(word)); break;
            case Kind::Byte: std::fprintf(out, "%u", byte); break;
            case Kind::Float: std::fprintf(out, "%g", static_cast<double>(real)); break;
            case Kind::Text: putText(out, text, sizeof text); break;
            case Kind::WordList: printWords(row, out); break;
        }
    }
    // As a JSON value: numbers and booleans as such, texts, addresses and lists as strings.
    void printJson(const Row& row, std::FILE* out) const {
        if (row.secret()) return putJsonText(out, kMask);
        switch (row.kind()) {
            case Kind::Word:
                if (row.type == Type::Boolean && word <= 1) std::fputs(word != 0 ? "true" : "false", out);
                else if (row.type == Type::Ipv4) putJsonText(out, DottedAddress(word).text);
                else std::fprintf(out, "%u", word);
                break;
            case Kind::Float:
                if (std::isfinite(real)) std::fprintf(out, "%.9g", static_cast<double>(real));
                else std::fputs("null", out);
                break;
            case Kind::Text: putJsonText(out, textOf(text, sizeof text)); break;
            case Kind::WordList:
                std::fputc('"', out);
                printWords(row, out);
                std::fputc('"', out);
                break;
            default: print(row, out); break;
        }
    }
    void printWords(const Row& row, std::FILE* out) const {
        for (unsigned i = 0; i < row.size; ++i) std::fprintf(out, i == 0 ? "%u" : ",%u", words[i]);
    }
    ~Value() { explicit_bzero(text, sizeof text); }
};

// A list of up to count numbers separated by commas; the places not given hold 0xFFFFFFFF (none).
bool parseWords(std::string_view text, unsigned count, unsigned int* words) {
    // Filled first so that a short list needs no later padding: "8,18" with a count of 4 becomes
    // 8, 18, none, none.
    std::fill(words, words + count, 0xFFFFFFFFu);
    for (unsigned i = 0;; ++i) {
        const std::size_t comma = text.find(',');
        // The count is tested before words[i] is touched, so a list that is too long fails without
        // writing past the array. An empty piece, as in "1,,2" or "1,", is refused by parseNumber.
        if (i >= count || !parseNumber(text.substr(0, comma), 0xFFFFFFFFu, words[i])) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// A secret given as "-" is read from the first line of standard input, so that it need not stand
// on the command line.
bool readSecret(char* text, std::size_t size) {
    if (std::fgets(text, static_cast<int>(size), stdin) == nullptr) return false;
    // strcspn gives the index of the newline, or the text's length if there is none, so a last
    // line without a newline works too. An empty line gives an empty secret; only end of input or
    // a read error fails.
    text[std::strcspn(text, "\n")] = '\0';
    return true;
}

bool inPrefix(std::string_view path, std::string_view prefix) {
    if (prefix.empty() || path == prefix) return true;
    if (!path.starts_with(prefix)) return false;
    return prefix.back() == '.' || path[prefix.size()] == '.';
}

// Where the results go: a bare value (a get of one parameter), PATH = VALUE lines, or a JSON array
// with one object per parameter.
class Results {
public:
    enum class Form { Value, Lines, Json };
    Results(std::FILE* out, Form form) : out_(out), form_(form) {
        if (form_ == Form::Json) std::fputs("[", out_);
    }
    void value(const Row& row, const std::string& path, const Value& value) {
        switch (form_) {
            case Form::Value: break;
            case Form::Lines: std::fprintf(out_, "%s = ", path.c_str()); break;
            case Form::Json:
                std::fputs(first_ ? "\n{\"path\":" : ",\n{\"path\":", out_);
                putJsonText(out_, path);
                std::fputs(",\"value\":", out_);
                value.printJson(row, out_);
                describe(row);
                std::fputs("}", out_);
                first_ = false;
                return;
        }
        value.print(row, out_);
        std::fputc('\n', out_);
    }
    // A line of the list.
    void entry(const Row& row, const std::string& path) {
        if (form_ != Form::Json) {
            std::fprintf(out_, "%s %s %s %s", path.c_str(), typeName(row).c_str(), accessName(row), protocolsOf(row));
            if (row.type == Type::OneOf) std::fprintf(out_, " %.*s", static_cast<int>(row.names.size()), row.names.data());
            std::fputc('\n', out_);
            return;
        }
        std::fputs(first_ ? "\n{\"path\":" : ",\n{\"path\":", out_);
        putJsonText(out_, path);
        describe(row);
        std::fputs(",\"protocols\":[", out_);
        const std::string_view protocols = protocolsOf(row);
        const std::size_t comma = protocols.find(',');
        putJsonText(out_, protocols.substr(0, comma));
        if (comma != std::string_view::npos) {
            std::fputc(',', out_);
            putJsonText(out_, protocols.substr(comma + 1));
        }
        std::fputs("]", out_);
        if (row.type == Type::OneOf) {
            std::fputs(",\"values\":[", out_);
            bool firstName = true;
            eachName(row, [&](std::string_view name) {
                if (!firstName) std::fputc(',', out_);
                putJsonText(out_, name);
                firstName = false;
            });
            std::fputs("]", out_);
        }
        std::fputs("}", out_);
        first_ = false;
    }
    void end() {
        if (form_ == Form::Json) std::fputs(first_ ? "]\n" : "\n]\n", out_);
    }

private:
    void describe(const Row& row) {
        std::fputs(",\"type\":", out_);
        putJsonText(out_, typeName(row));
        std::fputs(",\"access\":", out_);
        putJsonText(out_, accessName(row));
    }

    std::FILE* out_;
    Form form_;
    bool first_ = true;
};

// A set that has been checked and waits to be applied.
struct PendingSet {
    std::string path;
    Match match;
    Value value;
};

// One run of the tool: the library started, the protocol asked.
class Session {
public:
    Session(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    int start(unsigned module) {
        Tr104ClearLastExchangeOutcome();
        if (Tr104VoiceCfgInit(module) != 0) {
            if (Tr104LastExchangeOutcome() == TR104_OUTCOME_NOT_ALLOWED) {
                std::fprintf(err_, "tr104ctl: not allowed: the voice process's queues or request lock refuse this user\n");
                return kExitNotAllowed;
            }
            std::fprintf(err_, "tr104ctl: the library could not start as client kind %u\n", module);
            return kExitNoAnswer;
        }
        protocolKnown_ = Tr104RefreshCurrProtocolType() == 0;
        protocolAsk_ = Tr104LastExchangeOutcome();
        return kExitOk;
    }

    // Every path in order; an object path (ending in a dot) stands for what is below it. Goes on past
    // a failure; the result is the first failure's code.
    int get(const std::vector<std::string>& paths, bool json) {
        const bool bare = !json && paths.size() == 1 && !paths[0].ends_with('.');
        Results results(out_, json ? Results::Form::Json : bare ? Results::Form::Value : Results::Form::Lines);
        int result = kExitOk;
        for (const std::string& path : paths) {
            const int rc = path.ends_with('.') ? subtree(path, results) : getOne(path, results);
            if (result == kExitOk) result = rc;
        }
        results.end();
        return result;
    }

    // Every pair is checked (path, access, protocol, value) before the first is applied; then they are
    // applied in order, and the first that fails stops the rest.
    int set(const std::vector<std::string>& pairs) {
        std::vector<PendingSet> sets(pairs.size() / 2);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            PendingSet& s = sets[i];
            s.path = pairs[2 * i];
            if (const int rc = target(s.path, kSet, s.match); rc != kExitOk) return rc;
            if (const int rc = parse(*s.match.row, s.path, pairs[2 * i + 1], s.value); rc != kExitOk) return rc;
        }
        gTr104CfgParamTimeout = kDeferredSendMs;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            PendingSet& s = sets[i];
            Tr104ClearLastExchangeOutcome();
            const int rc = call(*s.match.row, kSet, s.value.of(*s.match.row), s.match.locate);
            int result = rc == 0 ? kExitOk : failed(rc, s.path, true);
            if (result == kExitOk && !deferredSent())
                result = say(kExitNoAnswer, s.path, "the setting was not sent to the voice process in time");
            if (result != kExitOk) {
                for (std::size_t j = i + 1; j < sets.size(); ++j) say(result, sets[j].path, "not set: an earlier set failed");
                return result;
            }
        }
        return kExitOk;
    }

    int dump(const std::string& prefix, bool json) {
        Results results(out_, json ? Results::Form::Json : Results::Form::Lines);
        const int rc = subtree(prefix, results);
        results.end();
        return rc;
    }

private:
    int getOne(const std::string& path, Results& results) {
        Match match{};
        if (const int rc = target(path, kGet, match); rc != kExitOk) return rc;
        const Row& row = *match.row;
        Value value;
        Tr104ClearLastExchangeOutcome();
        const int rc = call(row, kGet, value.of(row), match.locate);
        if (rc != 0) return failed(rc, path, false);
        results.value(row, path, value);
        return kExitOk;
    }

    // What is below prefix (everything for an empty one), in the table's dump order. A parameter the
    // active protocol does not have, a write-only one and a slow one are left out.
    int subtree(std::string_view prefix, Results& results) {
        bool known = false;
        int result = kExitOk;
        for (const Match& item : inOrder()) {
            const std::string path = pathOf(*item.row, item.locate);
            if (!inPrefix(path, prefix)) continue;
            known = true;
            const Row& row = *item.row;
            if (!row.readable() || !supported(row) || (row.traits & kSlow)) continue;
            Value value;
            Tr104ClearLastExchangeOutcome();
            const int rc = call(row, kGet, value.of(row), item.locate);
            if (rc != 0) {
                if (!unsupportedNow(rc)) {
                    const int code = failed(rc, path, false);
                    if (result == kExitOk) result = code;
                }
                continue;
            }
            results.value(row, path, value);
        }
        if (!known) {
            std::fprintf(err_, "tr104ctl: %.*s: no parameter below it\n", static_cast<int>(prefix.size()), prefix.data());
            return kExitUnknownPath;
        }
        return result;
    }

    // The row and instance of a path that may be read (nFlag 0) or written (1) under the active
    // protocol; otherwise the exit code, with its message.
    int target(std::string_view path, unsigned int nFlag, Match& match) {
        const auto found = find(path);
        if (!found) return say(kExitUnknownPath, path, "unknown parameter");
        const Row& row = *found->row;
        const bool h248 = protocol() == TR104_PROTOCOL_H248;
        if (nFlag == kGet && !row.readable()) return say(kExitNotAllowed, path, "not allowed: the parameter is write-only");
        if (nFlag == kSet && !row.writable()) return say(kExitNotAllowed, path, "not allowed: the parameter is read-only");
        if (!supported(row)) {
            std::fprintf(err_, "tr104ctl: %.*s: not supported under %s\n", static_cast<int>(path.size()), path.data(),
                         protocolName(protocol()));
            return kExitProtocol;
        }
        if (nFlag == kSet && ((row.traits & kLocal) || ((row.traits & kLocalUnderH248) && h248)))
            return say(kExitNotAllowed, path,
                       "not allowed: the value is kept only by the process that sets it, so a set by tr104ctl would be lost when it ends");
        if (nFlag == kSet && (row.traits & kSetSipOnly) && h248)
            return say(kExitProtocol, path, "cannot be changed under H.248 (a set has no effect there)");
        match = *found;
        return kExitOk;
    }

    static unsigned int protocol() { return Tr104GetCurrProtocolType(); }

    // A row meant for one protocol is not asked under the other.
    static bool supported(const Row& row) {
        // With no active protocol neither test applies, so the row is still asked; a -1 answer is
        // then sorted out by unsupportedNow.
        if ((row.traits & kSipOnly) && protocol() == TR104_PROTOCOL_H248) return false;
        if ((row.traits & kH248Only) && protocol() == TR104_PROTOCOL_SIP) return false;
        return true;
    }

    // -1 while the voice process reported no protocol means the parameter needs one.
    bool unsupportedNow(int rc) const { return rc == -1 && protocolKnown_ && protocol() == TR104_PROTOCOL_NONE; }

    // Why a call failed, from its result and the outcome of its last exchange.
    int failed(int rc, std::string_view path, bool set) {
        const char* what = set ? "value" : "request";
        char text[160];
        if (rc == -2) {
            std::snprintf(text, sizeof text, "the library refused the %s as a bad argument", what);
            return say(kExitBadValue, path, text);
        }
        if (unsupportedNow(rc)) return say(kExitProtocol, path, "needs an active signalling protocol (the voice process reports none)");
        int outcome = Tr104LastExchangeOutcome();
        // Nothing was asked because the voice process never named its protocol: it did not answer,
        // or asking it was refused to this user.
        if (rc == -1 && outcome == TR104_OUTCOME_NONE && !protocolKnown_) {
            if (protocolAsk_ != TR104_OUTCOME_NOT_ALLOWED)
                return say(kExitNoAnswer, path, "the voice process did not answer (it named no protocol)");
            outcome = TR104_OUTCOME_NOT_ALLOWED;
        }
        switch (outcome) {
            case TR104_OUTCOME_NOT_ALLOWED:
                return say(kExitNotAllowed, path, "not allowed: the voice process's queues or request lock refuse this user");
            case TR104_OUTCOME_NO_ANSWER: return say(kExitNoAnswer, path, "the voice process did not answer");
            case TR104_OUTCOME_NOT_SENT:
                return say(kExitNoAnswer, path, "the request could not be sent (the voice process takes no requests)");
            case TR104_OUTCOME_REFUSED:
                std::snprintf(text, sizeof text, "the voice process refused the %s", what);
                return say(kExitBadValue, path, text);
            default:
                std::snprintf(text, sizeof text, "the library refused the %s", what);
                return say(kExitBadValue, path, text);
        }
    }

    int say(int code, std::string_view path, const char* text) {
        std::fprintf(err_, "tr104ctl: %.*s: %s\n", static_cast<int>(path.size()), path.data(), text);
        return code;
    }

    // The value of a set, checked by the row's type; kExitBadValue with its message when it does not
    // fit.
    int parse(const Row& row, std::string_view path, std::string_view text, Value& value) {
        bool ok = false;
        switch (row.kind()) {
            case Kind::Word:
                if (row.type == Type::Boolean) {
                    ok = text == "0" || text == "1" || text == "false" || text == "true";
                    value.word = (text == "1" || text == "true") ? 1 : 0;
                } else if (row.type == Type::Ipv4) {
                    ok = parseAddress(text, value.word);
                } else {
                    ok = parseNumber(text, 0xFFFFFFFFu, value.word) && inRange(row, value.word);
                }
                break;
            case Kind::Signed: ok = parseSigned(text, value.word) && inRange(row, static_cast<int>(value.word)); break;
            case Kind::WordList: ok = parseWords(text, row.size, value.words); break;
            case Kind::Byte: {
                unsigned int n = 0;
                ok = parseNumber(text, 0xFF, n) && inRange(row, n);
                value.byte = static_cast<unsigned char>(n);
                break;
            }
            case Kind::Float: {
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value.real);
                ok = !text.empty() && ec == std::errc{} && end == text.data() + text.size();
                break;
            }
            case Kind::Text:
                if (row.secret() && text == "-") {
                    ok = readSecret(value.text, sizeof value.text) && std::strlen(value.text) < row.size;
                } else if (text.size() < row.size) {
                    std::memcpy(value.text, text.data(), text.size());
                    ok = true;
                }
                if (ok && row.type == Type::OneOf) {
                    ok = false;
                    eachName(row, [&](std::string_view name) { ok = ok || name == textOf(value.text, sizeof value.text); });
                }
                break;
        }
        return ok ? kExitOk : badValue(row, path, text);
    }

    static bool inRange(const Row& row, long long n) { return row.type != Type::Range || (n >= row.min && n <= row.max); }

    int badValue(const Row& row, std::string_view path, std::string_view text) {
        const auto p = static_cast<int>(path.size());
        // A secret is not repeated, not even when it is refused.
        const std::string_view shown = row.secret() ? kMask : text;
        const auto s = static_cast<int>(shown.size());
        std::string expected;
        switch (row.kind()) {
            case Kind::Word:
                expected = row.type == Type::Boolean ? "expected a boolean: 0, 1, false or true"
                           : row.type == Type::Ipv4  ? "expected an IPv4 address in dotted form, such as 192.168.1.1"
                           : row.type == Type::Range ? "expected a number from " + std::to_string(row.min) + " to " + std::to_string(row.max)
                                                     : "expected an unsigned number";
                break;
            case Kind::Byte:
                expected = "expected a number from " + std::to_string(row.type == Type::Range ? row.min : 0) + " to " +
                           std::to_string(row.type == Type::Range ? row.max : 255);
                break;
            case Kind::Signed:
                expected = row.type == Type::Range ? "expected a number from " + std::to_string(row.min) + " to " + std::to_string(row.max)
                                                   : "expected a number";
                break;
            case Kind::Float: expected = "expected a decimal number"; break;
            case Kind::WordList:
                expected = "expected 1 to " + std::to_string(row.size) + " unsigned numbers separated by commas";
                break;
            case Kind::Text:
                if (row.type == Type::OneOf && text.size() < row.size) {
                    expected = "expected one of ";
                    bool firstName = true;
                    eachName(row, [&](std::string_view name) {
                        if (!firstName) expected += ", ";
                        expected += name;
                        firstName = false;
                    });
                    break;
                }
                std::fprintf(err_, "tr104ctl: %.*s: bad value: at most %u characters\n", p, path.data(), row.size - 1u);
                return kExitBadValue;
        }
        std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': %s\n", p, path.data(), s, shown.data(), expected.c_str());
        return kExitBadValue;
    }

    static bool deferredSent() {
        timespec pause{0, 2 * 1000 * 1000};
        // The slots are looked at before the first pause, so a set that deferred nothing returns
        // at once. The limit adds up the requested 2 ms pauses rather than reading a clock, so the
        // real wait may differ from 15 seconds.
        for (long waited = 0; waited <= kDeferredWaitMs; waited += 2) {
            bool pending = false;
            // Every slot is examined because the call does not report which one, if any, it
            // filled. Once one is found pending, the rest are no longer queried.
            for (unsigned slot = 0; slot < TR104_CFG_PARAM_SLOTS; ++slot)
                pending = pending || getTr104CfgParamInfoCfgFlag(slot) != 0;
            if (!pending) return true;
            nanosleep(&pause, nullptr);
        }
        return false;
    }

    std::FILE* out_;
    std::FILE* err_;
    bool protocolKnown_ = false;
    int protocolAsk_ = TR104_OUTCOME_NONE;  // the outcome of asking the protocol at start
};

// The list needs no voice process: it is the table.
int list(const std::string& prefix, bool json, std::FILE* out, std::FILE* err) {
    Results results(out, json ? Results::Form::Json : Results::Form::Lines);
    bool known = false;
    for (const Match& item : inOrder()) {
        const std::string path = pathOf(*item.row, item.locate);
        if (!inPrefix(path, prefix)) continue;
        known = true;
        results.entry(*item.row, path);
    }
    results.end();
    if (!known) {
        std::fprintf(err, "tr104ctl: %s: no parameter below it\n", prefix.c_str());
        return kExitUnknownPath;
    }
    return kExitOk;
}

// Whether a word of the command line is an option: "--", "--" and a letter, and the short ones.
// Other words that start with '-' are operands (a value such as -12 or --1, or - for a secret from
// standard input).
bool isOption(std::string_view arg) {
    if (arg == "--" || arg == "-h" || arg == "-v") return true;
    return arg.size() > 2 && arg.starts_with("--") && ((arg[2] >= 'a' && arg[2] <= 'z') || (arg[2] >= 'A' && arg[2] <= 'Z'));
}

}  // namespace

int parseArguments(int argc, char** argv, Options& options, std::FILE* err) {
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (int at = 1; at < argc; ++at) {
        const std::string_view arg = argv[at];
        if (optionsEnded || !isOption(arg)) {
            words.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const bool inlineValue = equals != std::string_view::npos;
        // An option that takes no value refuses one.
        const auto plain = [&](bool& flag) {
            if (inlineValue) return usageError(err, "this option takes no value: ", arg);
            flag = true;
            return int{kExitOk};
        };
        bool help = false;
        bool version = false;
        int rc = kExitOk;
        if (name == "--help" || name == "-h") {
            rc = plain(help);
        } else if (name == "--version") {
            rc = plain(version);
        } else if (name == "--verbose" || name == "-v") {
            rc = plain(options.verbose);
        } else if (name == "--debug") {
            rc = plain(options.debug);
        } else if (name == "--json") {
            rc = plain(options.json);
        } else if (name == "--module") {
            std::string_view value;
            if (inlineValue) {
                value = arg.substr(equals + 1);
            } else if (at + 1 < argc) {
                value = argv[++at];
            } else {
                return usageError(err, "--module needs a client kind");
            }
            unsigned int module = 0;
            if (!parseNumber(value, 7, module) || module == 0)
                return usageError(err, "the client kind is a number from 1 to 7, not ", value);
            options.module = module;
        } else {
            return usageError(err, "unknown option ", arg);
        }
        if (rc != kExitOk) return rc;
        if (help) {
            options.command = Command::Help;
            return kExitOk;
        }
        if (version) options.command = Command::Version;
    }
    if (options.command == Command::Version) return kExitOk;
    if (words.empty()) return usageError(err, "no command");
    const std::string command = words.front();
    options.operands.assign(words.begin() + 1, words.end());
    const std::size_t operands = options.operands.size();
    if (command == "get" && operands >= 1) {
        options.command = Command::Get;
    } else if (command == "set" && operands >= 2 && operands % 2 == 0) {
        options.command = Command::Set;
    } else if (command == "dump" && operands <= 1) {
        options.command = Command::Dump;
    } else if (command == "list" && operands <= 1) {
        options.command = Command::List;
    } else if (command == "get" || command == "set" || command == "dump" || command == "list") {
        return usageError(err, "wrong number of arguments for ", command);
    } else {
        return usageError(err, "unknown command ", command);
    }
    if (options.json && options.command == Command::Set) return usageError(err, "--json is for get, dump and list");
    return kExitOk;
}

void printHelp(std::FILE* out) {
    usageLine(out);
    std::fprintf(out,
                 "\n"
                 "Reads and changes the voice parameters of the gateway through libtr104.\n"
                 "\n"
                 "  get PATH...       print the value of each parameter; a PATH ending in a dot prints\n"
                 "                    every readable parameter below it. One plain PATH prints its value\n"
                 "                    alone; otherwise each line is PATH = VALUE\n"
                 "  set PATH VALUE... change parameters in the order given; prints nothing when done.\n"
                 "                    Every pair is checked before the first is set; a failed set stops\n"
                 "                    the ones after it\n"
                 "  dump [PREFIX]     print every readable parameter (below PREFIX) as PATH = VALUE, the\n"
                 "                    standard ones in data-model order, the gateway's own after them;\n"
                 "                    parameters the active protocol does not have are left out\n"
                 "  list [PREFIX]     print every parameter tr104ctl knows (below PREFIX) as\n"
                 "                    PATH TYPE ACCESS PROTOCOLS [VALUES]; needs no voice process\n"
                 "\n"
                 "  --json            get, dump and list: a JSON array, one object per parameter with\n"
                 "                    path, value (not for list), type and access; list adds protocols\n"
                 "                    and the allowed values of an enumeration\n"
                 "  --module N        start as client kind N, 1 to 7 (default 5, which takes no\n"
                 "                    notification away from the resident clients; kinds 6 and 7\n"
                 "                    have no reply queue, so the voice process cannot answer them)\n"
                 "  --verbose, -v     show the library's own lines on standard error\n"
                 "  --debug           show its debug lines as well\n"
                 "  --version         print the versions of tr104ctl and of the library\n"
                 "Options may stand anywhere and take their value as --opt N or --opt=N; -- ends them.\n"
                 "\n"
                 "PATH is a full TR-069 path such as\n"
                 "  %sVoiceProfile.1.Line.1.Enable\n"
                 "the gateway's own parameters are below %sX_Gateway.\n"
                 "Numbers are decimal; a boolean is 0, 1, false or true; an enumeration takes the names\n"
                 "that list shows. Texts are printed with control characters as \\xNN and \\ as \\\\.\n"
                 "An IPv4 address is given and shown in dotted form, such as 192.168.1.1.\n"
                 "Passwords are never printed: they show as %.*s. A password given as - is read\n"
                 "from the first line of standard input.\n"
                 "Values that the library keeps in each process (the profile's name, say) show\n"
                 "the library's starting value and cannot be set from here.\n"
                 "\n"
                 "Exit status:\n"
                 "  0  done\n"
                 "  1  the results could not be written\n"
                 "  2  usage error\n"
                 "  3  unknown parameter path\n"
                 "  4  bad value, or refused: the value does not fit the parameter's type, or the\n"
                 "     library or the voice process refused it\n"
                 "  5  the active signalling protocol does not have the parameter\n"
                 "  6  the voice process did not answer\n"
                 "  7  not allowed: the parameter is read-only or write-only, or kept only by the\n"
                 "     process that sets it, or the voice process's queues refuse this user\n"
                 "With several paths it is the first failure's; the others are reported too.\n",
                 std::string(kRoot).c_str(), std::string(kRoot).c_str(), static_cast<int>(kMask.size()), kMask.data());
}

int execute(const Options& options, std::FILE* out, std::FILE* err) {
    int rc = kExitOk;
    const std::string prefix = options.operands.empty() ? std::string() : options.operands.front();
    switch (options.command) {
        case Command::Help: printHelp(out); break;
        case Command::Version: std::fprintf(out, "tr104ctl %s\nlibtr104 %s\n", TR104CTL_VERSION, Tr104LibraryVersion()); break;
        case Command::List: rc = list(prefix, options.json, out, err); break;
        default: {
            if (options.debug) gTr104CfgDebug = 1;
            Session session(out, err);
            rc = session.start(options.module);
            if (rc != kExitOk) break;
            if (options.command == Command::Get) rc = session.get(options.operands, options.json);
            else if (options.command == Command::Set) rc = session.set(options.operands);
            else rc = session.dump(prefix, options.json);
        }
    }
    if (std::fflush(out) != 0 || std::ferror(out)) {
        const int error = errno;
        char text[128];
        std::fprintf(err, "tr104ctl: the results could not be written: %s\n", strerror_r(error, text, sizeof text));
        if (rc == kExitOk) rc = kExitOutput;
    }
    return rc;
}

// Does both steps on the streams it is given. main calls the two separately instead, because it
// redirects standard output between them.
int run(int argc, char** argv, std::FILE* out, std::FILE* err) {
    Options options;
    if (const int rc = parseArguments(argc, argv, options, err); rc != kExitOk) return rc;
    return execute(options, out, err);
}

}  // namespace tr104ctl
