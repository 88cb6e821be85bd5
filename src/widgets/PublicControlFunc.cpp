/*
 * Checks and converts text, formats values and works out window geometry, keeping no state of its
 * own. The text conversions ask ClientConfigMgr for a codec on each call, and the screen functions
 * ask CScreenProvider, so results follow what those two report at that moment. The dotted-address
 * checks share the digit readers in the first anonymous namespace, which report failure through
 * their return value and leave range limits to the caller. For drop-downs, ShowDropDown settles
 * the pop-up's size, has DropDownPosition turn it into a corner, and only then shows the window.
 */
#include "widgets/PublicControlFunc.h"

#include "foundation/ClientConfigMgr.h"
#include "widgets/CScreenProvider.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QLocale>
#include <QMimeData>
#include <QPixmapCache>
#include <QRegExp>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>

namespace {

// Looks the codec up anew on each call, so nothing here goes stale when the configuration changes.
// A null result is a normal outcome that callers must handle with their own fallback.
QTextCodec* ChosenCodec(bool useLocalCodec)
{
    ClientConfigMgr* config = Korvane::CSingleton<ClientConfigMgr>::GetInstance();
    if (!config) return nullptr;
    return useLocalCodec ? config->GetLocalCodec() : config->GetCodec();
}

// A decimal group of any length; false when it does not read as a number at all.
bool ReadDecimal(const QString& text, quint64* value)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    // Leading zeros do not count, so a long run of zeros still reads as a small number.
    int start = 0;
    while (start < text.size() - 1 && text.at(start) == QLatin1Char('0'))
        ++start;
    // Any 19-digit number fits in 64 bits, but a 20-digit one may not. Longer input therefore
    // saturates to the largest value and still counts as a number, so the callers' range checks
    // (over 255, 256 and up) reject it.
    if (text.size() - start > 19) {
        *value = ~quint64(0);
        return true;
    }
    bool ok = false;
    *value = text.mid(start).toULongLong(&ok, 10);
    return ok;
}

// Reads one colon-separated IPv6 group. Leading zeros are dropped before the length test, so
// "00001" reads as 1 while "12345" fails; an empty group also fails, and the caller has to deal
// with "::" itself.
bool ReadHexGroup(const QString& text, uint* value)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex) return false;
    }
    int start = 0;
    while (start < text.size() - 1 && text.at(start) == QLatin1Char('0'))
        ++start;
    if (text.size() - start > 4) return false;
    bool ok = false;
    *value = text.mid(start).toUInt(&ok, 16);
    return ok && *value <= 0xFFFF;
}

// The four digit groups of "a.b.c.d" matched from the first character.
bool MatchDottedQuad(const QString& text, quint64 groups[4])
{
    // The pattern is not anchored at the end, so text after the fourth group does not stop a
    // match. A caller that needs the whole string to be an address must restrict it first, as
    // IsValidIPv4Address does.
    QRegExp rx(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    if (rx.indexIn(text) != 0) return false;
    for (int i = 0; i < 4; ++i) {
        // Captures 1, 3, 5 and 7 are the digit groups; the even ones are the dots. \d also matches
        // digits outside ASCII, which ReadDecimal then refuses.
        if (!ReadDecimal(rx.cap(1 + 2 * i), &groups[i])) return false;
    }
    return true;
}

// Builds one alternation such as (\\|/|:) and searches for it. Each character is escaped first
// because *, ? and | would otherwise act as pattern operators. Empty text holds no forbidden
// character and passes.
bool HasNoneOf(const QString& text, const QString& forbidden)
{
    QStringList alternatives;
    for (const QChar c : forbidden)
        alternatives.append(QRegExp::escape(QString(c)));
    QRegExp rx(QStringLiteral("(") + alternatives.join(QLatin1Char('|')) + QStringLiteral(")"));
    return rx.indexIn(text) == -1;
}

}  // namespace

