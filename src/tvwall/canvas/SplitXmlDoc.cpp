/*
 * Reads, builds and writes an XML tree through one document shared by the process. LoadFile and
 * CreateDocument put a new document into SplitXmlDocHolder and thereby destroy the previous one.
 * The getters work on the element they are given, whereas AppendChildElement, SetText and SaveFile
 * also need the held document. Elements passed to them should therefore come from the document
 * held now, not from one replaced since. The holder has no lock, so calls from several threads
 * need outside ordering.
 */
#include "tvwall/canvas/SplitXmlDoc.h"

#include "tvwall/canvas/SplitXmlDocHolder.h"

#include <QDomDocument>
#include <QDomText>
#include <QFile>
#include <QTextCodec>

namespace SplitXmlDoc {

namespace {

// The first child node that is text (CDATA included).
QDomText FirstTextChild(const QDomElement& element)
{
    // Comments and child elements are passed over. When a child element splits the text, just the
    // piece before it is found.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) return node.toText();
    }
    return QDomText();
}

// Used both for the declaration in CreateDocument and for the bytes in SaveFile; the two have to
// agree or a reader would decode the file wrongly.
const char* const kEncoding = "GB2312";

}  // namespace

bool LoadFile(const QString& strFileName)
{
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // Parsed before it is handed over, so a failed load leaves the held document in place. After
    // Set the holder owns it, hence the delete on the failure path alone.
    auto* document = new QDomDocument;
    if (!document->setContent(&file)) {
        delete document;
        return false;
    }
    SplitXmlDocHolder::Set(document);
    return true;
}

bool LoadDocument(const QString& strFileName, QDomElement& root)
{
    if (!LoadFile(strFileName)) return false;
    // Get cannot be null here, because LoadFile has just set a document. On failure root is left
    // untouched.
    root = SplitXmlDocHolder::Get()->documentElement();
    return true;
}

// Counts direct children that are elements, without text and comments; a null element gives 0.
int ChildElementCount(const QDomElement& element)
{
    int count = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

// Walks from the first child on each call, so visiting a long list by index costs quadratic time.
// Index 2 returns the third child element; one past the end returns a null element.
QDomElement ChildElementAt(const QDomElement& element, int iIndex)
{
    if (iIndex < 0) return QDomElement();
    int index = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (index++ == iIndex) return child;
    }
    return QDomElement();
}

QDomElement FirstElementByTag(const QDomElement& element, const QString& strTag)
{
    if (element.isNull()) return QDomElement();
    // The search goes depth first through the whole subtree, so a match nested in an earlier child
    // wins over a later direct child.
    const QDomNodeList found = element.elementsByTagName(strTag);
    return found.isEmpty() ? QDomElement() : found.at(0).toElement();
}

QString NodeName(const QDomNode& node)
{
    return node.isNull() ? QString() : node.nodeName();
}

// A missing attribute and an empty one both answer false. On a null element strValue keeps its old
// content.
bool GetAttribute(const QDomElement& element, const QString& strName, QString& strValue)
{
    if (element.isNull()) return false;
    strValue = element.attribute(strName);
    return !strValue.isEmpty();
}

// On false iValue stays as the caller set it, unlike GetTextInt, which writes -1. Text that is not
// a number still answers true, with the value 0.
bool GetAttributeInt(const QDomElement& element, const QString& strName, int& iValue)
{
    QString value;
    if (!GetAttribute(element, strName, value)) return false;
    iValue = value.toInt();
    return true;
}

bool GetAttributeDouble(const QDomElement& element, const QString& strName, double& dValue)
{
    QString value;
    if (!GetAttribute(element, strName, value)) return false;
    dValue = value.toDouble();
    return true;
}

bool GetText(const QDomElement& element, QString& strText)
{
    // Cleared first, so no failure path leaves the caller's old text behind.
    strText.clear();
    if (element.isNull()) return false;
    const QDomText text = FirstTextChild(element);
    if (text.isNull()) return false;
    strText = text.data();
    return true;
}

// White space around the number is trimmed, so a value on its own line reads correctly. Text that
// is not a number gives 0 and true; the return value, not -1, tells a missing text from a stored
// -1.
bool GetTextInt(const QDomElement& element, int& iValue)
{
    QString text;
    if (!GetText(element, text)) {
        iValue = -1;
        return false;
    }
    iValue = text.trimmed().toInt();
    return true;
}

bool GetTextBool(const QDomElement& element, bool& bValue)
{
    QString text;
    if (!GetText(element, text)) {
        bValue = false;
        return false;
    }
    // The text has to be a number: "1" and "2" give true, but the word "true" converts to 0 and
    // gives false.
    bValue = text.trimmed().toInt() != 0;
    return true;
}

bool GetTextDouble(const QDomElement& element, double& dValue)
{
    QString text;
    if (!GetText(element, text)) {
        dValue = -1.0;
        return false;
    }
    dValue = text.trimmed().toDouble();
    return true;
}

void CreateDocument(const QString& strRootTag, QDomElement& root)
{
    auto* document = new QDomDocument;
    // Appended before the root, since XML allows the declaration only at the very start.
    document->appendChild(
        document->createProcessingInstruction("xml", QString("version=\"1.0\" encoding=\"%1\"").arg(kEncoding)));
    root = document->createElement(strRootTag);
    document->appendChild(root);
    // Ownership passes to the holder; root remains a handle into the same tree.
    SplitXmlDocHolder::Set(document);
}

QDomElement AppendChildElement(QDomElement& parent, const QString& strTag)
{
    QDomDocument* document = SplitXmlDocHolder::Get();
    if (parent.isNull() || !document) return QDomElement();
    QDomElement child = document->createElement(strTag);
    // The handle shares its node with the document, so the held tree itself grows.
    parent.appendChild(child);
    return child;
}

bool SetText(QDomElement& element, const QString& strText)
{
    QDomDocument* document = SplitXmlDocHolder::Get();
    if (element.isNull() || !document) return false;
    // Replaces the first text node and leaves further ones alone; an element without text gets a
    // new node after its existing children.
    QDomText text = FirstTextChild(element);
    if (!text.isNull()) {
        text.setData(strText);
    } else {
        element.appendChild(document->createTextNode(strText));
    }
    return true;
}

bool SetAttribute(QDomElement& element, const QString& strName, const QString& strValue)
{
    if (element.isNull()) return false;
    element.setAttribute(strName, strValue);
    return true;
}

bool SaveFile(const QString& strFileName)
{
    QDomDocument* document = SplitXmlDocHolder::Get();
    if (!document) return false;
    QFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // An indent of 0 keeps the line breaks but leaves out the leading spaces.
    const QString text = document->toString(0);
    QTextCodec* codec = QTextCodec::codecForName(kEncoding);
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toUtf8();
    // A short write counts as a failure.
    return file.write(bytes) == bytes.size();
}

}  // namespace SplitXmlDoc
