// The client-local profile settings' globals, with the values every client
// process starts from.
#include <cstddef>

#include "tr104/tr104.h"

extern "C" {
TR104_API char gProfileEnable[TR104_PROFILE_ENABLE_SIZE] = "Enabled";
TR104_API unsigned int gProfileReset = 0;
TR104_API char gProfileName[TR104_PROFILE_NAME_SIZE] = "VoiceProfile1";
TR104_API unsigned int gVoiceServerType = 1;
TR104_API char gDigitMapString[TR104_H248_DIGIT_MAP_SIZE] = "";
TR104_API unsigned int gDigitMapEnableFlag = 0;
}

// Every local text fits the local kind's copy buffer.
static_assert(TR104_PROFILE_ENABLE_SIZE <= 256 && TR104_PROFILE_NAME_SIZE <= 256 && TR104_H248_DIGIT_MAP_SIZE <= 256);
