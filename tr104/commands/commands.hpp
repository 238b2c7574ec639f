// The command ids of the voice process's message protocol, by name, shared by
// the library and the simulated voice process. One part per family; the names
// are those the system's failure lines use where it has them.
#pragma once

#include "tr104/commands/capabilities.hpp"
#include "tr104/commands/media.hpp"
#include "tr104/commands/line_services.hpp"
#include "tr104/commands/sip_agent.hpp"
#include "tr104/commands/physical.hpp"
#include "tr104/commands/stats.hpp"
#include "tr104/commands/h248.hpp"
#include "tr104/commands/network.hpp"
#include "tr104/commands/profile_settings.hpp"
#include "tr104/commands/line_sip.hpp"
#include "tr104/commands/servers.hpp"
#include "tr104/commands/credentials.hpp"
#include "tr104/commands/protocol.hpp"
#include "tr104/commands/profile.hpp"
