/* A management program's use of libtr104: start-up, the active protocol, a
 * device parameter, a line parameter read and set, a text, and the results. */
#include <stdio.h>
#include <string.h>

#include "tr104/tr104.h"

int main(void) {
    /* 1. Start-up, once per process: kind 5 is a client without an inbound thread. */
    if (Tr104VoiceCfgInit(5) != TR104_OK) {
        fprintf(stderr, "start-up failed\n");
        return 1;
    }
    /* 2. Learn the active protocol; until then every protocol-specific parameter gives -1. */
    if (Tr104RefreshCurrProtocolType() != TR104_OK) {
        fprintf(stderr, "the voice process did not say its protocol\n");
        return 1;
    }
    printf("protocol: %s\n", gTr104CurrProtocolType == TR104_PROTOCOL_SIP    ? "SIP"
                             : gTr104CurrProtocolType == TR104_PROTOCOL_H248 ? "H.248"
                                                                             : "none");

    /* 3. A parameter of the whole device: (nFlag, value). */
    unsigned int lines = 0;
    if (Tr104MaxLineCount(TR104_GET, &lines) == TR104_OK) printf("lines: %u\n", lines);

    /* 4. A line parameter: nLocate holds the instance numbers, the line at TR104_LOCATE_LINE. */
    unsigned int nLocate[TR104_LOCATE_COUNT] = {1, 1, 0, 0};
    for (unsigned int line = 1; line <= TR104_LINE_COUNT; ++line) {
        nLocate[TR104_LOCATE_LINE] = line;
        unsigned int waiting = 0;
        int rc = Tr104LineCallWaitingFlag(TR104_GET, &waiting, nLocate);
        if (rc != TR104_OK) {
            printf("line %u: call waiting not read (%d)\n", line, rc);
            continue;
        }
        printf("line %u: call waiting %u\n", line, waiting);
    }

    /* 5. A set: sent without waiting for an answer; read back to see it applied. */
    nLocate[TR104_LOCATE_LINE] = 1;
    unsigned int off = 0;
    if (Tr104LineCallWaitingFlag(TR104_SET, &off, nLocate) != TR104_OK) return 1;
    unsigned int now = 1;
    if (Tr104LineCallWaitingFlag(TR104_GET, &now, nLocate) != TR104_OK || now != 0) return 1;
    printf("line 1: call waiting set to %u\n", now);

    /* 6. A bad argument is refused before anything is sent. */
    nLocate[TR104_LOCATE_LINE] = 3;
    if (Tr104LineCallWaitingFlag(TR104_GET, &now, nLocate) != TR104_BAD_ARGUMENT) return 1;
    printf("line 3: refused\n");
    return 0;
}
