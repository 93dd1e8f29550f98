#include "data/UnDmFinanceiro.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnPrevisaoVendaRecebto.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnParRelCurvaABCClientes.h"
#include "reports/forms/UnRelResultadoVendas.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace avaliacao_previsao_tela {

// The customer workbooks, the sales result screens and the sales and
// receipts forecast on a new installation's database, each reached from the
// main window's menu and walked by keyboard on the office screen (1366x768).
// Company 9701 sold today to client 9703 of seller 9702: 4 units of
// product 9706 for 100.00 (document 9710).
class AvaliacaoPrevisaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("avaliacao-previsao"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas_ << u.toLocalFile();
                                     return true;
                                 },
                                 {}});
        shared::setWorkbookOpener([this](const QString& caminho) { abertas_ << caminho; });
        static bool semeado = false;
        if (semeado)
            return;
        semeado = true;
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& sql : {
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9701, '9701',"
                                " 'Empresa Avaliacao', 'EMPRESA AVALIACAO', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (9702, '9702',"
                                " 'Vendedor Avaliacao', 'VENDEDOR AVALIACAO', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_VENDEDOR) values"
                                " (9703, '9703', 'Cliente Avaliacao', 'CLIENTE AVALIACAO', 'S', 9702)"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                " ST_ESTAT_VENDA) values (9704, 'VA', 'VENDA AVALIACAO', 2, 'S')"),
                 QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9704)").arg(usuario()),
                 QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (9705, 'REVENDA AVALIACAO')"),
                 QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_ATACADO, VL_CUSTO,"
                                " ID_TP_PRODUTO) values (9706, 'A1', 'PARAFUSO AVALIACAO', 'UN', 30, 28, 15, 9705)"),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS, VL_TOTAL_NF, ID_VENDEDOR, ST_DEVOLVIDO,"
                                " ID_TP_MOV_ESTOQUE) values (9710, 9701, 9704, 9703, 3, '%1', 9710, '1', 100, 100, 9702, 'N', 2)")
                     .arg(hoje),
                 QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO) values (9711, 9710, 9706,"
                                " 'PARAFUSO AVALIACAO', 0, 4, 25, 100, 100)"),
             })
            naOutraEstacao(sql);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        shared::setDesktopHooks({});
        shared::setWorkbookOpener({});
        QApplication::processEvents();
        ProgramaSuite::TearDown();
    }

    // The entry of the main window's menu, triggered as a click or Enter on
    // it does; the screen it opened.
    QWidget* abreMenu(const char* raiz, const char* caminho)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(raiz), QString::fromUtf8(caminho));
        EXPECT_NE(a, nullptr) << caminho;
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
    void foto(const QString& nome, QWidget* janela = nullptr) const
    {
        const QImage imagem = janela ? janela->grab().toImage() : telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("avaliacao-") + nome + QStringLiteral(".png")));
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        testsupport::esperaCliques();
        QApplication::processEvents();
    }
    // Replaces the focused editor's text by typing.
    static void digita(const QString& texto)
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, texto);
        QApplication::processEvents();
    }
    // Tab from the first control reaches the target over controls that all
    // lie on the office screen.
    static void percorreComTab(QWidget* primeiro, QWidget* alvo)
    {
        primeiro->setFocus();
        QApplication::processEvents();
        const QRect escritorio(0, 0, 1366, 768);
        QStringList passou;
        for (int i = 0; i < 80 && QApplication::focusWidget() != alvo; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr) << passou.join(QLatin1Char(' ')).toStdString();
            passou << f->objectName();
            EXPECT_TRUE(escritorio.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))) << f->objectName().toStdString();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), alvo) << passou.join(QLatin1Char(' ')).toStdString();
    }
    // Alt+F closes the screen.
    void fecha(QWidget* tela)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        mw->activateWindow();
        QApplication::processEvents();
        tecla(tela, Qt::Key_F, Qt::AltModifier);
        testsupport::liberaFechadas();
        EXPECT_EQ(mw->ActiveMDIChild(), nullptr);
    }
    static platform::ui::ReportPreview* preview()
    {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    static QString pastaPrograma(const QString& sub) { return QDir(platform::programFolder()).filePath(sub); }

    QStringList abertas_;
};

