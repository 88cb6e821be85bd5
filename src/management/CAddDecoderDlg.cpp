/*
 * Adds a decoder or edits an existing one; an empty handle given to the constructor selects
 * adding. Both paths read the inputs into a Fields value, run it through one table of rules, fill
 * a device record and prove it with a test login before any stored device is touched. Adding then
 * creates the device, logs it in and lists it in the models. Editing logs the device out, rewrites
 * it and logs it in again, and falls back to the copy taken at construction if that login fails.
 * CError from creating or rewriting a device is turned into an empty handle or false.
 */
#include "management/CAddDecoderDlg.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenServer.h"
#include "devices/DeviceTypeCodes.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "management/DecodeDevModel.h"
#include "management/LogCategory.h"
#include "management/QtTirox.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/PublicControlFunc.h"

#include "ui_CAddDecoderDlg.h"

#include <QIntValidator>
#include <QKeyEvent>

#include <cstring>

namespace {

const QChar kApostrophe = QLatin1Char('\'');

std::string Device(const QString& text)
{
    return PublicControlFunc::QStringToMultiByte(text, false);
}

template <size_t N>
std::string Stored(const char (&field)[N])
{
    // The length is bounded by the array, so a field filled to its last byte without a terminator
    // is still read correctly.
    return std::string(field, strnlen(field, N));
}

template <size_t N>
QString StoredText(const char (&field)[N])
{
    // Goes through Stored() because the conversion takes a bare pointer and needs the terminator
    // that the field itself may lack.
    return PublicControlFunc::MultiByteToQString(Stored(field).c_str(), false);
}

DecodeDevModel* DeviceTable()
{
    // Null when the model is absent or of another class; callers test for that.
    return dynamic_cast<DecodeDevModel*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDeviceTable));
}

}  // namespace

// The mode is fixed here by whether the handle is empty, and OK is wired to the one handler for
// that mode. In modify mode the record is copied to m_struOldData, which later serves to detect
// changes, to supply a password left blank and to restore the device.
CAddDecoderDlg::CAddDecoderDlg(const HDecoder& decoder, bool supportScreenCtrl, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true),
      m_ui(new Ui::CAddDecoderDlg),
      m_hDecoder(decoder),
      m_iMode(decoder.Empty() ? enumModeAdd : enumModeModify),
      m_bSupportScreenCtrl(supportScreenCtrl),
      m_bManageRight(true)
{
    auto* form = new QWidget(GetCentralFrame());
    m_ui->setupUi(form);
    SetCentralWidget(form);
    SetCloseBtnVisible(true);
    // Drops every existing connection of OK, so the button cannot close the dialog before the
    // checks have run. The mode's own handler is connected further down and has to come after
    // this.
    disconnect(pOkBtn, &QPushButton::clicked, nullptr, nullptr);

    m_ui->m_pEditPort->setMaxLength(5);
    m_ui->m_pEditPort->setValidator(new QIntValidator(1, 65535, m_ui->m_pEditPort));
    m_ui->m_pEditPort->setToolTip(tr("Port No. ranges from 1 to 65535."));
    m_ui->m_pEditName->setValidator(new CRegExpValidator(32, m_ui->m_pEditName));
    m_ui->m_pEditIP_DNS->setValidator(new CRegExpValidator(64, m_ui->m_pEditIP_DNS));
    m_ui->m_pEditUserName->setValidator(new CRegExpValidator(32, m_ui->m_pEditUserName));
    m_ui->m_pEditPsw->setMaxLength(16);

    if (m_iMode == enumModeAdd) {
        m_ui->m_pDevSerialLabel->hide();
        m_ui->m_pDevSerialLEdit->hide();
        // Called by hand because the check box is connected only at the end of the constructor,
        // and setChecked(false) on an unticked box emits no signal anyway.
        DomainStateChanged(0);
        connect(pOkBtn, &QPushButton::clicked, this, &CAddDecoderDlg::OnAddDecoder);
        m_ui->m_pCheckDNS->setChecked(false);
    } else {
        m_ui->m_pDevSerialLabel->show();
        m_ui->m_pDevSerialLEdit->show();
        m_struOldData = m_hDecoder->GetDecoderData();
        const Korvane::tagDecoderData& data = m_struOldData;
        // Types 0 and 1 both log in at szAddress, while type 2 goes through the server in
        // szIPServerAddr, so the address input is filled from a different field.
        if (data.uLoginType == 0 || data.uLoginType == 1) {
            DomainStateChanged(0);
            m_ui->m_pCheckDNS->setChecked(false);
            m_ui->m_pEditIP_DNS->setText(StoredText(data.szAddress));
        } else if (data.uLoginType == 2) {
            // The argument is a check state, in which Qt::Checked is 2; it only happens to equal
            // the login type. The call must come before the texts are set, because it clears the
            // address and resets the port.
            DomainStateChanged(2);
            m_ui->m_pCheckDNS->setChecked(true);
            m_ui->m_pEditIP_DNS->setText(StoredText(data.szIPServerAddr));
        }
        m_ui->m_pEditSerial->setText(StoredText(data.szIDForLoginIPServer));
        m_ui->m_pEditName->setText(StoredText(data.szName));
        m_ui->m_pEditPort->setText(QString::number(data.wPort));
        m_ui->m_pEditUserName->setText(StoredText(data.szUserName));
        // The stored password is kept unless a new one is typed; it is never shown.
        m_ui->m_pEditPsw->clear();
        m_ui->m_pDevSerialLEdit->setText(StoredText(data.szIdentifier));
        m_ui->m_pDevSerialLEdit->setCursorPosition(0);
        connect(pOkBtn, &QPushButton::clicked, this, &CAddDecoderDlg::OnModifyDecoder);
    }
    // Connected after the inputs are filled, so that only later changes of the box clear the
    // address and port.
    connect(m_ui->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDecoderDlg::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDecoderDlg::TiroxSearch);
    m_ui->m_pEditName->setFocus();
    setFixedSize(345, 350);
}

