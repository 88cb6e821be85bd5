#pragma once

#include <QListWidget>

class CListWidgetStyle;

// List widget painted with its own CListWidgetStyle; it takes no keyboard
// input, reacts to left-button releases only and reports the mouse leaving.
class CListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
    ~CListWidget() override;

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    CListWidgetStyle* m_pStyle;
};
