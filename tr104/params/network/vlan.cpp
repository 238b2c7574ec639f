// The VLAN tags of signalling and media: for each, an S-tag and a C-tag with
// id, priority and type id. Each value is one piece of its half of the VLAN
// record, collected in the signalling or media VLAN slot and sent as one
// record; the change reports of the C-tag id and priority.
#include <cstdio>
#include <cstring>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/params/network/catalogue.hpp"
#include "tr104/params/network/piece.hpp"
#include "tr104/params/network/records.hpp"

namespace tr104::network {
namespace {

namespace cmd = tr104::cmd;
using tr104::VlanRecord;

constexpr unsigned short kAllVlanPieces = 0x3F;

// The six fields of a half, by slot bit, as offsets in the signalling half; the media half lies
// kMediaShift bytes further.
struct VlanPart {
    std::size_t offset;
    std::size_t size;
};
constexpr VlanPart kParts[6] = {
    {offsetof(VlanRecord, usSigCVlanId), sizeof(VlanRecord::usSigCVlanId)},
    {offsetof(VlanRecord, ucSigCPriority), sizeof(VlanRecord::ucSigCPriority)},
    {offsetof(VlanRecord, ulSigCTypeId), sizeof(VlanRecord::ulSigCTypeId)},
    {offsetof(VlanRecord, usSigSVlanId), sizeof(VlanRecord::usSigSVlanId)},
    {offsetof(VlanRecord, ucSigSPriority), sizeof(VlanRecord::ucSigSPriority)},
    {offsetof(VlanRecord, ulSigSTypeId), sizeof(VlanRecord::ulSigSTypeId)},
};
constexpr std::size_t kMediaShift = offsetof(VlanRecord, ulRtpSTypeId) - offsetof(VlanRecord, ulSigSTypeId);
static_assert(offsetof(VlanRecord, usRtpCVlanId) == offsetof(VlanRecord, usSigCVlanId) + kMediaShift);
static_assert(offsetof(VlanRecord, ucRtpCPriority) == offsetof(VlanRecord, ucSigCPriority) + kMediaShift);
static_assert(offsetof(VlanRecord, ulRtpCTypeId) == offsetof(VlanRecord, ulSigCTypeId) + kMediaShift);
static_assert(offsetof(VlanRecord, usRtpSVlanId) == offsetof(VlanRecord, usSigSVlanId) + kMediaShift);
static_assert(offsetof(VlanRecord, ucRtpSPriority) == offsetof(VlanRecord, ucSigSPriority) + kMediaShift);

struct VlanHalf {
    const char* fn;
    unsigned slot;
    std::uint8_t selector;
    std::size_t shift;
    const char* getFail;
    const char* sendFail;
};
constexpr VlanHalf kSignalling{"setSipVlanParam", core::kSlotSipVlan, 1, 0, "get sip vlan param failed.\n",
                               "SET_SIP_VLAN_ID msg snd failed.\n"};
constexpr VlanHalf kMedia{"setRtpVlanParam", core::kSlotRtpVlan, 2, kMediaShift, "get rtp vlan param failed.\n",
                          "SET_RTP_VLAN_ID msg snd failed.\n"};

void copyPart(VlanRecord& to, const VlanRecord& from, const VlanPart& part, std::size_t shift) noexcept {
    std::memcpy(reinterpret_cast<unsigned char*>(&to) + part.offset + shift,
                reinterpret_cast<const unsigned char*>(&from) + part.offset + shift, part.size);
}

// A half's slot handler: the six values collected, or the current record with those that came.
int sendVlanHalf(const VlanHalf& half, IoSemMsgPara* ctx, const unsigned char* buffer) noexcept {
    if (ctx == nullptr || buffer == nullptr) return kFailed;
    std::lock_guard<core::SlotMutex> lock(core::slotMutex(half.slot));
    const unsigned have = gTr104CfgParamInfo[half.slot].CfgFlag & kAllVlanPieces;
    VlanRecord pending;
    std::memcpy(&pending, buffer, sizeof pending);
    VlanRecord rec = zeroed<VlanRecord>();
    if (have != kAllVlanPieces) {
        if (fetch(half.fn, rec, cmd::GET_VLAN_ID, half.getFail) != kOk) return kFailed;
    } else if (half.selector == kSignalling.selector) {
        TR104_DEBUG(half.fn, ">>>>>>>2  Tr104SipVlanId type =%d sigSvid=%d sigScos=%d\r\n", pending.ucSelector,
                    pending.usSigSVlanId, pending.ucSigSPriority);
    }
    for (unsigned bit = 0; bit < 6; ++bit)
        if (have & (1u << bit)) copyPart(rec, pending, kParts[bit], half.shift);
    rec.ucSelector = half.selector;
    return sendThrough(half.fn, ctx, rec, cmd::SET_SIP_VLAN_ID, half.sendFail);
}

// Before the signalling C-tag id completes the record.
void tellSVlanId(Caller fn, const unsigned char* buffer) noexcept {
    VlanRecord pending;
    std::memcpy(&pending, buffer, sizeof pending);
    debug(fn, Format<u32>(">>>>>>>Tr104SipVlanId pSetNgnVlanParam->sigSvid=%d\r\n"), u32{pending.usSigSVlanId});
}

// The C-tag id and priority of a half, as the voice process reports them, for the TR-069 agent.
void reportVlan(const VoiceModuleMsg* msg, std::uint16_t VlanRecord::*id, std::uint8_t VlanRecord::*priority,
                const char* idName, const char* priorityName) noexcept {
    if (msg == nullptr) return;
    const VlanRecord rec = notifiedRecord<VlanRecord>(msg);
    char idText[12];
    char priorityText[12];
    std::snprintf(idText, sizeof idText, "%d", static_cast<int>(rec.*id));
    std::snprintf(priorityText, sizeof priorityText, "%d", static_cast<int>(rec.*priority));
    ChangeReport<2> report;
    report.add(idName, idText);
    report.add(priorityName, priorityText);
    report.send();
}

}  // namespace
}  // namespace tr104::network

