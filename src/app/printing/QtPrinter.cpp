// The printer operations carried out on a QPrinter with a QPainter.
#include "app/printing/QtPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPointF>
#include <QPrinter>
#include <QRect>
#include <algorithm>

namespace png::app {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kPointsPerInch = 72.0;

}  // namespace

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

QtPrinter::~QtPrinter() {
    if (open_) painter_.end();
}

void QtPrinter::SetUnitCentimetres() { inches_per_unit_ = 1.0 / kCentimetresPerInch; }

void QtPrinter::SetFontSize(double points) { font_points_ = points; }

void QtPrinter::SetLeftCoordinate(double left) { left_inches_ = left * inches_per_unit_; }

void QtPrinter::PrintItem(std::string_view text) {
    if (failed_ || (!open_ && !BeginDocument())) return;

    QFont font = default_font_;
    if (font_points_ > 0) font.setPointSizeF(font_points_);
    painter_.setFont(font);
    // Measured on the printer, so widths and heights are device pixels at its resolution.
    const QFontMetricsF metrics(painter_.font(), &printer_);

    const double resolution = printer_.resolution();
    const QRect printable = printer_.pageLayout().paintRectPixels(printer_.resolution());
    const double origin_from_paper = -left_inches_ * resolution;
    const double origin = std::max(0.0, origin_from_paper - printable.left());

    PrintGeometry geometry;
    geometry.line_width = printable.width() - origin;
    geometry.line_height = metrics.lineSpacing();
    geometry.page_height = printable.height();
    geometry.column_gap = metrics.horizontalAdvance(QStringLiteral("00"));
    geometry.tab_interval = metrics.horizontalAdvance(QStringLiteral("00000000"));
    const TextWidth width = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };

    const QString item = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (const PrintLine& line : LayOutPrintItem(item, width, geometry, cursor_)) {
        if (line.fragments.empty()) continue;
        // Pages holding only empty lines are still pages of the document.
        while (painted_page_ < line.page) {
            if (!printer_.newPage()) {
                Fail(QStringLiteral("impossibile passare alla pagina successiva"));
                printer_.abort();
                painter_.end();
                open_ = false;
                return;
            }
            ++painted_page_;
        }
        const double baseline = line.y + metrics.ascent();
        for (const PrintFragment& fragment : line.fragments) {
            painter_.drawText(QPointF(origin + fragment.x, baseline), fragment.text);
        }
    }
}

void QtPrinter::EndDocument() {
    if (open_ && !painter_.end()) Fail(QStringLiteral("impossibile inviare il documento"));
    open_ = false;
    failed_ = false;
}

bool QtPrinter::BeginDocument() {
    if (!painter_.begin(&printer_)) {
        Fail(QStringLiteral("impossibile aprire il documento"));
        return false;
    }
    open_ = true;
    default_font_ = painter_.font();
    cursor_ = PrintCursor{};
    painted_page_ = 0;
    return true;
}

void QtPrinter::Fail(const QString& what) {
    failed_ = true;
    if (!error_.isEmpty()) return;
    const QString name = printer_.printerName();
    error_ = QStringLiteral("Stampa non riuscita: %1").arg(what);
    if (!name.isEmpty()) error_ += QStringLiteral(" sulla stampante \"%1\"").arg(name);
    error_ += u'.';
}

}  // namespace png::app