CAddDecoderDlg::~CAddDecoderDlg() = default;

// Fills the inputs without checking them; that happens on OK. Ticking or unticking the domain box
// afterwards discards both values.
void CAddDecoderDlg::SetAddressAndPort(const QString& address, const QString& port)
{
    m_ui->m_pEditIP_DNS->setText(address);
    m_ui->m_pEditPort->setText(port);
}

// Switches the form between a direct address and a private domain. The address is cleared because
// its meaning changes with the box, and the port returns to 8000. The serial text is only hidden,
// not cleared, which does no harm since the serial rules are skipped while the box is unticked.
void CAddDecoderDlg::DomainStateChanged(int state)
{
    const bool privateDomain = state == Qt::Checked;
    m_ui->m_pLabelIP_DNS->setText(privateDomain ? tr("DNS Address:") : tr("Address:"));
    m_ui->m_pLabelSerial->setVisible(privateDomain);
    m_ui->m_pEditSerial->setVisible(privateDomain);
    m_ui->m_pEditIP_DNS->clear();
    m_ui->m_pEditPort->setText(QStringLiteral("8000"));
}

// Takes one trimmed snapshot that all later steps work on, so a text of spaces counts as empty.
CAddDecoderDlg::Fields CAddDecoderDlg::ReadFields() const
{
    Fields fields;
    fields.name = m_ui->m_pEditName->text().trimmed();
    fields.address = m_ui->m_pEditIP_DNS->text().trimmed();
    fields.user = m_ui->m_pEditUserName->text().trimmed();
    fields.password = m_ui->m_pEditPsw->text().trimmed();
    fields.deviceId = m_ui->m_pEditSerial->text().trimmed();
    bool ok = false;
    // Empty text and values beyond 65535 fail to convert and give port 0, which the port rule then
    // refuses. For example, 70000 becomes 0.
    const unsigned short port = m_ui->m_pEditPort->text().trimmed().toUShort(&ok);
    fields.port = ok ? port : 0;
    fields.privateDomain = m_ui->m_pCheckDNS->isChecked();
    return fields;
}

