#pragma once

#include <QDateTime>
#include <QFont>
#include <QFrame>

class QFormLayout;
class QLabel;

// Detail pop-up of the status strip: the logged-in user, the user type and
// the login time (empty until SetLoginTime gives one).
class StatusMoreWidget : public QFrame {
    Q_OBJECT

public:
    explicit StatusMoreWidget(QWidget* parent = nullptr);
    ~StatusMoreWidget() override;

    // Arial of that size, or where it is missing a face of about its width, so
    // that the fixed-size labels of the status strip and its pop-up hold their texts.
    static QFont ArialFont(int iPointSize);

    void RefreshInfo();
    // An invalid time clears the shown login time.
    void SetLoginTime(const QDateTime& loginTime);
    QString GetLoginTimeText() const;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QLabel* m_pUserCaption;
    QLabel* m_pLoginTimeCaption;
    QLabel* m_pUserTypeCaption;
    QLabel* m_pUserValue;
    QLabel* m_pLoginTimeValue;
    QLabel* m_pUserTypeValue;
    QFormLayout* m_pFormLayout;
};
