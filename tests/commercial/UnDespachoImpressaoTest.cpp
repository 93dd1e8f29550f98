#include "Fixtures.h"

#include "commercial/UnDespachoImpressao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;

namespace {

// Operation types: 30 with an auxiliary model (OS2 main, OR1 auxiliary),
// 31 without one, printing an NF-e model (kind 4). Documents: 1 of type 30
// with its own e-mail, 2 of type 31 for the same recipient.
class DespachoImpressao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (911, 'OS2', 'OS', 99, 99, 1, 1)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (912, 'OR1 ', 'Orçamento', 99, 99, 1, 1)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (913, 'NF19', 'NF-e', 99, 99, 4, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC, "
            "ID_MODELO_DOC_AUX, NM_IMPRESSAO, NM_IMPRESSAO_AUX, TX_INFORMACAO_IMPRESSAO) values (30, 2, 'OS', 'Serviço', "
            "911, 912, 'ORDEM DE SERVIÇO', 'ORÇAMENTO', 'Garantia de 90 dias.')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC, "
            "NM_IMPRESSAO) values (31, 2, 'NE', 'Venda', 913, 'NOTA')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) "
            "values (9001, 2, 'Compras', 'compras@cliente.com.br', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) "
            "values (9002, 2, 'Fiscal', 'nfe@cliente.com.br', 'S')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_FINANCEIRO", "CAD_CONTA", "FIX_MODELO_DUP"});
        fixtures::sql({
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
            "ID_ST_NF, ID_MODELO_DOC, DS_EMAIL, ID_CONTA, DT_EMISSAO) values (1, 1, 30, 2, 2, 911, 'doc@cliente.com.br', 5, '2026-03-05')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
            "ID_ST_NF, ID_MODELO_DOC, DS_EMAIL, DT_EMISSAO) values (2, 1, 31, 2, 2, 913, 'doc@cliente.com.br', '2026-03-05')",
        });
        fixtures::commit();
        Script::clearShown();
        abertas.clear();
        area.clear();
        telasOperacao().abre = [this](const QString& classe, const QVariantMap& p, bool modal) {
            QStringList partes{classe, modal ? QStringLiteral("modal") : QStringLiteral("solta")};
            for (const char* chave : {"copias", "NmImpressao", "iidNfComercio", "iidCliente", "modeloAuxiliar"})
                if (p.contains(QLatin1String(chave)))
                    partes << QLatin1String(chave) + QLatin1Char('=') + p.value(QLatin1String(chave)).toString();
            abertas << partes.join(QLatin1Char(' '));
            return true;
        };
        telasOperacao().areaTransferencia = [this](const QString& t) { area << t; };
    }
    void TearDown() override
    {
        telasOperacao() = {};
        DatabaseSuite::TearDown();
    }

    QStringList abertas;
    QStringList area;
};

TEST_F(DespachoImpressao, AuxiliaryModelOpensTheChooserOnlyWhenNotAnswered)
{
    EXPECT_TRUE(VerificaModeloAuxiliar(1, 30, false));
    // The chooser reads the document's models itself: only the document goes.
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TfrmParRelatorioAuxiliar solta iidNfComercio=1")});
    abertas.clear();
    EXPECT_TRUE(VerificaModeloAuxiliar(1, 30, true));
    EXPECT_FALSE(VerificaModeloAuxiliar(2, 31, false));
    EXPECT_TRUE(abertas.isEmpty());

    EXPECT_EQ(DefineNomeImpressao(30, true), QStringLiteral("ORÇAMENTO"));
    EXPECT_EQ(DefineNomeImpressao(30, false), QStringLiteral("ORDEM DE SERVIÇO"));
}

TEST_F(DespachoImpressao, EmailOnTheClipboardByModelKind)
{
    // An NF-e model: the recipient's NF-e contact, though the document has its own.
    EXPECT_EQ(CopiaEmailDestinatario(2), QStringLiteral("nfe@cliente.com.br"));
    EXPECT_EQ(area, (QStringList{QString(), QStringLiteral("nfe@cliente.com.br")}));
    area.clear();
    EXPECT_EQ(CopiaEmailDestinatario(1), QStringLiteral("doc@cliente.com.br"));
    EXPECT_EQ(area, (QStringList{QString(), QStringLiteral("doc@cliente.com.br")}));
}

TEST_F(DespachoImpressao, LayoutsRunPerCopyOrPrintTheCopies)
{
    struct Caso {
        const char* modelo;
        QStringList esperado;
    } casos[] = {
        {"OS2", {"TfrmImpressaoOS2 modal copias=1 NmImpressao=T", "TfrmImpressaoOS2 modal copias=1 NmImpressao=T",
                 "TfrmImpressaoOS2 modal copias=1 NmImpressao=T"}},
        {"OR1", {"TfrmOrcamento modal copias=3 NmImpressao=T"}},
        {"RT1", {"TfrmRelatorioTecnico modal copias=3 NmImpressao=T"}},
    };
    for (const Caso& c : casos) {
        abertas.clear();
        EXPECT_TRUE(ImprimeModelo(1, QLatin1String(c.modelo), 3, QStringLiteral("T"))) << c.modelo;
        EXPECT_EQ(abertas, c.esperado) << c.modelo;
    }
    // A layout nobody registered prints nothing and says so.
    telasOperacao().abre = [](const QString&, const QVariantMap&, bool) { return false; };
    EXPECT_FALSE(ImprimeModelo(1, QStringLiteral("OR2"), 1, QString()));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("não está disponível")));
}

