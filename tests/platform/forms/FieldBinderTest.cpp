#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using namespace platform::db;
using platform::ui::Script;
using platform::ui::TextKind;

namespace {

const char* const kOriginalValues = "7, 10, 1, '2000-01-01', '2000-01-01 08:00', '52998224725', '01001000', 5, 1, '(11) 3333-4444', 'ABC1234'";

// A register screen over one row of a table with a column of each kind
// the binder reads: the editors stand in a form with captions, but the
// volume count's has none (its messages name the field's label).
class FieldBinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script::clearShown();
        path = testsupport::freshDatabase(QStringLiteral("fieldbinder"));
        db.setDatabaseName(path);
        db.connect();
        db.setDefaultTransaction(&tr);
        Query q(&db, &tr);
        q.setSql(QStringLiteral("create table T_DIG (ID_DIG integer not null primary key, QT_ITEM numeric(15,3), "
                                "VL_PRECO numeric(15,2), NR_VOLUMES integer, DT_NASC date, DH_VISITA timestamp, "
                                "NO_DOC varchar(14), NO_CEP varchar(8), VL_GRANDE numeric(18,2), "
                                "VL_PADRAO numeric(15,2) default 0 not null, NO_FONE varchar(20), DS_PLACA varchar(10))"));
        q.exec();
        tr.commit();
    }

    // Row `id` with the original values, read by a dataset on screen.
    void openRow(int id)
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("insert into T_DIG values (%1, %2)").arg(id).arg(QLatin1String(kOriginalValues)));
        q.exec();
        tr.commitRetaining();

        ds = std::make_unique<DataSet>(&db, &tr);
        ds->setSql(QStringLiteral("select * from T_DIG where ID_DIG = %1").arg(id));
        auto origin = [](const char* c) { return QStringLiteral("\"T_DIG\".\"%1\"").arg(QLatin1String(c)); };
        ds->addField({.name = QStringLiteral("ID_DIG"), .origin = origin("ID_DIG"), .type = FieldType::Integer, .required = true});
        ds->addField({.name = QStringLiteral("QT_ITEM"), .origin = origin("QT_ITEM"), .type = FieldType::Numeric, .scale = 3,
                      .displayFormat = QStringLiteral("#,##0.000")});
        ds->addField({.name = QStringLiteral("VL_PRECO"), .origin = origin("VL_PRECO"), .type = FieldType::Numeric, .scale = 2,
                      .displayFormat = QStringLiteral("#,##0.00")});
        ds->addField({.name = QStringLiteral("NR_VOLUMES"), .origin = origin("NR_VOLUMES"), .type = FieldType::Integer,
                      .displayLabel = QStringLiteral("Volumes")});
        ds->addField({.name = QStringLiteral("DT_NASC"), .origin = origin("DT_NASC"), .type = FieldType::Date});
        ds->addField({.name = QStringLiteral("DH_VISITA"), .origin = origin("DH_VISITA"), .type = FieldType::Timestamp});
        ds->addField({.name = QStringLiteral("NO_DOC"), .origin = origin("NO_DOC"), .size = 14});
        ds->addField({.name = QStringLiteral("NO_CEP"), .origin = origin("NO_CEP"), .size = 8});
        ds->addField({.name = QStringLiteral("VL_GRANDE"), .origin = origin("VL_GRANDE"), .type = FieldType::Numeric,
                      .precision = 18, .scale = 2, .displayFormat = QStringLiteral("#,##0.00")});
        ds->addField({.name = QStringLiteral("VL_PADRAO"), .origin = origin("VL_PADRAO"), .type = FieldType::Numeric,
                      .scale = 2, .displayFormat = QStringLiteral("#,##0.00")});
        ds->addField({.name = QStringLiteral("NO_FONE"), .origin = origin("NO_FONE"), .size = 20});
        ds->addField({.name = QStringLiteral("DS_PLACA"), .origin = origin("DS_PLACA"), .size = 10});
        source = std::make_unique<DataSource>();
        source->setDataSet(ds.get());
        model = std::make_unique<platform::ui::DataSetModel>(source.get());

        window = std::make_unique<QWidget>();
        auto* form = new QFormLayout(window.get());
        binder = std::make_unique<platform::ui::FieldBinder>(source.get());
        auto add = [&](const char* caption, const char* field, TextKind kind = TextKind::Automatic) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QLatin1String(field));
            if (caption)
                form->addRow(QString::fromUtf8(caption), edit);
            else
                form->addRow(edit);
            binder->bind(edit, QLatin1String(field), kind);
        };
        add("Quantidade:", "QT_ITEM");
        add("&Preço", "VL_PRECO");
        add(nullptr, "NR_VOLUMES");
        add("Data de nascimento", "DT_NASC");
        add("Visita", "DH_VISITA");
        add("CPF/CNPJ", "NO_DOC", TextKind::CpfCnpj);
        add("CEP", "NO_CEP", TextKind::Cep);
        add("Valor grande", "VL_GRANDE");
        add("Padrão", "VL_PADRAO");
        add("Fone", "NO_FONE", TextKind::Phone);
        add("Placa", "DS_PLACA", TextKind::Plate);
        outro = new QLineEdit;
        form->addRow(QStringLiteral("Outro"), outro);
        ds->open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* editor(const QString& field) { return window->findChild<QLineEdit*>(field); }

    // Types the text over what the editor shows and leaves it (an empty
    // text: erases what it shows).
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        outro->setFocus();
    }

    // An amount taken from an editor: the grid shows it as the editor does,
    // the dataset holds it as the exact Decimal, and code written for doubles
    // still reads its value.
    template <class Case>
    void expectHeldExactly(const QString& field, const Case& c)
    {
        EXPECT_EQ(gridText(field), QString::fromUtf8(c.shown)) << "the grid";
        const QVariant held = ds->fieldByName(field).value();
        if (!*c.stored) {
            EXPECT_TRUE(held.isNull());
            return;
        }
        const platform::Decimal exact = platform::Decimal::fromSql(QLatin1String(c.stored));
        EXPECT_EQ(held.metaType(), QMetaType::fromType<platform::Decimal>());
        EXPECT_EQ(held.value<platform::Decimal>(), exact);
        EXPECT_EQ(ds->fieldByName(field).asDecimal(), exact);
        EXPECT_DOUBLE_EQ(held.toDouble(), QString::fromLatin1(c.stored).toDouble()) << "an old reader";
        EXPECT_DOUBLE_EQ(ds->fieldByName(field).asDouble(), QString::fromLatin1(c.stored).toDouble());
        EXPECT_EQ(held.toString(), exact.toSql()) << "an old reader of the text";
    }

    // What the grid shows of the field in the current row.
    QString gridText(const QString& field)
    {
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->datasetColumn(column) == ds->fieldIndex(field))
                return model->data(model->index(ds->currentRow(), column), Qt::DisplayRole).toString();
        return QStringLiteral("<not in the grid>");
    }

    QString stored(const QString& column, int id)
    {
        return testsupport::readFromSecondAttachment(
            path, QStringLiteral("select cast(%1 as varchar(30)) from T_DIG where ID_DIG = %2").arg(column).arg(id));
    }

    QStringList messages()
    {
        QStringList texts;
        for (const auto& m : Script::shown())
            texts << m.text;
        Script::clearShown();
        return texts;
    }

    QString path;
    Database db;
    Transaction tr{nullptr};
    std::unique_ptr<DataSet> ds;
    std::unique_ptr<DataSource> source;
    std::unique_ptr<platform::ui::DataSetModel> model;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<platform::ui::FieldBinder> binder;
    QLineEdit* outro = nullptr;
};

