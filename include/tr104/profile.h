/* Codecs and the ports' DSP profiles: the codec vocabulary and its conversions,
 * the codec capability table, the lines' codec lists and their per-process
 * caches, the codec selection, the SIP payload list, and the codec that a line
 * runs in its current call. Part of tr104.h; include that header instead. */
#ifndef TR104_PROFILE_H
#define TR104_PROFILE_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* ------------------------------------------------------------ vocabulary */

/* TR-069 name ("G.711ALaw", "G.711MuLaw", "G.723.1", "G.729", "G.722", without
 * regard to case) to RTP payload type: 8, 0, 4, 18, 9; the empty text gives -1
 * (no codec), any other text -2. */
TR104_API int ConvertCodecTypeStr2Int(const char *pCodecType) TR104_NOEXCEPT;
/* Payload type to TR-069 name; -1 and any unknown number give the empty text. */
TR104_API const char *ConvertCodecTypeInt2Str(int nCodecType) TR104_NOEXCEPT;
/* The voice process's codec name ("pcma", "pcmu", "g7231", "g729", "g722") to
 * TR-069 name; a null pointer or any other name gives the empty text. */
TR104_API const char *ConvertCodecTypeInnerStr2Tr069Str(const char *InnerCodecStr) TR104_NOEXCEPT;
/* Bit rate in bit/s: 5300 for payload type 4, 8000 for 18, 64000 otherwise. */
TR104_API int tr104GetBitRateByCodecEnum(int nCodecType) TR104_NOEXCEPT;

/* --------------------------------------------------- codec list caches */

/* One entry of a line's SIP codec list (20 bytes), also the record of the codec
 * list commands. Integers in host byte order. */
typedef struct CodecListUnit {
    unsigned int nPort;               /* line number, 1 or 2 */
    unsigned int nSetMask;            /* items set by this process: 0x1 codec, 0x2 priority,
                                         0x4 packetization period, 0x8 enable, 0x10 silence suppression */
    int nCodec;                       /* payload type; -1 none */
    unsigned int nPriority;           /* in a get request: the entry number */
    unsigned char ucPacketInterval;   /* ms */
    unsigned char ucSilenceSuppression;
    unsigned char ucEnable;
    unsigned char ucReserved;
} CodecListUnit;

/* The SIP codec list of this process: entry e of line l at 5 * (l - 1) + (e - 1).
 * The library reads and writes it under a lock of its own. */
TR104_API extern CodecListUnit gCodecListUnit[10];
/* Fills gCodecListUnit with its starting values; called at start-up. */
TR104_API void CodecListUnitConfigInit(void) TR104_NOEXCEPT;

/* One entry of the H.248 priority table. */
typedef struct H248CodecPriority {
    char aCodecName[12];              /* the voice process's codec name */
    unsigned int nPriority;
} H248CodecPriority;

/* The H.248 codec priorities set through this process: entry e of line l at
 * 5 * (l - 1) + (e - 1). */
TR104_API extern H248CodecPriority gH248CodecPriorityList[10];

/* ------------------------------------------------- capability codecs */
/* nLocate[1] is the capability entry, 1 to 5; all get only, for any protocol. */

