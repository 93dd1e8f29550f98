#include "banking/UnBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using platform::ui::Script;

// The title loaded and numbered on the main connection, as the print does.
banking::Boleto geraBoleto(int idFinanceiro)
{
    platform::db::Database& db = shared::mainConnection().IBDezeridi;
    banking::Boleto b = banking::CarregaBoleto(db, idFinanceiro);
    banking::MontaBoleto(db, b);
    return b;
}

// Company 1 (billing address in São Paulo, CEP 01310-100), payer 2 with one
// billing contact, account 1 of bank 001, model 1, agreement 1234567,
// wallet 17, counter at 42. Receivables 100 to 105 of 150,00 due on
// 10/03/2025.
class BoletoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QStringList sql{
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, NO_CNPJ_CPF) values (2, 'CLIENTE', 'N', '12345678901')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, NM_PESQUISA)"
                           " values (3, 'BANCO', 'N', 'BANCO DO BRASIL SOCIEDADE ANONIMA')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_FATURA) values (1, 1, '01310100', 1, 'AV PAULISTA', '100', 'Centro', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_COBRANCA) values (2, 2, '01310100', 1, 'RUA A', '5', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                           " values (1, 2, 'MARIA', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA,"
                           " DV_AGENCIA, CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM)"
                           " values (1, 'BB', 1, 3, '001', '9', '1234', '5', '67890', '1', 1, '1234567', '17', 42)"),
        };
        for (int id = 100; id <= 105; ++id)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA,"
                                  " ID_CONTA, NO_DOCUMENTO) values (%1, 2, 1, 1, 2, '2025-03-01', '2025-03-10', 150, 150, 1, 1, '%1')")
                       .arg(id);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
    }

    static std::string le(const QString& sql)
    {
        return testsupport::readFromSecondAttachment(databasePath(), sql).toStdString();
    }
    static std::string titulo(int id, const char* coluna)
    {
        return le(QStringLiteral("select coalesce(%1, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = %2")
                      .arg(QLatin1String(coluna))
                      .arg(id));
    }
    static std::string contador() { return le(QStringLiteral("select NO_PROXIMO_NUM from CAD_CONTA where ID_CONTA = 1")); }
};

TEST_F(BoletoBanco, NumeraEGravaOTituloESegundaViaNaoAvancaOContador)
{
    const banking::Boleto b = geraBoleto(100);
    EXPECT_EQ(b.noDocCobranca, QStringLiteral("0000000042"));
    EXPECT_EQ(b.nossoNumero, QStringLiteral("12345670000000042"));
    EXPECT_EQ(b.codigoBarras, QStringLiteral("00191101600000150000000001234567000000004217"));
    EXPECT_EQ(b.linhaDigitavel, QStringLiteral("00190.00009 01234.567004 00000.042176 1 10160000015000"));
    EXPECT_EQ(b.codigoCedente, QStringLiteral("1234-5/67890-1"));
    EXPECT_EQ(b.nmContato, QStringLiteral("MARIA"));
    EXPECT_TRUE(b.exibeContato);
    EXPECT_EQ(b.nmBanco, QStringLiteral("BANCO DO BRASIL SOCI"));
    EXPECT_EQ(b.empresaCep, QStringLiteral("01310-100"));
    EXPECT_EQ(b.enderecoEmpresa(), QStringLiteral("AV PAULISTA, n° 100 - Centro"));
    EXPECT_EQ(b.clienteCnpjCpf, QStringLiteral("123.456.789-01"));
    EXPECT_FALSE(b.reimprime);
    EXPECT_EQ(b.rotuloPagador, QStringLiteral("Pagador:"));
    EXPECT_EQ(titulo(100, "NO_DOC_COBRANCA"), "12345670000000042");
    EXPECT_EQ(titulo(100, "CD_BARRAS"), "00191101600000150000000001234567000000004217");
    EXPECT_EQ(titulo(100, "DS_LINHA_DIGITAVEL"), "00190.00009 01234.567004 00000.042176 1 10160000015000");
    EXPECT_EQ(contador(), "43");

    const banking::Boleto via = geraBoleto(100);
    EXPECT_TRUE(via.reimprime);
    EXPECT_TRUE(via.focaNossoNumero);
    EXPECT_EQ(via.codigoBarras, b.codigoBarras);
    EXPECT_EQ(titulo(100, "NO_DOC_COBRANCA"), "12345670000000042");
    EXPECT_EQ(contador(), "43");
}

