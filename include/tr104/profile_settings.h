/* Part of tr104.h; include that header instead. */
#ifndef TR104_PROFILE_SETTINGS_H
#define TR104_PROFILE_SETTINGS_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

TR104_END_DECLS

#endif