struct TypedCase {
    const char* field;
    const char* typed;
    const char* shown;    // what the editor shows once left
    const char* message;  // the refusal, empty when the text is taken
    const char* stored;   // the column after a post, read by another attachment
};


// What each typed text becomes: on screen, in the message, in the database.
// A refused text stays in its editor, the editor keeps the focus, the
// field keeps its value and a save that finds it writes nothing.
TEST_F(FieldBinderTest, TypedTextIsReadInTheBrazilianFormOrRefusedWhereItWasTyped)
{
    const TypedCase cases[] = {
        {"QT_ITEM", "2,5", "2,500", "", "2.500"},
        {"QT_ITEM", "2.5", "2,500", "", "2.500"},
        {"VL_PRECO", "1.234,56", "1.234,56", "", "1234.56"},
        {"VL_PRECO", "1.234", "1.234,00", "", "1234.00"},
        {"VL_PRECO", "25,00", "25,00", "", "25.00"},
        {"VL_PRECO", "0,1", "0,10", "", "0.10"},
        {"VL_PRECO", "0,2", "0,20", "", "0.20"},
        {"VL_PRECO", "", "", "", ""},
        {"VL_PRECO", "12,345", "12,345", "O campo Preço aceita no máximo 2 casas decimais.", "10.00"},
        {"VL_PRECO", "abc", "abc", "O valor \"abc\" não é um número válido para o campo Preço. Digite o número como 1.234,56.",
         "10.00"},
        {"VL_GRANDE", "123.456.789.012.345,67", "123.456.789.012.345,67", "", "123456789012345.67"},
        {"VL_GRANDE", "-98.765.432.109.876,54", "-98.765.432.109.876,54", "", "-98765432109876.54"},
        {"VL_PADRAO", "", "0,00", "", "0.00"},
        {"VL_GRANDE", "1.234.567.890.123.456", "1.234.567.890.123.456",
         "O valor \"1.234.567.890.123.456\" é grande demais para o campo Valor grande.", "5.00"},
        {"VL_PRECO", "-3,5", "-3,50", "", "-3.50"},
        {"VL_PRECO", "1.120,5a", "1.120,5a",
         "O valor \"1.120,5a\" não é um número válido para o campo Preço. Digite o número como 1.234,56.", "10.00"},
        {"VL_PRECO", "12.34,5", "12.34,5",
         "O valor \"12.34,5\" não é um número válido para o campo Preço. Digite o número como 1.234,56.", "10.00"},
        {"VL_PRECO", "1,234", "1,234", "O campo Preço aceita no máximo 2 casas decimais.", "10.00"},
        {"VL_PRECO", "12345678901234", "12345678901234", "O valor \"12345678901234\" é grande demais para o campo Preço.",
         "10.00"},
        {"NR_VOLUMES", "1.234", "1234", "", "1234"},
        {"NR_VOLUMES", "3a", "3a", "O valor \"3a\" não é um número válido para o campo Volumes. Digite o número como 1.234,56.",
         "1"},
        {"NR_VOLUMES", "2,5", "2,5", "O campo Volumes aceita apenas números inteiros.", "1"},
        {"NR_VOLUMES", "3000000000", "3000000000", "O valor \"3000000000\" é grande demais para o campo Volumes.", "1"},
        {"DT_NASC", "15031985", "15/03/1985", "", "1985-03-15"},
        {"DT_NASC", "5/3/1985", "05/03/1985", "", "1985-03-05"},
        {"DT_NASC", "31/02/2025", "31/02/2025",
         "A data \"31/02/2025\" não é válida para o campo Data de nascimento. Digite a data como dd/mm/aaaa.", "2000-01-01"},
        {"DT_NASC", "15/03/1985x", "15/03/1985x",
         "A data \"15/03/1985x\" não é válida para o campo Data de nascimento. Digite a data como dd/mm/aaaa.", "2000-01-01"},
        {"DH_VISITA", "15/03/1985 14:30", "15/03/1985 14:30:00", "", "1985-03-15 14:30:00.0000"},
        {"NO_DOC", "11.222.333/0001-81", "11.222.333/0001-81", "", "11222333000181"},
        {"NO_DOC", "11222333000181", "11.222.333/0001-81", "", "11222333000181"},
        {"NO_DOC", "12abc34501de35", "12.ABC.345/01DE-35", "", "12ABC34501DE35"},
        {"NO_DOC", "123.456.789-09", "123.456.789-09", "", "12345678909"},
        {"NO_DOC", "11222333000182", "11222333000182",
         "O CNPJ \"11222333000182\" do campo CPF/CNPJ não é válido: confira os dígitos.", "52998224725"},
        {"NO_DOC", "123.456.789-00", "123.456.789-00",
         "O CPF \"123.456.789-00\" do campo CPF/CNPJ não é válido: confira os dígitos.", "52998224725"},
        {"NO_DOC", "1234567", "1234567",
         "O campo CPF/CNPJ deve ter um CPF (11 números) ou um CNPJ (14 caracteres): \"1234567\" não é nenhum dos dois.",
         "52998224725"},
        {"NO_CEP", "01310100", "01310-100", "", "01310100"},
        {"NO_CEP", "01310-100", "01310-100", "", "01310100"},
        {"NO_CEP", "0131010", "0131010", "O CEP \"0131010\" do campo CEP não é válido: digite os 8 números.", "01001000"},
        {"NO_FONE", "11933334444", "(11) 93333-4444", "", "(11) 93333-4444"},
        {"NO_FONE", "(011) 3333 4444", "(11) 3333-4444", "", "(11) 3333-4444"},
        {"NO_FONE", "3333-4444", "3333-4444", "", "3333-4444"},
        {"NO_FONE", "3333-444a", "3333-444a",
         "O telefone \"3333-444a\" do campo Fone não é válido: digite o DDD e o número, como (11) 3333-4444.",
         "(11) 3333-4444"},
        {"DS_PLACA", "abc-1234", "ABC-1234", "", "ABC1234"},
        {"DS_PLACA", "BRA2E19", "BRA2E19", "", "BRA2E19"},
        {"DS_PLACA", "AB-12345", "AB-12345",
         "A placa \"AB-12345\" do campo Placa não é válida: digite três letras e quatro números (ABC-1234) ou a placa "
         "Mercosul (ABC1D23).",
         "ABC1234"},
    };
    int id = 0;
    for (const TypedCase& c : cases) {
        ++id;
        const QString field = QLatin1String(c.field);
        SCOPED_TRACE(QStringLiteral("%1 <- \"%2\"").arg(field, QString::fromUtf8(c.typed)).toStdString());
        openRow(id);
        const QVariant before = ds->fieldByName(field).value();
        QLineEdit* edit = editor(field);
        const bool refused = *c.message;

        type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << "once left";
        EXPECT_EQ(messages(), refused ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        if (refused) {
            EXPECT_EQ(QApplication::focusWidget(), edit) << "the focus stays in the refused editor";
            EXPECT_EQ(ds->fieldByName(field).value(), before) << "the field keeps its value";
            EXPECT_THROW(postAndApply(*ds, tr), platform::SilentAbort) << "a save does not write a refused text";
            EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(ds->state(), DataSetState::Edit);
            ds->cancel();
        } else {
            EXPECT_EQ(QApplication::focusWidget(), outro);
            postAndApply(*ds, tr);
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << "after the post";
            if (ds->fieldDef(field).type == FieldType::Numeric)
                expectHeldExactly(field, c);
        }
        tr.commitRetaining();
        EXPECT_EQ(stored(field, id), QString::fromUtf8(c.stored));
        EXPECT_EQ(messages(), QStringList());
    }

    // The rows of "0,1" and "0,2" add up exactly in the database, and the
    // wide amount read again comes back exactly, in the grid too.
    auto rowOf = [&](const char* field, const char* typed) {
        for (size_t i = 0; i < std::size(cases); ++i)
            if (qstrcmp(cases[i].field, field) == 0 && qstrcmp(cases[i].typed, typed) == 0)
                return int(i) + 1;
        return 0;
    };
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  path, QStringLiteral("select cast(sum(VL_PRECO) as varchar(30)) from T_DIG where ID_DIG in (%1, %2)")
                            .arg(rowOf("VL_PRECO", "0,1"))
                            .arg(rowOf("VL_PRECO", "0,2"))),
              QStringLiteral("0.30"));
    ds->close();
    ds->setSql(QStringLiteral("select * from T_DIG where ID_DIG = %1").arg(rowOf("VL_GRANDE", "123.456.789.012.345,67")));
    ds->open();
    EXPECT_EQ(ds->fieldByName(QStringLiteral("VL_GRANDE")).value().value<platform::Decimal>(),
              platform::Decimal::fromSql(QStringLiteral("123456789012345.67")));
    EXPECT_EQ(gridText(QStringLiteral("VL_GRANDE")), QStringLiteral("123.456.789.012.345,67"));
    EXPECT_EQ(editor(QStringLiteral("VL_GRANDE"))->text(), QStringLiteral("123.456.789.012.345,67"));
}

