// The gateway's own device settings: one line per parameter (see
// tr104/kinds/bind.hpp for the columns). The same for every protocol. This
// header names only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
// The _SERVED lines are one field of a record (rows in rows.hpp, served by the simulated voice
// process from its records).
#define TR104_CATALOGUE_DEVICE_SERVED(P) \
    P(Tr104PrivateProtocolEnable,       DEVICE, WORD, 0, RW, ANY,    NONE, "X_Gateway.Device.PrivateProtocolEnable", 0) \
    P(Tr104PrivateIgnoreClearCfgEnable, DEVICE, WORD, 0, RW, ANY,    NONE, "X_Gateway.Device.PrivateIgnoreClearCfgEnable", 0) \
    P(Tr104LedStandard,                 DEVICE, BYTE, 0, RW, ANY,    NONE, "X_Gateway.Device.LedStandard", 0)

#define TR104_CATALOGUE_DEVICE(P) \
    TR104_CATALOGUE_DEVICE_SERVED(P) \
    P(Tr104VoiceOperation,              DEVICE, WORD, 0, W,  MANUAL, NONE, "X_Gateway.Device.VoiceOperation", kRange(0, 2))
// clang-format on
