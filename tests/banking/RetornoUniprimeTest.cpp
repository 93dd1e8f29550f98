#include "banking/UnRetorno.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/AmostrasRetorno400.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

QString ruLinha(const QString& id, const QString& cmd, const char* pago = "100", const char* valor = "100")
{
    return testsupport::registro400({{1, QStringLiteral("1")},
                                     {38, id},
                                     {71, QStringLiteral("77700000") + id.right(3)},
                                     {109, cmd},
                                     {111, QStringLiteral("150325")},
                                     {117, QStringLiteral("D") + id},
                                     {147, QStringLiteral("200325")},
                                     {153, testsupport::centavos13(valor)},
                                     {254, testsupport::centavos13(pago)},
                                     {296, QStringLiteral("170325")},
                                     {319, QStringLiteral("AB")}});
}

class RetornoUniprime : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (1, 'UNIPRIME', 2, '099', 21)"),
        });
        for (int id : {901, 902, 903})
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                                 " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                                 " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                                 " values (1, %1, 2, 2, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, 1,"
                                                 " 'D%1', '09/12345%1-1')")
                                      .arg(id)});
        shared::mainConnection().IBTransaction.commit();
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select VL_BAIXA || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0) || '|' ||"
                                  " coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(cast(DT_EXTRATO as varchar(10)), '-')"
                                  " || '|' || coalesce(CD_EDI_RETORNO, '-') || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-')"
                                  " || '|' || ST_EDI_GERAR_ARQUIVO || '|' || NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QStringList roda(const QStringList& linhas)
    {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("UNIPRIME");
        p.arquivo = QStringLiteral("RET.TXT");
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(21), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 21, linhas);
        return e.log;
    }

    static std::string doLog(const QStringList& log, const QString& nosso)
    {
        for (const QString& l : log)
            if (l.size() > 160 && l.mid(86, 20).trimmed() == nosso)
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(249).trimmed()).toStdString();
        return "<sem linha>";
    }
};

TEST_F(RetornoUniprime, LiquidaPeloIdEGuardaONossoNumero)
{
    EXPECT_EQ(banking::bancoDoModelo(21), QStringLiteral("099"));
    const QString header = testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")},
                                                     {95, QStringLiteral("160325")}});
    QString letras = ruLinha(QStringLiteral("9X4"), QStringLiteral("06"));
    const QStringList arquivo{header,
                              ruLinha(QStringLiteral("901"), QStringLiteral("06"), "102.50"),
                              ruLinha(QStringLiteral("902"), QStringLiteral("03")),
                              ruLinha(QStringLiteral("903"), QStringLiteral("88")),
                              letras,
                              testsupport::registro400({{1, QStringLiteral("9")}})};
    const QStringList log = roda(arquivo);
    // The stored nosso número stays, so the next remittance still takes the title.
    EXPECT_EQ(estado(901), "102.50|2.50|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/12345901-1");
    EXPECT_EQ(estado(902), "100.00|0.00|-|-|03-AB|2025-03-15|S|09/12345902-1");
    EXPECT_EQ(estado(903), "100.00|0.00|-|-|88-AB|-|N|09/12345903-1");
    EXPECT_EQ(doLog(log, QStringLiteral("77700000901")), testsupport::utf8("BAIXA | Título Baixado").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("77700000903")), testsupport::utf8("ERRO | Código de Retorno não identificado: 88").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("777000009X4")), testsupport::utf8("ERRO | Título não encontrado").toStdString());

    const QStringList segundo = roda(arquivo);
    EXPECT_EQ(doLog(segundo, QStringLiteral("77700000901")), "AVISO | Movimento Financeiro já baixado");
    EXPECT_EQ(estado(901), "102.50|2.50|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/12345901-1");

    try {
        roda({header.left(399)});
        ADD_FAILURE() << "a short header was read";
    } catch (const banking::CabecalhoRecusado& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), testsupport::utf8("Este arquivo está fora do padrão esperado"));
    }
}

