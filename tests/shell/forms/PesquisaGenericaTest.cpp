/*
 * Drives the generic search dialog against real tables and checks the SQL it writes and the rows
 * that SQL finds. The suite creates the tables once with six rows picked for edge cases, and each
 * test opens a dataset over them. Setters fill the editors of a row, fillRows() assigns them to
 * the three rows, and a button click makes the dialog rewrite the dataset's statement from its
 * where on. Tests then read the result through clause(), ids() and messages(). Since the dataset
 * keeps the rewritten statement, loops that apply several searches restore kStatement before each
 * pass.
 */
#include "shell/forms/UnPesquisa.h"
#include "shared/UnDatas.h"

#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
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
using shell::SearchEditor;

// The where and the order by are both there to be replaced: an applied search must drop them, and
// a search that was not applied must leave this text exactly as it is.
const QString kStatement = QStringLiteral("select * from TESTE_ITEM where 0=0 order by ID_ITEM");
const QString kBeforeWhere = QStringLiteral("select * from TESTE_ITEM ");
// A fixed condition is handed over with its leading where, which the dialog strips before joining
// it to the conditions of the rows.
const QString kAtivo = QStringLiteral("where ST_ATIVO = 'S'");

// Row 1 is stored with this date, so the cases that leave a date editor at its initial value find
// that row.
QDate today() { return shared::hoje(); }

// Names are plain ASCII, while labels carry accents and are decoded as UTF-8. An empty label keeps
// the field out of the dialog's lists.
FieldDef field(const char* name, FieldType type, const char* label = "", int tag = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.displayLabel = QString::fromUtf8(label);
    f.tag = tag;
    return f;
}

// Describes a field whose text comes from another query: keyFields names the column in the main
// dataset, lookupKeys its match in source, and result the column to show. The definition keeps the
// bare source pointer, so source must outlive the dataset that receives it.
FieldDef lookup(const char* name, const char* label, const char* keyFields, Query* source, const char* lookupKeys,
                const char* result)
{
    FieldDef f = field(name, FieldType::VarChar, label);
    f.kind = FieldKind::Lookup;
    f.keyFields = QString::fromLatin1(keyFields);
    f.lookupDataSet = source;
    f.lookupKeyFields = QString::fromLatin1(lookupKeys);
    f.lookupResultField = QString::fromLatin1(result);
    return f;
}

class PesquisaGenericaTest : public testsupport::DatabaseSuite {
public:
    // Runs once for the whole suite. The tests read these rows without changing them, so each one
    // can count on the same six.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        Transaction tr(&c.IBDezeridi);
        Query q(&c.IBDezeridi, &tr);
        // Binds the values by position to parameters named p0, p1 and so on, so a statement has to
        // number its parameters in the order of the list.
        auto run = [&](const QString& sql, const QVariantList& values = {}) {
            q.setSql(sql);
            for (int i = 0; i < values.size(); ++i)
                q.setParam(QStringLiteral("p%1").arg(i), values.at(i));
            q.exec();
        };
        run(QStringLiteral("create table TESTE_ESTADO (SG_ESTADO char(2) not null primary key, NM_ESTADO varchar(30))"));
        run(QStringLiteral("create table TESTE_GRUPO (ID_GRUPO integer not null primary key, NM_GRUPO varchar(30))"));
        run(QStringLiteral("create table TESTE_ITEM (ID_ITEM integer not null primary key, NM_ITEM varchar(40), "
                           "DS_OBS blob sub_type text, VL_PRECO numeric(15,2), QT_ESTOQUE integer, DT_CADASTRO date, "
                           "DH_ALTERACAO timestamp, SG_ESTADO char(2), ID_GRUPO integer, ST_ATIVO char(1), "
                           "HR_ENTRADA time, IM_FOTO blob)"));
        // The new tables are committed before rows go in, because a database of this kind makes
        // table creation effective at commit.
        tr.commit();
        for (const char* sql : {"insert into TESTE_ESTADO values ('PR', 'Paraná')",
                                "insert into TESTE_ESTADO values ('SP', 'São Paulo')",
                                "insert into TESTE_ESTADO values ('SC', 'Santa Catarina')",
                                "insert into TESTE_GRUPO values (1, 'Primeiro')",
                                "insert into TESTE_GRUPO values (2, 'Segundo')"})
            run(QString::fromUtf8(sql));
        const QString insert = QStringLiteral(
            "insert into TESTE_ITEM (ID_ITEM, NM_ITEM, DS_OBS, VL_PRECO, QT_ESTOQUE, DT_CADASTRO, DH_ALTERACAO, "
            "SG_ESTADO, ID_GRUPO, ST_ATIVO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)");
        const QVariant null;
        const QDate march15(2024, 3, 15);
        // The row for initial values and plain matches: both dates are today, the price of 12.5
        // tests the decimal comma, and "Azul" has a capital for the case-sensitive memo search.
        run(insert, {1, "Caneta azul", "Tinta Azul", 12.5, 10, today(), QDateTime(today(), QTime(10, 30)), "PR", 1, "S"});
        // The apostrophe in the name has to be doubled in the SQL. The price is zero rather than
        // null, and 23:59:30 is matched only if a day's range reaches its last minute.
        run(insert, {2, "Copo d'agua", null, 0, 0, march15, QDateTime(march15, QTime(23, 59, 30)), "SP", 2, "N"});
        // Null in each column but the key, which makes this the row that blank editors must find.
        run(insert, {3, null, null, null, null, null, null, null, null, null});
        // The timestamp is midnight at the start of 16 March, so a search for the 15th must miss
        // it and one for the 16th must find it.
        run(insert, {4, "Borracha", "Macia", 25, 5, QDate(2024, 3, 10), QDateTime(QDate(2024, 3, 16), QTime(0, 0)),
                     "PR", 1, "S"});
        // The price of 10000000 lies just above 9999999, the initial upper limit, so an untouched
        // price range leaves this row out.
        run(insert, {5, "Mesa", "sem azul", 10000000, 1, QDate(2020, 1, 1), QDateTime(QDate(2020, 1, 1), QTime(12, 0)),
                     "SC", 2, "N"});
        // The negative price falls below the initial lower limit of 0. ST_ATIVO is null here, so
        // an unticked box has to match null as well as 'N'.
        run(insert, {6, "Desconto", null, -3.5, 2, QDate(2024, 3, 14), QDateTime(QDate(2024, 3, 14), QTime(8, 0)), "SP",
                     1, null});
        tr.commit();
    }

