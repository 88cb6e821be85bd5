// The decode-resource records without a device: channel records and their joins, the block readers, the
// error texts, the matrix resource record, the factory's classes and the manager's lists and callback.
#include "DecodeResourceFixture.h"

#include "devices/CDECRCDecoder_CardServer.h"
#include "devices/DECRCBlockReader.h"
#include "devices/DECRCCDecoderRc.h"
#include "devices/DECRCCDecoder_HostOltan_D.h"
#include "devices/DECRCCDecoder_HostSela_D.h"
#include "devices/DECRCCDecoder_HostTamo_HD.h"
#include "devices/DECRCCDecoder_Matrix.h"
#include "devices/DECRCCMatrix.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace decrctest;

namespace {

// A flat copy of a channel record for comparing and printing. The tests fill it by position, so
// the order channel, state, slot, output, window must stay.
struct State {
    int channel;
    int state;
    int slot;
    int output;
    int window;
    bool operator==(const State& o) const
    {
        return channel == o.channel && state == o.state && slot == o.slot && output == o.output && window == o.window;
    }
};

// GoogleTest prints values through this operator when a comparison fails. It must stand in the
// namespace of State to be found there.
std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << "{" << s.channel << "," << s.state << "," << s.slot << "," << s.output << "," << s.window << "}";
}

std::vector<State> StatesOf(const DECRCCDecoderRc& rc)
{
    std::vector<State> states;
    for (const tagDecJoinStatus& s : rc.GetRcData().m_vecDecJoinStatus)
        states.push_back({s.byDecChan, s.byState, s.bySlotNo, s.byDispChan, s.bySubWnd});
    return states;
}

// The window count is passed apart from the channels, so that a block can claim more or fewer
// windows than it fills. Index 0 is window 1.
BRONTEL_OUTPUT_DISPLAY_CFG DisplayWith(const std::vector<int>& channels, uint32_t windowCount)
{
    BRONTEL_OUTPUT_DISPLAY_CFG cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.dwWindowCount = windowCount;
    // The second bound keeps a list longer than the array from writing past its end.
    for (size_t w = 0; w < channels.size() && w < sizeof(cfg.byJoinedChannel); ++w)
        cfg.byJoinedChannel[w] = static_cast<uint8_t>(channels[w]);
    return cfg;
}

}  // namespace

TEST(DecodeResourceRecords, InitGivesOneFreeRecordPerChannel)
{
    DECRCCDecoderRc rc;
    EXPECT_EQ(rc.GetRcData().uLsh, 0);
    EXPECT_EQ(rc.GetRcData().uDecChanNum, -1);
    EXPECT_EQ(rc.GetRcData().uSlotNo, -1);

    // The arguments are key, slot, first channel and channel count.
    rc.Init(12, 3, 1, 4);
    EXPECT_EQ(rc.GetKey(), 12);
    EXPECT_EQ(rc.GetSlotNo(), 3);
    EXPECT_EQ(StatesOf(rc), (std::vector<State>{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 0}}));

    // Channel numbers are bytes: a range past 255 ends there.
    rc.Init(12, 3, 250, 20);
    // Channels 250 to 255 are six, not the twenty asked for. A second Init replaces the earlier
    // records instead of adding to them.
    EXPECT_EQ(rc.GetChanNum(), 6);
    ASSERT_FALSE(rc.GetRcData().m_vecDecJoinStatus.empty());
    EXPECT_EQ(rc.GetRcData().m_vecDecJoinStatus.back().byDecChan, 255);
}

