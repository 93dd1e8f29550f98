#include "finance/UnParcelasPlano.h"

#include "finance/UnDiasUteis.h"
#include "finance/UnParcelasOperacao.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace {

// --- plain rules ----------------------------------------------------------------

std::vector<QString> textos(const std::vector<Decimal>& v)
{
    std::vector<QString> r;
    for (const Decimal& d : v)
        r.push_back(d.toSql());
    return r;
}

std::vector<QString> lista(std::initializer_list<const char*> l)
{
    std::vector<QString> r;
    for (const char* s : l)
        r.push_back(dec(s).toSql());
    return r;
}

TEST(ParcelasPlano, ValoresSomamOFinanceiroComARestaNaUltima)
{
    struct Caso {
        int n;
        const char *vf, *primeira, *extra;
        std::vector<QString> esperado;
    };
    const Caso casos[] = {
        {3, "100.00", "0", "0", lista({"33.33", "33.33", "33.34"})},
        {2, "110.00", "0", "10.00", lista({"60.00", "50.00"})},            // freight in the first
        {2, "130.00", "0", "30.00", lista({"80.00", "50.00"})},            // freight 10 + taxes 20 paid in advance
        {3, "100.00", "40.00", "0", lista({"40.00", "30.00", "30.00"})},   // typed first
        {3, "200.00", "100.00", "0", lista({"100.00", "50.00", "50.00"})}, // 50 % first
        {1, "99.99", "0", "0", lista({"99.99"})},
        {7, "100.00", "0", "0", lista({"14.28", "14.28", "14.28", "14.28", "14.28", "14.28", "14.32"})},
        {0, "100.00", "0", "0", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textos(finance::ValoresParcelasPlano(c.n, dec(c.vf), dec(c.primeira), dec(c.extra))), c.esperado)
            << c.n << " of " << c.vf;
}

TEST(ParcelasPlano, MarcasENumeroDaParcela)
{
    EXPECT_EQ(finance::MarcaParcela(1, 3), QStringLiteral("A"));
    EXPECT_EQ(finance::MarcaParcela(24, 24), QStringLiteral("X"));
    EXPECT_EQ(finance::MarcaParcela(1, 30), QStringLiteral("01"));
    EXPECT_EQ(finance::MarcaParcela(30, 30), QStringLiteral("30"));
    EXPECT_EQ(finance::MarcaParcela(7, 120), QStringLiteral("007"));
    const std::pair<const char*, const char*> numeros[] = {
        {"100/1", "1"}, {"100/ 2 ", "2"}, {"100/", ""}, {"100", ""}, {"/A", "A"}, {"1/2/3", "2/3"}, {"", ""}};
    for (const auto& [numero, parte] : numeros)
        EXPECT_EQ(finance::FcNUmeroParcelaDoc(QString::fromLatin1(numero)), QString::fromLatin1(parte)) << numero;
}

finance::PlanoVencimentos plano(std::initializer_list<int> prazos, bool mesmoDia = false, int calc = 1)
{
    finance::PlanoVencimentos p;
    p.qtParcelas = int(prazos.size());
    int i = 0;
    for (int d : prazos)
        p.prazos[std::size_t(i++)] = d;
    p.mesmoDia = mesmoDia;
    p.calcVencto1 = calc;
    return p;
}

TEST(ParcelasPlano, VencimentosPorRegraDoPlano)
{
    struct Caso {
        const char* nome;
        finance::PlanoVencimentos plano;
        QDate emissao, vencto1;
        std::vector<QDate> esperado;
    };
    const Caso casos[] = {
        {"fora a semana, segunda", plano({0}, false, 2), QDate(2025, 3, 10), {}, {QDate(2025, 3, 17)}},
        {"fora a semana, domingo", plano({0}, false, 2), QDate(2025, 3, 9), {}, {QDate(2025, 3, 10)}},
        {"fora a semana, sábado + 3", plano({3}, false, 2), QDate(2025, 3, 15), {}, {QDate(2025, 3, 20)}},
        {"fora a quinzena, dia 15", plano({10}, false, 3), QDate(2025, 3, 15), {}, {QDate(2025, 3, 26)}},
        {"fora a quinzena, dia 16", plano({10}, false, 3), QDate(2025, 3, 16), {}, {QDate(2025, 4, 11)}},
        {"fora o mês", plano({5}, false, 4), QDate(2025, 3, 20), {}, {QDate(2025, 4, 6)}},
        {"mesmo dia de 31/01 bissexto", plano({30, 60, 90}, true), QDate(2024, 1, 31), {},
         {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)}},
        {"mesmo dia de 10/01", plano({30, 60, 90}, true), QDate(2024, 1, 10), {},
         {QDate(2024, 2, 10), QDate(2024, 3, 10), QDate(2024, 4, 10)}},
        {"dias corridos com 1º vencto digitado", plano({30, 60, 90}), QDate(2025, 1, 10), QDate(2025, 2, 20),
         {QDate(2025, 2, 20), QDate(2025, 3, 11), QDate(2025, 4, 10)}},
        {"mesmo dia com 1º vencto digitado", plano({30, 60, 90}, true), QDate(2025, 1, 10), QDate(2025, 1, 31),
         {QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 31)}},
        {"dias corridos", plano({0, 15, 45}), QDate(2025, 1, 31), {},
         {QDate(2025, 1, 31), QDate(2025, 2, 15), QDate(2025, 3, 17)}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(finance::VencimentosParcelas(c.plano, c.emissao, c.vencto1, QDate(), {}), c.esperado) << c.nome;
}

TEST(ParcelasPlano, ParcelasAlemDaVigesimaQuartaSeguemOMes)
{
    finance::PlanoVencimentos p;
    p.qtParcelas = 26;
    for (int i = 0; i < 24; ++i)
        p.prazos[std::size_t(i)] = 30 * (i + 1);
    p.mesmoDia = true;
    const auto datas = finance::VencimentosParcelas(p, QDate(2025, 1, 31), {}, {}, {});
    ASSERT_EQ(datas.size(), 26u);
    EXPECT_EQ(datas[23], QDate(2027, 1, 31));
    EXPECT_EQ(datas[24], QDate(2027, 2, 28));  // 25 months after January 2025, day 31 clamped
    EXPECT_EQ(datas[25], QDate(2027, 3, 31));
}

TEST(ParcelasPlano, AjusteDeDiaUtilAtingeCadaVencimento)
{
    const auto adiante = [](const QDate& d) {
        QDate r = d;
        while (VerificaDiaNaoUtil(r))
            r = r.addDays(1);
        return r;
    };
    // 14/06/2025 is a Saturday
    EXPECT_EQ(finance::VencimentosParcelas(plano({4, 5}), QDate(2025, 6, 10), {}, {}, adiante),
              (std::vector<QDate>{QDate(2025, 6, 16), QDate(2025, 6, 16)}));
}

// --- on the database ----------------------------------------------------------------

void sqlPlano(const QString& s) { testsupport::execute({s}); }
void comitaParcelas() { shared::mainConnection().IBTransaction.commit(); }

QString texto(const platform::db::Field& f)
{
    if (f.isNull())
        return QStringLiteral("null");
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (f.info().scale != 0)
        return f.asDecimal().toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
    return f.asString();
}

QString le(const char* statement)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QString::fromUtf8(statement));
    q.open();
    if (q.eof())
        return QString();
    return texto(q.field(0));
}

