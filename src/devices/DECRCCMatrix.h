// The decode-resource object of a video matrix: the channel records of its decoder boards, the join
// information read from the matrix, and the searches for decode channels across its boards.
#pragma once

#include "devices/CMatrixAbility.h"
#include "devices/DECRCCMatrixDecoderRc.h"
#include "devices/DECRCRecords.h"

#include <Brontel.h>

#include <cstdint>
#include <vector>

class DECRCCDecoder;

class DECRCCMatrix {
public:
    DECRCCMatrix();
    explicit DECRCCMatrix(const tagDecRcMatrixData& data);
    virtual ~DECRCCMatrix();

    DECRCCMatrix(const DECRCCMatrix&) = delete;
    DECRCCMatrix& operator=(const DECRCCMatrix&) = delete;

    int GetKey() const { return m_struMatrixData.uLsh; }
    const tagDecRcMatrixData& GetMatrixData() const { return m_struMatrixData; }
    // Null only when it could not be allocated.
    DECRCCMatrixDecoderRc* GetMatrixDecoderRc() const { return m_pMatrixDecoderRc; }
    const BRONTEL_SUBDEC_JOIN_INFO& GetJoinInfo() const { return m_struJoinInfo; }

    // The login taken is the matrix's current one.
    bool IsLogin() const;
    int GetUserID() const;
    // Forgets the login; the matrix stays logged in. True.
    bool Logout();
    // Takes the matrix's current login, logging it in when it is not; on a new login reads the matrix
    // ability and tells every present board its channels. True also when the ability cannot be read.
    bool Login();
    // A board's resource object made anew while the matrix is logged in here learns its
    // channels from the ability of that login and joins the board list at once; otherwise it
    // does so at the next login.
    void JoinBoard(DECRCCDecoder& board);
    // Reads the join information and applies it to the listed boards.
    bool RefreshRcFrmDevice();
    // Keeps the block and sets the join records of every listed board that a valid entry names.
    void ApplyJoinInfo(const BRONTEL_SUBDEC_JOIN_INFO& struInfo);

    // Decode channels for an output of one board; backward walks the other boards from the last to the first.
    bool GetFreeRc(int boardKey, int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking,
                   bool backward);
    // A board with four takeable channels for a big screen's main slot: out is the first of them.
    bool GetFreeRcForBigScreen(tagDecRcInfo& out);

    // The search on one board; true when exactly needed channels were taken.
    bool GetBoardFreeRc(int slotNo, int needed, std::vector<tagDecRcInfo>& out,
                        std::vector<tagDecRcMatrixClearInfo>& clears);
    // The search on the board of the output itself.
    bool GetOwnBoardRc(int slotNo, int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking,
                       std::vector<tagDecRcMatrixClearInfo>& clears);
    // The search on the other boards for the still missing channels; appends what it finds.
    bool GetOtherBoardsRc(int ownSlot, int needed, std::vector<tagDecRcInfo>& out, bool backward,
                          std::vector<tagDecRcMatrixClearInfo>& clears);
    // Writes the queued releases to their boards.
    bool ApplyMatrixClears(const std::vector<tagDecRcMatrixClearInfo>& clears);

private:
    void InitDecRc();
    // Whether a joined channel of a board may be taken: when the board it is joined on is unknown, or the
    // resource callback agrees (then its window is queued for release and the channel marked free).
    bool TakeJoined(DECRCCDecoderRc& owner, const tagDecJoinStatus& status,
                    std::vector<tagDecRcMatrixClearInfo>& clears);

    DECRCCMatrixDecoderRc* m_pMatrixDecoderRc;
    int32_t m_iUserID;
    tagDecRcMatrixData m_struMatrixData;
    BRONTEL_SUBDEC_JOIN_INFO m_struJoinInfo;
    // The present boards of the current login's ability.
    std::vector<tagMatrixBoardAbility> m_vcBoards;
};
