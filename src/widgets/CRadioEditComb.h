#pragma once

#include <QFrame>
#include <QPointer>
#include <QValidator>

class CLineEdit;
class QHBoxLayout;
class QLabel;
class QRadioButton;

// One entry of a list of choices, shown as a radio button (mode 1), an editable
// line (mode 2) or a plain label (mode 3).
class CRadioEditComb : public QFrame {
    Q_OBJECT

public:
    explicit CRadioEditComb(QWidget* parent = nullptr);
    explicit CRadioEditComb(const QString& text, QWidget* parent = nullptr);
    ~CRadioEditComb() override;

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    CRadioEditComb& SetId(int id);
    int GetId() const { return m_nId; }
    void SetSelected(bool checked, bool restyle);
    // Whether the radio button is checked, by SetSelected or by a click.
    bool IsSelected() const;
    void SetValidator(QValidator* validator);
    QValidator* GetValidator() const { return m_pValidator; }
    // Focuses the line edit and shows the text as a tool tip at it.
    void ShowTip(const QString& text);

    QRadioButton* GetRadioButton() const { return m_pRadioButton; }
    CLineEdit* GetLineEdit() const { return m_pLineEdit; }
    QLabel* GetLabel() const { return m_pLabel; }

signals:
    void SignalSelected(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnSetSelected();
    void OnSetText(QString text);

private:
    void BuildChildren();

    int m_nMode;
    QHBoxLayout* m_pLayout;
    QRadioButton* m_pRadioButton;
    CLineEdit* m_pLineEdit;
    QLabel* m_pLabel;
    QString m_strText;
    int m_nId;
    QPointer<QValidator> m_pValidator;
};
