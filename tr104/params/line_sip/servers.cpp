// The SIP servers: host and port of the primary and secondary proxy, registrar
// and outbound proxy, collected in the server's deferred slot and sent by its
// handler as one record; the proxy in use; the transports, which only this
// client process keeps; and the notifications of a changed proxy or registrar.
#include <cstdio>
#include <cstring>
#include <mutex>

#include "tr104/params/line_sip/server_records.hpp"

namespace tr104::param {
namespace {

using tr104::SipServerRecord;
using namespace tr104::core;

// ---------------------------------------------------------------- servers

// A server: its deferred slot, its nServerFlag and the commands of its record.
struct Server {
    unsigned slot;
    u32 serverFlag;
    u32 getCmd;
    u32 setCmd;
};

constexpr Server kProxy{kSlotProxyServer, 1, 0x4009, 0x4008};
constexpr Server kSecondaryProxy{kSlotSecondaryProxyServer, 2, 0x4009, 0x4008};
constexpr Server kRegistrar{kSlotRegServer, 1, 0x4006, 0x4005};
constexpr Server kSecondaryRegistrar{kSlotSecondaryRegServer, 2, 0x4006, 0x4005};
constexpr Server kOutboundProxy{kSlotOutBoundProxyServer, 1, 0x4004, 0x4003};
constexpr Server kSecondaryOutboundProxy{kSlotSecondaryOutBoundProxyServer, 2, 0x4004, 0x4003};

// The pieces of a server's slot: its host and its port; the record is complete with both.
constexpr unsigned short kHostPiece = 1;
constexpr unsigned short kPortPiece = 2;
constexpr unsigned short kBothPieces = kHostPiece | kPortPiece;

constexpr u32 kPortMax = 65535;

// ---------------------------------------------------------- host and port

// A server's host: read from its record, collected as the slot's first piece.
struct Host {
    using Value = char;
    static constexpr unsigned short kPiece = kHostPiece;
    const char* arg;
    const Server& server;
    const char* tooLong;  // none: a longer host is cut to 65 characters
    const char* getFail;
    const char* trace;

    bool accepts(const char* fn, const char* value) const noexcept {
        if (tooLong == nullptr || !textTooLong(value, kTextMax)) return true;
        say(fn, tooLong);
        return false;
    }
    static void read(const SipServerRecord& rec, char* out) noexcept { takeText(out, rec.aHostAddr); }
    static void place(SipServerRecord& pending, const char* value) noexcept { putText(pending.aHostAddr, value); }
};

// A server's port: the slot's second piece.
struct Port {
    using Value = u32;
    static constexpr unsigned short kPiece = kPortPiece;
    const char* arg;
    const Server& server;
    const char* badValue;  // with the value
    const char* getFail;
    const char* trace;

