#include "commercial/forms/UnGerarOperacaoComercialRegistroPesagem.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnRegistroPesagem.h"
#include "data/UnDmProdutos.h"
#include "data/forms/UnNumDocumento.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// A weighing ticket on a new installation: "Transporte > Registros de
// Pesagem" by keyboard at 1366x768, the vehicle's tare and the scale's
// reading, the print that numbers and archives it, the operation made from
// it and the operation form's way back to the ticket.
class RegistroPesagemTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("registro-pesagem"); }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QApplication::processEvents();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    QString le(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static platform::ui::ReportPreview* previa()
    {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
};

TEST_F(RegistroPesagemTela, TicketPesadoImpressoEOperacaoGeradaPeloTeclado)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("balanca-tela"));
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_EMPRESA)"
        " values (9110, '9110', 'BALANCAS DO NORTE LTDA', 'BALANCAS DO NORTE', '11222333000181', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT)"
        " values (9102, '9102', 'TRANSPORTES RAPIDOS', 'RAPIDOS TRANSPORTES', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE)"
        " values (9103, '9103', 'FAZENDA BOA VISTA', 'FAZENDA BOA VISTA', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_OUTROS)"
        " values (9104, '9104', 'JOSE MOTORISTA', 'ZE MOTORISTA', 'S')",
        "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, SG_ESTADO_LICENCIADO, VL_TARA_VEICULO, ID_PROPRIETARIO, ID_CONDUTOR)"
        " values (9101, 'ABC1D23', 'SP', 8000, 9102, 9104)",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
        " values (9105, 'SOJA EM GRAOS', 'SOJA EM GRAOS TIPO 1', 'KG', 2)",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO,"
        " VL_MULTIPLICADOR_PRECO) values (9120, '9120', 'VENDA DE GRAOS', 2, 6, 1)",
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9120)").arg(usuario()),
        QStringLiteral("update TAB_PARAMETRO set NM_PASTA_LEITURA_PESO_BALANCA = '%1', NM_ARQUIVO_PESO_BALANCA = 'peso.txt'")
            .arg(pasta),
    });
    shared::mainConnection().IBTransaction.commit();

    // The company's ticket numbering, made on the numbering register with
    // the weighing ticket's print model a new database ships.
    {
        QAction* numeracao = mw->acaoMenu(QStringLiteral("Tabelas"), QStringLiteral("Numerações de Documentos"));
        ASSERT_NE(numeracao, nullptr);
        numeracao->trigger();
        QApplication::processEvents();
        auto* num = ativa<TfrmNumDocumento>();
        ASSERT_NE(num, nullptr) << avisos().toStdString();
        tecla(num->edtProximoNumero, Qt::Key_F2);
        const int empresa = num->lkEmpresa->findData(9110);
        const int modelo = num->lkModeloDoc->findText(QStringLiteral("TICKET DE PESAGEM"));
        ASSERT_GE(empresa, 0);
        ASSERT_GE(modelo, 0);
        num->lkEmpresa->setCurrentIndex(empresa);
        emit num->lkEmpresa->activated(empresa);
        num->lkModeloDoc->setCurrentIndex(modelo);
        emit num->lkModeloDoc->activated(modelo);
        num->edtProximoNumero->setFocus();
        QTest::keyClicks(num->edtProximoNumero, QStringLiteral("41"));
        tecla(num->edtProximoNumero, Qt::Key_F3);
        shared::mainConnection().IBTransaction.commit();
        EXPECT_EQ(le(QStringLiteral("select id_modelo_doc || '|' || no_proximo_num from tab_num_documento where id_empresa = 9110")),
                  QStringLiteral("99|41"))
            << avisos().toStdString();
        num->parentWidget()->close();
        QApplication::processEvents();
    }

    QAction* menu = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Registros de Pesagem"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmRegistroPesagem*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();
    tecla(tela->dbMotorista, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    escolhe(tela->lkEmpresa, QStringLiteral("BALANCAS"));
    // The vehicle brings its tare, driver and carrier.
    escolhe(tela->lkVeiculo, QStringLiteral("ABC"));
    EXPECT_EQ(tela->dbPesoInicial->text(), QStringLiteral("8.000"));
    EXPECT_EQ(tela->dbMotorista->text(), QStringLiteral("ZE MOTORISTA"));
    EXPECT_EQ(tela->lkTransportadora->currentText(), QStringLiteral("RAPIDOS TRANSPORTES"));
    escolhe(tela->lkClienteFornecedor, QStringLiteral("FAZENDA"));
    escolhe(tela->lkProduto, QStringLiteral("SOJA"));

    // A reading that is no number changes nothing; the scale's 23000 is the final weight.
    QFile arquivo(QDir(pasta).filePath(QStringLiteral("peso.txt")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("abc\r\n");
    arquivo.close();
    tecla(tela->btnCapturarPesoFinal, Qt::Key_Space);
    EXPECT_EQ(tela->dbPesoFinal->text(), QString());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write("23000\r\n");
    arquivo.close();
    tecla(tela->btnCapturarPesoFinal, Qt::Key_Space);
    EXPECT_EQ(tela->dbPesoFinal->text(), QStringLiteral("23.000"));
    digita(tela->dbDesconto, QStringLiteral("200"));
    EXPECT_EQ(tela->dbLiquido->text(), QStringLiteral("14.800"));
    foto(QStringLiteral("ticket-ficha"));
    Script::clearShown();
    tecla(tela->dbMotorista, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(le(QStringLiteral("select id_situacao || '|' || vl_peso_liquido || '|' || coalesce(nr_ticket, 0) || '|'"
                                " || trim(iif(dt_saida is null, 'sem saida', 'saida')) from mov_pesagem")),
              QStringLiteral("3|14800|0|saida"));
    EXPECT_EQ(tela->lblSituacao->text(), QStringLiteral("PESAGEM FINAL"));

    // Printing numbers and archives the ticket, and locks its data. The
    // company's picture of the shared data folder is its logo.
    QDir dados(shared::serverIniFolder());
    ASSERT_TRUE(dados.mkpath(QStringLiteral("Pessoas")));
    QImage logo(300, 150, QImage::Format_RGB32);
    logo.fill(Qt::black);
    ASSERT_TRUE(logo.save(dados.filePath(QStringLiteral("Pessoas/9110.JPG")), "JPG"));
    tecla(tela->btnImprimir, Qt::Key_Space);
    platform::ui::ReportPreview* p = previa();
    ASSERT_NE(p, nullptr) << avisos().toStdString();
    EXPECT_EQ(p->windowModality(), Qt::ApplicationModal);
    foto(QStringLiteral("ticket-impresso"));
    const QString pdf = QDir(pasta).filePath(QStringLiteral("ticket.pdf"));
    p->document().writePdf(pdf);
    p->close();
    QApplication::processEvents();
    const QString texto = testsupport::pdfText(pdf);
    EXPECT_EQ(testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(texto.count(QStringLiteral("TICKET DE PESAGEM FINAL - Carregamento")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("BALANCAS DO NORTE LTDA")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("CNPJ: 11.222.333/0001-81")), 2);
    EXPECT_TRUE(texto.simplified().contains(QStringLiteral("Líquido Corrigido: 14.800 kg"))) << texto.toStdString();
    EXPECT_TRUE(texto.simplified().contains(QStringLiteral("Número da Pesagem: 41")));
    // The logo's corner of each copy is dark; the rest of the margin is not.
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 50);
    auto escuro = [&pagina](double xmm, double ymm) { return qGray(pagina.pixel(int(xmm * 50 / 25.4), int(ymm * 50 / 25.4))) < 80; };
    EXPECT_TRUE(escuro(20, 15));
    EXPECT_TRUE(escuro(20, 15 + 118));
    EXPECT_FALSE(escuro(20, 60));
    EXPECT_EQ(le(QStringLiteral("select id_situacao || '|' || nr_ticket from mov_pesagem")), QStringLiteral("4|41"));
    EXPECT_EQ(le(QStringLiteral("select no_proximo_num from tab_num_documento where id_empresa = 9110 and id_modelo_doc = 99")), QStringLiteral("42"));
    EXPECT_EQ(tela->lblSituacao->text(), QStringLiteral("ARQUIVADO"));
    EXPECT_FALSE(tela->dbPesoInicial->isEnabled());
    EXPECT_FALSE(tela->btnCapturarPesoFinal->isEnabled());
    EXPECT_TRUE(tela->btnGerarOperacao->isEnabled());

    // The operation from the ticket: the weight in kg as the quantity.
    tecla(tela->btnGerarOperacao, Qt::Key_Space);
    auto* dialogo = ativa<TfrmGerarOperacaoComercialRegistroPesagem>();
    ASSERT_NE(dialogo, nullptr) << avisos().toStdString();
    EXPECT_EQ(dialogo->edtPesoLiquido->text(), QStringLiteral("14.800"));
    EXPECT_EQ(dialogo->lblUnidade->text(), QStringLiteral("KG"));
    EXPECT_EQ(platform::Decimal::fromBrazilian(dialogo->edtQuantidade->text()), platform::Decimal::fromInt64(14800));
    Script::clearShown();
    tecla(dialogo->btnGerar, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Informe a Natureza de Operação"));
    escolhe(dialogo->lkNaturezaOperacao, QStringLiteral("VENDA"));
    foto(QStringLiteral("gerar-operacao"));
    Script::clearShown();
    tecla(dialogo->btnGerar, Qt::Key_Space);
    EXPECT_EQ(avisos(), QString());
    const QString nf = le(QStringLiteral("select id_nf_comercio from mov_pesagem"));
    ASSERT_FALSE(nf.isEmpty());
    EXPECT_EQ(le(QStringLiteral("select ds_nosso_pedido || '|' || qt_produto || '|' || vl_unitario || '|' || vl_total"
                                " from mov_nf_comercio mc join mov_nf_comercio_item mi on mi.id_nf_comercio = mc.id_nf_comercio"
                                " where mc.id_nf_comercio = %1")
                     .arg(nf)),
              QStringLiteral("41|14800.000|2.0000|29600.00"));
    auto* operacao = ativa<TfrmNFComercio>();
    ASSERT_NE(operacao, nullptr) << avisos().toStdString();
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString(), nf);
    EXPECT_EQ(tela->dbIdNfComercio->text().remove(QLatin1Char('.')), nf);

    // A second generation shows the existing operation.
    Script::clearShown();
    tecla(tela->btnGerarOperacao, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("A Operação Comercial desta pesagem já foi gerada anteriormente e será mostrada a seguir."));

    // From the operation form back to its ticket, the register closed first.
    tela->close();
    testsupport::liberaFechadas();
    operacao = ativa<TfrmNFComercio>();
    ASSERT_NE(operacao, nullptr);
    Script::clearShown();
    tecla(operacao->btnConsultarRegistroPesagem, Qt::Key_Space);
    auto* volta = ativa<TfrmRegistroPesagem>();
    ASSERT_NE(volta, nullptr) << avisos().toStdString();
    EXPECT_EQ(volta->dbNrTicket->text(), QStringLiteral("41"));
    EXPECT_FALSE(volta->lkVeiculo->isEnabled());
    EXPECT_FALSE(volta->lkEmpresa->isEnabled());
    foto(QStringLiteral("ticket-da-operacao"));

    // "Editar" reopens the archived ticket after the question; the company
    // stays with its number, and the next print archives it again.
    Script::queueAnswer(platform::ui::Yes);
    tecla(volta->btnEditar, Qt::Key_Space);
    EXPECT_EQ(volta->lblSituacao->text(), QStringLiteral("PESAGEM FINAL"));
    EXPECT_TRUE(volta->lkVeiculo->isEnabled());
    EXPECT_FALSE(volta->lkEmpresa->isEnabled());
    tecla(volta->btnImprimir, Qt::Key_Space);
    if (platform::ui::ReportPreview* outra = previa())
        outra->close();
    QApplication::processEvents();
    EXPECT_EQ(le(QStringLiteral("select id_situacao || '|' || nr_ticket from mov_pesagem")), QStringLiteral("4|41"));
    // Cancelled after the question: locked, no print, and only the open
    // tickets pending.
    Script::queueAnswer(platform::ui::Yes);
    tecla(volta->btnCancelar, Qt::Key_Space);
    EXPECT_EQ(volta->lblSituacao->text(), QStringLiteral("CANCELADO"));
    EXPECT_FALSE(volta->dbMotorista->isEnabled());
    Script::clearShown();
    tecla(volta->btnImprimir, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Registro Cancelado. Não permite impressão"));
    EXPECT_EQ(previa(), nullptr);
    tecla(volta->btnMostrarPendencias, Qt::Key_Space);
    EXPECT_EQ(volta->dsPadrao->dataSet()->recordCount(), 0);
    // The toolbar's "Todos" brings every ticket back; the grid names the people, the
    // vehicle and the product.
    mw->bttMostrarTodosClick();
    QApplication::processEvents();
    ASSERT_EQ(volta->dsPadrao->dataSet()->recordCount(), 1);
    if (volta->pc->currentIndex() == 0)
        mw->bttFichaClick();
    QApplication::processEvents();
    foto(QStringLiteral("ticket-tabela"));
}

}  // namespace