// Rows of a statement, their columns joined by "|".
std::vector<QString> linhas(const QString& statement);
std::vector<QString> linhas(const char* statement) { return linhas(QString::fromUtf8(statement)); }
std::vector<QString> linhas(const QString& statement)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    std::vector<QString> r;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << texto(q.field(i));
        r.push_back(cols.join(QLatin1Char('|')));
    }
    return r;
}

QString mensagemParcelas() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

// Persons 1 (company) and 2 (client); motives 10 receipt (kind 2, centre 5),
// 14 plan's first receipt (kind 4), 11 payment; payment types 51 (open) and
// 52 (blocked for the commercial side); account 20 with collection settings;
// operation types 30 sale (stock 2, motive 10), 31 purchase (stock 1),
// 32 cash sale (settles at once), 33 type without stock type; plans 1 (3 x
// 30/60/90), 2 (3 x, first 50 %), 3 (single, first 50 %), 4 (30
// installments), 5 (2 x 0/30), 6 (1 x 4 days), 7 (3 x with first motive,
// accounts and 2 % collection expense).
class ParcelasOperacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* base[] = {
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Cliente', 'CLIENTE')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
            "ID_CENTRO_CUSTO, DS_HISTORICO) values (10, 'RECEBER', 1, 2, 5, 'VENDA')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
            "DS_HISTORICO) values (14, 'ENTRADA', 1, 4, 'ENTRADA')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
            "values (11, 'PAGAR', 1, 1)",
            "delete from FIX_TP_PAGTO where ID_TP_PAGTO in (51, 52)",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (51, 'A PRAZO')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_BLOQUEIO_COMERCIAL) values (52, 'CARTAO', 'S')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1, "
            "DS_INSTRUCAO_COB, CD_EDI_ESPECIE_TITULO) values (20, 'BANCO', 1, 3, 5, 'NAO RECEBER APOS', 'DM')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (21, 'ENTRADAS', 1)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (22, 'OUTRAS', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MOTIVO_FINANC) values (30, 'V', 'VENDA', 2, 10)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MOTIVO_FINANC) values (31, 'C', 'COMPRA', 1, 11)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MOTIVO_FINANC, ST_BAIXA_A_VISTA) values (32, 'VV', 'VENDA A VISTA', 2, 10, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MOTIVO_FINANC) "
            "values (33, 'O', 'OUTRA', 0, 10)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, QT_PRAZO3) "
            "values (1, '30/60/90', 3, 30, 60, 90)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, QT_PRAZO3, "
            "ST_CALC_VALOR1, PO_CALC_VALOR1) values (2, 'METADE', 3, 0, 30, 60, 'S', 50)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, ST_CALC_VALOR1, "
            "PO_CALC_VALOR1) values (3, 'UNICA METADE', 1, 0, 'S', 50)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (4, '30X', 30, 30)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2) "
            "values (5, '0/30', 2, 0, 30)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (6, '4 DIAS', 1, 4)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, QT_PRAZO3, "
            "ID_MOTIVO_RECEBTO1, ID_CONTA1, ID_CONTA_OUTRAS, PO_DESPESA_COBRANCA, ST_FRETE_ANTECIPADO) "
            "values (7, 'ENTRADA', 3, 0, 30, 60, 14, 21, 22, 2, 'S')",
        };
        for (const char* c : base)
            sqlPlano(QString::fromUtf8(c));
        for (int i = 1; i <= 24; ++i)
            sqlPlano(QStringLiteral("update TAB_PLANO_PAGTO set QT_PRAZO%1 = %2 where ID_PLANO_PAGTO = 4").arg(i).arg(30 * i));
        comitaParcelas();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NF_COMERCIO"})
            sqlPlano(QStringLiteral("delete from ") + QString::fromLatin1(t));
        sqlPlano(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N' where ID_PARAMETRO = 1"));
        comitaParcelas();
        shared::setLogUserSource([] { return 7; });
        dm = std::make_unique<TdmFinanceiro>();
        dmFinanceiro = dm.get();
        finance::InstalaRegrasFinanceiro(*dm);
        Script::clearShown();
    }

    void TearDown() override
    {
        dmFinanceiro = nullptr;
        dm.reset();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Document 40 of client 2, issued on a Wednesday, 100.00 financial,
    // plan 1, payment type 51, account 20; `extra` sets more columns.
    void documento(const QString& extra = {}, int id = 40)
    {
        sqlPlano(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                           "ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, ID_PLANO_PAGTO, ID_TP_PAGTO, ID_CONTA, VL_FINANCEIRO, "
                           "VL_TOTAL_NF, VL_LIQUIDO) values (%1, 1, 2, 30, 1, '2025-03-12', 1, 51, 20, 100, 100, 100)")
                .arg(id));
        if (!extra.isEmpty())
            sqlPlano(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(extra).arg(id));
    }

    void parcela(int id, const char* numero, const QString& extra = {})
    {
        sqlPlano(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, "
                           "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_TP_PAGTO, "
                           "NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values (%1, 40, 2, 1, 10, 2, '2025-03-12', '2025-04-12', "
                           "50, 51, '%2', 0)")
                .arg(id)
                .arg(QLatin1String(numero)));
        if (!extra.isEmpty())
            sqlPlano(QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = %2").arg(extra).arg(id));
    }

    // Runs the generation; false when it was refused.
    bool gera(int id = 40, const QString& stFinanceiro = QStringLiteral("S"))
    {
        try {
            finance::GeraParcelasPlanoPagto(id, {stFinanceiro, QDate()});
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    std::vector<QString> parcelas(const char* colunas = "NO_DOCUMENTO, VL_DOCUMENTO, DT_VENCTO")
    {
        return linhas(QStringLiteral("select %1 from MOV_FINANCEIRO where ID_NF_COMERCIO = 40 order by NO_DOCUMENTO")
                          .arg(QLatin1String(colunas)));
    }

    std::unique_ptr<TdmFinanceiro> dm;
};

TEST_F(ParcelasOperacao, GeraParcelasDoPlanoNaUnidadeDeTrabalhoDoCalculo)
{
    documento();
    comitaParcelas();
    ASSERT_TRUE(gera()) << mensagemParcelas().toStdString();
    EXPECT_EQ(parcelas(), (std::vector<QString>{QStringLiteral("/A|33.33|2025-04-11"), QStringLiteral("/B|33.33|2025-05-11"),
                                                QStringLiteral("/C|33.34|2025-06-10")}));
    // Columns of the generated row: motive, kind, centre, history, account
    // and its collection settings, payment type, the new key.
    EXPECT_EQ(linhas("select ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_CENTRO_CUSTO, DS_HISTORICO, "
                     "ID_CONTA, ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1, DS_EDI_INSTRUCOES_COBRANCA, "
                     "CD_EDI_ESPECIE_TITULO, ST_EDI_GERAR_ARQUIVO, ID_TP_PAGTO, VL_BAIXA, DT_BAIXA, DT_EMISSAO "
                     "from MOV_FINANCEIRO where NO_DOCUMENTO = '/A'"),
              (std::vector<QString>{QStringLiteral("2|1|10|2|5|VENDA|20|3|5|NAO RECEBER APOS|DM|S|51|33.33|null|2025-03-12")}));
    EXPECT_GT(le("select min(ID_FINANCEIRO) from MOV_FINANCEIRO").toInt(), 0);
    // Nothing committed: the calculation decides.
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select count(*) from MOV_FINANCEIRO")),
              QStringLiteral("0"));

    // A second generation replaces the open rows, saying so.
    Script::clearShown();
    ASSERT_TRUE(gera());
    EXPECT_EQ(mensagemParcelas(), QStringLiteral("Houve Alteração no Documento e as Parcelas para pagamento serão Recalculadas."));
    EXPECT_EQ(le("select count(*) from MOV_FINANCEIRO"), QStringLiteral("3"));
}

