#include "finance/UnAgrupamento.h"
#include "finance/UnAlteracaoLote.h"
#include "finance/UnAntecipacao.h"
#include "finance/UnTransferencia.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <gtest/gtest.h>

namespace alteracao_lote_teste {

using finance::AcaoLote;
using finance::AlteracoesLote;
using platform::Decimal;

using Colunas = QMap<QString, QString>;  // column -> SQL literal

// Documents of person 9001 (credit free, cost centre 9301) on motive 9101,
// a transfer motive 9102, account 9501 (2 floating days) and payment form
// 9601 (statement date moved by the floating days).
class AlteracaoLote : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        prepara({
            QStringLiteral("delete from MOV_FINANCEIRO_CENTRO_CUSTO"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 21"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA in (9001, 9002)"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (9101, 9102, 9103)"),
            QStringLiteral("delete from TAB_CENTRO_CUSTO where ID_CENTRO_CUSTO = 9301"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA = 9501"),
            QStringLiteral("delete from FIX_TP_PAGTO where ID_TP_PAGTO = 9601"),
            QStringLiteral("delete from TAB_GRUPO_CUSTO where ID_GRUPO_CUSTO = 9401"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9401, 'GC')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (9301, 'CC', 9401)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO, TX_RESTRICAO, ID_CENTRO_CUSTO)"
                           " values (9001, 'ANA', 'ANA', 1, 'ANTIGA', 9301)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO, TX_RESTRICAO) values (9002,"
                           " 'BIA', 'BIA', 3, 'JA BLOQUEADA')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA) values (9101, 'COMPRAS', 1, 1, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA) values (9102, 'TRANSFERENCIA', 1, 1, 'S')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (9103, 'VENDAS', 1, 2)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, QT_DIAS_FLOATING) values (9501, 'BANCO', 1, 2)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO) values (9601, 'BOLETO Y', 3)"),
        });
        ctx.usuario = 1;
        ctx.textoBloqueio = QStringLiteral("BLOQUEIO EM LOTE");
        ctx.agora = QDateTime(QDate(2025, 3, 20), QTime(10, 0));
    }

    static void prepara(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static QString documento(int id, const Colunas& extra = {})
    {
        Colunas c{{"ID_FINANCEIRO", QString::number(id)},
                  {"NO_DOCUMENTO", QStringLiteral("'D%1'").arg(id)},
                  {"ID_PESSOA", "9001"},
                  {"ID_EMPRESA", "1"},
                  {"ID_MOTIVO_FINANC", "9101"},
                  {"ID_TP_MOV_FINANC", "1"},
                  {"ID_CONTA", "9501"},
                  {"ID_TP_PAGTO", "9601"},
                  {"DT_EMISSAO", "'2025-02-01'"},
                  {"DT_VENCTO", "'2025-02-15'"},
                  {"VL_DOCUMENTO", "100"},
                  {"VL_BAIXA", "100"},
                  {"ID_SITUACAO_COBRANCA", "0"},
                  {"ST_EDI_GERAR_ARQUIVO", "'N'"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c[it.key()] = it.value();
        return QStringLiteral("insert into MOV_FINANCEIRO (%1) values (%2)")
            .arg(QStringList(c.keys()).join(QLatin1Char(',')), QStringList(c.values()).join(QLatin1Char(',')));
    }

    // The refusals, then the run; the first refusal's text, or the run's
    // stop, or empty.
    QString executa(AcaoLote acao, const AlteracoesLote& a, const QList<int>& ids)
    {
        const QDate hoje(2025, 3, 20);
        if (auto r = finance::ValidaEntradasAlteracaoLote(acao, a, ctx.dataBaixa1, hoje))
            return r->mensagem;
        auto& tr = shared::mainConnection().IBT_Gen;
        const int tipo = a.motivo && a.idMotivo ? finance::TipoMovimentoMotivo(tr, *a.idMotivo) : 0;
        if (auto r = finance::ValidaDocumentosAlteracaoLote(acao, a, finance::LeDocumentosAlteracao(tr, ids), tipo))
            return r->mensagem;
        tr.commit();
        try {
            alterados = finance::ExecutaAlteracaoLote(shared::mainConnection().IBDezeridi, acao, a, ids, ctx);
        } catch (const finance::AlteracaoLoteInterrompida& e) {
            alterados = e.alterados;
            return e.mensagem();
        }
        return {};
    }

    static QString valor(const QString& sql) { return testsupport::readValue(sql); }

    finance::ContextoAlteracaoLote ctx;
    int alterados = 0;
};

TEST_F(AlteracaoLote, ToggledAlterationsChangeOnlyTheirColumns)
{
    prepara({documento(1, {{"NO_CHEQUE", "'C1'"}, {"VL_DESCONTO", "10"}, {"VL_JUROS", "2"}}), documento(2),
             documento(3, {{"NO_EDI_ARQUIVO", "77"}})});
    AlteracoesLote banco;
    banco.codBanco = true;
    banco.textoBanco = QStringLiteral(" 341 ");
    ASSERT_EQ(executa(AcaoLote::ExecutarMarcadas, banco, {1, 3}), QString());
    EXPECT_EQ(valor("select cd_edi_banco || ' ' || no_cheque || ' ' || st_edi_gerar_arquivo from mov_financeiro where id_financeiro = 1"),
              QStringLiteral("341 C1 S"));
    // A payable already in a payment file keeps its mark.
    EXPECT_EQ(valor("select cd_edi_banco || ' ' || st_edi_gerar_arquivo from mov_financeiro where id_financeiro = 3"),
              QStringLiteral("341 N"));
    EXPECT_EQ(valor("select trim(coalesce(cd_edi_banco, '-')) || st_edi_gerar_arquivo from mov_financeiro where id_financeiro = 2"),
              QStringLiteral("-N"));

    // The principal of an open document with a discount of 10 and interest
    // of 2 changed to 100 gives 92; the due day 28 in February.
    AlteracoesLote principal;
    principal.valorPrincipal = true;
    principal.principal = Decimal(100);
    principal.diaVencto = true;
    principal.dia = 28;
    ASSERT_EQ(executa(AcaoLote::ExecutarMarcadas, principal, {1}), QString());
    EXPECT_EQ(valor("select cast(vl_baixa as varchar(20)) || ' ' || dt_vencto from mov_financeiro where id_financeiro = 1"),
              QStringLiteral("92.00 2025-02-28"));

    struct Recusa {
        const char* nome;
        AcaoLote acao;
        std::function<void(AlteracoesLote&)> ajuste;
        const char* inicio;
    };
    const Recusa recusas[] = {
        {"nada marcado", AcaoLote::ExecutarMarcadas, [](AlteracoesLote&) {}, "Clique nos botões"},
        {"dia 31", AcaoLote::ExecutarMarcadas, [](AlteracoesLote& x) { x.diaVencto = true; x.dia = 31; },
         "O novo dia de vencimento deve ser entre 1 e 28."},
        {"histórico vazio", AcaoLote::ExecutarMarcadas, [](AlteracoesLote& x) { x.historico = true; },
         "Faltou informar o novo histórico."},
        {"baixa futura", AcaoLote::ExecutarMarcadas, [](AlteracoesLote& x) { x.baixa = true; x.dataBaixa = QDate(2025, 3, 21); },
         "Não permite fazer a baixa com data futura. Nenhuma"},
        {"extrato de documento aberto", AcaoLote::ExecutarMarcadas,
         [](AlteracoesLote& x) { x.dataExtrato = true; x.novaDataExtrato = QDate(2025, 3, 1); }, "Para alterar a data do extrato"},
        {"baixa sem data", AcaoLote::FazerBaixa, [](AlteracoesLote&) {}, "Informe a data da baixa"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        AlteracoesLote a;
        r.ajuste(a);
        EXPECT_TRUE(executa(r.acao, a, {1, 2}).startsWith(QString::fromUtf8(r.inicio)));
    }
}

TEST_F(AlteracaoLote, DocumentRulesRefuseTheWholeScope)
{
    prepara({documento(1), documento(2, {{"ID_MOTIVO_FINANC", "9102"}}), documento(3, {{"DT_BAIXA", "'2025-03-01'"}}),
             documento(4, {{"ID_MOV_CONTA", "5"}})});
    AlteracoesLote cheque;
    cheque.numCheque = true;
    cheque.textoCheque = QStringLiteral("X");
    EXPECT_EQ(executa(AcaoLote::ExecutarMarcadas, cheque, {1, 2}),
              QStringLiteral("Não permite alterações em documentos de transferências financeiras"));
    EXPECT_EQ(valor("select count(*) from mov_financeiro where no_cheque = 'X'"), QStringLiteral("0")) << "nothing written";
    EXPECT_EQ(executa(AcaoLote::Excluir, {}, {1, 3}),
              QStringLiteral("Exclusão não permitida. Existem documentos com a data da baixa preenchida."));
    EXPECT_EQ(executa(AcaoLote::Excluir, {}, {4}),
              QStringLiteral("Exclusão não permitida. Existem documentos vinculados ao movimento de conta corrente."));
    EXPECT_EQ(executa(AcaoLote::CancelarBaixa, {}, {4}),
              QStringLiteral("Alteração não permitida. Existem documentos vinculados ao movimento de conta corrente."));
    AlteracoesLote motivo;
    motivo.motivo = true;
    motivo.idMotivo = 9103;
    EXPECT_TRUE(executa(AcaoLote::ExecutarMarcadas, motivo, {3}).contains(QStringLiteral("documentos já baixados")));
    ctx.dataBaixa1 = QDate(2025, 3, 14);
    EXPECT_EQ(executa(AcaoLote::FazerBaixa, {}, {3}), QStringLiteral("Marque apenas documentos que não estão baixados."));
    ASSERT_EQ(executa(AcaoLote::Excluir, {}, {1}), QString());
    EXPECT_EQ(valor("select count(*) from mov_financeiro where id_financeiro = 1"), QStringLiteral("0"));
}

TEST_F(AlteracaoLote, PayoffCancellationSplitAndCredit)
{
    prepara({documento(1), documento(2, {{"ID_PESSOA", "9002"}})});
    // Friday 14/03/2025 with 2 floating days: the statement on Tuesday.
    ctx.dataBaixa1 = QDate(2025, 3, 14);
    ASSERT_EQ(executa(AcaoLote::FazerBaixa, {}, {1}), QString());
    EXPECT_EQ(valor("select dt_baixa || ' ' || dt_extrato || ' ' || coalesce(dt_baixa_old, '-') from mov_financeiro"
                    " where id_financeiro = 1"),
              QStringLiteral("2025-03-14 2025-03-18 -"));
    // The receipt's commission, posted received and not paid yet.
    prepara({QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_FINANCEIRO, ID_VENDEDOR, ST_RECEBIMENTO, DT_CREDITO,"
                            " ST_CANCELADA, ST_ENTREGA) values ('2', 1, 9002, 'S', '2025-03-14', 'N', 'S')")});
    ASSERT_EQ(executa(AcaoLote::CancelarBaixa, {}, {1}), QString());
    EXPECT_EQ(valor("select coalesce(dt_baixa, '-') || ' ' || coalesce(dt_extrato, '-') || ' ' || dt_baixa_old from mov_financeiro"
                    " where id_financeiro = 1"),
              QStringLiteral("- - 2025-03-14"));
    // Nothing was received after all: the posting goes with the settlement.
    EXPECT_EQ(valor("select count(*) from mov_comissao where id_financeiro = 1"), QStringLiteral("0"));
    ASSERT_EQ(executa(AcaoLote::FazerBaixa, {}, {1}), QString());
    EXPECT_EQ(valor("select coalesce(dt_baixa_old, '-') from mov_financeiro where id_financeiro = 1"), QStringLiteral("-"));

    // The split from the person: the whole paid value on its cost centre.
    ASSERT_EQ(executa(AcaoLote::AtualizarCentroCusto, {}, {1, 2}), QString());
    EXPECT_EQ(valor("select id_centro_custo || ' ' || cast(vl_rateio as varchar(20)) || ' ' || cast(po_rateio as varchar(20))"
                    " from mov_financeiro_centro_custo where id_financeiro = 1"),
              QStringLiteral("9301 100.00 100.00"));
    EXPECT_EQ(valor("select count(*) from mov_financeiro_centro_custo where id_financeiro = 2"), QStringLiteral("0"));

    // Block: ANA blocked with the parameters' text and a log row; BIA was
    // blocked already: no row, no log. Unblock keeps the text.
    ASSERT_EQ(executa(AcaoLote::BloquearCredito, {}, {1, 2}), QString());
    EXPECT_EQ(valor("select id_st_credito || ' ' || tx_restricao from cad_pessoa where id_pessoa = 9001"),
              QStringLiteral("3 BLOQUEIO EM LOTE"));
    EXPECT_EQ(valor("select count(*) from mov_log_controle where id_log_evento = 21 and id_log_registro = 9001"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from mov_log_controle where id_log_evento = 21 and id_log_registro = 9002"), QStringLiteral("0"));
    ASSERT_EQ(executa(AcaoLote::DesbloquearCredito, {}, {1}), QString());
    EXPECT_EQ(valor("select id_st_credito || ' ' || tx_restricao from cad_pessoa where id_pessoa = 9001"),
              QStringLiteral("1 BLOQUEIO EM LOTE"));
}

TEST_F(AlteracaoLote, AFailurePartWayKeepsTheDocumentsDoneAndNamesTheOneThatFailed)
{
    prepara({QStringLiteral("create exception E_ALTERACAO_TESTE 'falha no terceiro'")});
    prepara({QStringLiteral("create trigger TR_ALTERACAO_TESTE for MOV_FINANCEIRO before update as begin"
                            " if (new.ID_FINANCEIRO = 3) then exception E_ALTERACAO_TESTE; end")});
    prepara({documento(1), documento(2), documento(3), documento(4)});
    AlteracoesLote h;
    h.historico = true;
    h.textoHistorico = QStringLiteral("NOVO");
    const QString mensagem = executa(AcaoLote::ExecutarMarcadas, h, {1, 2, 3, 4});
    prepara({QStringLiteral("drop trigger TR_ALTERACAO_TESTE")});
    prepara({QStringLiteral("drop exception E_ALTERACAO_TESTE")});
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("A alteração parou no documento D3"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("2 documentos foram alterados"))) << mensagem.toStdString();
    EXPECT_EQ(alterados, 2);
    EXPECT_EQ(valor("select count(*) from mov_financeiro where ds_historico = 'NOVO'"), QStringLiteral("2"));
}

// Grouping, early receipt and transfers, each one unit of work.
class AcoesGestao : public AlteracaoLote {
protected:
    void SetUp() override
    {
        AlteracaoLote::SetUp();
        prepara({
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA in (9003, 9004, 9005)"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA in (9502, 9503, 9504)"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (9104, 9105, 9106)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9003, 'FIRMA A', 'FIRMA A', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9004, 'FIRMA B', 'FIRMA B', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9005, 'BANCO X', 'BANCO X')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (9502, 'CONTA A1', 9003, 9005)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (9503, 'CONTA A2', 9003, 9005)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9504, 'CONTA B', 9004)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, CT_TRANSFERENCIA_MESMO_TITULAR, ID_MOTIVO_MOVIMENTO_DUP, VL_BRUTO_DOCUMENTO,"
                           " DIA_VENCIMENTO) values (9104, 'TRANSF MESMO TITULAR', 1, 1, 'S', 'S', 9106, 150, 5)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA) values (9106, 'TRANSF ENTRADA', 1, 2, 'S')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA) values (9105, 'ANTECIPADOS', 1, 8, 'N')"),
        });
    }
};

