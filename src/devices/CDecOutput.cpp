/*
 * Keeps the row of one decoder output, its online flag and its abilities, and translates between
 * output numbers, types, display formats and their texts. Most setters follow one path: return if
 * nothing changes, alter a copy of the row, and pass it to StoreRow, which writes it before the
 * member takes it over. Output numbers run through four consecutive ranges, VGA, BNC, HDMI and
 * DVI, each known by its start number, so the starts must be set correctly before a number is
 * split or a type changed.
 */
#include "devices/CDecOutput.h"

#include "foundation/CLoadTimeRegistry.h"
#include "foundation/Functional.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Korvane {

namespace {

// Built empty at load; the first output (or text conversion) fills it once.
std::map<uint32_t, std::string> s_mapDispFormats;
CLoadTimeRegistry::CEntry s_entryDispFormats(enumLoadTimeDisplayFormatTable, "DisplayFormatTable");
std::once_flag s_onceDispFormats;

const std::map<uint32_t, std::string>& DispFormats()
{
    // Outputs may be created on several threads; call_once lets one of them fill the map while the
    // others wait, and later lookups need no lock because nothing here changes the map again.
    std::call_once(s_onceDispFormats, [] {
        if (!s_mapDispFormats.empty()) return;
        s_mapDispFormats = {
            {CDecOutput::enumSVGA_800x600_60, "SVGA(800*600)60HZ"},
            {CDecOutput::enumSVGA_800x600_75, "SVGA(800*600)75HZ"},
            {CDecOutput::enumXGA_1024x768_60, "XGA(1024*768)60HZ"},
            {CDecOutput::enumXGA_1024x768_75, "XGA(1024*768)75HZ"},
            {CDecOutput::enumSXGA_1280x1024_60, "SXGA(1280*1024)60HZ"},
            {CDecOutput::enumSXGA2_1280x960_60, "SXGA2(1280*960)60HZ"},
            {CDecOutput::enum720P_1280x720_60, "720P(1280*720)60HZ"},
            {CDecOutput::enum720P_1280x720_50, "720P(1280*720)50HZ"},
            {CDecOutput::enum1080I_1920x1080_60, "1080I(1920*1080)60HZ"},
            {CDecOutput::enum1080I_1920x1080_50, "1080I(1920*1080)50HZ"},
            {CDecOutput::enum1080P_1920x1080_60, "1080P(1920*1080)60HZ"},
            {CDecOutput::enum1080P_1920x1080_50, "1080P(1920*1080)50HZ"},
            {CDecOutput::enum1080P_1920x1080_30, "1080P(1920*1080)30HZ"},
            {CDecOutput::enum1080P_1920x1080_25, "1080P(1920*1080)25HZ"},
            {CDecOutput::enum1080P_1920x1080_24, "1080P(1920*1080)24HZ"},
            {CDecOutput::enumUXGA_1600x1200_60, "UXGA(1600*1200)60HZ"},
            {CDecOutput::enumUXGA_1600x1200_30, "UXGA(1600*1200)30HZ"},
            {CDecOutput::enumWSXGA_1680x1050_60, "WSXGA(1680*1050)60HZ"},
            {CDecOutput::enumWUXGA_1920x1200_60, "WUXGA(1920*1200)60HZ"},
            {CDecOutput::enumWUXGA_1920x1200_30, "WUXGA(1920*1200)30HZ"},
            {CDecOutput::enumWXGA_1360x768_60, "WXGA(1360*768)60HZ"},
            {CDecOutput::enumSXGA_PLUS_1400x1050_60, "SXGA_PLUS(1400*1050)60HZ"},
        };
    });
    return s_mapDispFormats;
}

// One row ties the three codings of an output type together: the text, the index kept in the
// output's row, and the mask used by the ability entries.
struct tagOutputTypeCoding {
    const char* pText;
    int iIndex;
    uint32_t uMask;
};

// "YPbPr" has index 4 only in OutputTypeTextToIndexAll.
const tagOutputTypeCoding kOutputTypes[] = {
    {"BNC", CDecOutput::enumTypeBNC, CDecOutput::enumMaskBNC},
    {"VGA", CDecOutput::enumTypeVGA, CDecOutput::enumMaskVGA},
    {"HDMI", CDecOutput::enumTypeHDMI, CDecOutput::enumMaskHDMI},
    {"DVI", CDecOutput::enumTypeDVI, CDecOutput::enumMaskDVI},
    {"YPbPr", CDecOutput::enumTypeHD, CDecOutput::enumMaskYPbPr},
};

// Exact, case-sensitive match; null for an unknown text, which each caller turns into 0.
const tagOutputTypeCoding* FindByText(const std::string& text)
{
    for (const auto& coding : kOutputTypes)
        if (text == coding.pText) return &coding;
    return nullptr;
}

// Local number of n among the ranges v <= b <= h <= d; 0 below 1 and below v.
unsigned LocalNo(int n, int v, int b, int h, int d)
{
    if (n < 1) return 0;
    // Local numbers count from 0. With starts 1, 17, 33 and 49, number 20 lies in the second range
    // and gives 3. A type without outputs has the same start as the next one, so its range is
    // empty and never matches.
    if (n >= v && n < b) return static_cast<unsigned>(n - v);
    if (n >= b && n < h) return static_cast<unsigned>(n - b);
    if (n >= h && n < d) return static_cast<unsigned>(n - h);
    // The last range has no upper end: every number from its start on belongs to it.
    if (n >= d) return static_cast<unsigned>(n - d);
    return 0;
}

}  // namespace

