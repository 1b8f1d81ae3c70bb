/*
 * Lays a report out onto pages for a set of rows. layOut runs a Composer that opens each page with
 * its page header, column header and page footer, then stacks one detail band per row between
 * them, breaking the page when a band does not fit. Text is measured in millimetres using font
 * metrics from a 1200 dpi image, cached per style in Measures. Fields are cut to one line, and
 * stretching fields wrap onto as many lines as they need. A detail taller than a page carries its
 * stretching fields over the following pages.
 */
#include "layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "rows.h"

namespace report {
namespace {

// Tolerance for comparing millimetre widths and heights, so a value equal up to rounding still
// counts as fitting.
constexpr double kSlack = 1e-6;
constexpr double kMillimetresPerInch = 25.4;

// Texts are measured as a 1200 dpi device draws them, a PDF file's resolution, and kept in
// millimetres; every device then draws the lines where they were placed.
constexpr int kMeasureDpi = 1200;

const QImage& measuringDevice() {
    // Built once on first use; 1200 / 0.0254 gives about 47244 dots per metre on both axes.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QFont fontOf(const TextStyle& style) {
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

// Widths and heights of one style, in millimetres.
class Measure {
public:
    explicit Measure(const TextStyle& style)
        : metrics_(fontOf(style), &measuringDevice()),
          scale_(kMillimetresPerInch / measuringDevice().logicalDpiX()) {}

    double width(const QString& text) const { return metrics_.horizontalAdvance(text) * scale_; }
    double lineHeight() const { return metrics_.height() * scale_; }

private:
    QFontMetricsF metrics_;
    double scale_;
};

// Font metrics are costly to make and a report uses a handful of styles.
class Measures {
public:
    const Measure& of(const TextStyle& style) {
        // Alignment is left out of the key, since it does not change the metrics.
        const auto key = std::make_tuple(style.family, style.pointSize, style.bold, style.italic);
        auto it = measures_.find(key);
        if (it == measures_.end()) {
            // std::map keeps its elements in place, so references handed out earlier stay valid as
            // styles are added.
            it = measures_.emplace(key, Measure(style)).first;
        }
        return it->second;
    }

private:
    std::map<std::tuple<QString, double, bool, bool>, Measure> measures_;
};

// The longest start of `text` that fits the width (at least one character, so text always
// moves on).
qsizetype fittingLength(const QString& text, const Measure& measure, double width) {
    // Binary search over lengths 1 to size, assuming widths grow with length; middle rounds up so
    // that low = middle always moves on. For "abcdef" with only "abc" fitting, middle 4 fails
    // (high 3), middle 2 fits (low 2), then middle 3 fits (low 3), giving 3.
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measure.width(text.left(middle)) <= width + kSlack) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void wrapParagraph(const QString& paragraph, const Measure& measure, double width,
                   QStringList& lines) {
    // Runs of spaces count as one break, since empty pieces are skipped.
    const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure.width(joined) <= width + kSlack) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
        }
        // Only a word wider than a whole line is broken inside it: nothing is cut off.
        while (measure.width(word) > width + kSlack) {
            const qsizetype fit = fittingLength(word, measure, width);
            lines << word.left(fit);
            word = word.mid(fit);
        }
        line = word;
    }
    // Adds the last line. A blank paragraph adds an empty line only when no line has been written
    // yet, so any text yields at least one line.
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
}

QStringList wrapWith(const QString& text, const Measure& measure, double width) {
    QString plain = text;
    // "\r\n" and a lone "\r" both become "\n" before splitting, and tabs become single spaces.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    plain.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QStringList lines;
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        wrapParagraph(paragraph, measure, width, lines);
    }
    return lines;
}

// One line cut at the width, as a fixed-size box shows it: after the last whole word that fits
// when there is one (a date keeps its day and drops its time), else inside the first word.
QString oneLine(const QString& text, const Measure& measure, double width) {
    QString line = text;
    // Line breaks become spaces so the whole text is one line.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.isEmpty() || measure.width(line) <= width + kSlack) {
        return line;
    }
    const qsizetype fit = fittingLength(line, measure, width);
    // Searches back from the first character that does not fit; a space there or before it ends
    // the last whole word that fits. For "ab cd" where 4 characters fit, the cut falls after "ab".
    // A space at index 0 leaves no word, so the text is cut inside the word instead.
    const qsizetype space = line.lastIndexOf(QLatin1Char(' '), fit);
    return space > 0 ? line.left(space).trimmed() : line.left(fit);
}

