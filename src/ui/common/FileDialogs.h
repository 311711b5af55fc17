#pragma once

#include <QString>

class QWidget;

namespace dornave::ui {

// Qt's own file dialogs, all in Hungarian: the kind of an entry ("Folder") comes from a part of
// Qt that its Hungarian translation leaves in English. Each returns the chosen path, or an empty
// text when the dialog was cancelled.
QString ChooseExistingFolder(QWidget* parent, const QString& title);
// `filter` lists the filters, ";;" between them; `selected` is the one shown first.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter, const QString& selected = QString());

} // namespace dornave::ui
