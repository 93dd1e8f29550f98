#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "platform/workbook/Workbook.h"
#include "products/UnRegrasProduto.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "stock/forms/UnAvaliacaoDemanda.h"
#include "stock/forms/UnDemandaTelas.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Produtos e Serviços > Avaliar Produtos" and "Estoque > Planilha de
// Sugestão de Compra" on a database made as a new installation makes it,
// walked by keyboard at 1366x768, and the product register's demand button.
class DemandaProdutosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("demanda-produtos"); }

    // A product for sale with a forecast for this month and the next, and
    // a sale of 12 last month.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        const QDate hoje = shared::hoje();
        const QDate mesPassado = QDate(hoje.year(), hoje.month(), 1).addMonths(-1).addDays(4);
        testsupport::execute({QStringLiteral("delete from MOV_DEMANDA_PREVISTA where ID_PRODUTO = 9641"),
                              QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9641"),
                              QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9641")});
        QStringList previsoes;
        for (int i = 0; i < 3; ++i)
            previsoes << QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA)"
                                        " values (9641, %1, %2, %3)")
                             .arg(hoje.addMonths(i).month())
                             .arg(hoje.addMonths(i).year())
                             .arg(60 + 30 * i);
        testsupport::execute({
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9641, 'Empresa Demanda', 'EMPRESA DEMANDA', 'S')"),
            QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (9641, 'VD', 'VENDA DEMANDA', 2, -2, 'S')"),
            QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA,"
                           " ID_PREVISAO_DEMANDA, ID_TP_DEMANDA, QT_DIAS_PROVISAO_ESTOQUE, QT_ESTOQUE_MIN, ST_DISPONIVEL_COMPRA,"
                           " QT_VENDA_MEDIA, QT_PRAZO_ENTREGA_COMPRA, VL_COMPRA) values (9641, 'PD', 'Polia Demanda', 'UN', 'S', -174, -168, 45, 10, 'S', 30, 10, 4)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE) values (9641, 9641, 9641, 9641, 3, '%1', '%1', 2)")
                .arg(mesPassado.toString(Qt::ISODate)),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                           " PO_COMISSAO, QT_PRODUTO, VL_TOTAL) values (9641, 9641, 9641, 'Polia Demanda', 0, 12, 120)"),
        });
        testsupport::execute(previsoes);
        shared::mainConnection().IBTransaction.commit();
    }
    template <class T>
    T* abre(const char* caminho, const char* menu = "Produtos e Serviços")
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(caminho));
        EXPECT_NE(a, nullptr) << caminho;
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return ativa<T>();
    }
    QStringList confirma(QPushButton* botao)
    {
        ativaJanela();
        Script::clearShown();
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        return testsupport::mensagens();
    }
    // The main window active again, as the window manager leaves it after
    // a dialog or the desktop's opener.
    void ativaJanela()
    {
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
    }
    void fecha(QWidget* t)
    {
        mw->activateWindow();
        QApplication::processEvents();
        if (QWidget* sub = t->parentWidget(); sub && qobject_cast<QMdiSubWindow*>(sub))
            sub->close();
        else
            t->close();
        QApplication::processEvents();
    }
};

