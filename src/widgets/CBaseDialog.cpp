/*
 * Builds a frameless dialog from three grid rows (title band, central frame, button row) and
 * supplies what a window frame would otherwise give: dragging, closing and rounded corners. The
 * constructor lets SetupForm create the widgets, then hides or relabels them according to its
 * flags and connects the buttons. Clicks on OK, Cancel and close run through slots in which an
 * auto flag chooses between ending the dialog and emitting a signal. A drag lives in m_bDragging
 * and m_ptPress, from the mouse press through the moves to the release.
 */
#include "widgets/CBaseDialog.h"

#include "widgets/CPushButton.h"
#include "widgets/CTitleWidget.h"
#include "widgets/PublicControlFunc.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpacerItem>

namespace {

// The four numbers after the url slice the picture from the top, right, bottom and left.
// border-width repeats them, so the corners are painted unscaled and only the edges and the middle
// stretch; change both together.
const char* const kBackgroundWithButtons =
    "QDialog#CBaseDialogClass{border-image: url(:/images/Dialog/dialog_bg.png) 58 58 58 58;"
    " border-width: 58px 58px 58px 58px;}";
const char* const kBackgroundWithoutButtons =
    "QDialog#CBaseDialogClass{border-image: url(:/images/Dialog/dialog_bg2.png) 34 5 16 5;"
    " border-width: 34px 5px 16px 5px;}";
// Same picture and slices as the constructor's variant without buttons, but the side borders are 6
// px wide, so the 5 px side slices are stretched by one pixel.
const char* const kBackgroundButtonsHidden =
    "QDialog#CBaseDialogClass{border-image: url(:/images/Dialog/dialog_bg2.png) 34 5 16 5;"
    " border-width: 34px 6px 16px 6px;}";

// The title band: a press at this height or above starts a drag.
const int kTitleBandHeight = 32;

}  // namespace

