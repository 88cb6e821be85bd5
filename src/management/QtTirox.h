// The discovery window "Online Device Monitor": the devices that answer on the local network, the details
// of the selected one, its network change and password restore, and the choice of a device to add.
//
// The discovery library reports on a thread of its own: QtTirox::OnDeviceFound checks and copies each
// report, appends online devices to m_strDeviList under m_hDeviListMutex and hands every report to the GUI
// thread through queued signals. The GUI slots keep one list entry per device: per serial, or per MAC
// address for a device that reports no serial.
#pragma once

#include "management/TIROX_DEVICE_INFO.h"

#include <Tirox.h>
#include <Vekt.h>

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class QtTiroxClass;
}

class QtTirox : public QMainWindow {
    Q_OBJECT

public:
    // The types whose network settings the window does not edit.
    enum : uint32_t { enumLockedTypeFirst = 0x9D00, enumLockedTypeLast = 0x9FFF };

    QtTirox(std::vector<std::string> addedSerials, int filterMode, QWidget* parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtTirox() override;

    // The library's callback; user data is not used.
    static void OnDeviceFound(const TIROX_DEVICE_REPORT* report, void* userData);

    // The packet library that discovery needs, by absolute path; empty (the default on this platform)
    // means none is needed. A relative name is refused: nothing is looked up in the current directory.
    static void SetPacketLibraryPath(const QString& absolutePath);
    static bool IsPacketLibraryPresent();
    static bool StartDiscovery();
    bool IsFilteredOut(uint32_t typeCode) const;
    static bool IsFilteredOut(int filterMode, uint32_t typeCode);

    // The network change and the password restore need the management right (off until given).
    void SetManageRight(bool right) { m_bManageRight = right; }

    // A copy of the discovered devices, taken under the list's lock.
    QList<TIROX_DEVICE_INFO> GetDeviceList();
    QStandardItemModel* GetTableModel() const { return m_pModel; }

    // The devices chosen by the last successful choice.
    QList<TIROX_DEVICE_INFO> m_strSelectDevList;

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();
    void DeviceOnlineSignal(const TIROX_DEVICE_INFO& dev_info);
    void DeviceOfflineSignal(const QString strDeviceID);
    void DeviceUpdateSignal(const TIROX_DEVICE_INFO& dev_info);

private slots:
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnManualUpdate();
    void OnCancel();
    void OnSelectDev();
    void OnDeviceOnline(const TIROX_DEVICE_INFO& dev_info);
    void OnDeviceOffline(const QString strDeviceID);
    void OnDeviceUpdate(const TIROX_DEVICE_INFO& dev_info);
    void SortTable(int iIndex);
    bool DeviceIsAdded(const char* pszSerial);

private:
    // Texts may be null: that cell stays as it is.
    void SetDeviceRow(int row, const char* serial, const char* ip, const char* typeName, uint32_t port,
                      const char* startTime);
    void ShowDeviceDetails(int row);
    void SetDetailEnabled(bool enabled);
    bool InitColumnWidths();
    // The entry of the device with that key (its serial, or its MAC address without one), or -1.
    // The caller holds the lock.
    int FindEntry(const QString& key) const;
    // The entry and the row of the device that sent that report, or -1. The caller holds the lock.
    int FindEntry(const TIROX_DEVICE_INFO& info) const;
    int FindRow(const TIROX_DEVICE_INFO& info) const;
    QString RowKey(int row) const;
    // The row is the device's: its key and MAC address.
    void SetRowKey(int row, const TIROX_DEVICE_INFO& info);
    // The details show that device and the operator has changed or typed into its fields.
    bool IsEditingDetails(const QString& key) const;
    // The IP, mask and port fields' texts.
    QStringList NetworkFieldTexts() const;
    int SelectedRow() const;
    // The selected row when it holds the device the details show, else -1.
    int ShownRow() const;
    void ShowFieldTip(QLineEdit* field, const QString& text);

    std::unique_ptr<Ui::QtTiroxClass> m_ui;
    QStandardItemModel* m_pModel;
    QList<TIROX_DEVICE_INFO> m_strDeviList;
    VEKT_MUTEX_T m_hDeviListMutex;
    int m_iFilterMode;
    std::vector<std::string> m_vecAddedSerial;
    bool m_bManageRight;
    // The device the details show (empty key: none) and the network fields as they were filled.
    QString m_strShownKey;
    QStringList m_strShownFields;
};
