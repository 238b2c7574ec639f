/* The gateway's own device settings: the private management channel, the
 * voice LED, the POS and IPT number lists, and the voice operation. The same
 * for SIP and H.248.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_DEVICE_H
#define TR104_DEVICE_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* The private channel's address: the OLT and ONU numbers (their low 8 bits)
 * and an IPv4 address in network byte order. 0 or -1. */
TR104_API int VoipPrivateIpCfg(unsigned int nOltNo, unsigned int nOnuNo, unsigned int ulIpAddr) TR104_NOEXCEPT;
/* The voice LED's state: 0, 1 or 2; -1 when it cannot be read. */
TR104_API int get_act_led(void) TR104_NOEXCEPT;

TR104_API int Tr104PrivateProtocolEnable(unsigned int nFlag, unsigned int *pPriProEnable) TR104_NOEXCEPT;
TR104_API int Tr104PrivateIgnoreClearCfgEnable(unsigned int nFlag, unsigned int *pPriProICfgEnable) TR104_NOEXCEPT;
TR104_API int Tr104LedStandard(unsigned int nFlag, unsigned char *pLedStandard) TR104_NOEXCEPT;

/* POS and IPT numbers: nFlag 0 reads entry nLocate[2] (1 to 10) into the
 * number and its type character (an entry that is not there gives an empty
 * number and type 0), 1 adds the number with its type, 2 deletes the number,
 * or every number when pPosNum is null. The number buffer holds 21 bytes: a
 * number has at most 20 characters, each a digit, '*', '#' or one of A to D
 * (either case). */
TR104_API int Tr104PosParamConfig(unsigned int nFlag, char *pPosNum, char *pPosType, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104IptParamConfig(unsigned int nFlag, char *pIptNum, char *pIptType, unsigned int *nLocate) TR104_NOEXCEPT;
/* 1 valid, 0 invalid or null, -2 longer than 20 characters. */
TR104_API int checkPosNumValid(const char *pPosNum) TR104_NOEXCEPT;
TR104_API int checkIptNumValid(const char *pIptNum) TR104_NOEXCEPT;
/* 1 when the pointer is not null, else 0. */
TR104_API int checkPOSorIPTTypeValid(const char *pType) TR104_NOEXCEPT;

/* Write-only (nFlag 1): 0 registers with the media gateway controller, 1
 * unregisters (the result of the registration command), 2 restarts the
 * gateway after a pause (-1 when the restart command cannot be run or
 * fails); anything else -2. */
TR104_API int Tr104VoiceOperation(unsigned int nFlag, unsigned int *pOperation) TR104_NOEXCEPT;

/* Tr104VoiceRecordItemNumForWEB and Tr104VoiceRecordForWEB: see stats.h. */

TR104_END_DECLS

#endif
