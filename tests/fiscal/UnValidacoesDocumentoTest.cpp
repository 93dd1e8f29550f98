#include "fiscal/UnValidacoesDocumento.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

void sqlValDoc(const QString& s) { testsupport::execute({s}); }

TEST(SerieNFe, NumeroDeZeroANovecentosENoventaENove)
{
    for (const char* boa : {"1", "001", "999", " 0 "})
        EXPECT_TRUE(fiscal::SerieNFeValida(QString::fromLatin1(boa))) << boa;
    for (const char* ruim : {"ABC", "-1", "-5", "1000", ""})
        EXPECT_FALSE(fiscal::SerieNFeValida(QString::fromLatin1(ruim))) << ruim;
}

// Company 1, recipient 2 (a legal person with CNPJ), recipient 3 abroad
// without CNPJ; operation types 70 (active, no fiscal model), 71 (NF-e,
// finality set), 72 (K235), 73 (K230), 74 (sums ICMS). Document 80 of
// type 70 to recipient 2, issued and delivered on 10/03/2025.
class ValidacoesDocumento : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* base[] = {
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('EX', 'EXTERIOR', 3)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'EXTERIOR', 'EX')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NO_CNPJ_CPF, TP_PESSOA) values (2, 'CLIENTE', '11222333000181', 'J')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA) values (3, 'FOREIGN', 'J')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (3, 3, 2, "
            "'00000000', 'STREET', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATIVA) values (70, 2, 'A', 'A', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATIVA, ID_MODELO_DOC_FISCAL, "
            "ID_FINALIDADE_NFE) values (71, 2, 'B', 'B', 'S', 55, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATIVA, ID_TP_REGISTRO_SPED) "
            "values (72, 2, 'C', 'C', 'S', -352)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATIVA, ID_TP_REGISTRO_SPED) "
            "values (73, 2, 'D', 'D', 'S', -351)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATIVA, ST_SOMAR_ICMS) "
            "values (74, 2, 'E', 'E', 'S', 'S')",
        };
        for (const char* c : base)
            sqlValDoc(QString::fromUtf8(c));
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                                 "ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA) values (80, 1, 2, 70, 1, "
                                 "'2025-03-10', '2025-03-10')"));
    }

    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void docValida(const QString& set, int id = 80)
    {
        sqlValDoc(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(set).arg(id));
    }

    // Runs a check: the refusal's text, or "" when it passed; `avisos`
    // gets the messages shown before.
    template <typename F>
    static QString recusaValDoc(F f, QStringList* avisos = nullptr)
    {
        Script::clearShown();
        QString r;
        try {
            f(shared::mainConnection().IBTransaction);
        } catch (const platform::SilentAbort&) {
            r = Script::shown().empty() ? QStringLiteral("(silent)") : Script::shown().back().text;
        }
        if (avisos) {
            avisos->clear();
            for (const auto& m : Script::shown())
                *avisos << m.text;
        }
        return r;
    }
};

TEST_F(ValidacoesDocumento, Datas)
{
    const QDate hoje(2025, 3, 10);
    struct Caso {
        const char* nome;
        const char* set;
        bool xml;
        QString recusa;
        QStringList avisos;
    };
    const QString anterior = QStringLiteral("A data da Entrada/Saída não pode ser menor que a data de emissão");
    const Caso casos[] = {
        {"hoje", "DT_EMISSAO = '2025-03-10', DT_SAIDA_ENTRADA = '2025-03-10'", false, QString(), {}},
        {"ontem", "DT_EMISSAO = '2025-03-09', DT_SAIDA_ENTRADA = '2025-03-09'", false, QString(),
         {QStringLiteral("A data de emissão é 1 dia(s) antes da data atual")}},
        {"ontem importada", "DT_EMISSAO = '2025-03-09', DT_SAIDA_ENTRADA = '2025-03-09'", true, QString(), {}},
        {"saída depois", "DT_EMISSAO = '2025-03-10', DT_SAIDA_ENTRADA = '2025-03-12'", false, QString(),
         {QStringLiteral("A data de Entrada/Saída é 2 dia(s) após a data de emissão")}},
        {"saída vazia", "DT_EMISSAO = '2025-03-10', DT_SAIDA_ENTRADA = null", false, anterior, {anterior}},
        {"futura", "DT_EMISSAO = '2025-03-11', DT_SAIDA_ENTRADA = '2025-03-11'", false,
         QStringLiteral("Não permite data de emissão futura"), {QStringLiteral("Não permite data de emissão futura")}},
    };
    for (const Caso& c : casos) {
        docValida(QString::fromLatin1(c.set));
        QString retorno;
        fiscal::DecisoesCalculo d;
        QStringList avisos;
        EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaDatas(tr, 80, hoje, c.xml, d, retorno); }, &avisos), c.recusa)
            << c.nome;
        EXPECT_EQ(avisos, c.avisos) << c.nome;
        EXPECT_EQ(retorno.isEmpty(), c.recusa.isEmpty()) << c.nome;
    }
}