// The close button starts hidden whatever the flags say; a dialog that wants one calls
// SetCloseBtnVisible(true) afterwards.
CBaseDialog::CBaseDialog(QWidget* parent, bool showButtonBar, bool showOk, bool showCancel, bool showLeftBtn,
                         bool okCancelTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_pgridBaseDialog(nullptr),
      m_pTitleWidget(nullptr),
      m_pCloseBtn(nullptr),
      m_pContentFrame(nullptr),
      m_pBottomFrame(nullptr),
      pLeftBtn(nullptr),
      pOkBtn(nullptr),
      pCancelBtn(nullptr),
      m_bDragging(false),
      m_pCentralLayout(nullptr),
      m_bOkAutoAccept(true),
      m_bCloseAutoClose(true),
      m_bCancelAutoReject(true)
{
    // Has to run first: the rest of the constructor dereferences widgets that are null until
    // SetupForm creates them.
    SetupForm();
    SetCloseBtnVisible(false);

    if (!showButtonBar) {
        // Hiding the frame hides the three buttons inside it too, even when showOk, showCancel or
        // showLeftBtn is true.
        m_pBottomFrame->hide();
        m_pgridBaseDialog->setContentsMargins(4, 0, 4, 4);
        setStyleSheet(QString::fromLatin1(kBackgroundWithoutButtons));
    } else {
        setStyleSheet(QString::fromLatin1(kBackgroundWithButtons));
    }

    if (!showOk) pOkBtn->hide();
    if (!showCancel) pCancelBtn->hide();
    if (!showLeftBtn) pLeftBtn->hide();

    // Replaces the texts "Confirm" and "Cancel" from SetupForm. Only the labels change: Yes still
    // takes the OK path and No the Cancel path.
    if (!okCancelTexts) {
        pOkBtn->setText(tr("Yes"));
        pCancelBtn->setText(tr("No"));
    }

    // Signal connected to signal: the left button does nothing by itself and leaves the action to
    // whoever listens.
    connect(pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(pOkBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
}

CBaseDialog::~CBaseDialog() = default;

// Widgets are created with a parent and layouts are attached to one, so Qt's object tree deletes
// them with the dialog and the destructor has nothing to free.
void CBaseDialog::SetupForm()
{
    // The background style sheets select QDialog#CBaseDialogClass, so a dialog under another
    // object name does not match them and gets no background picture.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CBaseDialogClass"));
    resize(436, 327);
    setMinimumSize(0, 150);

    m_pgridBaseDialog = new QGridLayout(this);
    m_pgridBaseDialog->setObjectName(QStringLiteral("m_pgridBaseDialog"));
    m_pgridBaseDialog->setVerticalSpacing(0);
    m_pgridBaseDialog->setContentsMargins(4, 3, 4, 5);

    m_pTitleWidget = new CTitleWidget(this);
    m_pTitleWidget->setObjectName(QStringLiteral("m_pTitleWidget"));
    m_pTitleWidget->setMinimumHeight(30);
    auto* titleGrid = new QGridLayout(m_pTitleWidget);
    titleGrid->setObjectName(QStringLiteral("gridLayout"));
    titleGrid->setSpacing(0);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes the free width of the title row and pushes the close button to
    // the right edge.
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCloseBtn = new CPushButton(m_pTitleWidget);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setFixedSize(20, 20);
    m_pCloseBtn->setIconSize(QSize(20, 20));
    m_pCloseBtn->setFocusPolicy(Qt::NoFocus);
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/title/close.png);}"
                       "QPushButton:hover{border-image: url(:/images/title/close_hover.png);}"));
    titleRow->addWidget(m_pCloseBtn);
    titleGrid->addLayout(titleRow, 0, 0);
    m_pgridBaseDialog->addWidget(m_pTitleWidget, 0, 0);

    m_pContentFrame = new QFrame(this);
    m_pContentFrame->setObjectName(QStringLiteral("m_pContentFrame"));
    // Expanding both ways lets the form take the space left over by the title and by the button
    // row, which is capped at 52 px.
    m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentFrame->setMinimumWidth(100);
    m_pContentFrame->setFocusPolicy(Qt::NoFocus);
    m_pContentFrame->setFrameShape(QFrame::StyledPanel);
    m_pContentFrame->setFrameShadow(QFrame::Raised);
    m_pContentFrame->setStyleSheet(QStringLiteral("QFrame#m_pContentFrame{border:none;}"));
    m_pgridBaseDialog->addWidget(m_pContentFrame, 1, 0);

    m_pBottomFrame = new QFrame(this);
    m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));
    m_pBottomFrame->setMaximumHeight(52);
    m_pBottomFrame->setFrameShape(QFrame::StyledPanel);
    m_pBottomFrame->setFrameShadow(QFrame::Raised);
    auto* buttonGrid = new QGridLayout(m_pBottomFrame);
    buttonGrid->setObjectName(QStringLiteral("gridLayout_2"));
    pLeftBtn = new CPushButton(m_pBottomFrame);
    pLeftBtn->setObjectName(QStringLiteral("pLeftBtn"));
    pLeftBtn->setMinimumSize(101, 24);
    buttonGrid->addWidget(pLeftBtn, 0, 0);
    // Column 1 is the stretching gap that keeps the left button at the left edge and OK and Cancel
    // together at the right.
    buttonGrid->addItem(new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    pOkBtn = new CPushButton(m_pBottomFrame);
    pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
    pOkBtn->setMinimumSize(80, 24);
    buttonGrid->addWidget(pOkBtn, 0, 2);
    pCancelBtn = new CPushButton(m_pBottomFrame);
    pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
    pCancelBtn->setMinimumSize(80, 24);
    buttonGrid->addWidget(pCancelBtn, 0, 3);
    m_pgridBaseDialog->addWidget(m_pBottomFrame, 2, 0);

    setWindowTitle(QCoreApplication::translate("CBaseDialogClass", "Dialog"));
    pLeftBtn->setText(QCoreApplication::translate("CBaseDialogClass", "Online Devices"));
    pOkBtn->setText(QCoreApplication::translate("CBaseDialogClass", "Confirm"));
    pCancelBtn->setText(QCoreApplication::translate("CBaseDialogClass", "Cancel"));
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pTitleWidget->GetTitle();
}

