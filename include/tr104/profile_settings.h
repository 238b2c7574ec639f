/* Settings of the one voice profile that both lines use: enable, reset, name,
 * number of lines, maximum sessions, DTMF method, digit map with its enable
 * and match mode, the WAN interface name, the local RTP port range, the RTP
 * DSCP mark and the server type.
 *
 * Client-local values: the profile enable, reset and name, the server type
 * and, under H.248, the digit map and its enable live only in the memory of
 * the calling process, start from the values below and are lost when the
 * process ends; nothing is sent for them (the server type also tells the voice
 * process the protocol, see Tr104ServerType). Part of tr104.h; include that
 * header instead. */
#ifndef TR104_PROFILE_SETTINGS_H
#define TR104_PROFILE_SETTINGS_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

#define TR104_PROFILE_ENABLE_SIZE 32
#define TR104_PROFILE_NAME_SIZE 64
#define TR104_H248_DIGIT_MAP_SIZE 192
/* The buffer of a SIP digit map get. */
#define TR104_SIP_DIGIT_MAP_SIZE 2048
/* The longest map a SIP digit map set takes: 256 chunks of 192 characters, less one. */
#define TR104_SIP_DIGIT_MAP_MAX_LENGTH 49151

/* The client-local values, as the functions below keep them. Read and change
 * them through those functions: they keep a text whole while other threads
 * of the process read or write it. */
TR104_API extern char gProfileEnable[TR104_PROFILE_ENABLE_SIZE];      /* "Enabled" */
TR104_API extern unsigned int gProfileReset;                          /* 0 */
TR104_API extern char gProfileName[TR104_PROFILE_NAME_SIZE];          /* "VoiceProfile1" */
TR104_API extern unsigned int gVoiceServerType;                       /* 1 */
TR104_API extern char gDigitMapString[TR104_H248_DIGIT_MAP_SIZE];     /* empty */
TR104_API extern unsigned int gDigitMapEnableFlag;                    /* 0 */

/* Any protocol. "Enabled", "Disabled" or "Quiescent", compared with case. */
TR104_API int Tr104ProfileEnable(unsigned int nFlag, char *pProfileEnable) TR104_NOEXCEPT;
/* Any protocol. Any value is stored. */
TR104_API int Tr104ProfileReset(unsigned int nFlag, unsigned int *pProfileReset) TR104_NOEXCEPT;
/* Any protocol. At most 63 characters (a longer name is refused with -2); the buffer holds 64 bytes. */
TR104_API int Tr104ProfileName(unsigned int nFlag, char *pProfileName) TR104_NOEXCEPT;
/* Any protocol. 0, 1 or 2; a set stores the value and then sets the voice
 * process's protocol by Tr104ProfileSignalingProtocol ("H.248" for 2, "SIP"
 * otherwise), whose result it returns. */
TR104_API int Tr104ServerType(unsigned int nFlag, unsigned int *pServerType) TR104_NOEXCEPT;

/* Read only. H.248: the common function answers 2 (Tr104ProfileNumberOfLinesH248 asks the voice process). */
TR104_API int Tr104ProfileNumberOfLines(unsigned int nFlag, unsigned int *pNumberOfLines) TR104_NOEXCEPT;
TR104_API int Tr104ProfileNumberOfLinesSip(unsigned int nFlag, unsigned int *pNumberOfLines) TR104_NOEXCEPT;
TR104_API int Tr104ProfileNumberOfLinesH248(unsigned int nFlag, unsigned int *pNumberOfLines) TR104_NOEXCEPT;

/* Sessions of the whole profile: 2 to 4 on get; a set takes 2 (no line with
 * three-way calling) or 4 (both lines with it) and sends line 1 and then
 * line 2: a failure on line 2 leaves line 1 changed. H.248: get answers 2,
 * set is accepted without effect. */
TR104_API int Tr104ProfileMaxSessions(unsigned int nFlag, unsigned int *pProfileMaxSessions) TR104_NOEXCEPT;
TR104_API int Tr104ProfileMaxSessionsSip(unsigned int nFlag, unsigned int *pProfileMaxSessions) TR104_NOEXCEPT;
TR104_API int Tr104ProfileMaxSessionsH248(unsigned int nFlag, unsigned int *pProfileMaxSessions) TR104_NOEXCEPT;

