// The discovery feed and window: reports from the library's thread checked, filtered and copied, one entry
// per serial (per MAC address without one), the table in arrival order, details that keep what the operator
// types, the network change, the password restore, the choice.
#include "DeviceManageTestSupport.h"

#include "management/QtTirox.h"
#include "management/QtTiroxItemModel.h"
#include "widgets/CModalSeam.h"

#include <BrontelControl.h>
#include <Tirox.h>
#include <TiroxControl.h>
#include <VektControl.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cstring>

namespace {

using decoderdialogs::NoticeText;

TiroxDeviceDesc Device(const char* serial, const char* ip, uint32_t typeCode = 0x4910)
{
    TiroxDeviceDesc device;
    device.serial = serial;
    device.ipAddr = ip;
    // Only the first letter of the serial picks the MAC address: "B-2" gets the ending 02, other
    // serials 01. "A-1" and "C-3" thus share one address and are told apart by serial alone. An
    // empty serial reads its terminating zero here and gets 01.
    device.macAddr = std::string("00:aa:bb:cc:dd:") + (serial[0] == 'B' ? "02" : "01");
    device.typeCode = typeCode;
    device.typeName = "Decoder";
    device.password = "net-Pass1";
    return device;
}

class TiroxWindowTest : public devicemanage::DeviceManageFixture {
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, because its destruction still
        // calls into the discovery library to stop it. The packet library path is a static setting
        // and is reset so that it does not reach the next test.
        m_window.reset();
        QtTirox::SetPacketLibraryPath(QString());
        DeviceManageFixture::TearDown();
    }
    QtTirox* Open(std::vector<std::string> added = {}, int mode = 3)
    {
        // reset receives the finished new window and only then destroys the old one, so a second
        // Open in the same test has two windows alive for a moment and brings one stop of the
        // discovery.
        m_window.reset(new QtTirox(std::move(added), mode));
        m_window->SetManageRight(true);
        // The first announcements wait as queued signals; without this the table could still be
        // empty when Open returns.
        DeliverReports();
        return m_window.get();
    }
    QStandardItemModel* Table() const { return m_window->GetTableModel(); }
    QString Cell(int row, int column) const { return Table()->index(row, column).data().toString(); }
    template <typename T>
    T* Widget(const char* name)
    {
        return decoderdialogs::FormWidget<T>(m_window.get(), name);
    }
    void Select(int row)
    {
        auto* table = Widget<QAbstractItemView>("tableWidgetDevice");
        table->setCurrentIndex(table->model()->index(row, 0));
        // Setting the current index does not send the view's clicked signal, so the slot that
        // fills the details is called by name.
        QMetaObject::invokeMethod(m_window.get(), "OnDeviceTableClicked", Q_ARG(QModelIndex, table->currentIndex()));
    }
    void Inject(const TIROX_DEVICE_REPORT& report)
    {
        // A failed assertion ends only this helper, not the calling test. The report is handled on
        // the library's thread first and reaches the table through queued signals, which is why
        // the delivery follows.
        ASSERT_TRUE(TiroxControl_InjectReport(report));
        DeliverReports();
    }

    std::unique_ptr<QtTirox> m_window;
};

