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

TR104_END_DECLS

#endif