protected:
    // The lookup queries are opened before the dataset whose fields point at them. The fields are
    // declared before the dataset opens, and src is bound last, so a dialog built in a test meets
    // a dataset that is ready.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        estados.setSql(QStringLiteral("select SG_ESTADO, NM_ESTADO from TESTE_ESTADO order by NM_ESTADO"));
        estados.open();
        grupos.setSql(QStringLiteral("select ID_GRUPO, NM_GRUPO from TESTE_GRUPO order by ID_GRUPO"));
        grupos.open();
        declareFields(ds);
        ds.setSql(kStatement);
        ds.open();
        src.setDataSet(&ds);
    }

    void TearDown() override
    {
        ds.close();
        estados.close();
        grupos.close();
        DatabaseSuite::TearDown();
    }

    // Declares fifteen fields, of which the dialog offers eleven, in this order. ID_ITEM and
    // IM_FOTO have labels but are left out as a key and a binary blob; SG_ESTADO and ID_GRUPO have
    // no label.
    void declareFields(DataSet& d)
    {
        d.addField(field("ID_ITEM", FieldType::Integer, "Código"));
        d.addField(field("NM_ITEM", FieldType::VarChar, "Nome"));
        d.addField(field("DS_OBS", FieldType::TextBlob, "Observação"));
        d.addField(field("VL_PRECO", FieldType::Numeric, "Preço"));
        d.addField(field("QT_ESTOQUE", FieldType::Integer, "Estoque"));
        d.addField(field("DT_CADASTRO", FieldType::Date, "Cadastro"));
        d.addField(field("DH_ALTERACAO", FieldType::Timestamp, "Alteração"));
        d.addField(field("SG_ESTADO", FieldType::Char));
        d.addField(field("ID_GRUPO", FieldType::Integer));
        // The one field with a tag of 1, and the one expected to get a check box although it is a
        // character column.
        d.addField(field("ST_ATIVO", FieldType::Char, "Ativo", 1));
        d.addField(field("HR_ENTRADA", FieldType::Time, "Entrada"));
        d.addField(field("IM_FOTO", FieldType::BinaryBlob, "Foto"));
        d.addField(lookup("NM_ESTADO", "Estado", "SG_ESTADO", &estados, "SG_ESTADO", "NM_ESTADO"));
        d.addField(lookup("NM_GRUPO", "Grupo", "ID_GRUPO", &grupos, "ID_GRUPO", "NM_GRUPO"));
        FieldDef calculado = field("CALCULADO", FieldType::VarChar, "Calculado");
        calculado.kind = FieldKind::Calculated;
        d.addField(calculado);
    }

    // Collects the keys of the rows found and sorts them, because a rewritten statement has lost
    // its order by. A closed dataset gives an empty list too, so a test that must tell this from
    // no match also checks isOpen(). The dataset is left at its end.
    std::vector<int> ids()
    {
        std::vector<int> out;
        if (!ds.isOpen())
            return out;
        for (ds.first(); !ds.eof(); ds.next())
            out.push_back(ds.fieldByName(QStringLiteral("ID_ITEM")).asInteger());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The statement's clause from its "where" on (with the blank before it);
    // what comes before must be the statement's own start.
    QString clause()
    {
        const QString text = ds.sqlText();
        const int where = text.indexOf(QLatin1String("where"));
        // A rewritten text has two blanks before where, one from the statement and one from the
        // clause, hence the trimming on both sides. A mismatch is recorded and the method still
        // returns.
        EXPECT_EQ(text.left(where).trimmed(), kBeforeWhere.trimmed());
        return text.mid(where - 1);
    }

    // Copies the texts in the order they were shown. They pile up until ui::Script::clearShown()
    // is called.
    std::vector<QString> messages() const
    {
        std::vector<QString> texts;
        for (const ui::ShownMessage& m : ui::Script::shown())
            texts.push_back(m.text);
        return texts;
    }

    // The lookup queries are declared before ds, and ds before src. Members are destroyed in
    // reverse order, so nothing is left pointing at a dataset that is already gone.
    Query estados{&shared::mainConnection().IBDezeridi};
    Query grupos{&shared::mainConnection().IBDezeridi};
    DataSet ds{&shared::mainConnection().IBDezeridi};
    DataSource src;
};

