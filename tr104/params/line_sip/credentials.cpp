// The texts that identify a SIP line: its directory number and URI, sent at
// once, and its user name and password, collected in the shared credentials
// slot and sent together by its handler; the combined user name set of the
// TR-069 agent; and the notifications of a changed number or changed
// credentials. A password is never printed.
#include <cstring>

#include "tr104/commands/credentials.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/line_sip/server_records.hpp"

namespace tr104::line_sip {

using namespace tr104::param;
using namespace tr104::core;

constexpr u32 kSetAuth = cmd::SET_USER_AUTHOR_ID;
constexpr u32 kGetAuth = cmd::GET_USER_AUTHOR_ID;

// The pieces of the credentials slot; the record is complete with both.
constexpr unsigned short kUserNamePiece = 1;
constexpr unsigned short kPasswordPiece = 2;
constexpr unsigned short kBothCredentials = kUserNamePiece | kPasswordPiece;

using LineTextField = char (SipLineRecord::*)[66];

// A text of the line record. A get asks for it with the line number; a set either sends it at once
// with its own command or, for a credential, stores it in the credentials slot.
struct LineText {
    using Value = char;
    const char* arg;
    LineTextField field;
    u32 getCmd;
    u32 setCmd;                      // 0: a credential, collected in the credentials slot
    unsigned short piece;            // its bit there
    Format<u32> getFail;             // with the line
    Format<u32, const char*> trace;  // with the line and the text; none for a secret
    const char* tooLong;
    Format<u32> sendFail;            // with the line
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

int run(const LineText& row, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    TR104_DEBUG(fn, "nFlag[%d], nLocate[2]=%d\n", nFlag, line);
    if (nFlag == kGet) {
        SipLineRecord rec = zeroed<SipLineRecord>();
        rec.nPort = line;
        if (fetch(fn, rec, row.getCmd, nullptr) != kOk) {
            TR104_DEBUG(fn, row.getFail, line);
            return kFailed;
        }
        takeText(value, rec.*row.field);
        TR104_DEBUG(fn, row.trace, line, static_cast<const char*>(value));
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
            TR104_DEBUG(fn, row.sendFail, line);
            return kFailed;
        }
        return kOk;
    }
    return badFlag(fn, nFlag);
}

constexpr LineText kTelNum{"pTelNum", &SipLineRecord::aTextValue, cmd::GET_TEL_NUM_ID, cmd::SET_TEL_NUM_ID, 0,
                           "get line[%d] tel num failed.\n", "get line [%d], TelNum[%s]\n",
                           "param error, line tel num len too long\n", "set line[%d] tel num msg snd failed.\n"};
constexpr LineText kLineUri{"pLineURI", &SipLineRecord::aTextValue, cmd::GET_LINE_URI_ID, cmd::SET_LINE_URI_ID, 0,
                            "get line[%d] URI failed.\n", "get line[%d] URI [%s].\n",
                            "param error, line URI len too long\n", "set line[%d] URI msg snd failed.\n"};
constexpr LineText kUserName{"pLineAuthUserName", &SipLineRecord::aAuthUserName, kGetAuth, 0, kUserNamePiece,
                             "get line[%d] authentication user name failed.\n",
                             "get line[%d] authentication user name [%s].\n",
                             "param error, line auth name len too long\n", nullptr};
constexpr LineText kPassword{"pLineAuthPassword", &SipLineRecord::aAuthPassword, kGetAuth, 0, kPasswordPiece,
                             "get line[%d] authentication password failed.\n", {},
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
        TR104_DEBUG(fn, "get line[%d] authentication cfg failed.\n", pending.nPort);
        return kFailed;
    }
    return sendThrough(fn, ctx, rec, kSetAuth, "SET_USER_AUTHOR_ID msg snd failed.\n");
}

// --------------------------------------------------- combined user name set

// The TR-069 agent's user name set: a line without a directory number also takes the user name as
// its URI; when the user name then cannot be set, the URI is emptied again.
struct UserNameAndUri {
    using Value = char;
};

