// The records of the port physical settings and of the line and simulated call
// tests: dial mode, Kc type and flash times; the port test state and the
// server registration test; the simulated call record (public, see
// tr104/physical.h) and the dial confirm record; the outer and inner line test
// results. Layouts are checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/tr104.h"

namespace tr104 {

// ------------------------------------------------------------ port settings

// The port dial mode record (8 bytes): SET_PORT_DIAL_MODE_ID 0x5c, get 0x5d.
struct PortDialModeRecord {
    std::uint32_t nPort;
    std::uint32_t nDialMode;  // 0 "First", 1 "DTMF", 2 "Pulse"
};

static_assert(sizeof(PortDialModeRecord) == 8);
static_assert(offsetof(PortDialModeRecord, nPort) == 0);
static_assert(offsetof(PortDialModeRecord, nDialMode) == 4);

// The Kc (metering pulse) type record (36 bytes): SET_KC_TYPE_ID 0x201a, get 0x201b.
struct KcTypeRecord {
    std::int32_t nPort;  // sent as the caller gave it (any number below 3)
    std::uint8_t aReserved1[24];
    std::uint32_t nKcType;  // 0 "16Kc", 1 "12Kc", 2 "disable"
    std::uint8_t aReserved2[4];
};

static_assert(sizeof(KcTypeRecord) == 36);
static_assert(offsetof(KcTypeRecord, nPort) == 0);
static_assert(offsetof(KcTypeRecord, nKcType) == 28);

// The flash time record (20 bytes): SET_CODEC_TIME_ID 0x2001, get 0x2002. It carries no line: the
// times apply to the whole gateway.
struct FlashTimeRecord {
    std::uint32_t nMask;           // kFlashDownMask, kFlashUpMask
    std::uint32_t nFlashDownTime;  // ms
    std::uint32_t nFlashUpTime;    // ms
    std::uint8_t aReserved[8];
};

inline constexpr std::uint32_t kFlashDownMask = 1;
inline constexpr std::uint32_t kFlashUpMask = 2;

static_assert(sizeof(FlashTimeRecord) == 20);
static_assert(offsetof(FlashTimeRecord, nMask) == 0);
static_assert(offsetof(FlashTimeRecord, nFlashDownTime) == 4);
static_assert(offsetof(FlashTimeRecord, nFlashUpTime) == 8);

// ---------------------------------------------------------------- line test

// The port test state record (37 bytes): SET_PORT_TEST_STATE_ID 0x2015 starts a test, 0x2016 asks
// how it goes. The voice process answers in the same record.
struct PortTestStateRecord {
    std::uint8_t aReserved1[2];
    std::uint8_t ucPort;      // 1 or 2
    std::uint8_t ucTestType;  // kOuterLineTest, kInnerLineTest
    std::uint8_t ucState;     // request: 1 test even when busy, 2 not; reply: 2 testing, 3 finished
    std::uint8_t ucResult;    // reply of a finished test: 0 success
    std::uint8_t aReserved2[31];
};

inline constexpr std::uint8_t kOuterLineTest = 0x81;
inline constexpr std::uint8_t kInnerLineTest = 0x83;
inline constexpr std::uint8_t kTestOnBusy = 1;
inline constexpr std::uint8_t kTestNotOnBusy = 2;
inline constexpr std::uint8_t kTestRunning = 2;
inline constexpr std::uint8_t kTestFinished = 3;

static_assert(sizeof(PortTestStateRecord) == 37);
static_assert(offsetof(PortTestStateRecord, ucPort) == 2);
static_assert(offsetof(PortTestStateRecord, ucTestType) == 3);
static_assert(offsetof(PortTestStateRecord, ucState) == 4);
static_assert(offsetof(PortTestStateRecord, ucResult) == 5);

// The server registration test record (12 bytes): SET_SERVER_TEST_STATE_ID 0x49, get 0x4a.
struct IadTestRecord {
    std::uint32_t nTestServer;  // request: 1 or 2; zero in a get
    std::uint32_t nTestState;   // reply: test state and registration result
    std::uint32_t nFailReason;  // reply: registration failure reason
};

static_assert(sizeof(IadTestRecord) == 12);
static_assert(offsetof(IadTestRecord, nTestServer) == 0);
static_assert(offsetof(IadTestRecord, nTestState) == 4);
static_assert(offsetof(IadTestRecord, nFailReason) == 8);

// ------------------------------------------------------- simulated call test

static_assert(sizeof(SmultRecord) == 288);
static_assert(offsetof(SmultRecord, nType) == 0);
static_assert(offsetof(SmultRecord, nPort) == 8);
static_assert(offsetof(SmultRecord, nTimeout) == 12);
static_assert(offsetof(SmultRecord, aCalledNum) == 16);
static_assert(sizeof SmultRecord::aCalledNum == 32);
static_assert(offsetof(SmultRecord, nCallerStatus) == 52);
static_assert(offsetof(SmultRecord, nCalledStatus) == 56);
static_assert(offsetof(SmultRecord, nConclusion) == 92);
static_assert(offsetof(SmultRecord, nCallerFailReason) == 128);
static_assert(offsetof(SmultRecord, nCalledFailReason) == 132);

// The query kinds of a progress request (0x4c).
inline constexpr std::uint32_t kSmultQueryCalled = 5;
inline constexpr std::uint32_t kSmultQueryCaller = 6;

// The dial confirm record (20 bytes): 0x51 set, 0x52 get.
struct DialConfirmRecord {
    std::uint32_t nMask;  // kDialConfirmEnableMask, kDialConfirmNumMask; zero in a get
    std::uint32_t nPort;
    std::uint32_t nEnable;
    char cConfirmNum;  // '0' to '9', '*' or '#'
    std::uint8_t aReserved[3];
    std::uint32_t nResult;  // reply: 1 success
};

inline constexpr std::uint32_t kDialConfirmEnableMask = 1;
inline constexpr std::uint32_t kDialConfirmNumMask = 2;

static_assert(sizeof(DialConfirmRecord) == 20);
static_assert(offsetof(DialConfirmRecord, nMask) == 0);
static_assert(offsetof(DialConfirmRecord, nPort) == 4);
static_assert(offsetof(DialConfirmRecord, nEnable) == 8);
static_assert(offsetof(DialConfirmRecord, cConfirmNum) == 12);
static_assert(offsetof(DialConfirmRecord, nResult) == 16);

// ------------------------------------------------------------ test results

// A result of a line test: a decimal text.
using ResultText = char[16];

// The outer line test results (327 bytes), get 0x2018: zero but for the line in the request.
struct OutLineTestInfo {
    std::uint8_t aReserved1[2];
    std::uint8_t ucPort;
    std::uint8_t aReserved2[34];
    std::uint8_t ucConclusion;  // a character code, or 0
    ResultText aGroudDCVoltage;
    ResultText bGroudDCVoltage;
    ResultText abDCVoltage;
    ResultText aGroundInsulationResistance;
    ResultText bGroundInsulationResistance;
    ResultText abInsulationResistance;
    ResultText abPolarityReversalResistance;
    ResultText aGroundCapacitance;
    ResultText bGroundCapacitance;
    ResultText abCapacitance;
    ResultText aGroundACVoltage;
    ResultText bGroundACVoltage;
    ResultText abACVoltage;
    ResultText loopResistance;
    ResultText ringerEquivalentNumber;
    std::uint8_t aReserved3[49];
};

static_assert(sizeof(OutLineTestInfo) == 327);
static_assert(offsetof(OutLineTestInfo, ucPort) == 2);
static_assert(offsetof(OutLineTestInfo, ucConclusion) == 37);
static_assert(offsetof(OutLineTestInfo, aGroudDCVoltage) == 38);
static_assert(offsetof(OutLineTestInfo, bGroudDCVoltage) == 54);
static_assert(offsetof(OutLineTestInfo, abDCVoltage) == 70);
static_assert(offsetof(OutLineTestInfo, aGroundInsulationResistance) == 86);
static_assert(offsetof(OutLineTestInfo, bGroundInsulationResistance) == 102);
static_assert(offsetof(OutLineTestInfo, abInsulationResistance) == 118);
static_assert(offsetof(OutLineTestInfo, abPolarityReversalResistance) == 134);
static_assert(offsetof(OutLineTestInfo, aGroundCapacitance) == 150);
static_assert(offsetof(OutLineTestInfo, bGroundCapacitance) == 166);
static_assert(offsetof(OutLineTestInfo, abCapacitance) == 182);
static_assert(offsetof(OutLineTestInfo, aGroundACVoltage) == 198);
static_assert(offsetof(OutLineTestInfo, bGroundACVoltage) == 214);
static_assert(offsetof(OutLineTestInfo, abACVoltage) == 230);
static_assert(offsetof(OutLineTestInfo, loopResistance) == 246);
static_assert(offsetof(OutLineTestInfo, ringerEquivalentNumber) == 262);

// The inner line test results (185 bytes), get 0x2019: zero but for the line in the request.
struct InLineTestInfo {
    std::uint8_t aReserved1[2];
    std::uint8_t ucPort;
    std::uint8_t aReserved2[34];
    std::uint8_t ucSignalToneState;     // 0 normal
    std::uint8_t ucFeederVoltageState;  // 0 normal; also the loop current state
    std::uint8_t aReserved3[1];
    ResultText loopCurrent;
    ResultText feederVoltage;
    ResultText signalToneVolume;  // with a fraction
    ResultText signalToneFrequency;
    ResultText ringingCurrentVoltage;
    std::uint8_t aReserved4[1];
    char aQuietChannelPowerValue[64];  // with a fraction
};

static_assert(sizeof(InLineTestInfo) == 185);
static_assert(offsetof(InLineTestInfo, ucPort) == 2);
static_assert(offsetof(InLineTestInfo, ucSignalToneState) == 37);
static_assert(offsetof(InLineTestInfo, ucFeederVoltageState) == 38);
static_assert(offsetof(InLineTestInfo, loopCurrent) == 40);
static_assert(offsetof(InLineTestInfo, feederVoltage) == 56);
static_assert(offsetof(InLineTestInfo, signalToneVolume) == 72);
static_assert(offsetof(InLineTestInfo, signalToneFrequency) == 88);
static_assert(offsetof(InLineTestInfo, ringingCurrentVoltage) == 104);
static_assert(offsetof(InLineTestInfo, aQuietChannelPowerValue) == 121);

// The dial tone draw time of the H.248 port record (0x59): a word at offset 164, a place that the
// port status reading of the same record gives to the profile name. Only this command puts the draw
// time there.
inline constexpr std::size_t kH248DialToneDrawTimeOffset = 164;

}  // namespace tr104
