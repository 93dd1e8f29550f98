#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "finance/forms/UnDetalhesComissaoVendedores.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace detalhes_comissao {

using testsupport::readValue;

// Printed documents of series "K": 801 of type 40 (pays commission,
// percentages derived, mode 2), 802 of type 41 (mode 5). Document 801:
// products 2.000,00, commission 100,00, seller 3, supervisor 5 at 1 % not
// additional, third person 6 at 0,5 % additional; two installments.
class DetalhesComissaoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("detalhes-comissao"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, '2', 'Cliente', 'CLIENTE', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (3, '3', 'Ana', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (5, '5', 'Beto', 'BETO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (6, '6', 'Caio', 'CAIO')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR,"
            " ID_SUGERIR_COMISSAO) values (40, 'V', 'Venda', 2, 'S', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR,"
            " ID_SUGERIR_COMISSAO) values (41, 'R', 'Venda Resultado', 2, 'S', 5)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 40)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 41)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF, VL_COMISSAO, ID_VENDEDOR,"
            " ID_VENDEDOR2, PO_COMISSAO2, ST_COMISSAO_AD2, ID_VENDEDOR3, PO_COMISSAO3, ST_COMISSAO_AD3, ST_CREDITO_FAT)"
            " values (801, 1, 40, 2, 3, '2026-03-10', '2026-03-10', 'K', 801, 2000, 0, 2000, 100, 3, 5, 1, 'N', 6, 0.5, 'S', 'N')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF, VL_COMISSAO, ID_VENDEDOR,"
            " PO_COMISSAO, ID_VENDEDOR2, PO_COMISSAO2)"
            " values (802, 1, 41, 2, 3, '2026-03-10', '2026-03-10', 'K', 802, 1000, 0, 1000, 0, 3, 2, 5, 1)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
            " values (8011, '801/A', 2, 1, 1, 2, '2026-03-10', '2026-04-10', 1000, 801, 0)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_COMISSAO_GERADA)"
            " values (8012, '801/B', 2, 1, 1, 2, '2026-03-10', '2026-05-10', 1000, 801, 0, 44)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        abreOperacoes();
        listas_ = std::make_unique<TdmLookUp>();
        dmLookUp = listas_.get();
        finance::forms::installDetalhesComissao();
        tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        ASSERT_TRUE(tela);
        QApplication::processEvents();
    }

    void mostraDocumento(int numero)
    {
        tela->edtBuscaSerie->setText(QStringLiteral("K"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tela->edtBuscaNumero, QString::number(numero));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
        QTest::keyClick(tela->pc, Qt::Key_1, Qt::AltModifier);
        ASSERT_TRUE(tela->btnDetalheComissao->isEnabled());
    }

    // Opens the dialog from "Comissão (1)", runs `passo` on it while shown.
    void abreDialogo(const std::function<void(TfrmDetalhesComissaoVendedores&)>& passo)
    {
        bool abriu = false;
        Script::queueDialog([&](QDialog& d) {
            auto* dialogo = qobject_cast<TfrmDetalhesComissaoVendedores*>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            abriu = true;
            d.show();
            QApplication::processEvents();
            passo(*dialogo);
            d.hide();
            return d.result();
        });
        clica(tela->btnDetalheComissao);
        EXPECT_TRUE(abriu);
    }

    static QString campo(const char* nome) { return dmProdutos->IBQ_NF_Comercio.fieldByName(QLatin1String(nome)).asString(); }
    static platform::Decimal valor(const char* nome)
    {
        return dmProdutos->IBQ_NF_Comercio.fieldByName(QLatin1String(nome)).asDecimal();
    }
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }

    void TearDown() override
    {
        NFComercioTelaSuite::TearDown();
        dmLookUp = nullptr;
        listas_.reset();
    }

    TfrmNFComercio* tela = nullptr;
    std::unique_ptr<TdmLookUp> listas_;
};

TEST_F(DetalhesComissaoTela, TheSplitFollowsThePersonsAndAPrintedDocumentIsSavedOnClose)
{
    mostraDocumento(801);
    abreDialogo([](TfrmDetalhesComissaoVendedores& d) {
        // 100,00 of 2.000,00 is 5 %; the supervisor's 1 % comes out of the
        // seller's, the third person's 0,5 % is paid on top.
        EXPECT_EQ(valor("VL_PO_PRODUTO_TOTAL"), testsupport::dec("5.00"));
        EXPECT_EQ(valor("PO_COMISSAO"), testsupport::dec("4.00"));
        EXPECT_EQ(d.pessoas[1]->currentText(), QStringLiteral("BETO"));
        EXPECT_TRUE(d.percentuais[0]->isReadOnly()) << "the seller's share is derived in mode 2";

        // "<NENHUM>" as supervisor: its share and boxes cleared, the seller
        // keeps the whole products' share.
        d.pessoas[1]->setCurrentIndex(0);
        emit d.pessoas[1]->activated(0);
        QApplication::processEvents();
        EXPECT_EQ(valor("PO_COMISSAO2"), testsupport::dec("0.00"));
        EXPECT_EQ(campo("ST_COMISSAO_AD2"), QStringLiteral("N"));
        EXPECT_EQ(valor("PO_COMISSAO"), testsupport::dec("5.00"));
        EXPECT_TRUE(d.percentuais[1]->isReadOnly());

        // Paid in advance at 0 %: the close is refused and the dialog stays.
        Script::clearShown();
        d.antecipados[0]->click();
        digita(d.percentuaisAntecipacao[0], QStringLiteral("0,00"));
        d.reject();
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text,
                  QStringLiteral("Informe a % de Antecipação da Comissão ou desmarque a opção de Pagto Antecipado"));
        EXPECT_TRUE(d.isVisible());
        digita(d.percentuaisAntecipacao[0], QStringLiteral("2,00"));
        Script::clearShown();
        d.reject();
        EXPECT_FALSE(d.isVisible());
        for (const auto& m : Script::shown())
            ADD_FAILURE() << m.text.toStdString();
    });
    // Printed, of a type that pays: saved at once, the unpaid installment
    // marked for the next posting run.
    EXPECT_EQ(readValue(QStringLiteral("select ST_CALC_COMISSAO || ':' || PO_COMISSAO || ':' || coalesce(ID_VENDEDOR2, 0) || ':' ||"
                                       " PO_CREDITO_FAT from MOV_NF_COMERCIO where ID_NF_COMERCIO = 801")),
              QStringLiteral("S:5.00:0:2.00"));
    EXPECT_EQ(readValue(QStringLiteral("select list(coalesce(ST_CALC_COMISSAO, '-'), ';') from (select ST_CALC_COMISSAO from"
                                       " MOV_FINANCEIRO where ID_NF_COMERCIO = 801 order by ID_FINANCEIRO)")),
              QStringLiteral("S;-"));
}

TEST_F(DetalhesComissaoTela, InModeFiveTheSellersShareIsTypedAndTheAdditionalBoxesLocked)
{
    mostraDocumento(802);
    abreDialogo([](TfrmDetalhesComissaoVendedores& d) {
        EXPECT_FALSE(d.percentuais[0]->isReadOnly());
        for (int n = 1; n < 5; ++n)
            EXPECT_FALSE(d.adicionais[std::size_t(n)]->isEnabled()) << n;
        EXPECT_EQ(valor("VL_PO_PRODUTO_TOTAL"), testsupport::dec("0.00"));
        digita(d.percentuais[0], QStringLiteral("3,5"));
        d.reject();
    });
    EXPECT_EQ(readValue(QStringLiteral("select PO_COMISSAO || '' from MOV_NF_COMERCIO where ID_NF_COMERCIO = 802")), QStringLiteral("3.50"));
}

}  // namespace detalhes_comissao