class Composer {
public:
    Composer(const Report& report, const Rows& rows, const QDate& today)
        : report_(report), rows_(rows), today_(today) {
        layout_.page = report.page;
    }

    Layout run() {
        const QSizeF paper = report_.page.paperSize();
        // The page footer's top; details may fill the page down to here.
        detailBottom_ = paper.height() - report_.page.margins.bottom() - report_.pageFooter.height;
        // One page is opened even when there are no rows.
        newPage();
        for (int row = 0; row < rows_.count(); ++row) {
            placeDetail(row);
        }
        return std::move(layout_);
    }

private:
    Page& page() { return layout_.pages.back(); }
    int pageNumber() const { return static_cast<int>(layout_.pages.size()); }
    double left() const { return report_.page.margins.left(); }

    void newPage() {
        layout_.pages.emplace_back();
        double y = report_.page.margins.top();
        // Page bands get row -1, so any fields in them show empty text.
        placeBand(report_.pageHeader, y, -1);
        y += report_.pageHeader.height;
        placeBand(report_.columnHeader, y, -1);
        y += report_.columnHeader.height;
        // The footer is placed as the page opens, so a page-number item in it shows this page's
        // number, which is pages.size() after emplace_back.
        placeBand(report_.pageFooter, detailBottom_, -1);
        detailTop_ = y;
        y_ = y;
        // Stops at once when the headers and footer leave no height for detail, instead of opening
        // page after page.
        if (detailBottom_ - detailTop_ < kSlack) {
            throw std::runtime_error("the report's page has no room left for its detail");
        }
    }

    QString textOf(const Item& item, int row) const {
        switch (item.kind) {
            case Item::Kind::Field:
            case Item::Kind::StretchField:
                return row < 0 ? QString() : rows_.text(row, item.text);
            case Item::Kind::Date:
                return today_.toString(QStringLiteral("dd/MM/yyyy"));
            case Item::Kind::PageNumber:
                return QString::number(pageNumber());
            default:
                return item.text;
        }
    }

    void placeText(const Item& item, double top, QStringList lines) {
        const Measure& measure = measures_.of(item.style);
        PlacedText text;
        text.style = item.style;
        text.top = top;
        text.lineHeight = measure.lineHeight();
        const double x = left() + item.rect.left();
        for (const QString& line : lines) {
            // room is negative when the line is wider than the box, so centred and right-aligned
            // text then starts left of the box.
            const double room = item.rect.width() - measure.width(line);
            switch (item.style.align) {
                case Align::Left:
                    text.lefts.push_back(x);
                    break;
                case Align::Center:
                    text.lefts.push_back(x + room / 2);
                    break;
                case Align::Right:
                    text.lefts.push_back(x + room);
                    break;
            }
        }
        text.lines = std::move(lines);
        page().texts.push_back(std::move(text));
    }

    void placePicture(const Item& item, double top) {
        if (item.image.isNull() || item.rect.isEmpty()) {
            return;
        }
        QSizeF size = QSizeF(item.image.size());
        // Scales up or down to the largest size inside the box that keeps the aspect ratio,
        // anchored at the box's top-left.
        size.scale(item.rect.size(), Qt::KeepAspectRatio);
        page().pictures.push_back(
            {QRectF(QPointF(left() + item.rect.left(), top + item.rect.top()), size), item.image});
    }

