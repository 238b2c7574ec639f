// The voice WAN interface's parameters: one line per parameter (see
// tr104/kinds/bind.hpp for the columns). The same for every protocol. This
// header names only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
#define TR104_CATALOGUE_NETWORK_ADDRESS(P) \
    P(Tr104IpAddrConfig,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.ExternalIPAddress", 0) \
    P(Tr104NetMaskConfig, DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.SubnetMask", 0) \
    P(Tr104GatewayConfig, DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DefaultGateway", 0) \
    P(Tr104DnsIpConfig1,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DNSServer1", 0) \
    P(Tr104DnsIpConfig2,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DNSServer2", 0) \
    P(Tr104AcsUrlConfig,  DEVICE, TEXT, 256, R,  MANUAL, NONE, "X_Gateway.IpParams.ACSURL", 0)
// clang-format on

#define TR104_CATALOGUE_NETWORK(P) TR104_CATALOGUE_NETWORK_ADDRESS(P)
