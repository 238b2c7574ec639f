// tr104ctl's commands over the parameter table.
#include "tools/tr104ctl/ctl.hpp"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <tuple>

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl {
namespace {

constexpr unsigned int kGet = 0;
constexpr unsigned int kSet = 1;

// A set of one piece of a joined setting (a server's host without its port, say) would wait in its
// deferred slot for the other piece. This process sets one value and ends, so the piece is sent at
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
    std::fputs("usage: tr104ctl [--module N] [--verbose] [--debug] get PATH | set PATH VALUE | dump [PREFIX]\n"
               "       tr104ctl --help\n",
               err);
}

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
    for (std::size_t i = 0; i < size && text[i] != '\0'; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            std::fputs("\\\\", out);
        } else if (c < 0x20 || c == 0x7f) {
            std::fprintf(out, "\\x%02x", c);
        } else {
            std::fputc(c, out);
        }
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
            case Kind::Word: std::fprintf(out, "%u", word); break;
            case Kind::Signed: std::fprintf(out, "%d", static_cast<int>(word)); break;
            case Kind::Byte: std::fprintf(out, "%u", byte); break;
            case Kind::Float: std::fprintf(out, "%g", static_cast<double>(real)); break;
            case Kind::Text: putText(out, text, sizeof text); break;
            case Kind::WordList:
                for (unsigned i = 0; i < row.size; ++i) std::fprintf(out, i == 0 ? "%u" : ",%u", words[i]);
                break;
        }
    }
    ~Value() { explicit_bzero(text, sizeof text); }
};