namespace PublicControlFunc {

// Null input gives a null QString. The text must end in a zero byte, since no length is passed on
// to the codec.
QString MultiByteToQString(const char* text, bool useLocalCodec)
{
    if (!text) return QString();
    QTextCodec* codec = ChosenCodec(useLocalCodec);
    if (codec) return codec->toUnicode(text);
    return QString::fromUtf8(text);
}

QTextCodec* TextCodec(bool useLocalCodec)
{
    return ChosenCodec(useLocalCodec);
}

// Without a codec the text goes out as UTF-8, matching the fallback of MultiByteToQString.
std::string QStringToMultiByte(const QString& text, bool useLocalCodec)
{
    QTextCodec* codec = ChosenCodec(useLocalCodec);
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toUtf8();
    // Up to the first zero byte, as a C string would end.
    return std::string(bytes.constData());
}

// Returns the encoded array whole, without the cut at a zero byte that QStringToMultiByte makes.
// Its fallback without a codec is Qt's local 8-bit encoding, not UTF-8.
QByteArray QStringToByteArray(const QString& text, bool useLocalCodec)
{
    QTextCodec* codec = ChosenCodec(useLocalCodec);
    if (codec) return codec->fromUnicode(text);
    return text.toLocal8Bit();
}

bool IsValidIPv4Address(const QString& text)
{
    if (QRegExp(QStringLiteral("[^0-9.]")).indexIn(text) != -1) return false;
    if (text.count(QLatin1Char('.')) != 3) return false;

    quint64 groups[4];
    if (!MatchDottedQuad(text, groups)) return false;
    for (quint64 group : groups) {
        if (group > 255) return false;
    }
    return groups[3] != 0;
}

// Splits instead of matching a pattern, so an empty part, as in "1..2.3", fails in ReadDecimal.
// IsValidIPv6Address uses this for a dotted tail.
bool CheckIPv4Parts(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4) return false;
    quint64 value = 0;
    for (const QString& part : parts) {
        if (!ReadDecimal(part, &value) || value >= 256) return false;
    }
    // After the loop, value still holds the fourth part, so this refuses a final octet of zero.
    return value != 0;
}

// Checks the text by spending a budget of 16 address bytes from the last group to the first. A hex
// group costs 2 bytes, a dotted IPv4 tail 4, and an empty part inside the address pays for the
// groups that "::" leaves out.
bool IsValidIPv6Address(const QString& text)
{
    QString address = text;
    const int scope = address.lastIndexOf(QLatin1Char('%'));
    // A scope suffix such as "%eth0" is cut off and not checked.
    if (scope >= 0) address.truncate(scope);

    const QStringList parts = address.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const int count = parts.size();
    // At least three parts are needed even for "::", which splits into three empty ones. The lower
    // bound also keeps the neighbour lookups in the loop within the list.
    if (count < 3 || count > 8) return false;

    int doubleColons = 0;
    for (int i = 0; i + 1 < address.size(); ++i) {
        if (address.at(i) == QLatin1Char(':') && address.at(i + 1) == QLatin1Char(':')) ++doubleColons;
    }
    if (count == 8 && doubleColons > 1) return false;
    if (doubleColons != 1) {
        const bool roomForQuad = address.contains(QLatin1Char('.')) && count >= 7;
        if (count < 8 && !roomForQuad) return false;
    }

    // The number of groups an empty inner part stands for. "1::2" has 3 parts, so fill is 6, and 2
    // + 12 + 2 bytes use up the budget.
    int fill = 9 - count;
    int budget = 16;
    // Going from the right meets a dotted tail before the "::", so fill is already corrected when
    // the inner gap is charged.
    for (int i = count - 1; i >= 0; --i) {
        if (budget <= 0) return false;
        const QString& part = parts.at(i);
        if (part.isEmpty()) {
            // An empty part at either end is legal only as half of a "::", so its neighbour must
            // be empty too. This refuses a lone leading or trailing colon. The end part is charged
            // as one group, and the inner empty part covers the rest.
            if (i == count - 1) {
                if (!parts.at(i - 1).isEmpty()) return false;
                budget -= 2;
            } else if (i == 0) {
                if (!parts.at(1).isEmpty()) return false;
                budget -= 2;
            } else {
                for (int group = 0; group < fill; ++group) {
                    if (budget <= 0) return false;
                    budget -= 2;
                }
            }
            continue;
        }
        uint value = 0;
        if (ReadHexGroup(part, &value)) {
            budget -= 2;
        } else if (i == count - 1 && CheckIPv4Parts(part)) {
            budget -= 4;
            --fill;
        } else {
            return false;
        }
    }
    return true;
}

