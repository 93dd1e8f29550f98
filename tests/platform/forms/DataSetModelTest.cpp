#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::db;

namespace {

// A grid and an editor bound to one dataset over a two-row table.
class DataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(testsupport::freshDatabase(QStringLiteral("datasetmodel")));
        db.connect();
        db.setDefaultTransaction(&tr);
        for (const char* sql : {"create table T_CAD (ID_CAD integer not null primary key, NM_CAD varchar(40), "
                                "VL_CAD numeric(15,2), ST_ATIVO char(1))"}) {
            Query q(&db, &tr);
            q.setSql(QString::fromLatin1(sql));
            q.exec();
        }
        tr.commit();
        for (const char* sql : {"insert into T_CAD values (1, 'Um', 10.5, 'S')", "insert into T_CAD values (2, 'Dois', 20, 'N')"}) {
            Query q(&db, &tr);
            q.setSql(QString::fromLatin1(sql));
            q.exec();
        }
        tr.commitRetaining();

        ds.setDatabase(&db);
        ds.setSql(QStringLiteral("select * from T_CAD order by ID_CAD"));
        ds.addField({.name = QStringLiteral("ID_CAD"), .origin = QStringLiteral("\"T_CAD\".\"ID_CAD\""),
                     .type = FieldType::Integer, .required = true, .visible = false});
        ds.addField({.name = QStringLiteral("NM_CAD"), .origin = QStringLiteral("\"T_CAD\".\"NM_CAD\""),
                     .size = 40, .required = true, .displayLabel = QStringLiteral("Nome")});
        ds.addField({.name = QStringLiteral("VL_CAD"), .origin = QStringLiteral("\"T_CAD\".\"VL_CAD\""),
                     .type = FieldType::Numeric, .scale = 2, .displayLabel = QStringLiteral("Valor")});
        ds.addField({.name = QStringLiteral("ST_ATIVO"), .origin = QStringLiteral("\"T_CAD\".\"ST_ATIVO\""), .size = 1});
    }

    Database db;
    Transaction tr{nullptr};
    DataSet ds{nullptr};
};

TEST_F(DataSetModelTest, GridAndEditorsFollowTheDataset)
{
    ds.fieldDef(QStringLiteral("VL_CAD")).displayFormat = QStringLiteral("#,##0.00");
    DataSource source;
    source.setDataSet(&ds);
    platform::ui::DataSetModel model(&source);
    QTableView view;
    model.attach(&view);
    QLineEdit nome;
    platform::ui::FieldBinder binder(&source);
    binder.bind(&nome, QStringLiteral("NM_CAD"));

    ds.open();
    ASSERT_EQ(model.columnCount(), 3) << "hidden keys stay out of the grid";
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("10,50"));
    EXPECT_EQ(nome.text(), QStringLiteral("Um"));

    view.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_EQ(nome.text(), QStringLiteral("Dois"));

    nome.setText(QStringLiteral("Dois alterado"));
    emit nome.textEdited(nome.text());
    EXPECT_EQ(ds.state(), DataSetState::Edit) << "typing starts the edit";
    ds.post();  // the editor hands its text over before the post
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Dois alterado"));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Dois alterado"));
}

// A field the program writes while the user's typing in another editor is
// not handed over yet (the key given at the save) keeps that typing; the
// editor of the written field shows the program's value.
TEST_F(DataSetModelTest, FieldWrittenByTheProgramKeepsTypingInOtherEditors)
{
    DataSource source;
    source.setDataSet(&ds);
    QLineEdit nome, ativo;
    platform::ui::FieldBinder binder(&source);
    binder.bind(&nome, QStringLiteral("NM_CAD"));
    binder.bind(&ativo, QStringLiteral("ST_ATIVO"));
    ds.open();

    nome.setText(QStringLiteral("Um alterado"));
    emit nome.textEdited(nome.text());
    ativo.setText(QStringLiteral("X"));
    emit ativo.textEdited(ativo.text());
    ds.setFieldValue(QStringLiteral("ST_ATIVO"), QStringLiteral("N"));
    EXPECT_EQ(nome.text(), QStringLiteral("Um alterado"));
    EXPECT_EQ(ativo.text(), QStringLiteral("N"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Um alterado"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_ATIVO")).asString(), QStringLiteral("N"));

    // Another row shows everything again.
    ds.next();
    EXPECT_EQ(nome.text(), QStringLiteral("Dois"));
}