TEST(TiroxFilterTest, ModesShowTheirTypeCodesWithInclusiveBounds)
{
    // Many codes sit on the edges of a range: mode 3 shows 0x49FF and hides 0x4A00, mode 5 shows
    // 0x109FF and hides 0x10A00. Modes 0, 7 and -1 are expected to show the codes tried with them.
    struct Case {
        int mode;
        uint32_t code;
        bool shown;
    } cases[] = {
        {0, 0x1234, true},  {1, 0x48FF, true},  {1, 0x4900, false}, {1, 0x9FFF, false},  {1, 0x6200, true},
        {2, 0x9F00, true},  {2, 0x9EFF, false}, {3, 0x49FF, true},  {3, 0x4A00, false},  {3, 0x5900, true},
        {3, 0x9E00, true},  {3, 0x9F00, false}, {3, 0x48FF, false}, {4, 0x6200, true},   {4, 0x62A0, true},
        {4, 0x62A1, false}, {5, 0x10400, true}, {5, 0x109FF, true}, {5, 0x10A00, false}, {7, 0x9F00, true},
        {-1, 0x4900, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!QtTirox::IsFilteredOut(c.mode, c.code), c.shown) << c.mode << " " << std::hex << c.code;
}

TEST_F(TiroxWindowTest, SimulatedDevicesAreListedInArrivalOrderAndAddedOnesMarked)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.21")));
    // The simulated serials are "SN-" and the address. Naming the second one as already added is
    // what turns its mark to "Yes" and gets its choice refused below.
    QtTirox* window = Open({"SN-192.168.1.21"});
    ASSERT_TRUE(TiroxControl_IsRunning());
    ASSERT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "001");
    EXPECT_EQ(Cell(0, 1), "No");
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");
    EXPECT_EQ(Cell(0, 4), "8000");
    EXPECT_EQ(Cell(0, 5), "SN-192.168.1.20");
    EXPECT_EQ(Cell(1, 0), "002");
    EXPECT_EQ(Cell(1, 1), "Yes");
    // The mark is also kept as a bool under UserRole, so it can be read without comparing the
    // shown word.
    EXPECT_TRUE(Table()->index(1, 1).data(Qt::UserRole).toBool());
    EXPECT_FALSE(Table()->item(0, 3)->isEditable());
    // The details start empty and locked.
    EXPECT_FALSE(Widget<QPushButton>("pushButtonModifyNetwork")->isEnabled());

    // Another inquiry re-announces both: still one entry and one row each.
    QMetaObject::invokeMethod(window, "OnManualUpdate");
    DeliverReports();
    EXPECT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(window->GetDeviceList().size(), 2);

    // Choosing the added one is refused; the other one is handed over after the confirmation.
    Select(1);
    // The spy is in place before the first attempt and counts over all three: refused for the
    // added device, declined with 0, confirmed with 1. Only the last may raise the count.
    QSignalSpy chosen(window, &QtTirox::SelectDevBtn_Clicked);
    QMetaObject::invokeMethod(window, "OnSelectDev");
    EXPECT_EQ(NoticeText(), "This device already exist.");
    EXPECT_EQ(chosen.size(), 0);
    Select(0);
    CModalSeam::PushAnswer(0);
    QMetaObject::invokeMethod(window, "OnSelectDev");
    EXPECT_EQ(chosen.size(), 0);
    CModalSeam::PushAnswer(1);
    Widget<QPushButton>("pushButtonSelectDev")->click();
    ASSERT_EQ(chosen.size(), 1);
    ASSERT_EQ(window->m_strSelectDevList.size(), 1);
    EXPECT_STREQ(window->m_strSelectDevList.first().szIPAddr, "192.168.1.20");
    EXPECT_EQ(window->m_strSelectDevList.first().dwPort, 8000u);
    // Two confirmations for three attempts: the refusal of the added device comes before the
    // question.
    EXPECT_EQ(CModalSeam::Asked().size(), 2);
}

