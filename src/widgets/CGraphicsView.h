#pragma once

#include <QGraphicsView>

// The view of a schedule day row. While read-only it passes no mouse movement to its
// scene (nothing can be drawn, moved or resized; presses still select and report
// spans); while editable it shows the icon of the row's record type over free space.
class CGraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~CGraphicsView() override;

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_bReadOnly; }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The type cursor when no span lies under the point (viewport coordinates).
    void UpdateTypeCursor(const QPoint& pos);

    bool m_bReadOnly;
};