/* "InBand", "RFC2833", "RFC2833 Redundancy", "SIPInfo" (SIP) or "H248Info"
 * (H.248), kept in the ports' DSP profiles. nLocate[2] is 1, 2, or 0 for both
 * ports (a get of 0 reads port 1; an H.248 get always reads port 1). A set of
 * both ports stops at the first failure and leaves port 1 changed. */
TR104_API int Tr104ProfileDTMFMethod(unsigned int nFlag, char *pDTMFMethod, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDTMFMethodSip(unsigned int nFlag, char *pDTMFMethod, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDTMFMethodH248(unsigned int nFlag, char *pDTMFMethod, unsigned int *nLocate) TR104_NOEXCEPT;

/* SIP: a get fills a buffer of TR104_SIP_DIGIT_MAP_SIZE bytes; a set sends
 * the map in chunks of 192 characters and enables it, and leaves "E" and "F"
 * in the caller's text where it held "*" and "#". A SIP set takes at most
 * TR104_SIP_DIGIT_MAP_MAX_LENGTH characters (the chunks are numbered with one
 * byte): a longer map is refused with -2 before anything is sent or replaced.
 * A set that fails part-way leaves the chunks already sent in effect, and
 * the map is then not enabled. H.248: client-local, at most 191
 * characters (a longer map is refused with -2); a get of an empty map leaves
 * the caller's buffer as it was. */
TR104_API int Tr104ProfileDigitMapString(unsigned int nFlag, char *pDigitMapString) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapStringSip(unsigned int nFlag, char *pDigitMapString) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapStringH248(unsigned int nFlag, char *pDigitMapString) TR104_NOEXCEPT;

/* 0 or 1. SIP answers a set of any other value with -1; H.248 (client-local) with -2. */
TR104_API int Tr104ProfileDigitMapEnable(unsigned int nFlag, unsigned int *pDigitMapEnable) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapEnableSip(unsigned int nFlag, unsigned int *pDigitMapEnable) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapEnableH248(unsigned int nFlag, unsigned int *pDigitMapEnable) TR104_NOEXCEPT;

/* "Max" or "Min"; the buffer holds at least 4 bytes. */
TR104_API int Tr104ProfileDigitMapMatchMode(unsigned int nFlag, char *pDigitMapMatchMode) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapMatchModeSip(unsigned int nFlag, char *pDigitMapMatchMode) TR104_NOEXCEPT;
TR104_API int Tr104ProfileDigitMapMatchModeH248(unsigned int nFlag, char *pDigitMapMatchMode) TR104_NOEXCEPT;

/* Read only; the buffer holds at least 10 bytes and receives at most 9
 * characters, terminated. H.248: the common function answers "br0". */
TR104_API int Tr104ProfileWanName(unsigned int nFlag, char *pWanName) TR104_NOEXCEPT;
TR104_API int Tr104ProfileWanNameSip(unsigned int nFlag, char *pWanName) TR104_NOEXCEPT;
TR104_API int Tr104ProfileWanNameH248(unsigned int nFlag, char *pWanName) TR104_NOEXCEPT;

/* Local RTP port range, 0 to 65535 each. */
TR104_API int Tr104RtpMinLocalPort(unsigned int nFlag, unsigned int *pMinLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104RtpMinLocalPortSip(unsigned int nFlag, unsigned int *pMinLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104RtpMinLocalPortH248(unsigned int nFlag, unsigned int *pMinLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104RtpMaxLocalPort(unsigned int nFlag, unsigned int *pMaxLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104RtpMaxLocalPortSip(unsigned int nFlag, unsigned int *pMaxLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104RtpMaxLocalPortH248(unsigned int nFlag, unsigned int *pMaxLocalPort) TR104_NOEXCEPT;

/* RTP DSCP mark, 0 to 63. H.248: accepted without effect. */
TR104_API int Tr104RtpDSCPMark(unsigned int nFlag, unsigned int *pDSCPMark) TR104_NOEXCEPT;
TR104_API int Tr104RtpDSCPMarkSip(unsigned int nFlag, unsigned int *pDSCPMark) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