TEST_F(TiroxWindowTest, ReportsAreCheckedFilteredAndKeptOnePerSerial)
{
    QtTirox* window = Open();
    // No text terminated within 64 bytes: dropped.
    TIROX_DEVICE_REPORT raw;
    // Every byte is 'x', so no text field holds a terminator. Result and type code are then set to
    // values that would be listed, which leaves the texts as the only reason to drop the report.
    std::memset(&raw, 'x', sizeof(raw));
    raw.dwResult = TIROX_ONLINE;
    raw.dwTypeCode = 0x4910;
    Inject(raw);
    EXPECT_EQ(Table()->rowCount(), 0);
    // Only the first text usable: handled in full, every copied text cut to its field and terminated.
    raw.szVersion[0] = 0;
    // One terminated text is enough for the report to pass; the other fields are still full of 'x'
    // without an end, which tests the copying.
    Inject(raw);
    ASSERT_EQ(Table()->rowCount(), 1);
    const TIROX_DEVICE_INFO entry = window->GetDeviceList().first();
    // Two outcomes of copying: the entry's serial and address fields have room for the report's
    // whole field and a terminator, while its MAC address and start time fields are filled to one
    // byte short of their size and then terminated.
    EXPECT_EQ(std::strlen(entry.szSerial), sizeof(raw.szSerial));
    EXPECT_EQ(std::strlen(entry.szMacAddr), sizeof(entry.szMacAddr) - 1);
    EXPECT_EQ(std::strlen(entry.szIPAddr), sizeof(raw.szIPv4));
    EXPECT_EQ(std::strlen(entry.szStartTime), sizeof(entry.szStartTime) - 1);
    EXPECT_EQ(entry.byFilled, 1);

    // Result codes: 1 and 4 list, 2 updates, 3 removes, others do nothing; a filtered type never shows.
    Inject(TiroxControl_MakeReport(Device("A-1", "10.0.0.1"), TIROX_ONLINE));
    // Row 0 is still the raw report from above, so "A-1" becomes row 1 and "B-2" row 2. "C-3" is
    // hidden by mode 3, and results 0 and 5 list nothing: 1 + 2 = 3 rows.
    Inject(TiroxControl_MakeReport(Device("B-2", "10.0.0.2"), TIROX_RESTART));
    Inject(TiroxControl_MakeReport(Device("C-3", "10.0.0.3", 0x4A00), TIROX_ONLINE));
    Inject(TiroxControl_MakeReport(Device("D-4", "10.0.0.4"), 0));
    Inject(TiroxControl_MakeReport(Device("E-5", "10.0.0.5"), 5));
    ASSERT_EQ(Table()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 5), "A-1");
    EXPECT_EQ(Cell(2, 5), "B-2");

    TiroxDeviceDesc moved = Device("A-1", "10.0.0.11");
    moved.port = 8100;
    Inject(TiroxControl_MakeReport(moved, TIROX_UPDATE));
    EXPECT_EQ(Cell(1, 3), "10.0.0.11");
    EXPECT_EQ(Cell(1, 4), "8100");
    // A repeated online report updates the one entry and row of its serial.
    moved.ipAddr = "10.0.0.12";
    Inject(TiroxControl_MakeReport(moved, TIROX_ONLINE));
    ASSERT_EQ(Table()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 3), "10.0.0.12");
    // The list is counted by itself because the table could show one row while the list behind it
    // held two entries.
    int entries = 0;
    for (const TIROX_DEVICE_INFO& info : window->GetDeviceList())
        entries += std::strcmp(info.szSerial, "A-1") == 0;
    EXPECT_EQ(entries, 1);

    // Offline: the rows and entries of the serial go, the others are numbered again; a hidden type's
    // offline report arrives too and finds nothing.
    Inject(TiroxControl_MakeReport(Device("A-1", ""), TIROX_DEC));
    Inject(TiroxControl_MakeReport(Device("C-3", "", 0x4A00), TIROX_DEC));
    ASSERT_EQ(Table()->rowCount(), 2);
    // "B-2" has moved from row 2 to row 1, and its number changes from 003 to 002.
    EXPECT_EQ(Cell(1, 5), "B-2");
    EXPECT_EQ(Cell(1, 0), "002");
    Inject(TiroxControl_MakeReport(Device("X", ""), TIROX_DEC));
    EXPECT_EQ(Cell(1, 0), "002");
    EXPECT_EQ(window->GetDeviceList().size(), 2);
}

TEST_F(TiroxWindowTest, RepeatedOnlineReportsNeverListASerialTwiceEvenBeforeTheGuiRuns)
{
    QtTirox* window = Open();
    TiroxDeviceDesc device = Device("A-1", "10.0.0.1");
    // Injected directly and not through Inject, which would deliver the signals between the two
    // reports.
    ASSERT_TRUE(TiroxControl_InjectReport(TiroxControl_MakeReport(device, TIROX_ONLINE)));
    device.ipAddr = "10.0.0.7";
    ASSERT_TRUE(TiroxControl_InjectReport(TiroxControl_MakeReport(device, TIROX_RESTART)));
    // Both callbacks have run; their queued signals have not reached the window yet.
    ASSERT_TRUE(TiroxControl_WaitIdle());
    // Only the library's thread has been waited for. One entry with the later address shows that
    // the callback itself replaces the entry and does not leave that to the window.
    QList<TIROX_DEVICE_INFO> entries = window->GetDeviceList();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_STREQ(entries.first().szIPAddr, "10.0.0.7");

    DeliverReports();
    entries = window->GetDeviceList();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_STREQ(entries.first().szIPAddr, "10.0.0.7");
    // Two signals for one serial have been delivered by now; the second must not have added a row
    // beside the first.
    ASSERT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 3), "10.0.0.7");
}

