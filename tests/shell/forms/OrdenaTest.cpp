#include "shell/forms/UnOrdena.h"

#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

namespace ui = platform::ui;
using platform::db::DataSet;
using platform::db::DataSource;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Transaction;

const QString kBeforeOrder = QStringLiteral("select * from TESTE_ORDEM where 0=0 ");
const QString kStatement = kBeforeOrder + QStringLiteral("order by ID_ORDEM");

FieldDef field(const QString& name, FieldType type, const QString& label = QString())
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.displayLabel = label;
    return f;
}

class OrdenaTest : public testsupport::DatabaseSuite {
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
        run("create table TESTE_UF (SG_ESTADO char(2) not null primary key, NM_ESTADO varchar(30))");
        run("create table TESTE_ORDEM (ID_ORDEM integer not null primary key, NM_ORDEM varchar(20), "
            "VL_ORDEM numeric(15,2), SG_ESTADO char(2))");
        tr.commit();
        for (const char* sql : {"insert into TESTE_UF values ('PR', 'Paraná')",
                                "insert into TESTE_UF values ('SC', 'Santa Catarina')",
                                "insert into TESTE_UF values ('SP', 'São Paulo')",
                                "insert into TESTE_ORDEM values (1, 'Beta', 10, 'SP')",
                                "insert into TESTE_ORDEM values (2, 'Alfa', 10, 'PR')",
                                "insert into TESTE_ORDEM values (3, 'Gama', 5, 'SP')",
                                "insert into TESTE_ORDEM values (4, 'Alfa', 20, 'SC')",
                                "insert into TESTE_ORDEM values (5, 'Beta', 5, 'PR')"})
            run(sql);
        tr.commit();
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        ufs.setSql(QStringLiteral("select SG_ESTADO, NM_ESTADO from TESTE_UF"));
        ufs.open();
        ds.addField(field("ID_ORDEM", FieldType::Integer, "Código"));
        ds.addField(field("NM_ORDEM", FieldType::VarChar, "Nome"));
        ds.addField(field("VL_ORDEM", FieldType::Numeric, "Valor"));
        ds.addField(field("SG_ESTADO", FieldType::Char));
        FieldDef estado = field("NM_UF", FieldType::VarChar, "Estado");
        estado.kind = FieldKind::Lookup;
        estado.keyFields = QStringLiteral("SG_ESTADO");
        estado.lookupDataSet = &ufs;
        estado.lookupKeyFields = QStringLiteral("SG_ESTADO");
        estado.lookupResultField = QStringLiteral("NM_ESTADO");
        ds.addField(estado);
        FieldDef calculado = field("CALCULADO", FieldType::VarChar, "Calculado");
        calculado.kind = FieldKind::Calculated;
        ds.addField(calculado);
        reset();
        src.setDataSet(&ds);
    }

    void TearDown() override
    {
        ds.close();
        ufs.close();
        DatabaseSuite::TearDown();
    }

    void reset()
    {
        ds.close();
        ds.setSql(kStatement);
        ds.open();
    }

    std::vector<int> ids()
    {
        std::vector<int> out;
        for (ds.first(); !ds.eof(); ds.next())
            out.push_back(ds.fieldByName(QStringLiteral("ID_ORDEM")).asInteger());
        return out;
    }

    Query ufs{&shared::mainConnection().IBDezeridi};
    DataSet ds{&shared::mainConnection().IBDezeridi};
    DataSource src;
};

QComboBox* comboOf(TfrmOrdena& d, int r) { return r == 1 ? d.cb1 : r == 2 ? d.cb2 : d.cb3; }
QCheckBox* inverseOf(TfrmOrdena& d, int r) { return r == 1 ? d.ckbOrdem1 : r == 2 ? d.ckbOrdem2 : d.ckbOrdem3; }

struct Pick {
    const char* label;
    bool inverse;
};

// Puts the picks into rows 1, 2, 3 in order and empties the other rows.
void fillRows(TfrmOrdena& d, const std::vector<Pick>& picks)
{
    for (int r = 1; r <= 3; ++r) {
        QComboBox* cb = comboOf(d, r);
        if (r > int(picks.size())) {
            cb->setCurrentIndex(-1);
            inverseOf(d, r)->setChecked(false);
            continue;
        }
        const Pick& p = picks[size_t(r - 1)];
        cb->setCurrentIndex(cb->findText(QString::fromUtf8(p.label)));
        ASSERT_EQ(cb->currentText(), QString::fromUtf8(p.label));
        inverseOf(d, r)->setChecked(p.inverse);
    }
}

