// The configuration dialog's form as the dialog builds it: every control with its class and text, the page
// list with its icons, the items and data of the fixed combos, limits, validators, tool tips, table headers,
// the controls that start disabled, the info texts and the tab order; and an offscreen picture of each page.
#include "DecoderConfigTestSupport.h"

#include "widgets/CPathComboBox.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Each test gets a dialog made directly, with no device opened in it, so the values read here are
// those the construction itself leaves. The picture test is the exception: it adds a device and
// goes through Open. Controls are looked up by object name, which makes those names part of what
// the tests fix: renaming a control in the form means changing every table here that lists it.
class DecodeWndConfigFormTest : public DecoderConfigFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base set-up runs only because it is
        // called here, and it runs before the dialog is created.
        DecoderConfigFixture::SetUp();
        m_dialog = std::make_unique<TestDecoderConfig>(nullptr);
    }

    // Reads the Qt property instead of casting, so one call serves labels, check boxes and buttons
    // alike. A widget without a text property gives an empty string.
    QString TextOf(QWidget* widget) const { return widget->property("text").toString(); }
};

// One row of the control table. A null text skips the comparison, whereas an empty string would
// demand an empty text. Texts are compared letter for letter, so a change of spelling, spacing or
// punctuation in the form needs the same change in its row.
struct Control {
    const char* name;
    const char* className;
    const char* text;  // null: not compared
};