    // Every item of the band with the band's top at `top`; stretching fields show all their
    // lines (placeDetail splits those that do not fit).
    void placeBand(const Band& band, double top, int row, bool stretching = true) {
        for (const Item& item : band.items) {
            switch (item.kind) {
                case Item::Kind::Line: {
                    const double x = left() + item.rect.left();
                    const double y = top + item.rect.top();
                    page().lines.push_back(
                        {QLineF(x, y, x + item.rect.width(), y), item.lineWidth});
                    break;
                }
                case Item::Kind::Picture:
                    placePicture(item, top);
                    break;
                case Item::Kind::StretchField:
                    // With stretching false, placeDetail places the stretching fields itself.
                    if (stretching) {
                        placeText(item, top + item.rect.top(),
                                  wrapWith(textOf(item, row), measures_.of(item.style),
                                           item.rect.width()));
                    }
                    break;
                case Item::Kind::Field:
                    placeText(
                        item, top + item.rect.top(),
                        {oneLine(textOf(item, row), measures_.of(item.style), item.rect.width())});
                    break;
                default:
                    // Fixed texts, the date and the page number show whole, as if sized to fit.
                    placeText(item, top + item.rect.top(), {textOf(item, row)});
                    break;
            }
        }
    }

    struct Stretch {
        const Item* item;
        QStringList lines;
        double lineHeight;
        qsizetype next = 0;  // first line not placed yet
    };

    void placeDetail(int row) {
        const Band& band = report_.detail;
        std::vector<Stretch> stretches;
        // The band's height grows to hold each stretching field's wrapped lines below that field's
        // top.
        double height = band.height;
        for (const Item& item : band.items) {
            if (item.kind == Item::Kind::StretchField) {
                const Measure& measure = measures_.of(item.style);
                Stretch s{&item, wrapWith(textOf(item, row), measure, item.rect.width()),
                          measure.lineHeight()};
                height = std::max(
                    height, item.rect.top() + static_cast<double>(s.lines.size()) * s.lineHeight);
                stretches.push_back(std::move(s));
            }
        }
        // Breaks the page only when the band is not already at the top of one; a band taller than
        // a fresh page would not fit there either.
        if (y_ + height > detailBottom_ + kSlack && y_ > detailTop_ + kSlack) {
            newPage();
        }
        if (y_ + height <= detailBottom_ + kSlack) {
            placeBand(band, y_, row);
            y_ += height;
            return;
        }
        // Taller than a whole page: the stretching fields go on over the next pages.
        placeBand(band, y_, row, false);
        bool first = true;
        while (true) {
            // Height still needed from y_: on the first pass the whole band, later only the
            // unplaced lines, which start at the page's detail top.
            double needed = first ? height : 0;
            for (const Stretch& s : stretches) {
                const double top = first ? s.item->rect.top() : 0;
                needed = std::max(
                    needed, top + static_cast<double>(s.lines.size() - s.next) * s.lineHeight);
            }
            const double room = detailBottom_ - y_;
            bool placedAny = false;
            for (Stretch& s : stretches) {
                const double top = first ? s.item->rect.top() : 0;
                const qsizetype left = s.lines.size() - s.next;
                const auto fit =
                    static_cast<qsizetype>(std::floor((room - top) / s.lineHeight + kSlack));
                const qsizetype count = std::clamp<qsizetype>(fit, 0, left);
                if (count > 0) {
                    placeText(*s.item, y_ + top, s.lines.mid(s.next, count));
                    s.next += count;
                    placedAny = true;
                }
            }
            // Done once the remainder fits on this page; y_ then moves below the tallest part.
            if (needed <= room + kSlack) {
                y_ += needed;
                return;
            }
            // Nothing fit on a fresh page, so continuing would never end.
            if (!placedAny) {
                throw std::runtime_error("the report's page has no room for one line of detail");
            }
            first = false;
            newPage();
        }
    }

    const Report& report_;
    const Rows& rows_;
    QDate today_;
    Layout layout_;
    Measures measures_;
    double detailTop_ = 0;
    double detailBottom_ = 0;
    // Next free height on the current page, in millimetres from the paper's top.
    double y_ = 0;
};

}  // namespace

Layout layOut(const Report& report, const Rows& rows, const QDate& today) {
    return Composer(report, rows, today).run();
}

QStringList wrapText(const QString& text, const TextStyle& style, double width) {
    // Measures with a fresh Measure, without the per-style cache that Composer uses.
    return wrapWith(text, Measure(style), width);
}

}  // namespace report
