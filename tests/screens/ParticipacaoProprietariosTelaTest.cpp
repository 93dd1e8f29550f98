#include "platform/core/Paths.h"
#include "shared/UnDatas.h"
#include "reports/forms/UnParticipacaoProprietarios.h"
#include "reports/forms/UnPlanilhaPagamentoRoyalties.h"
#include "reports/forms/UnRelParticipacaoFornecedores.h"
#include "reports/forms/UnRelProprietarios.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace participacao_tela {

// The owners' participation update and the royalties workbook on a new
// installation's database, by keyboard at 1366x768. Owner 9601 holds the
// whole of product 9605 (fixed 10 %); client 9603 bought 2 of it for 300
// last month, one installment of 300 settled then.
class ParticipacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("participacao-proprietarios"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas_ << u.toLocalFile();
                                     return true;
                                 },
                                 {}});
        static bool semeado = false;
        if (semeado)
            return;
        semeado = true;
        const QString d = mes_.addDays(4).toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& sql : {
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (9601, '9601',"
                                " 'Proprietario Teste', 'PROPRIETARIO TESTE', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9602, '9602',"
                                " 'Empresa Royalties', 'EMPRESA ROYALTIES', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CATEGORIA) values (9603, '9603',"
                                " 'Cliente', 'CLIENTE ROYALTIES', 'C')"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                " ST_ESTAT_VENDA, ST_PAGAR_ROYALTIES) values (9604, 'VR', 'VENDA ROYALTIES', 2, 'S', 'S')"),
                 QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, ID_TP_PARTICIPACAO,"
                                " PO_PARTICIPACAO_FIXA) values (9605, 'R1', 'SEMEN TOURO', 'DS', 100, -1, 10)"),
                 QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO,"
                                " ST_GERAR_ROYALTIES) values (9606, 9605, 9601, 100, 'S')"),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS, VL_TOTAL_NF, VL_FINANCEIRO,"
                                " ST_DEVOLVIDO) values (9610, 9602, 9604, 9603, 3, '%1', 9610, '1', 300, 300, 300, 'N')")
                     .arg(d),
                 QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (9611, 9610, 9605, 'SEMEN TOURO', 0, 2, 150,"
                                " 300)"),
                 QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC,"
                                " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO,"
                                " ID_SITUACAO_COBRANCA) values (9612, '9610/1', 9603, 9602, 2, 1, '%1', '%1', '%1', 300, 300, 9610, 0)")
                     .arg(d),
             })
            naOutraEstacao(sql);
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        QApplication::processEvents();
        ProgramaSuite::TearDown();
    }
    QWidget* abreMenu(const char* entrada, const char* submenu = "Pagto de Royalties")
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QString::fromUtf8(submenu) + QLatin1Char('|') + QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        testsupport::esperaCliques();
        QApplication::processEvents();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        QTest::keyClicks(alvo, texto);
        QApplication::processEvents();
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }

    const QDate mes_ = QDate(shared::hoje().addMonths(-1).year(), shared::hoje().addMonths(-1).month(), 1);
    QStringList abertas_;
};

TEST_F(ParticipacaoTela, UpdateAndRoyaltiesWorkbookByKeyboard)
{
    auto* atualiza = qobject_cast<TfrmAtualizaParticipacaoProprietario*>(abreMenu("Atualização da Participação dos Proprietários"));
    ASSERT_NE(atualiza, nullptr) << avisos().toStdString();
    EXPECT_EQ(atualiza->mskMes->text(), mes_.toString(QStringLiteral("MM/yyyy")));
    EXPECT_FALSE(atualiza->Gauge1->isVisible());
    foto(QStringLiteral("1-atualizacao"));

    // Nothing typed.
    atualiza->mskMes->setFocus();
    atualiza->mskMes->selectAll();
    tecla(atualiza->mskMes, Qt::Key_Delete);
    platform::ui::Script::clearShown();
    tecla(atualiza->mskMes, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Informe o Mês/Ano para atualização"));

    atualiza->mskMes->setFocus();
    tecla(atualiza->mskMes, Qt::Key_Home);
    digita(atualiza->mskMes, mes_.toString(QStringLiteral("MMyyyy")));
    platform::ui::Script::clearShown();
    tecla(atualiza->mskMes, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com sucesso."));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select vl_participa from mov_participa_nf where id_nf_comercio = 9610")),
              QStringLiteral("30"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* planilha = qobject_cast<TfrmPlanilhaPagamentoRoyalties*>(abreMenu("Planilha de Pagamento de Royalties"));
    ASSERT_NE(planilha, nullptr) << avisos().toStdString();
    EXPECT_EQ(planilha->dtInicial->date(), mes_);
    EXPECT_EQ(planilha->dtFinal->date(), mes_.addMonths(1).addDays(-1));
    // Only owners are offered.
    EXPECT_EQ(planilha->lkProprietario->itemText(0), QStringLiteral("<Todos>"));
    EXPECT_GE(planilha->lkProprietario->findData(9601), 1);
    EXPECT_EQ(planilha->lkProprietario->findData(9603), -1);
    EXPECT_GE(planilha->lkProduto->findData(9605), 1);
    foto(QStringLiteral("2-royalties"));

    platform::ui::Script::clearShown();
    tecla(planilha->ceCotacao, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Informe a cotação do US$"));
    EXPECT_TRUE(planilha->ceCotacao->hasFocus());
    planilha->ceCotacao->selectAll();
    digita(planilha->ceCotacao, QStringLiteral("5,25"));
    platform::ui::Script::clearShown();
    tecla(planilha->ceCotacao, Qt::Key_G, Qt::AltModifier);
    const QString pastaRoyalties = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Pagto de Royalties"));
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("As planilhas foram geradas na pasta: "))) << avisos().toStdString();
    EXPECT_EQ(abertas_, QStringList{pastaRoyalties});
    EXPECT_EQ(QDir(pastaRoyalties).entryList({QStringLiteral("Royalties - PROPRIETARIO TESTE - *SEMEN TOURO.xlsx")}, QDir::Files).size(), 1);
}

