#pragma once

#include "widgets/CInformationDlg.h"

// The notice of a captured picture: the picture above a link to its folder; a
// double click opens the picture in the viewer.
class CSnapshotInfoWnd : public CInformationDlg {
    Q_OBJECT

public:
    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);
    ~CSnapshotInfoWnd() override;

    void SetFilePath(const QString& path);
    QString GetFilePath() const { return m_strFilePath; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_strFilePath;
};

// As ShowInformation, with its own shared notice, for the picture at filePath.
void ShowSnapshotInfo(const QString& filePath, QWidget* parent);
