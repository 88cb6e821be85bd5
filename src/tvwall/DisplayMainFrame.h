#pragma once

#include "devices/CDecoder.h"
#include <vistrel/CBaseFrame.h>

#include <vistrel/DecoderData.h>

#include <functional>
#include <memory>

namespace Ui {
class DisplayMainFrame;
}

// The TV-wall page. Building it is the module's start-up.
class DisplayMainFrame : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 6 };

    // The module start-up, which the constructor runs once; the module shell hands it in.
    using Startup = std::function<bool()>;

    explicit DisplayMainFrame(Startup startup, QWidget* parent = nullptr);
    ~DisplayMainFrame() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    // Runs the start-up handed to the constructor; true without one.
    bool Init();

    // operation 1 add, 2 modify, 3 remove.
    bool UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey);
    // operation 1 add, 2 modify, 3 delete; kind 1 matrix, 2 nothing, 3 stream group, other: stream.
    bool UpdateGroup(int operation, int kind, int id);
    bool MonitorAlarmShow(int streamId);
    void RefreshDisplayFrame();

    void SetTVWallRight(bool right);
    bool GetTVWallRight() const { return m_bTVWallRight; }
    void SetSupportScreenCtrl(bool supported);
    bool GetSupportScreenCtrl() const { return m_bSupportScreenCtrl; }

    // How often the refresh slot ran.
    int RefreshCount() const { return m_iRefreshCount; }

    // The frame's form: its trees, tool bar, combo boxes and progress bar by member name.
    Ui::DisplayMainFrame* GetForm() const { return m_ui.get(); }

Q_SIGNALS:
    void RefreshFrameSiganl();

private Q_SLOTS:
    void OnRefreshFrame();

private:
    // The list index of the device with that key and kind, -1 when none.
    static int FindDeviceIndex(int key, int deviceKind);
    bool AddHostDecoder(Korvane::tagDecoderData& data, int* newKey);
    bool ModifyHostDecoder(const Korvane::tagDecoderData& data);
    // Adds the device's row to the decoder tree model.
    void AddToDecoderTree(const HDecoder& decoder);
    // Gives a decoder its decode-resource object from its current record.
    void RegisterWithControlCentre(const HDecoder& decoder);

    std::unique_ptr<Ui::DisplayMainFrame> m_ui;
    Startup m_fnStartup;
    int m_iCurScreenLsh;
    bool m_bTVWallRight;
    bool m_bSupportScreenCtrl;
    int m_iRefreshCount;
};