    bool accepts(const char* fn, const u32* value) const noexcept {
        if (*value <= kPortMax) return true;
        sayf(fn, badValue, *value);
        return false;
    }
    static void read(const SipServerRecord& rec, u32* out) noexcept { *out = rec.usPort; }
    static void place(SipServerRecord& pending, const u32* value) noexcept {
        pending.usPort = static_cast<std::uint16_t>(*value);
    }
};

// A get asks for the server's current record; a set stores the piece in the server's slot, which
// sends host and port together once both are there, or when its timer runs out.
template <class Piece>
int serverPiece(const Piece& row, const char* fn, u32 nFlag, typename Piece::Value* value) noexcept {
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    const Server& server = row.server;
    if (nFlag == kGet) {
        SipServerRecord rec = zeroed<SipServerRecord>();
        rec.nServerFlag = server.serverFlag;
        if (fetch(fn, rec, server.getCmd, row.getFail) != kOk) return kFailed;
        Piece::read(rec, value);
        detail::traceValue(fn, row.trace, value);
        return kOk;
    }
    if (nFlag == kSet) {
        if (!row.accepts(fn, value)) return kBadArgument;
        return storePiece(server.slot, Piece::kPiece, [&](unsigned char* buffer) {
            SipServerRecord pending;
            std::memcpy(&pending, buffer, sizeof pending);
            Piece::place(pending, value);
            pending.nServerFlag = server.serverFlag;
            std::memcpy(buffer, &pending, sizeof pending);
        });
    }
    return badFlag(fn, nFlag);
}

constexpr Host kProxyHost{"pProxyServerIp", kProxy, "param error, proxy server addr len too long\n",
                          "GetProxyServerIp error \n", "get Proxy Server Ip [%s] \n"};
constexpr Port kProxyPort{"pProxyServerPort", kProxy, "param error, pProxyServerPort [%d] is error\n",
                          "get ProxyServerPort error \n", "get Proxy Server Port [%d] \n"};
constexpr Host kSecondaryProxyHost{"pSecondaryProxyServerIp", kSecondaryProxy,
                                   "param error, snd proxy server addr len too long\n",
                                   "get secondary proxy server error. \n", "get pSecondaryProxyServerIp[%s] ok\n"};
constexpr Port kSecondaryProxyPort{"pSecondaryProxyServerPort", kSecondaryProxy,
                                   "param error, pSecondaryProxyServerPort [%d] is error\n",
                                   "get secondary proxy server port error \n", "get usPort[%d]\n"};
constexpr Host kRegistrarHost{"pRegServerIp", kRegistrar, "param error, reg server addr len too long\n",
                              "GetRegServerIp error \n", "Get Reg Server Ip [%s] \n"};
constexpr Port kRegistrarPort{"pRegServerPort", kRegistrar, "param error, pRegServerPort [%d] is error\n",
                              "get pRegServerPort error \n", nullptr};
constexpr Host kSecondaryRegistrarHost{"pSecondaryRegServerIp", kSecondaryRegistrar,
                                       "param error, snd reg server addr len too long\n",
                                       "GetSecondaryRegServerIp error \n", nullptr};
constexpr Port kSecondaryRegistrarPort{"pSecondaryRegServerPort", kSecondaryRegistrar,
                                       "param error,pSecondaryRegServerPort [%d]error\n",
                                       "get pSecondaryRegServerPort error \n", nullptr};
constexpr Host kOutboundProxyHost{"pOutboundProxyIp", kOutboundProxy,
                                  "param error, OutboundProxy Ip addr len too long\n", "Get pOutboundProxyIp error \n",
                                  nullptr};
constexpr Port kOutboundProxyPort{"pOutBoundProxyPort", kOutboundProxy,
                                  "param error, pOutBoundProxyServerPort [%d] is error\n",
                                  "get OutBoundProxyServerPort error \n", nullptr};
// The secondary outbound proxy takes any host and keeps its first 65 characters.
constexpr Host kSecondaryOutboundProxyHost{"pSecOutboundProxyIp", kSecondaryOutboundProxy, nullptr,
                                           "GetSecOutboundProxyIp error \n", nullptr};
constexpr Port kSecondaryOutboundProxyPort{"pSecOutBoundProxyPort", kSecondaryOutboundProxy,
                                           "param error, pSecOutBoundProxyServerPort [%d] is error\n",
                                           "get SecOutBoundProxyServerPort error \n", nullptr};

// ------------------------------------------------------------- handlers

// A slot handler: the server's record with the pieces that came, the missing one taken from the
// server's current record, sent with the server's set command.
struct Handler {
    const Server& server;
    const char* getFail;
    const char* sendFail;
    // The registrars send nUseIpOrHostname as they have it (fetched, or 0 when both pieces came);
    // the others compute it from the host.
    bool computesUse;
    const char* entryTrace;  // the collected host and port
    const char* checkTrace;  // the host, before the address check
    const char* sendTrace;   // nServerFlag, nUseIpOrHostname, host and port as sent
};

int sendServer(const Handler& row, const char* fn, IoSemMsgPara* ctx, unsigned char* buffer) noexcept {
    if (ctx == nullptr || buffer == nullptr) return kFailed;
    const Server& server = row.server;
    if (row.entryTrace != nullptr) {
        SipServerRecord pending;
        std::memcpy(&pending, buffer, sizeof pending);
        sayf(fn, row.entryTrace, TextOf(pending.aHostAddr).text, pending.usPort);
    }
    SipServerRecord rec;
    const bool complete = completePending(
        fn, server.slot, kBothPieces, buffer, server.getCmd, rec,
        [&](SipServerRecord& ask, const SipServerRecord&) { ask.nServerFlag = server.serverFlag; },
        [](SipServerRecord& r, const SipServerRecord& pending, unsigned short have) {
            // Only the fields of the set go out; the host terminated within its field, with nothing of
            // an older host behind it.
            const TextOf host((have & kHostPiece) != 0 ? pending.aHostAddr : r.aHostAddr);
            const std::uint16_t port = (have & kPortPiece) != 0 ? pending.usPort : r.usPort;
            const std::uint32_t use = r.nUseIpOrHostname;
            r = zeroed<SipServerRecord>();
            r.nUseIpOrHostname = use;
            putText(r.aHostAddr, host.text);
            r.usPort = port;
        });
    if (!complete) {
        say(fn, row.getFail);
        return kFailed;
    }
    rec.nServerFlag = server.serverFlag;
    const TextOf host(rec.aHostAddr);
    sayf(fn, row.checkTrace, host.text);
    if (row.computesUse) rec.nUseIpOrHostname = check_ipaddr(host.text) == 0 ? 1 : 0;
    sayf(fn, row.sendTrace, rec.nServerFlag, rec.nUseIpOrHostname, host.text, rec.usPort);
    return sendThrough(fn, ctx, rec, server.setCmd, row.sendFail);
}

constexpr const char* kSetProxyFail = "SET_PROXY_CFG_ID msg snd failed.\n";
constexpr const char* kSetRegistrarFail = "SET_REGISTRAR_CFG_ID msg snd failed.\n";
constexpr const char* kSetOutboundFail = "SET_OUT_BOUND_CFG_ID msg snd failed.\n";
constexpr const char* kGetOutboundFail = "get OutboundProxyServer config failed.\n";

constexpr Handler kProxyHandler{kProxy, "get ProxyServer config failed.\n", kSetProxyFail, true, nullptr, nullptr,
                                nullptr};
constexpr Handler kSecondaryProxyHandler{kSecondaryProxy, "get secondary proxy server config failed.\n",
                                         kSetProxyFail, true, nullptr, nullptr,
                                         "nServerFlag[%d], nUseIpOrHostname[%d],aHostAddr[%s],usPort[%d] \n"};
constexpr Handler kRegistrarHandler{kRegistrar, nullptr, kSetRegistrarFail, false, nullptr, nullptr, nullptr};
constexpr Handler kSecondaryRegistrarHandler{kSecondaryRegistrar, nullptr, kSetRegistrarFail, false, nullptr, nullptr,
                                             nullptr};
constexpr Handler kOutboundProxyHandler{kOutboundProxy, kGetOutboundFail, kSetOutboundFail, true, nullptr, nullptr,
                                        nullptr};
constexpr Handler kSecondaryOutboundProxyHandler{kSecondaryOutboundProxy, kGetOutboundFail, kSetOutboundFail, true,
                                                 "pSetOutboundProxyCfg->aHostAddr=%s.port=%d.\n",
                                                 "setOutboundProxyServerParam.aHostAddr=%s.\n", nullptr};

// ------------------------------------------------------------ transports

// The transports of the proxies and registrars live only in this client process; they are never
// sent. A set clears the stored text before it checks the value, so a refused value leaves it empty.
// Threads of one client may get and set them at once: the texts are read and written under a lock.
constexpr std::size_t kTransportSize = 10;
constexpr std::size_t kTransportMax = 4;
constexpr const char* kTransportNames[] = {"UDP", "TCP", "TLS", "SCTP"};

char gTransports[4][kTransportSize] = {"UDP", "UDP", "UDP", "UDP"};
std::mutex gTransportMutex;

struct Transport {
    const char* arg;
    unsigned index;  // into gTransports
    const char* badValue;  // with the value
};

int transport(const Transport& row, const char* fn, u32 nFlag, char* value) noexcept {
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    char* stored = gTransports[row.index];
    if (nFlag == kGet) {
        std::lock_guard<std::mutex> lock(gTransportMutex);
        takeText(value, stored, kTransportSize, kTransportMax);
        return kOk;
    }
    if (nFlag == kSet) {
        {
            std::lock_guard<std::mutex> lock(gTransportMutex);
            std::memset(stored, 0, kTransportSize);
            for (const char* name : kTransportNames) {
                if (!sameText(value, name)) continue;
                putText(stored, kTransportSize, name, kTransportMax);
                return kOk;
            }
        }
        sayf(fn, row.badValue, value);
        return kBadArgument;
    }
    return badFlag(fn, nFlag);
}

constexpr Transport kProxyTransport{"pProxyServerTransport", 0, "param error, pProxyServerTransport[%s]\n"};
constexpr Transport kSecondaryProxyTransport{"pProxyServerTransport", 1, "param error, pProxyServerTransport[%s]\n"};
constexpr Transport kRegistrarTransport{"pRegistrarServerTransport", 2,
                                        "param error, pRegistrarServerTransport[%s]\n"};
constexpr Transport kSecondaryRegistrarTransport{"pRegServerTransport", 3, "param error, pRegServerTransport[%s]\n"};

// ------------------------------------------------------------ proxy in use

// The proxy in use departs from the host kind: it asks with nServerFlag 0, reads the host of the
// server in use, and accepts any nFlag other than get without doing anything.
int activeProxy(const char* fn, u32 nFlag, char* value) noexcept {
    if (valueMissing(fn, value, "pProxyServerIp")) return kBadArgument;
    if (nFlag != kGet) return kOk;
    SipServerRecord rec = zeroed<SipServerRecord>();
    rec.nServerFlag = 0;
    if (fetch(fn, rec, kProxy.getCmd, "GetProxyServerIp error \n") != kOk) return kFailed;
    takeText(value, rec.aActiveHostAddr);
    sayf(fn, "get current Proxy Server Ip [%s] \n", value);
    return kOk;
}

// ---------------------------------------------------------- notifications

// The TR-069 names of a server's host and port, for the primary (nServerFlag 1) and the standby.
struct Names {
    const char* host;
    const char* port;
};
struct Notice {
    Names primary;
    Names standby;
};

constexpr Notice kProxyNotice{
    {TR104_VOICE_PROFILE_PATH "SIP.ProxyServer", TR104_VOICE_PROFILE_PATH "SIP.ProxyServerPort"},
    {TR104_VOICE_PROFILE_PATH "SIP.X_NQ-TEL_Standby-ProxyServer",
     TR104_VOICE_PROFILE_PATH "SIP.X_NQ-TEL_Standby-ProxyServerPort"}};
constexpr Notice kRegistrarNotice{
    {TR104_VOICE_PROFILE_PATH "SIP.RegistrarServer", TR104_VOICE_PROFILE_PATH "SIP.RegistrarServerPort"},
    {TR104_VOICE_PROFILE_PATH "SIP.X_NQ-TEL_Standby-RegistrarServer",
     TR104_VOICE_PROFILE_PATH "SIP.X_NQ-TEL_Standby-RegistrarServerPort"}};

void notifyServer(const Notice& row, const VoiceModuleMsg* msg) noexcept {
    if (msg == nullptr) return;
    const auto rec = notifiedRecord<SipServerRecord>(msg);
    const Names& names = rec.nServerFlag == 1 ? row.primary : row.standby;
    char port[8];
    std::snprintf(port, sizeof port, "%u", static_cast<unsigned>(rec.usPort));
    ChangeReport<2> report;
    report.add(names.host, TextOf(rec.aHostAddr).text);
    report.add(names.port, port);
    report.send();
}

}  // namespace
}  // namespace tr104::param

