#include "finance/UnGestaoFinanceira.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using finance::FiltrosGestaoFinanceira;
using platform::Decimal;
using platform::db::MemoryTable;

using Colunas = QMap<QString, QString>;  // column -> SQL literal

// The documents of a firm on the test database: people 9001..9004 (9002 and
// 9003 of company group 77), motives 9101 (a transfer between holders of
// the "Liberado" category, group 9201) and 9102 (neither, group 9202), cost
// centres 9301 (group 9401) and 9302 (group 9402), accounts 9501 (bank 341,
// collection model 1) and 9502, payment forms 9601 (NF-e kind -454), 9602
// and 9603 (a boleto, NF-e kind 15), collection situations 9701 and 9702, and one operation 9801 whose
// third seller is 9004.
class GestaoFinanceira : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        prepara({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA between 9001 and 9004"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (9101, 9102)"),
            QStringLiteral("delete from TAB_GRUPO_MOTIVO where ID_GRUPO_MOTIVO in (9201, 9202)"),
            QStringLiteral("delete from TAB_CENTRO_CUSTO where ID_CENTRO_CUSTO in (9301, 9302)"),
            QStringLiteral("delete from TAB_GRUPO_CUSTO where ID_GRUPO_CUSTO in (9401, 9402)"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA in (9501, 9502)"),
            QStringLiteral("delete from FIX_TP_PAGTO where ID_TP_PAGTO in (9601, 9602, 9603)"),
            QStringLiteral("delete from TAB_SITUACAO_COBRANCA where ID_SITUACAO_COBRANCA in (9701, 9702)"),
            QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9801"),
            QStringLiteral("delete from FIX_EDI_OCORRENCIAS_COBRANCA where ID_EDI_OCORENCIAS_COBRANCA = 9901"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'ANA', 'ANA')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (9002, 'BIA', 'BIA', 77)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_GRUPO_EMPRESA) values (9003, 'CAIO', 'CAIO', 77)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9004, 'DIO', 'DIO')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9201, 'GM1')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9202, 'GM2')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, CT_TRANSFERENCIA,"
                           " CT_TRANSFERENCIA_MESMO_TITULAR, ST_CATEGORIA_LIBERADO) values (9101, 'TRANSF', 9201, 'S', 'S', 'S')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, CT_TRANSFERENCIA,"
                           " CT_TRANSFERENCIA_MESMO_TITULAR, ST_CATEGORIA_LIBERADO) values (9102, 'VENDA', 9202, 'N', 'N', 'N')"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9401, 'GC1')"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9402, 'GC2')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9301, 'CC1', 9401)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9302, 'CC2', 9402)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO) values (9501, 'ITAU', 1, '999', 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9502, 'CAIXA', 1)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (9601, 'CREDITO', -454)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9602, 'DINHEIRO X')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (9603, 'BOLETO DA LOJA', -84015)"),
            QStringLiteral("insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9701, 'S1')"),
            QStringLiteral("insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9702, 'S2')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, ID_VENDEDOR3) values (9801, 1, 1, 9001, 1, '2026-01-01', 9004)"),
            QStringLiteral("insert into FIX_EDI_OCORRENCIAS_COBRANCA (ID_EDI_OCORENCIAS_COBRANCA, CD_EDI_BANCO,"
                           " CD_EDI_OCORRENCIA_COBRANCA, DS_EDI_OCORRENCIAS_COBRANCA, CT_CATEGORIA) values (9901, '999', 3, 'REJEITADA', 'E')"),
        });
        acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    }

    static void prepara(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // A payable of 10.00 of person 9001 and motive 9102, issued 01/03/2026
    // and due 31/03/2026, open; the columns given replace or add.
    static QString documento(int id, const Colunas& extra = {})
    {
        Colunas c{{"ID_FINANCEIRO", QString::number(id)},
                  {"ID_PESSOA", "9001"},
                  {"ID_EMPRESA", "1"},
                  {"ID_MOTIVO_FINANC", "9102"},
                  {"ID_TP_MOV_FINANC", "1"},
                  {"DT_EMISSAO", "'2026-03-01'"},
                  {"DT_VENCTO", "'2026-03-31'"},
                  {"VL_DOCUMENTO", "10"},
                  {"VL_BAIXA", "10"},
                  {"ID_SITUACAO_COBRANCA", "0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c[it.key()] = it.value();
        return QStringLiteral("insert into MOV_FINANCEIRO (%1) values (%2)")
            .arg(QStringList(c.keys()).join(QLatin1Char(',')), QStringList(c.values()).join(QLatin1Char(',')));
    }

    std::vector<int> pesquisa(const FiltrosGestaoFinanceira& f)
    {
        totais = finance::PesquisaGestaoFinanceira(shared::mainConnection().IBTransaction, f, acesso, mt, QDate(2026, 3, 20));
        std::vector<int> ids;
        for (int i = 0; i < mt.recordCount(); ++i)
            ids.push_back(mt.valueAt(i, mt.fieldIndex(QStringLiteral("id_financeiro"))).toInt());
        return ids;
    }

    finance::AcessoGestao acesso;
    finance::TotaisGestao totais;
    MemoryTable mt;
};

// Every condition of the search, each with a document it matches (1) and
// one it does not (2); values the user typed go in bound, so a quote or a
// percent sign in them is matched as itself.
TEST_F(GestaoFinanceira, EveryConditionMatchesItsDocumentOnly)
{
    using F = FiltrosGestaoFinanceira;
    const QDate d1(2026, 2, 1), d2(2026, 2, 28);
    struct Caso {
        const char* nome;
        std::function<void(F&)> filtro;
        Colunas sim, nao;
        QStringList mais = {};
    };
    const std::vector<Caso> casos = {
        {"Baixados", [](F& f) { f.situacaoBaixa = finance::SituacaoBaixa::Baixados; }, {{"DT_BAIXA", "'2026-03-05'"}}, {}},
        {"Pendentes", [](F& f) { f.situacaoBaixa = finance::SituacaoBaixa::Pendentes; }, {}, {{"DT_BAIXA", "'2026-03-05'"}}},
        {"Passado", [](F& f) { f.tipoVencimento = finance::TipoVencimento::Passado; }, {{"DT_VENCTO", "'2001-01-01'"}},
         {{"DT_VENCTO", "'2099-01-01'"}}},
        {"Presente e Futuro", [](F& f) { f.tipoVencimento = finance::TipoVencimento::PresenteFuturo; },
         {{"DT_VENCTO", "'2099-01-01'"}}, {{"DT_VENCTO", "'2001-01-01'"}}},
        {"sem transferências", [](F& f) { f.excluirTransferencia = true; }, {}, {{"ID_MOTIVO_FINANC", "9101"}}},
        {"sem mesma titularidade", [](F& f) { f.excluirTransferenciaMesmoTitular = true; }, {}, {{"ID_MOTIVO_FINANC", "9101"}}},
        {"categoria Liberado", [](F& f) { f.categoriaLiberado = true; }, {{"ID_MOTIVO_FINANC", "9101"}}, {}},
        {"sem conta", [](F& f) { f.semContaCorrente = true; }, {}, {{"ID_CONTA", "9502"}}},
        {"sem operação", [](F& f) { f.semVinculoOperacao = true; }, {}, {{"ID_CTE", "5"}}},
        {"sem extrato", [](F& f) { f.semDataExtrato = true; }, {}, {{"DT_EXTRATO", "'2026-03-02'"}}},
        {"com operação", [](F& f) { f.comVinculoOperacao = true; }, {{"ID_NF_COMERCIO", "9801"}}, {}},
        {"saldo de clientes", [](F& f) { f.saldoCliente = true; }, {{"ID_TP_PAGTO", "9601"}}, {{"ID_TP_PAGTO", "9602"}}},
        {"agrupados", [](F& f) { f.docAgrupado = true; }, {{"ID_DOC_ORIGEM", "3"}}, {}},
        {"gerados em agrupamento", [](F& f) { f.docGeradoAgrupado = true; }, {}, {},
         {documento(3, {{"ID_TP_MOV_FINANC", "5"}, {"ID_DOC_ORIGEM", "1"}})}},
        {"recibo impresso", [](F& f) { f.reciboImpresso = true; }, {{"DT_IMPRESSAO_RECIBO", "'2026-03-02'"}}, {}},
        {"recibo não impresso", [](F& f) { f.reciboNaoImpresso = true; }, {}, {{"DT_IMPRESSAO_RECIBO", "'2026-03-02'"}}},
        {"comissão gerada", [](F& f) { f.comissaoGerada = true; }, {{"ID_COMISSAO_GERADA", "4"}}, {}},
        {"com conta", [](F& f) { f.comContaCorrente = true; }, {{"ID_CONTA", "9502"}}, {}},
        {"com extrato", [](F& f) { f.comDataExtrato = true; }, {{"DT_EXTRATO", "'2026-03-02'"}}, {}},
        {"Pagamentos", [](F& f) { f.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos; }, {}, {{"ID_TP_MOV_FINANC", "2"}}},
        {"Recebimentos", [](F& f) { f.tipoMovimento = finance::TipoMovimentoGestao::Recebimentos; },
         {{"ID_TP_MOV_FINANC", "2"}}, {}},
        {"a confirmar", [](F& f) { f.incluirAConfirmar = true; }, {{"ID_TP_MOV_FINANC", "4"}}, {{"ID_TP_MOV_FINANC", "6"}}},
        {"sem movimento", [](F& f) { f.incluirSemMovimento = true; }, {{"ID_TP_MOV_FINANC", "5"}}, {{"ID_TP_MOV_FINANC", "7"}}},
        {"antecipados de pagamento",
         [](F& f) {
             f.incluirAntecipados = true;
             f.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos;
         },
         {{"ID_TP_MOV_FINANC", "7"}}, {{"ID_TP_MOV_FINANC", "8"}}},
        {"Emissão", [&](F& f) { f.emissao = {d1, d2}; }, {{"DT_EMISSAO", "'2026-02-10'"}}, {}},
        {"Vencimento", [&](F& f) { f.vencimento = {d1, d2}; }, {{"DT_VENCTO", "'2026-02-28'"}}, {}},
        {"Baixa", [&](F& f) { f.baixa = {d1, d2}; }, {{"DT_BAIXA", "'2026-02-01'"}}, {{"DT_BAIXA", "'2026-03-01'"}}},
        {"Extrato", [&](F& f) { f.extrato = {d1, d2}; }, {{"DT_EXTRATO", "'2026-02-15'"}}, {}},
        {"Remessa", [&](F& f) { f.remessa = {d1, {}}; }, {{"DT_EDI_REMESSA", "'2026-02-01'"}}, {{"DT_EDI_REMESSA", "'2026-02-02'"}}},
        {"Situação alterada", [&](F& f) { f.situacaoAlterada = {d1, d2}; }, {{"DT_SITUACAO_COBRANCA", "'2026-02-15'"}}, {}},
        {"não remetidas", [](F& f) { f.naoRemetidas = true; }, {}, {{"DT_EDI_REMESSA", "'2026-02-02'"}}},
        {"não impressos", [](F& f) { f.naoImpressos = true; }, {{"ID_TP_PAGTO", "-2"}},
         {{"ID_TP_PAGTO", "-2"}, {"NO_DOC_COBRANCA", "'109/1'"}}},
        // A boleto form the firm registers is a boleto too.
        {"não impressos da empresa", [](F& f) { f.naoImpressos = true; }, {{"ID_TP_PAGTO", "9603"}},
         {{"ID_TP_PAGTO", "9603"}, {"NO_DOC_COBRANCA", "'109/1'"}}},
        {"Nossa Zodurad", [](F& f) { f.empresa = 1; }, {}, {{"ID_EMPRESA", "2"}}},
        {"Credor / Devedor", [](F& f) { f.credorDevedor = 9002; }, {{"ID_PESSOA", "9002"}}, {{"ID_PESSOA", "9003"}}},
        {"Credor / Devedor do grupo",
         [](F& f) {
             f.credorDevedor = 9002;
             f.pessoaMesmoGrupo = true;
         },
         {{"ID_PESSOA", "9003"}}, {{"ID_PESSOA", "9004"}}},
        {"Vendedor/Comprador", [](F& f) { f.vendedor = 9004; }, {{"ID_NF_COMERCIO", "9801"}}, {}},
        {"Motivo", [](F& f) { f.motivo = 9101; }, {{"ID_MOTIVO_FINANC", "9101"}}, {}},
        {"Tipo de Pagto", [](F& f) { f.tipoPagtoNFe = -454; }, {{"ID_TP_PAGTO", "9601"}}, {{"ID_TP_PAGTO", "9602"}}},
        {"Centro de Custo", [](F& f) { f.centroCusto = 9301; }, {{"ID_CENTRO_CUSTO", "9301"}}, {{"ID_CENTRO_CUSTO", "9302"}}},
        {"Conta Corrente", [](F& f) { f.conta = 9501; }, {{"ID_CONTA", "9501"}}, {{"ID_CONTA", "9502"}}},
        {"Forma de Pagto", [](F& f) { f.formaPagto = 9602; }, {{"ID_TP_PAGTO", "9602"}}, {{"ID_TP_PAGTO", "9601"}}},
        // The installed boleto stands for every boleto form, as the
        // collection searches ask.
        {"Forma de Pagto boleto", [](F& f) { f.formaPagto = -2; }, {{"ID_TP_PAGTO", "9603"}}, {{"ID_TP_PAGTO", "9602"}}},
        {"Tipo de Movimento Financeiro", [](F& f) { f.tipoMovFinanc = 2; }, {{"ID_TP_MOV_FINANC", "2"}}, {}},
        {"Situação da Cobrança", [](F& f) { f.situacaoCobranca = 9701; }, {{"ID_SITUACAO_COBRANCA", "9701"}},
         {{"ID_SITUACAO_COBRANCA", "9702"}}},
        {"Grupo do Motivo", [](F& f) { f.grupoMotivo = 9201; }, {{"ID_MOTIVO_FINANC", "9101"}}, {}},
        {"Grupo de Custo", [](F& f) { f.grupoCusto = 9402; }, {{"ID_CENTRO_CUSTO", "9302"}}, {{"ID_CENTRO_CUSTO", "9301"}}},
        {"Cobrador", [](F& f) { f.cobrador = 9004; }, {{"ID_COBRADOR", "9004"}}, {}},
        {"Nº Evento", [](F& f) { f.nrEvento = QStringLiteral(" 42 "); }, {{"ID_ATUALIZA_KIT", "42"}}, {{"ID_ATUALIZA_KIT", "4"}}},
        {"Nº Referência", [](F& f) { f.noReferencia = QStringLiteral("7"); }, {{"NO_REFERENCIA", "7"}}, {{"NO_REFERENCIA", "8"}}},
        {"Nº Ref. Original", [](F& f) { f.noReferenciaOriginal = QStringLiteral("7"); }, {{"NO_REFERENCIA_ORIGINAL", "7"}}, {}},
        {"ID Financeiro", [](F& f) { f.idFinanceiro = 1; }, {}, {}},
        {"Nº Cheque", [](F& f) { f.numComprovante = QStringLiteral("O'B"); }, {{"NO_CHEQUE", "'O''B'"}}, {{"NO_CHEQUE", "'OB'"}}},
        {"Cód. Banco", [](F& f) { f.codigoBanco = QStringLiteral("341"); }, {{"CD_EDI_BANCO", "'341'"}}, {{"CD_EDI_BANCO", "'001'"}}},
        {"Nº Remessa", [](F& f) { f.numRemessa = QStringLiteral("12"); }, {{"NO_EDI_ARQUIVO_COB", "12"}}, {{"NO_EDI_ARQUIVO_COB", "120"}}},
        {"Nosso Número", [](F& f) { f.nossoNumero = QStringLiteral("10%"); }, {{"NO_DOC_COBRANCA", "'10%9'"}},
         {{"NO_DOC_COBRANCA", "'1099'"}}},
        {"Nº Doc", [](F& f) { f.noDoc = QStringLiteral("123"); }, {{"NO_CHEQUE", "'123'"}}, {{"NO_DOCUMENTO", "'1234'"}}},
        {"Nº Doc *",
         [](F& f) {
             f.noDoc = QStringLiteral("123");
             f.noDocInicial = true;
         },
         {{"NO_DOCUMENTO", "'1234'"}}, {{"NO_DOCUMENTO", "'0123'"}}},
        {"Valor de", [](F& f) {
             f.valorInicialAtivo = true;
             f.valorInicial = Decimal::fromInt64(100);
         },
         {{"VL_DOCUMENTO", "120"}, {"VL_BAIXA", "100"}}, {{"VL_DOCUMENTO", "100.01"}, {"VL_BAIXA", "99"}}},
        {"até", [](F& f) {
             f.valorFinalAtivo = true;
             f.valorFinal = Decimal::fromInt64(100);
         },
         {{"VL_DOCUMENTO", "100"}, {"VL_BAIXA", "130"}}, {{"VL_DOCUMENTO", "100.01"}, {"VL_BAIXA", "101"}}},
        {"Valor de e até", [](F& f) {
             f.valorInicialAtivo = f.valorFinalAtivo = true;
             f.valorInicial = Decimal::fromInt64(50);
             f.valorFinal = Decimal::fromInt64(60);
         },
         {{"VL_DOCUMENTO", "55"}, {"VL_BAIXA", "0"}}, {{"VL_DOCUMENTO", "61"}, {"VL_BAIXA", "49"}}},
        {"Histórico", [](F& f) { f.historico = QStringLiteral("d'água 5%"); }, {{"DS_HISTORICO", "'caixa D''água 5% off'"}},
         {{"DS_HISTORICO", "'caixa D''água 50 off'"}}},
        {"boletos pendentes", [](F& f) { f.boletosNaoImpressos = true; }, {{"ID_TP_PAGTO", "-12"}},
         {{"ID_TP_PAGTO", "-2"}, {"NO_DOC_COBRANCA", "'9'"}}},
        {"boletos pendentes da empresa", [](F& f) { f.boletosNaoImpressos = true; }, {{"ID_TP_PAGTO", "9603"}},
         {{"ID_TP_PAGTO", "9602"}}},
        {"remessa pendente", [](F& f) { f.remessaPendente = true; }, {{"ID_CONTA", "9501"}, {"NO_DOC_COBRANCA", "'9'"}},
         {{"ID_CONTA", "9502"}, {"NO_DOC_COBRANCA", "'9'"}}},
        {"retorno pendente", [](F& f) { f.retornoPendente = true; }, {{"DT_EDI_REMESSA", "'2026-03-02'"}},
         {{"DT_EDI_REMESSA", "'2026-03-02'"}, {"DT_EDI_RETORNO", "'2026-03-03'"}}},
        {"retorno com erro", [](F& f) { f.retornoErro = true; }, {{"ID_CONTA", "9501"}, {"CD_EDI_RETORNO", "'03'"}},
         {{"ID_CONTA", "9501"}, {"CD_EDI_RETORNO", "'06'"}}},
        {"últimos registros", [](F& f) {
             f.ultimosRegistros = true;
             f.numRegistros = 1;
             f.ordenacao = 0;
         },
         {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList sql{QStringLiteral("delete from MOV_FINANCEIRO"), documento(1, c.sim), documento(2, c.nao)};
        sql << c.mais;
        prepara(sql);
        F f;
        c.filtro(f);
        EXPECT_EQ(pesquisa(f), std::vector<int>{1});
    }
}

// The cases the search treats specially: the guard at 500 documents, the
// user's access, a payoff period with "Pendentes", an empty result and a
// number edit holding letters.
TEST_F(GestaoFinanceira, GuardAccessAndSpecialCases)
{
    // 500 documents are counted without a question; the 501st asks.
    prepara({QStringLiteral("execute block as declare i integer = 1; begin while (i <= 500) do begin "
                            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (1000 + :i, 9001, 1,"
                            " 9102, 1 + mod(:i, 2), '2026-03-01', '2026-03-31', 1, 1, 0); i = i + 1; end end")});
    auto& tr = shared::mainConnection().IBTransaction;
    const FiltrosGestaoFinanceira nada;
    EXPECT_FALSE(finance::ExisteFiltroInformado(nada));
    EXPECT_EQ(finance::ContaDocumentosPesquisa(tr, nada, acesso), 500);
    EXPECT_FALSE(finance::ContaDocumentosPesquisa(tr, nada, acesso) > finance::kLimitePesquisaSemPergunta);
    prepara({documento(1)});
    EXPECT_EQ(finance::ContaDocumentosPesquisa(tr, nada, acesso), 501);
    EXPECT_EQ(finance::PerguntaPesquisaCompleta(501).left(43), QStringLiteral("Esta pesquisa irá mostrar todos os 501 regi"));

    // Access: payables only sees type 1 whatever the options; neither flag
    // sees nothing.
    prepara({QStringLiteral("delete from MOV_FINANCEIRO")});
    QStringList docs;
    for (int tipo = 1; tipo <= 8; ++tipo)
        docs << documento(tipo, {{"ID_TP_MOV_FINANC", QString::number(tipo)}});
    prepara(docs);
    FiltrosGestaoFinanceira todas;
    todas.incluirAConfirmar = todas.incluirSemMovimento = todas.incluirAntecipados = true;
    FiltrosGestaoFinanceira receb = todas;
    receb.tipoMovimento = finance::TipoMovimentoGestao::Recebimentos;
    struct CasoAcesso {
        const char* nome;
        const char *fin, *fat;
        TOpcoesAcessoFinanceiroUsuario registro;
        const FiltrosGestaoFinanceira* f;
        std::vector<int> ids;
    };
    const CasoAcesso acessos[] = {
        {"completo", "S", "S", opCompleto, &todas, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"só pagar, todos", "S", "N", opSomentePagar, &todas, {1}},
        {"só pagar, recebimentos", "S", "N", opSomentePagar, &receb, {}},
        {"login só pagar, registro completo", "S", "N", opCompleto, &todas, {1, 3, 5}},
        {"só receber", "N", "S", opSomenteReceber, &todas, {2}},
        {"nenhum", "N", "N", opCompleto, &todas, {}},
    };
    for (const CasoAcesso& c : acessos) {
        SCOPED_TRACE(c.nome);
        acesso.stFinanceiro = QLatin1String(c.fin);
        acesso.stFaturamento = QLatin1String(c.fat);
        acesso.restricao.TipoAcessoFinanceiro = c.registro;
        FiltrosGestaoFinanceira f = *c.f;
        f.ordenacao = 0;
        EXPECT_EQ(pesquisa(f), c.ids);
        EXPECT_EQ(finance::ContaDocumentosPesquisa(tr, f, acesso), qint64(c.ids.size()));
    }
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    acesso.restricao.TipoAcessoFinanceiro = opCompleto;

    // A payoff period with "Pendentes" turns to "Todos" and returns the paid.
    prepara({QStringLiteral("delete from MOV_FINANCEIRO"), documento(1, {{"DT_BAIXA", "'2026-03-05'"}}), documento(2)});
    FiltrosGestaoFinanceira f;
    f.situacaoBaixa = finance::SituacaoBaixa::Pendentes;
    f.baixa = {QDate(2026, 3, 1), QDate(2026, 3, 31)};
    EXPECT_TRUE(finance::AjustaSituacaoBaixa(f));
    EXPECT_EQ(f.situacaoBaixa, finance::SituacaoBaixa::Todos);
    EXPECT_EQ(pesquisa(f), std::vector<int>{1});
    FiltrosGestaoFinanceira semPeriodo;
    semPeriodo.situacaoBaixa = finance::SituacaoBaixa::Pendentes;
    EXPECT_FALSE(finance::AjustaSituacaoBaixa(semPeriodo));

    // Credor/Devedor "*" for a person without a group: that person only.
    prepara({QStringLiteral("delete from MOV_FINANCEIRO"), documento(1), documento(2, {{"ID_PESSOA", "9004"}})});
    FiltrosGestaoFinanceira grupo;
    grupo.credorDevedor = 9001;
    grupo.pessoaMesmoGrupo = true;
    EXPECT_EQ(pesquisa(grupo), std::vector<int>{1});

    // The error-return option with the pending ones: those are dropped.
    FiltrosGestaoFinanceira cobranca;
    cobranca.retornoErro = cobranca.boletosNaoImpressos = cobranca.retornoPendente = true;
    EXPECT_TRUE(finance::VerificaFiltrosCobranca(cobranca));
    EXPECT_FALSE(cobranca.boletosNaoImpressos || cobranca.retornoPendente || cobranca.remessaPendente);
    EXPECT_TRUE(cobranca.retornoErro);
    EXPECT_FALSE(finance::VerificaFiltrosCobranca(cobranca));

    // An empty result: no row, zero totals.
    FiltrosGestaoFinanceira vazio;
    vazio.noDoc = QStringLiteral("nada");
    EXPECT_TRUE(pesquisa(vazio).empty());
    EXPECT_EQ(totais.qtde, 0);
    EXPECT_TRUE(totais.porTipo[1].isZero());

    // Numbers that are not numbers are refused before the engine sees them.
    platform::ui::Script::clearShown();
    FiltrosGestaoFinanceira letras;
    letras.numRemessa = QStringLiteral("1 or 1=1");
    EXPECT_THROW(pesquisa(letras), platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("O campo \"Nº Remessa\" aceita apenas números."));

    // What counts as a filter: not the inclusion, transfer and category
    // options, "Todos" or the ordering.
    FiltrosGestaoFinanceira naoConta;
    naoConta.incluirAConfirmar = naoConta.incluirSemMovimento = naoConta.incluirAntecipados = true;
    naoConta.excluirTransferencia = naoConta.excluirTransferenciaMesmoTitular = naoConta.categoriaLiberado = true;
    naoConta.ordenacao = 2;
    EXPECT_FALSE(finance::ExisteFiltroInformado(naoConta));
    const std::function<void(FiltrosGestaoFinanceira&)> contam[] = {
        [](FiltrosGestaoFinanceira& x) { x.semDataExtrato = true; },
        [](FiltrosGestaoFinanceira& x) { x.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos; },
        [](FiltrosGestaoFinanceira& x) { x.vencimento.inicial = QDate(2026, 1, 1); },
        [](FiltrosGestaoFinanceira& x) { x.conta = 3; },
        [](FiltrosGestaoFinanceira& x) { x.nossoNumero = QStringLiteral("1"); },
        [](FiltrosGestaoFinanceira& x) { x.valorFinalAtivo = true; },
        [](FiltrosGestaoFinanceira& x) { x.historico = QStringLiteral(" "); },
        [](FiltrosGestaoFinanceira& x) { x.ultimosRegistros = true; },
        [](FiltrosGestaoFinanceira& x) { x.retornoErro = true; },
    };
    for (const auto& muda : contam) {
        FiltrosGestaoFinanceira x;
        muda(x);
        EXPECT_TRUE(finance::ExisteFiltroInformado(x));
    }
}

// The totals by type, the result columns and the balance before the
// period, which keeps the user's access: a payables-only user's balance
// holds no receipt.
TEST_F(GestaoFinanceira, TotalsAndBalance)
{
    prepara({
        QStringLiteral("delete from MOV_FINANCEIRO"),
        // Before the period: received 100, paid 30.
        documento(1, {{"ID_TP_MOV_FINANC", "2"}, {"DT_BAIXA", "'2026-02-10'"}, {"VL_BAIXA", "100"}}),
        documento(2, {{"DT_BAIXA", "'2026-02-11'"}, {"VL_BAIXA", "30"}}),
        // In it: received 50, paid 80.
        documento(3, {{"ID_TP_MOV_FINANC", "2"}, {"DT_BAIXA", "'2026-03-10'"}, {"VL_BAIXA", "50"},
                      {"NO_DOCUMENTO", "'NF 1'"}, {"ID_CONTA", "9501"}, {"ID_TP_PAGTO", "9602"}}),
        documento(4, {{"DT_BAIXA", "'2026-03-11'"}, {"VL_BAIXA", "80"}, {"ID_MOTIVO_FINANC", "9101"}}),
    });
    FiltrosGestaoFinanceira f;
    f.baixa = {QDate(2026, 3, 1), QDate(2026, 3, 31)};
    f.ordenacao = 0;
    EXPECT_EQ(pesquisa(f), (std::vector<int>{3, 4}));
    EXPECT_EQ(totais.modoSaldo, finance::ModoSaldo::Baixa);
    EXPECT_EQ(totais.porTipo[2], Decimal::fromInt64(50));
    EXPECT_EQ(totais.porTipo[1], Decimal::fromInt64(80));
    EXPECT_EQ(totais.saldoInicial, Decimal::fromInt64(70));
    EXPECT_EQ(totais.saldoFinal, Decimal::fromInt64(40));
    EXPECT_EQ(totais.resultado(0), Decimal::fromInt64(-30));
    EXPECT_EQ(finance::FormataSaldo(totais.resultado(0)), QStringLiteral("30,00 (-)"));
    EXPECT_EQ(finance::FormataSaldo(Decimal::fromInt64(1234)), QStringLiteral("1.234,00"));
    // The row's columns, the lookups among them.
    mt.first();
    EXPECT_EQ(mt.value(QStringLiteral("credordevedor")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(mt.value(QStringLiteral("documento")).toString(), QStringLiteral("NF 1"));
    EXPECT_EQ(mt.value(QStringLiteral("Conta")).toString(), QStringLiteral("ITAU"));
    EXPECT_EQ(mt.value(QStringLiteral("CD_BANCO")).toString(), QStringLiteral("999"));
    EXPECT_EQ(mt.value(QStringLiteral("ds_tp_pagto")).toString(), QStringLiteral("DINHEIRO X"));
    EXPECT_EQ(mt.value(QStringLiteral("ds_motivo_financ")).toString(), QStringLiteral("VENDA"));
    EXPECT_EQ(mt.value(QStringLiteral("NM_GRUPO_MOTIVO")).toString(), QStringLiteral("GM2"));
    EXPECT_EQ(mt.value(QStringLiteral("SG_TP_MOV_FINANC")).toString(), QStringLiteral("REC"));
    EXPECT_TRUE(mt.value(QStringLiteral("NO_REFERENCIA")).isNull());
    EXPECT_TRUE(mt.value(QStringLiteral("NO_DOC_COBRANCA")).isNull());
    EXPECT_EQ(mt.value(QStringLiteral("NrViagem")).toInt(), 0);
    EXPECT_FALSE(finance::Marcado(mt.value(QStringLiteral("seleciona"))));

    // A payables-only user: the balance counts only the payment before.
    acesso.stFaturamento = QStringLiteral("N");
    acesso.restricao.TipoAcessoFinanceiro = opSomentePagar;
    EXPECT_EQ(pesquisa(f), std::vector<int>{4});
    EXPECT_EQ(totais.saldoInicial, Decimal::fromInt64(-30));
    EXPECT_EQ(totais.saldoFinal, Decimal::fromInt64(-110));

    // Without a period: no balance.
    FiltrosGestaoFinanceira sem;
    sem.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos;
    pesquisa(sem);
    EXPECT_EQ(totais.modoSaldo, finance::ModoSaldo::Nenhum);
    EXPECT_TRUE(totais.saldoInicial.isZero());
}

// The search reads the rows it finds: on 3,000 documents a period of a few
// days and a number read through indexes, in three statements whatever the
// number of rows.
TEST_F(GestaoFinanceira, FilteredSearchReadsThroughIndexes)
{
    prepara({QStringLiteral("execute block as declare i integer = 1; begin while (i <= 3000) do begin "
                            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                            " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO)"
                            " values (:i, 9001 + mod(:i, 4), 1, 9102, 1 + mod(:i, 2), dateadd(:i / 10 day to date '2025-01-01'),"
                            " dateadd(:i / 10 day to date '2025-02-01'), iif(mod(:i, 3) = 0, dateadd(:i / 10 day to date"
                            " '2025-02-01'), null), 10, 10, 0, 'D' || :i); i = i + 1; end end")});
    struct Caso {
        const char* nome;
        std::function<void(FiltrosGestaoFinanceira&)> filtro;
    };
    const Caso casos[] = {
        {"Vencimento", [](FiltrosGestaoFinanceira& f) { f.vencimento = {QDate(2025, 3, 1), QDate(2025, 3, 3)}; }},
        {"Baixa", [](FiltrosGestaoFinanceira& f) { f.baixa = {QDate(2025, 3, 1), QDate(2025, 3, 3)}; }},
        {"Emissão", [](FiltrosGestaoFinanceira& f) { f.emissao = {QDate(2025, 1, 5), QDate(2025, 1, 6)}; }},
        {"Nº Doc", [](FiltrosGestaoFinanceira& f) { f.noDoc = QStringLiteral("D77"); }},
        {"Nº Doc *", [](FiltrosGestaoFinanceira& f) {
             f.noDoc = QStringLiteral("D77");
             f.noDocInicial = true;
         }},
        {"Credor do grupo", [](FiltrosGestaoFinanceira& f) {
             f.credorDevedor = 9002;
             f.pessoaMesmoGrupo = true;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosGestaoFinanceira f;
        c.filtro(f);
        platform::db::PlanRecorder planos;
        const long long antes = platform::db::statementsSent();
        pesquisa(f);
        EXPECT_GT(mt.recordCount(), 0);
        EXPECT_LE(platform::db::statementsSent() - antes, 3);
        // The balance sums the history before the period; the search
        // itself reads only what it finds.
        for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
            if (!st.sql.contains(QStringLiteral("sum(")))
                ADD_FAILURE() << st.sql.toStdString() << "\n" << st.plan.toStdString();
    }
}

// Marks, counters, targets and the scopes the batch actions walk, on a
// result table without a window.
TEST_F(GestaoFinanceira, MarksTargetsAndScopes)
{
    auto carrega = [&](const std::vector<int>& ids) {
        finance::PreparaResultadoGestao(mt);
        std::vector<std::vector<QVariant>> linhas;
        for (int id : ids) {
            std::vector<QVariant> l(mt.fields().size());
            l[size_t(mt.fieldIndex(QStringLiteral("id_financeiro")))] = id;
            l[size_t(mt.fieldIndex(QStringLiteral("vlbaixa")))] = QVariant::fromValue(Decimal::fromInt64(id));
            linhas.push_back(l);
        }
        mt.load(std::move(linhas));
        totais = {};
        totais.qtde = qint64(ids.size());
        return finance::ContadoresIniciais(totais, mt);
    };
    finance::ContadoresMarcacao c = carrega({5, 7, 9});
    EXPECT_EQ(c.qtdDesmarcados, 3);
    EXPECT_EQ(c.vlDesmarcados, Decimal::fromInt64(21));
    // Twice on one mark: the counters as before.
    const finance::ContadoresMarcacao antes = c;
    finance::AlternaMarca(mt, 1, c);
    EXPECT_EQ(c.qtdMarcados, 1);
    EXPECT_EQ(c.vlMarcados, Decimal::fromInt64(7));
    finance::AlternaMarca(mt, 1, c);
    EXPECT_EQ(c.qtdMarcados, antes.qtdMarcados);
    EXPECT_EQ(c.qtdDesmarcados, antes.qtdDesmarcados);
    EXPECT_EQ(c.vlDesmarcados, antes.vlDesmarcados);
    // "Desmarcar todos" on a fresh result: marked 0, unmarked the total.
    c = carrega({5, 7, 9});
    finance::DesmarcaTodos(mt, c);
    EXPECT_EQ(c.qtdMarcados, 0);
    EXPECT_EQ(c.qtdDesmarcados, 3);
    finance::MarcaTodos(mt, c);
    EXPECT_EQ(c.qtdMarcados, 3);
    EXPECT_EQ(c.qtdDesmarcados, 0);
    finance::InverteMarcacao(mt, c);
    EXPECT_EQ(c.qtdMarcados, 0);
    EXPECT_TRUE(c.vlMarcados.isZero());

    // Scope 1 with nothing marked stops with the message.
    platform::ui::Script::clearShown();
    EXPECT_THROW(finance::FiltraRegistrosOpcaoAplicada(mt, finance::EscopoAcao::Marcados,
                                                       QString::fromUtf8(finance::kMensagemEscopoVazio)),
                 platform::SilentAbort);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Indique os documentos para aplicar as ações"));
    EXPECT_FALSE(mt.filtered());
    // Scope 0: the current row only; scope 1: the marked; scope 2: all.
    mt.moveTo(1);
    finance::FiltraRegistrosOpcaoAplicada(mt, finance::EscopoAcao::RegistroAtual, QStringLiteral("x"));
    EXPECT_EQ(mt.recordCount(), 1);
    EXPECT_EQ(mt.value(QStringLiteral("id_financeiro")).toInt(), 7);
    mt.clearFilter();
    finance::AlternaMarca(mt, 2, c);
    finance::FiltraRegistrosOpcaoAplicada(mt, finance::EscopoAcao::Marcados, QStringLiteral("x"));
    EXPECT_EQ(mt.recordCount(), 1);
    EXPECT_EQ(mt.value(QStringLiteral("id_financeiro")).toInt(), 9);
    mt.clearFilter();
    EXPECT_EQ(finance::MontaListaIDFinanceiro(mt, finance::EscopoAcao::Todos), (QList<int>{5, 7, 9}));
    EXPECT_EQ(finance::BlocosListaID(finance::MontaListaIDFinanceiro(mt, finance::EscopoAcao::Todos)),
              QStringList{QStringLiteral("5,7,9")});
    EXPECT_EQ(finance::MontaListaIDFinanceiro(mt, finance::EscopoAcao::Marcados), QList<int>{9});
    EXPECT_FALSE(mt.filtered());

    // 3,000 rows: every id, in pieces the engine takes, each usable in one
    // statement.
    std::vector<int> muitos;
    for (int i = 1; i <= 3000; ++i)
        muitos.push_back(i);
    carrega(muitos);
    const QList<int> todos = finance::MontaListaIDFinanceiro(mt, finance::EscopoAcao::Todos);
    EXPECT_EQ(todos.size(), 3000);
    const QStringList blocos = finance::BlocosListaID(todos);
    EXPECT_EQ(blocos.size(), 3);
    qint64 lidos = 0;
    for (const QString& b : blocos) {
        const auto r = platform::db::firstRow(shared::mainConnection().IBTransaction,
                                              QStringLiteral("select count(*) from rdb$database where %1 in (%2)").arg(b.section(QLatin1Char(','), -1), b));
        lidos += b.count(QLatin1Char(',')) + 1;
        EXPECT_EQ(r[0].asInteger(), 1);
    }
    EXPECT_EQ(lidos, 3000);

    // Targets: 3 wanted, 5 marked leaves 2 over; 1 marked lacks 2.
    c = carrega({1, 2, 3, 4, 5});
    for (int i = 0; i < 5; ++i)
        finance::DefineMarca(mt, i, true, c);
    finance::ObjetivosMarcacao o;
    o.qtdObjetivo = 3;
    o.vlObjetivo = Decimal::fromInt64(20);
    finance::CalculaObjetivosMarcacao(c, o);
    EXPECT_EQ(o.qtdSobra, 2);
    EXPECT_EQ(o.qtdFalta, 0);
    EXPECT_TRUE(o.vlSobra.isZero());
    EXPECT_EQ(o.vlFalta, Decimal::fromInt64(5));
    finance::DesmarcaTodos(mt, c);
    finance::DefineMarca(mt, 0, true, c);
    finance::CalculaObjetivosMarcacao(c, o);
    EXPECT_EQ(o.qtdFalta, 2);
    EXPECT_EQ(o.qtdSobra, 0);

    // The side of a type: 7, the advance payment, pays (see the README).
    const std::pair<int, int> bases[] = {{1, 1}, {2, 2}, {3, 1}, {5, 1}, {7, 1}, {8, 2}, {0, 2}};
    for (const auto& [tipo, base] : bases)
        EXPECT_EQ(finance::RetornaTipoBaseMovimento(tipo), base) << tipo;
}

// The period edits and the movement-type choice.
TEST(GestaoFinanceiraRegras, PeriodsAndTypeOptions)
{
    const QDate d15(2026, 3, 15), d10(2026, 3, 10), d20(2026, 3, 20);
    struct Caso {
        const char* nome;
        bool saiInicio;
        QDate inicial, final, esperadoInicial, esperadoFinal;
    };
    const Caso casos[] = {
        {"start fills an empty end", true, d15, {}, d15, d15},
        {"start later than the end moves the end", true, d20, d10, d20, d20},
        {"start earlier keeps the end", true, d10, d20, d10, d20},
        {"clearing the start clears the end", true, {}, d20, {}, {}},
        {"an earlier end moves the start", false, d15, d10, d10, d10},
        {"clearing the end clears the start", false, d15, {}, {}, {}},
        {"an end fills an empty start", false, {}, d20, d20, d20},
    };
    for (const Caso& c : casos) {
        QDate i = c.inicial, f = c.final;
        if (c.saiInicio)
            finance::SaiInicioPeriodo(i, f);
        else
            finance::SaiFimPeriodo(i, f);
        EXPECT_EQ(i, c.esperadoInicial) << c.nome;
        EXPECT_EQ(f, c.esperadoFinal) << c.nome;
    }

    FiltrosGestaoFinanceira f;
    f.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos;
    finance::AjustaOpcoesTipoMovimento(f, 8);
    EXPECT_TRUE(f.incluirAntecipados);
    EXPECT_EQ(f.tipoMovimento, finance::TipoMovimentoGestao::Todos);
    FiltrosGestaoFinanceira g;
    g.tipoMovimento = finance::TipoMovimentoGestao::Pagamentos;
    finance::AjustaOpcoesTipoMovimento(g, 3);
    EXPECT_TRUE(g.incluirAConfirmar);
    EXPECT_EQ(g.tipoMovimento, finance::TipoMovimentoGestao::Pagamentos);
    finance::AjustaOpcoesTipoMovimento(g, 0);
    EXPECT_FALSE(g.incluirSemMovimento);
}

}  // namespace
