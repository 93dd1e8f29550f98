#include "finance/UnBaixaLote.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <gtest/gtest.h>

namespace baixa_lote_teste {

using finance::AcoesBaixaLote;
using finance::FiltrosBaixaLote;
using platform::Decimal;
using platform::db::MemoryTable;

using Colunas = QMap<QString, QString>;  // column -> SQL literal

// Open documents of a firm: people 9001 (ANA) and 9002 (BIA), motives 9101
// (released to restricted users) and 9102 (not released), accounts 9501
// (2 floating days) and 9502, payment forms 9601 (statement date: payoff
// date moved by the floating days) and 9602 (statement date: payoff date),
// an account motive 9701 and the operation 9801 with its client order
// "PED'1".
class BaixaLote : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        prepara({
            QStringLiteral("delete from MOV_COMISSAO"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA in (9001, 9002)"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (9101, 9102, 9103)"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA in (9501, 9502)"),
            QStringLiteral("delete from FIX_TP_PAGTO where ID_TP_PAGTO in (9601, 9602)"),
            QStringLiteral("delete from TAB_MOTIVO_CONTA where ID_MOTIVO_CONTA = 9701"),
            QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9801"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'ANA', 'ANA')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9002, 'BIA', 'BIA')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, ST_CATEGORIA_LIBERADO,"
                           " DS_HISTORICO) values (9101, 'COMPRAS', 1, 1, 'S', 'PAGTO LOTE')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, ST_CATEGORIA_LIBERADO)"
                           " values (9102, 'SALARIOS', 1, 1, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (9103,"
                           " 'VENDAS', 1, 4)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_AGENCIA, DV_AGENCIA, CD_CONTA, DV_CONTA,"
                           " QT_DIAS_FLOATING) values (9501, 'BANCO', 1, '1234', '5', '67890', '1', 2)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9502, 'CAIXA', 1)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO) values (9601, 'BOLETO X', 3)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO) values (9602, 'DINHEIRO X', 2)"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO) values"
                           " (9701, 'PAGAMENTOS', 1, 'PAGTO FORNECEDORES')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_PEDIDO_CLIENTE) values (9801, 1, 1, 9001, 1, '2026-01-01',"
                           " 4321, 'PED''1')"),
        });
        acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
        finance::PreparaTabelaBaixaLote(mt);
    }

    static void prepara(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // An open payable of 100.00 of ANA, motive 9101, account 9501, paid by
    // form 9601, due 31/03/2026.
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
                  {"DT_EMISSAO", "'2026-03-01'"},
                  {"DT_VENCTO", "'2026-03-31'"},
                  {"VL_DOCUMENTO", "100"},
                  {"VL_BAIXA", "100"},
                  {"ID_SITUACAO_COBRANCA", "0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c[it.key()] = it.value();
        return QStringLiteral("insert into MOV_FINANCEIRO (%1) values (%2)")
            .arg(QStringList(c.keys()).join(QLatin1Char(',')), QStringList(c.values()).join(QLatin1Char(',')));
    }

    std::vector<int> pesquisa(const FiltrosBaixaLote& f)
    {
        contadores = finance::PesquisaBaixaLote(shared::mainConnection().IBTransaction, f, acesso, mt);
        std::vector<int> ids;
        for (int i = 0; i < mt.recordCount(); ++i)
            ids.push_back(mt.valueAt(i, mt.fieldIndex(QStringLiteral("id_financeiro"))).toInt());
        return ids;
    }

    void marca(std::initializer_list<int> ids)
    {
        for (int i = 0; i < mt.recordCount(); ++i)
            if (std::find(ids.begin(), ids.end(), mt.valueAt(i, mt.fieldIndex(QStringLiteral("id_financeiro"))).toInt()) != ids.end())
                finance::DefineMarca(mt, i, true, contadores);
    }

    // The run on a transaction of its own, committed; a refusal rolls back
    // and answers its message.
    QString executa(const AcoesBaixaLote& a, const FiltrosBaixaLote& f = {})
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        try {
            resultado = finance::ExecutaBaixaLote(tr, a, f, mt);
            tr.commit();
        } catch (const finance::BaixaLoteRecusada& e) {
            tr.rollback();
            return e.mensagem();
        } catch (const std::exception& e) {
            tr.rollback();
            return QString::fromUtf8(e.what());
        }
        shared::mainConnection().IBTransaction.commit();
        return {};
    }

    static AcoesBaixaLote baixa(const QDate& data = QDate(2026, 3, 13))
    {
        AcoesBaixaLote a;
        a.baixar = true;
        a.dataBaixa = data;
        return a;
    }

    static QString valor(const QString& sql) { return testsupport::readValue(sql); }

    finance::AcessoGestao acesso;
    finance::ContadoresMarcacao contadores;
    finance::ResultadoBaixaLote resultado;
    MemoryTable mt;
};

