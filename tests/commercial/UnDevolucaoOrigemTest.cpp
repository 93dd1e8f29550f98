#include "Fixtures.h"

#include "commercial/UnCancelarDocumento.h"
#include "commercial/UnDevolucaoOrigem.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;

namespace {

// Type 70 (sale, phases 90 returned, 91 unmarked, 92 origin returned); the
// sellers 11 to 17.
class DevolucaoOrigem : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (1, '1', 'Nossa')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
            "ST_COMISSAO_PAGAR) values (70, 2, 'V', 'Venda', 'S')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (90, 'DEVOLVIDO')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (91, 'NORMAL')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (92, 'ORIGEM')",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
            "ID_SITUACAO_ORCAMENTO) values (11, 70, -149, 90)",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
            "ID_SITUACAO_ORCAMENTO) values (12, 70, -150, 91)",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
            "ID_SITUACAO_ORCAMENTO) values (13, 70, -156, 92)",
        });
        for (int v = 11; v <= 17; ++v)
            fixtures::sql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values "
                                         "(%1, '%1', 'Vendedor %1', 'VEND%1')")
                              .arg(v));
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_COMISSAO", "MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "TAB_TAREFA", "MOV_NF_COMERCIO"});
        fixtures::commit();
        shared::setLogUserSource([] { return 7; });
        Script::clearShown();
    }

    static void documento(int id, int situacao, const QString& extra = {})
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, "
                                     "NR_NOTA_FISCAL, ID_MODELO_DOC_FISCAL) values (%1, 1, 70, 1, %2, 2, '2026-03-05', 'A', "
                                     "%3, 1)")
                          .arg(id)
                          .arg(situacao)
                          .arg(100 + id));
        if (!extra.isEmpty())
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(extra).arg(id));
    }
    static QString le(const QString& sql) { return fixtures::le(sql); }
    static QStringList mensagens()
    {
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }
};

