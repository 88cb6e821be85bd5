// Discovery reports come off the network: the window's callback checks and copies them on the library's
// thread, then the window lists, updates and removes their devices. Each input is a run of reports.
#include "management/QtTirox.h"

#include <Tirox.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Kept to the end of the process: Qt's own globals are gone by the time static destructors run.
QApplication* g_app = nullptr;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(*argc, *argv);
    qInstallMessageHandler(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte picks the window's filter mode; the rest is cut into whole reports.
    const int filterMode = data[0] % 7;
    ++data;
    --size;
    auto window = std::make_unique<QtTirox>(std::vector<std::string>{"DS-0001"}, filterMode);
    for (size_t offset = 0; offset + sizeof(TIROX_DEVICE_REPORT) <= size && offset < 16 * sizeof(TIROX_DEVICE_REPORT);
         offset += sizeof(TIROX_DEVICE_REPORT)) {
        TIROX_DEVICE_REPORT report;
        std::memcpy(&report, data + offset, sizeof(report));
        QtTirox::OnDeviceFound(&report, nullptr);
    }
    // The queued reports reach the window's slots.
    QCoreApplication::processEvents();
    (void)window->GetDeviceList();
    return 0;
}
