#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnFechamentoViagem.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnViagens.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/UnDireitos.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

Decimal brViagem(const char* t) { return Decimal::fromBrazilian(QLatin1String(t)); }

TEST(FechamentoViagem, LegendaENumeroDaViagem)
{
    EXPECT_EQ(finance::LegendaSaldoFinal(brViagem("0,01")), QStringLiteral("( Receber do Colaborador )"));
    EXPECT_EQ(finance::LegendaSaldoFinal(brViagem("-0,01")), QStringLiteral("( Pagar ao Colaborador )"));
    EXPECT_EQ(finance::LegendaSaldoFinal(Decimal()), QStringLiteral("( Sem Saldo a Transportar )"));
    // Pasted text reaches the statements only as a whole number.
    EXPECT_EQ(finance::NumeroViagem(QStringLiteral(" 101 ")), 101);
    for (const char* t : {"", "1 or 1=1", "1;", "-5", "99999999999", "１２"})
        EXPECT_EQ(finance::NumeroViagem(QString::fromUtf8(t)), 0) << t;
}

// Company 1, client 2, sellers 4 and 5. Trip 100 of seller 4 from
// 01/03/2026 to 10/03/2026: 500,00 paid to the seller, 100,00 received
// from him, 999,00 paid under a motive left out of the closing, 80,00 of
// fuel in cash and 30,00 before the start, a cash sale of 150,00, a
// post-dated cheque sale of 200,00, a card sale of 90,00 (document value)
// and 70,00 the seller collected by cheque. Trips 101 (seller 4, from
// 15/03), 102 (seller 5), 103 (seller 4, nothing in it) and 104 (seller 4,
// 40,00 received from him).
class ViagensTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (4, 'JOAO VIAJANTE', 'JOAO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (5, 'PEDRO VIAJANTE', 'PEDRO')"),
            QStringLiteral("insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (7, 'OESTE')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'VIAGEM')"),
        };
        const struct {
            int id, tipo;
            const char *nome, *marcado;
        } motivos[] = {{10, 1, "ADIANTAMENTO", "S"}, {11, 2, "DEVOLUCAO", "S"},  {12, 1, "FORA DO FECHAMENTO", "N"},
                       {13, 3, "COMBUSTIVEL", "S"},  {14, 1, "SAIDA SALDO", "S"}, {15, 2, "ENTRADA SALDO", "S"},
                       {16, 1, "SAIDA SEM MARCA", "N"}, {17, 2, "VENDAS", "N"}};
        for (const auto& m : motivos)
            sql << QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                                  " ST_MOSTRAR_FECHAMENTO_FINANC) values (%1, '%2', 1, %3, '%4')")
                       .arg(m.id)
                       .arg(QLatin1String(m.nome))
                       .arg(m.tipo)
                       .arg(QLatin1String(m.marcado));
        const struct {
            int id, vendedor;
            const char *inicio, *fim;
        } viagens[] = {{100, 4, "'2026-03-01 08:00'", "'2026-03-10 18:00'"},
                       {101, 4, "'2026-03-15 08:00'", "null"},
                       {102, 5, "'2026-03-01 08:00'", "null"},
                       {103, 4, "'2026-04-01 08:00'", "'2026-04-02 08:00'"},
                       {104, 4, "'2026-03-20 08:00'", "'2026-03-22 08:00'"}};
        for (const auto& v : viagens)
            sql << QStringLiteral("insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_EMPRESA, ID_VENDEDOR, NO_KIT, ID_REGIAO_VENDA,"
                                  " DH_ATUALIZA_INICIAL, DH_ATUALIZA_FINAL) values (%1, 1, %2, 77, 7, %3, %4)")
                       .arg(v.id)
                       .arg(v.vendedor)
                       .arg(QLatin1String(v.inicio), QLatin1String(v.fim));
        const struct {
            int id, pagto;
        } operacoes[] = {{701, -4}, {702, -6}, {703, -8}};
        for (const auto& o : operacoes)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, ID_ATUALIZA_KIT, ID_TP_PAGTO) values (%1, 1, 1, 2, 3, '2026-03-03', 100, %2)")
                       .arg(o.id)
                       .arg(o.pagto);
        const struct {
            int id, tipo, motivo, pagto;
            const char *documento, *valor, *baixa, *operacao, *cobrador, *historico;
            int pessoa, viagem;
            const char* vlDocumento;
        } documentos[] = {
            {1, 1, 10, -4, "ADT1", "500", "'2026-03-02'", "null", "null", "ADIANTAMENTO VIAGEM", 4, 100, "500"},
            {2, 2, 11, -4, "DEV1", "100", "'2026-03-09'", "null", "null", "SOBRA DEVOLVIDA", 4, 100, "100"},
            {3, 1, 12, -4, "FORA", "999", "'2026-03-03'", "null", "null", "NAO ENTRA", 4, 100, "999"},
            {4, 3, 13, -4, "POSTO1", "80", "'2026-03-05'", "null", "null", "POSTO DA ESTRADA", 4, 100, "80"},
            {5, 3, 13, -4, "POSTO0", "30", "'2026-02-25'", "null", "null", "POSTO ANTES", 4, 100, "30"},
            {6, 2, 17, -4, "NF701", "150", "'2026-03-03'", "701", "null", "VENDA DINHEIRO", 2, 100, "150"},
            {7, 2, 17, -6, "NF702", "200", "null", "702", "null", "VENDA PRE", 2, 100, "200"},
            {8, 2, 17, -8, "NF703", "0", "null", "703", "null", "VENDA CARTAO", 2, 100, "90"},
            {9, 2, 17, -5, "COB9", "70", "'2026-03-06'", "null", "4", "COBRANCA", 2, 100, "75"},
            {10, 2, 11, -4, "DEV104", "40", "'2026-03-21'", "null", "null", "SOBRA", 4, 104, "40"},
        };
        for (const auto& d : documentos)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA,"
                                  " ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, ID_COBRADOR, ID_ATUALIZA_KIT, DS_HISTORICO) values"
                                  " (%1, '%2', %3, 1, %4, %5, %6, '2026-03-03', '2026-03-20', %7, %8, %9, 0, %10, %11, %12, '%13')")
                       .arg(d.id)
                       .arg(QLatin1String(d.documento))
                       .arg(d.pessoa)
                       .arg(d.motivo)
                       .arg(d.tipo)
                       .arg(d.pagto)
                       .arg(QLatin1String(d.baixa), QLatin1String(d.vlDocumento), QLatin1String(d.valor),
                            QLatin1String(d.operacao), QLatin1String(d.cobrador))
                       .arg(d.viagem)
                       .arg(QLatin1String(d.historico));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                w->close();
        QApplication::processEvents();
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    QWidget* peloMenu(const char* caminho)
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Financeiro"), QString::fromUtf8(caminho));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        return mw->ActiveMDIChild();
    }
    static void digita(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, t);
        QApplication::processEvents();
    }
    static void aperta(QPushButton* b)
    {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }
    void foto(const QString& nome)
    {
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            mw->grab().save(QDir(fotos).filePath(QStringLiteral("viagem-") + nome + QStringLiteral(".png")));
    }
    QString pdfDaPrevia(const QString& nome)
    {
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        if (!previa)
            return QString();
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        previa->saveTo(pdf);
        previa->close();
        QApplication::processEvents();
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(fotos).filePath(QStringLiteral("viagem-") + nome + QStringLiteral(".png")));
        return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(ViagensTela, FechamentoDaViagemComSaldoFinal)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const finance::FechamentoViagem f = finance::CalculaFechamentoViagem(tr, 100, QDate(2026, 3, 1), QDate(2026, 3, 10));
    ASSERT_EQ(f.movimentos.size(), 2u);  // the motive left out of the closing is not there
    EXPECT_EQ(f.movimentos[0].documento, QStringLiteral("ADT1"));
    EXPECT_EQ(f.movimentos[0].tipo, QStringLiteral("Pagto"));
    EXPECT_EQ(f.movimentos[1].tipo, QStringLiteral("Recebto"));
    EXPECT_EQ(f.totalPago, brViagem("500"));
    EXPECT_EQ(f.totalRecebido, brViagem("100"));
    ASSERT_EQ(f.despesas.size(), 1u);
    EXPECT_EQ(f.despesasDinheiro, brViagem("80"));
    ASSERT_EQ(f.porMotivo.size(), 1u);
    EXPECT_EQ(f.porMotivo[0].valor, brViagem("80"));
    EXPECT_EQ(f.saldoAnterior, brViagem("-30"));  // the fuel before the start
    EXPECT_EQ(f.vendas[0], brViagem("150"));
    EXPECT_EQ(f.vendas[2], brViagem("200"));      // post-dated cheque: information only
    EXPECT_EQ(f.vendas[3], brViagem("90"));       // cards by the document's value
    EXPECT_EQ(f.cobrado[1], brViagem("70"));
    ASSERT_EQ(f.cobrancas.size(), 1u);
    EXPECT_EQ(f.cobrancas[0].valorOriginal, brViagem("75"));
    // -30 + 500 - 100 + 150 + 70 - 80
    EXPECT_EQ(f.saldoFinal, brViagem("510"));
    EXPECT_EQ(f.legenda, QStringLiteral("( Receber do Colaborador )"));
    // The transfer carries the same balance.
    EXPECT_EQ(finance::SaldoViagemATransferir(finance::LeViagem(tr, 100)), brViagem("510"));
    EXPECT_EQ(finance::CalculaFechamentoViagem(tr, 103, QDate(2026, 4, 1), QDate()).legenda, QStringLiteral("( Sem Saldo a Transportar )"));

    // From the menu, by keyboard: an unknown trip is refused, a known one
    // sets the period's start.
    auto* tela = qobject_cast<TfrmFechamentoFinanceiro*>(peloMenu("Fechamento Financeiro|Fechamento Financeiro"));
    ASSERT_NE(tela, nullptr) << avisos();
    digita(tela->edNrViagem, QStringLiteral("999"));
    QTest::keyClick(tela->edNrViagem, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Viagem não cadastrada"));
    Script::clearShown();
    digita(tela->edNrViagem, QStringLiteral("100"));
    QTest::keyClick(tela->edNrViagem, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(tela->dtInicial->text(), QStringLiteral("01/03/2026"));
    digita(tela->dtFinal, QStringLiteral("10/03/2026"));
    foto(QStringLiteral("fechamento"));
    aperta(tela->btnConfirmar);
    const QString t = pdfDaPrevia(QStringLiteral("fechamento"));
    ASSERT_FALSE(t.isEmpty()) << avisos();
    for (const char* esperado : {"Fechamento Financeiro", "Nossa Zodurad: MATRIZ", "Colaborador: JOAO", "Região: OESTE", "Nº Viagem 100",
                                 "Nº Kit 77", "Período: 01/03/2026 a 10/03/2026", "Pagtos e Recebtos ao Colaborador", "ADIANTAMENTO VIAGEM",
                                 "Total de Pagtos: 500,00", "Total de Recebtos: 100,00", "Despesas Informadas (Pagtos a Confirmar)",
                                 "POSTO DA ESTRADA", "Resumo por Motivo de Pagto", "COMBUSTIVEL", "Resumo por Forma de Pagto",
                                 "Cobranças Recebidas", "COB9", "Total Cheque a Vista: 70,00", "Total Recebido: 70,00",
                                 "RESUMO FINANCEIRO", "Saldo Anterior -30,00", "(=) Saldo Final 510,00 ( Receber do Colaborador )",
                                 "Vendas Externas com Cheque Pré-Datado 200,00", "Vendas Externas com Cartão de Crédito 90,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("NAO ENTRA")));
}

// A closing of several pages shows the trip's header on each of them.
TEST_F(ViagensTela, CabecalhoDaViagemEmCadaPagina)
{
    finance::Viagem v;
    v.existe = true;
    v.empresa = QStringLiteral("MATRIZ");
    v.vendedor = QStringLiteral("JOAO");
    v.regiao = QStringLiteral("OESTE");
    v.kit = QStringLiteral("77");
    finance::FechamentoViagem f;
    for (int i = 0; i < 150; ++i)
        f.movimentos.push_back({QDate(2026, 3, 1), platform::Decimal(10), QStringLiteral("Pagto"), QStringLiteral("DINHEIRO"),
                                QStringLiteral("DOC%1").arg(i), QStringLiteral("ADIANTAMENTO"), QStringLiteral("LINHA %1").arg(i)});
    (new TfrmRelFechamentoFinanceiro(v, QStringLiteral("100"), QStringLiteral("01/03/2026"), QStringLiteral("10/03/2026"), f,
                                     QStringLiteral("Fechamento Financeiro")))
        ->Preview();
    QApplication::processEvents();
    const QString t = pdfDaPrevia(QStringLiteral("fechamento-paginas"));
    ASSERT_FALSE(t.isEmpty()) << avisos();
    const qsizetype paginas = t.count(QStringLiteral("Página"));
    EXPECT_GE(paginas, 3);
    EXPECT_EQ(t.count(QStringLiteral("Nossa Zodurad: MATRIZ")), paginas) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Nº Viagem 100")), paginas);
}

TEST_F(ViagensTela, TransferenciaDeSaldoEntreViagens)
{
    auto* tela = qobject_cast<TfrmTransfSaldo*>(peloMenu("Fechamento Financeiro|Transferência de Saldo de Viagem"));
    ASSERT_NE(tela, nullptr) << avisos();
    const auto executa = [&](const char* origem, const char* destino) {
        Script::clearShown();
        tela->PageControl1->setCurrentIndex(0);
        digita(tela->edNrViagemOrig, QString::fromLatin1(origem));
        digita(tela->edNrViagemTransfDestino, QString::fromLatin1(destino));
        aperta(tela->btnConfirmar);
        return Script::shown().empty() ? QString() : Script::shown().back().text;
    };
    // Without the motives configured nothing runs; an exit motive not shown
    // in the closing is refused too.
    EXPECT_EQ(executa("100", "101"), QStringLiteral("Informe o Motivo da Saída para Transferência de Saldo na aba de Configurações"));
    EXPECT_EQ(tela->PageControl1->currentIndex(), 1);
    const auto configura = [&](int saida, int entrada) {
        aperta(tela->btAlterar);
        tela->lkMotivoSaida->setCurrentIndex(tela->lkMotivoSaida->findData(saida));
        tela->lkMotivoEntrada->setCurrentIndex(tela->lkMotivoEntrada->findData(entrada));
        aperta(tela->btSalvar);
    };
    configura(16, 15);
    EXPECT_EQ(le(QStringLiteral("select id_motivo_financ_saida_saldo || '|' || id_motivo_financ_entrada_saldo from tab_parametro")),
              QStringLiteral("16|15"));
    EXPECT_TRUE(executa("100", "101").startsWith(QStringLiteral("No Motivo da Saída para Transferência de Saldo deve estar marcada")));
    configura(14, 15);
    foto(QStringLiteral("transferencia-configuracoes"));

    const QString semTransferencia = QStringLiteral("select count(*) from mov_financeiro where ds_observacao starting with 'Este lan'");
    const struct {
        const char *origem, *destino, *mensagem;
    } recusas[] = {
        {"", "101", "Informe o Nº Viagem com Saldo a Transferir"},
        {"100", "", "Informe o Nº Viagem que Receberá o Saldo"},
        {"999", "101", "A Viagem com Saldo a Transferir não existe"},
        {"100", "998", "A Viagem que Receberá o Saldo não existe"},
        {"101", "101", "A Viagem que Receberá o Saldo deve ser outra que não a Viagem com Saldo a Transferir"},
        {"100", "102", "O vendedor das duas viagens deve ser o mesmo"},
        {"103", "101", "Não existe Saldo a Transferir desta viagem"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(std::string(r.origem) + " -> " + r.destino);
        EXPECT_EQ(executa(r.origem, r.destino), QString::fromUtf8(r.mensagem));
    }
    EXPECT_EQ(le(semTransferencia), QStringLiteral("0"));

    // A failure on the second document leaves neither: the database
    // refuses any second half for a while.
    naOutraEstacao(QStringLiteral("create exception E_TESTE_SEGUNDA_METADE 'segunda metade recusada'"));
    naOutraEstacao(QStringLiteral("create trigger TR_TESTE_SEGUNDA_METADE for MOV_FINANCEIRO before insert position 99 as begin"
                                  " if (new.NO_DOCUMENTO like '%/2') then exception E_TESTE_SEGUNDA_METADE; end"));
    EXPECT_TRUE(executa("104", "101").startsWith(QStringLiteral("Não foi possível gerar os lançamentos")));
    EXPECT_EQ(le(semTransferencia), QStringLiteral("0"));
    naOutraEstacao(QStringLiteral("drop trigger TR_TESTE_SEGUNDA_METADE"));
    naOutraEstacao(QStringLiteral("drop exception E_TESTE_SEGUNDA_METADE"));

    // A positive balance: a receipt on the origin, a payment on the
    // destination; a negative one the reverse. Both settled in cash.
    EXPECT_EQ(executa("100", "101"), QStringLiteral("Os lançamentos financeiros para transferência de saldo foram gerados com sucesso"));
    EXPECT_TRUE(tela->edNrViagemOrig->text().isEmpty());
    EXPECT_EQ(executa("104", "101"), QStringLiteral("Os lançamentos financeiros para transferência de saldo foram gerados com sucesso"));
    const QString linhas = le(QStringLiteral(
        "select list(substring(no_documento from position('/' in no_documento)) || ';' || id_atualiza_kit || ';' || id_tp_mov_financ || ';'"
        " || id_motivo_financ || ';' || id_pessoa || ';' || cast(vl_baixa as varchar(20)) || ';' || dt_baixa || ';' || id_tp_pagto || ';'"
        " || ds_historico, '|') from (select * from mov_financeiro where ds_observacao starting with 'Este lan' order by id_financeiro)"));
    EXPECT_EQ(linhas, QStringLiteral("/1;100;2;15;4;510.00;2026-03-01;-4;Da viagem 101 em 15/03/2026|"
                                     "/2;101;1;14;4;510.00;2026-03-15;-4;Para viagem 100 em 01/03/2026|"
                                     "/1;104;1;14;4;40.00;2026-03-20;-4;Para viagem 101 em 20/03/2026|"
                                     "/2;101;2;15;4;40.00;2026-03-15;-4;Da viagem 104 em 15/03/2026"));
    // The two halves of a run share their number.
    EXPECT_EQ(le(QStringLiteral("select count(distinct substring(no_documento from 1 for position('/' in no_documento) - 1))"
                                " from mov_financeiro where ds_observacao starting with 'Este lan'")),
              QStringLiteral("2"));
    // The origin has nothing left to carry.
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(finance::SaldoViagemATransferir(finance::LeViagem(shared::mainConnection().IBTransaction, 100)), Decimal());
    EXPECT_EQ(executa("100", "101"), QStringLiteral("Não existe Saldo a Transferir desta viagem"));

    // A group that may change the motives but not save them: "Salvar"
    // stays off after "Alterar"; one that may save but not change them
    // never gets "Alterar" back after a save.
    shell::setTagComponente(tela->btSalvar, 0);
    tela->PageControl1->setCurrentIndex(1);
    tela->btAlterar->click();
    EXPECT_FALSE(tela->btSalvar->isEnabled());
    shell::setTagComponente(tela->btSalvar, 1);
    shell::setTagComponente(tela->btAlterar, 0);
    tela->btAlterarClick();
    ASSERT_TRUE(tela->btSalvar->isEnabled());
    aperta(tela->btSalvar);
    EXPECT_FALSE(tela->btAlterar->isEnabled());
}

}  // namespace
