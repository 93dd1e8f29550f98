#include "commercial/forms/UnCanalDivulgacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "shared/MainConnection.h"
#include "data/UnDmDezeridi.h"
#include "people/forms/UnSubstituiVendedores.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnAvaliacaoComercial.h"
#include "reports/forms/UnRastreamentoProdutos.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Product tracking, the channels register and evaluation, the phase
// evaluation, the receipts by channel and the seller pair substitution on
// a new installation's database, reached from the menu and walked by
// keyboard on the office screen.
class AvaliacaoComercialMenuTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("avaliacao-comercial"); }
    // Each case on a database of its own: the documents of today one case
    // commits are what the evaluations of the other expect to find none of.
    bool bancoPorCaso() const override { return true; }

    template <class T>
    T* ativa()
    {
        QApplication::processEvents();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }
    void foto(const QString& nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(nome + QStringLiteral(".png")));
    }
    // Tab from the first control reaches the target over controls that all
    // lie on the office screen.
    static void percorreComTab(QWidget* primeiro, QWidget* alvo)
    {
        primeiro->setFocus();
        QApplication::processEvents();
        const QRect escritorio(0, 0, 1366, 768);
        QStringList passou;
        for (int i = 0; i < 40 && QApplication::focusWidget() != alvo; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr) << passou.join(QLatin1Char(' ')).toStdString();
            passou << f->objectName();
            EXPECT_TRUE(escritorio.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))) << f->objectName().toStdString();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), alvo) << passou.join(QLatin1Char(' ')).toStdString();
    }
    static QStringList confirmaPorTeclado(QPushButton* botao)
    {
        platform::ui::Script::clearShown();
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        testsupport::esperaCliques();
        return testsupport::mensagens();
    }
    void fecha(QWidget* t)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        mw->activateWindow();
        QApplication::processEvents();
        if (t->isVisible()) {
            t->setFocus();
            QTest::keyClick(t, Qt::Key_Escape);
        }
        QApplication::processEvents();
        testsupport::liberaFechadas();
    }
    void menu(const char* raiz, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(raiz), QString::fromUtf8(entrada));
        EXPECT_NE(a, nullptr) << entrada;
        if (a)
            a->trigger();
    }
    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QApplication::processEvents();
        testsupport::esperaCliques();
    }
};