TEST(DecodeResourceRecords, DisplayConfigurationMarksTheFirstWindowOfEachChannel)
{
    DECRCCDecoderRc rc;
    // Without a slot the -1 ends up in a byte field, which is why the joins below show slot 255.
    rc.Init(12, -1, 1, 4);
    // Windows 1 to 4 show channels 3, 0, 1 and 3. Channel 3 keeps window 1 although window 4 shows
    // it too, channel 1 gets window 3, and the 0 marks an empty window.
    rc.MarkJoins(9, DisplayWith({3, 0, 1, 3}, 4));
    EXPECT_EQ(StatesOf(rc),
              (std::vector<State>{{1, 1, 255, 9, 3}, {2, 0, 0, 0, 0}, {3, 1, 255, 9, 1}, {4, 0, 0, 0, 0}}));

    // Only the windows the count names, and never more than 16, are read.
    DECRCCDecoderRc other;
    other.Init(5, 2, 1, 4);
    std::vector<int> channels(36, 0);
    channels[1] = 2;
    channels[5] = 3;
    channels[20] = 4;
    // With a count of 3, window 2 with channel 2 is read, while windows 6 and 21 lie beyond it.
    other.MarkJoins(1, DisplayWith(channels, 3));
    EXPECT_EQ(StatesOf(other)[1], (State{2, 1, 2, 1, 2}));
    EXPECT_EQ(StatesOf(other)[2].state, 0);
    // The claimed count is cut to 16: window 6 with channel 3 is read now, but window 21 with
    // channel 4 still is not.
    other.MarkJoins(1, DisplayWith(channels, 0xFFFFFFFFu));
    EXPECT_EQ(StatesOf(other)[2], (State{3, 1, 2, 1, 6}));
    EXPECT_EQ(StatesOf(other)[3].state, 0);
}

TEST(DecodeResourceRecords, JoinEntrySetsStatesByTheSlotAndBothFlags)
{
    DECRCCDecoderRc rc;
    // The slot decides the states below: a join on slot 4 is the board's own, one on slot 6
    // belongs to another board.
    rc.Init(30, 4, 1, 4);
    BRONTEL_SUBDEC_ENTRY entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.byValid = 1;
    entry.bySlot = 4;
    entry.byTrunk = 1;
    entry.byBigScreen = 1;
    entry.struJoins[0] = {1, 4, 9, 2, {}};
    entry.struJoins[1] = {1, 6, 1, 3, {}};
    entry.struJoins[3] = {0, 6, 1, 4, {}};
    rc.SetJoinInfo(entry);
    EXPECT_TRUE(rc.IsTrunk());
    EXPECT_TRUE(rc.IsBigScreen());
    // The last record is free yet keeps slot 6, output 1 and window 4 from its entry. Only the
    // state tells whether a channel is taken, not the other fields.
    EXPECT_EQ(StatesOf(rc), (std::vector<State>{{1, 1, 4, 9, 2}, {2, 2, 6, 1, 3}, {3, 0, 0, 0, 0}, {4, 0, 6, 1, 4}}));

    // Slot and output must both match. Channel 2 on slot 6, output 1 is reset entirely, while
    // channel 1 on slot 4, output 9 stays joined.
    rc.ClearOutputJoins(6, 1);
    ASSERT_EQ(StatesOf(rc).size(), 4u);
    EXPECT_EQ(StatesOf(rc)[1], (State{2, 0, 0, 0, 0}));
    EXPECT_EQ(StatesOf(rc)[0].state, 1);
    rc.FreeChannel(1);
    ASSERT_FALSE(StatesOf(rc).empty());
    EXPECT_EQ(StatesOf(rc)[0], (State{1, 0, 0, 0, 0}));

    // A board with more records than a join entry describes keeps the rest.
    DECRCCDecoderRc wide;
    wide.Init(31, 4, 1, 6);
    // Channel 6 is joined to output 2, window 1 beforehand, so that the check after SetJoinInfo
    // can tell a kept record from a reset one.
    wide.MarkJoins(2, DisplayWith({6}, 1));
    wide.SetJoinInfo(entry);
    EXPECT_EQ(StatesOf(wide)[5], (State{6, 1, 4, 2, 1}));
    wide.ClearAllJoins();
    for (const State& s : StatesOf(wide))
        EXPECT_EQ(s.state, 0);
}

