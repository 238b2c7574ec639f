/* Line credentials: the directory number, the line URI and the
 * authentication user name and password of each SIP line, the handler that
 * sends a line's user name and password as one request, the combined set that
 * the TR-069 agent uses for the user name, the physical reference of a line,
 * and the voice process's notifications of a changed directory number or
 * changed credentials.
 *
 * nLocate[2] is the line, 1 or 2. Texts have at most 65 characters; a longer
 * one is refused with -2. SIP only: with any other protocol the common
 * functions return -1 (the directory number returns 0 under H.248 and does
 * nothing) and the notifications do nothing. User name and password are
 * collected for up to gTr104CfgParamTimeout ms and sent together; a set
 * returns 0 while its partner is awaited. No debug line shows a password.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_CREDENTIALS_H
#define TR104_CREDENTIALS_H

#include "tr104/export.h"
#include "tr104/ipc.h"

TR104_BEGIN_DECLS

TR104_API int Tr104LineTelNum(unsigned int nFlag, char *pTelNum, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTelNumSip(unsigned int nFlag, char *pTelNum, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_API int Tr104LineURI(unsigned int nFlag, char *pLineURI, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineURISip(unsigned int nFlag, char *pLineURI, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_API int Tr104LineAuthUserName(unsigned int nFlag, char *pLineAuthUserName, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineAuthUserNameSip(unsigned int nFlag, char *pLineAuthUserName, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_API int Tr104LineAuthPassword(unsigned int nFlag, char *pLineAuthPassword, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineAuthPasswordSip(unsigned int nFlag, char *pLineAuthPassword, unsigned int *nLocate) TR104_NOEXCEPT;

/* Set only (nFlag 1): sets the user name, and for a line without a directory
 * number sets the same text as the line URI first. */
TR104_API int Tr104LineAuthUserNameAndURIForTr069(unsigned int nFlag, char *pLineAuthUserName,
                                                  unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineAuthUserNameAndURIForTr069Sip(unsigned int nFlag, char *pLineAuthUserName,
                                                     unsigned int *nLocate) TR104_NOEXCEPT;

/* Deferred slot handler: sends a line's user name and password (the missing
 * one taken from the line's current credentials). 0, or -1 for a null
 * argument, a failed fetch or a failed send. */
TR104_API int setLineAuthCfg(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;

/* Notifications 0x40CC (directory number changed) and 0x40CF (credentials
 * changed), handed to the TR-069 agent. */
TR104_API void Tr104LineTelNumChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104LineTelNumChangeNotifySip(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104LineAuthParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104LineAuthParamsChangeNotifySip(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

/* The physical reference of each line ("1" or "2"), kept by each client
 * process only; "1" and "2" at start. */
typedef char Tr104PhyReference[32];
TR104_API extern Tr104PhyReference gPhyReferenceList[2];

/* Get: the line's reference. Set "1" or "2" (any other text: -2): naming the
 * other line exchanges the directory numbers and credentials of the two lines
 * and stores the reference; naming the line itself returns 0 and does
 * nothing. -1 when a part of either line's identity cannot be read (nothing is
 * set and the reference stays as it was). Once the sets have started, every
 * set is tried and the reference is stored, as the voice process now holds
 * (part of) the exchanged identities; -1 when one of the sets failed. */
TR104_API int Tr104PhyReferenceList(unsigned int nFlag, char *pPhyReferenceList, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhyReferenceListSip(unsigned int nFlag, char *pPhyReferenceList, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
