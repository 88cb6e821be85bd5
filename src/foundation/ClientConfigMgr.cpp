/*
 * Reads an XML settings file into a list of owned entries and derives the text codecs and the tool
 * name from it. Load fills the list, Find searches it by the fixed name of an index, and
 * GetLocalCodec turns the entry of index 0 into a codec choice. Before a successful Load the list
 * is empty, so lookups give null and the defaults apply.
 */
#include "foundation/ClientConfigMgr.h"
#include "foundation/LogCategory.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>
#include <QXmlStreamReader>

KORVANE_SINGLETON_INSTANTIATE(ClientConfigMgr)

ClientConfigMgr::ClientConfigMgr() : m_pCodec(QTextCodec::codecForName("System")), m_strToolName("ArdelApp.exe") {}

ClientConfigMgr::~ClientConfigMgr()
{
    // The list owns its entries, so pointers obtained from Find or GetEntries die with the
    // manager.
    qDeleteAll(m_lstEntries);
}

// Entries are added to those of earlier calls. With a repeated key Find keeps returning the first
// entry, while the tool name follows the last one read.
bool ClientConfigMgr::Load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcKorvane) << "No file to read...";
        return false;
    }

    static const QStringList kKnownKeys = {"Translator", "LogLevel", "VersionType", "DBToolName"};
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() == QLatin1String("Configs")) continue;

        auto* entry = new ClientConfig;
        const QString key = reader.name().toString();
        entry->SetKey(key);
        // Only the names in this list have a "Value" looked up; another element is stored with its
        // name and an empty value.
        if (kKnownKeys.contains(key)) {
            // The value is the text of the "Value" element met before its end.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isEndElement() && reader.name() == QLatin1String("Value")) break;
                if (reader.isStartElement() && reader.name() == QLatin1String("Value")) {
                    // readElementText() leaves the reader on the end of "Value", so the outer loop
                    // carries on behind it.
                    entry->SetValue(reader.readElementText());
                    if (key == QLatin1String("DBToolName")) m_strToolName = entry->GetValue();
                    break;
                }
            }
        }
        m_lstEntries.append(entry);
    }
    file.close();
    return true;
}

QString ClientConfigMgr::GetKeyName(int index)
{
    switch (index) {
        case 0:
            return QStringLiteral("Translator");
        case 1:
            return QStringLiteral("LogLevel");
        case 2:
            return QStringLiteral("VersionType");
        default:
            return QString();
    }
}

ClientConfig* ClientConfigMgr::Find(int index) const
{
    const QString key = GetKeyName(index);
    for (ClientConfig* entry : m_lstEntries) {
        if (entry->GetKey() == key) return entry;
    }
    return nullptr;
}

QTextCodec* ClientConfigMgr::GetCodec() const
{
    // "System" is the codec for the locale, which VISTREL_Init makes UTF-8.
    return m_pCodec ? m_pCodec : QTextCodec::codecForLocale();
}

QTextCodec* ClientConfigMgr::GetLocalCodec() const
{
    // A missing entry, an empty value and a text that is no number all count as 0 and so select
    // "GBK"; a value of "2" selects GetCodec().
    int setting = 0;
    if (ClientConfig* translator = Find(0)) {
        bool ok = false;
        setting = translator->GetValue().toInt(&ok, 10);
        if (!ok) setting = 0;
    }
    if (setting == 0 || setting == 1) return QTextCodec::codecForName("GBK");
    return GetCodec();
}