// Returns false in every case, so that a check can report the problem and fail in one return
// statement.
bool CAddDecoderDlg::FieldFailed(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

void CAddDecoderDlg::ShowNotice(const QString& text)
{
    ShowInformation(text, this, false);
}

bool CAddDecoderDlg::OtherDevice(const std::function<bool(const Korvane::tagDecoderData&)>& predicate) const
{
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    for (const HDecoder& device : devices) {
        // Skips the device being edited, which would otherwise collide with its own name, address
        // or serial.
        if (device.Empty() || device == m_hDecoder) continue;
        if (predicate(device->GetDecoderData())) return true;
    }
    return false;
}

// When a rule applies, what it refuses, and the message it shows at its input.
struct CAddDecoderDlg::FieldRule {
    enum class When { Always, Renamed, PublicDomain, PrivateDomain, WithDeviceId };
    // Missing: an empty text, or port 0.
    enum class Check { Missing, Apostrophe, Taken };
    // A bit mask of the enumPass values, so one rule can serve several passes; those values must
    // not share bits.
    unsigned passes;
    When when;
    Input input;
    Check check;
    // Kept untranslated and passed to tr() when shown. The context in QT_TRANSLATE_NOOP has to
    // match the one tr() looks in, or the text stays untranslated.
    const char* message;
};

const std::vector<CAddDecoderDlg::FieldRule>& CAddDecoderDlg::FieldRules()
{
    using W = FieldRule::When;
    using C = FieldRule::Check;
    const unsigned add = enumPassAdd;
    const unsigned modify = enumPassModify;
    // The order decides which message the user sees, as the first refusal ends the pass; within an
    // input the order is missing, apostrophe, taken. An address has a Taken rule only outside a
    // private domain: devices behind one domain server may share its address and are told apart by
    // serial. The Renamed rules let a device keep its current name without testing it again.
    static const std::vector<FieldRule> rules = {
        {add | modify, W::Always, Input::Name, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Nick name cannot be empty.")},
        {add, W::Always, Input::Name, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Nick name cannot contain the following symbol (').")},
        {add, W::Always, Input::Name, C::Taken, QT_TRANSLATE_NOOP("CAddDecoderDlg", "This nick name already exist.")},
        {modify, W::Renamed, Input::Name, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Nick name cannot contain the following symbol (').")},
        {modify, W::Renamed, Input::Name, C::Taken,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "This nick name already exist.")},
        {add | modify, W::PublicDomain, Input::Address, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "IP address cannot be empty.")},
        {add, W::PrivateDomain, Input::Address, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Address cannot be empty.")},
        {modify, W::PrivateDomain, Input::Address, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "DNS address cannot be empty.")},
        {add | modify, W::PublicDomain, Input::Address, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "IP address cannot contain the following symbol (').")},
        {add, W::PrivateDomain, Input::Address, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Address cannot contain the following symbol (').")},
        {modify, W::PrivateDomain, Input::Address, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "DNS address cannot contain the following symbol (').")},
        {add, W::PublicDomain, Input::Address, C::Taken,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "This device already exist.")},
        {modify, W::PublicDomain, Input::Address, C::Taken,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "This decoder already exist.")},
        {enumPassAddDeviceId, W::WithDeviceId, Input::DeviceId, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "device serial cannot contain the following symbol (').")},
        {add | enumPassAddDeviceId, W::WithDeviceId, Input::DeviceId, C::Taken,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "This device already exist.")},
        {add | modify, W::Always, Input::User, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "User name cannot be empty.")},
        {add | modify, W::Always, Input::User, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "User name cannot contain the following symbol (').")},
        // An empty password field keeps the stored password when modifying.
        {add, W::Always, Input::Password, C::Missing, QT_TRANSLATE_NOOP("CAddDecoderDlg", "Password cannot be empty.")},
        {add | modify, W::Always, Input::Password, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Password cannot contain the following symbol (').")},
        {modify, W::WithDeviceId, Input::DeviceId, C::Apostrophe,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Decoder serial cannot contain the following symbol (').")},
        {modify, W::WithDeviceId, Input::DeviceId, C::Taken,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "This decoder already exist.")},
        {add | modify, W::Always, Input::Port, C::Missing,
         QT_TRANSLATE_NOOP("CAddDecoderDlg", "Port No. ranges from 1 to 65535.")},
    };
    return rules;
}

// Stops at the first rule that refuses, so one input gets the focus and one message is shown. A
// rule takes part if its mask shares a bit with the pass.
bool CAddDecoderDlg::CheckFields(unsigned pass, const Fields& fields)
{
    for (const FieldRule& rule : FieldRules()) {
        if ((rule.passes & pass) != 0 && Refuses(rule, fields))
            return FieldFailed(InputField(rule.input), tr(rule.message));
    }
    return true;
}

bool CAddDecoderDlg::Refuses(const FieldRule& rule, const Fields& fields) const
{
    using W = FieldRule::When;
    // First stage: decide whether the rule applies at all. Returning false here means no
    // objection, not that the check was made.
    switch (rule.when) {
        case W::Always:
            break;
        case W::Renamed:
            // Compared in the stored encoding, since the record holds bytes rather than a QString.
            if (Device(fields.name) == Stored(m_hDecoder->GetDecoderData().szName)) return false;
            break;
        case W::PublicDomain:
            if (fields.privateDomain) return false;
            break;
        case W::PrivateDomain:
            if (!fields.privateDomain) return false;
            break;
        case W::WithDeviceId:
            // An empty serial is allowed, so it is neither searched for an apostrophe nor matched
            // against other devices.
            if (!fields.privateDomain || fields.deviceId.isEmpty()) return false;
            break;
    }
    // Indexed by the numeric value of Input, so the entries must follow the order of that enum.
    // The port is a number and has no text, hence the null at index 2, which the checks below test
    // for.
    const QString* texts[] = {&fields.name, &fields.address, nullptr, &fields.user, &fields.password, &fields.deviceId};
    const QString* text = texts[static_cast<int>(rule.input)];
    switch (rule.check) {
        case FieldRule::Check::Missing:
            return text ? text->isEmpty() : fields.port == 0;
        case FieldRule::Check::Apostrophe:
            return text && text->contains(kApostrophe);
        case FieldRule::Check::Taken:
            return Taken(rule.input, fields);
    }
    return false;
}

// Adding asks the manager's lookups, as no device can be its own duplicate yet. Editing walks the
// other devices instead, because a lookup could return the very device being edited.
bool CAddDecoderDlg::Taken(Input input, const Fields& fields) const
{
    const std::string name = Device(fields.name);
    const std::string address = Device(fields.address);
    const std::string deviceId = Device(fields.deviceId);
    if (m_iMode == enumModeAdd) {
        const Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
        if (input == Input::Name) return !manager->FindDecoderByName(name).Empty();
        if (input == Input::Address) return !manager->FindDecoderByAddress(address, fields.port).Empty();
        return input == Input::DeviceId && !manager->FindDecoderBySN(deviceId).Empty();
    }
    return OtherDevice([&](const Korvane::tagDecoderData& other) {
        switch (input) {
            case Input::Name:
                return Stored(other.szName) == name;
            case Input::Address:
                // Address and port count together: the same address with ports 8000 and 8001
                // stands for two different devices.
                return Stored(other.szAddress) == address && other.wPort == fields.port;
            case Input::DeviceId:
                return Stored(other.szIdentifier) == deviceId;
            default:
                return false;
        }
    });
}

QLineEdit* CAddDecoderDlg::InputField(Input input) const
{
    switch (input) {
        case Input::Name:
            return m_ui->m_pEditName;
        case Input::Address:
            return m_ui->m_pEditIP_DNS;
        case Input::Port:
            return m_ui->m_pEditPort;
        case Input::User:
            return m_ui->m_pEditUserName;
        case Input::Password:
            return m_ui->m_pEditPsw;
        case Input::DeviceId:
            break;
    }
    return m_ui->m_pEditSerial;
}

// Runs the steps from cheap to costly: input rules, device limit, record, test login, and only
// then the real device. Each failure returns with the dialog open and the inputs intact, so the
// user can correct them and press OK again.
void CAddDecoderDlg::OnAddDecoder()
{
    if (m_iMode != enumModeAdd) return;
    const Fields f = ReadFields();
    if (!CheckFields(enumPassAdd, f)) return;

    DecodeDevModel* table = DeviceTable();
    // The limit is counted in table rows; without a table it is not applied.
    if (table && table->rowCount() >= enumMaxDevices) {
        ShowNotice(tr("Decoder number already achieved maximum."));
        return;
    }
    // A second pass, run after the limit, so a full table is reported before an apostrophe in the
    // serial.
    if (!CheckFields(enumPassAddDeviceId, f)) return;
    Korvane::tagDecoderData record;
    if (!FillNewRecord(f, record)) {
        ShowNotice(tr("Add failed(Login failed)!"));
        return;
    }
    if (!ProveNewDecoder(record)) return;
    record.uGuardState = 1;
    const HDecoder added = AddAndLogin(record);
    if (added.Empty()) {
        ShowNotice(tr("Add failed(Login failed)!"));
        return;
    }
    ListAdded(added, table);
    // Set only on success; after a failed attempt the handle stays empty and the dialog can still
    // add.
    m_hDecoder = added;
    accept();
}

// Picks one of three ways to fill the record: through the domain server, by IPv4 address, or by
// host name for any other address text.
bool CAddDecoderDlg::FillNewRecord(const Fields& f, Korvane::tagDecoderData& record)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    const std::string name = Device(f.name);
    const std::string address = Device(f.address);
    const std::string user = Device(f.user);
    // The password is taken as UTF-8, unlike the other texts, which go through Device().
    // OnModifyDecoder does the same; if the two differed, retyping an unchanged non-ASCII password
    // would look like a change.
    const std::string password = f.password.toStdString();
    if (f.privateDomain)
        return manager->FillDecoderDataByIPServer(name, f.port, user, password, address, Device(f.deviceId), record);
    if (PublicControlFunc::IsValidIPv4Address(f.address))
        return manager->FillDecoderDataLocked(name, address, f.port, user, password, record, 0);
    return manager->FillDecoderDataByHostNameLocked(name, address, f.port, user, password, record, 0);
}