TEST(DecodeResourceRecords, ReadersClampWhatTheBlocksClaim)
{
    BRONTEL_OUTPUT_DISPLAY_CFG cfg;
    // The block stops after 20 bytes: byte 12 starts the window count, here 40, and bytes 16 to 19
    // are the channels of windows 1 to 4.
    const uint8_t shortBlock[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 7, 8, 9, 10};
    // False reports the short block, but what was there is still copied and the rest is zero. The
    // count of 40 is cut to 16 only by DECRCWindowCount.
    EXPECT_FALSE(DECRCReadDisplayCfg(shortBlock, sizeof(shortBlock), cfg));
    EXPECT_EQ(DECRCWindowCount(cfg), 16);
    EXPECT_EQ(cfg.byJoinedChannel[3], 10);
    EXPECT_EQ(cfg.byJoinedChannel[4], 0);

    // Window numbers start at 1 and end at 16, so 0 and 17 must change nothing. Window 2 below is
    // index 1.
    DECRCClearWindow(cfg, 0);
    DECRCClearWindow(cfg, 17);
    EXPECT_EQ(cfg.byJoinedChannel[0], 7);
    DECRCClearWindow(cfg, 2);
    EXPECT_EQ(cfg.byJoinedChannel[1], 0);
    DECRCClearAllWindows(cfg);
    // Clearing all windows sets the count to zero as well as the channels.
    EXPECT_EQ(cfg.dwWindowCount, 0u);
    EXPECT_EQ(cfg.byJoinedChannel[3], 0);

    BRONTEL_SUBDEC_JOIN_INFO info;
    // Even without any input the structure is zeroed, so a caller that goes on after a false
    // result reads no leftover memory.
    EXPECT_FALSE(DECRCReadJoinInfo(nullptr, 0, info));
    EXPECT_EQ(info.struEntries[119].byValid, 0);

    // A card count past what 1032 bytes hold.
    std::vector<uint8_t> ability(1032, 0);
    // Byte 4 is the card count and byte 5 the base channel. Cards follow from byte 8, 160 bytes
    // each: six end at 968, a seventh would end at 1128, past the 1032 bytes.
    ability[4] = 9;
    ability[5] = 1;
    // The second byte of each card is its number of channels; the values 1 to 6 show that the
    // cards are read in place and in order.
    for (int c = 0; c < 6; ++c)
        ability[8 + c * 160 + 1] = static_cast<uint8_t>(c + 1);
    tagDecRcCardAbility cards;
    // The result is false because nine cards were claimed, yet the six that fit are kept.
    EXPECT_FALSE(DECRCReadCardAbility(ability.data(), ability.size(), cards));
    ASSERT_EQ(cards.vecCards.size(), 6u);
    EXPECT_EQ(cards.vecCards[5].byDecChanNum, 6);
    ability[4] = 2;
    EXPECT_TRUE(DECRCReadCardAbility(ability.data(), ability.size(), cards));
    // Reading into the same record again replaces its cards: two remain, not eight.
    EXPECT_EQ(cards.vecCards.size(), 2u);
    EXPECT_EQ(cards.byBaseChan, 1);
}

namespace {

// Answers every text of one context with a marked copy, to show which context the texts use.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        (void)disambiguation;
        (void)n;
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // stay as they are.
        if (QByteArray(context) != "DECRCError") return QString();
        return QStringLiteral("zh:") + QString::fromLatin1(sourceText);
    }
};

}  // namespace

