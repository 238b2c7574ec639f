// The port physical settings, the line tests, the simulated call test and the
// line test results. One line per parameter (see tr104/kinds/bind.hpp for the
// columns); this header names only public functions, so tr104ctl reads it too.
// The port is nLocate[1], the {k} of a path.
#pragma once

// clang-format off
#define TR104_CATALOGUE_PORT_SETTINGS(P) \
    P(Tr104PhysicalInterfaceDialMode,        LINE_INT,   TEXT, 8,  RW, ANY,  SIP_H248, "PhyInterface.{k}.X_Gateway.DialMode", kEntries(2)) \
    P(Tr104PhysicalInterfaceReversePole,     LINE_INT,   WORD, 0,  RW, BOTH, SIP_H248, "PhyInterface.{k}.X_Gateway.ReversePole", kEntries(2) | kLocalUnderH248) \
    P(Tr104PhysicalInterfaceKcType,          LINE_INT,   TEXT, 8,  RW, ANY,  H248,     "PhyInterface.{k}.X_Gateway.KcType", kEntries(2)) \
    P(Tr104PhysicalInterfaceClipWhen,        DEVICE_INT, TEXT, 36, RW, ANY,  NONE,     "X_Gateway.PhyInterface.ClipWhen", kLocal) \
    P(Tr104PhysicalInterfaceClipReversePole, DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.ClipReversePole", kLocal) \
    P(Tr104PhysicalInterfaceMWIRingFlag,     DEVICE_INT, WORD, 0,  R,  ANY,  NONE,     "X_Gateway.PhyInterface.MWIRingFlag", 0) \
    P(Tr104PhysicalInterfacePort,            LINE_INT,   TEXT, 8,  R,  ANY,  NONE,     "PhyInterface.{k}.PhyPort", kEntries(2)) \
    P(Tr104PhysicalInterfaceID,              LINE_INT,   WORD, 0,  R,  ANY,  NONE,     "PhyInterface.{k}.InterfaceID", kEntries(2)) \
    P(Tr104PhysicalInterfaceFlashUpTime,     DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.FlashUpTime", 0) \
    P(Tr104PhysicalInterfaceFlashDownTime,   DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.FlashDownTime", 0)
// clang-format on
