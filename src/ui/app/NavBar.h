#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QToolButton;
class QVBoxLayout;

namespace dornave::ui {

// A navigation bar: groups stacked from top to bottom, each a header that expands or collapses
// the group's link items. A group can be made non-expandable (it collapses and its header no
// longer opens it), and groups can be declared mutually exclusive: expanding one collapses the
// others of its set. A plain command is a header without items and expand button.
class NavBar : public QWidget {
    Q_OBJECT

public:
    explicit NavBar(QWidget* parent = nullptr);

    // Groups are numbered in the order they are added, from 0. Headers and items are named
    // (objectName = system name, accessible name = text).
    int addGroup(const QString& systemName, const QString& text, bool expanded);
    QAbstractButton* addItem(int group, const QString& systemName, const QString& text);
    QToolButton* addCommand(const QString& systemName, const QString& text);

    void setExclusive(const QList<int>& groups);
    void setExpanded(int group, bool expanded);
    void setExpandable(int group, bool expandable);
    bool isExpanded(int group) const;
    bool isExpandable(int group) const;

private:
    struct Group {
        QToolButton* header;
        QWidget* items;
        bool expandable = true;
    };

    void showExpanded(const Group& group, bool expanded);

    QVBoxLayout* layout_;
    QList<Group> groups_;
    QList<int> exclusive_;
};

} // namespace dornave::ui