// Tests the record before a device exists for it, so a failure needs no undo. Only
// CHECK_NOT_DECODER has its own message; every other error is shown as a failed login.
bool CAddDecoderDlg::ProveNewDecoder(const Korvane::tagDecoderData& record)
{
    int error = 0;
    if (Korvane::CDecoderMgr::GetInstance()->CheckDecoderLegal(record, error)) return true;
    ShowNotice(error == Korvane::CDecoderMgr::CHECK_NOT_DECODER ? tr("The device you added is not a decoder device!")
                                                                : tr("Add failed(Login failed)!"));
    return false;
}

// Returns a device that is logged in, or an empty handle. A device that was created but cannot log
// in is removed again.
HDecoder CAddDecoderDlg::AddAndLogin(Korvane::tagDecoderData& record)
{
    Korvane::CDecoderMgr* manager = Korvane::CDecoderMgr::GetInstance();
    // Declared outside the try so that the handler can tell how far things got: still empty if
    // AddDecoder threw, set if the login or the removal did.
    HDecoder added;
    try {
        added = manager->AddDecoder(record, true);
        if (!added.Empty() && !added->Login()) {
            manager->RemoveDecoder(added, true);
            added = HDecoder();
        }
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the decoder '%s' was not added: %s", record.szName, e.what());
        // A device built before the failure goes again, with its row when that can still be deleted.
        if (!added.Empty()) RemoveQuietly(added);
        added = HDecoder();
    }
    return added;
}