CDecOutput::CDecOutput(const tagDecoderOutputData& data, bool online, int vgaStart, int bncStart, int hdmiStart,
                       int dviStart)
    : m_struOutputData(data),
      m_bOnline(online),
      m_iVGAStartNo(vgaStart),
      m_iBNCStartNo(bncStart),
      m_iHDMIStartNo(hdmiStart),
      m_iDVIStartNo(dviStart)
{
    DispFormats();
}

CDecOutput::~CDecOutput()
{
    try {
        // An output still online reports event 2 when it is destroyed; one already offline stays
        // silent.
        SetOffline();
    } catch (...) {
        // An observer that threw must not end the process from a destructor.
    }
}

void CDecOutput::SetOnline()
{
    if (m_bOnline) return;
    // The flag is set before the event goes out, so an observer that asks back sees the new state,
    // and a nested call returns at once.
    m_bOnline = true;
    Notify(1);
}

void CDecOutput::SetOffline()
{
    if (!m_bOnline) return;
    m_bOnline = false;
    Notify(2);
}

CObservable* CDecOutput::Relay() const
{
    if (!m_hOwner) return nullptr;
    // A handle relinked away (the owner lets the output go) hears nothing more of it.
    try {
        // The handle may by now be empty or point to another output; only while it still points to
        // this one is its link key returned.
        if (m_hOwner->Empty() || m_hOwner->GetPtr() != this) return nullptr;
    } catch (const CHandleException&) {
        return nullptr;
    }
    return m_hOwner->GetLinkKey();
}

void CDecOutput::StoreRow(const tagDecoderOutputData& next)
{
    // The write comes first: if it throws, the member keeps the old row and still matches what was
    // stored.
    DecoderOutputDataProcess::UpdateOutput(next);
    m_struOutputData = next;
}

// Replaces the row in memory only, without the write that StoreRow does and without the setters'
// checks.
void CDecOutput::RestoreOutputData(const tagDecoderOutputData& data)
{
    m_struOutputData = data;
}

bool CDecOutput::SetName(const std::string& name)
{
    if (name.empty()) return false;
    // An unchanged name counts as success but causes no write; only an empty name is refused.
    if (IsEqualField(m_struOutputData.szName, name)) return true;
    tagDecoderOutputData next = m_struOutputData;
    CopyToField(next.szName, name);
    StoreRow(next);
    return true;
}

void CDecOutput::SetDivideType(int type)
{
    // 0: the output was closed and shows no window; every output can be.
    if (type != 0 && !IsDivideTypeSupported(type)) return;
    if (m_struOutputData.uDivideType == type) return;
    tagDecoderOutputData next = m_struOutputData;
    next.uDivideType = type;
    StoreRow(next);
}

void CDecOutput::SetScreenType(int value)
{
    if (m_struOutputData.uScreenType == value) return;
    tagDecoderOutputData next = m_struOutputData;
    next.uScreenType = value;
    StoreRow(next);
}

void CDecOutput::SetEnableWnd(int value)
{
    if (m_struOutputData.uEnableWnd == value) return;
    tagDecoderOutputData next = m_struOutputData;
    next.uEnableWnd = value;
    StoreRow(next);
}

void CDecOutput::SetPosition(int backGroundLsh, int x, int y)
{
    // Background and both coordinates are compared and stored together, so a move costs one write
    // and no row with half a position is stored.
    if (m_struOutputData.uBackGroundLsh == backGroundLsh && m_struOutputData.uXPos == x && m_struOutputData.uYPos == y)
        return;
    tagDecoderOutputData next = m_struOutputData;
    next.uBackGroundLsh = backGroundLsh;
    next.uXPos = x;
    next.uYPos = y;
    StoreRow(next);
}

void CDecOutput::SetSize(int width, int height)
{
    if (m_struOutputData.uWidth == width && m_struOutputData.uHeight == height) return;
    tagDecoderOutputData next = m_struOutputData;
    next.uWidth = width;
    next.uHeight = height;
    StoreRow(next);
}

void CDecOutput::SetOutputType(int typeIndex)
{
    if (m_struOutputData.uOutputType == typeIndex) return;
    // Must be taken before the type and number change, since it is worked out from the current
    // number. With starts 1, 17, 33 and 49, output 20 has local number 3; changed to HDMI it
    // becomes 3 + 33 = 36.
    const int local = static_cast<int>(GetLocalOutputNo());
    tagDecoderOutputData next = m_struOutputData;
    switch (typeIndex) {
        case enumTypeVGA:
            next.uOutputNo = local + m_iVGAStartNo;
            break;
        case enumTypeBNC:
            next.uOutputNo = local + m_iBNCStartNo;
            break;
        case enumTypeHDMI:
            next.uOutputNo = local + m_iHDMIStartNo;
            break;
        case enumTypeDVI:
            next.uOutputNo = local + m_iDVIStartNo;
            break;
        default:
            // Any other type index changes the type alone and keeps the output number.
            break;
    }
    next.uOutputType = typeIndex;
    StoreRow(next);
}

bool CDecOutput::IsDivideTypeSupported(int type) const
{
    // With an empty list nothing is supported, and SetDivideType then accepts only 0.
    return std::find(m_vcDivideTypes.begin(), m_vcDivideTypes.end(), type) != m_vcDivideTypes.end();
}

void CDecOutput::SetDivideTypes(const std::vector<DivideType>& types)
{
    m_vcDivideTypes = types;
}

void CDecOutput::SetDispAbility(const std::vector<tagDecoderResolutionAbility>& ability)
{
    m_vcDispAbility = ability;
}

// Appends the formats whose two selectors both match; the caller's vector is not emptied first.
void CDecOutput::GetDispFormats(std::vector<DecOutputDispFormat>& formats, uint32_t firstSelector,
                                uint32_t secondSelector) const
{
    for (const auto& entry : m_vcDispAbility)
        if (entry.uFirstSelector == firstSelector && entry.uSecondSelector == secondSelector)
            formats.push_back(static_cast<DecOutputDispFormat>(entry.uDispFormat));
}

void CDecOutput::GetDispAbilityByOutputType(std::vector<tagDecoderResolutionAbility>& entries, uint32_t mask) const
{
    // Only the second selector, the output type mask, is compared, so entries of every first
    // selector are appended.
    for (const auto& entry : m_vcDispAbility)
        if (entry.uSecondSelector == mask) entries.push_back(entry);
}

void CDecOutput::SetOutputTypes(const std::vector<uint32_t>& masks)
{
    m_vcOutputTypes = masks;
}