TEST_F(AcoesGestao, GroupingSumsTheSourcesAndClosesThemAtZero)
{
    prepara({documento(1, {{"ID_TP_MOV_FINANC", "2"}, {"ID_MOTIVO_FINANC", "9103"}}),
             documento(2, {{"ID_TP_MOV_FINANC", "2"}, {"ID_MOTIVO_FINANC", "9103"}, {"VL_DOCUMENTO", "200"}, {"VL_BAIXA", "200"}}),
             documento(3, {{"ID_TP_MOV_FINANC", "2"}, {"ID_MOTIVO_FINANC", "9103"}, {"VL_DOCUMENTO", "50"}, {"VL_BAIXA", "50"}}),
             documento(4, {{"NO_DOC_COBRANCA", "'123'"}}),
             QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                            " VL_RATEIO, PO_RATEIO) values (-1, 1, 9301, 100, 100)"),
             QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO,"
                            " VL_RATEIO, PO_RATEIO) values (-2, 2, 9301, 75, 37.5)")});
    auto& tr = shared::mainConnection().IBT_Gen;
    EXPECT_EQ(finance::ValidaAgrupamento(tr, {1})->mensagem, finance::kMinimoDoisRegistros);
    EXPECT_TRUE(finance::kMinimoDoisRegistros.contains(QStringLiteral("para\u00A0ser\u00A0executado")));
    EXPECT_EQ(finance::ValidaAgrupamento(tr, {1, 4})->mensagem, QStringLiteral("Os registros marcados devem ser do mesmo Motivo do Movimento"));
    EXPECT_FALSE(finance::ValidaAgrupamento(tr, {1, 2, 3}));
    finance::OpcoesAgrupamento o;
    o.vencimento = QDate(2025, 4, 10);
    o.usuario = 1;
    o.agora = QDateTime(QDate(2025, 3, 20), QTime(9, 30));
    const int novo = finance::AgrupaDocumentos(tr, {1, 2, 3}, o);
    tr.commit();
    EXPECT_EQ(valor(QStringLiteral("select cast(vl_documento as varchar(20)) || ' ' || cast(vl_baixa as varchar(20)) || ' ' || id_tp_pagto"
                                   " || ' ' || coalesce(id_conta, 0) || ' ' || id_tp_mov_financ || ' ' || coalesce(dt_baixa, 'aberto')"
                                   " from mov_financeiro where id_financeiro = %1")
                        .arg(novo)),
              QStringLiteral("350.00 350.00 0 0 2 aberto"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_doc_origem = %1 and vl_baixa = 0 and dt_baixa is not null")
                        .arg(novo)),
              QStringLiteral("3"));
    EXPECT_EQ(valor("select cast(vl_outras_reducoes as varchar(20)) from mov_financeiro where id_financeiro = 2"), QStringLiteral("200.00"));
    EXPECT_EQ(valor(QStringLiteral("select cast(vl_rateio as varchar(20)) || ' ' || cast(po_rateio as varchar(20)) from"
                                   " mov_financeiro_centro_custo where id_financeiro = %1")
                        .arg(novo)),
              QStringLiteral("175.00 50.00"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_log_controle where id_log_evento in (40, 42) and id_log_registro in (1, 2, 3, %1)")
                        .arg(novo)),
              QStringLiteral("4"));
}

