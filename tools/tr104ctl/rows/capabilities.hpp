// Capabilities of the voice service: read-only words, and the regions text.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

// Ties each capability path to the library function that answers it, for the get and dump
// commands. All rows carry only kRead, so a set is refused as read-only before any library call.
// None has a protocol trait, so they are asked under SIP and H.248 alike. Regions alone gives a
// size, 256, for its text; the others are numbers. No path has an {i}, and a dump keeps the rows
// in the order written here, so moving one changes the output.
inline constexpr Row kCapabilities[] = {
    {"Capabilities.MaxProfileCount", Tr104ProfileNumber, kRead},
    {"Capabilities.MaxLineCount", Tr104MaxLineCount, kRead},
    {"Capabilities.MaxSessionsPerLine", Tr104MaxSessionsPerLine, kRead},
    {"Capabilities.MaxSessionCount", Tr104MaxSessionsAllLines, kRead},
    {"Capabilities.Regions", Tr104CapabilityRegions, 256, kRead},
    {"Capabilities.RTCP", Tr104RTCPFlag, kRead},
    {"Capabilities.SRTP", Tr104SRTPFlag, kRead},
    {"Capabilities.RTPRedundancy", Tr104RTPRedundancyFlag, kRead},
    {"Capabilities.DSCPCoupled", Tr104DSCPCoupledFlag, kRead},
    {"Capabilities.EthernetTaggingCoupled", Tr104VlanTagCoupledFlag, kRead},
    {"Capabilities.PSTNSoftSwitchOver", Tr104PSTNSoftSwitchOverFlag, kRead},
    {"Capabilities.FaxT38", Tr104FaxT38Flag, kRead},
    {"Capabilities.FaxPassThrough", Tr104FaxPassThroughFlag, kRead},
    {"Capabilities.ModemPassThrough", Tr104ModemPassThroughFlag, kRead},
    {"Capabilities.ToneGeneration", Tr104ToneGenerationFlag, kRead},
    {"Capabilities.RingGeneration", Tr104RingGenerationFlag, kRead},
    {"Capabilities.DigitMap", Tr104DigitMapFlag, kRead},
    {"Capabilities.NumberingPlan", Tr104NumberingPlanFlag, kRead},
    {"Capabilities.ButtonMap", Tr104ButtonMapFlag, kRead},
    {"Capabilities.VoicePortTests", Tr104VoicePortTestsFlag, kRead},
    // The gateway's own: how many lines one profile may hold.
    {"X_Gateway.Capabilities.MaxCountPerProfile", Tr104MaxCountPerProfile, kRead},
};

}  // namespace tr104ctl::rows
