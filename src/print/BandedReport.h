#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class QPagedPaintDevice;

namespace dornave::print {

enum class Align { Left, Center, Right };

struct TextStyle {
    double pointSize = 10;
    bool bold = false;
};

// Lines stacked top-down; a line wider than its room wraps at word boundaries.
struct TextBand {
    QStringList lines{};
    Align align = Align::Left;
    TextStyle style{};
    double lineGapMm = 0; // room between lines, e.g. to write on
};

// Columns of equal width side by side, each a stack of text bands (a title band, signature
// blocks).
struct ColumnsBand {
    std::vector<std::vector<TextBand>> columns{};
};

struct Field {
    QString label{};
    QString value{};
};

// Label/value lines, the values aligned after the widest label; framed under a heading when
// `framed`.
struct FieldBlock {
    QString heading{};
    std::vector<Field> fields{};
    bool framed = true;
};

// A rule to sign on, its caption centred beneath it.
struct SignatureLine {
    QString caption{};
    double widthMm = 70;
    Align align = Align::Right;
};

struct Spacer {
    double heightMm = 0;
};

// A grid with ruled cells: a header row (left out when every header is empty), optional headers
// spanning several columns above it, then the rows. Column widths are shares of the page width;
// a cell's text wraps within it.
struct TableColumn {
    QString header{};
    double share = 1;
    Align align = Align::Right;
};

struct TableGroup {
    QString header{};
    int first = 0; // the first column it spans
    int count = 1;
};

struct TableBand {
    std::vector<TableColumn> columns{};
    std::vector<TableGroup> groups{};
    std::vector<QStringList> rows{}; // a text per column; a row may be shorter
    TextStyle style{8, false};
};

// The bands after it start on a new page.
struct PageBreak {};

// Cells of a small label over its value in `columns` equal columns, filled row by row, with a
// rule beneath: one record of a list.
struct FieldGrid {
    std::vector<Field> fields{};
    int columns = 6;
};

using Band = std::variant<TextBand, ColumnsBand, FieldBlock, SignatureLine, Spacer, FieldGrid,
                          TableBand, PageBreak>;

// Painted at the bottom of every page. `pageNumber`, when given, is painted on the right with
// "%1" standing for the page's number; `note` is a line of small text beneath.
struct PageFooter {
    QString left{};
    QString right{};
    QString pageNumber{};
    QString note{};
};

// A report laid out in bands from the top of the page down; a band that does not fit on the
// page any more starts a new one. The same painting serves the preview, the printer and PDF.
class BandedReport {
public:
    BandedReport& Add(Band band);
    void SetFooter(PageFooter footer);
    // A line painted at the top of every page.
    void SetPageHeader(QString header);
    void SetOrientation(QPageLayout::Orientation orientation);
    // The page's margins in millimetres; 10 on every side unless set.
    void SetMargins(const QMarginsF& millimetres);
    // The room between bands; 3 mm unless set.
    void SetBandGap(double mm);

    // A4 with 10 mm margins on every side.
    static QPageLayout PageLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // This report's page: A4 in its orientation with its margins.
    QPageLayout Layout() const;

    // Paints every page onto a device whose page layout is already set. False when the device
    // cannot be painted on.
    bool Render(QPagedPaintDevice& device) const;

    // Writes the report as a PDF file with Layout(), whole or not at all, readable by its owner
    // only; a link under the name is replaced, never written through. False when the file cannot
    // be written.
    bool WritePdf(const QString& path) const;

private:
    std::vector<Band> bands_;
    PageFooter footer_;
    QString header_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    double bandGapMm_ = 3;
};

} // namespace dornave::print