TEST_F(BaixaLote, SearchFiltersAccessAndWeekend)
{
    prepara({documento(1), documento(2, {{"ID_PESSOA", "9002"}, {"ID_MOTIVO_FINANC", "9102"}}),
             documento(3, {{"DT_BAIXA", "'2026-03-02'"}}), documento(4, {{"ID_TP_MOV_FINANC", "2"}}),
             documento(5, {{"ID_NF_COMERCIO", "9801"}, {"DT_VENCTO", "'2026-04-10'"}, {"DT_LIMITE_PAGTO", "'2026-03-30'"}})});
    FiltrosBaixaLote f;
    f.ordenacao = 2;  // by number: the rows in a known order
    EXPECT_EQ(pesquisa(f), (std::vector<int>{1, 2, 5})) << "open payables only";
    EXPECT_EQ(contadores.qtdTotal, 3);
    EXPECT_EQ(contadores.vlDesmarcados, Decimal(300));
    EXPECT_EQ(mt.valueAt(0, mt.fieldIndex(QStringLiteral("NM_CONTA"))).toString(), QStringLiteral("BANCO"));

    struct Caso {
        const char* nome;
        std::function<void(FiltrosBaixaLote&)> ajuste;
        std::vector<int> ids;
    };
    const Caso casos[] = {
        {"pessoa", [](FiltrosBaixaLote& x) { x.pessoa = 9002; }, {2}},
        {"motivo", [](FiltrosBaixaLote& x) { x.motivo = 9102; }, {2}},
        {"recebimentos", [](FiltrosBaixaLote& x) { x.tipoMovimento = 2; }, {4}},
        {"vencimento", [](FiltrosBaixaLote& x) {
             x.vencimentoAtivo = true;
             x.vencimentoInicial = QDate(2026, 3, 1);
             x.vencimentoFinal = QDate(2026, 3, 31);
         }, {1, 2}},
        {"vencimento com data limite", [](FiltrosBaixaLote& x) {
             x.vencimentoAtivo = true;
             x.vencimentoInicial = QDate(2026, 3, 1);
             x.vencimentoFinal = QDate(2026, 3, 31);
             x.incluirDataLimite = true;
         }, {1, 2, 5}},
        {"número da operação", [](FiltrosBaixaLote& x) { x.numeroOperacao = QStringLiteral("4321"); }, {5}},
        {"referência com aspas, ligada", [](FiltrosBaixaLote& x) { x.refCliente = QStringLiteral("PED'1"); }, {5}},
        {"referência de outra operação", [](FiltrosBaixaLote& x) { x.refCliente = QStringLiteral("PED' or 1=1 --"); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosBaixaLote x = f;
        c.ajuste(x);
        EXPECT_EQ(pesquisa(x), c.ids);
    }

    // Access: neither right finds nothing; a restricted user does not see
    // a motive not released to him.
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("N");
    EXPECT_TRUE(pesquisa(f).empty());
    acesso.stFinanceiro = acesso.stFaturamento = QStringLiteral("S");
    acesso.restricao.bTemRestricao = true;
    acesso.restricao.bSomenteCategoriaLiberado = true;
    EXPECT_EQ(pesquisa(f), (std::vector<int>{1, 5}));

    // The date checks, and the Monday question.
    FiltrosBaixaLote d;
    d.emissaoAtiva = true;
    EXPECT_EQ(finance::VerificaFiltrosBaixaLote(d)->mensagem, QStringLiteral("Data inicial de emissão não informada !"));
    d.emissaoAtiva = false;
    d.vencimentoAtivo = true;
    d.vencimentoInicial = QDate(2026, 3, 16);
    EXPECT_EQ(finance::VerificaFiltrosBaixaLote(d)->mensagem, QStringLiteral("Data final de vencimento não informada !"));
    d.vencimentoFinal = QDate(2026, 3, 20);
    EXPECT_FALSE(finance::VerificaFiltrosBaixaLote(d));
    EXPECT_TRUE(finance::PerguntaFimDeSemanaBaixaLote(d)) << "16/03/2026 is a Monday";
    d.vencimentoInicial = QDate(2026, 3, 17);
    EXPECT_FALSE(finance::PerguntaFimDeSemanaBaixaLote(d));

    // The motive list of a new document follows the search's side.
    std::vector<int> motivos;
    for (const auto& m : finance::MotivosFinanceirosBaixaLote(shared::mainConnection().IBTransaction, 4))
        if (m.chave >= 9101 && m.chave <= 9103)
            motivos.push_back(m.chave);
    EXPECT_EQ(motivos, std::vector<int>{9103});
}

TEST_F(BaixaLote, RowAmountAndTarget)
{
    prepara({documento(1, {{"VL_OUTROS", "5"}}), documento(2), documento(3), documento(4, {{"VL_BAIXA", "700"}})});
    FiltrosBaixaLote f;
    f.ordenacao = 2;  // by number: the rows in a known order
    pesquisa(f);
    // All deductions and additions at zero: principal plus "Valor Outros".
    EXPECT_EQ(finance::CalculaBaixaLinha(mt, 0), Decimal(105));
    EXPECT_EQ(finance::TextoObjetivoBaixa(Decimal(105), Decimal(105)), QStringLiteral("Lançar 0,00 em Acréscimos"));
    mt.setValueAt(0, mt.fieldIndex(QStringLiteral("vldesconto")), QVariant::fromValue(Decimal(10)));
    EXPECT_EQ(finance::CalculaBaixaLinha(mt, 0), Decimal(95));
    EXPECT_EQ(finance::TextoObjetivoBaixa(Decimal(105), Decimal(95)), QStringLiteral("Lançar 10,00 em Acréscimos"));
    EXPECT_EQ(finance::TextoObjetivoBaixa(Decimal(90), Decimal(95)), QStringLiteral("Lançar 5,00 em Deduções"));

    // "Desmarcar Todas" right after a search leaves 0 and 0.00; a target of
    // 5 documents and 1,000.00 with 3 marked for 1,200.00.
    pesquisa(f);
    finance::DesmarcaTodos(mt, contadores);
    EXPECT_EQ(contadores.qtdMarcados, 0);
    EXPECT_EQ(contadores.vlMarcados, Decimal());
    marca({2, 3, 4});
    EXPECT_EQ(contadores.vlMarcados, Decimal(900));
    finance::ObjetivosMarcacao o;
    o.qtdObjetivo = 5;
    o.vlObjetivo = Decimal(1000);
    mt.setValueAt(1, mt.fieldIndex(QStringLiteral("vlbaixa")), QVariant::fromValue(Decimal(400)));
    contadores.vlMarcados += Decimal(300);
    finance::CalculaObjetivosMarcacao(contadores, o);
    EXPECT_EQ(o.qtdFalta, 2);
    EXPECT_EQ(o.vlFalta, Decimal());
    EXPECT_EQ(o.qtdSobra, 0);
    EXPECT_EQ(o.vlSobra, Decimal(200));
}

TEST_F(BaixaLote, ChecksOfARun)
{
    prepara({documento(1), documento(2, {{"ID_CONTA", "null"}})});
    pesquisa({});
    const QDate hoje(2026, 3, 20);
    auto mensagem = [&](const AcoesBaixaLote& a, bool telaAberta = false) {
        const auto r = finance::ValidaAcoesBaixaLote(a, mt, telaAberta);
        return r ? r->mensagem : QString();
    };
    EXPECT_EQ(mensagem(AcoesBaixaLote{}), QStringLiteral("Marque as ações desejadas!"));
    EXPECT_EQ(mensagem(baixa()), QStringLiteral("Selecione os documentos que serão alterados"));
    marca({1});
    EXPECT_EQ(mensagem(baixa()), QString());
    AcoesBaixaLote a = baixa();
    a.gerarFinanceiro = true;
    EXPECT_TRUE(mensagem(a, true).startsWith(QStringLiteral("A tela de Movimentos Financeiros está aberta!")));
    EXPECT_TRUE(mensagem(a).contains(QStringLiteral("nossa Zodurad")));
    a.empresaFinanceiro = 1;
    a.pessoaFinanceiro = 9001;
    EXPECT_EQ(mensagem(a), QStringLiteral("Informe o Motivo do Movimento Financeiro."));
    a.motivoFinanceiro = 9101;
    EXPECT_EQ(mensagem(a), QStringLiteral("Informe a data do Vencimento."));
    a.baixar = false;
    EXPECT_EQ(mensagem(a), QStringLiteral("Para gerar um movimento financeiro deve fazer também a baixa dos documentos selecionados."));
    AcoesBaixaLote c = baixa();
    c.gerarMovimentoConta = true;
    EXPECT_EQ(mensagem(c), QStringLiteral("Informe a Conta Corrente."));
    c.contaMovimento = 9501;
    EXPECT_EQ(mensagem(c), QStringLiteral("Informe o Motivo do Movimento em Conta Corrente."));
    EXPECT_EQ(mensagem(baixa(QDate())), QStringLiteral("Informe a Data da Baixa."));
    // A payoff dated ahead (a payment scheduled at the bank) is no refusal.
    EXPECT_EQ(mensagem(baixa(hoje.addDays(1))), QString());
    // A marked document without an account blocks the payoff unless an
    // account is chosen to be written.
    marca({2});
    EXPECT_TRUE(mensagem(baixa()).startsWith(QStringLiteral("Alguns documentos marcados estão sem a indicação da Conta Corrente")));
    AcoesBaixaLote comConta = baixa();
    comConta.contaAlterada = 9502;
    EXPECT_EQ(mensagem(comConta), QString());
}

TEST_F(BaixaLote, PayoffWritesEveryRowInOneUnit)
{
    // 13/03/2026 is a Friday: form 9601 with the account's 2 floating days
    // gives Tuesday 17/03; form 9602 the payoff date.
    prepara({documento(1, {{"VL_DESCONTO", "3"}}), documento(2, {{"ID_TP_PAGTO", "9602"}}), documento(3, {{"ID_CONTA", "null"}}),
             documento(4)});
    FiltrosBaixaLote f;
    f.ordenacao = 2;  // by number: the rows in a known order
    pesquisa(f);
    marca({1, 2, 3});
    mt.setValueAt(0, mt.fieldIndex(QStringLiteral("vljuros")), QVariant::fromValue(Decimal::fromBrazilian(QStringLiteral("1,50"))));
    finance::CalculaBaixaLinha(mt, 0);
    AcoesBaixaLote a = baixa();
    a.contaAlterada = 9502;
    ASSERT_EQ(executa(a, f), QString());
    EXPECT_EQ(resultado.baixados, (QList<int>{1, 2, 3}));
    EXPECT_EQ(valor("select dt_baixa || ' ' || dt_extrato || ' ' || vl_baixa || ' ' || vl_juros || ' ' || id_conta"
                    " from mov_financeiro where id_financeiro = 1"),
              QStringLiteral("2026-03-13 2026-03-17 98.50 1.50 9502"));
    EXPECT_EQ(valor("select '' || dt_extrato from mov_financeiro where id_financeiro = 2"), QStringLiteral("2026-03-13"));
    EXPECT_EQ(valor("select '' || dt_extrato from mov_financeiro where id_financeiro = 3"), QStringLiteral("2026-03-13"))
        << "no account of its own: the payoff date";
    EXPECT_EQ(valor("select count(*) from mov_financeiro where id_mov_conta is not null or id_doc_origem is not null"),
              QStringLiteral("0"));
    EXPECT_EQ(valor("select dt_baixa from mov_financeiro where id_financeiro = 4"), QStringLiteral("null"));

    // A second run over the same marks: the first document is settled, the
    // run refuses naming it and nothing of it stays.
    prepara({documento(5)});
    f.ordenacao = 2;
    pesquisa(f);
    marca({4, 5});
    mt.setValueAt(0, mt.fieldIndex(QStringLiteral("id_financeiro")), 1);
    const QString recusa = executa(baixa(), f);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("O documento D4 (ANA) já foi baixado"))) << recusa.toStdString();
    EXPECT_EQ(valor("select count(*) from mov_financeiro where id_financeiro in (4, 5) and dt_baixa is not null"), QStringLiteral("0"));
}

