/*
 * Moves the NTP block between m_struNTPData and the controls. The opener fills the block,
 * ShowNTPInfo puts it on screen, and SlotSettings checks the fields and writes them back on OK.
 * The zone list and the two offset spin boxes work as a pair: GetZoneTime derives the offsets from
 * the selected zone, and SlotSettings reads them from the spin boxes. Two flags tell a zone set by
 * the program from one picked by the operator, so an offset that the list cannot express is not
 * lost by pressing OK.
 */
#include "remoteconfig/CNTPSettings.h"

#include "remoteconfig/DeviceTextField.h"
#include "widgets/CComboBox.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"

#include "ui_CNTPSettings.h"

#include <QAbstractItemView>
#include <QIntValidator>

#include <cstring>

namespace {

// Size of the server field in the block, without room for an extra terminating zero.
constexpr int kServerBytes = static_cast<int>(sizeof(tagNTPData::szServer));
constexpr int kMaxInterval = 10080;

// One number per zone serves as the item data in the list. Hours run from -12 to 13 and codes
// start at 2001, so the two kinds cannot collide.
struct Zone {
    const char* text;
    int datum;
};

// Whole-hour zones carry their hour; the others a code from 2001 on.
const Zone kZones[] = {
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"), -3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku"), 2008},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13},
};

// The zones that are not whole hours: code, hour, minute.
struct PartZone {
    int code;
    // Carries the sign for the whole offset; the minute is always positive. So -4 with 30 means 4
    // hours 30 minutes behind GMT, not 3 hours 30.
    int hour;
    int minute;
};

const PartZone kPartZones[] = {
    {2001, -4, 30}, {2002, -3, 30}, {2003, 3, 30}, {2004, 4, 30},
    {2005, 5, 30},  {2006, 5, 45},  {2007, 6, 30}, {2008, 9, 30},
};

}  // namespace

CNTPSettings::CNTPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      ui(new Ui_DlgNTPSettings),
      m_bFilling(false),
      m_bZonePicked(false)
{
    // The block is plain data, so without this it would hold arbitrary values until the opener
    // fills it.
    std::memset(&m_struNTPData, 0, sizeof(m_struNTPData));
    ui->setupUi(GetCentralFrame());
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);

    // Removes every existing receiver of the OK click, so that SlotSettings alone decides whether
    // the dialog closes. Otherwise a failed check might not keep it open.
    disconnect(GetOkBtn(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QAbstractButton::clicked, this, &CNTPSettings::SlotSettings);

    // The number goes in as item data. ShowNTPInfo searches for it and GetZoneTime reads it back,
    // so neither depends on the order of the list or on the translated text.
    for (const Zone& zone : kZones)
        ui->m_pcomboBox_Zone->addItem(tr(zone.text), zone.datum);
    ui->m_pcomboBox_Zone->view()->setFixedWidth(400);
    ui->m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // Covers exactly the hours found in the zone table. A wider table needs a wider range, because
    // setValue clamps silently.
    ui->m_pspinBox_Hour->setRange(-12, 13);
    ui->m_pspinBox_Minutes->setRange(0, 59);
    // The offsets follow from the zone and are not typed in. A disabled spin box still keeps its
    // value, which SlotSettings reads.
    ui->m_pspinBox_Hour->setEnabled(false);
    ui->m_pspinBox_Minutes->setEnabled(false);

    ui->m_plineEdit_Server->setValidator(new CRegExpValidator(kServerBytes, this));
    // A validator only restricts typing: it lets an empty field stand, and setText bypasses it.
    // SlotSettings therefore tests the range again.
    ui->m_plineEdit_Port->setValidator(new QIntValidator(1, 65535, this));
    ui->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    ui->m_plineEdit_Time->setValidator(new QIntValidator(1, kMaxInterval, this));
    ui->m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));

    connect(ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    // Connected after the list has been filled, because the first item added changes the current
    // index and would be recorded as a pick by the operator.
    connect(ui->m_pcomboBox_Zone, qOverload<int>(&QComboBox::currentIndexChanged), this, &CNTPSettings::GetZoneTime);
}

CNTPSettings::~CNTPSettings() = default;

// The order matters: the zone is selected before the spin boxes are set, and m_bFilling stays true
// until the end, so that the signals raised on the way do not count as input.
void CNTPSettings::ShowNTPInfo()
{
    m_bFilling = true;
    const bool enabled = m_struNTPData.byEnable != 0;
    ui->m_pcheckBox_Enable->setChecked(enabled);

    // One byte longer than the field, so a server name that fills it completely is still
    // terminated.
    char server[kServerBytes + 1] = {};
    std::memcpy(server, m_struNTPData.szServer, kServerBytes);
    ui->m_plineEdit_Server->setText(DeviceTextField::Read(server, sizeof(server)));
    ui->m_plineEdit_Port->setText(QString::number(m_struNTPData.wPort));
    ui->m_plineEdit_Time->setText(QString::number(m_struNTPData.wSyncInterval));

    // A combination the list does not have shows no zone.
    const int hour = m_struNTPData.cHourOffset;
    const int minute = m_struNTPData.cMinuteOffset;
    // Stays -1 if nothing matches, which clears the selection. For example, 5 and 45 lead to code
    // 2006 and the Kathmandu item, 0 and 0 to the first of the two GMT items, and 5 and 15 to
    // none.
    int index = -1;
    if (minute == 0) {
        index = ui->m_pcomboBox_Zone->findData(hour);
    } else {
        for (const PartZone& zone : kPartZones) {
            if (zone.hour == hour && zone.minute == minute) {
                index = ui->m_pcomboBox_Zone->findData(zone.code);
                break;
            }
        }
    }
    ui->m_pcomboBox_Zone->setCurrentIndex(index);
    // Selecting the zone may already have run GetZoneTime, which yields 0 and 0 for an empty
    // selection. Setting the stored values afterwards shows the real offsets even when no zone
    // fits.
    ui->m_pspinBox_Hour->setValue(hour);
    ui->m_pspinBox_Minutes->setValue(minute);

    // Called directly because setChecked raises no signal when the box already has that state.
    EnableFields(enabled);
    m_bZonePicked = false;
    m_bFilling = false;
}

