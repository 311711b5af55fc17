#pragma once

#include <QList>
#include <QString>

namespace dornave::ui {

// A place the report files can go to: the root of a mounted volume.
struct Destination {
    QString root;  // the files go right here, not into a folder below it
    QString label; // what the list shows
    bool removable = false;
};

// The writable mounted volumes of real devices (and the root file system), removable ones first,
// each group in mount-path order.
QList<Destination> MountedDestinations();

} // namespace dornave::ui
