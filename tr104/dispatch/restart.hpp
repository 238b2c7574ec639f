// The gateway's restart, shared by the protocol switch and the voice
// operation: a pause that the settings can shorten, and the restart command
// run through the shell.
#pragma once

namespace tr104::param {

// Sleeps for ms milliseconds, across signals.
void pauseMs(long ms) noexcept;
// Runs the restart command (TR104_RESTART_COMMAND); false when it cannot be run or fails.
bool runRestartCommand() noexcept;

}  // namespace tr104::param