// Every control of the form with its class and its text (labels, boxes and buttons).
const Control kControls[] = {
    {"m_pListWidget", "QListWidget", nullptr},
    {"m_pStackedWidget", "QStackedWidget", nullptr},
    {"m_pRebootBtn", "CPushButton", "Reboot"},
    {"m_pDefaultBtn", "CPushButton", "Default"},
    {"m_pImportCfgBtn", "QPushButton", "Import Device Config"},
    {"m_pExportCfgBtn", "QPushButton", "Export Device Config"},
    {"m_pSaveBtn", "CPushButton", "Save"},
    {"line", "QFrame", nullptr},
    // Status.
    {"label_5", "QLabel", "Device Type:"},
    {"m_plineEdit_DeviceType", "QLineEdit", nullptr},
    {"label_7", "QLabel", "Channel Number:"},
    {"m_plineEdit_ChannelNumber", "QLineEdit", nullptr},
    {"label_12", "QLabel", "Alarm Input Number:"},
    {"m_plineEdit_AlarmInNumber", "QLineEdit", nullptr},
    {"label_9", "QLabel", "Alarm Output Number:"},
    {"m_plineEdit_AlarmOutNumber", "QLineEdit", nullptr},
    {"label_10", "QLabel", "Device Serial No.:"},
    {"m_plineEdit_SerialNumber", "QLineEdit", nullptr},
    {"label_25", "QLabel", "Version Information"},
    {"line_3", "QFrame", nullptr},
    {"label_26", "QLabel", "Version:"},
    {"m_plabel_Version", "QLabel", nullptr},
    {"label_27", "QLabel", "Decoding Version:"},
    {"m_plabel_EncodeVersion", "QLabel", nullptr},
    {"label_28", "QLabel", "Panel Version:"},
    {"m_plabel_PanelVersion", "QLabel", nullptr},
    {"label_29", "QLabel", "Hardware Version:"},
    {"m_plabel_HardwareVersion", "QLabel", nullptr},
    // General.
    {"label_11", "QLabel", "Device Information"},
    {"label", "QLabel", "Device Name:"},
    {"m_plineEdit_DeviceName", "QLineEdit", nullptr},
    {"label_2", "QLabel", "Device No."},
    {"m_plineEdit_DeviceNumber", "QLineEdit", nullptr},
    // Network.
    {"label_162", "QLabel", "Network Settings"},
    {"line_4", "QFrame", nullptr},
    {"label_163", "QLabel", "NIC Type:"},
    {"m_pcomboBox_NICType", "QComboBox", nullptr},
    {"label_158", "QLabel", "Device IP Address:"},
    {"m_plineEdit_IPAddress", "QLineEdit", nullptr},
    {"m_pcheckBox_ObtainAuto", "QCheckBox", "Obtain Auto"},
    {"label_165", "QLabel", "Device Port:"},
    {"m_plineEdit_DevicePort", "QLineEdit", nullptr},
    {"label_159", "QLabel", "Subnet Mask:"},
    {"m_plineEdit_Mask", "QLineEdit", nullptr},
    {"label_160", "QLabel", "Default Gateway:"},
    {"m_plineEdit_Gateway", "QLineEdit", nullptr},
    {"label_157", "QLabel", "MAC:"},
    {"m_plineEdit_MAC", "QLineEdit", nullptr},
    {"label_13", "QLabel", "NTP:"},
    {"pNTPBtn", "CPushButton", "Settings"},
    {"label_16", "QLabel", "DDNS:"},
    {"pDDNSBtn", "CPushButton", "Settings"},
    {"label_23", "QLabel", "Advanced:"},
    {"pAdvanceBtn", "CPushButton", "Settings"},
    // Alarm.
    {"label_131", "QLabel", "Alarm Input Settings"},
    {"line_22", "QFrame", nullptr},
    {"label_135", "QLabel", "Alarm Input:"},
    {"m_pcomboBox_AlarmIn", "QComboBox", nullptr},
    {"label_127", "QLabel", "IP Adress:"},
    {"m_plineEdit_AlarmInIP", "QLineEdit", nullptr},
    {"label_124", "QLabel", "Alarm Name:"},
    {"m_plineEdit_AlarmInName", "QLineEdit", nullptr},
    {"label_136", "QLabel", "Alarm Status:"},
    {"m_pcomboBox_AlarmInStatus", "QComboBox", nullptr},
    {"m_pcheckBox_AlarmInEnable", "QCheckBox", "Enable Alarm Actions"},
    {"label_133", "QLabel", "Arm Schedule:"},
    {"m_pComboboxAlarmInSchedule", "CScheduleComBoBox", nullptr},
    {"label_130", "QLabel", "Alarm Schedule settings,maximum 8 time frames pre day"},
    {"label_126", "QLabel", "Alarm Actions"},
    {"m_ppushButton_AlarmInActionSet", "CPushButton", "Settings"},
    {"label_123", "QLabel", "Alarm trigger Mode,Trigger Recording.PTZ Linkage."},
    {"label_134", "QLabel", "Alarm Output Settings"},
    {"line_5", "QFrame", nullptr},
    {"label_125", "QLabel", "Alarm Output:"},
    {"m_pcomboBox_AlarmOut", "QComboBox", nullptr},
    {"label_128", "QLabel", "IP Adress:"},
    {"m_plineEdit_AlarmOutIP", "QLineEdit", nullptr},
    {"label_129", "QLabel", "Delay:"},
    {"m_pcomboBox_AlarmOutDelay", "QComboBox", nullptr},
    {"label_137", "QLabel", "Arm Schedule:"},
    {"m_pComboboxAlarmOutSchedule", "CScheduleComBoBox", nullptr},
    {"label_132", "QLabel", "There are 8time frames each day for arming,the alarm only valid during the time frames."},
    // User.
    {"m_pUserAddBtn", "CPushButton", "Add"},
    {"m_pUserModifyBtn", "CPushButton", "Modify"},
    {"m_pUserRemoveBtn", "CPushButton", "Remove"},
    {"m_pUserTreeView", "CTableView", nullptr},
    // Exception.
    {"label_140", "QLabel", "Exception Type:"},
    {"m_pcomboBox_ExceptionType", "QComboBox", nullptr},
    {"label_138", "QLabel", "Alarm handle Method"},
    {"line_11", "QFrame", nullptr},
    {"m_pExceptioncheckBox_Audio", "QCheckBox", "Audio Warning"},
    {"m_pExceptioncheckBox_Alarmout", "QCheckBox", "Trigger Alarm Output"},
    {"m_pExceptioncheckBox_Upcenter", "QCheckBox", "Upload to Center"},
    {"label_139", "QLabel", "Alarm Output"},
    {"line_12", "QFrame", nullptr},
    {"m_pAnalogTreeView", "CTableView", nullptr},
    // Log.
    {"label_17", "QLabel", "Query Mode:"},
    {"m_pQueryModecomboBox", "QComboBox", nullptr},
    {"label_18", "QLabel", "Main Type:"},
    {"m_pMainTypecomboBox", "QComboBox", nullptr},
    {"label_210", "QLabel", "Minor Type:"},
    {"m_pMinorTypecomboBox", "QComboBox", nullptr},
    {"label_209", "QLabel", "Start Time:"},
    {"m_pLogStartDateTimeEdit", "CDateTimeEdit", nullptr},
    {"label_211", "QLabel", "Stop Time:"},
    {"m_pLogStopDateTimeEdit", "CDateTimeEdit", nullptr},
    {"m_pLogSearchBtn", "CPushButton", "Search"},
    {"m_pLogTreeView", "CTableView", nullptr},
    // Other.
    {"label_214", "QLabel", "RS232 Settings"},
    {"line_33", "QFrame", nullptr},
    {"label_220", "QLabel", "Bits Per Second:"},
    {"m_pcomboBox_bps", "QComboBox", nullptr},
    {"label_215", "QLabel", "Date Bits:"},
    {"m_pcomboBox_Databits", "QComboBox", nullptr},
    {"label_212", "QLabel", "Stop Bits:"},
    {"m_pcomboBox_Stopbits", "QComboBox", nullptr},
    {"label_221", "QLabel", "Parity:"},
    {"m_pcomboBox_Parity", "QComboBox", nullptr},
    {"label_218", "QLabel", "Flow Control:"},
    {"m_pcomboBox_FlowControl", "QComboBox", nullptr},
    {"label_217", "QLabel", "Working Model:"},
    {"m_pcomboBox_Model", "QComboBox", nullptr},
    {"label_213", "QLabel", "Update Remotely"},
    {"line_32", "QFrame", nullptr},
    {"label_219", "QLabel", "Upgrade File:"},
    {"m_pcomboBox_Updatefile", "CPathComboBox", nullptr},
    {"m_ppushButton_Update", "CPushButton", "Upgrade"},
    {"label_216", "QLabel", "Process:"},
    {"m_pprogressBar_Update", "QProgressBar", nullptr},
};

