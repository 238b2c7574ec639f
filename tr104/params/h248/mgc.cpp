// The media gateway controllers and the gateway's identity: the controllers'
// addresses and ports, the controller in use and its status, the gateway's
// local port, MID, registration mode and authentication method, the fixed
// protocol version and message format, the encoding type and device name that
// the library keeps, and the register command. The rows are in mgc_rows.hpp.
#include "tr104/kinds/bind.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/mgc_rows.hpp"

extern "C" {
TR104_API char gMgDeviceName[TR104_DEVICE_NAME_SIZE] = "";
}

namespace tr104::h248 {

u32 gProtocolVersion = 1;
u32 gMessageFormat = 0;
char gEncodingType[TR104_ENCODING_TYPE_SIZE] = "ABNF";

}  // namespace tr104::h248

TR104_CATALOGUE_H248_MGC(TR104_BIND)

// Under SIP the controller in use is the SIP proxy server in use, as the SIP servers report it (at
// most 65 characters, well within the caller's 140 bytes); a set there does nothing.
TR104_EXPORT int Tr104CurrMgcAddr(int nFlag, char* pCurrMgcAddr) noexcept {
    switch (tr104::param::activeProtocol()) {
        case tr104::param::kProtocolH248: return Tr104CurrMgcAddrH248(nFlag, pCurrMgcAddr);
        case tr104::param::kProtocolSip: return Tr104ActiveSipProxyServer(static_cast<unsigned>(nFlag), pCurrMgcAddr);
        default: return tr104::param::kFailed;
    }
}

// ------------------------------------------------------------------ register

// Register and unregister carry only the controller's (or server's) address, in the address field
// of their record; they are a command, not a value, and take their own arguments.
namespace tr104::h248 {
namespace {

template <auto Addr>
struct Registration {
    u32 registerCmd;
    u32 unregisterCmd;
};

constexpr Registration<&MgcCfgRecord::aPrimaryMgc> kRegisterH248{cmd::REG_MGC, cmd::UNREG_MGC};
constexpr Registration<&SipRegisterRecord::aAddr> kRegisterSip{cmd::SIP_REGISTER_ID, cmd::SIP_UNREGISTER_ID};

template <auto Addr>
int registerWith(const Registration<Addr>& row, Caller fn, int nFlag, const int* pRegister,
                 const char* pMgcAddr) noexcept {
    using Rec = typename MemberOf<Addr>::Record;
    if (valueMissing(fn.fn, pRegister, "pRegister")) return kBadArgument;
    if (valueMissing(fn.fn, pMgcAddr, "pMgcAddr")) return kBadArgument;
    if (nFlag != 1) return badFlag(fn.fn, static_cast<u32>(nFlag));
    if (debugOn()) {
        char shown[kShownTextLimit + 1];
        const std::size_t n = boundedLength(pMgcAddr, kShownTextLimit);
        std::memcpy(shown, pMgcAddr, n);
        shown[n] = '\0';
        debug(fn, "nFlag[%d],*pRegister[%d],pMgcAddr[%s]\n", nFlag, *pRegister, static_cast<const char*>(shown));
    }
    if (*pRegister != 0 && *pRegister != 1) {
        debug(fn, "param error, *pRegister[%d]\n", *pRegister);
        return kBadArgument;
    }
    Rec rec = zeroed<Rec>();
    // An address too long for its field is left out: the request names no controller.
    storeText(rec.*Addr, sizeof(rec.*Addr), pMgcAddr);
    return send(fn.fn, rec, *pRegister == 1 ? row.registerCmd : row.unregisterCmd,
                "send msg REG_MGC or UNREG_MGC failed\n");
}

}  // namespace
}  // namespace tr104::h248

TR104_EXPORT int Tr104MgcRegisterH248(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::h248::registerWith(tr104::h248::kRegisterH248, tr104::Caller("Tr104MgcRegisterH248"), nFlag,
                                     pRegister, pMgcAddr);
}
TR104_EXPORT int Tr104MgcRegisterSip(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::h248::registerWith(tr104::h248::kRegisterSip, tr104::Caller("Tr104MgcRegisterSip"), nFlag,
                                     pRegister, pMgcAddr);
}
TR104_EXPORT int Tr104MgcRegister(int nFlag, int* pRegister, const char* pMgcAddr) noexcept {
    return tr104::param::dispatchBoth<Tr104MgcRegisterSip, Tr104MgcRegisterH248>(nFlag, pRegister, pMgcAddr);
}