TEST_F(AcoesGestao, EarlyReceiptCreatesTheBankCreditAndMovesTheReceivables)
{
    QStringList docs;
    for (int i = 1; i <= 3; ++i)
        docs << documento(i, {{"ID_TP_MOV_FINANC", "2"}, {"ID_MOTIVO_FINANC", "9103"}, {"ID_CONTA", "9502"}, {"VL_DOCUMENTO", "1000"},
                              {"VL_BAIXA", "1000"}});
    docs << documento(4) << documento(5, {{"ID_TP_MOV_FINANC", "2"}, {"ID_CONTA", "9503"}});
    prepara(docs);
    EXPECT_EQ(finance::TextoTarifaBancaria(Decimal(3000), Decimal(2910)), QStringLiteral("Valor cobrado pelo banco: 90,00 (3,00%)"));
    auto& tr = shared::mainConnection().IBT_Gen;
    int conta = 0;
    EXPECT_EQ(finance::ValidaDocumentosAntecipacao(tr, {1, 4}, conta)->mensagem,
              QStringLiteral("Informe o banco da conta corrente dos documentos selecionados."));
    EXPECT_EQ(finance::ValidaDocumentosAntecipacao(tr, {1, 5}, conta)->mensagem,
              QStringLiteral("Operação não realizada. Todos os documentos marcados devem ser da mesma Conta Corrente."));
    ASSERT_FALSE(finance::ValidaDocumentosAntecipacao(tr, {1, 2, 3}, conta));
    EXPECT_EQ(conta, 9502);
    finance::EntradasAntecipacao e;
    e.motivoAntecipacao = 9105;
    e.motivoRecebimento = 9103;
    e.emissao = QDate(2025, 3, 20);
    e.credito = QDate(2025, 3, 21);
    e.total = Decimal(3000);
    e.liquido = Decimal(2910);
    e.usuario = 1;
    const int novo = finance::EfetivaRecebimentoAntecipado(tr, {1, 2, 3}, conta, e);
    tr.commit();
    EXPECT_EQ(valor(QStringLiteral("select cast(vl_documento as varchar(20)) || ' ' || cast(vl_baixa as varchar(20)) || ' '"
                                   " || cast(vl_outras_reducoes as varchar(20)) || ' ' || id_pessoa || ' ' || id_empresa || ' '"
                                   " || id_tp_mov_financ from mov_financeiro where id_financeiro = %1")
                        .arg(novo)),
              QStringLiteral("3000.00 2910.00 90.00 9005 9003 2"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_tp_mov_financ = 8 and id_motivo_financ = 9105 and"
                                   " id_doc_origem = %1 and dt_baixa is null")
                        .arg(novo)),
              QStringLiteral("3"));
    EXPECT_EQ(finance::MotivosAntecipacaoLembrados(tr).first, std::optional<int>(9105));
}