// Expects 1, 2 or 3; any other number gives the third list.
QComboBox* comboOf(TfrmPesquisa& d, int r) { return r == 1 ? d.cb1 : r == 2 ? d.cb2 : d.cb3; }

// Finds an editor by its object name. A missing one is recorded with EXPECT, since ASSERT cannot
// be used in a function that returns a value, so the caller still has to handle a null result.
template <class W>
W* editor(TfrmPesquisa& d, const QString& name)
{
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// How a test fills one row's editor (r is the row's digit).
using Setter = std::function<void(TfrmPesquisa&, const QString& r)>;

Setter typed(const char* text)
{
    // The lambda keeps the bare pointer, so text must live until the setter runs, as a string
    // literal does. The single-line editor is tried first and the memo second, which lets one
    // setter serve both kinds of field.
    return [text](TfrmPesquisa& d, const QString& r) {
        QLineEdit* e = d.findChild<QLineEdit*>(QStringLiteral("me") + r);
        if (!e)
            e = d.findChild<QLineEdit*>(QStringLiteral("memo") + r);
        ASSERT_NE(e, nullptr);
        // The row may still hold the text of an earlier search, as when the same field is chosen
        // again. With an empty text this line does all the work and leaves the editor blank.
        e->clear();
        QTest::keyClicks(e, QString::fromUtf8(text));
    };
}

// Sets the values directly and skips the keyboard, for cases where the way of typing does not
// matter. The second editor carries the row's digit followed by b.
Setter range(double from, double to)
{
    return [=](TfrmPesquisa& d, const QString& r) {
        if (auto* ce = editor<QDoubleSpinBox>(d, QStringLiteral("ce") + r))
            ce->setValue(from);
        if (auto* ceb = editor<QDoubleSpinBox>(d, QStringLiteral("ce") + r + QLatin1Char('b')))
            ceb->setValue(to);
    };
}

// Typed as a user does, with the decimal comma.
Setter typedNumbers(const char* from, const char* to)
{
    return [=](TfrmPesquisa& d, const QString& r) {
        for (auto [name, text] : {std::pair{QStringLiteral("ce") + r, from},
                                  std::pair{QStringLiteral("ce") + r + QLatin1Char('b'), to}}) {
            auto* ce = editor<QDoubleSpinBox>(d, name);
            ASSERT_NE(ce, nullptr);
            // Selecting everything makes the typed text replace the initial value instead of being
            // inserted into it.
            ce->selectAll();
            QTest::keyClicks(ce, QString::fromLatin1(text));
            // Turns the typed text into the value at once, without waiting for the editor to lose
            // the focus.
            ce->interpretText();
        }
    };
}

// Dates as dd/mm/yyyy; "" leaves the editor blank.
Setter dates(const char* from, const char* to)
{
    return [=](TfrmPesquisa& d, const QString& r) {
        for (auto [name, text] : {std::pair{QStringLiteral("de") + r, from},
                                  std::pair{QStringLiteral("de") + r + QLatin1Char('b'), to}}) {
            auto* de = editor<QLineEdit>(d, name);
            ASSERT_NE(de, nullptr);
            // The text goes in unchecked, so an impossible date such as 31/02/2024 can be planted
            // to see it refused when the search is applied.
            de->setText(QString::fromLatin1(text));
        }
    };
}

Setter chosen(const char* item)
{
    return [item](TfrmPesquisa& d, const QString& r) {
        auto* lc = editor<QComboBox>(d, QStringLiteral("lc") + r);
        ASSERT_NE(lc, nullptr);
        // A null item clears the choice. findText() also gives -1 for an unknown text, which would
        // pass for a cleared choice, so the index is checked below whenever an item was asked for.
        lc->setCurrentIndex(item ? lc->findText(QString::fromUtf8(item)) : -1);
        if (item) {
            ASSERT_GE(lc->currentIndex(), 0) << item;
        }
    };
}

Setter ticked(bool on)
{
    return [on](TfrmPesquisa& d, const QString& r) {
        if (auto* ch = editor<QCheckBox>(d, QStringLiteral("ch") + r))
            ch->setChecked(on);
    };
}

// One row of the dialog: the caption to choose and what to do with its editor.
struct Condition {
    const char* label;
    Setter set;  // null: the editor keeps its initial values
};

// Puts the conditions into rows 1, 2, 3 in order and empties the other rows.
void fillRows(TfrmPesquisa& d, const std::vector<Condition>& conditions)
{
    // Rows are filled from the top, since choosing a field empties any other row that shows it.
    // With Estado, Nome and Preço, row 1 first gives up its initial Nome, and row 2 can then take
    // it.
    for (int r = 1; r <= 3; ++r) {
        QComboBox* cb = comboOf(d, r);
        if (r > int(conditions.size())) {
            cb->setCurrentIndex(-1);
            continue;
        }
        const Condition& c = conditions[size_t(r - 1)];
        cb->setCurrentIndex(cb->findText(QString::fromUtf8(c.label)));
        // An unknown caption gives index -1 and an empty text, which fails here. The ASSERT leaves
        // just this function, and the calling test goes on.
        ASSERT_EQ(cb->currentText(), QString::fromUtf8(c.label));
        if (c.set) {
            c.set(d, QString::number(r));
        }
    }
}

TEST_F(PesquisaGenericaTest, ConditionsFindTheRightRows)
{
    // One search: the conditions for the rows, the fixed condition given to the dialog, and what
    // must come out.
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        // In ascending order, to match what ids() returns.
        std::vector<int> ids;
        const char* mywhere = "";
        // Compared to the character, blanks included. Left null where the text depends on the day
        // or where the rows found say enough.
        const char* clause = nullptr;  // checked when set
    };
    // With both numbers at 0 the search takes null or zero, rows 2 and 3; from 12,5 with 0 as the
    // upper number it is an equality. Dates are typed day first and written month first, so
    // 01/03/2024 becomes '03/01/2024'. An end date alone reaches back without limit: 11/03/2024
    // finds rows 4 and 5. A row set to Calculado adds no condition yet counts as filled, so with a
    // fixed condition rows 1 and 4 are found, whereas three empty rows find nothing even then.
    const Case cases[] = {
        {"textIgnoresCase", {{"Nome", typed("CANETA")}}, {1}},
        {"textApostropheIsDoubled", {{"Nome", typed("d'ag")}}, {2}, "", " where UPPER(NM_ITEM) like UPPER('%d''ag%') "},
        {"textEmptyFindsNull", {{"Nome", typed("")}}, {3}, "", " where NM_ITEM is Null "},
        {"textNoMatchIsEmpty", {{"Nome", typed("inexistente")}}, {}},
        {"textInjectionStaysAValue", {{"Nome", typed("x') or (1=1")}}, {}},
        {"memoIsCaseSensitive", {{"Observação", typed("Azul")}}, {1}, "", " where DS_OBS like '%Azul%' "},
        {"memoLowerCase", {{"Observação", typed("azul")}}, {5}},
        {"numberInitialRange", {{"Preço", nullptr}}, {1, 2, 4}, "", " where VL_PRECO between 0 and 9999999 "},
        {"numberFromOnlyIsEqual", {{"Preço", typedNumbers("12,5", "0")}}, {1}, "", " where VL_PRECO = 12.5 "},
        {"numberZeroIsNullOrZero", {{"Preço", range(0, 0)}}, {2, 3}, "",
         " where  ( VL_PRECO is Null or VL_PRECO = 0 )  "},
        {"numberNegativeRange", {{"Preço", range(-5, -1)}}, {6}},
        {"integerRange", {{"Estoque", range(2, 10)}}, {1, 4, 6}},
        {"dateInitialIsToday", {{"Cadastro", nullptr}}, {1}},
        {"dateRange", {{"Cadastro", dates("01/03/2024", "15/03/2024")}}, {2, 4, 6}, "",
         " where DT_CADASTRO between '03/01/2024' and '03/15/2024' "},
        {"dateFromOnlyIsEqual", {{"Cadastro", dates("10/03/2024", "")}}, {4}, "",
         " where DT_CADASTRO = '03/10/2024' "},
        {"dateToOnlyReachesBack", {{"Cadastro", dates("", "11/03/2024")}}, {4, 5}},
        {"dateBlankFindsNull", {{"Cadastro", dates("", "")}}, {3}},
        {"dateTimeInitialIsToday", {{"Alteração", nullptr}}, {1}},
        {"dateTimeCoversWholeDays", {{"Alteração", dates("15/03/2024", "15/03/2024")}}, {2}, "",
         " where DH_ALTERACAO between '03/15/2024 00:00:00' and '03/15/2024 23:59:59' "},
        {"dateTimeFromOnlyIsThatDay", {{"Alteração", dates("16/03/2024", "")}}, {4}},
        {"dateTimeBlankFindsNull", {{"Alteração", dates("", "")}}, {3}},
        {"lookupTextKeyIsQuoted", {{"Estado", chosen("Paraná")}}, {1, 4}, "", " where SG_ESTADO = 'PR' "},
        {"lookupNumberKey", {{"Grupo", chosen("Segundo")}}, {2, 5}, "", " where ID_GRUPO = 2 "},
        {"lookupNothingChosenFindsNull", {{"Estado", chosen(nullptr)}}, {3}, "", " where SG_ESTADO is Null "},
        {"flagTicked", {{"Ativo", ticked(true)}}, {1, 4}, "", " where ST_ATIVO = 'S' "},
        {"flagUnticked", {{"Ativo", ticked(false)}}, {2, 3, 5, 6}},
        {"calculatedAddsNothing", {{"Calculado", nullptr}}, {}, "", " where 0=1 "},
        {"calculatedWithFixedKeepsFixed", {{"Calculado", nullptr}}, {1, 4}, "where ST_ATIVO = 'S'",
         " where  ST_ATIVO = 'S' "},
        {"threeRowsAllHold", {{"Estado", chosen("Paraná")}, {"Nome", typed("borr")}, {"Preço", range(20, 30)}}, {4}},
        {"threeRowsNoneHolds", {{"Estado", chosen("São Paulo")}, {"Nome", typed("borr")}, {"Preço", nullptr}}, {}},
        {"fixedConditionFirst", {{"Nome", typed("a")}}, {1, 4}, "where ST_ATIVO = 'S'",
         " where  ST_ATIVO = 'S' and UPPER(NM_ITEM) like UPPER('%a%') "},
        {"quickSearchMarkerIsNoCondition", {{"Nome", typed("mesa")}}, {5}, "BUSCARAPIDA"},
        {"allEmptyFindsNothing", {}, {}, "", " where 0=1 "},
        {"allEmptyWithFixedFindsNothing", {}, {}, "where ST_ATIVO = 'S'", " where 0=1  and  ST_ATIVO = 'S'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its own clause in the dataset, so the starting statement is put
        // back and opened before the dialog is built.
        ds.close();
        ds.setSql(kStatement);
        ds.open();
        TfrmPesquisa dialog(&src, QString::fromUtf8(c.mywhere));
        dialog.show();
        fillRows(dialog, c.conditions);
        dialog.bttAplicar->click();
        // The streamed part is evaluated only when the check fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(messages().empty()) << messages().front().toStdString();
        ui::Script::clearShown();
        // Aplicar runs the search and keeps the dialog open, unlike Pesquisar.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ids(), c.ids);
        if (c.clause) {
            EXPECT_EQ(clause(), QString::fromUtf8(c.clause));
        }
    }
}

TEST_F(PesquisaGenericaTest, RowsOfferCaptionedFieldsAndBuildTheirEditors)
{
    TfrmPesquisa dialog(&src, QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pesquisar os Registros da Tabela"));
    // Keys (ID...), uncaptioned fields and binary blobs are never offered.
    const QStringList offered = {"Nome", "Observação", "Preço", "Estoque", "Cadastro", "Alteração", "Ativo",
                                 "Entrada", "Estado", "Grupo", "Calculado"};
    // All three lists hold the same fields in the same order, including the one already chosen in
    // row 1.
    for (QComboBox* cb : {dialog.cb1, dialog.cb2, dialog.cb3}) {
        QStringList items;
        for (int i = 0; i < cb->count(); ++i)
            items << cb->itemText(i);
        EXPECT_EQ(items, offered);
        EXPECT_TRUE(cb->isEnabled());
    }
    // The first field is chosen in row 1 and its editor takes the focus.
    EXPECT_EQ(dialog.cb1->currentText(), QStringLiteral("Nome"));
    EXPECT_EQ(dialog.cb2->currentIndex(), -1);
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("me1")));

    struct Case {
        const char* label;
        SearchEditor kind;
        // Calculado has an editor kind but no widget, so its list is empty.
        QStringList editors;  // names of the row's editors
    };
    const Case cases[] = {
        {"Nome", SearchEditor::Text, {"me2"}},
        {"Observação", SearchEditor::Memo, {"memo2"}},
        {"Preço", SearchEditor::NumberRange, {"ce2", "ce2b", "lb2"}},
        {"Estoque", SearchEditor::NumberRange, {"ce2", "ce2b", "lb2"}},
        {"Cadastro", SearchEditor::DateRange, {"de2", "de2b", "lb2"}},
        {"Alteração", SearchEditor::DateTimeRange, {"de2", "de2b", "lb2"}},
        {"Estado", SearchEditor::LookupList, {"lc2"}},
        {"Ativo", SearchEditor::CheckBox, {"ch2"}},
        {"Calculado", SearchEditor::PlainText, {}},
    };
    // Every editor name used for row 2 in the cases, so that each pass can also check which of
    // them are absent.
    const QStringList every = {"me2", "memo2", "ce2", "ce2b", "lb2", "de2", "de2b", "lc2", "ch2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Row 2 goes from one field to the next without being emptied in between, which shows that
        // the old editors are removed by the change itself.
        dialog.cb2->setCurrentIndex(dialog.cb2->findText(QString::fromUtf8(c.label)));
        SearchEditor kind;
        // The method reports whether the row has an editor and fills kind through the reference.
        // An ASSERT is needed because kind has no value of its own before a successful call.
        ASSERT_TRUE(dialog.rowEditor(2, kind));
        EXPECT_EQ(kind, c.kind);
        // Only this field's editors exist in the row: the previous ones are gone.
        for (const QString& name : every)
            EXPECT_EQ(dialog.findChild<QWidget*>(name) != nullptr, c.editors.contains(name)) << name.toStdString();
    }

    // Initial values.
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Preço")));
    // A numeric column shows two decimals, while the integer column further down shows none for
    // the same limit of 9999999.
    EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("ce2")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("ce2b")->text(), QStringLiteral("9999999,00"));
    EXPECT_EQ(dialog.findChild<QLabel*>("lb2")->text(), QStringLiteral("à"));
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Estoque")));
    EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("ce2b")->text(), QStringLiteral("9999999"));
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Cadastro")));
    const QString hoje = today().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("de2")->displayText(), hoje);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("de2b")->displayText(), hoje);
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Ativo")));
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("ch2")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("ch2")->text().isEmpty());
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Grupo")));
    auto* lc = dialog.findChild<QComboBox*>("lc2");
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->count(), 2);
    // The items follow the order of the lookup query, sorted by ID_GRUPO, so Segundo comes second.
    EXPECT_EQ(lc->itemText(1), QStringLiteral("Segundo"));
    // No group is chosen at first. Applied like this, the row would search for a null key.
    EXPECT_EQ(lc->currentIndex(), -1);
    EXPECT_EQ(dialog.LookupAtual, QStringLiteral("NM_GRUPO"));

    // Emptying a row removes its editors.
    dialog.cb2->setCurrentIndex(-1);
    SearchEditor kind;
    EXPECT_FALSE(dialog.rowEditor(2, kind));
    EXPECT_EQ(dialog.findChild<QComboBox*>("lc2"), nullptr);
}

