/*
 * Reports screens from one of two sources, chosen by s_bStated: the list given to SetScreens(), or
 * the live QGuiApplication screens. The geometry look-ups take a fresh Screens() copy on each
 * call, so a screen number is a list position that holds only while the screen list stays the
 * same.
 */
#include "widgets/CScreenProvider.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>

namespace {

// Kept apart from the list, so that an empty stated list means a desktop with no screens and not a
// return to the real ones.
bool s_bStated = false;
QList<CScreenProvider::Screen> s_lstStated;

// Horizontal plus vertical gap to the rectangle, 0 inside it. QRect::right() is the last pixel
// inside, so for a 100 by 100 rectangle at 0,0 the point (109, 50) is 10 away.
int DistanceTo(const QRect& rect, const QPoint& p)
{
    const int dx = p.x() < rect.left() ? rect.left() - p.x() : (p.x() > rect.right() ? p.x() - rect.right() : 0);
    const int dy = p.y() < rect.top() ? rect.top() - p.y() : (p.y() > rect.bottom() ? p.y() - rect.bottom() : 0);
    return dx + dy;
}

}  // namespace

QList<CScreenProvider::Screen> CScreenProvider::Screens()
{
    if (s_bStated) return s_lstStated;

    QList<Screen> screens;
    const QList<QScreen*> real = QGuiApplication::screens();
    for (QScreen* screen : real)
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

int CScreenProvider::ScreenCount()
{
    return Screens().size();
}

int CScreenProvider::PrimaryScreen()
{
    if (s_bStated) return s_lstStated.isEmpty() ? -1 : 0;
    const int n = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    return n < 0 && !QGuiApplication::screens().isEmpty() ? 0 : n;
}

bool CScreenProvider::IsVirtualDesktop()
{
    if (s_bStated) return true;
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary && primary->virtualSiblings().size() > 1;
}

int CScreenProvider::ScreenNumberAt(const QPoint& globalPos)
{
    const QList<Screen> screens = Screens();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(globalPos)) return i;
    }
    return -1;
}

int CScreenProvider::NearestScreenNumber(const QPoint& globalPos)
{
    const QList<Screen> screens = Screens();
    int best = -1;
    int bestDistance = INT_MAX;
    for (int i = 0; i < screens.size(); ++i) {
        const int distance = DistanceTo(screens.at(i).geometry, globalPos);
        // The strict comparison gives a tie to the lower screen number.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int CScreenProvider::ScreenNumberOf(const QWidget* widget)
{
    if (!widget) return PrimaryScreen();
    const QWidget* window = widget->window();
    const QPoint centre = window->frameGeometry().center();
    // With real screens Qt's own assignment of the window comes first; the frame centre decides
    // for a stated list or when that gives no number.
    if (!s_bStated && window->screen()) {
        const int n = QGuiApplication::screens().indexOf(window->screen());
        if (n >= 0) return n;
    }
    const int n = NearestScreenNumber(centre);
    return n < 0 ? PrimaryScreen() : n;
}

QRect CScreenProvider::ScreenGeometry(int n)
{
    const QList<Screen> screens = Screens();
    if (screens.isEmpty()) return QRect();
    // The list is not empty here, so 0 is a valid index even if PrimaryScreen() gives -1.
    if (n < 0 || n >= screens.size()) n = qMax(0, PrimaryScreen());
    return screens.at(n).geometry;
}

QRect CScreenProvider::AvailableGeometry(int n)
{
    const QList<Screen> screens = Screens();
    if (screens.isEmpty()) return QRect();
    if (n < 0 || n >= screens.size()) n = qMax(0, PrimaryScreen());
    return screens.at(n).available;
}

QScreen* CScreenProvider::QtScreen(int n)
{
    if (s_bStated) return nullptr;
    return QGuiApplication::screens().value(n, nullptr);
}

void CScreenProvider::SetScreens(const QList<Screen>& screens)
{
    s_lstStated = screens;
    s_bStated = true;
}

void CScreenProvider::ResetScreens()
{
    s_lstStated.clear();
    s_bStated = false;
}

bool CScreenProvider::HasStatedScreens()
{
    return s_bStated;
}