// A list of up to count numbers separated by commas; the places not given hold 0xFFFFFFFF (none).
bool parseWords(std::string_view text, unsigned count, unsigned int* words) {
    std::fill(words, words + count, 0xFFFFFFFFu);
    for (unsigned i = 0;; ++i) {
        const std::size_t comma = text.find(',');
        if (i >= count || !parseNumber(text.substr(0, comma), 0xFFFFFFFFu, words[i])) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// A secret given as "-" is read from the first line of standard input, so that it need not stand
// on the command line.
bool readSecret(char* text, std::size_t size) {
    if (std::fgets(text, static_cast<int>(size), stdin) == nullptr) return false;
    text[std::strcspn(text, "\n")] = '\0';
    return true;
}

// One run of the tool: the library started, the protocol asked.
class Session {
public:
    Session(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    bool start(unsigned module) {
        if (Tr104VoiceCfgInit(module) != 0) {
            std::fprintf(err_, "tr104ctl: the library could not start as client kind %u\n", module);
            return false;
        }
        protocolKnown_ = Tr104RefreshCurrProtocolType() == 0;
        return true;
    }

    int get(std::string_view path) {
        Match match{};
        if (const int rc = target(path, kGet, match); rc != kExitOk) return rc;
        const Row& row = *match.row;
        Value value;
        const int rc = call(row, kGet, value.of(row), match.locate);
        if (rc != 0) return failed(rc, path, "request");
        value.print(row, out_);
        std::fputc('\n', out_);
        return kExitOk;
    }

    int set(std::string_view path, std::string_view text) {
        Match match{};
        if (const int rc = target(path, kSet, match); rc != kExitOk) return rc;
        const Row& row = *match.row;
        Value value;
        if (!parse(row, text, value)) return badValue(row, path, text);
        gTr104CfgParamTimeout = kDeferredSendMs;
        const int rc = call(row, kSet, value.of(row), match.locate);
        if (rc != 0) return failed(rc, path, "value");
        if (!deferredSent()) return say(kExitNoAnswer, path, "the setting was not sent to the voice process in time");
        return kExitOk;
    }

    int dump(std::string_view prefix) {
        bool known = false;
        int result = kExitOk;
        for (const auto& family : families()) {
            // Device parameters first, then line 1's, then line 2's; within them entry by entry, each in
            // the order of the rows.
            struct Item {
                const Row* row;
                Locate locate;
            };
            std::vector<Item> items;
            for (const Row& row : family)
                for (const Locate& locate : instancesOf(row))
                    if (inDump(pathOf(row, locate), prefix)) items.push_back({&row, locate});
            std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
                const auto key = [](const Locate& l) { return std::tuple(l[kLineIndex], l[kEntryIndex], l[kTableIndex]); };
                return key(a.locate) < key(b.locate);
            });
            known = known || !items.empty();
            for (const Item& item : items) {
                const int rc = dumpOne(*item.row, item.locate);
                if (result == kExitOk) result = rc;
            }
        }
        if (!known) {
            std::fprintf(err_, "tr104ctl: no parameter below %.*s\n", static_cast<int>(prefix.size()), prefix.data());
            return kExitUnknownPath;
        }
        return result;
    }

private:
    // The row and instance of a path that may be read (nFlag 0) or written (1) under the active
    // protocol; otherwise the exit code, with its message.
    int target(std::string_view path, unsigned int nFlag, Match& match) {
        const auto found = find(path);
        if (!found) {
            std::fprintf(err_, "tr104ctl: unknown parameter %.*s\n", static_cast<int>(path.size()), path.data());
            return kExitUnknownPath;
        }
        const Row& row = *found->row;
        const bool h248 = protocol() == TR104_PROTOCOL_H248;
        if (nFlag == kGet && !row.readable()) return say(kExitBadValue, path, "is write-only");
        if (nFlag == kSet && !row.writable()) return say(kExitBadValue, path, "is read-only");
        if (!supported(row)) {
            std::fprintf(err_, "tr104ctl: %.*s is not supported under %s\n", static_cast<int>(path.size()), path.data(),
                         protocolName(protocol()));
            return kExitProtocol;
        }
        if (nFlag == kSet && ((row.traits & kLocal) || ((row.traits & kLocalUnderH248) && h248)))
            return say(kExitBadValue, path,
                       "is kept only by the process that sets it: a set by tr104ctl would be lost when it ends");
        if (nFlag == kSet && (row.traits & kSetSipOnly) && h248)
            return say(kExitProtocol, path, "cannot be changed under H.248 (a set has no effect there)");
        match = *found;
        return kExitOk;
    }

    static unsigned int protocol() { return Tr104GetCurrProtocolType(); }

    // A row meant for one protocol is not asked under the other.
    static bool supported(const Row& row) {
        if ((row.traits & kSipOnly) && protocol() == TR104_PROTOCOL_H248) return false;
        if ((row.traits & kH248Only) && protocol() == TR104_PROTOCOL_SIP) return false;
        return true;
    }

    // -1 while the voice process reported no protocol means the parameter needs one.
    bool unsupportedNow(int rc) const { return rc == -1 && protocolKnown_ && protocol() == TR104_PROTOCOL_NONE; }

    int failed(int rc, std::string_view path, const char* what) {
        if (rc == -2) {
            std::fprintf(err_, "tr104ctl: %.*s: the library refused the %s as a bad argument\n",
                         static_cast<int>(path.size()), path.data(), what);
            return kExitBadValue;
        }
        if (unsupportedNow(rc)) return say(kExitProtocol, path, "needs an active signalling protocol (the voice process reports none)");
        return say(kExitNoAnswer, path, "the voice process did not answer or refused the request");
    }

    int say(int code, std::string_view path, const char* text) {
        std::fprintf(err_, "tr104ctl: %.*s %s\n", static_cast<int>(path.size()), path.data(), text);
        return code;
    }

    static bool parse(const Row& row, std::string_view text, Value& value) {
        switch (row.kind()) {
            case Kind::Word: return parseNumber(text, 0xFFFFFFFFu, value.word);
            case Kind::Signed: return parseSigned(text, value.word);
            case Kind::WordList: return parseWords(text, row.size, value.words);
            case Kind::Byte: {
                unsigned int n = 0;
                if (!parseNumber(text, 0xFF, n)) return false;
                value.byte = static_cast<unsigned char>(n);
                return true;
            }
            case Kind::Float: {
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value.real);
                return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
            }
            case Kind::Text: break;
        }
        if (row.secret() && text == "-") return readSecret(value.text, sizeof value.text) && std::strlen(value.text) < row.size;
        if (text.size() >= row.size) return false;
        std::memcpy(value.text, text.data(), text.size());
        return true;
    }

    int badValue(const Row& row, std::string_view path, std::string_view text) {
        const auto p = static_cast<int>(path.size());
        // A secret is not repeated, not even when it is refused.
        const std::string_view shown = row.secret() ? kMask : text;
        const auto s = static_cast<int>(shown.size());
        switch (row.kind()) {
            case Kind::Word: std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': expected an unsigned number\n", p, path.data(), s, shown.data()); break;
            case Kind::Byte: std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': expected a number from 0 to 255\n", p, path.data(), s, shown.data()); break;
            case Kind::Signed: std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': expected a number\n", p, path.data(), s, shown.data()); break;
            case Kind::Float: std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': expected a decimal number\n", p, path.data(), s, shown.data()); break;
            case Kind::Text: std::fprintf(err_, "tr104ctl: %.*s: bad value: at most %u characters\n", p, path.data(), row.size - 1u); break;
            case Kind::WordList: std::fprintf(err_, "tr104ctl: %.*s: bad value '%.*s': expected 1 to %u unsigned numbers separated by commas\n", p, path.data(), s, shown.data(), static_cast<unsigned>(row.size)); break;
        }
        return kExitBadValue;
    }

    static bool deferredSent() {
        timespec pause{0, 2 * 1000 * 1000};
        for (long waited = 0; waited <= kDeferredWaitMs; waited += 2) {
            bool pending = false;
            for (unsigned slot = 0; slot < TR104_CFG_PARAM_SLOTS; ++slot)
                pending = pending || getTr104CfgParamInfoCfgFlag(slot) != 0;
            if (!pending) return true;
            nanosleep(&pause, nullptr);
        }
        return false;
    }

    static bool inDump(std::string_view path, std::string_view prefix) {
        if (prefix.empty() || path == prefix) return true;
        if (!path.starts_with(prefix)) return false;
        return prefix.back() == '.' || path[prefix.size()] == '.';
    }

    // One line of the dump. A parameter the active protocol does not have is left out.
    int dumpOne(const Row& row, const Locate& locate) {
        if (!row.readable() || !supported(row) || (row.traits & kSlow)) return kExitOk;
        Value value;
        const int rc = call(row, kGet, value.of(row), locate);
        const std::string path = pathOf(row, locate);
        if (rc != 0) return unsupportedNow(rc) ? kExitOk : failed(rc, path, "request");
        std::fprintf(out_, "%s = ", path.c_str());
        value.print(row, out_);
        std::fputc('\n', out_);
        return kExitOk;
    }

    std::FILE* out_;
    std::FILE* err_;
    bool protocolKnown_ = false;
};

}  // namespace