TEST_F(DespachoImpressao, DuplicataModelByItsNextToLastCharacter)
{
    struct Caso {
        const char* codigo;
        int modelo;  // 0: refused
    } casos[] = {
        // Read with its trailing blanks: a four-character code's digit is its last.
        {"DUP7", 7}, {"DUP70", 7}, {"DUP07", 0}, {"DUP87", 0}, {"DUP9", 0}, {"DX7A", 0}, {"", 0}, {"7", 0}, {"DPX", 0},
    };
    for (const Caso& c : casos) {
        fixtures::sql({"delete from FIX_MODELO_DUP"});
        fixtures::sql(QStringLiteral("insert into FIX_MODELO_DUP (ID_MODELO_DUP, CD_MODELO_DUP) values (1, '%1')")
                          .arg(QLatin1String(c.codigo)));
        fixtures::sql({"update TAB_NAT_OPERACAO set ID_MODELO_DUP = 1 where ID_NAT_OPERACAO = 30"});
        fixtures::commit();
        abertas.clear();
        Script::clearShown();
        if (c.modelo == 0) {
            EXPECT_THROW(ImprimeDuplicatas(1, 30), platform::SilentAbort) << c.codigo;
            ASSERT_EQ(Script::shown().size(), 1u) << c.codigo;
            EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não foi encontrado nenhum modelo de Duplicata"));
            EXPECT_TRUE(abertas.isEmpty()) << c.codigo;
        } else {
            EXPECT_EQ(ImprimeDuplicatas(1, 30), c.modelo) << c.codigo;
            EXPECT_EQ(abertas, QStringList{QStringLiteral("TfrmImpressaoDuplicata07 modal iidNfComercio=1 iidCliente=2")});
        }
    }
}

TEST_F(DespachoImpressao, PendingBankSlipsFollowTheAccount)
{
    fixtures::sql({
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
        "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_TP_PAGTO, ID_SITUACAO_COBRANCA, ID_TP_RATEIO) values "
        "(1, 1, 2, 1, 1, 2, '2026-03-01', '2026-04-01', 100, -2, 1, -1)",
    });
    struct Caso {
        const char* imprime;
        int modeloCobranca;
        bool abre;
    } casos[] = {{"S", 3, true}, {"E", 3, false}, {"S", 0, false}};
    for (const Caso& c : casos) {
        fixtures::sql({"delete from CAD_CONTA"});
        fixtures::sql(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ST_IMPRIME_BOLETO, "
                                     "ID_MODELO_COB_BANCO) values (5, 'Banco', 1, '%1', %2)")
                          .arg(QLatin1String(c.imprime))
                          .arg(c.modeloCobranca));
        fixtures::commit();
        abertas.clear();
        EXPECT_EQ(ImprimeBoletosPendentes(1), c.abre) << c.imprime << c.modeloCobranca;
        EXPECT_EQ(abertas.size(), c.abre ? 1 : 0);
    }
    // A boleto form the firm registers (NF-e kind 15) is offered as well;
    // another form is not.
    fixtures::sql({"update CAD_CONTA set ST_IMPRIME_BOLETO = 'S', ID_MODELO_COB_BANCO = 3",
                   "update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO DA LOJA', -84015)",
                   "update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (32, 'TRANSFERENCIA')"});
    for (const auto& [forma, abre] : {std::pair{31, true}, std::pair{32, false}}) {
        fixtures::sql(QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = %1 where ID_FINANCEIRO = 1").arg(forma));
        fixtures::commit();
        abertas.clear();
        EXPECT_EQ(ImprimeBoletosPendentes(1), abre) << forma;
    }
    fixtures::sql({"delete from MOV_FINANCEIRO where ID_FINANCEIRO = 1", "delete from FIX_TP_PAGTO where ID_TP_PAGTO in (31, 32)"});
    fixtures::commit();
}

TEST_F(DespachoImpressao, SuggestedTextIsAppendedEachTime)
{
    fixtures::sql({"update MOV_NF_COMERCIO set TX_INFORMACAO_IMPRESSAO = 'Obs. ' where ID_NF_COMERCIO = 1"});
    fixtures::commit();
    EXPECT_TRUE(SugereTextoImpressao(1, 30));
    EXPECT_TRUE(SugereTextoImpressao(1, 30));
    EXPECT_EQ(fixtures::le(QStringLiteral("select TX_INFORMACAO_IMPRESSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1")),
              QStringLiteral("Obs. Garantia de 90 dias.Garantia de 90 dias."));
    EXPECT_FALSE(SugereTextoImpressao(1, 31));  // the type has no text
    EXPECT_FALSE(SugereTextoImpressao(0, 30));
}

}  // namespace
