/*
 * Declares a widget whose setters store what paintEvent() later draws, with no child widgets
 * involved.
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The title bar of CBaseDialog: a text drawn over an optional background pixmap.
class CTitleWidget : public QWidget {
    Q_OBJECT

public:
    explicit CTitleWidget(QWidget* parent = nullptr);
    ~CTitleWidget() override;

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    void SetTextAlignment(Qt::Alignment alignment);
    Qt::Alignment GetTextAlignment() const { return m_alignment; }
    void SetBackgroundPixmap(const QPixmap& pixmap);
    void SetTextColor(const QColor& color);
    QColor GetTextColor() const { return m_colorText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strTitle;
    // Holds bits below 0x100 only, since SetTextAlignment() masks its argument.
    Qt::Alignment m_alignment;
    // While null, nothing is drawn behind the text.
    QPixmap m_pixmap;
    QColor m_colorText;
};