namespace tr104::rows {
namespace {
using namespace tr104::network;
using tr104::VlanRecord;
using kinds::Number;
namespace cmd = tr104::cmd;

constexpr unsigned kSip = core::kSlotSipVlan;
constexpr unsigned kRtp = core::kSlotRtpVlan;
constexpr u32 kGet = cmd::GET_VLAN_ID;
// Ids outside 1 to 4096, and 4095, are sent as 0; type ids outside 1 to 65535 too; a signalling
// priority outside 1 to 7 is sent as 0, a media priority outside 0 to 7 is refused.
constexpr KeptOrZero kId{1, 4096, 4095};
constexpr KeptOrZero kTypeId{1, 65535};
constexpr KeptOrZero kSigPriority{1, 7};
constexpr Number kRtpPriority{0, 7};

constexpr const char* kSipFail = "setSipVlanParam failed.\n";
constexpr const char* kRtpFail = "setRtpVlanParam failed.\n";
}  // namespace

struct Tr104SipVlanId {
    static constexpr SlotPiece<&VlanRecord::usSigCVlanId, KeptOrZero> common{
        "pSipVlanId", kSip, 0, 1, kGet, kId,
        {.entry = "nFlag[%d], *pSipVlanId[%d]\n", .entryOnSetOnly = true, .getFail = "get sip vlan id error\n",
         .handlerFail = kSipFail, .completing = tellSVlanId}};
};
struct Tr104SipVlanPriority {
    static constexpr SlotPiece<&VlanRecord::ucSigCPriority, KeptOrZero> common{
        "pSipVlanPriority", kSip, 1, 1, kGet, kSigPriority,
        {.entry = " nFlag =[%d], *pSipVlanPriority= [%d]\n", .getFail = "get sip vlan priority error\n",
         .trace = "get sip vlan priority [%d]\n", .handlerFail = kSipFail}};
};
struct Tr104SipVlanTypeId {
    static constexpr SlotPiece<&VlanRecord::ulSigCTypeId, KeptOrZero> common{
        "pSipVlanTypeId", kSip, 2, 1, kGet, kTypeId,
        {.entry = " nFlag =[%d], *pSipVlanTypeId= [%d]\n", .getFail = "get sip vlan type error\n",
         .trace = "get sip vlan type [%d]\n", .handlerFail = kSipFail}};
};
struct Tr104SipSVlanId {
    static constexpr SlotPiece<&VlanRecord::usSigSVlanId, KeptOrZero> common{
        "pSipSVlanId", kSip, 3, 1, kGet, kId,
        {.entry = "nFlag[%d], *pSipSVlanId[%d]\n", .entryOnSetOnly = true, .getFail = "get sip svlan id error\n",
         .handlerFail = kSipFail}};
};
struct Tr104SipSVlanPriority {
    static constexpr SlotPiece<&VlanRecord::ucSigSPriority, KeptOrZero> common{
        "pSipSVlanPriority", kSip, 4, 1, kGet, kSigPriority,
        {.entry = " nFlag =[%d], *pSipSVlanPriority= [%d]\n", .getFail = "get sip svlan priority error\n",
         .trace = "get sip svlan priority [%d]\n", .handlerFail = kSipFail}};
};
struct Tr104SipSVlanTypeId {
    static constexpr SlotPiece<&VlanRecord::ulSigSTypeId, KeptOrZero> common{
        "pSipSVlanTypeId", kSip, 5, 1, kGet, kTypeId,
        {.entry = " nFlag =[%d], *pSipSVlanTypeId= [%d]\n", .getFail = "get sip svlan type id error\n",
         .trace = "get sip svlan type id [%d]\n", .handlerFail = "setSipSVlanParam failed.\n"}};
};
struct Tr104RtpVlanId {
    static constexpr SlotPiece<&VlanRecord::usRtpCVlanId, KeptOrZero> common{
        "pRtpVlanId", kRtp, 0, 2, kGet, kId,
        {.entry = " nFlag =[%d], *pRtpVlanId= [%d]\n", .getFail = "get rtp vlan id error\n",
         .trace = "get rtp vlan id [%d]\n", .handlerFail = kRtpFail}};
};
struct Tr104RtpVlanPriority {
    static constexpr SlotPiece<&VlanRecord::ucRtpCPriority, Number> common{
        "pRtpVlanPriority", kRtp, 1, 2, kGet, kRtpPriority,
        {.entry = " nFlag [%d], *pRtpVlanPriority[%d] \n", .getFail = "get rtp vlan priority error\n",
         .trace = "get rtp vlan priority [%d]\n", .badValue = "param error, pRtpVlanPriority[%d] is error\n",
         .handlerFail = kRtpFail}};
};
struct Tr104RtpVlanTypeId {
    static constexpr SlotPiece<&VlanRecord::ulRtpCTypeId, KeptOrZero> common{
        "pRtpVlanTypeId", kRtp, 2, 2, kGet, kTypeId,
        {.entry = " nFlag =[%d], *pRtpVlanTypeId= [%d]\n", .getFail = "get rtp vlan type id error\n",
         .trace = "get rtp vlan type id [%d]\n", .handlerFail = kRtpFail}};
};
struct Tr104RtpSVlanId {
    static constexpr SlotPiece<&VlanRecord::usRtpSVlanId, KeptOrZero> common{
        "pRtpSVlanId", kRtp, 3, 2, kGet, kId,
        {.entry = " nFlag =[%d], *pRtpSVlanId= [%d]\n", .getFail = "get rtp svlan id error\n",
         .trace = "get rtp svlan id [%d]\n", .handlerFail = kRtpFail}};
};
struct Tr104RtpSVlanPriority {
    static constexpr SlotPiece<&VlanRecord::ucRtpSPriority, Number> common{
        "pRtpSVlanPriority", kRtp, 4, 2, kGet, kRtpPriority,
        {.entry = " nFlag [%d], *pRtpSVlanPriority[%d] \n", .getFail = "get rtp svlan priority error\n",
         .trace = "get rtp svlan priority [%d]\n", .badValue = "param error, pRtpSVlanPriority[%d] is error\n",
         .handlerFail = kRtpFail}};
};
struct Tr104RtpSVlanTypeId {
    static constexpr SlotPiece<&VlanRecord::ulRtpSTypeId, KeptOrZero> common{
        "pRtpSVlanTypeId", kRtp, 5, 2, kGet, kTypeId,
        {.entry = " nFlag =[%d], *pRtpSVlanTypeId= [%d]\n", .getFail = "get rtp svlan type id error\n",
         .trace = "get rtp svlan type id [%d]\n", .handlerFail = kRtpFail}};
};

}  // namespace tr104::rows

TR104_CATALOGUE_NETWORK_VLAN(TR104_BIND)

using namespace tr104::network;

extern "C" TR104_API int setSipVlanParam(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendVlanHalf(kSignalling, pIoSemMsgPara, pParamBuffer);
}

extern "C" TR104_API int setRtpVlanParam(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendVlanHalf(kMedia, pIoSemMsgPara, pParamBuffer);
}

#define TR104_PROFILE_VLAN "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1."

extern "C" TR104_API void Tr104SipVlanParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    reportVlan(pVoiceModuleMsg, &tr104::VlanRecord::usSigCVlanId, &tr104::VlanRecord::ucSigCPriority,
               TR104_PROFILE_VLAN "SIP.VLANIDMark", TR104_PROFILE_VLAN "SIP.EthernetPriorityMark");
}

extern "C" TR104_API void Tr104RtpVlanParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    reportVlan(pVoiceModuleMsg, &tr104::VlanRecord::usRtpCVlanId, &tr104::VlanRecord::ucRtpCPriority,
               TR104_PROFILE_VLAN "RTP.VLANIDMark", TR104_PROFILE_VLAN "RTP.EthernetPriorityMark");
}
