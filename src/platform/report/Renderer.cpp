#include "platform/report/Renderer.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Format.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <zint.h>

namespace platform::report {

namespace {

// Painting works in hundredths of a millimetre so fonts keep their size to
// within a fraction of a percent (a font's pixel size is an integer).
constexpr qreal kUnitsPerTenth = 10.0;
constexpr qreal kHundredthsPerInch = 2540.0;

QFont paintFont(const QFont& font)
{
    QFont f(font);
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    f.setPixelSize(qMax(1, qRound(points * kHundredthsPerInch / 72.0)));
    // Unhinted outlines scale linearly: what the layout measured is what
    // every resolution paints.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool isTextKind(ElementKind k)
{
    return k == ElementKind::Text || k == ElementKind::Field || k == ElementKind::Expression
        || k == ElementKind::Aggregate || k == ElementKind::System;
}

bool dependsOnPageCount(const Element& e)
{
    return e.kind == ElementKind::System
        && (e.system == SystemData::PageNumber || e.system == SystemData::PageCount
            || e.system == SystemData::PageOfCount);
}

int textFlags(const Element& e)
{
    return int(e.alignment) | (e.wordWrap ? int(Qt::TextWordWrap) : 0);
}

QString formatDecimal(platform::Decimal d, const QString& mask)
{
    return platform::formatFloat(d, mask);
}

// A value as the system shows it: numbers through the display masks, dates
// in Brazilian order.
QString formatValue(const QVariant& v, const QString& mask)
{
    if (!v.isValid() || v.isNull())
        return {};
    const int type = v.metaType().id();
    if (v.metaType() == QMetaType::fromType<platform::Decimal>())
        return formatDecimal(v.value<platform::Decimal>(), mask);
    switch (type) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return mask.isEmpty() ? v.toString() : formatDecimal(platform::Decimal::fromInt64(v.toLongLong()), mask);
    case QMetaType::Double:
    case QMetaType::Float:
        return mask.isEmpty() ? platform::plainNumberText(v.toDouble()) : platform::formatFloat(v.toDouble(), mask);
    case QMetaType::QDate:
        return v.toDate().toString(mask.isEmpty() ? QStringLiteral("dd/MM/yyyy")
                                                  : platform::formatDateTimePattern(mask));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(mask.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss")
                                                      : platform::formatDateTimePattern(mask));
    case QMetaType::QTime:
        return v.toTime().toString(mask.isEmpty() ? QStringLiteral("hh:mm:ss")
                                                  : platform::formatDateTimePattern(mask));
    default:
        return v.toString();
    }
}

// A count below 0 is not known yet ("...").
QString pageText(const Element& e, int page, int count)
{
    const QString total = count < 0 ? QStringLiteral("...") : QString::number(count);
    switch (e.system) {
    case SystemData::PageNumber:
        return QString::number(page);
    case SystemData::PageCount:
        return total;
    default:
        // A page-of-pages element may give its own pattern ("%1/%2").
        return (e.text.isEmpty() ? QStringLiteral("%1 de %2") : e.text).arg(page).arg(total);
    }
}

QImage decodeImage(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

}  // namespace

// The layout proper, named so a pagination can hold it.
namespace layout {

// The running totals of one scope (the report or a group level).
struct Totals {
    std::vector<platform::Decimal> sums;
    std::int64_t count = 0;
};

class Layouter : public Context {
public:
    // `continues`: the document already holds pages and this report goes
    // on from `startY` of the last one; `closes`: its last page gets its
    // footer (a report followed by another leaves the page open).
    Layouter(Report& report, Document& doc, bool continues = false, qreal startY = 0, bool closes = true)
        : r_(report), doc_(doc), page_(report.page), continues_(continues), closes_(closes), y_(startY)
    {
    }

    // The layout in three steps, so it can be taken a row at a time: begin
    // places the first page's bands, each step one row with its bands and
    // the group breaks after it, end the closing footers and the summary.
    void begin();
    bool rowsLeft() const { return stage_ == Stage::Rows; }
    void step();
    void end();
    void run()
    {
        begin();
        while (stage_ == Stage::Rows)
            step();
        end();
    }
    qreal endY() const { return y_; }
    bool printed() const { return printed_; }
    // A band that ended its page with nothing after it in its report: the
    // report that follows starts the new page.
    bool pendingBreak() const { return breakPending_; }
    void inheritBreak(bool pending) { breakPending_ = pending; }
    // Puts the footer on the last page of a report that left it open.
    void close()
    {
        page_ = r_.page;
        closes_ = true;
        finishPage(true);
    }

    const RowSource& row() const override { return *rows_; }
    platform::Decimal sum(const QString& field, int level) const override
    {
        int i = -1;
        for (int c = 0; i < 0 && c < sumFields_.size(); ++c)
            if (sumFields_[c].compare(field, Qt::CaseInsensitive) == 0)
                i = c;
        return i < 0 ? platform::Decimal() : totals(level).sums[std::size_t(i)];
    }
    std::int64_t count(int level) const override { return totals(level).count; }
    int pageNumber() const override { return doc_.pageCount(); }
    qreal printPosition() const override { return y_; }
    ~Layouter() override
    {
        if (r_.layout == this)
            r_.layout = nullptr;
    }

private:
    const Totals& totals(int level) const
    {
        const std::size_t i = std::size_t(level + 1);
        return i < scopes_.size() ? scopes_[i] : scopes_[0];
    }
    void prepare();
    // Appends the band's visible elements to `items`, at the band's origin.
    void resolve(const Band& band, qreal& height, std::vector<PlacedItem>& items);
    QString textOf(const Element& e) const;
    bool place(Band& band, bool pageBand = false);
    bool placeOne(Band& band, bool pageBand);
    void startPage();
    void continuePage();
    void finishPage(bool last);
    void newPage();
    void repeatHeaders();
    void numberGroupPages();
    void accumulate();
    std::vector<QVariant> keys() const;
    void emitFooters(int fromLevel);
    void emitHeaders(int fromLevel);
    void emitSubDetails();