TEST_F(PesquisaGenericaTest, AFieldShowsInOneRowOnly)
{
    TfrmPesquisa dialog(&src, QString());
    dialog.show();
    ASSERT_EQ(dialog.cb1->currentText(), QStringLiteral("Nome"));
    // Row 1 shows Nome from the start, so choosing it here has to take it away from that row,
    // editor included.
    dialog.cb2->setCurrentIndex(dialog.cb2->findText(QStringLiteral("Nome")));
    EXPECT_EQ(dialog.cb2->currentText(), QStringLiteral("Nome"));
    EXPECT_TRUE(dialog.cb1->currentText().isEmpty());
    SearchEditor kind;
    EXPECT_FALSE(dialog.rowEditor(1, kind));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("me1")), nullptr);
    EXPECT_NE(dialog.findChild<QLineEdit*>(QStringLiteral("me2")), nullptr);
    // The emptied row is offered every field again.
    EXPECT_EQ(dialog.cb1->count(), 11);
}

TEST_F(PesquisaGenericaTest, RowsCloseByTheNumberOfFields)
{
    // Two separate counts are at work: the number of declared fields decides how many rows are
    // enabled, up to three, while captions and key names decide how many fields are offered. Two
    // fields without captions thus enable two rows whose lists are empty.
    struct Case {
        const char* name;
        std::vector<FieldDef> fields;
        std::vector<bool> enabled;
        int offered;
    };
    const Case cases[] = {
        {"none", {}, {false, false, false}, 0},
        {"one", {field("NM_A", FieldType::VarChar, "A")}, {true, false, false}, 1},
        {"twoWhateverTheirCaptions", {field("NM_A", FieldType::VarChar), field("NM_B", FieldType::VarChar)},
         {true, true, false}, 0},
        {"onlyCaptionedFieldIsAKey",
         {field("ID_A", FieldType::Integer, "Código"), field("NM_B", FieldType::VarChar),
          field("NM_C", FieldType::VarChar)},
         {true, true, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This dataset has no connection and no statement and is not opened: the field definitions
        // are enough to build the rows.
        DataSet small;
        for (const FieldDef& f : c.fields)
            small.addField(f);
        DataSource source;
        source.setDataSet(&small);
        TfrmPesquisa dialog(&source, QString());
        dialog.show();
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(comboOf(dialog, r)->isEnabled(), c.enabled[size_t(r - 1)]) << r;
            EXPECT_EQ(comboOf(dialog, r)->count(), c.offered) << r;
        }
        SearchEditor kind;
        // The first offered field is chosen in row 1 by itself, so that row has an editor exactly
        // when at least one field is on offer.
        EXPECT_EQ(dialog.rowEditor(1, kind), c.offered > 0);
    }
}

TEST_F(PesquisaGenericaTest, AFieldWithoutEditorIsRefusedAndTheRowCountsAsEmpty)
{
    TfrmPesquisa dialog(&src, QString());
    dialog.show();
    dialog.cb1->setCurrentIndex(dialog.cb1->findText(QStringLiteral("Entrada")));
    // The time field is on offer but has no editor, so the message comes as soon as it is chosen.
    // The ASSERT protects the calls to front() that follow.
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Tipo de Campo não encontrado."));
    EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Error);
    SearchEditor kind;
    EXPECT_FALSE(dialog.rowEditor(1, kind));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("me1")), nullptr);
    // The refused row gives no condition and the other two are empty, so the search is written as
    // one that finds nothing.
    dialog.bttAplicar->click();
    EXPECT_EQ(clause(), QStringLiteral(" where 0=1 "));
    EXPECT_TRUE(ids().empty());
}

