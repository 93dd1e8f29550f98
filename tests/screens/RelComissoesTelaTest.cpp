#include "data/UnDmProdutos.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnDetalhesComissaoVendedores.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/UnRelComissoes.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace rel_comissoes_tela {

// The commission prints and workbooks on a new installation's database:
// the four menu entries and the slip's button, used by keyboard at
// 1366x768. Seller 9501, company 9502 (the parameters' company), client
// 9503; document 9510 of last month with two items and one installment
// settled, its postings credited last month.
class RelComissoesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-comissoes"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        shared::setWorkbookOpener([this](const QString& path) { abertas_ << path; });
        // The suite's database keeps what the first test wrote.
        static bool semeado = false;
        if (semeado)
            return;
        semeado = true;
        const QDate dia = mes_.addDays(4);
        const QString d = dia.toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& sql : {
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (9501, '9501',"
                                " 'Vendedora Teste', 'VENDEDORA TESTE', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9502, '9502',"
                                " 'Empresa Comissoes', 'AEMPRESA COMISSOES', 'S')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (9503, '9503', 'Cliente',"
                                " 'CLIENTE COMISSAO')"),
                 QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 9502"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                " ST_COMISSAO_PAGAR) values (9504, 'VC', 'VENDA COMISSAO', 2, 'S')"),
                 QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, PO_COMISSAO)"
                                " values (9505, 'C1', 'PRODUTO COMISSAO', 'UN', 100, 5)"),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF,"
                                " VL_BASE_COMISSAO, ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT) values (9510, 9502, 9504, 9503, 3, '%1',"
                                " 9510, '1', 180, 0, 180, 180, 9501, 5, 'N')")
                     .arg(d),
                 QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO) values (9511, 9510, 9505, 'PRODUTO COMISSAO', 5, 2, 90)"),
                 QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC,"
                                " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO,"
                                " ID_SITUACAO_COBRANCA) values (9512, '9510/1', 9503, 9502, 2, 1, '%1', '%1', '%1', 180, 180, 9510, 0)")
                     .arg(d),
                 QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_VENDEDOR, ID_NF_COMERCIO, ID_FINANCEIRO,"
                                " VL_COMISSAO, ST_RECEBIMENTO, ST_ENTREGA, ST_IRRF, ID_EMPRESA, ID_CLIENTE, DT_CREDITO, DT_EMISSAO,"
                                " ST_PAGAR, ST_CANCELADA, NM_CLIENTE, NO_DOCUMENTO, VL_OPERACAO, VL_BASE_COMISSAO, PO_COMISSAO)"
                                " values (9513, '2', 9501, 9510, 9512, 9, 'S', 'S', 'N', 9502, 9503, '%1', '%1', 'S', 'N',"
                                " 'CLIENTE COMISSAO', '9510/1', 180, 180, 5)")
                     .arg(d),
             })
            naOutraEstacao(sql);
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ProgramaSuite::TearDown();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    // A date by the arrows: the day to 1, then month and year (Tab moves
    // to the next part), then the day (Home goes back to it).
    static void data(QDateEdit* e, const QDate& d)
    {
        e->setFocus();
        QApplication::processEvents();
        const auto passos = [e](int n) {
            for (int i = 0; i < std::abs(n); ++i)
                QTest::keyClick(e, n > 0 ? Qt::Key_Up : Qt::Key_Down);
        };
        QTest::keyClick(e, Qt::Key_Home);
        passos(1 - e->date().day());
        QTest::keyClick(e, Qt::Key_Tab);
        passos(d.month() - e->date().month());
        QTest::keyClick(e, Qt::Key_Tab);
        passos(d.year() - e->date().year());
        QTest::keyClick(e, Qt::Key_Home);
        passos(d.day() - 1);
        QApplication::processEvents();
        EXPECT_EQ(e->date(), d) << e->objectName().toStdString();
    }
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QApplication::processEvents();
    }
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        QApplication::processEvents();
    }
    QWidget* abreMenu(const char* entrada)
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Comissões das Vendas|") + QString::fromUtf8(entrada));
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
    static platform::ui::ReportPreview* previa()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    void fecha()
    {
        if (auto* p = previa())
            p->close();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    const QDate mes_ = QDate(shared::hoje().addMonths(-1).year(), shared::hoje().addMonths(-1).month(), 1);
    QStringList abertas_;
};