TEST_F(TiroxWindowTest, DevicesWithoutASerialAreToldApartByTheirMacAddress)
{
    for (const char* address : {"192.168.1.20", "192.168.1.21"}) {
        BrontelDecoderDesc desc = devicemanage::Decoder(address);
        // Without a serial the MAC address is what tells the two apart; the assertion on macAddr
        // below makes sure that the simulation gave them different ones.
        desc.serial.clear();
        ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    }
    // A device added without a serial is no reason to mark these as added.
    QtTirox* window = Open({""});
    const std::vector<TiroxDeviceDesc> found = TiroxControl_Devices();
    ASSERT_EQ(found.size(), 2u);
    ASSERT_NE(found[0].macAddr, found[1].macAddr);
    ASSERT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(window->GetDeviceList().size(), 2);
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");
    EXPECT_EQ(Cell(1, 3), "192.168.1.21");
    EXPECT_EQ(Cell(0, 1), "No");
    EXPECT_EQ(Cell(1, 1), "No");

    // Announced again, and one of them moved: still one row each.
    QMetaObject::invokeMethod(window, "OnManualUpdate");
    TiroxDeviceDesc moved = found[1];
    // The IP address changes and the MAC address stays, so the row has to be found by the latter
    // and updated in place. The delivery in Inject also brings in the repeated announcements.
    moved.ipAddr = "192.168.1.31";
    Inject(TiroxControl_MakeReport(moved, TIROX_UPDATE));
    ASSERT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(window->GetDeviceList().size(), 2);
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");
    EXPECT_EQ(Cell(1, 3), "192.168.1.31");

    // Each row shows and hands over its own device.
    Select(1);
    EXPECT_EQ(Widget<QLineEdit>("lineEditMacAddr")->text().toStdString(), found[1].macAddr);
    QSignalSpy chosen(window, &QtTirox::SelectDevBtn_Clicked);
    CModalSeam::PushAnswer(1);
    QMetaObject::invokeMethod(window, "OnSelectDev");
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(std::string(window->m_strSelectDevList.first().szMacAddr), found[1].macAddr);

    // The first one leaves: only its row goes, and the details of the other stay.
    Inject(TiroxControl_MakeReport(found[0], TIROX_DEC));
    // The other device moves from row 1 to row 0 and is numbered 001. The details must stay with
    // the device and not with the row number that was selected.
    ASSERT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 3), "192.168.1.31");
    EXPECT_EQ(Cell(0, 0), "001");
    ASSERT_EQ(window->GetDeviceList().size(), 1);
    EXPECT_EQ(std::string(window->GetDeviceList().first().szMacAddr), found[1].macAddr);
    EXPECT_EQ(Widget<QLineEdit>("lineEditMacAddr")->text().toStdString(), found[1].macAddr);
    CModalSeam::Clear();
}

