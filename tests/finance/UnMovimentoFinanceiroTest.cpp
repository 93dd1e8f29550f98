/*
 * Checks the finance screens' helpers from two sides: what a user's restrictions leave visible in
 * the movement list, and the texts, layouts and key rules the forms take from plain functions. The
 * fixture commits one small set of documents for the suite, and its tests read them through a
 * fresh data module or straight from the shared transaction, which is rolled back after each test.
 * The layout, caption, key and address tests need no fixture and compare function results with
 * fixed values. Expected lists are exact, so changing a seeded row means retracing the cases that
 * list it.
 */
#include "data/UnDmFinanceiro.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "finance/UnMovimentoFinanceiro.h"
#include "shared/MainConnection.h"
#include "shell/UnCadastroPadrao.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;

namespace {

// Person 15 and person 16; motive 1 released, motive 2 not. Documents:
// 1 payable of 15 due 2026-05-10, 2 receivable of 15 due 2026-05-20,
// 3 receivable of 16 due 2026-05-05, 4 payable of 15 settled, 5 payable
// of 16 due 2026-05-01, 6 receivable of 15 under motive 2 due 2026-05-01.
// User 7 is restricted to released motives, user 8 is not.
class MovimentoFinanceiro : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite, after the base class has done its own set-up. The tests share these
    // rows, so a test must not commit changes to them.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The delete comes first because the list tests expect exactly documents 1 to 6; any
        // leftover movement would show up in them. People, the motive group and the motives
        // precede the documents that carry their ids.
        QStringList sql{
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (15, 'QUINZE', 'QUINZE')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (16, 'DEZESSEIS', 'DEZESSEIS')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'G', 'P')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "ST_CATEGORIA_LIBERADO) values (1, 'LIBERADO', 1, 1, 'S')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "ST_CATEGORIA_LIBERADO) values (2, 'RESERVADO', 1, 2, 'N')"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_USUARIO, NM_ACESSO, ST_CATEGORIA_LIBERADO) values (7, -1, "
                           "'SO LIBERADOS', 'LIB', 'S')"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_USUARIO, NM_ACESSO) values (8, -1, 'TODOS', 'TODOS')"),
        };
        // Appends one insert to sql, captured by reference. Each arg call fills the lowest marker
        // still open, so the chain must follow the order id, pessoa, motivo, tipo. The due date is
        // quoted by the template but the settlement date is not, so baixa must be the word null or
        // a literal with its own quotes, as in '2026-05-02'.
        auto documento = [&](int id, int pessoa, int motivo, int tipo, const char* vencto, const char* baixa) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DT_BAIXA)"
                                  " values (%1, %2, 15, %3, %4, '2026-04-01', '%5', 10, 10, 0, %6)")
                       .arg(id)
                       .arg(pessoa)
                       .arg(motivo)
                       .arg(tipo)
                       .arg(QString::fromLatin1(vencto), QString::fromLatin1(baixa));
        };
        // Due dates deliberately run against the ids: among receivables, 6 falls due before 3 and
        // 3 before 2. A list in due order therefore can't be mistaken for one in id order.
        documento(1, 15, 1, 1, "2026-05-10", "null");
        documento(2, 15, 1, 2, "2026-05-20", "null");
        documento(3, 16, 1, 2, "2026-05-05", "null");
        documento(4, 15, 1, 1, "2026-05-02", "'2026-05-02'");
        documento(5, 16, 1, 1, "2026-05-01", "null");
        documento(6, 15, 2, 2, "2026-05-01", "null");
        testsupport::execute(sql);
        // TearDown rolls this same transaction back after each test. Committing here puts the rows
        // out of reach of that rollback, so the second test still finds them.
        shared::mainConnection().IBTransaction.commit();
    }
    // Gives each test a new data module, so a statement or restriction left on its dataset can't
    // reach the next test. The base set-up has to come first.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dm = std::make_unique<TdmFinanceiro>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the data module goes before the transaction it read through is
        // rolled back, and the base class finishes last.
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // The ids the documents' dataset lists for a statement under a row
    // restriction, in the dataset's order.
    QList<int> ids(const QString& sql, const QString& restricao)
    {
        DataSet& ds = dm->IBQ_Financeiro;
        ds.close();
        // Set on each call, also when the case has no restriction, because the dataset is reused.
        // The unrestricted OpcaoMenu(-1, 2) case follows a payables-only one and still expects
        // receivables 6, 3 and 2, so the earlier restriction must be gone by then.
        ds.setRowRestriction(QStringLiteral("mf"), restricao);
        ds.setSql(sql);
        ds.open();
        QList<int> r;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
        return r;
    }

    std::unique_ptr<TdmFinanceiro> dm;
};