TR104_API int Tr104CodecType(unsigned int nFlag, char *pCodecType, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104CodecBitRate(unsigned int nFlag, unsigned int *pLineBitRate, unsigned int *nLocate) TR104_NOEXCEPT;
/* pPacketizationPeriod: 256 bytes; the voice process's list of periods for the codec. */
TR104_API int Tr104CodecPacketizationPeriod(unsigned int nFlag, char *pPacketizationPeriod,
                                            unsigned int *nLocate) TR104_NOEXCEPT;
/* Always 1; nLocate is not read. */
TR104_API int Tr104CodecSilenceSuppression(unsigned int nFlag, unsigned int *pSilenceSuppression,
                                           unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104CodecSilenceSuppressionH248(unsigned int nFlag, unsigned int *pSilenceSuppression,
                                               unsigned int *nLocate) TR104_NOEXCEPT;

/* ------------------------------------------------------ line codec list */
/* nLocate[2] is the line, 1 or 2; nLocate[3] the codec list entry, 1 to 5. */

/* The TR-069 name of the entry's position; get only, any protocol. */
TR104_API int Tr104LineCodecListType(unsigned int nFlag, char *pCodecType, unsigned int *nLocate) TR104_NOEXCEPT;
/* The bit rate of the entry's position; get only, any protocol. */
TR104_API int Tr104LineCodecListBitRate(unsigned int nFlag, unsigned int *pLineBitRate,
                                        unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListBitRateH248(unsigned int nFlag, unsigned int *pLineBitRate,
                                            unsigned int *nLocate) TR104_NOEXCEPT;

/* The entry's codec as TR-069 name; SIP (H.248 accepted without effect). */
TR104_API int Tr069LineCodecListCodecType(unsigned int nFlag, char *pCodecType, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListCodecTypeSip(unsigned int nFlag, char *pCodecType,
                                             unsigned int *nLocate) TR104_NOEXCEPT;

/* 0 or 1; SIP (H.248 accepted without effect). */
TR104_API int Tr104LineCodecListEnable(unsigned int nFlag, unsigned int *pLineCodecListEnable,
                                       unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListEnableSip(unsigned int nFlag, unsigned int *pLineCodecListEnable,
                                          unsigned int *nLocate) TR104_NOEXCEPT;

/* SIP 0 to 5, H.248 1 to 5. A SIP set is only kept in gCodecListUnit, where a
 * later codec or packetization set leaves it (a get answers it); the codec list
 * messages of the entry carry the entry number in the priority word. */
TR104_API int Tr104LineCodecListPriorityNumber(unsigned int nFlag, unsigned int *pLinePriorityNumber,
                                               unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListPriorityNumberSip(unsigned int nFlag, unsigned int *pCodecPriority,
                                                  unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListPriorityNumberH248(unsigned int nFlag, unsigned int *pLinePriorityNumber,
                                                   unsigned int *nLocate) TR104_NOEXCEPT;

/* Decimal text, 10 to 60 ms. */
TR104_API int Tr104LineCodecListPacketizationPeriod(unsigned int nFlag, char *pLinePacketizationPeriod,
                                                    unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListPacketizationPeriodSip(unsigned int nFlag, char *pLinePacketizationPeriod,
                                                       unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListPacketizationPeriodH248(unsigned int nFlag, char *pLinePacketizationPeriod,
                                                        unsigned int *nLocate) TR104_NOEXCEPT;

/* 0 or 1. */
TR104_API int Tr104LineCodecListSilenceSuppression(unsigned int nFlag, unsigned int *pLineSilenceSuppression,
                                                   unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListSilenceSuppressionSip(unsigned int nFlag, unsigned int *pLineSilenceSuppression,
                                                      unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListSilenceSuppressionH248(unsigned int nFlag, unsigned int *pLineSilenceSuppression,
                                                       unsigned int *nLocate) TR104_NOEXCEPT;

/* The codec of the line's DSP profile, as payload type. */
TR104_API int Tr104LineCodecSeletction(unsigned int nFlag, unsigned int *pLineCodecSeletction,
                                       unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecSeletctionSip(unsigned int nFlag, unsigned int *pLineCodecSeletction,
                                          unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecSeletctionH248(unsigned int nFlag, unsigned int *pLineCodecSeletction,
                                           unsigned int *nLocate) TR104_NOEXCEPT;

/* Six payload types (0xFFFFFFFF: none); set only, SIP only (a get answers 0). */
TR104_API int Tr104LineCodecList(unsigned int nFlag, unsigned int *pLineCodecList, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecListSip(unsigned int nFlag, unsigned int *pLineCodecList,
                                    unsigned int *nLocate) TR104_NOEXCEPT;

/* Copy the cached codec, or packetization period, of (line, entry) into the line's DSP profile. */
TR104_API int setPortProfileCodecSip(unsigned int unLine, unsigned int unIndex) TR104_NOEXCEPT;
TR104_API int setPortProfilePISip(unsigned int unLine, unsigned int unIndex) TR104_NOEXCEPT;

/* ------------------------------------------------- current codec status */
/* Get only; nLocate[2] is the line. Only SIP answers; the H.248 variants return 0
 * and leave the value as it was. */

/* pTransmitCodec, pReceiveCodec: at least 11 bytes. */
TR104_API int Tr104LineCurrTransmitCodec(unsigned int nFlag, char *pTransmitCodec, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitCodecSip(unsigned int nFlag, char *pTransmitCodec,
                                            unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitCodecH248(unsigned int nFlag, char *pTransmitCodec,
                                             unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveCodec(unsigned int nFlag, char *pReceiveCodec, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveCodecSip(unsigned int nFlag, char *pReceiveCodec,
                                           unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveCodecH248(unsigned int nFlag, char *pReceiveCodec,
                                            unsigned int *nLocate) TR104_NOEXCEPT;

/* Bit/s. */
TR104_API int Tr104LineCurrTransmitBitRate(unsigned int nFlag, unsigned int *pTransmitBitRate,
                                           unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitBitRateSip(unsigned int nFlag, unsigned int *pTransmitBitRate,
                                              unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitBitRateH248(unsigned int nFlag, unsigned int *pTransmitBitRate,
                                               unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveBitRate(unsigned int nFlag, unsigned int *pReceiveBitRate,
                                          unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveBitRateSip(unsigned int nFlag, unsigned int *pReceiveBitRate,
                                             unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveBitRateH248(unsigned int nFlag, unsigned int *pReceiveBitRate,
                                              unsigned int *nLocate) TR104_NOEXCEPT;

/* 0 or 1 as reported. */
TR104_API int Tr104LineCurrTransmitSilenceSuppression(unsigned int nFlag, unsigned int *pTransmitSilenceSuppression,
                                                      unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitSilenceSuppressionSip(unsigned int nFlag,
                                                         unsigned int *pTransmitSilenceSuppression,
                                                         unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitSilenceSuppressionH248(unsigned int nFlag,
                                                          unsigned int *pTransmitSilenceSuppression,
                                                          unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveSilenceSuppression(unsigned int nFlag, unsigned int *pReceiveSilenceSuppression,
                                                     unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveSilenceSuppressionSip(unsigned int nFlag, unsigned int *pReceiveSilenceSuppression,
                                                        unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrReceiveSilenceSuppressionH248(unsigned int nFlag,
                                                         unsigned int *pReceiveSilenceSuppression,
                                                         unsigned int *nLocate) TR104_NOEXCEPT;

/* ms. */
TR104_API int Tr104LineCurrTransmitPacketizationPeriod(unsigned int nFlag, unsigned int *pTransmitPacketizationPeriod,
                                                       unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitPacketizationPeriodSip(unsigned int nFlag,
                                                          unsigned int *pTransmitPacketizationPeriod,
                                                          unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCurrTransmitPacketizationPeriodH248(unsigned int nFlag,
                                                           unsigned int *pTransmitPacketizationPeriod,
                                                           unsigned int *nLocate) TR104_NOEXCEPT;

/* The current transmit codec as payload type (0 when none is known); any protocol. */
TR104_API int Tr104LineCodecUsed(unsigned int nFlag, unsigned int *pLineCodecUsed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecUsedSip(unsigned int nFlag, unsigned int *pLineCodecUsed,
                                    unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCodecUsedH248(unsigned int nFlag, unsigned int *pLineCodecUsed,
                                     unsigned int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
