#include "shell/forms/UnParametroExcel.h"

#include "platform/core/Paths.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <exception>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;
namespace ui = platform::ui;
namespace wb = platform::workbook;

namespace {

// A memo goes into the sheet cut to this many characters.
constexpr int kMemoLength = 255;

// The register's parameters go with its statement when it runs again.
void copyParams(DataSet& from, Query& to)
{
    const QStringList wanted = to.paramNames();
    for (const QString& name : from.paramNames())
        if (wanted.contains(name, Qt::CaseInsensitive))
            to.setParam(name, from.param(name));
}

bool isInteger(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::BigInt;
}

// The result of a lookup field for the record `padrao` stands on; empty when
// a key is empty or nothing matches. Answers are kept in `cache`.
QString lookupText(const FieldDef& def, const Query& padrao, Query& gen, QHash<QString, QString>& cache)
{
    if (!def.lookupDataSet)
        return QString();
    const QStringList keys = def.keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList lookupKeys = def.lookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (keys.isEmpty() || keys.size() != lookupKeys.size())
        return QString();
    // The record's key values as the data holds them (a date as a date), for
    // binding; their texts name the answer in the cache.
    QVariantList values;
    QStringList texts;
    for (const QString& key : keys) {
        const auto field = padrao.findField(key.trimmed());
        const QString text = field ? field->asString() : QString();
        if (text.isEmpty())
            return QString();
        values << field->value();
        texts << text;
    }
    const QString cacheKey = def.name + QChar(0x1F) + texts.join(QChar(0x1F));
    const auto known = cache.constFind(cacheKey);
    if (known != cache.cend())
        return *known;

    QStringList lookupColumns;
    for (const QString& k : lookupKeys)
        lookupColumns << k.trimmed();
    gen.close();
    gen.setSql(shell::lookupResultSql(def.lookupDataSet->sqlText(), def.lookupResultField, lookupColumns));
    for (qsizetype i = 0; i < values.size(); ++i)
        gen.setParam(shell::lookupKeyParam(i), values.at(i));
    gen.open();
    const QString result = gen.eof() ? QString() : gen.field(0).asString();
    gen.close();
    cache.insert(cacheKey, result);
    return result;
}

}  // namespace