TEST_F(DecodeWndConfigFormTest, EveryControlHasItsClassAndText)
{
    for (const Control& c : kControls) {
        QWidget* widget = Child(c.name);
        // Fatal, because the next line uses the pointer; the test ends at the first missing
        // control and names it.
        ASSERT_NE(widget, nullptr) << c.name;
        // Compares the exact class name from the meta object. A lookup by type would also accept a
        // derived class, so a CPushButton where a plain QPushButton is listed, as for the import
        // button, would go unnoticed.
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.name;
        if (c.text) {
            EXPECT_EQ(TextOf(widget), QString::fromUtf8(c.text)) << c.name;
        }
    }
    EXPECT_EQ(m_dialog->size(), QSize(868, 660));
    // The dialog has not been shown, so isVisible would be false for every child. isVisibleTo asks
    // whether the button would appear once the dialog does.
    EXPECT_TRUE(m_dialog->GetCloseBtn()->isVisibleTo(m_dialog.get()));
    // Passes both when there is no OK button and when there is one that is hidden.
    EXPECT_FALSE(m_dialog->GetOkBtn() && m_dialog->GetOkBtn()->isVisibleTo(m_dialog.get()));
    for (const char* name : {"m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"})
        EXPECT_EQ(Child(name)->focusPolicy(), Qt::StrongFocus) << name;
    // A QPushButton inside a QDialog is an auto-default button unless told otherwise, and Return
    // could then press it.
    EXPECT_FALSE(Child<QPushButton>("m_pImportCfgBtn")->autoDefault());
    EXPECT_EQ(Child("m_pRebootBtn")->size(), QSize(90, 24));
    EXPECT_EQ(Child("m_pDefaultBtn")->size(), QSize(160, 24));
}

