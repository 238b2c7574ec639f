/* libtr104 extensions of this project's own, beside the parameter interface
 * of tr104.h (which does not include this file): what the last exchange of the
 * calling thread came to, and the library's version.
 *
 * A parameter function answers -1 for every failure; a caller that must tell
 * the user why (a command line, a web back end) clears the outcome, makes the
 * call and asks for the outcome afterwards. A call may make several exchanges:
 * the outcome is that of the last one it made. */
#ifndef TR104_TR104_EXT_H
#define TR104_TR104_EXT_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* What the calling thread's last exchange with the voice process came to. */
#define TR104_OUTCOME_NONE 0        /* no exchange since the last clear */
#define TR104_OUTCOME_ANSWERED 1    /* the voice process answered with a reply */
#define TR104_OUTCOME_SENT 2        /* sent without waiting for a reply, as the call asked */
#define TR104_OUTCOME_REFUSED 3     /* the voice process answered with its failure reply */
#define TR104_OUTCOME_NO_ANSWER 4   /* sent, but no reply came within the wait */
#define TR104_OUTCOME_NOT_SENT 5    /* not sent: the request lock or room in the request queue did not come in time */
#define TR104_OUTCOME_NOT_ALLOWED 6 /* an IPC object refused this process (permission) */

/* The outcome of the calling thread's last exchange since the last clear. */
TR104_API int Tr104LastExchangeOutcome(void) TR104_NOEXCEPT;
/* Forgets it: the outcome reads TR104_OUTCOME_NONE until the next exchange. */
TR104_API void Tr104ClearLastExchangeOutcome(void) TR104_NOEXCEPT;

/* The library's version, "MAJOR.MINOR.PATCH". */
TR104_API const char *Tr104LibraryVersion(void) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