TEST_F(ParticipacaoTela, SupplierParticipationWorkbooksByKeyboard)
{
    auto* rel = qobject_cast<TfrmParRelParticipacaoFornecedores*>(abreMenu("Relatório de Participação de Fornecedores"));
    ASSERT_NE(rel, nullptr) << avisos().toStdString();
    EXPECT_TRUE(rel->ckbRecebimento->isChecked());
    EXPECT_FALSE(rel->dtInicialEmissao->isEnabled());
    EXPECT_EQ(rel->lkFornecedor->itemText(0), QStringLiteral("<Todos>"));
    foto(QStringLiteral("3-participacao-fornecedores"));

    // Today's settlements: none.
    platform::ui::Script::clearShown();
    tecla(rel->lkProduto, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));

    // No period: every installment.
    rel->ckbRecebimento->setFocus();
    tecla(rel->ckbRecebimento, Qt::Key_Space);
    EXPECT_FALSE(rel->ckbRecebimento->isChecked());
    EXPECT_FALSE(rel->dtInicialRecebto->isEnabled());
    platform::ui::Script::clearShown();
    tecla(rel->lkProduto, Qt::Key_G, Qt::AltModifier);
    const QString pastaParticipacao = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Participação de Fornecedores"));
    EXPECT_EQ(avisos(), QStringLiteral("Processamento Concluído. As planilhas foram geradas na pasta ")
                            + QDir::toNativeSeparators(pastaParticipacao));
    EXPECT_TRUE(QFileInfo::exists(QDir(pastaParticipacao).filePath(QStringLiteral("Participação de PROPRIETARIO TESTE em SEMEN TOURO.xlsx"))));
}

// Types a date into a date edit from its first section, as a user does.
void digitaData(QDateEdit* e, const QDate& d)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, d.toString(QStringLiteral("ddMMyyyy")));
    QApplication::processEvents();
}