TEST(DecodeResourceRecords, ErrorTextsAreTheSystemsOwn)
{
    // The texts are compared letter by letter. They are also the source strings of the
    // translation, so changing one would lose its translated text. Codes 1125 and 1144 lie just
    // outside the range 1126 to 1143 and get the common text for unknown codes.
    const std::vector<std::pair<int, const char*>> texts = {
        {1126, "No errro"},
        {1127, "Slot No. is not right!"},
        {1128, "No avaiable resource!"},
        {1129, "Login Decoder failed"},
        {1130, "Get the decoder info failed"},
        {1131, "Login Matrix failed"},
        {1132, "Get Matrix info failed"},
        {1133, "set the decoder info failed"},
        {1134, "the resource is task by other decoder"},
        {1135, "the task slot no is error"},
        {1136, "the decoder is used for trunk"},
        {1137, "the disp channel no is error"},
        {1138, "the decoder resource init error"},
        {1139, "the decoder lsh is error"},
        {1140, "the decoder is used for bigscreen"},
        {1141, "find free rc for bigscreen main slot failed"},
        {1142, "Get CardServer Ability Failed"},
        {1143, "Get Decoder Ability Failed"},
        {1125, "Unknow Error"},
        {1144, "Unknow Error"},
        {0, "Unknow Error"},
    };
    for (const auto& entry : texts) {
        EXPECT_EQ(DECRCGetErrorText(entry.first, 1), QString::fromLatin1(entry.second)) << entry.first;
        // Only 1 as the second argument gives a text; 0 and 2 give an empty one even for known
        // codes.
        EXPECT_TRUE(DECRCGetErrorText(entry.first, 0).isEmpty()) << entry.first;
        EXPECT_TRUE(DECRCGetErrorText(entry.first, 2).isEmpty()) << entry.first;
    }

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The lookup is made at each call: code 1128 gave the plain text above and gives the marked
    // one as soon as the translator is installed.
    EXPECT_EQ(DECRCGetErrorText(1128, 1), QStringLiteral("zh:No avaiable resource!"));
    EXPECT_EQ(DECRCGetErrorText(2000, 1), QStringLiteral("zh:Unknow Error"));
    QCoreApplication::removeTranslator(&translator);

    DECRCSetLastError(1133);
    EXPECT_EQ(DECRCGetLastError(), 1133);
    EXPECT_EQ(DECRCGetLastErrorCode(), 1133);
    // The last error outlasts the call that set it, so it is put back for the tests that follow.
    DECRCSetLastError(DECRC_ERROR_NONE);
}

TEST(DecodeResourceRecords, MatrixRecordCarriesKeyAddressUserAndPort)
{
    _tagMatrix matrix;
    std::memset(&matrix, 0, sizeof(matrix));
    matrix.uLsh = 17;
    CopyToField(matrix.szMatrixName, "north");
    CopyToField(matrix.szDeviceIP, "10.30.0.1");
    CopyToField(matrix.szUserName, "admin");
    // An unterminated field gives at most its 64 bytes.
    std::memset(matrix.szUserPwd, 'p', sizeof(matrix.szUserPwd));
    matrix.wPort = 8123;
    const tagDecRcMatrixData data = MakeDecRcMatrixData(matrix);
    EXPECT_EQ(data.uLsh, 17);
    EXPECT_STREQ(data.szDeviceIP, "10.30.0.1");
    EXPECT_STREQ(data.szUserName, "admin");
    // All 64 bytes arrive and the copy still ends there, so the field in the resource record needs
    // room for a terminator after them.
    EXPECT_EQ(std::string(data.szUserPwd), std::string(64, 'p'));
    EXPECT_EQ(data.wPort, 8123);

    const DECRCCMatrix fromRecord(data);
    EXPECT_EQ(fromRecord.GetKey(), 17);
    EXPECT_EQ(fromRecord.GetMatrixData().wPort, 8123);
    // Holding the address and the password is not a login; the constructor only takes over the
    // record.
    EXPECT_FALSE(fromRecord.IsLogin());
    const DECRCCMatrix empty;
    EXPECT_EQ(empty.GetKey(), 0);
    EXPECT_EQ(empty.GetMatrixDecoderRc()->GetBoardCount(), 0);
}

// These tests create objects in the shared manager and so run on the fixture, unlike the plain
// TEST cases above.
class DecodeResourceFactoryTest : public DecodeResourceFixture {};