TEST_F(TiroxWindowTest, ReportsOfTheShownDeviceLeaveWhatTheOperatorTypes)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    QtTirox* window = Open();
    Select(0);
    auto* ip = Widget<QLineEdit>("lineEditIPAddr");
    auto* mask = Widget<QLineEdit>("lineEditIPMask");
    auto* port = Widget<QLineEdit>("lineEditPort");
    ip->clear();
    // Typed key by key as an operator would, while the port is set in code; both kinds of change
    // have to survive the reports.
    QTest::keyClicks(ip, "192.168.1.40");
    port->setText("8001");

    // A repeated announcement and an update report of the device itself.
    QMetaObject::invokeMethod(window, "OnManualUpdate");
    DeliverReports();
    ASSERT_FALSE(TiroxControl_Devices().empty());
    TiroxDeviceDesc same = TiroxControl_Devices().front();
    Inject(TiroxControl_MakeReport(same, TIROX_UPDATE));
    EXPECT_EQ(ip->text(), "192.168.1.40");
    EXPECT_EQ(port->text(), "8001");
    // The table follows the reports while the details hold what was typed, so the two differ until
    // the change is sent.
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");

    Widget<QLineEdit>("lineEditPort_Password")->setText(wallctrl::Password());
    Widget<QPushButton>("pushButtonModifyNetwork")->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter succeed.");
    const std::vector<TiroxCall> calls = TiroxControl_Journal();
    // The click sends one request, and it carries the typed address and port instead of the
    // reported ones.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ipAddr, "192.168.1.40");
    EXPECT_EQ(calls[0].port, "8001");
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.40", 8001));
    EXPECT_EQ(Cell(0, 3), "192.168.1.40");
    DeliverReports();

    // Untouched since, the details follow the device's reports again.
    ASSERT_FALSE(TiroxControl_Devices().empty());
    // The change succeeded, so the fields no longer count as edited, and the mask of the next
    // report is taken over.
    TiroxDeviceDesc narrowed = TiroxControl_Devices().front();
    narrowed.mask = "255.255.0.0";
    Inject(TiroxControl_MakeReport(narrowed, TIROX_UPDATE));
    EXPECT_EQ(ip->text(), "192.168.1.40");
    EXPECT_EQ(mask->text(), "255.255.0.0");
}

TEST_F(TiroxWindowTest, ADeviceWhoseSerialComesInALaterReportKeepsItsOneRow)
{
    // The serial is named as added before a device has reported it, so the row starts with "No"
    // and turns to "Yes" when the serial arrives.
    QtTirox* window = Open({"SN-LATE"});
    TiroxDeviceDesc early = Device("", "10.0.0.9");
    early.macAddr = "00:aa:bb:cc:dd:09";
    Inject(TiroxControl_MakeReport(early, TIROX_ONLINE));
    ASSERT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 1), "No");
    Select(0);
    // Edited while the entry is known by its MAC address alone; the text must outlive the moment
    // when the entry gains a serial.
    Widget<QLineEdit>("lineEditIPAddr")->setText("10.0.0.19");

    // The serial comes with the next announcement and with an update report.
    TiroxDeviceDesc later = early;
    later.serial = "SN-LATE";
    // The first turn brings the serial, the second repeats it. Neither may add a second row beside
    // the one that was made without a serial.
    for (uint32_t result : {TIROX_ONLINE, TIROX_UPDATE}) {
        Inject(TiroxControl_MakeReport(later, result));
        ASSERT_EQ(Table()->rowCount(), 1) << result;
        EXPECT_EQ(window->GetDeviceList().size(), 1) << result;
        EXPECT_EQ(Cell(0, 5), "SN-LATE") << result;
        EXPECT_EQ(Cell(0, 1), "Yes") << result;
        EXPECT_EQ(Widget<QLineEdit>("lineEditIPAddr")->text(), "10.0.0.19") << result;
    }
    // The details still stand for the selected device: its change is sent (and refused, it is no
    // device of the simulated network).
    Widget<QLineEdit>("lineEditPort_Password")->setText("net-Pass1");
    Widget<QPushButton>("pushButtonModifyNetwork")->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter failed!");
    ASSERT_EQ(TiroxControl_Journal().size(), 1u);
    EXPECT_EQ(TiroxControl_Journal()[0].macAddr, "00:aa:bb:cc:dd:09");
    EXPECT_EQ(TiroxControl_Journal()[0].ipAddr, "10.0.0.19");

    // Its leaving takes its row and its entry.
    Inject(TiroxControl_MakeReport(later, TIROX_DEC));
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(window->GetDeviceList().isEmpty());
}

