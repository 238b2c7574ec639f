// The SIP servers: host and port of the primary and secondary proxy, registrar
// and outbound proxy, collected in the server's deferred slot and sent by its
// handler as one record; the proxy in use; the transports, which only this
// client process keeps; and the notifications of a changed proxy or registrar.
#include <cstdio>
#include <cstring>
#include <mutex>

#include "tr104/commands/servers.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/line_sip/server_records.hpp"

namespace tr104::line_sip {

using namespace tr104::param;
using namespace tr104::core;

// ---------------------------------------------------------------- servers

// A server: its deferred slot, its nServerFlag and the commands of its record.
struct Server {
    unsigned slot;
    u32 serverFlag;
    u32 getCmd;
    u32 setCmd;
};

constexpr Server kProxy{kSlotProxyServer, 1, cmd::GET_PROXY_CFG_ID, cmd::SET_PROXY_CFG_ID};
constexpr Server kSecondaryProxy{kSlotSecondaryProxyServer, 2, cmd::GET_PROXY_CFG_ID, cmd::SET_PROXY_CFG_ID};
constexpr Server kRegistrar{kSlotRegServer, 1, cmd::GET_REGISTRAR_CFG_ID, cmd::SET_REGISTRAR_CFG_ID};
constexpr Server kSecondaryRegistrar{kSlotSecondaryRegServer, 2, cmd::GET_REGISTRAR_CFG_ID, cmd::SET_REGISTRAR_CFG_ID};
constexpr Server kOutboundProxy{kSlotOutBoundProxyServer, 1, cmd::GET_OUT_BOUND_CFG_ID, cmd::SET_OUT_BOUND_CFG_ID};
constexpr Server kSecondaryOutboundProxy{kSlotSecondaryOutBoundProxyServer, 2, cmd::GET_OUT_BOUND_CFG_ID,
                                         cmd::SET_OUT_BOUND_CFG_ID};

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
    Format<const char*> trace;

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
    Format<u32> badValue;
    const char* getFail;
    Format<u32> trace;