// Registers the device with the control centre before the two models list it. Either model may be
// missing and is then skipped.
void CAddDecoderDlg::ListAdded(const HDecoder& added, DecodeDevModel* table)
{
    CTvwallCtrlCenter::GetInstance()->RegisterDecoder(added);
    if (table) table->AddDecoder(added);
    if (auto* tree =
            dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree)))
        tree->AddDecoder(added);
}

void CAddDecoderDlg::RemoveQuietly(const HDecoder& decoder)
{
    try {
        Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder, true);
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the row of a decoder not added stays: %s", e.what());
        // The second attempt passes false, leaving the row alone, so the device still goes when
        // its row could not be deleted.
        Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder, false);
    }
}

// Writes the login data with the call that fits the login type: 0 for an IPv4 address, 1 for a
// host name, 2 for a domain server. Only type 2 uses deviceId. A CError is logged and becomes
// false, so callers have a single failure to handle.
bool CAddDecoderDlg::Rewrite(const std::string& name, const std::string& address, unsigned short port,
                             const std::string& user, const std::string& password, const std::string& deviceId,
                             int loginType)
{
    try {
        // A screen server keeps its row in its own table.
        if (m_hDecoder->GetDeviceKind() == DeviceTypeCodes::kDeviceKindScreenServer) {
            // This branch ignores loginType and does its own logout, because a rename alone
            // reaches here with the device still logged in.
            if (m_hDecoder->IsLogin()) m_hDecoder->Logout();
            return m_hDecoder->SetLoginInfo(name, address, port, user, password);
        }
        switch (loginType) {
            case 0:
                return m_hDecoder->ModifyDecoderInfo(name, address, port, user, password, true);
            case 1:
                return m_hDecoder->ModifyDecoderInfoEx(name, address, port, user, password);
            case 2:
                return m_hDecoder->UpdateLoginInfo(name, port, user, password, address, deviceId);
            default:
                return false;
        }
    } catch (const Korvane::CError& e) {
        qCWarning(lcManagement, "[Vistrel][AddDecoderDlg]the device '%s' was not rewritten: %s", name.c_str(),
                  e.what());
        return false;
    }
}

