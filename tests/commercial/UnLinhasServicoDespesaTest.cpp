#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnLinhasServicoDespesa.h"
#include "commercial/UnRegrasOperacao.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

// Document 1 (open) of company 1 for client 2, type 1 (a model taking two
// services, paying commission); service "S1" 25.00 with 3 % commission;
// the client's own service is S1 described "MANUTENCAO DO CLIENTE".
class LinhasServicoDespesa : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO",
                         "TAB_SERVICO", "TAB_NAT_OPERACAO", "FIX_MODELO_DOC", "CAD_PESSOA"});
        fixtures::sql({
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " QT_MAX_SERVICO, ID_TP_DOCUMENTO) values (1, 'NF', 'NF', 990, 10, 2, 1)",
            "insert into TAB_NAT_OPERACAO (ID_TP_MOV_ESTOQUE, ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC, ST_IMPRIME_NOTA,"
            " ST_COMISSAO) values (2, 1, '1', 'SERVICO', 1, 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (1, 'EMPRESA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_SERVICO, DS_SERVICO_NF, QT_SERVICO) values (2, 'CLIENTE', 1,"
            " 'MANUTENCAO DO CLIENTE', 0)",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO,"
            " PO_COMISSAO, DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, 25, 3, 'H')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_DESPESA_EXTRA) values (1, 1, 1, 2, 1, '2026-01-10', 0)",
        });
        fixtures::commit();
        Script::install();
        dmProdutos = new TdmProdutos;
        commercial::InstalaRegrasOperacao(*dmProdutos);
        auto& h = dmProdutos->IBQ_NF_Comercio;
        h.setSql(QStringLiteral("select * from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1"));
        h.open();
        commercial::AbreServicosOperacao(*dmProdutos);
        commercial::AbreDespesasOperacao(*dmProdutos);
    }
    void TearDown() override
    {
        delete dmProdutos;
        dmProdutos = nullptr;
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    platform::db::DataSet& servicos() { return dmProdutos->IBQ_Comercio_Servico; }
    platform::db::DataSet& despesas() { return dmProdutos->IBQ_NF_Comercio_Despesa; }
    static QString ultima() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
    template <class F>
    static bool recusa(F f)
    {
        try {
            f();
            return false;
        } catch (const platform::SilentAbort&) {
            return true;
        }
    }
};

TEST_F(LinhasServicoDespesa, AServiceLineIsFilledCheckedAndSaved)
{
    servicos().append();
    // Each missing item refuses in turn and the line stays in edit.
    EXPECT_TRUE(recusa([&] { commercial::SalvaServico(*dmProdutos); }));
    EXPECT_EQ(ultima(), QStringLiteral("Informe o Código do Serviço"));
    EXPECT_EQ(servicos().state(), DataSetState::Insert);
    // The code reaches the statement as a value: a quote is just a code.
    EXPECT_FALSE(commercial::SugestaoServico(*dmProdutos, QStringLiteral("S1' or '1'='1")));
    ASSERT_TRUE(commercial::SugestaoServico(*dmProdutos, QStringLiteral("S1")));
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("QT_SERVICO")).asDecimal(), dec("1"));
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("VL_TOTAL_SERVICO")).asDecimal(), dec("25"));
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("PO_COMISSAO")).asDecimal(), dec("3"));
    // A typed total rewrites the unit value; a total left 0 is recomputed.
    servicos().setFieldValue(QStringLiteral("QT_SERVICO"), QVariant::fromValue(dec("4")));
    servicos().setFieldValue(QStringLiteral("VL_TOTAL_SERVICO"), QVariant::fromValue(dec("90")));
    commercial::RecalculaUnitarioServico(*dmProdutos);
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal(), dec("22.5"));
    servicos().setFieldValue(QStringLiteral("VL_TOTAL_SERVICO"), QVariant::fromValue(Decimal()));
    commercial::SalvaServico(*dmProdutos);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select vl_total_servico from mov_nf_comercio_servico")), QStringLiteral("90"));
    EXPECT_EQ(commercial::UnidadeServico(1), QStringLiteral("H"));
}

