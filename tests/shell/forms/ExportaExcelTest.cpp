#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/UnParametroExcel.h"

#include "platform/ui/DataSetModel.h"
#include "platform/ui/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

// Readable texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

namespace ui = platform::ui;
namespace wb = platform::workbook;
using platform::db::DataSet;
using platform::db::DataSource;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Transaction;

const QString kSemRegistro = QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.");
const QString kRegravar = QStringLiteral("Já existe um arquivo com este mesmo nome. Regravar este arquivo?");
const QString kBloqueado = QStringLiteral("Não foi possível regravar este arquivo pois está em uso ou bloqueado. "
                                          "Escolha um outro nome para o arquivo.");
const QString kNaoCriou = QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                         "programa Excel instalado nesta máquina.");

FieldDef field(const char* name, FieldType type, const char* label, const char* format = "")
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.displayLabel = QString::fromUtf8(label);
    f.displayFormat = QString::fromLatin1(format);
    return f;
}

class ExportaExcelTest : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        Transaction tr(&c.IBDezeridi);
        Query q(&c.IBDezeridi, &tr);
        auto run = [&](const char* sql) {
            q.setSql(QString::fromUtf8(sql));
            q.exec();
        };
        run("create table TESTE_GRUPO (CD_GRUPO varchar(10) not null primary key, NM_GRUPO varchar(30))");
        run("create table TESTE_FERIADO (DT_FERIADO date not null primary key, NM_FERIADO varchar(30))");
        run("create table TESTE_EXCEL (ID_EXCEL integer not null primary key, NM_EXCEL varchar(40), "
            "CD_INTERNO varchar(10), VL_EXCEL numeric(15,2), PO_EXCEL numeric(15,2), DT_EXCEL date, "
            "DS_OBS blob sub_type text, CD_GRUPO varchar(10), ST_OCULTO char(1), VL_FATOR double precision)");
        tr.commit();
        run("insert into TESTE_GRUPO values ('O''NEIL', 'O''Neil Ltda')");
        run("insert into TESTE_FERIADO values ('2024-02-29', 'Dia bissexto')");
        run("insert into TESTE_FERIADO values ('2024-03-05', 'Cinco de marco')");
        run("insert into TESTE_FERIADO values ('2024-05-03', 'Tres de maio')");
        run("insert into TESTE_EXCEL values (1, 'Ana', '00123', 1234.5, 12.5, '2024-02-29', null, 'O''NEIL', 'S', 2.5)");
        run("insert into TESTE_EXCEL (ID_EXCEL, NM_EXCEL, CD_INTERNO, VL_EXCEL, ST_OCULTO, DT_EXCEL) "
            "values (2, 'Bruno', '7', -10, 'N', '2024-03-05')");
        run("insert into TESTE_EXCEL (ID_EXCEL, NM_EXCEL) values (99, 'Fora do filtro')");
        q.setSql(QStringLiteral("update TESTE_EXCEL set DS_OBS = :obs where ID_EXCEL = 1"));
        q.setParam(QStringLiteral("obs"), QString(300, QLatin1Char('m')));
        q.exec();
        tr.commit();
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("excel"));
        opened.clear();
        shared::setWorkbookOpener([this](const QString& path) { opened << path; });

        grupos.setSql(QStringLiteral("select CD_GRUPO, NM_GRUPO from TESTE_GRUPO order by NM_GRUPO"));
        grupos.open();
        feriados.setSql(QStringLiteral("select DT_FERIADO, NM_FERIADO from TESTE_FERIADO"));
        feriados.open();
        ds.addField(field("ID_EXCEL", FieldType::Integer, "Código"));
        ds.addField(field("NM_EXCEL", FieldType::VarChar, "Nome"));
        ds.addField(field("CD_INTERNO", FieldType::VarChar, "Código Interno"));
        ds.addField(field("VL_EXCEL", FieldType::Numeric, "Valor", "#,##0.00"));
        ds.addField(field("PO_EXCEL", FieldType::Numeric, "Percentual", "0.00%"));
        ds.addField(field("DT_EXCEL", FieldType::Date, "Data", "dd/mm/yyyy"));
        ds.addField(field("DS_OBS", FieldType::TextBlob, "Observação"));
        FieldDef codigoGrupo = field("CD_GRUPO", FieldType::VarChar, "");
        codigoGrupo.visible = false;
        ds.addField(codigoGrupo);
        FieldDef grupo = field("NM_GRUPO", FieldType::VarChar, "Grupo");
        grupo.kind = FieldKind::Lookup;
        grupo.keyFields = QStringLiteral("CD_GRUPO");
        grupo.lookupDataSet = &grupos;
        grupo.lookupKeyFields = QStringLiteral("CD_GRUPO");
        grupo.lookupResultField = QStringLiteral("NM_GRUPO");
        ds.addField(grupo);
        FieldDef oculto = field("ST_OCULTO", FieldType::Char, "Oculto");
        oculto.visible = false;
        ds.addField(oculto);
        ds.addField(field("VL_FATOR", FieldType::Double, "Fator", "0.000"));
        // A lookup keyed on a date: the key reaches its statement as a date.
        FieldDef feriado = field("NM_FERIADO", FieldType::VarChar, "Feriado");
        feriado.kind = FieldKind::Lookup;
        feriado.keyFields = QStringLiteral("DT_EXCEL");
        feriado.lookupDataSet = &feriados;
        feriado.lookupKeyFields = QStringLiteral("DT_FERIADO");
        feriado.lookupResultField = QStringLiteral("NM_FERIADO");
        ds.addField(feriado);
        ds.setSql(QStringLiteral("select * from TESTE_EXCEL where ID_EXCEL < :limite order by ID_EXCEL desc"));
        ds.setParam(QStringLiteral("limite"), 50);
        ds.open();
        src.setDataSet(&ds);

        form.setWindowTitle(QStringLiteral("Clientes - Cadastro de Pessoas"));
        grid = new QTableView(&form);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        model = new ui::DataSetModel(&src, grid);
        model->attach(grid);
    }

    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ds.close();
        grupos.close();
        feriados.close();
        DatabaseSuite::TearDown();
    }

    QString arquivo(const QString& nome) const { return pasta + QStringLiteral("/Excel/") + nome + QStringLiteral(".xlsx"); }

    // Runs "Gerar Arquivo" with `nome`; true when the dialog closed.
    bool gera(const QString& nome, QWidget* activeForm)
    {
        TfrmParametroExcel dialog(&src, activeForm);
        dialog.setPastaPrograma(pasta);
        dialog.mskNomeArquivo->setText(nome);
        dialog.btnGerarArquivoClick();
        EXPECT_FALSE(dialog.Gauge1->isVisible());
        return dialog.result() == QDialog::Accepted;
    }

    const ui::ShownMessage* lastMessage() const
    {
        const auto& shown = ui::Script::shown();
        return shown.empty() ? nullptr : &shown.back();
    }

    QString pasta;
    QStringList opened;
    Query grupos{&shared::mainConnection().IBDezeridi};
    Query feriados{&shared::mainConnection().IBDezeridi};
    DataSet ds{&shared::mainConnection().IBDezeridi};
    DataSource src;
    QWidget form;
    QTableView* grid = nullptr;
    ui::DataSetModel* model = nullptr;
};

