/*
 * Paints selected elements itself and hands the rest to the base style through QProxyStyle. The
 * draw overrides pick the elements and send the longer jobs to private helpers, while the
 * rectangle, metric and size overrides supply matching geometry: DrawSlider, for example, takes
 * its rectangles from subControlRect and its handle length from pixelMetric. Those numbers
 * therefore have to change together with the drawing code. The class has no fields, so each paint
 * depends on its option, its widget and the images.
 */
#include "widgets/CPelmorStyle.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include "widgets/PublicControlFunc.h"

namespace {

// QStyleFactory::create returns null for a style it cannot make, hence the second try. QProxyStyle
// takes ownership of the result.
QStyle* CreateBaseStyle()
{
    QStyle* pStyle = QStyleFactory::create(QStringLiteral("Windows"));
    if (!pStyle) pStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    return pStyle;
}

}  // namespace

CPelmorStyle::CPelmorStyle() : QProxyStyle(CreateBaseStyle()) {}

CPelmorStyle::~CPelmorStyle() = default;

void CPelmorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
        // These elements are suppressed: returning without a base call leaves no focus rectangle,
        // tab bar base line, tear mark or row background.
        case PE_FrameFocusRect:
        case PE_FrameTabBarBase:
        case PE_IndicatorTabTear:
        case PE_PanelItemViewRow:
            return;
        // The case returns whether or not the item is selected, so an unselected item gets no
        // panel at all. For a selected one the image is stretched to the decoration rectangle, not
        // to the whole item.
        case PE_PanelItemViewItem: {
            const auto* pItem = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            if (pItem && (pItem->state & State_Selected)) {
                const QRect rc = subElementRect(SE_ItemViewItemDecoration, option, widget);
                painter->drawPixmap(rc, QPixmap(QStringLiteral(":/images/ControlPanel/ListView-hover.png")));
            }
            return;
        }
        case PE_IndicatorTabClose:
            DrawTabCloseIndicator(option, painter);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Hover wins over selection when the image is chosen. A tab that is neither hovered nor selected
// gets no image, so its icon stays empty and nothing is painted.
void CPelmorStyle::DrawTabCloseIndicator(const QStyleOption* option, QPainter* painter) const
{
    QIcon icon;
    QString strImage;
    if (option->state & State_MouseOver) {
        strImage = QStringLiteral(":/images/Tab/TabCloseHover.png");
    } else if (option->state & State_Selected) {
        strImage = QStringLiteral(":/images/Tab/TabClose.png");
    }
    if (!strImage.isEmpty()) {
        const QPixmap pm = QPixmap(strImage).scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        icon.addPixmap(pm, QIcon::Normal, QIcon::Off);
    }

    QIcon::Mode eMode;
    if (!(option->state & State_Enabled)) {
        eMode = QIcon::Disabled;
    } else if (option->state & State_Raised) {
        eMode = QIcon::Active;
    } else {
        eMode = QIcon::Normal;
    }
    // Overrides the mode chosen above: a button that is not raised, sunken or selected is shown as
    // disabled even if it is enabled.
    if (!(option->state & (State_Raised | State_Sunken | State_Selected))) eMode = QIcon::Disabled;
    const QIcon::State eState = (option->state & State_Sunken) ? QIcon::On : QIcon::Off;

    // The icon holds a pixmap for Normal and Off only; QIcon derives the other modes from it, such
    // as a greyed one for Disabled. An empty icon yields a null pixmap, which ends the method.
    const QPixmap pm = icon.pixmap(20, eMode, eState);
    if (pm.isNull()) return;
    proxy()->drawItemPixmap(painter, option->rect, Qt::AlignCenter, pm);
}

void CPelmorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
        case CE_TabBarTabShape: {
            // Leaves a gap between neighbouring tabs: a tab 100 wide is painted 97 wide, starting
            // 2 pixels in.
            const QRect rc = option->rect.adjusted(2, 0, -1, 0);
            const QPixmap pm((option->state & State_Selected) ? QStringLiteral(":/images/Tab/TabSelect.png")
                                                              : QStringLiteral(":/images/Tab/TabUnselect.png"));
            // Pen and brush are changed for the textured fill, so the painter is saved and
            // restored to keep later drawing unaffected. The brush repeats the image where the tab
            // is larger than it.
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(pm));
            painter->drawRect(rc);
            painter->restore();
            return;
        }
        case CE_TabBarTabLabel: {
            // The base style draws the tab's focus frame without asking the
            // proxy; no focus frame is wanted, so the label never has focus.
            const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(option);
            // An option of another type goes to the base style unchanged, through the call after
            // the switch.
            if (!pTab) break;
            QStyleOptionTab copy(*pTab);
            copy.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        case CE_ProgressBarGroove:
            DrawProgressGroove(option, painter, widget);
            return;
        // Nothing is left to do here, because DrawProgressGroove has already painted the filled
        // part along with the groove. Passing this on would draw the base style's chunks over it.
        case CE_ProgressBarContents:
            return;
        case CE_ShapedFrame: {
            const auto* pFrame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (!pFrame) return;
            // The option is const and belongs to the caller, so the frame is removed on a copy.
            // Only StyledPanel is affected; other shapes, such as a plain box or line, keep their
            // look.
            QStyleOptionFrame copy(*pFrame);
            if (copy.frameShape == QFrame::StyledPanel) {
                copy.frameShape = QFrame::NoFrame;
                copy.lineWidth = 0;
            }
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        default:
            break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Paints the empty bar first and then the fill over it, both from three images: a left end, a
// stretched middle and a right end. The images keep their own heights and start at the top of the
// rectangle, and the layout is horizontal only.
void CPelmorStyle::DrawProgressGroove(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* pBar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!pBar) return;
    const QRect r = pBar->rect;
    const QPixmap left =
        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBarLeft.png"));
    const QPixmap mid = PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBar.png"));
    const QPixmap right =
        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBarRight.png"));

    painter->drawPixmap(r.x(), r.y(), left);
    // The middle takes what the two ends leave: with a bar 200 wide and ends of 5 each, it starts
    // at 5 and is 190 wide.
    painter->drawPixmap(QRect(r.x() + left.width(), r.y(), r.width() - right.width() - left.width(), mid.height()),
                        mid);
    painter->drawPixmap(r.x() + r.width() - right.width(), r.y(), right);

    // Widened to 64 bits because the difference of two int limits, and the product used for the
    // fill, can exceed an int.
    const qint64 iMin = pBar->minimum;
    const qint64 iMax = pBar->maximum;
    const qint64 iProgress = pBar->progress;
    // Leaves just the empty bar for an inverted range, for progress at or below the minimum, and
    // for a chunk width of zero.
    if (iMin > iMax || iProgress - iMin <= 0 || proxy()->pixelMetric(PM_ProgressBarChunkWidth, option, widget) == 0)
        return;
    // Guards the division below. A bar with equal limits, Qt's busy indicator, therefore shows no
    // fill.
    if (iMax == iMin) return;

    const QPixmap leftChunk =
        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBarLeftChunk.png"));
    const QPixmap chunk =
        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBarChunk.png"));
    const QPixmap rightChunk =
        PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/ProgressBar/ProgressBarRightChunk.png"));

    // The fill is scaled to the space between the ends. With a bar 200 wide, ends of 5, a range of
    // 0 to 100 and progress 50, 190 pixels are available and 190 * 50 / 100 gives 95. Progress
    // above the maximum is clamped, so the fill cannot outgrow that space.
    const qint64 iAvailable = qint64(r.width()) - leftChunk.width() - right.width();
    const qint64 iFill = iAvailable * (qMin(iProgress, iMax) - iMin) / (iMax - iMin);

    painter->drawPixmap(r.x(), r.y(), leftChunk);
    painter->drawPixmap(QRect(r.x() + left.width(), r.y(), int(iFill), chunk.height()), chunk);
    // Drawn only when progress equals the maximum; the x works out to the same position as the
    // right end of the empty bar.
    if (iProgress == iMax) painter->drawPixmap(int(r.x() + leftChunk.width() + iAvailable), r.y(), rightChunk);
}

void CPelmorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (control == CC_Slider) {
        DrawSlider(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Paints groove, handle and tick marks in that order, so the handle lies over the groove. Groove
// and handle are drawn only if the option asks for them and their rectangle is valid.
void CPelmorStyle::DrawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* pSlider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!pSlider) return;
    const QRect groove = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);

    if (groove.isValid() && (pSlider->subControls & SC_SliderGroove)) {
        const QPixmap whole = PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Slider/RightSlider.png"));
        const QPixmap left = PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Slider/LeftSlider.png"));
        painter->drawPixmap(QRect(groove.x() + 3, groove.y(), groove.width() - 6, groove.height()), whole);
        // Laid over the full groove from the same start to show the part before the handle. Its
        // width is the handle's left edge: with the handle at 50, it runs from 3 to 53 pixels into
        // the groove.
        painter->drawPixmap(QRect(groove.x() + 3, groove.y(), handle.left(), groove.height()), left);
    }
    if (handle.isValid() && (pSlider->subControls & SC_SliderHandle)) {
        const QPixmap knob = PublicControlFunc::LoadPixmap(QStringLiteral(":/images/public/Slider/RadiobtnOff.png"));
        painter->drawPixmap(handle.topLeft(), knob);
    }
    if (!(pSlider->subControls & SC_SliderTickmarks)) return;

    const int iTickOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, pSlider, widget);
    const int iThickness = proxy()->pixelMetric(PM_SliderControlThickness, pSlider, widget);
    const int iLength = proxy()->pixelMetric(PM_SliderLength, pSlider, widget);
    const int iAvailable = proxy()->pixelMetric(PM_SliderSpaceAvailable, pSlider, widget);
    const int iTicks = pSlider->tickPosition;
    const int iMin = pSlider->minimum;
    const int iMax = pSlider->maximum;

    int iInterval = pSlider->tickInterval;
    // Without a tick interval the single step is used, unless its ticks would be under 3 pixels
    // apart. For 0 to 100 on 200 pixels a step of 1 gives 2 pixels, so the page step is taken
    // instead.
    if (iInterval <= 0) {
        iInterval = pSlider->singleStep;
        if (QStyle::sliderPositionFromValue(iMin, iMax, iInterval, iAvailable) -
                QStyle::sliderPositionFromValue(iMin, iMax, 0, iAvailable) <
            3)
            iInterval = pSlider->pageStep;
    }
    // A zero interval would never advance the loop below.
    if (iInterval == 0) iInterval = 1;
    // Half the handle length, added to each position so that a tick lines up with the handle's
    // centre; a length of 13 gives 6.
    const int iFudge = iLength / 2;

    painter->save();
    painter->translate(pSlider->rect.x(), pSlider->rect.y());
    painter->setPen(pSlider->palette.windowText().color());
    // Kept in 64 bits so that stepping past a maximum near the int limit cannot overflow.
    qint64 v = iMin;
    while (v <= qint64(iMax) + 1) {
        // The loop runs one past the maximum so that 0 to 9 in steps of 5 still gets an end tick:
        // 10 is clamped to 9. With an interval of 1 the maximum was already drawn, so the extra
        // pass is dropped.
        if (v == qint64(iMax) + 1 && iInterval == 1) break;
        // Measuring from iMin + 1 gives position 0 at the minimum, and position 0 is skipped, so
        // no tick appears there. For 0 to 10 in steps of 5 on 90 pixels, 5 maps to 40 and 10 to
        // 90, drawn at 46 and 96 with a half length of 6.
        int iPos = QStyle::sliderPositionFromValue(iMin + 1, iMax, int(qMin<qint64>(v, iMax)), iAvailable);
        if (iPos != 0) {
            iPos += iFudge;
            if (pSlider->orientation == Qt::Horizontal) {
                if (iTicks & QSlider::TicksAbove) painter->drawLine(iPos, 10, iPos, iTickOffset);
                if (iTicks & QSlider::TicksBelow)
                    painter->drawLine(iPos, iTickOffset + iThickness - 4, iPos, iTickOffset + iThickness + 1);
            } else {
                if (iTicks & QSlider::TicksAbove) painter->drawLine(0, iPos, iTickOffset - 2, iPos);
                if (iTicks & QSlider::TicksBelow)
                    painter->drawLine(iTickOffset + iThickness + 1, iPos, pSlider->rect.width() - 1, iPos);
            }
        }
        v += iInterval;
    }
    painter->restore();
}

