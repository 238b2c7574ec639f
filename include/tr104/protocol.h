/* The active signalling protocol: asking the voice process for it, the
 * protocol file that chooses the stack of the next start, the protocol switch
 * (the file is written, then the gateway restarts), and the parameters that
 * show the protocol to TR-069.
 *
 * The protocol file ("voip.conf" in the configuration directory) holds one
 * line "voipType <n>\n"; it and "voiceconf.ini" are always replaced as a
 * whole, so a power cut leaves either the old or the new contents.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_PROTOCOL_H
#define TR104_PROTOCOL_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* The versions of the two signalling stacks, "SIP:VP0303  H248:VP0400". */
#define TR104_PROTCL_MODULE_VERSION_SIZE 31
TR104_API extern char gProtclModuleVersion[TR104_PROTCL_MODULE_VERSION_SIZE];

/* gTr104CurrProtocolType. */
TR104_API unsigned int Tr104GetCurrProtocolType(void) TR104_NOEXCEPT;
/* Asks the voice process for its protocol and sets gTr104CurrProtocolType to
 * 2 ("H.248"), 4 ("SIP") or 0 (any other name). -1, protocol unchanged, when
 * the voice process does not answer. */
TR104_API int Tr104RefreshCurrProtocolType(void) TR104_NOEXCEPT;

/* The number in the protocol file; -1 when it cannot be opened or is empty. */
TR104_API int Tr104GetProtocolTypeFromScript(void) TR104_NOEXCEPT;
TR104_API int GetProtocolTypeFromScript(void) TR104_NOEXCEPT;
/* Writes the protocol file for the next start (0 to 4). 0 or -1. It does not
 * change gTr104CurrProtocolType. */
TR104_API int SetProtocolTypeToScript(unsigned int unProtocolType) TR104_NOEXCEPT;
/* Writes the protocol file, then restarts the gateway. 0 when the restart was
 * started; -1 for a protocol of 5 or more, a failed write (nothing restarted)
 * or a restart command that could not be run or failed. */
TR104_API int SwitchProtocolType(unsigned int unProtocolType) TR104_NOEXCEPT;
/* As SwitchProtocolType when bRebootFlag is 1; with 0 only the file is
 * written. A flag of 2 or more writes nothing and gives -1. */
TR104_API int SwitchProtocolType2(unsigned int unProtocolType, unsigned int bRebootFlag) TR104_NOEXCEPT;
/* Leaves the voice command-line configuration file holding the one byte 0xFF. */
TR104_API int EraseVoiceCliConfig(void) TR104_NOEXCEPT;

/* Copies gProtclModuleVersion into pBuffer, terminated within the low 8 bits
 * of unLength (those bytes are zeroed first). A length of 32 or more leaves
 * the buffer zeroed; a null buffer or a length of 0 writes nothing. */
TR104_API void CommGetProtclModuleVersion(char *pBuffer, unsigned int unLength) TR104_NOEXCEPT;

/* Read-only: the voice process's protocol name; pVoiceProtocolType holds at
 * least 6 bytes. Does not change gTr104CurrProtocolType. */
TR104_API int Tr104VoiceProtocolType(unsigned int nFlag, char *pVoiceProtocolType) TR104_NOEXCEPT;
/* Read-only: the protocol group, 6. */
TR104_API int Tr104VoiceProtocolGroup(unsigned int nFlag, unsigned int *pVoiceProtocolGroup) TR104_NOEXCEPT;
/* The profile's SignalingProtocol. Get: "H.248", "SIP" or "NONE" from
 * gTr104CurrProtocolType (at least 6 bytes), without a request. Set: sends the
 * text to the voice process (SET_NGN_PROTOCOL); a text of 2048 bytes or more
 * is refused with -2. */
TR104_API int Tr104ProfileSignalingProtocol(unsigned int nFlag, char *pProfileSignalingProtocol) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
