/* The two analogue ports (physical interfaces): dial mode, line polarity
 * reversal, Kc (metering pulse) type, caller identity timing, hook-flash
 * times, port names and numbers; the line tests (outer and inner line test),
 * the server registration test (IAD diagnostics), the simulated call test and
 * the line test results with the thresholds and verdicts built on them.
 *
 * The port is nLocate[1], 1 or 2 (nLocate[0] is the VoiceService instance);
 * a function without nLocate applies to the whole gateway. Unless said
 * otherwise a function behaves the same under SIP and H.248. Values held in
 * the library live in the memory of the calling process only: they start from
 * the values given below and are lost when the process ends. Part of tr104.h;
 * include that header instead. */
#ifndef TR104_PHYSICAL_H
#define TR104_PHYSICAL_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* ------------------------------------------------------------ port settings */

/* "First", "DTMF" or "Pulse" (compared with case); the buffer holds at least
 * 6 bytes. The common function uses the port dial mode commands under either
 * protocol; the Sip and H248 entry points work on the protocols' own line
 * records instead and are not called by it. */
TR104_API int Tr104PhysicalInterfaceDialMode(int nFlag, char *pDialMode, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceDialModeSip(int nFlag, char *pDialMode, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceDialModeH248(int nFlag, char *pDialMode, int *nLocate) TR104_NOEXCEPT;

/* 0 or 1. SIP asks the voice process; H.248 keeps the value in the library
 * (1 on both ports at start). */
TR104_API int Tr104PhysicalInterfaceReversePole(int nFlag, unsigned int *pReversePoleEnable,
                                                int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceReversePoleSip(int nFlag, unsigned int *pReversePoleEnable,
                                                   int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceReversePoleH248(int nFlag, unsigned int *pReversePoleEnable,
                                                    int *nLocate) TR104_NOEXCEPT;

/* "16Kc", "12Kc" or "disable"; the buffer holds at least 8 bytes. Any
 * nLocate[1] below 3, read as a signed number, is sent as it is. The H248
 * entry point accepts every call without effect. */
TR104_API int Tr104PhysicalInterfaceKcType(int nFlag, char *pKcType, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceKcTypeH248(int nFlag, char *pKcType, int *nLocate) TR104_NOEXCEPT;

/* Held in the library for the whole gateway: "AfterRing" (at start) or
 * "BeforeRing"; the buffer holds at least 36 bytes. */
TR104_API int Tr104PhysicalInterfaceClipWhen(int nFlag, char *pClipWhen) TR104_NOEXCEPT;
/* Held in the library for the whole gateway: 0 (at start) or 1. */
TR104_API int Tr104PhysicalInterfaceClipReversePole(int nFlag, unsigned int *pClipReversePole) TR104_NOEXCEPT;
/* Reads 0; a set is refused. */
TR104_API int Tr104PhysicalInterfaceMWIRingFlag(int nFlag, unsigned int *pMWIRingFlag) TR104_NOEXCEPT;

/* The port names and numbers, read only. */
#define TR104_PHYSICAL_INTERFACE_NAME_SIZE 8
typedef char Tr104PhysicalInterfaceName[TR104_PHYSICAL_INTERFACE_NAME_SIZE];
TR104_API extern const Tr104PhysicalInterfaceName gPhysicalInterface[2]; /* "PORT1", "PORT2" */
TR104_API extern const unsigned int gPhyInterfaceID[2];                   /* 1, 2 */
/* "PORT1" or "PORT2"; the buffer holds at least 8 bytes. */
TR104_API int Tr104PhysicalInterfacePort(int nFlag, char *pPhyInterfacePort, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceID(int nFlag, unsigned int *pPhyInterfaceID, int *nLocate) TR104_NOEXCEPT;

/* Hook-flash windows of the whole gateway in ms, multiples of 10: up time
 * 200 to 2500, down time 1 to 2500. */
TR104_API int Tr104PhysicalInterfaceFlashUpTime(int nFlag, unsigned int *pFlashUpTime) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceFlashDownTime(int nFlag, unsigned int *pFlashDownTime) TR104_NOEXCEPT;

/* ---------------------------------------------------------------- line tests */

/* The usual sequence: choose the test with the selector, write "Requested" to
 * the test state, read the test state until it is no longer "Testing", then
 * read the results. Selectors: "Outer_Line_Test", "PhoneConnectivityTest" and
 * "X_ZB_LineTest" (the outer line test), "Inner_Line_Test", and
 * "X_ NQ-TEL _SimulateTest" and "X_ORVA_SimulateTest" (the simulated call
 * test); the empty selector names no test.
 *
 * The per-port values below are indexed by port - 1 and belong to the calling
 * process; change them through the functions. */
#define TR104_TEST_TEXT_SIZE 32
typedef char Tr104TestText[TR104_TEST_TEXT_SIZE];
TR104_API extern Tr104TestText gTestSelector[2];  /* "Outer_Line_Test" */
TR104_API extern Tr104TestText gTestState[2];     /* "None": the last state read of a line test */
TR104_API extern unsigned int gTestProgess[2];    /* 1 while a requested line test is not seen finished */
TR104_API extern unsigned int gIsTestOnBusy[2];   /* 0; 1: test the port even when it is in use */
TR104_API extern unsigned int gTestRegServer;     /* 1: the server of the registration test */

/* At most 31 characters (a longer selector is refused with -2); the buffer
 * holds 32 bytes. Stored as it is: an unknown selector is refused only when
 * the state is read or written. */
TR104_API int Tr104PhysicalInterfaceTestSelector(int nFlag, char *pTestSelector, int *nLocate) TR104_NOEXCEPT;
/* Get: "None", "Requested", "Testing", "Complete" or "Error_TestNotSupported"
 * (the buffer holds 32 bytes). Set "Requested" or "Stop": both start the
 * selected line test (again); "Stop" ends a simulated call test. */
TR104_API int Tr104PhysicalInterfaceTestState(int nFlag, char *pTestState, int *nLocate) TR104_NOEXCEPT;
/* Any number is stored; only 1 lets a test run on a port in use. */
TR104_API int Tr104PhysicalInterfaceIsTestOnBusy(int nFlag, unsigned int *pIsTestOnBusy, int *nLocate) TR104_NOEXCEPT;
/* Get only: 1 when the port is off hook and not to be tested busy, else 0.
 * Under H.248 every call returns 0 and writes nothing; with no protocol -1. */
TR104_API int Tr104PhysicalInterfaceTestIsDeviceBusy(int nFlag, unsigned int *pIsBusy, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestIsDeviceBusySip(int nFlag, unsigned int *pIsBusy, int *nLocate) TR104_NOEXCEPT;
/* Get only: block the calling thread for the time one test (30 s) or all
 * tests (40 s) may take, then write 0. They look at no test. */
TR104_API int Tr104PhysicalInterfaceTestEnd(int nFlag, unsigned int *pTestEnd, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceAllTestsEnd(int nFlag, unsigned int *pAllTestsEnd, int *nLocate) TR104_NOEXCEPT;
/* Set only (the value is not read): starts the outer and then the inner line
 * test; the selector is left at "Inner_Line_Test". */
TR104_API int Tr104PhysicalInterfaceAllTests(int nFlag, unsigned int *pAllTests, int *nLocate) TR104_NOEXCEPT;

/* The server registration test of the gateway. Get: "None", "Requested" or
 * "Complete" (the buffer holds at least 10 bytes); set "Requested" starts it. */
TR104_API int Tr104IADDiagnosticsState(int nFlag, char *pTestState) TR104_NOEXCEPT;
/* 1 or 2: the server the next registration test tests. */
TR104_API int Tr104TestServer(int nFlag, unsigned int *pTestServer) TR104_NOEXCEPT;
/* Get only: the voice process's registration result and failure reason. */
TR104_API int Tr104RegistResult(int nFlag, unsigned int *pRegistResult) TR104_NOEXCEPT;
TR104_API int Tr104RegFailReason(int nFlag, unsigned int *pRegFailReason) TR104_NOEXCEPT;

/* ------------------------------------------------------- simulated call test */

/* The simulated call test record (288 bytes; integers in host byte order):
 * command 0x33 starts or stops a test, 0x4c asks how it goes. */
typedef struct SmultRecord {
    unsigned int nType;   /* start: the port's test type; progress: 5 called test, 6 caller test */
    unsigned char aReserved1[4];
    unsigned int nPort;   /* 1 or 2 */
    unsigned int nTimeout;
    char aCalledNum[32];  /* the number a caller test dials; no terminator when 32 characters long */
    unsigned char aReserved2[4];
    unsigned int nCallerStatus;  /* reply */
    unsigned int nCalledStatus;  /* reply */
    unsigned char aReserved3[32];
    unsigned int nConclusion;    /* reply: 1 or 3 success */
    unsigned char aReserved4[32];
    unsigned int nCallerFailReason;  /* reply */
    unsigned int nCalledFailReason;  /* reply */
    unsigned char aReserved5[152];
} SmultRecord;


/* The simulated call test of a port, started through the line test state
 * with a simulated call test selector. Its settings belong to the calling
 * process (indexed by port - 1): the type (0 none, 1 "Called", 2 "Caller",
 * 3 a stopped called test, 4 any other stopped test), the number a caller
 * test dials and the time-out (0: 60). */
#define TR104_SMULT_CALLED_NUM_SIZE 33
typedef char Tr104SmultNumber[TR104_SMULT_CALLED_NUM_SIZE];
TR104_API extern unsigned int gSmultTestType[2];
TR104_API extern Tr104SmultNumber gSmultCalledNum[2]; /* at most 32 characters, terminated */
TR104_API extern unsigned int gSmultTimeout[2];

/* The failure reason texts: the caller test's for codes 1 to 4 and 5 (also
 * read for 6 and 7), the called test's for codes 1 to 3. */
#define TR104_SMULT_REASON_SIZE 32
typedef char Tr104SmultReason[TR104_SMULT_REASON_SIZE];
TR104_API extern const Tr104SmultReason aCallerFailReason[5];
TR104_API extern const Tr104SmultReason aCalledFailReason[3];

/* "Called", "Caller" or "None" (the buffer holds at least 8 bytes). Setting
 * "None" stops: 1 becomes 3, anything else 4. Nothing is sent. */
TR104_API int Tr104SmultTestType(int nFlag, char *pTestType, int *nLocate) TR104_NOEXCEPT;
/* A longer number is cut to 32 characters; a get writes at most 32
 * characters and the terminator, so the buffer holds 33 bytes. */
TR104_API int Tr104SmultCalledNum(int nFlag, char *pCalledNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SmultTimeout(int nFlag, unsigned int *pTimeout, int *nLocate) TR104_NOEXCEPT;
/* Get only. The stage the test reached (the buffer holds at least 16 bytes):
 * "Idle", "Off-hook", "Dialtone", "Receiving", "ReceiveEnd", "Ringing-back",
 * "Connected" or "Testend"; codes 8 and 9 of a caller test leave the buffer
 * as it was. */
TR104_API int Tr104SmultStatus(int nFlag, char *pStatus, int *nLocate) TR104_NOEXCEPT;
/* Get only: "Success" or "Fail". */
TR104_API int Tr104SmultConclusion(int nFlag, char *pConclusion, int *nLocate) TR104_NOEXCEPT;
/* Get only, into a buffer of at least 32 bytes; a code without a text leaves
 * the buffer as it was and returns 0. */
TR104_API int Tr104SmultCallerFailReason(int nFlag, char *pFailReason, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SmultCalledFailReason(int nFlag, char *pFailReason, int *nLocate) TR104_NOEXCEPT;
/* Get only: the failure code of the port's test type (untouched for none). */
TR104_API int Tr104SmultFailedRspCode(int nFlag, unsigned int *pFailedRspCode, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SmultDialConfirmEnable(int nFlag, unsigned int *pConfirmEnable, int *nLocate) TR104_NOEXCEPT;
/* One character: '0' to '9', '*' or '#'; a set takes the first character of
 * the text, a get writes one character and no terminator. */
TR104_API int Tr104SmultDialConfirmNum(int nFlag, char *pConfirmNum, int *nLocate) TR104_NOEXCEPT;
/* Get only: "Success" or "Fail". */
TR104_API int Tr104SmultDialConfirmResult(int nFlag, char *pConfirmResult, int *nLocate) TR104_NOEXCEPT;

/* Starts (or, with a stopped type, stops) the port's test with its settings:
 * 0, -1 (no number for a caller test, or the send failed), -2 (a port other
 * than 1 or 2). */
TR104_API int setSmultParam(unsigned int nPortNum) TR104_NOEXCEPT;
/* Fetches the progress record of the port at nPort (1 or 2, else -2); with
 * no test type the record is left as it is and 0 returned at once. */
TR104_API int getSmultParam(SmultRecord *pSultParam) TR104_NOEXCEPT;
/* The status text of a code into dst: 1 when the code is handled (codes 8
 * and 9 of a caller test write nothing), 0 when not. */
TR104_API int getSmultCallerStatus(unsigned int code, char *dst) TR104_NOEXCEPT;
TR104_API int getSmultCalledStatus(unsigned int code, char *dst) TR104_NOEXCEPT;
/* The failure reason text of a code, or NULL for a code without one. */
TR104_API const char *getSmultCallerFailReason(unsigned int code) TR104_NOEXCEPT;
TR104_API const char *getSmultCalledFailReason(unsigned int code) TR104_NOEXCEPT;

/* ------------------------------------------------------- line test results */

/* Results of the last outer line test ("out") and inner line test ("in") of
 * the port, fetched afresh from the voice process by every call; get only.
 * Numbers are the voice process's decimal texts read as the gateway's atoi
 * reads them (saturated to the int range, 0 for a text without a number);
 * texts with a fraction are read in the C locale whatever the caller's. The
 * text variants (...2) copy the text, at most 15 characters and the
 * terminator, into a buffer of at least 16 bytes. */
TR104_API int Tr104PhysicalInterfaceTestAGDCVoltage(int nFlag, int *pAGDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestAGDCVoltage2(int nFlag, char *pAGDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGDCVoltage(int nFlag, int *pBGDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGDCVoltage2(int nFlag, char *pBGDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABDCVoltage(int nFlag, int *pABDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABDCVoltage2(int nFlag, char *pABDCVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestAGInsulationResistance(int nFlag, int *pAGInsulationResistance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGInsulationResistance(int nFlag, int *pBGInsulationResistance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABInsulationResistance(int nFlag, int *pABInsulationResistance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABPolarityReversalResistance(int nFlag, int *pABPolarityReversalResistance,
                                                                     int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestAGCapacitance(int nFlag, int *pAGCapacitance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGCapacitance(int nFlag, int *pBGCapacitance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABCapacitance(int nFlag, int *pABCapacitance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestAGACVoltage(int nFlag, int *pAGACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestAGACVoltage2(int nFlag, char *pAGACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGACVoltage(int nFlag, int *pBGACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestBGACVoltage2(int nFlag, char *pBGACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABACVoltage(int nFlag, int *pABACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABACVoltage2(int nFlag, char *pABACVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABLoopResistance(int nFlag, int *pABLoopResistance, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRingerEquivalence(int nFlag, int *pRingerEquivalence, int *nLocate) TR104_NOEXCEPT;
/* 0 when the outer test's conclusion is "PhoneDisconnect", else 1. */
TR104_API int Tr104PhysicalInterfaceTestPhoneConnectivity(int nFlag, unsigned int *pPhoneConnectivity, int *nLocate) TR104_NOEXCEPT;
/* "Normal", "ABLinePoorInsulation", "PhoneDisconnect", "BothLoopLineMixOther",
 * "BothLineGrouding", "PowerLineContacted", "BothLineLeakageToGround",
 * "PhoneOffhook", "ShortCircuit" or "Abnormal"; the buffer holds 32 bytes. */
TR104_API int Tr104PhysicalInterfaceTestConclusion(int nFlag, char *pTestConclusion, int *nLocate) TR104_NOEXCEPT;
/* 1 when the inner test found the state normal, else 0. */
TR104_API int Tr104PhysicalInterfaceTestSignalToneState(int nFlag, unsigned int *pSignalToneState, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestFeederVoltageState(int nFlag, unsigned int *pFeederVoltageState, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestLoopCurrentState(int nFlag, unsigned int *pLoopCurrentState, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestLoopCurrent(int nFlag, int *pLoopCurrent, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestFeederVoltage(int nFlag, int *pFeederVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestSignalToneVolume(int nFlag, float *pSignalToneVolume, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestSignalToneFrequency(int nFlag, int *pSignalToneFrequency, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRingingCurrentVoltage(int nFlag, int *pRingingCurrentVoltage, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestQuietChannelPowerValue(int nFlag, float *pQuietChannelPowerValue, int *nLocate) TR104_NOEXCEPT;

/* Thresholds of the verdicts, per port (indexed by port - 1) and per calling
 * process, 0 at start; any value is taken and nothing is sent. A float
 * threshold keeps the caller's 32 bits as they are. */
TR104_API extern int gVDCHazardousThreshold[2];
TR104_API extern int gVACHazardousThreshold[2];
TR104_API extern int gVDCForeignThreshold[2];
TR104_API extern int gVACForeignThreshold[2];
TR104_API extern unsigned int gABGResistanceThreshold[2];
TR104_API extern unsigned int gABResistanceThreshold[2];
TR104_API extern unsigned int gRingerEquivalenceMin[2];
TR104_API extern unsigned int gRingerEquivalenceMax[2];
TR104_API extern float gDBDT1[2];
TR104_API extern float gDBDT2[2];
TR104_API extern float gDBDT3[2];
TR104_API extern float gDBDT4[2];
TR104_API extern unsigned int gDialToneFrequency1[2];
TR104_API extern unsigned int gDialToneFrequency2[2];
TR104_API extern unsigned int gDialToneFrequency3[2];
TR104_API extern float gDialTonePowerThreshold[2];
TR104_API extern float gQuietChannelPowerThreshold[2];

TR104_API int Tr104PhysicalInterfaceTestVDCHazardousThreshold(int nFlag, int *pVDCHazardousThreshold, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestVACHazardousThreshold(int nFlag, int *pVACHazardousThreshold, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestVDCForeignThreshold(int nFlag, int *pVDCForeignThreshold, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestVACForeignThreshold(int nFlag, int *pVACForeignThreshold, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABGResistanceThreshold(int nFlag, unsigned int *pABGResistanceThreshold,
                                                               int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABResistanceThreshold(int nFlag, unsigned int *pABResistanceThreshold,
                                                              int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRingerEquivalenceMin(int nFlag, unsigned int *pRingerEquivalenceMin,
                                                             int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRingerEquivalenceMax(int nFlag, unsigned int *pRingerEquivalenceMax,
                                                             int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDBDT1(int nFlag, float *pDBDT1, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDBDT2(int nFlag, float *pDBDT2, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDBDT3(int nFlag, float *pDBDT3, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDBDT4(int nFlag, float *pDBDT4, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceDialToneFrequency1(int nFlag, unsigned int *pDialToneFrequency1, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceDialToneFrequency2(int nFlag, unsigned int *pDialToneFrequency2, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceDialToneFrequency3(int nFlag, unsigned int *pDialToneFrequency3, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialTonePowerThreshold(int nFlag, float *pDialTonePowerThreshold,
                                                               int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestQuietChannelPowerThreshold(int nFlag, float *pQuietChannelPowerThreshold,
                                                                   int *nLocate) TR104_NOEXCEPT;

/* Flags, get only; -1 when a result cannot be read (nothing written).
 * VAC, VDC: 63, less 0x20 when |threshold| < |A-ground voltage| and less 0x04
 *   when |threshold| < B-ground voltage (with its sign); a threshold of 0: 63.
 * ABGResistance: 63, less 0x20 / 0x04 when the threshold is below the A / B
 *   to ground insulation resistance (unsigned); a threshold of 0: 63.
 * ABResistance: 24 when the threshold is set and below the A-B insulation
 *   resistance (unsigned), else 56.
 * RingerLoad: 7 when the ringer equivalence is at least the minimum and, if a
 *   maximum is set, at most the maximum (unsigned), else 3.
 * DialTonePower: 63, less 0x20 when the quiet channel power exceeds its
 *   threshold and less 0x04 when the signal tone volume exceeds the dial tone
 *   power threshold (single precision); 63 when any of them is not a number. */
TR104_API int Tr104PhysicalInterfaceTestVACFlags(int nFlag, unsigned int *pVACFlags, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestVDCFlags(int nFlag, unsigned int *pVDCFlags, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABGResistanceFlags(int nFlag, unsigned int *pABGResistanceFlags, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestABResistanceFlags(int nFlag, unsigned int *pABResistanceFlags, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRingerLoadFlags(int nFlag, unsigned int *pRingerLoadFlags, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialTonePowerFlags(int nFlag, unsigned int *pDialTonePowerFlags, int *nLocate) TR104_NOEXCEPT;

/* Verdicts: a get gives 1 (pass) or 0; a set (nFlag 1) starts the test that
 * produces them (the outer line test, or the inner one for the receiver and
 * the dial tone). The dial tone reads 31 while the line's call state is
 * "Dialing", else 63. When a result cannot be read the first three write 0
 * and return -1, the last two write nothing. */
TR104_API int Tr104PhysicalInterfaceTestHazardousPotential(int nFlag, unsigned int *pHazardousPotential, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestResistiveFaults(int nFlag, unsigned int *pResistiveFaults, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestRinger(int nFlag, unsigned int *pRinger, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestReceiverOffhook(int nFlag, unsigned int *pReceiverOffhook, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialTone(int nFlag, unsigned int *pDialToneMakeBreak, int *nLocate) TR104_NOEXCEPT;

/* Fixed answers: 1, a set accepted without effect; the break time reads 0. */
TR104_API int Tr104PhysicalInterfaceTestForeignEMF(int nFlag, unsigned int *pForeignEMF, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDcSignature(int nFlag, unsigned int *pDcSignature, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialToneBreakTime(int nFlag, float *pDialToneBreakTime, int *nLocate) TR104_NOEXCEPT;

/* The time the port took to draw dial tone, in whole seconds, get only. */
TR104_API int Tr104PhysicalInterfaceTestDialToneDrawTime(int nFlag, float *pDialToneDrawTime, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialToneDrawTimeSip(int nFlag, float *pDialToneDrawTime, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalInterfaceTestDialToneDrawTimeH248(int nFlag, float *pDialToneDrawTime, int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
