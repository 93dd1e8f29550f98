#include "banking/UnRetorno.h"
#include "banking/UnRetornoItau.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

QString riHeader(const char* banco = "341", const char* agencia = "0123")
{
    return testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")},
                                     {27, QLatin1String(agencia)},
                                     {31, QStringLiteral("00")},
                                     {33, QStringLiteral("45678")},
                                     {77, QLatin1String(banco)},
                                     {80, QStringLiteral("BANCO ITAU SA")}});
}

struct LinhaItau {
    QString empresa;  // positions 038-062
    QString cmd = QStringLiteral("06");
    const char* valor = "100";
    const char* tarifa = "0";
    const char* principal = "100";
    const char* juros = "0";
    QString venc = QStringLiteral("200325");
    QString nossoBanco = QStringLiteral("00000000");
    QString erros;
    QString nosso = QStringLiteral("00001234");  // positions 063-070
};

QString riLinha(const LinhaItau& l)
{
    return testsupport::registro400({{1, QStringLiteral("1")},
                                     {38, l.empresa},
                                     {63, l.nosso},
                                     {83, QStringLiteral("109")},
                                     {86, l.nossoBanco},
                                     {108, QStringLiteral("I")},
                                     {109, l.cmd},
                                     {111, QStringLiteral("150325")},
                                     {117, QStringLiteral("D") + l.empresa.left(5)},
                                     {147, l.venc},
                                     {153, testsupport::centavos13(l.valor)},
                                     {176, testsupport::centavos13(l.tarifa)},
                                     {228, testsupport::centavos13("0")},
                                     {241, testsupport::centavos13("0")},
                                     {254, testsupport::centavos13(l.principal)},
                                     {267, testsupport::centavos13(l.juros)},
                                     {296, QStringLiteral("170325")},
                                     {325, QStringLiteral("PAGADOR ") + l.empresa},
                                     {378, l.erros}});
}

// Account 1: model 9, agency 0123, account 45678; account 2: the same with
// agency stored as 123; account 3: the bank prints the boletos; account 4:
// another account of the same bank.
class RetornoItau : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'COBRANCA', 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (8, 'TARIFA', 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " CD_AGENCIA, CD_CONTA, ST_IMPRIME_BOLETO, ID_MOTIVO_CONTA_TARIFA) values (1, 'ITAU', 1, '341', 9, 7, '0123', '45678', 'E', 8)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " CD_AGENCIA, CD_CONTA, ST_IMPRIME_BOLETO) values (2, 'ITAU 2', 1, '341', 9, 7, '123', '45678', 'E')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " CD_AGENCIA, CD_CONTA, ST_IMPRIME_BOLETO) values (3, 'ITAU B', 1, '341', 9, 7, '0123', '45678', 'B')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " CD_AGENCIA, CD_CONTA) values (4, 'OUTRA', 1, '341', 9, 7, '9999', '11111')"),
        });
        commit();
    }

    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    // A receivable of `valor` due on 20/03/2025 with its document "D<id>".
    static void titulo(int id, int conta, const char* valor = "100", const char* juros = "0")
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, VL_JUROS, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', %3, %3, %4, %2,"
                                             " 'D%1', '109/%1-0')")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(QLatin1String(valor), QLatin1String(juros))});
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_JUROS, 0) || '|' || coalesce(VL_MULTA, 0) || '|'"
                                  " || coalesce(VL_OUTROS_ACRESCIMOS, 0) || '|' || coalesce(VL_OUTRAS_REDUCOES, 0) || '|' ||"
                                  " coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(cast(DT_EXTRATO as varchar(10)), '-')"
                                  " || '|' || coalesce(CD_EDI_RETORNO, '-') || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-')"
                                  " || '|' || coalesce(ST_EDI_GERAR_ARQUIVO, '-') || '|' || NO_DOC_COBRANCA"
                                  " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QStringList roda(int conta, const QStringList& linhas, bool credito = false)
    {
        banking::PedidoRetorno p;
        p.idConta = conta;
        p.conta = QStringLiteral("ITAU");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = credito;
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(9), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 9, linhas);
        return e.log;
    }

    // The type and observation of the log line of the payer named `chave`.
    static std::string doLog(const QStringList& log, const QString& chave)
    {
        for (const QString& l : log)
            if (l.size() > 160 && l.startsWith(QStringLiteral("PAGADOR ") + chave + QLatin1Char(' ')))
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(167, 80).trimmed() + QStringLiteral(" | ") +
                        l.mid(249).trimmed())
                    .trimmed()
                    .toStdString();
        return "<sem linha>";
    }
};

