#include "remoteconfig/DeviceTextField.h"

#include "foundation/ClientConfigMgr.h"
#include "widgets/PublicControlFunc.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <string>

namespace DeviceTextField {

QString Read(const char* field, size_t width)
{
    const std::string text(field, strnlen(field, width));
    return PublicControlFunc::MultiByteToQString(text.c_str(), false);
}

size_t CutAtCharBoundary(const char* text, size_t length, size_t max)
{
    if (length <= max) return length;
    ClientConfigMgr* config = Korvane::CSingleton<ClientConfigMgr>::GetInstance();
    QTextCodec* codec = config ? config->GetCodec() : nullptr;
    if (!codec) codec = QTextCodec::codecForName("UTF-8");
    for (size_t cut = max; cut > 0; --cut) {
        // A cut inside a character does not decode back to the same bytes.
        const QByteArray prefix(text, static_cast<int>(cut));
        if (codec->fromUnicode(codec->toUnicode(prefix)) == prefix) return cut;
    }
    return 0;
}

namespace {

// The field already holds these bytes as its text.
bool HoldsText(const char* field, size_t width, const char* bytes, size_t length)
{
    return strnlen(field, width) == length && std::memcmp(field, bytes, length) == 0;
}

}  // namespace

void Write(char* field, size_t width, const QString& text)
{
    // An unchanged text keeps its bytes: those the codec cannot show and those behind the terminator.
    if (Read(field, width) == text) return;
    const std::string bytes = PublicControlFunc::QStringToMultiByte(text, false);
    const size_t length = CutAtCharBoundary(bytes.data(), bytes.size(), width);
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), length);
}

void WriteLatin1(char* field, size_t width, const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const size_t length = std::min(width, static_cast<size_t>(bytes.size()));
    if (HoldsText(field, width, bytes.constData(), length)) return;
    std::memset(field, 0, width);
    std::memcpy(field, bytes.constData(), length);
}

}  // namespace DeviceTextField
