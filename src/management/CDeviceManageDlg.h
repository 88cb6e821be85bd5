#pragma once

#include "devices/CDecoder.h"

#include <vistrel/CBaseFrame.h>

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

class DecodeDevModel;
class QSortFilterProxyModel;

namespace Ui {
class m_pDeviceManageDlg;
}

// The device management page: the table of stand-alone decoders and screen servers (their controllers as
// child rows) with the actions to add, modify, delete, configure and discover devices.
class CDeviceManageDlg : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 13 };
    enum { enumMaxDevices = 64 };
    // Operation-log codes of the page.
    enum { enumLogAdd = 11, enumLogModify = 12, enumLogDelete = 13, enumLogConfig = 14, enumLogConfigServer = 26 };

    explicit CDeviceManageDlg(QWidget* parent = nullptr);
    ~CDeviceManageDlg() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    // Stores the right; the controls follow it on ApplyManageRight, every action at once.
    void SetManageRight(bool right);
    bool GetManageRight() const { return m_bManageRight; }
    // Whether screen servers and screen controllers may be added.
    void SetSupportScreenCtrl(bool supported);
    bool GetSupportScreenCtrl() const { return m_bSupportScreenCtrl; }

    QSortFilterProxyModel* GetProxyModel() const { return m_pProxyModel; }

public slots:
    void OnAddDeviceClicked();
    void OnRemoveDeviceClicked();
    void OnModifyDeviceClicked();
    void OnConfigDeviceClicked();
    void OnShowTIROX();
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnDoubleClicked(QModelIndex index);
    void OnSearchDev(QString text);
    void OnSortTable(int iColumn);

private:
    bool InitDlg();
    int TopLevelRows() const;
    // The device's row becomes current, wherever the sorted view shows it.
    void MakeDeviceCurrent(const HDecoder& device);
    void MakeRowCurrent(int row);
    static void Report(int code);

    std::unique_ptr<Ui::m_pDeviceManageDlg> m_ui;
    DecodeDevModel* m_pDecodeDevModel;
    bool m_bManageRight;
    bool m_bSupportScreenCtrl;
    QSortFilterProxyModel* m_pProxyModel;
};
