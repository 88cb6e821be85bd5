// The Users page of the configuration dialog: the device's accounts, listed and changed within the login user's
// rights. The table goes to the device with the dialog's Save.
#include "remoteconfig/CDecoderConfig.h"

#include "devices/CDecoderMgr.h"
#include "remoteconfig/CRemoteUser.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "ui_DecodeWndConfig.h"

#include <QItemSelectionModel>

#include <cstring>
#include <string>

namespace {

// Size of the struUser table. Every loop over it on this page runs to this bound, so an entry
// index is 0 to 31, and -1 stands for no entry.
constexpr int kUserCount = 32;
// Level of an entry for which the device gives no level. The role then follows from the position
// in the table: entry 0 counts as administrator, the rest do not.
constexpr uint8_t kNoLevel = 255;

// The length is capped at the field size because a name may fill the whole field and leave no
// terminating zero. Names are compared in this raw form when an entry is looked up.
std::string NameBytes(const tagDeviceUserInfo& user)
{
    return std::string(user.szUserName, strnlen(user.szUserName, sizeof(user.szUserName)));
}

// CurrentUserEntry turns the shown text back into bytes with the matching conversion and the same
// flag, so the two calls have to change together.
QString NameText(const tagDeviceUserInfo& user)
{
    return PublicControlFunc::MultiByteToQString(NameBytes(user).c_str(), false);
}

// Level 255 is resolved by position: entry 0 reads Administrator, entry 3 reads Guest, and a row
// just added reads Guest wherever it landed. A level outside the known ones gives an empty cell.
QString PriorityText(const tagDeviceUserInfo& user, int entry, bool afterAdd)
{
    switch (user.byUserLevel) {
        case 0:
            return CDecoderConfig::tr("Guest");
        case 1:
            return CDecoderConfig::tr("Operator");
        case 2:
            return CDecoderConfig::tr("Administrator");
        case kNoLevel:
            return entry == 0 && !afterAdd ? CDecoderConfig::tr("Administrator") : CDecoderConfig::tr("Guest");
        default:
            return QString();
    }
}

}  // namespace

// Level 2 is enough at any index, while level 255 counts only at index 0. So level 255 at index 4
// is no administrator, and neither is level 1 at index 0.
bool CDecoderConfig::IsUserAdministrator(const tagDeviceUserInfo& user, int index)
{
    return user.byUserLevel == 2 || (user.byUserLevel == kNoLevel && index == 0);
}

void CDecoderConfig::ConnectUserPage()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    connect(ui.m_pUserAddBtn, &QAbstractButton::clicked, this, &CDecoderConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QAbstractButton::clicked, this, &CDecoderConfig::DeleteRemoteUser);
    connect(ui.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CDecoderConfig::OnDoubleClicked);
    // The buttons stay off until ShowDeviceInfo_User has worked out the access and called
    // UpdateUserButtons.
    ui.m_pUserAddBtn->setEnabled(false);
    ui.m_pUserModifyBtn->setEnabled(false);
    ui.m_pUserRemoveBtn->setEnabled(false);
}

// The row in the view and the entry in the table are separate numbers, because free entries get no
// row. With entries 0 and 2 in use, entry 2 is shown in row 1.
void CDecoderConfig::FillUserRow(int row, int entry, bool afterAdd)
{
    const tagDeviceUserInfo& user = m_struUserCfg.struUser[entry];
    CTableView* view = m_pUi->m_pUserTreeView;
    view->SetItemText(row, 0, NameText(user));
    view->SetItemText(row, 1, PriorityText(user, entry, afterAdd));
    const std::string address(user.struUserIP.szIPv4, strnlen(user.struUserIP.szIPv4, sizeof(user.struUserIP.szIPv4)));
    view->SetItemText(row, 2, QString::fromLatin1(address.c_str()));
    view->SetItemText(row, 3,
                      QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", user.byMAC[0], user.byMAC[1], user.byMAC[2],
                                        user.byMAC[3], user.byMAC[4], user.byMAC[5]));
}

void CDecoderConfig::AppendUserRow(int entry, bool afterAdd)
{
    const int row = m_pUi->m_pUserTreeView->InsertRow();
    FillUserRow(row, entry, afterAdd);
}

