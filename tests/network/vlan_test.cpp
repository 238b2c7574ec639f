// The VLAN tags: each value is a piece of its half of the VLAN record, sent
// once the half is complete or its slot's timer runs, at its own width and
// offset; the value handling, a refused piece refused alone, the handlers'
// failures and the change reports.
#include "network/network_fixture.hpp"

namespace {

using namespace nettest;
using tr104::VlanRecord;
using tr104test::sameRecord;
using tr104test::zero;

// One get and one set command serve both halves. The set record carries a selector, 1 for SIP or 2
// for RTP, and each half collects its pieces in its own slot. The tests set pieces through the
// twelve functions in kMembers, run the slot's timer where a half is incomplete, and compare the
// recorded record with one built by putField.
constexpr unsigned kGetVlan = 44;
constexpr unsigned kSetVlan = 43;
constexpr unsigned kSipSlot = 6;
constexpr unsigned kRtpSlot = 7;

using WordFn = int (*)(unsigned int, unsigned int*);

// One row per function, so that the tests can loop over all twelve fields. The order of the rows
// matters: the first six are the SIP half and the last six the RTP half, and several tests pick
// rows by index.
struct Member {
    const char* fn;
    WordFn call;
    unsigned slot;
    // Position in the slot's flag word: the piece with bit 3 shows there as 8 once it is stored.
    unsigned bit;
    std::size_t offset;
    std::size_t size;
};

// In slot-bit order per half.
const Member kMembers[] = {
    {"Tr104SipVlanId", Tr104SipVlanId, kSipSlot, 0, 18, 2},
    {"Tr104SipVlanPriority", Tr104SipVlanPriority, kSipSlot, 1, 16, 1},
    {"Tr104SipVlanTypeId", Tr104SipVlanTypeId, kSipSlot, 2, 12, 4},
    {"Tr104SipSVlanId", Tr104SipSVlanId, kSipSlot, 3, 10, 2},
    {"Tr104SipSVlanPriority", Tr104SipSVlanPriority, kSipSlot, 4, 8, 1},
    {"Tr104SipSVlanTypeId", Tr104SipSVlanTypeId, kSipSlot, 5, 4, 4},
    {"Tr104RtpVlanId", Tr104RtpVlanId, kRtpSlot, 0, 34, 2},
    {"Tr104RtpVlanPriority", Tr104RtpVlanPriority, kRtpSlot, 1, 32, 1},
    {"Tr104RtpVlanTypeId", Tr104RtpVlanTypeId, kRtpSlot, 2, 28, 4},
    {"Tr104RtpSVlanId", Tr104RtpSVlanId, kRtpSlot, 3, 26, 2},
    {"Tr104RtpSVlanPriority", Tr104RtpSVlanPriority, kRtpSlot, 4, 24, 1},
    {"Tr104RtpSVlanTypeId", Tr104RtpSVlanTypeId, kRtpSlot, 5, 20, 4},
};

// A field of the record at its offset and width, from a host-order value.
void putField(VlanRecord& r, const Member& m, unsigned value) {
    auto* p = reinterpret_cast<unsigned char*>(&r) + m.offset;
    if (m.size == 1) {
        // Narrowed first and copied afterwards, so the low part of the value lands at the field's
        // own width whatever the byte order, and the neighbouring bytes stay as they were.
        const auto v = static_cast<std::uint8_t>(value);
        std::memcpy(p, &v, 1);
    } else if (m.size == 2) {
        const auto v = static_cast<std::uint16_t>(value);
        std::memcpy(p, &v, 2);
    } else {
        std::memcpy(p, &value, 4);
    }
}

// A valid value of each member: priorities 1 to 7, ids and type ids larger.
unsigned valueOf(const Member& m, unsigned seed) {
    // Seeds wrap within 1 to 7: seed 6 gives 7 and seed 7 gives 1 again.
    if (m.size == 1) return 1 + seed % 7;
    if (m.size == 2) return 100 + seed;
    return 0x8100 + seed;
}

VlanRecord asRead() {
    VlanRecord r = zero<VlanRecord>();
    unsigned seed = 0;
    // The added 1 still keeps the priorities in range with this row order: rows 1, 4, 7 and 10 get
    // 3, 6, 2 and 5.
    for (const Member& m : kMembers) putField(r, m, valueOf(m, seed++) + 1);
    r.ucPad1 = 0x11;  // bytes beside the fields go back as read
    return r;
}

class Vlans : public NetworkFixture {};

TEST_F(Vlans, GetsReadEachFieldAtItsWidthWidened) {
    VlanRecord reply = zero<VlanRecord>();
    // The top bit is set at every width, so a sign-extended read would show: 0xfe would come back
    // as 0xfffffffe. The values also lie beyond what a set would keep, as a get hands on what it
    // reads.
    for (const Member& m : kMembers) putField(reply, m, m.size == 1 ? 0xfe : m.size == 2 ? 0xfedc : 0xfedcba98);
    sim.setRule(kGetVlan, Rule::replyWith(reply));
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.fn);
        sim.clearRequests();
        unsigned value = 0;
        ASSERT_EQ(m.call(0, &value), 0);
        EXPECT_EQ(value, m.size == 1 ? 0xfeu : m.size == 2 ? 0xfedcu : 0xfedcba98u);
        const auto reqs = sent(1);
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].cmd, kGetVlan);
        EXPECT_TRUE(sameRecord(reqs[0].record<VlanRecord>(), zero<VlanRecord>()));
    }
}

