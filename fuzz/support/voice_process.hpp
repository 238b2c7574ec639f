// The voice process as a fuzz target plays it: in this process, without the
// kernel's queues. The library's requests (msgsnd on its request queue) are
// taken here and answered at once from a script of replies that the target
// cuts from its input; receives on the library's reply queue (msgrcv) get that
// answer. Everything else goes to the C library.
//
// A script is a sequence of replies, each a 2-byte length (host order) and
// that many bytes of reply record (cut at the record's size). Each reply is a
// frame of cmd_type 1 carrying the request's cmd, so the library reads the
// record; once the script is used up every request gets the failure marker.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104fuzz {

// Once per process: a private IPC namespace, configuration and restart seams away from the real
// ones, and the library started as client kind 5 (no inbound thread) under SIP.
void startClient();

// The replies of the next requests; the bytes must outlive their use.
void answerFrom(const std::uint8_t* data, std::size_t size);

// Requests taken since the last answerFrom.
unsigned requestsTaken();

}  // namespace tr104fuzz