TEST_F(BaixaLote, NewDocumentAndAccountMovementForTheTotal)
{
    prepara({documento(1), documento(2, {{"VL_BAIXA", "50"}})});
    // Keys drawn by others between runs must never collide with the run's.
    const qint64 antes = platform::db::nextKey(shared::mainConnection().IBTransaction, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY"));
    shared::mainConnection().IBTransaction.commit();
    FiltrosBaixaLote f;
    f.ordenacao = 2;
    pesquisa(f);
    marca({1, 2});
    AcoesBaixaLote a = baixa();
    a.gerarFinanceiro = true;
    a.motivoFinanceiro = 9101;
    a.empresaFinanceiro = 1;
    a.pessoaFinanceiro = 9002;
    a.docFinanceiro = QStringLiteral("LOTE1");
    a.vencimentoFinanceiro = QDate(2026, 4, 10);
    a.gerarMovimentoConta = true;
    a.contaMovimento = 9501;
    a.motivoConta = 9701;
    a.numDocumento = QStringLiteral("CHQ9");
    ASSERT_EQ(executa(a, f), QString());
    const int novo = resultado.idFinanceiroGerado;
    EXPECT_GT(novo, antes);
    EXPECT_EQ(valor(QStringLiteral("select vl_documento || ' ' || vl_baixa || ' ' || coalesce(dt_baixa, 'aberto') || ' '"
                                   " || ds_historico || ' ' || id_tp_mov_financ || ' ' || no_documento from mov_financeiro"
                                   " where id_financeiro = %1")
                        .arg(novo)),
              QStringLiteral("150.00 150.00 aberto PAGTO LOTE 1 LOTE1"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_doc_origem = %1 and id_mov_conta = %2")
                        .arg(novo)
                        .arg(resultado.idMovConta)),
              QStringLiteral("2"));
    // An empty history and no statement date are NULLs.
    EXPECT_EQ(valor(QStringLiteral("select vl_movimento || ' ' || id_tp_mov_conta || ' ' || trim(no_documento) || ' '"
                                   " || coalesce(ds_historico, 'nulo') || ' ' || coalesce(dt_extrato, 'nulo') from mov_conta"
                                   " where id_mov_conta = %1")
                        .arg(resultado.idMovConta)),
              QStringLiteral("150.00 1 CHQ9 nulo nulo"));
    const finance::ContaBordero conta = finance::DadosContaBordero(shared::mainConnection().IBTransaction, 9501);
    EXPECT_EQ(conta.agencia, QStringLiteral("12345"));
    EXPECT_EQ(conta.conta, QStringLiteral("67890-1"));
    const auto linhas = finance::LinhasBordero(shared::mainConnection().IBTransaction, resultado.baixados);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].valor, Decimal(50));
    EXPECT_EQ(finance::MontaDadosBordero(1, linhas).titulo, QStringLiteral("Borderô de Pagamento"));
    EXPECT_EQ(finance::MontaDadosBordero(4, linhas).responsavel, QStringLiteral("Recebimento Confirmado por:"));
}

