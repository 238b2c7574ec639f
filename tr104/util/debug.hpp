// Debug lines of the library: printed through Tr104DebugPrint only while the
// voice process has debugging switched on, with formats checked at compile time
// (see tr104/util/format.hpp).
#pragma once

#include "tr104/util/format.hpp"

// A fixed text of a table row, printed as it stands.
#define TR104_DEBUG_TEXT(fn, text) TR104_DEBUG((fn), "%s", (text))
