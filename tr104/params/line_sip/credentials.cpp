// The texts that identify a SIP line: its directory number and URI, sent at
// once, and its user name and password, collected in the shared credentials
// slot and sent together by its handler; the combined user name set of the
// TR-069 agent; and the notifications of a changed number or changed
// credentials. A password is never printed.
#include <cstring>

#include "tr104/params/line_sip/server_records.hpp"

namespace tr104::param {
namespace {

using namespace tr104::core;

constexpr u32 kSetAuth = 0x40cd;  // SET_USER_AUTHOR_ID
constexpr u32 kGetAuth = 0x40ce;

// The pieces of the credentials slot; the record is complete with both.
constexpr unsigned short kUserNamePiece = 1;
constexpr unsigned short kPasswordPiece = 2;
constexpr unsigned short kBothCredentials = kUserNamePiece | kPasswordPiece;

using LineTextField = char (SipLineRecord::*)[66];

// A text of the line record. A get asks for it with the line number; a set either sends it at once
// with its own command or, for a credential, stores it in the credentials slot.
struct LineText {
    const char* arg;
    LineTextField field;
    u32 getCmd;
    u32 setCmd;            // 0: a credential, collected in the credentials slot
    unsigned short piece;  // its bit there
    const char* getFail;   // with the line
    const char* trace;     // with the line and the text; none for a secret
    const char* tooLong;
    const char* sendFail;  // with the line
};

// A credential of one line goes into the shared slot. What another line left waiting there goes out
// first, under its own line, so that the pieces of the two lines never mix.
int storeCredential(const LineText& row, u32 line, const char* value) noexcept {
    return storePiece(kSlotLineAuth, row.piece, [&](unsigned char* buffer) {
        SipLineRecord pending;
        std::memcpy(&pending, buffer, sizeof pending);
        if (gTr104CfgParamInfo[kSlotLineAuth].CfgFlag != 0 && pending.nPort != line) {
            (void)sendPendingLocked(kSlotLineAuth);
            std::memcpy(&pending, buffer, sizeof pending);
        }
        pending.nPort = line;
        putText(pending.*row.field, value);
        std::memcpy(buffer, &pending, sizeof pending);
    });
}

int lineText(const LineText& row, const char* fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    TR104_DEBUG(fn, "nFlag[%d], nLocate[2]=%d\n", nFlag, line);
    if (nFlag == kGet) {
        SipLineRecord rec = zeroed<SipLineRecord>();
        rec.nPort = line;
        if (fetch(fn, rec, row.getCmd, nullptr) != kOk) {
            sayf(fn, row.getFail, line);
            return kFailed;
        }
        takeText(value, rec.*row.field);
        sayf(fn, row.trace, line, value);
        return kOk;
    }
    if (nFlag == kSet) {
        if (textTooLong(value, kTextMax)) {
            say(fn, row.tooLong);
            return kBadArgument;
        }
        if (row.setCmd == 0) return storeCredential(row, line, value);
        SipLineRecord rec = zeroed<SipLineRecord>();
        rec.nPort = line;
        putText(rec.*row.field, value);
        if (send(fn, rec, row.setCmd, nullptr) != kOk) {
            sayf(fn, row.sendFail, line);
            return kFailed;
        }
        return kOk;
    }
    return badFlag(fn, nFlag);
}

constexpr LineText kTelNum{"pTelNum", &SipLineRecord::aTextValue, 0x40c7, 0x40c6, 0,
                           "get line[%d] tel num failed.\n", "get line [%d], TelNum[%s]\n",
                           "param error, line tel num len too long\n", "set line[%d] tel num msg snd failed.\n"};
constexpr LineText kLineUri{"pLineURI", &SipLineRecord::aTextValue, 0x40d1, 0x40d0, 0,
                            "get line[%d] URI failed.\n", "get line[%d] URI [%s].\n",
                            "param error, line URI len too long\n", "set line[%d] URI msg snd failed.\n"};
constexpr LineText kUserName{"pLineAuthUserName", &SipLineRecord::aAuthUserName, kGetAuth, 0, kUserNamePiece,
                             "get line[%d] authentication user name failed.\n",
                             "get line[%d] authentication user name [%s].\n",
                             "param error, line auth name len too long\n", nullptr};
constexpr LineText kPassword{"pLineAuthPassword", &SipLineRecord::aAuthPassword, kGetAuth, 0, kPasswordPiece,
                             "get line[%d] authentication password failed.\n", nullptr,
                             "param error, line auth pwd len too long\n", nullptr};

// ------------------------------------------------------------- handler

int sendCredentials(const char* fn, IoSemMsgPara* ctx, unsigned char* buffer) noexcept {
    if (ctx == nullptr || buffer == nullptr) return kFailed;
    SipLineRecord rec;
    const bool complete = completePending(
        fn, kSlotLineAuth, kBothCredentials, buffer, kGetAuth, rec,
        [](SipLineRecord& ask, const SipLineRecord& pending) { ask.nPort = pending.nPort; },
        [](SipLineRecord& r, const SipLineRecord& pending, unsigned short have) {
            // Only the line and its credentials go out, each terminated within its field.
            const TextOf user((have & kUserNamePiece) != 0 ? pending.aAuthUserName : r.aAuthUserName);
            const TextOf password((have & kPasswordPiece) != 0 ? pending.aAuthPassword : r.aAuthPassword);
            r = zeroed<SipLineRecord>();
            r.nPort = pending.nPort;
            putText(r.aAuthUserName, user.text);
            putText(r.aAuthPassword, password.text);
        });
    if (!complete) {
        SipLineRecord pending;
        std::memcpy(&pending, buffer, sizeof pending);
        sayf(fn, "get line[%d] authentication cfg failed.\n", pending.nPort);
        return kFailed;
    }
    return sendThrough(fn, ctx, rec, kSetAuth, "SET_USER_AUTHOR_ID msg snd failed.\n");
}

// --------------------------------------------------- combined user name set

// The TR-069 agent's user name set: a line without a directory number also takes the user name as
// its URI; when the user name then cannot be set, the URI is emptied again.
int userNameAndUri(const char* fn, u32 nFlag, char* value, u32* nLocate) noexcept {
    if (valueMissing(fn, value, kUserName.arg)) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kSet) {
        TR104_DEBUG(fn, "param error, nFlag=%d\n", nFlag);
        return kBadArgument;
    }
    char number[sizeof SipLineRecord::aTextValue];
    const bool numberRead = Tr104LineTelNumSip(kGet, number, nLocate) == kOk;
    if (!numberRead) say(fn, "Tr104LineTelNumSip get uri error\n");
    if (!numberRead || number[0] != '\0') {
        if (Tr104LineAuthUserNameSip(kSet, value, nLocate) == kOk) return kOk;
        say(fn, "set AuthUserName error\n");
        return kFailed;
    }
    if (Tr104LineURISip(kSet, value, nLocate) != kOk) {
        say(fn, "set URI error\n");
        return kFailed;
    }
    if (Tr104LineAuthUserNameSip(kSet, value, nLocate) == kOk) return kOk;
    char empty[] = "";
    (void)Tr104LineURISip(kSet, empty, nLocate);
    say(fn, "set URI ok, set AuthUserName error\n");
    return kFailed;
}

// ---------------------------------------------------------- notifications

#define TR104_LINE_PATH(n) TR104_VOICE_PROFILE_PATH "Line." #n "."

// A directory number whose port is neither line has no parameter name and is not passed on.
void notifyDirectoryNumber(const VoiceModuleMsg* msg) noexcept {
    static constexpr const char* kNames[] = {TR104_LINE_PATH(1) "DirectoryNumber", TR104_LINE_PATH(2) "DirectoryNumber"};
    if (msg == nullptr) return;
    const auto rec = notifiedRecord<SipLineRecord>(msg);
    if (rec.nPort != 1 && rec.nPort != 2) return;
    ChangeReport<1> report;
    report.add(kNames[rec.nPort - 1], TextOf(rec.aTextValue).text);
    report.send();
}

// Credentials of port 1 are line 1's, of any other port line 2's. The password goes to the TR-069
// agent, never into a debug line.
void notifyCredentials(const VoiceModuleMsg* msg) noexcept {
    static constexpr const char* kNames[2][2] = {
        {TR104_LINE_PATH(1) "SIP.AuthUserName", TR104_LINE_PATH(1) "SIP.AuthPassword"},
        {TR104_LINE_PATH(2) "SIP.AuthUserName", TR104_LINE_PATH(2) "SIP.AuthPassword"}};
    if (msg == nullptr) return;
    const auto rec = notifiedRecord<SipLineRecord>(msg);
    const auto& names = kNames[rec.nPort == 1 ? 0 : 1];
    ChangeReport<2> report;
    report.add(names[0], TextOf(rec.aAuthUserName).text);
    report.add(names[1], TextOf(rec.aAuthPassword).text);
    report.send();
}

// ---------------------------------------------------- physical reference

constexpr std::size_t kReferenceSize = sizeof(Tr104PhyReference);

// What identifies a line to the voice process: its directory number and its credentials.
struct Identity {
    char number[66];
    char userName[66];
    char password[66];
};

using LineAccess = int (*)(unsigned int, char*, unsigned int*) noexcept;
struct IdentityPart {
    LineAccess access;
    char (Identity::*text)[66];
    const char* getStep;
    const char* setStep;
};

constexpr IdentityPart kIdentityParts[] = {
    {Tr104LineTelNumSip, &Identity::number, "get number", "set phone number"},
    {Tr104LineAuthUserNameSip, &Identity::userName, "get auth-name", "set auth-name"},
    {Tr104LineAuthPasswordSip, &Identity::password, "get auth-password", "set auth-password"},
};

// Numbers that the two lines hold for a moment, so that no number is held by both at once.
constexpr const char* kPlaceholderNumbers[] = {"*#zishd", "*#kvzmc"};

// One request of the exchange, with its debug line; true when it succeeded.
bool identityStep(const char* fn, u32 line, const char* step, LineAccess access, u32 nFlag, char* text,
                  bool failurePrinted = true) noexcept {
    u32 nLocate[4] = {1, 1, line, 0};
    const bool ok = access(nFlag, text, nLocate) == kOk;
    if (ok || failurePrinted) TR104_DEBUG(fn, "Line %d %s %s.\r\n", line, step, ok ? "success" : "failed");
    return ok;
}

// Departs from the other steps: a failed read of line 2's user name prints no line.
bool failurePrinted(u32 line, u32 nFlag, const IdentityPart& part) noexcept {
    return !(line == 2 && nFlag == kGet && part.text == &Identity::userName);
}

// Every part is tried, whatever became of the others; true when all succeeded.
bool accessIdentity(const char* fn, u32 line, u32 nFlag, Identity& identity) noexcept {
    bool ok = true;
    for (const IdentityPart& part : kIdentityParts)
        ok = identityStep(fn, line, nFlag == kGet ? part.getStep : part.setStep, part.access, nFlag,
                          identity.*part.text, failurePrinted(line, nFlag, part)) &&
             ok;
    return ok;
}

// How far an exchange of the lines' identities came.
enum class Exchange {
    NotRead,    // a part of a line could not be read: nothing was set
    SetPartly,  // every set was tried, and at least one of them failed
    Done,
};

// Exchanges the identities of the two lines. Nothing is set unless both lines were read whole; a
// part that cannot be set does not stop the others.
Exchange exchangeIdentities(const char* fn) noexcept {
    Identity identity[2];
    std::memset(identity, 0, sizeof identity);
    bool read = accessIdentity(fn, 1, kGet, identity[0]);
    read = accessIdentity(fn, 2, kGet, identity[1]) && read;
    Exchange result = Exchange::NotRead;
    if (read) {
        bool set = true;
        for (u32 line = 1; line <= kLineCount; ++line) {
            char placeholder[sizeof Identity::number];
            putText(placeholder, kPlaceholderNumbers[line - 1]);
            set = identityStep(fn, line, kIdentityParts[0].setStep, kIdentityParts[0].access, kSet, placeholder) && set;
        }
        set = accessIdentity(fn, 1, kSet, identity[1]) && set;
        set = accessIdentity(fn, 2, kSet, identity[0]) && set;
        result = set ? Exchange::Done : Exchange::SetPartly;
    }
    std::memset(identity, 0, sizeof identity);
    return result;
}

int phyReference(const char* fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, "pPhyReferenceList")) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    char* entry = gPhyReferenceList[line - 1];
    if (nFlag == kGet) {
        takeText(value, entry, kReferenceSize, kReferenceSize - 1);
        return kOk;
    }
    if (stricmp(value, "1") != 0 && stricmp(value, "2") != 0) {
        TR104_DEBUG(fn, "param error, pPhyReferenceList=%s\n", value);
        return kBadArgument;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    const char own[] = {static_cast<char>('0' + line), '\0'};
    if (stricmp(value, own) == 0) return kOk;
    const Exchange exchange = exchangeIdentities(fn);
    if (exchange == Exchange::NotRead) return kFailed;
    // Once sets went out the voice process holds (at least part of) the exchanged identities: the
    // entry follows it even when a set failed, so that an agent reading it back does not ask for
    // the exchange again and mix the identities further.
    putText(entry, kReferenceSize, value, kReferenceSize - 1);
    return exchange == Exchange::Done ? kOk : kFailed;
}

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