bool IsValidSubnetMask(const QString& text)
{
    static const QString kMask = QStringLiteral(
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0"
        "|255\\.(254|252|248|240|224|192|128|0)\\.0\\.0"
        "|255\\.255\\.(254|252|248|240|224|192|128|0)\\.0"
        "|255\\.255\\.255\\.(252|248|240|224|192|128|0)");
    QRegExp rx(kMask);
    return rx.exactMatch(text);
}

// The multicast block is decided by the first octet, 224 to 239; the other three only have to be
// at most 255.
bool IsMulticastAddress(const QString& text)
{
    quint64 groups[4];
    if (!MatchDottedQuad(text, groups)) return false;
    for (quint64 group : groups) {
        if (group > 255) return false;
    }
    return groups[0] >= 224 && groups[0] <= 239;
}

// Takes six two-digit hex pairs in either case, separated by colons; dashes or missing separators
// fail.
bool IsValidMacAddress(const QString& text)
{
    QRegExp rx(
        QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}"));
    return rx.exactMatch(text);
}

// Tests characters only, so an empty name passes and a caller that needs one must check for it.
bool IsValidName(const QString& text)
{
    return HasNoneOf(text, QStringLiteral("'\\/:*?\"<>|"));
}

bool IsValidFileName(const QString& text)
{
    return HasNoneOf(text, QStringLiteral("\\/:*?\"<>|"));
}

// Slides one byte at a time looking for a lead byte 0x81-0xFE followed by 0x40-0xFE. Reading p[1]
// stays inside the string because p[0] is not the terminator. This is a test on byte values alone,
// so text in another encoding can match as well.
bool ContainsDoubleByteChar(const char* text)
{
    if (!text) return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p[0] != 0; ++p) {
        if (p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x40 && p[1] <= 0xFE) return true;
    }
    return false;
}

// Rules out only the days a month lacks and expects month and day to be within 1-12 and 1-31
// already. No year is known here, so 29 February passes.
bool IsValidMonthDay(int month, int day)
{
    if (month == 2 && (day == 30 || day == 31)) return false;
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) return false;
    return true;
}

// Picks the largest binary unit that fits, with more decimals for larger units. KB uses integer
// division and drops the remainder: 1536 gives "1 KB", while 1572864 gives "1.5 MB" where the
// locale writes a decimal point. Below 1024 the bare number is returned without a unit.
QString FormatByteSize(quint64 bytes)
{
    const QLocale locale;
    const quint64 kTB = quint64(1) << 40;
    const quint64 kGB = quint64(1) << 30;
    const quint64 kMB = quint64(1) << 20;
    if (bytes >= kTB) return QStringLiteral("%1 TB").arg(locale.toString(double(bytes) / 1099511627776.0, 'f', 3));
    if (bytes >= kGB) return QStringLiteral("%1 GB").arg(locale.toString(double(bytes) / 1073741824.0, 'f', 2));
    if (bytes >= kMB) return QStringLiteral("%1 MB").arg(locale.toString(double(bytes) / 1048576.0, 'f', 1));
    if (bytes >= 1024) return QStringLiteral("%1 KB").arg(locale.toString(bytes / 1024));
    return locale.toString(bytes);
}

QString PadIPv4Octets(const QString& address)
{
    if (!IsValidIPv4Address(address)) return QString();
    QStringList padded;
    quint64 groups[4];
    MatchDottedQuad(address, groups);
    for (quint64 group : groups)
        padded.append(QString::asprintf("%03d", int(group)));
    return padded.join(QLatin1Char('.'));
}

QString QuoteText(const QString& text)
{
    QString quoted = QStringLiteral("&quot;%1&quot;").arg(text);
    // Runs over the inserted text too, so a &quot; already inside it also turns into a plain
    // quotation mark.
    quoted.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return quoted;
}

