// Run-time settings of the library, each with a built-in default and one
// documented environment override (ignored in set-user-id programs).
#pragma once

namespace tr104::settings {

// TR104_LOCK_WAIT_MS: how long an exchange waits for the request lock (5000).
long lockWaitMs() noexcept;
// TR104_CONFIG_DIR: directory of the protocol and command-line files ("/zqcfg").
const char* configDir() noexcept;
// TR104_RESTART_COMMAND: the command that restarts the gateway ("reboot").
const char* restartCommand() noexcept;
// TR104_RESTART_DELAY_MS: pause before the restart after a protocol switch (2000).
long restartDelayMs() noexcept;
// TR104_TEST_WAIT_UNIT_MS: how long one second of the line test end waits lasts, in ms (1000).
long testWaitUnitMs() noexcept;
// TR104_REBOOT_WAIT_MS: pause before the restart of the voice operation (1000).
long rebootWaitMs() noexcept;

}  // namespace tr104::settings