TEST_F(DemandaProdutosTela, TheEvaluationMenuRunsItsProcessesByKeyboard)
{
    const QString sucesso = QStringLiteral("Processamento executado com sucesso !");
    // The history: a month not yet closed is refused, focus on the first
    // field; the month before the current one is rebuilt.
    auto* historico = abre<TfrmAtualizarHistoricoDemandaProdutos>("Avaliar Produtos|Atualizar Histórico de Demanda dos Produtos");
    ASSERT_NE(historico, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const QString mesPassado = stock::TextoMesAno(stock::MesAnteriorAoAtual(shared::hoje()));
    EXPECT_EQ(historico->meMesAno->text(), mesPassado);
    EXPECT_TRUE(historico->rbIncPerdasLanc->isEnabled());
    historico->cbPerdas->setFocus();
    QTest::keyClick(historico->cbPerdas, Qt::Key_Space);
    EXPECT_FALSE(historico->rbIncPerdasLanc->isEnabled());
    QTest::keyClick(historico->cbPerdas, Qt::Key_Space);
    foto(QStringLiteral("1-historico"));
    percorreComTab(historico->meMesAno, historico->btnConfirmar);
    historico->meMesAnoFim->setFocus();
    historico->meMesAnoFim->selectAll();
    QTest::keyClicks(historico->meMesAnoFim, stock::TextoMesAno(stock::MesDe(shared::hoje())).remove(QLatin1Char('/')));
    EXPECT_EQ(confirma(historico->btnConfirmar),
              QStringList{QStringLiteral("O cálculo da demanda só é possível para os meses já fechados.")});
    EXPECT_EQ(QApplication::focusWidget(), historico->meMesAno);
    historico->meMesAnoFim->setText(mesPassado);
    EXPECT_EQ(confirma(historico->btnConfirmar), QStringList{sucesso});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(QT_VENDA as varchar(20)) from MOV_DEMANDA_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("12.000"));
    fecha(historico);

    // The forecast of the next month: the last month's demand.
    auto* previsao = abre<TfrmAtualizarDemandaPrevistaProdutos>("Avaliar Produtos|Calcular Demanda Prevista dos Produtos");
    ASSERT_NE(previsao, nullptr);
    foto(QStringLiteral("2-previsao"));
    percorreComTab(previsao->meMesAno, previsao->btnConfirmar);
    previsao->meMesAno->setText(QStringLiteral("13/2025"));
    EXPECT_EQ(confirma(previsao->btnConfirmar), QStringList{QStringLiteral("Mes / Ano informado icorretamente !")});
    previsao->meMesAno->setText(stock::TextoMesAno(stock::MesDe(shared::hoje().addMonths(2))));
    EXPECT_EQ(confirma(previsao->btnConfirmar), QStringList{sucesso});
    fecha(previsao);

    // The stock situation: none of the demand types refused.
    auto* situacao = abre<TfrmAvaliarEstoqueProdutos>("Avaliar Produtos|Atualizar a Situação do Estoque dos Produtos");
    ASSERT_NE(situacao, nullptr);
    foto(QStringLiteral("3-situacao"));
    percorreComTab(situacao->cbDisponivelVenda, situacao->btnConfirmar);
    for (QCheckBox* c : {situacao->cbEmAvaliacao, situacao->cbRegular, situacao->cbIrregular, situacao->cbAltoRisco})
        c->setChecked(false);
    EXPECT_EQ(confirma(situacao->btnConfirmar), QStringList{QStringLiteral("Selecione os tipos de demanda.")});
    EXPECT_EQ(QApplication::focusWidget(), situacao->cbAltoRisco);
    situacao->cbRegular->setChecked(true);
    EXPECT_EQ(confirma(situacao->btnConfirmar), QStringList{sucesso});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ACAO_SUGERIDA_ESTOQUE from CAD_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("-184"));
    fecha(situacao);

    // The ABC classes: the menu initialises the sales period.
    auto* abc = abre<TfrmAtualizarClassificacaoABCProdutos>("Avaliar Produtos|Atualizar Classificação ABC dos Produtos");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->Dt_Final->date(), shared::hoje().addDays(-1));
    EXPECT_EQ(abc->lblA->text(), QStringLiteral("% (até 20,00 % da qtde de itens)"));
    EXPECT_EQ(abc->ceC->text(), QStringLiteral("50,00"));
    foto(QStringLiteral("4-abc"));
    abc->rbInfoAvaliada->setFocus();
    QTest::keyClick(abc->rbInfoAvaliada, Qt::Key_Space);
    EXPECT_EQ(abc->ceA->text(), QStringLiteral("80,00"));
    EXPECT_EQ(abc->lblB->text(), QStringLiteral("% (80,00 a 95,00 do valor acumulado)"));
    abc->rbHistoricoDemanda->setChecked(true);
    EXPECT_FALSE(abc->Dt_Inicial->isVisible());
    EXPECT_TRUE(abc->meMesAno->isVisible());
    foto(QStringLiteral("4-abc-demanda"));
    percorreComTab(abc->rbHistoricoDemanda, abc->btnConfirmar);
    EXPECT_EQ(confirma(abc->btnConfirmar), QStringList{sucesso});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_CLASSE_ABC from CAD_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("-171"));
    fecha(abc);

    auto* media = abre<TfrmVendaMediaProdutos>("Avaliar Produtos|Atualizar a Venda Média dos Produtos ");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->lkProduto->currentText(), QStringLiteral("<TODOS>"));
    EXPECT_TRUE(media->lblTotalDias->text().startsWith(QStringLiteral("( Totalizando 30 dias corridos )")));
    foto(QStringLiteral("5-venda-media"));
    percorreComTab(media->lkFabricante, media->btnConfirmar);
    EXPECT_EQ(confirma(media->btnConfirmar), QStringList{QStringLiteral("Processamento executado com sucesso.")});
    fecha(media);
}

