// Shared pieces of the configuration dialog's tests: a simulated decoder with its stored row, a dialog whose
// blocks the test may reach, the shown notice and the journal of configuration calls.
#pragma once

#include "TestDatabases.h"

#include "devices/CDecoderMgr.h"
#include "foundation/Functional.h"
#include "remoteconfig/CDecoderConfig.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"

#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <QApplication>
#include <QListWidget>
#include <QTextBrowser>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The dialog with its blocks in reach.
class TestDecoderConfig : public CDecoderConfig {
public:
    using CDecoderConfig::CDecoderConfig;
    using CDecoderConfig::m_bUserManage;
    using CDecoderConfig::m_struAlarmInCfg;
    using CDecoderConfig::m_struAlarmOutCfg;
    using CDecoderConfig::m_struDeviceCfg;
    using CDecoderConfig::m_struNetCfg;
    using CDecoderConfig::m_struRS232Cfg;
    using CDecoderConfig::m_struUserCfg;
};

// Base for the dialog's test suites. The simulated decoder, the decoder manager and the modal seam
// are shared by the whole process, so SetUp and TearDown both reset them and no test inherits
// devices, queued answers or journal entries. A test usually builds a Device(), logs it in, opens
// the dialog with the login id, visits a page and then reads the widgets, the notice or the
// journal.
class DecoderConfigFixture : public ::testing::Test {
protected:
    // Device() and PatchDevice() share this address. Device() leaves the port at its default while
    // PatchDevice() names port 8000, so the two must agree.
    static constexpr const char* kAddress = "198.51.100.70";
    static constexpr const char* kPassword = "cfg-Pass5";

    void SetUp() override
    {
        ASSERT_TRUE(m_db.IsValid());
        BrontelControl_Reset();
        CModalSeam::Clear();
        Korvane::CDecoderMgr::GetInstance()->UnInit();
    }

    void TearDown() override
    {
        // The dialog goes first, while the decoder record and the simulation it was opened on
        // still exist.
        m_dialog.reset();
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        CModalSeam::Clear();
        BrontelControl_Reset();
    }

    static BrontelDecoderDesc Device(uint16_t type = 28, const std::string& serial = "SN-CFG-0001")
    {
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.password = kPassword;
        desc.name = "config-decoder";
        desc.serial = serial;
        desc.deviceType = type;
        desc.decodeChannels = 4;
        desc.vga.count = 1;
        desc.remoteConfig.alarmInputs = 2;
        desc.remoteConfig.alarmOutputs = 2;
        desc.remoteConfig.ipAlarmInputs = {{1, 1, 1}};
        desc.remoteConfig.ipAlarmOutputs = {{3, 1, 2}};
        return desc;
    }

    // The device, stored in the decoder manager and logged in through it; the login id.
    int AddLoggedInDecoder(const BrontelDecoderDesc& desc)
    {
        // Helpers that return a value use EXPECT, since the ASSERT macros need a void function. A
        // failure is therefore recorded and the code below still runs.
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        Korvane::tagDecoderData record;
        // The credentials come from the description, so changing desc.user before the call decides
        // which account logs in.
        CopyToField(record.szName, "config");
        CopyToField(record.szAddress, desc.address);
        CopyToField(record.szUserName, desc.user);
        CopyToField(record.szUserPwd, desc.password);
        record.wPort = desc.port;
        m_decoder = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
        EXPECT_FALSE(m_decoder.Empty());
        // Tested again because the EXPECT above does not stop the function; -1 reports that there
        // is no login.
        if (m_decoder.Empty() || !m_decoder->Login()) return -1;
        return m_decoder->GetUserID();
    }

    // The device alone, logged in through the SDK: the dialog opens, but no save passes its right check.
    static int AddDeviceOnly(const BrontelDecoderDesc& desc)
    {
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        return BRONTEL_Login_V30(desc.address.c_str(), desc.port, desc.user.c_str(), desc.password.c_str(), nullptr);
    }

    TestDecoderConfig* Open(int loginId, bool expectShown = true)
    {
        // Replaces an earlier dialog, so a pointer from a previous Open() is dead afterwards. The
        // login id has to be set before ShowDeviceInfo(), and the journal is cleared just before
        // it, so the calls made while opening remain readable.
        m_dialog = std::make_unique<TestDecoderConfig>(nullptr);
        m_dialog->m_lUserID = loginId;
        BrontelControl_ClearJournal();
        EXPECT_EQ(m_dialog->ShowDeviceInfo(), expectShown);
        return m_dialog.get();
    }

    template <typename T = QWidget>
    T* Child(const char* name) const
    {
        // Searches at all depths. A child with the right name but another type counts as missing:
        // the test fails with the name, and null is returned.
        T* child = m_dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The page number is used directly as the list row, so the list must keep the order of the
    // page constants.
    void Visit(int page) { Child<QListWidget>("m_pListWidget")->setCurrentRow(page); }

    // The text of the shown notice; empty when none is shown.
    static QString Notice()
    {
        // Closed notices stay among the application's widgets, so visibility decides. The first
        // visible one supplies the text.
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* notice = qobject_cast<CInformationDlg*>(widget);
            if (notice && notice->isVisible()) return notice->GetBrowser()->toPlainText();
        }
        return QString();
    }

    static void CloseNotice()
    {
        // Hiding is enough to make Notice() return an empty text again, so that a later check
        // cannot match an old message.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* notice = qobject_cast<CInformationDlg*>(widget)) notice->hide();
    }

    // (command, channel) of the calls of a function, in order.
    static std::vector<std::pair<long long, int>> Calls(const char* function)
    {
        std::vector<std::pair<long long, int>> calls;
        for (const BrontelCall& call : BrontelControl_Journal(function))
            calls.emplace_back(call.command, call.channel);
        return calls;
    }

    static std::vector<long long> Writes()
    {
        // Holds commands in call order. A refused write is listed too, because the journal records
        // the call and not its success.
        std::vector<long long> commands;
        for (const auto& call : Calls("BRONTEL_SetDVRConfig"))
            commands.push_back(call.first);
        return commands;
    }

    static void PatchDevice(unsigned int command, int channel, size_t offset, const std::vector<uint8_t>& bytes)
    {
        // Reads the block, overlays the bytes and stores it whole, so the rest keeps its values.
        // Two bytes at offset 4 need a block of at least six. A failed ASSERT leaves only this
        // helper, not the calling test.
        std::vector<uint8_t> block = BrontelControl_GetConfig(kAddress, 8000, command, channel);
        ASSERT_GE(block.size(), offset + bytes.size());
        std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<long>(offset));
        ASSERT_TRUE(BrontelControl_SetConfig(kAddress, 8000, command, channel, block));
    }

    static int FailCommand(const char* function, unsigned int command, unsigned int error, int count = -1)
    {
        BrontelFailure rule;
        rule.function = function;
        rule.command = command;
        rule.error = error;
        // A count of 1 is for tests in which a repeated call should get through.
        rule.count = count;
        return BrontelControl_InjectFailure(rule);
    }

    // Declared first and so destroyed last: the databases outlive the decoder handle and the
    // dialog.
    TestDatabases m_db;
    HDecoder m_decoder;
    std::unique_ptr<TestDecoderConfig> m_dialog;
};
