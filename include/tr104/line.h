/* Line state and identity: the per-line status records, the line parameters
 * and getLineStatus. Part of tr104.h; include that header instead. */
#ifndef TR104_LINE_H
#define TR104_LINE_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* The SIP line record (452 bytes), one layout for all SIP line commands; each
 * command uses some of its fields. Integers in host byte order, texts
 * zero-terminated within their fields. */
typedef struct SipLineRecord {
    unsigned int nPort;              /* line number, 1 or 2 */
    unsigned int nLineEnable;        /* 1 enabled, 0 disabled */
    char aTextValue[66];             /* directory number, line URI or hotline number */
    char aDisplayName[66];
    unsigned int nPortState;         /* the voice process's port state code */
    char aRegStatus[20];
    char aHookStatus[20];
    char aCallStatus[40];
    char aAuthUserName[66];
    char aAuthPassword[66];
    unsigned int nProfileIndex;      /* voice profile bound to the port */
    char aProfileName[24];
    signed char cPolarityReversal;
    unsigned char aReserved1[7];
    signed char cT38Enable;
    signed char cDialMode;
    unsigned char aReserved2[2];
    unsigned int nDialToneDrawTime;
    unsigned char aReserved3[4];
    unsigned int nHotlineDelay;
    unsigned int aCodecPayload[6];
    unsigned int nMinJitterBuffer;
    unsigned int nMaxJitterBuffer;
    char aJitterBufferMode[10];
    unsigned char aReserved4[2];
} SipLineRecord;

/* The whole status block of a SIP line (GET_PORT_STATUS_ID): 0, -1, or -2 for a null out. */
TR104_API int getLineStatus(unsigned int unPort, SipLineRecord *pDspProfileParam) TR104_NOEXCEPT;

/* Line parameters: nLocate[2] is the line number, 1 or 2. Each common function
 * has its SIP and H.248 implementations beside it, with the same arguments. */

/* "Enabled" or "Disabled"; get and set. */
TR104_API int Tr104LineEnable(unsigned int nFlag, char *pLineEnable, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineEnableSip(unsigned int nFlag, char *pLineEnable, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineEnableH248(unsigned int nFlag, char *pLineEnable, unsigned int *nLocate) TR104_NOEXCEPT;

/* Set only: 1 registers the line, any other value unregisters it. */
TR104_API int Tr104LineRegister(unsigned int nFlag, unsigned int *pLineRegister, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRegisterSip(unsigned int nFlag, unsigned int *pLineRegister, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRegisterH248(unsigned int nFlag, unsigned int *pLineRegister, unsigned int *nLocate) TR104_NOEXCEPT;

/* At most 65 characters; get and set (H.248: accepted without effect). */
TR104_API int Tr104LineDisplayName(unsigned int nFlag, char *pLineDisplayName, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineDisplayNameSip(unsigned int nFlag, char *pLineDisplayName, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineDisplayNameH248(unsigned int nFlag, char *pLineDisplayName, unsigned int *nLocate) TR104_NOEXCEPT;

/* The TR-104 registration status text; get only. */
TR104_API int Tr104LineRegStatus(unsigned int nFlag, char *pLineRegStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRegStatusSip(unsigned int nFlag, char *pLineRegStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRegStatusH248(unsigned int nFlag, char *pLineRegStatus, unsigned int *nLocate) TR104_NOEXCEPT;

/* 0, 1, 2 or 5; get only. */
TR104_API int Tr104LineServerStatus(unsigned int nFlag, unsigned int *pLineServerStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineServerStatusSip(unsigned int nFlag, unsigned int *pLineServerStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineServerStatusH248(unsigned int nFlag, unsigned int *pLineServerStatus, unsigned int *nLocate) TR104_NOEXCEPT;

/* The TR-104 call state text; get only (H.248: accepted without effect). */
TR104_API int Tr104LineCallStatus(unsigned int nFlag, char *pLineCallStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCallStatusSip(unsigned int nFlag, char *pLineCallStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCallStatusH248(unsigned int nFlag, char *pLineCallStatus, unsigned int *nLocate) TR104_NOEXCEPT;

/* The voice process's hook text; get only. */
TR104_API int Tr104LineHookStatus(unsigned int nFlag, char *pLineHookStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineHookStatusSip(unsigned int nFlag, char *pLineHookStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineHookStatusH248(unsigned int nFlag, char *pLineHookStatus, unsigned int *nLocate) TR104_NOEXCEPT;

/* One byte; get only (H.248 accepts and ignores a set). */
TR104_API int Tr104PortStatus(unsigned int nFlag, unsigned char *pPortStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusSip(unsigned int nFlag, unsigned char *pPortStatus, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusH248(unsigned int nFlag, unsigned char *pPortStatus, unsigned int *nLocate) TR104_NOEXCEPT;

/* 0, 1 or 3 on SIP; get only. */
TR104_API int Tr104LineSessionType(unsigned int nFlag, unsigned int *pLineSessionType, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineSessionTypeSip(unsigned int nFlag, unsigned int *pLineSessionType, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineSessionTypeH248(unsigned int nFlag, unsigned int *pLineSessionType, unsigned int *nLocate) TR104_NOEXCEPT;

/* H.248 only; a set, and any call under SIP, is accepted without effect. */
TR104_API int Tr104PortServiceState(unsigned int nFlag, unsigned int *pPortServiceState, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortServiceStateSip(unsigned int nFlag, unsigned int *pPortServiceState, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortServiceStateH248(unsigned int nFlag, unsigned int *pPortServiceState, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
