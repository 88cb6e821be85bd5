/*
 * Edits one user account of a device: name, password, level, bound IP and MAC address, and the
 * rights with their channels. SetUserInfo builds the controls from the device records and fills
 * them from m_struUserInfo, so those records and the edit mode must be set before it runs. The
 * left tree lists rights and the right tree shows the channels of the selected right; its check
 * marks move in and out of per-right byte arrays in m_struUserInfo as the selection changes. OK
 * runs the checks on one snapshot of the input and, if they pass, writes the form and rights back
 * into m_struUserInfo before accepting.
 */
#include "remoteconfig/CRemoteUser.h"

#include "devices/DeviceCaps.h"
#include "widgets/CPasswordLineEdit.h"
#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/CTreeView.h"
#include "widgets/PublicControlFunc.h"

#include "ui_RemoteUser.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>
#include <string>

namespace {

// The position in this array is the right's id, which the switches on ids and the rows' UserRole
// data also use, so the order must not change. Ids 0 to 9 are the local rights and 10 to 23 the
// remote ones. The texts have to stay distinct in each translation too, because GetRightID finds
// an id by its displayed text.
const char* const kRightTexts[CRemoteUser::kRightCount] = {
    QT_TRANSLATE_NOOP("CRemoteUser", "Local PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameters View"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Backup"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Shutdown/Reboot"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Voice Talking"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Preview"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Alarm Upload"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Local Output"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Serial Port"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Reservation"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Shutdown/Reboot"),
};

// Splits the ids in two: smaller ids index byLocalRights directly, the others index byRemoteRights
// after this value is subtracted.
constexpr int kFirstRemoteRight = 10;
// This id gets no row in the tree and is skipped when rights are loaded or stored, so its byte in
// byRemoteRights stays as it was.
constexpr int kReservedRight = 21;
// A user level that has no entry of its own in the level box; SetUserInfo shows the first entry
// for it and locks the box.
constexpr uint8_t kNoLevel = 255;

// Tells which rights are granted channel by channel. The ids must be the same as the cases in
// ChannelArray: ShowChannelRight copies from that pointer without a null test once this function
// has let an id through.
bool IsChannelBound(int id)
{
    switch (id) {
        case 0:
        case 1:
        case 2:
        case 8:
        case 10:
        case 11:
        case 12:
        case 17:
            return true;
        default:
            return false;
    }
}

// Bytes up to the first zero, never past the field.
std::string FieldBytes(const char* field, size_t width)
{
    // The length is bounded because a value that fills its whole field has no terminating zero.
    return std::string(field, strnlen(field, width));
}

// The counterpart of FieldBytes: fills a fixed-width field, cutting bytes that do not fit and
// leaving no terminator when the value takes the full width.
void StoreBytes(char* field, size_t width, const std::string& bytes)
{
    // Clearing comes first, or a shorter value would keep the tail of the old one: "xy" written
    // over "abcdef" would read back as "xycdef".
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), std::min(width, bytes.size()));
}

// The name's device text, cut to the field on a character boundary: a cut character would leave a name that
// reads back as another one.
std::string WholeCharacterBytes(QString text, size_t width)
{
    // The limit is in bytes while the text is cut in characters, so the text is encoded again
    // after each cut. With a width of 32 and 20 characters of two bytes each, the sizes go 40, 38,
    // 36, 34, 32, and 16 characters remain.
    std::string bytes = PublicControlFunc::QStringToMultiByte(text, false);
    while (bytes.size() > width && !text.isEmpty()) {
        // A character outside the basic plane takes two QChars; both halves go together, since a
        // lone surrogate is not a valid character.
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
        bytes = PublicControlFunc::QStringToMultiByte(text, false);
    }
    return bytes;
}

// Gives 0 to 15 for a hex digit in either case. Any other character gives 0 without an error, so
// the MAC text has to be checked before it is parsed.
int HexValue(QChar c)
{
    const int value = QString(c).toInt(nullptr, 16);
    return value;
}

}  // namespace

