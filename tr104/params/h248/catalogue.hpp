// The parameters of the H.248 media gateway. One line per parameter (see
// tr104/kinds/bind.hpp for the columns); this header names only public
// functions, so tr104ctl reads it too.
//
// Not listed, since they are no parameter of one value: Tr104MgcRegister (a
// command: register or unregister) and the whole naming rules Tr104PhyNameRule,
// Tr104EphNameRule and Tr104EphNameRule2, written by hand beside the rows.
// Tr104CurrMgcAddr's common function is written by hand too (MANUAL): under SIP it
// is the SIP servers' active proxy, a function of another family.
#pragma once

// clang-format off
#define TR104_CATALOGUE_H248_MGC(P) \
    P(Tr104ProtocolVersion,     DEVICE_INT, WORD, 0,   R,  H248_ONLY, H248,     "X_Gateway.H248.ProtocolVersion", 0) \
    P(Tr104MessageFormat,       DEVICE_INT, WORD, 0,   R,  H248_ONLY, H248,     "X_Gateway.H248.MessageFormat", 0) \
    P(Tr104MessageEncodingType, DEVICE_INT, TEXT, 8,   RW, H248_ONLY, H248,     "X_Gateway.H248.MessageEncodingType", kLocal) \
    P(Tr104PrimaryMGC,          DEVICE_INT, TEXT, 69,  RW, H248_ONLY, H248,     "X_Gateway.H248.PrimaryMGC", 0) \
    P(Tr104PrimaryMGCPort,      DEVICE_INT, WORD, 0,   RW, H248_ONLY, H248,     "X_Gateway.H248.PrimaryMGCPort", 0) \
    P(Tr104SecondaryMGC,        DEVICE_INT, TEXT, 69,  RW, H248_ONLY, H248,     "X_Gateway.H248.SecondaryMGC", 0) \
    P(Tr104SecondaryMGCPort,    DEVICE_INT, WORD, 0,   RW, H248_ONLY, H248,     "X_Gateway.H248.SecondaryMGCPort", 0) \
    P(Tr104CurrMgcNum,          DEVICE_INT, WORD, 0,   R,  H248_ONLY, H248,     "X_Gateway.H248.CurrentMGCNumber", 0) \
    P(Tr104CurrMgcAddr,         DEVICE_INT, TEXT, 140, R,  MANUAL,    H248,     "X_Gateway.H248.CurrentMGC", 0) \
    P(Tr104MgcStatus,           DEVICE_INT, WORD, 0,   R,  BOTH,      SIP_H248, "X_Gateway.H248.MGCStatus", 0) \
    P(Tr104MgLocalPort,         DEVICE_INT, WORD, 0,   RW, H248_ONLY, H248,     "X_Gateway.H248.LocalPort", 0) \
    P(Tr104MgId,                DEVICE_INT, TEXT, 69,  RW, H248_ONLY, H248,     "X_Gateway.H248.MID", 0) \
    P(Tr104DeviceName,          DEVICE_INT, TEXT, 69,  RW, H248_ONLY, H248,     "X_Gateway.H248.DeviceName", kLocal) \
    P(Tr104MgRegMode,           DEVICE_INT, WORD, 0,   RW, H248_ONLY, H248,     "X_Gateway.H248.RegisterMode", kRange(0, 2)) \
    P(Tr104AuthenticationMeth,  DEVICE_INT, WORD, 0,   RW, H248_ONLY, H248,     "X_Gateway.H248.AuthenticationMethod", kRange(0, 1))
// clang-format on

// clang-format off
#define TR104_CATALOGUE_H248_NAMING(P) \
    P(Tr104PhysicalTermIDPrefix,      DEVICE_INT, TEXT, 16, RW, H248_ONLY, H248, "X_Gateway.H248.PhysicalTermIDPrefix", 0) \
    P(Tr104PhysicalTermIDAddLen,      DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.PhysicalTermIDAddLen", 0) \
    P(Tr104PhysicalTermIDStartVlaue,  DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.PhysicalTermIDStart", 0) \
    P(Tr104PhysicalTermIDUniform,     DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.PhysicalTermIDUniform", 0) \
    P(Tr104TermId,                    DEVICE_INT, TEXT, 16, RW, H248_ONLY, H248, "X_Gateway.H248.TermID", 0) \
    P(Tr104PhysicalTermId,            LINE_INT,   TEXT, 33, RW, H248_ONLY, H248, "X_Gateway.H248.Line.{i}.PhysicalTermID", 0) \
    P(Tr104EphemeralTermIDPrefix,     DEVICE_INT, TEXT, 16, RW, H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDPrefix", 0) \
    P(Tr104EphemeralTermIDAddLen,     DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDAddLen", 0) \
    P(Tr104EphemeralTermIDStartVlaue, DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDStart", 0) \
    P(Tr104EphemeralTermIDUniform,    DEVICE_INT, WORD, 0,  RW, H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDUniform", 0) \
    P(Tr104EphemeralTermIDNumber,     LINE_INT,   WORD, 0,  R,  H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDNumber", 0) \
    P(Tr104EphemeralTermIDName,       LINE_INT,   TEXT, 32, R,  H248_ONLY, H248, "X_Gateway.H248.Line.{i}.EphemeralTermIDName", 0) \
    P(Tr104EphemeralTermIDFirstName,  DEVICE_INT, TEXT, 35, R,  H248_ONLY, H248, "X_Gateway.H248.EphemeralTermIDFirstName", 0)
// clang-format on

// clang-format off
#define TR104_CATALOGUE_H248_TIMERS(P) \
    P(Tr104HeartbeatMode,        DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.HeartbeatMode", kRange(0, 2)) \
    P(Tr104HeartbeatCycle,       DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.HeartbeatCycle", kRange(1, 65535)) \
    P(Tr104HeartbeatCount,       DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.HeartbeatCount", kRange(1, 65535)) \
    P(Tr104HeartbeatFormat,      DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.HeartbeatFormat", kRange(0, 1)) \
    P(Tr104HeartbeatFlag,        DEVICE_INT, WORD, 0, R,  ANY,       NONE, "X_Gateway.H248.HeartbeatFlag", 0) \
    P(Tr104RetranTimerInitial,   DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.RetranIntervalTimer", 0) \
    P(Tr104RetransmissionCycle,  DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.RetransmissionCycle", 0) \
    P(Tr104RetransmissionTime,   DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.RetransmissionTime", 0) \
    P(Tr104MaxRetranCount,       DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.MaxRetranCount", kRange(1, 65535)) \
    P(Tr104ThreeHandShakeEnable, DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.ThreeHandShake", kBoolean) \
    P(Tr104MgRegisterCycle,      DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.RegisterCycle", kRange(1, 300)) \
    P(Tr104LongTimer,            DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.LongTimer", kLocal) \
    P(Tr104PendingTimer,         DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.PendingTimer", kLocal) \
    P(Tr104MgRegister,           DEVICE_INT, WORD, 0, RW, H248_ONLY, H248, "X_Gateway.H248.RegisterFlag", kLocal)
// clang-format on

#define TR104_CATALOGUE_H248(P) TR104_CATALOGUE_H248_MGC(P) TR104_CATALOGUE_H248_NAMING(P) TR104_CATALOGUE_H248_TIMERS(P)
