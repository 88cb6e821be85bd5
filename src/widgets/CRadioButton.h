#pragma once

#include <QPointer>
#include <QRadioButton>

// A radio button whose text can be edited in place by a double click, when it is editable.
class CRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
    explicit CRadioButton(const QString& text, QWidget* parent = nullptr);
    ~CRadioButton() override;

    CRadioButton& SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetAttachedObject(QObject* object);
    // Null once the object has been destroyed.
    QObject* GetAttachedObject() const { return m_pAttachedObject; }

signals:
    void SignalTextChanged(QString text);

public slots:
    void OnSetText(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bEditable;
    QPointer<QObject> m_pAttachedObject;
};
