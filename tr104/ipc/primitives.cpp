// The parameter access primitives: a get of a value block by command id, a get
// of a text, and the generic typed commands with their two small tables.
#include <cstdio>
#include <cstring>

#include "tr104/ipc/wire.hpp"
#include "tr104/util/debug.hpp"

namespace {

constexpr unsigned kFirstParamCmd = 1;
// Ids run from 1 to 0x4FFE here and from 0x5001 to 0x5FFE for typed commands, so no id passes both
// checks; 0x4FFF and 0x5000 pass neither.
constexpr unsigned kLastParamCmd = 0x4FFE;
constexpr unsigned kFirstTypedCmd = 0x5001;
constexpr unsigned kTypedCmdCount = 4094;
// A typed command record: six words of header, then the value.
constexpr unsigned kTypedValueOffset = 24;

constexpr bool isParamCmd(unsigned id) { return id >= kFirstParamCmd && id <= kLastParamCmd; }

// Meaningful only after an exchange that waited: msgSndAndRcvSem then overwrites cmd_type and cmd
// with the reply's. Without a reply cmd_type keeps the request's value, normally a module number,
// and none of those equals kReplyType.
bool goodReply(const IoSemMsgPara& ctx, unsigned cmdId) {
    return ctx.cmd_type == tr104::wire::kReplyType && ctx.cmd == cmdId;
}

}  // namespace

