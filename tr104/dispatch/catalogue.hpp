// The parameters of the active signalling protocol. One line per parameter
// (see tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// A set of the profile's SignalingProtocol asks the voice process to switch;
// what follows (the protocol file, the restart) is the library's and the voice
// process's. The protocol name the voice process reports and the protocol
// group are the gateway's own.
#pragma once

// clang-format off
#define TR104_CATALOGUE_PROTOCOL(P) \
    P(Tr104ProfileSignalingProtocol, DEVICE, TEXT, 16, RW, ANY, NONE, "VoiceProfile.1.SignalingProtocol", kOneOf("SIP|H.248")) \
    P(Tr104VoiceProtocolType,        DEVICE, TEXT, 16, R,  ANY, NONE, "X_Gateway.VoiceProtocolType", 0) \
    P(Tr104VoiceProtocolGroup,       DEVICE, WORD, 0,  R,  ANY, NONE, "X_Gateway.VoiceProtocolGroup", 0)
// clang-format on