TEST_F(Vlans, SixPiecesOfAHalfGoOutAsOneRecordWithoutAsking) {
    for (unsigned slot : {kSipSlot, kRtpSlot}) {
        SCOPED_TRACE(slot);
        sim.clearRequests();
        VlanRecord expected = zero<VlanRecord>();
        expected.ucSelector = slot == kSipSlot ? 1 : 2;
        unsigned seed = 0;
        for (const Member& m : kMembers) {
            if (m.slot != slot) continue;
            unsigned v = valueOf(m, seed++);
            putField(expected, m, v);
            ASSERT_EQ(m.call(1, &v), 0) << m.fn;
            // The first five pieces leave the timer armed. The sixth, bit 5, completes the half
            // and sends at once, so the timer is not checked after it.
            if (m.bit < 5) {
                EXPECT_EQ(v2linWdIsArmed(watchdog(slot)), 1);
            }
        }
        const auto reqs = sent(1);
        // One request and no read before it: with all six pieces present there is no gap to fill
        // from the current record.
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].cmd, kSetVlan);
        EXPECT_TRUE(sameRecord(reqs[0].record<VlanRecord>(), expected));
        EXPECT_TRUE(slotEmpty(slot));
    }
}

TEST_F(Vlans, OnePieceIsCompletedFromTheCurrentRecordWhenTheTimerRuns) {
    const VlanRecord current = asRead();
    // When the timer runs, the fields that were not set are filled from this reply.
    sim.setRule(kGetVlan, Rule::replyWith(current));
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.fn);
        sim.clearRequests();
        unsigned v = m.size == 1 ? 3 : 7;
        ASSERT_EQ(m.call(1, &v), 0);
        EXPECT_EQ(getTr104CfgParamInfoCfgFlag(m.slot), 1u << m.bit);
        fire(m.slot);
        const auto reqs = sent(2);
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(reqs[0].cmd, kGetVlan);
        EXPECT_EQ(reqs[1].cmd, kSetVlan);
        // Everything but the selector and the one field must go back as read, the other half and
        // the pad byte included.
        VlanRecord expected = current;
        expected.ucSelector = m.slot == kSipSlot ? 1 : 2;
        putField(expected, m, v);
        EXPECT_TRUE(sameRecord(reqs[1].record<VlanRecord>(), expected));
        EXPECT_TRUE(slotEmpty(m.slot));
    }
}

