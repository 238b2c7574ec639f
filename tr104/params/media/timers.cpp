// The exported dial and tone timer functions, bound to their rows (timer_rows.hpp).
#include "tr104/kinds/bind.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/timer_rows.hpp"

TR104_CATALOGUE_MEDIA_TIMERS(TR104_BIND)