// The numbers are QEvent::Type values. A type not in the table comes back as its decimal number,
// so the result is never empty.
QString EventTypeName(int type)
{
    struct Name {
        int type;
        const char* name;
    };
    static const Name kNames[] = {
        {0, "None"},
        {1, "Timer"},
        {2, "MouseButtonPress"},
        {3, "MouseButtonRelease"},
        {4, "MouseButtonDblClick"},
        {5, "MouseMove"},
        {6, "KeyPress"},
        {7, "KeyRelease"},
        {8, "FocusIn"},
        {9, "FocusOut"},
        {10, "Enter"},
        {11, "Leave"},
        {12, "Paint"},
        {13, "Move"},
        {14, "Resize"},
        {17, "Show"},
        {18, "Hide"},
        {19, "Close"},
        {24, "WindowActivate"},
        {25, "WindowDeactivate"},
        {27, "HideToParent"},
        {31, "Wheel"},
        {60, "DragEnter"},
        {61, "DragMove"},
        {62, "DragLeave"},
        {63, "Drop"},
        {64, "DragResponse"},
        {68, "ChildAdded"},
        {69, "ChildPolished"},
        {77, "UpdateRequest"},
        {127, "HoverEnter"},
        {128, "HoverLeave"},
        {129, "HoverMove"},
    };
    for (const Name& entry : kNames) {
        if (entry.type == type) return QString::fromLatin1(entry.name);
    }
    return QString::number(type);
}

// QString shares its data implicitly, so the characters are duplicated only once one of the copies
// is modified.
QString CopyText(QString text)
{
    return text;
}

// The application object must exist before this is called, since Qt derives the directory from it.
QString GetAppDirPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// Relative paths are resolved against the application directory, not the current working
// directory, so the result does not depend on where the program was started.
QString GetAbsolutePath(const QString& path)
{
    if (QFileInfo(path).isRelative()) return GetAppDirPath() + path;
    return path;
}

QStringList GetLocalFiles(const QMimeData* data)
{
    QStringList files;
    if (!data) return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        // A URL that is not a local file converts to an empty string and is left out, so the list
        // can be shorter than the dropped one.
        const QString file = url.toLocalFile();
        if (!file.isEmpty()) files.append(file);
    }
    return files;
}

// The path itself is the cache key, so a file changed on disk keeps its old picture while the
// entry lives. The cache is limited in size and may drop an entry, after which the file is read
// again.
QPixmap LoadPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) return pixmap;

    const QImage image(path);
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    // A failed load is not cached, so the next call tries the file again; the caller receives a
    // null pixmap.
    if (!pixmap.isNull()) QPixmapCache::insert(path, pixmap);
    return pixmap;
}

namespace {

// Takes the top-left corner of the circle's bounding square, not its centre.
QRegion CornerEllipse(int x, int y, int radius)
{
    return QRegion(QRect(x, y, 2 * radius, 2 * radius), QRegion::Ellipse);
}

}  // namespace

// Joins two strips into a cross that leaves the corner squares open, then fills those with
// circles. QRect::right() is the last pixel inside, hence the + 1: for a width of 100 from x = 0
// and radius 10, the right circles start at 80 and end at 99.
QRegion GetRoundRegion(const QRect& r, int radius)
{
    QRegion region(r.adjusted(radius, 0, -radius, 0));
    region += r.adjusted(0, radius, 0, -radius);
    region += CornerEllipse(r.left(), r.top(), radius);
    region += CornerEllipse(r.right() + 1 - 2 * radius, r.top(), radius);
    region += CornerEllipse(r.left(), r.bottom() + 1 - 2 * radius, radius);
    region += CornerEllipse(r.right() + 1 - 2 * radius, r.bottom() + 1 - 2 * radius, radius);
    return region;
}

// The first strip reaches the right edge at full height, which keeps both right corners square;
// only the left ones need circles.
QRegion GetLeftRoundRegion(const QRect& r, int radius)
{
    QRegion region(r.adjusted(radius, 0, 0, 0));
    region += r.adjusted(0, radius, 0, -radius);
    region += CornerEllipse(r.left(), r.top(), radius);
    region += CornerEllipse(r.left(), r.bottom() + 1 - 2 * radius, radius);
    return region;
}

