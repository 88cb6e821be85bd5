/*
 * Fills a tree row from a decoder output and then observes that output, so its icon and drag flag
 * follow the on-line state. Update picks up the event and leaves the change to the watch, which
 * gets the row's model with it. The destructor ends the observation first.
 */
#include "tvwall/trees/CDecoderOutputItem.h"

#include "foundation/Functional.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/CPlainText.h"
#include "widgets/ItemRoles.h"
#include "widgets/PublicControlFunc.h"

CDecoderOutputItem::CDecoderOutputItem(const Korvane::CHandle<Korvane::CDecOutput>& hDecoderOutput)
    : m_hDecOutput(hDecoderOutput)
{
    Q_ASSERT_X(!hDecoderOutput.Empty(), "CDecoderOutputItem", "!hDecoderOutput.Empty()");
    // One flag change: each one is a data change of the item.
    setFlags(flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled));
    // The assertion above is compiled out of release builds; there an empty handle gives a bare
    // row that observes nothing.
    if (hDecoderOutput.Empty()) return;
    const Korvane::tagDecoderOutputData data = hDecoderOutput->GetOutputData();
    setData(int(data.uOutputType), ItemRoles::KindRole);
    const QString name = PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str());
    setText(name);
    setToolTip(CPlainText::ToolTip(name));
    if (hDecoderOutput->IsOnline()) SetOnline(true);
    // Comes last, so that a notification finds the row already filled.
    AddObservable(hDecoderOutput.GetLinkKey());
}

CDecoderOutputItem::~CDecoderOutputItem()
{
    // No notification of another thread reaches the item once it goes.
    RemoveAllObservables();
}

void CDecoderOutputItem::SetOnline(bool online)
{
    setIcon(online ? CStreamTreeIcons::Online() : CStreamTreeIcons::Offline());
    setDragEnabled(online);
}

void CDecoderOutputItem::Update()
{
    if (m_hDecOutput.Empty()) return;
    // Event 1 means on line and 2 off line; others are ignored. The value is captured by copy, so
    // a later event cannot alter it before the change is applied.
    const int event = m_hDecOutput->GetNotifyType();
    if (event != 1 && event != 2) return;
    m_watch.Deliver(model(), [this, event] { SetOnline(event == 1); });
}