TEST_F(ExportaExcelTest, TheGridBecomesASheetWithItsTitlesTypesAndFormats)
{
    // The user dragged "Valor" ahead of "Nome": the sheet follows the grid.
    grid->horizontalHeader()->moveSection(3, 1);

    ASSERT_TRUE(gera(QStringLiteral("Clientes"), &form));
    const QString path = arquivo(QStringLiteral("Clientes"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(opened, QStringList{path});
    // The user is told where the workbook went.
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Arquivo gerado em ") + QDir::toNativeSeparators(path));
    EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Information);

    const wb::SheetContents sheet = wb::Reader(path).sheet(0);
    const QStringList titles = {QStringLiteral("Código"), QStringLiteral("Valor"), QStringLiteral("Nome"),
                                QStringLiteral("Código Interno"), QStringLiteral("Percentual"), QStringLiteral("Data"),
                                QStringLiteral("Observação"), QStringLiteral("Grupo"), QStringLiteral("Fator"),
                                QStringLiteral("Feriado")};
    ASSERT_EQ(sheet.columnCount(), titles.size()) << "hidden fields are left out";
    for (int c = 0; c < titles.size(); ++c) {
        SCOPED_TRACE(titles.at(c).toStdString());
        ASSERT_NE(sheet.cell(0, c), nullptr);
        EXPECT_EQ(sheet.cell(0, c)->text, titles.at(c));
        EXPECT_TRUE(sheet.cell(0, c)->bold);
    }
    // The register's own order (descending) and condition (99 stays out).
    EXPECT_EQ(sheet.rowCount(), 3);

    struct Row {
        const char* name;
        int row, column;
        wb::CellType type;
        QString text;
        QString format;
    };
    const QString general = QStringLiteral("General");
    const Row rows[] = {
        {"integer is a number", 1, 0, wb::CellType::Number, QStringLiteral("2"), general},
        {"negative amount keeps its mask", 1, 1, wb::CellType::Number, QStringLiteral("-10"), QStringLiteral("#,##0.00")},
        {"text", 1, 2, wb::CellType::Text, QStringLiteral("Bruno"), general},
        {"number-like text stays text", 1, 3, wb::CellType::Text, QStringLiteral("7"), general},
        {"amount with its mask", 2, 1, wb::CellType::Number, QStringLiteral("1234.5"), QStringLiteral("#,##0.00")},
        {"leading zeros kept as text", 2, 3, wb::CellType::Text, QStringLiteral("00123"), general},
        {"percent sign shows as a sign", 2, 4, wb::CellType::Number, QStringLiteral("12.5"), QStringLiteral("0.00\"%\"")},
        {"date as the field's text", 2, 5, wb::CellType::Text, QStringLiteral("29/02/2024"), general},
        {"memo cut to 255", 2, 6, wb::CellType::Text, QString(255, QLatin1Char('m')), general},
        {"lookup through a quoted key", 2, 7, wb::CellType::Text, QStringLiteral("O'Neil Ltda"), general},
        {"floating value as its text", 2, 8, wb::CellType::Text, QStringLiteral("2,5"), general},
        {"lookup through a date key", 2, 9, wb::CellType::Text, QStringLiteral("Dia bissexto"), general},
        {"lookup through a day-first date key", 1, 9, wb::CellType::Text, QStringLiteral("Cinco de marco"), general},
        {"date of a day below 13", 1, 5, wb::CellType::Text, QStringLiteral("05/03/2024"), general},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const wb::Cell* c = sheet.cell(r.row, r.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, r.type);
        EXPECT_EQ(c->text, r.text);
        EXPECT_EQ(c->numberFormat, r.format);
        EXPECT_FALSE(c->bold);
    }
    // Nulls and an empty lookup key leave their cells empty.
    for (int column : {4, 6, 7, 8}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(sheet.cell(1, column), nullptr);
    }
    // Columns fitted to their contents: the memo's is the widest.
    EXPECT_GT(sheet.columnWidths.at(6), 200);
    EXPECT_LT(sheet.columnWidths.at(0), sheet.columnWidths.at(3));
}

TEST_F(ExportaExcelTest, TheToolbarProposesTheCaptionAndOpensTheWorkbook)
{
    QString proposto;
    ui::Script::queueDialog([&](QDialog& d) {
        auto& dialog = static_cast<TfrmParametroExcel&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exporta Dados para o Excel"));
        EXPECT_FALSE(dialog.Gauge1->isVisible());
        proposto = dialog.mskNomeArquivo->text();
        dialog.setPastaPrograma(pasta);
        dialog.btnGerarArquivo->click();
        return dialog.result();
    });
    AbreParametroExcel(&src, &form);
    EXPECT_EQ(proposto, QStringLiteral("Clientes"));
    EXPECT_EQ(opened, QStringList{arquivo(QStringLiteral("Clientes"))});
}

TEST_F(ExportaExcelTest, AnEmptyRegisterWritesNothing)
{
    ds.close();
    ds.setSql(QStringLiteral("select * from TESTE_EXCEL where 0=1"));
    ds.open();
    EXPECT_FALSE(gera(QStringLiteral("Vazio"), &form));
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->text, kSemRegistro);
    EXPECT_EQ(lastMessage()->icon, ui::Icon::Warning);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("Vazio"))));
    EXPECT_TRUE(opened.isEmpty());
}