namespace shell {

std::vector<ExcelColumn> gridColumns(const DataSet& dataSet)
{
    std::vector<ExcelColumn> columns;
    for (const FieldDef& def : dataSet.fieldDefs())
        if (def.visible)
            columns.push_back({def.name, def.displayName()});
    return columns;
}

std::vector<ExcelColumn> gridColumns(const QWidget* form, const DataSet& dataSet)
{
    // The register's grid: "DBGrid1", or the grid that shows this dataset
    // under a name of its own (the financial movements' "RxDBGrid1").
    const QTableView* grid = form ? form->findChild<QTableView*>(QStringLiteral("DBGrid1")) : nullptr;
    if (!grid && form)
        for (const QTableView* t : form->findChildren<QTableView*>())
            if (const auto* m = qobject_cast<const ui::DataSetModel*>(t->model()); m && m->dataSet() == &dataSet) {
                grid = t;
                break;
            }
    if (!grid)
        return {};
    const auto* model = qobject_cast<const ui::DataSetModel*>(grid->model());
    if (!model)
        return gridColumns(dataSet);
    std::vector<ExcelColumn> columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (grid->isColumnHidden(logical))
            continue;
        const int column = model->datasetColumn(logical);
        if (column < 0 || column >= dataSet.fieldCount())
            continue;
        const QString& name = dataSet.columns()[size_t(column)].name;
        const FieldDef* def = dataSet.findFieldDef(name);
        columns.push_back({def ? def->name : name,
                           model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
    return columns;
}

QString excelFileName(const QString& caption)
{
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    return (dash < 0 ? caption : caption.left(dash)).trimmed();
}

void writeRegisterSheet(wb::Sheet& sheet, const DataSet& bound, const std::vector<ExcelColumn>& columns,
                        Query& padrao, Query& gen, const std::function<void()>& rowWritten)
{
    for (size_t c = 0; c < columns.size(); ++c)
        sheet.writeText(0, int(c), columns[c].title, {QString(), true});
    if (columns.empty())
        return;

    // How each column is written, settled once from the statement's columns.
    struct Plan {
        const FieldDef* def = nullptr;
        int index = -1;
        FieldType type = FieldType::Unknown;
        wb::CellFormat format;
    };
    std::vector<Plan> plans(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        Plan& p = plans[c];
        p.def = bound.findFieldDef(columns[c].field);
        if (p.def && p.def->kind != FieldKind::Data)
            continue;
        p.index = padrao.fieldIndex(columns[c].field);
        if (p.index < 0)
            continue;
        p.type = padrao.columns()[size_t(p.index)].type;
        if (p.type == FieldType::Numeric)
            p.format.numberFormat = wb::numberFormatCode(p.def ? p.def->displayFormat : QString());
    }

    QHash<QString, QString> lookups;
    int row = 1;
    for (; !padrao.eof(); padrao.next(), ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const Plan& p = plans[c];
            const int column = int(c);
            if (p.def && p.def->kind == FieldKind::Lookup) {
                const QString text = lookupText(*p.def, padrao, gen, lookups);
                if (!text.isEmpty())
                    sheet.writeText(row, column, text);
                continue;
            }
            if (p.index < 0)
                continue;
            const platform::db::Field field = padrao.field(p.index);
            if (field.isNull())
                continue;
            if (isInteger(p.type)) {
                sheet.writeNumber(row, column, double(field.asInt64()));  // an integer column: exact in the sheet's double
            } else if (p.type == FieldType::Numeric) {
                sheet.writeDecimal(row, column, field.asDecimal(), p.format);
            } else if (p.type == FieldType::TextBlob) {
                sheet.writeText(row, column, field.asString().left(kMemoLength));
            } else if (p.type != FieldType::BinaryBlob) {
                const QString text = field.asString();
                if (!text.isEmpty())
                    sheet.writeText(row, column, text);
            }
        }
        if (rowWritten)
            rowWritten();
    }
}

}  // namespace shell

// --- TfrmParametroExcel -------------------------------------------------------

TfrmParametroExcel::TfrmParametroExcel(platform::db::DataSource* dsAtual, QWidget* activeForm, QWidget* parent)
    : QDialog(parent), IBQ_Gen(&shared::mainConnection().IBDezeridi), IBQ_Padrao(&shared::mainConnection().IBDezeridi),
      dsAtual_(dsAtual), activeForm_(activeForm), pastaPrograma_(platform::programFolder())
{
    setObjectName(QStringLiteral("frmParametroExcel"));
    setWindowTitle(QStringLiteral("Exporta Dados para o Excel"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(420, 150);

    auto* label = new QLabel(QStringLiteral("Nome do Arquivo"), this);
    label->setGeometry(12, 12, 396, 16);
    mskNomeArquivo = new QLineEdit(this);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    mskNomeArquivo->setGeometry(12, 30, 396, 22);
    label->setBuddy(mskNomeArquivo);

    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setGeometry(12, 66, 396, 16);
    lblAguarde->hide();
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(12, 84, 396, 18);
    Gauge1->hide();

    btnGerarArquivo = new QPushButton(QStringLiteral("Gerar Arquivo"), this);
    btnGerarArquivo->setObjectName(QStringLiteral("btnGerarArquivo"));
    btnGerarArquivo->setGeometry(212, 114, 100, 27);
    BitBtn1 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(318, 114, 90, 27);

    connect(btnGerarArquivo, &QPushButton::clicked, this, &TfrmParametroExcel::btnGerarArquivoClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmParametroExcel::BitBtn1Click);
}

TfrmParametroExcel::~TfrmParametroExcel() = default;

void TfrmParametroExcel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnGerarArquivo->setFocus();
}

QString TfrmParametroExcel::pastaExcel() const { return platform::joinPath(pastaPrograma_, QStringLiteral("Excel")); }

QString TfrmParametroExcel::arquivoExcel() const
{
    // A name is a name: a separator in it (a caption such as
    // "Entradas/Saídas") would point into a folder that does not exist.
    QString nome = mskNomeArquivo->text();
    nome.replace(QLatin1Char('/'), QLatin1Char('-'));
    nome.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return QDir(pastaExcel()).filePath(nome + QStringLiteral(".xlsx"));
}

void TfrmParametroExcel::btnGerarArquivoClick()
{
    DataSet* ds = dsAtual_ ? dsAtual_->dataSet() : nullptr;
    if (!ds)
        return;

    // The row count, for the gauge.
    IBQ_Gen.close();
    IBQ_Gen.setSql(shell::registerCountSql(ds->sqlText()));
    copyParams(*ds, IBQ_Gen);
    IBQ_Gen.open();
    iQtdeRegistros = IBQ_Gen.fieldByName(QStringLiteral("qtde")).asInteger();
    IBQ_Gen.close();

    if (!ds->active() || ds->isEmpty()) {
        ui::messageBox(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."), ui::Icon::Warning);
        return;
    }
    if (!GeraPlanilhaExcel())
        return;
    // Where the workbook went, said before it opens, as every export says it.
    shared::entregaPlanilha(arquivoExcel());
    accept();
}

void TfrmParametroExcel::stopWaiting()
{
    Gauge1->setValue(Gauge1->maximum());
    Gauge1->hide();
    lblAguarde->hide();
}

bool TfrmParametroExcel::GeraPlanilhaExcel()
{
    const QString pasta = pastaExcel();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());

    const QString arquivo = arquivoExcel();
    if (QFileInfo::exists(arquivo)) {
        if (ui::messageBox(QStringLiteral("Já existe um arquivo com este mesmo nome. Regravar este arquivo?"),
                           ui::Icon::Warning, ui::Yes | ui::No) != ui::Yes) {
            mskNomeArquivo->setFocus();
            return false;
        }
        QFile::remove(arquivo);
        if (QFileInfo::exists(arquivo)) {
            ui::messageBox(QStringLiteral("Não foi possível regravar este arquivo pois está em uso ou bloqueado. "
                                          "Escolha um outro nome para o arquivo."),
                           ui::Icon::Error);
            mskNomeArquivo->setFocus();
            return false;
        }
    }

    lblAguarde->show();
    Gauge1->setRange(0, iQtdeRegistros + 3);
    Gauge1->setValue(1);
    Gauge1->show();

    const QString naoCriou = QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                            "programa Excel instalado nesta máquina.");
    // The workbook is written when complete; find out now whether the file
    // can be created at all.
    {
        QFile probe(arquivo);
        if (!probe.open(QIODevice::WriteOnly)) {
            stopWaiting();
            ui::messageBox(naoCriou, ui::Icon::Warning);
            return false;
        }
        probe.close();
        probe.remove();
    }
    Gauge1->setValue(2);

    wb::Writer workbook(arquivo);
    wb::Sheet& sheet = workbook.addSheet();
    std::exception_ptr failure;
    try {
        DataSet* ds = dsAtual_ ? dsAtual_->dataSet() : nullptr;
        if (ds) {
            const std::vector<shell::ExcelColumn> columns = shell::gridColumns(activeForm_.data(), *ds);
            // The register's statement as it stands: its condition and its order.
            IBQ_Padrao.close();
            IBQ_Padrao.setSql(ds->sqlText());
            copyParams(*ds, IBQ_Padrao);
            // The rows the user may see: the restriction the dataset keeps
            // apart from its statement goes with it.
            IBQ_Padrao.setRowRestriction(ds->rowRestrictionAlias(), ds->rowRestriction());
            IBQ_Padrao.open();
            int written = 0;
            shell::writeRegisterSheet(sheet, *ds, columns, IBQ_Padrao, IBQ_Gen, [&] {
                Gauge1->setValue(std::min(Gauge1->value() + 1, Gauge1->maximum()));
                if (++written % 100 == 0)
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            IBQ_Padrao.close();
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // Whatever happened above, what was written is saved.
    stopWaiting();
    sheet.fitColumns();
    try {
        workbook.close();
    } catch (const wb::WorkbookError&) {
        if (failure)
            std::rethrow_exception(failure);
        ui::messageBox(naoCriou, ui::Icon::Warning);
        return false;
    }
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

void AbreParametroExcel(platform::db::DataSource* dsAtual, QWidget* activeForm, QWidget* parent)
{
    TfrmParametroExcel dialog(dsAtual, activeForm, parent);
    dialog.mskNomeArquivo->setText(shell::excelFileName(activeForm ? activeForm->windowTitle() : QString()));
    ui::execDialog(dialog);
}
