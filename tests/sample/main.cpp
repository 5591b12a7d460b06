// Puts a database with some months of sample pearls, up to today, into a data folder that has none.

#include "database/Schema.h"
#include "support/Device.h"
#include "support/SampleData.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: solvane-sample DATA_DIR\n", stderr);
        return EXIT_FAILURE;
    }
    Device device({.now = QDateTime::currentDateTime()});
    addSampleData(device);
    device.stop();

    const StorageFolders target(QCoreApplication::arguments().at(1));
    const bool copied = target.prepare() && QFile::copy(device.path(Schema::FILE_NAME), target.file(Schema::FILE_NAME));
    return copied ? EXIT_SUCCESS : EXIT_FAILURE;
}