// An action run on the row sees what was typed; the editors show the row
// as the action left it, also when it fails.
TEST_F(DataSetModelTest, ActionOnTheRowSeesTheTypingAndIsShownEvenWhenItFails)
{
    DataSource source;
    source.setDataSet(&ds);
    QLineEdit nome;
    platform::ui::FieldBinder binder(&source);
    binder.bind(&nome, QStringLiteral("NM_CAD"));
    ds.open();

    nome.setText(QStringLiteral("Um alterado"));
    emit nome.textEdited(nome.text());
    QString visto;
    binder.runOnRow([&] { visto = ds.fieldByName(QStringLiteral("NM_CAD")).asString(); });
    EXPECT_EQ(visto, QStringLiteral("Um alterado"));

    EXPECT_THROW(binder.runOnRow([&] {
        ds.cancel();
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(nome.text(), QStringLiteral("Um")) << "the cancelled row is shown again";
}

}  // namespace

namespace {

// An amount the program writes as an exact decimal shows in the grid and in
// its editor with the field's mask, as a stored one does.
TEST_F(DataSetModelTest, AmountWrittenAsDecimalShowsWithTheFieldsMask)
{
    ds.fieldDef(QStringLiteral("VL_CAD")).displayFormat = QStringLiteral("#,##0.00");
    DataSource source;
    source.setDataSet(&ds);
    platform::ui::DataSetModel model(&source);
    QLineEdit valor;
    platform::ui::FieldBinder binder(&source);
    binder.bind(&valor, QStringLiteral("VL_CAD"));
    ds.open();
    ds.edit();
    ds.setFieldValue(QStringLiteral("VL_CAD"), QVariant::fromValue(*platform::Decimal::parseSql(QStringLiteral("1234.5"))));
    EXPECT_EQ(valor.text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("1.234,50"));
}

}  // namespace

namespace {

// A field without a display label is titled from its column's name, never
// with the name itself.
// A column is as wide as its title at least, whatever width the screen
// gives it: a long label is never cut.
TEST_F(DataSetModelTest, ColumnsAreNeverNarrowerThanTheirTitles)
{
    ds.fieldDef(QStringLiteral("VL_CAD")).displayLabel = QStringLiteral("Valor Disponível na Loja Virtual");
    DataSource source;
    source.setDataSet(&ds);
    platform::ui::DataSetModel model(&source);
    QTableView view;
    model.attach(&view);
    ds.open();
    QHeaderView* header = view.horizontalHeader();
    const int titulo = header->fontMetrics().horizontalAdvance(QStringLiteral("Valor Disponível na Loja Virtual"));
    EXPECT_GE(header->sectionSize(1), titulo) << "the default width grows to the title";
    view.setColumnWidth(1, 40);
    EXPECT_GE(header->sectionSize(1), titulo) << "a narrow width the screen sets grows too";
    view.setColumnWidth(0, 300);
    EXPECT_EQ(header->sectionSize(0), 300) << "a wider one stays";
}

// Typing into an editor of an empty dataset begins a new row, as choosing
// from a list does: there is no row to edit.
TEST_F(DataSetModelTest, TypingOnAnEmptyDatasetBeginsARow)
{
    ds.setSql(QStringLiteral("select * from T_CAD where ID_CAD < 0"));
    DataSource source;
    source.setDataSet(&ds);
    QLineEdit nome;
    platform::ui::FieldBinder binder(&source);
    binder.bind(&nome, QStringLiteral("NM_CAD"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 0);
    nome.setText(QStringLiteral("Tres"));
    emit nome.textEdited(nome.text());
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.setFieldValue(QStringLiteral("ID_CAD"), 3);
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_CAD")).asString(), QStringLiteral("Tres"));
}

TEST(ReadableColumnTitle, ColumnNamesBecomeWords)
{
    const struct {
        const char* coluna;
        const char16_t* titulo;
    } casos[] = {
        {"VL_UNITARIO", u"Valor Unitario"},   {"ID_PESSOA", u"Cód. Pessoa"},      {"ST_RESTRICAO_NF", u"Restricao NF"},
        {"DT_VENCTO_ORIG", u"Data Vencto Orig"}, {"CD_CFOP", u"Código Cfop"},     {"NOME", u"NOME"},
        {"NO_EDI_DIAS_INSTRUCAO_2", u"Nº Edi Dias Instrucao 2"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(platform::ui::readableColumnTitle(QLatin1String(c.coluna)), QString::fromUtf16(c.titulo)) << c.coluna;
}

}  // namespace