// Starts with zeroed records and wires the trees, but adds no rows or values. Those come from
// SetUserInfo, which needs the edit mode and the device data.
CRemoteUser::CRemoteUser(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true), m_pUi(new Ui_RemoteUser)
{
    std::memset(static_cast<void*>(&m_struUserCfg), 0, sizeof(m_struUserCfg));
    std::memset(static_cast<void*>(&m_struGeneralCfg), 0, sizeof(m_struGeneralCfg));
    std::memset(static_cast<void*>(&m_struIPDeviceData), 0, sizeof(m_struIPDeviceData));
    m_pUi->setupUi(GetCentralFrame());
    setFixedSize(620, 586);
    SetCloseBtnVisible(true);
    // OK checks the input first.
    disconnect(pOkBtn, &QAbstractButton::clicked, nullptr, nullptr);
    // The disconnect above names no receiver and so drops all slots attached to the button's
    // clicked signal. SlotSettings then decides by itself whether the dialog is accepted.
    connect(pOkBtn, &QAbstractButton::clicked, this, &CRemoteUser::SlotSettings);
    m_bLevelSupported = false;
    std::memset(static_cast<void*>(&m_struUserInfo), 0, sizeof(m_struUserInfo));
    // These limits count characters, not bytes. The byte widths are kept elsewhere:
    // WholeCharacterBytes shortens the name, and CheckPasswords refuses a password that is too
    // long.
    m_pUi->m_pUserName->setMaxLength(32);
    m_pUi->m_pPassword->setMaxLength(16);
    m_pUi->m_pVerifyPassword->setMaxLength(16);
    m_pUi->m_pIPAddress->setMaxLength(15);
    m_pUi->m_pMAC->setMaxLength(17);
    connect(m_pUi->m_pLeftTreeView, &CTableView::currentItemChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnPerDataChanged(current); });
    // The model's dataChanged signal does not tell a user's click from a check mark set by code,
    // which is why OnCheckedDataChanged tests m_bInited.
    connect(m_pUi->m_pLeftTreeView->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnCheckedDataChanged(topLeft); });
    m_bInited = false;
}

CRemoteUser::~CRemoteUser() = default;

QString CRemoteUser::GetRightText(int id) const
{
    if (id < 0 || id >= kRightCount) return QString();
    return tr(kRightTexts[id]);
}

// The reverse of GetRightText, used by the tree handlers, which have only the row's text. It
// translates and compares each text in turn, and returns -1 when none matches.
int CRemoteUser::GetRightID(const QString& text) const
{
    for (int id = 0; id < kRightCount; ++id)
        if (tr(kRightTexts[id]) == text) return id;
    return -1;
}

// Converts an id into the index within its own rights array: 7 stays 7 among the local rights,
// while 12 becomes 2 among the remote ones. An id outside the table gives -1.
int CRemoteUser::GetRightArrayIndex(int id)
{
    if (id >= 0 && id < kFirstRemoteRight) return id;
    if (id >= kFirstRemoteRight && id < kRightCount) return id - kFirstRemoteRight;
    return -1;
}

// Searches by the id stored in the row's UserRole, because rights the device does not offer have
// no row and row numbers therefore drift from ids. The returned index is invalid for such a right.
QModelIndex CRemoteUser::FindRightRow(int id) const
{
    const CTreeView* view = m_pUi->m_pLeftTreeView;
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->GetItemData(row, 0, Qt::UserRole).toInt() == id) return view->GetModelIndex(row, 0);
    return QModelIndex();
}

// Points into m_struUserInfo itself, so writing through the result changes the record at once.
// Callers copy 64 bytes: 0 to 31 are analog channels and 32 to 63 IP channels. A right that is not
// granted per channel gives null, which callers use as the sign to store nothing.
uint8_t* CRemoteUser::ChannelArray(int id)
{
    tagDeviceUserInfo& user = m_struUserInfo;
    switch (id) {
        case 0:
            return user.byLocalPTZChans;
        case 1:
            return user.byLocalRecordChans;
        case 2:
            return user.byLocalPlaybackChans;
        case 8:
            return user.byLocalBackupChans;
        case 10:
            return user.byRemotePTZChans;
        case 11:
            return user.byRemoteRecordChans;
        case 12:
            return user.byRemotePlaybackChans;
        case 17:
            return user.byRemotePreviewChans;
        default:
            return nullptr;
    }
}

