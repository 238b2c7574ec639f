// The identity and credentials of the SIP lines. A user name and its password
// are sent to the voice process together; a set of one is completed from the
// line's current credentials. The password is never printed.
#pragma once

#include "tools/tr104ctl/table.hpp"
#include "tr104/tr104.h"

namespace tr104ctl::rows {

inline constexpr Row kCredentials[] = {
    {"VoiceProfile.1.Line.{i}.DirectoryNumber", Tr104LineTelNum, 66, kReadWrite | kSipOnly},
    {"VoiceProfile.1.Line.{i}.SIP.URI", Tr104LineURI, 66, kReadWrite | kSipOnly},
    {"VoiceProfile.1.Line.{i}.SIP.AuthUserName", Tr104LineAuthUserName, 66, kReadWrite | kSipOnly},
    {"VoiceProfile.1.Line.{i}.SIP.AuthPassword", Tr104LineAuthPassword, 66, kReadWrite | kSipOnly | kSecret},
    // "1" or "2": naming the other line exchanges the two lines' numbers and credentials. A get shows
    // this process's reference.
    {"VoiceProfile.1.Line.{i}.PhyReferenceList", Tr104PhyReferenceList, 32, kReadWrite | kSipOnly},
    // The gateway's own: the user name as the TR-069 agent sets it, also made the URI of a line
    // that has no directory number.
    {"X_Gateway.Line.{i}.AuthUserNameAndURI", Tr104LineAuthUserNameAndURIForTr069, 66, kWrite | kSipOnly},
};

}  // namespace tr104ctl::rows
