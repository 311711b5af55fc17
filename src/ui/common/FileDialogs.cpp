/*
 * Runs modal file dialogs that share one icon provider, which replaces the words shown for drives
 * and folders. Both public functions set up a dialog on the stack and hand it to a common helper
 * that shows it and returns the first selected path.
 */
#include "ui/common/FileDialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

namespace dornave::ui {

namespace {

class HungarianKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        // A root is a directory as well, so it has to be tested first.
        if (info.isRoot())
            return QStringLiteral("Meghajtó");
        if (info.isDir())
            return QStringLiteral("Mappa");
        return QFileIconProvider::type(info);
    }
};

QString Choose(QFileDialog& dialog) {
    // Outlives every dialog and the file-system model behind it.
    static HungarianKinds kinds;
    dialog.setIconProvider(&kinds);
    // A cancelled dialog, like an empty selection, gives a null text.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString ChooseExistingFolder(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Choose(dialog);
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter, const QString& selected) {
    QFileDialog dialog(parent, title, folder, filter);
    if (!selected.isEmpty())
        dialog.selectNameFilter(selected);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return Choose(dialog);
}

} // namespace dornave::ui
