/* Stand-in for the TR-069 agent's value-change entry. It records every call
 * so that tests and the demo can see what the library reported. */
#ifndef TR069_AGENT_H
#define TR069_AGENT_H

#ifdef __cplusplus
extern "C" {
#endif

int notifyChangedValues_toTr069(int nSource, char **ppNameList, char **ppValueList, int nCount);

/* Record of the stand-in: number of calls so far, and the pairs of one call. */
int tr069StubCallCount(void);
/* Copies the source number and count of call `index` (0 = first); -1 when there is no such call. */
int tr069StubCall(int index, int *pSource, int *pCount);
/* Name and value of pair `pair` of call `index`; NULL when absent. Valid until the next reset. */
const char *tr069StubName(int index, int pair);
const char *tr069StubValue(int index, int pair);
void tr069StubReset(void);
/* The result that the next calls return (0 by default). */
void tr069StubSetResult(int nResult);

#ifdef __cplusplus
}
#endif

#endif