// A new service line warns of the withholding rate of the client's delivery
// city only while none is typed: 0 is what a city that withholds nothing
// holds. The line stays in every case.
TEST_F(LinhasServicoDespesa, ANewLineWarnsOfTheCitysWithholdingOnlyWhenNoneIsTyped)
{
    fixtures::sql({"update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (99001, 'CIDADE DO CLIENTE', 'SP')",
                   "delete from CAD_END_PESSOA where ID_PESSOA = 2",
                   "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_ENTREGA) values (99001, 2, 99001, '01001000', 'RUA', 'S')"});
    fixtures::commit();
    const struct {
        const char* retencao;
        bool avisa;
    } casos[] = {{"null", true}, {"0", false}, {"2", false}};
    for (const auto& caso : casos) {
        fixtures::sql(QStringLiteral("update TAB_CIDADE set PO_RETENCAO_ISS = %1 where ID_CIDADE = 99001").arg(QLatin1String(caso.retencao)));
        fixtures::commit();
        if (servicos().state() != DataSetState::Insert)
            servicos().append();
        Script::clearShown();
        commercial::HabilitaInclusaoServico(*dmProdutos);
        EXPECT_EQ(Script::shown().empty(), !caso.avisa) << caso.retencao << ": " << ultima().toStdString();
        if (caso.avisa)
            EXPECT_EQ(ultima(), QStringLiteral("Não foi informada a alíquota do ISS da cidade do endereço de entrega do"
                                               " remetente/destinatário"));
        EXPECT_EQ(servicos().state(), DataSetState::Insert) << caso.retencao;
    }
}

TEST_F(LinhasServicoDespesa, TheClientsOwnServiceAndAFailedDelete)
{
    ASSERT_TRUE(commercial::SugereServicoPessoa(*dmProdutos));
    // The client's description, quantity 1 for 0, the register's value.
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("DS_SERVICO_NF")).asString(), QStringLiteral("MANUTENCAO DO CLIENTE"));
    EXPECT_EQ(servicos().fieldByName(QStringLiteral("VL_TOTAL_SERVICO")).asDecimal(), dec("25"));
    commercial::SalvaServico(*dmProdutos);
    // A delete the database refuses is reported and the line comes back.
    testsupport::execute({"create exception E_TESTE_SERVICO 'kept'"});
    testsupport::execute({"create trigger T_TESTE_SERVICO for MOV_NF_COMERCIO_SERVICO before delete as"
                          " begin exception E_TESTE_SERVICO; end"});
    fixtures::commit();
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(recusa([&] { commercial::ExcluiServico(*dmProdutos); }));
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Não foi possível excluir o serviço")));
    EXPECT_EQ(servicos().recordCount(), 1);
    testsupport::execute({"drop trigger T_TESTE_SERVICO", "drop exception E_TESTE_SERVICO"});
    fixtures::commit();
    // Outside ABERTO and EM EDIÇÃO nothing is added.
    fixtures::sql({"update MOV_NF_COMERCIO set ID_ST_NF = 2"});
    dmProdutos->IBQ_NF_Comercio.refreshRecord();
    EXPECT_TRUE(recusa([&] { commercial::SugereServicoPessoa(*dmProdutos); }));
}

