#include "fiscal/UnDadosDocumentoFiscal.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

TEST(ChaveNFeESuframa, TamanhosEDigitos)
{
    const QString digitos43 = QString(43, QLatin1Char('3'));
    EXPECT_TRUE(fiscal::ChaveAcessoNFeValida(digitos43 + QLatin1Char('5')));
    EXPECT_FALSE(fiscal::ChaveAcessoNFeValida(digitos43));
    EXPECT_FALSE(fiscal::ChaveAcessoNFeValida(digitos43 + QLatin1Char('A')));
    for (const char* bom : {"", "12345678", "123456789"})
        EXPECT_TRUE(fiscal::RegistroSuframaValido(QString::fromLatin1(bom))) << bom;
    for (const char* ruim : {"1234567", "1234567890"})
        EXPECT_FALSE(fiscal::RegistroSuframaValido(QString::fromLatin1(ruim))) << ruim;
}

void sqlDadosFiscais(const QString& s) { testsupport::execute({s}); }

// Company 1 (regime -158, NFS-e issuer, billed in SP); client 2 (legal
// person billed in city 1, country with its code, e-mail for documents
// "x@y"); payment type 61 with its NF-e code. Types 100 (NF-e sale, export
// CFOP 7101) and 101 (NFS-e). Document 110 of type 100.
class DadosDocumentoFiscal : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* base[] = {
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, TP_PESSOA, ID_REGIME_TRIBUTARIO, ST_EMITENTE_NFSE) "
            "values (1, 'NOSSA', 'S', 'J', -158, 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, ID_REGIME_TRIBUTARIO_FEDERAL) values (2, 'CLIENTE', 'J', 1)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA) "
            "values (11, 1, 1, '13000000', 'RUA A', 'CENTRO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA) "
            "values (21, 2, 1, '13000000', 'RUA B', 'CENTRO', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) "
            "values (1, 2, 'NFE', 'x@y', 'S')",
            "delete from FIX_TP_PAGTO where ID_TP_PAGTO = 61",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (61, 'DINHEIRO', -84001)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, "
            "ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, NM_CFOP, ID_INDIC_PRES_COMPRADOR, CD_CFOP) "
            "values (100, 'X', 'EXPORTACAO', 55, 2, 'S', 'S', 'EXPORTACAO', 1, '7101')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE) "
            "values (101, 'S', 'SERVICO', 99, 2)",
            "update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '/nfse' where ID_PARAMETRO = 1",
        };
        for (const char* c : base)
            sqlDadosFiscais(QString::fromUtf8(c));
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        sqlDadosFiscais(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                                       "ID_NAT_OPERACAO, ID_ST_NF, ID_TP_PAGTO, ID_END_FATURAMENTO, ID_TP_MOV_ESTOQUE, "
                                       "DS_LOCAL_EMBARQUE, SG_ESTADO_EMBARQUE, DT_EMISSAO) values (110, 1, 2, 100, 1, 61, 21, 2, "
                                       "'PORTO', 'SP', '2025-03-10')"));
    }

    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // The messages shown; the last one is the refusal when `abortou`.
    static QStringList validaDados(bool xml, bool* abortou)
    {
        Script::clearShown();
        fiscal::DecisoesCalculo d;
        *abortou = false;
        try {
            fiscal::ValidaDadosDocumentoFiscal(shared::mainConnection().IBTransaction, 110, xml, QDate(2025, 3, 10), d);
        } catch (const platform::SilentAbort&) {
            *abortou = true;
        }
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }
};

TEST_F(DadosDocumentoFiscal, NFeDeExportacaoEEmail)
{
    bool abortou = false;
    // "x@y" passes the characters but not the address check.
    EXPECT_EQ(validaDados(false, &abortou),
              QStringList{QStringLiteral("Corrigir, pois o e-mail p/ NF-e deste Remetente / Destinatário não é válido.")});
    EXPECT_TRUE(abortou);
    // An imported document skips the e-mail checks.
    EXPECT_EQ(validaDados(true, &abortou), QStringList());
    EXPECT_FALSE(abortou);
    // Export without its boarding place.
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set DS_LOCAL_EMBARQUE = ' ' where ID_NF_COMERCIO = 110"));
    EXPECT_EQ(validaDados(true, &abortou),
              QStringList{QStringLiteral("Informe os dados da Exportação na aba de Dados Adicionais.")});
    EXPECT_TRUE(abortou);
    // A bad SUFRAMA registration comes before.
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set NO_REG_SUFRAMA = '1234567' where ID_PESSOA = 2"));
    EXPECT_EQ(validaDados(true, &abortou),
              QStringList{QStringLiteral("O Nº Registro SUFRAMA do Remetente / Destinatário é inválido.")});
}

// A company whose federal regime is set but not its NF-e regime is told
// which field of which tab to fill.
TEST_F(DadosDocumentoFiscal, RegimeDaNossaEmpresaNomeiaOCampoEAAba)
{
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set ID_REGIME_TRIBUTARIO = null, ID_REGIME_TRIBUTARIO_FEDERAL = 1"
                                   " where ID_PESSOA = 1"));
    bool abortou = false;
    EXPECT_EQ(validaDados(true, &abortou),
              QStringList{QStringLiteral("Informe o Regime Tributário da Nossa Zodurad: Pessoas, aba \"(3E) Nossa empresa\","
                                         " \"Opções para NF-e (Comércio)\", campo \"Regime Tributário\".")});
    EXPECT_TRUE(abortou);
}