TEST_F(DemandaProdutosTela, ThePurchaseSuggestionWritesItsWorkbook)
{
    auto* sugestao = abre<TfrmParRelSugestaoCompra>("Planilha de Sugestão de Compra", "Estoque");
    ASSERT_NE(sugestao, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sugestao->mskNomeArquivo->text().startsWith(QStringLiteral("Planilha de Sugestão de Compra em ")));
    EXPECT_EQ(sugestao->ckbCriarTarefa->text(),
              stock::TextoTarefaSugestao(shared::hoje(), 7));
    EXPECT_GE(sugestao->lkTipoDemanda->findText(QStringLiteral("Regular")), 1);
    foto(QStringLiteral("6-sugestao-compra"));
    percorreComTab(sugestao->mskNomeArquivo, sugestao->btnConfirmar);
    sugestao->mskNomeArquivo->setText(QStringLiteral("../fora"));
    EXPECT_EQ(confirma(sugestao->btnConfirmar).size(), 1);
    sugestao->mskNomeArquivo->setText(QStringLiteral("Sugestao teste"));
    sugestao->mskDias->setText(QStringLiteral("3"));
    sugestao->mskDias->setFocus();
    QTest::keyClick(sugestao->mskDias, Qt::Key_Tab);
    EXPECT_EQ(sugestao->ckbCriarTarefa->text(), stock::TextoTarefaSugestao(shared::hoje(), 3));
    sugestao->ckbCriarTarefa->setChecked(true);
    // The general progress window while the rows are written: a step a
    // product, closed at the end.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& rodape, int minimo, int maximo) override
        {
            eventos << QStringLiteral("%1|%2|%3|%4-%5").arg(caption, title, rodape).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::General);
    shared::setProgressDisplay(shared::ProgressKind::General, &registro);
    const QStringList ditos = confirma(sugestao->btnConfirmar);
    shared::setProgressDisplay(shared::ProgressKind::General, anterior);
    ASSERT_GE(registro.eventos.size(), 4);
    EXPECT_EQ(registro.eventos.first(), QStringLiteral("show"));
    const int produtos = int(registro.eventos.count(QStringLiteral("step")));
    EXPECT_GT(produtos, 0);
    EXPECT_EQ(registro.eventos[1],
              QStringLiteral("Aguarde ...|Gerando Planilha...|Aguarde o processamento...|0-%1").arg(produtos));
    EXPECT_EQ(registro.eventos.last(), QStringLiteral("close"));
    EXPECT_TRUE(QFile::exists(sugestao->sNomeArquivo)) << sugestao->sNomeArquivo.toStdString();
    // Where it went, said before it opens.
    EXPECT_EQ(ditos, QStringList{QStringLiteral("Arquivo gerado em ")
                                 + QDir::toNativeSeparators(QFileInfo(sugestao->sNomeArquivo).absoluteFilePath())});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(DT_AVISO as varchar(10)) from TAB_TAREFA where DS_TAREFA starting with 'COMPRAS:'")),
              shared::hoje().addDays(4).toString(Qt::ISODate));
    // Asked before an existing workbook is replaced; No keeps it.
    Script::queueAnswer(platform::ui::No);
    sugestao->mskNomeArquivo->setFocus();
    EXPECT_EQ(confirma(sugestao->btnConfirmar),
              QStringList{QStringLiteral("Já Existe um documento com este nome. Deseja sobrescrever o arquivo?")});
    EXPECT_EQ(QApplication::focusWidget(), sugestao->mskNomeArquivo);
    QFile::remove(sugestao->sNomeArquivo);
}