// A grouping document settled in the run hands its payoff to the documents
// grouped into it and keeps zero; its bordereau row still shows what the
// run settled, as the summary's total counts it.
TEST_F(BaixaLote, BorderoDoDocumentoAgrupadorMostraOValorBaixado)
{
    prepara({documento(10, {{"VL_DOCUMENTO", "200"}, {"VL_BAIXA", "200"}}),
             documento(11, {{"ID_DOC_ORIGEM", "10"}, {"DT_BAIXA", "'2026-03-01'"}, {"VL_BAIXA", "0"}}),
             documento(12, {{"ID_DOC_ORIGEM", "10"}, {"DT_BAIXA", "'2026-03-01'"}, {"VL_BAIXA", "0"}})});
    FiltrosBaixaLote f;
    pesquisa(f);
    marca({10});
    ASSERT_EQ(executa(baixa(), f), QString());
    EXPECT_EQ(valor(QStringLiteral("select list(id_financeiro || ':' || vl_baixa, ' ') from (select * from mov_financeiro"
                                   " where id_financeiro in (10, 11, 12) order by id_financeiro)")),
              QStringLiteral("10:0.00 11:100.00 12:100.00"));
    const auto linhas = finance::LinhasBordero(shared::mainConnection().IBTransaction, resultado.baixados, resultado.valoresBaixados);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].valor, Decimal(200));
}

