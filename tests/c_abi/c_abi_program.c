/* A plain C client of the library: includes the public header, takes the
 * address of a few exported functions and globals, and calls what needs no
 * voice process. */
#include <stdio.h>
#include <string.h>

#include "tr104/tr104.h"

int main(void) {
    IoSemMsgPara ctx;
    int (*save)(void) = Tr104VoiceCfgSave;
    if (save == NULL) return 1;
    if (tr104MsgConstruct(NULL) != -1) return 1;
    gCurrentModule = 9;
    if (tr104MsgConstruct(&ctx) != 0 || ctx.cmd_type != 9 || ctx.cmd != 0) return 1;
    if (tr104GetVoiceGeneralDataType(3) != 4) return 1;
    if (gTr104CfgDebug != 0) return 1;
    if (sizeof(IoSemMsgPara) != 4116) return 1;
    puts("c program ok");
    return 0;
}
