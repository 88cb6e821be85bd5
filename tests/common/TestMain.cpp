// Test entry: a QApplication on the offscreen platform, then GoogleTest.
#include "ProcessReset.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>

#include <cstdio>

namespace {

// The reset after every case, once its fixture is gone.
class ResetAfterEachCase : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};

// Each case of the executable in a child process of its own, with the child's output; 1 when one failed.
int RunEachCaseInAChild(const QString& program)
{
    int passed = 0;
    int failed = 0;
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const QString name =
                QString::fromUtf8(suite->name()) + QLatin1Char('.') + QString::fromUtf8(suite->GetTestInfo(t)->name());
            if (name.contains(QLatin1String("DISABLED_"))) continue;
            std::fflush(stdout);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(program, {QStringLiteral("--gtest_filter=") + name});
            const bool ok =
                child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
            ++(ok ? passed : failed);
            if (!ok) std::printf("[  FAILED  ] %s (in its own process)\n", qPrintable(name));
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Run whole (no case named, nothing listed), such an executable runs each case as CTest does.
    if (EachCaseInItsOwnProcess() && !GTEST_FLAG_GET(list_tests) && GTEST_FLAG_GET(filter) == "*")
        return RunEachCaseInAChild(QCoreApplication::applicationFilePath());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachCase);
    return RUN_ALL_TESTS();
}