TEST_F(ValidacoesDocumento, PlacaEEmpresaSimplesComIPI)
{
    struct Caso {
        const char* set;
        bool exige, valida;
    };
    const Caso casos[] = {
        {"DS_PLACA_VEICULO = 'ABC1234', DS_UF_PLACA = null", true, false},
        {"DS_PLACA_VEICULO = 'ABC1234', DS_UF_PLACA = 'XX'", false, true},
        {"DS_PLACA_VEICULO = 'ABC1234', DS_UF_PLACA = 'SP'", false, false},
        {"DS_PLACA_VEICULO = null, DS_UF_PLACA = null", false, false},
    };
    auto& tr = shared::mainConnection().IBTransaction;
    for (const Caso& c : casos) {
        docValida(QString::fromLatin1(c.set));
        EXPECT_EQ(fiscal::ExigeUFPlaca(tr, 80), c.exige) << c.set;
        EXPECT_EQ(fiscal::ValidaUFPlaca(tr, 80), c.valida) << c.set;
    }
    EXPECT_TRUE(fiscal::VerificaEmpresaSimplesIPI(tr, 80));
    for (int regime : {-158, -159}) {
        sqlValDoc(QStringLiteral("update CAD_PESSOA set ID_REGIME_TRIBUTARIO = %1, CT_TRIBUTACAO_IPI = 'S' where ID_PESSOA = 1")
                      .arg(regime));
        EXPECT_FALSE(fiscal::VerificaEmpresaSimplesIPI(tr, 80)) << regime;
    }
}

TEST_F(ValidacoesDocumento, NaturezaDoDocumento)
{
    struct Caso {
        const char* nome;
        const char* set;
        const char* natureza;  // an update of the type, or empty
        QString recusa;
    };
    // The refusal says where the series is typed.
    const QString kSerieForaDaFaixa = QStringLiteral(
        "A Série deve estar na faixa de 0 a 999. A série vem da Natureza de Operação (Comércio > Tabelas Auxiliares > "
        "Naturezas de Operação, aba 4. Opções para Impressão, com \"Usar Documento Próprio\" marcado).");
    const Caso casos[] = {
        {"passa", "", "", QString()},
        {"inativa", "", "ST_ATIVA = 'N'",
         QStringLiteral("Este documento não pode ser calculado pois a Natureza de Operação está inativa.")},
        {"NF-e série 001", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = '001'", "", QString()},
        {"NF-e série ABC", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = 'ABC'", "",
         kSerieForaDaFaixa},
        {"NF-e série -1", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = '-1'", "",
         kSerieForaDaFaixa},
        {"sem NF-e a série não conta", "DS_SERIE_NF = 'ABC'", "", QString()},
        {"sem finalidade", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = '1'", "ID_FINALIDADE_NFE = 0",
         QStringLiteral("Informe a finalidade de emissão da NFe na natureza de operação.")},
        {"comissão sem vendedor", "", "ST_COMISSAO = 'S'",
         QStringLiteral("Esta Natureza de Operação irá gerar comissão de venda. Informe o vendedor e os demais"
                        " comissionados, se houverem.")},
        {"sem CNPJ", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = '1', ID_DESTINATARIO_REMETENTE = 1", "",
         QStringLiteral("Informe o CNPJ/CPF do Remetente/Destinatário")},
        {"exterior sem CNPJ", "ID_NAT_OPERACAO = 71, DS_SERIE_NF = '1', ID_DESTINATARIO_REMETENTE = 3", "", QString()},
        {"K235 sem origem", "ID_NAT_OPERACAO = 72", "", QString()},
        {"K235 de origem não K230", "ID_NAT_OPERACAO = 72, ID_NF_COMERCIO_ORIGEM = 81", "",
         QStringLiteral("O documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ) deve ser gerado a partir"
                        " do documento para o registro dos Itens Produzidos ( K230 do Sped Fiscal ), e este documento não"
                        " foi gerado desta forma.")},
        {"K235 de data diferente", "ID_NAT_OPERACAO = 72, ID_NF_COMERCIO_ORIGEM = 82", "",
         QStringLiteral("O documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ) deve ter a mesma Data"
                        " de Saída do documento de origem para o registro dos Itens Produzidos ( K230 do Sped Fiscal ).")},
        {"K235 de origem certa", "ID_NAT_OPERACAO = 72, ID_NF_COMERCIO_ORIGEM = 83", "", QString()},
    };
    sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
                                 "ID_NAT_OPERACAO, DT_SAIDA_ENTRADA) values (81, 1, 2, 1, '2025-03-10', 70, '2025-03-10')"));
    sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
                                 "ID_NAT_OPERACAO, DT_SAIDA_ENTRADA) values (82, 1, 2, 1, '2025-03-09', 73, '2025-03-09')"));
    sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
                                 "ID_NAT_OPERACAO, DT_SAIDA_ENTRADA) values (83, 1, 2, 1, '2025-03-10', 73, '2025-03-10')"));
    sqlValDoc(QStringLiteral("update CAD_PESSOA set NM_PESSOA = 'N' where ID_PESSOA = 1"));
    for (const Caso& c : casos) {
        docValida(QStringLiteral("ID_NAT_OPERACAO = 70, DS_SERIE_NF = null, ID_DESTINATARIO_REMETENTE = 2,"
                                 " ID_NF_COMERCIO_ORIGEM = null"));
        sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ST_ATIVA = 'S', ST_COMISSAO = null, ID_FINALIDADE_NFE = 1"
                                 " where ID_NAT_OPERACAO in (70, 71)"));
        if (*c.set)
            docValida(QString::fromLatin1(c.set));
        if (*c.natureza)
            sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set %1 where ID_NAT_OPERACAO in (70, 71)")
                          .arg(QLatin1String(c.natureza)));
        fiscal::DecisoesCalculo d;
        EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaNaturezaDocumento(tr, 80, d); }), c.recusa) << c.nome;
    }
}

