/*
 * Describes the Vistrel widget to Qt Designer and creates instances on request, keeping no state
 * besides the flag that initialize sets.
 */
#include "module/VistrelPlugin.h"

#include "module/Vistrel.h"

#include <vistrel/VistrelExport.h>

#include <QIcon>

VistrelPlugin::VistrelPlugin(QObject* parent) : QObject(parent), m_bInitialized(false) {}

QString VistrelPlugin::name() const
{
    return QStringLiteral("Vistrel");
}

QString VistrelPlugin::group() const
{
    return QStringLiteral("My Plugins");
}

QString VistrelPlugin::toolTip() const
{
    return QString();
}

QString VistrelPlugin::whatsThis() const
{
    return QString();
}

QString VistrelPlugin::includeFile() const
{
    return QStringLiteral("vistrel.h");
}

QIcon VistrelPlugin::icon() const
{
    return QIcon();
}

bool VistrelPlugin::isContainer() const
{
    return false;
}

// The plug-in keeps no pointer to the widget it hands out.
QWidget* VistrelPlugin::createWidget(QWidget* parent)
{
    return new Vistrel(parent);
}

bool VistrelPlugin::isInitialized() const
{
    return m_bInitialized;
}

void VistrelPlugin::initialize(QDesignerFormEditorInterface*)
{
    if (m_bInitialized) return;
    m_bInitialized = true;
}

// The class attribute has to match name(), since Designer ties the description to the plug-in by
// it. A newly dropped widget starts as 100 by 100 at the origin.
QString VistrelPlugin::domXml() const
{
    return QStringLiteral(
        "<widget class=\"Vistrel\" name=\"vistrel\">\n"
        " <property name=\"geometry\">\n"
        "  <rect>\n"
        "   <x>0</x>\n"
        "   <y>0</y>\n"
        "   <width>100</width>\n"
        "   <height>100</height>\n"
        "  </rect>\n"
        " </property>\n"
        "</widget>\n");
}

// The adjacent strings form one literal with static storage, so the caller must not free the
// result.
VISTREL_EXPORT const char* qt_plugin_query_verification_data()
{
    return "pattern=QT_PLUGIN_VERIFICATION_DATA\n"
           "version=4.7.3\n"
           "debug=true\n"
           "buildkey=Windows msvc debug full-config";
}
