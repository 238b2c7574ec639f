/* Messaging with the voice process: the message frame, the exchange context,
 * the openers, the exchange and the parameter access primitives.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_IPC_H
#define TR104_IPC_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

#define TR104_PAYLOAD_SIZE 2048
/* Bytes after the message type that every msgsnd and msgrcv carries. */
#define TR104_FRAME_TEXT_SIZE 4100

/* One message on any queue. The leading word is the kernel's message type,
 * a long; the 4100 bytes after it are the same on 32- and 64-bit hosts. */
typedef struct VoiceModuleMsg {
    long cmd_type;
    unsigned int cmd;
    unsigned char aRequest[TR104_PAYLOAD_SIZE];
    unsigned char aReply[TR104_PAYLOAD_SIZE];
} VoiceModuleMsg;

/* The context of one exchange, held by the caller for its length. */
typedef struct IoSemMsgPara {
    unsigned int cmd_type;
    unsigned int cmd;
    unsigned char aRequest[TR104_PAYLOAD_SIZE];
    unsigned char aReply[TR104_PAYLOAD_SIZE];
    int nSemId;
    int nSndQueueId;
    int nRcvQueueId;
} IoSemMsgPara;

TR104_API extern unsigned int gCurrentModule;
TR104_API extern int gTr104RcvMsgQueueSemId;
TR104_API extern int gTr104SndMsgQueueId;
TR104_API extern int gTr104RcvOutMsgQueueId;
TR104_API extern int gTr104RcvInMsgQueueId;
TR104_API extern unsigned int gTr104CfgDebug;

TR104_API int tr104VoiceMsgQueuesInit(unsigned int moduleName) TR104_NOEXCEPT;
/* Opens the lock, the request queue and the reply queue with key 160, and leaves gCurrentModule
 * alone: a caller that waits for replies sets gCurrentModule to 9 (the module number whose replies
 * go to key 160) or opens the library with tr104VoiceMsgQueuesInit instead. */
TR104_API int VoipOmInit(void) TR104_NOEXCEPT;
TR104_API int tr104MsgConstruct(IoSemMsgPara *pMsg) TR104_NOEXCEPT;
TR104_API void tr104MsgInit(IoSemMsgPara *pMsg) TR104_NOEXCEPT;

TR104_API int msgSndAndRcvSem(IoSemMsgPara *pIoSemMsgPara, unsigned int ifNeedResponse) TR104_NOEXCEPT;
TR104_API int Tr104DebugPrint(const char *pFuncName, int nLine, const char *pFormat, ...) TR104_NOEXCEPT
    TR104_PRINTF(3, 4);
TR104_API int Tr104VoiceCfgSave(void) TR104_NOEXCEPT;
TR104_API int sendtr104Msg(unsigned int cmd, const void *pBuffer, unsigned int unLength) TR104_NOEXCEPT;

TR104_API int CfgPreHandleGetParam(IoSemMsgPara *pIoMsgParam, void *pCfgBuffer, unsigned int unCfgBufferLen,
                                   unsigned int nCmdId) TR104_NOEXCEPT;
TR104_API int CfgPreHandleGetStringParam(IoSemMsgPara *pIoMsgParam, char *pDest, unsigned int unLength,
                                         int nCmdId) TR104_NOEXCEPT;
TR104_API int tr104MsgSndAndWaitIfNeedResponse(unsigned int eCmdId, void *pCfgBuffer, unsigned int unCfgBufferLen,
                                               unsigned int unNoWait) TR104_NOEXCEPT;
TR104_API int Tr104SetSimplyDataType(unsigned int eCmdId, unsigned int unParamId, unsigned int unPortNo, int nSize,
                                     const void *pValue) TR104_NOEXCEPT;
/* The generic typed commands and the sizes of their data types. */
typedef struct Tr104CmdInfo {
    unsigned int unCmdId;
    unsigned int unParamId;
    unsigned int unDataType;
    unsigned int unNoWait;
    unsigned int unReserved;
} Tr104CmdInfo;
typedef struct Tr104DataTypeInfo {
    unsigned int unDataType;
    int nSize;
} Tr104DataTypeInfo;
TR104_API extern const Tr104CmdInfo gVoiceTr104CmdInfo[2];
TR104_API extern const Tr104DataTypeInfo gVoiceGenaralDataTypeInfo[7];

TR104_API int tr104GetVoiceGeneralDataType(unsigned int unDataType) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
