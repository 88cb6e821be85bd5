#include "tvwall/trees/CScreenCtrlItem.h"

#include "foundation/Functional.h"
#include "tvwall/trees/CDecoderItem.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "widgets/ItemRoles.h"
#include "widgets/PublicControlFunc.h"

CScreenCtrlItem::CScreenCtrlItem(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl) : m_hScreenCtrl(hScreenCtrl)
{
    Q_ASSERT_X(!hScreenCtrl.Empty(), "CScreenCtrlItem", "!hScreenCtrl.Empty()");
    setEditable(false);
    setDragEnabled(true);
    if (hScreenCtrl.Empty()) return;
    // Controller types 3, 1 and 2 are the tree kinds 6, 7 and 8; others have none.
    switch (hScreenCtrl->GetScreenCtrlData().uCtrlType) {
        case 3:
            setData(6, ItemRoles::KindRole);
            break;
        case 1:
            setData(7, ItemRoles::KindRole);
            break;
        case 2:
            setData(8, ItemRoles::KindRole);
            break;
        default:
            break;
    }
    AddObservable(hScreenCtrl.GetLinkKey());
}

CScreenCtrlItem::~CScreenCtrlItem()
{
    RemoveAllObservables();
}

QString CScreenCtrlItem::ControllerText(const Korvane::tagScreenCtrlData& data)
{
    return QStringLiteral("%1 %2*%3")
        .arg(PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str()))
        .arg(data.uRowNum)
        .arg(data.uColumnNum);
}

void CScreenCtrlItem::Update()
{
    if (m_hScreenCtrl.Empty()) {
        // The controller went: its server reads its controllers anew on each login. The server's
        // rows are built again once that is over, so no row keeps a controller that is gone.
        m_watch.Post(model(), [this] {
            auto* pTree = qobject_cast<TvwallGroupModelEx*>(model());
            auto* pServer = dynamic_cast<CDecoderItem*>(parent());
            if (pTree && pServer) pTree->RebuildDeviceRows(pServer->GetDecoder());
        });
        return;
    }
    const int event = m_hScreenCtrl->GetNotifyType();
    if (event != 1 && event != 2) return;
    m_watch.Deliver(model(), [this, event] {
        setIcon(event == 1 ? CStreamTreeIcons::Online() : CStreamTreeIcons::Offline());
        setDragEnabled(event == 1);
    });
}