TEST_F(ParcelasOperacao, ValoresEPrimeiraParcelaDoCabecalho)
{
    struct Caso {
        const char* nome;
        QString cabecalho;
        std::vector<QString> valores;
        const char* primeiraParc;
    };
    const Caso casos[] = {
        {"frete na 1ª", "VL_FINANCEIRO = 110, VL_TOTAL_NF = 110, VL_FRETE = 10, ST_INCLUIR_FRETE_PARC = 'S', ID_PLANO_PAGTO = 5",
         {"/A|60.00", "/B|50.00"}, "null"},
        {"impostos antecipados", "VL_FINANCEIRO = 130, VL_TOTAL_NF = 130, VL_IPI = 5, VL_ICMS = 10, VL_ICMS_SUBST = 15, "
                                 "ST_IMPOSTO_ANTEC = 'S', ID_PLANO_PAGTO = 5",
         {"/A|80.00", "/B|50.00"}, "null"},
        {"1ª digitada", "VL_PRIMEIRA_PARC = 40", {"/A|40.00", "/B|30.00", "/C|30.00"}, "40.00"},
        {"1ª pelo plano", "VL_FINANCEIRO = 200, VL_TOTAL_NF = 200, VL_LIQUIDO = 200, ID_PLANO_PAGTO = 2",
         {"/A|100.00", "/B|50.00", "/C|50.00"}, "100.00"},
    };
    for (const Caso& c : casos) {
        sqlPlano(QStringLiteral("delete from MOV_FINANCEIRO"));
        sqlPlano(QStringLiteral("delete from MOV_NF_COMERCIO"));
        documento(c.cabecalho);
        ASSERT_TRUE(gera()) << c.nome << ": " << mensagemParcelas().toStdString();
        std::vector<QString> esperado;
        for (const QString& v : c.valores)
            esperado.push_back(v);
        EXPECT_EQ(parcelas("NO_DOCUMENTO, VL_DOCUMENTO"), esperado) << c.nome;
        EXPECT_EQ(le("select VL_PRIMEIRA_PARC from MOV_NF_COMERCIO"), QString::fromLatin1(c.primeiraParc)) << c.nome;
    }
}

