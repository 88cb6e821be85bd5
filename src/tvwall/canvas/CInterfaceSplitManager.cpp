/*
 * Lays out frames in a grid on a parent widget, following layouts read from an XML template.
 * LoadSplitConfig fills the table of layouts, AddFrame numbers the frames, and ApplySplitConfig
 * looks up a layout, shows the frames it needs, builds a fresh grid and places each item's frame
 * by its id. SetSplitMode turns a mode number into a layout name and records the mode after
 * success, so template, parent and frames must be in place first. ShowFrameAlone swaps the grid
 * for a single frame without touching the mode, which lets RestoreSplit rebuild the split.
 */
#include "tvwall/canvas/CInterfaceSplitManager.h"

#include "tvwall/canvas/ElementConfig.h"
#include "tvwall/canvas/ElementConfigMap.h"
#include "tvwall/canvas/SplitXmlDoc.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QStringList>
#include <QWidget>

#include <QtGlobal>

namespace {

// The position in this table is the mode number less one, so an entry inserted in the middle would
// shift the meaning of the mode numbers after it. The names are also parsed for their figures:
// "4x4-10" is mode 8, ten windows on a grid of 4.
const char* const kModeNames[] = {"1x1-1",  "2x2-2",  "2x2-3",  "2x2-4",  "3x3-6",  "3x3-9",  "4x4-8",
                                  "4x4-10", "4x4-13", "4x4-16", "5x5-10", "5x5-13", "5x5-14", "5x5-17",
                                  "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"};
const int kModeCount = static_cast<int>(sizeof(kModeNames) / sizeof(kModeNames[0]));

// A name without a dash, such as the empty name of an unknown mode, counts as 0 windows.
int WindowCountOfName(const QString& strName)
{
    const int dash = strName.indexOf('-');
    return dash < 0 ? 0 : strName.mid(dash + 1).toInt();
}

// A numeric attribute; a missing or empty one counts as 0.
int NumberAttribute(const QDomElement& element, const char* pszName)
{
    QString value;
    SplitXmlDoc::GetAttribute(element, pszName, value);
    return value.toInt();
}

// Entry i of the list becomes the stretch of row or column i, so "1,2" gives the second line twice
// the share of the first. An entry that is not a number counts as 0.
void ApplyStretch(QGridLayout* grid, const QString& strStretch, bool bRows)
{
    const QStringList parts = strStretch.split(',');
    for (int i = 0; i < parts.size(); ++i) {
        const int stretch = parts[i].trimmed().toInt();
        if (bRows) {
            grid->setRowStretch(i, stretch);
        } else {
            grid->setColumnStretch(i, stretch);
        }
    }
}

}  // namespace

CInterfaceSplitManager::CInterfaceSplitManager()
    : m_pParent(nullptr),
      m_pCurrentConfig(nullptr),
      m_pConfigMap(new ElementConfigMap),
      m_bSingleFrame(false),
      m_iCurrentMode(0)
{
}

CInterfaceSplitManager::~CInterfaceSplitManager()
{
    m_mapWidget.clear();
}

void CInterfaceSplitManager::Init(const QString& strFileName, QWidget* pParent, const QList<QWidget*>& listFrames,
                                  int iMode)
{
    Q_ASSERT_X(pParent, "CInterfaceSplitManager::Init", "pParent");
    LoadSplitConfig(strFileName);
    SetParentWidget(pParent);
    // Dropping the earlier frames first makes AddFrame number the new ones from 0 again.
    m_mapWidget.clear();
    for (QWidget* frame : listFrames)
        AddFrame(frame);
    SetSplitMode(iMode);
}

bool CInterfaceSplitManager::InitByLayout(const QString& strFileName, QWidget* pParent, const QString& strLayoutName,
                                          const QVector<QWidget*>& vecFramesById)
{
    Q_ASSERT_X(pParent, "CInterfaceSplitManager::InitByLayout", "pParent");
    LoadSplitConfig(strFileName);
    SetParentWidget(pParent);
    m_mapWidget.clear();
    const ElementConfig* config = m_pConfigMap->Find(strLayoutName);
    if (!config || !m_pParent) return false;
    for (int i = 0; i < config->GetItemCount(); ++i) {
        const ElementItem* item = config->GetItem(i);
        // Here the position in vecFramesById is the item id, so the map takes in just the frames
        // this layout names and may have gaps in its keys.
        if (item->name == "QSpacerItem" || item->id < 0 || item->id >= vecFramesById.size()) continue;
        if (QWidget* frame = vecFramesById[item->id]) m_mapWidget.insert(item->id, frame);
    }
    m_iCurrentMode = GetSplitModeByName(strLayoutName);
    return ApplySplitConfig(strLayoutName);
}

