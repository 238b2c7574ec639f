// Line state and identity: enabling, registering and naming a line, and the
// registration, server, call, hook and port state that the voice process
// reports for it, under SIP and under H.248; and getLineStatus, with which
// other families read a SIP line's whole status block.
#include <cstring>

#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/line_sip/line_state_rows.hpp"

TR104_CATALOGUE_LINE_STATE(TR104_BIND)

using namespace tr104::param;

// The whole status block of a SIP line, for the families that read other fields of it: a helper,
// not a parameter (no nFlag, no common function), so no catalogue rule fits it. The port number is
// passed on unchecked.
extern "C" TR104_API int getLineStatus(unsigned int unPort, SipLineRecord* pDspProfileParam) noexcept {
    static constexpr const char* fn = "getLineStatus";
    if (pDspProfileParam == nullptr) {
        TR104_DEBUG(fn, "get dsp profile param error for pDspProfileParam is null\n");
        return kBadArgument;
    }
    SipLineRecord rec = zeroed<SipLineRecord>();
    rec.nPort = unPort;
    if (fetch(fn, rec, tr104::cmd::GET_PORT_STATUS_ID, nullptr) != kOk) {
        TR104_DEBUG(fn, "get port[%d] status error\n", unPort);
        return kFailed;
    }
    std::memcpy(pDspProfileParam, &rec, sizeof rec);
    // The profile name is printed within its field.
    char name[sizeof rec.aProfileName + 1];
    copyTextOut(name, sizeof name, rec.aProfileName, sizeof rec.aProfileName);
    TR104_DEBUG(fn, "get port[%d] status:profilename:%s profileid:%d\n", rec.nPort, name, rec.nProfileIndex);
    return kOk;
}