// Gives the slider parts fixed heights, placed from the height the base style reports. The top
// must be set before the height, since it is computed from the old one: a base height of 20 puts
// the handle at 6 with height 10, and the groove at 8 with height 4. The base style's own top is
// discarded.
QRect CPelmorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                   const QWidget* widget) const
{
    QRect rc = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_Slider) return rc;
    if (subControl == SC_SliderHandle) {
        rc.moveTop(rc.height() / 2 - 4);
        rc.setHeight(10);
    } else if (subControl == SC_SliderGroove) {
        rc.moveTop(rc.height() / 2 - 2);
        rc.setHeight(4);
    }
    return rc;
}

QRect CPelmorStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rc = QProxyStyle::subElementRect(element, option, widget);
    switch (element) {
        case SE_ItemViewItemCheckIndicator:
            rc.setWidth(16);
            rc.setHeight(16);
            break;
        case SE_TabBarTabLeftButton:
            // Zero height leaves no room for a button on the left side of a tab.
            rc.setHeight(0);
            break;
        case SE_TabBarTabRightButton:
            // setLeft and setTop move one edge and keep the opposite one, so the rectangle shrinks
            // instead of shifting. With x at 80 and a vertical space of 4, the left edge becomes
            // 85.
            rc.setLeft(rc.x() + 1 + pixelMetric(PM_TabBarTabVSpace, option, widget));
            rc.setTop(2);
            break;
        default:
            break;
    }
    return rc;
}

int CPelmorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
        // DrawSlider halves this value to centre its tick marks on the handle.
        case PM_SliderLength:
            return 13;
        case PM_TabCloseIndicatorWidth:
        case PM_TabCloseIndicatorHeight:
            // Matches the 20 by 20 pixmap that DrawTabCloseIndicator scales and paints.
            return 20;
        case PM_MenuButtonIndicator:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Starts from the base style's size and alters one dimension for three kinds of contents. The
// slider height of 10 equals the handle height set in subControlRect, so the two belong together.
QSize CPelmorStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    QSize sz = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
        case CT_RadioButton:
            sz.rwidth() += 20;
            break;
        case CT_TabBarTab:
            sz.setHeight(40);
            break;
        case CT_Slider:
            sz.setHeight(10);
            break;
        default:
            break;
    }
    return sz;
}