// What a set stores for a value: the value, 0, or a refusal (-2).
TEST_F(Vlans, ValuesOutsideTheirRangeAreStoredAsZeroOrRefused) {
    // A marker for this table, not the return code, which is -2. Zero could not serve, because 0
    // is a stored result.
    constexpr int kRefused = -1;
    // Ids 1, 4094 and 4096 are kept, while 4095 and 5000 become 0; type id 65535 is kept and 65536
    // is not. A priority above 7 becomes 0 on the SIP half but is refused on the RTP half. Values
    // such as 65536 + 5 and 256 + 1 show that the range is tested before narrowing, which would
    // have turned them into 5 and 1.
    const struct {
        const Member& m;
        unsigned value;
        int stored;
    } cases[] = {
        {kMembers[0], 5000, 0},   {kMembers[0], 4095, 0},      {kMembers[0], 4096, 4096}, {kMembers[0], 0, 0},
        {kMembers[0], 1, 1},      {kMembers[3], 65536 + 5, 0}, {kMembers[6], 4094, 4094}, {kMembers[9], 4095, 0},
        {kMembers[2], 0, 0},      {kMembers[2], 65536, 0},     {kMembers[2], 65535, 65535}, {kMembers[8], 70000, 0},
        {kMembers[1], 8, 0},      {kMembers[1], 7, 7},         {kMembers[1], 0, 0},       {kMembers[4], 256 + 1, 0},
        {kMembers[7], 8, kRefused}, {kMembers[7], 0, 0},       {kMembers[7], 7, 7},       {kMembers[10], 256, kRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.m.fn) + " " + std::to_string(c.value));
        // Emptied for each row, so that earlier pieces neither show in the image nor add up to a
        // complete half that would be sent.
        resetTr104CfgParamInfo(c.m.slot);
        unsigned v = c.value;
        ASSERT_EQ(c.m.call(1, &v), c.stored == kRefused ? -2 : 0);
        if (c.stored == kRefused) {
            EXPECT_TRUE(slotEmpty(c.m.slot));
            continue;
        }
        VlanRecord image;
        // The waiting image already holds the selector, though nothing has been sent.
        std::memcpy(&image, gTr104CfgParamInfo[c.m.slot].ParamBuffer, sizeof image);
        VlanRecord expected = zero<VlanRecord>();
        expected.ucSelector = c.m.slot == kSipSlot ? 1 : 2;
        putField(expected, c.m, static_cast<unsigned>(c.stored));
        EXPECT_TRUE(sameRecord(image, expected));
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(Vlans, RefusedMediaPriorityLeavesTheOtherPiecesAndTheTimer) {
    setDebug(1);
    // A valid piece goes in first, so that there is a flag, a stored value and a running timer for
    // the refusals to disturb.
    unsigned id = 300;
    ASSERT_EQ(Tr104RtpVlanId(1, &id), 0);
    unsigned bad = 8;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104RtpVlanPriority(1, &bad), -2);
    EXPECT_EQ(Tr104RtpSVlanPriority(1, &bad), -2);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "Tr104RtpVlanPriority", "param error, pRtpVlanPriority[8] is error\n")) << out;
    EXPECT_TRUE(hasLine(out, "Tr104RtpSVlanPriority", "param error, pRtpSVlanPriority[8] is error\n")) << out;
    // 1 is the id's bit alone; neither refused priority has marked its own.
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kRtpSlot), 1);
    EXPECT_EQ(v2linWdIsArmed(watchdog(kRtpSlot)), 1);
    VlanRecord image;
    std::memcpy(&image, gTr104CfgParamInfo[kRtpSlot].ParamBuffer, sizeof image);
    EXPECT_EQ(image.usRtpCVlanId, 300);
    EXPECT_EQ(image.ucRtpCPriority, 0);
}