TEST_F(DecodeResourceFactoryTest, CreatesTheClassOfEachDeviceType)
{
    struct Case {
        uint16_t type;
        int decoderType;  // -1: no object
    };
    // Several types share a class: 701 counts as 28, and 131 to 133 as 102. Type 130, just below
    // that range, gives no object.
    const Case cases[] = {{29, 29},   {27, 27},   {28, 28}, {701, 28}, {201, 201}, {102, 102}, {131, 102},
                          {132, 102}, {133, 102}, {0, -1},  {20, -1},  {60, -1},   {130, -1}};
    int key = 100;
    for (const Case& c : cases) {
        Korvane::tagDecoderData data;
        // Keys follow the order of the table: 101 is type 29, 102 type 27, 104 type 701, 105 type
        // 201 and 107 type 131. The lookups after the loop use these numbers, so a row put in
        // between would shift them.
        data.uLsh = ++key;
        data.wSubSysType = c.type;
        DECRCCDecoder* pRc = DECRCCDecoderFactory::GetInstance()->CreateDecoder(data);
        DECRCCDecoder* pFound = nullptr;
        if (c.decoderType < 0) {
            EXPECT_EQ(pRc, nullptr) << c.type;
            // A type without a class must leave nothing behind in the manager.
            EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoder(key, pFound)) << c.type;
            continue;
        }
        ASSERT_NE(pRc, nullptr) << c.type;
        EXPECT_EQ(pRc->GetDecoderType(), c.decoderType) << c.type;
        EXPECT_EQ(pRc->GetKey(), key);
        ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(key, pFound));
        EXPECT_EQ(pFound, pRc);
    }
    DECRCCDecoder* pFound = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(101, pFound));
    EXPECT_NE(dynamic_cast<DECRCCDecoder_HostOltan_D*>(pFound), nullptr);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(102, pFound));
    EXPECT_NE(dynamic_cast<DECRCCDecoder_HostSela_D*>(pFound), nullptr);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(104, pFound));
    EXPECT_NE(dynamic_cast<DECRCCDecoder_HostTamo_HD*>(pFound), nullptr);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(105, pFound));
    EXPECT_NE(dynamic_cast<CDECRCDecoder_CardServer*>(pFound), nullptr);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(107, pFound));
    EXPECT_NE(dynamic_cast<DECRCCDecoder_Matrix*>(pFound), nullptr);

    // A second object for a key is refused; the first stays.
    Korvane::tagDecoderData again;
    again.uLsh = 101;
    // The type differs from the first object's 29, so the type found afterwards tells which of the
    // two is registered.
    again.wSubSysType = 28;
    EXPECT_EQ(DECRCCDecoderFactory::GetInstance()->CreateDecoder(again), nullptr);
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoder(101, pFound));
    EXPECT_EQ(pFound->GetDecoderType(), 29);

    tagDecRcMatrixData matrix;
    matrix.uLsh = 9;
    DECRCCMatrix* pMatrix = DECRCCDecoderFactory::GetInstance()->CreateMatrix(matrix);
    ASSERT_NE(pMatrix, nullptr);
    EXPECT_EQ(DECRCCDecoderFactory::GetInstance()->CreateMatrix(matrix), nullptr);
    DECRCCMatrix* pFoundMatrix = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindMatrix(9, pFoundMatrix));
    EXPECT_EQ(pFoundMatrix, pMatrix);
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(9));
    // The second removal fails, which shows that the first one really took the entry out.
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->RemoveMatrixByKey(9));
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(101));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(101));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->AddDecoder(nullptr));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->AddMatrix(nullptr));
}