TEST_F(DadosDocumentoFiscal, NFSeExigeRetencaoDaCidadeDoClienteJuridico)
{
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 101 where ID_NF_COMERCIO = 110"));
    sqlDadosFiscais(QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'cliente@exemplo.com.br' where ID_CONTATO_PESSOA = 1"));
    sqlDadosFiscais(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (1, 110)"));
    bool abortou = false;
    EXPECT_EQ(validaDados(false, &abortou),
              QStringList{QStringLiteral("Não foi informada a Alíquota de Retenção do ISS da cidade CAMPINAS. Informe-a no cadastro"
                                         " de Cidades, campo \"Retenção do ISS\" (0 quando o ISS não é retido nesta cidade).")});
    EXPECT_TRUE(abortou);
    // A private client does not need it.
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'F' where ID_PESSOA = 2"));
    EXPECT_EQ(validaDados(false, &abortou), QStringList());
    EXPECT_FALSE(abortou);
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'J' where ID_PESSOA = 2"));
    sqlDadosFiscais(QStringLiteral("update TAB_CIDADE set PO_RETENCAO_ISS = 2 where ID_CIDADE = 1"));
    EXPECT_EQ(validaDados(false, &abortou), QStringList());
}

// The NFS-e's other information: observations, then the fiscal message
// and the delivery address, then the link; above 255 characters it tells
// what to cut and answers nothing.
TEST_F(DadosDocumentoFiscal, InformacoesDaNFSe)
{
    auto& tr = shared::mainConnection().IBTransaction;
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = 'Pedido 12', TX_MSG_FISCO = 'ISS retido',"
                                   " ID_END_ENTREGA = 21 where ID_NF_COMERCIO = 110"));
    sqlDadosFiscais(QStringLiteral("insert into MOV_NFSE (ID_NFSE, ID_NF_COMERCIO, DS_LINK_NFSE) values (1, 110, 'https://nfse/1')"));
    EXPECT_EQ(fiscal::MontarInformacoesNFSe(tr, 110),
              QStringLiteral("Pedido 12; Dados Adic.: ISS retido Entrega: RUA B, CENTRO, CAMPINAS, SP; Link:https://nfse/1"));
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = null, TX_MSG_FISCO = null, ID_END_ENTREGA = null"
                                   " where ID_NF_COMERCIO = 110"));
    sqlDadosFiscais(QStringLiteral("delete from MOV_NFSE"));
    EXPECT_EQ(fiscal::MontarInformacoesNFSe(tr, 110), QStringLiteral("; Link:"));
    EXPECT_TRUE(Script::shown().empty());

    // 255 characters pass; one more is told.
    const QString obs248(248, QLatin1Char('A'));
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = '%1' where ID_NF_COMERCIO = 110").arg(obs248));
    EXPECT_EQ(fiscal::MontarInformacoesNFSe(tr, 110).size(), 255);
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = '%1B' where ID_NF_COMERCIO = 110").arg(obs248));
    Script::clearShown();
    EXPECT_TRUE(fiscal::MontarInformacoesNFSe(tr, 110).isEmpty());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Esta NFS-e não poderá ser impressa. O campo de Outras Informações da NFS-e ultrapassou o limite"
                             " de 255 caracteres. Altere o texto de Informações Adicionais na aba 1 reduzindo 1 caracteres"
                             " e tente novamente."));
}

// A company billed in city 4100400 cannot calculate an NFS-e whose other
// information does not fit; elsewhere the text is not asked for.
TEST_F(DadosDocumentoFiscal, NFSeDaCidadeQueLimitaAsInformacoes)
{
    sqlDadosFiscais(QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'ALMIRANTE',"
                                   " 'SP', 4100400)"));
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 101, TX_OBS_NF = '%1' where ID_NF_COMERCIO = 110")
                        .arg(QString(300, QLatin1Char('A'))));
    sqlDadosFiscais(QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'cliente@exemplo.com.br' where ID_CONTATO_PESSOA = 1"));
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'F' where ID_PESSOA = 2"));
    sqlDadosFiscais(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (1, 110)"));
    bool abortou = false;
    EXPECT_EQ(validaDados(false, &abortou), QStringList());
    EXPECT_FALSE(abortou);
    sqlDadosFiscais(QStringLiteral("update CAD_END_PESSOA set ID_CIDADE = 2 where ID_END_PESSOA = 11"));
    const QStringList mostradas = validaDados(false, &abortou);
    EXPECT_TRUE(abortou);
    ASSERT_EQ(mostradas.size(), 1) << mostradas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mostradas[0].startsWith(QStringLiteral("Esta NFS-e não poderá ser impressa."))) << mostradas[0].toStdString();
    EXPECT_TRUE(mostradas[0].contains(QStringLiteral("reduzindo 52 caracteres"))) << mostradas[0].toStdString();
}

// An NFS-e calculated with no NFS-e folder in the settings: the refusal
// says how to reach the settings while every menu is locked by the open
// operation.
TEST_F(DadosDocumentoFiscal, NFSeSemPastaDizComoChegarAsConfiguracoes)
{
    sqlDadosFiscais(QStringLiteral("update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 101 where ID_NF_COMERCIO = 110"));
    sqlDadosFiscais(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (1, 110)"));
    sqlDadosFiscais(QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'F' where ID_PESSOA = 2"));
    sqlDadosFiscais(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = null where ID_PARAMETRO = 1"));
    bool abortou = false;
    const QStringList mostradas = validaDados(false, &abortou);
    EXPECT_TRUE(abortou);
    ASSERT_EQ(mostradas.size(), 1) << mostradas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mostradas[0], QStringLiteral("Faltou informar a Pasta para Controle de NFS-e nas Configurações Gerais.\rOs menus ficam "
                                           "bloqueados com a operação aberta: feche a operação e abra Arquivo > Configurações Gerais."))
        << mostradas[0].toStdString();
}

}  // namespace

