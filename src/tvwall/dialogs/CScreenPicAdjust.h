// The picture position dialog: shifts the picture of a wall monitor's output up, down, left or
// right by the chosen step, or centres it, one device command per press.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "widgets/CBaseDialog.h"

#include <memory>

class QPushButton;

namespace Ui {
class dlgScreenPicAdjust;
}

class CScreenPicAdjust : public CBaseDialog {
    Q_OBJECT

public:
    // Commands of the picture shift.
    enum { enumCmdLeft = 1, enumCmdRight = 2, enumCmdUp = 3, enumCmdDown = 4 };
    enum Direction { enumDirUp, enumDirDown, enumDirLeft, enumDirRight, enumDirMiddle };

    explicit CScreenPicAdjust(QWidget* parent = nullptr);
    ~CScreenPicAdjust() override;

    // False for the invalid key; nothing is stored then.
    bool SetMonitorID(const nameMonitorInfoData::MONITORINFO_ID& id);

    int GetHorizontalOffset() const { return m_iHorizontal; }
    int GetVerticalOffset() const { return m_iVertical; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnIncrease();
    void OnDecrease();

private:
    // One step in the direction; the offsets change only when the device took the command.
    void MovePicture(Direction direction);
    bool DirectionOf(QObject* watched, Direction& direction) const;
    void ShowPosition();

    nameMonitorInfoData::MONITORINFO_ID m_struMonitorID;
    std::unique_ptr<Ui::dlgScreenPicAdjust> m_ui;
    int m_iHorizontal;
    int m_iVertical;
};
