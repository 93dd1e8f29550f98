#include "commercial/UnCalculoOperacao.h"
#include "commercial/forms/UnConsultarDesconto.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnOutrosImpostosNF.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Document 600 (type 60, open) of three lines of 10,00 each; user 7.
class DialogosValoresOperacao : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("dialogos-valores-operacao"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa Empresa',"
            " 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA)"
            " values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N', 'C')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA)"
            " values (60, 'V', 'Venda', 2, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 60)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'P10', 'PRODUTO', 'UN')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, VL_PRODUTOS, VL_TOTAL_NF, VL_BASE_ICMS,"
                              " VL_ICMS, VL_CBS) values (600, 1, 60, 2, 1, '2025-03-12', '2025-03-12', 2, '100', 30, 30, 30, 3.6, 1.5)"});
        for (int i = 1; i <= 3; ++i)
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                                 " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO,"
                                                 " VL_BASE_TOTAL_ICMS, VL_ICMS) values (%1, 600, 10, 'PRODUTO', %2, 1, 10, 10, 0,"
                                                 " 10, 1.2)")
                                      .arg(60000 + i)
                                      .arg(i)});
        shared::mainConnection().IBTransaction.commit();
        passosSalvos_ = commercial::passosCalculo();
        commercial::InstalaPassosCalculo();
        abreOperacoes([] {
            dmFinanceiro = new TdmFinanceiro;
            finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        });
    }

    void TearDown() override
    {
        NFComercioTelaSuite::TearDown();
        commercial::passosCalculo() = passosSalvos_;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
    }

    TfrmNFComercio* abreDocumento()
    {
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,600");
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        QApplication::processEvents();
        return tela;
    }
    static QString gravado(const char* colunas)
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select %1 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 600").arg(QLatin1String(colunas)));
    }
    static void situacao(int s)
    {
        testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = %1 where ID_NF_COMERCIO = 600").arg(s)});
        shared::mainConnection().IBTransaction.commit();
    }
    // The dialog as the user sees it, into the work folder.
    void foto(QWidget& d, const char* nome) const
    {
        d.show();
        QApplication::processEvents();
        const QImage imagem = d.grab().toImage();
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        EXPECT_LE(d.width(), 1366) << nome;
        EXPECT_LE(d.height(), 768) << nome;
    }
    static std::string vistas() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }

    commercial::PassosCalculo passosSalvos_;
};

TEST_F(DialogosValoresOperacao, DiscountTypedKeptInStepRefusedOverTheLimitAndEscKeepsNothing)
{
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    tecla(tela->pc, Qt::Key_5, Qt::AltModifier);
    bool aberto = false;
    Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        if (!desc)
            return int(QDialog::Rejected);
        aberto = true;
        foto(d, "desconto");
        auto& p = desc->partes[0];
        EXPECT_EQ(p.bruto->text(), QStringLiteral("30,00"));
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p.motivo[0]));
        // "%" for the first discount: its percentage box takes typing.
        p.porcentagem[0]->setFocus();
        QTest::keyClick(p.porcentagem[0], Qt::Key_Space);
        EXPECT_FALSE(p.po[0]->isReadOnly());
        EXPECT_TRUE(p.vl[0]->isReadOnly());
        Script::clearShown();
        p.po[0]->setFocus();
        digita(p.po[0], QStringLiteral("100,01"));
        EXPECT_EQ(testsupport::mensagens().join(QString()), QStringLiteral("A porcentagem do desconto não deve ser maior que 100"));
        EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("PO_DESCONTO_1")).asDecimal(), platform::Decimal());
        digita(p.po[0], QStringLiteral("10"));
        EXPECT_EQ(p.vl[0]->text(), QStringLiteral("3,00"));
        EXPECT_EQ(p.liquido->text(), QStringLiteral("27,00"));
        EXPECT_EQ(p.porcentagemTotal->text(), QStringLiteral("10,00"));
        foto(d, "desconto-digitado");
        desc->bttFechar->setFocus();
        QTest::keyClick(desc->bttFechar, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(aberto) << vistas();
    EXPECT_EQ(gravado("TP_DESC1 || ' ' || PO_DESCONTO_1 || ' ' || VL_DESC1 || ' ' || VL_DESCONTO"),
              QStringLiteral("P 10.0000 3.00 3.00"))
        << vistas();

    // Esc after typing: the products' total discount stays as stored.
    Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        d.show();
        QApplication::processEvents();
        desc->partes[0].po[0]->setFocus();
        digita(desc->partes[0].po[0], QStringLiteral("20"));
        EXPECT_EQ(desc->partes[0].vl[0]->text(), QStringLiteral("6,00"));
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(gravado("VL_DESCONTO || ''"), QStringLiteral("3.00"));
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("VL_DESCONTO")).asDecimal(), testsupport::dec("3"));
    dmProdutos->IBQ_NF_Comercio.cancel();
}