// Separates three cases: nothing changed, only the name changed, or login data changed. Only the
// last needs a test login and a logout before the rewrite; the first closes the dialog without
// touching the device.
void CAddDecoderDlg::OnModifyDecoder()
{
    if (m_iMode != enumModeModify || m_hDecoder.Empty()) return;
    const Fields f = ReadFields();
    if (!CheckFields(enumPassModify, f)) return;

    const std::string name = Device(f.name);
    const std::string address = Device(f.address);
    // A blank password stands for the stored one, so leaving it empty does not count as a change.
    const std::string password = f.password.isEmpty() ? Stored(m_struOldData.szUserPwd) : f.password.toStdString();
    const bool changed = LoginDataChanged(f, password);
    if (!changed && name == Stored(m_struOldData.szName)) {
        accept();
        return;
    }
    // Example: with the box unticked, a valid IPv4 text gives 0 and a host name gives 1; a ticked
    // box gives 2 whatever the address looks like.
    const int loginType = f.privateDomain ? 2 : (PublicControlFunc::IsValidIPv4Address(f.address) ? 0 : 1);
    Korvane::tagDecoderData scratch;
    if (!FillModified(f, password, loginType, scratch)) {
        ShowNotice(tr("Modify failed!"));
        return;
    }
    if (changed) {
        // Proved while the old session is still up, so a mistyped password costs the device
        // nothing.
        if (!ProveModified(f, password, scratch)) {
            ShowNotice(tr("Modify failed(Login failed)!"));
            return;
        }
        m_hDecoder->Logout();
    }
    if (!Rewrite(name, address, f.port, Device(f.user), password, Device(f.deviceId), loginType)) {
        // Nothing was written: the device goes back on line as it was.
        m_hDecoder->Login();
        ShowNotice(tr("Modify failed!"));
        return;
    }
    if (m_hDecoder->Login()) {
        accept();
        return;
    }
    // The new values were written but do not log in, so the old ones are put back before logging
    // in again.
    RestoreOld();
    m_hDecoder->Login();
    ShowNotice(tr("Modify failed(Login failed)!"));
}

// Says whether anything that affects the login differs from the copy taken at construction. The
// name is left out, as a rename needs no test login.
bool CAddDecoderDlg::LoginDataChanged(const Fields& f, const std::string& password) const
{
    const Korvane::tagDecoderData& old = m_struOldData;
    const std::string address = Device(f.address);
    const bool changed =
        Device(f.user) != Stored(old.szUserName) || password != Stored(old.szUserPwd) || f.port != old.wPort;
    if (f.privateDomain)
        return changed || address != Stored(old.szIPServerAddr) ||
               Device(f.deviceId) != Stored(old.szIDForLoginIPServer) || old.uLoginType != 2;
    // Leaving a private domain counts as a change even if the address text is the same. A move
    // between types 0 and 1 is not tested by itself and shows only through the address.
    return changed || address != Stored(old.szAddress) || old.uLoginType == 2;
}

// Builds a throwaway record for the test login; the device itself is written later by Rewrite.
// Returns false when the values are not acceptable.
bool CAddDecoderDlg::FillModified(const Fields& f, const std::string& password, int loginType,
                                  Korvane::tagDecoderData& scratch) const
{
    // The values as a new record would take them; the edited device is no duplicate of itself.
    const std::string name = Device(f.name);
    const std::string address = Device(f.address);
    const std::string user = Device(f.user);
    const std::string deviceId = Device(f.deviceId);
    if (!f.privateDomain)
        return Korvane::CDecoderMgr::FillDecoderData(name, address, f.port, user, password, loginType == 0, scratch,
                                                     m_hDecoder->GetDeviceKind());
    // The private domain case is checked and filled by hand: no value may be empty except the
    // serial, and no other device may have the same name or a matching non-empty serial. On
    // failure this branch leaves scratch untouched.
    const bool filled =
        !name.empty() && !address.empty() && !user.empty() && !password.empty() &&
        !OtherDevice([&](const Korvane::tagDecoderData& other) {
            return Stored(other.szName) == name || (!deviceId.empty() && Stored(other.szIdentifier) == deviceId);
        });
    if (filled) {
        CopyToField(scratch.szName, name);
        scratch.wPort = f.port;
        CopyToField(scratch.szUserName, user);
        CopyToField(scratch.szUserPwd, password);
        CopyToField(scratch.szIDForLoginIPServer, deviceId);
        CopyToField(scratch.szIPServerAddr, address);
        scratch.uLoginType = 2;
    }
    return filled;
}

