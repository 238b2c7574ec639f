// The port physical settings, the line tests, the simulated call test and the
// line test results. One line per parameter (see tr104/kinds/bind.hpp for the
// columns); this header names only public functions, so tr104ctl reads it too.
// The port is nLocate[1], the {k} of a path.
#pragma once

// clang-format off
#define TR104_CATALOGUE_PORT_SETTINGS(P) \
    P(Tr104PhysicalInterfaceDialMode,        LINE_INT,   TEXT, 8,  RW, ANY,  SIP_H248, "PhyInterface.{k}.X_Gateway.DialMode", kEntries(2) | kOneOf("First|DTMF|Pulse")) \
    P(Tr104PhysicalInterfaceReversePole,     LINE_INT,   WORD, 0,  RW, BOTH, SIP_H248, "PhyInterface.{k}.X_Gateway.ReversePole", kEntries(2) | kLocalUnderH248 | kBoolean) \
    P(Tr104PhysicalInterfaceKcType,          LINE_INT,   TEXT, 8,  RW, ANY,  H248,     "PhyInterface.{k}.X_Gateway.KcType", kEntries(2) | kOneOf("16Kc|12Kc|disable")) \
    P(Tr104PhysicalInterfaceClipWhen,        DEVICE_INT, TEXT, 36, RW, ANY,  NONE,     "X_Gateway.PhyInterface.ClipWhen", kLocal | kOneOf("AfterRing|BeforeRing")) \
    P(Tr104PhysicalInterfaceClipReversePole, DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.ClipReversePole", kLocal | kBoolean) \
    P(Tr104PhysicalInterfaceMWIRingFlag,     DEVICE_INT, WORD, 0,  R,  ANY,  NONE,     "X_Gateway.PhyInterface.MWIRingFlag", 0) \
    P(Tr104PhysicalInterfacePort,            LINE_INT,   TEXT, 8,  R,  ANY,  NONE,     "PhyInterface.{k}.PhyPort", kEntries(2)) \
    P(Tr104PhysicalInterfaceID,              LINE_INT,   WORD, 0,  R,  ANY,  NONE,     "PhyInterface.{k}.InterfaceID", kEntries(2)) \
    P(Tr104PhysicalInterfaceFlashUpTime,     DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.FlashUpTime", kRange(200, 2500)) \
    P(Tr104PhysicalInterfaceFlashDownTime,   DEVICE_INT, WORD, 0,  RW, ANY,  NONE,     "X_Gateway.PhyInterface.FlashDownTime", kRange(1, 2500))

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

// clang-format off
// The line test results, thresholds, flags and verdicts of a port.
#define TR104_CATALOGUE_TEST_RESULTS(P) \
    P(Tr104PhysicalInterfaceTestAGDCVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGDCVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestAGDCVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGDCVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGDCVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGDCVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGDCVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGDCVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABDCVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABDCVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABDCVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABDCVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestAGInsulationResistance,       LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGInsulationResistance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGInsulationResistance,       LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGInsulationResistance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABInsulationResistance,       LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABInsulationResistance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABPolarityReversalResistance, LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABPolarityReversalResistance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestAGCapacitance,                LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGCapacitance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGCapacitance,                LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGCapacitance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABCapacitance,                LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABCapacitance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestAGACVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGACVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestAGACVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.AGACVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGACVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGACVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestBGACVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.BGACVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABACVoltage,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABACVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABACVoltage2,                 LINE_INT, TEXT,  16, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABACVoltageText", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABLoopResistance,             LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABLoopResistance", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestRingerEquivalence,            LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.RingerEquivalence", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestPhoneConnectivity,            LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.PhoneConnectivity", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestConclusion,                   LINE_INT, TEXT,  32, R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.Conclusion", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestSignalToneState,              LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.SignalToneState", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestFeederVoltageState,           LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.FeederVoltageState", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestLoopCurrentState,             LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.LoopCurrentState", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestLoopCurrent,                  LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.LoopCurrent", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestFeederVoltage,                LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.FeederVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestSignalToneVolume,             LINE_INT, FLOAT, 0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.SignalToneVolume", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestSignalToneFrequency,          LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.SignalToneFrequency", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestRingingCurrentVoltage,        LINE_INT, INT,   0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.RingingCurrentVoltage", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestQuietChannelPowerValue,       LINE_INT, FLOAT, 0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.QuietChannelPowerValue", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestVDCHazardousThreshold,        LINE_INT, INT,   0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VDCHazardousThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestVACHazardousThreshold,        LINE_INT, INT,   0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VACHazardousThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestVDCForeignThreshold,          LINE_INT, INT,   0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VDCForeignThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestVACForeignThreshold,          LINE_INT, INT,   0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VACForeignThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestABGResistanceThreshold,       LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABGResistanceThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestABResistanceThreshold,        LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABResistanceThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestRingerEquivalenceMin,         LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.RingerEquivalenceMin", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestRingerEquivalenceMax,         LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.RingerEquivalenceMax", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestDBDT1,                        LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DBDT1", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestDBDT2,                        LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DBDT2", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestDBDT3,                        LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DBDT3", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestDBDT4,                        LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DBDT4", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceDialToneFrequency1,               LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialToneFrequency1", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceDialToneFrequency2,               LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialToneFrequency2", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceDialToneFrequency3,               LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialToneFrequency3", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestDialTonePowerThreshold,       LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialTonePowerThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestQuietChannelPowerThreshold,   LINE_INT, FLOAT, 0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.QuietChannelPowerThreshold", kEntries(2) | kLocal) \
    P(Tr104PhysicalInterfaceTestVACFlags,                     LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VACFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestVDCFlags,                     LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.VDCFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABGResistanceFlags,           LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABGResistanceFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestABResistanceFlags,            LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ABResistanceFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestRingerLoadFlags,              LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.RingerLoadFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestDialTonePowerFlags,           LINE_INT, WORD,  0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialTonePowerFlags", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestHazardousPotential,           LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.HazardousPotential", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestResistiveFaults,              LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ResistiveFaults", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestRinger,                       LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.Ringer", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestReceiverOffhook,              LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ReceiverOffhook", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestDialTone,                     LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialTone", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestForeignEMF,                   LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.ForeignEMF", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestDcSignature,                  LINE_INT, WORD,  0,  RW, ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DcSignature", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestDialToneBreakTime,            LINE_INT, FLOAT, 0,  R,  ANY,  NONE,     "PhyInterface.{k}.Tests.X_Gateway.DialToneBreakTime", kEntries(2)) \
    P(Tr104PhysicalInterfaceTestDialToneDrawTime,             LINE_INT, FLOAT, 0,  R,  BOTH, SIP_H248, "PhyInterface.{k}.Tests.X_Gateway.DialToneDrawTime", kEntries(2))
// clang-format on
