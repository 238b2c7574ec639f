// Commands of this family are not answered yet.
#include "tr104sim/store.hpp"

namespace tr104sim {

void installServers(Store&) {}

}  // namespace tr104sim