TEST_F(DemandaProdutosTela, TheProductRegisterOpensTheProductsDemand)
{
    // The product's photo, named after its code for invoices.
    QTemporaryDir fotos;
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(fotos.filePath(QStringLiteral("POL-9.JPG")), "JPG"));
    products::setPastaFotosProdutos([p = fotos.path()] { return p; });
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set CD_PRODUTO_FAB = 'POL-9' where ID_PRODUTO = 9641")});
    shared::mainConnection().IBTransaction.commit();
    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9641, false);
    ASSERT_NE(produtos, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* botao = produtos->findChild<QPushButton*>(QStringLiteral("btnDemandaEstoque"));
    ASSERT_NE(botao, nullptr);
    Script::clearShown();
    botao->click();
    QApplication::processEvents();
    auto* tela = ativa<TfrmAvaliacaoDemanda>();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->F_ID_PRODUTO, QStringLiteral("9641"));
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Polia Demanda"));
    // No stock: the forecast over 45 days, the minimum of 10 to buy.
    EXPECT_FALSE(tela->pnI->text().isEmpty());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ACAO_SUGERIDA_ESTOQUE from CAD_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("-184"));
    EXPECT_GE(tela->grdDemanda->rowCount(), 2) << "this month's and next month's forecasts";
    const QRect r = tela->parentWidget()->geometry();
    EXPECT_LE(r.width(), mw->mdiArea->width());
    EXPECT_LE(r.height(), mw->mdiArea->height());
    foto(QStringLiteral("7-historico-produto"));

    // "Mostrar Foto": the program's photo window, not the desktop's viewer.
    ASSERT_TRUE(tela->btnMostrarFotoProduto->isEnabled());
    QString aberta;
    QSize tamanho;
    Script::queueDialog([&](QDialog& d) {
        aberta = d.objectName() + QLatin1Char('|') + d.windowTitle();
        if (auto* img = d.findChild<QLabel*>(QStringLiteral("imgFoto")); img && !img->pixmap().isNull())
            tamanho = img->pixmap().size();
        return int(QDialog::Rejected);
    });
    tela->btnMostrarFotoProduto->click();
    products::setPastaFotosProdutos([] { return QCoreApplication::applicationDirPath() + QStringLiteral("/Produtos"); });
    EXPECT_EQ(aberta, QStringLiteral("frmFotoProduto|POL-9.JPG"));
    EXPECT_EQ(tamanho, QSize(40, 30));

    // The settings by keyboard: a provision of 0 is refused.
    tela->edtDiasProvisao->setFocus();
    tela->edtDiasProvisao->selectAll();
    QTest::keyClicks(tela->edtDiasProvisao, QStringLiteral("0"));
    EXPECT_EQ(confirma(tela->btnAvaliarEstoque), QStringList{QStringLiteral("Informe a quantidade de dias para provisionar !")});
    tela->edtDiasProvisao->setText(QStringLiteral("30"));
    tela->lkTipoDemanda->setCurrentIndex(tela->lkTipoDemanda->findData(-169));
    EXPECT_TRUE(confirma(tela->btnAvaliarEstoque).isEmpty());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_TP_DEMANDA || '/' || QT_DIAS_PROVISAO_ESTOQUE from CAD_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("-169/30"));
    ativaJanela();
    percorreComTab(tela->edtDiasProvisao, tela->btnAvaliarEstoque);
    const auto planilha = tela->linhasPlanilha();
    ASSERT_FALSE(planilha.empty());
    EXPECT_EQ(planilha.back().titulo, QStringLiteral("Prev %1").arg(shared::hoje().year() + 1));
    // The history workbook: the months in row 1, one row a checked box,
    // with the progress window stepping once a row and closed at the end.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString&, int minimo, int maximo) override
        {
            eventos << QStringLiteral("%1|%2|%3-%4").arg(caption, title).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    const QStringList gravada = confirma(tela->btnGeraPlanilha);
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    QStringList esperados{QStringLiteral("show"), QStringLiteral("Aviso Sistema|Processando...|0-%1").arg(planilha.size())};
    for (size_t i = 0; i < planilha.size(); ++i)
        esperados << QStringLiteral("step");
    esperados << QStringLiteral("close");
    EXPECT_EQ(registro.eventos, esperados);
    ASSERT_EQ(gravada.size(), 1);
    EXPECT_TRUE(gravada.first().startsWith(QStringLiteral("O arquivo \"Histórico de Demanda-PD.xlsx\" foi gravado na pasta ")))
        << gravada.first().toStdString();
    {
        platform::workbook::Reader leitor(tela->caminhoPlanilha());
        const auto folha = leitor.sheet(0);
        EXPECT_EQ(folha.text(0, 1), QStringLiteral("Jan"));
        EXPECT_TRUE(folha.cell(0, 12)->bold);
        EXPECT_EQ(folha.rowCount(), int(planilha.size()) + 1);
        EXPECT_EQ(folha.text(int(planilha.size()), 0), planilha.back().titulo);
    }
    QFile::remove(tela->caminhoPlanilha());
    tela->btnSair->click();
    QApplication::processEvents();
}