// A restriction the dataset keeps apart from its statement (a login's)
// holds in the sheet as on the screen.
TEST_F(ExportaExcelTest, TheSheetKeepsTheDatasetsRowRestriction)
{
    ds.close();
    ds.setRowRestriction(QStringLiteral("t"), QStringLiteral("t.ST_OCULTO is distinct from 'N'"));
    ds.open();
    ASSERT_TRUE(gera(QStringLiteral("Restrito"), &form));
    const wb::SheetContents planilha = wb::Reader(arquivo(QStringLiteral("Restrito"))).sheet(0);
    QStringList nomes;
    for (const wb::Cell& c : planilha.cells)
        if (c.type == wb::CellType::Text)
            nomes << c.text;
    EXPECT_TRUE(nomes.contains(QStringLiteral("Ana")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("Bruno")));
}

TEST_F(ExportaExcelTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    struct Row {
        const char* name;
        int answer;
        bool replaced;
    };
    const Row rows[] = {{"No keeps the old file", ui::No, false}, {"Yes writes it anew", ui::Yes, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ui::Script::clearShown();
        opened.clear();
        const QString path = arquivo(QStringLiteral("Existente"));
        QDir().mkpath(pasta + QStringLiteral("/Excel"));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("planilha antiga");
        old.close();

        ui::Script::queueAnswer(r.answer);
        EXPECT_EQ(gera(QStringLiteral("Existente"), &form), r.replaced);
        ASSERT_EQ(ui::Script::shown().size(), r.replaced ? 2u : 1u);
        EXPECT_EQ(ui::Script::shown().front().text, kRegravar);
        EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Warning);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll() == "planilha antiga", !r.replaced);
        old.close();
        EXPECT_EQ(opened.size(), r.replaced ? 1 : 0);
        if (r.replaced) {
            EXPECT_EQ(wb::Reader(path).sheet(0).rowCount(), 3);
        }
    }
}

