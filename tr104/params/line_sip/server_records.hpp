// The SIP server record, and the fields of the SIP line record that the
// credential commands use. The steps that the server and credential families
// share (bounded texts, deferred records, change reports) are shared kinds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/core/slots.hpp"
#include "tr104/kinds/deferred.hpp"
#include "tr104/kinds/report.hpp"
#include "tr104/kinds/texts.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/tr104.h"

namespace tr104 {

// The SIP server record (276 bytes): a proxy, registrar or outbound proxy, chosen by nServerFlag.
// In a get only nServerFlag is set; the voice process answers the whole record of that server.
struct SipServerRecord {
    std::uint8_t aReserved[40];
    std::uint32_t nUseIpOrHostname;  // 1: aHostAddr is a dotted IPv4 address or empty; 0: a host name
    std::uint32_t nServerFlag;       // 1 primary, 2 secondary; 0 in a get: the server in use
    char aHostAddr[70];              // at most 65 characters
    std::uint16_t usPort;
    char aActiveHostAddr[156];  // host of the proxy in use (reply to a proxy get with nServerFlag 0)
};

static_assert(sizeof(SipServerRecord) == 276);
static_assert(offsetof(SipServerRecord, nUseIpOrHostname) == 40);
static_assert(offsetof(SipServerRecord, nServerFlag) == 44);
static_assert(offsetof(SipServerRecord, aHostAddr) == 48);
static_assert(offsetof(SipServerRecord, usPort) == 118);
static_assert(offsetof(SipServerRecord, aActiveHostAddr) == 120);

// The credential commands carry the SIP line record; these are the fields they use.
static_assert(offsetof(SipLineRecord, nPort) == 0);
static_assert(offsetof(SipLineRecord, aTextValue) == 8 && sizeof(SipLineRecord::aTextValue) == 66);
static_assert(offsetof(SipLineRecord, aAuthUserName) == 224 && sizeof(SipLineRecord::aAuthUserName) == 66);
static_assert(offsetof(SipLineRecord, aAuthPassword) == 290 && sizeof(SipLineRecord::aAuthPassword) == 66);

// Both records are kept as images in a slot's buffer.
static_assert(sizeof(SipServerRecord) <= TR104_CFG_PARAM_BUFFER_SIZE);
static_assert(sizeof(SipLineRecord) <= TR104_CFG_PARAM_BUFFER_SIZE);

}  // namespace tr104