// Mirror image of GetLeftRoundRegion: the full-height strip starts at the left edge and keeps the
// left corners square.
QRegion GetRightRoundRegion(const QRect& r, int radius)
{
    QRegion region(r.adjusted(0, 0, -radius, 0));
    region += r.adjusted(0, radius, 0, -radius);
    region += CornerEllipse(r.right() + 1 - 2 * radius, r.top(), radius);
    region += CornerEllipse(r.right() + 1 - 2 * radius, r.bottom() + 1 - 2 * radius, radius);
    return region;
}

// The first strip covers everything below the top radius rows, bottom corners included, and the
// second fills the top edge between the two circles.
QRegion GetTopRoundRegion(const QRect& r, int radius)
{
    QRegion region(r.adjusted(0, radius, 0, 0));
    region += r.adjusted(radius, 0, -radius, 0);
    region += CornerEllipse(r.left(), r.top(), radius);
    region += CornerEllipse(r.right() + 1 - 2 * radius, r.top(), radius);
    return region;
}

// A point inside any available area is returned as it is. Otherwise the nearest screen's reserved
// edge is found from which of its corners are still available, and one coordinate is pulled back
// to that edge, unless another screen's range continues beyond it.
QPoint KeepPointOnScreen(QPoint p)
{
    const QList<CScreenProvider::Screen> screens = CScreenProvider::Screens();
    if (screens.isEmpty()) return p;
    for (const CScreenProvider::Screen& screen : screens) {
        if (screen.available.contains(p)) return p;
    }

    // This number indexes the list fetched above, so both must use the same screen numbering.
    const int n = CScreenProvider::NearestScreenNumber(p);
    const QRect avail = screens.at(n).available;
    const QRect scr = screens.at(n).geometry;

    // Looks at the vertical range alone and ignores x, so a screen set diagonally also counts as
    // continuing the desktop.
    auto spansY = [&screens](int y) {
        for (const CScreenProvider::Screen& screen : screens) {
            if (screen.available.top() <= y && y <= screen.available.bottom()) return true;
        }
        return false;
    };
    auto spansX = [&screens](int x) {
        for (const CScreenProvider::Screen& screen : screens) {
            if (screen.available.left() <= x && x <= screen.available.right()) return true;
        }
        return false;
    };

    // Both top corners are available, as with a bar along the bottom. On a single 1920x1080 screen
    // with 40 reserved rows there, the point (500, 1060) becomes (500, 1039).
    if (avail.contains(scr.topLeft()) && avail.contains(scr.topRight())) {
        if (spansY(scr.bottom() + 1)) return p;
        return QPoint(p.x(), avail.bottom());
    }
    // Both left corners are available, as with a bar on the right side.
    if (avail.contains(scr.topLeft()) && avail.contains(scr.bottomLeft())) {
        if (spansX(scr.right() + 1)) return p;
        return QPoint(avail.right(), p.y());
    }
    // Both right corners are available, as with a bar on the left side.
    if (avail.contains(scr.topRight()) && avail.contains(scr.bottomRight())) {
        if (spansX(scr.left() - 1)) return p;
        return QPoint(avail.left(), p.y());
    }
    // Reached when none of those corner pairs is available, as with a bar along the top.
    if (spansY(scr.top() - 1)) return p;
    return QPoint(p.x(), avail.top());
}

// Shifts the rectangle without resizing it, against the full screen geometry including reserved
// areas. Only overhang on the right or bottom is corrected: at x = 1800 with width 300 on a
// 1920-wide screen starting at 0, it moves to 1620.
QRect FitRectToScreen(const QRect& rect, QWidget* window)
{
    Q_ASSERT_X(window != nullptr, "FitRectToScreen", "NULL != pWnd");
    Q_ASSERT_X(rect.isValid(), "FitRectToScreen", "rt.isValid()");
    // Asserts vanish in release builds, so bad input is also handled here by returning the
    // rectangle unchanged.
    if (!window || !rect.isValid()) return rect;

    const QRect screen = CScreenProvider::ScreenGeometry(CScreenProvider::ScreenNumberOf(window));
    QRect fitted = rect;
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    if (fitted.x() + fitted.width() > right) fitted.moveLeft(right - fitted.width());
    if (fitted.y() + fitted.height() > bottom) fitted.moveTop(bottom - fitted.height());
    return fitted;
}