// A refused text, once corrected, reaches the field; a text cleared is null;
// an action on the row stops at a refused text and leaves it on screen.
TEST_F(FieldBinderTest, CorrectedTextIsTakenAndARefusedOneStopsAnActionOnTheRow)
{
    openRow(1);
    QLineEdit* preco = editor(QStringLiteral("VL_PRECO"));
    type(preco, QStringLiteral("3a"));
    ASSERT_EQ(messages().size(), 1);
    type(preco, QStringLiteral("3"));
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(preco->text(), QStringLiteral("3,00"));

    QLineEdit* cep = editor(QStringLiteral("NO_CEP"));
    type(cep, QStringLiteral("1"));
    messages();
    bool ran = false;
    EXPECT_THROW(binder->runOnRow([&] { ran = true; }), platform::SilentAbort);
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(cep->text(), QStringLiteral("1"));
    cep->setFocus();
    cep->clear();
    QTest::keyClick(cep, Qt::Key_Backspace);  // typing that leaves it empty
    outro->setFocus();

    postAndApply(*ds, tr);
    tr.commitRetaining();
    EXPECT_EQ(stored(QStringLiteral("VL_PRECO"), 1), QStringLiteral("3.00"));
    EXPECT_EQ(stored(QStringLiteral("NO_CEP"), 1), QString()) << "an emptied editor writes null";
    EXPECT_EQ(messages(), QStringList());
}