TEST_F(TiroxWindowTest, NetworkChangeNeedsTheManageRight)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    QtTirox* window = Open();
    window->SetManageRight(false);
    Select(0);
    Widget<QLineEdit>("lineEditIPAddr")->setText("192.168.1.40");
    Widget<QLineEdit>("lineEditPort_Password")->setText(wallctrl::Password());
    Widget<QPushButton>("pushButtonModifyNetwork")->click();
    // Without the right the click ends silently: no request is sent, the table keeps its address
    // and no notice comes up.
    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendUpdateIp"), 0);
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.20", 8000));
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");
    EXPECT_TRUE(NoticeText().isEmpty());

    window->SetManageRight(true);
    // The fields still hold what was typed before, so this click sends the same values; only the
    // right has changed.
    Widget<QPushButton>("pushButtonModifyNetwork")->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter succeed.");
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.40", 8000));
}

TEST_F(TiroxWindowTest, DetailsLockTheEditingControlsForLockedTypes)
{
    Open();
    // 0x9E10 lies within what mode 3 shows, so the device is listed, but its details can only be
    // read. 0x4910 is a type that may be edited.
    Inject(TiroxControl_MakeReport(Device("A-1", "10.0.0.1", 0x9E10), TIROX_ONLINE));
    Inject(TiroxControl_MakeReport(Device("B-2", "10.0.0.2", 0x4910), TIROX_ONLINE));
    const char* editing[] = {"lineEditIPAddr",          "lineEditIPMask",     "lineEditPort",
                             "lineEditPort_Password",   "m_pDefaultPwdLEdit", "pushButtonModifyNetwork",
                             "pushButtonModifyPassword"};
    Select(0);
    EXPECT_EQ(Widget<QLineEdit>("lineEditSerial")->text(), "A-1");
    EXPECT_EQ(Widget<QLineEdit>("lineEditIPAddr")->text(), "10.0.0.1");
    EXPECT_EQ(Widget<QLineEdit>("lineEditMacAddr")->text(), "00:aa:bb:cc:dd:01");
    for (const char* name : editing)
        EXPECT_FALSE(Widget<QWidget>(name)->isEnabled()) << name;
    Select(1);
    EXPECT_EQ(Widget<QLineEdit>("lineEditSerial")->text(), "B-2");
    for (const char* name : editing)
        EXPECT_TRUE(Widget<QWidget>(name)->isEnabled()) << name;
    // The MAC address stays locked even for a type whose other details can be edited.
    EXPECT_FALSE(Widget<QLineEdit>("lineEditMacAddr")->isEnabled());
}

TEST_F(TiroxWindowTest, NetworkChangeMovesTheDeviceAfterItsChecks)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    QtTirox* window = Open();
    ASSERT_EQ(Table()->rowCount(), 1);
    Select(0);
    auto* ip = Widget<QLineEdit>("lineEditIPAddr");
    auto* mask = Widget<QLineEdit>("lineEditIPMask");
    auto* port = Widget<QLineEdit>("lineEditPort");
    auto* password = Widget<QLineEdit>("lineEditPort_Password");
    auto* modify = Widget<QPushButton>("pushButtonModifyNetwork");

    // Each row spoils one field and leaves the others valid, so the tip must name that field: an
    // empty address, one whose host part is 0, an empty mask, a mask with a gap in its ones, and a
    // port just below 2000.
    struct Case {
        const char* ip;
        const char* mask;
        const char* port;
        const char* tip;
    } cases[] = {
        {"", "255.255.255.0", "8000", "IP address cannot be empty."},
        {"192.168.1.0", "255.255.255.0", "8000", "IP Address not correct."},
        {"192.168.1.40", "", "8000", "Subnet mask cannot be empty."},
        {"192.168.1.40", "255.0.255.0", "8000", "Subnet Mask not correct."},
        {"192.168.1.40", "255.255.255.0", "1999", "Device port ranges from 2000 to 65535."},
    };
    for (const Case& c : cases) {
        ip->setText(c.ip);
        mask->setText(c.mask);
        port->setText(c.port);
        // The last tip is hidden first, so a case that shows none cannot pass on the text of the
        // case before.
        CToolTip::hideText();
        modify->click();
        EXPECT_EQ(CToolTip::text(), c.tip) << c.ip << " " << c.mask << " " << c.port;
    }
    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendUpdateIp"), 0);

    // An IPv6 address passes the check; this device refuses it, as it refuses a wrong password.
    ip->setText("fe80::1");
    // 2000 is the lowest port allowed, so it passes as well and the refusal comes from the device,
    // as a notice and not as a tip.
    port->setText("2000");
    password->setText(wallctrl::Password());
    modify->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter failed!");
    ip->setText("192.168.1.40");
    password->setText("wrong");
    modify->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter failed!");
    // A refused change leaves the table at the old address; the row may change only after the
    // device has agreed.
    EXPECT_EQ(Cell(0, 3), "192.168.1.20");

    password->setText(wallctrl::Password());
    mask->setText("255.255.0.0");
    port->setText("8001");
    modify->click();
    EXPECT_EQ(NoticeText(), "Modify network parameter succeed.");
    EXPECT_EQ(Cell(0, 3), "192.168.1.40");
    EXPECT_EQ(Cell(0, 4), "8001");
    // The password is emptied after a success, so the next change needs it typed again.
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.40", 8001));
    DeliverReports();
    // Selecting the row fills the details again, so the next check shows that the device's entry
    // holds the new mask, which no table check here covers.
    Select(0);
    EXPECT_EQ(mask->text(), "255.255.0.0");
    EXPECT_EQ(window->GetDeviceList().size(), 1);
}

