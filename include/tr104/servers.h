/* SIP servers: the hosts and ports of the primary and secondary (standby)
 * proxy, registrar and outbound proxy, the proxy in use, the transports of the
 * proxies and registrars, the handlers that send a server's host and port as
 * one request, and the voice process's notifications of a changed proxy or
 * registrar.
 *
 * SIP only: with any other protocol the common functions return -1 and the
 * notifications do nothing. A host has at most 65 characters, a port is below
 * 65536. Host and port of a server are collected for up to
 * gTr104CfgParamTimeout ms and sent together; a set returns 0 while its
 * partner is awaited. The transports ("UDP", "TCP", "TLS" or "SCTP", "UDP" at
 * start) are kept by each client process only.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_SERVERS_H
#define TR104_SERVERS_H

#include "tr104/export.h"
#include "tr104/ipc.h"

TR104_BEGIN_DECLS

/* ---- Proxy ---- */
TR104_API int Tr104SipProxyServerIp(unsigned int nFlag, char *pProxyServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipProxyServerIpSip(unsigned int nFlag, char *pProxyServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipProxyServerPort(unsigned int nFlag, unsigned int *pProxyServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipProxyServerPortSip(unsigned int nFlag, unsigned int *pProxyServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipProxyServerTransport(unsigned int nFlag, char *pProxyServerTransport) TR104_NOEXCEPT;
TR104_API int Tr104SipProxyServerTransportSip(unsigned int nFlag, char *pProxyServerTransport) TR104_NOEXCEPT;

TR104_API int Tr104SipSecondaryProxyServerIp(unsigned int nFlag, char *pSecondaryProxyServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryProxyServerIpSip(unsigned int nFlag, char *pSecondaryProxyServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryProxyServerPort(unsigned int nFlag, unsigned int *pSecondaryProxyServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryProxyServerPortSip(unsigned int nFlag, unsigned int *pSecondaryProxyServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryProxyServerTransport(unsigned int nFlag, char *pProxyServerTransport) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryProxyServerTransportSip(unsigned int nFlag, char *pProxyServerTransport) TR104_NOEXCEPT;

/* The host of the proxy in use, at most 65 characters; get only (a set
 * returns 0 and does nothing). */
TR104_API int Tr104ActiveSipProxyServer(unsigned int nFlag, char *pProxyServerIp) TR104_NOEXCEPT;
TR104_API int Tr104ActiveSipProxyServerSip(unsigned int nFlag, char *pProxyServerIp) TR104_NOEXCEPT;

/* ---- Registrar ---- */
TR104_API int Tr104SipRegistrarServerIp(unsigned int nFlag, char *pRegServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrarServerIpSip(unsigned int nFlag, char *pRegServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrarServerPort(unsigned int nFlag, unsigned int *pRegServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrarServerPortSip(unsigned int nFlag, unsigned int *pRegServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrarServerTransport(unsigned int nFlag, char *pRegistrarServerTransport) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrarServerTransportSip(unsigned int nFlag, char *pRegistrarServerTransport) TR104_NOEXCEPT;

TR104_API int Tr104SipSecondaryRegServerIp(unsigned int nFlag, char *pSecondaryRegServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryRegServerIpSip(unsigned int nFlag, char *pSecondaryRegServerIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryRegServerPort(unsigned int nFlag, unsigned int *pSecondaryRegServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryRegServerPortSip(unsigned int nFlag, unsigned int *pSecondaryRegServerPort) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryRegServerTransport(unsigned int nFlag, char *pRegServerTransport) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryRegServerTransportSip(unsigned int nFlag, char *pRegServerTransport) TR104_NOEXCEPT;

/* ---- Outbound proxy ---- */
TR104_API int Tr104SipOutboundProxyIp(unsigned int nFlag, char *pOutboundProxyIp) TR104_NOEXCEPT;
TR104_API int Tr104SipOutboundProxyIpSip(unsigned int nFlag, char *pOutboundProxyIp) TR104_NOEXCEPT;
TR104_API int Tr104SipOutboundProxyPort(unsigned int nFlag, unsigned int *pOutBoundProxyPort) TR104_NOEXCEPT;
TR104_API int Tr104SipOutboundProxyPortSip(unsigned int nFlag, unsigned int *pOutBoundProxyPort) TR104_NOEXCEPT;

/* A host of more than 65 characters is cut to its first 65. */
TR104_API int Tr104SipSecondaryOutboundProxyIp(unsigned int nFlag, char *pSecOutboundProxyIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryOutboundProxyIpSip(unsigned int nFlag, char *pSecOutboundProxyIp) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryOutboundProxyPort(unsigned int nFlag, unsigned int *pSecOutBoundProxyPort) TR104_NOEXCEPT;
TR104_API int Tr104SipSecondaryOutboundProxyPortSip(unsigned int nFlag, unsigned int *pSecOutBoundProxyPort) TR104_NOEXCEPT;

/* ---- Deferred slot handlers: send the host and port collected in a slot
 * (completed from the server's current record when one of them is missing).
 * 0, or -1 for a null argument, a failed fetch or a failed send. ---- */
TR104_API int setRegServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setSecondaryRegServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setProxyServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setSecondaryProxyServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setOutBoundProxyServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setSecondaryOutBoundProxyServer(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;

/* ---- Notifications 0x400B (proxy changed) and 0x4007 (registrar changed):
 * the new host and port are handed to the TR-069 agent. ---- */
TR104_API void Tr104ProxyParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104ProxyParamsChangeNotifySip(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104RegParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104RegParamsChangeNotifySip(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