int run(const UserNameAndUri&, Caller at, u32 nFlag, char* value, const u32* location) noexcept {
    const char* fn = at.fn;
    // The line's own functions take a writable nLocate; they only read it.
    u32* nLocate = const_cast<u32*>(location);
    if (valueMissing(fn, value, kUserName.arg)) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    if (nFlag != kSet) {
        TR104_DEBUG(fn, "param error, nFlag=%d\n", nFlag);
        return kBadArgument;
    }
    // The number is read and the URI set under one hold of the request lock, so that no number set
    // by another client falls between them. The user name goes after the hold: its slot's lock is
    // taken before the request lock, never while it is held.
    bool uriSet = false;
    const int rc = inOneHold([&] {
        char number[sizeof SipLineRecord::aTextValue];
        const bool numberRead = Tr104LineTelNumSip(kGet, number, nLocate) == kOk;
        if (!numberRead) say(fn, "Tr104LineTelNumSip get uri error\n");
        if (!numberRead || number[0] != '\0') return kOk;
        if (Tr104LineURISip(kSet, value, nLocate) != kOk) {
            say(fn, "set URI error\n");
            return kFailed;
        }
        uriSet = true;
        return kOk;
    });
    if (rc != kOk) return kFailed;
    if (Tr104LineAuthUserNameSip(kSet, value, nLocate) == kOk) return kOk;
    if (!uriSet) {
        say(fn, "set AuthUserName error\n");
        return kFailed;
    }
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
    // Both lines' passwords: cleared in a way the compiler may not leave out as a dead store.
    explicit_bzero(identity, sizeof identity);
    return result;
}

struct PhyReference {
    using Value = char;
};

int run(const PhyReference&, Caller at, u32 nFlag, char* value, const u32* nLocate) noexcept {
    const char* fn = at.fn;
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

}  // namespace tr104::line_sip

extern "C" {
TR104_API Tr104PhyReference gPhyReferenceList[2] = {"1", "2"};
}

namespace tr104::rows {

struct Tr104LineTelNum {
    static constexpr const auto& sip = line_sip::kTelNum;
};
struct Tr104LineURI {
    static constexpr const auto& sip = line_sip::kLineUri;
};
struct Tr104LineAuthUserName {
    static constexpr const auto& sip = line_sip::kUserName;
};
struct Tr104LineAuthPassword {
    static constexpr const auto& sip = line_sip::kPassword;
};
struct Tr104LineAuthUserNameAndURIForTr069 {
    static constexpr line_sip::UserNameAndUri sip{};
};
struct Tr104PhyReferenceList {
    static constexpr line_sip::PhyReference sip{};
};

}  // namespace tr104::rows

TR104_CATALOGUE_CREDENTIALS(TR104_BIND)

// The common function tests the arguments itself and prints that it was called before it looks at
// the protocol: no rule prints that line.
extern "C" TR104_API int Tr104PhyReferenceList(unsigned int nFlag, char* pPhyReferenceList,
                                               unsigned int* nLocate) noexcept {
    using namespace tr104::param;
    static constexpr const char* fn = "Tr104PhyReferenceList";
    if (valueMissing(fn, pPhyReferenceList, "pPhyReferenceList")) return kBadArgument;
    if (lineInvalid(fn, nLocate)) return kBadArgument;
    TR104_DEBUG(fn, "Invoke function %s.\r\n", fn);
    return dispatchSipOnly<Tr104PhyReferenceListSip>(nFlag, pPhyReferenceList, nLocate);
}

// The slot handler sends the collected credentials; the notification forwarders report a changed
// number or changed credentials. None is a parameter, so no catalogue rule binds them.
extern "C" TR104_API int setLineAuthCfg(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return tr104::line_sip::sendCredentials("setLineAuthCfg", pIoSemMsgPara, pParamBuffer);
}
extern "C" TR104_API void Tr104LineTelNumChangeNotifySip(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::line_sip::notifyDirectoryNumber(pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104LineTelNumChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::param::forwardOnSip<Tr104LineTelNumChangeNotifySip>(pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104LineAuthParamsChangeNotifySip(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::line_sip::notifyCredentials(pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104LineAuthParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::param::forwardOnSip<Tr104LineAuthParamsChangeNotifySip>(pVoiceModuleMsg);
}