    bool accepts(const char* fn, const u32* value) const noexcept {
        if (*value <= kPortMax) return true;
        TR104_DEBUG(fn, badValue, *value);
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
int serverPiece(const Piece& row, Caller at, u32 nFlag, typename Piece::Value* value) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    const Server& server = row.server;
    if (nFlag == kGet) {
        SipServerRecord rec = zeroed<SipServerRecord>();
        rec.nServerFlag = server.serverFlag;
        if (fetch(fn, rec, server.getCmd, row.getFail) != kOk) return kFailed;
        Piece::read(rec, value);
        if constexpr (std::is_same_v<typename Piece::Value, char>)
            TR104_DEBUG(fn, row.trace, static_cast<const char*>(value));
        else
            TR104_DEBUG(fn, row.trace, *value);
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

int run(const Host& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    return serverPiece(row, fn, nFlag, value);
}
int run(const Port& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    return serverPiece(row, fn, nFlag, value);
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
    Format<const char*, unsigned> entryTrace;     // the collected host and port
    Format<const char*> checkTrace;               // the host, before the address check
    Format<u32, u32, const char*, unsigned> sendTrace;  // nServerFlag, nUseIpOrHostname, host and port as sent
};

int sendServer(const Handler& row, const char* fn, IoSemMsgPara* ctx, unsigned char* buffer) noexcept {
    if (ctx == nullptr || buffer == nullptr) return kFailed;
    const Server& server = row.server;
    if (row.entryTrace) {
        SipServerRecord pending;
        std::memcpy(&pending, buffer, sizeof pending);
        TR104_DEBUG(fn, row.entryTrace, static_cast<const char*>(TextOf(pending.aHostAddr).text),
                    static_cast<unsigned>(pending.usPort));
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
    TR104_DEBUG(fn, row.checkTrace, static_cast<const char*>(host.text));
    if (row.computesUse) rec.nUseIpOrHostname = check_ipaddr(host.text) == 0 ? 1 : 0;
    TR104_DEBUG(fn, row.sendTrace, rec.nServerFlag, rec.nUseIpOrHostname, static_cast<const char*>(host.text),
                static_cast<unsigned>(rec.usPort));
    return sendThrough(fn, ctx, rec, server.setCmd, row.sendFail);
}

constexpr const char* kSetProxyFail = "SET_PROXY_CFG_ID msg snd failed.\n";
constexpr const char* kSetRegistrarFail = "SET_REGISTRAR_CFG_ID msg snd failed.\n";
constexpr const char* kSetOutboundFail = "SET_OUT_BOUND_CFG_ID msg snd failed.\n";
constexpr const char* kGetOutboundFail = "get OutboundProxyServer config failed.\n";

constexpr Handler kProxyHandler{kProxy, "get ProxyServer config failed.\n", kSetProxyFail, true, {}, {}, {}};
constexpr Handler kSecondaryProxyHandler{kSecondaryProxy, "get secondary proxy server config failed.\n",
                                         kSetProxyFail, true, {}, {},
                                         "nServerFlag[%d], nUseIpOrHostname[%d],aHostAddr[%s],usPort[%d] \n"};
constexpr Handler kRegistrarHandler{kRegistrar, nullptr, kSetRegistrarFail, false, {}, {}, {}};
constexpr Handler kSecondaryRegistrarHandler{kSecondaryRegistrar, nullptr, kSetRegistrarFail, false, {}, {}, {}};
constexpr Handler kOutboundProxyHandler{kOutboundProxy, kGetOutboundFail, kSetOutboundFail, true, {}, {}, {}};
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
    using Value = char;
    const char* arg;
    unsigned index;  // into gTransports
    Format<const char*> badValue;
};

int run(const Transport& row, Caller at, u32 nFlag, char* value, const u32*) noexcept {
    const char* fn = at.fn;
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
        TR104_DEBUG(fn, row.badValue, static_cast<const char*>(value));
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
struct ActiveProxy {
    using Value = char;
};

int run(const ActiveProxy&, Caller at, u32 nFlag, char* value, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, value, "pProxyServerIp")) return kBadArgument;
    if (nFlag != kGet) return kOk;
    SipServerRecord rec = zeroed<SipServerRecord>();
    rec.nServerFlag = 0;
    if (fetch(fn, rec, kProxy.getCmd, "GetProxyServerIp error \n") != kOk) return kFailed;
    takeText(value, rec.aActiveHostAddr);
    TR104_DEBUG(fn, "get current Proxy Server Ip [%s] \n", static_cast<const char*>(value));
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

}  // namespace tr104::line_sip

// The rows of the catalogue: each server parameter's SIP implementation is its row above.
namespace tr104::rows {

struct Tr104SipProxyServerIp {
    static constexpr const auto& sip = line_sip::kProxyHost;
};
struct Tr104SipProxyServerPort {
    static constexpr const auto& sip = line_sip::kProxyPort;
};
struct Tr104SipSecondaryProxyServerIp {
    static constexpr const auto& sip = line_sip::kSecondaryProxyHost;
};
struct Tr104SipSecondaryProxyServerPort {
    static constexpr const auto& sip = line_sip::kSecondaryProxyPort;
};
struct Tr104SipRegistrarServerIp {
    static constexpr const auto& sip = line_sip::kRegistrarHost;
};
struct Tr104SipRegistrarServerPort {
    static constexpr const auto& sip = line_sip::kRegistrarPort;
};
struct Tr104SipSecondaryRegServerIp {
    static constexpr const auto& sip = line_sip::kSecondaryRegistrarHost;
};
struct Tr104SipSecondaryRegServerPort {
    static constexpr const auto& sip = line_sip::kSecondaryRegistrarPort;
};
struct Tr104SipOutboundProxyIp {
    static constexpr const auto& sip = line_sip::kOutboundProxyHost;
};
struct Tr104SipOutboundProxyPort {
    static constexpr const auto& sip = line_sip::kOutboundProxyPort;
};
struct Tr104SipSecondaryOutboundProxyIp {
    static constexpr const auto& sip = line_sip::kSecondaryOutboundProxyHost;
};
struct Tr104SipSecondaryOutboundProxyPort {
    static constexpr const auto& sip = line_sip::kSecondaryOutboundProxyPort;
};
struct Tr104SipProxyServerTransport {
    static constexpr const auto& sip = line_sip::kProxyTransport;
};
struct Tr104SipSecondaryProxyServerTransport {
    static constexpr const auto& sip = line_sip::kSecondaryProxyTransport;
};
struct Tr104SipRegistrarServerTransport {
    static constexpr const auto& sip = line_sip::kRegistrarTransport;
};
struct Tr104SipSecondaryRegServerTransport {
    static constexpr const auto& sip = line_sip::kSecondaryRegistrarTransport;
};
struct Tr104ActiveSipProxyServer {
    static constexpr line_sip::ActiveProxy sip{};
};

}  // namespace tr104::rows

TR104_CATALOGUE_SERVERS(TR104_BIND)

using tr104::line_sip::sendServer;

// The slot handlers send a server's collected record; the notification forwarders report a changed
// server to the TR-069 agent. Neither is a parameter (no nFlag, no value), so no catalogue rule
// binds them.
extern "C" TR104_API int setProxyServer(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kProxyHandler, "setProxyServer", pIoSemMsgPara, pParamBuffer);
}
extern "C" TR104_API int setSecondaryProxyServer(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kSecondaryProxyHandler, "setSecondaryProxyServer", pIoSemMsgPara, pParamBuffer);
}
extern "C" TR104_API int setRegServer(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kRegistrarHandler, "setRegServer", pIoSemMsgPara, pParamBuffer);
}
extern "C" TR104_API int setSecondaryRegServer(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kSecondaryRegistrarHandler, "setSecondaryRegServer", pIoSemMsgPara,
                      pParamBuffer);
}
extern "C" TR104_API int setOutBoundProxyServer(IoSemMsgPara* pIoSemMsgPara, unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kOutboundProxyHandler, "setOutBoundProxyServer", pIoSemMsgPara, pParamBuffer);
}
extern "C" TR104_API int setSecondaryOutBoundProxyServer(IoSemMsgPara* pIoSemMsgPara,
                                                         unsigned char* pParamBuffer) noexcept {
    return sendServer(tr104::line_sip::kSecondaryOutboundProxyHandler, "setSecondaryOutBoundProxyServer",
                      pIoSemMsgPara, pParamBuffer);
}

extern "C" TR104_API void Tr104ProxyParamsChangeNotifySip(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::line_sip::notifyServer(tr104::line_sip::kProxyNotice, pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104ProxyParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::param::forwardOnSip<Tr104ProxyParamsChangeNotifySip>(pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104RegParamsChangeNotifySip(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::line_sip::notifyServer(tr104::line_sip::kRegistrarNotice, pVoiceModuleMsg);
}
extern "C" TR104_API void Tr104RegParamsChangeNotify(VoiceModuleMsg* pVoiceModuleMsg) noexcept {
    tr104::param::forwardOnSip<Tr104RegParamsChangeNotifySip>(pVoiceModuleMsg);
}