bool CInterfaceSplitManager::LoadSplitConfig(const QString& strFileName)
{
    QDomElement root;
    if (!SplitXmlDoc::LoadDocument(strFileName, root)) return false;
    // The current layout points into the table, so the pointer is dropped before Clear destroys
    // what it refers to.
    m_pCurrentConfig = nullptr;
    m_pConfigMap->Clear();

    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() != "ElementConfig") continue;
        auto config = std::make_unique<ElementConfig>();
        SplitXmlDoc::GetText(SplitXmlDoc::FirstElementByTag(element, "Name"), config->Name);
        SplitXmlDoc::GetText(SplitXmlDoc::FirstElementByTag(element, "rowstretch"), config->RowStretch);
        SplitXmlDoc::GetText(SplitXmlDoc::FirstElementByTag(element, "columnstretch"), config->ColumnStretch);
        SplitXmlDoc::GetTextInt(SplitXmlDoc::FirstElementByTag(element, "Type"), config->Type);

        const QDomElement items = SplitXmlDoc::FirstElementByTag(element, "ElementItems");
        for (QDomElement child = items.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            ElementItem item;
            SplitXmlDoc::GetAttribute(child, "name", item.name);
            QString id;
            SplitXmlDoc::GetAttribute(child, "id", id);
            // Going through a double accepts an id written as "2.0", for which toInt would give 0.
            item.id = static_cast<int>(id.toDouble());
            item.row = NumberAttribute(child, "row");
            item.column = NumberAttribute(child, "column");
            item.rowSpan = NumberAttribute(child, "rowSpan");
            item.columnSpan = NumberAttribute(child, "columnSpan");
            config->AddItem(item);
        }
        m_pConfigMap->Insert(std::move(config));
    }
    return true;
}

bool CInterfaceSplitManager::SetSplitMode(int iMode)
{
    // The mode starts at 0, which names no layout, so the first real mode set is not taken for the
    // current one.
    if (iMode == m_iCurrentMode) return true;
    if (!ApplySplitConfig(GetSplitModeName(iMode))) return false;
    m_iCurrentMode = iMode;
    return true;
}

// Only the product counts here: 2 x 2 and 1 x 4 both give mode 4, "2x2-4".
bool CInterfaceSplitManager::SetSplitModeByRowCol(int iRows, int iColumns)
{
    int mode = 1;
    switch (iRows * iColumns) {
        case 4:
            mode = 4;
            break;
        case 9:
            mode = 6;
            break;
        case 16:
            mode = 10;
            break;
        default:
            break;
    }
    return SetSplitMode(mode);
}

QString CInterfaceSplitManager::GetSplitModeName(int iMode)
{
    if (iMode < 1 || iMode > kModeCount) return QString();
    return QString::fromLatin1(kModeNames[iMode - 1]);
}

int CInterfaceSplitManager::GetSplitModeByName(const QString& strName)
{
    for (int i = 0; i < kModeCount; ++i) {
        if (strName == QLatin1String(kModeNames[i])) return i + 1;
    }
    return 1;
}

int CInterfaceSplitManager::GetWindowCount(int iMode)
{
    return WindowCountOfName(GetSplitModeName(iMode));
}

int CInterfaceSplitManager::GetGridSize(int iMode)
{
    const QString name = GetSplitModeName(iMode);
    const int x = name.indexOf('x');
    return x < 0 ? 0 : name.left(x).toInt();
}

// Tries the modes in rising order until the name comes back empty. For 7 to 10 windows, mode 6 (9
// windows, distance 2) is replaced by mode 7 (8 windows, distance 1), and mode 8 (10 windows,
// distance 3) no longer wins. The strict comparison keeps the lower mode on a tie: 10 to 10 gives
// mode 8, not 11.
int CInterfaceSplitManager::FindSplitModeByWindowRange(int iMin, int iMax)
{
    if (iMin > iMax) return 0;
    int best = 0;
    int bestDistance = 0;
    for (int mode = 1; !GetSplitModeName(mode).isEmpty(); ++mode) {
        const int count = GetWindowCount(mode);
        if (count < iMin || count > iMax) continue;
        if (best == 0 || count - iMin < bestDistance) {
            best = mode;
            bestDistance = count - iMin;
        }
    }
    return best;
}