// A right shows channels only if it is channel bound and the device type supports the list for it.
// The capability query takes the index within the local or remote group, not the id.
bool CRemoteUser::IsChannelListShown(int id) const
{
    if (!IsChannelBound(id)) return false;
    const unsigned type = m_struGeneralCfg.wDeviceType;
    const int index = GetRightArrayIndex(id);
    return id < kFirstRemoteRight ? DeviceCaps::GetInstance()->HasLocalChannelRights(type, index)
                                  : DeviceCaps::GetInstance()->HasRemoteChannelRights(type, index);
}

// In the other modes the rights can be looked at but not checked, and channel rows are not written
// back to the record.
bool CRemoteUser::AreRightsEditable() const
{
    return m_iEditMode == enumAddUser || m_iEditMode == enumModifyUser;
}

// Builds the level box and both trees for the edit mode and the device type. The trees are not
// emptied first, so this is meant to run once per dialog.
void CRemoteUser::InitialControls()
{
    Ui_RemoteUser& ui = *m_pUi;
    const bool editable = AreRightsEditable();

    QComboBox* combo = ui.m_pUserComboBox;
    combo->clear();
    // The number attached to each entry is the level that StoreForm writes to the record and that
    // SetUserInfo searches for, so it matters more than the entry's position.
    switch (m_iEditMode) {
        case enumAddUser:
            combo->addItem(tr("Guest"), 0);
            combo->addItem(tr("Operator"), 1);
            ui.m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
            ui.m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
            break;
        case enumModifyAdmin:
            combo->addItem(tr("Administrator"), 2);
            ui.m_pUserName->setEnabled(false);
            combo->setEnabled(false);
            break;
        case enumModifySelf:
            combo->addItem(tr("Guest"), 0);
            combo->addItem(tr("Operator"), 1);
            ui.m_pUserName->setEnabled(false);
            combo->setEnabled(false);
            break;
        default:
            combo->addItem(tr("Guest"), 0);
            combo->addItem(tr("Operator"), 1);
            break;
    }

    CTreeView* rights = ui.m_pLeftTreeView;
    rights->SetColumnCount(1);
    if (editable) {
        rights->SetHeaderText(0, tr("All"));
        rights->SetHeaderCheckState(0, false);
    } else {
        rights->setHeaderHidden(true);
    }
    const unsigned type = m_struGeneralCfg.wDeviceType;
    DeviceCaps* caps = DeviceCaps::GetInstance();
    for (int id = 0; id < kRightCount; ++id) {
        // Leaving out the reserved and unsupported rights makes row numbers differ from ids; the
        // id is therefore stored in each row's UserRole below.
        if (id == kReservedRight) continue;
        const int index = GetRightArrayIndex(id);
        const bool offered = id < kFirstRemoteRight ? caps->IsLocalRightSupported(type, index)
                                                    : caps->IsRemoteRightSupported(type, index);
        if (!offered) continue;
        const QModelIndex cell = rights->InsertRowAfter(QModelIndex(), GetRightText(id), QIcon());
        if (!cell.isValid()) continue;
        const int row = cell.row();
        rights->SetItemData(row, 0, id, Qt::UserRole);
        rights->CTableView::SetItemCheckState(row, 0, false);
        rights->SetItemText(row, 0, GetRightText(id));
        Qt::ItemFlags flags = rights->GetItemFlags(row, 0);
        // Only the checkable flag changes, so the row can still be selected in a read-only mode
        // and its channels viewed.
        flags.setFlag(Qt::ItemIsUserCheckable, editable);
        rights->SetItemFlags(row, 0, flags);
    }

    // The channel rows: the analog channels, then the IP channels in use; at most 32 of each.
    CTreeView* channels = ui.m_pRightTreeView;
    channels->SetColumnCount(1);
    // The counts grow only when a row was really inserted, because ReadChannelRows and
    // ShowChannelRows compute row numbers from them.
    m_iAnalogChanCount = 0;
    m_iIPChanCount = 0;
    m_vecIPChannels.clear();
    auto addChannelRow = [&](const QString& text) {
        const QModelIndex cell = channels->InsertRowAfter(QModelIndex(), text, QIcon());
        if (!cell.isValid()) return false;
        channels->SetItemText(cell.row(), 0, text);
        channels->CTableView::SetItemCheckState(cell.row(), 0, false);
        if (!editable) channels->SetItemFlags(cell.row(), 0, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return true;
    };
    // The cap keeps analog channels within the first 32 bytes of a channel array; a larger index
    // would run into the IP half.
    const int analog = qMin<int>(m_struGeneralCfg.byChannelNum, kMaxChannelRows);
    for (int i = 0; i < analog; ++i)
        if (addChannelRow(tr("Camera ") + QString::asprintf("%02d", i + 1))) ++m_iAnalogChanCount;
    // The label and the stored index follow the slot, not a running count. With slots 0 and 3 in
    // use the rows read "IP Camera 01" and "IP Camera 04", and m_vecIPChannels holds 0 and 3.
    for (int r = 0; r < kMaxChannelRows; ++r) {
        if (m_struIPDeviceData.struChannel[r].byDeviceID == 0) continue;
        if (addChannelRow(tr("IP Camera ") + QString::asprintf("%02d", r + 1))) {
            m_vecIPChannels.append(r);
            ++m_iIPChanCount;
        }
    }
    // The column stays hidden until a right with a channel list is selected.
    channels->setColumnHidden(0, true);
}

// Finds the user's own slot in the device's list by comparing whole records, so it has to run
// before the form changes m_struUserInfo. The last equal slot wins, and -1 means none was equal.
// CheckName needs the slot to avoid reporting an unchanged name as a duplicate of itself.
void CRemoteUser::FindUserIndex()
{
    m_iUserIndex = -1;
    for (int k = 0; k < 32; ++k)
        if (std::memcmp(&m_struUserCfg.struUser[k], &m_struUserInfo, sizeof(m_struUserInfo)) == 0) m_iUserIndex = k;
}

// The entry point for filling the dialog. The controls are built first, since the level and check
// marks set here need the entries and rows to exist.
void CRemoteUser::SetUserInfo()
{
    Ui_RemoteUser& ui = *m_pUi;
    InitialControls();
    FindUserIndex();

    QComboBox* combo = ui.m_pUserComboBox;
    const uint8_t level = m_struUserInfo.byUserLevel;
    switch (m_iEditMode) {
        case enumAddUser:
            // Without level support a new user can only be a guest, and the locked box holds just
            // that entry.
            if (m_bLevelSupported) {
                combo->setCurrentIndex(0);
            } else {
                combo->clear();
                combo->addItem(tr("Guest"), 0);
                combo->setEnabled(false);
            }
            break;
        case enumModifyUser:
            if (level == kNoLevel) {
                combo->setCurrentIndex(0);
                combo->setEnabled(false);
            } else {
                combo->setCurrentIndex(combo->findData(level));
            }
            break;
        case enumModifyAdmin:
            combo->setCurrentIndex(0);
            combo->setEnabled(false);
            break;
        default:
            combo->setCurrentIndex(level == kNoLevel ? 0 : combo->findData(level));
            combo->setEnabled(false);
            ui.m_pUserName->setEnabled(false);
            break;
    }

    // A new user has nothing to load, so the defaults from InitialControls stay in the fields.
    if (m_iEditMode != enumAddUser) {
        const tagDeviceUserInfo& user = m_struUserInfo;
        const std::string name = FieldBytes(user.szUserName, sizeof(user.szUserName));
        ui.m_pUserName->setText(PublicControlFunc::MultiByteToQString(name.c_str(), false));
        const QString password = QString::fromStdString(FieldBytes(user.szPassword, sizeof(user.szPassword)));
        ui.m_pPassword->setText(password);
        ui.m_pVerifyPassword->setText(password);
        ui.m_pIPAddress->setText(
            QString::fromStdString(FieldBytes(user.struUserIP.szIPv4, sizeof(user.struUserIP.szIPv4))));
        // Two digits per byte keep each pair at a fixed position, as StoreForm's parsing expects:
        // byte 10 shows as "0a".
        ui.m_pMAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", user.byMAC[0], user.byMAC[1],
                                             user.byMAC[2], user.byMAC[3], user.byMAC[4], user.byMAC[5]));
        for (int id = 0; id < kRightCount; ++id) {
            if (id == kReservedRight) continue;
            const QModelIndex row = FindRightRow(id);
            if (!row.isValid()) continue;
            const int index = GetRightArrayIndex(id);
            const uint8_t granted = id < kFirstRemoteRight ? user.byLocalRights[index] : user.byRemoteRights[index];
            ui.m_pLeftTreeView->CTableView::SetItemCheckState(row.row(), 0, granted == 1);
        }
    }
    // Set last on purpose. Before this, check marks set while loading would reach SetChannelRight
    // and replace the user's channel arrays with all or none.
    m_bInited = true;
}

