/* libtr104 public interface.
 *
 * Management programs of the home gateway call one function per TR-104 voice
 * parameter; each call becomes a request to the voice process over System V
 * message queues. All functions have C linkage. Results follow one convention:
 * 0 success, -1 the exchange failed or the active protocol has no such
 * operation, -2 a bad argument found before anything was sent.
 *
 * This is the only header to include; the files it includes are parts of it. */
#ifndef TR104_TR104_H
#define TR104_TR104_H

#include <stddef.h>
#include <stdint.h>

#include "tr104/export.h"
#include "tr104/ipc.h"
#include "tr104/dispatch.h"
#include "tr104/protocol.h"
#include "tr104/core.h"
#include "tr104/util.h"
#include "tr104/capabilities.h"
#include "tr104/line.h"
#include "tr104/profile.h"
#include "tr104/line_services.h"
#include "tr104/profile_settings.h"
#include "tr104/servers.h"
#include "tr104/credentials.h"
#include "tr104/physical.h"
#include "tr104/media.h"
#include "tr104/sip_agent.h"
#include "tr104/stats.h"
#include "tr104/h248.h"
#include "tr104/network.h"
#include "tr104/device.h"

#endif
