/* Part of tr104.h; include that header instead. */
#ifndef TR104_DISPATCH_H
#define TR104_DISPATCH_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* Active signalling protocol: 2 H.248, 4 SIP, 0 none known. */
#define TR104_PROTOCOL_NONE 0
#define TR104_PROTOCOL_H248 2
#define TR104_PROTOCOL_SIP 4
TR104_API extern unsigned int gTr104CurrProtocolType;

/* nFlag, the first argument of every parameter function. */
#define TR104_GET 0u
#define TR104_SET 1u

/* Results of the parameter functions. */
#define TR104_OK 0
#define TR104_FAILED (-1)       /* the exchange failed, the voice process refused, or no such operation */
#define TR104_BAD_ARGUMENT (-2) /* found before anything was sent */

/* nLocate, the instance numbers of a parameter below a multi-instance object, by index. */
#define TR104_LOCATE_SERVICE 0   /* VoiceService.{i}: 1 */
#define TR104_LOCATE_PROFILE 1   /* VoiceProfile.{i} (1), or PhyInterface.{i} / a capability table entry */
#define TR104_LOCATE_LINE 2      /* Line.{i}: the line, also the port number, 1 or 2 */
#define TR104_LOCATE_ENTRY 3     /* the entry below the line (a codec list entry, an interval) */
#define TR104_LOCATE_COUNT 4     /* entries of an nLocate array */
#define TR104_LINE_COUNT 2

TR104_END_DECLS

#endif