TEST_F(ParcelasOperacao, RecusasDeixamAsParcelasAntigas)
{
    struct Caso {
        const char* nome;
        QString cabecalho;
        QString antiga;  // extra columns of the old installment
        const char* mensagem;
    };
    const Caso casos[] = {
        {"boleto a pagar", "ID_NAT_OPERACAO = 31, ID_TP_MOV_ESTOQUE = 1, ID_TP_PAGTO = -2", {},
         "Não permite gerar Boleto de Cobrança para Contas a Pagar. Altere para uma outra Forma de Pagamento."},
        {"1ª em parcela única", "ID_PLANO_PAGTO = 6, VL_PRIMEIRA_PARC = 10", {},
         "Não permite informar o valor da primeira parcela quando for parcela única."},
        {"1ª pelo plano em parcela única", "ID_PLANO_PAGTO = 3", {},
         "Não permite informar o valor da primeira parcela quando for parcela única."},
        {"1ª igual ao total", "VL_PRIMEIRA_PARC = 100", {}, "O valor da 1ª parcela deve ser menor que o valor total do documento."},
        {"1ª acima do líquido", "VL_PRIMEIRA_PARC = 60, VL_LIQUIDO = 50", {}, "Valor da Primeira Parcela Incompatível"},
        // refused half-way: the old row is already deleted when the first
        // new one is refused
        {"sem forma de pagto", "ID_TP_PAGTO = null", {}, "Informe a Forma de Pagto da Parcela"},
        {"antiga baixada", {}, "DT_BAIXA = '2025-03-20'",
         "Existem parcelas baixadas ou com forma de pagto bloqueada para o Comercial neste documento. Estorne a baixa ou "
         "altere essas parcelas no financeiro antes de gerar as parcelas novamente."},
        {"antiga bloqueada", {}, "ID_TP_PAGTO = 52",
         "Existem parcelas baixadas ou com forma de pagto bloqueada para o Comercial neste documento. Estorne a baixa ou "
         "altere essas parcelas no financeiro antes de gerar as parcelas novamente."},
    };
    for (const Caso& c : casos) {
        sqlPlano(QStringLiteral("delete from MOV_FINANCEIRO"));
        sqlPlano(QStringLiteral("delete from MOV_NF_COMERCIO"));
        documento(c.cabecalho);
        parcela(900, "OLD/1", c.antiga);
        const QString primeiraAntes = le("select VL_PRIMEIRA_PARC from MOV_NF_COMERCIO");
        Script::clearShown();
        EXPECT_FALSE(gera()) << c.nome;
        EXPECT_EQ(mensagemParcelas(), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(parcelas("ID_FINANCEIRO, NO_DOCUMENTO"), std::vector<QString>{QStringLiteral("900|OLD/1")}) << c.nome;
        EXPECT_EQ(le("select VL_PRIMEIRA_PARC from MOV_NF_COMERCIO"), primeiraAntes) << c.nome;
        EXPECT_NE(dm->IBQ_Financeiro_NF.state(), platform::db::DataSetState::Insert) << c.nome;
    }
}

TEST_F(ParcelasOperacao, SemFinanceiroOuSemPlano)
{
    documento(QStringLiteral("VL_FINANCEIRO = 0"));
    parcela(900, "OLD/1");
    ASSERT_TRUE(gera());
    EXPECT_TRUE(parcelas().empty());

    sqlPlano(QStringLiteral("update MOV_NF_COMERCIO set VL_FINANCEIRO = 100, ID_PLANO_PAGTO = null"));
    parcela(901, "OLD/2");
    ASSERT_TRUE(gera());
    EXPECT_EQ(parcelas("ID_FINANCEIRO"), std::vector<QString>{QStringLiteral("901")});
}

TEST_F(ParcelasOperacao, NumerosDeDocumentoNumerado)
{
    documento(QStringLiteral("NR_NOTA_FISCAL = '1234', ID_PLANO_PAGTO = 4, VL_FINANCEIRO = 300, VL_TOTAL_NF = 300"));
    ASSERT_TRUE(gera()) << mensagemParcelas().toStdString();
    const auto r = parcelas("NO_DOCUMENTO, VL_DOCUMENTO");
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r.front(), QStringLiteral("1234/01|10.00"));
    EXPECT_EQ(r.back(), QStringLiteral("1234/30|10.00"));
    // 24 installments end on X
    sqlPlano(QStringLiteral("update TAB_PLANO_PAGTO set QT_PARCELAS = 24 where ID_PLANO_PAGTO = 4"));
    comitaParcelas();
    ASSERT_TRUE(gera());
    EXPECT_EQ(parcelas("NO_DOCUMENTO").back(), QStringLiteral("1234/X"));
    sqlPlano(QStringLiteral("update TAB_PLANO_PAGTO set QT_PARCELAS = 30 where ID_PLANO_PAGTO = 4"));
    comitaParcelas();
}