TEST_F(RelComissoesTela, StatementsFutureCommissionsAndWorkbooksByKeyboard)
{
    // The statements of last month, the company the parameters' one.
    auto* extrato = qobject_cast<TfrmParRelComissaoVendaMod2*>(abreMenu("Relatório de Comissões de Venda"));
    ASSERT_NE(extrato, nullptr) << avisos().toStdString();
    EXPECT_EQ(extrato->lkNossaEmpresa->currentData(), QVariant(9502));
    EXPECT_EQ(extrato->dtInicial->date(), QDate(shared::hoje().addDays(-30).year(), shared::hoje().addDays(-30).month(), 1));
    data(extrato->dtInicial, mes_);
    data(extrato->dtFinal, mes_.addMonths(1).addDays(-1));
    foto(QStringLiteral("1-extrato"));
    platform::ui::Script::clearShown();
    tecla(extrato->dtFinal, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Processamento concluído com sucesso."))) << avisos().toStdString();
    const QDir pdfs(QDir(platform::programFolder()).filePath(QStringLiteral("PDF/Comissões de Venda")));
    const QStringList arquivos = pdfs.entryList({QStringLiteral("*VENDEDORA TESTE*.pdf")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << pdfs.entryList().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(arquivos[0].startsWith(QStringLiteral("Relatorio de Comissoes - 9502 - VENDEDORA TESTE - ")));
    fecha();

    // Future commissions: the report previewed, then the workbook.
    auto* futuras = qobject_cast<TfrmParRelComissoesFuturas*>(abreMenu("Relatório de Comissões Futuras"));
    ASSERT_NE(futuras, nullptr) << avisos().toStdString();
    data(futuras->dtInicio, mes_);
    data(futuras->dtFinal, mes_.addMonths(1).addDays(-1));
    tecla(futuras->RadioGroup1[1], Qt::Key_Space);
    EXPECT_TRUE(futuras->RadioGroup1[1]->isChecked());
    foto(QStringLiteral("2-futuras"));
    platform::ui::Script::clearShown();
    tecla(futuras->RadioGroup1[1], Qt::Key_I, Qt::AltModifier);
    EXPECT_NE(previa(), nullptr) << avisos().toStdString();
    if (auto* p = previa())
        p->close();
    QApplication::processEvents();
    mw->activateWindow();
    QApplication::processEvents();
    tecla(futuras->mskNomeArquivo, Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(abertas_.size(), 1);
    EXPECT_EQ(avisos(), QStringLiteral("Planilha gerada com sucesso.\n\nArquivo gerado em ")
                            + QDir::toNativeSeparators(QFileInfo(abertas_[0]).absoluteFilePath()))
        << avisos().toStdString();
    EXPECT_EQ(QFileInfo(abertas_[0]).fileName(), QStringLiteral("Relatório de Comissões Futuras.xlsx"));
    EXPECT_EQ(platform::workbook::Reader(abertas_[0]).sheet(0).text(1, 1), QStringLiteral("9510/1"));
    // A name leaving the folder is refused.
    mw->activateWindow();
    QApplication::processEvents();
    digita(futuras->mskNomeArquivo, QStringLiteral("../fora"));
    EXPECT_EQ(futuras->mskNomeArquivo->text(), QStringLiteral("../fora"));
    platform::ui::Script::clearShown();
    tecla(futuras->mskNomeArquivo, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("Informe um Nome do Arquivo"))) << avisos().toStdString();
    EXPECT_EQ(abertas_.size(), 1);
    fecha();

    // The two workbooks of the documents.
    const struct {
        const char* entrada;
        const char* foto;
        int colunas;
    } planilhas[] = {{"Planilha de Comissões por Produto", "3-produto", 15}, {"Planilha de Comissões Detalhada", "4-detalhada", 18}};
    for (const auto& p : planilhas) {
        SCOPED_TRACE(p.entrada);
        auto* tela = qobject_cast<TfrmPlanilhaComissaoVenda*>(abreMenu(p.entrada));
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolhe(tela->lkNossaEmpresa, QStringLiteral("AEMPRESA"));
        EXPECT_EQ(tela->lkNossaEmpresa->currentData(), QVariant(9502));
        data(tela->dtInicial, mes_);
        data(tela->dtFinal, mes_.addMonths(1).addDays(-1));
        foto(QString::fromLatin1(p.foto));
        platform::ui::Script::clearShown();
        abertas_.clear();
        // The general progress window tells the run and steps once per line.
        struct Progresso : shared::ProgressDisplay {
            void show() override { ++mostrado; }
            void setUp(const QString&, const QString& title, const QString&, int, int maximum) override
            {
                titulos << title;
                maximo = maximum;
            }
            void step() override { ++passos; }
            void close() override { ++fechado; }
            int mostrado = 0, fechado = 0, passos = 0, maximo = 0;
            QStringList titulos;
        } progresso;
        shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::General);
        shared::setProgressDisplay(shared::ProgressKind::General, &progresso);
        tecla(tela->mskNomeArquivo, Qt::Key_G, Qt::AltModifier);
        shared::setProgressDisplay(shared::ProgressKind::General, anterior);
        EXPECT_GE(progresso.mostrado, 1);
        EXPECT_EQ(progresso.fechado, progresso.mostrado);
        EXPECT_TRUE(progresso.titulos.contains(QStringLiteral("Gerando Planilha..."))) << progresso.titulos.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(progresso.passos, 1);
        EXPECT_EQ(progresso.maximo, 1);
        ASSERT_EQ(abertas_.size(), 1) << avisos().toStdString();
        const platform::workbook::SheetContents s = platform::workbook::Reader(abertas_[0]).sheet(0);
        EXPECT_EQ(s.columnCount(), p.colunas);
        EXPECT_EQ(s.rowCount(), 2);
        EXPECT_EQ(s.text(1, 12), QStringLiteral("VENDEDORA TESTE"));
        fecha();
    }
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join(QLatin1Char('\n')).toStdString();
}

// "Borderô de Comissões" of the split dialog previews the slip.
TEST_F(RelComissoesTela, SlipFromTheSplitDialogsButton)
{
    platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    nf.close();
    nf.setSql(QStringLiteral("select * from Mov_nf_Comercio where ID_NF_COMERCIO = 9510"));
    nf.open();
    ASSERT_FALSE(nf.eof());
    auto* dialogo = new TfrmDetalhesComissaoVendedores(mw.get());
    dialogo->Status = 3;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
    QApplication::processEvents();
    platform::ui::Script::clearShown();
    tecla(dialogo->bttFechar, Qt::Key_B, Qt::AltModifier);
    platform::ui::ReportPreview* p = previa();
    ASSERT_NE(p, nullptr) << avisos().toStdString();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Borderô de Comissões"));
    // What it shows is the dialog's document.
    auto* layout = dialogo->findChild<Tfrmrel_detalhesComissao*>();
    ASSERT_NE(layout, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("bordero.pdf"));
    layout->GeraComposto().writePdf(pdf);
    const QString texto = testsupport::pdfText(pdf).simplified();
    for (const char* esperado : {"Nr Doc: 9510", "Cliente: Cliente", "PRODUTO COMISSAO", "CRÉDITOS NO RECEBIMENTO", "Vendedora Teste"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    p->resize(1366, 768);
    p->grab().save(QDir(pasta).filePath(QStringLiteral("5-bordero.png")));
    p->close();
    dialogo->close();
    testsupport::liberaFechadas();
    nf.close();
    nf.setSql(QStringLiteral("select * from Mov_nf_Comercio"));
}

}  // namespace rel_comissoes_tela