TEST_F(OrdenaTest, UpToThreeFieldsOrderTheRows)
{
    struct Case {
        const char* name;
        std::vector<Pick> picks;
        const char* clause;
        std::vector<int> ids;  // checked when set
    };
    const Case cases[] = {
        {"oneFieldInverse", {{"Nome", true}}, " order by NM_ORDEM desc ", {}},
        {"codeInverse", {{"Código", true}}, " order by ID_ORDEM desc ", {5, 4, 3, 2, 1}},
        {"twoFields", {{"Nome", true}, {"Valor", false}}, " order by NM_ORDEM desc ,VL_ORDEM asc ", {3, 5, 1, 2, 4}},
        {"lookupOrdersByItsKey",
         {{"Estado", false}, {"Valor", true}, {"Nome", false}},
         " order by SG_ESTADO asc ,VL_ORDEM desc ,NM_ORDEM asc ",
         {2, 5, 4, 1, 3}},
        {"threeFieldsMixed",
         {{"Valor", true}, {"Nome", true}, {"Código", true}},
         " order by VL_ORDEM desc ,NM_ORDEM desc ,ID_ORDEM desc ",
         {4, 1, 2, 3, 5}},
        {"threeEmptyRemovesTheOrder", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        TfrmOrdena dialog(&src);
        dialog.show();
        fillRows(dialog, c.picks);
        dialog.bttAplicar->click();
        EXPECT_TRUE(ui::Script::shown().empty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.sql, QString::fromUtf8(c.clause));
        EXPECT_EQ(ds.sqlText(), kBeforeOrder + QString::fromUtf8(c.clause));
        EXPECT_TRUE(ds.isOpen());
        if (!c.ids.empty()) {
            EXPECT_EQ(ids(), c.ids);
        }
    }
}

TEST_F(OrdenaTest, OrderClauseReplacement)
{
    struct Case {
        const char* name;
        const char* statement;
        const char* clause;
        const char* result;
    };
    const Case cases[] = {
        {"lowerCase", "select a from t where 0=0 order by a", " order by b asc ", "select a from t where 0=0  order by b asc "},
        {"upperCaseOfTheLast50", "select FIRST 50 a from t where 0=0 ORDER BY 1 desc", " order by b desc ",
         "select FIRST 50 a from t where 0=0  order by b desc "},
        {"noOrderAppends", "select a from t where 0=0 ", " order by b asc ", "select a from t where 0=0  order by b asc "},
        {"emptyClauseRemoves", "select a from t where 0=0 order by a", "", "select a from t where 0=0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::replaceOrderClause(QString::fromLatin1(c.statement), QString::fromLatin1(c.clause)),
                  QString::fromLatin1(c.result));
    }
}

TEST_F(OrdenaTest, ShowOffersCaptionedColumnsAndOneFieldPerRow)
{
    TfrmOrdena dialog(&src);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ordenar os Registros da Tabela"));
    EXPECT_EQ(dialog.ckbOrdem2->text(), QStringLiteral("Ordem inversa"));
    // Calculated fields have no column to order by.
    const QStringList offered = {"Código", "Nome", "Valor", "Estado"};
    for (QComboBox* cb : {dialog.cb1, dialog.cb2, dialog.cb3}) {
        QStringList items;
        for (int i = 0; i < cb->count(); ++i)
            items << cb->itemText(i);
        EXPECT_EQ(items, offered);
    }
    EXPECT_EQ(dialog.cb1->currentText(), QStringLiteral("Código"));
    EXPECT_EQ(dialog.cb2->currentIndex(), -1);
    EXPECT_EQ(dialog.focusWidget(), dialog.cb1);

    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Código")));
    EXPECT_TRUE(dialog.cb1->currentText().isEmpty());
    EXPECT_EQ(dialog.cb1->count(), 4);
    dialog.cb3->setCurrentIndex(dialog.cb3->findText(QStringLiteral("Nome")));
    EXPECT_EQ(dialog.cb2->currentText(), QStringLiteral("Código"));
    dialog.bttAplicar->click();
    EXPECT_EQ(dialog.sql, QStringLiteral(" order by ID_ORDEM asc ,NM_ORDEM asc "));
}

TEST_F(OrdenaTest, RowsCloseByTheNumberOfFields)
{
    struct Case {
        const char* name;
        int fields;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {"none", 0, {false, false, false}},
        {"one", 1, {true, false, false}},
        {"two", 2, {true, true, false}},
        {"three", 3, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet small;
        for (int i = 0; i < c.fields; ++i)
            small.addField(field(QStringLiteral("NM_%1").arg(i), FieldType::VarChar, QStringLiteral("Campo %1").arg(i)));
        DataSource source;
        source.setDataSet(&small);
        TfrmOrdena dialog(&source);
        dialog.show();
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(comboOf(dialog, r)->isEnabled(), c.enabled[size_t(r - 1)]) << r;
    }
}

TEST_F(OrdenaTest, ButtonsAndKeys)
{
    struct Case {
        const char* name;
        std::function<void(TfrmOrdena&)> act;
        bool applied;
        int result;
    };
    const Case cases[] = {
        {"ordenarAppliesAndCloses", [](TfrmOrdena& d) { d.bttOrdena->click(); }, true, QDialog::Accepted},
        {"enterAppliesAndCloses", [](TfrmOrdena& d) { QTest::keyClick(d.cb1, Qt::Key_Return); }, true,
         QDialog::Accepted},
        {"escCloses", [](TfrmOrdena& d) { QTest::keyClick(d.cb1, Qt::Key_Escape); }, false, QDialog::Rejected},
        {"fecharCloses", [](TfrmOrdena& d) { d.BitBtn1->click(); }, false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        TfrmOrdena dialog(&src);
        dialog.show();
        fillRows(dialog, {{"Código", true}});
        c.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(ids(), c.applied ? (std::vector<int>{5, 4, 3, 2, 1}) : (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST_F(OrdenaTest, TheToolbarRunsItModally)
{
    ui::Script::queueDialog([](QDialog& shown) {
        auto& dialog = dynamic_cast<TfrmOrdena&>(shown);
        dialog.show();
        fillRows(dialog, {{"Valor", false}, {"Nome", true}});
        dialog.bttOrdena->click();
        return dialog.result();
    });
    shell::Ordenar(&src);
    EXPECT_EQ(ds.sqlText(), kBeforeOrder + QStringLiteral(" order by VL_ORDEM asc ,NM_ORDEM desc "));
    EXPECT_EQ(ids(), (std::vector<int>{3, 5, 1, 2, 4}));

    // No register bound: no dialog (an unexpected one would fail the test).
    DataSource unbound;
    shell::Ordenar(&unbound);
    shell::Ordenar(nullptr);
}

}  // namespace
