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

TR104_END_DECLS

#endif
