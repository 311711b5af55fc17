/*
 * Opens the real folder chooser, gathers the texts it displays and checks that no English word is
 * left among them. The chooser blocks until it is closed, so the inspection runs from a timer
 * inside the dialog's own event loop and ends by rejecting the dialog.
 */
#include "ui/common/FileDialogs.h"

#include "ui/support/UiTest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

class FileDialogsTest : public UiTest {};

// Every text a user reads in the dialog: its labels, buttons, lists and the columns of its
// file list with the kind of each entry.
QStringList Texts(QFileDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    // Tool tips are read too, because the navigation buttons show an icon instead of a text.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text() << button->toolTip();
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        if (list->isVisible())
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
    // The column titles are data of the file model and not labels, so they are asked from it
    // directly.
    const auto* model = dialog.findChild<QFileSystemModel*>();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    texts.removeAll(QString());
    return texts;
}

TEST_F(FileDialogsTest, FolderChooserShowsNoEnglish) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("alma")));
    // Queued before the dialog exists and run once its event loop starts. dir can be captured by
    // reference because the chooser call below does not return until the dialog closes.
    QTimer::singleShot(0, [&dir] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->setDirectory(dir.path());
        const auto* model = dialog->findChild<QFileSystemModel*>();
        QModelIndex alma;
        // QFileSystemModel reads folders in the background, so the index is looked up again on
        // every try until the entry has a kind. Column 2 holds the kind.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            alma = model->index(dir.filePath(QStringLiteral("alma")), 2);
            return alma.isValid() && !alma.data().toString().isEmpty();
        }));
        EXPECT_EQ(alma.data().toString(), "Mappa");
        const QStringList texts = Texts(*dialog);
        for (const char* english : {"Folder", "File", "Name", "Size", "Type", "Date", "Look in",
                                    "Cancel", "Choose", "Open", "Directory", "Back", "Forward",
                                    "Parent", "Create", "List View", "Detail View"})
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(QLatin1String(english))) << qPrintable(text);
        // Ends the modal loop; a rejected chooser returns an empty path, which the last check
        // expects.
        dialog->reject();
    });
    EXPECT_TRUE(ChooseExistingFolder(nullptr, QStringLiteral("Mappa választása")).isEmpty());
}

} // namespace