// Pairs statements built in different ways with row restrictions, to show that the restriction
// holds whatever the statement's own where or order by is.
TEST_F(MovimentoFinanceiro, RestricaoDoUsuarioValeEmTodaConsulta)
{
    // With the first flag at S the receivables 2, 3 and 6 drop out and the payables 1, 4 and 5
    // remain. The last case sets the second flag instead and loses the payables.
    const QString semRecebimentos =
        finance::restricaoMovimentos(shell::financialRestriction(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"),
                                                                 QStringLiteral("N")),
                                     false);
    const QString todos = shell::MontaSqlMostrarTodos(QStringLiteral("select * from MOV_FINANCEIRO"), QString(), QStringLiteral("ID_FINANCEIRO"));
    // Two traces. OpcaoMenu(15, 1) could match payables 1 and 4 of person 15, but 4 is settled, so
    // 1 is left. For person 15 by descending due date the order is 2, 1, 4, 6; taking out
    // receivables 2 and 6 gives 1, 4.
    const struct {
        const char* caso;
        QString sql;
        QString restricao;
        // Order counts here, except in the cases sorted below, whose ids must be written in
        // ascending order.
        QList<int> esperados;
    } casos[] = {
        {"lista, sem restrição", finance::sqlFiltraMovimentos(QStringLiteral(" order by id_financeiro")), QString(), {1, 2, 3, 4, 5, 6}},
        {"lista, só pagamentos", finance::sqlFiltraMovimentos(QStringLiteral(" order by id_financeiro")), semRecebimentos, {1, 4, 5}},
        {"Todos, só pagamentos", todos, semRecebimentos, {1, 4, 5}},
        {"OpcaoMenu(-1, 2)", finance::sqlFiltraMovimentos(finance::OpcaoMenu(-1, 2)), QString(), {6, 3, 2}},
        {"OpcaoMenu(-1, 2), só pagamentos", finance::sqlFiltraMovimentos(finance::OpcaoMenu(-1, 2)), semRecebimentos, {}},
        {"OpcaoMenu(15, 1)", finance::sqlFiltraMovimentos(finance::OpcaoMenu(15, 1)), semRecebimentos, {1}},
        {"OpcaoMenu(-1, 1) por vencimento", finance::sqlFiltraMovimentos(finance::OpcaoMenu(-1, 1)), semRecebimentos, {5, 1}},
        // The clause's own order survives the restriction.
        {"cláusula com order by", finance::sqlFiltraMovimentos(QStringLiteral(" where id_pessoa = 15 ORDER BY dt_vencto desc")),
         semRecebimentos, {1, 4}},
        {"cláusula vazia", finance::sqlFiltraMovimentos(QString()), semRecebimentos, {1, 4, 5}},
        {"motivos liberados", finance::sqlFiltraMovimentos(QStringLiteral(" order by id_financeiro")),
         finance::restricaoMovimentos(QString(), true), {1, 2, 3, 4, 5}},
        {"liberados e só pagamentos", todos,
         finance::restricaoMovimentos(shell::financialRestriction(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"),
                                                                  QStringLiteral("N")),
                                      true),
         {2, 3}},
    };
    for (const auto& c : casos) {
        QList<int> obtidos = ids(c.sql, c.restricao);
        // These cases are checked for which rows they return, not for their order. One is picked
        // out by its label, so renaming "cláusula vazia" in the table would also switch off its
        // sorting.
        if (c.sql == todos || QString::fromUtf8(c.caso) == QLatin1String("cláusula vazia"))
            std::sort(obtidos.begin(), obtidos.end());
        EXPECT_EQ(obtidos, c.esperados) << c.caso;
    }
}