bool CAddDecoderDlg::ProveModified(const Fields& f, const std::string& password,
                                   const Korvane::tagDecoderData& scratch) const
{
    // A screen server is no decoder type: its test login asks for the server ability instead.
    if (m_hDecoder->GetDeviceKind() == DeviceTypeCodes::kDeviceKindScreenServer)
        return Korvane::CScreenServer::TestLogin(Device(f.address), f.port, Device(f.user), password);
    // The error code is dropped because the caller shows the same message for every failure.
    int error = 0;
    return Korvane::CDecoderMgr::GetInstance()->CheckDecoderLegal(scratch, error);
}

// Writes the copied values back through Rewrite. The address comes from the field that the old
// type used, szIPServerAddr for type 2 and szAddress otherwise. A decoder with some other type is
// left alone, as Rewrite has no call for it.
void CAddDecoderDlg::RestoreOld()
{
    const Korvane::tagDecoderData& old = m_struOldData;
    const int oldType = old.uLoginType;
    if (m_hDecoder->GetDeviceKind() == DeviceTypeCodes::kDeviceKindScreenServer || oldType == 0 || oldType == 1 ||
        oldType == 2) {
        Rewrite(Stored(old.szName), oldType == 2 ? Stored(old.szIPServerAddr) : Stored(old.szAddress), old.wPort,
                Stored(old.szUserName), Stored(old.szUserPwd), Stored(old.szIDForLoginIPServer), oldType);
    }
}

// Lets the user pick a found device and copies its data into the inputs; nothing is saved until
// OK. The window is given the serials of the devices already held.
void CAddDecoderDlg::TiroxSearch()
{
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    std::vector<std::string> serials;
    for (const HDecoder& device : devices)
        if (!device.Empty()) serials.push_back(Stored(device->GetDecoderData().szIdentifier));

    CBaseDialog dialog(this, false, false, false, false, true);
    dialog.SetTitle(tr("Online Device"));
    dialog.SetCloseBtnVisible(true);
    auto* window = new QtTirox(serials, 3);
    window->SetManageRight(m_bManageRight);
    connect(window, &QtTirox::CancleBtn_Clicked, &dialog, &QDialog::reject);
    connect(window, &QtTirox::SelectDevBtn_Clicked, &dialog, &QDialog::accept);
    dialog.SetCentralWidget(window);
    dialog.resize(window->width(), window->height() + 30);
    if (CModalSeam::Exec(&dialog) == QDialog::Accepted && !window->m_strSelectDevList.isEmpty()) {
        // Only the first selected device is used. This is a reference into the window's list, so
        // the window must live until the fields have been copied.
        const TIROX_DEVICE_INFO& chosen = window->m_strSelectDevList.first();
        if (!m_ui->m_pCheckDNS->isChecked()) {
            m_ui->m_pEditIP_DNS->setText(QString::fromLatin1(
                chosen.szIPAddr, static_cast<int>(strnlen(chosen.szIPAddr, sizeof(chosen.szIPAddr)))));
            m_ui->m_pEditPort->setText(QString::number(chosen.dwPort));
        } else {
            // In a private domain the address input means the server, not the device, so the found
            // address is not used and only the serial is taken over.
            m_ui->m_pEditIP_DNS->clear();
            m_ui->m_pEditPort->setText(QStringLiteral("8000"));
            m_ui->m_pEditSerial->setText(QString::fromLatin1(
                chosen.szSerial, static_cast<int>(strnlen(chosen.szSerial, sizeof(chosen.szSerial)))));
        }
    }
    // Deleted while the dialog on the stack still exists; a QWidget detaches itself from its
    // parent when destroyed, so the dialog does not delete it a second time.
    delete window;
    m_ui->m_pEditName->setFocus();
}

void CAddDecoderDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Enter runs the same handler as OK, directly and without the button. The key is not
            // passed on, so the base class cannot act on it as well.
            if (m_iMode == enumModeAdd)
                OnAddDecoder();
            else
                OnModifyDecoder();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
