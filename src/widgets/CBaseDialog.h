#pragma once

#include <QDialog>
#include <QPoint>

class CPushButton;
class CTitleWidget;
class QFrame;
class QGridLayout;

// Base of every dialog of the module: frameless, painted from the kit's
// background images, with its own title bar (draggable band of 32 px), a central
// frame for the form and a button row (left button, OK, Cancel).
//
// OK, Cancel and the title bar's close button act directly (accept, reject,
// close) unless their auto flag is turned off; then they only emit
// ClickedOKBtnSig(), ClickedCancleBtnSig() or ClickedCloseBtnSig(). Return, Enter
// and Select click OK; Escape never closes the dialog.
class CBaseDialog : public QDialog {
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr, bool showButtonBar = true, bool showOk = true,
                         bool showCancel = true, bool showLeftBtn = false, bool okCancelTexts = true);
    ~CBaseDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    QFrame* GetCentralFrame() const { return m_pContentFrame; }
    bool SetCentralWidget(QWidget* widget);
    void ShowButtonBar(bool show);

    void SetCloseBtnVisible(bool visible);
    void SetOkBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetLeftBtnVisible(bool visible);
    void SetOkBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetLeftBtnText(const QString& text);

    void SetOkBtnAutoAccept(bool autoAccept);
    void SetCloseBtnAutoClose(bool autoClose);
    void SetCancleBtnAutoReject(bool autoReject);

    CPushButton* GetOkBtn() const { return pOkBtn; }
    CPushButton* GetCancelBtn() const { return pCancelBtn; }
    CPushButton* GetLeftBtn() const { return pLeftBtn; }
    CPushButton* GetCloseBtn() const { return m_pCloseBtn; }
    CTitleWidget* GetTitleWidget() const { return m_pTitleWidget; }

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();

public slots:
    void SetOkBtnEnable(bool enabled);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The form CBaseDialogClass.
    QGridLayout* m_pgridBaseDialog;
    CTitleWidget* m_pTitleWidget;
    CPushButton* m_pCloseBtn;
    QFrame* m_pContentFrame;
    QFrame* m_pBottomFrame;
    CPushButton* pLeftBtn;
    CPushButton* pOkBtn;
    CPushButton* pCancelBtn;

private:
    void SetupForm();

    bool m_bDragging;
    QPoint m_ptPress;
    QGridLayout* m_pCentralLayout;
    bool m_bOkAutoAccept;
    bool m_bCloseAutoClose;
    bool m_bCancelAutoReject;
};