TEST_F(DevolucaoOrigem, MarkingAndUnmarkingMoveThePhasesAndLog)
{
    documento(1, 3);
    documento(2, 3, QStringLiteral("ID_NF_COMERCIO_ORIGEM = 1, ST_CALC_COMISSAO = 'N'"));
    fixtures::sql({"insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                   "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_TP_PAGTO, ID_SITUACAO_COBRANCA, ID_TP_RATEIO) "
                   "values (1, 2, 1, 1, 1, 2, '2026-03-05', '2026-04-05', 100, 1, 1, -1)"});
    fixtures::commit();

    EXPECT_EQ(MarcaDevolucao(2, true, 7), QStringLiteral("90"));
    EXPECT_EQ(le(QStringLiteral("select ST_DEVOLVIDO || ST_CALC_COMISSAO || ID_SITUACAO_ORCAMENTO || '/' || ID_ST_NF "
                                "from MOV_NF_COMERCIO where ID_NF_COMERCIO = 2")),
              QStringLiteral("SS90/3"));
    EXPECT_EQ(le(QStringLiteral("select ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1")), "92");
    EXPECT_EQ(le(QStringLiteral("select ST_CALC_COMISSAO from MOV_FINANCEIRO")), "S");
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 6 and ID_LOG_REGISTRO = 2")),
              "1");

    // The return-mode cancellation writes the open installment off and
    // keeps the situation.
    bool cancelar = true;
    CancelarDocumento(2, kObservacaoDevolucao, true, cancelar, 7);
    EXPECT_EQ(le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 2")), "3");
    EXPECT_NE(le(QStringLiteral("select DT_BAIXA from MOV_FINANCEIRO")), "null");

    // Unmarking: phase -150, event 7, nothing written off is restored.
    EXPECT_EQ(MarcaDevolucao(2, false, 7), QStringLiteral("91"));
    EXPECT_EQ(le(QStringLiteral("select ST_DEVOLVIDO || ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 2")),
              QStringLiteral("N91"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 7")), "1");
    EXPECT_NE(le(QStringLiteral("select DT_BAIXA from MOV_FINANCEIRO")), "null");
}

TEST_F(DevolucaoOrigem, TheOriginReferenceIsSeriesAndDigits)
{
    struct {
        const char* texto;
        const char* serie;
        const char* numero;
        bool valida;
    } casos[] = {
        {"A 104", "A", "104", true},
        {"1 77", "1", "77", true},
        {"A 10 4", "A", "10 4", false},
        {"A 1 or 1=1", "A", "1 or 1=1", false},
        {"A", "A", "", false},
        {"A x9", "A", "x9", false},
    };
    for (const auto& c : casos) {
        const ReferenciaOrigem r = LeReferenciaOrigem(QString::fromLatin1(c.texto));
        EXPECT_EQ(r.serie, QString::fromLatin1(c.serie)) << c.texto;
        EXPECT_EQ(r.numero, QString::fromLatin1(c.numero)) << c.texto;
        EXPECT_EQ(r.valida, c.valida) << c.texto;
    }
}

// Origin 1 (A 101 of 05/03/2026, base 2,000.00, sellers 12 and 11 in slots
// 1 and 2); copy 2 with base 1,000.00 naming it.
TEST_F(DevolucaoOrigem, CommissionsReachTheOriginSlots)
{
    documento(1, 3, QStringLiteral("VL_PRODUTOS = 2100, VL_DESCONTO = 100, ID_VENDEDOR = 12, PO_COMISSAO = 1, "
                                   "ID_VENDEDOR2 = 11, PO_COMISSAO2 = 3"));
    documento(2, 3, QStringLiteral("VL_PRODUTOS = 1000, VL_DESCONTO = 0, DS_NOSSO_PEDIDO = 'A 101', "
                                   "DT_DOC_ORIGEM = '2026-03-05', ID_VENDEDOR = 11, PO_COMISSAO = 5, ID_VENDEDOR2 = 13, "
                                   "PO_COMISSAO2 = 10, ID_VENDEDOR3 = 0"));
    fixtures::sql({"insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (1, 1)"});
    fixtures::commit();

    IncluiComissaoDocumentoOrigem(2, 7);
    // Seller 11 found in slot 2: 5 % of 1,000.00 over 2,000.00 is 2.50 there;
    // seller 13 takes the free slot 3 with 10 % of 1,000.00 = 5.00 and its flags.
    EXPECT_EQ(le(QStringLiteral("select ID_VENDEDOR || '/' || PO_COMISSAO || '/' || ID_VENDEDOR2 || '/' || PO_COMISSAO2 "
                                "|| '/' || ID_VENDEDOR3 || '/' || PO_COMISSAO3 || '/' || ST_COMISSAO_AD3 || "
                                "ST_CREDITO_FAT3 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1")),
              QStringLiteral("12/1.00/11/2.50/13/5.00/SS"));
    // The printed origin's commissions are rebuilt.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO")), "0");
    EXPECT_EQ(mensagens(),
              (QStringList{QStringLiteral("Já existe uma comissão para VEND11 no documento de origem. A comissão será "
                                          "recalculada considerando apenas este documento."),
                           QStringLiteral("As Comissões deste documento foram incluídas no documento de origem indicado "
                                          "em Nossa Ref.")}));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 4")), "1");
}

TEST_F(DevolucaoOrigem, AFullOriginTakesNoOneAndAMissingOneIsTold)
{
    documento(1, 2, QStringLiteral("VL_PRODUTOS = 2000, ID_VENDEDOR = 11, ID_VENDEDOR2 = 12, ID_VENDEDOR3 = 13, "
                                   "ID_VENDEDOR4 = 14, ID_VENDEDOR5 = 15, PO_COMISSAO = 1"));
    documento(2, 3, QStringLiteral("VL_PRODUTOS = 1000, DS_NOSSO_PEDIDO = 'A 101', DT_DOC_ORIGEM = '2026-03-05', "
                                   "ID_VENDEDOR = 16, PO_COMISSAO = 5, ID_VENDEDOR4 = 17, PO_COMISSAO4 = 2"));
    documento(3, 3, QStringLiteral("VL_PRODUTOS = 1000, DS_NOSSO_PEDIDO = 'A 101 or 1=1', DT_DOC_ORIGEM = '2026-03-05', "
                                   "ID_VENDEDOR = 16, PO_COMISSAO = 5"));
    fixtures::commit();
    const QString antes = le(QStringLiteral("select ID_VENDEDOR || PO_COMISSAO || ID_VENDEDOR5 || coalesce(PO_COMISSAO5, "
                                            "'-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1"));

    IncluiComissaoDocumentoOrigem(2, 7);
    const QString cheio = QStringLiteral("Todos os comissionados do documento de origem já foram preenchidos. Não será "
                                         "calculada a comissão para ");
    EXPECT_EQ(mensagens(), (QStringList{cheio + QStringLiteral("VEND16."), cheio + QStringLiteral("VEND17."),
                                        QStringLiteral("As Comissões deste documento foram incluídas no documento de "
                                                       "origem indicado em Nossa Ref.")}));

    Script::clearShown();
    IncluiComissaoDocumentoOrigem(3, 7);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi encontrado o documento de origem para a geração da comissão.")});
    EXPECT_EQ(le(QStringLiteral("select ID_VENDEDOR || PO_COMISSAO || ID_VENDEDOR5 || coalesce(PO_COMISSAO5, '-') from "
                                "MOV_NF_COMERCIO where ID_NF_COMERCIO = 1")),
              antes);
}

TEST_F(DevolucaoOrigem, TheOriginKeepsItsCopy)
{
    fixtures::sql({"update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = 70 where ID_NAT_OPERACAO = 70"});
    documento(1, 3);
    documento(2, 3, QStringLiteral("ID_DOC_ORIGEM = 1"));
    documento(3, 3, QStringLiteral("ID_DOC_ORIGEM = 1"));
    fixtures::commit();
    VinculaCopiaOrigem(1, 2);
    VinculaCopiaOrigem(1, 3);  // the first slot is taken: it stays
    EXPECT_EQ(le(QStringLiteral("select ID_DOC_DUPLICA1 || '/' || coalesce(ID_DOC_DUPLICA2, 0) from MOV_NF_COMERCIO "
                                "where ID_NF_COMERCIO = 1")),
              QStringLiteral("2/0"));
    fixtures::sql({"update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = null where ID_NAT_OPERACAO = 70"});
    fixtures::commit();
}

}  // namespace
