#pragma once

#include <QLineEdit>

class CFancyLineEditPrivate;
class CIconButton;
class QMenu;

// A line edit with an optional icon button inside each end. A button opens its
// menu, or else reports a click; with auto-hide it fades in with the first
// character and out when the text is emptied. Left and Right name the ends in a
// left-to-right layout; they swap under a right-to-left layout.
class CFancyLineEdit : public QLineEdit {
    Q_OBJECT

public:
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    QPixmap GetButtonPixmap(Side side) const;
    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    // The menu stays the caller's.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* GetButtonMenu(Side side) const;
    void SetMenuTabFocusTrigger(Side side, bool trigger);
    bool HasMenuTabFocusTrigger(Side side) const;
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;
    // One tool tip for the auto-hide buttons of both sides.
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

    CIconButton* GetButton(Side side) const;

signals:
    void SignalButtonClicked(CFancyLineEdit::Side enumSide);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCheckButtons(QString text);
    void OnIconClicked();

private:
    void UpdateMargins();
    void UpdateButtonPositions();

    CFancyLineEditPrivate* m_pPrivate;
    QString m_strOldText;
    QString m_strButtonToolTip;
};
