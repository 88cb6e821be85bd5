#include "tvwall/canvas/SplitXmlDocHolder.h"

#include <QDomDocument>

#include <memory>

namespace {

// Destroyed when the library is unloaded.
std::unique_ptr<QDomDocument> g_document;

}  // namespace

QDomDocument* SplitXmlDocHolder::Get()
{
    return g_document.get();
}

void SplitXmlDocHolder::Set(QDomDocument* pDocument)
{
    g_document.reset(pDocument);
}
