/*
 * Lays out a list of bands on pages and paints them on a paged device or into a PDF file. Render
 * walks the bands in the order added: it measures a band with BandPainter, starts a new page when
 * the band no longer fits, then runs the same code again to paint it. Positions run downward in
 * device units, while sizes are given in millimetres and converted through Mm. The drawing methods
 * share the painter's font, so a style has to be set before text is measured or painted. WritePdf
 * wraps Render in a file that is committed only after rendering has succeeded.
 */
#include "print/BandedReport.h"

#include "files/PrivateFile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace dornave::print {

namespace {

// DejaVu Sans carries every Hungarian letter (ő, ű), which many default fonts lack.
constexpr auto kFontFamily = "DejaVu Sans";
constexpr double kPaddingMm = 2;
constexpr double kCellPaddingMm = 0.7;
constexpr double kGridRuleMm = 0.2;
constexpr double kColumnGapMm = 6;
constexpr double kLabelGapMm = 2;
constexpr double kSignRoomMm = 12;
constexpr double kRuleMm = 0.3;
constexpr TextStyle kHeadingStyle{10, true};
constexpr TextStyle kLabelStyle{10, false};
constexpr TextStyle kValueStyle{10, true};
constexpr TextStyle kFooterStyle{8, false};
constexpr TextStyle kGridValueStyle{9, true};

// Inherits the call operators of the lambdas it is built from, so std::visit picks one by the
// band's type. A new alternative in Band needs a lambda in Draw, or the visit does not compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Gives the horizontal part only; Line adds the vertical one. The return after the switch covers a
// value outside the enumerators.
Qt::Alignment ToQt(Align a) {
    switch (a) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Paints bands on one painter in device units. With paint == false it only measures, so the
// same code decides the height that pagination needs and the picture itself.
class BandPainter {
public:
    // The painter must already be active, since the resolution is read from its device here. At
    // 1200 dpi a millimetre is 1200 / 25.4, about 47.2 units.
    BandPainter(QPainter& painter, double width)
        : p_(painter), unitsPerMm_(painter.device()->logicalDpiY() / 25.4), width_(width) {}

    double Mm(double mm) const { return mm * unitsPerMm_; }

    // Returns the band's height without the gap that follows it, which Render adds. A page break
    // has no height of its own; Render acts on it.
    double Draw(const Band& band, double top, bool paint) {
        return std::visit(Overloaded{
                              [&](const TextBand& b) {
                                  return Text(b, {0, top, width_, 0}, paint);
                              },
                              [&](const ColumnsBand& b) { return Columns(b, top, paint); },
                              [&](const FieldBlock& b) { return Fields(b, top, paint); },
                              [&](const SignatureLine& b) { return Signature(b, top, paint); },
                              [&](const Spacer& b) { return Mm(b.heightMm); },
                              [&](const FieldGrid& b) { return Grid(b, top, paint); },
                              [&](const TableBand& b) { return Table(b, top, paint); },
                              [&](const PageBreak&) { return 0.0; },
                          },
                          band);
    }

    // Leaves the footer font set on the painter, which Footer relies on for its text. Zero means
    // no footer, and Render then reserves no room for one.
    double FooterHeight(const PageFooter& f) {
        if (f.left.isEmpty() && f.right.isEmpty() && f.pageNumber.isEmpty() && f.note.isEmpty())
            return 0;
        SetStyle(kFooterStyle);
        // The metrics take the device so that they are in its units rather than the screen's.
        const double line = QFontMetricsF(p_.font(), p_.device()).height();
        return Mm(kPaddingMm) + line + (f.note.isEmpty() ? 0 : line);
    }

    void Footer(const PageFooter& f, double pageBottom, int page) {
        const double h = FooterHeight(f);
        if (h == 0)
            return;
        // The footer is anchored to the bottom edge, so its rule moves up by one line when there
        // is a note.
        const double top = pageBottom - h;
        p_.setPen(QPen(Qt::black, Mm(kRuleMm)));
        p_.drawLine(QPointF(0, top), QPointF(width_, top));
        const QRectF row(0, top + Mm(kPaddingMm), width_, h - Mm(kPaddingMm));
        p_.drawText(row, Qt::AlignLeft | Qt::AlignTop, f.left);
        // A page number text takes the place of the right-hand text; with "%1. oldal" page 3 reads
        // "3. oldal".
        const QString right = f.pageNumber.isEmpty() ? f.right : f.pageNumber.arg(page);
        p_.drawText(row, Qt::AlignRight | Qt::AlignTop, right);
        p_.drawText(row, Qt::AlignLeft | Qt::AlignBottom, f.note);
    }

    double HeaderHeight(const QString& header) {
        if (header.isEmpty())
            return 0;
        SetStyle(kFooterStyle);
        return QFontMetricsF(p_.font(), p_.device()).height() + Mm(kPaddingMm);
    }

    // HeaderHeight sets the font used here. The rule runs halfway through the 2 mm padding, 1 mm
    // above where the body starts.
    void Header(const QString& header) {
        const double h = HeaderHeight(header);
        if (h == 0)
            return;
        p_.drawText(QRectF(0, 0, width_, h), Qt::AlignRight | Qt::AlignTop, header);
        p_.setPen(QPen(Qt::black, Mm(kRuleMm)));
        p_.drawLine(QPointF(0, h - Mm(kPaddingMm) / 2), QPointF(width_, h - Mm(kPaddingMm) / 2));
    }

private:
    // Measuring and painting both read the font from the painter, so this has to come before any
    // call of Line, and again whenever the style changes.
    void SetStyle(TextStyle s) {
        QFont font(kFontFamily);
        font.setPointSizeF(s.pointSize);
        font.setBold(s.bold);
        // No ligatures: the text copied or searched in a PDF stays the text given ("fi", not "ﬁ").
        font.setStyleStrategy(QFont::PreferNoShaping);
        p_.setFont(font);
    }

    // One piece of text wrapped into the width of `area`; returns its height.
    double Line(const QString& text, const QRectF& area, Qt::Alignment align, bool paint) {
        const int flags = int(align | Qt::AlignTop | Qt::TextWordWrap);
        // Only the width limits the text; the huge height keeps the measurement from depending on
        // the area, whose own height is ignored.
        const QRectF room(area.x(), area.y(), area.width(), 1e9);
        // An empty text has no bounding height, so the font's height is the minimum and a blank
        // line still takes up a line.
        const double h = std::max(p_.boundingRect(room, flags, text).height(),
                                  QFontMetricsF(p_.font(), p_.device()).height());
        if (paint)
            p_.drawText(QRectF(area.x(), area.y(), area.width(), h), flags, text);
        return h;
    }

    // The gap goes between lines only: five lines with a 5 mm gap take 20 mm more than the lines
    // alone.
    double Text(const TextBand& b, const QRectF& area, bool paint) {
        SetStyle(b.style);
        double y = area.y();
        for (qsizetype i = 0; i < b.lines.size(); ++i) {
            if (i > 0)
                y += Mm(b.lineGapMm);
            y += Line(b.lines[i], QRectF(area.x(), y, area.width(), 0), ToQt(b.align), paint);
        }
        return y - area.y();
    }

    // The gaps come off the width before it is shared: on a 190 mm wide page two columns get (190
    // - 6) / 2 = 92 mm. The early return also avoids dividing by zero columns.
    double Columns(const ColumnsBand& b, double top, bool paint) {
        if (b.columns.empty())
            return 0;
        const auto n = double(b.columns.size());
        const double w = (width_ - Mm(kColumnGapMm) * (n - 1)) / n;
        double height = 0;
        double x = 0;
        for (const auto& stack : b.columns) {
            double y = top;
            for (const auto& text : stack)
                y += Text(text, {x, y, w, 0}, paint);
            // The tallest stack decides the height; the shorter ones leave blank room below them.
            height = std::max(height, y - top);
            x += w + Mm(kColumnGapMm);
        }
        return height;
    }

    // Works in two passes over the fields: the first finds the widest label, the second places the
    // values behind it in the width that is left.
    double Fields(const FieldBlock& b, double top, bool paint) {
        const double pad = b.framed ? Mm(kPaddingMm) : 0;
        const double left = pad;
        const double inner = width_ - 2 * pad;
        double y = top + pad;
        if (!b.heading.isEmpty()) {
            SetStyle(kHeadingStyle);
            y += Line(b.heading, {left, y, inner, 0}, Qt::AlignLeft, paint) + Mm(kPaddingMm);
        }
        // The label font must be set before the widths are taken, as the heading or an earlier
        // band may have left another one.
        SetStyle(kLabelStyle);
        double labelWidth = 0;
        for (const auto& f : b.fields)
            labelWidth = std::max(labelWidth,
                                  QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(f.label));
        const double valueX = left + labelWidth + Mm(kLabelGapMm);
        const double valueWidth = left + inner - valueX;
        for (const auto& f : b.fields) {
            SetStyle(kLabelStyle);
            const double lh = Line(f.label, {left, y, labelWidth, 0}, Qt::AlignLeft, paint);
            SetStyle(kValueStyle);
            const double vh = Line(f.value, {valueX, y, valueWidth, 0}, Qt::AlignLeft, paint);
            // A value that wraps pushes the next label down too, so the pair stays on one line.
            y += std::max(lh, vh);
        }
        y += pad;
        // The frame comes last because its height is known only after the lines are laid out.
        if (paint && b.framed) {
            p_.setPen(QPen(Qt::black, Mm(kRuleMm)));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(QRectF(0, top, width_, y - top));
        }
        return y - top;
    }

    // Fills the cells row by row; a last row with fewer fields leaves its remaining columns blank.
    // On a 277 mm wide page five columns are (277 - 4 * 6) / 5 = 50.6 mm wide.
    double Grid(const FieldGrid& b, double top, bool paint) {
        // At least one column, since the count is a divisor and also the step of the loop.
        const int n = std::max(1, b.columns);
        const double w = (width_ - Mm(kColumnGapMm) * (n - 1)) / n;
        double y = top;
        for (std::size_t first = 0; first < b.fields.size(); first += std::size_t(n)) {
            double rowHeight = 0;
            for (int c = 0; c < n && first + std::size_t(c) < b.fields.size(); ++c) {
                const Field& f = b.fields[first + std::size_t(c)];
                const double x = c * (w + Mm(kColumnGapMm));
                SetStyle(kFooterStyle);
                const double lh = Line(f.label, {x, y, w, 0}, Qt::AlignLeft, paint);
                SetStyle(kGridValueStyle);
                const double vh = Line(f.value, {x, y + lh, w, 0}, Qt::AlignLeft, paint);
                // A row is as high as its tallest label and value together, so wrapped text does
                // not run into the next row.
                rowHeight = std::max(rowHeight, lh + vh);
            }
            y += rowHeight;
        }
        y += Mm(kPaddingMm);
        if (paint) {
            p_.setPen(QPen(Qt::black, Mm(kRuleMm)));
            p_.drawLine(QPointF(0, y), QPointF(width_, y));
        }
        return y - top;
    }

    // A ruled cell from `left` to `right` whose text starts at `y`; returns the text's height with
    // the cell's padding.
    double Cell(const QString& text, double left, double right, double y, Align align, bool paint) {
        // Uses the font Table has set. The padding narrows the text on both sides, so wrapping is
        // measured on the same width that is painted.
        const double pad = Mm(kCellPaddingMm);
        return Line(text, {left + pad, y + pad, right - left - 2 * pad, 0}, ToQt(align), paint) +
               2 * pad;
    }

    // Kept apart from Cell because the common height of a row is known only once its cells are
    // measured. Without a brush, the frame drawn over the text leaves it visible.
    void Frame(double left, double right, double top, double height) {
        p_.setPen(QPen(Qt::black, Mm(kGridRuleMm)));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(left, top, right - left, height));
    }

    // Measures the group and column headers first, since their heights decide where the rows
    // start.
    double Table(const TableBand& b, double top, bool paint) {
        SetStyle(b.style);
        const std::size_t n = b.columns.size();
        double shares = 0;
        for (const TableColumn& c : b.columns)
            shares += c.share;
        // Holds the column edges, one more than there are columns, so x[i + 1] is valid for the
        // last one. Shares 1, 1 and 2 on a width of 200 give the edges 0, 50, 100 and 200.
        std::vector<double> x{0};
        for (const TableColumn& c : b.columns)
            x.push_back(x.back() + width_ * c.share / shares);
        std::vector<bool> grouped(n, false);
        double groupHeight = 0;
        // The columns a group spans must exist: `first` plus `count` may be at most the number of
        // columns, as both are used as indexes.
        for (const TableGroup& g : b.groups) {
            for (int i = g.first; i < g.first + g.count; ++i)
                grouped[std::size_t(i)] = true;
            groupHeight = std::max(groupHeight, Cell(g.header, x[std::size_t(g.first)],
                                                     x[std::size_t(g.first + g.count)], top,
                                                     Align::Center, false));
        }
        const bool headers = std::any_of(b.columns.begin(), b.columns.end(),
                                         [](const TableColumn& c) { return !c.header.isEmpty(); });
        double headerHeight = 0;
        // A header outside a group spans both header rows, so it adds only what exceeds the group
        // row. With a group row of 5, such a header needing 8 asks for 3 and a grouped one needing
        // 4 asks for 4, so the second row is 4 high.
        for (std::size_t i = 0; headers && i < n; ++i)
            headerHeight = std::max(
                headerHeight, Cell(b.columns[i].header, x[i], x[i + 1], top, Align::Center, false) -
                                  (grouped[i] ? 0 : groupHeight));
        if (paint) {
            for (const TableGroup& g : b.groups) {
                const double l = x[std::size_t(g.first)], r = x[std::size_t(g.first + g.count)];
                Cell(g.header, l, r, top, Align::Center, true);
                Frame(l, r, top, groupHeight);
            }
            for (std::size_t i = 0; headers && i < n; ++i) {
                const double cellTop = grouped[i] ? top + groupHeight : top;
                Cell(b.columns[i].header, x[i], x[i + 1], cellTop, Align::Center, true);
                // Header frames end at the same bottom edge, whether they start beside the group
                // row or below it.
                Frame(x[i], x[i + 1], cellTop, top + groupHeight + headerHeight - cellTop);
            }
        }
        double y = top + groupHeight + headerHeight;
        for (const QStringList& row : b.rows) {
            double h = 0;
            // A row's height has to be settled before its first frame is drawn. A missing text in
            // a shorter row counts as empty, so its cell is still ruled.
            for (std::size_t i = 0; i < n; ++i)
                h = std::max(
                    h, Cell(row.value(qsizetype(i)), x[i], x[i + 1], y, b.columns[i].align, false));
            for (std::size_t i = 0; paint && i < n; ++i) {
                Cell(row.value(qsizetype(i)), x[i], x[i + 1], y, b.columns[i].align, true);
                Frame(x[i], x[i + 1], y, h);
            }
            y += h;
        }
        return y - top;
    }

    // Leaves 12 mm above the dotted rule for the signature. At 70 mm wide and right-aligned on a
    // 190 mm page, the rule runs from 120 to 190 mm.
    double Signature(const SignatureLine& b, double top, bool paint) {
        const double w = std::min(Mm(b.widthMm), width_);
        const double x = b.align == Align::Left    ? 0
                         : b.align == Align::Right ? width_ - w
                                                   : (width_ - w) / 2;
        const double ruleY = top + Mm(kSignRoomMm);
        if (paint) {
            p_.setPen(QPen(Qt::black, Mm(kRuleMm), Qt::DotLine));
            p_.drawLine(QPointF(x, ruleY), QPointF(x + w, ruleY));
            p_.setPen(Qt::black);
        }
        SetStyle(kLabelStyle);
        // The caption wraps within the rule's length, and its height counts towards the band.
        return ruleY - top + Mm(1) +
               Line(b.caption, {x, ruleY + Mm(1), w, 0}, Qt::AlignHCenter, paint);
    }

    // Borrowed from Render, which keeps it active for as long as this object is used.
    QPainter& p_;
    double unitsPerMm_;
    double width_;
};

} // namespace