TEST_F(LinhasServicoDespesa, ExpenseTotalsAndTheHeaderColumn)
{
    const auto nova = [&](const char* valor, const char* direta, bool comData) {
        despesas().append();
        despesas().setFieldValue(QStringLiteral("DS_DESPESA"), QStringLiteral("FRETE"));
        despesas().setFieldValue(QStringLiteral("VL_DESPESA"), QVariant::fromValue(dec(valor)));
        despesas().setFieldValue(QStringLiteral("ST_INCLUIR_VALOR"), QString::fromLatin1(direta));
        if (comData)
            despesas().setFieldValue(QStringLiteral("DT_DESPESA"), QDate(2026, 1, 10));
    };
    nova("5", "N", false);
    // Without a date it is refused but keeps the key it was given.
    EXPECT_TRUE(recusa([&] { commercial::SalvaDespesa(*dmProdutos); }));
    EXPECT_EQ(ultima(), QStringLiteral("Informe a Data da Despesa"));
    const int chave = despesas().fieldByName(QStringLiteral("ID_NF_COMERCIO_DESPESA")).asInteger();
    EXPECT_GT(chave, 0);
    despesas().setFieldValue(QStringLiteral("DT_DESPESA"), QDate(2026, 1, 10));
    commercial::SalvaDespesa(*dmProdutos);
    EXPECT_EQ(fixtures::le(QStringLiteral("select id_nf_comercio_despesa from mov_nf_comercio_despesa")),
              QString::number(chave));
    nova("10", "S", true);
    commercial::TotaisDespesas t = commercial::SalvaDespesa(*dmProdutos);
    EXPECT_EQ(t.todas, dec("15"));
    EXPECT_EQ(t.diretas, dec("10"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select vl_despesa_extra from mov_nf_comercio")), QStringLiteral("15"));
    // Deleting the 5.00 one: the tab shows 10.00 at once, the header keeps
    // 15.00 until the next save.
    commercial::AbreDespesasOperacao(*dmProdutos);
    while (despesas().fieldByName(QStringLiteral("ID_NF_COMERCIO_DESPESA")).asInteger() != chave)
        despesas().next();
    Script::queueAnswer(platform::ui::Yes);
    t = commercial::ExcluiDespesa(*dmProdutos, t);
    EXPECT_EQ(t.todas, dec("10"));
    EXPECT_EQ(t.diretas, dec("10"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select vl_despesa_extra from mov_nf_comercio")), QStringLiteral("15"));
}

TEST_F(LinhasServicoDespesa, ChoosingASellerFillsTheCommissionedPersons)
{
    // The client's seller is 3, with supervisor 4 at 2.5 % (additional) and
    // commissioned person 5 at 1 %; seller 6 has supervisor 7 of his own.
    fixtures::sql({
        "update CAD_PESSOA set ID_VENDEDOR = 3, ID_REPRESENTANTE = 4, PO_COMISS_SUPER = 2.5, ST_COMIISAO_AD2 = 'S',"
        " ID_COMISSIONADO3 = 5, PO_COMISSAO3 = 1, ST_COMIISAO_AD3 = 'N' where ID_PESSOA = 2",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (3, 'VENDEDOR')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (4, 'SUPERVISOR')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (5, 'COMISSIONADO')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REPRESENTANTE, PO_COMISS_SUPER) values (6, 'OUTRO', 7, 4)",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (7, 'SUPERVISOR DO OUTRO')",
    });
    fixtures::commit();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    const auto vagas = [&] {
        QStringList v;
        for (const char* c : {"ID_VENDEDOR", "ID_VENDEDOR2", "PO_COMISSAO2", "ST_COMISSAO_AD2", "ID_VENDEDOR3", "PO_COMISSAO3"})
            v << (nf.fieldByName(QLatin1String(c)).isNull() ? QStringLiteral("-") : nf.fieldByName(QLatin1String(c)).asString());
        return v.join(QLatin1Char('|'));
    };
    nf.edit();
    nf.setFieldValue(QStringLiteral("ID_VENDEDOR"), 3);
    commercial::PreencheComissionados(shared::mainConnection().IBTransaction, nf);
    EXPECT_EQ(vagas(), QStringLiteral("3|4|2,5|S|5|1"));
    // Another seller brings his own supervisor; the slots he has not are emptied.
    nf.setFieldValue(QStringLiteral("ID_VENDEDOR"), 6);
    commercial::PreencheComissionados(shared::mainConnection().IBTransaction, nf);
    EXPECT_EQ(vagas(), QStringLiteral("6|7|4|-|-|0"));
    // No seller: slots 2 to 5 are cleared.
    nf.setFieldValue(QStringLiteral("ID_VENDEDOR"), QVariant());
    commercial::PreencheComissionados(shared::mainConnection().IBTransaction, nf);
    EXPECT_EQ(vagas(), QStringLiteral("-|-|-|-|-|-"));
    nf.cancel();
}

}  // namespace