// Row n of the list and page n of the stack have to belong together, so both are checked in one
// loop. The numbers in the page object names have gaps and are not indexes: row 2, Network, is
// page_3, and row 7, Other, is page_10.
TEST_F(DecodeWndConfigFormTest, EightPagesListedWithTheirIconsStartingAtStatus)
{
    auto* list = Child<QListWidget>("m_pListWidget");
    auto* stack = Child<QStackedWidget>("m_pStackedWidget");
    const struct {
        const char* text;
        const char* page;
    } pages[] = {{"Status", "page_0"}, {"General", "page_1"},   {"Network", "page_3"}, {"Alarm", "page_4"},
                 {"User", "page_5"},   {"Exception", "page_7"}, {"Log", "page_9"},     {"Other", "page_10"}};
    // Both counts are fatal, since the loop below uses the item and the page of each of the eight
    // rows without a null check.
    ASSERT_EQ(list->count(), 8);
    ASSERT_EQ(stack->count(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(list->item(row)->text(), QString::fromLatin1(pages[row].text));
        EXPECT_EQ(stack->widget(row)->objectName(), QString::fromLatin1(pages[row].page));
        // The file name is the English list text, so Status is looked up as Status.png; renaming a
        // page here also means renaming its picture.
        const QString path = QStringLiteral(":/images/DeviceConfig/devic-config/%1.png").arg(pages[row].text);
        // Without this stop a missing picture would give a null image on both sides, and the two
        // could compare as equal.
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // Both images are brought to the same format because QImage compares the format too.
        // Premultiplied alpha also makes fully transparent pixels equal, whatever colour the file
        // stores under them.
        const QImage shown =
            list->item(row)->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // QIcon scales a larger picture down to the requested 24 by 24, so equal sizes also mean
        // that the file is used unscaled.
        EXPECT_EQ(shown.size(), drawn.size()) << pages[row].text;
        EXPECT_TRUE(shown == drawn) << pages[row].text;
    }
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(list->iconSize(), QSize(24, 24));
    EXPECT_EQ(list->width(), 145);
    EXPECT_EQ(list->focusPolicy(), Qt::WheelFocus);
    // Sorting would move the list rows while the pages stay where they are, and a row would then
    // no longer match its page.
    EXPECT_FALSE(list->isSortingEnabled());
    // Pictures are looked up by path at run time, so a wrong path breaks no build. This loop is
    // what reports a missing resource.
    for (const char* path :
         {":/images/button/tool_btn_add.png", ":/images/button/Modify.png", ":/images/button/Remove.png",
          ":/images/DeviceConfig/search.png", ":/images/button/config_Button_default.png",
          ":/images/button/config_Button_hover.png", ":/images/button/config_Button.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(path))) << path;
    // Tells only that an icon was set. A QIcon made from a path to a missing file is not null
    // either, which is why the files are checked separately above.
    EXPECT_FALSE(Child<QAbstractButton>("m_pUserAddBtn")->icon().isNull());
    EXPECT_FALSE(Child<QAbstractButton>("m_pLogSearchBtn")->icon().isNull());
}

// The item data matters as much as the text, since it need not equal the row. NIC type and working
// model count from 1, so "10M/100M/1000M Auto" is row 4 with data 5. In the other combos with data
// it equals the row: "9600" is row 9 with data 9.
TEST_F(DecodeWndConfigFormTest, FixedCombosHoldTheirItemsAndData)
{
    struct Combo {
        const char* name;
        QStringList texts;
        QList<QVariant> data;
    };
    // An invalid QVariant stands for an item without data, as for "Custom" in the two schedule
    // combos. The main type list has all its entries from the start, while the minor type list
    // holds just "All".
    const Combo combos[] = {
        {"m_pcomboBox_NICType",
         {"10M Half-Dup", "10M Full-Dup", "100M Half-Dup", "100M Full-Dup", "10M/100M/1000M Auto", "1000M Full-Dup"},
         {1, 2, 3, 4, 5, 6}},
        {"m_pcomboBox_AlarmInStatus", {"NO", "NC"}, {0, 1}},
        {"m_pComboboxAlarmInSchedule", {"Custom"}, {QVariant()}},
        {"m_pcomboBox_AlarmOutDelay",
         {"5s", "10s", "30s", "1m", "2m", "5m", "10m", "Manual"},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"m_pComboboxAlarmOutSchedule", {"Custom"}, {QVariant()}},
        {"m_pQueryModecomboBox", {"All", "By Type", "By Time", "By Type and Time"}, {0, 1, 2, 3}},
        {"m_pMainTypecomboBox", {"All", "Alarm", "Exception", "Operation", "Information"}, {0, 1, 2, 3, 4}},
        {"m_pMinorTypecomboBox", {"All"}, {0}},
        {"m_pcomboBox_bps",
         {"50", "75", "110", "150", "300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "76800",
          "115.2K"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"m_pcomboBox_Databits", {"5", "6", "7", "8"}, {0, 1, 2, 3}},
        {"m_pcomboBox_Stopbits", {"1", "2"}, {0, 1}},
        {"m_pcomboBox_Parity", {"None", "Odd", "Even"}, {0, 1, 2}},
        {"m_pcomboBox_FlowControl", {"None", "Software", "Hardware"}, {0, 1, 2}},
        {"m_pcomboBox_Model", {"Control Panel", "Transparent Channel"}, {1, 2}},
    };
    for (const Combo& c : combos) {
        auto* combo = Child<QComboBox>(c.name);
        QStringList texts;
        QList<QVariant> data;
        // Collects the whole combo before comparing, so a missing, extra or misplaced item shows
        // up in one message with both full lists.
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            data << combo->itemData(i);
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
        // Each combo starts on its first row, which for bits per second means "50" and for data
        // bits "5".
        EXPECT_EQ(combo->currentIndex(), 0) << c.name;
    }
    auto* minor = Child<QComboBox>("m_pMinorTypecomboBox");
    // The drop-down list has a minimum width of its own, apart from that of the closed box.
    EXPECT_GE(minor->view()->minimumWidth(), 260);
    // With this policy the box takes its width from the contents at its first show, and items
    // added later do not resize it.
    EXPECT_EQ(minor->sizeAdjustPolicy(), QComboBox::AdjustToContentsOnFirstShow);
    auto* upgrade = Child<CPathComboBox>("m_pcomboBox_Updatefile");
    EXPECT_EQ(upgrade->GetMode(), CPathComboBox::OpenFile);
    EXPECT_EQ(upgrade->GetCaption(), QStringLiteral("Open Upgrade File"));
    // Two filters separated by two semicolons, in the form Qt file dialogs take. They share a
    // caption and differ in their patterns; the one for *.mav and *.dav comes first and the one
    // for all files second.
    EXPECT_EQ(upgrade->GetFilter(), QStringLiteral("Upgrade Files (*.mav *.dav);;Upgrade Files (*.*)"));
    EXPECT_EQ(upgrade->width(), 270);
    auto* progress = Child<QProgressBar>("m_pprogressBar_Update");
    // The bar runs from 0 to 100 and starts empty, without a number drawn on it.
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_FALSE(progress->isTextVisible());
}

TEST_F(DecodeWndConfigFormTest, FieldsHaveTheirLimitsValidatorsAndToolTips)
{
    // 15 is the length of the longest dotted address, 255.255.255.255.
    const struct {
        const char* name;
        int maxLength;
    } lengths[] = {{"m_plineEdit_DeviceName", 32},
                   {"m_plineEdit_IPAddress", 15},
                   {"m_plineEdit_Mask", 15},
                   {"m_plineEdit_Gateway", 15},
                   {"m_plineEdit_AlarmInName", 32}};
    for (const auto& l : lengths)
        EXPECT_EQ(Child<QLineEdit>(l.name)->maxLength(), l.maxLength) << l.name;

    // The refused samples have one digit more than the upper limit. QIntValidator treats a number
    // that is too large but no longer than the limit, such as 256 for a limit of 255, as still
    // being typed and lets it stand, so only a fourth digit is sure to be turned away.
    const struct {
        const char* name;
        int bottom, top;
        const char* tip;
        const char* accepted;
        const char* refused;
    } numbers[] = {
        {"m_plineEdit_DeviceNumber", 1, 255, "Device No. ranges from 1 to 255.", "255", "2560"},
        {"m_plineEdit_DevicePort", 2000, 65535, "Device port ranges from 2000 to 65535.", "65535", "700000"}};
    for (const auto& n : numbers) {
        auto* edit = Child<QLineEdit>(n.name);
        // The cast gives null both for a field without a validator and for one with a validator of
        // another kind; either ends the test before the limits are read.
        const auto* validator = qobject_cast<const QIntValidator*>(edit->validator());
        ASSERT_NE(validator, nullptr) << n.name;
        EXPECT_EQ(validator->bottom(), n.bottom);
        EXPECT_EQ(validator->top(), n.top);
        EXPECT_EQ(edit->toolTip(), QString::fromLatin1(n.tip));
        edit->clear();
        // Typed as key presses, because a validator filters what the user enters while setText
        // would bypass it.
        QTest::keyClicks(edit, QString::fromLatin1(n.accepted));
        EXPECT_EQ(edit->text(), QString::fromLatin1(n.accepted));
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(n.refused));
        // Only the full text is ruled out; what is left of it is not compared. For 2560 the digits
        // typed before the refused one may remain.
        EXPECT_NE(edit->text(), QString::fromLatin1(n.refused)) << n.name;
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1a"));
        // The letter is dropped and the 1 stays. For the port that holds although 1 is below 2000,
        // since a number that is still too small may grow into the range with more digits.
        EXPECT_EQ(edit->text(), QStringLiteral("1")) << n.name;
    }

    auto* ip = Child<QLineEdit>("m_plineEdit_IPAddress");
    QTest::keyClicks(ip, QStringLiteral("198.51.100.200.7"));
    // Sixteen characters are typed and the limit drops the last, which leaves "198.51.100.200."
    // with its closing dot. Only the length is checked here, not whether the text is an address.
    EXPECT_EQ(ip->text().size(), 15);
}

TEST_F(DecodeWndConfigFormTest, TablesHaveTheirHeadersAndWidths)
{
    // Reads the titles from the model, not the header widget, so columns show up in model order.
    auto headers = [](CTableView* view) {
        QStringList texts;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            texts << view->model()->headerData(c, Qt::Horizontal).toString();
        return texts;
    };
    auto* users = Child<CTableView>("m_pUserTreeView");
    // The blanks in front of the last two titles belong to the texts and have to match.
    EXPECT_EQ(headers(users), (QStringList{"User name", "Priority", " IP Address", " Physical Address"}));
    EXPECT_EQ(users->columnWidth(0), 100);
    // Nothing has been loaded in this dialog, so the user table has its columns but no rows yet.
    EXPECT_EQ(users->GetRowCount(), 0);
    auto* logs = Child<CTableView>("m_pLogTreeView");
    EXPECT_EQ(headers(logs), (QStringList{"ID", "Operation time", "Major Type", "Minor Type", "Remote Operator",
                                          "Local Operator", "Remote Host Address", "Channel Name", "Description"}));
    // One width for each of the nine log columns, in the order of the titles above. They add up to
    // 1200, more than the dialog's 868, so the whole table is never in view at once at that size.
    // A new column needs a title, a width and a higher loop limit.
    const int widths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(logs->columnWidth(c), widths[c]) << c;
    EXPECT_GE(Child("m_pAnalogTreeView")->minimumHeight(), 322);
}

// Covers both kinds of disabled control: those that only display a value, such as the serial
// number and the MAC, and those that go with a choice made elsewhere on their page.
TEST_F(DecodeWndConfigFormTest, ReadOnlyAndDependentControlsStartDisabled)
{
    for (const char* name :
         {"m_plineEdit_DeviceType", "m_plineEdit_ChannelNumber", "m_plineEdit_AlarmInNumber",
          "m_plineEdit_AlarmOutNumber", "m_plineEdit_SerialNumber", "m_plabel_Version", "m_plabel_EncodeVersion",
          "m_plabel_PanelVersion", "m_plabel_HardwareVersion", "m_plineEdit_MAC", "m_plineEdit_AlarmInIP",
          "m_plineEdit_AlarmOutIP", "m_pComboboxAlarmInSchedule", "m_ppushButton_AlarmInActionSet", "m_pAnalogTreeView",
          "m_pMainTypecomboBox", "m_pMinorTypecomboBox", "m_pLogStartDateTimeEdit", "m_pLogStopDateTimeEdit"})
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    // A sample of the controls that must be usable from the start. The output schedule is among
    // them although the input schedule is not, and the query mode is enabled while the type and
    // time fields of the log search are not.
    for (const char* name : {"m_plineEdit_DeviceName", "m_plineEdit_DeviceNumber", "m_pcomboBox_NICType",
                             "m_plineEdit_IPAddress", "m_pcheckBox_AlarmInEnable", "m_pComboboxAlarmOutSchedule",
                             "m_pQueryModecomboBox", "m_pLogSearchBtn", "m_pcomboBox_bps"})
        EXPECT_TRUE(Child(name)->isEnabled()) << name;
    // The two boxes start unchecked, in step with the disabled input schedule and action button on
    // the alarm page and the disabled output table on the exception page.
    EXPECT_FALSE(Child<QAbstractButton>("m_pcheckBox_AlarmInEnable")->isChecked());
    EXPECT_FALSE(Child<QAbstractButton>("m_pExceptioncheckBox_Alarmout")->isChecked());

    const QDate today = QDate::currentDate();
    // The log search starts with the whole current day: from 00:00:00 up to 23:59:59, with no
    // milliseconds on either end.
    EXPECT_EQ(Child<QDateTimeEdit>("m_pLogStartDateTimeEdit")->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(Child<QDateTimeEdit>("m_pLogStopDateTimeEdit")->dateTime(), QDateTime(today, QTime(23, 59, 59)));
}

TEST_F(DecodeWndConfigFormTest, EveryPageOpensWithItsInfoText)
{
    // The second text is empty where the label has a single paragraph. The blank at the end of
    // several first texts is part of the comparison.
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } infos[] = {
        {"m_pStatusInfoLabel", "Display device information, ", "including device type, channel number, etc."},
        {"m_pGeneralInfoLabel", "Configure general parameters of device ", "(e.g., device name, device number, etc.)."},
        {"m_pNetworkInfoLabel", "Configure network parameters ", "(e.g., IP address, port, etc.)."},
        {"m_pAlarmInfoLabel", "Configure alarm input/output parameters ",
         "(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.)."},
        {"m_pUserInfoLabel", "Add, modify and delete the user.", "Assign operating permission to each user."},
        {"m_pExceptionInfoLabel", "Configure the device exception triggered actions for each exception type.", ""},
        {"m_pLogInfoLabel", "Search and view logs.", ""},
        {"m_pOtherInfoLabel", "Configure other parameters. ", ""},
    };
    for (const auto& info : infos) {
        auto* label = Child<QLabel>(info.name);
        EXPECT_EQ(label->size(), QSize(600, 60)) << info.name;
        const QString html = label->text();
        // The label holds rich text, so colour, font size and wording are all looked for as pieces
        // of its HTML and not compared as a whole.
        EXPECT_TRUE(html.contains(QStringLiteral("color:#467735"))) << info.name;
        EXPECT_TRUE(html.contains(QStringLiteral("font-size:9pt"))) << info.name;
        // The expected text is escaped the same way as HTML, so a character such as an ampersand
        // or a quotation mark in a new info text would still be found.
        EXPECT_TRUE(html.contains(QString(info.first).toHtmlEscaped())) << info.name;
        // Counts opening paragraph tags that carry attributes, hence the blank after the p. The
        // user label gives 2, the log label with its empty second text gives 1.
        EXPECT_EQ(html.count(QStringLiteral("<p ")), *info.second ? 2 : 1) << info.name;
        // Every string contains the empty one, so without this condition the check would pass
        // without proving a thing.
        if (*info.second) {
            EXPECT_TRUE(html.contains(QString(info.second).toHtmlEscaped())) << info.name;
        }
        // Each page starts with its info label.
        EXPECT_EQ(label->parentWidget()->parentWidget(), Child("m_pStackedWidget")) << info.name;
    }
}

// Walks the focus chain itself and presses no Tab key. The chain also holds disabled controls and
// those on pages that are not in front, so all pages can be checked in one pass on a dialog that
// was never shown.
TEST_F(DecodeWndConfigFormTest, TabGoesThroughTheListThePagesInOrderAndTheButtons)
{
    // The expected order, and at the same time the filter for the walk: a control that is not
    // listed here is passed over without a failure. A new control that Tab should reach has to be
    // added at its place.
    const std::vector<std::string> order = {"m_pListWidget",
                                            "m_plineEdit_DeviceType",
                                            "m_plineEdit_ChannelNumber",
                                            "m_plineEdit_AlarmInNumber",
                                            "m_plineEdit_AlarmOutNumber",
                                            "m_plineEdit_SerialNumber",
                                            "m_plineEdit_DeviceName",
                                            "m_plineEdit_DeviceNumber",
                                            "m_pcomboBox_NICType",
                                            "m_plineEdit_IPAddress",
                                            "m_pcheckBox_ObtainAuto",
                                            "m_plineEdit_DevicePort",
                                            "m_plineEdit_Mask",
                                            "m_plineEdit_Gateway",
                                            "m_plineEdit_MAC",
                                            "pNTPBtn",
                                            "pDDNSBtn",
                                            "pAdvanceBtn",
                                            "m_pcomboBox_AlarmIn",
                                            "m_plineEdit_AlarmInIP",
                                            "m_plineEdit_AlarmInName",
                                            "m_pcomboBox_AlarmInStatus",
                                            "m_pcheckBox_AlarmInEnable",
                                            "m_pComboboxAlarmInSchedule",
                                            "m_ppushButton_AlarmInActionSet",
                                            "m_pcomboBox_AlarmOut",
                                            "m_plineEdit_AlarmOutIP",
                                            "m_pcomboBox_AlarmOutDelay",
                                            "m_pComboboxAlarmOutSchedule",
                                            "m_pUserAddBtn",
                                            "m_pUserModifyBtn",
                                            "m_pUserRemoveBtn",
                                            "m_pUserTreeView",
                                            "m_pcomboBox_ExceptionType",
                                            "m_pExceptioncheckBox_Audio",
                                            "m_pExceptioncheckBox_Alarmout",
                                            "m_pExceptioncheckBox_Upcenter",
                                            "m_pAnalogTreeView",
                                            "m_pQueryModecomboBox",
                                            "m_pMainTypecomboBox",
                                            "m_pMinorTypecomboBox",
                                            "m_pLogStartDateTimeEdit",
                                            "m_pLogStopDateTimeEdit",
                                            "m_pLogSearchBtn",
                                            "m_pLogTreeView",
                                            "m_pcomboBox_bps",
                                            "m_pcomboBox_Databits",
                                            "m_pcomboBox_Stopbits",
                                            "m_pcomboBox_Parity",
                                            "m_pcomboBox_FlowControl",
                                            "m_pcomboBox_Model",
                                            "m_pcomboBox_Updatefile",
                                            "m_ppushButton_Update",
                                            "m_pRebootBtn",
                                            "m_pDefaultBtn",
                                            "m_pSaveBtn"};
    // The named controls in the order the focus chain passes them, from the page list on.
    std::vector<std::string> chain;
    // The chain is a ring, so the walk can begin at the list and is complete when it comes back to
    // it.
    QWidget* start = Child("m_pListWidget");
    QWidget* widget = start;
    do {
        const std::string name = widget->objectName().toStdString();
        // Keeps a name only if it is expected and not yet noted. That leaves out the containers,
        // labels and inner parts of compound widgets that are also in the chain.
        if (std::find(order.begin(), order.end(), name) != order.end() &&
            std::find(chain.begin(), chain.end(), name) == chain.end())
            chain.push_back(name);
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    // A control missing from the chain makes it shorter and a misplaced one changes the sequence;
    // either way the comparison prints both lists.
    EXPECT_EQ(chain, order);
    // The import and export buttons are not in the list above, so the walk says nothing about
    // them. Testing the single flag leaves open whether a click may give them the focus.
    for (const char* name : {"m_pImportCfgBtn", "m_pExportCfgBtn"})
        EXPECT_FALSE(Child(name)->focusPolicy() & Qt::TabFocus) << name;
}

// Looks at a few samples from different parts of the form: list rows, a button, combo items and an
// info text.
TEST_F(DecodeWndConfigFormTest, TheChineseCatalogueTranslatesTheFormAndTheDialogsTexts)
{
    QTranslator chinese;
    // The catalogue is a product of the build, read from the build directory, so it has to be
    // built before this test can pass. The stop comes before the translator is installed, so a
    // failed load leaves the application as it was.
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    // A second dialog is needed: the fixture's own was built before the translator was installed,
    // and its texts were taken in English.
    auto dialog = std::make_unique<TestDecoderConfig>(nullptr);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("状态"));
    EXPECT_EQ(list->item(7)->text(), QStringLiteral("其他"));
    EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("m_pSaveBtn"))->text(), QStringLiteral("保存"));
    auto* parity = dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Parity"));
    EXPECT_EQ(parity->itemText(1), QStringLiteral("奇校验"));
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("m_pMainTypecomboBox"))->itemText(1),
              QStringLiteral("报警"));
    // Searches for a part of the text only, since the translated sentence stands inside the
    // label's HTML.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("m_pLogInfoLabel"))
                    ->text()
                    .contains(QStringLiteral("搜索和查看日志。")));
    // Items that carry numbers stay as they are.
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_bps"))->itemText(14), QStringLiteral("115.2K"));
    // Translators belong to the application and not to a test, so it is taken out again to give
    // later tests their English texts.
    QCoreApplication::removeTranslator(&chinese);
}