// Turns the channel rows into a 64-byte array, clearing the bytes of channels without a row. The
// parameter is a reference to an array, so sizeof gives 64 and not the size of a pointer. With 2
// analog rows and IP slots 0 and 3, row 3 is the second IP row and sets byte 32 + 3 = 35.
void CRemoteUser::ReadChannelRows(uint8_t (&channels)[64]) const
{
    std::memset(channels, 0, sizeof(channels));
    const CTreeView* view = m_pUi->m_pRightTreeView;
    for (int i = 0; i < m_iAnalogChanCount; ++i)
        if (view->GetItemData(i, 0, Qt::CheckStateRole).toInt() == Qt::Checked) channels[i] = 1;
    for (int k = 0; k < m_iIPChanCount; ++k)
        if (view->GetItemData(m_iAnalogChanCount + k, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            channels[32 + m_vecIPChannels[k]] = 1;
}

// The inverse of ReadChannelRows with the same mapping from row to byte; the two must change
// together. Only the value 1 counts as checked.
void CRemoteUser::ShowChannelRows(const uint8_t* channels)
{
    CTreeView* view = m_pUi->m_pRightTreeView;
    for (int i = 0; i < m_iAnalogChanCount; ++i)
        view->CTableView::SetItemCheckState(i, 0, channels[i] == 1);
    for (int k = 0; k < m_iIPChanCount; ++k)
        view->CTableView::SetItemCheckState(m_iAnalogChanCount + k, 0, channels[32 + m_vecIPChannels[k]] == 1);
}

// Switches the channel tree from the previously selected right to the given one. An id without a
// channel list, -1 included, hides the column and clears the marks.
void CRemoteUser::ShowChannelRight(int id)
{
    // The old right's marks exist only in the rows, so they are saved before the rows are
    // overwritten. 17 is the highest id with a channel array, and ChannelArray filters out the ids
    // between that have none.
    if (AreRightsEditable() && id != m_iCurRightID && m_iCurRightID >= 0 && m_iCurRightID <= 17) {
        uint8_t rows[64];
        ReadChannelRows(rows);
        if (uint8_t* stored = ChannelArray(m_iCurRightID)) std::memcpy(stored, rows, sizeof(rows));
    }
    CTreeView* view = m_pUi->m_pRightTreeView;
    view->setColumnHidden(0, false);
    uint8_t shown[64] = {};
    if (IsChannelListShown(id)) {
        std::memcpy(shown, ChannelArray(id), sizeof(shown));
    } else {
        view->setColumnHidden(0, true);
    }
    ShowChannelRows(shown);
    m_iCurRightID = id;
}

// Checking a right grants it on all listed channels and unchecking it takes them all away. The
// array is filled by reading the rows back, so only channels that have a row can be set.
void CRemoteUser::SetChannelRight(int id, bool checked)
{
    CTreeView* view = m_pUi->m_pRightTreeView;
    for (int row = 0; row < m_iAnalogChanCount + m_iIPChanCount; ++row)
        view->CTableView::SetItemCheckState(row, 0, checked);
    uint8_t rows[64];
    ReadChannelRows(rows);
    if (uint8_t* stored = ChannelArray(id)) std::memcpy(stored, rows, sizeof(rows));
}

void CRemoteUser::OnPerDataChanged(const QModelIndex& current)
{
    if (!current.isValid()) return;
    ShowChannelRight(GetRightID(current.sibling(current.row(), 0).data(Qt::DisplayRole).toString()));
}

void CRemoteUser::OnCheckedDataChanged(const QModelIndex& topLeft)
{
    // The guard drops changes made while SetUserInfo is still loading the rights.
    if (!m_bInited || !topLeft.isValid()) return;
    const bool checked = topLeft.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    SetChannelRight(GetRightID(topLeft.data(Qt::DisplayRole).toString()), checked);
}

// Shows the message at the field and returns false, so a check can report and fail in a single
// return statement.
bool CRemoteUser::Refuse(QWidget* field, const QString& text, bool moveFocus)
{
    if (moveFocus) field->setFocus();
    CToolTip::showText(mapToGlobal(field->pos()), text);
    return false;
}

// Takes one trimmed snapshot of the input, so that the checks and StoreForm work on the same
// values. nameBytes is the name as it will be stored, already cut to the field.
CRemoteUser::Form CRemoteUser::ReadForm() const
{
    const Ui_RemoteUser& ui = *m_pUi;
    Form form;
    form.name = ui.m_pUserName->text().trimmed();
    form.password = ui.m_pPassword->text().trimmed();
    form.verify = ui.m_pVerifyPassword->text().trimmed();
    form.address = ui.m_pIPAddress->text().trimmed();
    form.mac = ui.m_pMAC->text().trimmed();
    // A name the operator cannot change is kept as the device has it.
    form.nameEditable = ui.m_pUserName->isEnabled();
    form.nameBytes = WholeCharacterBytes(form.name, sizeof(m_struUserInfo.szUserName));
    return form;
}

// A locked name passes untested, since StoreForm will not write it either.
bool CRemoteUser::CheckName(const Form& form)
{
    if (!form.nameEditable) return true;
    QWidget* field = m_pUi->m_pUserName;
    if (form.name.isEmpty()) return Refuse(field, tr("User name cannot be empty."));
    if (form.name.contains(QLatin1Char('\'')))
        return Refuse(field, tr("User name cannot contain the following symbol (')."));
    if (m_iEditMode != enumAddUser && m_iEditMode != enumModifyUser) return true;
    const size_t nameWidth = sizeof(m_struUserInfo.szUserName);
    // Names are compared as stored bytes, so two long names that differ only after the cut count
    // as the same. Empty slots and the user's own slot are skipped.
    for (int k = 0; k < 32; ++k) {
        if (k == m_iUserIndex) continue;
        const tagDeviceUserInfo& other = m_struUserCfg.struUser[k];
        if (other.szUserName[0] != 0 && FieldBytes(other.szUserName, nameWidth) == form.nameBytes)
            return Refuse(field, tr("This user name already exist."));
    }
    return true;
}

bool CRemoteUser::CheckPasswords(const Form& form)
{
    const QChar quote = QLatin1Char('\'');
    QWidget* password = m_pUi->m_pPassword;
    QWidget* verify = m_pUi->m_pVerifyPassword;
    if (form.password.isEmpty()) return Refuse(password, tr("Password cannot be empty."));
    if (form.password.contains(quote)) return Refuse(password, tr("Password cannot contain the following symbol (')."));
    // The input limit of 16 counts characters, but toStdString gives UTF-8: 15 plain letters and
    // one accented letter of two bytes make 17 bytes and are refused.
    if (form.password.toStdString().size() > sizeof(m_struUserInfo.szPassword))
        return Refuse(password, tr("Password cannot be longer than 16 bytes."));
    if (form.verify.isEmpty()) return Refuse(verify, tr("Password cannot be empty."));
    if (form.verify.contains(quote)) return Refuse(verify, tr("Password cannot contain the following symbol (')."));
    if (form.verify != form.password) return Refuse(verify, tr("The password you typed do not match."));
    return true;
}

bool CRemoteUser::CheckAddresses(const Form& form)
{
    const QString& address = form.address;
    if (!address.isEmpty() && address != QLatin1String("0.0.0.0") && !PublicControlFunc::IsValidIPv4Address(address))
        return Refuse(m_pUi->m_pIPAddress, tr("IP address is not correct."), false);
    if (!PublicControlFunc::IsValidMacAddress(form.mac))
        return Refuse(m_pUi->m_pMAC, tr("MAC address is not correct."));
    return true;
}

// Writes the snapshot into the record and must run only after the three checks, as it tests
// nothing itself. With no level selected, level 0 is stored.
void CRemoteUser::StoreForm(const Form& form)
{
    tagDeviceUserInfo& user = m_struUserInfo;
    const int current = m_pUi->m_pUserComboBox->currentIndex();
    user.byUserLevel =
        current < 0 ? 0
                    : static_cast<uint8_t>(m_pUi->m_pUserComboBox->itemData(current, Qt::UserRole).toUInt() & 0xFFu);
    if (form.nameEditable) StoreBytes(user.szUserName, sizeof(user.szUserName), form.nameBytes);
    StoreBytes(user.szPassword, sizeof(user.szPassword), form.password.toStdString());
    const std::string addressBytes = (form.address.isEmpty() ? QStringLiteral("0.0.0.0") : form.address).toStdString();
    StoreBytes(user.struUserIP.szIPv4, sizeof(user.struUserIP.szIPv4), addressBytes);
    if (form.mac == QLatin1String("00:00:00:00:00:00")) {
        std::memset(user.byMAC, 0, sizeof(user.byMAC));
    } else {
        // Each byte takes three characters, two digits and a separator. In "0a:1f:..." byte 1
        // reads positions 3 and 4, giving 1 * 16 + 15 = 31.
        for (int n = 0; n < 6; ++n)
            user.byMAC[n] = static_cast<uint8_t>(HexValue(form.mac.at(3 * n)) * 16 + HexValue(form.mac.at(3 * n + 1)));
    }
}

void CRemoteUser::StoreRights()
{
    tagDeviceUserInfo& user = m_struUserInfo;
    // ShowChannelRight saves a right's rows only when another one is selected, so the right still
    // on display is saved here; otherwise its last changes would be lost.
    uint8_t* stored = AreRightsEditable() ? ChannelArray(m_iCurRightID) : nullptr;
    if (stored) {
        uint8_t rows[64];
        ReadChannelRows(rows);
        std::memcpy(stored, rows, sizeof(rows));
    }
    const CTreeView* rights = m_pUi->m_pLeftTreeView;
    // Goes through the rows rather than the ids, so a right the device does not offer keeps the
    // value it had in the record.
    for (int row = 0; row < rights->RowCount(); ++row) {
        const int id = rights->GetItemData(row, 0, Qt::UserRole).toInt();
        const int index = GetRightArrayIndex(id);
        if (index < 0 || id == kReservedRight) continue;
        const uint8_t granted = rights->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        if (id < kFirstRemoteRight)
            user.byLocalRights[index] = granted;
        else
            user.byRemoteRights[index] = granted;
    }
}

void CRemoteUser::SlotSettings()
{
    const Form form = ReadForm();
    // The checks stop at the first failure, so one message appears at a time, and the dialog stays
    // open with the form not yet written to the record.
    if (!CheckName(form) || !CheckPasswords(form) || !CheckAddresses(form)) return;
    StoreForm(form);
    StoreRights();
    // Accepting comes last, so m_struUserInfo is complete when exec() returns.
    accept();
}
