// One display output of a decoder (a BNC, VGA, HDMI or DVI connector), mirroring its
// TInfo_DecoderOutput row, with the fixed display formats and output-type codings.
#pragma once

#include "data/DecoderOutputDataProcess.h"
#include "devices/CObservableDecOutput.h"
#include "foundation/patterns/CHandle.h"

#include <vistrel/DecoderData.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One display format an output can show. Standard ability: first selector 1, second the
// output-type index (1 VGA, 2 HDMI, 3 DVI); board ability: first 0, second the type mask.
struct tagDecoderResolutionAbility {
    uint32_t uFirstSelector;
    uint32_t uSecondSelector;
    uint32_t uDispFormat;
};

namespace Korvane {

class CDecOutput : public CObservableDecOutput {
public:
    // width << 16 | height << 7 | refresh rate; interlaced modes add 0x10000000.
    enum DecOutputDispFormat : uint32_t {
        enumSVGA_800x600_60 = 0x03212C3C,
        enumSVGA_800x600_75 = 0x03212C4B,
        enumXGA_1024x768_60 = 0x0401803C,
        enumXGA_1024x768_75 = 0x0401804B,
        enumSXGA_1280x1024_60 = 0x0502003C,
        enumSXGA2_1280x960_60 = 0x0501E03C,
        enum720P_1280x720_60 = 0x0501683C,
        enum720P_1280x720_50 = 0x05016832,
        enum1080I_1920x1080_60 = 0x17821C3C,
        enum1080I_1920x1080_50 = 0x17821C32,
        enum1080P_1920x1080_60 = 0x07821C3C,
        enum1080P_1920x1080_50 = 0x07821C32,
        enum1080P_1920x1080_30 = 0x07821C1E,
        enum1080P_1920x1080_25 = 0x07821C19,
        enum1080P_1920x1080_24 = 0x07821C18,
        enumUXGA_1600x1200_60 = 0x0642583C,
        enumUXGA_1600x1200_30 = 0x0642581E,
        enumWSXGA_1680x1050_60 = 0x06920D3C,
        enumWUXGA_1920x1200_60 = 0x0782583C,
        enumWUXGA_1920x1200_30 = 0x0782581E,
        enumWXGA_1360x768_60 = 0x0551803C,
        enumSXGA_PLUS_1400x1050_60 = 0x057A0D3C,
    };

    // Output-type indexes (the record's uOutputType) and masks (device abilities).
    enum {
        enumTypeBNC = 0,
        enumTypeVGA = 1,
        enumTypeHDMI = 2,
        enumTypeDVI = 3,
        enumTypeHD = 4,
    };
    enum {
        enumMaskBNC = 1,
        enumMaskDVI = 2,
        enumMaskVGA = 4,
        enumMaskHDMI = 8,
        enumMaskYPbPr = 16,
    };

    typedef tagDecoderOutputData::DivideType DivideType;

    // The starts are the numbers of the first VGA, BNC, HDMI and DVI output of the decoder.
    CDecOutput(const tagDecoderOutputData& data, bool online, int vgaStart, int bncStart, int hdmiStart, int dviStart);
    // Goes offline first, so that observers of an online output hear event 2.
    ~CDecOutput() override;

    const tagDecoderOutputData& GetOutputData() const { return m_struOutputData; }
    int GetDivideType() const { return m_struOutputData.uDivideType; }

    bool IsOnline() const { return m_bOnline; }
    // Event 1 when the output was offline.
    void SetOnline();
    // Event 2 when the output was online.
    void SetOffline();

    // The setters rewrite the output's row only when a value changes, and keep the new value only
    // when the row was written (a CError otherwise); none notifies.
    // False for an empty name; true when the name is stored or already was.
    bool SetName(const std::string& name);
    // Only 0 (closed) or a division type the device reported for this output is taken.
    void SetDivideType(int type);
    // 1 a free output, 3 an output joined into a big screen.
    void SetScreenType(int value);
    void SetEnableWnd(int value);
    void SetPosition(int backGroundLsh, int x, int y);
    void SetSize(int width, int height);
    // Renumbers the output into the range of the new type (types 0 to 3).
    void SetOutputType(int typeIndex);
    // Puts the record back in memory only, after a rolled-back write of its row.
    void RestoreOutputData(const tagDecoderOutputData& data);
    // The owner's handle, made without observing the output: while it points here its link hears
    // every notification of the output first. Set once, before the output notifies.
    void SetOwnerHandle(const CHandle<CDecOutput>& handle) { m_hOwner.emplace(handle); }

    bool IsDivideTypeSupported(int type) const;
    void SetDivideTypes(const std::vector<DivideType>& types);
    std::vector<DivideType> GetDivideTypes() const { return m_vcDivideTypes; }

    void SetDispAbility(const std::vector<tagDecoderResolutionAbility>& ability);
    const std::vector<tagDecoderResolutionAbility>& GetDispAbility() const { return m_vcDispAbility; }
    // Codes of the ability entries with both selectors, in ability order.
    void GetDispFormats(std::vector<DecOutputDispFormat>& formats, uint32_t firstSelector,
                        uint32_t secondSelector) const;
    void GetDispAbilityByOutputType(std::vector<tagDecoderResolutionAbility>& entries, uint32_t mask) const;

    // Type masks an output of type 4 can be switched among, in the device's order.
    void SetOutputTypes(const std::vector<uint32_t>& masks);
    std::vector<uint32_t> GetSwitchableTypes() const { return m_vcOutputTypes; }

    // The decoder's first output numbers per type; they are not stored in the row.
    void SetOutputStartNos(int vgaStart, int bncStart, int hdmiStart, int dviStart);
    // The output's number within the range of its type, counted from 0.
    unsigned GetLocalOutputNo() const;

    // Fixed texts; empty text or 0 for what the tables do not hold.
    static std::string DispFormatToText(uint32_t code);
    static uint32_t DispFormatTextToCode(const std::string& text);
    static std::string OutputTypeMaskToText(uint32_t mask);
    static std::string OutputTypeIndexToText(int index);
    static uint32_t OutputTypeTextToMask(const std::string& text);
    static int OutputTypeTextToIndex(const std::string& text);
    // As OutputTypeTextToIndex, and "YPbPr" gives 4.
    static int OutputTypeTextToIndexAll(const std::string& text);

private:
    // Writes the row from that record, then keeps it: a failed write leaves the record as it was.
    void StoreRow(const tagDecoderOutputData& next);
    CObservable* Relay() const override;

    tagDecoderOutputData m_struOutputData;
    bool m_bOnline;
    std::vector<DivideType> m_vcDivideTypes;
    std::vector<tagDecoderResolutionAbility> m_vcDispAbility;
    std::vector<uint32_t> m_vcOutputTypes;
    int m_iVGAStartNo;
    int m_iBNCStartNo;
    int m_iHDMIStartNo;
    int m_iDVIStartNo;
    // Empty until set: an empty handle would cost a link of its own.
    std::optional<CHandle<CDecOutput>> m_hOwner;
};

// Splits a global output number by the decoder's starts: range 0 VGA, 1 BNC, 2 HDMI, 3 DVI,
// and the number within the range. Range -1 and local 0 first; false below 1 and below the
// VGA start.
bool SplitOutputNo(int outputNo, int& range, int& localNo, const tagDecoderData& decoder);
// The number splits and is not in the BNC range.
bool IsNonBNCOutputNo(int outputNo, const tagDecoderData& decoder);

}  // namespace Korvane
