#include "platform/ui/DataSetModel.h"

#include <QHash>

#include "platform/core/Format.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QTableView>

namespace platform::ui {

QString displayText(const db::FieldDef* def, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const QString format = def ? def->displayFormat : QString();
    // An amount the program or an editor wrote keeps its exact type until the
    // row is read again; it shows as a stored one does.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return formatFloat(value.value<Decimal>(), format);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return formatFloat(value.toDouble(), format);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return format.isEmpty() ? value.toString() : formatFloat(value.toDouble(), format);
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : formatDateTimePattern(format));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!format.isEmpty())
            return dt.toString(formatDateTimePattern(format));
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy")) : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("HH:mm:ss") : formatDateTimePattern(format));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

namespace {

// Widens the section to its title when it is narrower; a section the header
// sizes itself (stretched, fitted to contents) or hides is left alone.
void fitTitle(QHeaderView* header, int section)
{
    if (section < 0 || section >= header->count() || header->isSectionHidden(section)
        || header->sectionResizeMode(section) != QHeaderView::Interactive
        || (header->stretchLastSection() && header->visualIndex(section) == header->count() - 1))
        return;
    const int title = header->sectionSizeHint(section);
    const int size = header->sectionSize(section);
    if (title > 0 && size > 0 && size < title)
        header->resizeSection(section, title);
}

}  // namespace

void keepColumnTitlesWhole(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    if (!header->property("erpTitulosInteiros").toBool()) {
        header->setProperty("erpTitulosInteiros", true);
        QObject::connect(header, &QHeaderView::sectionResized, header, [header](int section, int, int) {
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                fitTitle(header, section);
        });
        QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header] {
            for (int i = 0; i < header->count(); ++i)
                fitTitle(header, i);
        });
    }
    for (int i = 0; i < header->count(); ++i)
        fitTitle(header, i);
}

void keepColumnOrder(QTableView* view, const QStringList& fields)
{
    auto ordena = [view, fields] {
        const auto* model = qobject_cast<const DataSetModel*>(view->model());
        if (!model)
            return;
        QHeaderView* header = view->horizontalHeader();
        int destino = 0;
        for (const QString& field : fields) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (model->columnName(c).compare(field, Qt::CaseInsensitive) != 0)
                    continue;
                header->moveSection(header->visualIndex(c), destino++);
                break;
            }
        }
    };
    // After the header has taken the new columns (it hears the reset first).
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, ordena);
    ordena();
}

DataSetModel::DataSetModel(db::DataSource* source, QObject* parent) : QAbstractTableModel(parent), source_(source)
{
    connect(source, &db::DataSource::stateChanged, this, &DataSetModel::reshape);
    connect(source, &db::DataSource::dataChanged, this, [this](int column) {
        if (column < 0)
            reshape();
        else
            rowChanged();
    });
    reshape();
}

void DataSetModel::reshape()
{
    db::DataSet* ds = dataSet();
    // A grid starts with a screenful of rows; more come as it scrolls.
    if (ds && ds->active() && !ds->allFetched() && ds->recordCount() < 100)
        ds->fetchMoreRows(100 - ds->recordCount());
    std::vector<int> columns = ds && ds->active() ? ds->visibleColumns() : std::vector<int>();
    const int rows = ds && ds->active() ? ds->recordCount() : 0;
    if (columns != columns_ || rows != rows_) {
        beginResetModel();
        columns_ = std::move(columns);
        rows_ = rows;
        endResetModel();
        if (view_)
            keepColumnTitlesWhole(view_);
    } else if (rows_ > 0 && !columns_.empty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
    }
    if (view_ && ds && ds->active() && ds->currentRow() >= 0 && !syncing_) {
        syncing_ = true;
        view_->setCurrentIndex(index(ds->currentRow(), std::max(0, view_->currentIndex().column())));
        syncing_ = false;
    }
}

