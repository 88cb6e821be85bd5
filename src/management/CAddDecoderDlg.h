// The dialog that adds a network decoder, or changes how a listed decoder or screen server is reached.
// Its fields are proved by a throw-away login before anything is stored.
#pragma once

#include "devices/CDecoder.h"
#include "widgets/CBaseDialog.h"

#include <functional>
#include <memory>
#include <string>

class QKeyEvent;
class QLineEdit;

namespace Ui {
class CAddDecoderDlg;
}

class CAddDecoderDlg : public CBaseDialog {
    Q_OBJECT

public:
    enum { enumModeAdd = 0, enumModeModify = 1 };
    // The page's limit of stand-alone devices.
    enum { enumMaxDevices = 64 };

    // An empty handle opens the add mode, any other handle the modify mode of that device.
    CAddDecoderDlg(const HDecoder& decoder, bool supportScreenCtrl, QWidget* parent);
    ~CAddDecoderDlg() override;

    HDecoder GetDecoder() const { return m_hDecoder; }
    void SetAddressAndPort(const QString& address, const QString& port);
    // The discovery window's network operations follow the opener's right (on by default: the page opens
    // this dialog only with it).
    void SetManageRight(bool right) { m_bManageRight = right; }
    int GetMode() const { return m_iMode; }

protected slots:
    void DomainStateChanged(int state);
    void OnAddDecoder();
    void OnModifyDecoder();
    void TiroxSearch();
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The trimmed texts of the form, device text as the device manager takes it.
    struct Fields {
        QString name;
        QString address;
        QString user;
        QString password;
        QString deviceId;
        unsigned short port = 0;
        bool privateDomain = false;
    };
    Fields ReadFields() const;
    // Focus and tool tip at the field; always false, so that a check can end the slot with it.
    bool FieldFailed(QLineEdit* field, const QString& text);
    void ShowNotice(const QString& text);
    // True when a device other than the edited one satisfies the predicate.
    bool OtherDevice(const std::function<bool(const Korvane::tagDecoderData&)>& predicate) const;
    // Takes a device that was not added out again, with its row when that can be deleted.
    static void RemoveQuietly(const HDecoder& decoder);
    // Rewrites the edited device with the values; false when the device refuses or (logged) when
    // its row cannot be written.
    bool Rewrite(const std::string& name, const std::string& address, unsigned short port, const std::string& user,
                 const std::string& password, const std::string& deviceId, int loginType);

    std::unique_ptr<Ui::CAddDecoderDlg> m_ui;
    HDecoder m_hDecoder;
    Korvane::tagDecoderData m_struOldData;
    int m_iMode;
    bool m_bSupportScreenCtrl;
    bool m_bManageRight;
};
