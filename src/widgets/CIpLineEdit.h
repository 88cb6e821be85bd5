#pragma once

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QIntValidator;

// IPv4 address editor: four number fields behind fixed dots on one line-edit
// panel. Fields are range-checked while typed, the focus moves between them
// by keys and by complete input, and the address reads and writes as text,
// four bytes or one 32-bit number (first field most significant).
class CIpLineEdit : public QWidget {
    Q_OBJECT

public:
    explicit CIpLineEdit(QWidget* parent = nullptr);
    ~CIpLineEdit() override;

    QString GetText() const;
    // Returns how many of the four fields are 0.
    int GetIpAddress(unsigned int& uAddress) const;
    // Writes each field as decimal text; every buffer must hold 4 bytes.
    int GetIpFields(char* pFirst, char* pSecond, char* pThird, char* pFourth) const;
    void SetIpAddress(unsigned char uFirst, unsigned char uSecond, unsigned char uThird, unsigned char uFourth);
    void SetIpAddress(unsigned int uAddress);
    // Dotted text of at most 19 characters; anything else leaves the fields.
    void SetIpAddress(const char* pText);
    bool IsEmpty() const;
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChanged(const QString& strText);
    void OnTextChanged3(const QString& strText);
    void OnTextChanged5(const QString& strText);
    void OnTextChanged7(const QString& strText);

private:
    QLineEdit* CreateField(const QString& strName);
    QLineEdit* CreateDot(const QString& strName);
    void CheckField(QLineEdit* pField, const QString& strText, int iMin, QLineEdit* pNext);
    int FieldValue(const QLineEdit* pField) const;
    int ZeroFieldCount() const;

    QGridLayout* m_pGridLayout;
    QHBoxLayout* m_pRowLayout;
    QIntValidator* m_pValidator;
    QLineEdit* m_pField1;
    QLineEdit* m_pDot1;
    QLineEdit* m_pField2;
    QLineEdit* m_pDot2;
    QLineEdit* m_pField3;
    QLineEdit* m_pDot3;
    QLineEdit* m_pField4;
};
