/*
 * Builds the bar from ordinary Qt buttons in one vertical layout. A header's checked flag is the
 * group's expanded state; only the expandable flag is stored apart from the widgets. Clicks and
 * callers both go through setExpanded(), which applies the expandable flag and the exclusive set
 * and leaves the visible change to showExpanded(). Group numbers index groups_ directly, so
 * callers must pass a number that addGroup() returned.
 */
#include "ui/app/NavBar.h"

#include "ui/common/Naming.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

QToolButton* HeaderButton(const QString& systemName, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The style sheet set in the constructor selects the header buttons by this property.
    button->setProperty("navHeader", true);
    Name(button, systemName, text);
    return button;
}

} // namespace

NavBar::NavBar(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("NavBar"));
    layout_->setContentsMargins(4, 4, 4, 4);
    layout_->setSpacing(2);
    // This stretch must stay the last layout item, as it keeps the rows packed at the top. New
    // rows go in at count() - 1, just before it: with one group the count is 3, so the next header
    // is inserted at 2.
    layout_->addStretch();
    setStyleSheet(QStringLiteral(
        "QToolButton[navHeader=\"true\"] { font-weight: bold; text-align: left; padding: 5px; "
        "border: 1px solid #7f9db9; background: #d6e4f5; }"
        "QPushButton[navItem=\"true\"] { color: #003399; text-align: left; padding: 3px 3px 3px "
        "24px; border: none; }"
        "QPushButton[navItem=\"true\"]:hover { text-decoration: underline; }"
        "QPushButton[navItem=\"true\"]:disabled { color: #8c8c8c; }"));
}

int NavBar::addGroup(const QString& systemName, const QString& text, bool expanded) {
    const int index = int(groups_.size());
    QToolButton* header = HeaderButton(systemName, text, this);
    header->setCheckable(true);
    auto* items = new QWidget(this);
    auto* itemLayout = new QVBoxLayout(items);
    itemLayout->setContentsMargins(0, 0, 0, 4);
    itemLayout->setSpacing(0);
    layout_->insertWidget(layout_->count() - 1, header);
    layout_->insertWidget(layout_->count() - 1, items);
    groups_.append({header, items});
    // Connected to clicked and not to toggled, because setChecked() in showExpanded() emits
    // toggled and would call back into setExpanded(). Qt has already flipped the check mark here,
    // so `checked` is the wanted state.
    connect(header, &QToolButton::clicked, this,
            [this, index](bool checked) { setExpanded(index, checked); });
    setExpanded(index, expanded);
    return index;
}

QAbstractButton* NavBar::addItem(int group, const QString& systemName, const QString& text) {
    auto* item = new QPushButton(text, groups_[group].items);
    item->setFlat(true);
    item->setCursor(Qt::PointingHandCursor);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    item->setProperty("navItem", true);
    Name(item, systemName, text);
    groups_[group].items->layout()->addWidget(item);
    return item;
}

QToolButton* NavBar::addCommand(const QString& systemName, const QString& text) {
    QToolButton* command = HeaderButton(systemName, text, this);
    layout_->insertWidget(layout_->count() - 1, command);
    return command;
}

// Holds one set, which a second call replaces. Groups that are already open stay open until the
// next expansion within the set.
void NavBar::setExclusive(const QList<int>& groups) {
    exclusive_ = groups;
}

void NavBar::setExpanded(int group, bool expanded) {
    Group& g = groups_[group];
    // A group that is not expandable is shown collapsed whatever was asked for.
    expanded = expanded && g.expandable;
    showExpanded(g, expanded);
    // Only an expansion affects the others, so all groups of the set may be collapsed at once.
    if (expanded && exclusive_.contains(group))
        for (int other : exclusive_)
            if (other != group)
                showExpanded(groups_[other], false);
}

void NavBar::showExpanded(const Group& group, bool expanded) {
    group.header->setChecked(expanded);
    group.header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    group.items->setVisible(expanded);
}

// Making a group expandable again enables its header but leaves the group collapsed.
void NavBar::setExpandable(int group, bool expandable) {
    Group& g = groups_[group];
    g.expandable = expandable;
    g.header->setEnabled(expandable);
    if (!expandable)
        showExpanded(g, false);
}

bool NavBar::isExpanded(int group) const {
    return groups_[group].header->isChecked();
}

bool NavBar::isExpandable(int group) const {
    return groups_[group].expandable;
}

} // namespace dornave::ui
