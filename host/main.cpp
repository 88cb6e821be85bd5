// Demo host: loads the module as a host application does, serves it a
// sample catalogue and shows its three frames in tabs.
#include "HostDatabases.h"
#include "ModuleLoader.h"
#include "SampleCatalogue.h"

#include <vistrel/CBaseFrame.h>

#include <BrontelControl.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <string>

namespace {

// Returns the exit code 1 so that main can report and leave in a single return statement.
int Fail(const QString& message)
{
    QTextStream(stderr) << "vistrel-host: " << message << Qt::endl;
    return 1;
}

}  // namespace

// Works in a fixed order: options, device file, databases, module, frames, event loop, shutdown.
// The early failures all return before the worker thread starts, so none of them leaves it
// running.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the video-wall module's frames."));
    parser.addHelpOption();
    QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("Language: en or zh."), QStringLiteral("lang"),
                                  QStringLiteral("en"));
    QCommandLineOption shotsOption(QStringLiteral("screenshots"),
                                   QStringLiteral("Write a screenshot of each frame into <dir> and quit."),
                                   QStringLiteral("dir"));
    QCommandLineOption moduleOption(QStringLiteral("module"), QStringLiteral("Path of libVistrel.so."),
                                    QStringLiteral("path"),
                                    QApplication::applicationDirPath() + QStringLiteral("/libVistrel.so"));
    QCommandLineOption devicesOption(QStringLiteral("devices"), QStringLiteral("Device file of the simulated devices."),
                                     QStringLiteral("path"),
                                     QApplication::applicationDirPath() + QStringLiteral("/devices/demo-devices.json"));
    parser.addOption(langOption);
    parser.addOption(devicesOption);
    parser.addOption(shotsOption);
    parser.addOption(moduleOption);
    // Handles --help and unknown options itself by ending the process.
    parser.process(app);

    const QString appDir = QApplication::applicationDirPath();
    // Where the module keeps its data: the application directory unless VISTREL_DATA_DIR names another.
    const QString dataDir =
        qEnvironmentVariableIsEmpty("VISTREL_DATA_DIR") ? appDir : qEnvironmentVariable("VISTREL_DATA_DIR");

    const QString devicePath = parser.value(devicesOption);
    QFile deviceFile(devicePath);
    if (!deviceFile.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read the device file %1").arg(devicePath));
    const std::string deviceText = deviceFile.readAll().toStdString();
    BrontelDeviceSet deviceSet;
    std::string deviceError;
    // The same text is read twice: the first call fills deviceSet, which the seeding below needs,
    // and the second loads it for the control library. The second runs only when the first
    // succeeds, so deviceError tells of the call that failed.
    if (!BrontelControl_ParseDeviceText(deviceText, deviceSet, &deviceError) ||
        !BrontelControl_LoadDeviceText(deviceText, &deviceError)) {
        return Fail(
            QStringLiteral("cannot load the device file %1: %2").arg(devicePath, QString::fromStdString(deviceError)));
    }

    QString error;
    // Databases without a wall get the sample wall of the demo devices.
    if (!HostDatabases::PrepareDemoData(dataDir, appDir + QStringLiteral("/schema"), deviceSet, &error))
        return Fail(error);

    ModuleLoader module;
    // Missing names mean that the library was loaded but lacks exports; an empty list means that
    // loading itself failed, and QLibrary has the reason.
    if (!module.Load(parser.value(moduleOption))) {
        if (!module.Missing().isEmpty()) return Fail(QStringLiteral("missing exports: ") + module.Missing().join(", "));
        return Fail(module.ErrorString());
    }

    module.Init();
    module.SetTranslator(parser.value(langOption) == QLatin1String("zh") ? 1 : 0);
    // The callbacks are registered before the frames are created, so the catalogue can already be
    // queried while they are built.
    SampleCatalogue::Install(module);

    auto* tvWall = static_cast<CBaseFrame*>(module.CreateTvWall());
    auto* devices = static_cast<CBaseFrame*>(module.CreateDeviceManage());
    auto* screens = static_cast<CBaseFrame*>(module.CreateScreens());
    if (!tvWall || !devices || !screens) return Fail(QStringLiteral("the module built no frames"));

    // The rights are set before the loop below has each frame apply them.
    module.SetTvWallRight(true);
    module.SetDecoderManageRight(true);
    module.SetScreensRight(true);
    module.SupportScreenCtrl(true);
    module.StartDecoderPatrol();
    // The sample streams come on line one by one, told from a worker thread as a host would.
    SampleCatalogue::StartStreamWorker(300);

    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    for (CBaseFrame* frame : {tvWall, devices, screens}) {
        frame->ApplyManageRight();
        const int type = frame->GetFrameType();
        const QString title = type == 6    ? QObject::tr("TV Wall")
                              : type == 13 ? QObject::tr("Device Management")
                                           : QObject::tr("Screen Management");
        // addTab makes the tab widget an ancestor of the frame, so the window would delete the
        // frames with it; the loop at the end detaches them first. That loop counts down because
        // detaching a page removes it from the tabs and shifts those after it.
        tabs->addTab(frame, title);
    }
    window.setCentralWidget(tabs);
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Vistrel demo host"));
    window.show();

    int rc = 0;
    if (parser.isSet(shotsOption)) {
        const QDir dir(parser.value(shotsOption));
        QDir().mkpath(dir.absolutePath());
        // dir is captured by copy since its block ends before the timer fires; the rest is
        // captured by reference and lives until exec returns.
        QTimer::singleShot(200, &app, [&, dir] {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Lets the newly chosen page lay out and paint before it is grabbed.
                QApplication::processEvents();
                const QString name = tabs->widget(i)->metaObject()->className();
                const QString path = dir.absoluteFilePath(name + QStringLiteral(".png"));
                if (window.grab().save(path)) {
                    QTextStream(stdout) << "screenshot " << path << Qt::endl;
                } else {
                    // One failed save makes the exit code 1, yet the remaining tabs are still
                    // tried.
                    rc = 1;
                }
            }
            app.quit();
        });
    }
    const int loopRc = app.exec();
    // The worker notifies observers from its own thread, so it is joined before the module is
    // released.
    SampleCatalogue::StopStreamWorker();
    module.Release();
    // The frames belong to the module and live until the process ends.
    for (int i = tabs->count() - 1; i >= 0; --i)
        tabs->widget(i)->setParent(nullptr);
    // A failed screenshot takes precedence over the event loop's own result.
    return rc ? rc : loopRc;
}
