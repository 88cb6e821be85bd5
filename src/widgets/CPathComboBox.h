#pragma once

#include <QComboBox>

// Combo box holding a path: its drop-down opens a file chooser of the box's
// mode instead of a list, and the chosen path becomes the single entry.
class CPathComboBox : public QComboBox {
    Q_OBJECT

public:
    enum Mode { SaveFile = 0, OpenFile = 1, ChooseDirectory = 2, OpenFiles = 3 };

    explicit CPathComboBox(QWidget* parent = nullptr);
    ~CPathComboBox() override;

    void SetMode(int iMode);
    int GetMode() const { return m_iMode; }
    void SetCaption(const QString& strCaption);
    QString GetCaption() const { return m_strCaption; }
    void SetFilter(const QString& strFilter);
    QString GetFilter() const { return m_strFilter; }

    void showPopup() override;

    // The suffix the save mode appends: from just after the filter's first
    // "*" to the next space, else to the next ")".
    static QString SuffixOfFilter(const QString& strFilter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReplaceEntries(const QStringList& paths);

    int m_iMode = OpenFile;
    QString m_strCaption;
    QString m_strFilter;
};