TEST_F(TiroxWindowTest, ChangesNeverReachAnotherRowWhenTheShownDeviceLeaves)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.21")));
    QtTirox* window = Open();
    ASSERT_EQ(Table()->rowCount(), 2);
    Select(0);
    ASSERT_EQ(Widget<QLineEdit>("lineEditSerial")->text(), "SN-192.168.1.20");
    const std::string mac = Widget<QLineEdit>("lineEditMacAddr")->text().toStdString();
    // The simulated device would accept this code, so the zero calls at the end come from the
    // window holding back and not from a refusal.
    TiroxControl_SetResetCode(mac, "RESET-7", "Fresh-Pass2");

    // The shown device reports its leave while it still answers network changes.
    TiroxDeviceDesc gone;
    // Only the serial is set, so the leave is matched by that alone. Afterwards row 0 belongs to
    // the other device, and a remembered row number would send the change there.
    gone.serial = "SN-192.168.1.20";
    Inject(TiroxControl_MakeReport(gone, TIROX_DEC));
    ASSERT_EQ(Table()->rowCount(), 1);
    ASSERT_EQ(Cell(0, 5), "SN-192.168.1.21");

    Widget<QLineEdit>("lineEditIPAddr")->setText("192.168.1.60");
    Widget<QLineEdit>("lineEditIPMask")->setText("255.255.255.0");
    Widget<QLineEdit>("lineEditPort")->setText("8000");
    Widget<QLineEdit>("lineEditPort_Password")->setText(wallctrl::Password());
    Widget<QPushButton>("pushButtonModifyNetwork")->click();
    Widget<QLineEdit>("m_pDefaultPwdLEdit")->setText("RESET-7");
    // A confirmation is ready in case the window asks, so that nothing but its own check can stop
    // the restore; Clear at the end drops the answer if it was not taken.
    CModalSeam::PushAnswer(1);
    Widget<QPushButton>("pushButtonModifyPassword")->click();

    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendUpdateIp"), 0);
    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendSetUserPasswd"), 0);
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.20", 8000));
    EXPECT_EQ(Cell(0, 3), "192.168.1.21");
    ASSERT_EQ(window->GetDeviceList().size(), 1);
    EXPECT_STREQ(window->GetDeviceList().first().szIPAddr, "192.168.1.21");
    EXPECT_TRUE(Widget<QLineEdit>("lineEditSerial")->text().isEmpty());
    CModalSeam::Clear();
}

