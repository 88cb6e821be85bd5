/*
 * Handles presses, drags and releases itself instead of leaving them to QSlider: a press stores
 * the control it hit in m_ePressedControl, a move drags only if that is the handle, and a release
 * ends the press and, with labels, snaps a dragged handle. PositionToValue() turns pixels into
 * values; SnapValue() and LabelIndex() turn a value into a level. paintEvent() lays the label
 * texts along the groove before the style draws the slider.
 */
#include "widgets/CSlider.h"
#include "widgets/LogCategory.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include "widgets/CToolTip.h"

CSlider::CSlider(QWidget* parent) : QSlider(parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

CSlider::~CSlider() = default;

CSlider& CSlider::SetShowTip(bool bShow)
{
    m_bShowTip = bShow;
    return *this;
}

CSlider& CSlider::SetShowLabel(bool bShow)
{
    m_bShowLabel = bShow;
    update();
    return *this;
}

bool CSlider::SetLabels(const QStringList& strList)
{
    // The minimum also keeps the divisor n - 1 in LabelValue() and paintEvent() from being 0.
    if (strList.size() < 3) {
        qCWarning(lcWidgets, "CSlider::SetLabels: at least three labels are needed, got %d", int(strList.size()));
        return false;
    }
    // Makes QSlider's size hint leave room for ticks; the marks themselves are not drawn, as
    // paintEvent() asks for groove and handle only.
    setTickPosition(QSlider::TicksBelow);
    m_strLabels = strList;
    update();
    return true;
}

int CSlider::LabelValue(int i) const
{
    const int n = m_strLabels.size();
    // Taken in 64 bits, since a wide range or its product with i could overflow an int. For 0 to
    // 100 with four labels the results are 0, 33, 66 and 100.
    const qint64 span = qint64(maximum()) - minimum();
    return int(span * i / (n - 1) + minimum());
}

// Finds the label values on both sides of iValue and returns the nearer one, or the upper one on a
// tie. With 0, 33, 66 and 100, the value 40 is 7 from 33 and 26 from 66, so it gives 33. At the
// maximum the loop runs out with iPrev equal to iCur. Labels must be set.
int CSlider::SnapValue(int iValue) const
{
    const int n = m_strLabels.size();
    int iPrev = -1;
    int iCur = -1;
    for (int i = 0; i < n; ++i) {
        iCur = LabelValue(i);
        if (iCur > iValue) break;
        iPrev = iCur;
    }
    if (qint64(iValue) - iPrev < qint64(iCur) - iValue) return iPrev;
    return iCur;
}

int CSlider::LabelIndex(int iValue) const
{
    // Only an exact label value is found, so callers snap first. If a short range gives several
    // labels the same value, the first wins.
    for (int i = 0; i < m_strLabels.size(); ++i) {
        if (LabelValue(i) == iValue) return i;
    }
    return -1;
}

QString CSlider::ValueText(int iValue) const
{
    if (m_strLabels.size() < 3) return QString::number(iValue);
    return m_strLabels.value(LabelIndex(SnapValue(iValue)));
}

int CSlider::Axis(const QPoint& pt) const
{
    return orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

int CSlider::PositionToValue(int iPos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    int iStart, iEnd;
    // A position is that of the handle's leading edge, so it can travel only the groove less the
    // handle's length: a groove from 0 to 109 with a 10 pixel handle gives positions 0 to 100.
    // sliderValueFromPosition() clamps what lies outside.
    if (orientation() == Qt::Horizontal) {
        iStart = groove.x();
        iEnd = groove.right() - handle.width() + 1;
    } else {
        iStart = groove.y();
        iEnd = groove.bottom() - handle.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), iPos - iStart, iEnd - iStart, opt.upsideDown);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    if (minimum() == maximum() || event->buttons() != event->button()) {
        event->ignore();
        return;
    }
    if (!(style()->styleHint(QStyle::SH_Slider_PageSetButtons) & event->button())) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_iPressValue = value();
    m_bPressHandled = true;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    m_ePressedControl = style()->hitTestComplexControl(QStyle::CC_Slider, &opt, pos, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);

    if (m_ePressedControl == QStyle::SC_SliderGroove) {
        // Shifts the click by the distance from the handle's centre to its leading edge: with the
        // handle at 20 to 29 the centre is 24, so a click at 64 asks for position 60.
        int iValue = PositionToValue(Axis(pos - handle.center() + handle.topLeft()));
        QString strTip;
        if (m_strLabels.size() < 3) {
            strTip = QString::number(iValue);
        } else {
            iValue = SnapValue(iValue);
            if (iValue != value()) {
                const int iLevel = LabelIndex(iValue);
                // Emitted before setSliderPosition(), so a slot that reads value() still gets the
                // old one.
                emit SignalLevelChanged(iLevel);
                strTip = m_strLabels.value(iLevel);
            }
        }
        setSliderPosition(iValue);
        if (m_bShowTip) CToolTip::showText(event->globalPosition().toPoint(), strTip, this);
    } else if (m_ePressedControl == QStyle::SC_SliderHandle) {
        setRepeatAction(QAbstractSlider::SliderNoAction, 500, 50);
        // Where on the handle the pointer took hold; moves and the release subtract it, so that
        // the handle does not jump.
        m_iClickOffset = Axis(pos - handle.topLeft());
        update(handle);
        setSliderDown(true);
    }
    event->accept();
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_ePressedControl != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    event->accept();
    const int iValue = PositionToValue(Axis(event->position().toPoint()) - m_iClickOffset);
    setSliderPosition(iValue);
    if (m_bShowTip) {
        CToolTip::hideText();
        CToolTip::showText(event->globalPosition().toPoint(), ValueText(iValue), this);
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that ends a press handled here can report a change.
    if (m_bPressHandled && value() != m_iPressValue) emit SignalSliderChangedReleased(value());
    m_iPressValue = -1;
    m_bPressHandled = false;

    // While another button is still down m_ePressedControl stays set, so a drag goes on until the
    // last release.
    if (m_ePressedControl == QStyle::SC_None || event->buttons() != Qt::NoButton) {
        event->ignore();
        return;
    }
    event->accept();
    const QStyle::SubControl eOld = m_ePressedControl;
    m_ePressedControl = QStyle::SC_None;

    if (eOld == QStyle::SC_SliderHandle) {
        setSliderDown(false);
        if (m_strLabels.size() >= 3) {
            // The drag itself is not snapped; here the handle settles on a label value.
            const int iValue = SnapValue(PositionToValue(Axis(event->position().toPoint()) - m_iClickOffset));
            if (iValue != value()) emit SignalLevelChanged(LabelIndex(iValue));
            setSliderPosition(iValue);
        }
    }
    if (m_bShowTip) CToolTip::showText(event->globalPosition().toPoint(), ValueText(value()), this);

    QStyleOptionSlider opt;
    initStyleOption(&opt);
    update(style()->subControlRect(QStyle::CC_Slider, &opt, eOld, this));
}

void CSlider::enterEvent(QEnterEvent* event)
{
    if (m_bShowTip) CToolTip::showText(QCursor::pos(), ValueText(value()), this);
    QSlider::enterEvent(event);
}

void CSlider::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);

    const int n = m_strLabels.size();
    if (n >= 3) {
        painter.save();
        painter.setPen(QColor(119, 119, 119, 255));
        QList<QRect> rects;
        rects.reserve(n);
        for (int i = 0; i < n; ++i)
            rects.append(QRect());
        if (orientation() == Qt::Horizontal) {
            // Whole pixels per step: a width of 304 with four labels gives 101. Inner labels are
            // centred on their step, while the first and last are held within the groove's ends.
            const int iStep = groove.width() / (n - 1);
            for (int i = 0; i < n; ++i) {
                const QRect start(groove.left() + iStep * i, groove.bottom(), 15, 8);
                QRect rc = painter.boundingRect(start, Qt::AlignLeft, m_strLabels.at(i));
                if (i == 0) {
                    rc.translate(2, 0);
                } else if (i == n - 1) {
                    rc.moveRight(groove.right());
                    rc.translate(-4, 0);
                } else {
                    rc.moveCenter(QPoint(groove.left() + iStep * i - 1, rc.center().y()));
                }
                rects[i] = rc;
            }
        } else {
            const int iStep = groove.height() / (n - 1);
            for (int i = 0; i < n; ++i) {
                // Vertical labels run upwards: the loop goes from the top down, so its first pass
                // takes the last label and its last pass label 0 at the bottom.
                const int iLabel = n - 1 - i;
                const QRect start(groove.right(), groove.bottom() - iLabel * iStep, 15, -8);
                QRect rc = painter.boundingRect(start, Qt::AlignLeft, m_strLabels.at(iLabel));
                if (i == n - 1) {
                    rc.moveBottom(groove.bottom());
                } else if (i != 0) {
                    rc.moveCenter(QPoint(groove.right(), rc.center().y()));
                }
                rects[iLabel] = rc;
            }
        }
        if (m_bShowLabel) {
            for (int i = 0; i < n; ++i)
                painter.drawText(QRectF(rects.at(i)), m_strLabels.at(i), QTextOption());
        }
        painter.restore();
    }

    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_ePressedControl != QStyle::SC_None) {
        opt.activeSubControls = m_ePressedControl;
        opt.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}
