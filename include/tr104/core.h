/* Start-up, inbound notifications and the deferred configuration slots.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_CORE_H
#define TR104_CORE_H

#include "tr104/export.h"
#include "tr104/ipc.h"

TR104_BEGIN_DECLS

/* ---- Deferred configuration slots ------------------------------------------
 * Settings made of several parameters are collected in a slot and sent as one
 * record: at once when every required piece is there, or when the slot's timer
 * runs out gTr104CfgParamTimeout ms after the first piece. */

#define TR104_CFG_PARAM_SLOTS 20
#define TR104_CFG_PARAM_BUFFER_SIZE 2048

typedef int (*Tr104CfgParamHandler)(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer);

typedef struct Tr104CfgParamInfo {
    unsigned int started;                           /* 1 while the timer runs for the pieces collected */
    unsigned char ParamBuffer[TR104_CFG_PARAM_BUFFER_SIZE];
    unsigned short CfgFlag;                         /* one bit per piece received */
    void *wdId;                                     /* the slot's watchdog timer */
    Tr104CfgParamHandler timeroutFuncHandle;        /* sends the record; none for unused slots */
    unsigned int nParamCount;                       /* pieces that make the record complete */
} Tr104CfgParamInfo;

TR104_API extern Tr104CfgParamInfo gTr104CfgParamInfo[TR104_CFG_PARAM_SLOTS];
TR104_API extern int gTr104CfgParamTimeout;

TR104_API int constructTr104CfgParamInfo(void) TR104_NOEXCEPT;
TR104_API void resetTr104CfgParamInfo(unsigned int nSlot) TR104_NOEXCEPT;
TR104_API unsigned short getTr104CfgParamInfoCfgFlag(unsigned int nSlot) TR104_NOEXCEPT;
TR104_API int appendTr104CfgParamInfoCfgFlag(unsigned int nSlot, unsigned short usBits) TR104_NOEXCEPT;
TR104_API unsigned char *getTr104CfgParamInfoParamBuffer(unsigned int nSlot) TR104_NOEXCEPT;
TR104_API int tr104CfgParamHandleByTimer(unsigned int nSlot, IoSemMsgPara *pIoSemMsgPara,
                                         unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int timerHandleFunc(int nSlot) TR104_NOEXCEPT;

/* ---- Start-up and inbound notifications ------------------------------------ */

/* Called once per client process with its kind (1 to 7) before any parameter function.
 * A second call returns the first call's result and starts nothing more. */
TR104_API int Tr104VoiceCfgInit(unsigned int moduleName) TR104_NOEXCEPT;
/* Body of the inbound thread: receives and dispatches notifications; never returns. */
TR104_API void *RecvInMsgHandleFunction(void *pArg) TR104_NOEXCEPT;
TR104_API void processVoiceModuleMsg(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API int Tr104SetProtocolType(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104SetDebugLevel(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

/* Client callbacks, called on the inbound thread. The refresh callback receives the
 * address of gTr104CurrProtocolType. */
typedef void (*Tr104RefreshVoiceCfgFunc)(unsigned int *pProtocolType);
typedef void (*Tr104LoadVoicePagesFunc)(void);
TR104_API extern Tr104RefreshVoiceCfgFunc gRefreshVoiceConfigFunc;
TR104_API extern Tr104LoadVoicePagesFunc gLoadVoicePagesFunc;
TR104_API int RegisterRefreshVoiceCfgFunc(Tr104RefreshVoiceCfgFunc pFunc) TR104_NOEXCEPT;
TR104_API int RegisterLoadVoicePagesFunc(Tr104LoadVoicePagesFunc pFunc) TR104_NOEXCEPT;

/* Hands changed parameter values to the TR-069 agent. */
TR104_API void Tr104NotifyChangeValuesToTr069(char **ppNameList, char **ppValueList, int nCount) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
