#include "banking/UnImpressaoBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Company 1 with its billing address; payer 2 with a collection address
// and one billing contact; account 1 of bank 001 on model 1 (counter 42),
// account 2 of bank 399 on model 3, account 3 of bank 033 on model 12.
// Receivables 100 to 104 of account 1, 200 of account 2, 300 of account 3,
// all 150,00 of bank collection issued 01/03/2025.
class ImpressaoBoleto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        prepara();
    }

    static void prepara()
    {
        QStringList sql{
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_NF_COMERCIO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("update TAB_PARAMETRO set ST_VERIFICA_IMPRESSAO2 = 'N'"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
                           " values (2, 'CLIENTE', 'CLIENTE', 'N', '12345678901')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'BANCO', 'BANCO', 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'SEM END', 'SEM END', 'N')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_FATURA) values (1, 1, '01310100', 1, 'AV PAULISTA', '100', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_COBRANCA) values (2, 2, '01310100', 1, 'RUA A', '5', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                           " values (1, 2, 'MARIA', 'S')"),
        };
        auto conta = [&sql](int id, const char* banco, int modelo, const char* cedente, const char* fixo) {
            sql << QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA,"
                                  " DV_AGENCIA, CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM,"
                                  " CD_EDI_IDENTIFICACAO, DS_LOCAL_PAGTO, ST_IMPRIME_BOLETO, NO_NOSSONUMERO_FIXO)"
                                  " values (%1, 'C%1', 1, 3, '%2', '9', '1234', '5', '67890', '1', %3, '%4', '17', 42, 'N',"
                                  " 'PAGAVEL EM QUALQUER BANCO', 'E', %5)")
                       .arg(id)
                       .arg(QLatin1String(banco))
                       .arg(modelo)
                       .arg(QLatin1String(cedente))
                       .arg(QLatin1String(fixo));
        };
        conta(1, "001", 1, "1234567", "null");
        conta(2, "399", 3, "12345", "null");
        conta(3, "033", 12, "7654321", "'1'");
        auto titulo = [&sql](int id, int conta) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA,"
                                  " ID_CONTA, NO_DOCUMENTO, ID_TP_PAGTO) values (%1, 2, 1, 1, 2, '2025-03-01', '2025-03-10',"
                                  " 150, 150, 1, %2, 'D%1', -2)")
                       .arg(id)
                       .arg(conta);
        };
        for (int id = 100; id <= 104; ++id)
            titulo(id, 1);
        titulo(200, 2);
        titulo(300, 3);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
    }

    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }
    static void sql(const QStringList& s)
    {
        testsupport::execute(s);
        shared::mainConnection().IBTransaction.commit();
    }
    static QString le(const QString& s) { return testsupport::readFromSecondAttachment(databasePath(), s); }
    static QString ultima() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

    banking::FiltroCobranca filtro() const
    {
        banking::FiltroCobranca f;
        f.idEmpresa = 1;
        f.inicial = f.final = QDate(2025, 3, 1);
        f.idConta = 1;
        return f;
    }
};

