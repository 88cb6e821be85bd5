#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// The screens that the kit places windows on: every placement of tips and dragged
// dialogs asks here, never QGuiApplication directly.
//
// By default the real screens of QGuiApplication are reported. A test states its
// own desktop with SetScreens() (full and available geometry of each screen, the
// first entry being the primary screen) and goes back to the real screens with
// ResetScreens(). The stated list is a plain static: GUI thread only.
class CScreenProvider {
public:
    struct Screen {
        QRect geometry;   // the whole screen
        QRect available;  // the screen less task bars and other reserved areas
    };

    static QList<Screen> Screens();
    static int ScreenCount();
    static int PrimaryScreen();
    // True when the screens form one desktop (always so for a stated list).
    static bool IsVirtualDesktop();

    // The screen whose full geometry holds the point, or -1.
    static int ScreenNumberAt(const QPoint& globalPos);
    // The screen whose full geometry holds the point, else the nearest one; -1 with no screens.
    static int NearestScreenNumber(const QPoint& globalPos);
    // The screen that shows the widget's window (by the centre of its frame); the primary one for null.
    static int ScreenNumberOf(const QWidget* widget);

    // Geometry of screen n; the primary screen for an n out of range; null without screens.
    static QRect ScreenGeometry(int n);
    static QRect AvailableGeometry(int n);

    // The Qt screen of number n, to show a window on; null for stated screens or an n out of range.
    static QScreen* QtScreen(int n);

    // Tests: state the screens, and go back to the real ones.
    static void SetScreens(const QList<Screen>& screens);
    static void ResetScreens();
    static bool HasStatedScreens();
};