extern "C" {

const Tr104CmdInfo gVoiceTr104CmdInfo[2] = {
    {0x5001, 1, 5, 1, 0},
    {0x5002, 1, 5, 0, 0},
};

// A size of -1 marks a type that cannot be used, and 0 leaves the size to the caller.
const Tr104DataTypeInfo gVoiceGenaralDataTypeInfo[7] = {
    {0, -1}, {1, 1}, {2, 1}, {3, 4}, {4, 4}, {5, 4}, {6, 0},
};

// pCfgBuffer goes both ways: its bytes are sent as the request, and the reply replaces them only
// after every check has passed, so a failed get leaves them as they were. A good get leaves the
// reply's type in cmd_type, which a caller reusing the context must set again before the next
// request.
TR104_API int CfgPreHandleGetParam(IoSemMsgPara* pIoMsgParam, void* pCfgBuffer, unsigned int unCfgBufferLen,
                                   unsigned int nCmdId) noexcept {
    static constexpr const char* fn = "CfgPreHandleGetParam";
    if (pIoMsgParam == nullptr || pCfgBuffer == nullptr) {
        std::printf("[%s,%d]: pIoMsgParam or pCfgBuffer is null!\n", fn, __LINE__);
        return -1;
    }
    if (!isParamCmd(nCmdId)) {
        std::printf("[%s,%d]: nCmdId=0x%x\n", fn, __LINE__, nCmdId);
        return -1;
    }
    if (unCfgBufferLen == 0) {
        std::printf("[%s,%d]: unCfgBufferLen=0\n", fn, __LINE__);
        return -1;
    }
    pIoMsgParam->cmd = nCmdId;
    // The longest block accepted is one byte short of the payload: 2047 passes, 2048 is refused.
    if (unCfgBufferLen >= tr104::wire::kPayloadSize) {
        std::printf("[%s,%d]: unCfgBufferLen=%d\n", fn, __LINE__, unCfgBufferLen);
        return -1;
    }
    std::memcpy(pIoMsgParam->aRequest, pCfgBuffer, unCfgBufferLen);
    // Success returns the received byte count, not 0, so only -1 may be taken as failure.
    if (msgSndAndRcvSem(pIoMsgParam, 0) == -1) {
        std::printf("[%s,%d]: msgSndAndRcvSem() err!\n", fn, __LINE__);
        return -1;
    }
    if (!goodReply(*pIoMsgParam, nCmdId)) {
        std::printf("[%s,%d]: err, cmd_type=%d, nCmdId=0x%x, cmd=0x%x\n", fn, __LINE__, pIoMsgParam->cmd_type,
                    nCmdId, pIoMsgParam->cmd);
        return -1;
    }
    std::memcpy(pCfgBuffer, pIoMsgParam->aReply, unCfgBufferLen);
    return 0;
}

// aRequest is sent as the caller left it, so whatever the request needs must be in there before
// the call.
TR104_API int CfgPreHandleGetStringParam(IoSemMsgPara* pIoMsgParam, char* pDest, unsigned int unLength,
                                         int nCmdId) noexcept {
    if (pIoMsgParam == nullptr || pDest == nullptr || unLength == 0) return -1;
    const auto id = static_cast<unsigned>(nCmdId);
    if (nCmdId < 0 || !isParamCmd(id)) return -1;
    // A longer destination is cut down rather than refused, which keeps strncpy from reading past
    // aReply.
    if (unLength > tr104::wire::kPayloadSize) unLength = tr104::wire::kPayloadSize;
    pIoMsgParam->cmd = id;
    if (msgSndAndRcvSem(pIoMsgParam, 0) == -1) return -1;
    if (!goodReply(*pIoMsgParam, id)) return -1;
    const auto* reply = reinterpret_cast<const char*>(pIoMsgParam->aReply);
    std::strncpy(pDest, reply, unLength);
    return 0;
}

// Returns -2 for arguments refused before anything is sent and -1 once the exchange fails.
// unNoWait must be 0 or 1, since msgSndAndRcvSem rejects larger values.
TR104_API int tr104MsgSndAndWaitIfNeedResponse(unsigned int eCmdId, void* pCfgBuffer, unsigned int unCfgBufferLen,
                                               unsigned int unNoWait) noexcept {
    static constexpr const char* fn = "tr104MsgSndAndWaitIfNeedResponse";
    if (pCfgBuffer == nullptr) {
        TR104_DEBUG(fn, "pCfgBuffer is null!\n");
        return -2;
    }
    // One unsigned comparison covers both ends: 0x5000 wraps to 0xFFFFFFFF and is refused, while
    // 0x5FFE gives 4093 and passes.
    if (eCmdId - kFirstTypedCmd >= kTypedCmdCount) {
        TR104_DEBUG(fn, "eCmdId(%d) out of range!\n", eCmdId);
        return -2;
    }
    if (unCfgBufferLen == 0) {
        TR104_DEBUG(fn, "unCfgBufferLen is 0!\n");
        return -2;
    }
    if (unCfgBufferLen > tr104::wire::kPayloadSize) {
        TR104_DEBUG(fn, "unCfgBufferLen(%u) is too long!\n", unCfgBufferLen);
        return -2;
    }
    IoSemMsgPara ctx;
    if (tr104MsgConstruct(&ctx) != 0) {
        TR104_DEBUG(fn, "construct msg fail!\n");
        return -1;
    }
    ctx.cmd_type = gCurrentModule;
    ctx.cmd = eCmdId;
    std::memcpy(ctx.aRequest, pCfgBuffer, unCfgBufferLen);
    if (msgSndAndRcvSem(&ctx, unNoWait) == -1) {
        TR104_DEBUG(fn, "msg(module=%d cmd=%d) snd failed.\n", gCurrentModule, eCmdId);
        return -1;
    }
    TR104_DEBUG(fn, "send msg OK!\n");
    // Must come before goodReply: without waiting, ctx still holds the request's own type and
    // would fail that check.
    if (unNoWait != 0) return 0;
    if (!goodReply(ctx, eCmdId)) return -1;
    TR104_DEBUG(fn, "send msg OK and recv a response(cmd=%d)!\n", eCmdId);
    std::memcpy(pCfgBuffer, ctx.aReply, unCfgBufferLen);
    return 0;
}

// An unknown type gives the same -1 as type 0.
TR104_API int tr104GetVoiceGeneralDataType(unsigned int unDataType) noexcept {
    for (const auto& row : gVoiceGenaralDataTypeInfo)
        if (row.unDataType == unDataType) return row.nSize;
    return -1;
}

// Sends a six-word header followed by the value. For command 0x5001, port 2, parameter 1 and a
// four-byte type, the words are 0x5001, 2, 1, 1, 1, 4 and the value fills bytes 24 to 27.
TR104_API int Tr104SetSimplyDataType(unsigned int eCmdId, unsigned int unParamId, unsigned int unPortNo, int nSize,
                                     const void* pValue) noexcept {
    static constexpr const char* fn = "Tr104SetSimplyDataType";
    if (unPortNo >= 3) {
        TR104_DEBUG(fn, "port no error(%d).\n", unPortNo);
        return -2;
    }
    const Tr104CmdInfo* row = nullptr;
    for (const auto& r : gVoiceTr104CmdInfo)
        if (r.unCmdId == eCmdId && r.unParamId == unParamId) {
            row = &r;
            break;
        }
    if (row == nullptr || row->unDataType == 0) {
        TR104_DEBUG(fn, "do not find datatype by cmdid(%d) and paramid(%u).\n", eCmdId, unParamId);
        return -2;
    }
    int size = tr104GetVoiceGeneralDataType(row->unDataType);
    if (size == -1) {
        TR104_DEBUG(fn, "do not find data buffer size by datatype(%d).\n", row->unDataType);
        return -2;
    }
    // nSize counts only for types without a fixed size; otherwise it is ignored.
    if (size == 0) {
        if (nSize < 1) {
            TR104_DEBUG(fn, "data buffer size <= 0(%d).\n", nSize);
            return -2;
        }
        size = nSize;
    }
    unsigned char record[tr104::wire::kPayloadSize] = {};
    const std::uint32_t header[6] = {eCmdId, unPortNo, unParamId, 1, unParamId, static_cast<std::uint32_t>(size)};
    std::memcpy(record, header, sizeof header);
    // Only a row sent without waiting carries a value; for a waiting row pValue is not looked at
    // and the bytes after the header stay zero.
    if (row->unNoWait != 0) {
        // The header leaves 2048 - 24 = 2024 bytes: a size of 2024 passes, 2025 is refused.
        if (size >= static_cast<int>(tr104::wire::kPayloadSize - kTypedValueOffset) + 1) {
            TR104_DEBUG(fn, "param value too long(size=%d).\n", size);
            return -2;
        }
        if (pValue == nullptr) {
            TR104_DEBUG(fn, "pValue is null!\n");
            return -2;
        }
        std::memcpy(record + kTypedValueOffset, pValue, static_cast<std::size_t>(size));
    }
    return tr104MsgSndAndWaitIfNeedResponse(eCmdId, record, sizeof record, row->unNoWait);
}

}  // extern "C"