TEST_F(PesquisaGenericaTest, ApplyRewritesFromWhereOnAndMostrarTodosRestoresTheFixedFilter)
{
    TfrmPesquisa dialog(&src, kAtivo);
    dialog.show();
    fillRows(dialog, {{"Nome", typed("borr")}});
    dialog.bttAplicar->click();
    // The order clause went with the rest of the statement after "where".
    EXPECT_EQ(clause(), QStringLiteral(" where  ST_ATIVO = 'S' and UPPER(NM_ITEM) like UPPER('%borr%') "));
    EXPECT_EQ(ids(), std::vector<int>{4});

    // The rows keep their values: the search is refined and applied again.
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("me1"))->text(), QStringLiteral("borr"));
    // The fixed condition and the letter a leave rows 1 and 4. The range from 10 to 20 then keeps
    // the price of 12.5 and drops the 25 of row 4.
    fillRows(dialog, {{"Nome", typed("a")}, {"Preço", range(10, 20)}});
    dialog.bttAplicar->click();
    EXPECT_EQ(ids(), std::vector<int>{1});

    // The rows are still filled at this point, and what they hold must not reach the new clause.
    dialog.bttMostrarTodos->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The fixed condition keeps the blank that followed its where, which accounts for the two
    // blanks after and.
    EXPECT_EQ(clause(), QStringLiteral(" where 0=0  and  ST_ATIVO = 'S'"));
    EXPECT_EQ(ids(), (std::vector<int>{1, 4}));

    // Built on the statement the first dialog left behind. Its whole clause is replaced, so the
    // old ST_ATIVO filter goes and all six rows return.
    TfrmPesquisa semFiltro(&src, QString());
    semFiltro.show();
    semFiltro.bttMostrarTodos->click();
    EXPECT_EQ(clause(), QStringLiteral(" where 0=0 "));
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PesquisaGenericaTest, StatementRewrite)
{
    struct Case {
        const char* name;
        const char* statement;
        const char* result;
    };
    // The text before the first where is kept, or before the order by when there is no where, in
    // either case of letters. Its trailing blank stays and the clause brings its own, hence two
    // blanks in three results and one in the last, where nothing was cut.
    const Case cases[] = {
        {"conditionsAndOrderDropped", "select a from t where x = 1 order by a", "select a from t  where 0=1 "},
        {"firstWhereCounts", "select a from t where a in (select b from u where c = 1)", "select a from t  where 0=1 "},
        {"noWhereKeepsTheStatementBeforeItsOrder", "select a from t ORDER BY 1 desc", "select a from t  where 0=1 "},
        {"noWhereNoOrder", "select a from t", "select a from t where 0=1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::replaceWhereClause(QString::fromLatin1(c.statement), QStringLiteral(" where 0=1 ")),
                  QString::fromLatin1(c.result));
    }
    // The word where is removed and the blank after it is kept. A where with nothing behind it, or
    // a text without one such as BUSCARAPIDA, gives an empty condition.
    EXPECT_EQ(shell::fixedCondition(QStringLiteral("where ativo = 'S'")), QStringLiteral(" ativo = 'S'"));
    EXPECT_EQ(shell::fixedCondition(QStringLiteral("where ")), QString());
    EXPECT_EQ(shell::fixedCondition(QStringLiteral("BUSCARAPIDA")), QString());
}