TEST_F(ImpressaoBoleto, BotaoRecusaNaOrdemDosPassos)
{
    const struct {
        QStringList ajuste;
        const char* mensagem;
    } casos[] = {
        {{QStringLiteral("delete from CAD_END_PESSOA where ID_PESSOA = 2"),
          QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = 1 where ID_FINANCEIRO = 100")},
         "Informe o endereço de cobrança do cliente."},
        {{QStringLiteral("update CAD_END_PESSOA set ST_FATURA = 'N' where ID_PESSOA = 1")},
         "Informe o endereço de faturamento da Nossa Zodurad."},
        {{QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, ID_DOC_DUPLICA1) values (1, 1, 2, 1, '2025-03-01', 9, 0)"),
          QStringLiteral("update MOV_FINANCEIRO set ID_NF_COMERCIO = 9 where ID_FINANCEIRO = 100"),
          QStringLiteral("update TAB_PARAMETRO set ST_VERIFICA_IMPRESSAO2 = 'S'")},
         "Não permite imprimir os boletos sem estarem impressos os documentos duplicados a partir do documento de origem."},
        {{QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                         " values (2, 2, 'JOAO', 'S')"),
          QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = 1 where ID_FINANCEIRO = 100")},
         "Para impressão do boleto não pode ter mais de um Contato Financeiro no cadastro do cliente"},
        {{QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = 1, DT_BAIXA = '2025-03-02' where ID_FINANCEIRO = 100")},
         "Opção disponível apenas para Recebimentos"},
        {{QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = '2025-03-02', ID_TP_PAGTO = -4 where ID_FINANCEIRO = 100")},
         "Opção disponível apenas para Contas a Receber"},
        {{QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = -4, ID_CONTA = null where ID_FINANCEIRO = 100")},
         "Opção disponível apenas para recebimento com Boleto Bancário"},
        {{QStringLiteral("update MOV_FINANCEIRO set ID_CONTA = null where ID_FINANCEIRO = 100")}, "Informe a Conta para Crédito"},
        {{QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = null where ID_CONTA = 1")},
         "Informe o Modelo de Cobrança da Conta para Crédito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        prepara();
        ASSERT_NO_THROW(sql(c.ajuste));
        EXPECT_THROW(banking::VerificaBoletoTitulo(db(), 100), platform::SilentAbort) << c.mensagem;
        EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem));
    }
    prepara();
    EXPECT_NO_THROW(banking::VerificaBoletoTitulo(db(), 100));
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(ImpressaoBoleto, ContaRecusadaPeloPrimeiroCampoQueFalta)
{
    const std::pair<const char*, int> casos[] = {
        {"CD_BANCO = null", 1},          {"DV_BANCO = null", 2},        {"CD_AGENCIA = null", 3},
        {"DV_AGENCIA = null", 4},        {"CD_CONTA = null", 5},        {"DV_CONTA = null", 6},
        {"CD_EDI_IDENTIFICACAO = null", 7}, {"DS_LOCAL_PAGTO = null", 8}, {"NO_PROXIMO_NUM = null", 9},
        {"ID_BANCO = null", 10},         {"ST_IMPRIME_BOLETO = 'B'", 11}, {"ID_MODELO_COB_BANCO = null", 12},
        {"DV_AGENCIA = null, CD_BANCO = '341'", 0}, {"ST_IMPRIME_BOLETO = 'B', NO_PROXIMO_NUM = null", 11},
    };
    for (const auto& [ajuste, codigo] : casos) {
        sql({QStringLiteral("update CAD_CONTA set %1 where ID_CONTA = 1").arg(QLatin1String(ajuste))});
        EXPECT_EQ(banking::ValidaContaBoleto(db(), 1), codigo) << ajuste;
        prepara();
    }
    sql({QStringLiteral("update CAD_CONTA set ST_IMPRIME_BOLETO = 'B', NO_PROXIMO_NUM = null where ID_CONTA = 1")});
    EXPECT_EQ(banking::ValidaContaBoleto(db(), 1, true), 9);
    // Each message names the field and the tab of the account's register where it is set.
    EXPECT_EQ(banking::MensagemContaBoleto(4),
              QStringLiteral("Informe o Dígito Verificador da Agência na Tabela de Contas Correntes, aba \"1.Dados Gerais\""));
    EXPECT_EQ(banking::MensagemContaBoleto(7),
              QStringLiteral("Informe a Opção de Aceite na Tabela de Contas Correntes, aba \"2.Cobrança Bancária\""));
    EXPECT_EQ(banking::MensagemContaBoleto(9),
              QStringLiteral("Informe a Parte Variável do Nosso Número na Tabela de Contas Correntes, aba \"3.Boleto Bancário\""));
    for (int codigo = 1; codigo <= 12; ++codigo)
        EXPECT_TRUE(banking::MensagemContaBoleto(codigo).contains(QStringLiteral("aba \""))) << codigo;
}

TEST_F(ImpressaoBoleto, NotasDaOperacaoEntramUmaVezNasInstrucoes)
{
    sql({QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, NR_NOTA_FISCAL) values (1, 1, 2, 1, '2025-03-01', 21, ' 123 ')"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, NR_NOTA_FISCAL) values (1, 1, 2, 1, '2025-03-01', 22, '45')"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, ID_DOC_DUPLICA1, ID_DOC_DUPLICA2) values (1, 1, 2, 1, '2025-03-01', 20, 21, 22)"),
         QStringLiteral("update MOV_FINANCEIRO set ID_NF_COMERCIO = 20, DS_EDI_INSTRUCOES_COBRANCA = 'Obs' where ID_FINANCEIRO = 100")});
    EXPECT_TRUE(banking::IncluiNotaFiscalInstrucoes(db(), 100, 20));
    EXPECT_FALSE(banking::IncluiNotaFiscalInstrucoes(db(), 100, 20));
    EXPECT_EQ(le(QStringLiteral("select DS_EDI_INSTRUCOES_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = 100")),
              QStringLiteral("Obs; NF-e: 123; NFS-e: 45"));
}

TEST_F(ImpressaoBoleto, BoletoDoTituloPorModelo)
{
    banking::TituloRegistro t;
    ASSERT_TRUE(banking::GeraBoletoModelo(db(), 100, t));
    EXPECT_EQ(t.codigoBarra, QStringLiteral("00191101600000150000000001234567000000004217"));
    EXPECT_EQ(t.cnpjTitular, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(t.espDoc, QStringLiteral("R$"));
    EXPECT_EQ(t.nmContato, QStringLiteral("MARIA"));
    EXPECT_FALSE(t.sacadorAvalista());

    // Model 3 keeps the printed nosso número as the collection number.
    ASSERT_TRUE(banking::GeraBoletoModelo(db(), 200, t));
    EXPECT_FALSE(t.nossoNumero.isEmpty());
    EXPECT_EQ(le(QStringLiteral("select NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = 200")), t.nossoNumero);
    ASSERT_TRUE(banking::GeraBoletoModelo(db(), 300, t));
    EXPECT_EQ(t.espDoc, QStringLiteral("REAL"));

    // A model without a printed boleto builds nothing.
    sql({QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 20 where ID_CONTA = 1")});
    EXPECT_FALSE(banking::GeraBoletoModelo(db(), 101, t));
    EXPECT_EQ(le(QStringLiteral("select coalesce(NO_DOC_COBRANCA, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = 101")),
              QStringLiteral("nulo"));
}

TEST_F(ImpressaoBoleto, CaixaMascaraSacadorEArquivo)
{
    banking::TituloRegistro t;
    t.codigoCedente = QStringLiteral("1234/56789012345");
    const struct {
        const char* banco;
        int tamanho;
        const char* impresso;
    } casos[] = {{"104", 17, "1234.567.89012345-"}, {" 104", 18, "1234.567.89012345-"}, {"104", 19, "1234/56789012345"},
                 {"001", 17, "1234/56789012345"}};
    for (const auto& c : casos) {
        t.cdBanco = QLatin1String(c.banco);
        t.nossoNumero = QString(c.tamanho, QLatin1Char('1'));
        EXPECT_EQ(t.codigoCedenteImpresso().trimmed(), QLatin1String(c.impresso)) << c.banco << c.tamanho;
        EXPECT_EQ(t.tituloInstrucoes().contains(QLatin1String("texto de responsabilidade")), t.mascaraCaixa());
    }
    t.nmPessoa = QStringLiteral("EMPRESA");
    t.nmTitular = QStringLiteral("EMPRESA");
    EXPECT_FALSE(t.sacadorAvalista());
    t.nmTitular = QStringLiteral("OUTRO TITULAR");
    EXPECT_TRUE(t.sacadorAvalista());
    EXPECT_EQ(banking::MascaraCnpjCpfTitular(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));

    const QDateTime quando(QDate(2026, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(banking::NomeArquivoBoletos(QStringLiteral("Ótica Central "), quando),
              QStringLiteral("Boletos - Otica Central - 20260305140709"));
    const QString escapa = banking::NomeArquivoBoletos(QStringLiteral("../x\\y"), quando);
    EXPECT_FALSE(escapa.contains(QLatin1Char('/')) || escapa.contains(QLatin1Char('\\'))) << escapa.toStdString();
}

TEST_F(ImpressaoBoleto, LoteRecusaOTituloSemEnderecoEParaNoBoletoRecusado)
{
    // 101 has a payer without collection address; 102 would take the
    // number 103 already holds.
    sql({QStringLiteral("update MOV_FINANCEIRO set ID_PESSOA = 4 where ID_FINANCEIRO = 101"),
         QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '12345670000000043' where ID_FINANCEIRO = 103")});
    std::vector<banking::TituloCobranca> lista = banking::ListaTitulosCobranca(db(), filtro());
    ASSERT_EQ(lista.size(), 4u);  // 103 is numbered already
    lista[3].imprimir = false;    // 104
    // Another workstation opening the form clears the marks meanwhile.
    banking::LimpaMarcasBoleto(db());

    // The refusal while 102 is built ends the run: nothing is printed; 100,
    // built before, keeps its number, and 102 is left without one.
    EXPECT_THROW(banking::GeraBoletosLote(db(), 1, lista), platform::SilentAbort);
    EXPECT_FALSE(lista[1].imprimir);
    ASSERT_GE(Script::shown().size(), 2u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("O Endereço de cobrança do cliente SEM END não foi encontrado.\rO Boleto não será impresso."));
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("IMPORTANTE: O Nosso Número 12345670000000043 já foi utilizado")))
        << Script::shown().back().text.toStdString();
    EXPECT_EQ(le(QStringLiteral("select NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = 100")), QStringLiteral("12345670000000042"));
    for (const char* id : {"102", "104"})
        EXPECT_EQ(le(QStringLiteral("select coalesce(NO_DOC_COBRANCA, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = ") +
                     QLatin1String(id)),
                  QStringLiteral("nulo"))
            << id;

    // The next run takes the next number for 102.
    std::vector<banking::TituloCobranca> denovo = banking::ListaTitulosCobranca(db(), filtro());
    for (banking::TituloCobranca& t : denovo)
        t.imprimir = t.idFinanceiro == 102;
    const banking::LoteBoletos lote = banking::GeraBoletosLote(db(), 1, denovo);
    ASSERT_EQ(lote.titulos.size(), 1u);
    EXPECT_EQ(lote.titulos[0].idFinanceiro, QStringLiteral("102"));
}

// A run that only e-mails sends the boleto of a payer without collection
// address, which a printing run tells and unmarks; the title of an invoiced
// operation takes its invoice number in the instructions either way.
TEST_F(ImpressaoBoleto, EnvioPorEmailSemAsVerificacoesDaImpressao)
{
    sql({QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, NR_NOTA_FISCAL) values (1, 1, 2, 1, '2025-03-01', 41, '123')"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, ID_DOC_DUPLICA1, ID_DOC_DUPLICA2) values (1, 1, 2, 1, '2025-03-01', 40, 41, 41)"),
         QStringLiteral("update MOV_FINANCEIRO set ID_PESSOA = 4, ID_NF_COMERCIO = 40 where ID_FINANCEIRO = 101")});
    const auto so101 = [this] {
        std::vector<banking::TituloCobranca> lista = banking::ListaTitulosCobranca(db(), filtro());
        for (banking::TituloCobranca& t : lista)
            t.imprimir = t.idFinanceiro == 101;
        return lista;
    };
    std::vector<banking::TituloCobranca> impressao = so101();
    EXPECT_TRUE(banking::GeraBoletosLote(db(), 1, impressao).titulos.empty());
    EXPECT_TRUE(le(QStringLiteral("select DS_EDI_INSTRUCOES_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = 101"))
                    .contains(QStringLiteral("NF-e: 123")));
    std::vector<banking::TituloCobranca> email = so101();
    const banking::LoteBoletos lote = banking::GeraBoletosLote(db(), 1, email, false);
    ASSERT_EQ(lote.titulos.size(), 1u);
    EXPECT_EQ(lote.titulos[0].idFinanceiro, QStringLiteral("101"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_FINANCEIRO = 101 and DS_EDI_INSTRUCOES_COBRANCA"
                                " containing 'NF-e: 123'")),
              QStringLiteral("1"));
}

TEST_F(ImpressaoBoleto, FiltroEListaDaOperacao)
{
    banking::FiltroCobranca f = filtro();
    f.idConta = 0;
    EXPECT_THROW(banking::ValidaFiltroCobranca(db(), f), platform::SilentAbort);
    EXPECT_EQ(ultima(), QStringLiteral("Conta para cobrança não informada"));
    sql({QStringLiteral("update CAD_CONTA set ST_IMPRIME_BOLETO = 'B' where ID_CONTA = 2")});
    f.idConta = 2;
    EXPECT_THROW(banking::ValidaFiltroCobranca(db(), f), platform::SilentAbort);
    EXPECT_EQ(ultima(), QStringLiteral("Os Boletos desta Conta para Cobrança serão impressos pelo Banco"));

    sql({QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO, ID_CONTA) values (1, 1, 2, 1, '2025-03-01', 30, 1)"),
         QStringLiteral("insert into MOV_NF_COMERCIO (ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
                         " ID_NF_COMERCIO) values (1, 1, 2, 1, '2025-03-01', 31)"),
         QStringLiteral("update MOV_FINANCEIRO set ID_NF_COMERCIO = 30 where ID_FINANCEIRO in (101, 102)"),
         QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = 'X' where ID_FINANCEIRO = 102")});
    f = filtro();
    f.idNfComercio = 30;
    f.idCliente = 2;
    auto lista = banking::ListaTitulosCobranca(db(), f);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].idFinanceiro, 101);
    EXPECT_EQ(le(QStringLiteral("select ST_IMPRIMIR_BOLETO from MOV_FINANCEIRO where ID_FINANCEIRO = 101")), QStringLiteral("S"));
    f.mostrarImpressos = true;
    EXPECT_EQ(banking::ListaTitulosCobranca(db(), f).size(), 2u);
    EXPECT_TRUE(banking::MarcarMostrarBoletosImpressos(db(), 30));
    EXPECT_FALSE(banking::MarcarMostrarBoletosImpressos(db(), 31));
}

}  // namespace