TEST_F(TiroxWindowTest, PasswordRestoreNeedsTheRightAndAConfirmationAndClearsTheCode)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(devicemanage::Decoder("192.168.1.20")));
    QtTirox* window = Open();
    Select(0);
    const std::string mac = Widget<QLineEdit>("lineEditMacAddr")->text().toStdString();
    TiroxControl_SetResetCode(mac, "RESET-7", "Fresh-Pass2");
    auto* code = Widget<QLineEdit>("m_pDefaultPwdLEdit");
    auto* comeback = Widget<QPushButton>("pushButtonModifyPassword");

    comeback->click();
    EXPECT_EQ(CToolTip::text(), "Password cannot be empty.");
    code->setText("RESET-7");
    // Three clicks must send nothing: without a code, without the right, and with the confirmation
    // declined. No answer is queued for the second, since it must not get as far as asking.
    window->SetManageRight(false);
    comeback->click();
    window->SetManageRight(true);
    CModalSeam::PushAnswer(0);
    comeback->click();
    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendSetUserPasswd"), 0);

    CModalSeam::PushAnswer(1);
    comeback->click();
    EXPECT_EQ(NoticeText(), "Restore default password succeed.");
    EXPECT_TRUE(code->text().isEmpty());
    BRONTEL_DEVICE_INFO info;
    // A login result of 0 or more means success, so the device itself accepts the restored
    // password; this goes beyond the window's own notice.
    EXPECT_GE(BRONTEL_Login_V30("192.168.1.20", 8000, "admin", "Fresh-Pass2", &info), 0);
    code->setText("RESET-8");
    CModalSeam::PushAnswer(1);
    comeback->click();
    EXPECT_EQ(NoticeText(), "Restore default password failed!");
    // The code is emptied after a refusal as well as after a success, so each attempt needs it
    // typed again.
    EXPECT_TRUE(code->text().isEmpty());
}

TEST_F(TiroxWindowTest, TableSortsAddressesByTheirNumbers)
{
    Open();
    Inject(TiroxControl_MakeReport(Device("A-1", "10.0.0.2"), TIROX_ONLINE));
    Inject(TiroxControl_MakeReport(Device("B-2", "9.255.255.255"), TIROX_ONLINE));
    Inject(TiroxControl_MakeReport(Device("C-3", "10.0.0.10"), TIROX_ONLINE));
    // As text, an address starting with 10 would come before one starting with 9, and a last
    // number of 10 before 2. Compared number by number, 9 comes first, then the address ending in
    // 2, then the one ending in 10.
    Table()->sort(QtTiroxItemModel::enumColumnIP, Qt::AscendingOrder);
    EXPECT_EQ(Cell(0, 3), "9.255.255.255");
    EXPECT_EQ(Cell(1, 3), "10.0.0.2");
    EXPECT_EQ(Cell(2, 3), "10.0.0.10");
    // The details follow the serial, not the row's position.
    Select(0);
    EXPECT_EQ(Widget<QLineEdit>("lineEditSerial")->text(), "B-2");
    Table()->sort(QtTiroxItemModel::enumColumnID, Qt::DescendingOrder);
    // Sorting does not renumber the rows, so in descending order the third of the three numbers is
    // on top.
    EXPECT_EQ(Cell(0, 0), "003");
}

TEST_F(TiroxWindowTest, WithoutItsListLockDiscoveryNeverStarts)
{
    // The callback thread and the GUI would share the list unguarded.
    VektControl_FailMutexCreate(1);
    Open();
    // Turned back as soon as the window is open, so the failure covers its construction and not
    // what follows.
    VektControl_FailMutexCreate(0);
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Start_V20"), 0);
    EXPECT_FALSE(TiroxControl_IsRunning());
    EXPECT_EQ(Table()->rowCount(), 0);
    m_window.reset();
    // The stop is called although no start was made: destroying the window does not depend on
    // whether discovery ever ran.
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Stop"), 1);
}

TEST_F(TiroxWindowTest, WithoutThePacketLibraryDiscoveryNeverStartsButStopsAll)
{
    QtTirox::SetPacketLibraryPath(QStringLiteral("packet.so"));
    // First a bare file name, then a full path that leads to no file; neither may start the
    // discovery.
    Open();
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Start_V20"), 0);
    QtTirox::SetPacketLibraryPath(QStringLiteral("/nonexistent/libpacket.so"));
    Open();
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Start_V20"), 0);
    // This stop belongs to the first window, which the second Open destroyed; the reset below adds
    // the one of the second window.
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Stop"), 1);
    m_window.reset();
    EXPECT_EQ(TiroxControl_CallCount("TIROX_Stop"), 2);
}

}  // namespace