// Checks each way out of the dialog for two things: whether the search was applied and which
// result the dialog reports.
TEST_F(PesquisaGenericaTest, ButtonsAndKeys)
{
    struct Case {
        const char* name;
        std::function<void(TfrmPesquisa&)> act;
        bool applied;
        int result;
    };
    const Case cases[] = {
        {"pesquisarAppliesAndCloses", [](TfrmPesquisa& d) { d.bttPesquisar->click(); }, true, QDialog::Accepted},
        {"enterInTheTextAppliesAndCloses",
         [](TfrmPesquisa& d) { QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("me1")), Qt::Key_Return); },
         true, QDialog::Accepted},
        {"enterOnAFieldListAppliesAndCloses", [](TfrmPesquisa& d) { QTest::keyClick(d.cb1, Qt::Key_Enter); }, true,
         QDialog::Accepted},
        {"escCloses", [](TfrmPesquisa& d) { QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("me1")), Qt::Key_Escape); },
         false, QDialog::Rejected},
        {"fecharCloses", [](TfrmPesquisa& d) { d.BitBtn1->click(); }, false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An applied case leaves its clause behind, and the checks below compare with the
        // untouched statement and its six rows.
        ds.close();
        ds.setSql(kStatement);
        ds.open();
        TfrmPesquisa dialog(&src, QString());
        dialog.show();
        // The text is typed in the cancelling cases too, so they prove that a filled row is
        // discarded.
        fillRows(dialog, {{"Nome", typed("mesa")}});
        c.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(ids(), c.applied ? (std::vector<int>{5}) : (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // Works in both directions: the text must differ after an applied search and be identical
        // after a cancelled one.
        EXPECT_EQ(ds.sqlText() == kStatement, !c.applied);
    }
}

TEST_F(PesquisaGenericaTest, BadInputIsToldAndLeavesTheDialogOpen)
{
    // A date editor holding no valid date: nothing is touched.
    {
        TfrmPesquisa dialog(&src, QString());
        dialog.show();
        fillRows(dialog, {{"Cadastro", dates("31/02/2024", "")}});
        dialog.bttPesquisar->click();
        EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("'31/02/2024' não é uma data válida")});
        EXPECT_TRUE(dialog.isVisible());
        // The statement is untouched and the dataset still open, so the dates have to be checked
        // before the dataset is closed or rewritten.
        EXPECT_EQ(ds.sqlText(), kStatement);
        EXPECT_TRUE(ds.isOpen());
    }
    // The date message is dropped so that the count of one below refers to the second dialog
    // alone.
    ui::Script::clearShown();
    // A fixed condition the database refuses: its own message, the dataset
    // stays closed with the new statement.
    {
        TfrmPesquisa dialog(&src, QStringLiteral("where NAO_EXISTE = 1"));
        dialog.show();
        dialog.bttPesquisar->click();
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Error);
        EXPECT_TRUE(ui::Script::shown().front().text.contains(QStringLiteral("NAO_EXISTE")));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(ds.isOpen());
        // Only the start is compared. Row 1 still shows its initial Nome with an empty editor,
        // which adds a condition of its own after the and.
        EXPECT_TRUE(ds.sqlText().startsWith(kBeforeWhere + QStringLiteral(" where  NAO_EXISTE = 1 and ")));
    }
}