TEST_F(RetornoItau, CabecalhoDeOutroBancoOuAgenciaRecusado)
{
    EXPECT_EQ(banking::bancoDoModelo(9), QStringLiteral("341"));
    EXPECT_TRUE(banking::modeloComRetorno(9));
    const auto mensagem = [](int conta, const QString& header) {
        try {
            roda(conta, {header, testsupport::registro400({{1, QStringLiteral("9")}})});
        } catch (const banking::CabecalhoRecusado& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    EXPECT_EQ(mensagem(1, riHeader("237")), testsupport::utf8("Este não é um arquivo de retorno do Banco do Itau."));
    EXPECT_EQ(mensagem(1, QStringLiteral("02RETORNO01COBRANCX") + riHeader().mid(19)),
              testsupport::utf8("Este não é um arquivo de retorno válido."));
    // Agency and account are compared as texts: 0123 is not 123.
    EXPECT_TRUE(mensagem(2, riHeader()).startsWith(testsupport::utf8("Processamento NÃO realizado.")));
    EXPECT_TRUE(mensagem(1, riHeader()).isEmpty());
}

TEST_F(RetornoItau, LocalizaLiquidaComTarifaERegistraOcorrencias)
{
    titulo(1234, 1);
    titulo(1235, 1);
    titulo(1236, 1, "150");
    titulo(1237, 1, "200");
    titulo(1238, 1, "200");
    titulo(1239, 4);
    titulo(1240, 1);
    titulo(1241, 1);
    titulo(1242, 1, "100", "3");
    commit();
    QString ilegivel = riLinha({QStringLiteral("1243")});
    ilegivel.replace(253, 13, QStringLiteral("00000000X9700"));
    const QStringList arquivo{
        riHeader(),
        riLinha({QStringLiteral("00001234"), QStringLiteral("06"), "100", "2.50", "97.50", "0", QStringLiteral("200325"),
                 QStringLiteral("00000000"), QStringLiteral("AA")}),
        riLinha({QStringLiteral("1235"), QStringLiteral("06"), "100", "2.50", "95"}),
        riLinha({QStringLiteral("ABC123"), QStringLiteral("02"), "150"}),
        riLinha({QStringLiteral("ABC999"), QStringLiteral("06"), "200"}),
        riLinha({QStringLiteral("1239"), QStringLiteral("06")}),
        QString(),
        riLinha({QStringLiteral("1240"), QStringLiteral("03")}),
        ilegivel,
        riLinha({QStringLiteral("1241"), QStringLiteral("99")}),
        riLinha({QStringLiteral("1242"), QStringLiteral("06"), "100", "0", "101", "1"}),
        testsupport::registro400({{1, QStringLiteral("9")}}),
                                  };
    const QStringList log = roda(1, arquivo, true);

    const std::pair<int, const char*> titulos[] = {
        // The settlement is what was paid, the principal and the fee; paid
        // short, the title's other reductions take the difference.
        {1234, "100.00|0.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-AA      -    |2025-03-15|N|109/1234-0"},
        {1235, "97.50|0.00|0.00|0.00|2.50|2025-03-15|2025-03-17|06-        -    |2025-03-15|N|109/1235-0"},
        {1236, "150.00|0.00|0.00|0.00|0.00|-|-|02|2025-03-15|N|109/1236-0"},
        {1237, "200.00|0.00|0.00|0.00|0.00|-|-|-|-|N|109/1237-0"},
        {1239, "100.00|0.00|0.00|0.00|0.00|-|-|-|-|N|109/1239-0"},
        {1240, "100.00|0.00|0.00|0.00|0.00|-|-|03|2025-03-15|S|109/1240-0"},
        {1241, "100.00|0.00|0.00|0.00|0.00|-|-|-|-|N|109/1241-0"},
        // The title's own interest gives way to the bank's interest and fine.
        {1242, "101.00|0.00|1.00|0.00|0.00|2025-03-15|2025-03-17|06-        -    |2025-03-15|N|109/1242-0"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;

    const std::pair<const char*, std::string> linhas[] = {
        // The settled line names the fee the account was debited.
        {"00001234", testsupport::utf8("BAIXA | Liquidação normal | Tarifa de 2,50 debitada na conta corrente.").toStdString()},
        {"ABC123", "AVISO | Entrada confirmada |"},
        // An error line of bank 341 describes what went wrong.
        {"ABC999", testsupport::utf8("ERRO | Título em duplicidade localizado com o valor e vencimento. | Título em duplicidade localizado"
                                     " com o valor e vencimento.").toStdString()},
        {"1239", testsupport::utf8("ERRO | Título não encontrado | Título não encontrado").toStdString()},
        {"1240", "ERRO | Entrada rejeitada |"},
        {"1241", "ERRO |  |"},
        {"1243", testsupport::utf8("ERRO | Linha 9 não pôde ser lida: valor principal \"00000000X9700\" não é um valor. | Linha 9 não pôde ser"
                                   " lida: valor principal \"00000000X9700\" não é um valor.").toStdString()},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, QLatin1String(chave)), esperado) << chave;

    // The current account receives the amount paid and is debited with the
    // fee under its fee motive, both on the bank's credit date: it moves by
    // the principal the bank credited.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || ID_TP_MOV_CONTA || '@' || DT_MOVIMENTO, ' ')"
                                                    " from (select * from MOV_CONTA order by ID_MOV_CONTA)"))
                  .toStdString(),
              "100.00@2@2025-03-17 2.50@1@2025-03-17 97.50@2@2025-03-17 2.50@1@2025-03-17 101.00@2@2025-03-17");

    const qsizetype resumo = log.indexOf(QStringLiteral("RESUMO DO RETORNO"));
    ASSERT_GT(resumo, 0);
    EXPECT_TRUE(log.mid(resumo).join('\n').contains(QStringLiteral("02           A     Entrada confirmada")));

    // The same file again: the settled titles are not settled twice.
    const QStringList segundo = roda(1, arquivo, true);
    EXPECT_EQ(doLog(segundo, QStringLiteral("00001234")),
              testsupport::utf8("AVISO | Liquidação normal | Título localizado com o valor e vencimento já baixado").toStdString());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")).toStdString(), "5");
}