TEST_F(BoletoBanco, BoletoEmBrancoSemFatorComLinhaDe47Digitos)
{
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 0 where ID_FINANCEIRO = 101")});
    shared::mainConnection().IBTransaction.commit();
    const banking::Boleto b = geraBoleto(101);
    EXPECT_TRUE(b.boletoBranco);
    EXPECT_EQ(b.codigoBarras.mid(5, 4), QStringLiteral("0000"));
    EXPECT_EQ(b.codigoBarras.mid(9, 10), QStringLiteral("0000015000"));  // the amount charged stays
    EXPECT_TRUE(b.linhaDigitavel.endsWith(QStringLiteral(" 00000000015000"))) << b.linhaDigitavel.toStdString();
    EXPECT_EQ(titulo(101, "DS_LINHA_DIGITAVEL"), b.linhaDigitavel.toStdString());
    EXPECT_EQ(b.nossoNumeroEmBranco, QStringLiteral("000042"));  // characters 12 on of 17
}

TEST_F(BoletoBanco, DuasEstacoesNumeramAMesmaContaComNumerosDistintos)
{
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    // Both load their titles (and the counter) before either numbers.
    banking::Boleto a = banking::CarregaBoleto(shared::mainConnection().IBDezeridi, 101);
    banking::Boleto b = banking::CarregaBoleto(outra, 102);
    banking::Boleto c = banking::CarregaBoleto(outra, 103);
    EXPECT_EQ(a.proximoNumero, b.proximoNumero);
    banking::MontaBoleto(shared::mainConnection().IBDezeridi, a);
    banking::MontaBoleto(outra, b);
    banking::MontaBoleto(outra, c);
    outra.disconnect();
    const std::set<std::string> numeros{titulo(101, "NO_DOC_COBRANCA"), titulo(102, "NO_DOC_COBRANCA"),
                                        titulo(103, "NO_DOC_COBRANCA")};
    EXPECT_EQ(numeros.size(), 3u);
    EXPECT_EQ(contador(), "45");
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(BoletoBanco, NumeroJaUsadoLimpaODoTituloEAvancaOContador)
{
    // Title 104 holds, by another path, the number the counter gives next.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '12345670000000042' where ID_FINANCEIRO = 104")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_THROW(geraBoleto(105), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("IMPORTANTE: O Nosso Número 12345670000000042 já foi utilizado para outro boleto. Será utilizado o "
                             "próximo número."));
    EXPECT_EQ(titulo(105, "NO_DOC_COBRANCA"), "nulo");
    EXPECT_EQ(contador(), "43");
    // The next attempt takes the next number.
    EXPECT_EQ(geraBoleto(105).nossoNumero, QStringLiteral("12345670000000043"));
}

TEST_F(BoletoBanco, RecusaDepoisDaNumeracaoDeixaOTituloNumerado)
{
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = '1997-01-01' where ID_FINANCEIRO = 100")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_THROW(geraBoleto(100), platform::SilentAbort);
    EXPECT_EQ(titulo(100, "NO_DOC_COBRANCA"), "12345670000000042");
    EXPECT_EQ(titulo(100, "CD_BARRAS"), "nulo");
    EXPECT_EQ(contador(), "43");
}

TEST_F(BoletoBanco, CarregamentoRecusadoComMotivo)
{
    testsupport::execute({QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                                         " values (2, 2, 'JOSE', 'S')"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_CONTA = null where ID_FINANCEIRO = 101")});
    shared::mainConnection().IBTransaction.commit();
    auto& db = shared::mainConnection().IBDezeridi;
    for (int id : {100, 101, 999}) {
        Script::clearShown();
        EXPECT_THROW(banking::CarregaBoleto(db, id), platform::SilentAbort) << id;
        EXPECT_EQ(Script::shown().size(), 1u) << id;
    }
    EXPECT_EQ(contador(), "42");
}

}  // namespace
