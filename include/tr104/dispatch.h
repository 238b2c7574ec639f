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

TR104_END_DECLS

#endif