QGridLayout* CInterfaceSplitManager::ResetGridLayout()
{
    // A widget accepts a new layout only after its old one is gone. Deleting the layout leaves the
    // frames alive as children of the parent, still visible where they were unless the caller
    // hides them.
    delete m_pParent->layout();
    auto* grid = new QGridLayout(m_pParent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// An unknown layout or a missing parent fails before anything is changed, so the grid on screen
// stays as it was.
bool CInterfaceSplitManager::ApplySplitConfig(const QString& strName)
{
    const ElementConfig* config = m_pConfigMap->Find(strName);
    if (!config || !m_pParent) return false;

    // Frames beyond the window count are hidden up front because they get no cell and would
    // otherwise stay loose on the parent.
    ShowFramesOfLayout(strName);
    QGridLayout* grid = ResetGridLayout();
    for (int i = 0; i < config->GetItemCount(); ++i) {
        const ElementItem* item = config->GetItem(i);
        if (item->name == "QSpacerItem") {
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item->row, item->column,
                          item->rowSpan, item->columnSpan);
            continue;
        }
        auto it = m_mapWidget.constFind(item->id);
        // The placing stops at the first item without a frame.
        if (it == m_mapWidget.constEnd()) break;
        grid->addWidget(it.value(), item->row, item->column, item->rowSpan, item->columnSpan);
        it.value()->show();
    }
    ApplyStretch(grid, config->RowStretch, true);
    ApplyStretch(grid, config->ColumnStretch, false);
    m_pCurrentConfig = config;
    return true;
}

const ElementConfig* CInterfaceSplitManager::FindLayout(const QString& strName) const
{
    return m_pConfigMap->Find(strName);
}

int CInterfaceSplitManager::GetLayoutCount() const
{
    return m_pConfigMap->Count();
}

void CInterfaceSplitManager::AddFrame(QWidget* pFrame)
{
    Q_ASSERT_X(pFrame, "CInterfaceSplitManager::AddFrame", "pFrame");
    if (!pFrame) return;
    // The key is the number of frames so far, which gives 0, 1, 2 in the order of the calls. This
    // relies on the existing keys having no gaps, since insert replaces the frame under a key
    // already in use.
    m_mapWidget.insert(m_mapWidget.size(), pFrame);
}

void CInterfaceSplitManager::SetParentWidget(QWidget* pParent)
{
    if (pParent != m_pParent) m_pParent = pParent;
}

void CInterfaceSplitManager::ShowFramesOfLayout(const QString& strName)
{
    const int count = WindowCountOfName(strName);
    for (auto it = m_mapWidget.constBegin(); it != m_mapWidget.constEnd(); ++it)
        it.value()->setVisible(it.key() < count);
}

void CInterfaceSplitManager::ShowSingleFrame(QWidget* pFrame)
{
    for (QWidget* frame : m_mapWidget)
        frame->setVisible(frame == pFrame);
}

void CInterfaceSplitManager::ClearFrames()
{
    m_mapWidget.clear();
}

// Mode 1 already shows a single frame, so there is nothing to enlarge. The current mode is left as
// it is, because RestoreSplit reads it to find the layout to return to.
void CInterfaceSplitManager::ShowFrameAlone(int iIndex)
{
    auto it = m_mapWidget.constFind(iIndex);
    if (it == m_mapWidget.constEnd() || m_iCurrentMode == 1 || !m_pParent) return;
    QGridLayout* grid = ResetGridLayout();
    grid->addWidget(it.value(), 0, 0, 1, 1);
    ShowSingleFrame(it.value());
    m_bSingleFrame = true;
}

void CInterfaceSplitManager::RestoreSplit()
{
    if (m_iCurrentMode == 1) return;
    m_bSingleFrame = false;
    // Applied directly, since SetSplitMode would return at once for the unchanged mode and leave
    // the single frame in place.
    ApplySplitConfig(GetSplitModeName(m_iCurrentMode));
}