TEST_F(ExportaExcelTest, FilesThatCannotBeWrittenKeepTheDialogOpen)
{
    // A name held by something that cannot be removed, and a name too long
    // for the file system.
    QDir().mkpath(arquivo(QStringLiteral("Preso")) + QStringLiteral("/dentro"));
    ui::Script::queueAnswer(ui::Yes);
    EXPECT_FALSE(gera(QStringLiteral("Preso"), &form));
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->text, kBloqueado);
    EXPECT_EQ(lastMessage()->icon, ui::Icon::Error);

    EXPECT_FALSE(gera(QString(300, QLatin1Char('n')), &form));
    ASSERT_NE(lastMessage(), nullptr);
    EXPECT_EQ(lastMessage()->text, kNaoCriou);
    EXPECT_EQ(lastMessage()->icon, ui::Icon::Warning);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportaExcelTest, AFolderThatCannotBeCreatedIsAnError)
{
    // "Excel" cannot be a folder where a file of that name lies.
    QFile blocker(pasta + QStringLiteral("/Excel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        gera(QStringLiteral("Clientes"), &form);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não pode ser Criado o Diretório ") + pasta + QStringLiteral("/Excel"));
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportaExcelTest, AScreenWithoutTheRegisterGridGivesAnEmptySheet)
{
    QWidget semGrade;
    semGrade.setWindowTitle(QStringLiteral("Relatório"));
    ASSERT_TRUE(gera(QStringLiteral("Sem Grade"), &semGrade));
    const wb::SheetContents sheet = wb::Reader(arquivo(QStringLiteral("Sem Grade"))).sheet(0);
    EXPECT_TRUE(sheet.cells.empty());
}

TEST_F(ExportaExcelTest, ASeparatorInTheNameStaysInTheExcelFolder)
{
    ASSERT_TRUE(gera(QStringLiteral("Entradas/Saídas"), &form));
    EXPECT_EQ(opened, QStringList{arquivo(QStringLiteral("Entradas-Saídas"))});
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("Entradas-Saídas"))));
}

TEST(ExportaExcelRule, StatementPartsAndProposedNames)
{
    struct Row {
        const char* name;
        QString input;
        QString expected;
        QString (*routine)(const QString&);
    };
    const Row rows[] = {
        {"register: from up to order", QStringLiteral("select * from CAD_PESSOA where 0=0 order by NM_PESSOA"),
         QStringLiteral("CAD_PESSOA where 0=0"), shell::registerTablePart},
        {"register: no order", QStringLiteral("select a from T where x = 1 "), QStringLiteral("T where x = 1"),
         shell::registerTablePart},
        {"register: upper-case words are not the markers", QStringLiteral("SELECT * FROM T ORDER BY A"), QString(),
         shell::registerTablePart},
        {"lookup: any case", QStringLiteral("Select ID, NM From TAB_UF Where ATIVO = 'S' Order By NM"),
         QStringLiteral("TAB_UF Where ATIVO = 'S'"), shell::lookupTablePart},
        {"caption up to the dash", QStringLiteral("Clientes - Cadastro"), QStringLiteral("Clientes"), shell::excelFileName},
        {"caption without dash", QStringLiteral(" Produtos "), QStringLiteral("Produtos"), shell::excelFileName},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.routine(r.input), r.expected);
    }
}

// A lookup's statement names its keys' parameters; the record's values,
// read from the data, are bound to them and never become its text.
TEST(ExportaExcelRule, LookupStatementBindsItsKeys)
{
    struct Row {
        const char* name;
        QString lookupSql;
        QStringList keys;
        QString expected;
    };
    const Row rows[] = {
        {"one key", QStringLiteral("select CD_GRUPO, NM_GRUPO from TESTE_GRUPO order by NM_GRUPO"),
         {QStringLiteral("CD_GRUPO")}, QStringLiteral(" select NM_GRUPO from TESTE_GRUPO where CD_GRUPO = :CHAVE0")},
        {"keys after the lookup's own condition",
         QStringLiteral("Select ID, NM From TAB_UF Where ATIVO = 'S' Order By NM"),
         {QStringLiteral("ID"), QStringLiteral("CD_PAIS")},
         QStringLiteral(" select NM_GRUPO from TAB_UF Where ATIVO = 'S' and ID = :CHAVE0 and CD_PAIS = :CHAVE1")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shell::lookupResultSql(r.lookupSql, QStringLiteral("NM_GRUPO"), r.keys), r.expected);
    }
    EXPECT_EQ(shell::lookupKeyParam(1), QStringLiteral("CHAVE1"));
}

}  // namespace