// Covers both halves of the rule: reading the user's flag, and narrowing the list of motives
// offered when it is on.
TEST_F(MovimentoFinanceiro, UsuarioDeMotivosLiberadosVeSoOsLiberados)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // User 7 was stored with S. User 8's insert leaves the column out and 999 is not among the
    // users inserted above; both must come back as N, not as an empty text.
    EXPECT_EQ(finance::RetornaCategoriaLiberadaUsuario(tr, 7), QStringLiteral("S"));
    EXPECT_EQ(finance::RetornaCategoriaLiberadaUsuario(tr, 8), QStringLiteral("N"));
    EXPECT_EQ(finance::RetornaCategoriaLiberadaUsuario(tr, 999), QStringLiteral("N"));
    // Collects the captions in the order the query gives them, so the comparisons below check
    // order as well as content.
    auto textos = [&](bool liberados) {
        QStringList t;
        for (const finance::ItemEscolha& i : finance::itensEscolha(tr, finance::sqlMotivosMovimento(liberados)))
            t << i.texto;
        return t;
    };
    EXPECT_EQ(textos(true), QStringList{QStringLiteral("LIBERADO")});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The list is exact, so another motive added to the set-up has to be added here too.
    EXPECT_EQ(textos(false), (QStringList{QStringLiteral("LIBERADO"), QStringLiteral("RESERVADO")}));
}

// Checks the caption for a filled record, an empty result and a new record not yet filled in.
TEST_F(MovimentoFinanceiro, TituloDaTela)
{
    DataSet& ds = dm->IBQ_Financeiro;
    ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = 2"));
    ds.open();
    // The values are set in edit mode and never posted; the cancel below drops them, so document 2
    // keeps its stored amount.
    ds.edit();
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("A-77"));
    // Both amounts of the document are stored as 10 and only this one is changed, so the caption
    // must be taking its value from VL_BAIXA. 1234567.8 also shows the thousands points and the
    // padding to two decimals.
    ds.setFieldValue(QStringLiteral("VL_BAIXA"), QVariant::fromValue(testsupport::dec("1234567.8")));
    EXPECT_EQ(finance::captionMovimento(ds, QStringLiteral("QUINZE")),
              QStringLiteral("Movimentos Financeiros - Doc A-77 - Vencto 20/05/2026 - R$ 1.234.567,80 - QUINZE"));
    ds.cancel();
    ds.close();
    // No document has the id -1, so the dataset opens empty and the caption falls back to the bare
    // title.
    ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = -1"));
    ds.open();
    EXPECT_EQ(finance::captionMovimento(ds, QString()), QStringLiteral("Movimentos Financeiros"));
    // A row just inserted has no document data yet. The title stays bare even though a person's
    // name is passed.
    ds.insert();
    EXPECT_EQ(finance::captionMovimento(ds, QStringLiteral("QUINZE")), QStringLiteral("Movimentos Financeiros"));
    ds.cancel();
}

// Each row gives the fields expected for one payment form. It is checked for both sides, as the
// side changes only the bank field of the settlement tab.
TEST(LayoutCobranca, CamposPorFormaDePagamentoELado)
{
    using D = finance::LayoutCobranca::Detalhes;
    // Where the number field is hidden, its caption is expected empty and its width 0, so no
    // values from another form linger in the result.
    const struct {
        int forma;
        bool numero;
        const char* rotulo;
        int largura;
        bool vencto;
        bool banco;
        bool nosso;
        bool linha;
        D detalhes;
        const char* detalhesRotulo;
    } casos[] = {
        {-12, false, "", 0, false, false, true, true, D::Mantem, ""},
        {-9, true, "Código da Transação", 100, false, false, false, false, D::Esconde, ""},
        {-8, true, "Código da Transação", 100, false, false, false, false, D::Esconde, ""},
        {-7, true, "Nº Comprovante", 100, false, false, false, false, D::Esconde, ""},
        {-6, true, "Nº Cheque", 80, true, true, false, false, D::Esconde, ""},
        {-5, true, "Nº Cheque", 80, false, true, false, false, D::Esconde, ""},
        {-2, false, "", 0, false, false, true, true, D::Mostra, "Detalhes da Cobrança Bancária"},
        {-1, false, "", 0, false, false, false, false, D::Mostra, "Detalhes do Pagamento Eletrônico"},
        {0, false, "", 0, false, false, false, false, D::Esconde, ""},
    };
    for (const auto& c : casos)
        for (int lado : {1, 2}) {
            const finance::LayoutCobranca l = finance::AjustaCamposFormaPagto(c.forma, lado);
            const std::string caso = "forma " + std::to_string(c.forma) + " lado " + std::to_string(lado);
            EXPECT_EQ(l.numeroVisivel, c.numero) << caso;
            EXPECT_EQ(l.numeroRotulo, QString::fromUtf8(c.rotulo)) << caso;
            EXPECT_EQ(l.numeroLargura, c.largura) << caso;
            EXPECT_EQ(l.vencimentoVisivel, c.vencto) << caso;
            EXPECT_EQ(l.bancoVisivel, c.banco) << caso;
            EXPECT_EQ(l.nossoNumeroVisivel, c.nosso) << caso;
            EXPECT_EQ(l.linhaVisivel, c.linha) << caso;
            // Has no column in the table because -12 alone expects it; -2 shows the same line
            // field without this flag.
            EXPECT_EQ(l.linhaAoLado, c.forma == -12) << caso;
            EXPECT_EQ(l.detalhes, c.detalhes) << caso;
            EXPECT_EQ(l.detalhesRotulo, QString::fromUtf8(c.detalhesRotulo)) << caso;
            // Tab 5: cheque number for cheques, their bank only on a receivable.
            const bool cheque = c.forma == -6 || c.forma == -5;
            EXPECT_EQ(l.chequeBaixaVisivel, cheque) << caso;
            // For form -5, side 1 expects the cheque number without the bank, and side 2 expects
            // both.
            EXPECT_EQ(l.bancoBaixaVisivel, cheque && lado == 2) << caso;
            EXPECT_EQ(l.vencimentoBaixaVisivel, c.forma == -6) << caso;
        }
    // Form -3 has no row in the table, so this is its one check. Form -12 is refused here, in line
    // with its details being Mantem, not Mostra.
    EXPECT_TRUE(finance::formaPagtoComDetalhes(-3));
    EXPECT_FALSE(finance::formaPagtoComDetalhes(-12));
}

