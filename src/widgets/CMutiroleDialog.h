#pragma once

#include <QFrame>
#include <QPointer>

class CBaseDialog;

// A frame that can show itself inside a CBaseDialog made for it, modal or modeless.
// Modal runs go through CModalSeam.
class CMutiroleDialog : public QFrame {
    Q_OBJECT

public:
    explicit CMutiroleDialog(QWidget* parent = nullptr);
    ~CMutiroleDialog() override;

    void ShowInDialog(QWidget* parent, const QString& title);
    int ExecInDialog(QWidget* parent, QString title);
    void ShowModelessInDialog(QWidget* parent, const QString& title, int width, int height);

    void MoveTo(int x, int y);
    int GetWidth() const;
    int GetHeight() const;
    CBaseDialog* GetHostDialog() const { return m_pDialog; }

public slots:
    virtual void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PrepareDialog(QWidget* parent, const QString& title, const QSize& size);

    QPointer<CBaseDialog> m_pDialog;
    // Set when the host dialog is being destroyed with this frame inside it.
    bool m_bHostDying;
};