TEST_F(RetornoItau, BancoQueImprimeGravaSeuNossoNumero)
{
    titulo(1250, 3);
    titulo(1251, 3);
    commit();
    roda(3, {riHeader(), riLinha({QStringLiteral("1250"), QStringLiteral("02"), "100", "0", "100", "0", QStringLiteral("200325"),
                                  QStringLiteral("87654321")}),
             riLinha({QStringLiteral("1251"), QStringLiteral("06"), "100", "0", "100", "0", QStringLiteral("000000"),
                      QStringLiteral("11112222")}),
             testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(1250), "100.00|0.00|0.00|0.00|0.00|-|-|02|2025-03-15|N|87654321");
    EXPECT_EQ(estado(1251), "100.00|0.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-        -    |2025-03-15|N|11112222");
}

// A public return's lines carry no company field and, for some wallets, no
// due date: the title is found by the nosso número as the bank returns it
// (063-070 under the carteira of 083-085), and the fee is booked.
TEST_F(RetornoItau, SemIdPeloNossoNumeroComATarifa)
{
    titulo(1270, 1);
    titulo(1271, 1);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '109/00004321-5' where ID_FINANCEIRO = 1270"),
                          QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '109/00004322-3' where ID_FINANCEIRO = 1271")});
    commit();
    LinhaItau semVencimento{QString(), QStringLiteral("06"), "100", "2.10", "97.90"};
    semVencimento.venc = QStringLiteral("000000");
    semVencimento.nosso = QStringLiteral("00004321");
    LinhaItau outroNosso{QString(), QStringLiteral("06"), "100", "2.10", "97.90"};
    outroNosso.nosso = QStringLiteral("00009999");
    const QStringList log = roda(1, {riHeader(), riLinha(semVencimento), riLinha(outroNosso), testsupport::registro400({{1, QStringLiteral("9")}})},
                                 true);
    EXPECT_EQ(estado(1270), "100.00|0.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-        -    |2025-03-15|N|109/00004321-5");
    EXPECT_EQ(estado(1271), "100.00|0.00|0.00|0.00|0.00|-|-|-|-|N|109/00004322-3");
    // The account moves by what the bank credited, on its credit date.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || ID_TP_MOV_CONTA || '@' || DT_MOVIMENTO, ' ')"
                                                    " from (select * from MOV_CONTA order by ID_MOV_CONTA)"))
                  .toStdString(),
              "100.00@2@2025-03-17 2.10@1@2025-03-17");
}

// A title with ISS withheld: 100,00 less 5,00 of ISS is paid with 95,00.
// It settles at 95,00 with nothing in its other reductions, so its parts
// (as the financial document adds them on every save) still add to what
// was paid.
TEST_F(RetornoItau, IssRetidoNaLiquidacao)
{
    titulo(1280, 1);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_ISS_RETIDO = 5, VL_BAIXA = 95 where ID_FINANCEIRO = 1280")});
    commit();
    roda(1, {riHeader(), riLinha({QStringLiteral("1280"), QStringLiteral("06"), "100", "0", "95"}),
             testsupport::registro400({{1, QStringLiteral("9")}})},
         true);
    EXPECT_EQ(estado(1280), "95.00|0.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-        -    |2025-03-15|N|109/1280-0");
    // What the financial document works out as paid from the title's parts.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    platform::db::DataSet ds(&shared::mainConnection().IBDezeridi, &tr);
    ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where ID_FINANCEIRO = 1280"));
    ds.open();
    EXPECT_EQ(finance::valorPago(ds), Decimal::fromSql(QStringLiteral("95.00")));
}

}  // namespace