TEST_F(Vlans, GetWhilePiecesWaitAnswersTheVoiceProcessValue) {
    VlanRecord reply = zero<VlanRecord>();
    reply.usSigCVlanId = 42;
    sim.setRule(kGetVlan, Rule::replyWith(reply));
    unsigned v = 43;
    ASSERT_EQ(Tr104SipVlanId(1, &v), 0);
    unsigned got = 0;
    // The get asks the voice process and ignores the waiting 43. It leaves that piece waiting too,
    // as the flag below shows.
    ASSERT_EQ(Tr104SipVlanId(0, &got), 0);
    EXPECT_EQ(got, 42u);
    EXPECT_EQ(getTr104CfgParamInfoCfgFlag(kSipSlot), 1);
}

TEST_F(Vlans, CompletingPieceReturnsTheFailedSendWithItsHalfsLine) {
    setDebug(1);
    const struct {
        // A reference into kMembers, so the loop below can recognise this row by its address.
        const Member& last;
        const char* line;
    } cases[] = {
        {kMembers[0], "setSipVlanParam failed.\n"},
        {kMembers[5], "setSipSVlanParam failed.\n"},
        {kMembers[3], "setSipVlanParam failed.\n"},
        {kMembers[7], "setRtpVlanParam failed.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last.fn);
        // Five pieces go in first, which leaves the named one to complete the half and cause the
        // send.
        for (const Member& m : kMembers) {
            if (m.slot != c.last.slot || &m == &c.last) continue;
            unsigned v = 1;
            ASSERT_EQ(m.call(1, &v), 0);
        }
        RefusedSends refused(kSetVlan);
        unsigned v = 1;
        tr104test::StdoutCapture cap;
        // The handler prints its own line, the function that called it adds a second, and the
        // result is -1 rather than the -2 of a bad argument.
        EXPECT_EQ(c.last.call(1, &v), -1);
        const std::string out = cap.stop();
        const char* handler = c.last.slot == kSipSlot ? "setSipVlanParam" : "setRtpVlanParam";
        const char* sendLine = c.last.slot == kSipSlot ? "SET_SIP_VLAN_ID msg snd failed.\n" : "SET_RTP_VLAN_ID msg snd failed.\n";
        EXPECT_TRUE(hasLine(out, handler, sendLine)) << out;
        EXPECT_TRUE(hasLine(out, c.last.fn, c.line)) << out;
        // The slot is emptied although the send failed, so the pieces have to be set again for
        // another try. It also lets the next row start from nothing.
        EXPECT_TRUE(slotEmpty(c.last.slot));
    }
}

TEST_F(Vlans, SignallingCTagIdCompletingTheRecordTellsTheSTagId) {
    setDebug(1);
    for (const Member& m : kMembers) {
        if (m.slot != kSipSlot || m.bit == 0) continue;
        // Bit 3 is the S-tag id; 77 sets it apart from the other pieces, all 1, in the printed
        // lines.
        unsigned v = m.bit == 3 ? 77 : 1;
        ASSERT_EQ(m.call(1, &v), 0);
    }
    unsigned id = 5;
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104SipVlanId(1, &id), 0);
    const std::string out = cap.stop();
    EXPECT_TRUE(hasLine(out, "Tr104SipVlanId", ">>>>>>>Tr104SipVlanId pSetNgnVlanParam->sigSvid=77\r\n")) << out;
    EXPECT_TRUE(hasLine(out, "setSipVlanParam", ">>>>>>>2  Tr104SipVlanId type =1 sigSvid=77 sigScos=1\r\n")) << out;
    // The calling function has to print its line before the handler prints the record it is about
    // to send.
    EXPECT_LT(out.find(">>>>>>>Tr104SipVlanId"), out.find(">>>>>>>2"));
}