TEST_F(BaixaLote, FailureHalfWayLeavesEverythingAsItWas)
{
    prepara({QStringLiteral("create exception E_BAIXA_LOTE_TESTE 'falha no terceiro'")});
    prepara({QStringLiteral("create trigger TR_BAIXA_LOTE_TESTE for MOV_FINANCEIRO before update as begin"
                            " if (new.ID_FINANCEIRO = 3 and new.DT_BAIXA is not null) then exception E_BAIXA_LOTE_TESTE; end")});
    prepara({documento(1), documento(2), documento(3), documento(4), documento(5)});
    FiltrosBaixaLote f;
    f.ordenacao = 2;  // by number: the rows in a known order
    pesquisa(f);
    marca({1, 2, 3, 4, 5});
    AcoesBaixaLote a = baixa();
    a.gerarMovimentoConta = true;
    a.contaMovimento = 9501;
    a.motivoConta = 9701;
    a.gerarFinanceiro = true;
    a.motivoFinanceiro = 9101;
    a.empresaFinanceiro = 1;
    a.pessoaFinanceiro = 9002;
    a.vencimentoFinanceiro = QDate(2026, 4, 10);
    const QString erro = executa(a, f);
    prepara({QStringLiteral("drop trigger TR_BAIXA_LOTE_TESTE")});
    prepara({QStringLiteral("drop exception E_BAIXA_LOTE_TESTE")});
    EXPECT_TRUE(erro.contains(QStringLiteral("falha no terceiro"))) << erro.toStdString();
    EXPECT_EQ(valor("select count(*) from mov_financeiro where dt_baixa is not null"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from mov_financeiro"), QStringLiteral("5"));
    EXPECT_EQ(valor("select count(*) from mov_conta"), QStringLiteral("0"));
}

TEST_F(BaixaLote, CommissionsAndAlterations)
{
    prepara({documento(1, {{"ID_NF_COMERCIO", "9801"}}), documento(2, {{"ID_NF_COMERCIO", "9801"}}),
             QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_FINANCEIRO, ID_COMISSAO_GERADA) values (9901, 1, 77)"),
             QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_FINANCEIRO) values (9902, 2)")});
    FiltrosBaixaLote f;
    f.ordenacao = 2;  // by number: the rows in a known order
    pesquisa(f);
    marca({1, 2});
    ASSERT_EQ(executa(baixa(), f), QString());
    // The paid posting stays and its document is settled anyway; the other
    // document's postings are cleared for the next posting run.
    EXPECT_EQ(resultado.comissoesPagas, QStringList{QStringLiteral("D1 (ANA)")});
    EXPECT_EQ(valor("select count(*) from mov_comissao where id_financeiro = 1"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from mov_comissao where id_financeiro = 2"), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from mov_financeiro where dt_baixa is not null"), QStringLiteral("2"));

    // Alterations without a payoff run as asked.
    prepara({documento(3, {{"ID_NF_COMERCIO", "9801"}})});
    pesquisa(f);
    marca({3});
    AcoesBaixaLote a;
    a.formaPagto = 9602;
    a.situacaoCobranca = 0;
    a.dataSituacao = QDate(2026, 3, 14);
    a.alterarVolumes = true;
    a.volumes = QStringLiteral(" 12 ");
    ASSERT_EQ(executa(a, f), QString());
    EXPECT_EQ(valor("select id_tp_pagto || ' ' || dt_situacao_cobranca || ' ' || coalesce(dt_baixa, 'aberto') from mov_financeiro"
                    " where id_financeiro = 3"),
              QStringLiteral("9602 2026-03-14 aberto"));
    EXPECT_EQ(valor("select ds_numero from mov_nf_comercio where id_nf_comercio = 9801"), QStringLiteral("12"));
}

}  // namespace baixa_lote_teste
