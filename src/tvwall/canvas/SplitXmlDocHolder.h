// The one XML document that the split-layout document functions read and write.
#pragma once

class QDomDocument;

class SplitXmlDocHolder {
public:
    // Null until a document is loaded or created.
    static QDomDocument* Get();
    // Takes the document; the previous one is destroyed.
    static void Set(QDomDocument* pDocument);
};