// Finds the login user in the table by name and derives the access from that entry. A plain user
// gets only the own row, an administrator gets all named entries with full rights, and a login
// name that is not found leaves the list readable but locked.
void CDecoderConfig::ShowDeviceInfo_User()
{
    m_pUi->m_pUserTreeView->RemoveAllRows();
    m_bUserPageShown = true;
    // Everything is reset to the most restricted state first, so a failed page or an unknown
    // decoder needs no handling of its own further down.
    m_eUserAccess = UserReadOnly;
    m_bUserManage = false;
    m_iLoginUserIndex = -1;

    // A table the device did not give is shown empty and never changed.
    const HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByUserID(m_lUserID);
    if (!m_bPageFailed[PageUser] && !decoder.Empty()) {
        const Korvane::tagDecoderData data = decoder->GetDecoderData();
        const std::string loginUser(data.szUserName, strnlen(data.szUserName, sizeof(data.szUserName)));
        // An empty login name must skip the search: a free entry also has an empty name and would
        // be taken for the login user.
        for (int k = 0; k < kUserCount && !loginUser.empty(); ++k) {
            if (NameBytes(m_struUserCfg.struUser[k]) == loginUser) {
                m_iLoginUserIndex = k;
                break;
            }
        }
        if (m_iLoginUserIndex >= 0 &&
            !IsUserAdministrator(m_struUserCfg.struUser[m_iLoginUserIndex], m_iLoginUserIndex)) {
            m_eUserAccess = UserOwnEntry;
            // This is the sole row in this mode, and ModifyRemoteUser relies on it being row 0.
            AppendUserRow(m_iLoginUserIndex, false);
        } else {
            // Only a login user found as administrator manages the accounts; anyone else only sees them.
            if (m_iLoginUserIndex >= 0) {
                m_eUserAccess = UserManageAll;
                m_bUserManage = true;
            }
            for (int k = 0; k < kUserCount; ++k)
                if (m_struUserCfg.struUser[k].szUserName[0] != 0) AppendUserRow(k, false);
        }
    }
    UpdateUserButtons();
}

void CDecoderConfig::SetDeviceInfo_User()
{
    // Entries change only through Add, Modify and Delete.
}

// Goes from the selected row back to the table entry by way of the name in column 0, since row
// numbers do not match entry indexes. For a user limited to the own entry the selection does not
// matter.
int CDecoderConfig::CurrentUserEntry() const
{
    if (m_eUserAccess == UserOwnEntry) return m_iLoginUserIndex;
    if (m_eUserAccess != UserManageAll) return -1;
    const CTableView* view = m_pUi->m_pUserTreeView;
    QModelIndex index = view->currentIndex();
    if (!index.isValid()) return -1;
    const QString name = view->GetItemText(index.row(), 0);
    std::string bytes = PublicControlFunc::QStringToMultiByte(name, false);
    // NameBytes never returns more than the field holds, so a longer text is cut to the same
    // length or it could not match.
    if (bytes.size() > sizeof(tagDeviceUserInfo::szUserName)) bytes.resize(sizeof(tagDeviceUserInfo::szUserName));
    // An empty name would match the first free entry.
    if (bytes.empty()) return -1;
    for (int k = 0; k < kUserCount; ++k)
        if (NameBytes(m_struUserCfg.struUser[k]) == bytes) return k;
    return -1;
}