// Returns false for a null widget and changes nothing. Otherwise the layout makes the widget a
// child of the central frame, which then owns it. A second call adds to the grid and leaves the
// earlier widget in place.
bool CBaseDialog::SetCentralWidget(QWidget* widget)
{
    if (!widget) return false;
    // Created on first use only, because a widget can have just one layout: a form that lays out
    // GetCentralFrame() itself must not call this method as well.
    if (!m_pCentralLayout) {
        m_pCentralLayout = new QGridLayout(m_pContentFrame);
        m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_pCentralLayout->addWidget(widget);
    return true;
}

// Sets OK and Cancel together with the row, so showing the row also brings back a button that was
// hidden on its own. The left button keeps its own setting.
void CBaseDialog::ShowButtonBar(bool show)
{
    pOkBtn->setVisible(show);
    pCancelBtn->setVisible(show);
    m_pBottomFrame->setVisible(show);
    setStyleSheet(QString::fromLatin1(show ? kBackgroundWithButtons : kBackgroundButtonsHidden));
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
}

void CBaseDialog::SetOkBtnVisible(bool visible)
{
    pOkBtn->setVisible(visible);
}

void CBaseDialog::SetCancelBtnVisible(bool visible)
{
    pCancelBtn->setVisible(visible);
}

void CBaseDialog::SetLeftBtnVisible(bool visible)
{
    pLeftBtn->setVisible(visible);
}

void CBaseDialog::SetOkBtnText(const QString& text)
{
    pOkBtn->setText(text);
}

void CBaseDialog::SetCancelBtnText(const QString& text)
{
    pCancelBtn->setText(text);
}

void CBaseDialog::SetLeftBtnText(const QString& text)
{
    pLeftBtn->setText(text);
}

void CBaseDialog::SetOkBtnAutoAccept(bool autoAccept)
{
    m_bOkAutoAccept = autoAccept;
}

void CBaseDialog::SetCloseBtnAutoClose(bool autoClose)
{
    m_bCloseAutoClose = autoClose;
}

void CBaseDialog::SetCancleBtnAutoReject(bool autoReject)
{
    m_bCancelAutoReject = autoReject;
}

void CBaseDialog::SetOkBtnEnable(bool enabled)
{
    pOkBtn->setEnabled(enabled);
}

// Reached by a mouse click and also from keyPressEvent, which clicks the button in code, so both
// follow the same auto flag.
void CBaseDialog::OnConfirmBtnClicked()
{
    if (m_bOkAutoAccept) {
        accept();
    } else {
        emit ClickedOKBtnSig();
    }
}

void CBaseDialog::OnCloseBtnClicked()
{
    if (m_bCloseAutoClose) {
        // close() sends a close event, which a derived dialog can refuse in closeEvent; reject()
        // in the Cancel slot does not ask.
        close();
    } else {
        emit ClickedCloseBtnSig();
    }
}

void CBaseDialog::OnCancleBtnClicked()
{
    if (m_bCancelAutoReject) {
        reject();
    } else {
        emit ClickedCancleBtnSig();
    }
}

// Positions are relative to the dialog. The press point is stored even below the title band, but
// mouseMoveEvent uses it only while m_bDragging is set.
void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pos.y() <= kTitleBandHeight) m_bDragging = true;
    m_ptPress = pos;
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        const QPoint global = PublicControlFunc::KeepPointOnScreen(event->globalPosition().toPoint());
        // Keeps the grabbed point under the cursor: pressed at (100, 10) and with the adjusted
        // cursor at (500, 300), the dialog's top left corner goes to (400, 290). This works
        // because a frameless window has no border between its position and its contents.
        move(global - m_ptPress);
    }
    QDialog::mouseMoveEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // click() does nothing on a disabled button, so SetOkBtnEnable(false) blocks the
            // keyboard as well as the mouse.
            pOkBtn->click();
            break;
        // Swallowed on purpose of the switch: passed on to QDialog, Escape would reject the
        // dialog.
        case Qt::Key_Escape:
            break;
        default:
            QDialog::keyPressEvent(event);
            break;
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    // A mask has a fixed size, so it is computed again on each resize; otherwise a dialog that
    // grew would be clipped to its former outline.
    setMask(PublicControlFunc::GetRoundRegion(rect(), 2));
    QDialog::resizeEvent(event);
}
