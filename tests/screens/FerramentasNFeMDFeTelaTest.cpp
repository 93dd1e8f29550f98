#include "commercial/UnDespachoImpressao.h"
#include "data/forms/UnCadastroImpressoras.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/forms/UnFerramentasNFe.h"
#include "exchange/forms/UnParEncerramentoMDFeAvulso.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QToolButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The NF-e register tools, the stand-alone MDF-e closing and the duplicata
// models, reached from the menu of a new database and used by keyboard.
class FerramentasNFeMDFeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("ferramentas-nfe-mdfe"); }

    void menu(const char* raiz, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(raiz), QString::fromUtf8(entrada));
        ASSERT_NE(a, nullptr) << entrada;
        a->trigger();
        QApplication::processEvents();
    }
    static QStringList pressiona(QPushButton* botao)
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
        mw->activateWindow();
        QApplication::processEvents();
        if (t->isVisible()) {
            t->setFocus();
            QTest::keyClick(t, Qt::Key_Escape);
        }
        QApplication::processEvents();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
};

TEST_F(FerramentasNFeMDFeTela, MenuEntriesOpenAndWorkByKeyboard)
{
    const telas::PercursoMenu r = percorreMenu({QStringLiteral("Comércio > Informações para Contabilidade > Registros das NF-e"),
                                                QStringLiteral("Comércio > Informações para Contabilidade > Planilha de XML de NF-e Não Encontrados"),
                                                QStringLiteral("Transporte > Encerramento de MDF-e Avulso"),
                                                QStringLiteral("Tabelas > Modelos de Duplicatas")});
    EXPECT_EQ(r.abertas.size(), 4) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    // The stand-alone closing: an MDF-e of an own company whose "Envio"
    // exists, answered 135 by the monitor.
    const QString raiz = QDir(pasta).filePath(QStringLiteral("mdfe"));
    const QString base = QStringLiteral("3526031122233300018158001000000077100000045");
    const QString chave = base + QString::number(CalcularDigitoChaveAcesso(base));
    QDir().mkpath(raiz + QStringLiteral("/11222333000181/Envio"));
    testsupport::execute({
        QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa, no_cnpj_cpf, ct_empresa) values "
                       "(9501, 'Transportes Modelo', 'TRANSP MODELO', 'J', '11222333000181', 'S')"),
        QStringLiteral("update tab_parametro set nm_caminho_raiz_mdfe = '%1', id_ambiente_nfe = -263").arg(raiz),
        QStringLiteral("insert into mov_mdf (id_mdf, id_empresa, id_st_mdf) values (9502, 9501, 3)"),
        QStringLiteral("insert into mov_mdfe (id_mdfe, id_mdf, cd_chave_acesso_mdfe, cd_st_enc_mdfe, no_protocolo_enc_mdfe, "
                       "dh_processa_enc_mdfe) values (9503, 9502, 'MDFe%1', '135', '135260000000001', '2026-03-12 08:30:00')")
            .arg(chave),
    });
    shared::mainConnection().IBTransaction.commit();
    menu("Transporte", "Encerramento de MDF-e Avulso");
    auto* mdfe = ativa<TfrmParEncerramentoMDFeAvulso>();
    ASSERT_NE(mdfe, nullptr);
    percorreComTab(mdfe->edtChaveAcesso, mdfe->btnAtualizarResposta);
    EXPECT_EQ(pressiona(mdfe->btnConfirmar), QStringList{QStringLiteral("Informe a Chave de Acesso")});
    // Letters and blanks typed are discarded.
    mdfe->edtChaveAcesso->setFocus();
    QTest::keyClicks(mdfe->edtChaveAcesso, chave.left(10) + QStringLiteral("ab c") + chave.mid(10) + QStringLiteral("99"));
    EXPECT_EQ(mdfe->edtChaveAcesso->text(), chave);
    QTest::keyClick(mdfe->edtChaveAcesso, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("135260000000001"));
    EXPECT_EQ(mdfe->edtProtocoloAutorizacao->text(), QStringLiteral("135260000000001"));
    EXPECT_EQ(pressiona(mdfe->btnAtualizarResposta), QStringList{QStringLiteral("Informe o Município de Encerramento")});
    mdfe->lkCidadeEncerramento->setFocus();
    QTest::keyClick(mdfe->lkCidadeEncerramento, Qt::Key_Down);
    ASSERT_GE(mdfe->lkCidadeEncerramento->currentIndex(), 0);
    const QStringList resposta = pressiona(mdfe->btnAtualizarResposta);
    EXPECT_TRUE(resposta.contains(QStringLiteral("MDF-e Encerrado com sucesso"))) << resposta.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mdfe->edtResposta->text(), QStringLiteral("135"));
    EXPECT_EQ(mdfe->edtDataHoraProcess->text(), QStringLiteral("12/03/2026 08:30:00"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select id_st_mdf from mov_mdf where id_mdf = 9502")),
              QStringLiteral("5"));
    foto(QStringLiteral("encerramento-mdfe"));
    // The request written into the company's "Envio".
    const QStringList pedido = pressiona(mdfe->btnConfirmar);
    EXPECT_TRUE(QFileInfo::exists(raiz + QStringLiteral("/11222333000181/Envio/MDFe") + chave + QStringLiteral("-ped-eve.xml")))
        << pedido.join(QLatin1Char('|')).toStdString();
    fecha(mdfe);

    // The register: read-only, narrowed to the NF-e to restore.
    testsupport::execute({QStringLiteral("insert into mov_nfe (id_nfe, id_nf_comercio, id_ambiente_nfe, id_finalidade_nfe, cd_st_nfe, "
                                         "cd_chave_acesso_nfe) values (9504, 9999, -262, -264, 100, 'NFe%1')")
                              .arg(QStringLiteral("3526031122233300018155001000000077100000045"))});
    shared::mainConnection().IBTransaction.commit();
    menu("Comércio", "Informações para Contabilidade|Registros das NF-e");
    auto* registro = ativa<TfrmConsultarRegistroNFe>();
    ASSERT_NE(registro, nullptr);
    EXPECT_FALSE(mw->bttIncluir->isVisible());
    EXPECT_FALSE(mw->bttEditar->isVisible());
    pressiona(registro->btnRecuperar);
    EXPECT_EQ(registro->IBQ_CONSULTA_MOV_NFE.recordCount(), 1);
    EXPECT_EQ(registro->campos.first()->text(), QStringLiteral("9999"));
    foto(QStringLiteral("registros-nfe"));
    // The grid has the record page's columns, in its order.
    registro->ExibeTabela();
    QApplication::processEvents();
    const QAbstractItemModel* grade = registro->DBGrid1->model();
    QStringList titulos;
    for (int c = 0; c < grade->columnCount(); ++c)
        if (!registro->DBGrid1->isColumnHidden(c))
            titulos << grade->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.size(), 14) << titulos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(titulos.value(0), QStringLiteral("ID"));
    EXPECT_EQ(titulos.value(13), QStringLiteral("Motivo Cancelamento"));
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
    foto(QStringLiteral("registros-nfe-tabela"));
    fecha(registro);

    menu("Comércio", "Informações para Contabilidade|Planilha de XML de NF-e Não Encontrados");
    auto* planilha = ativa<TfrmGerarPlanilhaXMLNFeNaoEncontrado>();
    ASSERT_NE(planilha, nullptr);
    foto(QStringLiteral("planilha-xml-nfe"));
    percorreComTab(planilha->dtInicial, planilha->btnConfirmar);
    EXPECT_EQ(pressiona(planilha->btnConfirmar), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
    fecha(planilha);

    menu("Tabelas", "Modelos de Duplicatas");
    auto* duplicatas = ativa<TfrmCadastroModeloDuplicata>();
    ASSERT_NE(duplicatas, nullptr);
    EXPECT_FALSE(mw->bttIncluir->isVisible());
    // "Todos" (F7) lists the delivered models.
    duplicatas->edtDescricao->setFocus();
    QTest::keyClick(duplicatas->edtDescricao, Qt::Key_F7);
    QApplication::processEvents();
    testsupport::esperaCliques();
    EXPECT_TRUE(duplicatas->lblUsoImpressora->text().contains(QStringLiteral("porta"))) << "model 1 is a matrix model";
    foto(QStringLiteral("modelos-duplicatas"));
    fecha(duplicatas);

    // The document's XML copied to the desktop's "XML DFE".
    const QString xml = QDir(pasta).filePath(QStringLiteral("NFe3526-procNFe.xml"));
    QFile arquivo(xml);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("<nfeProc/>");
    arquivo.close();
    exchange::setPastaAreaTrabalho(QDir(pasta).filePath(QStringLiteral("desktop")));
    QDir().mkpath(QDir(pasta).filePath(QStringLiteral("desktop")));
    QString rotulo;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        rotulo = static_cast<TfrmOpcoesArquivoXMLNF&>(d).lblTitulo->text();
        foto(QStringLiteral("copiar-xml"));
        static_cast<TfrmOpcoesArquivoXMLNF&>(d).btnEncerrar->click();
        return d.result();
    });
    EXPECT_TRUE(commercial::AbreTelaOperacao(QStringLiteral("TfrmOpcoesArquivoXMLNF"), {{QStringLiteral("caminho"), xml}}, true));
    EXPECT_TRUE(rotulo.startsWith(QStringLiteral("O arquivo foi copiado com sucesso."))) << rotulo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("desktop/XML DFE/NFe3526-procNFe.xml"))));
    exchange::setPastaAreaTrabalho(QString());

    // A layout opened by class name: the window holds its preview.
    testsupport::execute({
        "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque) values (9510, 'V9', "
        "'VENDA TESTE', 2)",
        "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente, id_st_nf, dt_emissao, "
        "id_tp_mov_estoque, sg_estado, nr_nota_fiscal, vl_total_nf, vl_produtos, id_vendedor, po_comissao) values (9511, 9501, 9510, "
        "9501, 3, '2026-03-09', 2, 'SP', 77, 1000, 1000, 9501, 5)",
        "insert into mov_financeiro (id_financeiro, id_pessoa, id_empresa, id_motivo_financ, id_tp_mov_financ, dt_emissao, dt_vencto, "
        "vl_documento, vl_baixa, id_situacao_cobranca, id_nf_comercio, no_documento) values (9512, 9501, 9501, 40, 1, '2026-03-09', "
        "'2026-04-09', 1000, 1000, 0, 9511, '1')",
    });
    shared::mainConnection().IBTransaction.commit();
    bool comPreview = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        d.showMaximized();
        QApplication::processEvents();
        comPreview = d.findChild<platform::ui::ReportPreview*>() != nullptr;
        foto(QStringLiteral("comissao-recebimento"));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(commercial::AbreTelaOperacao(QStringLiteral("Tfrmrel_detalhesComissao_recebimento"),
                                             {{QStringLiteral("idNfComercio"), 9511}}, true));
    EXPECT_TRUE(comPreview) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
}

}  // namespace