TEST(ContaCorrenteLegendas, ModeloDefineRotulosEDicas)
{
    // A dash of the model table keeps the default: after model 8 a model-1
    // account shows the default wallet caption again.
    EXPECT_EQ(finance::legendasModelo(8, {}).carteira, QStringLiteral("Tipo de Carteira"));
    EXPECT_EQ(finance::legendasModelo(1, {}).carteira, QStringLiteral("Código da Carteira"));
    // Texts are compared exactly, accents and capitals included: model 0 expects "Convênio Lider"
    // and model 1 "Convênio Líder". Model 13 is the row without a second instruction, and model 20
    // the one without a choice of printing.
    const struct {
        int modelo;
        const char* carteira;
        const char* cedente;
        const char* convenio;
        const char* variavel;
        const char* transmissao;
        bool segunda;
        bool impressao;
    } casos[] = {
        {0, "Código da Carteira", "Nº do Convênio", "Convênio Lider", "", "", true, true},
        {1, "Código da Carteira", "Nº do Convênio", "Convênio Líder", "(N, 9)", "", true, true},
        {13, "Código da Carteira", "Código do Cedente", "Convênio Líder", "(N, 5)", "(C, 7)", false, true},
        {14, "Código da Carteira", "Código Convênio", "Convênio Líder", "", "", true, true},
        {18, "Código da carteira", "Código do Beneficiário", "Convênio", "(N, 6)", "(não usado)", true, true},
        {20, "Código da carteira", "Código do Beneficiário", "Número da Operação", "(N, 5)", "(não usado)", true, false},
    };
    for (const auto& c : casos) {
        const finance::LegendasModelo l = finance::legendasModelo(c.modelo, QString());
        EXPECT_EQ(l.carteira, QString::fromUtf8(c.carteira)) << c.modelo;
        EXPECT_EQ(l.cedente, QString::fromUtf8(c.cedente)) << c.modelo;
        EXPECT_EQ(l.convenioLider, QString::fromUtf8(c.convenio)) << c.modelo;
        EXPECT_EQ(l.variavelDica, QString::fromUtf8(c.variavel)) << c.modelo;
        EXPECT_EQ(l.transmissaoDica, QString::fromUtf8(c.transmissao)) << c.modelo;
        EXPECT_EQ(l.segundaInstrucao, c.segunda) << c.modelo;
        EXPECT_EQ(l.escolheImpressao, c.impressao) << c.modelo;
    }
    // The second argument can change a hint: model 13 gives (N, 5) in the table, where it is
    // empty, and (N, 6) for 11. The spaces around 11 must not prevent the match.
    EXPECT_EQ(finance::legendasModelo(13, QStringLiteral(" 11 ")).variavelDica, QStringLiteral("(N, 6)"));
}