TEST_F(ParcelasOperacao, SabadoSoSeMoveComParametroEAVistaSaiBaixada)
{
    // 15/03/2025 is a Saturday: plan 6 (4 days) from Tuesday 11/03
    documento(QStringLiteral("ID_PLANO_PAGTO = 6, DT_EMISSAO = '2025-03-11'"));
    ASSERT_TRUE(gera());
    EXPECT_EQ(parcelas("DT_VENCTO"), std::vector<QString>{QStringLiteral("2025-03-15")});
    sqlPlano(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'S' where ID_PARAMETRO = 1"));
    comitaParcelas();
    ASSERT_TRUE(gera());
    EXPECT_EQ(parcelas("DT_VENCTO"), std::vector<QString>{QStringLiteral("2025-03-17")});

    // A cash sale: the installment due on the issue date is settled, with
    // the statement date its payment form gives a settlement; the later one
    // is not.
    sqlPlano(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N' where ID_PARAMETRO = 1"));
    sqlPlano(QStringLiteral("update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 32, ID_PLANO_PAGTO = 5"));
    sqlPlano(QStringLiteral("update FIX_TP_PAGTO set ID_GRAVA_DT_EXTRATO = 2 where ID_TP_PAGTO = 51"));
    comitaParcelas();
    ASSERT_TRUE(gera()) << mensagemParcelas().toStdString();
    EXPECT_EQ(parcelas("NO_DOCUMENTO, DT_VENCTO, DT_BAIXA, DT_EXTRATO"),
              (std::vector<QString>{QStringLiteral("/A|2025-03-11|2025-03-11|2025-03-11"), QStringLiteral("/B|2025-04-10|null|null")}));
}

// --- the installment save and buttons ------------------------------------------------

class SalvaParcela : public ParcelasOperacao {
protected:
    void abreParcelas()
    {
        auto& ds = dm->IBQ_Financeiro_NF;
        ds.close();
        ds.setParam(QStringLiteral("id_nf_comercio"), 40);
        ds.open();
    }
    bool salva(finance::OrigemParcela origem = finance::OrigemParcela::Usuario)
    {
        try {
            finance::SalvaParcelaOperacao(finance::FormularioDoDocumento(40), origem, true);
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }
};

TEST_F(SalvaParcela, GuardasDaParcelaBaixadaOuBloqueada)
{
    struct Caso {
        const char* nome;
        QString extra;
        finance::OrigemParcela origem;
        bool salva;
    };
    using O = finance::OrigemParcela;
    const Caso casos[] = {
        {"aberta", {}, O::Usuario, true},
        {"baixada", "DT_BAIXA = '2025-03-20'", O::Usuario, false},
        {"bloqueada", "ID_TP_PAGTO = 52", O::Usuario, false},
        {"baixada pela geração", "DT_BAIXA = '2025-03-20'", O::Geracao, true},
        {"bloqueada sem baixa pela geração", "ID_TP_PAGTO = 52", O::Geracao, true},
        {"bloqueada e baixada pela geração", "ID_TP_PAGTO = 52, DT_BAIXA = '2025-03-20'", O::Geracao, false},
    };
    for (const Caso& c : casos) {
        sqlPlano(QStringLiteral("delete from MOV_FINANCEIRO"));
        sqlPlano(QStringLiteral("delete from MOV_NF_COMERCIO"));
        documento();
        parcela(900, "/B", c.extra);
        comitaParcelas();
        abreParcelas();
        dm->IBQ_Financeiro_NF.edit();
        dm->IBQ_Financeiro_NF.setFieldValue(QStringLiteral("VL_DOCUMENTO"), QVariant::fromValue(dec("70.00")));
        Script::clearShown();
        EXPECT_EQ(salva(c.origem), c.salva) << c.nome;
        EXPECT_EQ(le("select VL_DOCUMENTO from MOV_FINANCEIRO where ID_FINANCEIRO = 900"),
                  QString::fromLatin1(c.salva ? "70.00" : "50.00"))
            << c.nome;
        if (!c.salva)
            EXPECT_EQ(mensagemParcelas(),
                      QStringLiteral("Não permite alterar parcela baixada ou com forma de pagto bloqueada para o Comercial"))
                << c.nome;
    }
}

TEST_F(SalvaParcela, EntradaTomaMotivoEContaDoPlanoEDespesaDeCobranca)
{
    documento(QStringLiteral("ID_PLANO_PAGTO = 7"));
    comitaParcelas();
    abreParcelas();
    auto& ds = dm->IBQ_Financeiro_NF;
    finance::IncluiParcelaOperacao(finance::FormularioDoDocumento(40));
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("100/A"));
    ds.setFieldValue(QStringLiteral("DT_VENCTO"), QDate(2025, 4, 1));
    ds.setFieldValue(QStringLiteral("VL_DOCUMENTO"), QVariant::fromValue(dec("1000.00")));
    ASSERT_TRUE(salva()) << mensagemParcelas().toStdString();
    finance::IncluiParcelaOperacao(finance::FormularioDoDocumento(40));
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("100/B"));
    ds.setFieldValue(QStringLiteral("DT_VENCTO"), QDate(2025, 5, 1));
    ds.setFieldValue(QStringLiteral("VL_DOCUMENTO"), QVariant::fromValue(dec("500.00")));
    ASSERT_TRUE(salva()) << mensagemParcelas().toStdString();
    EXPECT_EQ(parcelas("NO_DOCUMENTO, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DS_HISTORICO, ID_CONTA, VL_OUTRAS_REDUCOES, VL_BAIXA"),
              (std::vector<QString>{QStringLiteral("100/A|14|4|ENTRADA|21|20.00|980.00"),
                                    QStringLiteral("100/B|10|2|null|null|10.00|490.00")}));
    // committed: other workstations see them
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select count(*) from MOV_FINANCEIRO")),
              QStringLiteral("2"));
}

