/* A program of a gateway integrator, built against the installed library. */
#include <stdio.h>

#include "tr104/tr104.h"

int main(void) {
    unsigned int lines = 0;
    if (Tr104MaxLineCount(0, &lines) != 0 || lines != 2) {
        fprintf(stderr, "unexpected line count %u\n", lines);
        return 1;
    }
    printf("lines: %u\n", lines);
    return 0;
}