TEST_F(Vlans, HandlersRefuseNullAndSendNothingWhenTheReadFails) {
    sim.setRule(kGetVlan, Rule::failureMarker());
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    unsigned char buffer[2048] = {};
    // Called directly, the handlers answer a null argument with -1, where the functions that take
    // a flag answer -2.
    EXPECT_EQ(setSipVlanParam(nullptr, buffer), -1);
    EXPECT_EQ(setRtpVlanParam(&ctx, nullptr), -1);
    EXPECT_EQ(setSipVlanParam(&ctx, buffer), -1);
    EXPECT_EQ(setRtpVlanParam(&ctx, buffer), -1);
    // Two reads, one from each call with good arguments. Both stop there: without the current
    // record, a send would overwrite fields that were never set.
    sent(2);
    EXPECT_TRUE(sim.requestsFor(kSetVlan).empty());
}

TEST_F(Vlans, NullPointersAndBadFlagsAreRefused) {
    unsigned v = 1;
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.fn);
        EXPECT_EQ(m.call(1, nullptr), -2);
        EXPECT_EQ(m.call(2, &v), -2);
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
    // A refused call must not mark a piece in either slot, or a later timer run could send it.
    EXPECT_TRUE(slotEmpty(kSipSlot));
    EXPECT_TRUE(slotEmpty(kRtpSlot));
}

TEST_F(Vlans, ChangeReportsHandTheCTagIdAndPriorityToTheAgent) {
    VlanRecord rec = asRead();
    // An id of 4094 checks the decimal text at four digits, and the RTP priority of 0 must be
    // reported as "0" and not left out.
    rec.usSigCVlanId = 4094;
    rec.ucSigCPriority = 6;
    rec.usRtpCVlanId = 12;
    rec.ucRtpCPriority = 0;
    VoiceModuleMsg frame;
    std::memset(&frame, 0, sizeof frame);
    std::memcpy(frame.aReply, &rec, sizeof rec);
    Tr104SipVlanParamsChangeNotify(&frame);
    Tr104RtpVlanParamsChangeNotify(&frame);
    // Null adds no report, hence two calls counted below and not three.
    Tr104RtpVlanParamsChangeNotify(nullptr);
    ASSERT_EQ(tr069StubCallCount(), 2);
    const std::string prefix = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.";
    const char* half[] = {"SIP.", "RTP."};
    const char* ids[] = {"4094", "12"};
    const char* priorities[] = {"6", "0"};
    // Report 0 is the SIP one and 1 the RTP one, in the order of the calls above, with the id
    // first and the priority second.
    for (int i = 0; i < 2; ++i) {
        int source = 0, count = 0;
        ASSERT_EQ(tr069StubCall(i, &source, &count), 0);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(tr069StubName(i, 0), prefix + half[i] + "VLANIDMark");
        EXPECT_EQ(tr069StubName(i, 1), prefix + half[i] + "EthernetPriorityMark");
        EXPECT_STREQ(tr069StubValue(i, 0), ids[i]);
        EXPECT_STREQ(tr069StubValue(i, 1), priorities[i]);
    }
}

TEST_F(Vlans, SetsChangeWhatTheSimulatedVoiceProcessAnswers) {
    useStore(tr104sim::Protocol::Sip);
    unsigned id = 200, prio = 3;
    ASSERT_EQ(Tr104SipVlanId(1, &id), 0);
    ASSERT_EQ(Tr104RtpVlanPriority(1, &prio), 0);
    // A single piece only waits in its slot, so both timers have to run before the store can show
    // the new values.
    fire(kSipSlot);
    fire(kRtpSlot);
    unsigned got = 0;
    ASSERT_EQ(Tr104SipVlanId(0, &got), 0);
    EXPECT_EQ(got, 200u);
    ASSERT_EQ(Tr104RtpVlanPriority(0, &got), 0);
    EXPECT_EQ(got, 3u);
    // The other fields kept what the store had.
    ASSERT_EQ(Tr104SipVlanPriority(0, &got), 0);
    // The 5 here and the 101 below are what the store held at the start. They survive because the
    // timer read the current record to fill the unset fields.
    EXPECT_EQ(got, 5u);
    ASSERT_EQ(Tr104RtpVlanId(0, &got), 0);
    EXPECT_EQ(got, 101u);
}

}  // namespace