TEST_F(SalvaParcela, NovaParcelaDeTipoSemEstoqueEFormaDePagto)
{
    documento(QStringLiteral("ID_NAT_OPERACAO = 33, ID_TP_PAGTO = null"));
    comitaParcelas();
    abreParcelas();
    auto& ds = dm->IBQ_Financeiro_NF;
    finance::IncluiParcelaOperacao(finance::FormularioDoDocumento(40));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_TP_MOV_FINANC")).asInteger(), 2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).asInteger(), 10);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CENTRO_CUSTO")).asInteger(), 5);
    ds.setFieldValue(QStringLiteral("NO_DOCUMENTO"), QStringLiteral("/A"));
    ds.setFieldValue(QStringLiteral("DT_VENCTO"), QDate(2025, 4, 1));
    ds.setFieldValue(QStringLiteral("VL_DOCUMENTO"), QVariant::fromValue(dec("10.00")));
    EXPECT_FALSE(salva());
    EXPECT_EQ(mensagemParcelas(), QStringLiteral("Informe a Forma de Pagto da Parcela"));
    EXPECT_EQ(ds.state(), platform::db::DataSetState::Insert);
    ds.setFieldValue(QStringLiteral("ID_TP_PAGTO"), 51);
    EXPECT_TRUE(salva()) << mensagemParcelas().toStdString();
    EXPECT_EQ(le("select count(*) from MOV_FINANCEIRO"), QStringLiteral("1"));
}