TEST_F(ValidacoesDocumento, NomeCurtoEProdutoNaoIdentificado)
{
    fiscal::DecisoesCalculo d;
    docValida(QStringLiteral("ID_DESTINATARIO_REMETENTE = 1"));
    sqlValDoc(QStringLiteral("update CAD_PESSOA set NM_PESSOA = 'N' where ID_PESSOA = 1"));
    EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaNaturezaDocumento(tr, 80, d); }),
              QStringLiteral("Informe o Nome do Remetente/Destinatário"));

    docValida(QStringLiteral("ID_DESTINATARIO_REMETENTE = 2, ID_NAT_OPERACAO = 74"));
    sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                             "PO_COMISSAO) values (1, 80, -99, 'X', 0)"));
    Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaNaturezaDocumento(tr, 80, d); }),
              QStringLiteral("Existem alguns produto não identificados (Código Interno -99) neste documento e isso poderá"
                             " afetar o estoque e os tributos deste item. Continuar mesmo assim?"));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaNaturezaDocumento(tr, 80, d); }), QString());
}

TEST_F(ValidacoesDocumento, NFeRetroativaProtocoladaEComplementar)
{
    const QDate hoje(2025, 3, 11);
    const QString retroativa = QStringLiteral("Não permite a emissão de NF-e com data retroativa");
    sqlValDoc(QStringLiteral("update TAB_PARAMETRO set ST_PERMITIR_NF_DATA_RETROATIVA = 'N' where ID_PARAMETRO = 1"));
    auto retro = [&](auto& tr) { fiscal::ValidaNFeDataRetroativa(tr, 80, hoje); };
    // Without its NF-e row nothing is checked.
    sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DOC = 50 where ID_NAT_OPERACAO = 70"));
    EXPECT_EQ(recusaValDoc(retro), QString());
    sqlValDoc(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (1, 80)"));
    EXPECT_EQ(recusaValDoc(retro), retroativa);
    sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DOC = 51 where ID_NAT_OPERACAO = 70"));
    EXPECT_EQ(recusaValDoc(retro), QString());
    // The NF-e print model a new database installs has a key of its own.
    sqlValDoc(QStringLiteral("update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, "
                             "QT_MAX_PARCELA, ID_TP_DOCUMENTO) values (51, 'NFE55', 'NF-E', 990, 120, 1) matching (ID_MODELO_DOC)"));
    EXPECT_EQ(recusaValDoc(retro), retroativa);
    sqlValDoc(QStringLiteral("update FIX_MODELO_DOC set CD_MODELO_DOC = 'OUT51' where ID_MODELO_DOC = 51"));
    EXPECT_EQ(recusaValDoc(retro), QString());
    sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DOC = 50 where ID_NAT_OPERACAO = 70"));
    sqlValDoc(QStringLiteral("update MOV_NFE set NO_PROTOCOLO_NFE = '135250000000001' where ID_NFE = 1"));
    EXPECT_EQ(recusaValDoc(retro), QString());

    // Protocolled with its key, on a type that prints the NF-e: locked.
    auto protocolada = [](auto& tr) { fiscal::VerificaNFeProtocolada(tr, 80); };
    docValida(QStringLiteral("ID_NAT_OPERACAO = 71"));
    sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ST_IMPRIME_NOTA = 'S' where ID_NAT_OPERACAO = 71"));
    EXPECT_EQ(recusaValDoc(protocolada), QString());
    sqlValDoc(QStringLiteral("update MOV_NFE set CD_CHAVE_ACESSO_NFE = '35250311222333000181550010000000011000000010'"));
    EXPECT_EQ(recusaValDoc(protocolada),
              QStringLiteral("Esta NF-e já foi protocolada na Receita Estadual / Federal e não pode mais ser alterada."));

    auto complementar = [](auto& tr) { fiscal::ValidaNFeComplementar(tr, 80); };
    EXPECT_EQ(recusaValDoc(complementar), QString());
    sqlValDoc(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO) values (1, 80)"));
    EXPECT_EQ(recusaValDoc(complementar), QStringLiteral("A NF-e Complementar não aceita serviços. Exclua os serviços desta NF."));
}

}  // namespace