// The products' total discount takes the focus on an open document though
// it cannot be typed in; leaving it shows the net as the gross less that
// total. The percentages typed afterwards still refer to the gross.
TEST_F(DialogosValoresOperacao, LeavingTheTotalDiscountShowsTheNetAndTheGrossStaysTheBase)
{
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    tecla(tela->pc, Qt::Key_5, Qt::AltModifier);
    bool aberto = false;
    Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        if (!desc)
            return int(QDialog::Rejected);
        aberto = true;
        d.show();
        QApplication::processEvents();
        auto& p = desc->partes[0];
        for (QRadioButton* tipo : p.porcentagem) {
            tipo->setFocus();
            QTest::keyClick(tipo, Qt::Key_Space);
        }
        p.po[0]->setFocus();
        digita(p.po[0], QStringLiteral("10"));
        EXPECT_EQ(p.desconto->text(), QStringLiteral("3,00"));
        p.motivo[1]->setFocus();
        QTest::keyClick(p.motivo[1], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(p.desconto));
        EXPECT_TRUE(p.desconto->isReadOnly());
        QTest::keyClick(p.desconto, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(p.desconto));
        EXPECT_EQ(p.liquido->text(), QStringLiteral("27,00"));
        p.po[1]->setFocus();
        digita(p.po[1], QStringLiteral("10"));
        EXPECT_EQ(p.vl[1]->text(), QStringLiteral("2,70"));
        EXPECT_EQ(p.desconto->text(), QStringLiteral("5,70"));
        EXPECT_EQ(p.liquido->text(), QStringLiteral("24,30"));
        EXPECT_EQ(p.porcentagemTotal->text(), QStringLiteral("19,00"));
        foto(d, "desconto-total");
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(aberto) << vistas();
    dmProdutos->IBQ_NF_Comercio.cancel();

    // A printed document: the total is only shown, out of the tab order.
    situacao(3);
    mw->bttAtualizaClick();
    QApplication::processEvents();
    Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(desc->partes[0].desconto->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
}

TEST_F(DialogosValoresOperacao, DiscountDistributedOverTheLinesOfACalculatedDocument)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_ST_NF = 2, VL_DESC1 = 10, TP_DESC1 = 'V' where ID_NF_COMERCIO = 600"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    tecla(tela->pc, Qt::Key_5, Qt::AltModifier);
    Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        d.show();
        QApplication::processEvents();
        // Calculated: nothing is typed here.
        EXPECT_TRUE(desc->partes[0].vl[0]->isReadOnly());
        EXPECT_FALSE(desc->partes[0].valor[0]->isEnabled());
        desc->bntDistribuirDesconto->setFocus();
        QTest::keyClick(desc->bntDistribuirDesconto, Qt::Key_Space);
        return d.result();
    });
    // Calcular follows.
    tecla(tela->RxDBGrid2, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(tela->itDistribuirProduto);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select list(VL_TOTAL, ' ') from (select VL_TOTAL from"
                                                                   " MOV_NF_COMERCIO_ITEM order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("6.67 6.67 6.66"))
        << vistas();
    EXPECT_EQ(gravado("VL_DESC1 || ''"), QStringLiteral("0.00"));
}

TEST_F(DialogosValoresOperacao, TotalsTypedOnlyWhileOpenOrBeingEditedAndTheAdjustmentOnlyWhenCalculated)
{
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    struct Caso {
        int situacao;
        bool editavel;
        const char* gravado;
    };
    const Caso casos[] = {{1, true, "12.34"}, {6, true, "12.34"}, {2, false, "null"}, {4, false, "null"}};
    for (const Caso& c : casos) {
        testsupport::execute({"update MOV_NF_COMERCIO set VL_RETENCAO_IR = null where ID_NF_COMERCIO = 600"});
        situacao(c.situacao);
        mw->bttAtualizaClick();
        QApplication::processEvents();
        bool aberto = false;
        Script::queueDialog([&](QDialog& d) {
            auto* totais = qobject_cast<TfrmOutrosImpostosNF*>(&d);
            if (!totais)
                return int(QDialog::Rejected);
            aberto = true;
            d.show();
            QApplication::processEvents();
            QLineEdit* ir = totais->campos.value(QStringLiteral("VL_RETENCAO_IR"));
            EXPECT_EQ(ir->isReadOnly(), !c.editavel) << c.situacao;
            EXPECT_EQ(totais->campos.value(QStringLiteral("VL_BASE_ICMS"))->text(), QStringLiteral("30,00"));
            EXPECT_TRUE(totais->campos.value(QStringLiteral("VL_BASE_ICMS"))->isReadOnly());
            // Null IBS values show 0,00.
            for (const char* coluna : {"VL_IBS", "VL_IBS_UF", "VL_DIF_MUN", "VL_NF_TOT", "VL_CRED_PRES_COND_SUS_CBS"})
                EXPECT_EQ(totais->campos.value(QLatin1String(coluna))->text(), QStringLiteral("0,00")) << coluna;
            EXPECT_EQ(totais->campos.value(QStringLiteral("VL_CBS"))->text(), QStringLiteral("1,50"));
            if (c.editavel) {
                ir->setFocus();
                digita(ir, QStringLiteral("12,34"));
            }
            if (c.situacao == 1) {
                foto(d, "valores-totais");
                totais->pc->setCurrentIndex(1);
                foto(d, "valores-totais-ibs");
                totais->pc->setCurrentIndex(2);
                foto(d, "valores-totais-cbs");
                totais->pc->setCurrentIndex(0);
                // No adjustment of an open document.
                Script::clearShown();
                totais->btnAjustarValoresTotais->setFocus();
                QTest::keyClick(totais->btnAjustarValoresTotais, Qt::Key_Space);
                EXPECT_EQ(testsupport::mensagens().join(QString()),
                          QStringLiteral("Este ajuste só pode ser feito em documentos com a situação Calculado."));
            }
            totais->BitBtn2->setFocus();
            QTest::keyClick(totais->BitBtn2, Qt::Key_Space);
            return d.result();
        });
        tela->btnOutrosImpostos->setEnabled(true);
        clica(tela->btnOutrosImpostos);
        ASSERT_TRUE(aberto) << vistas();
        EXPECT_EQ(gravado("coalesce(VL_RETENCAO_IR || '', 'null')"), QLatin1String(c.gravado)) << c.situacao << vistas();
        EXPECT_EQ(gravado("ID_ST_NF"), QString::number(c.situacao));
        EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 600)
            << "the operation form stays on its record";
    }

    // A calculated document: the base set to 30,10, the cents over the lines.
    situacao(2);
    mw->bttAtualizaClick();
    Script::queueDialog([&](QDialog& d) {
        auto* totais = qobject_cast<TfrmOutrosImpostosNF*>(&d);
        d.show();
        QApplication::processEvents();
        Script::queueDialog([&](QDialog& a) {
            auto* ajuste = qobject_cast<TfrmAjustarValoresTotaisNF*>(&a);
            if (!ajuste)
                return int(QDialog::Rejected);
            a.show();
            QApplication::processEvents();
            EXPECT_EQ(ajuste->ceValorAtual->text(), QStringLiteral("30,00"));
            ajuste->ceNovoValor->setFocus();
            digita(ajuste->ceNovoValor, QStringLiteral("30,10"));
            EXPECT_EQ(ajuste->ceValorDiferenca->text(), QStringLiteral("0,10"));
            foto(a, "ajustar-valores-totais");
            Script::clearShown();
            ajuste->btnAjustarValoresTotais->setFocus();
            QTest::keyClick(ajuste->btnAjustarValoresTotais, Qt::Key_Space);
            EXPECT_EQ(testsupport::mensagens().join(QString()), QStringLiteral("Valores ajustados com sucesso"));
            EXPECT_EQ(ajuste->ceValorAtual->text(), QStringLiteral("30,10"));
            EXPECT_EQ(totais->campos.value(QStringLiteral("VL_BASE_ICMS"))->text(), QStringLiteral("30,10"));
            QTest::keyClick(ajuste->BitBtn2, Qt::Key_Space);
            return a.result();
        });
        totais->btnAjustarValoresTotais->setFocus();
        QTest::keyClick(totais->btnAjustarValoresTotais, Qt::Key_Space);
        QTest::keyClick(totais->BitBtn2, Qt::Key_Space);
        return d.result();
    });
    tela->btnOutrosImpostos->setEnabled(true);
    clica(tela->btnOutrosImpostos);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select list(VL_BASE_TOTAL_ICMS, ' ') from (select"
                                                                   " VL_BASE_TOTAL_ICMS from MOV_NF_COMERCIO_ITEM order by"
                                                                   " ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("10.04 10.03 10.03"))
        << vistas();
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("VL_BASE_ICMS")).asDecimal(), testsupport::dec("30.10"))
        << "the operation form shows the adjusted header";
}

}  // namespace
