// The dialog that adds a network decoder, or changes how a listed decoder or screen server is reached.
// Its fields are proved by a throw-away login before anything is stored.
#pragma once

#include "devices/CDecoder.h"
#include "widgets/CBaseDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DecodeDevModel;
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
    // The inputs of the form that the field rules read and put the focus into.
    enum class Input { Name, Address, Port, User, Password, DeviceId };
    // The runs of the field rules, a bit each: the add checks, the add's device ID checks (after the
    // device limit), the modify checks.
    enum : unsigned { enumPassAdd = 1, enumPassAddDeviceId = 2, enumPassModify = 4 };
    // One check of one input with its message; the table of them is in the order the checks run.
    struct FieldRule;
    static const std::vector<FieldRule>& FieldRules();
    // Runs the rules of the pass in their order; false, with the tool tip of the first refusal, when one refuses.
    bool CheckFields(unsigned pass, const Fields& fields);
    bool Refuses(const FieldRule& rule, const Fields& fields) const;
    // True when another device already has the input's value (the name, the address and port, the serial).
    bool Taken(Input input, const Fields& fields) const;
    QLineEdit* InputField(Input input) const;
    // The new device's record by the way it is reached; false when the fill refuses.
    static bool FillNewRecord(const Fields& fields, Korvane::tagDecoderData& record);
    // The test login of a new device; false after its notice.
    bool ProveNewDecoder(const Korvane::tagDecoderData& record);
    // Stores the device and logs it in; an empty handle when either fails, with nothing left behind.
    static HDecoder AddAndLogin(Korvane::tagDecoderData& record);
    // Tells the TV wall, the device table and the decoder tree of the added device.
    static void ListAdded(const HDecoder& added, DecodeDevModel* table);
    // True when the login data differ from the values before editing.
    bool LoginDataChanged(const Fields& fields, const std::string& password) const;
    // The edited values as a new record would take them; false when the fill refuses.
    bool FillModified(const Fields& fields, const std::string& password, int loginType,
                      Korvane::tagDecoderData& scratch) const;
    // The test login of changed login data: the server's own for a screen server.
    bool ProveModified(const Fields& fields, const std::string& password, const Korvane::tagDecoderData& scratch) const;
    // Puts the values before editing back after a rewrite whose login failed.
    void RestoreOld();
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