// Pictures of every page at the dialog's size, for a look as the operator has it.
TEST_F(DecodeWndConfigFormTest, ScreenshotOfEachPage)
{
    QFile style(QStringLiteral(":/qss/Saltrel.qss"));
    // The pictures are also taken without the style sheet if it cannot be opened; in that case
    // they show the plain widgets.
    if (style.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const int id = AddDeviceOnly(Device(0, "SN-SHOT-0001"));
    TestDecoderConfig* dialog = Open(id);
    dialog->SetTitle(QStringLiteral("Decoder Parameters"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QString dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the directory is already there, so repeated runs write to the same
    // place.
    ASSERT_TRUE(QDir().mkpath(dir));
    // File name parts in page order. There must be at least as many as PageCount, which limits the
    // loop that indexes them.
    const char* names[] = {"Status", "General", "Network", "Alarm", "User", "Exception", "Log", "Other"};
    for (int page = 0; page < CDecoderConfig::PageCount; ++page) {
        Visit(page);
        CloseNotice();
        // Lets pending layout and paint events run first, so that the picture shows the page just
        // visited and not a half-updated one.
        QCoreApplication::processEvents();
        const QImage image = dialog->grab().toImage();
        // A grabbed image is measured in device pixels: with a ratio of 2 the 868 by 660 dialog
        // gives 1736 by 1320.
        EXPECT_EQ(image.size(), QSize(868, 660) * image.devicePixelRatio());
        // Page 2, for example, becomes DecoderConfig_2_Network.png.
        const QString path = dir + QStringLiteral("/DecoderConfig_%1_%2.png").arg(page).arg(names[page]);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
    // The style sheet applies to the whole application, so it is cleared to keep it from changing
    // sizes and looks in tests that run afterwards.
    qApp->setStyleSheet(QString());
}

}  // namespace
