// The codec parameters bound from the catalogue; their functions are in the
// family's other files (see rows.hpp).
#include "tr104/kinds/bind.hpp"
#include "tr104/params/profile/catalogue.hpp"
#include "tr104/params/profile/rows.hpp"

TR104_CATALOGUE_PROFILE(TR104_BIND)

// The codec put into a list entry: its implementation's name does not carry its common function's
// (Tr069 against Tr104), so no rule names it; under H.248 it is accepted without effect.
TR104_IMPL(LINE, char, Tr104LineCodecListCodecTypeSip, ::tr104::rows::Tr069LineCodecListCodecType::sip)
extern "C" TR104_API int Tr069LineCodecListCodecType(unsigned int nFlag, char* pCodecType, unsigned int* nLocate) noexcept {
    return ::tr104::param::dispatchSipH248Accepted<Tr104LineCodecListCodecTypeSip>(nFlag, pCodecType, nLocate);
}
