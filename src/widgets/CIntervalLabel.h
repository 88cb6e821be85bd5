#pragma once

#include <QLabel>
#include <QStringList>

// A row of evenly spaced labels under a slider: the first at the left edge,
// the last at the right edge, the others centred on their step.
class CIntervalLabel : public QLabel {
    Q_OBJECT

public:
    explicit CIntervalLabel(QWidget* parent = nullptr);
    ~CIntervalLabel() override;

    // Needs at least two labels; a shorter list is refused and the labels stay.
    void SetLabels(const QStringList& strList);
    QStringList GetLabels() const { return m_strLabels; }
    int GetCount() const { return m_strLabels.size(); }

    // Where the label i is drawn, for a row of the given size.
    QRect LabelRect(int i, const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_strLabels;
};