// The order of the calls is the order on paper; returning the report lets calls be chained.
BandedReport& BandedReport::Add(Band band) {
    bands_.push_back(std::move(band));
    return *this;
}

void BandedReport::SetFooter(PageFooter footer) {
    footer_ = std::move(footer);
}

// The gap is also kept between the body and the footer, when there is one.
void BandedReport::SetBandGap(double mm) {
    bandGapMm_ = mm;
}

// Takes effect through Layout; Render itself goes by the layout its device already has.
void BandedReport::SetMargins(const QMarginsF& millimetres) {
    margins_ = millimetres;
}

void BandedReport::SetPageHeader(QString header) {
    header_ = std::move(header);
}

void BandedReport::SetOrientation(QPageLayout::Orientation orientation) {
    orientation_ = orientation;
}

QPageLayout BandedReport::Layout() const {
    return QPageLayout(QPageSize(QPageSize::A4), orientation_, margins_, QPageLayout::Millimeter);
}

// Independent of any report, so margins or an orientation set on one do not show here; Layout
// gives those.
QPageLayout BandedReport::PageLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Returns the result of ending the painter, so a failure at the close is reported as well.
bool BandedReport::Render(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double pageBottom = device.height();
    // Created after begin, because it reads the resolution from the active painter.
    BandPainter bands(painter, device.width());
    const double footerHeight = bands.FooterHeight(footer_);
    const double bodyBottom =
        footerHeight > 0 ? pageBottom - footerHeight - bands.Mm(bandGapMm_) : pageBottom;
    const double bodyTop = bands.HeaderHeight(header_);
    int page = 1;
    bands.Header(header_);
    double top = bodyTop;
    for (const auto& band : bands_) {
        const bool pageBreak = std::holds_alternative<PageBreak>(band);
        // The height measured here stays valid after a page change, as it depends on the width and
        // fonts and not on the starting position.
        const double h = bands.Draw(band, top, false);
        // A band already at the top of the body stays there, since a new page would give it no
        // more room. For the same reason a page break at the start, or a second one in a row,
        // leaves no blank page.
        if (top > bodyTop && (pageBreak || top + h > bodyBottom)) {
            // The footer must be painted before newPage, after which painting goes to the next
            // sheet.
            bands.Footer(footer_, pageBottom, page);
            device.newPage();
            ++page;
            bands.Header(header_);
            top = bodyTop;
        }
        if (pageBreak)
            continue;
        bands.Draw(band, top, true);
        top += h + bands.Mm(bandGapMm_);
    }
    // Closes the last page; a report without bands still gets one page with its header and footer.
    bands.Footer(footer_, pageBottom, page);
    return painter.end();
}

bool BandedReport::WritePdf(const QString& path) const {
    files::PrivateFile file(path);
    if (!file.open())
        return false;
    {
        // The writer lives in an inner scope so that it is gone before the file is committed. Its
        // layout is set before Render, which reads the width and height at the start.
        QPdfWriter writer(&file.device());
        writer.setPageLayout(Layout());
        writer.setCreator(QStringLiteral("Dornave"));
        if (!Render(writer))
            return false;
    }
    return file.commit(files::PrivateFile::Replace::Existing);
}

} // namespace dornave::print