QPoint DropDownPosition(const QWidget* anchor, const QSize& popupSize)
{
    const QRect edit(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QPoint pos = anchor->mapToGlobal(anchor->rect().bottomLeft());
    // The anchor's centre picks the screen, so an edit lying across two screens follows its
    // middle. Only when the centre is on no screen does the widget's own screen decide.
    int n = CScreenProvider::ScreenNumberAt(edit.center());
    if (n < 0) n = CScreenProvider::ScreenNumberOf(anchor);
    const QRect area = CScreenProvider::AvailableGeometry(n);
    if (area.isEmpty()) return pos;

    const int bottom = area.y() + area.height();
    const int right = area.x() + area.width();
    // With an area of 0 to 1040 and a 24-high anchor at y = 1000, pos.y() is 1023. A 200-high
    // pop-up would end at 1223, so it goes to 800 and ends just above the anchor.
    if (pos.y() + popupSize.height() > bottom) {
        // Above when it fits there, or when there is more room above than below.
        const int above = edit.top() - popupSize.height();
        if (above >= area.top() || edit.top() - area.top() > bottom - pos.y()) pos.setY(above);
    }
    // Inside the area; its top-left corner wins for a pop-up larger than the area.
    pos.setY(qMax(area.top(), qMin(pos.y(), bottom - popupSize.height())));
    pos.setX(qMax(area.left(), qMin(pos.x(), right - popupSize.width())));
    return pos;
}

// Both pointers must be valid. Moving comes before showing so that the pop-up does not first
// appear at its old place.
void ShowDropDown(QWidget* popup, const QWidget* anchor)
{
    // A pop-up not shown yet has its form's size: its layout gives the real one.
    popup->ensurePolished();
    if (popup->layout()) popup->layout()->activate();
    popup->move(DropDownPosition(anchor, popup->size()));
    popup->show();
}

// Meant for an edit's change events, which arrive once the new state is set; that is why the
// current state is read beside the event type. Unlocking the edit closes nothing, and a null popup
// is allowed.
void CloseDropDownOfLockedEdit(QWidget* popup, const QAbstractSpinBox* edit, const QEvent* event)
{
    const bool locked = (event->type() == QEvent::ReadOnlyChange && edit->isReadOnly()) ||
                        (event->type() == QEvent::EnabledChange && !edit->isEnabled());
    if (locked && popup && popup->isVisible()) popup->close();
}

// Fits the source into the box with its proportions kept, enlarging as well as shrinking. A source
// side below 1 yields the box itself, and either output pointer may be null.
void ScaleSizeToFit(int srcW, int srcH, int maxW, int maxH, int* outW, int* outH)
{
    int w = maxW;
    int h = maxH;
    if (srcW >= 1 && srcH >= 1) {
        // The width the source would have at full box height, computed in 64 bits so the product
        // cannot overflow. For 1920x1080 into 400x400 it is 711, so width limits and the result is
        // 400x225; 1080x1920 gives 225x400. Division truncates, so a very thin source can end with
        // a side of 0.
        const qint64 fitW = qint64(srcW) * maxH / srcH;
        if (maxW <= fitW) {
            w = maxW;
            h = int(qint64(srcH) * maxW / srcW);
        } else {
            w = int(fitW);
            h = maxH;
        }
    }
    if (outW) *outW = w;
    if (outH) *outH = h;
}

// Compares rows only, so indexes from different parents or columns can tie; an invalid index has
// row -1 and sorts first.
bool ModelIndexRowLessThan(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() < b.row();
}

// Rectangles with the same left edge count as equal, so keeping their order takes a stable sort.
bool RectXLessThan(const QRect& a, const QRect& b)
{
    return a.x() < b.x();
}

bool RectYLessThan(const QRect& a, const QRect& b)
{
    return a.y() < b.y();
}

}  // namespace PublicControlFunc
