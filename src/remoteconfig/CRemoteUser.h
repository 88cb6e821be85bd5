// The modal dialog that edits one entry of a decoder's user table: name, password, type, bound addresses, rights
// and the channels of the channel-bound rights. It never calls the device; the caller takes m_struUserInfo back
// when exec() returns 1.
#pragma once

#include "remoteconfig/tagDeviceGeneralData.h"
#include "remoteconfig/tagDeviceUserCfg.h"
#include "remoteconfig/tagIPDeviceData.h"
#include "widgets/CBaseDialog.h"

#include <QModelIndex>
#include <QVector>

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class Ui_RemoteUser;

class CRemoteUser : public CBaseDialog {
    Q_OBJECT

public:
    enum enumUserEditMode { enumAddUser = 0, enumModifyUser = 1, enumModifyAdmin = 2, enumModifySelf = 3 };
    static constexpr int kRightCount = 24;
    static constexpr int kMaxChannelRows = 32;

    explicit CRemoteUser(QWidget* parent = nullptr);
    ~CRemoteUser() override;

    // Fills the form from the data below, which the caller sets first.
    void SetUserInfo();

    tagDeviceUserCfg m_struUserCfg;
    tagDeviceUserInfo m_struUserInfo;
    tagDeviceGeneralData m_struGeneralCfg;
    tagIPDeviceData m_struIPDeviceData;
    int m_iEditMode = enumAddUser;
    // Add only: the device keeps user types (entry 0's type is not 255).
    bool m_bLevelSupported = false;

public slots:
    void OnPerDataChanged(const QModelIndex& current);
    void OnCheckedDataChanged(const QModelIndex& topLeft);
    void SlotSettings();

private:
    void InitialControls();
    void FindUserIndex();
    QModelIndex FindRightRow(int id) const;
    QString GetRightText(int id) const;
    int GetRightID(const QString& text) const;
    static int GetRightArrayIndex(int id);
    void ShowChannelRight(int id);
    void SetChannelRight(int id, bool checked);
    // The right's channel array in m_struUserInfo; null for a right without one.
    uint8_t* ChannelArray(int id);
    bool IsChannelListShown(int id) const;
    // Add and Modify of an ordinary user change rights; the other modes only show them and store none.
    bool AreRightsEditable() const;
    // The channel rows as a channel array: analog row i at byte i, the row of IP channel r at byte 32 + r.
    void ReadChannelRows(uint8_t (&channels)[64]) const;
    void ShowChannelRows(const uint8_t* channels);
    // Shows a refusal of the OK check near the field; always false, so that a check can end with it.
    bool Refuse(QWidget* field, const QString& text, bool moveFocus = true);
    // The trimmed texts of the form; the name also as the device's bytes, cut to its field.
    struct Form {
        QString name;
        QString password;
        QString verify;
        QString address;
        QString mac;
        bool nameEditable = false;
        std::string nameBytes;
    };
    Form ReadForm() const;
    // The checks of OK, in their order; each false after its refusal.
    bool CheckName(const Form& form);
    bool CheckPasswords(const Form& form);
    bool CheckAddresses(const Form& form);
    // Writes the checked form and the rights into m_struUserInfo.
    void StoreForm(const Form& form);
    void StoreRights();

    std::unique_ptr<Ui_RemoteUser> m_pUi;
    int m_iUserIndex = -1;
    int m_iAnalogChanCount = 0;
    int m_iIPChanCount = 0;
    // The IP channel record of each IP channel row.
    QVector<int> m_vecIPChannels;
    int m_iCurRightID = -1;
    bool m_bInited = false;
};
