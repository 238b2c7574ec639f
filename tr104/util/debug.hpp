// Debug lines of the library: printed through Tr104DebugPrint only while the
// voice process has debugging switched on, with formats checked at compile time
// (see tr104/util/format.hpp).
#pragma once

#include "tr104/util/format.hpp"