namespace {

// The print of a storage-model document needs its storage lines; other
// models are not asked for them, and the model the auxiliary window chose
// counts over the type's.
TEST_F(ValidacoesDocumento, ImpressaoDoModeloDeArmazenagemExigeOsDetalhes)
{
    const QDate hoje(2025, 3, 10);
    const QString semDetalhes = QStringLiteral(
        "Este documento não será impresso pois não existem os detalhes de armazenagem necessários de cada produto.");
    sqlValDoc(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, "
                             "QT_MAX_PARCELA, ID_TP_DOCUMENTO) values (96, 'RM6 ', 'ARMAZENAGEM', 99, 9, 1)"));
    sqlValDoc(QStringLiteral("insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, "
                             "QT_MAX_PARCELA, ID_TP_DOCUMENTO) values (97, 'PD2', 'PEDIDO', 99, 9, 1)"));
    // Storage 5 is the document's own, 6 its counterpart's.
    sqlValDoc(QStringLiteral("insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO) values (5, 80, 1)"));
    sqlValDoc(QStringLiteral("insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO) values (6, 80, 2)"));
    struct Caso {
        const char* nome;
        int modeloTipo;
        const char* auxiliar;
        int armazenagem;  // of the line, 0 for none
        QString recusa;
    };
    const Caso casos[] = {
        {"storage model without lines", 96, "", 0, semDetalhes},
        {"storage model with lines", 96, "", 5, QString()},
        {"storage model with the counterpart's lines only", 96, "", 6, semDetalhes},
        {"other model without lines", 97, "", 0, QString()},
        {"auxiliary storage model", 97, "RM6", 0, semDetalhes},
        {"auxiliary other model", 96, "PD2", 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DOC = %1 where ID_NAT_OPERACAO = 70").arg(c.modeloTipo));
        sqlValDoc(QStringLiteral("delete from MOV_ARMAZENA_PRO"));
        if (c.armazenagem)
            sqlValDoc(QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA) values (1, %1)").arg(c.armazenagem));
        EXPECT_EQ(recusaValDoc([&](auto& tr) {
                      fiscal::ValidaImpressaoDocumento(tr, 80, QString::fromLatin1(c.auxiliar), hoje);
                  }),
                  c.recusa);
    }
    // The retroactive NF-e is checked after it.
    sqlValDoc(QStringLiteral("update TAB_PARAMETRO set ST_PERMITIR_NF_DATA_RETROATIVA = 'N' where ID_PARAMETRO = 1"));
    sqlValDoc(QStringLiteral("update TAB_NAT_OPERACAO set ID_MODELO_DOC = 50 where ID_NAT_OPERACAO = 70"));
    sqlValDoc(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (1, 80)"));
    EXPECT_EQ(recusaValDoc([&](auto& tr) { fiscal::ValidaImpressaoDocumento(tr, 80, QString(), hoje.addDays(1)); }),
              QStringLiteral("Não permite a emissão de NF-e com data retroativa"));
}

}  // namespace