// Reverse of the search in ShowNTPInfo. Datum 2003 is found among the part zones and gives 3 and
// 30; datum -5 is not, so it is taken as the hour with minute 0.
void CNTPSettings::GetZoneTime()
{
    const QVariant data = ui->m_pcomboBox_Zone->currentData();
    const int datum = data.isValid() ? data.toInt() : 0;
    int hour = datum;
    int minute = 0;
    for (const PartZone& zone : kPartZones) {
        if (zone.code == datum) {
            hour = zone.hour;
            minute = zone.minute;
            break;
        }
    }
    ui->m_pspinBox_Hour->setValue(hour);
    ui->m_pspinBox_Minutes->setValue(minute);
    // Reached through the signal both when the operator picks a zone and when ShowNTPInfo selects
    // one; only the former may replace the stored offsets.
    if (!m_bFilling) m_bZonePicked = true;
}

void CNTPSettings::SetAllState()
{
    EnableFields(ui->m_pcheckBox_Enable->isChecked());
}

void CNTPSettings::EnableFields(bool enabled)
{
    ui->m_plineEdit_Server->setEnabled(enabled);
    ui->m_plineEdit_Port->setEnabled(enabled);
    ui->m_plineEdit_Time->setEnabled(enabled);
    ui->m_pcomboBox_Zone->setEnabled(enabled);
    if (!enabled) ui->m_pspinBox_Minutes->setEnabled(false);
}

// Focus moves to the field at fault, and the tip appears at its top left corner.
void CNTPSettings::ShowFieldTip(QWidget* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CNTPSettings::SlotSettings()
{
    const bool enabled = ui->m_pcheckBox_Enable->isChecked();
    const QString server = ui->m_plineEdit_Server->text().trimmed();
    const QString portText = ui->m_plineEdit_Port->text().trimmed();
    // Text that is no number or does not fit 16 bits converts to 0, which the range check below
    // then refuses.
    const unsigned short port = portText.toUShort(nullptr, 10);
    const QString intervalText = ui->m_plineEdit_Time->text().trimmed();
    const unsigned short interval = intervalText.toUShort(nullptr, 10);

    // With NTP switched off the fields are not checked, yet their contents are still stored below.
    if (enabled) {
        struct Check {
            bool failed;
            QWidget* field;
            // Holds the untranslated text; it is only marked in the table and goes through tr()
            // when shown.
            const char* message;
        };
        const Check checks[] = {
            {server.isEmpty(), ui->m_plineEdit_Server, QT_TR_NOOP("Server name cannot be empty.")},
            {server.contains(QLatin1Char('\'')), ui->m_plineEdit_Server,
             QT_TR_NOOP("Server name cannot contain the following symbol (').")},
            {portText.isEmpty(), ui->m_plineEdit_Port, QT_TR_NOOP("Port cannot be empty.")},
            {port < 1, ui->m_plineEdit_Port, QT_TR_NOOP("Port range is 1 to 65535.")},
            {intervalText.isEmpty(), ui->m_plineEdit_Time, QT_TR_NOOP("Interval cannot be empty.")},
            {interval < 1 || interval > kMaxInterval, ui->m_plineEdit_Time,
             QT_TR_NOOP("Synchronization interval ranges from 1 to 10080.")},
        };
        // The first failure wins, so the order of the table counts. An empty port also converts to
        // 0, and its own message has to come before the one about the range.
        for (const Check& check : checks) {
            if (check.failed) {
                ShowFieldTip(check.field, tr(check.message));
                return;
            }
        }
    }

    // Nothing is written until all checks have passed, so a refused OK leaves the block as it was.
    m_struNTPData.byEnable = enabled ? 1 : 0;
    DeviceTextField::Write(m_struNTPData.szServer, sizeof(m_struNTPData.szServer), server);
    m_struNTPData.wPort = port;
    m_struNTPData.wSyncInterval = interval;
    // The stored offsets stay unless the operator chose a zone.
    if (m_bZonePicked) {
        // The spin box ranges, -12 to 13 and 0 to 59, fit into the signed byte, so the cast loses
        // nothing.
        m_struNTPData.cHourOffset = static_cast<int8_t>(ui->m_pspinBox_Hour->value());
        m_struNTPData.cMinuteOffset = static_cast<int8_t>(ui->m_pspinBox_Minutes->value());
    }
    accept();
}
