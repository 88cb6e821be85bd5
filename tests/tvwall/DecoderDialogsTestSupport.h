// Shared by the tests of the wall's decoder dialogs: the controllers' fixture with the simulator,
// the shared notice and the kit's tool tip read back, and a widget of a dialog's form by name.
#pragma once

#include "WallCtrlTestSupport.h"

#include "foundation/ClientLanguageMgr.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QWidget>

namespace decoderdialogs {

// The text of the shared notice while it is shown; empty when none is.
inline QString NoticeText()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<CInformationDlg*>(w);
        if (notice && notice->isVisible()) return notice->GetBrowser()->toPlainText();
    }
    return QString();
}

inline void CloseNotices()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CInformationDlg*>(w)) w->close();
    CToolTip::hideText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The form's widget of that class and object name, or a failed assertion.
template <typename T>
T* FormWidget(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class DecoderDialogFixture : public wallctrl::WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        CloseNotices();
    }
    void TearDown() override
    {
        CloseNotices();
        CModalSeam::Clear();
        ClientLanguageMgr::GetInstance()->SetLanguage(0);
        WallCtrlFixture::TearDown();
    }
};

}  // namespace decoderdialogs