// A settlement without a credit date (296-301 blank) keeps the statement
// date the title had; with one, the credit date is the statement date.
TEST_F(RetornoUniprime, SemDataDeCreditoOExtratoFica)
{
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_EXTRATO = '2025-02-28' where ID_FINANCEIRO in (901, 902)")});
    shared::mainConnection().IBTransaction.commit();
    QString semCredito = ruLinha(QStringLiteral("901"), QStringLiteral("06"));
    semCredito.replace(295, 6, QStringLiteral("      "));
    roda({testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")}}), semCredito,
          ruLinha(QStringLiteral("902"), QStringLiteral("06")), testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(901), "100.00|0.00|2025-03-15|2025-02-28|06-AB|2025-03-15|N|09/12345901-1");
    EXPECT_EQ(estado(902), "100.00|0.00|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/12345902-1");
}

// A title is found by the id the remittance sent (038-062), else by the
// nosso número as the bank returns it (071-082): the stored one without its
// "/" and "-", as the remittance writes it.
TEST_F(RetornoUniprime, LocalizaPeloIdSenaoPeloNossoNumero)
{
    for (int id : {904, 905, 906})
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 2, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, 1,"
                                             " 'D%1', '09/12345%1-1')")
                                  .arg(id)});
    shared::mainConnection().IBTransaction.commit();
    const auto linha = [](const QString& id, const QString& nosso) {
        QString l = ruLinha(QStringLiteral("000"), QStringLiteral("06"));
        l.replace(37, 10, id.leftJustified(10));
        l.replace(70, 12, nosso.leftJustified(12));
        return l;
    };
    const QString header = testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")},
                                                     {95, QStringLiteral("160325")}});
    roda({header,
          linha({}, QStringLiteral("09123459041")),                      // no id: the nosso número
          linha(QStringLiteral("905"), QStringLiteral("09123459061")),  // the id wins over the nosso número
          linha({}, QStringLiteral("09123459991")),                      // neither
          testsupport::registro400({{1, QStringLiteral("9")}})});
    const std::pair<int, const char*> casos[] = {
        {904, "100.00|0.00|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/12345904-1"},
        {905, "100.00|0.00|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/12345905-1"},
        {906, "100.00|0.00|-|-|-|-|N|09/12345906-1"},
    };
    for (const auto& [id, esperado] : casos)
        EXPECT_EQ(estado(id), esperado) << id;
}

// The company's identification of the title is the whole of 038-062 ("uso
// da empresa" of the bank's layout, Bradesco's): the published return line
// carries its id in eleven characters ("00000000002"), more than the first
// ten hold, and its nosso número (071-082) is no title's. A field with text
// after the id is still read by its first ten characters.
TEST_F(RetornoUniprime, IdDaEmpresaEmTodoOCampo038a062)
{
    for (int id : {2, 907, 908})
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 2, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, 1,"
                                             " 'D%1', '09/55555%1-1')")
                                  .arg(id)});
    shared::mainConnection().IBTransaction.commit();
    const auto campo = [](const QString& usoDaEmpresa) {
        QString l = ruLinha(QStringLiteral("000"), QStringLiteral("06"));
        return l.replace(37, 25, usoDaEmpresa.leftJustified(25)).replace(70, 12, QStringLiteral("09123459991 "));
    };
    const QString header = testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")},
                                                     {95, QStringLiteral("220619")}});
    roda({header, testsupport::amostras::uniprime400Entrada(), campo(QStringLiteral("00000000907")),
          campo(QStringLiteral("908       NF908")), testsupport::registro400({{1, QStringLiteral("9")}})});
    const std::pair<int, const char*> casos[] = {
        {2, "100.00|0.00|-|-|02-0000000000|2019-06-22|N|09/555552-1"},
        {907, "100.00|0.00|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/55555907-1"},
        {908, "100.00|0.00|2025-03-15|2025-03-17|06-AB|2025-03-15|N|09/55555908-1"},
    };
    for (const auto& [id, esperado] : casos)
        EXPECT_EQ(estado(id), esperado) << id;
}

// A settlement with the bank's fee (176-188) and interest (267-279), as the
// Uniprime layout (Bradesco's) lays them out: the interest on the title, the
// fee in its other reductions, so the settlement is what the bank credits;
// settled on the day paid (111-116), credited on the credit date (296-301).
TEST_F(RetornoUniprime, LiquidaComATarifaEOsJurosNoCreditoDoDia)
{
    testsupport::execute({
        QStringLiteral("delete from MOV_CONTA"),
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
        QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_COBRANCA = 7 where ID_CONTA = 1"),
    });
    shared::mainConnection().IBTransaction.commit();
    QString linha = ruLinha(QStringLiteral("901"), QStringLiteral("06"), "102.50");
    linha.replace(175, 13, testsupport::centavos13("2.95")).replace(266, 13, testsupport::centavos13("2.50"));
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.conta = QStringLiteral("UNIPRIME");
    p.arquivo = QStringLiteral("RET.TXT");
    p.gerarCredito = true;
    p.hoje = QDate(2025, 3, 17);
    banking::ExecucaoRetorno e{p, banking::bancoDoModelo(21), {}, {}, {}};
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
    }
    banking::executaRetorno(e, 21, {testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")}}),
                                    linha, testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_BAIXA || '|' || VL_JUROS || '|' || VL_OUTROS_ACRESCIMOS || '|' ||"
                                                    " VL_OUTRAS_REDUCOES || '|' || DT_BAIXA || '|' || DT_EXTRATO from MOV_FINANCEIRO"
                                                    " where ID_FINANCEIRO = 901"))
                  .toStdString(),
              "102.50|2.50|0.00|0.00|2025-03-15|2025-03-17");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO) from MOV_CONTA")).toStdString(),
              "99.55@2025-03-17");
}

}  // namespace
