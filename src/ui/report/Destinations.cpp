#include "ui/report/Destinations.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace dornave::ui {

namespace {

// The kernel marks USB sticks, card readers and the like as removable; a partition answers for
// its disk. Volumes mounted by the desktop under /media count as removable too.
bool IsRemovable(const QStorageInfo& volume) {
    const QString root = volume.rootPath();
    if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")))
        return true;
    const QString device = QFileInfo(QString::fromLocal8Bit(volume.device())).fileName();
    if (device.isEmpty())
        return false;
    for (const QString& flag : {QStringLiteral("/sys/class/block/%1/removable").arg(device),
                                QStringLiteral("/sys/class/block/%1/../removable").arg(device)}) {
        QFile file(flag);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

QList<Destination> MountedDestinations() {
    QList<Destination> list;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool device = volume.device().startsWith("/dev/");
        // Files bound into a container show up as volumes too.
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly() ||
            (!device && !volume.isRoot()) || !QFileInfo(volume.rootPath()).isDir())
            continue;
        const QString name = volume.displayName();
        const QString root = volume.rootPath();
        list.append({root, name == root ? root : QStringLiteral("%1 (%2)").arg(root, name),
                     IsRemovable(volume)});
    }
    std::stable_sort(list.begin(), list.end(), [](const Destination& a, const Destination& b) {
        if (a.removable != b.removable)
            return a.removable;
        return a.root < b.root;
    });
    return list;
}

} // namespace dornave::ui