extern "C" {
TR104_API Tr104PhyReference gPhyReferenceList[2] = {"1", "2"};
}

#define TR104_LINE_TEXT(name, row)                                                                         \
    TR104_EXPORT int name(unsigned int nFlag, char* pValue, unsigned int* nLocate) noexcept {             \
        return lineText(row, #name, nFlag, pValue, nLocate);                                               \
    }
#define TR104_LINE_NOTICE(name, notify)                                                                     \
    TR104_EXPORT void name##Sip(VoiceModuleMsg* pVoiceModuleMsg) noexcept { notify(pVoiceModuleMsg); }      \
    TR104_EXPORT void name(VoiceModuleMsg* pVoiceModuleMsg) noexcept { forwardOnSip<name##Sip>(pVoiceModuleMsg); }

TR104_LINE_TEXT(Tr104LineTelNumSip, kTelNum)
TR104_LINE_TEXT(Tr104LineURISip, kLineUri)
TR104_LINE_TEXT(Tr104LineAuthUserNameSip, kUserName)
TR104_LINE_TEXT(Tr104LineAuthPasswordSip, kPassword)

// Under H.248 the directory number is accepted without effect.
TR104_EXPORT int Tr104LineTelNum(unsigned int nFlag, char* pTelNum, unsigned int* nLocate) noexcept {
    return dispatchSipH248Accepted<Tr104LineTelNumSip>(nFlag, pTelNum, nLocate);
}
TR104_LINE_SIP_ONLY(Tr104LineURI, char)
TR104_LINE_SIP_ONLY(Tr104LineAuthUserName, char)
TR104_LINE_SIP_ONLY(Tr104LineAuthPassword, char)

TR104_EXPORT int Tr104LineAuthUserNameAndURIForTr069Sip(unsigned int nFlag, char* pLineAuthUserName,
                                                        unsigned int* nLocate) noexcept {
    return userNameAndUri("Tr104LineAuthUserNameAndURIForTr069Sip", nFlag, pLineAuthUserName, nLocate);
}
TR104_LINE_SIP_ONLY(Tr104LineAuthUserNameAndURIForTr069, char)

TR104_EXPORT int setLineAuthCfg(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendCredentials("setLineAuthCfg", pIoSemMsgPara, pParamBuffer);
}

TR104_LINE_NOTICE(Tr104LineTelNumChangeNotify, notifyDirectoryNumber)
TR104_LINE_NOTICE(Tr104LineAuthParamsChangeNotify, notifyCredentials)

TR104_EXPORT int Tr104PhyReferenceListSip(unsigned int nFlag, char* pPhyReferenceList, unsigned int* nLocate) noexcept {
    return phyReference("Tr104PhyReferenceListSip", nFlag, pPhyReferenceList, nLocate);
}
// The common function tests the arguments itself before it looks at the protocol.
TR104_EXPORT int Tr104PhyReferenceList(unsigned int nFlag, char* pPhyReferenceList, unsigned int* nLocate) noexcept {
    static constexpr const char* fn = "Tr104PhyReferenceList";
    if (valueMissing(fn, pPhyReferenceList, "pPhyReferenceList")) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    TR104_DEBUG(fn, "Invoke function %s.\r\n", fn);
    return dispatchSipOnly<Tr104PhyReferenceListSip>(nFlag, pPhyReferenceList, nLocate);
}