void DataSetModel::rowChanged()
{
    db::DataSet* ds = dataSet();
    if (!ds || ds->currentRow() < 0 || ds->currentRow() >= rows_ || columns_.empty())
        return;
    emit dataChanged(index(ds->currentRow(), 0), index(ds->currentRow(), int(columns_.size()) - 1));
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

int DataSetModel::datasetColumn(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < int(columns_.size()) ? columns_[size_t(gridColumn)] : -1;
}

QString DataSetModel::columnName(int gridColumn) const
{
    db::DataSet* ds = dataSet();
    const int column = datasetColumn(gridColumn);
    return ds && column >= 0 && column < int(ds->columns().size()) ? ds->columns()[size_t(column)].name : QString();
}

QString DataSetModel::columnLabel(int gridColumn) const
{
    db::DataSet* ds = dataSet();
    const QString name = columnName(gridColumn);
    const db::FieldDef* def = ds && !name.isEmpty() ? ds->findFieldDef(name) : nullptr;
    return def && def->displayLabel != name ? def->displayLabel : QString();
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    db::DataSet* ds = dataSet();
    if (!ds || !index.isValid() || index.row() >= ds->recordCount())
        return QVariant();
    const int column = datasetColumn(index.column());
    if (column < 0)
        return QVariant();
    const db::ColumnInfo& info = ds->columns()[size_t(column)];
    const db::FieldDef* def = ds->findFieldDef(info.name);
    const bool image = !imageField_.isEmpty() && info.name.compare(imageField_, Qt::CaseInsensitive) == 0;
    if (image && role == Qt::DecorationRole) {
        const QVariant bytes = ds->valueAt(index.row(), column);
        QImage picture;
        if (bytes.isValid() && !picture.loadFromData(bytes.toByteArray()))
            return QVariant();
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    if (role == Qt::DisplayRole)
        return image ? QVariant() : QVariant(displayText(def, ds->valueAt(index.row(), column)));
    if (role == Qt::BackgroundRole && rowColour_) {
        if (const std::optional<unsigned> rgb = rowColour_(*this, index.row()))
            return QBrush(QColor::fromRgb(QRgb(*rgb)));
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole && def && def->isNumeric())
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant DataSetModel::value(int row, const QString& field) const
{
    db::DataSet* ds = dataSet();
    if (!ds || !ds->active() || row < 0 || row >= ds->recordCount())
        return QVariant();
    const int column = ds->fieldIndex(field);
    return column < 0 ? QVariant() : ds->valueAt(row, column);
}

void DataSetModel::setRowColour(RowColour colour)
{
    rowColour_ = std::move(colour);
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1), {Qt::BackgroundRole});
}

void DataSetModel::setImageField(const QString& field) { imageField_ = field; }

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    db::DataSet* ds = dataSet();
    const int column = datasetColumn(section);
    if (!ds || column < 0)
        return QVariant();
    const QString label = columnLabel(section);
    return label.isEmpty() ? readableColumnTitle(columnName(section)) : label;
}

QString readableColumnTitle(const QString& column)
{
    // The prefixes of the schema's column names, as words a user reads.
    static const QHash<QString, QString> prefixes = {
        {QStringLiteral("VL"), QStringLiteral("Valor")},    {QStringLiteral("DT"), QStringLiteral("Data")},
        {QStringLiteral("DH"), QStringLiteral("Data/Hora")}, {QStringLiteral("NM"), QStringLiteral("Nome")},
        {QStringLiteral("DS"), QStringLiteral("Descrição")}, {QStringLiteral("NO"), QStringLiteral("Nº")},
        {QStringLiteral("CD"), QStringLiteral("Código")},   {QStringLiteral("QT"), QStringLiteral("Qtde")},
        {QStringLiteral("PO"), QStringLiteral("%")},        {QStringLiteral("TX"), QStringLiteral("Texto")},
        {QStringLiteral("SG"), QStringLiteral("Sigla")},    {QStringLiteral("ID"), QStringLiteral("Cód.")},
        {QStringLiteral("ST"), QString()},                  {QStringLiteral("TP"), QStringLiteral("Tipo")},
    };
    QStringList parts = column.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return column;
    QStringList words;
    if (auto it = prefixes.constFind(parts.first()); it != prefixes.constEnd()) {
        if (!it->isEmpty())
            words << *it;
        parts.removeFirst();
    }
    for (const QString& part : std::as_const(parts)) {
        if (part.size() <= 2 && part != QLatin1String("DE") && part != QLatin1String("DA") && part != QLatin1String("DO"))
            words << part;  // an abbreviation (UF, NF, ST) or a number stays as it is
        else
            words << part.left(1) + part.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    db::DataSet* ds = dataSet();
    return !parent.isValid() && ds && ds->active() && !ds->allFetched();
}

void DataSetModel::fetchMore(const QModelIndex&)
{
    db::DataSet* ds = dataSet();
    if (!ds)
        return;
    // Pulls the next rows without moving the dataset.
    ds->fetchMoreRows(200);
    reshape();
}

void DataSetModel::attach(QTableView* view)
{
    view_ = view;
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keepColumnTitlesWhole(view);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                db::DataSet* ds = dataSet();
                if (syncing_ || !ds || !current.isValid() || current.row() == ds->currentRow())
                    return;
                syncing_ = true;
                try {
                    ds->moveTo(current.row());
                } catch (...) {
                    syncing_ = false;
                    throw;
                }
                syncing_ = false;
            });
}

}  // namespace platform::ui
