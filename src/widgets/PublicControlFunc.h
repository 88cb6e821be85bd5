#pragma once

#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <string>

class QAbstractSpinBox;
class QEvent;
class QMimeData;
class QTextCodec;
class QWidget;

// Shared free functions of the widget kit: device text conversions, address and
// name checks, formatting, paths and geometry. GUI thread only.
namespace PublicControlFunc {

// Device text <-> QString through the client's codecs: the local codec when
// useLocalCodec is true, else the "System" codec.
QString MultiByteToQString(const char* text, bool useLocalCodec = false);
// The codec those conversions use now; null: UTF-8.
QTextCodec* TextCodec(bool useLocalCodec = false);
std::string QStringToMultiByte(const QString& text, bool useLocalCodec = false);
QByteArray QStringToByteArray(const QString& text, bool useLocalCodec = false);

bool IsValidIPv4Address(const QString& text);
bool CheckIPv4Parts(const QString& text);
bool IsValidIPv6Address(const QString& text);
bool IsValidSubnetMask(const QString& text);
bool IsMulticastAddress(const QString& text);
bool IsValidMacAddress(const QString& text);
// False when the text holds one of ' \ / : * ? " < > |
bool IsValidName(const QString& text);
// As IsValidName, but the apostrophe is allowed.
bool IsValidFileName(const QString& text);
// True when the text holds a GBK double-byte character.
bool ContainsDoubleByteChar(const char* text);
bool IsValidMonthDay(int month, int day);

QString FormatByteSize(quint64 bytes);
QString PadIPv4Octets(const QString& address);
QString QuoteText(const QString& text);
QString EventTypeName(int type);
QString CopyText(QString text);

// The application directory followed by "/".
QString GetAppDirPath();
QString GetAbsolutePath(const QString& path);
QStringList GetLocalFiles(const QMimeData* data);
// The image at path, loaded once per process through the pixmap cache.
QPixmap LoadPixmap(const QString& path);

QRegion GetRoundRegion(const QRect& r, int radius);
QRegion GetLeftRoundRegion(const QRect& r, int radius);
QRegion GetRightRoundRegion(const QRect& r, int radius);
QRegion GetTopRoundRegion(const QRect& r, int radius);
// Keeps a global point on the usable desktop (screens from CScreenProvider).
QPoint KeepPointOnScreen(QPoint globalPos);
QRect FitRectToScreen(const QRect& rect, QWidget* window);
// Top-left corner of a pop-up of the given size dropped down from anchor: at the anchor's
// bottom-left corner, above the anchor when there is no room below, and always inside the
// available area of the anchor's screen (screens from CScreenProvider).
QPoint DropDownPosition(const QWidget* anchor, const QSize& popupSize);
// Moves the pop-up window to its DropDownPosition at the size it shows with, and shows it.
void ShowDropDown(QWidget* popup, const QWidget* anchor);
// Closes the edit's open drop-down when the event made the edit read-only or disabled: the pop-up
// would still hand a value back, and a disabled one takes no click or key to close it.
void CloseDropDownOfLockedEdit(QWidget* popup, const QAbstractSpinBox* edit, const QEvent* event);
void ScaleSizeToFit(int srcW, int srcH, int maxW, int maxH, int* outW, int* outH);

bool ModelIndexRowLessThan(const QModelIndex& a, const QModelIndex& b);
bool RectXLessThan(const QRect& a, const QRect& b);
bool RectYLessThan(const QRect& a, const QRect& b);

}  // namespace PublicControlFunc