TEST_F(AvaliacaoPrevisaoTela, CustomerWorkbooksFromTheMenuByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu({QStringLiteral("Comércio > Relatórios de Avaliação > Curva ABC de Clientes"),
                                                QStringLiteral("Comércio > Relatórios de Avaliação > Clientes que não Compraram"),
                                                QStringLiteral("Comércio > Relatórios de Avaliação > Clientes Novos")});
    EXPECT_EQ(r.abertas.size(), 3) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    auto* abc = qobject_cast<TfrmParRelCurvaABCClientes*>(abreMenu("Comércio", "Relatórios de Avaliação|Curva ABC de Clientes"));
    ASSERT_NE(abc, nullptr) << avisos().toStdString();
    foto(QStringLiteral("curva-abc-1"));
    percorreComTab(abc->dtInicial, abc->btnConfirmar);
    // The second page with Ctrl+Tab from a control of the first; the
    // product types toggle with Space.
    abc->rbTodasPessoas->setFocus();
    tecla(abc->rbTodasPessoas, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(abc->PageControl1->currentIndex(), 1);
    foto(QStringLiteral("curva-abc-2"));
    tecla(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(abc->PageControl1->currentIndex(), 0);
    const int linha = [abc] {
        for (int i = 0; i < abc->DBGrid1->rowCount(); ++i)
            if (abc->DBGrid1->item(i, 0)->text() == QLatin1String("REVENDA AVALIACAO"))
                return i;
        return -1;
    }();
    ASSERT_GE(linha, 0);
    abc->DBGrid1->setFocus();
    abc->DBGrid1->setCurrentCell(linha, 0);
    const Qt::CheckState antes = abc->DBGrid1->item(linha, 1)->checkState();
    tecla(abc->DBGrid1, Qt::Key_Space);
    EXPECT_NE(abc->DBGrid1->item(linha, 1)->checkState(), antes);
    tecla(abc->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(abc->DBGrid1->item(linha, 1)->checkState(), antes);
    platform::ui::Script::clearShown();
    tecla(abc->DBGrid1, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Processamento concluído."))) << avisos().toStdString();
    const QString geral = pastaPrograma(QStringLiteral("Curva ABC/Curva ABC Geral.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(geral)) << geral.toStdString();
    fecha(abc);

    auto* sem = qobject_cast<TfrmParRelClientesquenaoCompraram*>(abreMenu("Comércio", "Relatórios de Avaliação|Clientes que não Compraram"));
    ASSERT_NE(sem, nullptr) << avisos().toStdString();
    foto(QStringLiteral("clientes-sem-compra"));
    percorreComTab(sem->dtInicial, sem->btnConfirmar);
    platform::ui::Script::clearShown();
    tecla(sem->btnConfirmar, Qt::Key_G, Qt::AltModifier);
    // The client bought today: nobody to list, the run still ends.
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Processamento concluído."))) << avisos().toStdString();
    abertas_.clear();
    tecla(sem->btnConfirmar, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(abertas_.size(), 1);
    EXPECT_TRUE(abertas_[0].endsWith(QStringLiteral("Clientes sem compra")));
    fecha(sem);

    auto* novos = qobject_cast<TfrmParRelClientesNovos*>(abreMenu("Comércio", "Relatórios de Avaliação|Clientes Novos"));
    ASSERT_NE(novos, nullptr) << avisos().toStdString();
    foto(QStringLiteral("clientes-novos"));
    percorreComTab(novos->dtInicial, novos->btnConfirmar);
    abertas_.clear();
    platform::ui::Script::clearShown();
    tecla(novos->btnConfirmar, Qt::Key_G, Qt::AltModifier);
    const QString arquivoNovos = pastaPrograma(QStringLiteral("Clientes Novos/Clientes Novos - Geral.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(arquivoNovos)) << avisos().toStdString();
    ASSERT_FALSE(abertas_.isEmpty());
    EXPECT_TRUE(abertas_.last().endsWith(QStringLiteral("Clientes Novos")));
    fecha(novos);
}

TEST_F(AvaliacaoPrevisaoTela, SalesResultScreensFromTheMenuByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu(
        {QStringLiteral("Comércio > Relatórios de Avaliação > Resultado das Vendas por Produto"),
         QStringLiteral("Comércio > Relatórios de Avaliação > Relatório de Resultado das Vendas"),
         QStringLiteral("Comércio > Informações para Contabilidade > Relatório de Custo das Saídas do Estoque")});
    EXPECT_EQ(r.abertas.size(), 3) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    auto* produto =
        qobject_cast<TfrmParRelResultadoVendaProduto*>(abreMenu("Comércio", "Relatórios de Avaliação|Resultado das Vendas por Produto"));
    ASSERT_NE(produto, nullptr) << avisos().toStdString();
    foto(QStringLiteral("resultado-por-produto-1"));
    percorreComTab(produto->lkEmpresa, produto->btnConfirmar);
    produto->btnPesquisarCliente->setFocus();
    tecla(produto->btnPesquisarCliente, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(produto->PageControl1->currentIndex(), 1);
    foto(QStringLiteral("resultado-por-produto-2"));
    tecla(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(produto->PageControl1->currentIndex(), 0);
    abertas_.clear();
    platform::ui::Script::clearShown();
    tecla(produto->btnConfirmar, Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(abertas_.size(), 1) << avisos().toStdString();
    EXPECT_TRUE(abertas_[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(QFileInfo::exists(abertas_[0])) << abertas_[0].toStdString();
    EXPECT_EQ(QFileInfo(abertas_[0]).dir().dirName(), QStringLiteral("Excel"));
    fecha(produto);

    auto* resultado = qobject_cast<TfrmParRelResultadoVenda*>(abreMenu("Comércio", "Relatórios de Avaliação|Relatório de Resultado das Vendas"));
    ASSERT_NE(resultado, nullptr) << avisos().toStdString();
    foto(QStringLiteral("resultado-das-vendas"));
    percorreComTab(resultado->lkEmpresa, resultado->btnConfirmar);
    platform::ui::Script::clearShown();
    tecla(resultado->btnConfirmar, Qt::Key_I, Qt::AltModifier);
    platform::ui::ReportPreview* p1 = preview();
    ASSERT_NE(p1, nullptr) << avisos().toStdString();
    foto(QStringLiteral("resultado-das-vendas-previa"), p1);
    fecha(resultado);

    auto* custo = qobject_cast<TfrmParRelCustoVendas*>(
        abreMenu("Comércio", "Informações para Contabilidade|Relatório de Custo das Saídas do Estoque"));
    ASSERT_NE(custo, nullptr) << avisos().toStdString();
    foto(QStringLiteral("custo-das-saidas"));
    percorreComTab(custo->lkEmpresa, custo->btnConfirmar);
    platform::ui::Script::clearShown();
    tecla(custo->btnConfirmar, Qt::Key_I, Qt::AltModifier);
    platform::ui::ReportPreview* p2 = preview();
    ASSERT_NE(p2, nullptr) << avisos().toStdString();
    foto(QStringLiteral("custo-das-saidas-previa"), p2);
    fecha(custo);
}

TEST_F(AvaliacaoPrevisaoTela, ForecastMenusByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu(
        {QStringLiteral("Financeiro > Previsão de Vendas e Recebimentos > Processar Previsão de Vendas e Recebimentos"),
         QStringLiteral("Financeiro > Previsão de Vendas e Recebimentos > Previsões de Venda e Recebimento"),
         QStringLiteral("Financeiro > Previsão de Vendas e Recebimentos > Gerar Planilha da Previsão de Vendas e Recebimentos"),
         QStringLiteral("Financeiro > Previsão de Vendas e Recebimentos > Gerar Planilha de Recebimento Projetado x Realizado"),
         QStringLiteral("Financeiro > Relatórios de Contas Pagas e Recebidas > Planilha do Fluxo de Caixa Diário")});
    EXPECT_EQ(r.abertas.size(), 5) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    // Processing: the seven averages typed on the second page, Alt+P.
    auto* processa = qobject_cast<TfrmProcessarPrevisaoVendaRecebto*>(
        abreMenu("Financeiro", "Previsão de Vendas e Recebimentos|Processar Previsão de Vendas e Recebimentos"));
    ASSERT_NE(processa, nullptr) << avisos().toStdString();
    foto(QStringLiteral("previsao-processar-1"));
    const QDate inicio = processa->dtInicial->date(), fim = processa->dtFinal->date();
    tecla(processa, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(processa->pc->currentIndex(), 1);
    tecla(processa, Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), processa->ceVL_FAT_MEDIO[0]);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), processa->ceVL_FAT_MEDIO[size_t(i)]) << i;
        digita(QStringLiteral("1000"));
        tecla(QApplication::focusWidget(), Qt::Key_Tab);
    }
    foto(QStringLiteral("previsao-processar-2"));
    platform::ui::Script::clearShown();
    tecla(processa, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(avisos(), QStringLiteral("Processamento concluído com sucesso!"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB where DT_VENDA between '%1' and '%2'")
                                         .arg(inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate))),
              QString::number(inicio.daysTo(fim) + 1));
    fecha(processa);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_FAT_MEDIO_1 from TAB_PARAMETRO where ID_PARAMETRO = 1")).toDouble(), 1000.0);

    // The register: F7 lists the rows, F12 shows the grid in the register's
    // order, a correction typed in the record view saves with F3.
    auto* registro = qobject_cast<TfrmConsultarPrevisaoVendaRecebto*>(
        abreMenu("Financeiro", "Previsão de Vendas e Recebimentos|Previsões de Venda e Recebimento"));
    ASSERT_NE(registro, nullptr) << avisos().toStdString();
    tecla(registro, Qt::Key_F7);
    platform::db::DataSet& ds = dmFinanceiro->IBQ_ConsultarPrevisaoVenda;
    ASSERT_GE(ds.recordCount(), inicio.daysTo(fim) + 1) << avisos().toStdString();
    tecla(registro, Qt::Key_F12);
    ASSERT_EQ(registro->pc->currentIndex(), 1);
    const QHeaderView* cab = registro->DBGrid1->horizontalHeader();
    QStringList titulos;
    for (int v = 0; v < cab->count(); ++v)
        if (const int c = cab->logicalIndex(v); !cab->isSectionHidden(c))
            titulos << registro->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    ASSERT_EQ(titulos.size(), 17);
    EXPECT_EQ(titulos.mid(0, 3), (QStringList{QStringLiteral("Data da Venda"), QStringLiteral("Dia da Semana"),
                                             QStringLiteral("Faturamento Médio")}));
    EXPECT_EQ(titulos.last(), QStringLiteral("Data Recebto Dinheiro"));
    foto(QStringLiteral("previsao-registro-grade"));
    registro->DBGrid1->setFocus();
    tecla(registro->DBGrid1, Qt::Key_Down);
    const int id = ds.fieldByName(QStringLiteral("ID_PREV_VENDA_RECEB")).asInt64();
    tecla(registro, Qt::Key_F12);
    ASSERT_EQ(registro->pc->currentIndex(), 0);
    auto* media = registro->findChild<QLineEdit*>(QStringLiteral("VL_FAT_MEDIO"));
    ASSERT_NE(media, nullptr);
    percorreComTab(registro->findChild<QLineEdit*>(QStringLiteral("DT_VENDA")), media);
    digita(QStringLiteral("2000"));
    tecla(media, Qt::Key_Tab);
    foto(QStringLiteral("previsao-registro-ficha"));
    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_FALSE(platform::db::editando(ds)) << avisos().toStdString();
    EXPECT_EQ(testsupport::readValue(
                  QStringLiteral("select VL_FAT_MEDIO || '|' || VL_PROJECAO_VENDA from MOV_PREV_VENDA_RECEB where ID_PREV_VENDA_RECEB = %1").arg(id)),
              QStringLiteral("2000.00|2000.00"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // The three workbooks: Tab reaches the button, Alt+G writes and opens.
    const struct {
        const char* raiz;
        const char* caminho;
        const char* foto;
        const char* arquivo;
    } planilhas[] = {
        {"Financeiro", "Previsão de Vendas e Recebimentos|Gerar Planilha da Previsão de Vendas e Recebimentos", "previsao-planilha",
         "Planilha de Previsão de Vendas e Recebto.xlsx"},
        {"Financeiro", "Previsão de Vendas e Recebimentos|Gerar Planilha de Recebimento Projetado x Realizado", "previsao-projetado",
         "Planilha de Recebimento Projetado x Realizado.xlsx"},
        {"Financeiro", "Relatórios de Contas Pagas e Recebidas|Planilha do Fluxo de Caixa Diário", "previsao-fluxo-diario",
         "Planilha do Fluxo de Caixa Diário.xlsx"},
    };
    for (const auto& p : planilhas) {
        SCOPED_TRACE(p.caminho);
        auto* tela = qobject_cast<TfrmPlanilhaPrevisaoBase*>(abreMenu(p.raiz, p.caminho));
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        foto(QString::fromLatin1(p.foto));
        percorreComTab(tela->dtInicial, tela->btnConfirmar);
        abertas_.clear();
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_G, Qt::AltModifier);
        const QString arquivo = pastaPrograma(QStringLiteral("Excel/") + QString::fromUtf8(p.arquivo));
        EXPECT_TRUE(avisos().startsWith(QStringLiteral("Planilha gerada com sucesso."))) << avisos().toStdString();
        EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
        EXPECT_EQ(abertas_, QStringList{arquivo});
        fecha(tela);
    }
}

}  // namespace avaliacao_previsao_tela
