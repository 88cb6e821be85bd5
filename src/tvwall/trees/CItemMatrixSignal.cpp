/*
 * Builds a read-only row for one matrix input, which, unlike the big screen rows, makes its own
 * text from the index.
 */
#include "tvwall/trees/CItemMatrixSignal.h"

#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/ItemRoles.h"

#include <QCoreApplication>

CItemMatrixSignal::CItemMatrixSignal(int iSignalIndex) : m_iSignalIndex(iSignalIndex)
{
    setData(int(enumKind), ItemRoles::KindRole);
    setEditable(false);
    setIcon(CStreamTreeIcons::Online());
    // The index counts from 0 and the label from 1: index 0 reads "Matrix Signal-1" when
    // untranslated. The translation is looked up under the named context, so that name must match
    // the translation files.
    const QString text = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::translate("CTvwallStreamModelEx", "Matrix Signal"))
                             .arg(iSignalIndex + 1);
    setText(text);
    setToolTip(text);
}

CItemMatrixSignal::~CItemMatrixSignal() = default;