TEST_F(DecodeResourceFactoryTest, BoardsAreFoundBySlotAndLeaveTheirMatrixWhenRemoved)
{
    tagDecRcMatrixData matrix;
    matrix.uLsh = 40;
    DECRCCMatrix* pMatrix = DECRCCDecoderFactory::GetInstance()->CreateMatrix(matrix);
    // The matrix object exists before its boards, because a board that learns its channels enters
    // the list of that object.
    ASSERT_NE(pMatrix, nullptr);
    std::vector<DECRCCDecoder*> boards;
    for (int slot = 1; slot <= 3; ++slot) {
        Korvane::tagDecoderData data;
        // Keys 201 to 203 belong to slots 1 to 3, so key 202 below is the board in slot 2.
        data.uLsh = 200 + slot;
        data.uLshMatrix = 40;
        data.uSlotNum = slot;
        data.wSubSysType = 102;
        boards.push_back(DECRCCDecoderFactory::GetInstance()->CreateDecoder(data));
        ASSERT_NE(boards.back(), nullptr);
        // A board learns at most four channels and joins its matrix's list.
        EXPECT_TRUE(boards.back()->SetDecChanInfo(1, 6));
        EXPECT_EQ(boards.back()->GetDecoderRc()->GetChanNum(), 4);
    }
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 3);
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetTotalChanNum(), 12);
    // Learning the channels again does not list a board twice.
    boards[0]->SetDecChanInfo(1, 2);
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 3);
    // Slot 1 now has two channels instead of four: 2 + 4 + 4 make 10.
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetTotalChanNum(), 10);

    DECRCCDecoder* pFound = nullptr;
    ASSERT_TRUE(DECRCCDecoderMgr::GetInstance()->FindDecoderBySlot(40, 2, pFound));
    EXPECT_EQ(pFound, boards[1]);
    // The matrix key and the slot must both match: slot 2 exists but not under matrix 41, and
    // matrix 40 has no slot 4.
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoderBySlot(41, 2, pFound));
    EXPECT_FALSE(DECRCCDecoderMgr::GetInstance()->FindDecoderBySlot(40, 4, pFound));

    // The arguments are matrix key, slot, first channel and channel count.
    DECRCCDecoderMgr::GetInstance()->UpdateDecChanInfo(40, 3, 5, 3);
    EXPECT_EQ(boards[2]->GetDecRcDecoderData().byStartDecChan, 5);
    EXPECT_EQ(boards[2]->GetDecRcDecoderData().byDecChanNum, 3);

    // The matrix keeps no record of a board that is gone, nor of one made anew.
    EXPECT_TRUE(DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(202));
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetBoardCount(), 2);
    DECRCCDecoderRc* pRc = nullptr;
    EXPECT_FALSE(pMatrix->GetMatrixDecoderRc()->FindBySlot(2, pRc));
    EXPECT_FALSE(pMatrix->GetMatrixDecoderRc()->FindByKey(202, pRc));
    ASSERT_TRUE(pMatrix->GetMatrixDecoderRc()->FindByKey(203, pRc));
    // The matrix's list refers to the board's own resource object and not to a copy, so a change
    // on either side is seen by the other.
    EXPECT_EQ(pRc, boards[2]->GetDecoderRc());
    // Slot 1 gives two and slot 3 still four. UpdateDecChanInfo changed the count in the decoder's
    // record to 3, but not the channel records that are summed here.
    EXPECT_EQ(pMatrix->GetMatrixDecoderRc()->GetTotalChanNum(), 6);
}

TEST_F(DecodeResourceFactoryTest, CallbackDefaultsToTakingBack)
{
    DECRCCDecoderMgr* pMgr = DECRCCDecoderMgr::GetInstance();
    // With nobody registered to answer, a take-back is allowed.
    EXPECT_TRUE(pMgr->CheckCallBack(1, 2, 3));
    CallBackLog log;
    // The log answers from its construction on and refuses exactly the listed triples of key,
    // output and window.
    log.refused.emplace_back(1, 2, 3);
    EXPECT_FALSE(pMgr->CheckCallBack(1, 2, 3));
    EXPECT_TRUE(pMgr->CheckCallBack(1, 2, 4));
    // The question put before the log existed is not among the two.
    EXPECT_EQ(log.asked.size(), 2u);
    IWallOutputUse::Port().Remove(&log);
    // The refusal is still in the list, but once the log is removed from the port nobody asks it,
    // and the default applies again.
    EXPECT_TRUE(pMgr->CheckCallBack(1, 2, 3));
}