    enum class Stage { Start, Rows, Closing, Done };

    Report& r_;
    Document& doc_;
    Page page_;  // the report's sheet and margins as the layout began
    Stage stage_ = Stage::Start;
    bool any_ = false;                   // the source had rows
    std::vector<QVariant> previous_;     // the group keys of the row before
    std::vector<PlacedItem> scratch_;    // the band being placed
    bool continues_ = false;
    bool closes_ = true;
    bool printed_ = false;
    const RowSource* rows_ = nullptr;
    QStringList sumFields_;
    std::vector<Totals> scopes_;
    QHash<const Element*, QImage> files_;
    QHash<const Element*, QFont> fonts_;
    qreal y_ = 0;
    qreal bodyTop_ = 0;
    qreal footerTop_ = 0;
    bool breakPending_ = false;             // a band asked for a new page after it
    int column_ = 0;                        // the body's column being filled
    std::vector<bool> open_;                // group levels whose header printed and footer not yet
    std::vector<std::vector<int>> starts_;  // per group level, the page of each occurrence's header
};

void Layouter::prepare()
{
    for (const auto& band : r_.bands())
        for (const auto& e : band->elements()) {
            if (e->kind == ElementKind::Aggregate && e->aggregate == AggregateKind::Sum
                && !sumFields_.contains(e->field, Qt::CaseInsensitive))
                sumFields_ << e->field;
            if (e->kind == ElementKind::Image && !e->imageFile.isEmpty()) {
                QFile f(e->imageFile);
                // A missing picture file leaves its place empty.
                if (f.open(QIODevice::ReadOnly))
                    files_.insert(e.get(), decodeImage(f.readAll()));
            }
            if (isTextKind(e->kind) && e->wordWrap)
                fonts_.insert(e.get(), paintFont(e->font));
        }
    scopes_.assign(r_.groups().size() + 1, Totals{std::vector<platform::Decimal>(std::size_t(sumFields_.size())), 0});
    open_.assign(r_.groups().size(), false);
    starts_.assign(r_.groups().size(), {});
    const Band* footer = r_.band(BandKind::PageFooter);
    footerTop_ = page_.sheetHeight() - page_.bottomMargin - (footer ? footer->height : 0);
}

QString Layouter::textOf(const Element& e) const
{
    switch (e.kind) {
    case ElementKind::Text:
        return e.text;
    case ElementKind::Field: {
        if (!rows_)
            return {};
        const QVariant v = rows_->value(e.field);
        // An amount already held as a decimal is formatted as it stands.
        if (v.metaType() == QMetaType::fromType<platform::Decimal>())
            return formatDecimal(v.value<platform::Decimal>(), e.mask);
        if (!e.mask.isEmpty() && v.isValid() && !v.isNull()
            && v.metaType().id() != QMetaType::QDate && v.metaType().id() != QMetaType::QDateTime
            && v.metaType().id() != QMetaType::QTime && v.metaType().id() != QMetaType::QString)
            return formatDecimal(rows_->decimal(e.field), e.mask);
        if (v.metaType().id() == QMetaType::QString || !v.isValid())
            return rows_->text(e.field);
        return formatValue(v, e.mask);
    }
    case ElementKind::Expression:
        return e.expression ? formatValue(e.expression(*this), e.mask) : QString();
    case ElementKind::Aggregate:
        if (e.aggregate == AggregateKind::Count)
            return formatValue(QVariant::fromValue(qint64(count(e.level))), e.mask);
        return formatDecimal(sum(e.field, e.level), e.mask);
    case ElementKind::System:
        switch (e.system) {
        case SystemData::Date:
            return formatValue(doc_.printedAt.date(), e.mask);
        case SystemData::Time:
            return formatValue(doc_.printedAt.time(), e.mask);
        case SystemData::DateTime:
            return formatValue(doc_.printedAt, e.mask);
        case SystemData::ReportTitle:
            return r_.title;
        default:
            return {};  // the page count is known when the page is painted
        }
    default:
        return {};
    }
}

void Layouter::resolve(const Band& band, qreal& height, std::vector<PlacedItem>& items)
{
    height = band.height;
    for (const auto& ep : band.elements()) {
        const Element& e = *ep;
        if (!e.visible)
            continue;
        PlacedItem& item = items.emplace_back();
        item.element = &e;
        qreal h = e.height;
        if (isTextKind(e.kind)) {
            const QString text = textOf(e);
            item.text = doc_.keepText(text);
            if (e.wordWrap && !text.isEmpty()) {
                const QFontMetricsF fm(fonts_.value(&e));
                const QRectF box = fm.boundingRect(QRectF(0, 0, e.width * kUnitsPerTenth, 1e7),
                                                   textFlags(e), text);
                h = qMax(h, std::ceil(box.height() / kUnitsPerTenth));
            }
        } else if (e.kind == ElementKind::Image) {
            QImage image;
            if (!e.field.isEmpty() && rows_)
                image = decodeImage(rows_->bytes(e.field));
            else if (!e.image.isNull())
                image = e.image;
            else
                image = files_.value(&e);
            if (!image.isNull())
                item.graphic = std::make_shared<const PlacedGraphic>(PlacedGraphic{std::move(image), {}});
        } else if (e.kind == ElementKind::Barcode) {
            const QString data = !e.field.isEmpty() && rows_ ? rows_->text(e.field) : e.text;
            if (!data.isEmpty())
                item.graphic = std::make_shared<const PlacedGraphic>(
                    PlacedGraphic{{}, encodeBarcode(e.barcode, data.toUtf8())});
        }
        item.rect = QRectF(e.x, e.y, e.width, h);
        height = qMax(height, qreal(e.y) + h);
    }
}

bool Layouter::place(Band& band, bool pageBand)
{
    if (!placeOne(band, pageBand))
        return false;
    // The children follow on the parent's turn, each one suppressible.
    for (Band* child = band.child; child; child = child->child)
        placeOne(*child, pageBand);
    return true;
}

bool Layouter::placeOne(Band& band, bool pageBand)
{
    if (band.beforePrint && !band.beforePrint(band))
        return false;
    if (band.height <= 0 && band.elements().empty()) {
        // An empty band may still end its page.
        if (!pageBand && band.newPageAfter)
            breakPending_ = true;
        return true;
    }
    // The items are resolved in a scratch list kept from band to band, and
    // moved onto the page once it is known to hold the band.
    qreal height = 0;
    std::vector<PlacedItem>& items = scratch_;
    items.clear();
    resolve(band, height, items);
    // A band that does not fit, or that follows one ending its page, goes
    // to the next page, unless the page holds nothing but its headers (a
    // band taller than a page is cut, not looped).
    if (!pageBand && y_ > bodyTop_ && (breakPending_ || y_ + height > footerTop_)) {
        if (!breakPending_ && column_ + 1 < r_.columns) {
            // The next column of the same page, from the top of the body.
            ++column_;
            y_ = bodyTop_;
        } else {
            newPage();
        }
        items.clear();
        resolve(band, height, items);
    }
    if (!pageBand)
        breakPending_ = band.newPageAfter;
    const QPointF offset(page_.leftMargin + (pageBand ? 0 : column_ * r_.columnPitch()), y_);
    auto& page = doc_.pages.back();
    for (auto& item : items) {
        item.rect.translate(offset);
        page.push_back(std::move(item));
    }
    items.clear();
    y_ += height;
    return true;
}

void Layouter::startPage()
{
    // A page holds about as many items as the one before it.
    const std::size_t anterior = doc_.pages.empty() ? 0 : doc_.pages.back().size();
    doc_.pages.emplace_back();
    doc_.pages.back().reserve(std::max<std::size_t>(anterior, 64));
    column_ = 0;
    const int number = doc_.pageCount();
    y_ = page_.topMargin;
    if (r_.startPage)
        r_.startPage(number);
    const RowSource* saved = rows_;
    if (Band* header = r_.band(BandKind::PageHeader); header && (number > 1 || r_.firstPageHeader))
        place(*header, true);
    if (number == 1)
        if (Band* title = r_.band(BandKind::Title); title && place(*title, true) && title->newPageAfter) {
            // A cover page: the title alone with the page's own bands.
            rows_ = saved;
            finishPage(false);
            startPage();
            return;
        }
    if (Band* columns = r_.band(BandKind::ColumnHeader))
        place(*columns, true);
    rows_ = saved;
    bodyTop_ = y_;
}

void Layouter::continuePage()
{
    // The page goes on under what the report before left; a band that
    // does not fit under it moves to the next page.
    if (r_.startPage)
        r_.startPage(doc_.pageCount());
    bodyTop_ = page_.topMargin;
    const RowSource* saved = rows_;
    if (Band* title = r_.band(BandKind::Title))
        place(*title);
    if (Band* columns = r_.band(BandKind::ColumnHeader))
        place(*columns);
    rows_ = saved;
}

void Layouter::newPage()
{
    breakPending_ = false;
    finishPage(false);
    startPage();
    repeatHeaders();
}

void Layouter::repeatHeaders()
{
    // The headers show their group's values even when a sub-detail's rows
    // ran onto the page.
    const RowSource* saved = rows_;
    rows_ = r_.source;
    const auto& groups = r_.groups();
    for (std::size_t level = 0; level < groups.size(); ++level)
        if (open_[level] && groups[level].repeatHeader)
            place(*groups[level].header, true);
    rows_ = saved;
    bodyTop_ = y_;
}

void Layouter::finishPage(bool last)
{
    Band* footer = r_.band(BandKind::PageFooter);
    if (!footer || (last && (!r_.lastPageFooter || !closes_)))
        return;
    y_ = footerTop_;
    place(*footer, true);
}

void Layouter::accumulate()
{
    std::vector<platform::Decimal> values(std::size_t(sumFields_.size()));
    for (int i = 0; i < sumFields_.size(); ++i)
        values[std::size_t(i)] = rows_->decimal(sumFields_[i]);
    for (auto& scope : scopes_) {
        ++scope.count;
        for (std::size_t i = 0; i < values.size(); ++i)
            scope.sums[i] += values[i];
    }
}

std::vector<QVariant> Layouter::keys() const
{
    std::vector<QVariant> k;
    for (const Group& g : r_.groups())
        k.push_back(g.key ? g.key(*rows_) : rows_->value(g.field));
    return k;
}

void Layouter::emitFooters(int fromLevel)
{
    const auto& groups = r_.groups();
    for (int level = int(groups.size()) - 1; level >= fromLevel; --level) {
        // A footer that runs onto a new page still has its header above it.
        place(*groups[std::size_t(level)].footer);
        open_[std::size_t(level)] = false;
    }
}

void Layouter::emitHeaders(int fromLevel)
{
    const auto& groups = r_.groups();
    for (int level = fromLevel; level < int(groups.size()); ++level) {
        Totals& t = scopes_[std::size_t(level + 1)];
        t.count = 0;
        std::fill(t.sums.begin(), t.sums.end(), platform::Decimal());
        const Group& g = groups[std::size_t(level)];
        if (g.startOnNewPage && y_ > bodyTop_)
            newPage();
        else if (g.keepWithFirstDetail && y_ > bodyTop_) {
            // The nominal heights: a wrapped text may still grow its band.
            qreal needed = g.header ? g.header->height : 0;
            for (int inner = level + 1; inner < int(groups.size()); ++inner)
                if (groups[std::size_t(inner)].header)
                    needed += groups[std::size_t(inner)].header->height;
            if (const Band* detail = r_.band(BandKind::Detail))
                needed += detail->height;
            if (y_ + needed > footerTop_)
                newPage();
        }
        place(*g.header);
        open_[std::size_t(level)] = true;
        starts_[std::size_t(level)].push_back(doc_.pageCount() - 1);
    }
}

void Layouter::numberGroupPages()
{
    for (int index = 0; index < doc_.pageCount(); ++index)
        for (PlacedItem& item : doc_.pages[std::size_t(index)]) {
            const Element& e = *item.element;
            if (!dependsOnPageCount(e) || e.level < 0)
                continue;
            if (e.level >= int(starts_.size())) {
                item.text = doc_.keepText(pageText(e, index + 1, doc_.pageCount()));
                continue;
            }
            // The occurrence whose header printed last on or before this
            // page; a page before the group's first header shows nothing.
            const std::vector<int>& starts = starts_[std::size_t(e.level)];
            const auto next = std::upper_bound(starts.begin(), starts.end(), index);
            if (next == starts.begin())
                continue;
            const int first = *(next - 1);
            const int end = next == starts.end() ? doc_.pageCount() : *next;
            item.text = doc_.keepText(pageText(e, index - first + 1, end - first));
        }
}

void Layouter::emitSubDetails()
{
    for (const auto& band : r_.bands()) {
        if (band->kind != BandKind::SubDetail || !band->source)
            continue;
        const RowSource* master = rows_;
        if (band->masterChanged)
            band->masterChanged(*master, *band->source);
        rows_ = band->source;
        if (band->source->first())
            do
                place(*band);
            while (band->source->next());
        rows_ = master;
    }
}

void Layouter::begin()
{
    stage_ = Stage::Done;
    r_.layout = this;
    if (r_.beforePrint)
        r_.beforePrint();
    prepare();
    RowSource* source = r_.source;
    rows_ = source;
    any_ = source && source->first();
    if (!any_ && !r_.printIfEmpty) {
        r_.layout = nullptr;
        return;
    }
    printed_ = true;
    if (continues_)
        continuePage();
    else
        startPage();
    stage_ = Stage::Closing;
    if (any_) {
        previous_ = keys();
        emitHeaders(0);
        stage_ = Stage::Rows;
    }
}

void Layouter::step()
{
    RowSource* source = r_.source;
    accumulate();
    for (const auto& band : r_.bands())
        if (band->kind == BandKind::Detail)
            place(*band);
        else if (band->kind == BandKind::Loop)
            for (int i = 0; i < band->printCount; ++i)
                place(*band);
    emitSubDetails();
    if (!source->next()) {
        stage_ = Stage::Closing;
        return;
    }
    std::vector<QVariant> current = keys();
    int changed = 0;
    while (changed < int(current.size()) && current[std::size_t(changed)] == previous_[std::size_t(changed)])
        ++changed;
    if (changed < int(current.size())) {
        // The footers close the group on its own last row.
        source->prior();
        emitFooters(changed);
        source->next();
        emitHeaders(changed);
    }
    previous_ = std::move(current);
}

void Layouter::end()
{
    if (stage_ != Stage::Closing)
        return;
    stage_ = Stage::Done;
    if (any_)
        emitFooters(0);
    if (Band* summary = r_.band(BandKind::Summary))
        place(*summary);
    finishPage(true);
    numberGroupPages();
    r_.layout = nullptr;
}

}  // namespace layout

namespace {

QRectF imageRect(const QRectF& r, const QImage& image, ImageFit fit)
{
    QRectF target = r;
    if (fit != ImageFit::Stretch) {
        QSizeF size = image.size();
        if (fit == ImageFit::KeepAspect || size.width() > r.width() || size.height() > r.height())
            size.scale(r.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF(), size);
        target.moveCenter(r.center());
    }
    return target;
}

void drawImage(QPainter& p, const QRectF& r, const QImage& image, ImageFit fit)
{
    if (!image.isNull())
        p.drawImage(imageRect(r, image, fit), image);
}

// Where a bar code's symbol lies in its element: a linear code fills it, a
// QR code's square modules are centred in it.
QRectF symbolRect(const QRectF& r, const BarcodeShape& shape, BarcodeType type)
{
    if (type != BarcodeType::QrCode || shape.size.isEmpty())
        return r;
    const qreal scale = qMin(r.width() / shape.size.width(), r.height() / shape.size.height());
    QRectF symbol(QPointF(), shape.size * scale);
    symbol.moveCenter(r.center());
    return symbol;
}

void drawBarcode(QPainter& p, const QRectF& r, const BarcodeShape& shape, BarcodeType type)
{
    if (shape.size.isEmpty())
        return;
    const QRectF symbol = symbolRect(r, shape, type);
    const qreal sx = symbol.width() / shape.size.width();
    const qreal sy = symbol.height() / shape.size.height();
    const QPointF origin = symbol.topLeft();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& bar : shape.bars)
        p.drawRect(QRectF(origin.x() + bar.x() * sx, origin.y() + bar.y() * sy, bar.width() * sx, bar.height() * sy));
    p.restore();
}

// The white a reader needs around a symbol, in modules: left and right of
// a linear code, all round a QR code.
int quietModules(BarcodeType type)
{
    return type == BarcodeType::QrCode ? 4 : 10;
}

QRectF quietZone(const PlacedItem& item)
{
    const BarcodeType type = item.element->barcode;
    const BarcodeShape& shape = item.graphic->barcode;
    const QRectF symbol = symbolRect(item.rect, shape, type);
    const qreal margin = quietModules(type) * symbol.width() / qMax(1, shape.modules);
    return type == BarcodeType::QrCode ? symbol.adjusted(-margin, -margin, margin, margin)
                                       : symbol.adjusted(-margin, 0, margin, 0);
}

// The parts of the sheet an item marks (nothing for an empty text or a
// missing picture; a frame without fill marks only its border).
std::vector<QRectF> inkOf(const PlacedItem& item)
{
    const Element& e = *item.element;
    const QRectF& r = item.rect;
    const qreal pen = e.penWidth;
    if (isTextKind(e.kind)) {
        if (item.text.isEmpty() && !dependsOnPageCount(e) && !e.background.isValid())
            return {};
        return {r};
    }
    switch (e.kind) {
    case ElementKind::Line:
        if (e.height == 0)
            return {QRectF(r.left(), r.top() - pen / 2, r.width(), pen)};
        return {QRectF(r.left() - pen / 2, r.top(), pen, r.height())};
    case ElementKind::Frame:
        if (e.background.isValid() && e.background.alpha() > 0 && e.background != QColor(Qt::white))
            return {r.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2)};
        if (pen <= 0)
            return {};
        return {QRectF(r.left() - pen / 2, r.top() - pen / 2, r.width() + pen, pen),
                QRectF(r.left() - pen / 2, r.bottom() - pen / 2, r.width() + pen, pen),
                QRectF(r.left() - pen / 2, r.top() - pen / 2, pen, r.height() + pen),
                QRectF(r.right() - pen / 2, r.top() - pen / 2, pen, r.height() + pen)};
    case ElementKind::Image:
        if (!item.graphic)
            return {};
        return {imageRect(r, item.graphic->image, e.fit)};
    case ElementKind::Barcode:
        if (!item.graphic)
            return {};
        return {symbolRect(r, item.graphic->barcode, e.barcode)};
    default:
        return {};
    }
}

QString describe(const Element& e)
{
    if (!e.name.isEmpty())
        return e.name;
    return QStringLiteral("em %1 mm, %2 mm da faixa").arg(e.x / 10.0).arg(e.y / 10.0);
}

// Refuses a page where another element lies in a bar code's quiet zone.
void checkQuietZones(const std::vector<PlacedItem>& page, int number)
{
    for (const PlacedItem& code : page) {
        if (code.element->kind != ElementKind::Barcode || !code.graphic || code.graphic->barcode.modules <= 0)
            continue;
        const QRectF zone = quietZone(code);
        for (const PlacedItem& other : page) {
            if (&other == &code)
                continue;
            for (const QRectF& ink : inkOf(other))
                if (ink.intersects(zone)) {
                    const qreal margin = quietModules(code.element->barcode)
                                       * symbolRect(code.rect, code.graphic->barcode, code.element->barcode).width()
                                       / code.graphic->barcode.modules / 10.0;
                    throw ReportError(
                        QStringLiteral("o código de barras %1 da página %2 precisa de %3 mm livres %4 "
                                       "para ser lido, e o elemento %5 ocupa esse espaço")
                            .arg(describe(*code.element))
                            .arg(number)
                            .arg(QString::number(margin, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')))
                            .arg(code.element->barcode == BarcodeType::QrCode ? QStringLiteral("em volta")
                                                                             : QStringLiteral("dos lados"))
                            .arg(describe(*other.element))
                            .toStdString());
                }
        }
    }
}

}  // namespace

BarcodeShape encodeBarcode(BarcodeType type, const QByteArray& data)
{
    struct Symbol {
        zint_symbol* s = ZBarcode_Create();
        ~Symbol() { ZBarcode_Delete(s); }
    } symbol;
    if (!symbol.s)
        throw ReportError("sem memória para o código de barras");
    switch (type) {
    case BarcodeType::Interleaved2of5:
        symbol.s->symbology = BARCODE_C25INTER;
        if (data.size() % 2 != 0)
            throw ReportError("código de barras 2 de 5 intercalado com número ímpar de dígitos: " + data.toStdString());
        break;
    case BarcodeType::Code128:
        symbol.s->symbology = BARCODE_CODE128;
        break;
    case BarcodeType::QrCode:
        symbol.s->symbology = BARCODE_QRCODE;
        symbol.s->input_mode = UNICODE_MODE;
        break;
    }
    symbol.s->show_hrt = 0;
    const int encoded = ZBarcode_Encode(symbol.s, reinterpret_cast<const unsigned char*>(data.constData()),
                                        int(data.size()));
    if (encoded >= ZINT_ERROR)
        throw ReportError(std::string("código de barras recusado: ") + symbol.s->errtxt);
    if (ZBarcode_Buffer_Vector(symbol.s, 0) >= ZINT_ERROR || !symbol.s->vector)
        throw ReportError(std::string("código de barras recusado: ") + symbol.s->errtxt);
    BarcodeShape shape;
    shape.size = QSizeF(symbol.s->vector->width, symbol.s->vector->height);
    shape.modules = symbol.s->width;
    for (const zint_vector_rect* rect = symbol.s->vector->rectangles; rect; rect = rect->next)
        if (rect->colour == -1 || rect->colour == 7)
            shape.bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
    return shape;
}

struct Pagination::State {
    Document doc;
    std::vector<Report*> reports;
    bool composite = false;
    std::size_t next = 0;  // the next report to start
    std::vector<std::unique_ptr<layout::Layouter>> parts;
    layout::Layouter* current = nullptr;
    layout::Layouter* last = nullptr;  // the last report that printed
    bool done = false;
    int checked = 0;  // pages whose quiet zones were checked
    std::exception_ptr failure;

    int ready() const { return done ? doc.pageCount() : qMax(0, doc.pageCount() - 1); }

    // One row, or the start or end of a report, or the end of the document.
    void step()
    {
        if (current) {
            if (current->rowsLeft()) {
                current->step();
                return;
            }
            current->end();
            if (current->printed())
                last = current;
            current = nullptr;
            return;
        }
        if (next < reports.size()) {
            Report& r = *reports[next++];
            if (composite) {
                // Each report keeps its own margins and footer on the shared sheet.
                const int pages = doc.pageCount();
                const qreal y = last ? last->endY() : 0;
                parts.push_back(std::make_unique<layout::Layouter>(r, doc, pages > 0, y, false));
                parts.back()->inheritBreak(last && last->pendingBreak());
            } else {
                parts.push_back(std::make_unique<layout::Layouter>(r, doc));
            }
            current = parts.back().get();
            current->begin();
            return;
        }
        if (composite && last)
            last->close();
        done = true;
        doc.complete = true;
    }

    void check()
    {
        for (const int ready = this->ready(); checked < ready; ++checked)
            checkQuietZones(doc.pages[std::size_t(checked)], checked + 1);
    }
};

Pagination::Pagination(Report& report, const QDateTime& printedAt) : d_(std::make_unique<State>())
{
    Document& doc = d_->doc;
    doc.page = report.page;
    doc.title = report.title;
    doc.copies = qMax(1, report.copies);
    doc.printedAt = printedAt;
    doc.complete = false;
    d_->reports = {&report};
}

Pagination::Pagination(const std::vector<Report*>& reports, const QDateTime& printedAt) : d_(std::make_unique<State>())
{
    d_->composite = true;
    d_->reports = reports;
    if (reports.empty()) {
        d_->done = true;
        return;
    }
    Document& doc = d_->doc;
    doc.page = reports.front()->page;
    doc.title = reports.front()->title;
    doc.copies = qMax(1, reports.front()->copies);
    doc.printedAt = printedAt;
    doc.complete = false;
}

Pagination::Pagination(Document document) : d_(std::make_unique<State>())
{
    d_->doc = std::move(document);
    d_->doc.complete = true;
    d_->done = true;
    d_->checked = d_->doc.pageCount();
}

Pagination::~Pagination() = default;

bool Pagination::advance(int budgetMs, int pages)
{
    State& s = *d_;
    if (s.failure)
        std::rethrow_exception(s.failure);
    try {
        QElapsedTimer clock;
        if (budgetMs >= 0)
            clock.start();
        while (!s.done) {
            s.step();
            if (s.ready() >= pages || (budgetMs >= 0 && clock.elapsed() >= budgetMs))
                break;
        }
        s.check();
    } catch (...) {
        s.failure = std::current_exception();
        throw;
    }
    return s.done;
}

bool Pagination::done() const { return d_->done; }

int Pagination::readyPages() const { return d_->ready(); }

const Document& Pagination::document() const { return d_->doc; }

Document& Pagination::document() { return d_->doc; }

Document Pagination::take()
{
    finish();
    return std::move(d_->doc);
}

Document render(Report& report, const QDateTime& printedAt)
{
    return Pagination(report, printedAt).take();
}

Document renderComposite(const std::vector<Report*>& reports, const QDateTime& printedAt)
{
    return Pagination(reports, printedAt).take();
}

QStringView Document::keepText(QStringView text)
{
    if (text.isEmpty())
        return {};
    if (!texts_)
        texts_ = std::make_shared<TextStore>();
    TextStore& store = *texts_;
    if (store.capacity - store.used < text.size()) {
        // A block holds the texts of a few pages; a longer text gets one of its own.
        constexpr qsizetype kBlock = 32 * 1024;
        const qsizetype size = qMax(kBlock, text.size());
        store.blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(std::size_t(size)));
        store.used = 0;
        store.capacity = size;
    }
    char16_t* const at = store.blocks.back().get() + store.used;
    std::copy_n(text.utf16(), text.size(), at);
    store.used += text.size();
    return QStringView(at, text.size());
}

void Document::releasePage(int index)
{
    if (index >= 0 && index < pageCount())
        std::vector<PlacedItem>().swap(pages[std::size_t(index)]);
}

int Document::textBlocks() const { return texts_ ? int(texts_->blocks.size()) : 0; }

void Document::releaseTextBlocksBefore(int keptBlock)
{
    if (!texts_)
        return;
    // The last block is still being filled: it is never let go here.
    const int limit = qMin(keptBlock, int(texts_->blocks.size()) - 1);
    for (int i = 0; i < limit; ++i)
        texts_->blocks[std::size_t(i)].reset();
}

const QFont& Document::PaintFonts::of(const Element& e)
{
    if (const auto it = byElement.constFind(&e); it != byElement.constEnd())
        return **it;
    const QFont font = paintFont(e.font);
    auto same = std::find(distinct.begin(), distinct.end(), font);
    if (same == distinct.end())
        same = distinct.insert(distinct.end(), font);
    byElement.insert(&e, &*same);
    return *same;
}

void Document::paintPage(QPainter& p, int index, qreal dotsPerInch) const
{
    if (index < 0 || index >= pageCount())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(dotsPerInch / kHundredthsPerInch, dotsPerInch / kHundredthsPerInch);
    // The painter's font and text colour change only when an item asks
    // for others: the PDF then carries no state it already has. Equal
    // fonts are one object in the cache, so a pointer tells them apart.
    const QFont* fontSet = nullptr;
    QColor textPen;
    bool textPenSet = false;
    for (const PlacedItem& item : pages[std::size_t(index)]) {
        const Element& e = *item.element;
        const int total = complete ? pageCount() : knownPageCount;
        if (e.lastPageOnly && (total < 0 || index != total - 1))
            continue;
        const QRectF r(item.rect.x() * kUnitsPerTenth, item.rect.y() * kUnitsPerTenth,
                       item.rect.width() * kUnitsPerTenth, item.rect.height() * kUnitsPerTenth);
        if (isTextKind(e.kind)) {
            if (e.background.isValid())
                p.fillRect(r, e.background);
            const QFont& font = paintFonts_.of(e);
            if (fontSet != &font) {
                p.setFont(font);
                fontSet = &font;
            }
            if (!textPenSet || textPen != e.colour) {
                p.setPen(e.colour);
                textPen = e.colour;
                textPenSet = true;
            }
            if (dependsOnPageCount(e) && e.level < 0)
                p.drawText(r, textFlags(e), pageText(e, index + 1, total));
            else if (!item.text.isEmpty())
                p.drawText(r, textFlags(e), QString::fromRawData(reinterpret_cast<const QChar*>(item.text.utf16()),
                                                                 item.text.size()));
            continue;
        }
        textPenSet = false;
        switch (e.kind) {
        case ElementKind::Line:
            p.setPen(QPen(QBrush(e.colour), e.penWidth * kUnitsPerTenth, e.penStyle));
            if (e.height == 0)
                p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            else
                p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
            break;
        case ElementKind::Frame:
            p.setPen(e.penWidth > 0 ? QPen(e.colour, e.penWidth * kUnitsPerTenth) : QPen(Qt::NoPen));
            p.setBrush(e.background.isValid() ? QBrush(e.background) : QBrush(Qt::NoBrush));
            p.drawRect(r);
            p.setBrush(Qt::NoBrush);
            break;
        case ElementKind::Image:
            if (item.graphic)
                drawImage(p, r, item.graphic->image, e.fit);
            break;
        case ElementKind::Barcode:
            if (item.graphic)
                drawBarcode(p, r, item.graphic->barcode, e.barcode);
            break;
        default:
            break;
        }
    }
    p.restore();
}

QImage Document::pageImage(int index, qreal dotsPerInch) const
{
    const QSize size(qRound(page.sheetWidth() / 254.0 * dotsPerInch), qRound(page.sheetHeight() / 254.0 * dotsPerInch));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintPage(p, index, dotsPerInch);
    return image;
}

namespace {

QPageLayout pageLayout(const Page& page)
{
    const QPageSize size(QSizeF(page.width / 10.0, page.length / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

}  // namespace

namespace {

// Writes a PDF through `paint` (which paints its pages on the writer and
// tells whether it did), to a new file of its own beside the target moved
// over the name once whole: the file may lie on a shared folder (e-mail
// attachments), where a link in its place is refused, and a reader never
// sees half a PDF. The pages go to the disk as they are painted.
void writePdfFile(const QString& fileName, const QString& title, const Page& page,
                  const std::function<bool(QPdfWriter&, QPainter&)>& paint)
{
    const QFileInfo target(fileName);
    QFile file;
    do {
        file.setFileName(QStringLiteral("%1/.%2.%3.tmp")
                             .arg(target.absolutePath(), target.fileName())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36));
    } while (file.exists());
    // NewOnly: a name someone planted meanwhile (a link too) is refused.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw ReportError("não foi possível gravar o arquivo " + fileName.toStdString());
    bool painted = false;
    try {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(1200);
        writer.setPageLayout(pageLayout(page));
        QPainter p;
        if (p.begin(&writer)) {
            painted = paint(writer, p);
            painted = p.end() && painted;
        }
    } catch (...) {
        file.close();
        file.remove();
        throw;
    }
    painted = painted && file.error() == QFileDevice::NoError;
    file.close();
    if (!painted || file.error() != QFileDevice::NoError) {
        file.remove();
        throw ReportError("não foi possível gravar o arquivo " + fileName.toStdString());
    }
    // A file being replaced keeps its permissions.
    if (target.exists() && !target.isSymLink())
        file.setPermissions(QFile::permissions(fileName));
    QString error;
    if (!platform::replaceNoFollow(file.fileName(), fileName, &error))
        throw ReportError(error.toStdString());
}

// What of the reports' elements ties a page to the whole document.
struct NeedsOfPages {
    bool count = false;   // the page count, or the last page
    bool groups = false;  // the page numbers of groups
};

NeedsOfPages needsOfPages(const std::vector<Report*>& reports)
{
    NeedsOfPages n;
    for (const Report* r : reports)
        for (const auto& band : r->bands())
            for (const auto& e : band->elements()) {
                if (e->lastPageOnly)
                    n.count = true;
                if (dependsOnPageCount(*e)) {
                    if (e->level >= 0)
                        n.groups = true;
                    else if (e->system != SystemData::PageNumber)
                        n.count = true;
                }
            }
    return n;
}

// Lays the document out page by page, handing each page once ready to
// `page` and then letting it go; returns the page count.
int byPage(Pagination& pagination, const std::function<void(Document&, int)>& page)
{
    Document& doc = pagination.document();
    int handed = 0;
    // The text blocks when the layout stopped before: the open page was
    // just started then, so every text of the pages after it lies in the
    // block being filled at that moment or in a later one.
    int blocksBefore = 0;
    for (;;) {
        const bool done = pagination.advance(-1, handed + 1);
        for (const int ready = pagination.readyPages(); handed < ready; ++handed) {
            page(doc, handed);
            doc.releasePage(handed);
        }
        doc.releaseTextBlocksBefore(blocksBefore - 1);
        blocksBefore = doc.textBlocks();
        if (done)
            return doc.pageCount();
    }
}

// What a document laid out a page at a time starts from: its reports, and
// the title and print time its pages show.
struct ByPage {
    std::vector<Report*> reports;
    bool composite = false;
    QDateTime printedAt;
    QString title;

    std::unique_ptr<Pagination> pagination() const
    {
        auto p = composite ? std::make_unique<Pagination>(reports, printedAt)
                           : std::make_unique<Pagination>(*reports.front(), printedAt);
        p->document().title = title;
        return p;
    }

    // Lays the document out a page at a time and hands each page to
    // `page`, the page count known to painting when an element shows it
    // (a first layout counts the pages). Not for reports that number the
    // pages of their groups: those are known once the whole document is.
    void each(const std::function<void(Document&, int)>& page) const
    {
        int total = -1;
        if (needsOfPages(reports).count) {
            auto counting = pagination();
            total = byPage(*counting, [](Document&, int) {});
        }
        auto laying = pagination();
        laying->document().knownPageCount = total;
        byPage(*laying, page);
    }

    void writePdf(const QString& fileName) const
    {
        if (reports.empty()) {
            Document().writePdf(fileName);
            return;
        }
        if (needsOfPages(reports).groups) {
            pagination()->take().writePdf(fileName);
            return;
        }
        writePdfFile(fileName, title, reports.front()->page, [&](QPdfWriter& writer, QPainter& p) {
            each([&](Document& d, int index) {
                if (index > 0)
                    writer.newPage();
                d.paintPage(p, index, writer.resolution());
            });
            return true;
        });
    }

    void print(QPrinter& printer) const
    {
        if (reports.empty())
            return;
        if (needsOfPages(reports).groups) {
            pagination()->take().print(printer);
            return;
        }
        printer.setFullPage(true);
        int from = 1, to = std::numeric_limits<int>::max();
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            from = qMax(1, printer.fromPage());
            if (printer.toPage() > 0)
                to = printer.toPage();
        }
        QPainter p;
        bool begun = false;
        each(
            [&](Document& d, int index) {
                if (index + 1 < from || index + 1 > to)
                    return;
                if (!begun) {
                    if (!p.begin(&printer))
                        throw ReportError("não foi possível imprimir em " + printer.printerName().toStdString());
                    begun = true;
                } else {
                    printer.newPage();
                }
                d.paintPage(p, index, printer.resolution());
            });
        if (begun)
            p.end();
    }
};

ByPage byPageOf(const std::vector<Report*>& reports, bool composite, const QDateTime& printedAt)
{
    ByPage b{reports, composite, printedAt, QString()};
    if (!reports.empty())
        b.title = reports.front()->title;
    return b;
}

}  // namespace

void writePdf(Report& report, const QString& fileName, const QDateTime& printedAt)
{
    byPageOf({&report}, false, printedAt).writePdf(fileName);
}

void writePdfComposite(const std::vector<Report*>& reports, const QString& fileName, const QDateTime& printedAt)
{
    byPageOf(reports, true, printedAt).writePdf(fileName);
}

void print(Report& report, QPrinter& printer, const QDateTime& printedAt)
{
    byPageOf({&report}, false, printedAt).print(printer);
}

namespace {

// Lays a layout that started over out again up to the pages it had ready.
// A failure stays with it, thrown again by its next step.
void comeBack(Pagination& p, int ready)
{
    if (ready == 0)
        return;
    try {
        p.advance(-1, ready);
    } catch (const std::exception&) {
    }
}

}  // namespace

void Pagination::startOver()
{
    auto fresh = std::make_unique<State>();
    fresh->reports = d_->reports;
    fresh->composite = d_->composite;
    Document& doc = fresh->doc;
    doc.page = d_->doc.page;
    doc.title = d_->doc.title;
    doc.copies = d_->doc.copies;
    doc.printedAt = d_->doc.printedAt;
    doc.complete = false;
    // The layout in progress lets its reports go before they are laid out again.
    d_ = std::move(fresh);
}

template <typename Output>
void Pagination::sendOut(const Output& output)
{
    if (done()) {
        output(d_->doc);
        return;
    }
    const int ready = readyPages();
    const ByPage again{d_->reports, d_->composite, d_->doc.printedAt, d_->doc.title};
    startOver();
    try {
        output(again);
    } catch (...) {
        comeBack(*this, ready);
        throw;
    }
    comeBack(*this, ready);
}

void Pagination::writePdf(const QString& fileName)
{
    sendOut([&](const auto& document) { document.writePdf(fileName); });
}

void Pagination::print(QPrinter& printer)
{
    sendOut([&](const auto& document) { document.print(printer); });
}

void Document::writePdf(const QString& fileName) const
{
    writePdfFile(fileName, title, page, [this](QPdfWriter& writer, QPainter& p) {
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(p, i, writer.resolution());
        }
        return true;
    });
}

void Document::preparePrinter(QPrinter& printer) const
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(page));
    printer.setDocName(title);
    printer.setFromTo(0, 0);
    printer.setCopyCount(copies);
}

void Document::print(QPrinter& printer) const
{
    printer.setFullPage(true);
    int from = 1, to = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(pageCount(), printer.toPage() > 0 ? printer.toPage() : pageCount());
    }
    QPainter p;
    if (from > to)
        return;
    if (!p.begin(&printer))
        throw ReportError("não foi possível imprimir em " + printer.printerName().toStdString());
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        paintPage(p, i - 1, printer.resolution());
    }
    p.end();
}

}  // namespace platform::report
