#pragma once

#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;

namespace dornave::ui {

class NavBar;

// The main menu: the program's only top-level window. Its navigation bar holds one group per
// area of work; every item gets its action from outside and stays disabled until it has one.
class Tfmenu : public QWidget {
    Q_OBJECT

public:
    inline static const QString Caption = QStringLiteral("DORNAVE FŐMENÜ * V7.97");
    static const QString ContactText;

    enum class Group { Kereso, Csed, Gyed, Havi, Beallitasok, Listak };
    enum class Item {
        KeresoFelvitel,
        KeresoModositas,
        CsedFelvitel,
        CsedModositas,
        GyedFelvitel,
        GyedModositas,
        HaviFelvitel,
        HaviModositas,
        HaviEllenorzoLista,
        HaviNyomtatvany,
        HaviLetszam,
        Torzsadat,
        Floppy,
        Importalas,
        Segedtablak,
        Visszatoltes,
        Kapcsolat,
        Kimutatas,
    };

    explicit Tfmenu(QWidget* parent = nullptr);

    // An item without an action (an empty function) is disabled.
    void setItemAction(Item item, std::function<void()> action);
    // Runs after a modal window that the menu opened itself (the F1 splash) has closed.
    void setAfterModal(std::function<void()> afterModal);

    // What the activation found in the database: with a filled incapacity period log the case
    // groups and "Listák" can be expanded and "Törzsadat" and "Floppy készítés" are enabled.
    void setCaseGroupsAvailable(bool available);

    bool isExpanded(Group group) const;
    bool isExpandable(Group group) const;
    void setExpanded(Group group, bool expanded);
    QAbstractButton* itemButton(Item item) const { return items_.at(item); }

    // F1: the splash, modally.
    void showSplash();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addItems();
    void updateItem(Item item);

    NavBar* bar_;
    std::map<Item, QAbstractButton*> items_;
    std::map<Item, std::function<void()>> actions_;
    std::map<Item, bool> available_;
    std::function<void()> afterModal_;
};

} // namespace dornave::ui