TEST_F(AvaliacaoComercialMenuTela, EachPathOpensFromTheMenuAndWalksByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu({QStringLiteral("Comércio > Rastreamento de Produtos"),
                                                QStringLiteral("Comércio > Tabelas Auxiliares > Canais de Divulgação"),
                                                QStringLiteral("Comércio > Relatórios de Avaliação > Avaliação dos Canais de Divulgação"),
                                                QStringLiteral("Comércio > Relatórios de Avaliação > Relatórios de Avaliação de Operações Comerciais"),
                                                QStringLiteral("Financeiro > Relatórios de Contas Pagas e Recebidas > Recebimentos por Canal de Divulgação"),
                                                QStringLiteral("Pessoas > Substituir Dupla de Vendedores")});
    EXPECT_EQ(r.abertas.size(), 6) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
    const QString semRegistro = QStringLiteral("Nenhum Registro Encontrado.");

    // Product tracking: a number typed and Enter; nothing on a new database.
    menu("Comércio", "Rastreamento de Produtos");
    auto* rastreamento = ativa<TfrmRastreamentoProdutos>();
    ASSERT_NE(rastreamento, nullptr);
    foto(QStringLiteral("rastreamento-produtos"));
    percorreComTab(rastreamento->meSerie, rastreamento->btnConsultarDocumento);
    rastreamento->meSerie->setFocus();
    QTest::keyClicks(rastreamento->meSerie, QStringLiteral("x1"));
    platform::ui::Script::clearShown();
    QTest::keyClick(rastreamento->meSerie, Qt::Key_Return);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum documento encontrado !")});
    EXPECT_TRUE(rastreamento->meSerie->text().isEmpty());
    EXPECT_EQ(rastreamento->lblQtdeRegistros->text(), QStringLiteral("Resultado da Pesquisa ( 0 Registros )"));
    fecha(rastreamento);

    // The channels register: F2, the name, F3.
    menu("Comércio", "Tabelas Auxiliares|Canais de Divulgação");
    auto* canais = ativa<TfrmCanalDivulgacao>();
    ASSERT_NE(canais, nullptr);
    tecla(canais->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(DmDezeridi->IBQ_CanalDivulgacao.state(), platform::db::DataSetState::Insert);
    canais->DBEdit1->setFocus();
    QTest::keyClicks(canais->DBEdit1, QStringLiteral("INDICACAO"));
    tecla(canais->DBEdit1, Qt::Key_F3);
    EXPECT_EQ(DmDezeridi->IBQ_CanalDivulgacao.state(), platform::db::DataSetState::Browse)
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ds_canal_divulgacao || st_ativo from tab_canal_divulgacao")),
              QStringLiteral("INDICACAOS"));
    foto(QStringLiteral("canais-divulgacao"));
    fecha(canais);

    menu("Comércio", "Relatórios de Avaliação|Avaliação dos Canais de Divulgação");
    auto* avaliacaoCanais = ativa<TfrmParRelAvaliacaoCanalDivulgacao>();
    ASSERT_NE(avaliacaoCanais, nullptr);
    foto(QStringLiteral("avaliacao-canais"));
    percorreComTab(avaliacaoCanais->dtInicial, avaliacaoCanais->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(avaliacaoCanais->btnConfirmar), QStringList{semRegistro});
    fecha(avaliacaoCanais);

    menu("Comércio", "Relatórios de Avaliação|Relatórios de Avaliação de Operações Comerciais");
    auto* fases = ativa<TfrmParAvaliacaoOperacoesComerciais>();
    ASSERT_NE(fases, nullptr);
    foto(QStringLiteral("avaliacao-operacoes"));
    percorreComTab(fases->DataInicial, fases->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(fases->btnConfirmar), QStringList{semRegistro});
    fecha(fases);

    menu("Financeiro", "Relatórios de Contas Pagas e Recebidas|Recebimentos por Canal de Divulgação");
    auto* recebimentos = ativa<TfrmParRelRecebimentosCanalDivulgacao>();
    ASSERT_NE(recebimentos, nullptr);
    EXPECT_GE(recebimentos->lkCanalDivulgacao->findText(QStringLiteral("INDICACAO")), 1);
    foto(QStringLiteral("recebimentos-canal"));
    percorreComTab(recebimentos->dtInicial, recebimentos->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(recebimentos->btnConfirmar), QStringList{semRegistro});
    fecha(recebimentos);

    menu("Pessoas", "Substituir Dupla de Vendedores");
    auto* substitui = ativa<TfrmSubstituiVendedores>();
    ASSERT_NE(substitui, nullptr);
    foto(QStringLiteral("substitui-vendedores"));
    percorreComTab(substitui->RxDBLookupCombo1, substitui->btnConfirmar);
    EXPECT_EQ(confirmaPorTeclado(substitui->btnConfirmar), QStringList{QStringLiteral("Informe a Dupla de Vendedores")});
    EXPECT_TRUE(substitui->RxDBLookupCombo1->hasFocus());
    fecha(substitui);
}

// A serial number traced to two documents: "Consultar o documento" opens
// the first in the operation form, and a double click on the second keeps
// the operation form on the first.
TEST_F(AvaliacaoComercialMenuTela, TheTrackedDocumentOpensInTheOperationForm)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9919, 'E9919',"
                       " 'EMPRESA RASTREADA', 'EMPRESA RASTREADA', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9920, 'C9920',"
                       " 'CLIENTE RASTREADO', 'CLIENTE RASTREADO', 'S')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA)"
                       " values (9921, 'VR', 'VENDA RASTREADA', 2, 'S')"),
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9921)").arg(usuario()),
    });
    for (int id : {9930, 9931})
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, NR_NOTA_FISCAL, DS_SERIE_NF)"
                                             " values (%1, 9919, 9921, 9920, 1, current_date, current_date - %2, %1, '1')")
                                  .arg(id)
                                  .arg(9931 - id),
                              QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE)"
                                             " values (%1, %1, 'RS-77')")
                                  .arg(id)});
    shared::mainConnection().IBTransaction.commit();

    menu("Comércio", "Rastreamento de Produtos");
    auto* rastreamento = ativa<TfrmRastreamentoProdutos>();
    ASSERT_NE(rastreamento, nullptr);
    rastreamento->meSerie->setFocus();
    QTest::keyClicks(rastreamento->meSerie, QStringLiteral("rs-77"));
    tecla(rastreamento->sbPesquisar, Qt::Key_Space);
    ASSERT_EQ(rastreamento->DBGrid1->rowCount(), 2) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    foto(QStringLiteral("rastreamento-resultado"));
    rastreamento->DBGrid1->setCurrentCell(0, 0);
    tecla(rastreamento->btnConsultarDocumento, Qt::Key_Space);
    auto* venda = ativa<TfrmNFComercio>();
    ASSERT_NE(venda, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9930);
    foto(QStringLiteral("rastreamento-documento"));

    rastreamento->DBGrid1->setCurrentCell(1, 0);
    rastreamento->DBGrid1DblClick();
    QApplication::processEvents();
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9930);
}

}  // namespace
