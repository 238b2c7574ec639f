/* Stand-in for the board library's version registry. It records every
 * registration so that tests can check what a library registered at load. */
#ifndef BSP_VERSION_H
#define BSP_VERSION_H

#ifdef __cplusplus
extern "C" {
#endif

int zq_bsp_version_export(const char *pName, const char *pVersion, const char *pDate, const char *pTime, int nArg1,
                          int nArg2);

typedef struct BspVersionRecord {
    char aName[64];
    char aVersion[32];
    char aDate[32];
    char aTime[32];
    int nArg1;
    int nArg2;
} BspVersionRecord;

/* Number of registrations so far; copies registration `index` into *pOut (0, or -1 if absent). */
int bspStubCount(void);
int bspStubRecord(int index, BspVersionRecord *pOut);

#ifdef __cplusplus
}
#endif

#endif
