// The calling features of a line: caller ID, call waiting, three-way calling
// and the sessions that follow from it, the hotline, the MCID service, the
// dial tone and no-dialling settings, and the voice process's last
// registration and port-status errors. Most of them exist only on SIP; the
// H.248 stack has its own caller ID signalling setting for the whole gateway.
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_services/catalogue.hpp"
#include "tr104/params/line_services/rows.hpp"

TR104_CATALOGUE_LINE_SERVICES(TR104_BIND)

// The caller ID format's implementation does not carry its common function's name.
TR104_IMPL(LINE, unsigned int, Tr104CallerIdFormatSip, ::tr104::rows::Tr104SetCalleridFormat::sip)

// The caller ID mode is a line parameter under SIP but one setting of the gateway under H.248, whose
// implementation takes no nLocate: no rule passes the common function's arguments on like this.
TR104_IMPL(DEVICE, char, Tr104CallerIdModeH248, ::tr104::rows::Tr104CallerIdMode::h248)
extern "C" TR104_API int Tr104CallerIdMode(unsigned int nFlag, char* pCallerIdMode, unsigned int* nLocate) noexcept {
    switch (::tr104::param::activeProtocol()) {
        case ::tr104::param::kProtocolSip: return Tr104CallerIdModeSip(nFlag, pCallerIdMode, nLocate);
        case ::tr104::param::kProtocolH248: return Tr104CallerIdModeH248(nFlag, pCallerIdMode);
        default: return ::tr104::param::kFailed;
    }
}