// A mask the data module gives the field ("...;0": literals out of the
// field) shows the stored number masked, and a text typed in the mask
// reaches the field without its literals.
TEST_F(FieldBinderTest, FieldsEditMaskShowsTheValueMaskedAndKeepsItsLiteralsOutOfTheField)
{
    openRow(1);
    ds->fieldDef(QStringLiteral("NO_CEP")).editMask = QStringLiteral("00000\\-000;0;_");
    ds->fieldDef(QStringLiteral("NO_DOC")).editMask = QStringLiteral("###.###.###-##;0; ");
    auto* doc = new QLineEdit;
    auto* cep = new QLineEdit;
    window->layout()->addWidget(doc);
    window->layout()->addWidget(cep);
    binder->bind(doc, QStringLiteral("NO_DOC"));
    binder->bind(cep, QStringLiteral("NO_CEP"));
    EXPECT_EQ(doc->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(cep->text(), QStringLiteral("01001-000"));

    type(doc, QStringLiteral("123.456.789-09"));
    type(cep, QStringLiteral("04538133"));
    postAndApply(*ds, tr);
    tr.commitRetaining();
    EXPECT_EQ(stored(QStringLiteral("NO_DOC"), 1), QStringLiteral("12345678909"));
    EXPECT_EQ(stored(QStringLiteral("NO_CEP"), 1), QStringLiteral("04538133"));
    EXPECT_EQ(doc->text(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(cep->text(), QStringLiteral("04538-133"));
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
