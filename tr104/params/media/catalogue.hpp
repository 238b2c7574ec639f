// The media parameters of the profile and its lines: the dial and tone timers.
// One line per parameter (see tr104/kinds/bind.hpp for the columns); this
// header names only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
#define TR104_CATALOGUE_MEDIA(P) \
    P(Tr104StartDigitTimer,          DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.StartDigitTimer", 0) \
    P(Tr104DialToneTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.DialToneTimer", 0) \
    P(Tr104ShortDigitTimer,          DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.ShortInterDigitTimer", 0) \
    P(Tr104LongDigitTimer,           DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.LongInterDigitTimer", 0) \
    P(Tr104BusyToneTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.BusyToneTimer", 0) \
    P(Tr104HangingReminderToneTimer, DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.HangingReminderToneTimer", 0) \
    P(Tr104NoAnswerTimer,            DEVICE, WORD, 0, RW, BOTH,              SIP_H248, "X_Gateway.Timers.NoAnswerTimer", 0) \
    P(Tr104CallWaitingRejectTimer,   DEVICE, WORD, 0, RW, SIP_H248_ACCEPTED, SIP,      "X_Gateway.Timers.CallWaitingRejectTimer", 0)
// clang-format on
