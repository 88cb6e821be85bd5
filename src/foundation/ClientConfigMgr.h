#pragma once

#include "foundation/CSingleton.h"
#include "foundation/ClientConfig.h"
#include "foundation/KorvaneExport.h"

#include <QList>
#include <QString>

class QTextCodec;

// The client's settings, and the codecs that convert device text.
class KORVANE_API ClientConfigMgr : public Korvane::CSingleton<ClientConfigMgr> {
public:
    ClientConfigMgr();
    ~ClientConfigMgr();

    // Reads a configuration file whose root is "Configs"; false when it cannot be opened.
    bool Load(const QString& fileName);

    // 0 "Translator", 1 "LogLevel", 2 "VersionType"; empty for any other index.
    static QString GetKeyName(int index);
    // The first entry whose key is GetKeyName(index), else null.
    ClientConfig* Find(int index) const;

    // The "System" codec.
    QTextCodec* GetCodec() const;
    // The codec of multi-byte device text: "GBK" unless the "Translator" setting is other than 0 or 1.
    QTextCodec* GetLocalCodec() const;

    const QString& GetToolName() const { return m_strToolName; }
    const QList<ClientConfig*>& GetEntries() const { return m_lstEntries; }

private:
    QList<ClientConfig*> m_lstEntries;
    QTextCodec* m_pCodec;
    QString m_strToolName;
};

KORVANE_SINGLETON_EXTERN(ClientConfigMgr)
