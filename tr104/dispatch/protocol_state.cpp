// The active signalling protocol of this process.
#include "tr104/tr104.h"

extern "C" {
TR104_API unsigned int gTr104CurrProtocolType = 0;
}