TEST_F(AcoesGestao, TransferWritesTwoSettledHalvesAndItsCancellationDeletesBoth)
{
    auto& tr = shared::mainConnection().IBT_Gen;
    finance::Transferencia t;
    t.motivo = 9104;
    // The motive's defaults: its gross value while the amount is 0, its due
    // day 5 this month or the next.
    finance::PadroesMotivoTransferencia(tr, t, QDate(2025, 3, 20));
    EXPECT_EQ(t.valor, Decimal(150));
    EXPECT_EQ(t.data, QDate(2025, 4, 5));
    t.valor = Decimal(80);
    finance::PadroesMotivoTransferencia(tr, t, QDate(2025, 3, 3));
    EXPECT_EQ(t.valor, Decimal(80));
    EXPECT_EQ(t.data, QDate(2025, 3, 5));

    EXPECT_EQ(finance::ValidaTransferencia(tr, t)->mensagem, QStringLiteral("Informe a Conta de Origem"));
    t.origem = 9502;
    t.destino = 9504;
    EXPECT_EQ(finance::ValidaTransferencia(tr, t)->mensagem,
              QStringLiteral("Este motivo de transferência exige o mesmo titular nas contas de origem e destino"));
    t.destino = 9503;
    ASSERT_FALSE(finance::ValidaTransferencia(tr, t));
    t.usuario = 1;
    const auto [saida, entrada] = finance::GeraTransferencia(tr, t);
    tr.commit();
    EXPECT_EQ(valor(QStringLiteral("select id_tp_mov_financ || ' ' || dt_baixa || ' ' || dt_extrato || ' ' || id_doc_origem || ' ' || id_conta"
                                   " from mov_financeiro where id_financeiro = %1")
                        .arg(saida)),
              QStringLiteral("1 2025-03-05 2025-03-05 %1 9502").arg(entrada));
    EXPECT_EQ(valor(QStringLiteral("select id_tp_mov_financ || ' ' || id_doc_origem || ' ' || id_motivo_financ || ' ' || id_conta"
                                   " from mov_financeiro where id_financeiro = %1")
                        .arg(entrada)),
              QStringLiteral("2 %1 9106 9503").arg(saida));

    // The cancellation from the destination half deletes both; a cheque
    // that paid the origin half stays, without the link.
    platform::db::exec(tr, QStringLiteral("insert into cad_cheque (id_cheque, cd_banco, cd_agencia, cd_conta, nr_cheque, vl_cheque,"
                                          " nm_emitente, id_empresa, id_financeiro) values (9701, 1, '1', '1', 7, 80, 'X', 1, :f)"),
                       {{"f", saida}});
    QString pergunta;
    ASSERT_FALSE(finance::ValidaCancelamentoTransferencia(tr, entrada, pergunta));
    EXPECT_EQ(pergunta, QStringLiteral("Confirma o cancelamento da transferência financeira no valor de R$ 80,00 feita no dia 05/03/2025"
                                       " da conta CONTA A1 para a conta CONTA A2?"));
    finance::CancelaTransferencia(tr, entrada);
    tr.commit();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_financeiro in (%1, %2)").arg(saida).arg(entrada)),
              QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) || ' ' || coalesce(max(id_financeiro), 0) from cad_cheque where id_cheque = 9701")),
              QStringLiteral("1 0"));
    prepara({documento(1)});
    EXPECT_EQ(finance::ValidaCancelamentoTransferencia(tr, 1, pergunta)->mensagem,
              QStringLiteral("O motivo deste movimento não é de Transferência Financeira"));
}

}  // namespace alteracao_lote_teste
