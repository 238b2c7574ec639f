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

// The line tests of a port and the server registration test of the gateway. The end waits block
// for tens of seconds: tr104ctl leaves them out of a dump.
#define TR104_CATALOGUE_LINE_TEST(P) \
    P(Tr104PhysicalInterfaceTestSelector,     LINE_INT,   TEXT, 32, RW, ANY,               NONE, "PhyInterface.{k}.Tests.TestSelector", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestState,        LINE_INT,   TEXT, 32, RW, ANY,               NONE, "PhyInterface.{k}.Tests.TestState", kEntries(2)) \
    P(Tr104PhysicalInterfaceIsTestOnBusy,     LINE_INT,   WORD, 0,  RW, ANY,               NONE, "PhyInterface.{k}.Tests.X_Gateway.IsTestOnBusy", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestIsDeviceBusy, LINE_INT,   WORD, 0,  R,  SIP_H248_ACCEPTED, SIP,  "PhyInterface.{k}.Tests.X_Gateway.IsDeviceBusy", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestEnd,          LINE_INT,   WORD, 0,  R,  ANY,               NONE, "PhyInterface.{k}.Tests.X_Gateway.TestEnd", kEntries(2) | kSlow) \
    P(Tr104PhysicalInterfaceAllTestsEnd,      LINE_INT,   WORD, 0,  R,  ANY,               NONE, "PhyInterface.{k}.Tests.X_Gateway.AllTestsEnd", kEntries(2) | kSlow) \
    P(Tr104PhysicalInterfaceAllTests,         LINE_INT,   WORD, 0,  W,  ANY,               NONE, "PhyInterface.{k}.Tests.X_Gateway.AllTests", kEntries(2)) \
    P(Tr104IADDiagnosticsState,               DEVICE_INT, TEXT, 16, RW, ANY,               NONE, "X_Gateway.IADDiagnostics.DiagnosticsState", 0) \
    P(Tr104TestServer,                        DEVICE_INT, WORD, 0,  RW, ANY,               NONE, "X_Gateway.IADDiagnostics.TestServer", kLocal) \
    P(Tr104RegistResult,                      DEVICE_INT, WORD, 0,  R,  ANY,               NONE, "X_Gateway.IADDiagnostics.RegistResult", 0) \
    P(Tr104RegFailReason,                     DEVICE_INT, WORD, 0,  R,  ANY,               NONE, "X_Gateway.IADDiagnostics.RegFailReason", 0)

// The simulated call test of a port and its dial confirm.
#define TR104_CATALOGUE_CALL_TEST(P) \
    P(Tr104SmultTestType,          LINE_INT, TEXT, 8,  RW, ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.TestType", kEntries(2) | kLocal) \
    P(Tr104SmultCalledNum,         LINE_INT, TEXT, 33, RW, ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.CalledNumber", kEntries(2) | kLocal) \
    P(Tr104SmultTimeout,           LINE_INT, WORD, 0,  RW, ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.Timeout", kEntries(2) | kLocal) \
    P(Tr104SmultStatus,            LINE_INT, TEXT, 16, R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.Status", kEntries(2)) \
    P(Tr104SmultConclusion,        LINE_INT, TEXT, 8,  R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.Conclusion", kEntries(2)) \
    P(Tr104SmultCallerFailReason,  LINE_INT, TEXT, 32, R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.CallerFailReason", kEntries(2)) \
    P(Tr104SmultCalledFailReason,  LINE_INT, TEXT, 32, R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.CalledFailReason", kEntries(2)) \
    P(Tr104SmultFailedRspCode,     LINE_INT, WORD, 0,  R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.FailedResponseCode", kEntries(2)) \
    P(Tr104SmultDialConfirmEnable, LINE_INT, WORD, 0,  RW, ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.DialConfirmEnable", kEntries(2)) \
    P(Tr104SmultDialConfirmNum,    LINE_INT, TEXT, 2,  RW, ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.DialConfirmNumber", kEntries(2)) \
    P(Tr104SmultDialConfirmResult, LINE_INT, TEXT, 8,  R,  ANY, NONE, "PhyInterface.{k}.Tests.X_Gateway.SimulateTest.DialConfirmResult", kEntries(2))
// clang-format on