// The result depends on the access, the current row and the entry's level, so it has to run again
// after any of them changes. Before the page has been shown it does nothing.
void CDecoderConfig::UpdateUserButtons()
{
    if (!m_bUserPageShown) return;
    Ui_DecodeWndConfig& ui = *m_pUi;
    const bool manage = m_eUserAccess == UserManageAll;
    ui.m_pUserAddBtn->setEnabled(manage);
    if (!manage) {
        ui.m_pUserModifyBtn->setEnabled(m_eUserAccess == UserOwnEntry);
        ui.m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QModelIndex current = ui.m_pUserTreeView->currentIndex();
    const int entry = CurrentUserEntry();
    ui.m_pUserModifyBtn->setEnabled(entry >= 0);
    // The entry test comes first for a reason: with full access, entry >= 0 also means that the
    // current index is valid, so the later terms may use it as an array index and read its row.
    // The account named admin is held back whatever its level.
    const bool removable = entry >= 0 && !IsUserAdministrator(m_struUserCfg.struUser[entry], entry) &&
                           entry != m_iLoginUserIndex &&
                           ui.m_pUserTreeView->GetItemText(current.row(), 0) != QLatin1String("admin");
    ui.m_pUserRemoveBtn->setEnabled(removable);
}

void CDecoderConfig::AddRemoteUser()
{
    if (m_eUserAccess != UserManageAll) return;
    // The lowest free entry is taken, so one emptied by a deletion is reused. The search runs
    // before the dialog opens, and a full table of 32 ends here with a message.
    int freeEntry = -1;
    for (int k = 0; k < kUserCount; ++k) {
        if (m_struUserCfg.struUser[k].szUserName[0] == 0) {
            freeEntry = k;
            break;
        }
    }
    if (freeEntry < 0) {
        ShowInformation(tr("User number already achieved maximum."), this, false);
        return;
    }
    CRemoteUser dialog(this);
    dialog.SetTitle(tr("User Parameters"));
    dialog.m_iEditMode = CRemoteUser::enumAddUser;
    // Entry 0 stands for the whole device here: if it carries level 255, the dialog is told that
    // levels are not supported.
    dialog.m_bLevelSupported = m_struUserCfg.struUser[0].byUserLevel != kNoLevel;
    dialog.m_struUserCfg = m_struUserCfg;
    dialog.m_struGeneralCfg = EffectiveDeviceCfg();
    dialog.m_struIPDeviceData = m_struDeviceStatus;
    dialog.SetUserInfo();
    if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;
    // The table changes only after the dialog was accepted; a cancelled dialog leaves it as it
    // was.
    m_struUserCfg.struUser[freeEntry] = dialog.m_struUserInfo;
    AppendUserRow(freeEntry, true);
    UpdateUserButtons();
}

void CDecoderConfig::ModifyRemoteUser()
{
    if (m_eUserAccess == UserReadOnly) return;
    const int entry = CurrentUserEntry();
    if (entry < 0) return;
    // The own entry is edited in the self mode. With full access the mode depends on the role of
    // the selected entry, not on who is logged in, so administrators editing themselves get
    // enumModifyAdmin.
    int mode = CRemoteUser::enumModifySelf;
    if (m_eUserAccess == UserManageAll)
        mode = IsUserAdministrator(m_struUserCfg.struUser[entry], entry) ? CRemoteUser::enumModifyAdmin
                                                                         : CRemoteUser::enumModifyUser;
    CRemoteUser dialog(this);
    dialog.SetTitle(tr("User Parameters"));
    dialog.m_iEditMode = mode;
    dialog.m_struUserCfg = m_struUserCfg;
    dialog.m_struUserInfo = m_struUserCfg.struUser[entry];
    dialog.m_struGeneralCfg = EffectiveDeviceCfg();
    dialog.m_struIPDeviceData = m_struDeviceStatus;
    dialog.SetUserInfo();
    if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return;
    m_struUserCfg.struUser[entry] = dialog.m_struUserInfo;
    CTableView* view = m_pUi->m_pUserTreeView;
    // A user limited to the own entry may have no row selected, so the single row 0 is used
    // instead of the current index.
    const int row = m_eUserAccess == UserOwnEntry ? 0 : view->currentIndex().row();
    if (row >= 0 && row < view->RowCount()) FillUserRow(row, entry, false);
    UpdateUserButtons();
}

void CDecoderConfig::OnDoubleClicked(const QModelIndex& index)
{
    // The access check is left to ModifyRemoteUser, so a double click gets no further than the
    // button would.
    if (index.isValid()) ModifyRemoteUser();
}

// Checks access and role again instead of relying on the button state, and asks for confirmation
// before anything is cleared.
void CDecoderConfig::DeleteRemoteUser()
{
    if (m_eUserAccess != UserManageAll) return;
    const int entry = CurrentUserEntry();
    if (entry < 0) return;
    tagDeviceUserInfo& user = m_struUserCfg.struUser[entry];
    if (IsUserAdministrator(user, entry)) {
        ShowInformation(tr("Can not delete administrator."), this, false);
        return;
    }
    if (entry == m_iLoginUserIndex) {
        ShowInformation(tr("Can not delete the current login user."), this, false);
        return;
    }
    if (ShowWarnDialog(tr("Delete User"), tr("Are you sure you want to delete this user?"), this) != 1) return;
    // Zeroing the name is what marks the entry as free. Later entries keep their index: after
    // entry 2 is deleted, entry 3 stays 3 although its row moves up, and the next Add fills 2.
    std::memset(static_cast<void*>(&user), 0, sizeof(user));
    // The cleared entry keeps a written-out zero address instead of an empty string.
    std::strcpy(user.struUserIP.szIPv4, "0.0.0.0");
    m_pUi->m_pUserTreeView->RemoveRowAt(m_pUi->m_pUserTreeView->currentIndex().row());
    UpdateUserButtons();
}