TEST_F(ParticipacaoTela, OwnerPdfsWithEmailAndMapaStatementByKeyboard)
{
    // Last month's participation, the suggested company with its main
    // e-mail, the owner's address for other documents, the e-mail folder.
    reports::participacao::AtualizaParticipacaoProprietarios(shared::mainConnection().IBDezeridi, mes_,
                                                             mes_.addMonths(1).addDays(-1));
    const QString pastaEmail = pasta + QStringLiteral("/email/");
    QDir().mkpath(pastaEmail + QStringLiteral("Caixa de Saída"));
    for (const QString& sql :
         {QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 9602, NM_PASTA_EMAIL = '%1'").arg(pastaEmail),
          QStringLiteral("update or insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL,"
                         " ST_EMAIL_PRINCIPAL) values (9630, 9602, 'GERAL', 'empresa@royalties.com.br', 'S') matching (ID_CONTATO_PESSOA)"),
          QStringLiteral("update or insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL,"
                         " ST_EMAIL_COMISSAO) values (9631, 9601, 'DONO', 'dono@touros.com.br', 'S') matching (ID_CONTATO_PESSOA)"),
          QStringLiteral("update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (9650, 'AAA SEMEN BOVINO')"
                         " matching (ID_TP_PRODUTO)"),
          QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = 9650 where ID_PRODUTO = 9605"),
          QStringLiteral("update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2, DT_SAIDA_ENTRADA = DT_EMISSAO where ID_NF_COMERCIO = 9610")})
        naOutraEstacao(sql);
    const QString pastaPdf = QDir(platform::programFolder()).filePath(QStringLiteral("PDF/Participação de Fornecedores")) + QLatin1Char('/');
    QDir(pastaPdf).removeRecursively();

    auto* vendas = qobject_cast<TfrmParRelVendasSemen*>(abreMenu("Relatório de Vendas por Fornecedor"));
    ASSERT_NE(vendas, nullptr) << avisos().toStdString();
    const auto [inicio, fim] = reports::proprietarios::PeriodoPadraoProprietarios(shared::hoje());
    EXPECT_EQ(vendas->dtInicial->date(), inicio);
    EXPECT_EQ(vendas->dtFinal->date(), fim);
    EXPECT_EQ(vendas->lkProprietario->currentText(), QStringLiteral("<Todos>"));
    EXPECT_GE(vendas->lkProprietario->findData(9601), 1);
    EXPECT_FALSE(vendas->ckbEnviarEmail->isChecked());
    foto(QStringLiteral("4-vendas-fornecedor"));
    digitaData(vendas->dtInicial, mes_);
    digitaData(vendas->dtFinal, mes_.addMonths(1).addDays(-1));
    EXPECT_EQ(vendas->dtInicial->date(), mes_);
    EXPECT_EQ(vendas->dtFinal->date(), mes_.addMonths(1).addDays(-1));
    tecla(vendas->dtFinal, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(vendas->ckbEnviarEmail->isChecked());
    platform::ui::Script::clearShown();
    tecla(vendas->ckbEnviarEmail, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com sucesso.\nOs arquivos PDF foram gerados na pasta: ")
                            + QDir::toNativeSeparators(pastaPdf)
                            + QStringLiteral("\nOs e-mail já estão na Caixa de Saída e serão enviados automaticamente pelo quorvel "
                                             "Monitor de E-mail"));
    const QString pdf = pastaPdf + QStringLiteral("Vendas de Sêmen - Proprietario Teste - 9601.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texto = testsupport::pdfText(pdf).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Touro: SEMEN TOURO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Total da Participação: 30,00"))) << texto.toStdString();
    const QStringList cfe = QDir(pastaEmail + QStringLiteral("Caixa de Saída")).entryList({QStringLiteral("*.cfe")}, QDir::Files);
    ASSERT_EQ(cfe.size(), 1);
    EXPECT_TRUE(cfe[0].startsWith(QStringLiteral("Relatório de Vendas de Sêmen - 9601 "))) << cfe[0].toStdString();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // The pending receipts take no period; the only installment is settled.
    auto* pendentes = qobject_cast<TfrmParRelRecebimentosPendentes*>(abreMenu("Relatório de Recebimentos Pendentes"));
    ASSERT_NE(pendentes, nullptr) << avisos().toStdString();
    EXPECT_EQ(pendentes->dtInicial, nullptr);
    foto(QStringLiteral("5-recebimentos-pendentes"));
    platform::ui::Script::clearShown();
    tecla(pendentes->lkProprietario, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Nenhum registro encontrado"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* recebimento = qobject_cast<TfrmParRelRecebimentoVendas*>(abreMenu("Relatório de Recebimento das Vendas"));
    ASSERT_NE(recebimento, nullptr) << avisos().toStdString();
    digitaData(recebimento->dtInicial, mes_);
    digitaData(recebimento->dtFinal, mes_.addMonths(1).addDays(-1));
    platform::ui::Script::clearShown();
    tecla(recebimento->dtFinal, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Processamento concluído com sucesso."))) << avisos().toStdString();
    EXPECT_TRUE(QFileInfo::exists(pastaPdf + QStringLiteral("Recebimento das Vendas - PROPRIETARIO TESTE - 9601.pdf")));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* resumo = qobject_cast<TfrmParRelResumoRecebimentoPendente*>(abreMenu("Relatório de Resumo dos Recebimentos Pendentes"));
    ASSERT_NE(resumo, nullptr) << avisos().toStdString();
    foto(QStringLiteral("6-resumo-pendentes"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* estoque = qobject_cast<TfrmParRelEstoqueSemen*>(abreMenu("Relatório de Estoque por Fornecedor"));
    ASSERT_NE(estoque, nullptr) << avisos().toStdString();
    EXPECT_EQ(estoque->btnConfirmar->text(), QStringLiteral("&Gerar Relatórios"));
    foto(QStringLiteral("7-estoque-fornecedor"));
    digitaData(estoque->dtInicial, mes_);
    digitaData(estoque->dtFinal, mes_.addMonths(1).addDays(-1));
    platform::ui::Script::clearShown();
    tecla(estoque->dtFinal, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Processamento concluído com sucesso."))) << avisos().toStdString();
    const QString pdfEstoque = pastaPdf + QStringLiteral("Estoque de Sêmen - Proprietario Teste - 9601.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdfEstoque));
    EXPECT_TRUE(testsupport::pdfText(pdfEstoque).simplified().contains(QStringLiteral("Vendas no Período 2 Doses")));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // A purchase of 5 doses typed on another station after the stock was
    // last brought up to date: the statement counts it in its stock.
    const QString compra = mes_.addDays(9).toString(QStringLiteral("yyyy-MM-dd"));
    for (const QString& sql :
         {QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                         " values (9660, 'CR', 'COMPRA ROYALTIES', 1)"),
          QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                         " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS,"
                         " VL_TOTAL_NF) values (9661, 9602, 9660, 9601, 3, '%1', '%1', 1, 9661, '1', 500, 500)")
              .arg(compra),
          QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                         " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (9662, 9661, 9605, 'SEMEN TOURO', 0, 5, 100,"
                         " 500)")})
        naOutraEstacao(sql);

    // The MAPA statement: the required fields in turn, then the preview.
    auto* mapa = qobject_cast<TfrmParRelComercializacaoMAPA*>(abreMenu("Relatório de Comercialização do MAPA", "Relatórios Técnicos"));
    ASSERT_NE(mapa, nullptr) << avisos().toStdString();
    // A new installation offers the statement's model, its title suggested.
    ASSERT_GE(mapa->lkModeloRelatorio->count(), 1);
    EXPECT_EQ(mapa->lkModeloRelatorio->itemText(0), QStringLiteral("Relatório de Comercialização do MAPA"));
    EXPECT_EQ(mapa->mskNomeRelatorio->text(), QStringLiteral("Relatório de Comercialização do MAPA"));
    EXPECT_EQ(mapa->lkEmpresa->currentData().toInt(), 9602);
    EXPECT_EQ(mapa->dtInicial->date(), inicio);
    EXPECT_EQ(mapa->lkTipoProduto1->currentText(), QStringLiteral("<Nenhum>"));
    EXPECT_EQ(mapa->lkResponsavelTecnico->currentText(), QStringLiteral("<Nenhum>"));
    foto(QStringLiteral("8-mapa"));
    platform::ui::Script::clearShown();
    tecla(mapa->lkEmpresa, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Informe o Tipo de Produto 1"));
    EXPECT_TRUE(mapa->lkTipoProduto1->hasFocus());
    digita(mapa->lkTipoProduto1, QStringLiteral("AAA"));
    EXPECT_EQ(mapa->lkTipoProduto1->currentData().toInt(), 9650);
    platform::ui::Script::clearShown();
    tecla(mapa->lkTipoProduto1, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Informe a Espécie Animal"));
    EXPECT_TRUE(mapa->edtEspecieAnimal->hasFocus());
    digita(mapa->edtEspecieAnimal, QStringLiteral("BOVINA"));
    tecla(mapa->edtEspecieAnimal, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(mapa->mskNomeRelatorio->hasFocus());
    digita(mapa->mskNomeRelatorio, QStringLiteral("MAPA - Semen Importado"));
    digitaData(mapa->dtInicial, mes_);
    digitaData(mapa->dtFinal, mes_.addMonths(1).addDays(-1));
    platform::ui::Script::clearShown();
    tecla(mapa->dtFinal, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(avisos(), QString());
    auto* preview = mapa->findChild<platform::ui::ReportPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->document().page.landscape);
    foto(QStringLiteral("9-mapa-visualizacao"));
    // Previous balance 0, acquired 5, sold 2, returned 0, used 0, stock 3.
    const QString pdfMapa = pasta + QStringLiteral("/mapa.pdf");
    preview->document().writePdf(pdfMapa);
    const QString textoMapa = testsupport::pdfText(pdfMapa).simplified();
    const QString n = QStringLiteral("(-?[0-9.,]+)");
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("SEMEN TOURO.*?") + QStringList(6, n).join(QLatin1Char(' '))).match(textoMapa);
    ASSERT_TRUE(m.hasMatch()) << textoMapa.toStdString();
    QList<double> figuras;
    for (int i = 1; i <= 6; ++i)
        figuras << m.captured(i).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_EQ(figuras, (QList<double>{0, 5, 2, 0, 0, 3})) << textoMapa.toStdString();
    preview->close();
    testsupport::liberaFechadas();
}

}  // namespace participacao_tela
