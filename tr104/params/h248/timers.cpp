// Heartbeat, transaction timers and registration: the heartbeat's mode,
// cycle, count and format, the transaction timers (whole seconds for the
// caller, milliseconds for the voice process), the gateway's registration
// cycle, and the long timer, pending timer and register flag that the library
// keeps for the calling process. The rows are in timer_rows.hpp.
#include "tr104/kinds/bind.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/timer_rows.hpp"

namespace tr104::h248 {

u32 gLongTimer = 60;
u32 gPendingTimer = 10;
u32 gRegisterFlag = 0;

}  // namespace tr104::h248

TR104_CATALOGUE_H248_TIMERS(TR104_BIND)