int parseArguments(int argc, char** argv, Options& options, std::FILE* err) {
    int at = 1;
    for (; at < argc && argv[at][0] == '-'; ++at) {
        const std::string_view arg = argv[at];
        if (arg == "--help" || arg == "-h") {
            options.command = Command::Help;
            return kExitOk;
        }
        if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--module") {
            if (at + 1 >= argc) return usageError(err, "--module needs a client kind");
            unsigned int module = 0;
            if (!parseNumber(argv[++at], 7, module) || module == 0)
                return usageError(err, "the client kind is a number from 1 to 7, not ", argv[at]);
            options.module = module;
        } else {
            return usageError(err, "unknown option ", arg);
        }
    }
    if (at >= argc) return usageError(err, "no command");
    const std::string_view command = argv[at++];
    const int operands = argc - at;
    if (command == "get" && operands == 1) {
        options.command = Command::Get;
    } else if (command == "set" && operands == 2) {
        options.command = Command::Set;
        options.value = argv[at + 1];
    } else if (command == "dump" && operands <= 1) {
        options.command = Command::Dump;
    } else if (command == "get" || command == "set" || command == "dump") {
        return usageError(err, "wrong number of arguments for ", command);
    } else {
        return usageError(err, "unknown command ", command);
    }
    if (operands > 0) options.path = argv[at];
    return kExitOk;
}

void printHelp(std::FILE* out) {
    usageLine(out);
    std::fprintf(out,
                 "\n"
                 "Reads and changes the voice parameters of the gateway through libtr104.\n"
                 "\n"
                 "  get PATH          print the value of one parameter\n"
                 "  set PATH VALUE    change one parameter; prints nothing when done\n"
                 "  dump [PREFIX]     print every readable parameter (below PREFIX) as PATH = VALUE;\n"
                 "                    parameters the active protocol does not have are left out\n"
                 "\n"
                 "  --module N        start as client kind N, 1 to 7 (default 5, which takes no\n"
                 "                    notification away from the resident clients; kinds 6 and 7\n"
                 "                    have no reply queue, so the voice process cannot answer them)\n"
                 "  --verbose, -v     show the library's own lines on standard error\n"
                 "  --debug           show its debug lines as well\n"
                 "\n"
                 "PATH is a full TR-069 path such as\n"
                 "  %sVoiceProfile.1.Line.1.Enable\n"
                 "the gateway's own parameters are below %sX_Gateway.\n"
                 "Numbers are decimal; texts are printed with control characters as \\xNN and \\ as \\\\.\n"
                 "Passwords are never printed: they show as %.*s. A password given as - is read\n"
                 "from the first line of standard input.\n"
                 "Values that the library keeps in each process (the profile's name, say) show\n"
                 "the library's starting value and cannot be set from here.\n"
                 "\n"
                 "Exit status:\n"
                 "  0  done\n"
                 "  2  usage error\n"
                 "  3  unknown parameter path\n"
                 "  4  bad value: it is not a number, too long, or refused by the library; or the\n"
                 "     parameter cannot be changed (read-only, or kept only by the process that\n"
                 "     sets it) or read (write-only)\n"
                 "  5  the active signalling protocol does not have the parameter\n"
                 "  6  the voice process did not answer or refused the request\n",
                 std::string(kRoot).c_str(), std::string(kRoot).c_str(), static_cast<int>(kMask.size()), kMask.data());
}

int execute(const Options& options, std::FILE* out, std::FILE* err) {
    if (options.command == Command::Help) {
        printHelp(out);
        return kExitOk;
    }
    if (options.debug) gTr104CfgDebug = 1;
    Session session(out, err);
    if (!session.start(options.module)) return kExitNoAnswer;
    switch (options.command) {
        case Command::Get: return session.get(options.path);
        case Command::Set: return session.set(options.path, options.value);
        default: return session.dump(options.path);
    }
}

int run(int argc, char** argv, std::FILE* out, std::FILE* err) {
    Options options;
    if (const int rc = parseArguments(argc, argv, options, err); rc != kExitOk) return rc;
    return execute(options, out, err);
}

}  // namespace tr104ctl