TEST(ContaCorrenteTeclas, NossoNumeroEDigitos)
{
    // A digit is accepted after 3 characters and refused after 7. Backspace, Delete and Tab carry
    // control characters as their text and must still pass in a full field, or the user could
    // neither correct it nor leave it.
    const struct {
        int tecla;
        const char* texto;
        const char* campo;
        bool aceita;
    } casos[] = {
        {Qt::Key_5, "5", "123", true},
        {Qt::Key_5, "5", "1234567", false},
        {Qt::Key_A, "a", "", false},
        {Qt::Key_Backspace, "\b", "1234567", true},
        {Qt::Key_Delete, "\x7f", "12345678", true},
        {Qt::Key_Tab, "\t", "12345678", true},
        {Qt::Key_Left, "", "12345678", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(finance::aceitaTeclaNossoNumero(c.tecla, QString::fromLatin1(c.texto), QString::fromLatin1(c.campo)), c.aceita)
            << c.tecla << " " << c.campo;
    // This filter takes no field content, so it judges the key alone and sets no length limit.
    EXPECT_TRUE(finance::aceitaTeclaSoDigitos(Qt::Key_7, QStringLiteral("7")));
    EXPECT_FALSE(finance::aceitaTeclaSoDigitos(Qt::Key_Minus, QStringLiteral("-")));
    EXPECT_TRUE(finance::aceitaTeclaSoDigitos(Qt::Key_Delete, QStringLiteral("\x7f")));
}

TEST(ContaCorrenteWeb, SoEnderecosHttp)
{
    // Spaces around the address are trimmed, and a scheme already present is kept as typed.
    EXPECT_EQ(finance::enderecoInternetBanking(QStringLiteral(" https://banco.example/pj ")), QStringLiteral("https://banco.example/pj"));
    EXPECT_EQ(finance::enderecoInternetBanking(QStringLiteral("http://banco.example")), QStringLiteral("http://banco.example"));
    // An address kept without its scheme is opened as a web address.
    EXPECT_EQ(finance::enderecoInternetBanking(QStringLiteral("www.banco.example/pj")), QStringLiteral("http://www.banco.example/pj"));
    for (const char* ruim : {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "smb://srv/x", "localhost:8080"})
        EXPECT_TRUE(finance::enderecoInternetBanking(QString::fromLatin1(ruim)).isEmpty()) << ruim;
}

// Runs the query built for a typed bank code and a model, and compares the instruction codes
// found. The set-up above inserts no instructions, so the codes come from what the test database
// already holds.
TEST_F(MovimentoFinanceiro, InstrucoesDoBancoDigitado)
{
    auto& tr = shared::mainConnection().IBTransaction;
    auto codigos = [&](const QString& banco, int modelo) {
        QList<int> r;
        const auto consulta = finance::consultaInstrucoesCobranca(banco, modelo);
        // No query is a different outcome from a query without rows. The marker -1 keeps them
        // apart, as an empty list would stand for the second.
        if (!consulta)
            return QList<int>{-1};
        platform::db::Rows linhas = platform::db::open(tr, consulta->sql, consulta->params);
        for (; !linhas.eof(); linhas.next())
            r << linhas["CD_EDI_INSTRUCOES_COBRANCA"].asInteger();
        // The checks concern which codes are found, so sorting frees them from the order of the
        // query.
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(codigos(QStringLiteral("748"), 8), (QList<int>{1, 3, 8, 9}));
    EXPECT_EQ(codigos(QStringLiteral(" 748 "), 16), (QList<int>{0, 6}));
    // With model 0 the codes of models 8 and 16 appear together, with 0, 1, 3, 6, 8 and 9 among
    // them, so 0 does not narrow the bank's list to one model.
    EXPECT_EQ(codigos(QStringLiteral("748"), 0), (QList<int>{0, 1, 2, 3, 6, 8, 9}));
    // The bank code is handled as text: 099 needs its leading zero to count as three digits.
    EXPECT_EQ(codigos(QStringLiteral("099"), 21), (QList<int>{0, 6, 7, 8, 9}));
    // Nothing but three digits reaches the statement: the lists stay.
    for (const char* ruim : {"", "74", "7480", "1 or 1=1", "abc"})
        EXPECT_EQ(codigos(QString::fromLatin1(ruim), 8), QList<int>{-1}) << ruim;
    // Every model has its bank.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from FIX_MODELO_COB_BANCO where ID_MODELO_COB_BANCO between 1 and 21")),
              QStringLiteral("21"));
    // Two models are expected for bank 748, which fits the two, 8 and 16, queried with it above.
    EXPECT_EQ(finance::itensModelos(tr, QStringLiteral("748")).size(), 2u);
}

}  // namespace