using namespace tr104::param;

// Binds a server parameter's SIP implementation to its row, and its common function (SIP only).
#define TR104_SERVER_PARAM(name, kind, row, V)                                                          \
    TR104_EXPORT int name##Sip(unsigned int nFlag, V* pValue) noexcept { return kind(row, #name "Sip", nFlag, pValue); } \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue) noexcept { return dispatchSipOnly<name##Sip>(nFlag, pValue); }
#define TR104_SERVER_HANDLER(name, row)                                                   \
    TR104_EXPORT int name(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept { \
        return sendServer(row, #name, pIoSemMsgPara, pParamBuffer);                        \
    }
#define TR104_SERVER_NOTICE(name, row)                                                                           \
    TR104_EXPORT void name##Sip(VoiceModuleMsg* pVoiceModuleMsg) noexcept { notifyServer(row, pVoiceModuleMsg); } \
    TR104_EXPORT void name(VoiceModuleMsg* pVoiceModuleMsg) noexcept { forwardOnSip<name##Sip>(pVoiceModuleMsg); }

TR104_SERVER_PARAM(Tr104SipProxyServerIp, serverPiece, kProxyHost, char)
TR104_SERVER_PARAM(Tr104SipProxyServerPort, serverPiece, kProxyPort, unsigned int)
TR104_SERVER_PARAM(Tr104SipSecondaryProxyServerIp, serverPiece, kSecondaryProxyHost, char)
TR104_SERVER_PARAM(Tr104SipSecondaryProxyServerPort, serverPiece, kSecondaryProxyPort, unsigned int)
TR104_SERVER_PARAM(Tr104SipRegistrarServerIp, serverPiece, kRegistrarHost, char)
TR104_SERVER_PARAM(Tr104SipRegistrarServerPort, serverPiece, kRegistrarPort, unsigned int)
TR104_SERVER_PARAM(Tr104SipSecondaryRegServerIp, serverPiece, kSecondaryRegistrarHost, char)
TR104_SERVER_PARAM(Tr104SipSecondaryRegServerPort, serverPiece, kSecondaryRegistrarPort, unsigned int)
TR104_SERVER_PARAM(Tr104SipOutboundProxyIp, serverPiece, kOutboundProxyHost, char)
TR104_SERVER_PARAM(Tr104SipOutboundProxyPort, serverPiece, kOutboundProxyPort, unsigned int)
TR104_SERVER_PARAM(Tr104SipSecondaryOutboundProxyIp, serverPiece, kSecondaryOutboundProxyHost, char)
TR104_SERVER_PARAM(Tr104SipSecondaryOutboundProxyPort, serverPiece, kSecondaryOutboundProxyPort, unsigned int)

TR104_SERVER_PARAM(Tr104SipProxyServerTransport, transport, kProxyTransport, char)
TR104_SERVER_PARAM(Tr104SipSecondaryProxyServerTransport, transport, kSecondaryProxyTransport, char)
TR104_SERVER_PARAM(Tr104SipRegistrarServerTransport, transport, kRegistrarTransport, char)
TR104_SERVER_PARAM(Tr104SipSecondaryRegServerTransport, transport, kSecondaryRegistrarTransport, char)

TR104_EXPORT int Tr104ActiveSipProxyServerSip(unsigned int nFlag, char* pProxyServerIp) noexcept {
    return activeProxy("Tr104ActiveSipProxyServerSip", nFlag, pProxyServerIp);
}
TR104_EXPORT int Tr104ActiveSipProxyServer(unsigned int nFlag, char* pProxyServerIp) noexcept {
    return dispatchSipOnly<Tr104ActiveSipProxyServerSip>(nFlag, pProxyServerIp);
}

TR104_SERVER_HANDLER(setProxyServer, kProxyHandler)
TR104_SERVER_HANDLER(setSecondaryProxyServer, kSecondaryProxyHandler)
TR104_SERVER_HANDLER(setRegServer, kRegistrarHandler)
TR104_SERVER_HANDLER(setSecondaryRegServer, kSecondaryRegistrarHandler)
TR104_SERVER_HANDLER(setOutBoundProxyServer, kOutboundProxyHandler)
TR104_SERVER_HANDLER(setSecondaryOutBoundProxyServer, kSecondaryOutboundProxyHandler)

TR104_SERVER_NOTICE(Tr104ProxyParamsChangeNotify, kProxyNotice)
TR104_SERVER_NOTICE(Tr104RegParamsChangeNotify, kRegistrarNotice)