void CDecOutput::SetOutputStartNos(int vgaStart, int bncStart, int hdmiStart, int dviStart)
{
    // Only the starts change; the row keeps its output number, so the local number derived from it
    // can differ afterwards.
    m_iVGAStartNo = vgaStart;
    m_iBNCStartNo = bncStart;
    m_iHDMIStartNo = hdmiStart;
    m_iDVIStartNo = dviStart;
}

unsigned CDecOutput::GetLocalOutputNo() const
{
    return LocalNo(m_struOutputData.uOutputNo, m_iVGAStartNo, m_iBNCStartNo, m_iHDMIStartNo, m_iDVIStartNo);
}

std::string CDecOutput::DispFormatToText(uint32_t code)
{
    const auto& formats = DispFormats();
    const auto it = formats.find(code);
    // A code missing from the table gives an empty text, not an error.
    return it == formats.end() ? std::string() : it->second;
}

uint32_t CDecOutput::DispFormatTextToCode(const std::string& text)
{
    if (text.empty()) return 0;
    // The map is keyed by code, so a text is searched entry by entry and must match in full,
    // including the rate; 0 means no match.
    for (const auto& entry : DispFormats())
        if (entry.second == text) return entry.first;
    return 0;
}

std::string CDecOutput::OutputTypeMaskToText(uint32_t mask)
{
    for (const auto& coding : kOutputTypes)
        if (coding.uMask == mask) return coding.pText;
    return std::string();
}

std::string CDecOutput::OutputTypeIndexToText(int index)
{
    // Index 4 gives an empty text here, although the mask of the same type does give "YPbPr".
    for (const auto& coding : kOutputTypes)
        if (coding.iIndex == index && coding.iIndex != enumTypeHD) return coding.pText;
    return std::string();
}

uint32_t CDecOutput::OutputTypeTextToMask(const std::string& text)
{
    const tagOutputTypeCoding* coding = FindByText(text);
    return coding ? coding->uMask : 0;
}

int CDecOutput::OutputTypeTextToIndex(const std::string& text)
{
    const tagOutputTypeCoding* coding = FindByText(text);
    // "YPbPr" gives 0 here, the same result as an unknown text; OutputTypeTextToIndexAll returns
    // its index 4.
    return coding && coding->iIndex != enumTypeHD ? coding->iIndex : 0;
}

int CDecOutput::OutputTypeTextToIndexAll(const std::string& text)
{
    const tagOutputTypeCoding* coding = FindByText(text);
    return coding ? coding->iIndex : 0;
}

// Same split as LocalNo, but with the starts of the decoder's record, and it also names the range:
// 0 VGA, 1 BNC, 2 HDMI, 3 DVI. The result tells a first output, whose local number is 0, from a
// number in no range. With starts 1, 17, 33 and 49, number 33 gives range 2 and local number 0.
bool SplitOutputNo(int outputNo, int& range, int& localNo, const tagDecoderData& decoder)
{
    // Set before the first return, so a failed call leaves -1 and 0 and not the caller's old
    // values.
    range = -1;
    localNo = 0;
    if (outputNo < 1) return false;
    const int v = decoder.uVGAOutputStartNo;
    const int b = decoder.uBNCOutputStartNo;
    const int h = decoder.uHDMIOutputStartNo;
    const int d = decoder.uDVIOutputStartNo;
    if (outputNo >= v && outputNo < b) {
        range = 0;
        localNo = outputNo - v;
    } else if (outputNo >= b && outputNo < h) {
        range = 1;
        localNo = outputNo - b;
    } else if (outputNo >= h && outputNo < d) {
        range = 2;
        localNo = outputNo - h;
    } else if (outputNo >= d) {
        range = 3;
        localNo = outputNo - d;
    } else {
        return false;
    }
    return true;
}

bool IsNonBNCOutputNo(int outputNo, const tagDecoderData& decoder)
{
    int range = -1;
    int localNo = 0;
    // A number outside all ranges also gives false, so false alone does not prove a BNC output.
    return SplitOutputNo(outputNo, range, localNo, decoder) && range != 1;
}

}  // namespace Korvane
