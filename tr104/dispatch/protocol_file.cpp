// The protocol file that chooses the signalling stack of the next start, the
// protocol switch (the file is written, then the gateway restarts) and the
// reset of the voice command-line configuration.
//
// Both files live in the configuration directory and are always replaced
// whole: the new contents go to a file of their own beside the old one, are
// forced to the storage device and renamed over it, so a power cut leaves the
// old or the new file, never an empty or half-written one.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "tr104/dispatch/restart.hpp"
#include "tr104/kinds/simple.hpp"
#include "tr104/kinds/steps.hpp"
#include "tr104/util/settings.hpp"

namespace tr104::param {
namespace {

constexpr const char* kProtocolFile = "voip.conf";
constexpr const char* kCliConfigFile = "voiceconf.ini";
// Protocol numbers 0 to 4 can be stored (2 H.248, 4 SIP).
constexpr unsigned kProtocolLimit = 5;
constexpr unsigned char kErasedCliConfig = 0xFF;

constexpr std::size_t kPathSize = 4096;
// Room for the suffix of the file written beside it: ".new.<pid>.<serial>".
constexpr std::size_t kTempSuffixSize = 40;

// A file of the configuration directory; ok is false when its path does not fit.
struct ConfigPath {
    const char* name;
    char text[kPathSize];
    bool ok;

    explicit ConfigPath(const char* fileName) noexcept : name(fileName) {
        const int n = std::snprintf(text, sizeof text, "%s/%s", settings::configDir(), fileName);
        ok = n > 0 && static_cast<std::size_t>(n) < sizeof text;
    }
};

// The message names the whole path, even one too long for the buffer.
void cantOpen(const ConfigPath& path) noexcept {
    std::printf("can't open file %s/%s!\r\n", settings::configDir(), path.name);
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a directory that cannot be synced still holds the new file.
void syncDirectory() noexcept {
    const int fd = ::open(settings::configDir(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Opens the new file beside the old one. The name is unique within this process; a file of the
// same name can only be left by a process that died with this process id, and is replaced.
int openBeside(const ConfigPath& path, char (&temp)[kPathSize + kTempSuffixSize]) noexcept {
    static std::atomic<unsigned> serial{0};
    std::snprintf(temp, sizeof temp, "%s.new.%ld.%u", path.text, static_cast<long>(::getpid()),
                  serial.fetch_add(1, std::memory_order_relaxed));
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(temp, kFlags, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(temp) == 0) fd = ::open(temp, kFlags, 0666);
    if (fd < 0) return -1;
    // The replacement keeps the permissions of the file it replaces.
    struct stat old;
    if (::stat(path.text, &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
    return fd;
}

// Replaces a configuration file with size bytes. A failure prints its line and leaves the old file
// as it was, with nothing left beside it.
int replaceConfigFile(const char* fileName, const void* data, std::size_t size) noexcept {
    const ConfigPath path(fileName);
    char temp[kPathSize + kTempSuffixSize];
    const int fd = path.ok ? openBeside(path, temp) : -1;
    if (fd < 0) {
        cantOpen(path);
        return kFailed;
    }
    bool written = writeAll(fd, static_cast<const unsigned char*>(data), size) && ::fdatasync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp, path.text) != 0) {
        std::printf("can't write file %s!\r\n", path.text);
        ::unlink(temp);
        return kFailed;
    }
    syncDirectory();
    return kOk;
}

bool unknownProtocol(u32 protocol) noexcept {
    if (protocol < kProtocolLimit) return false;
    std::printf("unknown protocol type: %d!\r\n", static_cast<int>(protocol));
    return true;
}

int protocolTypeFromScript() noexcept {
    const ConfigPath path(kProtocolFile);
    std::FILE* file = path.ok ? std::fopen(path.text, "r") : nullptr;
    if (file == nullptr) {
        cantOpen(path);
        return kFailed;
    }
    // The first word is not looked at; it is read within its buffer.
    char word[16];
    int protocol = 0;
    const int got = std::fscanf(file, "%15s %d", word, &protocol);
    std::fclose(file);
    return got == EOF ? kFailed : protocol;
}

int setProtocolTypeToScript(u32 protocol) noexcept {
    if (unknownProtocol(protocol)) return kFailed;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "voipType %d\n", static_cast<int>(protocol));
    return replaceConfigFile(kProtocolFile, line, static_cast<std::size_t>(n));
}

// Runs the gateway's restart command; a command that cannot be run or fails is reported.
int restartGateway() noexcept {
    pauseMs(settings::restartDelayMs());
    std::printf("\r\nVoice protocol switched, restart system now...\r\n");
    std::fflush(stdout);
    if (!runRestartCommand()) {
        std::printf("restart system failed!\r\n");
        return kFailed;
    }
    return kOk;
}

// The new protocol takes effect after the restart: gTr104CurrProtocolType is left as it is.
int switchProtocolType(u32 protocol, u32 restart) noexcept {
    if (unknownProtocol(protocol)) return kFailed;
    if (restart > 1) {
        std::printf("param err, bRebootFlag=%d!\r\n", static_cast<int>(restart));
        return kFailed;
    }
    if (setProtocolTypeToScript(protocol) != kOk) {
        std::printf("write protocol type error!\r\n");
        return kFailed;
    }
    return restart == 1 ? restartGateway() : kOk;
}

int eraseVoiceCliConfig() noexcept {
    if (replaceConfigFile(kCliConfigFile, &kErasedCliConfig, sizeof kErasedCliConfig) != kOk) return kFailed;
    std::printf("\r\nerase voice cli configuration ok.\r\n");
    return kOk;
}

}  // namespace

void pauseMs(long ms) noexcept {
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

bool runRestartCommand() noexcept {
    errno = 0;
    const int status = std::system(settings::restartCommand());
    // A caller that ignores SIGCHLD gets -1 with ECHILD although the command ran: its status is lost,
    // not its run.
    if (status == -1 && errno == ECHILD) return true;
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tr104::param

using namespace tr104::param;

TR104_EXPORT int GetProtocolTypeFromScript(void) noexcept { return protocolTypeFromScript(); }
TR104_EXPORT int Tr104GetProtocolTypeFromScript(void) noexcept { return protocolTypeFromScript(); }
TR104_EXPORT int SetProtocolTypeToScript(unsigned int unProtocolType) noexcept {
    return setProtocolTypeToScript(unProtocolType);
}
TR104_EXPORT int SwitchProtocolType(unsigned int unProtocolType) noexcept { return switchProtocolType(unProtocolType, 1); }
TR104_EXPORT int SwitchProtocolType2(unsigned int unProtocolType, unsigned int bRebootFlag) noexcept {
    return switchProtocolType(unProtocolType, bRebootFlag);
}
TR104_EXPORT int EraseVoiceCliConfig(void) noexcept { return eraseVoiceCliConfig(); }