TEST_F(SalvaParcela, ExcluirUmaParcela)
{
    documento();
    parcela(900, "/A", QStringLiteral("DT_BAIXA = '2025-03-20'"));
    parcela(901, "/B");
    comitaParcelas();
    abreParcelas();
    auto& ds = dm->IBQ_Financeiro_NF;
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_FINANCEIRO"), 900));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_THROW(finance::ExcluiParcelaOperacao(), platform::SilentAbort);
    EXPECT_EQ(mensagemParcelas(), QStringLiteral("Não permite excluir parcela baixada ou com forma de pagto bloqueada para o Comercial"));
    ASSERT_TRUE(ds.locate(QStringLiteral("ID_FINANCEIRO"), 901));
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(finance::ExcluiParcelaOperacao());
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(finance::ExcluiParcelaOperacao());
    EXPECT_EQ(parcelas("ID_FINANCEIRO"), std::vector<QString>{QStringLiteral("900")});
}

TEST_F(SalvaParcela, RenumeraMantendoPagasEBloqueadas)
{
    documento(QStringLiteral("NR_NOTA_FISCAL = '100'"));
    parcela(900, "100/1");
    parcela(901, "100/2");
    parcela(902, "100/3", QStringLiteral("DT_BAIXA = '2025-03-20'"));
    parcela(903, "100/4", QStringLiteral("ID_TP_PAGTO = 52"));
    comitaParcelas();
    abreParcelas();
    finance::RenumeraParcelasDocumento(40, QStringLiteral("105"));
    EXPECT_EQ(parcelas("NO_DOCUMENTO"), (std::vector<QString>{QStringLiteral("100/3"), QStringLiteral("100/4"),
                                                              QStringLiteral("105/1"), QStringLiteral("105/2")}));
    EXPECT_EQ(mensagemParcelas(), QStringLiteral("As parcelas baixadas ou com forma de pagto bloqueada para o Comercial "
                                               "mantiveram o número: 100/3, 100/4"));
    dm->IBQ_Financeiro_NF.fetchAll();
    EXPECT_EQ(dm->IBQ_Financeiro_NF.recordCount(), 4);
    // The same number again changes nothing and names nothing: the kept
    // rows are only named where their number would have changed.
    sqlPlano(QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = '105/' || (ID_FINANCEIRO - 899) where ID_FINANCEIRO in (902, 903)"));
    Script::clearShown();
    finance::RenumeraParcelasDocumento(40, QStringLiteral("105"));
    EXPECT_TRUE(Script::shown().empty()) << mensagemParcelas().toStdString();
    EXPECT_TRUE(finance::VerificaDuplicatas(40));
    sqlPlano(QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = null"));
    EXPECT_FALSE(finance::VerificaDuplicatas(40));
}

TEST_F(SalvaParcela, MudancaDePlanoEGetters)
{
    const auto m = finance::MudancaPlanoPagto(7, 1);
    EXPECT_TRUE(m.consultarPlanoHabilitado);
    EXPECT_EQ(m.stIncluirFreteParc, QStringLiteral("S"));
    EXPECT_EQ(m.stImpostoAntec, QStringLiteral("N"));
    EXPECT_TRUE(m.mudouPlanoPagto);
    EXPECT_FALSE(finance::MudancaPlanoPagto(1, 1).mudouPlanoPagto);
    const auto semPlano = finance::MudancaPlanoPagto(0, 1);
    EXPECT_FALSE(semPlano.consultarPlanoHabilitado);
    EXPECT_TRUE(semPlano.stIncluirFreteParc.isEmpty());
    EXPECT_TRUE(semPlano.mudouPlanoPagto);

    EXPECT_TRUE(finance::RetornaCalculaValorPrimeiraParcela(2));
    EXPECT_FALSE(finance::RetornaCalculaValorPrimeiraParcela(1));
    EXPECT_EQ(finance::RetornaPercentualPrimeiraParcela(2), dec("50"));
    EXPECT_EQ(finance::RetornaCampoPlanoPagto(7, QStringLiteral("id_conta1")), 21);
    EXPECT_EQ(finance::RetornaCampoPlanoPagto(1, QStringLiteral("ID_CONTA1")), 0);
    EXPECT_THROW(finance::RetornaCampoPlanoPagto(1, QStringLiteral("1; drop table X")), std::invalid_argument);
    EXPECT_EQ(finance::RetornaCalculoPrimeiroVencimento(1), 1);
}

TEST_F(SalvaParcela, ExcluirTodasDeixaBaixadasEBloqueadas)
{
    documento();
    parcela(900, "/A", QStringLiteral("DT_BAIXA = '2025-03-20'"));
    parcela(901, "/B", QStringLiteral("ID_TP_PAGTO = 52"));
    parcela(902, "/C");
    parcela(903, "/D", QStringLiteral("ID_TP_PAGTO = null"));
    comitaParcelas();
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(finance::ExcluiTodasParcelas(40));
    EXPECT_EQ(le("select count(*) from MOV_FINANCEIRO"), QStringLiteral("4"));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(finance::ExcluiTodasParcelas(40));
    EXPECT_EQ(parcelas("ID_FINANCEIRO"), (std::vector<QString>{QStringLiteral("900"), QStringLiteral("901")}));

    sqlPlano(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 2"));
    EXPECT_THROW(finance::ExcluiTodasParcelas(40), platform::SilentAbort);
    EXPECT_EQ(mensagemParcelas(),
              QStringLiteral("Para excluir todas as parcelas o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
    sqlPlano(QStringLiteral("delete from MOV_FINANCEIRO"));
    EXPECT_THROW(finance::ExcluiTodasParcelas(40), platform::SilentAbort);
    EXPECT_EQ(mensagemParcelas(), QStringLiteral("Não existe parcelas neste documento."));
}

TEST_F(SalvaParcela, TipoDeMovimentoAoFecharEReabrir)
{
    documento();
    parcela(900, "/A");
    comitaParcelas();
    finance::AlteraTipoMovimentoProdutoParcela(40);
    EXPECT_EQ(le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), QStringLiteral("6"));
    EXPECT_EQ(le("select ID_TP_MOV_FINANC from MOV_FINANCEIRO"), QStringLiteral("6"));
    finance::RestauraTiposMovimentoNatureza(40);
    EXPECT_EQ(le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), QStringLiteral("2"));
    EXPECT_EQ(le("select ID_TP_MOV_FINANC from MOV_FINANCEIRO"), QStringLiteral("2"));
    EXPECT_EQ(le("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 35"), QStringLiteral("Reedição"));
}

}  // namespace
