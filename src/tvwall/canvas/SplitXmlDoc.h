// Functions over the split-layout XML document (SplitXmlDocHolder) and its elements. Every getter
// answers false on a null element.
#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QString>

namespace SplitXmlDoc {

// Parses the file into a new held document; false when it cannot be opened or parsed.
bool LoadFile(const QString& strFileName);
// LoadFile, then the document element.
bool LoadDocument(const QString& strFileName, QDomElement& root);

int ChildElementCount(const QDomElement& element);
// The index-th child that is an element, or a null element.
QDomElement ChildElementAt(const QDomElement& element, int iIndex);
// The first descendant element with that tag, or a null element.
QDomElement FirstElementByTag(const QDomElement& element, const QString& strTag);
QString NodeName(const QDomNode& node);

// The attribute's value (empty when missing); false when it is empty.
bool GetAttribute(const QDomElement& element, const QString& strName, QString& strValue);
bool GetAttributeInt(const QDomElement& element, const QString& strName, int& iValue);
bool GetAttributeDouble(const QDomElement& element, const QString& strName, double& dValue);
// The data of the first text child; false when there is none.
bool GetText(const QDomElement& element, QString& strText);
// The first text child as a decimal number; -1 and false when there is none.
bool GetTextInt(const QDomElement& element, int& iValue);
// Non-zero is true; false (and false) when there is none.
bool GetTextBool(const QDomElement& element, bool& bValue);
// -1.0 and false when there is none.
bool GetTextDouble(const QDomElement& element, double& dValue);

// A new held document with an XML declaration and a root element of that tag.
void CreateDocument(const QString& strRootTag, QDomElement& root);
// A null element when the parent is null.
QDomElement AppendChildElement(QDomElement& parent, const QString& strTag);
bool SetText(QDomElement& element, const QString& strText);
bool SetAttribute(QDomElement& element, const QString& strName, const QString& strValue);
// Writes the held document in the document's declared encoding; false when it cannot be written.
bool SaveFile(const QString& strFileName);

}  // namespace SplitXmlDoc
