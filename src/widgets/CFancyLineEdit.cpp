/*
 * Lays two icon buttons over the ends of a line edit and keeps the text clear of them. Their state
 * sits in CFancyLineEditPrivate, in arrays indexed by Side. The button geometry is derived from
 * the text margins, so UpdateMargins() has to run before UpdateButtonPositions(). Text changes
 * drive the auto-hide fading, and clicks open a menu or emit signals.
 */
#include "widgets/CFancyLineEdit.h"

#include "widgets/CFancyLineEditPrivate.h"
#include "widgets/CIconButton.h"

#include <QCursor>
#include <QMenu>
#include <QStyle>

CFancyLineEdit::CFancyLineEdit(QWidget* parent) : QLineEdit(parent), m_pPrivate(new CFancyLineEditPrivate(this))
{
    // The margins depend on the style, so the widget is polished before UpdateMargins() asks for
    // it.
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    for (CIconButton* button : m_pPrivate->m_pIconButton)
        connect(button, &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
}

CFancyLineEdit::~CFancyLineEdit() = default;

CIconButton* CFancyLineEdit::GetButton(Side side) const
{
    return m_pPrivate->m_pIconButton[side];
}

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    m_pPrivate->m_pIconButton[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::GetButtonPixmap(Side side) const
{
    return m_pPrivate->m_pIconButton[side]->GetPixmap();
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    m_pPrivate->m_pIconButton[side]->setVisible(visible);
    // The wish is stored separately because a widget's isVisible() is false while its parent is
    // hidden; the margins and IsButtonVisible() go by this flag.
    m_pPrivate->m_bIconEnabled[side] = visible;
    UpdateMargins();
    UpdateButtonPositions();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const
{
    return m_pPrivate->m_bIconEnabled[side];
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    m_pPrivate->m_pMenu[side] = menu;
    m_pPrivate->m_pIconButton[side]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::GetButtonMenu(Side side) const
{
    return m_pPrivate->m_pMenu[side];
}

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool trigger)
{
    // Returning on an unchanged value also keeps a policy set through SetButtonFocusPolicy() from
    // being overwritten.
    if (m_pPrivate->m_bMenuTabFocusTrigger[side] == trigger) return;
    m_pPrivate->m_bMenuTabFocusTrigger[side] = trigger;
    m_pPrivate->m_pIconButton[side]->setFocusPolicy(trigger ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return m_pPrivate->m_bMenuTabFocusTrigger[side];
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool autoHide)
{
    CIconButton* button = m_pPrivate->m_pIconButton[side];
    button->SetAutoHide(autoHide);
    // Sets the opacity at once to fit the present text, since OnCheckButtons() runs only on later
    // changes.
    button->SetIconOpacity(autoHide && text().isEmpty() ? 0.0f : 1.0f);
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return m_pPrivate->m_pIconButton[side]->IsAutoHide();
}

void CFancyLineEdit::SetButtonToolTip(Side side, const QString& tip)
{
    Q_UNUSED(side)
    m_strButtonToolTip = tip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    m_pPrivate->m_pIconButton[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    UpdateButtonPositions();
}

void CFancyLineEdit::OnCheckButtons(QString text)
{
    // Only a change to or from the empty text moves the auto-hide buttons.
    if (!m_strOldText.isEmpty() && !text.isEmpty()) return;
    for (CIconButton* button : m_pPrivate->m_pIconButton) {
        if (!button->IsAutoHide()) continue;
        button->AnimateShow(!text.isEmpty());
        button->setToolTip(text.isEmpty() ? QString() : m_strButtonToolTip);
    }
    // Only the emptiness of the old text matters, so it need not follow each edit: after "a" and
    // then "ab" it still holds "a".
    m_strOldText = text;
}

void CFancyLineEdit::OnIconClicked()
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        // sender() is null when the slot is called directly and not through a signal; side then
        // stays -1 and nothing happens.
        if (sender() == m_pPrivate->m_pIconButton[i]) side = i;
    }
    if (side < 0) return;
    if (QMenu* menu = m_pPrivate->m_pMenu[side]) {
        // exec() blocks until the menu closes, and the return after it means that a button with a
        // menu emits no click signals.
        menu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(Side(side));
    if (side == Left) {
        emit SignalLeftButtonClicked();
    } else {
        emit SignalRightButtonClicked();
    }
}

void CFancyLineEdit::UpdateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    // Text margins are physical, while the arrays go by Side, so the two are matched through the
    // layout direction.
    const Side atLeft = leftToRight ? Left : Right;
    const Side atRight = leftToRight ? Right : Left;

    // Measures in device-independent pixels: a pixmap 32 pixels wide at ratio 2 counts as 16 and
    // gives a margin of 24. An empty pixmap gives 8.
    int leftMargin = m_pPrivate->m_pIconButton[atLeft]->GetPixmap().deviceIndependentSize().toSize().width() + 8;
    int rightMargin = m_pPrivate->m_pIconButton[atRight]->GetPixmap().deviceIndependentSize().toSize().width() + 8;
    if (style()->inherits("OxygenStyle")) {
        leftMargin = qMax(24, leftMargin);
        rightMargin = qMax(24, rightMargin);
    }
    setTextMargins(m_pPrivate->m_bIconEnabled[atLeft] ? leftMargin : 0, 0,
                   m_pPrivate->m_bIconEnabled[atRight] ? rightMargin : 0, 0);
}

void CFancyLineEdit::UpdateButtonPositions()
{
    const QRect content = rect();
    for (int i = 0; i < 2; ++i) {
        Side end = Side(i);
        if (layoutDirection() == Qt::RightToLeft) end = end == Left ? Right : Left;
        CIconButton* button = m_pPrivate->m_pIconButton[i];
        if (end == Right) {
            // With a margin of 24 in an edit 200 wide, offset is 28 and the button fills the full
            // height from x = 172 to the right edge.
            const int offset = textMargins().right() + 4;
            button->setGeometry(content.adjusted(width() - offset, 0, 0, 0));
        } else {
            const int offset = textMargins().left() + 4;
            button->setGeometry(content.adjusted(0, 0, -width() + offset, 0));
        }
    }
}
