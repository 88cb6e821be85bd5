#include "module/ModuleStartup.h"

#include "data/CDeviceRowsPreload.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "foundation/ClientConfigMgr.h"
#include "foundation/db/CSQLite3ReadScope.h"
#include "foundation/db/Databases.h"
#include "module/ModuleWiring.h"
#include "tvwall/trees/ModelManager.h"

#include <Brontel.h>

#include <QCoreApplication>
#include <QDir>
#include <QTextCodec>

namespace {

QStringList g_steps;

}  // namespace

void ModuleStartup::ApplyInitSteps()
{
    QCoreApplication::addLibraryPath(
        QStringLiteral("%1%2plugins").arg(QCoreApplication::applicationDirPath(), QStringLiteral("/")));
    Korvane::CSingleton<ClientConfigMgr>::GetInstance();
    // Qt 6 keeps C strings and translations in UTF-8 already; only the locale codec is a setting.
    if (QTextCodec* utf8 = QTextCodec::codecForName("UTF-8")) QTextCodec::setCodecForLocale(utf8);
}

QString ModuleStartup::DataDirectory()
{
    const QString overridden = qEnvironmentVariable("VISTREL_DATA_DIR");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden) + QLatin1Char('/');
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void ModuleStartup::Step(const char* name)
{
    g_steps.append(QString::fromLatin1(name));
}

bool ModuleStartup::Run()
{
    g_steps.clear();

    Step("DataDirectory");
    // Both databases open under it on first use.
    Korvane::SetDataDir(DataDirectory().toLocal8Bit().toStdString());
    Step("InitSteps");
    ApplyInitSteps();

    Step("DeviceSdk");
    BRONTEL_Init();

    {
        // The load reads thousands of small row sets: one read transaction for all of them, and
        // one read of each table that is read once per device.
        Korvane::CSQLite3ReadScope readScope(Korvane::GetResourceSysDB());
        CDeviceRowsPreload preload;
        // Matrices of domain 0, then decoders and screen servers, then wall screens.
        Step("Matrices");
        CMatrixManage::GetInstance()->LoadAll();
        Step("Decoders");
        // The layers below reach the ones above through what the wiring installs.
        ModuleWiring::Install();
        Korvane::CDecoderMgr::GetInstance()->Init();
        Step("WallScreens");
        CScreenBackGroundMgr::GetInstance()->Load();
        // The item-model registry of the TV wall is created here.
        Step("ModelRegistry");
        ModelManager::GetInstance();
    }
    Step("MatrixLogins");
    CMatrixManage::GetInstance()->LoginAll();
    return true;
}

bool ModuleStartup::Release()
{
    g_steps.clear();
    Step("Decoders");
    Korvane::CDecoderMgr::GetInstance()->Release();
    Step("WallScreens");
    CScreenBackGroundMgr::GetInstance()->Clear();
    Step("Matrices");
    CMatrixManage::GetInstance()->Clear();
    Step("DeviceSdk");
    BRONTEL_Cleanup();
    // Until the next start-up the layers below find nothing above them.
    ModuleWiring::Remove();
    return true;
}

const QStringList& ModuleStartup::StepsRun()
{
    return g_steps;
}