// "H- Orçamentos Pendentes" sums the product in quotes still open (printed
// on a quote model, not cancelled); "Comprar" leaves the purchasing
// department a task for the suggested quantity; "Fazer Promoção" sets the
// promotional price and its days. By keyboard.
TEST_F(DemandaProdutosTela, PendingQuotesPurchaseTaskAndPromotion)
{
    const QString modeloOrcamento = testsupport::readValue(QStringLiteral("select ID_MODELO_DOC from FIX_MODELO_DOC where CD_MODELO_DOC = 'OR1'"));
    ASSERT_FALSE(modeloOrcamento.isEmpty());
    const QString hoje = shared::hoje().toString(Qt::ISODate);
    QStringList sql{QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM between 9642 and 9645"),
                    QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO between 9642 and 9645"),
                    QStringLiteral("delete from TAB_TAREFA where DS_TAREFA starting with 'COMPRAS: Comprar PD'"),
                    QStringLiteral("update CAD_PRODUTO set VL_PROMOCAO = null, DT_INI_PROMOCAO = null, DT_FIM_PROMOCAO = null"
                                   " where ID_PRODUTO = 9641"),
                    QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                   " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC) values (9642, 'OD', 'ORCAMENTO DEMANDA', 6, %1)")
                        .arg(modeloOrcamento)};
    // Open, printed and cancelled quotes, and an operation of another model.
    const struct {
        int id, natureza, situacao, quantidade;
    } docs[] = {{9642, 9642, 1, 7}, {9643, 9642, 3, 5}, {9644, 9642, 4, 100}, {9645, 9641, 1, 50}};
    for (const auto& d : docs) {
        sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (%1, 9641, %2, 9641, %3, '%4', 6)")
                   .arg(d.id)
                   .arg(d.natureza)
                   .arg(d.situacao)
                   .arg(hoje);
        sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " PO_COMISSAO, QT_PRODUTO, VL_TOTAL) values (%1, %1, 9641, 'Polia Demanda', 0, %2, 0)")
                   .arg(d.id)
                   .arg(d.quantidade);
    }
    testsupport::execute(sql);
    shared::mainConnection().IBTransaction.commit();

    QWidget* produtos = mw->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"), 9641, false);
    ASSERT_NE(produtos, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    QApplication::processEvents();
    auto* botao = produtos->findChild<QPushButton*>(QStringLiteral("btnDemandaEstoque"));
    ASSERT_NE(botao, nullptr);
    Script::clearShown();
    botao->click();
    QApplication::processEvents();
    auto* tela = ativa<TfrmAvaliacaoDemanda>();
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->pnH->text(), QStringLiteral("12"));
    foto(QStringLiteral("8-orcamentos-comprar-promocao"));
    ativaJanela();
    percorreComTab(tela->edtDiasProvisao, tela->btnFazerPromocao);

    // The buttons' letters click as the keyboard does, a moment later.
    const auto alt = [this](QWidget* alvo, Qt::Key k) {
        ativaJanela();
        QTest::keyClick(alvo, k, Qt::AltModifier);
        testsupport::esperaCliques();
        QApplication::processEvents();
    };

    // "Comprar": asked first; no leaves nothing, yes leaves the task.
    const QString sugestao = tela->pnSugestao->text();
    ASSERT_NE(sugestao, QStringLiteral("0"));
    const auto tarefas = [] {
        return testsupport::readValue(QStringLiteral("select count(*) from TAB_TAREFA where DS_TAREFA starting with 'COMPRAS: Comprar PD'"));
    };
    Script::clearShown();
    Script::queueAnswer(platform::ui::No);
    alt(tela->edtDiasProvisao, Qt::Key_C);
    EXPECT_EQ(tarefas(), QStringLiteral("0"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Criar uma tarefa para o setor de Compras comprar %1 UN deste produto?").arg(sugestao)});
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    alt(tela->edtDiasProvisao, Qt::Key_C);
    EXPECT_EQ(testsupport::mensagens().value(1), QStringLiteral("A tarefa de compra foi criada para o setor de Compras."));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select DS_TAREFA || '|' || ST_COMPRAS || '|' || coalesce(DT_AVISO, '') || '|' ||"
                                                    " coalesce(ID_USUARIO_CRIACAO, 0) from TAB_TAREFA where DS_TAREFA starting with"
                                                    " 'COMPRAS: Comprar PD'")),
              QStringLiteral("COMPRAS: Comprar PD - Polia Demanda|S|%1|%2").arg(hoje).arg(usuario()));
    EXPECT_TRUE(testsupport::readValue(QStringLiteral("select TX_DETALHE from TAB_TAREFA where DS_TAREFA starting with"
                                                      " 'COMPRAS: Comprar PD'"))
                    .startsWith(QStringLiteral("Comprar %1 UN do produto PD - Polia Demanda, sugestão da avaliação do estoque de ")
                                    .arg(sugestao)));

    // "Fazer Promoção": the price and the days are checked, then saved.
    QStringList avisos;
    Script::clearShown();
    Script::queueDialog([&](QDialog& d) {
        auto* tp = qobject_cast<TfrmPromocaoProduto*>(&d);
        if (!tp)
            return int(QDialog::Rejected);
        tp->show();
        tp->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(tp->edtPrecoPromocional->text(), QString());
        EXPECT_EQ(tp->dtInicioPromocao->date(), shared::hoje());
        EXPECT_EQ(tp->dtFimPromocao->date(), shared::hoje().addDays(30));
        foto(QStringLiteral("9-fazer-promocao"));
        const auto grava = [tp] {
            QTest::keyClick(tp->edtPrecoPromocional, Qt::Key_G, Qt::AltModifier);
            testsupport::esperaCliques();
            QApplication::processEvents();
        };
        grava();
        QTest::keyClicks(tp->edtPrecoPromocional, QStringLiteral("19,90"));
        tp->dtFimPromocao->setDate(shared::hoje().addDays(-1));
        grava();
        EXPECT_FALSE(tp->isHidden());
        tp->dtFimPromocao->setDate(shared::hoje().addDays(10));
        grava();
        avisos = testsupport::mensagens();
        return tp->result();
    });
    alt(tela->edtDiasProvisao, Qt::Key_Z);
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Informe o Preço Promocional."),
                                   QStringLiteral("A data final da promoção não pode ser anterior à data inicial.")}));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(VL_PROMOCAO as numeric(18,2)) || '|' || DT_INI_PROMOCAO || '|' ||"
                                                    " DT_FIM_PROMOCAO from CAD_PRODUTO where ID_PRODUTO = 9641")),
              QStringLiteral("19.90|%1|%2").arg(hoje, shared::hoje().addDays(10).toString(Qt::ISODate)));
    tela->btnSair->click();
    QApplication::processEvents();
    // Today's quotes and task (a reminder due today) leave the shared
    // database to the suites that follow.
    testsupport::execute({QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM between 9642 and 9645"),
                          QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO between 9642 and 9645"),
                          QStringLiteral("delete from TAB_TAREFA where DS_TAREFA starting with 'COMPRAS: Comprar PD'")});
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace
