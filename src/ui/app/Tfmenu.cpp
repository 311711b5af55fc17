/*
 * Builds the fixed-size main menu and decides which of its items can be used. addItems() creates
 * the buttons, and each click looks up the item's current action in a map, so actions can be set
 * or replaced at any time after construction. Whether a button is enabled depends on that action
 * and on a separate availability flag, combined in updateItem(). Leaving the menu runs through
 * closeEvent(), which tells the program's own close() from one requested by the window system.
 */
#include "ui/app/Tfmenu.h"

#include "ui/app/NavBar.h"
#include "ui/app/Splash.h"
#include "ui/common/MessageBox.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

namespace dornave::ui {

const QString Tfmenu::ContactText = QStringLiteral(
    "DORNAVE V7.97\n\n"
    "Táppénz-, CSED- és GYED/ÖFD-esetek nyilvántartása, ellenőrzése és jelentése saját "
    "kifizetőhelyet működtető munkáltatók részére.\n\n"
    "Kérdéseivel és hibabejelentéseivel forduljon a program telepítőjéhez, vagy írjon a "
    "DORNAVE fejlesztőinek a projekt hibabejelentő oldalán.");

namespace {

QWidget* Picture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setTextFormat(Qt::RichText);
    picture->setText(QStringLiteral(
        "<div style='color:#1f3f6f'><p style='font-size:40pt; font-weight:bold'>DORNAVE</p>"
        "<p style='font-size:16pt'>V7.97</p><p style='font-size:11pt'>Táppénz, CSED, "
        "GYED/ÖFD<br>és havi jelentés</p></div>"));
    // The selector names the object set above, so the gradient and border stay on this label;
    // renaming the object would lose the style.
    picture->setStyleSheet(
        QStringLiteral("QLabel#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                       "stop:0 #eef4fb, stop:1 #c4d7ee); border: 1px solid #7f9db9; }"));
    picture->setAccessibleName(QStringLiteral("DORNAVE V7.97"));
    return picture;
}

} // namespace

// CustomizeWindowHint together with the title hint alone asks for a title bar without system
// buttons, so leaving is up to the menu's own command.
Tfmenu::Tfmenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bar_(new NavBar(this)) {
    setObjectName(QStringLiteral("fmenu"));
    setWindowTitle(Caption);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    bar_->setFixedWidth(300);
    layout->addWidget(bar_);
    layout->addWidget(Picture(this), 1);
    addItems();
    // The size must be fixed before the move, because rect().center() is half of it. On a free
    // area of 1920 x 1040 at the origin the centres are (959, 519) and (409, 299), so the window
    // goes to (550, 220).
    setFixedSize(820, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &Tfmenu::showSplash);
    // Has to follow addItems(): setItemAction() ends in updateItem(), whose at() calls throw for
    // an item that has no button yet.
    setItemAction(Item::Kapcsolat, [this] {
        MessageBox::inform(this, MessageBox::Caption::Informacio, ContactText);
    });
}

void Tfmenu::addItems() {
    struct Entry {
        Item item;
        const char* systemName;
        const char* text;
    };
    // The group number returned by the bar must equal the enum value, since later calls address
    // groups by int(Group). Adding or reordering a group therefore means changing the enum and
    // these calls together.
    const auto group = [this](Group g, const char* systemName, const char* text, bool expanded,
                              std::initializer_list<Entry> entries) {
        const int index =
            bar_->addGroup(QLatin1String(systemName), QString::fromUtf8(text), expanded);
        Q_ASSERT(index == int(g)); // the groups are numbered in the order of Group
        Q_UNUSED(index)
        for (const Entry& e : entries) {
            QAbstractButton* button =
                bar_->addItem(int(g), QLatin1String(e.systemName), QString::fromUtf8(e.text));
            items_[e.item] = button;
            // Both maps must hold the item before updateItem() below reads them. With no action
            // set yet, the button starts disabled.
            available_[e.item] = true;
            connect(button, &QAbstractButton::clicked, this, [this, item = e.item] {
                // A copy: the action may give the item a new one while it runs.
                const std::function<void()> action = actions_[item];
                // The lookup yields an empty function for an item without an action, and calling
                // that would throw.
                if (action)
                    action();
            });
            updateItem(e.item);
        }
    };
    group(Group::Kereso, "nbgKereso", "Lezárt keresőképtelen esetek", false,
          {{Item::KeresoFelvitel, "nbKeresoFelvitel", "Felvitel"},
           {Item::KeresoModositas, "nbKeresoModositas", "Módosítás / Korrekció"}});
    group(Group::Csed, "nbgCsed", "Csecsemőgondozási díj", false,
          {{Item::CsedFelvitel, "nbCsedFelvitel", "Felvitel"},
           {Item::CsedModositas, "nbCsedModositas", "Módosítás / Korrekció"}});
    group(Group::Gyed, "nbgGyed", "Gyermekgondozási/örökbefogadói díj", false,
          {{Item::GyedFelvitel, "nbGyedFelvitel", "Felvitel"},
           {Item::GyedModositas, "nbGyedModositas", "Módosítás / Korrekció"}});
    group(Group::Havi, "nbgHavi", "Havi jelentés", true,
          {{Item::HaviFelvitel, "nbHaviFelvitel", "Felvitel"},
           {Item::HaviModositas, "nbHaviModositas", "Módosítás / Korrekció"},
           {Item::HaviEllenorzoLista, "nbHaviEllenorzoLista", "Ellenőrző lista"},
           {Item::HaviNyomtatvany, "nbHaviNyomtatvany", "Nyomtatvány"},
           {Item::HaviLetszam, "nbHaviLetszam", "Létszám adatok ellenőrzése"}});
    group(Group::Beallitasok, "nbgBeallitasok", "Beállítások / Eszközök", true,
          {{Item::Torzsadat, "nbTorzsadat", "Törzsadat"},
           {Item::Floppy, "nbFloppy", "Floppy készítés"},
           {Item::Importalas, "nbImportalas", "Importálás"},
           {Item::Segedtablak, "nbSegedtablak", "Segédtáblák importálása"},
           {Item::Visszatoltes, "nbVisszatoltes", "Mentés visszatöltése"},
           {Item::Kapcsolat, "nbKapcsolat", "Kapcsolat"}});
    group(Group::Listak, "nbgListak", "Listák", false,
          {{Item::Kimutatas, "nbKimutatas", "Kimutatás"}});
    // Hidden but still registered in items_, so setItemAction() and itemButton() work for it as
    // for the others.
    items_.at(Item::Importalas)->hide();
    // The monthly report and settings groups, the two created expanded, stay out of the exclusive
    // set.
    bar_->setExclusive(
        {int(Group::Kereso), int(Group::Csed), int(Group::Gyed), int(Group::Listak)});
    // close() called from the program gives a close event that is not spontaneous, which is what
    // closeEvent() lets through.
    connect(bar_->addCommand(QStringLiteral("nbgKilepes"), QStringLiteral("Kilépés")),
            &QToolButton::clicked, this, &QWidget::close);
}

void Tfmenu::setItemAction(Item item, std::function<void()> action) {
    actions_[item] = std::move(action);
    updateItem(item);
}

void Tfmenu::setAfterModal(std::function<void()> afterModal) {
    afterModal_ = std::move(afterModal);
}

void Tfmenu::updateItem(Item item) {
    // Both conditions are needed. An item whose action is set while it is unavailable stays
    // disabled, and becomes enabled once it is available again without the action being set anew.
    const auto action = actions_.find(item);
    items_.at(item)->setEnabled(available_.at(item) && action != actions_.end() &&
                                bool(action->second));
}

void Tfmenu::setCaseGroupsAvailable(bool available) {
    // The monthly report and settings groups are left out, so they can be opened whatever the
    // state of the period log.
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak})
        bar_->setExpandable(int(g), available);
    for (Item i : {Item::Torzsadat, Item::Floppy}) {
        available_[i] = available;
        updateItem(i);
    }
}

bool Tfmenu::isExpanded(Group group) const {
    return bar_->isExpanded(int(group));
}

bool Tfmenu::isExpandable(Group group) const {
    return bar_->isExpandable(int(group));
}

void Tfmenu::setExpanded(Group group, bool expanded) {
    bar_->setExpanded(int(group), expanded);
}

void Tfmenu::showSplash() {
    {
        // The inner block destroys the splash before afterModal_ runs, so the callback does not
        // meet a window that is still there.
        Splash splash(this);
        splash.exec();
    }
    if (afterModal_)
        afterModal_();
}

void Tfmenu::closeEvent(QCloseEvent* event) {
    // Without caption buttons the program is left by "Kilépés" alone, not by a close that the
    // window manager offers anyway (a key, a task bar).
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // closed() is emitted only on this accepted path, so a refused close request is not reported
    // to listeners.
    event->accept();
    emit closed();
}

void Tfmenu::mousePressEvent(QMouseEvent* event) {
    // The whole free surface drags the window, as its caption would.
    if (QWindow* window = windowHandle(); window && event->button() == Qt::LeftButton)
        window->startSystemMove();
    QWidget::mousePressEvent(event);
}

} // namespace dornave::ui