TEST_F(PesquisaGenericaTest, TheToolbarRunsItModally)
{
    // Queues the function that plays the user when the dialog is run modally: it fills the rows,
    // clicks, and hands back the result. It has to be queued before Pesquisar() is called.
    ui::Script::queueDialog([](QDialog& shown) {
        // The cast is to a reference, so a dialog of another type throws instead of giving a null
        // pointer.
        auto& dialog = dynamic_cast<TfrmPesquisa&>(shown);
        dialog.show();
        fillRows(dialog, {{"Estado", chosen("Paraná")}, {"Ativo", ticked(true)}});
        dialog.bttPesquisar->click();
        return dialog.result();
    });
    shell::Pesquisar(&src, QString());
    // Nothing left in the queue means the dialog was really run; without this check the queued
    // function could go unused unnoticed.
    EXPECT_EQ(ui::Script::pendingAnswers(), 0);
    EXPECT_EQ(clause(), QStringLiteral(" where SG_ESTADO = 'PR' and ST_ATIVO = 'S' "));
    EXPECT_EQ(ids(), (std::vector<int>{1, 4}));

    // No register bound: no dialog (an unexpected one would fail the test).
    DataSource unbound;
    // Both a source without a dataset and a null source must return without opening anything. No
    // function is queued for them.
    shell::Pesquisar(&unbound, QString());
    shell::Pesquisar(nullptr, QString());
}

}  // namespace
