#pragma once

#include "domain/common/CaseKind.h"
#include "ui/app/MainActivation.h"
#include "ui/app/Tfmenu.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace dornave::store {
class Database;
}

namespace dornave::ui {

struct EntryPeriod;
class TStart;
class Tlistazo;
class Tm_bevit;
class Tmod_form;

// The program's windows around the main menu: it owns them (each made on its first use and
// kept for the run), gives the menu items their actions and runs the main window's activation
// steps at the first show and after every modal window a menu item opened.
class AppWindows : public QObject {
    Q_OBJECT

public:
    explicit AppWindows(store::Database& db);
    ~AppWindows() override;

    Tfmenu& menu() { return *menu_; }
    MainActivation& activation() { return activation_; }

    // Shows the main menu; the activation steps run once it is on screen.
    void show();
    // The activation steps, as after a modal window has closed.
    void activate();

    // The item opens its window modally; the activation steps follow.
    void connectItem(Tfmenu::Item item, std::function<void()> openWindow);
    // A kind's "Felvitel": the open period is prepared first, then the form opens with it. The
    // kind whose log is empty gets its set-up window instead (the incapacity item form or no form).
    void connectEntryForm(domain::CaseKind kind, std::function<void(const EntryPeriod&)> openForm);
    // The monthly items open their window only once the master data has a registration number.
    void connectMonthlyItem(Tfmenu::Item item, std::function<void()> openWindow);
    // "Floppy készítés": the report window, unless faulty incapacity records are left.
    void connectReportWindow(std::function<void()> openReport);
    // The hidden "Importálás": the import window, into an empty incapacity log only.
    void connectImportWindow(std::function<void()> openImport);

    // Tm_bevit, filled from the master data when there is one row.
    void showMasterData();
    // TStart for the kind.
    void showSetup(domain::CaseKind kind);
    // The list window, kept for the run with the filters of its pages.
    Tlistazo& listWindow();
    // "Módosítás / Korrekció" of a kind: the modification form with the kind preset; its
    // "Kereső ablak >>" picks in the list window.
    void showModification(domain::CaseKind kind);

private:
    void openModal(const std::function<void()>& openWindow);
    void openEntry(domain::CaseKind kind);
    void updateEntryItems();

    store::Database& db_;
    std::unique_ptr<Tfmenu> menu_;
    MainActivation activation_;
    std::map<domain::CaseKind, std::function<void(const EntryPeriod&)>> entryForms_;
    TStart* start_ = nullptr;
    Tm_bevit* masterData_ = nullptr;
    Tlistazo* lists_ = nullptr;
    Tmod_form* modification_ = nullptr;
};

} // namespace dornave::ui
