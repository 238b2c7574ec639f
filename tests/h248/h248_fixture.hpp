// What the H.248 gateway tests share: the client opened under H.248 against
// the simulated voice process, calls of every signature through one shape for
// tables of cases, and a check that a call sent nothing.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "line_services/service_fixture.hpp"
#include "support/records.hpp"
#include "tr104/tr104.h"

namespace tr104test {

using WordFn = int (*)(int, unsigned int*);
using TextFn = int (*)(int, char*);

// A call of a word or a text parameter through one signature.
using Call = int (*)(int nFlag, void* value);
template <WordFn F>
int word(int nFlag, void* value) {
    return F(nFlag, static_cast<unsigned int*>(value));
}
template <TextFn F>
int text(int nFlag, void* value) {
    return F(nFlag, static_cast<char*>(value));
}

// While it lives, every request of its command is refused as the kernel refuses a message (see
// support/send_failure.hpp, which send_failure.cpp of this program includes).
class RefusedSend {
public:
    explicit RefusedSend(std::uint32_t cmd);
    ~RefusedSend();
    RefusedSend(const RefusedSend&) = delete;
    RefusedSend& operator=(const RefusedSend&) = delete;
    int refused() const;
};

class H248Fixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        setProtocol(kH248);
    }
    // The debug line text in what was printed.
    static bool said(const std::string& out, const std::string& text) {
        return out.find("] " + text) != std::string::npos;
    }
    // A caller's buffer filled with a marker byte, to see what a call wrote.
    struct Buffer {
        alignas(8) unsigned char bytes[256];
        Buffer() { std::memset(bytes, kMark, sizeof bytes); }
        // Holding a caller's value: a text, or (without one) a word.
        Buffer(const char* textValue, unsigned wordValue) : Buffer() {
            if (textValue != nullptr)
                std::strcpy(text(), textValue);
            else
                *word() = wordValue;
        }
        char* text() { return reinterpret_cast<char*>(bytes); }
        unsigned* word() { return reinterpret_cast<unsigned*>(bytes); }
        // Whether bytes from `from` on are untouched.
        bool untouchedFrom(std::size_t from) const {
            for (std::size_t i = from; i < sizeof bytes; ++i)
                if (bytes[i] != kMark) return false;
            return true;
        }
        static constexpr unsigned char kMark = 0x5A;
    };

    // A set refused with -2 and its line, nothing sent.
    struct Refusal {
        Call set;
        const char* textValue;  // nullptr: wordValue
        unsigned wordValue;
        const char* line;
    };
    template <std::size_t N>
    void expectRefused(const Refusal (&rows)[N]) {
        for (const Refusal& r : rows) {
            SCOPED_TRACE(r.line);
            Buffer value(r.textValue, r.wordValue);
            const auto p = printed([&] { return r.set(1, value.bytes); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_TRUE(said(p.out, r.line)) << p.out;
        }
        expectNothingSent();
    }

    // Whether a second client process, started before change() runs in this one, still finds the
    // values it started with (fresh() there answers). The library's own values belong to one process.
    static bool unchangedInAnotherProcess(bool (*fresh)(), bool (*change)()) {
        int go[2], answer[2];
        if (pipe(go) != 0 || pipe(answer) != 0) return false;
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            char c;
            if (read(go[0], &c, 1) != 1) _exit(3);
            const char verdict = fresh() ? 'y' : 'n';
            _exit(write(answer[1], &verdict, 1) == 1 ? 0 : 4);
        }
        const bool changed = change();
        char verdict = 0;
        const bool told = write(go[1], "g", 1) == 1 && read(answer[0], &verdict, 1) == 1;
        int status = 0;
        waitpid(child, &status, 0);
        for (int fd : {go[0], go[1], answer[0], answer[1]}) close(fd);
        return changed && told && verdict == 'y';
    }
};

}  // namespace tr104test
