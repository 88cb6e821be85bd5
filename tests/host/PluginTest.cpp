// Qt's plug-in loader loads the module and its designer interface answers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// Loads the library from the executable's directory in two ways. QPluginLoader gives the plug-in
// object, whose designer interface is questioned and then used to create a widget; QLibrary gives
// the raw entry functions, which are called directly. The path is built on each call because
// applicationDirPath needs the application object to exist.
QString ModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so");
}

}  // namespace

TEST(Plugin, LoaderLoadsTheModuleAndItsDesignerInterface)
{
    QPluginLoader loader(ModulePath());
    // Loads the library if necessary; a null result leaves the reason in errorString.
    QObject* instance = loader.instance();
    ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
    EXPECT_STREQ(instance->metaObject()->className(), "VistrelPlugin");

    // The cast succeeds only if the object's class declares the interface to Qt's meta-object
    // system, not merely by inheriting from it.
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), QStringLiteral("Vistrel"));
    EXPECT_EQ(plugin->group(), QStringLiteral("My Plugins"));
    EXPECT_TRUE(plugin->toolTip().isEmpty());
    EXPECT_TRUE(plugin->whatsThis().isEmpty());
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("vistrel.h"));
    EXPECT_TRUE(plugin->icon().isNull());
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->codeTemplate().isEmpty());
    // Compared character by character, so a change of indentation or a lost final newline fails as
    // well.
    EXPECT_EQ(plugin->domXml(), QStringLiteral("<widget class=\"Vistrel\" name=\"vistrel\">\n"
                                               " <property name=\"geometry\">\n"
                                               "  <rect>\n"
                                               "   <x>0</x>\n"
                                               "   <y>0</y>\n"
                                               "   <width>100</width>\n"
                                               "   <height>100</height>\n"
                                               "  </rect>\n"
                                               " </property>\n"
                                               "</widget>\n"));

    EXPECT_FALSE(plugin->isInitialized());
    // Called twice and without a form editor: the plug-in has to accept a null editor and a
    // repeated call.
    plugin->initialize(nullptr);
    plugin->initialize(nullptr);
    EXPECT_TRUE(plugin->isInitialized());

    // Owns the created widget, which is deleted with it at the end of the test.
    QWidget parent;
    QWidget* widget = plugin->createWidget(&parent);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "Vistrel");
    EXPECT_EQ(widget->parentWidget(), &parent);
}

TEST(Plugin, EntryFunctionsAnswerAsQtExpects)
{
    QLibrary library(ModulePath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    using Instance = QObject* (*)();
    using Verification = const char* (*)();
    // resolve returns an untyped function pointer, so these types have to match the real
    // signatures; the compiler cannot check them.
    auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    auto verification = reinterpret_cast<Verification>(library.resolve("qt_plugin_query_verification_data"));
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(verification, nullptr);

    QObject* first = instance();
    // While the object lives, repeated calls return the same one.
    EXPECT_EQ(instance(), first);
    EXPECT_STREQ(verification(),
                 "pattern=QT_PLUGIN_VERIFICATION_DATA\nversion=4.7.3\ndebug=true\n"
                 "buildkey=Windows msvc debug full-config");

    // After the object is deleted the next call makes a new one.
    delete first;
    QObject* second = instance();
    // Not compared with first: a new object may be given the address of the deleted one, so equal
    // pointers would prove nothing.
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->metaObject()->className(), "VistrelPlugin");
}
