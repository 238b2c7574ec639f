// The operator's extension settings of the SIP user agent: the advance
// configuration (JING character mode, caller ID from a header field, codec and
// payload-type priority) and the fax configuration (process mode, T.38 SDP
// type and the fax-time switches), whose rows are in rows.hpp; each line's PBX
// dialling, the prompt tone of an unregistered line, the flash-only switches,
// the maximum wait delay and the voice server type. SIP only, except that the
// maximum wait delay is accepted without effect under H.248.
#include "tr104/kinds/bind.hpp"
#include "tr104/params/sip_agent/catalogue.hpp"
#include "tr104/params/sip_agent/rows.hpp"

namespace tr104::param {

// The PBX record carries its line in its second word.
template <>
struct RecordLine<tr104::SipPbxRecord> {
    static void put(tr104::SipPbxRecord& rec, u32 line) noexcept { rec.nLine = line; }
    static u32 get(const tr104::SipPbxRecord& rec) noexcept { return rec.nLine; }
};

}  // namespace tr104::param

namespace tr104::rows {

namespace {

constexpr kinds::Commands kPbx{cmd::GET_PBX_DAILING_ID, cmd::SET_PBX_DAILING_ID};
using PbxMask = kinds::Preset<&SipPbxRecord::nConfigMask>;

}  // namespace

// ------------------------------------------------------------ PBX dialling

// The line is tested before the value pointer.
struct Tr104PbxDailingFlag {
    static constexpr sip_agent::LineFirst<kinds::Field<&SipPbxRecord::nPbxDailingFlag, kinds::Number, PbxMask>> sip{
        {"pPbxDailingFlag", kinds::kLineOneOrTwo, kPbx, sip_agent::kWordFlag,
         {.getFail = {"get PbxDailingFlag error \n"},
          .badValue = {"param error, pPbxDailingFlag [%d] is error\n", kinds::With::Value},
          .sendFail = {"CONFIG_FLAG_PBX_FLAG msg snd failed.\n"}},
         {.value = CONFIG_FLAG_PBX_FLAG}}};
};
// At most 8 characters of the caller's text go out, terminated within the 9 bytes; a get hands on
// the same, terminated, even when the voice process filled all nine.
struct Tr104PbxDailingNum {
    static constexpr sip_agent::LineFirst<kinds::Field<&SipPbxRecord::aPbxDailingNum, kinds::CutText, PbxMask>> sip{
        {"pPbxDailingNum", kinds::kLineOneOrTwo, kPbx, {},
         {.getFail = {"get pPbxDailingNum error \n"}, .sendFail = {"CONFIG_FLAG_PBX_NUM msg snd failed.\n"}},
         {.value = CONFIG_FLAG_PBX_NUM}}};
};

// --------------------------------------------------- values of their own

// The caller's byte or word is the whole record both ways; any value goes.
struct Tr104PromptToneOfNoReg {
    static constexpr sip_agent::Exchanged<unsigned char> sip{"pPromptToneOfNoReg",
                                                         {cmd::GET_PROMPT_TONE_FLAG, cmd::SET_PROMPT_TONE_FLAG},
                                                         "get PromptToneOfNoReg error \n",
                                                         "SET_PROMPT_TONE_FLAG msg snd failed.\n"};
};
struct Tr104CallWaitingOnlyFlash {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{
        "pCallWaitingOnlyFlashFlag", {cmd::GET_CALL_WAIT_ONLY_FLASH, cmd::SET_CALL_WAIT_ONLY_FLASH},
        "get pCallWaitingOnlyFlashFlag error \n", "SET_CALL_WAIT_ONLY_FLASH msg snd failed.\n"};
};
struct Tr104CallConferenceOnlyFlash {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{
        "pCallConferenceOnlyFlashFlag", {cmd::GET_CALL_CONFERENCE_ONLY_FLASH, cmd::SET_CALL_CONFERENCE_ONLY_FLASH},
        "get pCallConferenceOnlyFlashFlag error \n", "SET_CALL_CONFERENCE_ONLY_FLASH msg snd failed.\n"};
};
struct Tr104MaxWaitDelay {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{
        "pMaxWaitDelay", {cmd::GET_MWD_ID, cmd::SET_MWD_ID}, "get MaxWaitDelay error \n", "SET_MWD_ID msg snd failed.\n"};
};
// The send failure names another command: the line is the system's own.
struct Tr104VoiceSeverType {
    static constexpr sip_agent::Exchanged<std::uint32_t> sip{
        "pVoiceSeverType", {cmd::GET_VOICE_SERVER_TYPE_ID, cmd::SET_VOICE_SERVER_TYPE_ID},
        "get pVoiceSeverType error \n", "SET_FAX_NAGOTIATION_ENABLE_ID msg snd failed.\n"};
};

}  // namespace tr104::rows

TR104_CATALOGUE_SIP_EXTENSIONS(TR104_BIND)
